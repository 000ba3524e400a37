/*
 * Has the host's text shaper lay out short texts and checks their size, glyphs, carets and painted
 * icon. Shape passes a list of runs to the shaper, and SizeOf measures a text of one run. Heights
 * are compared with that of a single line in the default font, measured anew for each test.
 */
#include <gmock/gmock.h>

#include "host/text/pango_shaper.h"
#include "support/app.h"

namespace host {
namespace {

class Shaper : public testing::Test {
protected:
    std::shared_ptr<engine::ShapedText> Shape(std::vector<engine::TextRun> runs, engine::TextRequest request = {}) {
        request.runs = runs;
        return app.Host().GetTextShaper().Shape(request);
    }
    engine::Vec2 SizeOf(std::string text, const engine::TextRequest& request = {}) {
        return Shape({{std::move(text)}}, request)->GetSize();
    }

    test::App app{test::Bare()};
    // Measured through app, so it has to stay below it.
    const float line = SizeOf("x").y;
};

TEST_F(Shaper, MeasuresInProportionToTheSize) {
    // The factor of 2 rests on a default size of 36.
    const engine::Vec2 large = SizeOf("Night road", {.font = {.size = 72}});
    EXPECT_NEAR(large.x, 2 * SizeOf("Night road").x, 0.01);
    EXPECT_FLOAT_EQ(large.y, 2 * line);
}

TEST_F(Shaper, KeepsEveryScriptWithinAWidth) {
    // Words with spaces, one long word that must be broken inside, and a script written without
    // spaces. More than 1.5 lines high means at least two lines.
    for (const char* text :
         {"one two three four five six", "Geschwindigkeitsbegrenzung", "ゲームの設定を変更できます。"}) {
        const engine::Vec2 wrapped = SizeOf(text, {.width = 200});
        EXPECT_LE(wrapped.x, 200.1) << text;
        EXPECT_GT(wrapped.y, 1.5 * line) << text;
        const engine::Vec2 cut = SizeOf(text, {.width = 200, .ellipsize = true});
        EXPECT_LE(cut.x, 200.1) << text;
        EXPECT_FLOAT_EQ(cut.y, line) << text;
        EXPECT_FLOAT_EQ(SizeOf(text, {.width = SizeOf(text).x}).y, line) << "fits its own width: " << text;
    }
}

TEST_F(Shaper, FallsBackForArrowsAndOwnsUpToWhatNoFontHas) {
    EXPECT_FALSE(Shape({{"←→ äéñ 設定"}})->LacksGlyphs());
    EXPECT_TRUE(Shape({{"\U0010FFF0"}})->LacksGlyphs());
}

TEST_F(Shaper, TakesIllFormedTextAndCaretsWithinACharacter) {
    // The length is given because the zero byte would end the text early. Neither 0xFF nor an 0xE3
    // followed by "z" is valid UTF-8, yet they take up room.
    EXPECT_GT(SizeOf(std::string("a\xFF\0\xE3z", 5)).x, SizeOf("az").x);
    const auto text = Shape({{"a設b"}});
    // Carets count in bytes: 設 takes bytes 1 to 3 and "b" is byte 4. Offset 2 falls inside 設 and
    // goes back to its start; 99 is cut to the end.
    EXPECT_EQ(text->GetCaretX(2), text->GetCaretX(1));
    EXPECT_GT(text->GetCaretX(4), text->GetCaretX(1));
    EXPECT_FLOAT_EQ(text->GetCaretX(99), text->GetSize().x);
}

TEST_F(Shaper, PaintsAnIconInTheLineWhereItMadeRoom) {
    const auto shaped = Shape({{"Press"}, {.icon = engine::LoadSprite("IconButton/64")}});
    const auto [bitmap, margin] = dynamic_cast<PaintableText&>(*shaped).Paint(PaintableText::Layer::Coloured, 1);
    const Box icon = InkOf(bitmap);
    EXPECT_FLOAT_EQ(shaped->GetSize().y, line);
    EXPECT_GT(icon.Size().y, 0.7 * line);
    // The bitmap has a margin around the text, which is taken off to compare with the layout.
    EXPECT_GE(icon.min.x - margin, SizeOf("Press").x);
    EXPECT_LE(icon.max.x - margin, shaped->GetSize().x);
}

}  // namespace
}  // namespace host
