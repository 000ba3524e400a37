#pragma once

#include "framework/namespaces.h"

namespace QX_Application {

/// The numbers that the whole play side shares. Game modes are stored, so they never change.
struct EmuraterDefine {
    static constexpr int GameModeOriginal = 0;  // ORIGINAL MODE, Japanese version
    static constexpr int GameModeOverseas = 1;  // ORIGINAL MODE, international version
    static constexpr int GameModeHiScore = 2;
    static constexpr int GameModeTarvosk = 3;
    static constexpr int GameModeNetwork = 4;

    /// The length of a TARVOSK MODE game in seconds.
    static constexpr float TarvoskTime = 300;

    static constexpr int MatchingMethodNon = 0;
    static constexpr int MatchingMethodRandom = 1;
    static constexpr int MatchingMethodFriend = 2;

    /// The two modes that have their own game settings and state saves.
    static constexpr bool IsOriginalMode(int gameMode) {
        return gameMode == GameModeOriginal || gameMode == GameModeOverseas;
    }
    static constexpr bool IsScoreMode(int gameMode) {
        return gameMode == GameModeHiScore || gameMode == GameModeTarvosk;
    }
};

}  // namespace QX_Application
