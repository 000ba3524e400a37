#pragma once

#include <list>

#include "engine/host/http_client.h"
#include "host/http/bundled_site.h"

namespace host {

/// HTTP through libcurl, which is loaded by the first request that leaves the bundled site. A request is over once
/// the headers of the last answer are in. Time is counted in frames, so a stalled program blames no server.
class CurlClient : public engine::HttpClient {
public:
    /// How long a request without a time limit waits for the server's next word.
    static constexpr double SilenceSeconds = 5;

    explicit CurlClient(BundledSite site);
    ~CurlClient() override;

    std::shared_ptr<const engine::HttpResponse> Get(const std::string& address, int timeoutSeconds) override;
    void Poll() override;

private:
    class Session;
    class Transfer;

    struct BundledRequest {
        std::string address;
        std::shared_ptr<engine::HttpResponse> response;
    };

    BundledSite _Site;
    std::vector<BundledRequest> _BundledRequests;
    std::unique_ptr<Session> _Session;
    std::list<Transfer> _Transfers;
};

}  // namespace host
