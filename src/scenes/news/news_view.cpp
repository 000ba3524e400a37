/*
 * Builds the news canvas at the menu order, with its web view manager. The manager receives
 * WebViewTemplate as a function, which builds the window: a direction root, the news frame, then
 * the web view object.
 */
#include "scenes/news/news_view.h"

#include "engine/ui/canvas.h"
#include "gui/direction_root.h"
#include "online/news/web_view_object.h"
#include "scenes/canvas_order.h"
#include "scenes/widgets/news_frame.h"

namespace QX_Application::scenes {
namespace {

using engine::Node;

WebViewObject& WebViewTemplate(Node& parent) {
    Node& root = AddDirectionRoot(parent, "WebView");
    NewsFrame(root);
    return root.Add<WebViewObject>();
}

}  // namespace

WebViewManager& NewsViewTemplate(Node& parent) {
    Node& node = parent.AddChild("WebViewManager");
    node.Add<engine::Canvas>(canvas_order::Menu);
    return node.Add<WebViewManager>(WebViewTemplate);
}

}  // namespace QX_Application::scenes
