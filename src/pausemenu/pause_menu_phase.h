/*
 * Names the states of the pause menu, of which one is current at a time. A page typically runs
 * from its OpenWait phase to the phase that reads input and then to a CloseWait phase. A dialog
 * adds a pair of its own, an OpenWait and a Wait, and control then returns to the page's phase or
 * moves on. The button page follows this path: opening it, asking a question and leaving it each
 * set the next phase.
 */
#pragma once

#include "framework/namespaces.h"

namespace QX_Application {

/// Where the pause menu stands. An `OpenWait` phase lasts one frame, so that the press which opened a page or a dialog
/// is not read again by it.
enum class PauseMenuPhase {
    // The top menu
    PauseOpenWait,
    // The button page comes back here directly in the score modes, without passing through the
    // settings list.
    Pause,
    PauseToLoadClose,
    PauseToSaveClose,
    PauseResetConfirmeDialogOpenWait,
    PauseRestartConfirmeDialogOpenWait,
    PauseResetConfirmeDialogWait,
    PauseRestartConfirmeDialogWait,
    PauseResetScoreRankngConfirmeDialogOpenWait,
    PauseResetScoreRankngConfirmeDialogWait,
    PauseToTitleConfirmeDialogOpenWait,
    PauseToTitleConfirmeDialogWait,
    PauseCloseWait,

    // The settings list
    SelectSettingOpenWait,
    SelectSetting,
    SelectSettingInitializeDialogOpenWait,
    SelectSettingInitializeDialogWait,
    SelectSettingCloseWait,

    // Game settings
    GameConfigurationOpenWait,
    GameConfiguration,
    GameConfigurationInitializeDialogOpenWait,
    GameConfigurationInitializeDialogWait,
    GameConfigurationChangeResetDialogOpenWait,
    GameConfigurationChangeResetDialogWait,
    GameConfigurationRestoreDialogOpenWait,
    GameConfigurationRestoreDialogWait,
    GameConfigurationToDetailSettingCloseWait,
    GameConfigurationCloseWait,
    DetailSettingOpenWait,
    DetailSetting,
    DetailSettingInitializeDialogOpenWait,
    DetailSettingInitializeDialogWait,
    DetailChangeResetDialogOpenWait,
    DetailChangeResetDialogWait,
    DetailRestoreDialogOpenWait,
    DetailRestoreDialogWait,
    DetailSettingCloseWait,

    // Buttons
    ButtonConfigurationOpenWait,
    // Both dialogs of this page name this phase as the one to return to when they are answered.
    ButtonConfiguration,
    // Set when AcceptButtons refuses the assignments of the player shown. The page stays open
    // behind the notice, and nothing has been committed.
    ButtonConfigurationUnEnableDialogOpenWait,
    ButtonConfigurationUnEnableDialogWait,
    // Set when the page reports that its reset item was used. This is tested before leaving, so it
    // wins when both happen in one frame.
    ButtonConfigurationInitializeDialogOpenWait,
    ButtonConfigurationInitializeDialogWait,
    // Reached after AcceptButtons has committed the record and the on-screen pad has been hidden,
    // so no edit is still pending here.
    ButtonConfigurationCloseWait,

    // Screen settings
    DisplayConfigurationOpenWait,
    DisplayConfiguration,
    DisplayConfigurationRotationConfirmDialogOpenWait,
    // The rotation question has four variants, told apart by suffix: none, Exit, ToLayout and
    // ToFilter. Each has an OpenWait phase here and a matching Wait phase below, so a change to
    // one step may concern four phases.
    DisplayConfigurationRotationConfirmDialogOpenWaitExit,
    DisplayConfigurationRotationConfirmDialogOpenWaitToLayout,
    // The 4 occurs in this name only; the matching phase is
    // DisplayConfigurationRotationConfirmDialogWaitToFilter.
    DisplayConfigurationRotationConfirmDialogOpenWait4ToFilter,
    DisplayConfigurationRotationConfirmDialogWait,
    DisplayConfigurationRotationConfirmDialogWaitExit,
    DisplayConfigurationRotationConfirmDialogWaitToLayout,
    DisplayConfigurationRotationConfirmDialogWaitToFilter,
    DisplayConfigurationInitializeDialogOpenWait,
    DisplayConfigurationInitializeDialogWait,
    DisplayConfigurationToFilterCloseWait,
    DisplayConfigurationToLayoutCloseWait,
    DisplayConfigurationRotateChangeFadeOutWait,
    DisplayConfigurationRotateChangeFadeOutWaitToLayout,
    DisplayConfigurationRotateChangeFadeOutWaitToFilter,
    DisplayConfigurationRotateChangeFadeOutWaitInitialized,
    DisplayConfigurationRotateChangeFadeOutWaitInitializedDiff,
    // The five fade-out phases above have this single fade-in phase as their counterpart.
    DisplayConfigurationRotateChangeFadeInWait,
    DisplayConfigurationCloseWait,
    // Not the same phase as DisplayConfigurationToLayoutCloseWait above, and the ToFilter pair
    // differs in the same way. Mixing them up compiles without a warning.
    DisplayConfigurationCloseWaitToLayout,
    DisplayConfigurationCloseWaitToFilter,

    // Screen layout, position and size
    DisplayConfigurationLayoutOpenWait,
    DisplayConfigurationLayout,
    DisplayConfigurationLayoutnCloseWait,
    DisplayConfigurationLayoutnCloseToPossitionWait,
    DisplayConfigurationPositionSizeOpenWait,
    DisplayConfigurationPositionSize,
    DisplayConfigurationPositionSizeCloseWait,

    // Screen filter
    DisplayConfigurationFilterOpenWait,
    DisplayConfigurationFilter,
    DisplayConfigurationFilterInitializeDialogOpenWait,
    DisplayConfigurationFilterInitializeDialogWait,
    DisplayConfigurationFilterCloseWait,

    // Sound
    SoundConfigurationOpenWait,
    SoundConfiguration,
    SoundConfigurationInitializeDialogOpenWait,
    SoundConfigurationInitializeDialogWait,
    SoundConfigurationCloseWait,

    // Never entered
    CommitmentConfigurationOpenWait,
    CommitmentConfiguration,
    CommitmentConfigurationCloseWait,

    // Profile
    ProfileGetProfileRequestWait,
    ProfileConfigurationOpenStart,
    ProfileConfigurationOpenWait,
    ProfileConfiguration,
    ProfileSettingRequestDialogOpenWait,
    ProfileSettingRequestDialogWait,
    ProfileConfigurationCloseWait,

    // User settings
    UserConfigurationOpenWait,
    UserConfiguration,
    UserConfigurationInitializeDialogOpenWait,
    UserConfigurationInitializeDialogWait,
    UserConfigurationCloseWait,

    // Virtual pad
    VirtualPadConfigurationOpenWait,
    VirtualPadConfiguration,
    VirtualPadConfigurationInitializeDialogOpenWait,
    VirtualPadConfigurationInitializeDialogWait,
    VirtualPadConfigurationCloseWait,
    VirtualPadLayoutOpenWait,
    VirtualPadLayout,
    VirtualPadLayoutCloseWait,

    // Resetting the scores and rankings
    RankingResetDialogOpenWait,
    RankingResetDialogWait,
    // The three requests are numbered, and the second and third have a Send phase before their
    // Wait. The first has only this Wait.
    RankingResetRequestWait1,
    RankingResetRequestSend2,
    RankingResetRequestWait2,
    RankingResetRequestSend3,
    RankingResetRequestWait3,

    // Load
    LoadMenuOpen,
    LoadMenuWait,
    LoadMenuClose,
    LoadMenuDeleteSaveConfirmDialogOpenWait,
    LoadMenuDeleteSaveConfirmDialogWait,
    LoadMenuStateSaveGameSettingNoMatchDialogOpenWait,
    LoadMenuStateSaveGameSettingNoMatchDialogWait,
    LoadMenuConfirmeDialogOpenWait,
    LoadMenuConfirmeDialogWait,

    // Save
    SaveMenuOpen,
    SaveMenuWait,
    SaveMenuClose,
    // Unlike the dialogs of the load menu, this one and the next have no OpenWait phase in front
    // of them.
    SaveMenuOverwriteDialogWait,
    SaveMenuDeleteSaveConfirmWait,

    // Manual
    ManualOpenWait,
    ManualWait,

    // Online rankings
    RankingReserveScoreUpWait,
    RankingReserveScoreClean,
    RankngGetRequest,
    RankingTopWait,
    RankingMyWait,
    RankingListWait,

    // The way out
    ResetFadeWait,
    ResetScoreRankingFadeWait,
    InitializeResetFadeWait,
    // No phase has an explicit value, so this last one is also the highest. Inserting a phase
    // shifts the numbers of those after it, so phases should be compared by name and not stored as
    // numbers.
    End,
};

}  // namespace QX_Application
