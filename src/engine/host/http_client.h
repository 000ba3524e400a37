#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class HttpResult {
    InProgress,
    Success,
    /// No answer: a bad address, no connection, a certificate that does not hold, or the time ran out.
    ConnectionError,
    /// The server answered with a status of 400 or above.
    ProtocolError,
};

std::string_view NameOf(HttpResult result);

struct HttpResponse {
    HttpResult result = HttpResult::InProgress;
    /// Names and values of the last answer, after any redirects.
    std::vector<std::pair<std::string, std::string>> headers;

    bool IsDone() const { return result != HttpResult::InProgress; }
    /// Names match in any letter case.
    std::optional<std::string> GetHeader(std::string_view name) const;
};

/// Whether the address begins with "http://" or "https://", in any letter case.
bool IsWebAddress(std::string_view address);

/// Requests over http and https that never hold up a frame.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Starts a GET. A later `Poll` fills in the response; letting go of it cancels the request. A timeout of 0 sets
    /// no limit for the whole, but the client still gives up on a server that has gone silent.
    virtual std::shared_ptr<const HttpResponse> Get(const std::string& address, int timeoutSeconds) = 0;
    virtual void Poll() = 0;
};

}  // namespace engine
