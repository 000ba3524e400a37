#pragma once

#include <string>
#include <string_view>

#include "engine/base/run_local.h"
#include "framework/namespaces.h"

namespace QX_Application {

/// The pages that the application shows or links to. They are configuration values, filled in at launch.
struct WebAddresses {
    /// A page with one address for Japanese and one for all other languages.
    struct Localized {
        std::string japanese;
        std::string overseas;

        const std::string& For(bool isJapanese) const { return isJapanese ? japanese : overseas; }
    };

    /// What the addresses of the pages that come with the game start with.
    static constexpr std::string_view Bundled = "https://bundled.invalid/";

    Localized news;
    Localized privacyPolicy;
    Localized termsOfUse;
    std::string accountHelp;
    std::string support;
    std::string maker;

    static WebAddresses& Instance() { return engine::RunLocal<WebAddresses>(); }
};

}  // namespace QX_Application
