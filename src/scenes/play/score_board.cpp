/*
 * Builds the score board for either shape from one routine and a table of measures.
 * ScoreBoardTemplate picks the table when the template is called, and BuildBoard lays out a band
 * with the mode on the left, the timer in the middle and the record on the right. The ranking rows
 * are not made here: the board component receives a function that adds one row per call to the
 * node it is given.
 */
#include "scenes/play/score_board.h"

#include "engine/ui/canvas.h"
#include "scenes/pieces/labels.h"
#include "scenes/pieces/shapes.h"

namespace QX_Application::scenes {
namespace {

using namespace engine;

/// Places are from the top left of the reference canvas, which is centred like the picture.
struct Layout {
    Vec2 canvas;
    Vec2 bandPosition;
    Vec2 bandSize;
    float textSize;
    Vec2 timerSize;
    Vec2 rowsPosition;
    // From one row's corner to the next, so it includes the gap between columns.
    Vec2 rowPitch;
    // AddRow divides by this, so it must be above zero.
    int rowsInColumn;
};

// The rows end above the on-screen pad's L1.
constexpr Layout Landscape{.canvas = Canvas::ReferenceSize,
                           .bandPosition = {352, -36},
                           .bandSize = {1216, 112},
                           .textSize = theme::HeadingSize,
                           .timerSize = {340, 112},
                           .rowsPosition = {24, -12},
                           .rowPitch = {312, 32},
                           .rowsInColumn = 14};
// Four columns span 4 * 266 - 8 = 1056 units, the width of the band, and the rows start 6 units
// below its lower edge at -8 - 84 = -92.
constexpr Layout Portrait{.canvas = {Canvas::ReferenceSize.y, Canvas::ReferenceSize.x},
                          .bandPosition = {12, -8},
                          .bandSize = {1056, 84},
                          .textSize = theme::RowSize,
                          .timerSize = {280, 84},
                          .rowsPosition = {12, -98},
                          .rowPitch = {266, 32},
                          .rowsInColumn = 4};

constexpr LabelStyle Small = label::Row.Sized(theme::SmallestSize).Bold();

ScoreBoardListObject& AddRow(Node& rows, const Layout& layout) {
    const int index = static_cast<int>(rows.GetChildren().size());
    const Vec2 cell(index / layout.rowsInColumn, -(index % layout.rowsInColumn));
    Node& row = rows.AddChild("ScoreRow").Place(anchor::TopLeft, cell * layout.rowPitch, layout.rowPitch - Vec2(8, 0));

    // The list begins with the player's own row.
    const bool own = index == 0;
    AddPlate(row.AddChild("Plate").Stretch({.bottom = 1.5F, .top = 1.5F}), own ? theme::SelectionPlate : theme::Panel);
    Text& rank = AddLabel(row.AddChild("Rank").StretchDown(0, 16, 96),
                          Small.Colored(own ? theme::Selection : theme::SecondaryText));
    Text& score = AddLabel(row.AddChild("Score").Stretch({.left = 112, .right = 16}),
                           Small.FlushRight().Colored(own ? theme::Gold : theme::Text));
    return row.Add<ScoreBoardListObject>(rank, score);
}

ScoreBoardAndRankigListRoot& BuildBoard(Node& parent, const Layout& layout) {
    Node& board = parent.AddChild("ScoreBoard").Place(anchor::Center, {}, layout.canvas);
    Node& band = board.AddChild("Band").Place(anchor::TopLeft, layout.bandPosition, layout.bandSize);
    AddPlate(band, theme::Panel);
    AddPlateEdge(band, theme::Alert);

    const float height = layout.bandSize.y;
    const float inset = height * theme::Lean + theme::Gap / 2;
    // What remains on either side of the centred timer once the leaning end is left free. In
    // landscape the inset is 112 * 0.32492 + 12 = 48.4, so a side is (1216 - 340) / 2 - 48.4 =
    // 389.6 wide.
    const float side = (layout.bandSize.x - layout.timerSize.x) / 2 - inset;
    const LabelStyle racing = label::Caption.Sized(layout.textSize);
    Text& mode = AddLabel(band.AddChild("Mode").StretchDown(0, inset + 8, side - 16), racing);

    Node& timer = band.AddChild("Timer").Place(anchor::Center, {}, layout.timerSize);
    Image& timerBack = AddPlate(timer, theme::Row);
    Text& time = AddLabel(timer.AddChild("Time"), racing.Sized(height / 2).Centered());

    Node& record = band.AddChild("Record").StretchDown(1, -inset, side);
    Text& caption = AddLabel(record.AddChild("Caption").StretchAcross(1, -height * 0.06F, height * 0.38F),
                             Small.FlushRight().Colored(theme::SecondaryText));
    Text& score = AddLabel(record.AddChild("Score").StretchAcross(0, 0, height * 0.58F),
                           racing.FlushRight().Colored(theme::Gold));

    // The row function keeps a reference to the layout and can run after this function has
    // returned. That holds because the layouts are constants with static lifetime; a temporary
    // passed in would leave the reference dangling.
    return board.Add<ScoreBoardAndRankigListRoot>(ScoreBoardAndRankigListRoot::Parts{
        .rankingObject = [&layout](Node& rows) -> ScoreBoardListObject& { return AddRow(rows, layout); },
        .modeText = mode,
        .timerText = time,
        .timerBg = timerBack,
        .hiScoreText = caption,
        .scoreText = score,
        .parent = board.AddChild("Rows").Place(anchor::TopLeft, layout.rowsPosition, {}),
    });
}

}  // namespace

engine::Template<ScoreBoardAndRankigListRoot> ScoreBoardTemplate(Shape shape) {
    return [shape](Node& parent) -> ScoreBoardAndRankigListRoot& {
        return BuildBoard(parent, shape == Shape::Landscape ? Landscape : Portrait);
    };
}

}  // namespace QX_Application::scenes
