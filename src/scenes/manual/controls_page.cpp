#include "scenes/manual/controls_page.h"

#include <algorithm>

#include "gui/manual/pages/manual_page_key_config.h"
#include "localisation/localize_manager_base.h"
#include "scenes/manual/manual_topics.h"
#include "scenes/pieces/labels.h"
#include "scenes/pieces/shapes.h"

namespace QX_Application::scenes {
namespace {

using engine::Node;
using engine::Vec2;

/// The page's rows from top to bottom: what starts a game, what rides the bike, then the rest.
constexpr std::array<std::size_t, ManualPageKeyConfig::RowCount> RowOrder{4, 5, 9, 3, 2, 0, 8, 1, 6, 7};
constexpr float RowSpacing = 6;
constexpr float KeyHeight = 46;
constexpr float UnusedOpacity = 0.45F;
/// As shares of the table's width.
constexpr std::array ColumnEdges{0.0F, 0.3F, 0.7F, 1.0F};

/// A pad button on the figure. Its centre and height are shares of the figure's size.
struct PadPicture {
    int icon;
    Vec2 centre;
    float height;
};

constexpr PadPicture PadPictures[]{
    {3, {0.90F, 0.15F}, 0.17F}, {2, {0.75F, 0.12F}, 0.17F},  {0, {0.91F, 0.36F}, 0.17F},
    {8, {0.10F, 0.55F}, 0.11F}, {10, {0.90F, 0.55F}, 0.11F}, {14, {0.94F, 0.72F}, 0.11F},
};

Node& AddOnFigure(Node& figure, Vec2 centre, Vec2 size) {
    return figure.AddChild("Control").SetAnchors(centre - size / 2.0F, centre + size / 2.0F);
}

void DrawPad(Node& figure) {
    AddFill(figure.AddChild("Shade"), theme::Scrim);
    for (const auto& [icon, centre, height] : PadPictures) {
        AddOnFigure(figure, centre, {0.3F, height}).Add<engine::Image>(LoadButtonIcon(icon)).Contain();
    }
    constexpr Vec2 stick{0.16F, 0.23F};
    AddIcon(AddOnFigure(figure, stick, Vec2(0.36F)), "ring");
    AddIcon(AddOnFigure(figure, stick, Vec2(0.16F)), "disc", theme::Silver);
}

Node& AddCell(Node& row, std::size_t column) {
    return row.AddChild("Cell").SetAnchors({ColumnEdges.at(column), 0}, {ColumnEdges.at(column + 1), 1});
}

/// One of the table's equal lines, of which the first has the heads.
Node& AddLine(Node& table, std::size_t index) {
    constexpr float share = 1.0F / (ManualPageKeyConfig::RowCount + 1);
    const float top = 1 - share * static_cast<float>(index);
    Node& line = table.AddChild("Line").SetAnchors({0, top - share}, {1, top});
    Node& plate = line.AddChild("Plate").Stretch({.top = RowSpacing});
    if (index > 0) AddPlate(plate);
    return plate.AddChild("Cells").Stretch({.left = theme::Gap * 1.5F, .right = theme::Gap});
}

void AddKeyCap(Node& cell, std::string_view key) {
    if (key.empty()) return;
    Node& cap = cell.AddChild("Key").Place(engine::anchor::Left, {0, 0}, Vec2(KeyHeight));
    AddPanel(cap, theme::Backdrop);
    AddPanelOutline(cap);
    engine::Text& name = AddLabel(cap, label::Button.Sized(theme::NoteSize - 2).Colored(theme::Gold), key);
    cap.SetWidth(std::clamp(name.GetPreferredWidth() + theme::Gap, KeyHeight, cell.GetSize().x));
}

}  // namespace

ManualPageBase& ControlsPage(Node& parent, Shape shape) {
    ManualSheet sheet(parent, shape, "manual/race");
    DrawPad(sheet.GetFigure());

    // In the order of the page's rows; L2 and R2 have no key.
    const std::array<std::string, ManualPageKeyConfig::RowCount> keys{
        "C",
        "V",
        "X",
        "Z",
        "5",
        GetManualText(ManualText::StartKeys),
        "",
        "",
        GetManualText(ManualText::PauseKeys),
        GetManualText(ManualText::ArrowKeys),
    };
    // The page is the guide before every game, so the table has the first view to itself.
    Node& table = sheet.AddFullBlock("Table");
    Node& heads = AddLine(table, 0);
    for (std::size_t column = 0;
         const auto head : {ManualText::PadColumn, ManualText::ActionColumn, ManualText::KeyColumn}) {
        AddLabel(AddCell(heads, column++), label::Note, GetManualText(head));
    }

    ManualPageKeyConfig::Column buttons;
    ManualPageKeyConfig::Column actions;
    for (std::size_t index = 1; const std::size_t row : RowOrder) {
        Node& line = AddLine(table, index++);
        buttons[row] = AddLabel(AddCell(line, 0), label::Note.Colored(theme::Text));
        actions[row] = AddLabel(AddCell(line, 1), label::Note.Colored(theme::Text).Bold());
        AddKeyCap(AddCell(line, 2), keys[row]);
        AddLayoutRule(line, [&line, action = actions[row], off = GetText(TLocalizeText::BSetItemBtn18)] {
            line.GetParent()->SetOpacity(action->GetText() == off ? UnusedOpacity : 1);
        });
    }
    sheet.AddTopics(topics::Controls);

    auto& page = sheet.GetRoot().Add<ManualPageKeyConfig>(buttons, actions);
    page.SetText(ButtonConfigSaveData::Reset());
    return page;
}

}  // namespace QX_Application::scenes
