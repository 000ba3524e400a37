/*
 * Starts the application at the title with prepared saves, and works and reads the rows, badges
 * and guide it shows. The reading methods go by node names in the scene and by whether an image is
 * live, so the title must be showing. `HoldRank` only fills the host's services with scores.
 * `OpenGuide` leads from the title to the guide, and `LeaveGuide` from there into the game.
 */
#include "support/players/title_visitor.h"

#include <stdexcept>

#include "app/launch.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "frontend/title/title_button_id.h"
#include "gui/overlay/fade.h"

namespace test {
namespace {

using namespace QX_Application;

engine::Node& Find(const engine::Node& within, std::string_view name) {
    engine::Node* found = within.Find(name);
    if (found == nullptr) throw std::runtime_error("There is no " + std::string(name));
    return *found;
}

engine::Node& InRow(Mode mode, std::string_view name) {
    // The children of `RootMode` must stand in the order of `Mode`: `HiScore` is the child at
    // index 2.
    return Find(*Find(engine::GetSceneRoot(), "RootMode").GetChildren().at(static_cast<std::size_t>(mode)), name);
}

bool IsShown(const engine::Node& picture) {
    return picture.Get<engine::Image>()->IsLive();
}

}  // namespace

void TitleVisitor::HoldRank(std::uint32_t board, int rank) {
    constexpr int best = 500'000;
    constexpr int step = 1000;
    _App.Host().services.AddRivals(board, rank + 2, best, step);
    // The half step avoids a tie with a rival. For rank 3 the own score is 500,000 - 2,000 + 500 =
    // 498,500, which lies between the rivals' 499,000 and 498,000.
    _App.Host().services.AddOwnScore(board, best - step * (rank - 1) + step / 2);
}

void TitleVisitor::Arrive(std::vector<Slot> saves) {
    _App.StartAt(FlowID::Title, [saves = std::move(saves)](PlayerInfomation& information) {
        for (const auto& [mode, index] : saves) {
            const Bytes grey(StateSave::ThumbnailSize, 0x60);
            if (!information.SaveData().WriteStateSave(static_cast<int>(mode), index, {1}, grey)) {
                throw std::runtime_error("The save was not stored");
            }
        }
    });
    _App.Wait(1);
}

void TitleVisitor::OpenGuide(Mode mode) {
    Tap(TitleButtonID::ButtonParams.at(static_cast<std::size_t>(mode))._TextLabel);
    // The end of the fade alone would not do, as it may still be reported from before the tap; the
    // rows have to be gone as well.
    if (!_App.WaitUntil([&] { return !SeesNode("RootMode") && Fade::Instance().GetEndFadeIn(); }, 30)) {
        throw std::runtime_error("The guide did not open");
    }
    _App.Step(2);
}

void TitleVisitor::LeaveGuide() {
    TapAt(engine::GetScreenSize() / 2.0F);
    WaitForGame();
}

bool TitleVisitor::SeesSaveBadge(Mode mode) const {
    return IsShown(Find(InRow(mode, "SaveBadge"), "Icon"));
}

std::optional<TitleVisitor::Trophy> TitleVisitor::TrophyOf(Mode mode) const {
    const engine::Node& badge = InRow(mode, "RankingBadge");
    const engine::Node& trophy = Find(badge, "Trophy");
    // The colour is read only from a live picture; a hidden trophy means that there is none.
    if (!IsShown(trophy)) return std::nullopt;
    return Trophy{trophy.Get<engine::Image>()->GetColor(), IsShown(Find(badge, "Alert"))};
}

bool TitleVisitor::SeesNewsBadge() const {
    return IsShown(Find(Find(engine::GetSceneRoot(), "NewsButton"), "Alert"));
}

void TitleVisitor::TapSaveBadge(Mode mode) {
    Tap(InRow(mode, "SaveBadge"));
}

void TitleVisitor::TapRankingBadge(Mode mode) {
    Tap(InRow(mode, "RankingBadge"));
}

bool TitleVisitor::IsAtRest() {
    // Only then does the guide line follow the cursor.
    for (const auto& row : {TitleButtonID::ButtonParams.back(), TitleButtonID::ButtonParams.front()}) {
        // Visits the last row and then the first, so a guide line that stays at one of them is not
        // taken for an answer.
        Hover(Locate(GetText(row._TextLabel)));
        Settle();
        if (!Sees(row._GuideLabel)) return false;
    }
    return true;
}

void StartAtRegistration(App& app) {
    app.Start([] {
        Install();
        engine::LoadSceneAsync(FlowDefined::SceneNameFirstRegistration);
    });
    // The scene loads asynchronously, so the flow is not there yet when `Start` has run the
    // function above.
    app.WaitForFlow(FlowID::FirstRegistration);
}

}  // namespace test
