#pragma once

#include "engine/controls/button.h"

namespace QX_Framework {

/// One control of the on-screen pad: a button that can be hidden and whose pressed look can be forced.
class VirtualButtonGuiCompornent : public engine::Button {
public:
    /// `image` lies on the button's own node and takes its touches; the rest of the look is in child nodes.
    explicit VirtualButtonGuiCompornent(engine::Graphic& image) : _Image(image) {}

    /// A hidden button takes no touch, but its node stays active and keeps its place.
    void SetVisible(bool visible);
    /// While forced, the button looks pressed whatever the fingers do.
    void SetPressDisplay(bool isPress);

protected:
    void DoStateTransition(SelectionState state, bool instant) override;
    void InstantClearState() override;

private:
    engine::Handle<engine::Graphic> _Image;
    bool _IsOverridePressDisplay = false;
};

}  // namespace QX_Framework
