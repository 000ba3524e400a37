#pragma once

#include "engine/host/http_client.h"

namespace test {

/// Gives every request the same answer, in the next frame.
class ScriptedHttp : public engine::HttpClient {
public:
    /// While its result is `InProgress`, requests wait.
    engine::HttpResponse answer{engine::HttpResult::Success, {{"ETag", "\"first\""}}};
    std::vector<std::string> requested;

    void SetTag(std::string tag) { answer = {engine::HttpResult::Success, {{"ETag", std::move(tag)}}}; }
    void Fail() { answer = {engine::HttpResult::ConnectionError}; }

    std::shared_ptr<const engine::HttpResponse> Get(const std::string& address, int /*timeoutSeconds*/) override {
        requested.push_back(address);
        return _Waiting.emplace_back(std::make_shared<engine::HttpResponse>());
    }

    void Poll() override {
        if (!answer.IsDone()) return;
        for (const auto& response : std::exchange(_Waiting, {})) *response = answer;
    }

private:
    std::vector<std::shared_ptr<engine::HttpResponse>> _Waiting;
};

}  // namespace test
