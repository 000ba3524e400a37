/*
 * Sends sign-in, score and list requests to the platform's adapter and times them. A score or list
 * request stores its callback, `Begin` starts its timer and checks the sign-in, and the adapter is
 * called; the answer comes back through the handlers bound in `InitializeRanking`. A timeout runs
 * the same handlers with a failure, so both ways end in one place. `Process` has to be called
 * regularly, since it drives the timers and the closing of the error dialog.
 */
#include "online/services/android_network_manager.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/host/host.h"
#include "framework/class_registry.h"
#include "online/services/android_network_information.h"

namespace QX_Framework {

// The order matters: the sign-in at the end starts a timer, which needs its timeout handler, and
// calls the adapter, which `InitializeRanking` creates.
void AndroidNetworkManager::Initialize(const NetworkInfomationBase& information) {
    ErrorInit();
    InitializeRanking(information);
    RequestLogin({});
}

void AndroidNetworkManager::ErrorInit() {
    const auto onTimeout = [this](Request request, std::string name, std::function<void()> fail) {
        TimerOf(request).OnTimeoutError = [name = std::move(name), fail = std::move(fail)] {
            fail();
            engine::LogError(" Request TimeOut : " + name);
        };
    };
    onTimeout(Request::SignIn, "authenticated", [this] { OnAuthenticated(false); });
    onTimeout(Request::SignOut, "logouted", [this] { OnSignout(); });
    onTimeout(Request::Score, "setScroe", [this] { OnReportedScore(false, Failure); });
    onTimeout(Request::TopList, "rangeOfRanks", [this] { OnLoadedTopScore(false, {}, Failure); });
    onTimeout(Request::NearList, "nearRanking", [this] { OnLoadedNearScore(false, {}, Failure); });
    onTimeout(Request::Profiles, "userProfile", [this] { OnLoadedUser(false, {}, Failure); });
}

void AndroidNetworkManager::InitializeRanking(const NetworkInfomationBase& information) {
    // A reference cast throws `std::bad_cast` when the information is of another type.
    const auto [name, module] = dynamic_cast<const AndroidNetworkInfomation&>(information).GetPluginWrapperClassName();
    _Wrapper = module.CreateRequired<GooglePlayGameServicesWrapperBase>(name);
    _Wrapper->Initialize({
        .OnAuthenticated = std::bind_front(&AndroidNetworkManager::OnAuthenticated, this),
        .OnSignout = std::bind_front(&AndroidNetworkManager::OnSignout, this),
        .OnReportedScore = std::bind_front(&AndroidNetworkManager::OnReportedScore, this),
        .OnLoadedTopScore = std::bind_front(&AndroidNetworkManager::OnLoadedTopScore, this),
        .OnLoadedNearScore = std::bind_front(&AndroidNetworkManager::OnLoadedNearScore, this),
        .OnLoadedUser = std::bind_front(&AndroidNetworkManager::OnLoadedUser, this),
    });
}

bool AndroidNetworkManager::IsNetworkError(const NetworkResult& result) const {
    // A missing result counts as a network failure too. Other results go to the caller without a
    // dialog.
    return !result || result == Failure;
}

bool AndroidNetworkManager::IsLogin() const {
    return engine::GetHost().GetGameServices().IsSignedIn();
}

void AndroidNetworkManager::Process() {
    // Checked before the timers run, so a dialog that a timeout opens below is first looked at in
    // the next call.
    CloseErrorDialog();
    for (NetworkErrorUtility& timer : _RequestErrors) timer.CountUp();
}

bool AndroidNetworkManager::Begin(Request request, std::string_view logLine) {
    engine::Log(logLine);
    ErrorCountStart(request);
    if (IsLogin()) return true;
    // The request method has stored the callback already, so it runs here, before that method
    // returns true.
    Deliver(request, false, Failure);
    return false;
}

bool AndroidNetworkManager::RequestRankingSetScroe(std::uint32_t boardIdorCategoryId, std::int64_t score,
                                                   const RankingUploadInfomation& /*info*/, ScoreCallback callback) {
    // Each kind of request has one callback slot, so a new request replaces the callback of one
    // still waiting.
    _OnRankingSetScroe = std::move(callback);
    if (Begin(Request::Score, "---スコアアップ呼び出し")) _Wrapper->ReportScore(boardIdorCategoryId, score);
    return true;
}

bool AndroidNetworkManager::RequestRankingGetRangeOfRanks(std::uint32_t boardIdorCategoryId, std::uint32_t startIdx,
                                                          std::uint32_t length, RankingCallback callback) {
    _OnGetRangeOfRanks = std::move(callback);
    if (Begin(Request::TopList, "---トップスコア呼び出し")) {
        _Wrapper->LoadScoresTop(boardIdorCategoryId, static_cast<int>(startIdx), static_cast<int>(length));
    }
    return true;
}

bool AndroidNetworkManager::RequestRankingGetNearRanking(std::uint32_t boardIdorCategoryId, std::uint32_t length,
                                                         RankingCallback callback) {
    _OnGetNearRanking = std::move(callback);
    if (Begin(Request::NearList, "---ニアスコア呼び出し")) {
        _Wrapper->LoadScoresNear(boardIdorCategoryId, static_cast<int>(length));
    }
    return true;
}

bool AndroidNetworkManager::RequestRankingResetScroe(std::uint32_t /*boardIdorCategoryId*/,
                                                     const RankingUploadInfomation& /*info*/, ScoreCallback callback) {
    if (callback) callback(true, std::nullopt);
    return true;
}

bool AndroidNetworkManager::RequestUserProfiles(ProfileCallback callback) {
    if (callback) callback(true, {});
    return true;
}

void AndroidNetworkManager::RemoveCallbacks() {
    // An answer still under way then finds no callback and is dropped in `CallOnce`.
    _OnRankingSetScroe = nullptr;
    _OnGetRangeOfRanks = nullptr;
    _OnGetNearRanking = nullptr;
    // A sign-in keeps its callback, and so its time limit too.
    for (const Request request :
         {Request::SignOut, Request::Score, Request::TopList, Request::NearList, Request::Profiles}) {
        ErrorCountReset(request);
    }
}

void AndroidNetworkManager::RequestLogin(RequestLoginDelegate callback) {
    engine::Log("---ログイン呼び出し");
    _OnAuthenticated = std::move(callback);
    // This does not go through `Begin`, which would fail the request of a player who is not signed
    // in yet.
    ErrorCountStart(Request::SignIn);
    _Wrapper->Authenticate();
}

void AndroidNetworkManager::RequestLogout(RequestLogoutDelegate callback) {
    // Stored first, because the adapter may answer before `Signout` returns.
    _OnLogouted = std::move(callback);
    _Wrapper->Signout();
}

}  // namespace QX_Framework
