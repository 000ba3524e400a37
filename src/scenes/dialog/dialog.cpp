/*
 * Builds the message dialog and keeps its window fitted to what it shows. Both templates use one
 * builder and differ only in the most room that the message may take. The parts handed to
 * `DialogItem` are also kept by a layout rule, which measures the text, looks at which buttons are
 * active and sizes the window to match.
 */
#include "scenes/dialog/dialog.h"

#include <algorithm>

#include "scenes/pieces/buttons.h"
#include "scenes/pieces/layout.h"
#include "scenes/pieces/shapes.h"

namespace QX_Application::scenes {
namespace {

using engine::Node;
using engine::Vec2;
namespace anchor = engine::anchor;

constexpr Vec2 ButtonSize{372, 84};
constexpr float LeastWidth = 920;
constexpr float LeastMessageHeight = 96;
constexpr float Padding = 56;
constexpr float MessageGap = 44;

DialogButton& AddButton(Node& row, const char* name) {
    return PlateButton(row.AddChild(name).Place(anchor::Center, {0, 0}, ButtonSize)).Make<DialogButton>();
}

void FitWindow(Node& window, Node& row, const DialogItem::Parts& parts) {
    const auto shown = [](const DialogButton& button) { return button.GetNode().IsActive(); };
    const bool twoRows = shown(parts.buttonTopLeft) || shown(parts.buttonTopRight);
    const float rows = ButtonSize.y + (twoRows ? 2 * DialogItem::ButtonPositionY : 0);
    // `buttonLeft` decides for the whole row: while it is inactive, no room is kept below the
    // message. A single row takes 84 + 44 = 128.
    const float below = shown(parts.buttonLeft) ? rows + MessageGap : 0;
    const Vec2 text = parts.message.GetShaped().GetSize();

    row.SetHeight(rows);
    // Raising the message by half of the room below centres it in what is left of the window.
    parts.message.GetNode().SetPosition({0, below / 2});
    // A short text with one row of buttons gives the least window, 920 by 96 + 128 + 112 = 336.
    window.SetSize(
        {std::max(text.x + 2 * Padding, LeastWidth), std::max(text.y, LeastMessageHeight) + below + 2 * Padding});
}

/// `messageRoom` is the most that the text may take.
DialogItem& AddDialog(Node& parent, Vec2 messageRoom) {
    Node& dialog = parent.AddChild("Dialog");
    Node& root = dialog.AddChild("DialogRoot");
    Node& backdrop = AddBlocker(root.AddChild("Backdrop")).GetNode();
    Node& window = root.AddChild("DialogPanel").Place(anchor::Center, {0, 0}, Vec2(LeastWidth));
    AddWindow(window);
    // This room is fixed and does not follow the window, so fitting the window to the text cannot
    // reshape the text in turn.
    Node& message = window.AddChild("Message").Place(anchor::Center, {0, 0}, messageRoom);
    Node& row = window.AddChild("ButtonRow").StretchAcross(0, Padding, ButtonSize.y);
    Node& buttons = row.AddChild("Buttons");

    const DialogItem::Parts parts{
        .rootObject = root,
        .backImageRect = backdrop,
        .message = AddLabel(message, label::Paragraph.Centered()),
        .buttonLeft = AddButton(buttons, "ButtonLeft"),
        .buttonRight = AddButton(buttons, "ButtonRight"),
        .buttonTopLeft = AddButton(buttons, "ButtonTopLeft"),
        .buttonTopRight = AddButton(buttons, "ButtonTopRight"),
    };
    // `parts` is captured by copy because the rule outlives this call.
    AddLayoutRule(window, [&window, &row, parts] { FitWindow(window, row, parts); });
    root.Add<engine::Animator>().AddState("Open", theme::StateTime).Opacity(root, 1, 0.3F).Scale(window, 1, 0.94F);
    return dialog.Add<DialogItem>(parts);
}

}  // namespace

DialogItem& DialogTemplate(Node& parent) {
    return AddDialog(parent, {1520, 680});
}

DialogItem& DialogVerticalTemplate(Node& parent) {
    return AddDialog(parent, {904, 1400});
}

}  // namespace QX_Application::scenes
