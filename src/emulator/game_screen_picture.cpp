/*
 * Places the picture and switches its filters. The root carries the rotation and the scale that
 * hides everything, so the image and its border turn and vanish together, while position and size
 * are set on those two nodes. Filters are keywords on the image's material.
 */
#include "emulator/game_screen.h"
#include "engine/devices/input.h"
#include "savedata/records/display_config_save_data.h"

namespace QX_Application {
namespace {

constexpr float BorderWidth = 2;
/// The share of the frame's width, at each side, that an arcade monitor hid.
constexpr float OffScreenWidth = 0.025F;
/// The standard portrait layout lifts the picture to leave room for the hands.
constexpr float PortraitLift = 330;

}  // namespace

void GameScreen::ShowPicture(bool show) {
    _Root->SetScale(show ? 1 : 0);
    _Image->SetEnabled(show);
}

void GameScreen::SetPosition(engine::Vec2 position) {
    _Image->GetNode().SetLocalPosition(position);
    _OutFrame->GetNode().SetLocalPosition(position);
}

void GameScreen::SetSize(float width, float height, bool useFrame, bool displayOffScreen) {
    const float hidden = displayOffScreen ? 0 : OffScreenWidth;
    // With the edges hidden, the picture shows 0.025 to 0.975 of the texture's width, stretched
    // over the whole size.
    _Image->SetUvRect({{hidden, 0}, {1 - hidden, 1}});
    _Image->GetNode().SetSize({width, height});
    // The border's width counts once for each side: a 640 by 480 picture gets a 644 by 484 frame.
    if (useFrame) _OutFrame->GetNode().SetSize(engine::Vec2(width, height) + 2 * BorderWidth);
    _OutFrame->GetNode().SetActive(useFrame);
}

void GameScreen::SetDirection(DisplayDirection direction, int layout) {
    _Direction = direction;
    const float rotation = ScreenWrapper::GetCanvasRotation(direction);
    _Root->SetRotation(rotation);
    _WallPapersImage->GetNode().FillTurned(rotation);
    // A direction from Num upwards still sets the rotation but keeps the last position.
    if (direction >= DisplayDirection::Num) return;

    const bool lifted = !IsLandscape(direction) && layout == DisplayLayout::ID_MiddlePortrait;
    const float upward = direction == DisplayDirection::Prtrait ? 1 : -1;
    // The offset is along x because the root's own rotation does not turn its position. Prtrait
    // gives 330, the other portrait direction -330, and anything not lifted returns to 0.
    _Root->SetLocalPosition({lifted ? upward * PortraitLift : 0, 0});
}

void GameScreen::SetWallPaper(int wallPaperID) {
    const bool shown = wallPaperID >= 1 && wallPaperID <= std::ssize(_WallPapersTexture);
    // Ids start at 1, so id 3 is the last sprite, at index 2.
    _WallPapersImage->SetSprite(shown ? _WallPapersTexture[wallPaperID - 1] : nullptr);
    _WallPapersImage->SetEnabled(shown);
}

void GameScreen::SetDisplayFilter(DisplayFilter filter, int value) {
    // GetFilterInfo uses at(), which would throw for such a value.
    if (static_cast<std::size_t>(filter) >= Filters.size()) return;
    GetMaterial().SetKeyword(GetFilterInfo(filter).keyword, value > 0);
}

void GameScreen::UpdateDebugFilterKeys() {
    for (int index = 0; index < std::ssize(flg); ++index) {
        // One index picks the key, the switch and the filter, so F1 is Noise and F4 is CrtDark.
        const auto key = static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::F1) + index);
        if (!engine::GetInput().GetKeyDown(key)) continue;
        flg[index] = !flg[index];
        SetDisplayFilter(static_cast<DisplayFilter>(index), flg[index] ? 1 : 0);
    }
}

}  // namespace QX_Application
