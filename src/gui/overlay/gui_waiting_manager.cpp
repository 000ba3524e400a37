#include "gui/overlay/gui_waiting_manager.h"

#include <cmath>
#include <utility>

#include "engine/base/run_local.h"
#include "engine/base/time.h"
#include "framework/screen_wrapper.h"

namespace QX_Framework {

GuiWaitingManager& GuiWaitingManager::Instance() {
    return engine::RunLocal<GuiWaitingManager>();
}

GuiWaitingManager& GuiWaitingManager::FadeOverlayInstance() {
    struct FadeOverlay;
    return engine::RunLocal<GuiWaitingManager, FadeOverlay>();
}

void GuiWaitingManager::Init(const engine::Template<GuiWaitingItem>& itemTemplate, engine::Node& rootObject) {
    _Item = itemTemplate(rootObject);
    Close();
}

void GuiWaitingManager::Term() {
    if (_Item) _Item->GetNode().Destroy();
    *this = {};
}

void GuiWaitingManager::Open(TextId id) {
    if (!_Item) return;
    _Item->Icon.GetNode().SetLocalPosition({0, id == TextId::Empty ? 0 : OffsetY});
    _Item->Root.FillTurned(ScreenWrapper::Instance().GetCanvasRotation());
    _TextId = id;
    SetText(0);
    SetActive(true);
    _EnabledBackground = false;
}

void GuiWaitingManager::Close() {
    _TextId = TextId::Non;
    SetActive(false);
}

void GuiWaitingManager::Calc() {
    if (!_IsOpen) return;
    engine::Node& icon = _Item->Icon.GetNode();
    icon.SetRotation(std::fmod(icon.GetRotation() - engine::DeltaTime() * 360 * IconRotationSpeed, 360.0F));

    if (GetLabels().empty()) return;
    _TextChangeTimer += engine::DeltaTime();
    if (_TextChangeTimer > TextChangeCountMax) SetText((_TextIndex + 1) % GetLabels().size());
}

void GuiWaitingManager::AddTextLabel(TextId id, std::string label) {
    _LabelList.at(static_cast<std::size_t>(id)).push_back(std::move(label));
}

void GuiWaitingManager::SetText(std::size_t index) {
    _TextIndex = index;
    _Item->Text.SetText(GetLabels().empty() ? "" : GetLabels()[index]);
    _TextChangeTimer = 0;
}

void GuiWaitingManager::SetActive(bool active) {
    if (!_Item) return;
    _IsOpen = active;
    _Item->Root.SetActive(active);
    _Item->Background.GetNode().SetActive(active && _EnabledBackground);
}

}  // namespace QX_Framework
