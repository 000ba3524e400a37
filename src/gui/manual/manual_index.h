#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "framework/namespaces.h"
#include "framework/screen_wrapper.h"
#include "input/input_ids.h"

// A manual described as plain data. The viewer itself goes by `ManualPageList` and the button record.

namespace QX_Application {

/// The names of a manual's pages.
class ManualIndex : public engine::Component {
public:
    explicit ManualIndex(std::vector<std::string> pageNames) : _PageNames(std::move(pageNames)) {}

    std::string GetPageName(int pageNo, DisplayDirection direction) const {
        return _PageNames.at(static_cast<std::size_t>(pageNo)) + (IsLandscape(direction) ? "" : "Vertical");
    }

private:
    std::vector<std::string> _PageNames;
};

/// What each pad button sends to the game.
struct ManualKeyConfigInfo {
    struct KeyAssign {
        PadButton _PadButton = PadButton::None;
        int EmuraterButton = 0;
    };

    std::vector<KeyAssign> _KeyAssings;

    void SetAssigns(std::vector<KeyAssign> assigns) { _KeyAssings = std::move(assigns); }
};

}  // namespace QX_Application
