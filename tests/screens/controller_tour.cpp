/*
 * Takes pictures of the controller settings in one continuous run. A pad is plugged in, its inputs
 * are captured, tried and kept, then the same entry is opened again and answered with false. The
 * keyboard's entry and the unplugging of devices 1 and 0 come last. Each picture depends on the
 * state left by the steps before it, so the order of calls matters.
 */
#include <map>

#include "support/players/controller_fitter.h"
#include "support/tour.h"

namespace {

using namespace QX_Application;
using Text = TLocalizeText;

const test::Tour ControllerSetUp("controllers", [](test::Visit& visit) {
    constexpr auto Name = "Wireless Arcade Stick with a Very Long Product Name, Second Edition";
    test::ControllerFitter player(visit.app);
    const auto show = [&](const std::string& screen) {
        // At the app's 1/60 s per frame, 0.6 s is 36 steps between the last action and the
        // picture.
        visit.app.Wait(0.6F);
        visit.Show("controller-" + screen);
    };
    visit.app.StartAt(FlowID::Title);
    player.Plug(1, Name);
    player.OpenList();
    player.Tap(Name);
    player.Change(PauseMenuID::ControllerPlayer);
    show("menu");
    player.Tap(Text::ControllerItem3);
    show("start");
    player.Dismiss(Text::DialogControllerStartSetting);

    const std::map<int, std::string> pictured{{0, "confirm-button"}, {1, "cancel-button"}, {5, "trigger"},
                                              {8, "option"},         {9, "stick"},         {13, "direction"}};
    // The callback gets every step number, but only the keys of the map yield a picture; step 2,
    // for example, passes without one.
    player.CaptureGamePad(1, [&](int step) {
        if (pictured.contains(step)) show("asks-" + pictured.at(step));
    });
    player.Hold(player.KeyOf(player.C));
    player.SetAxis(1, player.StickX, 1);
    show("trial");
    player.Release(player.KeyOf(player.C));
    player.SetAxis(1, player.StickX, 0);
    player.Keep();
    player.Return();
    show("list");

    player.Tap(Name);
    player.Tap(Text::ControllerItem3);
    show("asks-replace");
    player.Answer(Text::DialogControllerSlotConfirm, false);
    player.Return();
    player.Tap("Keyboard");
    player.Tap(Text::ControllerItem4);
    show("slot-empty");
    player.Dismiss(Text::DialogControllerSlotEmpty);
    player.Unplug(1);
    player.Unplug(0);
    player.Return();
    show("not-found");
});

}  // namespace
