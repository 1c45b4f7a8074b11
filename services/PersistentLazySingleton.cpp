/*
 * Supplies the parts of the singleton template that do not depend on T: the object's name and the
 * late-use warning.
 */
#include "services/PersistentLazySingleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/Log.h"

namespace VelaToolKit::detail {

std::string SingletonObjectName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> full(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && full ? full.get() : type.name();
    // "VelaToolKit::VelaAdjust" has its last "::" at 11, so the name starts at 13: "VelaAdjust".
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

void WarnSingletonDestroyed() {
    eng::Log::Warning(
        "[Singleton] Singleton was already destroyed by quiting game. Returning null");
}

}  // namespace VelaToolKit::detail
