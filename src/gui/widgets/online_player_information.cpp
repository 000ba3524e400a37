/*
 * Puts two player cards on the screen for an online match and keeps their scores current. Init
 * makes the cards from a template under a node of their own, and the later calls reach them
 * through the handles it leaves, doing nothing to the screen while those are empty. Filling a card
 * or a name plate looks the country up through the CountryManager singleton, so a manager must be
 * awake by then.
 */
#include "gui/widgets/online_player_information.h"

#include "gui/direction_root.h"
#include "gui/widgets/country_manager.h"

namespace QX_Framework {

void GUIOnlinePlayerInfomation::Init(const PlayerInfo& player1Info, const PlayerInfo& player2Info,
                                     const engine::Template<OnlinePlayerInfoRoot>& onlineInfoTemplate,
                                     engine::Node& rootObject) {
    _RootObject = AddDirectionRoot(rootObject, "RootSub_Online");
    _OnlineInfo = onlineInfoTemplate(*_RootObject);
    _OnlineInfo->Player1->SetInfomation(player1Info);
    _OnlineInfo->Player2->SetInfomation(player2Info);
}

void GUIOnlinePlayerInfomation::Term() {
    if (_RootObject) _RootObject->Destroy();
}

void GUIOnlinePlayerInfomation::SetActive(bool active) {
    if (_RootObject) _RootObject->SetActive(active);
}

void GUIOnlinePlayerInfomation::SetDisplayScore(bool active) {
    // The exchange stores the new setting even when there are no cards yet, so IsDisplayScore
    // reports the latest call. A repeated value ends here without touching the texts.
    if (std::exchange(_DisplayScore, active) == active || !_OnlineInfo) return;
    _OnlineInfo->Player1->TextScore().SetEnabled(active);
    _OnlineInfo->Player2->TextScore().SetEnabled(active);
}

void GUIOnlinePlayerInfomation::UpdateScore(bool isPlayer1, int score) {
    if (!_OnlineInfo) return;
    OnlinePlayerInfoItem& card = isPlayer1 ? *_OnlineInfo->Player1 : *_OnlineInfo->Player2;
    // Comparing first avoids building and setting the same text again when the score has not
    // changed.
    if (card.Score() != score) card.SetScore(score);
}

void OnlinePlayerInfoItem::SetInfomation(const GUIOnlinePlayerInfomation::PlayerInfo& info) {
    // A country number outside the table gives row 0, so the card then shows that row's code and
    // flag.
    const CountryData& country = CountryManager::singleton()->GetData(info.CountryID);
    TextCountry().SetText(country.AbbreviationName);
    ImageCountry().SetSprite(country.FlagSprite);
    TextName().SetText(info.Name);
    SetScore(info.Score);
}

void OnlinePlayerInfoItem::SetScore(int score) {
    _Score = score;
    TextScore().SetText(std::to_string(score));
}

void UserNameFrame::SetInfo(int countryIndex, std::string_view userName) {
    _CountryFlagImage->SetSprite(CountryManager::singleton()->GetData(countryIndex).FlagSprite);
    _UserNameText->SetText(userName);
}

}  // namespace QX_Framework
