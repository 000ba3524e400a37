#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace QX_Framework {

/// The parts of a waiting overlay.
struct GuiWaitingItem : engine::Component {
    GuiWaitingItem(engine::Node& root, engine::Image& background, engine::Image& icon, engine::Text& text)
        : Root(root), Background(background), Icon(icon), Text(text) {}

    /// Holds the other three and is turned to the display direction.
    engine::Node& Root;
    engine::Image& Background;
    engine::Image& Icon;
    engine::Text& Text;
};

/// A spinning icon, with texts that take turns below it and a backing if asked for.
class GuiWaitingManager {
public:
    enum class TextId { Non = -1, Empty, Invitation, Join, Match, SetupGame, Signal, Save, ReMatchingWait, Num };

    static constexpr float IconRotationSpeed = 0.5F;  // turns a second
    static constexpr float TextChangeCountMax = 1;    // seconds
    static constexpr float OffsetY = 50;

    static GuiWaitingManager& Instance();
    /// The one that stays visible while the screen is faded out.
    static GuiWaitingManager& FadeOverlayInstance();

    void Init(const engine::Template<GuiWaitingItem>& itemTemplate, engine::Node& rootObject);
    void Term();
    void Calc();

    /// An id without texts shows the icon alone.
    void Open(TextId id);
    void Close();
    bool IsOpen() const { return _IsOpen; }
    TextId GetTextId() const { return _TextId; }

    /// `label` is already localised.
    void AddTextLabel(TextId id, std::string label);
    /// Holds for the next `Open` only.
    void SetEnabledBackground(bool enabled) { _EnabledBackground = enabled; }

private:
    const std::vector<std::string>& GetLabels() const { return _LabelList.at(static_cast<std::size_t>(_TextId)); }
    void SetText(std::size_t index);
    void SetActive(bool active);

    engine::Handle<GuiWaitingItem> _Item;
    std::array<std::vector<std::string>, static_cast<std::size_t>(TextId::Num)> _LabelList;
    TextId _TextId = TextId::Non;
    std::size_t _TextIndex = 0;
    float _TextChangeTimer = 0;
    bool _IsOpen = false;
    bool _EnabledBackground = false;
};

}  // namespace QX_Framework
