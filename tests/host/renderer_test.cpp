/*
 * Draws small scenes through the engine and checks single pixels of the resulting picture. The
 * fixture sets a window of 480 × 270, so the canvas of 1920 × 1080 units has four units to a
 * pixel, and the tests place things in pixels. Look runs a frame and takes a picture; At reads
 * from the last one taken, so a change to the scene shows there after another Look. The last test
 * compares pictures drawn step by step with one drawn from nothing.
 */
#include <random>

#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/app.h"

namespace host {
namespace {

using namespace engine;

constexpr std::uint32_t Black = 0xFF000000, Red = 0xFFFF0000, Green = 0xFF00FF00, Blue = 0xFF0000FF, White = ~0U;

// The largest difference in one of the three colour channels. Alpha is left out, which is why
// IsAbout can be given colours without it.
int Distance(std::uint32_t a, std::uint32_t b) {
    const auto apart = [&](int shift) { return std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)); };
    return std::max({apart(0), apart(8), apart(16)});
}

MATCHER_P(IsAbout, color, "") {
    return Distance(arg, color) <= 2;
}

/// A window in which a pixel is four units.
class Drawing : public testing::Test {
protected:
    Drawing() { app.Host().window = {480, 270}; }

    Node& Add(Vec2 cornerPixels, Vec2 sizePixels) {
        return canvas.AddChild("Thing").Place({0, 0}, cornerPixels * 4.0F, sizePixels * 4.0F);
    }
    void Look() {
        app.Step();
        picture = app.TakePicture();
    }
    /// From the lower left.
    std::uint32_t At(int x, int y) const { return picture.Row(picture.size.y - 1 - y)[x]; }

    test::App app{test::Bare()};
    Node& canvas = test::AddCanvas();
    Bitmap picture;
};

TEST_F(Drawing, LaysColoursOverEachOtherWithinTheirClips) {
    Add({10, 10}, {100, 100}).Add<Image>(Color::Hex(0xFF0000));
    Add({60, 10}, {100, 50}).Add<Image>(Color::Hex(0x0000FF).WithAlpha(0.5F));
    // The square has sides of 280 / 4 = 70 pixels and is centred on (350, 125). Turned by 45
    // degrees, it reaches 49.5 pixels up, to about 174, but the clip ends at 150. The pixel (316,
    // 148) is within the clip, yet 33.5 + 23.5 = 57 pixels away along the axes, more than 49.5, so
    // outside the square.
    Node& turned = Add({300, 100}, {100, 50}).SetClips(true).AddChild("Turned");
    turned.Place(anchor::Center, {0, 0}, {280, 280}).SetRotation(45).Add<Image>(Color::Hex(0x00FF00));
    // It spans 200.1 to 200.35 and so misses the middle of the pixel row, at 200.5. It has to show
    // all the same.
    Add({200, 200.1F}, {50, 0.25F}).Add<Image>();
    Look();

    EXPECT_EQ(At(10, 10), Red);
    EXPECT_EQ(At(109, 109), Red);
    for (const IVec2 outside : {IVec2(9, 10), {10, 9}, {110, 109}, {109, 110}})
        EXPECT_EQ(At(outside.x, outside.y), Black);
    // Half blue over red leaves 0x80 of both; over the black ground, 0x80 of blue alone.
    EXPECT_THAT(At(80, 30), IsAbout(0x800080U));
    EXPECT_THAT(At(130, 30), IsAbout(0x000080U));
    EXPECT_EQ(At(350, 149), Green);
    EXPECT_EQ(At(350, 151), Black) << "clipped";
    EXPECT_EQ(At(316, 148), Black) << "beside the turned square";
    EXPECT_EQ(At(220, 200), White) << "a hairline";
}

TEST_F(Drawing, ShowsATextureUprightAndFollowsItsUploadsAndFilter) {
    const auto texture = std::make_shared<Texture>("Four", IVec2(2, 2));
    // The first row of the upload is the upper one. The alpha bytes are 0, but a texture made
    // without Alpha::Straight is drawn opaque.
    ASSERT_TRUE(texture->Upload(std::vector<std::uint8_t>{255, 0, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0, 255, 255, 255, 0}));
    texture->SetFilter(Filter::Point);
    auto& image = Add({0, 0}, {100, 100}).Add<RawImage>();
    image.SetTexture(texture);
    Look();
    EXPECT_THAT((std::array{At(49, 50), At(50, 50), At(49, 49), At(50, 49)}),
                testing::ElementsAre(Red, Green, Blue, White));

    texture->SetFilter(Filter::Bilinear);
    Look();
    // The middle of pixel 50 is 1.01 texels from the left, between the texel centres at 0.5 and
    // 1.5: 49 % red (0x7D) and 51 % green (0x82). At the top edge the lower row must not mix in.
    EXPECT_THAT(At(50, 99), IsAbout(0x7D8200U));

    image.SetUvRect({{0.5F, 0.5F}, {1, 1}});
    Look();
    // The sample lies beyond the centre of the upper right texel, so even the bilinear filter
    // gives pure green.
    EXPECT_EQ(At(70, 70), Green);

    ASSERT_TRUE(texture->Upload(std::vector<std::uint8_t>(16, 0x40)));
    Look();
    EXPECT_EQ(At(70, 70), 0xFF404040);
}

TEST_F(Drawing, LetsWhatIsBehindShowThroughClearTexels) {
    canvas.AddChild("Ground").Add<Image>(Color::Hex(0x0000FF));
    const auto texture = std::make_shared<Texture>("Veil", IVec2(1, 1), Texture::Alpha::Straight);
    ASSERT_TRUE(texture->Upload(std::vector<std::uint8_t>{255, 0, 0, 64}));
    Add({0, 0}, {200, 200}).Add<RawImage>().SetTexture(texture);
    Add({250, 0}, {200, 200}).Add<Image>(LoadSprite("ui/panel_outline"), Color::Hex(0x00FF00)).Slice(Edges::All(20), 4);
    Look();

    // An alpha of 64 / 255 is about a quarter: 0x40 of red, and 0xBF left of the blue.
    EXPECT_THAT(At(100, 100), IsAbout(0x4000BFU));
    EXPECT_EQ(At(350, 100), Blue);
    EXPECT_EQ(At(350, 1), Green);
    EXPECT_EQ(At(250, 0), Blue) << "beyond the round corner";
}

TEST_F(Drawing, TintsOnlyTheRunsWithoutAColourAndKeepsTextSharpWhenTheWindowGrows) {
    const TextStyle style{.font = {.size = 200}, .color = Color::Hex(0x00FF00)};
    Add({0, 0}, {480, 270}).Add<Text>(style, "H<color=#ff0000>H</color>");
    // The share of soft edge pixels, those neither black nor in a full colour, relative to the
    // full ones. Both letters are an H, so red and green must cover about the same area.
    const auto softShare = [this] {
        Look();
        const auto count = [this](std::uint32_t color) { return std::ranges::count(picture.pixels, color); };
        EXPECT_NEAR(count(Red), count(Green), count(Green) / 3.0);
        const auto full = static_cast<double>(count(Red) + count(Green));
        return (static_cast<double>(std::ssize(picture.pixels) - count(Black)) - full) / full;
    };
    const double small = softShare();
    app.Host().window = {624, 351};
    softShare();
    app.Host().window *= 2;
    // At 2.6 times the size, edges grow 2.6-fold and areas 6.8-fold, so the share falls to about
    // 0.38 of what it was. Letters merely stretched would keep it.
    EXPECT_LT(softShare(), small / 2) << "an edge is one pixel wide at any size";
}

TEST_F(Drawing, RedrawingOnlyWhatChangedGivesThePictureThatDrawingAllGives) {
    // The fixed seed makes a failing round come out the same when run again.
    std::mt19937 random(7);
    const auto upTo = [&](int limit) { return static_cast<float>(random() % limit); };
    std::vector<Node*> nodes;
    for (int index = 0; index < 24; ++index) {
        Node& node = *nodes.emplace_back(&Add({upTo(400), upTo(200)}, {20 + upTo(280), 20 + upTo(230)}));
        const Color color = Color::Hex(random()).WithAlpha(index % 2 == 0 ? 1 : 0.6F);
        if (index % 4 < 2) node.Add<Image>(color);
        if (index % 4 == 2) node.Add<Image>(LoadSprite("ui/panel"), color).Slice(Edges::All(20), 4);
        if (index % 4 == 3) node.Add<Text>(TextStyle{.font = {.size = 90}, .color = color}, "Ride");
    }

    for (int round = 0; round < 12; ++round) {
        for (int change = 0; change < 10; ++change) {
            Node& node = *nodes[random() % nodes.size()];
            if (change % 3 == 0) node.SetPosition({upTo(1600), upTo(800)});
            if (change % 3 == 1) node.SetActive(random() % 3 != 0);
            if (change % 3 == 2) node.SetRotation(30 * upTo(4)).SetParent(canvas);
            // Even rounds look after changes 0, 2, 4 and so on, odd rounds after 1, 3, 5. So a
            // picture follows one change or two, and the look after an odd round follows none.
            if (change % 2 == round % 2) Look();
        }
        Look();
        // A new canvas has nothing to reuse and must draw everything. No step lies between the two
        // pictures, so both show the same state of the scene.
        OffscreenCanvas fresh(app.Host().GetAssetsFolder());
        app.Engine().Draw(fresh);
        const auto isAlike = [](std::uint32_t a, std::uint32_t b) { return Distance(a, b) <= 4; };
        ASSERT_TRUE(std::ranges::equal(picture.pixels, fresh.Read().pixels, isAlike)) << "round " << round;
    }
}

}  // namespace
}  // namespace host
