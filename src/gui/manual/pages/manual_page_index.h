#pragma once

#include <vector>

#include "gui/manual/manual_page_base.h"
#include "gui/manual/pages/manual_jump_button_list.h"

namespace QX_Application {

/// The contents: a line for every other page. Going back from here ends the manual.
class ManualPageIndex : public ManualPageBase {
public:
    static constexpr float ButtonHeight = 50;
    static constexpr float ButtonSpace = 10;

    /// `backImage` lies in the scroll content with its pivot at its top, and grows with the list.
    ManualPageIndex(engine::Template<ManualJumpButton> buttonTemplate, engine::Node& backImage)
        : _ButtonTemplate(std::move(buttonTemplate)), _RectBackImage(backImage) {}

    int GetJumpPage() override { return _ButtonList.GetPage(); }

protected:
    void InitSub(const InitParam& initParam) override;
    void CalcSub() override;

private:
    static std::vector<ManualJumpButtonList::JumpButtonInfo> SetButtonInfo(const ManualPageListBase& list);
    void KeepCursorInView();

    engine::Template<ManualJumpButton> _ButtonTemplate;
    engine::Node& _RectBackImage;
    ManualJumpButtonList _ButtonList;
};

}  // namespace QX_Application
