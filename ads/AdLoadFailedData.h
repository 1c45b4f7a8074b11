#pragma once
// One load failure, as an adapter keeps the last one of each ad kind.
#include <string>

struct AdLoadFailedData {
    std::string ErrorDomain;
    std::string ErrorCode;
    std::string ErrorMessage;
    std::string ErrorResponse;
    std::string InternetStatus;
};
