/*
 * Turns an error code into a line of text for the log.
 */
#include "online/battle/rollback/rollback_error.h"

#include <array>

namespace QX_Framework::Network {

std::string RollbackException::ToStrging(RollbackErrorCode code) {
    static constexpr std::array Names{
        "GeneralFailure",     "OK",
        "InvalidSession",     "InvalidPlayerHandle",
        "PlayerOutOfRange",   "PredictionThreshold",
        "Unsupported",        "NotSynchronized",
        "InRollback",         "InputDropped",
        "PlayerDisconnected", "TooManySpectators",
        "InvalidRequest",     "Error012",
    };
    // Codes start at -1, so PredictionThreshold, 4, reads entry 5. Names has to keep the order of
    // the enum; a value beyond it makes at() throw.
    const int index = static_cast<int>(code) - static_cast<int>(RollbackErrorCode::GeneralFailure);
    return std::string("Rollback Error: ") + Names.at(index);
}

}  // namespace QX_Framework::Network
