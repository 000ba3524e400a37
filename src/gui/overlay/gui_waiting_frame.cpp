#include "gui/overlay/gui_waiting_frame.h"

#include "framework/screen_wrapper.h"

namespace QX_Framework {

void GuiWaitingFrame::Init(std::string_view frameTitle, const GuiWaitingFrameItem& frameItem,
                           const engine::Template<GUIMenuFrameItem>& frameTemplate, engine::Node& frameRoot) {
    GUIMenuFrame& frame = _Frame.emplace();
    frame.Init(FrameMode::Waiting, frameTitle, frameTemplate, frameRoot);
    const bool landscape = IsLandscape(CurrentDirection());
    frame.SetBackGroundImage(landscape ? frameItem.BackGroundHorizontal : frameItem.BackGroundVertical);
    frame.SetActiveButtons(false, false);
    frame.SetPlaySEOpen(false);
    Close();
}

void GuiWaitingFrame::Term() {
    if (_Frame) _Frame->Term();
    _Frame.reset();
    _IsOpen = false;
}

void GuiWaitingFrame::Calc() {
    if (_IsOpen) _Frame->Calc();
}

void GuiWaitingFrame::Open() {
    _Frame.value().Open();
    _IsOpen = true;
    _UseWaitingIcon = false;
}

void GuiWaitingFrame::Open(GuiWaitingManager::TextId id) {
    Open();
    _UseWaitingIcon = true;
    GuiWaitingManager::Instance().Open(id);
}

void GuiWaitingFrame::Close() {
    _IsOpen = false;
    if (_UseWaitingIcon) GuiWaitingManager::Instance().Close();
    if (_Frame) _Frame->Close();
}

}  // namespace QX_Framework
