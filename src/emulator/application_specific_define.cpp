#include "emulator/application_specific_define.h"

#include "emulator/game_screen.h"
#include "framework/app_variation.h"

namespace QX_Application {

std::int64_t EmuraterApplicationSpecificDefine::GetHiScoreMin(int gameMode) {
    const bool korv = AppVariation::Instance().Copyright() == AppVariation::CopyrightType::KORV;
    const bool descending = GameScreen::IsScoreOderDescending(gameMode);
    // Takes the four candidates of one mode and returns one. In the original mode with descending
    // order this gives 7000, or 1 for the KORV variant; without descending order both variants
    // give -1.
    const auto choose = [&](auto plain, auto plainKorv, auto ascending, auto ascendingKorv) {
        if (descending) return korv ? plainKorv : plain;
        return korv ? ascendingKorv : ascending;
    };

    switch (gameMode) {
    case EmuraterDefine::GameModeOriginal:
    case EmuraterDefine::GameModeOverseas:
        return choose(HiScoreMinOriginalMode, HiScoreMinOriginalModeKorv, HiScoreMinOriginalModeAscendingOrder,
                      HiScoreMinOriginalModeKorvAscendingOrder);
    case EmuraterDefine::GameModeHiScore:
        return choose(HiScoreMinHiScoreMode, HiScoreMinHiScoreModeKorv, HiScoreMinHiScoreModeAscendingOrder,
                      HiScoreMinHiScoreModeKorvAscendingOrder);
    case EmuraterDefine::GameModeTarvosk:
        return choose(HiScoreMinTarvoskMode, HiScoreMinTarvoskModeKorv, HiScoreMinTarvoskModeAscendingOrder,
                      HiScoreMinTarvoskModeKorvAscendingOrder);
    default:
        return 0;
    }
}

// The title's own format is asked for first. While that check answers false, a score of 12300
// becomes "12300", without separators or padding.
std::string EmuraterApplicationSpecificDefine::GetScoreText(int gameMode, std::int64_t score) {
    return IsUpScoreStringOriginalFormat(gameMode) ? GetUpScoreStringOriginalFormat(gameMode, score)
                                                   : std::to_string(score);
}

}  // namespace QX_Application
