/*
 * Runs the web view manager's update check against a loopback server and bundled files to see when
 * it reports a changed page. Begin starts a check whose callback stores the update flag and the
 * tag; Check also waits for that answer and returns it. One manager serves all checks of a test,
 * so a tag from an earlier check can show up in a later answer.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "host/http/curl_client.h"
#include "online/news/web_view_manager.h"
#include "support/network/loopback_server.h"

namespace {

using namespace QX_Framework;

/// The update check with the real HTTP client.
class UpdateCheck : public testing::Test {
protected:
    using Outcome = std::pair<bool, std::string>;

    UpdateCheck() {
        create_directories(assets.Path() / "site");
        app.Host().realHttp = std::make_unique<host::CurlClient>(host::BundledSite(assets.Path()));
    }

    void Begin(const std::string& address, const std::string& savedTag, int limit = 0) {
        // Clearing the last answer keeps WaitInRealTime from ending at once on a stale one.
        outcome.reset();
        const auto keep = [this](bool update, const std::string& tag) { outcome = {update, tag}; };
        manager.IsUpdateCheck({.Url = address, .TimeoutSecond = limit, .CB_UpdateCheckEnd = keep}, savedTag);
    }
    Outcome Check(const std::string& address, const std::string& savedTag) {
        Begin(address, savedTag);
        EXPECT_TRUE(WaitInRealTime(app, [&] { return outcome.has_value(); }));
        return outcome.value();
    }

    test::TemporaryFolder assets;
    test::LoopbackServer server;
    test::App app{test::Bare()};
    WebViewManager& manager = test::AddCanvas().Add<WebViewManager>(nullptr);
    std::optional<Outcome> outcome;
};

TEST_F(UpdateCheck, ComparesTheServersTagWithTheSavedOne) {
    const std::string one = "\"one\"";
    EXPECT_EQ(Check(server.Address("/page"), ""), Outcome(true, one));
    EXPECT_EQ(Check(server.Address("/page"), one), Outcome(false, one));
    // Tags are compared exactly, quotes and case included, so a tag in capitals counts as a
    // change.
    EXPECT_EQ(Check(server.Address("/page"), "\"ONE\""), Outcome(true, one));
    EXPECT_EQ(Check(server.Address("/moved"), one), Outcome(false, one));
    EXPECT_EQ(manager.GetDebugLog(), "IsUpdateCheck Success " + one);
    // Without a tag from the server nothing shows that the page is unchanged, so even an empty
    // saved tag gives an update.
    EXPECT_EQ(Check(server.Address("/untagged"), one), Outcome(true, ""));
    EXPECT_EQ(Check(server.Address("/untagged"), ""), Outcome(true, ""));
}

TEST_F(UpdateCheck, AFailureIsNoUpdateAndKeepsTheLastTag) {
    // The successful check comes first, to give the manager the tag that each failure below must
    // hand back.
    const std::string tag = Check(server.Address("/page"), "").second;
    const std::pair<std::string, std::string> failures[] = {
        {server.Address("/missing"), "ProtocolError"},
        {server.RefusingAddress, "ConnectionError"},
        {server.UntrustedAddress("/page"), "ConnectionError"},
        {server.Address("/moved-to-file"), "ConnectionError"},
        {server.Address("/circle"), "ConnectionError"},
        {"file:///etc/passwd", "ConnectionError"},
        {"https://bundled.invalid/missing.html", "ProtocolError"},
    };
    for (const auto& [address, result] : failures) {
        EXPECT_EQ(Check(address, ""), Outcome(false, tag)) << address;
        EXPECT_EQ(manager.GetDebugLog(), "IsUpdateCheck Error " + result) << address;
    }
}

TEST_F(UpdateCheck, GivesUpOnASilentServer) {
    // A limit of 0 means the default of 5 seconds. Each limit is probed 0.1 seconds before and
    // after it: for 2, at 1.9 and 2.1 seconds.
    for (const auto& [limit, seconds] : {std::pair(0, 5.0F), {2, 2.0F}, {8, 8.0F}}) {
        Begin(server.Address("/silent"), "", limit);
        app.Wait(seconds - 0.1F);
        EXPECT_FALSE(outcome) << limit;
        app.Wait(0.2F);
        EXPECT_EQ(outcome, Outcome(false, "")) << limit;
    }
}

TEST_F(UpdateCheck, EndsWithItsScene) {
    Begin(server.Address("/silent"), "");
    manager.GetNode().Destroy();
    // Six seconds run past the default limit, so a check that had outlived its node would have
    // answered by now.
    app.Wait(6);
    EXPECT_FALSE(outcome);
}

TEST_F(UpdateCheck, ABundledPageIsTaggedByItsContentAndNoAddressLeavesTheSite) {
    const std::string origin(host::BundledSite::Origin);
    std::ofstream(assets.Path() / "site/index.html") << "old";
    const std::string tag = Check(origin, "").second;
    // The bare origin means index.html, and query and fragment do not count, so the tag is the
    // same.
    EXPECT_FALSE(Check(origin + "index.html?a#b", tag).first);
    std::ofstream(assets.Path() / "site/index.html") << "new";
    EXPECT_TRUE(Check(origin, tag).first);

    const auto outside = assets.Path() / "secret";
    std::ofstream(outside) << "secret";
    // The last path is absolute: it must not replace the site's folder when the two are joined.
    for (const std::string path : {"../secret", "a/../../secret", outside.c_str()}) {
        EXPECT_FALSE(Check(origin + path, "").first) << path;
    }
}

}  // namespace
