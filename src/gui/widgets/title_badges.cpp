/*
 * Switches the title's badges on and off from display data. SetDisInfo only stores the data and
 * raises a flag, and the next Update lowers the flag and sets the nodes, so several calls between
 * two updates cause one redraw with the last data.
 */
#include "gui/widgets/title_badges.h"

namespace QX_Framework {

void RankingButton::SetDisInfo(const DispInfo& info) {
    _DispInfo = info;
    _UpdateDisp = true;
}

bool RankingButton::IsDispTropy() const {
    return _DispInfo._Type == DispInfo::TypeTrophy || _DispInfo._Type == DispInfo::TypeTrophyExclamation;
}

void RankingButton::Update() {
    const int type = _DispInfo._Type;
    // The exchange runs first, so a type outside the known range also uses up the request and
    // leaves the badge as it was.
    if (!std::exchange(_UpdateDisp, false) || type < DispInfo::TypeNone || type > DispInfo::TypeTrophyExclamation) {
        return;
    }
    _Parts.badge.SetActive(type != DispInfo::TypeNone);
    _Parts.frameObject.SetActive(IsDispTropy());
    _Parts.trophyObject.GetNode().SetActive(IsDispTropy());
    _Parts.exclamationObject.SetActive(type == DispInfo::TypeTrophyExclamation);
    // The colour is read only for the trophy types, and must then be 0 to 3, as at() throws for
    // anything else.
    if (IsDispTropy()) _Parts.trophyObject.SetColor(_Parts.trophyColors.at(_DispInfo._TrophyColor));
}

void SaveButton::SetDisInfo(const DispInfo& info) {
    _DispInfo = info;
    _UpdateDisp = true;
}

void SaveButton::Update() {
    if (!std::exchange(_UpdateDisp, false)) return;
    // A type that is neither on nor off leaves the badge unchanged.
    if (IsTypeOn() || _DispInfo._Type == DispInfo::TypeOff) _Badge->SetActive(IsTypeOn());
}

}  // namespace QX_Framework
