#pragma once

#include <wpe/webkit.h>

#include "host/http/bundled_site.h"

/// WebKit lets nobody answer https in its place, so inside it the bundled site goes by a scheme of our own.
namespace host::bundled_scheme {

void Register(WebKitWebContext* context, const BundledSite& site);

// Any address outside the bundled site stays as it is.
std::string ToInner(std::string_view address);
std::string ToOuter(std::string_view innerAddress);

}  // namespace host::bundled_scheme
