/*
 * Sets the screen direction and the text manager up, creates the manual under its own node and
 * then runs it frame by frame.
 */
#include "gui/manual/manual_page_creator.h"

#include "engine/devices/input.h"
#include "framework/screen_wrapper.h"
#include "gui/manual/manual_page_list.h"
#include "input/input_wrapper.h"
#include "localisation/localize_manager_base.h"

namespace QX_Application {

void ManualPageCreater::Start() {
    SetDirection();
    LocalizeManagerBase::Initialize();
    _ManualCmp = _ManualTemplate(GetNode());
    _ManualCmp->Init(std::make_shared<ManualPageList>());
}

void ManualPageCreater::SetDirection() const {
    ScreenWrapper::Instance().SetDisplayDirection(_Vertical ? DisplayDirection::Prtrait : DisplayDirection::LandScape);
}

void ManualPageCreater::Update() {
    InputWrapper::Instance().SetActiveVirtualPad(false);
    // The key counts only once the text package is there and the manual has ended, so a manual
    // that is still open is not opened again.
    if (engine::GetInput().GetKeyDown(engine::KeyOf('c')) &&
        !LocalizeManagerBase::Instance().IsWaitLocalizationPackage() && _ManualCmp->IsEnd()) {
        _ForEditorObjRoot->SetActive(false);
        // In a first scene, the start-up has applied the stored direction since `Start`.
        SetDirection();
        _ManualCmp->Open(Manual::Mode::Normal, std::nullopt, /*returnLock=*/false, /*clossLock=*/false);
    }
    _ManualCmp->Calc();
}

void ManualPageCreater::OnDestroy() {
    // The handle is empty if the component goes before `Start` has run. The manual ends before the
    // text manager does.
    if (_ManualCmp) _ManualCmp->Term();
    LocalizeManagerBase::Terminate();
}

}  // namespace QX_Application
