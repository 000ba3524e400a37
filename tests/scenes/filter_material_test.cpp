/*
 * Draws a plain test picture through the filter material and measures single pixels of the result.
 * Look switches one filter on, lets a few frames pass and takes the picture that Red, Blue, Column
 * and Contrast then read, so it has to come before them. The picture is flat grey apart from a
 * margin, so differences within the grey are the filter's doing. The checks use limits rather than
 * exact colours.
 */
#include "scenes/play/filter_material.h"

#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "support/app.h"

namespace QX_Application::scenes {
namespace {

constexpr engine::IVec2 GameSize{320, 224};
constexpr int Grey = 0x80;

/// A grey game picture with a white left margin, three pixels to a texel.
class Filters : public testing::Test {
protected:
    Filters() {
        // The window is 960 by 672, so its centre is at 480, 336.
        app.Host().window = GameSize * 3;
        std::vector<std::uint8_t> pixels(4UL * GameSize.x * GameSize.y, Grey);
        // Four bytes to a pixel and 20 white texels a row, so the edge lies at x = 60 on the
        // screen.
        for (int y = 0; y < GameSize.y; ++y) std::fill_n(pixels.begin() + 4L * GameSize.x * y, 4 * 20, 0xFF);
        const auto texture = std::make_shared<engine::Texture>("Game", GameSize);
        texture->Upload(pixels);
        texture->SetFilter(engine::Filter::Point);
        auto& image = test::AddCanvas().AddChild("Game").Add<engine::RawImage>();
        image.SetTexture(texture);
        image.SetMaterial(material);
    }

    // The keyword stays on and time moves on by five steps, so a second call with the same values
    // gives a later moment of the same filter.
    void Look(const char* keyword, const char* parameter = "", float value = 0) {
        material->SetKeyword(keyword, true);
        material->SetFloat(parameter, value);
        app.Step(5);
        picture = app.TakePicture();
    }
    // Red sits in bits 16 to 23 of a pixel and blue in the lowest eight.
    int Red(int x, int y) const { return static_cast<int>(picture.Row(y)[x] >> 16 & 0xFF); }
    int Blue(int x, int y) const { return static_cast<int>(picture.Row(y)[x] & 0xFF); }
    std::vector<int> Column(int rows) const {
        std::vector<int> column(rows);
        // Column 480 is in the middle of the window, well away from the white margin.
        for (int y = 0; y < rows; ++y) column[y] = Red(480, y);
        return column;
    }
    int Contrast(int rows) const { return std::ranges::max(Column(rows)) - std::ranges::min(Column(rows)); }

    test::App app{test::Bare()};
    std::shared_ptr<engine::Material> material = MakeFilterMaterial();
    host::Bitmap picture;
};

TEST_F(Filters, NoiseShowsFromTheFirstStepAndGrows) {
    Look("FLAG_RGB_NOISE_ON", "_RGBNoise", 0.001F);
    const int slight = Contrast(600);
    Look("FLAG_RGB_NOISE_ON", "_RGBNoise", 0.1F);
    // Even the weakest setting has to be visible, and a hundred times the strength has to give
    // more than five times the contrast.
    EXPECT_GE(slight, 6);
    EXPECT_GT(Contrast(600), 5 * slight);
}

TEST_F(Filters, ScanLinesFollowTheRowsAndRoll) {
    Look("FLAG_SCAN_LINE_ON", "_LineScrollSpeed", 50);
    const auto before = Column(3);
    // Three rows are one texel high, so the line pattern lies within them, and row 3 repeats row
    // 0.
    EXPECT_GT(Contrast(3), 30);
    EXPECT_NEAR(Red(480, 0), Red(480, 3), 1);
    // The same values again: only the time has moved on, so a changed column means that the lines
    // roll.
    Look("FLAG_SCAN_LINE_ON", "_LineScrollSpeed", 50);
    EXPECT_NE(Column(3), before);
}

TEST_F(Filters, TheScanBandSweepsDown) {
    const auto brightestRow = [this] {
        Look("FLAG_SCAN_TAIL_ON", "_ScanLineSpeed", 5);
        const auto column = Column(672);
        return std::ranges::max_element(column) - column.begin();
    };
    const auto before = brightestRow();
    // Rows count downwards, so a larger number is lower on the screen. The second call looks five
    // steps later.
    EXPECT_GT(brightestRow(), before + 50);
    EXPECT_GT(Contrast(672), 40);
}

TEST_F(Filters, BrightnessDimsTowardsTheEdges) {
    Look("FLAG_CRT_DARK_ON", "_CRTDarkCoefficient", 1.5F);
    // Even the centre is a little darker than the source, and the corner has less than half of the
    // centre's brightness.
    EXPECT_LT(Red(480, 336), Grey);
    EXPECT_LT(Red(950, 10), Red(480, 336) / 2);
}

TEST_F(Filters, TheTubeHasRoundCornersAndPhosphorStripes) {
    Look("FLAG_CRT_ON");
    // The corner is black while the middle of the same row is lit, so the edge is rounded and not
    // simply cut off.
    EXPECT_EQ(Red(950, 8), 0);
    EXPECT_GT(Red(480, 8), Grey / 2);
    // Neighbouring pixels of the same grey differ in red, which shows the vertical stripes.
    EXPECT_GT(Red(481, 336) - Red(480, 336), 20);
}

TEST_F(Filters, ColoursBleedOverAnEdge) {
    Look("FLAG_RGB_BLUR_ON");
    // Pixel 61 lies just right of the white margin and takes on more of its red than of its blue.
    // Far from the edge, the grey stays as it was.
    EXPECT_GT(Red(61, 336), Blue(61, 336) + 40);
    EXPECT_NEAR(Red(480, 336), Grey, 1);
}

}  // namespace
}  // namespace QX_Application::scenes
