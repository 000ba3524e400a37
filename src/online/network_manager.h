#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/scene/node.h"
#include "online/network_error_utility.h"
#include "online/ranking_information.h"

namespace QX_Framework {

class DialogItem;

struct AndroidNetworkResult {
    static constexpr int Success = 0;
    static constexpr int NetworkFailure = -1;

    int result = Success;

    bool operator==(const AndroidNetworkResult&) const = default;
};

/// How a request went. Callers only hand it back to `NetworkManager::IsNetworkError`.
using NetworkResult = std::optional<AndroidNetworkResult>;

/// What the application tells the manager about its game services.
class NetworkInfomationBase {
public:
    virtual ~NetworkInfomationBase() = default;
};

/// The one entry point to the game services: sign-in, score uploads and leaderboards.
///
/// One callback of each kind is pending: a new request replaces it, and receives whichever answer comes first. A
/// callback runs once, possibly before its request returns. A failure that the player must know about opens an error
/// dialog, and the callback then runs when that has been closed.
class NetworkManager : public engine::Tracked {
public:
    using ScoreCallback = std::function<void(bool success, const NetworkResult& result)>;
    using RankingCallback = std::function<void(bool success, const NetworkResult& result, const RankingRows& rows)>;
    using ProfileCallback = std::function<void(bool success, const UserProfileInfomation& profile)>;
    using RequestLoginDelegate = std::function<void(bool success)>;
    using RequestLogoutDelegate = std::function<void(bool success)>;
    using DialogTemplate = engine::Template<DialogItem>;

    /// The first manager made, for as long as it lives; otherwise null.
    static NetworkManager* singleton();

    NetworkManager();
    virtual ~NetworkManager() = default;

    /// Starts the first sign-in. The setters below come first; `information` is not kept.
    virtual void Initialize(const NetworkInfomationBase& information) = 0;
    /// Whether the first sign-in has been answered, one way or the other.
    virtual bool IsInitializeEnd() const = 0;
    /// Tells a network failure from an ordinary answer without data.
    virtual bool IsNetworkError(const NetworkResult& /*result*/) const { return false; }

    // A manager that shows no error dialogs can leave these four alone.
    // NOLINTBEGIN(performance-unnecessary-value-param): a manager that uses them keeps what it is given
    virtual void SetDialogTemplate(DialogTemplate /*dialogTemplate*/, DialogTemplate /*virtialDialogTemplate*/) {}
    virtual void SetDialogParent(engine::Handle<engine::Node> /*dialogParent*/) {}
    // NOLINTEND(performance-unnecessary-value-param)
    virtual void SetNetworkErrorMessageLabel(NetworkErrorUtility::NetworkError /*networkError*/, int /*label*/) {}
    virtual void SetNetworkErrorButtonLabel(int /*yesLabel*/, int /*noLabel*/, int /*closeLabel*/) {}

    /// Once a frame, after the flows.
    virtual void Process() = 0;

    virtual bool RequestRankingSetScroe(std::uint32_t boardIdorCategoryId, std::int64_t score,
                                        const RankingUploadInfomation& info, ScoreCallback callback) = 0;
    /// A board without scores is a success without rows.
    virtual bool RequestRankingGetRangeOfRanks(std::uint32_t boardIdorCategoryId, std::uint32_t startIdx,
                                               std::uint32_t length, RankingCallback callback) = 0;
    /// Fails, though not with a network error, for a player without a score on the board.
    virtual bool RequestRankingGetNearRanking(std::uint32_t boardIdorCategoryId, std::uint32_t length,
                                              RankingCallback callback) = 0;
    virtual bool RequestRankingResetScroe(std::uint32_t boardIdorCategoryId, const RankingUploadInfomation& info,
                                          ScoreCallback callback) = 0;
    virtual void RequestUnlockTrophy(int trophyId) = 0;
    virtual bool RequestUserProfiles(ProfileCallback callback) = 0;
    /// For a caller that ends while one of the requests above may be pending.
    virtual void RemoveCallbacks() = 0;

    /// `RemoveCallbacks` leaves these two callbacks in place, so they reach their owner through a handle. Services
    /// without accounts never answer them.
    // NOLINTBEGIN(performance-unnecessary-value-param): a manager with accounts keeps the callback until it answers
    virtual void RequestLogin(RequestLoginDelegate /*callback*/) {}
    virtual void RequestLogout(RequestLogoutDelegate /*callback*/) {}
    // NOLINTEND(performance-unnecessary-value-param)
    virtual bool IsLogin() const { return true; }
};

}  // namespace QX_Framework
