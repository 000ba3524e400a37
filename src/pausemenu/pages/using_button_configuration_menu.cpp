/*
 * Turns the button assignments of two players into a page with a set of rows for each, and reads
 * the rows back into a record. Values go into the page as texts but come back as positions, so the
 * function and speed tables must keep the order in which their labels were offered.
 * `CreateButtonConfiguration` builds and opens the page; `CalcurateButtonConfiguration` then turns
 * its present contents into a `PageState`. Nothing is kept between calls: the page holds the
 * edits, and the caller holds the stored record.
 */
#include "pausemenu/pages/using_button_configuration_menu.h"

#include <algorithm>

#include "emulator/auto_rapid_manager.h"
#include "localisation/localize_manager_base.h"
#include "pausemenu/pages/settings_page.h"

namespace QX_Application {
namespace {

using Builder = UsingButtonConfigurationMenu;
using Buttons = ButtonConfigSaveData;
using ID = PauseMenuID;
using T = TLocalizeText;

struct PlayerRows {
    int first;  // the rows' ids follow it in the order of `Buttons::PadButtons`
    int changePlayer;
    int restore;

    // A row's id is worked out, not looked up, so a player's ids must be consecutive from `first`.
    // A button missing from `PadButtons` would get position 0 and so share the id of the first
    // row.
    int RowOf(PadButton button) const { return first + PositionOf(Buttons::PadButtons, button); }
};

constexpr std::array<PlayerRows, 2> ButtonIDs{{
    {ID::ButtonP1A, ID::ChangePlayer2, ID::ButtonP1Initialize},
    {ID::ButtonP2A, ID::ChangePlayer1, ID::ButtonP2Initialize},
}};

// The order of the rows on the page, which differs from that of the ids. `MakeRows` writes by it
// and `ReadRows` reads by it, so both have to use this one table.
constexpr std::array PageOrder{PadButton::X,  PadButton::A,  PadButton::B,  PadButton::Y,
                               PadButton::L1, PadButton::L2, PadButton::R1, PadButton::R2};

/// Presses in 60 frames, in the order of their texts.
constexpr std::array<std::int16_t, 6> RapidSpeeds{0, 1, 5, 10, 20, 30};
// The speeds behind the steps of the two sliders. They differ only at step 0, where the automatic
// kind has 1 instead of 0. Each speed must also occur in `RapidSpeeds`, or its label comes out
// empty.
constexpr std::array<std::int16_t, 5> SliderSpeeds{0, 5, 10, 20, 30};
constexpr std::array<std::int16_t, 5> AutoSliderSpeeds{1, 5, 10, 20, 30};

ValueLabels GetSpeedTexts(std::span<const std::int16_t> speeds) {
    ValueLabels texts;
    for (const std::int16_t speed : speeds) texts.push_back(Builder::ConvertRapidSpeedToGaugeValue(speed));
    return texts;
}

/// Empty for a function that the page does not offer.
std::string GetFunctionText(int buttonID) {
    const auto* found = std::ranges::find(Builder::EmuraterBtnInfos, buttonID, &Builder::ButtonInfo::_ID);
    return found != Builder::EmuraterBtnInfos.end() ? GetText(found->_TextLabel) : "";
}

// Both values are selected by their text, taken from the same tables as the labels offered.
GUIMultiMenu::InfoMulti MakeRows(const PlayerRows& ids, const Buttons::ButtonConfig& config) {
    const ValueLabels functions = Builder::GetButtonValueTexts();
    const ValueLabels speeds = Builder::GetSliderValueTexts();
    GUIMultiMenu::InfoMulti rows;
    for (const PadButton button : PageOrder) {
        const int id = ids.RowOf(button);
        const auto [function, speed] = config[button];
        rows.infoItems.push_back(
            {id, ID::GetCaption(id), std::make_shared<GUIOptionMenu::ValueInfo>(functions, GetFunctionText(function)),
             std::make_shared<GUIOptionMenu::SliderInfo>(speeds, Builder::ConvertRapidSpeedToGaugeValue(speed))});
    }
    // These two rows carry no values. They come after the assignments because `ReadRows` takes the
    // first rows of the page as the buttons of `PageOrder`.
    for (const int id : {ids.changePlayer, ids.restore}) rows.infoItems.push_back({id, ID::GetCaption(id)});
    return rows;
}

/// Which functions have no rapid fire, and which have the automatic kind.
void SetRapidFireRules(GUIButtonConfiguration& menu) {
    // The same three texts belong to the entries of `EmuraterBtnInfos` whose last field is false.
    const ValueLabels withoutRapidFire = GetTexts({T::BSetItemBtn16, T::BSetItemBtn17, T::BSetItemBtn18});
    const ValueInfoPtr slider = MakeSlider(Builder::GetSliderValueTexts2());
    // The last text of each entry names a step of the automatic slider: `BSetItemRapidFire2` is
    // the text for speed 1 and `BSetItemRapidFire3` the one for speed 5.
    const std::vector<GUIMultiMenu::AdditionalValueInfo> automatic{
        {GetText(T::BSetItemBtn1Auto), slider, GetText(T::BSetItemRapidFire2)},
        {GetText(T::BSetItemBtn2Auto), slider, GetText(T::BSetItemRapidFire3)},
        {GetText(T::BSetItemBtn3Auto), slider, GetText(T::BSetItemRapidFire3)},
        {GetText(T::BSetItemBtn4Auto), slider, GetText(T::BSetItemRapidFire3)},
    };
    std::vector<GUIMultiMenu::DisableLabels> disabled;
    for (const PlayerRows& ids : ButtonIDs) {
        for (const PadButton button : PageOrder) {
            disabled.push_back({ids.RowOf(button), withoutRapidFire});
            menu.SetAdditionalValueInfo(ids.RowOf(button), automatic);
        }
    }
    menu.SetDisableLabels(std::move(disabled));
}

void ReadRows(const GUIMultiMenu::InfoMulti& rows, const AutoRapidManager& rapidManager,
              Buttons::ButtonConfig& config) {
    for (std::size_t i = 0; i < PageOrder.size(); ++i) {
        const GUIMultiMenu::InfoItemMulti& row = rows.infoItems.at(i);
        // The position chosen in the row is an index into the function table; `at` throws for one
        // outside it.
        const MorvaneButton::ID function = Builder::EmuraterBtnInfos.at(row.value1->GetValue())._ID;
        // The function has to be known first, because it decides which slider table the step
        // refers to.
        config[PageOrder[i]] = {
            static_cast<std::int16_t>(function),
            Builder::ConvertGaugeValueToRapidSpeed(rapidManager.IsSupportButton(function), row.value2->GetValue())};
    }
}

}  // namespace

// The functions that a row offers, in the order of their labels. Moving an entry moves its label
// too, as `GetButtonValueTexts` walks this table; a function left out has an empty text when a
// record is shown.
const std::array<Builder::ButtonInfo, 17> UsingButtonConfigurationMenu::EmuraterBtnInfos{{
    {MorvaneButton::A, T::BSetItemBtn1, true},
    {MorvaneButton::B, T::BSetItemBtn2, true},
    {MorvaneButton::C, T::BSetItemBtn3, true},
    {MorvaneButton::AB, T::BSetItemBtn5, true},
    {MorvaneButton::AC, T::BSetItemBtn6, true},
    {MorvaneButton::AD, T::BSetItemBtn7, true},
    {MorvaneButton::BC, T::BSetItemBtn8, true},
    {MorvaneButton::BD, T::BSetItemBtn9, true},
    {MorvaneButton::CD, T::BSetItemBtn10, true},
    {MorvaneButton::ABC, T::BSetItemBtn11, true},
    {MorvaneButton::ABD, T::BSetItemBtn12, true},
    {MorvaneButton::ACD, T::BSetItemBtn13, true},
    {MorvaneButton::BCD, T::BSetItemBtn14, true},
    {MorvaneButton::ABCD, T::BSetItemBtn15, true},
    {MorvaneButton::Start, T::BSetItemBtn17, false},
    {MorvaneButton::Credit, T::BSetItemBtn16, false},
    {MorvaneButton::OFF, T::BSetItemBtn18, false},
}};

std::unique_ptr<GUIButtonConfiguration> UsingButtonConfigurationMenu::CreateButtonConfiguration(
    const engine::Template<GUIMultiMenuItem>& itemTemplate, engine::Node& rootObject, const Buttons& record) {
    auto menu = std::make_unique<GUIButtonConfiguration>();
    SetRapidFireRules(*menu);
    menu->Init({MakeRows(ButtonIDs[0], record.Player1()), MakeRows(ButtonIDs[1], record.Player2())}, itemTemplate,
               rootObject, GetButtonConfigurationDefault(true), GetButtonConfigurationDefault(false));
    menu->SetIDChangePlayer(ID::ChangePlayer1, ID::ChangePlayer2);
    menu->SetCursor(0);
    menu->OpenMenu();
    return menu;
}

PageState<Buttons> UsingButtonConfigurationMenu::CalcurateButtonConfiguration(
    const GUIButtonConfiguration& buttonConfiguration, const Buttons& buttonConfig, bool close,
    const AutoRapidManager& autoRapidManager) {
    // Only the rows of the displayed player can be confirmed, so the ids are chosen by player
    // before they are compared.
    const PlayerRows& ids = ButtonIDs[buttonConfiguration.IsDisplayPlayer1() ? 0 : 1];
    const int confirmed = buttonConfiguration.GetFixID();
    // Changing to the other player counts as leaving, so edits are reported as a change at that
    // moment too. The record read from the page covers both players and is compared with the
    // stored one as a whole.
    return {CreateDisplaySaveData(buttonConfiguration, buttonConfig, autoRapidManager), buttonConfig,
            close || !buttonConfiguration.IsOpen() || confirmed == ids.changePlayer, confirmed == ids.restore};
}

Buttons UsingButtonConfigurationMenu::CreateDisplaySaveData(const GUIButtonConfiguration& menu, Buttons record,
                                                            const AutoRapidManager& rapidManager) {
    // `record` comes in by value and serves as the base: the rows overwrite the buttons of
    // `PageOrder`, and whatever else it holds stays as it was.
    ReadRows(menu.GetInfoPlayer1(), rapidManager, record.Player1());
    ReadRows(menu.GetInfoPlayer2(), rapidManager, record.Player2());
    return record;
}

Buttons UsingButtonConfigurationMenu::InitilizeDisplay(GUIButtonConfiguration& menu) {
    menu.InitializeValues(GetButtonConfigurationDefault(menu.IsDisplayPlayer1()));
    return Buttons::Reset();
}

GUIMultiMenu::InitializeInfos UsingButtonConfigurationMenu::GetButtonConfigurationDefault(bool player1) {
    const PlayerRows& ids = ButtonIDs[player1 ? 0 : 1];
    const Buttons defaults = Buttons::Reset();
    GUIMultiMenu::InitializeInfos entries;
    for (const PadButton button : PageOrder) {
        const auto [function, speed] = defaults.Player1()[button];
        entries.push_back({ids.RowOf(button), GetFunctionText(function), ConvertRapidSpeedToGaugeValue(speed)});
    }
    return entries;
}

// True only when both functions sit on some button of that player; as a button holds a single
// function, this takes at least two buttons.
bool UsingButtonConfigurationMenu::IsEnableKeyAssign(const Buttons& record, bool player1) {
    const Buttons::ButtonConfig& config = player1 ? record.Player1() : record.Player2();
    const auto has = [&](MorvaneButton::ID function) {
        return std::ranges::any_of(PageOrder, [&](PadButton button) { return config[button].ButtonID == function; });
    };
    return has(MorvaneButton::Credit) && has(MorvaneButton::Start);
}

// The bounds are included, so the ids between A and R2 must belong to assignment rows alone.
bool UsingButtonConfigurationMenu::IsAssignmentRow(int itemID) {
    return (itemID >= ID::ButtonP1A && itemID <= ID::ButtonP1R2) ||
           (itemID >= ID::ButtonP2A && itemID <= ID::ButtonP2R2);
}

ValueLabels UsingButtonConfigurationMenu::GetButtonValueTexts() {
    ValueLabels texts;
    for (const ButtonInfo& info : EmuraterBtnInfos) texts.push_back(GetText(info._TextLabel));
    return texts;
}

ValueLabels UsingButtonConfigurationMenu::GetSliderValueTexts() {
    return GetSpeedTexts(SliderSpeeds);
}

ValueLabels UsingButtonConfigurationMenu::GetSliderValueTexts2() {
    return GetSpeedTexts(AutoSliderSpeeds);
}

std::string UsingButtonConfigurationMenu::ConvertRapidSpeedToGaugeValue(int speed) {
    // `PositionOf` gives 0 for an unknown speed as well, so the value found there is compared with
    // `speed`. Speed 10 stands at position 3 and gets the text `BSetItemRapidFire1 + 3`; speed 7
    // falls back to position 0, whose value 0 differs, and gives an empty text. The text ids must
    // therefore be consecutive.
    const int position = PositionOf(RapidSpeeds, speed);
    return ValueAt(RapidSpeeds, position) == speed ? GetText(T::BSetItemRapidFire1 + position) : "";
}

std::int16_t UsingButtonConfigurationMenu::ConvertGaugeValueToRapidSpeed(bool autoRapid, int step) {
    // Step 0 gives 1 for automatic rapid fire and 0 otherwise, while step 3 gives 20 for both. A
    // step outside the table gives 0 for either kind. Both tables need the same length, since the
    // two sides of the conditional must have one type.
    return ValueAt(autoRapid ? AutoSliderSpeeds : SliderSpeeds, step);
}

}  // namespace QX_Application
