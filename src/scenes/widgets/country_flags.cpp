#include "scenes/widgets/country_flags.h"

namespace QX_Application::scenes {

CountryManager& CountryFlags(engine::Node& parent) {
    return parent.AddChild("CountryFlags").Add<CountryManager>([](std::string_view code) {
        return engine::LoadSprite("flags/" + std::string(code.empty() ? "none" : code));
    });
}

}  // namespace QX_Application::scenes
