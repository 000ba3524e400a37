// What a translator's edit could break, checked in every language.

#include <algorithm>
#include <initializer_list>
#include <set>

#include <gmock/gmock.h>

#include "engine/ui/markup.h"
#include "localisation/localize_manager.h"
#include "support/app.h"

namespace QX_Application {
namespace {

using engine::SystemLanguage;
using T = TLocalizeText;

// Ids from first to last, both included. A row added to the table between the two is checked with
// them.
struct Rows {
    int first;
    int last;
};

class TextTable : public testing::TestWithParam<SystemLanguage> {
protected:
    // The members are built before this body runs, so the host already speaks the language of the
    // parameter when Initialize asks for it. The empty launch function leaves the setting up of
    // the manager to this constructor.
    TextTable() {
        LocalizeManagerBase::SetInstance(std::make_unique<LocalizeManager>());
        LocalizeManagerBase::Initialize();
    }

    // One set serves the whole list, so a text may not return in another of its ranges either.
    // insert reports false for a text that is already there.
    static void ExpectDistinct(std::initializer_list<Rows> list) {
        std::set<std::string> seen;
        for (const auto [first, last] : list) {
            for (int id = first; id <= last; ++id) EXPECT_TRUE(seen.insert(GetText(id)).second) << "row " << id;
        }
    }

    test::App app{{.language = GetParam(), .launch = [] {}}};
};

TEST_P(TextTable, NoTranslationIsMissing) {
    for (int id = 0; id < T::Count; ++id) {
        // These rows must be empty, and the comparison below works both ways: a text that turns up
        // in one of them fails as much as a gap elsewhere.
        const bool leftEmpty =
            id == T::ManualExplanation || (id >= T::VirtualPadItemGuide1 && id <= T::VirtualPadItemGuide8);
        const std::string_view japanese = T::Table[static_cast<std::size_t>(id)].ja;
        // A Japanese text of digits alone, such as "12", marks a row that is not checked. An empty
        // one is no count and goes on to the check.
        const bool isCount = !japanese.empty() && japanese.find_first_not_of("0123456789") == std::string_view::npos;
        if (isCount) continue;
        EXPECT_EQ(GetText(id).empty(), leftEmpty) << "row " << id;
    }
}

TEST_P(TextTable, EveryTextShowsWithItsIconsAndGlyphs) {
    for (int id = 0; id < T::Count; ++id) {
        const auto runs = engine::ParseMarkup(GetText(id));
        // Known tags are gone after parsing, so an angle bracket left in a run belongs to a tag
        // that was mistyped or not closed. A carriage return would come from a foreign line
        // ending.
        for (const auto& run : runs) EXPECT_EQ(run.text.find_first_of("<>\r"), std::string::npos) << GetText(id);
        // Shaping the parsed runs shows whether the fonts have a glyph for each character of the
        // translation.
        EXPECT_FALSE(app.Host().GetTextShaper().Shape({.runs = runs})->LacksGlyphs()) << GetText(id);
    }
}

TEST_P(TextTable, OnlyTheUploadQuestionsHavePlaceholders) {
    for (int id = 0; id < T::Count; ++id) {
        const std::string& text = GetText(id);
        int expected = 0;
        if (id == T::DialogMesHiScoreUploadConfirm || id == T::DialogMesHiScoreUploadConfirmNonServerScore)
            expected = 1;
        if (id == T::DialogMesHiScoreUploadConfirmScoreUpdate) expected = 2;

        EXPECT_EQ(std::ranges::count(text, '{'), expected) << text;
        EXPECT_EQ(std::ranges::count(text, '}'), expected) << text;
        // The numbers may stand in any order, as languages differ: "{1} of {0}" passes for two.
        // "{0} of {0}" has the right count of braces but fails, because "{1}" is not in it.
        for (int n = 0; n < expected; ++n) EXPECT_THAT(text, testing::HasSubstr("{" + std::to_string(n) + "}"));
    }
}

TEST_P(TextTable, TheValuesOfOneSettingDiffer) {
    const Rows lists[] = {
        {T::CommonYes, T::CommonNo},
        {T::SettingItem1_1, T::SettingItem1_8},
        {T::SettingItemCounter_1, T::SettingItemCounter_101},
        {T::SettingItem3_1, T::SettingItem3_2},
        {T::SettingItem4_1, T::SettingItem4_2},
        {T::SettingItem5_1, T::SettingItem5_2},
        {T::SettingItemTimerMin_1, T::SettingItemTimerMin_30},
        {T::SettingItemTimerSec_1, T::SettingItemTimerSec_60},
        {T::BSetItemRapidFire1, T::BSetItemRapidFire6},
        {T::DSetItem2_1, T::DSetItem2_6},
        {T::DSetItem3_1, T::DSetItem3_2},
        {T::DSetItem4_1, T::DSetItem4_2},
        {T::DSetItem5_1, T::DSetItem5_1_2},
        {T::DSetFilterItem7_1, T::DSetFilterItem7_2},
        {T::USetItem1_1, T::USetItem1_2},
        {T::USetItem2_1, T::USetItem2_2},
        {T::USetItem3_1, T::USetItem3_2},
        {T::VirtualPadItem1_1, T::VirtualPadItem1_3},
        {T::VirtualPadItem5_1, T::VirtualPadItem5_2},
        {T::VirtualPadItem6_1, T::VirtualPadItem6_6},
        {T::VirtualPadItem7_1, T::VirtualPadItem7_8},
        {T::ControllerItem1_1, T::ControllerItem1_8},
        {T::ControllerItem2_0, T::ControllerItem2_2},
    };
    // Each range gets a set of its own, so two different settings may use the same words.
    for (const Rows list : lists) ExpectDistinct({list});
    // These two ranges share a set, as a button's name must not appear in either of them twice.
    ExpectDistinct({{T::BSetItemBtn1, T::BSetItemBtn3}, {T::BSetItemBtn1Auto, T::BSetItemBtn18}});
}

INSTANTIATE_TEST_SUITE_P(Languages, TextTable,
                         testing::Values(SystemLanguage::Japanese, SystemLanguage::English, SystemLanguage::French,
                                         SystemLanguage::Italian, SystemLanguage::German, SystemLanguage::Spanish));

}  // namespace
}  // namespace QX_Application
