#pragma once

#include <memory>
#include <optional>

#include "engine/controls/scroll_view.h"
#include "gui/manual/manual_frame.h"
#include "gui/manual/manual_page_list_base.h"
#include "savedata/records/button_config_save_data.h"

namespace QX_Framework {

/// The component at the root of a manual page. As it is, it scrolls the page and asks the viewer for other pages.
/// The template has a scroll view on a node named `ScrollViewName`.
class ManualPageBase : public engine::Component {
public:
    enum class InputEvent { Non, Up, Down, Left, Right, Cancel, Close, Fix };
    enum class Responce { Non, Exit, Back, Prev, Next, Jamp };
    using KeyConfigInfo = std::optional<QX_Application::ButtonConfigSaveData>;

    /// Units per frame.
    static constexpr float ScrollRate = 10;
    static constexpr auto ScrollViewName = "Scroll View";

    struct InitParam {
        int _PageNo = 0;
        int _PageNum = 0;
        engine::Handle<ManualFrame> _MenuFrameCmp;
        std::shared_ptr<const ManualPageListBase> _ManualPageList;
        KeyConfigInfo _KeyConfigInfo;
        /// The page reads the pad and the window itself.
        bool _EnableInput = false;
    };

    void Init(const InitParam& initParam);
    /// After the window's.
    void Calc();
    void Term() { TermSub(); }

    /// The input for the next `Calc` of a page that reads none itself.
    void SetNonEnableInputModeInputEvent(InputEvent input) { _NonEnableInputModeInputEvent = input; }
    Responce GetResponce() const { return _Responce; }
    /// Where `Responce::Jamp` leads; -1 for the contents.
    virtual int GetJumpPage() { return -1; }

protected:
    virtual void InitSub(const InitParam& /*initParam*/) {}
    virtual void TermSub() {}
    virtual void CalcSub();

    /// Answers the inputs that mean the same on every page: left, right and close.
    void CalcTurnAndClose();

    InputEvent _InputEvent = InputEvent::Non;
    Responce _Responce = Responce::Non;
    engine::Handle<engine::ScrollView> _ScrollRectCmp;

private:
    InputEvent ReadInput() const;

    int _PageNo = 0;
    int _PageNum = 0;
    bool _EnableInput = false;
    InputEvent _NonEnableInputModeInputEvent = InputEvent::Non;
    engine::Handle<ManualFrame> _ManualFrameCmp;
};

}  // namespace QX_Framework
