#pragma once

#include <array>

#include "gui/option/gui_multi_menu.h"

namespace QX_Framework {

/// The button-assignment menu: a page for each of two players, one shown at a time. All its values wrap around.
class GUIButtonConfiguration : public GUIMultiMenu {
public:
    static constexpr int ID_ChangePlayer1 = 311;
    static constexpr int ID_ChangePlayer2 = 310;

    /// Shows player 1's page.
    void Init(std::array<InfoMulti, 2> info, const engine::Template<GUIMultiMenuItem>& itemTemplate,
              engine::Node& rootObject, InitializeInfos initInfo1, InitializeInfos initInfo2);
    /// The ids of the rows that lead to player 1 and to player 2. Call it after `Init`.
    void SetIDChangePlayer(int id_ChangeP1, int id_ChangeP2);
    /// Takes the id of the row just confirmed; any but those two does nothing.
    void ChangePlayer(int buttonID);
    void SetInfoPlayer1() { ShowPlayer(true); }
    void SetInfoPlayer2() { ShowPlayer(false); }

    // With their edits, whichever is shown.
    const InfoMulti& GetInfoPlayer1() const { return _IsDisplayPlayer1 ? GetInfo() : _InfoPlayer1; }
    const InfoMulti& GetInfoPlayer2() const { return _IsDisplayPlayer1 ? _InfoPlayer2 : GetInfo(); }
    bool IsDisplayPlayer1() const { return _IsDisplayPlayer1; }

private:
    void ShowPlayer(bool player1);

    InfoMulti _InfoPlayer1;
    InfoMulti _InfoPlayer2;
    InitializeInfos _InitInfoPlayer1;
    InitializeInfos _InitInfoPlayer2;
    bool _IsDisplayPlayer1 = true;
    int _ID_ChangePlayer1 = ID_ChangePlayer1;
    int _ID_ChangePlayer2 = ID_ChangePlayer2;
};

}  // namespace QX_Framework
