#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "framework/web_addresses.h"

namespace host {

/// The pages that ship with the game, which stand in for a server below `Origin`.
class BundledSite {
public:
    static constexpr std::string_view Origin = QX_Application::WebAddresses::Bundled;

    explicit BundledSite(const std::filesystem::path& assetsFolder) : _Folder(assetsFolder / "site") {}

    static bool Covers(std::string_view address) { return address.starts_with(Origin); }

    /// The file behind an address; empty when there is none. No address leads out of the site's folder.
    std::optional<std::filesystem::path> Find(std::string_view address) const;
    std::optional<std::string> Read(std::string_view address) const;

private:
    std::filesystem::path _Folder;
};

}  // namespace host
