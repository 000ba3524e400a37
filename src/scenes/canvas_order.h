#pragma once

/// The order of every canvas, from back to front.
namespace QX_Application::scenes::canvas_order {

/// A scene's own content, such as the title or the game picture.
inline constexpr int Scene = 0;
inline constexpr int Letterbox = 5;
inline constexpr int ScoreBoard = 10;
inline constexpr int Menu = 20;
inline constexpr int Manual = 25;
/// Over the menus, some of whose pages preview it.
inline constexpr int VirtualPad = 30;
inline constexpr int PadLayoutEditor = 40;
inline constexpr int Dialog = 50;
/// A controller is tried out while a dialog is open, whose scrim must not dim it.
inline constexpr int ControllerPreview = 55;
inline constexpr int WaitingIcon = 60;
inline constexpr int Fade = 70;
inline constexpr int WaitingIconOverFade = 80;
inline constexpr int TapEffect = 90;

}  // namespace QX_Application::scenes::canvas_order
