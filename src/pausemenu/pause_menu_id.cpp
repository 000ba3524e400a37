/*
 * Maps the menu's item ids and caption indexes to the ids of localized texts. Items are looked up
 * by searching a table of rows, while page titles are read by position from an array, so the two
 * kinds of number must not be mixed. `GetCaption` goes through `FindLabels` and `GetTitle` indexes
 * the title array; both then pass the text id to `GetText`, which supplies the string. The tables
 * hold only ids and are constant, so nothing here has to be set up or called in a certain order.
 */
#include "pausemenu/pause_menu_id.h"

#include <algorithm>

#include "localisation/localize_manager_base.h"

namespace QX_Application {
namespace {

using ID = PauseMenuID;
using T = TLocalizeText;

// One row for each item, found by its id, so the order of the rows is free and serves only the
// reader. The text numbers do not follow the buttons: `ButtonP1A` uses `BSetItem2` and `ButtonP1X`
// uses `BSetItem1`, so copy them with care. `ID::None` fills a place that has no text, as in the
// rows of the single buttons. A row with `{}` still counts as found but names no texts of its own.
// A load slot and the save slot of the same number share their first two texts and differ in the
// last, such as `DataControlItemExp1L` and `DataControlItemExp1S`.
constexpr ID::GuideLabel GuideLabels[] = {
    {ID::OptionMenuLoad, {T::MenuItem1, T::MenuItemGuide1, T::MenuItemExp1}},
    {ID::OptionMenuSave, {T::MenuItem2, T::MenuItemGuide2, T::MenuItemExp2}},
    {ID::OptionMenuSetting, {T::MenuItem3, T::MenuItemGuide3, T::MenuItemExp3}},
    {ID::OptionMenuManual, {T::MenuItem4, T::MenuItemGuide4, T::MenuItemExp4}},
    {ID::OptionMenuOnlineRanking, {T::MenuItem5, T::MenuItemGuide5, T::MenuItemExp5}},
    {ID::OptionMenuGameReset, {T::MenuItem6, T::MenuItemGuide6, T::MenuItemExp6}},
    {ID::OptionMenuScoreRankingReset, {T::MenuItem7, T::MenuItemGuide7, T::MenuItemExp7}},
    {ID::OptionMenuToTitle, {T::MenuItem8, T::MenuItemGuide8, T::MenuItemExp8}},
    {ID::OptionMenuToGame, {}},
    {ID::OptionMenuGameRestart, {T::MenuItem9, T::MenuItemGuide9, T::MenuItemExp9}},

    {ID::SettingMenuGame, {T::SettingItem1, T::SettingItemGuide1, T::SettingItemExp1}},
    {ID::SettingMenuButton, {T::SettingItem2, T::SettingItemGuide2, T::SettingItemExp2}},
    {ID::SettingMenuDisplay, {T::SettingItem3, T::SettingItemGuide3, T::SettingItemExp3}},
    {ID::SettingMenuSound, {T::SettingItem4, T::SettingItemGuide4, T::SettingItemExp4}},
    {ID::SettingMenuUser, {T::SettingItem5, T::SettingItemGuide5, T::SettingItemExp5}},
    {ID::SettingMenuProfile, {T::SettingItem6, T::SettingItemGuide6, T::SettingItemExp6}},
    {ID::SettingMenuVirtualPad, {T::SettingItem7, T::SettingItemGuide7, T::SettingItemExp7}},
    {ID::SettingMenuRankingReset, {T::SettingItem8, T::SettingItemGuide8, T::SettingItemExp8}},
    {ID::SettingMenuInitialize, {T::SettingItem9, T::SettingItemGuide9, T::SettingItemExp9}},
    {ID::SettingMenuClose, {}},

    {ID::DetailSetting, {T::GSetItemDetailSetting, T::GSetItemGuideDetailSetting, T::GSetItemExpDetailSetting}},
    {ID::GameSettingInitialize, {T::GSetItemInitialize, T::GSetItemGuideInitialize, T::GSetItemExpInitialize}},
    {ID::Difficulty, {T::GSetItem1, T::GSetItemGuide1, T::GSetItemExp1}},
    {ID::Continue, {T::GSetItem2, T::GSetItemGuide2, T::GSetItemExp2}},
    {ID::StoryMode, {T::GSetItem3, T::GSetItemGuide3, T::GSetItemExp3}},
    {ID::DemoSound, {T::GSetItem4, T::GSetItemGuide4, T::GSetItemExp4}},
    {ID::PlayManual, {T::GSetItem5, T::GSetItemGuide5, T::GSetItemExp5}},
    {ID::PlayTime, {T::GSetItem6, T::GSetItemGuide6, T::GSetItemExp6}},
    {ID::ContinueTime, {T::GSetItem7, T::GSetItemGuide7, T::GSetItemExp7}},

    {ID::ButtonP1A, {T::BSetItem2, ID::None, T::BSetItemExp2}},
    {ID::ButtonP1B, {T::BSetItem3, ID::None, T::BSetItemExp3}},
    {ID::ButtonP1X, {T::BSetItem1, ID::None, T::BSetItemExp1}},
    {ID::ButtonP1Y, {T::BSetItem4, ID::None, T::BSetItemExp4}},
    {ID::ButtonP1L1, {T::BSetItem5, ID::None, T::BSetItemExp5}},
    {ID::ButtonP1R1, {T::BSetItem7, ID::None, T::BSetItemExp7}},
    {ID::ButtonP1L2, {T::BSetItem6, ID::None, T::BSetItemExp6}},
    {ID::ButtonP1R2, {T::BSetItem8, ID::None, T::BSetItemExp8}},
    {ID::ButtonP1Initialize, {T::BSetItem10, T::BSetItemGuide10, T::BSetItemExp10}},
    {ID::ChangePlayer2, {T::BSetItem9, T::BSetItemGuide9, T::BSetItemExp9}},

    {ID::ButtonP2A, {T::BSetItem2B, ID::None, T::BSetItemExp2B}},
    {ID::ButtonP2B, {T::BSetItem3B, ID::None, T::BSetItemExp3B}},
    {ID::ButtonP2X, {T::BSetItem1B, ID::None, T::BSetItemExp1B}},
    {ID::ButtonP2Y, {T::BSetItem4B, ID::None, T::BSetItemExp4B}},
    {ID::ButtonP2L1, {T::BSetItem5B, ID::None, T::BSetItemExp5B}},
    {ID::ButtonP2R1, {T::BSetItem7B, ID::None, T::BSetItemExp7B}},
    {ID::ButtonP2L2, {T::BSetItem6B, ID::None, T::BSetItemExp6B}},
    {ID::ButtonP2R2, {T::BSetItem8B, ID::None, T::BSetItemExp8B}},
    {ID::ButtonP2Initialize, {T::BSetItem10B, T::BSetItemGuide10, T::BSetItemExp10B}},
    {ID::ChangePlayer1, {T::BSetItem9B, T::BSetItemGuide10, T::BSetItemExp9B}},

    {ID::Layout, {T::DSetItem1, T::DSetItemGuide1, T::DSetItemExp1}},
    {ID::BackImage, {T::DSetItem2, T::DSetItemGuide2, T::DSetItemExp2}},
    {ID::Frame, {T::DSetItem3, T::DSetItemGuide3, T::DSetItemExp3}},
    {ID::OffScreen, {T::DSetItem4, T::DSetItemGuide4, T::DSetItemExp4}},
    {ID::Direction, {T::DSetItem5, T::DSetItemGuide5, T::DSetItemExp5}},
    {ID::Filter, {T::DSetItem6, T::DSetItemGuide6, T::DSetItemExp6}},
    {ID::DisplayInitialize, {T::DSetItem7, T::DSetItemGuide7, T::DSetItemExp7}},

    {ID::FilterCRT, {T::DSetFilterItem1, T::DSetFilterItemGuide1, T::DSetFilterItemExp1}},
    {ID::FilterCRTDark, {T::DSetFilterItem2, T::DSetFilterItemGuide2, T::DSetFilterItemExp2}},
    {ID::FilterBlur, {T::DSetFilterItem3, T::DSetFilterItemGuide3, T::DSetFilterItemExp3}},
    {ID::FilterRGBNoise, {T::DSetFilterItem4, T::DSetFilterItemGuide4, T::DSetFilterItemExp4}},
    {ID::FilterScanLine, {T::DSetFilterItem5, T::DSetFilterItemGuide5, T::DSetFilterItemExp5}},
    {ID::FilterScanTail, {T::DSetFilterItem6, T::DSetFilterItemGuide6, T::DSetFilterItemExp6}},
    {ID::FilterTexture, {T::DSetFilterItem7, T::DSetFilterItemGuide7, T::DSetFilterItemExp7}},
    {ID::FilterInitialize, {T::DSetFilterItem8, T::DSetFilterItemGuide8, T::DSetFilterItemExp8}},

    {ID::LayoutHorizonDefault, {T::DSetLayoutItem1, T::DSetLayoutItemGuide1, T::DSetLayoutItemExp1}},
    {ID::LayoutHorizonLeft, {T::DSetLayoutItem2, T::DSetLayoutItemGuide2, T::DSetLayoutItemExp2}},
    {ID::LayoutHorizonRight, {T::DSetLayoutItem3, T::DSetLayoutItemGuide3, T::DSetLayoutItemExp3}},
    {ID::LayoutHorizonDotByDot, {T::DSetLayoutItem4, T::DSetLayoutItemGuide4, T::DSetLayoutItemExp4}},
    {ID::LayoutHorizonFull, {T::DSetLayoutItem5, T::DSetLayoutItemGuide5, T::DSetLayoutItemExp5}},
    {ID::LayoutHorizonCustom, {T::DSetLayoutItem6, T::DSetLayoutItemGuide6, T::DSetLayoutItemExp6}},
    {ID::LayoutVerticalDefault, {T::DSetLayoutItem7, T::DSetLayoutItemGuide7, T::DSetLayoutItemExp7}},
    {ID::LayoutVerticalDotByDot, {T::DSetLayoutItem8, T::DSetLayoutItemGuide8, T::DSetLayoutItemExp8}},
    {ID::LayoutVerticalFull, {T::DSetLayoutItem9, T::DSetLayoutItemGuide9, T::DSetLayoutItemExp9}},
    {ID::LayoutVerticalCustom, {T::DSetLayoutItem10, T::DSetLayoutItemGuide10, T::DSetLayoutItemExp10}},
    {ID::LayoutCustomPosition, {T::DSetLayoutItem5, T::CustumLayoutGuide1, T::CustumLayoutExp1}},
    {ID::LayoutCustomSize, {T::DSetLayoutItem5, T::CustumLayoutGuide2, T::CustumLayoutExp2}},

    {ID::ApplicationVolume, {T::SSetItem1, T::SSetItemGuide1, T::SSetItemExp1}},
    {ID::MorvaneVolume, {T::SSetItem2, T::SSetItemGuide2, T::SSetItemExp2}},
    {ID::MenuBGMVolume, {T::SSetItem3, T::SSetItemGuide3, T::SSetItemExp3}},
    {ID::MenuSEVolume, {T::SSetItem4, T::SSetItemGuide4, T::SSetItemExp4}},
    {ID::SoundInitialize, {T::SSetItem5, T::SSetItemGuide5, T::SSetItemExp5}},

    {ID::QuickStart, {T::USetItem1, T::USetItemGuide1, T::USetItemExp1}},
    {ID::LongPressPuaseOpen, {T::USetItem2, T::USetItemGuide2, T::USetItemExp2}},
    {ID::OnlineRankingRistration, {T::USetItem3, T::USetItemGuide3, T::USetItemExp3}},
    {ID::UserInitialize, {T::USetItem4, T::USetItemGuide4, T::USetItemExp4}},

    {ID::ProfileName, {T::ProfileSettingName, T::PSetLayoutItemGuide1, T::PSetLayoutItemExp1_1}},
    {ID::ProfileCountry, {T::ProfileSettingCountry, T::PSetLayoutItemGuide2, T::PSetLayoutItemExp2}},

    {ID::VirtualPadLayout, {T::VirtualPadItem1, T::VirtualPadItemGuide1, T::VirtualPadItemExp1}},
    {ID::VirtualPadSize, {T::VirtualPadItem2, T::VirtualPadItemGuide2, T::VirtualPadItemExp2}},
    {ID::VirtualPadTransparent, {T::VirtualPadItem3, T::VirtualPadItemGuide3, T::VirtualPadItemExp3}},
    {ID::VirtualPadEdit, {T::VirtualPadItem4, T::VirtualPadItemGuide4, T::VirtualPadItemExp4}},
    {ID::VirtualPadStickType, {T::VirtualPadItem5, T::VirtualPadItemGuide5, T::VirtualPadItemExp5}},
    {ID::VirtualPadStickAngle, {T::VirtualPadItem6, T::VirtualPadItemGuide6, T::VirtualPadItemExp6}},
    {ID::VirtualPadStickLengthMin, {T::VirtualPadItem7, T::VirtualPadItemGuide7, T::VirtualPadItemExp7}},
    {ID::VirtualPadInitialize, {T::VirtualPadItem8, T::VirtualPadItemGuide8, T::VirtualPadItemExp8}},
    {ID::VirtualPadLayoutEdit, {T::VirtualPadItem1, T::VirtualPadItemGuide1, T::VirtualPadItemExp1}},

    {ID::StateSaveSlotLoad1, {T::DataControlItem1, T::DataControlItemGuide1, T::DataControlItemExp1L}},
    {ID::StateSaveSlotLoad2, {T::DataControlItem2, T::DataControlItemGuide1, T::DataControlItemExp2L}},
    {ID::StateSaveSlotLoad3, {T::DataControlItem3, T::DataControlItemGuide1, T::DataControlItemExp3L}},
    {ID::StateSaveSlotLoad4, {T::DataControlItem4, T::DataControlItemGuide1, T::DataControlItemExp4L}},
    {ID::StateSaveSlotLoad5, {T::DataControlItem5, T::DataControlItemGuide1, T::DataControlItemExp5L}},
    {ID::StateSaveSlotSave1, {T::DataControlItem1, T::DataControlItemGuide1, T::DataControlItemExp1S}},
    {ID::StateSaveSlotSave2, {T::DataControlItem2, T::DataControlItemGuide1, T::DataControlItemExp2S}},
    {ID::StateSaveSlotSave3, {T::DataControlItem3, T::DataControlItemGuide1, T::DataControlItemExp3S}},
    {ID::StateSaveSlotSave4, {T::DataControlItem4, T::DataControlItemGuide1, T::DataControlItemExp4S}},
    {ID::StateSaveSlotSave5, {T::DataControlItem5, T::DataControlItemGuide1, T::DataControlItemExp5S}},

    {ID::Close, {}},
    {ID::Back, {}},

    {ID::ControllerSlot, {T::ControllerItem1, ID::None, T::ControllerItemExp1}},
    {ID::ControllerPlayer, {T::ControllerItem2, ID::None, T::ControllerItemExp2}},
    {ID::ControllerEdit, {T::ControllerItem3, ID::None, T::ControllerItemExp3}},
    {ID::ControllerConfirm, {T::ControllerItem4, ID::None, T::ControllerItemExp4}},
};

}  // namespace

// The position is the key here: index 0 gives `CaptionMenu`, 4 gives `Caption2PButtonSetting` and
// 15 gives `CaptionVirtualPadLayoutSetting`. The order must therefore match the `Title…` constants
// of `PauseMenuID`, and a caption put in the middle shifts all those after it unless the constants
// move too. The size comes from the last constant. A surplus entry does not compile, but a missing
// one goes unnoticed, because the rest of the array is filled with zeros.
const std::array<int, ID::TitleVirtualPadLayoutSetting + 1> PauseMenuID::PauseTitleLabels{
    T::CaptionMenu,
    T::CaptionSetting,
    T::CaptionGameSetting,
    T::Caption1PButtonSetting,
    T::Caption2PButtonSetting,
    T::CaptionDisplaySetting,
    T::CaptionDisplayFilter,
    T::CaptionDisplayLayout,
    T::CaptionDisplayCustom,
    T::CaptionDisplayWallpaper,
    T::CaptionSoundSetting,
    T::CaptionCommitmentSetting,
    T::CaptionUserSetting,
    T::CaptionProfileSetting,
    T::CaptionVirtualPadSetting,
    T::CaptionVirtualPadLayoutSetting,
};

// The table itself is local to this source file, and this view is how the class hands it out. The
// span takes its length from the array, so a new row is included without a change here. It owns
// nothing, but the table lives as long as the program, so the view stays valid.
const std::span<const ID::GuideLabel> PauseMenuID::PauseGuideLabels = GuideLabels;

// Gives null for an id that has no row, so callers have to check before they read a label. The
// pointer leads into the constant table: it stays valid for the whole run and must not be freed.
const ID::LabelInfo* PauseMenuID::FindLabels(int item) {
    // Compares the `item` of each row with the id, from the top down, and stops at the first
    // match. A second row with the same id would never be reached. The search is linear, which
    // suits a table of this size.
    const auto found = std::ranges::find(PauseGuideLabels, item, &GuideLabel::item);
    // A row with empty labels, such as that of `ID::Back`, gives a valid pointer and not null.
    // Null means only that the id is not in the table.
    return found != PauseGuideLabels.end() ? &found->labels : nullptr;
}

// Gives the text of an item's button in the current list of labels. For `OptionMenuSave` the
// search stops at the second row, and the text id handed to `GetText` is the `_ButtonLabe` of that
// row.
const std::string& PauseMenuID::GetCaption(int item) {
    const LabelInfo* labels = FindLabels(item);
    // An id without a row falls back to `None`, so an unknown item takes the same path through
    // `GetText` as a label that was left out, and no null pointer is read.
    return GetText(labels != nullptr ? labels->_ButtonLabe : None);
}

// Takes a caption index, one of the `Title…` constants, and not an item id. An item id that
// happens to be small enough would give the title of some unrelated page without any error.
const std::string& PauseMenuID::GetTitle(int captionIndex) {
    // `at` checks the range, so an index past the last title throws `std::out_of_range`. A
    // negative one does too, because it turns into a huge unsigned number.
    return GetText(PauseTitleLabels.at(captionIndex));
}

}  // namespace QX_Application
