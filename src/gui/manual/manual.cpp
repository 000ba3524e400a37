/*
 * Loads the pages of a manual one at a time and shows them in a window. Open and the page turns go
 * through GoToPage, which starts a load and sets the phase in which Calc waits for it;
 * ShowLoadedPage then swaps the page and hands control to ObeyPage. That reads the page's response
 * and turns to another page or starts the end, which Close completes. The window is made with the
 * first page and stays through the turns.
 */
#include "gui/manual/manual.h"

#include <algorithm>

#include "engine/base/fatal_error.h"
#include "engine/render/texture.h"
#include "framework/screen_wrapper.h"
#include "gui/direction_root.h"
#include "localisation/localize_manager_base.h"

namespace QX_Framework {
namespace {

bool IsPortrait() {
    return !IsLandscape(CurrentDirection());
}

}  // namespace

void Manual::Init(std::shared_ptr<const ManualPageListBase> pageList) {
    _ManualPageList = std::move(pageList);
    _Phase = Phase::Non;
    _ManualResourceManager->Init();
}

void Manual::Open(Mode mode, const ManualPageBase::KeyConfigInfo& buttonConfig, bool returnLock, bool clossLock) {
    _Mode = mode;
    _Exit = false;
    _ControllLock = false;
    _ReturnLock = returnLock;
    _CloseLock = clossLock;
    _ButtonConfig = buttonConfig;
    if (mode == Mode::QuickGuide) _CurrentPageNo = _ManualPageList->GetQuickGuidePageNo();
    if (mode == Mode::HiScoreTarvosk) _CurrentPageNo = _ManualPageList->GetHiScoreTarvoskPageNo();
    GoToPage(_CurrentPageNo);
}

void Manual::Calc() {
    _ManualResourceManager->Calc();
    if (_MenuFrameCmp) _MenuFrameCmp->Calc();
    if (_CurrentPageCmp) _CurrentPageCmp->Calc();
    // The page has had its Calc before its response is read below. During a load the old page
    // stays up and goes on running, but its response is not looked at.
    switch (_Phase) {
    case Phase::Non:
        return;
    case Phase::PageLoadWait:
        return ShowLoadedPage();
    case Phase::PageControll:
        return ObeyPage();
    case Phase::EndWait:
        return EndWhenLoaded();
    }
}

void Manual::Term() {
    Close();
    _ManualResourceManager->Term();
}

void Manual::SetNonEnableInputModeInputEvent(ManualPageBase::InputEvent input) {
    if (_CurrentPageCmp) _CurrentPageCmp->SetNonEnableInputModeInputEvent(input);
}

const ManualPageTemplateInfo& Manual::GetPageInfo(int pageNo) const {
    const auto pages = _ManualPageList->GetPageList();
    if (pageNo < 0 || pageNo >= std::ssize(pages)) {
        throw engine::FatalError("The manual has no page " + std::to_string(pageNo));
    }
    return pages[static_cast<std::size_t>(pageNo)];
}

int Manual::GetShownPageCount() const {
    return _Mode == Mode::Normal ? static_cast<int>(_ManualPageList->GetPageList().size()) : 1;
}

std::string Manual::LoadPage(int pageNo) {
    std::string name(GetPageInfo(pageNo)._Name);
    if (IsPortrait()) name += ManualPageTemplateInfo::VerticalSuffix;
    _ManualResourceManager->LoadAsync(name);
    // GoToPage keeps the name as the key to the finished load, so a turn of the display in between
    // does not change which page is fetched.
    return name;
}

void Manual::GoToPage(int pageNo) {
    _CurrentPageNo = pageNo;
    _CurrentPageName = LoadPage(pageNo);
    _Phase = Phase::PageLoadWait;
}

void Manual::ShowLoadedPage() {
    if (_ManualResourceManager->IsLoading()) return;
    if (!_MenuFrameCmp) OpenWindow();
    RemovePage();
    _CurrentPageCmp = _ManualResourceManager->GetResource(_CurrentPageName)(_MenuFrameCmp->GetPageRoot());
    // Or the pictures of all the pages that were read would pile up.
    engine::UnloadUnusedAssets();

    const bool normal = _Mode == Mode::Normal;
    // The single-page modes count as page 0 of 1, wherever the page lies in the list, so the frame
    // hides its page numbers; the texts below still come from the real page.
    const int pageNo = normal ? _CurrentPageNo : 0;
    _MenuFrameCmp->SetCurrentPageNo(pageNo);
    _CurrentPageCmp->Init({
        ._PageNo = pageNo,
        ._PageNum = GetShownPageCount(),
        ._MenuFrameCmp = _MenuFrameCmp,
        ._ManualPageList = _ManualPageList,
        ._KeyConfigInfo = _ButtonConfig,
        ._EnableInput = normal,
    });
    const ManualPageTemplateInfo& page = GetPageInfo(_CurrentPageNo);
    _MenuFrameCmp->UpdatePage(GetText(page._TitleTextLabel), GetText(page._ExplanationTextLabel),
                              GetText(page._GuideTextLabel));
    _Phase = Phase::PageControll;
}

void Manual::OpenWindow() {
    _WindowRoot = AddDirectionRoot(GetNode(), "ManualRoot");
    _MenuFrameCmp = (IsPortrait() ? _MenuFrameVerticalTemplate : _MenuFrameTemplate)(*_WindowRoot);
    _MenuFrameCmp->Init({._PageNum = GetShownPageCount()});
    // After Init, which turns both buttons on.
    _MenuFrameCmp->SetActiveButtons(!_ReturnLock, !_CloseLock);
}

void Manual::ObeyPage() {
    if (_ControllLock) return;
    using enum ManualPageBase::Responce;
    switch (_CurrentPageCmp->GetResponce()) {
    case Non:
        return;
    case Exit:
        // Both answers close the manual, but only this one is reported by IsExit.
        _Exit = true;
        [[fallthrough]];
    case Back:
        // The window goes in a later Calc, once no load is running.
        _Phase = Phase::EndWait;
        return;
    case Prev:
        return GoToPage(_CurrentPageNo - 1);
    case Next:
        return GoToPage(_CurrentPageNo + 1);
    case Jamp:
        // A negative page becomes page 0; one past the end throws in GetPageInfo.
        return GoToPage(std::max(_CurrentPageCmp->GetJumpPage(), 0));
    }
}

void Manual::EndWhenLoaded() {
    if (!_ManualResourceManager->IsLoading()) Close();
}

void Manual::RemovePage() {
    // The member is emptied before Term runs. With no page this does nothing, so Close also works
    // when nothing is open.
    if (const auto page = std::exchange(_CurrentPageCmp, nullptr)) {
        page->Term();
        page->GetNode().Destroy();
    }
}

void Manual::Close() {
    RemovePage();
    if (const auto window = std::exchange(_MenuFrameCmp, nullptr)) window->Term();
    if (const auto root = std::exchange(_WindowRoot, nullptr)) root->Destroy();
    _Phase = Phase::Non;
}

}  // namespace QX_Framework
