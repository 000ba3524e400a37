#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/handle.h"
#include "localisation/country_index.h"
#include "localisation/localize_format.h"
#include "localisation/text_ids.h"

namespace engine {
enum class SystemLanguage;
}

namespace QX_Framework {

/// The one text manager. It takes the language from the system at start-up and keeps it for the whole run.
class LocalizeManagerBase : public engine::Tracked {
public:
    enum class Language : std::int32_t { Japanese, English, France, Italia, Germany, Spain };
    static constexpr int LanguageCount = 6;
    /// Where the on-screen pad's buttons begin in the icon sheet.
    static constexpr int IconOffset = 64;

    virtual ~LocalizeManagerBase() = default;

    /// A `FatalError` while there is none.
    static LocalizeManagerBase& Instance();
    static void SetInstance(std::unique_ptr<LocalizeManagerBase> manager);

    /// Chooses the language. Needs an instance.
    static void Initialize();
    /// Ends the instance.
    static void Terminate();
    static void Calc() {}

    /// Japanese until the language has been chosen.
    static Language GetLanguage();
    /// The country of a new profile.
    static constexpr CountryIndex GetRankingCountryID() { return CountryIndex::Empty; }

    /// The text in the current language, its icons pointing into the icon sheet; empty for an id that names no row.
    /// The reference lasts as long as the manager, and only the first lookup of an id allocates.
    const std::string& GetText(int textID);

    /// True until the engine's localisation data is ready. The title and the game hold their fade-in for it.
    bool IsWaitLocalizationPackage() const { return _IsWaitLocalizationPackage; }
    void SetIsWaitLocalizationPackage(bool wait) { _IsWaitLocalizationPackage = wait; }

protected:
    virtual std::string_view GetTextFromId(int /*textId*/) const { return {}; }
    virtual void SetLocalizationSetting() {}
    virtual Language ConvertManageLanguage(engine::SystemLanguage language) const;

private:
    friend std::string Localize(const LocalizeFormat& row);

    void InitializeLanguage();
    void SetLanguage(Language language);
    static std::string ChangeSpriteIndex(std::string_view text, int offset);

    bool _IsWaitLocalizationPackage = true;
    std::array<std::unordered_map<int, std::string>, LanguageCount> _Texts;
};

/// The text of a `TLocalizeText` id, as the manager gives it.
const std::string& GetText(int id);

/// A row of any other table, made ready to show in the same way.
std::string Localize(const LocalizeFormat& row);

/// A row's text as it is written; empty for a value that is no language.
std::string_view GetColumn(const LocalizeFormat& row, LocalizeManagerBase::Language language);

}  // namespace QX_Framework
