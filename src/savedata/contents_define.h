#pragma once

#include "framework/namespaces.h"

namespace QX_Application {

/// A common arrangement of a board's soft settings: each one's index, default and number of values. This game arranges
/// its own differently; see `MORVANE_SOFTDIP_INDEX`.
struct ContentsDefine {
    static constexpr int SoftDipIdxContinue = 6, SoftDipDefaultContinue = 1, SoftDipNumContinue = 2;
    static constexpr int SoftDipIdxPlayTime = 7, SoftDipDefaultPlayTime = 2, SoftDipNumPlayTime = 5;
    static constexpr int SoftDipIdxControllGuide = 8, SoftDipDefaultControllGuide = 0, SoftDipNumControllGuide = 2;
    static constexpr int SoftDipIdxDemoSound = 9, SoftDipDefaultDemoSound = 0, SoftDipNumDemoSound = 2;
    static constexpr int SoftDipIdxCreditLevel = 10, SoftDipDefaultCreditLevel = 3, SoftDipNumCreditLevel = 4;
    static constexpr int SoftDipIdxDifficulty = 11, SoftDipDefaultDifficulty = 3, SoftDipNumDifficulty = 8;
    static constexpr int SoftDipIdxcontinueService = 12, SoftDipDefaultcontinueService = 1,
                         SoftDipNumcontinueService = 2;
    static constexpr int SoftDipIdxGameMode = 13, SoftDipDefaultGameMode = 5, SoftDipNumGameMode = 6;
    static constexpr int SoftDipIdxLanguage = 14, SoftDipDefaultLanguage = 0, SoftDipNumLanguage = 3;
    static constexpr int SoftDipIdxBloodFlash = 15, SoftDipDefaultBloodFlash = 3, SoftDipNumBloodFlash = 4;
};

}  // namespace QX_Application
