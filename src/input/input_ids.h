#pragma once

#include <array>
#include <cstddef>

namespace QX_Framework {

/// The logical buttons of a pad. The arcade buttons A to D arrive as `Y`, `B`, `X` and `A`. `Submit` and `Cancel` are
/// derived from other buttons; `StickL` and `StickR` also carry a deflection.
enum class PadButton {
    None = -1,
    A,
    B,
    X,
    Y,
    Up,
    Down,
    Right,
    Left,
    L1,
    R1,
    L2,
    R2,
    StickL,
    StickR,
    Start,
    Select,
    Service,
    Test,
    Submit,
    Cancel,
    Num,
};

/// The directions that the direction buttons and the left stick give together.
enum class PadAxis { Up, Down, Left, Right, Num };

enum class PadID { Pad1, Pad2, Pad3, Pad4, Num };

enum class TouchPhase { None, Start, Down, End };

enum class VirtualPadType { GamePad, Arcade, Morvane };

/// The controls of the on-screen pad. `A` to `D` are the arcade buttons.
enum class VirtualButtonID {
    None = -1,
    A,
    B,
    C,
    D,
    Up,
    Down,
    Left,
    Right,
    L1,
    R1,
    L2,
    R2,
    Start,
    Select,
    StickL,
    Service,
    Test,
    DebugUp,
    DebugDown,
    Num,
};

/// One `T` for each value of an enumeration that ends in `Num`. `None` and `Num` are out of range and throw.
template <class Id, class T>
struct PerId : std::array<T, static_cast<std::size_t>(Id::Num)> {
    constexpr T& operator[](Id id) { return this->at(static_cast<std::size_t>(id)); }
    constexpr const T& operator[](Id id) const { return this->at(static_cast<std::size_t>(id)); }
};

/// Every value of such an enumeration, in order: `for (PadID id : AllIds<PadID>)`.
template <class Id>
inline constexpr auto AllIds = [] {
    std::array<Id, static_cast<std::size_t>(Id::Num)> ids{};
    for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = static_cast<Id>(i);
    return ids;
}();

}  // namespace QX_Framework
