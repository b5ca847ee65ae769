#pragma once

#include <cstdint>

/// The answer of a sign-in or cloud-save call. The platform's sign-in may pass on a value that has no name here.
enum class StatusCodes : std::int32_t {
    Success = 0,
    ServiceDisabled = 3,
    SignInRequired = 4,
    InvalidAccount = 5,
    ResolutionRequired = 6,
    NetworkError = 7,
    InternalError = 8,
    DeveloperError = 10,
    Error = 13,
    Interrupted = 14,
    Timeout = 15,
    Canceled = 16,
    APINotConnected = 17,
    RemoteException = 19,
    ConnectionSuspendedDuringCall = 20,
    ReconnectionTimedOutDuringUpdate = 21,
    ReconnectionTimedOut = 22,
    AccountDisabledFunction = 101,
};
