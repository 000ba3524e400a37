/*
 * Fills a two-column table with the pad's buttons and the action that the player's record assigns
 * to each. `InitSub` passes the record on to `SetText`, which writes the rows from top to bottom.
 */
#include "gui/manual/pages/manual_page_key_config.h"

#include <algorithm>

#include "localisation/localize_manager_base.h"

namespace QX_Application {
namespace {

using T = TLocalizeText;
using M = MorvaneButton;

// Matched to the rows by position: first the buttons in the order of `Buttons`, then the pause and
// the move rows.
constexpr std::array<int, ManualPageKeyConfig::RowCount> ButtonLabels{
    T::ManualButtonGuideXMobile,       T::ManualButtonGuideAMobile,  T::ManualButtonGuideBMobile,
    T::ManualButtonGuideYMobile,       T::ManualButtonGuideL1Mobile, T::ManualButtonGuideR1Mobile,
    T::ManualButtonGuideL2Mobile,      T::ManualButtonGuideR2Mobile, T::ManualButtonGuidePauseKey,
    T::ManualButtonGuideMoveKeyMobile,
};

struct Action {
    int id;
    int label;
};

constexpr Action Actions[]{
    {M::A, T::BSetItemBtn1},      {M::B, T::BSetItemBtn2},     {M::C, T::BSetItemBtn3},
    {M::AB, T::BSetItemBtn5},     {M::AC, T::BSetItemBtn6},    {M::AD, T::BSetItemBtn7},
    {M::BC, T::BSetItemBtn8},     {M::BD, T::BSetItemBtn9},    {M::CD, T::BSetItemBtn10},
    {M::ABC, T::BSetItemBtn11},   {M::ABD, T::BSetItemBtn12},  {M::ACD, T::BSetItemBtn13},
    {M::BCD, T::BSetItemBtn14},   {M::ABCD, T::BSetItemBtn15}, {M::Credit, T::BSetItemBtn16},
    {M::Start, T::BSetItemBtn17},
};

/// Any other id reads as "OFF".
int GetActionLabel(int id) {
    // The search compares whole ids, so a combination such as `M::AB` needs an entry of its own.
    const auto* found = std::ranges::find(Actions, id, &Action::id);
    return found != std::end(Actions) ? found->label : T::BSetItemBtn18;
}

}  // namespace

void ManualPageKeyConfig::InitSub(const InitParam& initParam) {
    // Without a record, the texts stay as they are.
    if (initParam._KeyConfigInfo) SetText(*initParam._KeyConfigInfo);
}

void ManualPageKeyConfig::SetText(const ButtonConfigSaveData& record) {
    std::size_t row = 0;
    const auto fillRow = [&](int actionLabel) {
        _ButtonTexts.at(row)->SetText(GetText(ButtonLabels.at(row)));
        // The row advances only here, after both columns have used it.
        _EmuraterKeyTexts.at(row++)->SetText(GetText(actionLabel));
    };
    for (const PadButton button : Buttons) fillRow(GetActionLabel(record.Player1()[button].ButtonID));
    // These two rows do not depend on the record. They meet their labels, at indices 8 and 9, only
    // if `Buttons` has filled eight rows before them.
    fillRow(T::ManualButtonGuidePause);
    fillRow(T::BSetItemStick);
}

}  // namespace QX_Application
