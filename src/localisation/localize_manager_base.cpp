/*
 * Keeps the text manager and the current language, and turns table rows into text ready to show.
 * `SetInstance` has to come before `Initialize`, which maps the system's language, stores it and
 * then calls the derived manager's hook. Texts looked up by id are cached in the manager, while
 * `Localize` builds a new string on each call.
 */
#include "localisation/localize_manager_base.h"

#include <charconv>
#include <utility>

#include "engine/base/fatal_error.h"
#include "engine/base/run_local.h"
#include "engine/host/host.h"

namespace QX_Framework {
namespace {

using Language = LocalizeManagerBase::Language;

// The language lies beside the manager, not in it, so it can be read without one and outlasts
// `Terminate`.
struct Statics {
    std::unique_ptr<LocalizeManagerBase> instance;
    Language language = Language::Japanese;
};

Statics& GetStatics() {
    return engine::RunLocal<Statics>();
}

}  // namespace

LocalizeManagerBase& LocalizeManagerBase::Instance() {
    const auto& instance = GetStatics().instance;
    if (!instance) throw engine::FatalError("There is no text manager");
    return *instance;
}

void LocalizeManagerBase::SetInstance(std::unique_ptr<LocalizeManagerBase> manager) {
    GetStatics().instance = std::move(manager);
}

void LocalizeManagerBase::Initialize() {
    Instance().InitializeLanguage();
}

void LocalizeManagerBase::Terminate() {
    SetInstance(nullptr);
}

Language LocalizeManagerBase::GetLanguage() {
    return GetStatics().language;
}

const std::string& LocalizeManagerBase::GetText(int textID) {
    // Each language has its own cache, so a change of language cannot bring up old texts.
    // References stay valid as the map grows, since its nodes do not move. An unknown id is cached
    // too, as an empty text.
    const auto [entry, isNew] = _Texts[static_cast<std::size_t>(GetLanguage())].try_emplace(textID);
    if (isNew) entry->second = ChangeSpriteIndex(GetTextFromId(textID), IconOffset);
    return entry->second;
}

Language LocalizeManagerBase::ConvertManageLanguage(engine::SystemLanguage language) const {
    switch (language) {
    case engine::SystemLanguage::Japanese:
        return Language::Japanese;
    case engine::SystemLanguage::French:
        return Language::France;
    case engine::SystemLanguage::Italian:
        return Language::Italia;
    case engine::SystemLanguage::German:
        return Language::Germany;
    case engine::SystemLanguage::Spanish:
        return Language::Spain;
    default:
        return Language::English;
    }
}

void LocalizeManagerBase::InitializeLanguage() {
    SetLanguage(ConvertManageLanguage(engine::GetHost().GetSystemLanguage()));
}

void LocalizeManagerBase::SetLanguage(Language language) {
    // Stored before the hook runs, so that an override already sees the new language.
    GetStatics().language = language;
    SetLocalizationSetting();
}

// Adds the offset to the number after each `index=`: with 64, `index=3` becomes `index=67`.
std::string LocalizeManagerBase::ChangeSpriteIndex(std::string_view text, int offset) {
    constexpr std::string_view Attribute = "index=";
    std::string result;
    for (auto found = text.find(Attribute); found != std::string_view::npos; found = text.find(Attribute)) {
        result += text.substr(0, found + Attribute.size());
        text.remove_prefix(found + Attribute.size());

        std::uint16_t index = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
        // Without a number, or with one above 65535, the text after the attribute is kept as
        // written. The search still moves on, because the attribute itself has been removed.
        if (error != std::errc{}) continue;
        result += std::to_string(index + offset);
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    }
    result += text;
    return result;
}

const std::string& GetText(int id) {
    return LocalizeManagerBase::Instance().GetText(id);
}

std::string Localize(const LocalizeFormat& row) {
    return LocalizeManagerBase::ChangeSpriteIndex(GetColumn(row, LocalizeManagerBase::GetLanguage()),
                                                  LocalizeManagerBase::IconOffset);
}

std::string_view GetColumn(const LocalizeFormat& row, Language language) {
    // The order must match the enumerators of `Language`, whose values index this array.
    static constexpr std::array Columns{&LocalizeFormat::ja, &LocalizeFormat::en, &LocalizeFormat::fr,
                                        &LocalizeFormat::it, &LocalizeFormat::ge, &LocalizeFormat::sp};
    const auto column = static_cast<std::size_t>(language);
    return column < Columns.size() ? row.*Columns[column] : std::string_view{};
}

}  // namespace QX_Framework
