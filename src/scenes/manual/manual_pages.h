#pragma once

namespace QX_Application::scenes {

/// Packages every page of `ManualPageList`, in landscape and in portrait.
void RegisterManualPages();

}  // namespace QX_Application::scenes
