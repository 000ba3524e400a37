#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/bytes.h"
#include "gui/button/animation_button.h"

namespace QX_Framework {

/// One slot of a `GUISaveMenu`: its number, when it was saved, its thumbnail and its delete button.
class GUISaveMenuItem : public engine::Component {
public:
    static constexpr int Width = 320;
    static constexpr int Height = 224;

    struct Parts {
        AnimationButton& button;
        AnimationButton& buttonDelete;
        engine::Text& textSlot;
        engine::Text& textDate;
        engine::RawImage& image;
    };

    explicit GUISaveMenuItem(const Parts& parts);

    void Init(int index, std::int64_t ticks, ByteView imageBytes);
    /// Takes a copy of the picture. Without one the slot shows as empty.
    void SetInfo(std::int64_t ticks, ByteView bytes);
    void SetActiveDeleteButton(bool active) { _ButtonDelete->GetNode().SetActive(active); }
    void Term();

    AnimationButton& Button() const { return *_Button; }
    /// The slot's button, then its delete button.
    std::array<AnimationButton*, 2> GetAnimationButtons() const { return {&*_Button, &*_ButtonDelete}; }

private:
    engine::Handle<AnimationButton> _Button;
    engine::Handle<AnimationButton> _ButtonDelete;
    engine::Handle<engine::Text> _TextSlot;
    engine::Handle<engine::Text> _TextDate;
    engine::Handle<engine::RawImage> _Image;
};

/// The name of the game mode, above its slots.
class GUISaveMenuModeTitle : public engine::Component {
public:
    explicit GUISaveMenuModeTitle(engine::Text& text) : _Text(text) {}

    void Init(std::string_view text) { _Text->SetText(text); }
    void Term() { GetNode().Destroy(); }

private:
    engine::Handle<engine::Text> _Text;
};

}  // namespace QX_Framework
