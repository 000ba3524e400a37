#pragma once

#include "engine/base/color.h"

/// The look: a night race of dark panels, one bright accent and leaning plates. Templates take every colour, text size
/// and timing from here. Lengths are layout units, times seconds. assets/README.md lists the pictures.
namespace QX_Application::scenes::theme {

// Surfaces, from back to front.
inline constexpr auto Backdrop = engine::Color::Hex(0x0A0F24);
inline constexpr auto Panel = engine::Color::Hex(0x111A38);
inline constexpr auto Row = engine::Color::Hex(0x1B2750);
inline constexpr auto Line = engine::Color::Hex(0x33437A);
/// Behind a menu page: the game only just shows through.
inline constexpr auto Veil = Backdrop.WithAlpha(0.92F);
/// Over whatever a dialog or a waiting overlay blocks.
inline constexpr auto Scrim = engine::Color::Hex(0x04060F).WithAlpha(0.6F);
/// The title's footer, under its dark notice and version.
inline constexpr auto Footer = engine::Color::Hex(0xE9EDF7);

// Texts and icons.
inline constexpr auto Text = engine::Color::Hex(0xF4F7FF);
inline constexpr auto SecondaryText = engine::Color::Hex(0x93A1CC);
inline constexpr auto DisabledText = engine::Color::Hex(0x5C6894);
/// On a plate that is filled with the selection colour.
inline constexpr auto TextOnSelection = Backdrop;
/// A value that is at its default.
inline constexpr auto DefaultValue = engine::Color::Hex(0x6CFF00);

// Accents. A selected button is filled with Selection; a selected row with SelectionPlate, outlined in Selection.
inline constexpr auto Selection = engine::Color::Hex(0x22D3EE);
inline constexpr auto SelectionPlate = engine::Color::Hex(0x23407A);
inline constexpr auto Pressed = engine::Color::Hex(0xB5F4FD);
inline constexpr auto PressedPlate = engine::Color::Hex(0x2F62A8);
inline constexpr auto Alert = engine::Color::Hex(0xFF3D6E);

// Scores and trophies.
inline constexpr auto Gold = engine::Color::Hex(0xFFB020);
inline constexpr auto Silver = engine::Color::Hex(0xD5DCF0);
inline constexpr auto Copper = engine::Color::Hex(0xD9814E);
inline constexpr auto Iron = engine::Color::Hex(0x6B7599);

// The on-screen pad. The button icons in texts have the same colours.
inline constexpr auto PadA = Selection;
inline constexpr auto PadB = Alert;
inline constexpr auto PadC = Gold;
inline constexpr auto PadD = DefaultValue;
inline constexpr auto PadFace = engine::Color::Hex(0x05070F);

// Text sizes.
inline constexpr float CaptionSize = 56;
inline constexpr float HeadingSize = 44;
inline constexpr float RowSize = 36;
inline constexpr float NoteSize = 30;
inline constexpr float SmallestSize = 24;

/// The least width and height of whatever takes a touch.
inline constexpr float TouchTarget = 80;
inline constexpr float RowHeight = 96;
/// How far the plate of a menu's row reaches into the list's spacing, above and below.
inline constexpr float RowOverhang = 8;
inline constexpr float HeaderHeight = 152;
inline constexpr float FooterHeight = 96;
/// Between the window's edge and its content.
inline constexpr float Margin = 64;
/// Between neighbours in a row or a column.
inline constexpr float Gap = 24;
inline constexpr float LineWidth = 3;
inline constexpr float IconSize = 48;

/// How far a leaning edge moves to the right for each unit that it rises: the tangent of 18 degrees.
inline constexpr float Lean = 0.32492F;

// Slice borders of the shared pictures, in their own pixels.
inline constexpr float PlateCap = 48;
inline constexpr float PillCap = 48;
inline constexpr float PanelCorner = 20;
inline constexpr float GlowCorner = 64;

/// A control changing between normal, selected and pressed.
inline constexpr float StateTime = 0.12F;
/// A control's flash when it is confirmed.
inline constexpr float ConfirmTime = 0.16F;
/// A page or a dialog coming or going.
inline constexpr float TransitionTime = 0.2F;
/// One period of an idle motion, such as a selected row's nudging arrows.
inline constexpr float PulseTime = 1.0F;

}  // namespace QX_Application::scenes::theme
