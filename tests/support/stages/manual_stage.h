#pragma once

#include "gui/manual/manual_page_list.h"
#include "scenes/manual/manual_window.h"
#include "support/players/player.h"

namespace test {

/// Starts the application with nothing but the manual, closed.
inline QX_Framework::Manual& StartManualStage(App& app) {
    const auto manual = std::make_shared<engine::Handle<QX_Framework::Manual>>();
    app.StartStage([manual] {
        if (*manual) (*manual)->Calc();
    });
    *manual = QX_Application::scenes::ManualTemplate(AddCanvas());
    (*manual)->Init(std::make_shared<QX_Application::ManualPageList>());
    return **manual;
}

}  // namespace test
