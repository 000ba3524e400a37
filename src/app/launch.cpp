/*
 * Ties the framework to this application's own classes and then starts the engine on them. Launch
 * loads the emulator core, runs Install and asks for the first scene. Install first writes the
 * configuration into shared state, namely the save cipher pair and the web addresses, and then
 * registers classes, the entry template, resources and scenes. The class registry links each base
 * type and name to a concrete type, so callers can ask by name without knowing the type.
 */
#include "app/launch.h"

#include "app/application_entry.h"
#include "app/configuration.h"
#include "emulator/morvane_emulator.h"
#include "engine/host/host.h"
#include "engine/scene/resources.h"
#include "framework/save/save_data_information_utility.h"
#include "framework/web_addresses.h"
#include "frontend/logo/flow_logo.h"
#include "frontend/registration/flow_first_registration.h"
#include "frontend/title/flow_title.h"
#include "localisation/localize_manager.h"
#include "online/network_information.h"
#include "play/flow_emulator.h"
#include "savedata/player_information.h"
#include "scenes/packaged.h"

namespace QX_Application {
namespace {

// A configured key wins and brings its own IV. Otherwise the device secret is cut in two: the
// first KeyLength characters are the key, the next KeyLength the IV. The secret must hold twice
// KeyLength for both to be full; below one KeyLength the second substr throws std::out_of_range.
SavedataInfomation::CipherPair ChooseCipherPair() {
    if (!std::string_view(configuration::AesKey).empty()) return {configuration::AesKey, configuration::AesIv};
    const std::string secret = engine::GetHost().GetDeviceSecret();
    constexpr std::size_t length = SaveDataInfomationUtility::KeyLength;
    return {secret.substr(0, length), secret.substr(length, length)};
}

void ApplyConfiguration() {
    using namespace configuration;
    SavedataInfomation::SetCipherPair(ChooseCipherPair());
    WebAddresses::Instance() = {
        .news = {NewsUrlJa, NewsUrl},
        .privacyPolicy = {PrivacyUrlJa, PrivacyUrl},
        .termsOfUse = {TermsUrlJa, TermsUrl},
        .accountHelp = AccountUrl,
        .support = SupportUrl,
        .maker = MakerUrl,
    };
}

void RegisterClasses(ClassRegistry& classes) {
    classes.Register<PlayerInfomationBase, PlayerInfomation>(ApplicationEntry::PlayerInfoClassName);
    classes.Register<SaveDataInfomation, SavedataInfomation>(ApplicationEntry::SaveDataClassName);
    classes.Register<LocalizeManagerBase, LocalizeManager>(ApplicationEntry::LocalizeManagerClassName);
    // A factory is given here because the constructor needs the leaderboard ids, which are matched
    // by position: original, hi-score, Tarvosk.
    classes.Register<NetworkInfomationBase>(ApplicationEntry::NetworkInfomationClassName, [] {
        using namespace configuration;
        return std::make_unique<NetworkInfomation>(
            LeaderboardIDs{LeaderboardOriginal, LeaderboardHiScore, LeaderboardTarvosk});
    });
    classes.Register<FlowBase, FlowLogo>(FlowDefined::FlowNameLogo);
    classes.Register<FlowBase, FlowFirstRegistration>(FlowDefined::FlowNameFirstRegistration);
    classes.Register<FlowBase, FlowTitle>(FlowDefined::FlowNameTitle);
    classes.Register<FlowBase, FlowEmurater>(FlowDefined::FlowNameEmurater);
}

// The node has to exist first, because BuildEntry works on it and its result goes into the
// ApplicationEntry added to that same node.
EntryObject& EntryTemplate(engine::Node& parent) {
    engine::Node& node = parent.AddChild("ApplicationEntry");
    return node.Add<ApplicationEntry>(scenes::BuildEntry(node));
}

}  // namespace

void Install() {
    ApplyConfiguration();
    RegisterClasses(ApplicationEntry::Assembly());
    engine::RegisterResource<EntryObject>(std::string(ApplicationEntryCreater::TemplateName), EntryTemplate);
    scenes::RegisterResources();
    scenes::RegisterScenes();
}

void Launch() {
    MorvaneEmurater::Load();
    Install();
    // Comes last, so that the scenes, templates and classes are registered before loading begins.
    engine::LoadSceneAsync(configuration::FirstScene);
}

}  // namespace QX_Application
