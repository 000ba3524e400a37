#pragma once

#include <curl/curl.h>

namespace host {

/// The functions of libcurl, by their names less "curl_". The library is not linked: it brings some twenty-five
/// others with it, which would slow every start for the sake of a request that most runs never make.
struct CurlLibrary {
    /// Loads the library at the first call, for good. Null when it is not installed.
    static const CurlLibrary* Get();

    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_global_cleanup) globalCleanup = nullptr;

    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_nextheader) easyNextheader = nullptr;

    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
};

}  // namespace host
