#pragma once

#include <optional>

#include "gui/frame/gui_menu_frame.h"
#include "gui/overlay/gui_waiting_manager.h"

namespace QX_Framework {

/// The pictures behind a waiting frame.
struct GuiWaitingFrameItem {
    engine::Sprite BackGroundHorizontal;
    engine::Sprite BackGroundVertical;
};

/// A window frame with a title and no buttons, in which the normal waiting overlay shows.
class GuiWaitingFrame {
public:
    /// Leaves it closed.
    void Init(std::string_view frameTitle, const GuiWaitingFrameItem& frameItem,
              const engine::Template<GUIMenuFrameItem>& frameTemplate, engine::Node& frameRoot);
    void Term();
    void Calc();

    void Open();
    /// With the waiting overlay, which `Close` then closes too.
    void Open(GuiWaitingManager::TextId id);
    void Close();

    void SetManualText(std::string_view text) { _Frame.value().SetManualText(text); }
    void SetScrollText(std::string_view text) { _Frame.value().SetScrollText(text); }
    std::string GetManualText() const { return _Frame.value().GetManualText(); }
    const std::string& GetScrollText() const { return _Frame.value().GetScrollText(); }

private:
    std::optional<GUIMenuFrame> _Frame;
    bool _IsOpen = false;
    bool _UseWaitingIcon = false;
};

}  // namespace QX_Framework
