/*
 * Opens the waiting overlay with its background on an empty stage and takes its picture after 3.5
 * seconds, or 210 steps.
 */
#include "gui/overlay/gui_waiting_manager.h"
#include "support/tour.h"

namespace {

using QX_Framework::GuiWaitingManager;

const test::Tour Overlays("overlays", [](test::Visit& visit) {
    visit.app.StartStage();
    GuiWaitingManager::Instance().SetEnabledBackground(true);
    GuiWaitingManager::Instance().Open(GuiWaitingManager::TextId::ReMatchingWait);
    visit.app.Wait(3.5F);
    visit.Show("waiting");
});

}  // namespace
