#pragma once

#include "engine/host/web_browser.h"
#include "host/http/bundled_site.h"

namespace host {

/// The web engine lives in a module of its own, so that a run that shows no page does not pay for loading it.
inline constexpr const char* WebModuleFile = "libveltrax_web.so";
inline constexpr const char* WebModuleEntry = "veltrax_start_web";

/// Leaves `browser` empty when the engine cannot start.
using StartWebModule = void(const BundledSite& site, std::unique_ptr<engine::WebBrowser>& browser);

}  // namespace host
