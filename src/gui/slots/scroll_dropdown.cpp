/*
 * Moves the highlight through an open list by controller or pointer and scrolls just enough to
 * keep the row in view. Start collects the rows once, and both input routes end in Select.
 */
#include "gui/slots/scroll_dropdown.h"

#include <algorithm>

#include "framework/sound/sound_manager.h"

namespace QX_Framework {

void ProfileSettingCountryDropdownItem::SetPointerEnter(DropdownPointerEvent callback) {
    _EventTrigger->SetPointerEnterAction(
        [this, callback = std::move(callback)](const engine::PointerEvent&) { callback(*this); });
}

void ScrollDropdown::Start() {
    _SelectIndex = _Dropdown->GetValue();
    _View->SetOffset(TopOf(_SelectIndex));
    for (const auto& row : _View->GetContent().GetChildren()) {
        auto* item = row->Get<ProfileSettingCountryDropdownItem>();
        // Children that are not rows are skipped, so row indices stay without gaps.
        if (item == nullptr) continue;
        item->Init(static_cast<int>(_ScrollItems.size()));
        item->SetPointerEnter([this](const auto& entered) { OnPointerEnter(entered); });
        _ScrollItems.emplace_back(item);
    }
}

void ScrollDropdown::Update() {
    // The block holds for two updates and is lifted in the third.
    if (!_SkipPointerEnter || ++_SkipTime <= SkipTimeMax) return;
    _SkipPointerEnter = false;
    _SkipTime = 0;
}

void ScrollDropdown::ScrollUp() {
    const int index = _SelectIndex - 1;
    StepTo(index, std::min(_View->GetOffset(), TopOf(index)));
}

void ScrollDropdown::ScrollDown() {
    const int index = _SelectIndex + 1;
    // Scrolls only if the row's bottom edge lies below the view. With rows of 40 and a view of
    // 200, stepping to row 5 from offset 0 gives 6 * 40 - 200 = 40.
    StepTo(index, std::max(_View->GetOffset(), TopOf(index + 1) - _View->GetViewportHeight()));
}

void ScrollDropdown::StepTo(int index, float offset) {
    // The list does not wrap; a step past either end changes nothing and makes no sound.
    if (index < 0 || index >= std::ssize(_ScrollItems)) return;
    _View->SetOffset(offset);
    // The list moves under a resting pointer, which must not take the highlight back.
    _SkipPointerEnter = true;
    Select(index);
}

void ScrollDropdown::OnPointerEnter(const ProfileSettingCountryDropdownItem& item) {
    if (!_SkipPointerEnter) Select(item.Index());
}

void ScrollDropdown::Select(int index) {
    _SelectIndex = index;
    _ScrollItems.at(index)->Highlight();
    PlaySE(MenuSound::Select);
}

}  // namespace QX_Framework
