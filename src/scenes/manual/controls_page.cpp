#include "scenes/manual/controls_page.h"

#include "gui/manual/pages/manual_page_key_config.h"
#include "scenes/manual/manual_topics.h"
#include "scenes/pieces/labels.h"
#include "scenes/pieces/shapes.h"

namespace QX_Application::scenes {
namespace {

using engine::Node;
using engine::Vec2;
using Cells = std::array<engine::Text*, 3>;

constexpr float RowHeight = 58;
constexpr float RowPitch = 64;
/// As shares of the table's width.
constexpr std::array ColumnEdges{0.0F, 0.32F, 0.71F, 1.0F};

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

Cells AddCells(Node& row, const LabelStyle& style) {
    Cells cells{};
    for (std::size_t column = 0; column < cells.size(); ++column) {
        Node& cell = row.AddChild("Cell").SetAnchors({ColumnEdges[column], 0}, {ColumnEdges[column + 1], 1});
        cells[column] = &AddLabel(cell, style);
    }
    return cells;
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
        "-",
        "-",
        GetManualText(ManualText::PauseKeys),
        GetManualText(ManualText::ArrowKeys),
    };
    Node& table = sheet.AddBlock("Table", RowPitch * (keys.size() + 1));
    const auto addRow = [&](std::size_t index) -> auto& {
        Node& row = table.AddChild("Row").StretchAcross(1, -RowPitch * static_cast<float>(index), RowHeight);
        if (index > 0) AddPlate(row);
        return row.AddChild("Cells").Stretch({.left = theme::Gap * 1.5F, .right = theme::Gap});
    };
    const Cells heads = AddCells(addRow(0), label::Note);
    heads[0]->SetText(GetManualText(ManualText::PadColumn));
    heads[1]->SetText(GetManualText(ManualText::ActionColumn));
    heads[2]->SetText(GetManualText(ManualText::KeyColumn));

    ManualPageKeyConfig::Column buttons;
    ManualPageKeyConfig::Column actions;
    for (std::size_t row = 0; row < keys.size(); ++row) {
        const auto [button, action, key] = AddCells(addRow(row + 1), label::Note.Colored(theme::Text));
        buttons[row] = button;
        actions[row] = action;
        key->SetText(keys[row]);
        key->SetColor(theme::Gold);
    }
    sheet.AddTopics(topics::Controls);

    auto& page = sheet.GetRoot().Add<ManualPageKeyConfig>(buttons, actions);
    page.SetText(ButtonConfigSaveData::Reset());
    return page;
}

}  // namespace QX_Application::scenes
