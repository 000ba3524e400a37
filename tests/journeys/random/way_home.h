#pragma once

#include <functional>
#include <string>

#include "journeys/random/dice.h"
#include "support/app.h"
#include "support/host/recording_core.h"

namespace test {

/// Goes from wherever the application stands to a title that answers, by touch and the Back key, using only what can be
/// seen. Services that fail go on failing. Throws when there is no way, or when a game on the way is frozen, lacks its
/// controls or has a button stuck.
void FindWayHome(App& app, Dice& dice, const RecordingCore& core, const std::function<void(const std::string&)>& note);

}  // namespace test
