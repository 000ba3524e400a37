#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "online/network_manager.h"
#include "online/services/game_services_wrapper_base.h"

namespace QX_Framework {

/// The manager of this platform. Sign-ins, uploads and lists each have 20 seconds; running out counts as a network
/// failure. Trophies, score resets and the user's profile are never sent.
class AndroidNetworkManager : public NetworkManager {
public:
    /// `information` must be an `AndroidNetworkInfomation`.
    void Initialize(const NetworkInfomationBase& information) override;
    bool IsInitializeEnd() const override { return _IsInitializeEnd; }
    bool IsNetworkError(const NetworkResult& result) const override;
    void SetNetworkErrorFlag(bool error) { _IsNetworkError = error; }

    void SetDialogTemplate(DialogTemplate dialogTemplate, DialogTemplate virtialDialogTemplate) override;
    void SetDialogParent(engine::Handle<engine::Node> dialogParent) override;
    void SetNetworkErrorMessageLabel(NetworkErrorUtility::NetworkError networkError, int label) override;
    void SetNetworkErrorButtonLabel(int yesLabel, int noLabel, int closeLabel) override;

    void Process() override;

    bool RequestRankingSetScroe(std::uint32_t boardIdorCategoryId, std::int64_t score,
                                const RankingUploadInfomation& info, ScoreCallback callback) override;
    bool RequestRankingGetRangeOfRanks(std::uint32_t boardIdorCategoryId, std::uint32_t startIdx, std::uint32_t length,
                                       RankingCallback callback) override;
    bool RequestRankingGetNearRanking(std::uint32_t boardIdorCategoryId, std::uint32_t length,
                                      RankingCallback callback) override;
    bool RequestRankingResetScroe(std::uint32_t boardIdorCategoryId, const RankingUploadInfomation& info,
                                  ScoreCallback callback) override;
    void RequestUnlockTrophy(int /*trophyId*/) override {}
    bool RequestUserProfiles(ProfileCallback callback) override;
    void RemoveCallbacks() override;

    void RequestLogin(RequestLoginDelegate callback) override;
    void RequestLogout(RequestLogoutDelegate callback) override;
    bool IsLogin() const override;

private:
    using NetworkError = NetworkErrorUtility::NetworkError;
    using Scores = GooglePlayGameServicesWrapperBase::Scores;

    static constexpr AndroidNetworkResult Failure{AndroidNetworkResult::NetworkFailure};

    /// The kinds of request, in the order of their timers.
    enum class Request { SignIn, SignOut, Score, TopList, NearList, Profiles, Num };

    /// A list whose scores have come and whose names have been asked for.
    struct ProfileLoad {
        Request list;
        Scores scores;
    };

    void ErrorInit();
    void InitializeRanking(const NetworkInfomationBase& information);
    NetworkErrorUtility& TimerOf(Request request) { return _RequestErrors[static_cast<std::size_t>(request)]; }
    void ErrorCountStart(Request request) { TimerOf(request).CountUpStart(); }
    void ErrorCountReset(Request request) { TimerOf(request).CountUpStop(); }
    /// Starts the timer. False, with the request failed, when the player is not signed in.
    bool Begin(Request request, std::string_view logLine);

    // The adapter's answers
    void OnAuthenticated(bool success);
    void OnSignout();
    void OnReportedScore(bool success, const NetworkResult& result);
    void OnLoadedTopScore(bool success, const Scores& scores, const NetworkResult& result);
    void OnLoadedNearScore(bool success, const Scores& scores, const NetworkResult& result);
    void OnLoadedUser(bool success, const engine::UserProfiles& profiles, const NetworkResult& result);

    void LoadProfiles(Request list, const Scores& scores);
    void DropProfileLoad(Request list);
    /// Stops the request's timer and calls its callback, which is then forgotten.
    void Deliver(Request request, bool success, const NetworkResult& result, const RankingRows& rows = {});
    /// Shows a network failure to the player when nothing else is going on; otherwise delivers the answer at once.
    void DeliverOrShowError(Request request, bool success, const NetworkResult& result);

    // The error dialog
    void ShowError(Request request);
    void OpenDialog(NetworkError kind);
    void CloseErrorDialog();

    std::array<NetworkErrorUtility, static_cast<std::size_t>(Request::Num)> _RequestErrors;
    ScoreCallback _OnRankingSetScroe;
    RankingCallback _OnGetRangeOfRanks;
    RankingCallback _OnGetNearRanking;
    RequestLoginDelegate _OnAuthenticated;
    RequestLogoutDelegate _OnLogouted;

    DialogTemplate _DialogTemplate;
    DialogTemplate _VirtialDialogTemplate;
    engine::Handle<engine::Node> _DialogParent;
    std::array<int, static_cast<std::size_t>(NetworkError::Num)> _NetworkErrorMessageLabels{};
    int _NetworkErrorButtonYesLabel = 0;
    int _NetworkErrorButtonNoLabel = 0;
    int _NetworkErrorButtonCloseLabel = 0;

    std::unique_ptr<GooglePlayGameServicesWrapperBase> _Wrapper;

    // The manager is idle while both of these are empty. They are kept apart so that no answer, however late, can
    // make it forget an open dialog.

    /// Oldest first, and one for each list at most.
    std::vector<ProfileLoad> _ProfileLoads;
    /// The requests that fail when the error dialog closes: more than one after a dialog has replaced another.
    std::vector<Request> _ShownErrors;

    bool _IsInitializeEnd = false;
    bool _IsNetworkError = false;
    /// Whether the on-screen pad was active before the error dialog hid it.
    bool _VirtualPadVisbled = false;
};

}  // namespace QX_Framework
