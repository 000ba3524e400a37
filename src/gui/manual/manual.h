#pragma once

#include <memory>
#include <string>

#include "gui/manual/manual_resource_manager.h"

namespace QX_Framework {

/// The manual viewer of a scene. Its owner calls `Init` once and `Calc` in every frame, opens it while it `IsEnd`, and
/// calls `Term` when the screen ends. The window stands upright in the display direction in which it was opened.
class Manual : public engine::Component {
public:
    /// The last two show one page, which takes only the input that the owner hands in.
    enum class Mode { Normal, QuickGuide, HiScoreTarvosk };
    enum class Phase { Non, PageLoadWait, PageControll, EndWait };

    Manual(engine::Template<ManualFrame> frame, engine::Template<ManualFrame> verticalFrame,
           ManualResourceManager& resources)
        : _MenuFrameTemplate(std::move(frame)),
          _MenuFrameVerticalTemplate(std::move(verticalFrame)),
          _ManualResourceManager(resources) {}

    void Init(std::shared_ptr<const ManualPageListBase> pageList);
    /// `Mode::Normal` resumes on the page last shown. The locks hide the return and the close button.
    void Open(Mode mode, const ManualPageBase::KeyConfigInfo& buttonConfig, bool returnLock, bool clossLock);
    void Calc();
    void Term();

    bool IsEnd() const { return _Phase == Phase::Non; }
    bool IsDisplay() const { return static_cast<bool>(_CurrentPageCmp); }
    /// It was closed, and not left by going back from the contents.
    bool IsExit() const { return _Exit; }
    bool IsScroll() const { return _MenuFrameCmp && _MenuFrameCmp->IsScroll(); }

    void SetNonEnableInputModeInputEvent(ManualPageBase::InputEvent input);
    /// While locked, the manual neither turns a page nor closes.
    void ControllLock(bool lock) { _ControllLock = lock; }

private:
    void Close();
    std::string LoadPage(int pageNo);
    void GoToPage(int pageNo);
    void ShowLoadedPage();
    void OpenWindow();
    void RemovePage();
    void ObeyPage();
    void EndWhenLoaded();
    const ManualPageTemplateInfo& GetPageInfo(int pageNo) const;
    int GetShownPageCount() const;

    engine::Template<ManualFrame> _MenuFrameTemplate;
    engine::Template<ManualFrame> _MenuFrameVerticalTemplate;
    engine::Handle<ManualResourceManager> _ManualResourceManager;
    Mode _Mode = Mode::Normal;
    Phase _Phase = Phase::Non;
    bool _Exit = false;
    engine::Handle<engine::Node> _WindowRoot;
    engine::Handle<ManualFrame> _MenuFrameCmp;
    engine::Handle<ManualPageBase> _CurrentPageCmp;
    int _CurrentPageNo = 0;
    std::string _CurrentPageName;
    ManualPageBase::KeyConfigInfo _ButtonConfig;
    bool _ControllLock = false;
    bool _ReturnLock = false;
    bool _CloseLock = false;
    std::shared_ptr<const ManualPageListBase> _ManualPageList;
};

}  // namespace QX_Framework
