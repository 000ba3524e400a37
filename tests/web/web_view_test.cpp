/*
 * Drives the news view with the real web engine against a loopback server. A test opens an
 * address, then waits for lines in the log or for colours in the page's picture, and sends input
 * or scripts in between. Waiting for a line also removes it, so the same message can be awaited
 * again as proof of a new event.
 */
#include "host/system.h"
#include "host/web/sandbox.h"
#include "online/news/web_view_object.h"
#include "support/command.h"
#include "support/network/loopback_server.h"
#include "support/senses/log_record.h"
#include "support/stages/news_fixture.h"

namespace {

using testing::HasSubstr;

/// The news view with the real web engine.
class WebView : public test::NewsFixture {
protected:
    WebView() { UseWebModule(); }
    void SetUp() override {
        // A skip in SetUp also keeps the test's body from running.
        if (!host::CanSandboxPages()) GTEST_SKIP() << "This system allows no sandbox, so the program shows no pages";
    }

    /// Waits for a line of the log that begins so, and forgets it.
    bool Logs(const std::string& start) {
        return WaitInRealTime(app, [&] {
            // Erases all lines with this start but leaves the others, so waits need not follow the
            // order of the log.
            return std::erase_if(log.lines, [&](const std::string& line) { return line.starts_with(start); }) > 0;
        });
    }
    /// Waits for the page to have that colour at a fraction of its size from the upper left corner.
    bool Shows(engine::Vec2 fraction, int rgb) {
        return WaitInRealTime(app, [&] {
            const auto& picture = test::FindNodes("Page").at(0)->Get<engine::RawImage>()->GetTexture();
            // Without a picture there are no pixels to read, so this counts as not yet shown.
            if (!picture) return false;
            const engine::IVec2 at(engine::Vec2(picture->GetSize()) * fraction);
            // Four bytes a pixel, row by row: in a picture 100 wide, the pixel (45, 55) starts at
            // byte 4 * (55 * 100 + 45) = 22180. Both fractions must stay below 1, or the index
            // leaves its row or the picture.
            const auto pixel = picture->GetPixels().subspan(4 * (at.y * picture->GetSize().x + at.x));
            return (pixel[0] << 16 | pixel[1] << 8 | pixel[2]) == rgb;
        });
    }
    void Run(const std::string& script) { test::FindComponent<QX_Framework::WebViewObject>()->EvaluateJS(script); }

    test::LoopbackServer server;
    test::LogRecord log;
};

TEST_F(WebView, ShowsAServersPageHearsItsScriptAndKeepsNoCookies) {
    // The second visit is the one that can tell whether the first left a cookie behind.
    for (int visit = 0; visit < 2; ++visit) {
        Open(server.Address("/moved"));
        ASSERT_TRUE(Logs("CallOnStarted["));
        ASSERT_TRUE(Logs("CallFromJS[cookies=]"));
        // The address opened was /moved, so this shows that the redirect was followed.
        ASSERT_TRUE(Logs("CallOnLoaded[" + server.Address("/page") + "]"));
        ASSERT_TRUE(Logs("CallFromJS[ua=Mozilla/"));
        // Red just above the middle and blue just below it would catch a picture that is upside
        // down or has its red and blue bytes swapped.
        ASSERT_TRUE(Shows({0.45F, 0.45F}, 0xFF0000));
        ASSERT_TRUE(Shows({0.45F, 0.55F}, 0x0000FF));
        player.TapNode("ButtonClose");
    }
}

TEST_F(WebView, FingersTheMouseAndTheWheelReachThePage) {
    Open(server.Address("/page"));
    // The page must be drawn before it is touched.
    ASSERT_TRUE(Shows({0.2F, 0.2F}, 0xFF0000));
    player.TapAt(PixelAt({0.2F, 0.2F}));
    ASSERT_TRUE(Logs("CallFromJS[corner]"));
    player.Click(PixelAt({0.3F, 0.3F}));
    // The tap's line is already erased, so this one has to come from the mouse.
    ASSERT_TRUE(Logs("CallFromJS[corner]"));

    player.Wheel(PixelAt({0.8F, 0.8F}), -1);
    ASSERT_TRUE(Logs("CallFromJS[scrolled]"));
    // Set after the wheel's message has arrived, so that the drag gets a message of its own.
    Run("onscroll = () => scrollY > 150 && sendToApplication('dragged')");
    player.Drag(PixelAt({0.8F, 0.95F}), PixelAt({0.8F, 0.05F}));
    ASSERT_TRUE(Logs("CallFromJS[dragged]"));

    // The fingers start 0.1 of the width apart and end 0.2 apart. Doubling the scale halves the
    // visible width, which is below the limit of 0.6.
    Run("const wide = innerWidth; onresize = () => innerWidth < wide * 0.6 && sendToApplication('enlarged')");
    player.FingerDown(0, PixelAt({0.6F, 0.8F}));
    player.FingerDown(1, PixelAt({0.7F, 0.8F}));
    player.FingerMove(1, PixelAt({0.8F, 0.8F}));
    EXPECT_TRUE(Logs("CallFromJS[enlarged]"));
}

TEST_F(WebView, OpensNothingButWebAddressesAndTheBundledSite) {
    Open(server.Address("/page"));
    ASSERT_TRUE(Logs("CallOnLoaded["));
    Run("location = 'mailto:rider@example.org'");
    ASSERT_TRUE(Logs("CallOnHooked[mailto:rider@example.org]"));
    Run("location = 'https://bundled.invalid/en/news.html'");
    ASSERT_TRUE(Logs("CallOnLoaded[https://bundled.invalid/en/news.html]"));
    EXPECT_TRUE(Shows({0.01F, 0.01F}, 0x0A0F24));
    Run("document.querySelector('a').click()");
    EXPECT_TRUE(Logs("CallOnLoaded[https://bundled.invalid/support.html]"));
    // None of these steps, not even the mailto link, may have closed the view.
    EXPECT_THAT(ends, testing::IsEmpty());
}

TEST_F(WebView, APageThatCannotBeHadClosesTheView) {
    // Pairs an address with the start of the debug log it must lead to: an HTTP status is reported
    // differently from a page that could not be loaded at all.
    const std::pair<std::string, const char*> failures[] = {
        {server.Address("/missing"), "OpenHttpErr 404"},        {server.RefusingAddress, "OpenError "},
        {server.UntrustedAddress("/page"), "OpenError "},       {server.Address("/moved-to-file"), "OpenError "},
        {"https://bundled.invalid/missing.html", "OpenError "},
    };
    for (const auto& [address, account] : failures) {
        // An entry left from the previous address would end the wait below at once.
        ends.clear();
        Open(address);
        ASSERT_TRUE(WaitInRealTime(app, [&] { return !ends.empty(); })) << address;
        EXPECT_THAT(Manager().GetDebugLog(), testing::StartsWith(account)) << address;
    }
}

TEST(WebModule, IsAloneInLinkingWebKit) {
    const auto libraries = [](const char* file) {
        return test::OutputOf("ldd '" + (host::ProgramFolder() / file).string() + "'");
    };
    EXPECT_THAT(libraries(host::WebModuleFile), HasSubstr("libWPEWebKit"));
    // Finding libSDL2 proves that ldd gave a real list; the absence of libWPE alone would also
    // hold for empty output.
    EXPECT_THAT(libraries("veltrax"), testing::AllOf(HasSubstr("libSDL2"), testing::Not(HasSubstr("libWPE"))));
}

}  // namespace
