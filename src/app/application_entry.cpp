#include "app/application_entry.h"

#include "engine/base/run_local.h"
#include "localisation/text_ids.h"
#include "savedata/player_information.h"
#include "scenes/dialog/dialog.h"

namespace QX_Application {

engine::Handle<ApplicationEntry> ApplicationEntry::Instance() {
    return engine::RunLocal<engine::Handle<ApplicationEntry>>();
}

ClassRegistry& ApplicationEntry::Assembly() {
    return engine::RunLocal<ClassRegistry, ApplicationEntry>();
}

ApplicationEntry::ApplicationEntry(scenes::EntryParts parts)
    : ApplicationEntryBase({parts.canvasCamera, parts.sceneManagerWrapperTemplate, parts.countryFlagsTemplate}),
      _Parts(std::move(parts)) {}

void ApplicationEntry::InitFrameworkBefore() {
    engine::RunLocal<engine::Handle<ApplicationEntry>>() = this;
    CommonResources::Instance().Init(_Parts.commonTemplates, _Parts.dialogCanvas.GetNode());
    _Parts.dialogCanvas.SetCamera(CanvasCamera());
    _Parts.waitingIconCanvas.SetCamera(CanvasCamera());
}

ApplicationEntry::InitParam ApplicationEntry::GetInitParam() {
    InitParam param;
    param._Copyright = AppVariation::CopyrightType::KORV;
    param._ApplicationAssembly = &Assembly();
    param._TapEffectTemplate = _Parts.tapEffectTemplate;
    param._AudioClips = _Parts.soundResources.GetAudioClips();
    param._AudioTypes = _Parts.soundResources.GetAudioTypes();
    param._FlowParams = FlowDefined::FlowParams;

    param._PlayerInfoClassName = PlayerInfoClassName;
    param._SaveDataClassName = SaveDataClassName;
    param._NetworkInfomationClassName = NetworkInfomationClassName;
    param._LocalizeManagerClassName = LocalizeManagerClassName;

    using Text = TLocalizeText;
    param._Fade = _Parts.fade;
    param._DialogTemplate = scenes::DialogTemplate;
    param._VirticalDialogTemplate = scenes::DialogVerticalTemplate;
    param._DialogParent = _Parts.dialogCanvas.GetNode();
    param._NetworkErrorMessageLabels = {Text::ErrMsgNonSignIn, Text::ErrMsgFailedScoreUp,
                                        Text::ErrMsgFailedGetRankingList, Text::ErrMsgNonSignOut};
    param._NetworkErrorButtonYesLabel = Text::CommonYes;
    param._NetworkErrorButtonNoLabel = Text::CommonNo;
    param._NetworkErrorButtonCloseLabel = Text::CommonClose;
    param._WaitingIconTemplate =
        CommonResources::Instance().GetTemplate<CommonResources::TemplateID::WaitingIcon>(DisplayDirection::LandScape);
    param._WaitingIconParent = _Parts.waitingIconCanvas.GetNode();
    param._WaitingIconFadeOverlayParent = _Parts.waitingIconFadeOverlayCanvas.GetNode();
    param._WaitingIconInvitationMessageLabels = {Text::XboxInvitationWait1};
    param._WaitingIconJoinMessageLabels = {Text::XboxInvitationWait2};
    param._WaitingIconMatchingMessageLabels = {Text::MatchingWait1, Text::MatchingWait2, Text::MatchingWait3,
                                               Text::MatchingWait4};
    param._WaitingIconSetupGameMessageLabels = {Text::MatchingSetupGame1, Text::MatchingSetupGame2,
                                                Text::MatchingSetupGame3, Text::MatchingSetupGame4};
    param._WaitingIconReMatchingWaitMessageLabels = {Text::ReMatchingWait1, Text::ReMatchingWait2,
                                                     Text::ReMatchingWait3, Text::ReMatchingWait4};
    return param;
}

void ApplicationEntry::InitFrameworkAfter(FrameworkRoot& frameworkRoot) {
    const SavedataInfomation& settings =
        dynamic_cast<PlayerInfomation&>(*frameworkRoot.GetPlayerInfomation()).SaveData();
    ScreenWrapper::Instance().SetDisplayDirection(settings._DisplayConfig.GetDirection());

    SoundManager& sound = SoundManager::Instance();
    sound.SetDefaultSelectSE(SoundResources::SE_Select);
    sound.SetDefaultFixSE(SoundResources::SE_Fix);
    sound.SetDefaultCancelSE(SoundResources::SE_Cancel);
    sound.SetDefaultChangeLSE(SoundResources::SE_ChangeL);
    sound.SetDefaultChangeSSE(SoundResources::SE_ChangeS);
    sound.SetDefaultInvalidSE(SoundResources::SE_Invalid);
    sound.SetDefaultOpenSE(SoundResources::SE_Open);
    SoundResources::SetSoundSetting(sound, settings._SoundConfig);
}

}  // namespace QX_Application
