/*
 * Finds a row's icon by comparing its displayed caption with a table of text ids. The texts are
 * fetched anew at each lookup, so the table holds no wording of its own.
 */
#include "scenes/option/row_icons.h"

#include "localisation/localize_manager_base.h"

namespace QX_Application::scenes {
namespace {

using T = TLocalizeText;

struct RowIcon {
    int caption;
    std::string_view icon;
};

constexpr RowIcon RowIcons[]{
    {T::MenuItem1, "play"},       {T::MenuItem2, "save"},       {T::MenuItem3, "sliders"},
    {T::MenuItem4, "book"},       {T::MenuItem5, "globe"},      {T::MenuItem6, "reset"},
    {T::MenuItem7, "trash"},      {T::MenuItem8, "home"},       {T::MenuItem9, "reset"},
    {T::SettingItem1, "flag"},    {T::SettingItem2, "gamepad"}, {T::SettingItem3, "screen"},
    {T::SettingItem4, "speaker"}, {T::SettingItem5, "person"},  {T::SettingItem6, "edit"},
    {T::SettingItem7, "stick"},   {T::SettingItem8, "trash"},   {T::SettingItem9, "reset"},
};

}  // namespace

std::string_view FindRowIcon(std::string_view caption) {
    for (const RowIcon& row : RowIcons) {
        // The whole text must match, and the first match wins. The returned view points at a
        // literal, so it stays valid.
        if (GetText(row.caption) == caption) return row.icon;
    }
    return {};
}

}  // namespace QX_Application::scenes
