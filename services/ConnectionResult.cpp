/*
 * Gives the printable name of a connection result as a string literal, which the caller can keep
 * and must not free.
 */
#include "services/ConnectionResult.h"

namespace VelaToolKit {

const char* ToString(ConnectionResult result) {
    switch (result) {
        case ConnectionResult::Working:
            return "Working";
        case ConnectionResult::NetworkCardDisabled:
            return "NetworkCardDisabled";
        case ConnectionResult::CannotReachInternet:
            return "CannotReachInternet";
    }
    return "Working";
}

}  // namespace VelaToolKit
