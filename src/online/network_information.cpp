/*
 * Registers a factory for the Google Play wrapper and hands out its name together with the
 * registry.
 */
#include "online/network_information.h"

namespace QX_Application {
namespace {

constexpr std::string_view WrapperClassName = "GooglePlayGameServicesWrapper";

}  // namespace

NetworkInfomation::NetworkInfomation(const LeaderboardIDs& ids) {
    // The factory keeps its own copy of ids, as it can run after the constructor has returned.
    _Module.Register<GooglePlayGameServicesWrapperBase>(
        WrapperClassName, [ids] { return std::make_unique<GooglePlayGameServicesWrapper>(ids); });
}

AndroidNetworkInfomation::PluginClass NetworkInfomation::GetPluginWrapperClassName() const {
    return {std::string(WrapperClassName), _Module};
}

}  // namespace QX_Application
