#pragma once

#include "flow/flow_base.h"
#include "frontend/registration/scene_first_registration.h"
#include "gui/frame/gui_menu_frame.h"

namespace QX_Application {

/// Asks for the player's name and country, stores them and goes on to the title. It runs only in a build whose first
/// scene is its own.
class FlowFirstRegistration : public FlowBase {
protected:
    void InitSub() override;
    void UpdateStaySub() override;
    void CalcSub() override;

private:
    enum class Phase { GuideDialogWait, ProfileControll, SettingRequestDialogWait, ConfirmDialogWait, End };

    static constexpr int DIALOG_CLOSE = 0;
    static constexpr int DIALOG_YES = 1;
    static constexpr int DIALOG_NO = 2;

    const SceneFirstRegistration::Parts& Scene() const { return GetScene<SceneFirstRegistration>().parts; }
    void RouteInput();
    void CalcParts();
    void ShowGuide(int row);
    void EditProfile();
    void Tell(int message, Phase next);
    void AskToConfirm();
    void AwaitMessage();
    void AwaitConfirmation();

    Phase _Phase = Phase::GuideDialogWait;
    int _GuideSelect = GUIProfileSettingMenu::ID_Name;
    ProfileConfigSaveData _EditProfileConfigSave;
    GUIMenuFrame _MenuFrame;
    GUIProfileSettingMenu _ProfileMenu;
};

}  // namespace QX_Application
