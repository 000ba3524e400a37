#pragma once

#include <cstdint>
#include <string>

namespace QX_Framework::Network {

enum class RollbackErrorCode : std::int8_t {
    GeneralFailure = -1,
    OK,
    InvalidSession,
    InvalidPlayerHandle,
    PlayerOutOfRange,
    /// The game would have to run further ahead of the other device than it can go back.
    PredictionThreshold,
    Unsupported,
    NotSynchronized,
    InRollback,
    InputDropped,
    PlayerDisconnected,
    TooManySpectators,
    InvalidRequest,
    /// A player handle that names no queue.
    Error012,
    Success = OK,
};

struct RollbackException {
    /// The line for the error log.
    static std::string ToStrging(RollbackErrorCode code);
};

}  // namespace QX_Framework::Network
