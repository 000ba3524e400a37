#pragma once

#include <optional>
#include <vector>

#include "input/input_ids.h"
#include "input/pad/virtual_button_gui_component.h"
#include "input/pad_layout_info.h"

namespace QX_Framework {

/// One instance of the on-screen pad: its controls and what the fingers do with them.
///
/// Each control lies under a parent at its default spot, so its local position is the player's own offset. The parent
/// of a control that the template does not show is inactive.
class VirtualButton : public engine::Component {
public:
    using VirtualButtonID = QX_Framework::VirtualButtonID;

    /// The stick's full deflection, in the local units of its base.
    static constexpr float StickRange = 100;

    struct Parts {
        engine::Handle<engine::Node> root;  // shown, hidden, turned and faded
        std::vector<engine::Handle<engine::Node>> scalingObjects;
        engine::Handle<engine::Node> stickBase;
        engine::Handle<engine::Node> stickKnob;
        PerId<VirtualButtonID, engine::Handle<VirtualButtonGuiCompornent>> buttons;
    };

    /// `None` for a button without a control.
    static VirtualButtonID PadButtonToVirtualButtonID(PadButton button);

    explicit VirtualButton(Parts parts) : _Parts(std::move(parts)) {}

    void Init();
    /// Lets the stick follow its finger.
    void Calc();
    /// Lets go of every control. A finger that stays down has to come down again to count.
    void ResetValues();

    engine::Node& Root() const { return *_Parts.root; }
    VirtualButtonGuiCompornent& Button(VirtualButtonID id) const { return *_Parts.buttons[id]; }
    bool IsPress(VirtualButtonID id) const { return _IsPress[id]; }

    /// Of length 1 at full deflection.
    engine::Vec2 StickPosition() const { return _StickPosition; }
    void SetStickPosition(engine::Vec2 position);
    /// With `useOffset` the stick's centre is where the finger came down.
    void SetUseOffset(bool useOffset) { _UseStickOffset = useOffset; }
    /// When false, only the mouse drags the stick.
    void SetUseTouch(bool useTouch) { _UseTouch = useTouch; }

    void SetScale(float scale);
    void SetLayout(const PadLayoutInfo& layout);

protected:
    void OnApplicationFocus(bool focus) override;

private:
    struct DragPoint {
        engine::Vec2 position;  // pixels
        bool began;
    };

    bool IsDrag() const { return _IsPress[VirtualButtonID::StickL]; }
    /// Empty once the finger has lifted, been cancelled or vanished.
    std::optional<DragPoint> FindDragPoint() const;
    void StartDrag();
    void EndDragIfOver();

    Parts _Parts;
    PerId<VirtualButtonID, bool> _IsPress{};
    engine::Vec2 _StickPosition{0};
    std::optional<int> _FingerID;
    bool _UseTouch = true;
    bool _UseStickOffset = false;
    engine::Vec2 _PosOffset{0};
};

}  // namespace QX_Framework
