/*
 * Walks through the manual page by page, then shows it with a controller present and finally
 * reopens the same object as the quick guide, after ending the first session with Term.
 */
#include <fmt/core.h>

#include "support/players/controller.h"
#include "support/stages/manual_stage.h"
#include "support/tour.h"

namespace QX_Application {
namespace {

const test::Tour ManualPages("manual", [](test::Visit& visit) {
    Manual& manual = test::StartManualStage(visit.app);
    manual.Open(Manual::Mode::Normal, ButtonConfigSaveData::Reset(), false, false);
    for (std::size_t page = 1; page <= ManualPageList::PageCount; ++page) {
        if (page > 1) visit.player.TapNode("ArrowRight");
        visit.player.Settle();
        visit.Show(fmt::format("manual-{:02}", page));

        auto& view = *manual.GetNode().Find(ManualPageBase::ScrollViewName)->Get<engine::ScrollView>();
        // A page without scroll range gets one picture. The others are moved to position 0, their
        // end, and stepped once before the second picture.
        if (view.GetMaxOffset() == 0) continue;
        view.SetNormalizedPosition(0);
        visit.app.Step();
        visit.Show(fmt::format("manual-{:02}-end", page));
    }

    const test::Controller controller(visit.app);
    visit.Show("manual-with-controller");
    manual.Term();
    manual.Open(Manual::Mode::QuickGuide, ButtonConfigSaveData::Reset(), true, true);
    visit.player.Settle();
    visit.Show("manual-quick-guide");
});

}  // namespace
}  // namespace QX_Application
