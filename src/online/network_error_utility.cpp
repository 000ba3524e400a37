/*
 * Adds up frame time while a request is pending and runs the timeout handlers once when the limit
 * is reached.
 */
#include "online/network_error_utility.h"

#include "engine/base/time.h"

namespace QX_Framework {

void NetworkErrorUtility::CountUpStart(float maxTimer) {
    _CountStart = true;
    _RequestTimer = 0;
    _RequestTimerMax = maxTimer;
}

void NetworkErrorUtility::CountUpStop() {
    _CountStart = false;
    _RequestTimer = 0;
    // A limit from SetRequestTimeoutSecond does not outlast the request; CountUpStart replaces it
    // too, so it has to be set after the start.
    _RequestTimerMax = DefaultTimeoutSecond;
}

bool NetworkErrorUtility::CountUp() {
    if (!_CountStart) return false;
    _RequestTimer += engine::DeltaTime();
    if (_RequestTimer < _RequestTimerMax) return false;

    // A handler may start the next request, so stop first.
    CountUpStop();
    if (OnTimeoutError) OnTimeoutError();
    Clear();
    return true;
}

void NetworkErrorUtility::Clear() const {
    if (OnCallbackClear) OnCallbackClear();
}

}  // namespace QX_Framework
