/*
 * Shows the contents as a list of lines and scrolls it along with the cursor. `InitSub` makes the
 * lines and stretches the background and the scroll content to fit them; `CalcSub` feeds the list
 * its input, runs it and turns a chosen line into a jump.
 */
#include "gui/manual/pages/manual_page_index.h"

#include <algorithm>

#include "input/menu_pad.h"

namespace QX_Application {
namespace {

using ListInput = ManualJumpButtonList::InputEvent;

// 50 + 10 = 60, which must equal the list's `ButtonOffset`, or the heights and scroll positions
// here no longer match the lines.
constexpr float Pitch = ManualPageIndex::ButtonHeight + ManualPageIndex::ButtonSpace;
constexpr float BackImagePadding = 90;
/// Kept in view below a cursor that moves down.
constexpr float LookAhead = 100;

}  // namespace

std::vector<ManualJumpButtonList::JumpButtonInfo> ManualPageIndex::SetButtonInfo(const ManualPageListBase& list) {
    std::vector<ManualJumpButtonList::JumpButtonInfo> info;
    const auto pages = list.GetPageList();
    // Starts at 1 to leave out the contents itself.
    for (std::size_t page = 1; page < pages.size(); ++page) {
        info.push_back({pages[page]._TitleTextLabel, static_cast<int>(page)});
    }
    return info;
}

void ManualPageIndex::InitSub(const InitParam& initParam) {
    const auto info = SetButtonInfo(*initParam._ManualPageList);
    engine::Node& content = _ScrollRectCmp->GetContent();
    _ButtonList.Init(info, _ButtonTemplate, content, _RectBackImage);

    const float height = Pitch * static_cast<float>(info.size()) + BackImagePadding;
    // Taken before the background is resized, as the old height is needed. For 13 lines the new
    // one is 60 * 13 + 90 = 870.
    const float growth = height - _RectBackImage.GetSize().y;
    _RectBackImage.SetHeight(height);
    if (growth > 0) content.SetHeight(content.GetSize().y + growth);
}

void ManualPageIndex::CalcSub() {
    if (menu_pad::Pressed(PadAxis::Up)) {
        _ButtonList.SetInput(ListInput::Up);
    } else if (menu_pad::Pressed(PadAxis::Down)) {
        _ButtonList.SetInput(ListInput::Down);
    }
    CalcTurnAndClose();
    if (_InputEvent == InputEvent::Cancel) _Responce = Responce::Back;
    if (_InputEvent == InputEvent::Fix) _ButtonList.SetInput(ListInput::Fix);

    // Has to follow every `SetInput` above, and comes before the results are read.
    _ButtonList.Calc();
    const ListInput listInput = _ButtonList.GetInputEvent();
    if (listInput == ListInput::Up || listInput == ListInput::Down) KeepCursorInView();
    if (_ButtonList.GetPage() != -1) _Responce = Responce::Jamp;
}

void ManualPageIndex::KeepCursorInView() {
    engine::ScrollView& view = *_ScrollRectCmp;
    const int cursor = _ButtonList.GetCursor();
    const float top = Pitch * static_cast<float>(cursor);
    // Wrapping from the last line to the first counts as moving up, and so scrolls back to the
    // top.
    if (cursor < _ButtonList.GetCursorPrev()) {
        view.SetOffset(std::min(view.GetOffset(), top));
    } else if (cursor > _ButtonList.GetCursorPrev()) {
        const float aroundList = view.GetContent().GetSize().y - _RectBackImage.GetSize().y;
        // For the last of 13 lines this is `aroundList` + 100 + 720 + 50, or `aroundList` + 870:
        // exactly the end of the content.
        const float bottom = aroundList + LookAhead + top + ButtonHeight;
        view.SetOffset(std::max(view.GetOffset(), bottom - view.GetViewportHeight()));
    }
}

}  // namespace QX_Application
