/*
 * Opens the news view directly under the scene root of an empty stage and takes its picture once
 * settled.
 */
#include "engine/scene/scenes.h"
#include "scenes/news/news_view.h"
#include "support/tour.h"

namespace {

const test::Tour News("news", [](test::Visit& visit) {
    visit.app.StartStage();
    QX_Application::scenes::NewsViewTemplate(engine::GetSceneRoot()).Open({.Url = "https://bundled.invalid/"});
    visit.player.Settle();
    visit.Show("news");
});

}  // namespace
