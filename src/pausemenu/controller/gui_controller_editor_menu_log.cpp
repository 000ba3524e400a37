/*
 * Builds the text of the raw-controller view from resting axis values, captured axes and live
 * readings. `SetText` and `SetAxisIdTextLabel` keep the first two as strings, which stay as they
 * are until those methods run again; `UpdateLog` joins them with what the sampler reads at that
 * moment. Until `SetText` has supplied a text to write to, `UpdateLog` returns at once.
 */
#include <fmt/format.h>

#include "pausemenu/controller/gui_controller_editor_menu.h"

namespace QX_Application {
namespace {

constexpr int EntriesInLine = 7;

// Takes a count that starts at 1: entries 7 and 14 end a line, and a 0 would do so too.
const char* LineEndAfter(int entries) {
    return entries % EntriesInLine == 0 ? "\n" : "";
}

std::string ListAxes(const ControllerSampler::AxisValues& values) {
    std::string text;
    for (int id = 1; const float value : values) {
        text += fmt::format("Axis{:02}:{}      {}", id, value, LineEndAfter(id));
        ++id;
    }
    return text;
}

std::string ListButtons(const ControllerSampler::Buttons& held) {
    std::string text;
    int listed = 0;
    for (std::size_t button = 0; button < held.size(); ++button) {
        // The line break follows the number of held buttons, not the button's own number: with 3
        // and 12 held they count as 1 and 2.
        if (held[button]) text += fmt::format("Button{}      {}", button, LineEndAfter(++listed));
    }
    return text;
}

std::string Describe(Axis axis) {
    return fmt::format("Axis{:02}({})", axis.ID, axis.Plus ? '+' : '-');
}

std::string DescribeTrigger(Axis axis, int button) {
    // With an axis ID of -1 the trigger has no axis to describe, so its button number is shown.
    return axis.ID == -1 ? fmt::format("Axis{:02}", button) : Describe(axis);
}

std::string DescribeDirections(std::string_view name, Axis up, Axis down, Axis left, Axis right) {
    return fmt::format("{0}Up:{1}    {0}Down:{2}    {0}Left:{3}    {0}Right:{4}\n", name, Describe(up), Describe(down),
                       Describe(left), Describe(right));
}

}  // namespace

void GuiControllerEditorMenu::SetText(engine::Text& text) {
    _Text = text;
    _DefaultValueTextLabel = "**Init Axis Value**\n" + ListAxes(_Sampler.GetDefaultAxisValues());
    text.SetText(_DefaultValueTextLabel);
}

void GuiControllerEditorMenu::SetAxisIdTextLabel() {
    const auto& map = _VirtualConfig.Config;
    _AxisIdTextLabel = fmt::format("**Setting Axis Info**\nL2:{}    R2:{}\n", DescribeTrigger(map.AxisL2, map.ButtonL2),
                                   DescribeTrigger(map.AxisR2, map.ButtonR2)) +
                       DescribeDirections("Dpad", map.DpadUp, map.DpadDown, map.DpadLeft, map.DpadRight) +
                       DescribeDirections("Stick", map.StickUp, map.StickDown, map.StickLeft, map.StickRight);
}

void GuiControllerEditorMenu::UpdateLog() {
    if (!_Text) return;
    const auto held = _Sampler.ReadButtons();
    // Counts calls, not presses: two buttons held over 30 calls add 30.
    if (held.count() > 1) ++_FrameCount;
    _Text->SetText(fmt::format("{}{}**Current Axis Value**\n{}**Current Button ID**\n{}\nFrame:{}",
                               _DefaultValueTextLabel, _AxisIdTextLabel, ListAxes(_Sampler.ReadAxes()),
                               ListButtons(held), _FrameCount));
}

}  // namespace QX_Application
