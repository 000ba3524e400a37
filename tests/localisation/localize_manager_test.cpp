/*
 * Checks which text the manager serves for an id, in which language, and for how long it stays
 * valid. The tests share one global manager, so they go through Start, which puts a new one in
 * place, before they look anything up. The host stands in for the system: its language and
 * readiness are set first and then take effect through Initialize or a step.
 */
#include "localisation/localize_manager.h"

#include <gtest/gtest.h>

#include "engine/base/fatal_error.h"
#include "localisation/table_file.h"
#include "support/app.h"

namespace QX_Application {
namespace {

using engine::SystemLanguage;
using Language = LocalizeManagerBase::Language;

class TextManager : public testing::Test {
protected:
    void Start(SystemLanguage language = SystemLanguage::English) {
        // Must be set before Initialize, which picks the language from it.
        app.Host().language = language;
        LocalizeManagerBase::SetInstance(std::make_unique<LocalizeManager>());
        LocalizeManagerBase::Initialize();
    }
    static bool IsWaiting() { return LocalizeManagerBase::Instance().IsWaitLocalizationPackage(); }

    test::App app{test::Bare()};
};

TEST_F(TextManager, SpeaksTheSystemsLanguageOrElseEnglish) {
    const struct {
        SystemLanguage system;
        Language language;
        const char* noLimit;
    } cases[] = {
        {SystemLanguage::Japanese, Language::Japanese, "制限なし"},
        {SystemLanguage::English, Language::English, "No Limit"},
        {SystemLanguage::French, Language::France, "Illimité"},
        {SystemLanguage::Italian, Language::Italia, "Illimitate"},
        {SystemLanguage::German, Language::Germany, "unbegrenzt"},
        {SystemLanguage::Spanish, Language::Spain, "Sin límite"},
        {SystemLanguage::Unknown, Language::English, "No Limit"},
    };
    Start();
    for (const auto& [system, language, noLimit] : cases) {
        app.Host().language = system;
        // The manager stays the same through the loop, so this also shows that a second Initialize
        // changes the language.
        LocalizeManagerBase::Initialize();
        EXPECT_EQ(LocalizeManagerBase::GetLanguage(), language);
        EXPECT_EQ(GetText(TLocalizeText::SettingItemCounter_101), noLimit);
    }
}

TEST_F(TextManager, PointsEveryIconIntoTheSheetOnce) {
    Start(SystemLanguage::Japanese);
    const auto guide = BUTTON_ICON(70) "変更 " BUTTON_ICON(71) "選択 " BUTTON_ICON(78) "閉じる " BUTTON_ICON(66) "戻る";
    EXPECT_EQ(GetText(TLocalizeText::GSetItemGuide1), guide);
    // Asked twice on purpose: the icon numbers must not be moved again by a second lookup.
    EXPECT_EQ(GetText(TLocalizeText::GSetItemGuide1), guide);
}

TEST_F(TextManager, ServesAnotherTableAndLeavesItsOtherMarkupAlone) {
    enum class Id { Plain, Marked, Repeated };
    constexpr auto Table = MakeTextTable({
        {Id::Plain, "ja", "en", "fr", "it", "de", "es"},
        {Id::Marked, "<b>" BUTTON_ICON(2) "Back</b> index=x > index="},
        {Id::Repeated, SameAs(Id::Plain)},
    });
    Start(SystemLanguage::German);
    // Icon 2 of the table comes out as 66, moved by 64. The other two "index=" have no number
    // after them and stay as they are. The row has a single text, which serves German too.
    EXPECT_EQ(Localize(Table[1]), "<b>" BUTTON_ICON(66) "Back</b> index=x > index=");
    // SameAs leads to the Plain row, whose German text is the fifth.
    EXPECT_EQ(Localize(Table[2]), "de");
}

TEST_F(TextManager, GivesAnEmptyTextForAnIdOutsideTheTable) {
    Start();
    // -1 and Count lie just outside the valid ids, 0 to Count - 1.
    EXPECT_EQ(GetText(-1), "");
    EXPECT_EQ(GetText(TLocalizeText::Count), "");
}

TEST_F(TextManager, ATextOutlivesLaterLookups) {
    Start();
    const std::string& close = GetText(TLocalizeText::CommonClose);
    for (int id = 0; id < TLocalizeText::Count; ++id) GetText(id);
    // Compares addresses, not words: a caller may keep the reference while every other id is
    // looked up.
    EXPECT_EQ(&GetText(TLocalizeText::CommonClose), &close);
}

TEST_F(TextManager, WaitsOnlyWhileTheEnginesLocalisationIsNotReady) {
    Start();
    EXPECT_FALSE(IsWaiting());

    app.Host().localizationReady = false;
    LocalizeManagerBase::Initialize();
    app.Step(5);
    EXPECT_TRUE(IsWaiting());
    // Texts are served during the wait as well; only IsWaiting tells the difference.
    EXPECT_EQ(GetText(TLocalizeText::CommonYes), "YES");

    app.Host().localizationReady = true;
    app.Step();
    EXPECT_FALSE(IsWaiting());
}

TEST_F(TextManager, CanEndWhileItWaits) {
    app.Host().localizationReady = false;
    Start();
    // Ends the manager in the middle of its wait. The readiness that follows must find nothing
    // left to finish, and a lookup must throw.
    LocalizeManagerBase::Terminate();
    app.Host().localizationReady = true;
    app.Step(2);
    EXPECT_THROW(GetText(TLocalizeText::CommonYes), engine::FatalError);
}

}  // namespace
}  // namespace QX_Application
