/*
 * Runs the news frame's close button through a controller that is made in Start, stepped in Update
 * and ended in Term.
 */
#include "gui/widgets/web_view_frame.h"

namespace QX_Framework {

void WebViewFrame::Start() {
    _AnimationController = std::make_unique<WebViewFrameAnimationController>();
    _AnimationController->Init(1);
    _AnimationController->AddItem(ID_CLOSE, 0, _Parts.closeButton);
}

void WebViewFrame::Update() {
    if (_AnimationController) _AnimationController->Calc();
}

void WebViewFrame::Term() {
    // Moving the pointer out empties the member first, so Update and IsPressedCloseButton find no
    // controller from here on.
    if (const auto controller = std::move(_AnimationController)) controller->Term();
    GetNode().Destroy();
}

}  // namespace QX_Framework
