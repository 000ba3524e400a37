/*
 * Finds and reads the file in the site's folder that an address below `Origin` stands for.
 */
#include "host/http/bundled_site.h"

#include <fstream>
#include <iterator>

namespace host {

std::optional<std::filesystem::path> BundledSite::Find(std::string_view address) const {
    if (!Covers(address)) return std::nullopt;
    address.remove_prefix(Origin.size());
    // Normalizing moves what leads upwards to the front, where the next check sees it:
    // `a/../../b?x=1` becomes `../b`.
    const std::filesystem::path name =
        std::filesystem::path(address.substr(0, address.find_first_of("?#"))).lexically_normal();
    if (name.is_absolute() || name.native().starts_with("..")) return std::nullopt;

    std::filesystem::path file = _Folder / name;
    // A name that is empty or ends in a slash means a folder.
    if (!file.has_filename()) file /= "index.html";
    std::error_code error;
    return is_regular_file(file, error) ? std::optional(file) : std::nullopt;
}

std::optional<std::string> BundledSite::Read(std::string_view address) const {
    std::ifstream file(Find(address).value_or(""), std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

}  // namespace host
