/*
 * Serves the bundled site's pages to WebKit under a scheme that is registered on a web context.
 * Addresses pass between the site's outer origin and the inner one by swapping a prefix. A request
 * arrives with its inner address, is turned back to the outer one, looked up in the site and
 * answered with a stream of the file found.
 */
#include "host/web/module/bundled_scheme.h"

#include "host/system.h"

namespace host::bundled_scheme {
namespace {

constexpr const char* Scheme = "bundled";
constexpr std::string_view InnerOrigin = "bundled://site/";

std::string Rebased(std::string_view address, std::string_view from, std::string_view to) {
    return address.starts_with(from) ? std::string(to).append(address.substr(from.size())) : std::string(address);
}

void Serve(WebKitURISchemeRequest* request, gpointer site) {
    const auto path = static_cast<const BundledSite*>(site)->Find(ToOuter(webkit_uri_scheme_request_get_uri(request)));
    const Owned<GFile, g_object_unref> file(path ? g_file_new_for_path(path->c_str()) : nullptr);
    // An unknown address and a file that cannot be opened both leave the stream null, so both get
    // the same not-found error.
    const Owned<GFileInputStream, g_object_unref> stream(file ? g_file_read(file.get(), nullptr, nullptr) : nullptr);
    if (!stream) {
        const Owned<GError, g_error_free> error(g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "No such page"));
        return webkit_uri_scheme_request_finish_error(request, error.get());
    }
    // The site is pages and their style sheet.
    const char* type = path->extension() == ".css" ? "text/css" : "text/html";
    webkit_uri_scheme_request_finish(request, G_INPUT_STREAM(stream.get()), -1, type);
}

}  // namespace

void Register(WebKitWebContext* context, const BundledSite& site) {
    // The context gets its own copy of the site, deleted by the callback below, so the caller's
    // object may go first.
    webkit_web_context_register_uri_scheme(context, Scheme, Serve, new BundledSite(site),
                                           [](gpointer copy) { delete static_cast<BundledSite*>(copy); });
}

std::string ToInner(std::string_view address) {
    return Rebased(address, BundledSite::Origin, InnerOrigin);
}

std::string ToOuter(std::string_view innerAddress) {
    return Rebased(innerAddress, InnerOrigin, BundledSite::Origin);
}

}  // namespace host::bundled_scheme
