#pragma once

#include <cstdint>

#include "framework/namespaces.h"
#include "morvane.h"

namespace QX_Application {

/// The emulator core's entry points, which `morvane.h` describes. The core is loaded on first use and stays loaded for
/// the rest of the run; a missing library or entry point is an `engine::FatalError`.
class MorvaneEmurater {
public:
    static constexpr const char* LibraryName = "lib_morvane.so";
    static constexpr int PalettesDataShortLength = 8192;

    /// Loads the core now, so that a broken installation shows before the first game.
    static void Load();

    static MORVANE_SOFTDIP NEW_MORVANE_SOFTDIP() { return {}; }

    static std::int32_t MORVANE_Start();
    static std::int32_t MORVANE_End();
    static void MORVANE_SetRegionCode(MORVANE_REGION_ID region);
    static void MORVANE_SetHardDip(std::uint32_t hardDip);
    static void MORVANE_SetGameMode(std::int32_t gameMode);
    static void MORVANE_GetSoftDip(MORVANE_SOFTDIP& softDip);
    static void MORVANE_SetSoftDip(const MORVANE_SOFTDIP& softDip);
    static void MORVANE_Reset();
    static void MORVANE_ResetScoreRanking();

    static std::int32_t MORVANE_GetStateSize();
    static std::int32_t MORVANE_SaveState(std::uint8_t* bytes, std::int32_t size);
    static std::int32_t MORVANE_LoadState(const std::uint8_t* bytes, std::int32_t size);

    static void MORVANE_SetButtons(std::uint32_t buttons);
    static void MORVANE_StepFrame();
    static void MORVANE_GetAudio(std::int16_t* buffer, std::int32_t frames);
    static const std::uint8_t* MORVANE_GetFrameBuffer();
    static std::int32_t MORVANE_IsSkipFrame();

    static void MORVANE_GetStatus(MORVANE_STATUS& status);
    static std::int32_t MORVANE_IsGameFinished();
    static std::int32_t MORVANE_IsRecordHiScore();
    static std::uint32_t MORVANE_GetHiScore();
    static std::int32_t MORVANE_TarvoskTimerActivate();
};

}  // namespace QX_Application
