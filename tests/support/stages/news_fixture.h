#pragma once

#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "host/web/module_browser.h"
#include "scenes/news/news_view.h"
#include "support/players/player.h"
#include "support/senses/sight.h"

namespace test {

/// The news view on an empty stage.
class NewsFixture : public testing::Test {
protected:
    NewsFixture() {
        app.StartStage();
        QX_Application::scenes::NewsViewTemplate(engine::GetSceneRoot());
    }

    static QX_Framework::WebViewManager& Manager() { return *QX_Framework::WebViewManager::Instance(); }
    /// Of the page, as the player sees it upright: (0, 0) is its upper left corner and (1, 1) its lower right.
    static engine::Vec2 PixelAt(engine::Vec2 fraction) {
        const engine::Node& area = *FindNodes("PageArea").at(0);
        return area.LocalToWorld(area.GetRect().min + area.GetSize() * engine::Vec2(fraction.x, 1 - fraction.y));
    }

    void UseWebModule() {
        app.Host().realWeb = std::make_unique<host::ModuleBrowser>(host::BundledSite(app.Host().GetAssetsFolder()));
    }
    bool IsOpen() const { return player.SeesNode("NewsFrame"); }
    void Open(const std::string& address) {
        const auto note = [this](const std::string& what) { ends.push_back(what + (IsOpen() ? " while open" : "")); };
        Manager().Open({.Url = address, .CB_Close = std::bind_front(note, "closed"), .CB_HttpError = note});
        app.Wait(0.5F);
    }

    /// What the callbacks were told.
    std::vector<std::string> ends;
    App app{{.start = false}};
    Player player{app};
};

}  // namespace test
