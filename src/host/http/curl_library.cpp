/*
 * Looks up libcurl's functions by name in the shared library and hands out the full table or none,
 * so a caller that gets a table can use every entry unchecked.
 */
#include "host/http/curl_library.h"

#include <optional>

#include <SDL_loadso.h>

namespace host {
namespace {

std::optional<CurlLibrary> Load() {
    void* library = SDL_LoadObject("libcurl.so.4");
    // Takes the function's type from the member to be filled, so the cast follows curl's own
    // header.
    const auto bind = [library]<class Function>(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(SDL_LoadFunction(library, name));
        return function != nullptr;
    };
    CurlLibrary curl;
    // Stops at the first failure. A libcurl too old to have `curl_easy_nextheader` therefore
    // counts as not installed.
    const bool whole =
        library != nullptr && bind(curl.globalInit, "curl_global_init") &&
        bind(curl.globalCleanup, "curl_global_cleanup") && bind(curl.easyInit, "curl_easy_init") &&
        bind(curl.easyCleanup, "curl_easy_cleanup") && bind(curl.easySetopt, "curl_easy_setopt") &&
        bind(curl.easyGetinfo, "curl_easy_getinfo") && bind(curl.easyNextheader, "curl_easy_nextheader") &&
        bind(curl.multiInit, "curl_multi_init") && bind(curl.multiCleanup, "curl_multi_cleanup") &&
        bind(curl.multiAddHandle, "curl_multi_add_handle") &&
        bind(curl.multiRemoveHandle, "curl_multi_remove_handle") && bind(curl.multiPerform, "curl_multi_perform") &&
        bind(curl.multiInfoRead, "curl_multi_info_read");
    return whole ? std::optional(curl) : std::nullopt;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get() {
    // A failure is remembered too, so the search is not repeated.
    static const std::optional<CurlLibrary> library = Load();
    return library ? &*library : nullptr;
}

}  // namespace host
