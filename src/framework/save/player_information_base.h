#pragma once

#include <string_view>

namespace QX_Framework {

/// What the framework knows of the player's data, which it creates at start-up and hands to every flow.
class PlayerInfomationBase {
public:
    virtual ~PlayerInfomationBase() = default;

    /// `savedata` is the stored settings in Base64, or empty when the store gave none.
    virtual void Init(std::string_view savedata) = 0;
};

}  // namespace QX_Framework
