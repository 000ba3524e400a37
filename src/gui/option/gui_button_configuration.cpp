#include "gui/option/gui_button_configuration.h"

namespace QX_Framework {

void GUIButtonConfiguration::Init(std::array<InfoMulti, 2> info, const engine::Template<GUIMultiMenuItem>& itemTemplate,
                                  engine::Node& rootObject, InitializeInfos initInfo1, InitializeInfos initInfo2) {
    _InfoPlayer1 = std::move(info[0]);
    _InfoPlayer2 = std::move(info[1]);
    _InitInfoPlayer1 = std::move(initInfo1);
    _InitInfoPlayer2 = std::move(initInfo2);
    SetEnableLoop(true);
    GUIMultiMenu::Init(_InfoPlayer1, itemTemplate, rootObject, _InitInfoPlayer1);
    _IsDisplayPlayer1 = true;
    SetIDChangePlayer(ID_ChangePlayer1, ID_ChangePlayer2);
}

void GUIButtonConfiguration::SetIDChangePlayer(int id_ChangeP1, int id_ChangeP2) {
    _ID_ChangePlayer1 = id_ChangeP1;
    _ID_ChangePlayer2 = id_ChangeP2;
}

void GUIButtonConfiguration::ChangePlayer(int buttonID) {
    if (buttonID == _ID_ChangePlayer1) {
        SetInfoPlayer1();
    } else if (buttonID == _ID_ChangePlayer2) {
        SetInfoPlayer2();
    }
}

void GUIButtonConfiguration::ShowPlayer(bool player1) {
    (_IsDisplayPlayer1 ? _InfoPlayer1 : _InfoPlayer2) = GetInfo();
    _IsDisplayPlayer1 = player1;
    SetMenuItem(player1 ? _InfoPlayer1 : _InfoPlayer2, player1 ? _InitInfoPlayer1 : _InitInfoPlayer2);
}

}  // namespace QX_Framework
