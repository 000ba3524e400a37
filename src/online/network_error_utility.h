#pragma once

#include <functional>

namespace QX_Framework {

/// The time limit of one request.
class NetworkErrorUtility {
public:
    /// The kinds of error dialog.
    enum class NetworkError { NonSignIn, FailedScoreUp, FailedGetRankingList, FailedSignOut, Num };

    static constexpr float DefaultTimeoutSecond = 20.0F;

    std::function<void()> OnTimeoutError;
    /// Runs right after `OnTimeoutError`.
    std::function<void()> OnCallbackClear;

    void CountUpStart(float maxTimer = DefaultTimeoutSecond);
    void CountUpStop();
    void SetRequestTimeoutSecond(float second) { _RequestTimerMax = second; }
    /// Counts the frame's time. True when the limit was reached in this call.
    bool CountUp();
    void Clear() const;

private:
    float _RequestTimer = 0;
    float _RequestTimerMax = DefaultTimeoutSecond;
    bool _CountStart = false;
};

}  // namespace QX_Framework
