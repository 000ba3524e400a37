/*
 * Shows the virtual pad at rest, then under several fingers, then in its layout editor.
 */
#include "pausemenu/layout/gui_pad_layout_menu.h"
#include "scenes/pad/pad_layout_editor.h"
#include "support/stages/pad.h"
#include "support/tour.h"

namespace {

using namespace QX_Application;
using test::PadPoint;
using ID = VirtualButtonID;

const test::Tour Pad("pad", [](test::Visit& visit) {
    std::optional<GUIPadLayoutMenu> editor;
    // The stage is already stepping before the editor exists, so the callback has to skip it until
    // emplace has run below.
    visit.app.StartStage([&] {
        if (editor) editor->Calc();
    });
    test::ShowPad(visit.direction);
    visit.player.Settle();
    visit.Show("pad");

    visit.player.FingerDown(0, PadPoint(ID::StickL));
    visit.player.FingerMove(0, PadPoint(ID::StickL, {80, 40}));
    // Finger 0 keeps the stick, so A and L1 get fingers 1 and 2.
    for (int finger = 1; const ID id : {ID::A, ID::L1}) visit.player.FingerDown(finger++, PadPoint(id));
    visit.player.FingerDown(3, PadPoint(ID::StickL, {500, 100}));
    visit.player.FingerUp(3);
    visit.app.Step(6);
    visit.Show("pad-in-use");
    // Lifts fingers 0 to 2 only, as finger 3 went up before the picture.
    for (int finger = 0; finger < 3; ++finger) visit.player.FingerUp(finger);

    InputWrapper::Instance().SetRaycastVirtualPad(false);
    editor.emplace().Init(scenes::PadLayoutMenuItem());
    editor->Open();
    visit.player.Drag(PadPoint(ID::L2), PadPoint(ID::L2, {200, 160}));
    visit.Show("pad-layout-editor");
});

}  // namespace
