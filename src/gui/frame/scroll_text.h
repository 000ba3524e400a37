#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace QX_Framework {

/// A one-line marquee. A text that is wider than its area waits, then scrolls to the left for ever, a second copy
/// following the first.
class ScrollText : public engine::Component {
public:
    /// What limits the area's width, besides the back image.
    enum class DisplayArea { BackImage, ScreenHorizon, ScreenVertical };

    static constexpr float WaitTimer = 2;
    static constexpr float ScrollSpeed = 100;
    static constexpr float Margin = 30;

    /// Both copies lie in the same place, as children of the back image's node; the text starts at their left edge.
    struct Parts {
        engine::Text& textMesh1;
        engine::Text& textMesh2;
        engine::Image& backImage;
        /// Centres a text that fits.
        bool enableAlignmentChange = false;
        float addMargin = 0;
        DisplayArea displayArea = DisplayArea::BackImage;
    };

    explicit ScrollText(const Parts& parts);

    /// Restarts the cycle, also when the text is the same.
    void SetText(std::string_view text);
    const std::string& GetText() const { return _Text; }
    void SetAlfaFrame(float alfa) { _Parts.backImage.SetColor(engine::Color::White().WithAlpha(alfa)); }
    void SetColorText(engine::Color color);
    /// Reads no markup: for names from outside.
    void SetPlain(bool plain);

protected:
    void Update() override;
    void LayOut() override;

private:
    enum class Phase { SetText, Stay, ScrollStartWait, ScrollMove };

    float MeasureArea() const;
    /// The distance from the area's centre to the start of a copy that is at rest.
    float GetDefaultPosX() const;
    void ShowText();
    void Move();
    void PlaceCopies();

    Parts _Parts;
    std::array<engine::Text*, 2> _Copies;
    engine::Vec2 _RestPosition;
    Phase _Phase = Phase::SetText;
    std::size_t _CurrentTransformIdx = 0;
    /// How far the leading copy is from rest.
    float _Offset = 0;
    /// From the start of one copy to the start of the next.
    float _Pitch = 0;
    float _Timer = 0;
    float _CheckWidth = 0;
    std::string _Text;
};

}  // namespace QX_Framework
