/*
 * Calls fn once and turns a throw of whatever type into a logged error and a false result, so the
 * caller carries on.
 */
#include "platform/Guard.h"

#include <exception>
#include <string>

#include "platform/Log.h"

namespace eng {

bool Guard(std::string_view context, const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string(context) + ": " + e.what());
    } catch (...) {
        Log::Error(std::string(context) + ": unknown exception");
    }
    return false;
}

}  // namespace eng
