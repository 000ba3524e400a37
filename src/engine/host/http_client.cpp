#include "engine/host/http_client.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

bool EqualInAnyCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

std::string_view NameOf(HttpResult result) {
    switch (result) {
    case HttpResult::InProgress:
        return "InProgress";
    case HttpResult::Success:
        return "Success";
    case HttpResult::ConnectionError:
        return "ConnectionError";
    case HttpResult::ProtocolError:
        return "ProtocolError";
    }
    return {};
}

std::optional<std::string> HttpResponse::GetHeader(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (EqualInAnyCase(key, name)) return value;
    }
    return std::nullopt;
}

bool IsWebAddress(std::string_view address) {
    const auto beginsWith = [&](std::string_view start) {
        return EqualInAnyCase(address.substr(0, start.size()), start);
    };
    return beginsWith("http://") || beginsWith("https://");
}

}  // namespace engine
