/*
 * Loads flag pictures by country code and places a flag, alone or with its code, at the left of a
 * node. The two share a fixed total width, so that callers can start a name right after them.
 */
#include "scenes/widgets/country_flags.h"

#include "scenes/pieces/labels.h"

namespace QX_Application::scenes {
namespace {

constexpr engine::Vec2 FlagSize{56, 42};

}  // namespace

CountryManager& CountryFlags(engine::Node& parent) {
    // An empty code loads "flags/none".
    return parent.AddChild("CountryFlags").Add<CountryManager>([](std::string_view code) {
        return engine::LoadSprite("flags/" + std::string(code.empty() ? "none" : code));
    });
}

engine::Image& AddFlag(engine::Node& node) {
    return node.AddChild("Flag").Place(engine::anchor::Left, {0, 0}, FlagSize).Add<engine::Image>();
}

FlagAndCode AddFlagAndCode(engine::Node& node, const engine::TextStyle& style) {
    constexpr float left = FlagSize.x + theme::Gap * 2 / 3;
    return {AddFlag(node), AddLabel(node.AddChild("Code").StretchDown(0, left, FlagAndCode::Width - left), style)};
}

}  // namespace QX_Application::scenes
