#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "localisation/country_index.h"

namespace QX_Framework {
inline namespace Countory {

struct CountryData {
    std::string FullName;
    /// The two-letter code.
    std::string AbbreviationName;
    engine::Sprite FlagSprite;
    int SortPriority = 0;
};

/// The table of countries, whose row 0 stands for none. It lives on the entry object.
class CountryManager : public engine::Component {
public:
    using Table = std::array<CountryData, static_cast<std::size_t>(CountryIndex::Num)>;
    /// Gives the flag of an upper-case code; that of row 0 is empty.
    using Flags = std::function<engine::Sprite(std::string_view code)>;

    explicit CountryManager(Flags flags) : _Flags(std::move(flags)) {}

    /// The first manager made, until any manager ends; otherwise empty.
    static engine::Handle<CountryManager> singleton();

    void Initialize() { CreateData(); }
    /// Row 0 for an index outside the table.
    const CountryData& GetData(CountryIndex idx) const;
    const CountryData& GetData(int idx) const { return GetData(static_cast<CountryIndex>(idx)); }
    const Table& Data() const { return _Data; }

    // Consoles number their countries differently; this platform has nothing to convert.
    void PS4ConvertCountry() {}
    void PS5ConvertCountry() {}
    void XboxConvertCountry() {}

protected:
    void Awake() override;
    void OnDestroy() override { Remove(); }

private:
    void CreateData();
    static void Remove();

    Flags _Flags;
    Table _Data;
};

}  // namespace Countory
}  // namespace QX_Framework
