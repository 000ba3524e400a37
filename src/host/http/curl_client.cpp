/*
 * Fetches the result and headers of web requests, from libcurl or the bundled site. `Get` hands
 * out a response at once, and later calls of `Poll` fill it in, on the thread that calls them. A
 * transfer holds its response only weakly, so a caller that lets go of it gives up the request.
 * All transfers share one session, which is made for the first of them and has to outlive them, as
 * each takes its handle out of it at the end.
 */
#include "host/http/curl_client.h"

#include <array>
#include <functional>

#include <fmt/format.h>
#include <openssl/sha.h>

#include "engine/base/time.h"
#include "host/http/curl_library.h"

namespace host {
namespace {

using engine::HttpResponse;
using engine::HttpResult;

constexpr const char* Protocols = "http,https";
constexpr long MostRedirects = 10;
constexpr long FirstErrorStatus = 400;

/// Only a session and its transfers ask, and there is none without the library.
const CurlLibrary& Curl() {
    return *CurlLibrary::Get();
}

// A missing page gives the same result as a server's 404. The ETag is a hash of the content, so it
// changes when the page does.
HttpResponse AnswerFrom(const BundledSite& site, const std::string& address) {
    const auto content = site.Read(address);
    if (!content) return {HttpResult::ProtocolError};
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(content->data()), content->size(), digest.data());
    return {HttpResult::Success, {{"ETag", fmt::format("\"{:02x}\"", fmt::join(digest, ""))}}};
}

}  // namespace

class CurlClient::Session {
public:
    // The library must be set up before the multi handle is made, so `_Multi` starts out null and
    // is filled here.
    Session() {
        Curl().globalInit(CURL_GLOBAL_DEFAULT);
        _Multi.reset(Curl().multiInit());
    }
    ~Session() {
        // Members are destroyed after this body, which would be too late: the handle has to go
        // before the library's global state.
        _Multi.reset();
        Curl().globalCleanup();
    }

    CURLM* Multi() const { return _Multi.get(); }

private:
    std::unique_ptr<CURLM, decltype(CurlLibrary::multiCleanup)> _Multi{nullptr, Curl().multiCleanup};
};

// One request and its deadline. libcurl is given the transfer's own address for the callbacks, so
// it must stay where it was built; a list never moves its elements.
class CurlClient::Transfer {
public:
    Transfer(CURLM* multi, const std::string& address, int timeoutSeconds, std::weak_ptr<HttpResponse> response)
        : _Multi(multi),
          _Response(std::move(response)),
          _Limited(timeoutSeconds > 0),
          _Deadline(engine::GameTime() + (_Limited ? timeoutSeconds : SilenceSeconds)) {
        // Without a scheme of its own, libcurl would guess one for the address.
        const bool started =
            engine::IsWebAddress(address) && Prepare(address) && Curl().multiAddHandle(_Multi, _Easy.get()) == CURLM_OK;
        // A deadline of 0 has already passed, so the next `Settle` reports a connection error.
        if (!started) _Deadline = 0;
    }
    // Runs before `_Easy` is destroyed, so the handle leaves the session before it is freed.
    ~Transfer() { Curl().multiRemoveHandle(_Multi, _Easy.get()); }

    bool Is(const CURL* easy) const { return _Easy.get() == easy; }

    // `OnBody` breaks off the transfer with an error, so an answer noted earlier counts whatever
    // the code says.
    void End(CURLcode code) {
        _Answered = _Answered || code == CURLE_OK;
        _Deadline = 0;
    }

    /// Fills in the response when its time has come. True when there is no more to do.
    bool Settle() const {
        const auto response = _Response.lock();
        if (!response) return true;
        // Holds back a transfer that is still running. One that has ended has a deadline of 0, and
        // one that has run out of time is settled as it stands.
        if (engine::GameTime() < _Deadline) return false;
        *response = _Answered ? ReadAnswer() : HttpResponse{HttpResult::ConnectionError};
        return true;
    }

private:
    bool Prepare(const std::string& address) {
        const auto set = [&](CURLoption option, auto value) {
            return Curl().easySetopt(_Easy.get(), option, value) == CURLE_OK;
        };
        // The folder of certificates is read as needed; parsing the whole bundle would cost several frames.
        const char* certificateFolder = nullptr;
        Curl().easyGetinfo(_Easy.get(), CURLINFO_CAPATH, &certificateFolder);
        if (certificateFolder != nullptr) set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));

        // One refused option is enough to keep the request from starting. libcurl copies the
        // strings, so the address need not outlive the call.
        return set(CURLOPT_URL, address.c_str()) && set(CURLOPT_PROTOCOLS_STR, Protocols) &&
               set(CURLOPT_REDIR_PROTOCOLS_STR, Protocols) && set(CURLOPT_FOLLOWLOCATION, 1L) &&
               set(CURLOPT_MAXREDIRS, MostRedirects) && set(CURLOPT_NOSIGNAL, 1L) &&
               // Otherwise, giving up would wait for a name look-up that is still running.
               set(CURLOPT_QUICK_EXIT, 1L) && set(CURLOPT_HEADERFUNCTION, OnHeader) && set(CURLOPT_HEADERDATA, this) &&
               set(CURLOPT_WRITEFUNCTION, OnBody) && set(CURLOPT_WRITEDATA, this);
    }

    static std::size_t OnHeader(char* /*line*/, std::size_t /*one*/, std::size_t length, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Each header line starts the wait anew: a server heard from at 12 seconds has until 17. A
        // time limit set by the caller stays fixed.
        if (!transfer._Limited) transfer._Deadline = engine::GameTime() + SilenceSeconds;
        return length;
    }

    /// Nobody reads the body, so its first bytes end the transfer.
    static std::size_t OnBody(char* /*bytes*/, std::size_t /*one*/, std::size_t /*length*/, void* self) {
        static_cast<Transfer*>(self)->_Answered = true;
        // libcurl reports this as a failed write, hence the flag set before it.
        return CURL_WRITEFUNC_ERROR;
    }

    HttpResponse ReadAnswer() const {
        long status = 0;
        Curl().easyGetinfo(_Easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // 399 is still a success, 400 is not.
        HttpResponse response{status < FirstErrorStatus ? HttpResult::Success : HttpResult::ProtocolError};
        // Leaves out the headers of the redirects on the way.
        constexpr int LastRequest = -1;
        for (curl_header* header = nullptr;
             (header = Curl().easyNextheader(_Easy.get(), CURLH_HEADER, LastRequest, header)) != nullptr;) {
            response.headers.emplace_back(header->name, header->value);
        }
        return response;
    }

    CURLM* _Multi;
    std::unique_ptr<CURL, decltype(CurlLibrary::easyCleanup)> _Easy{Curl().easyInit(), Curl().easyCleanup};
    std::weak_ptr<HttpResponse> _Response;
    // Must stay above `_Deadline`, whose initial value depends on it.
    bool _Limited;
    /// The game time at which the response is filled in, with an answer or without.
    double _Deadline;
    // Set by the first bytes of a body or, for an answer without one, by an end without error.
    bool _Answered = false;
};

CurlClient::CurlClient(BundledSite site) : _Site(std::move(site)) {}

// Defined here because `Session` and `Transfer` are incomplete in the header. Members go in
// reverse order, so the transfers are gone before their session.
CurlClient::~CurlClient() = default;

std::shared_ptr<const HttpResponse> CurlClient::Get(const std::string& address, int timeoutSeconds) {
    auto response = std::make_shared<HttpResponse>();
    if (BundledSite::Covers(address)) {
        // Answered by the next `Poll`, so the caller sees the response change later, as with a
        // server.
        _BundledRequests.push_back({address, response});
    } else if (CurlLibrary::Get() == nullptr) {
        *response = {HttpResult::ConnectionError};
    } else {
        if (!_Session) _Session = std::make_unique<Session>();
        _Transfers.emplace_back(_Session->Multi(), address, timeoutSeconds, response);
    }
    return response;
}

void CurlClient::Poll() {
    for (const auto& [address, response] : std::exchange(_BundledRequests, {})) *response = AnswerFrom(_Site, address);
    if (_Transfers.empty()) return;

    int count = 0;
    Curl().multiPerform(_Session->Multi(), &count);
    while (const CURLMsg* message = Curl().multiInfoRead(_Session->Multi(), &count)) {
        for (Transfer& transfer : _Transfers) {
            if (message->msg == CURLMSG_DONE && transfer.Is(message->easy_handle)) transfer.End(message->data.result);
        }
    }
    // Waits until all messages are read, since a transfer takes its handle out of the session as
    // it goes, and a message does not outlive that.
    _Transfers.remove_if(std::mem_fn(&Transfer::Settle));
}

}  // namespace host
