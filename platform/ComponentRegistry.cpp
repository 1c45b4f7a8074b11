/*
 * Maps type names to factories that add a component to an object, and keeps an optional base name
 * per type in a second map. Names must be registered before Add can build them.
 */
#include <map>
#include <string>
#include <vector>

#include "platform/Layout.h"

namespace eng {

namespace {
// A function-local static is built on first use, so registration from another file's static
// initialiser finds a ready map.
std::map<std::string, ComponentRegistry::Factory>& Registry() {
    static std::map<std::string, ComponentRegistry::Factory> r;
    return r;
}
std::map<std::string, std::string>& Bases() {
    static std::map<std::string, std::string> r;
    return r;
}
}  // namespace

void ComponentRegistry::Register(const std::string& type, Factory f, const std::string& base) {
    Registry()[type] = std::move(f);
    // Registering a type again without a base drops the old base entry.
    if (base.empty())
        Bases().erase(type);
    else
        Bases()[type] = base;
}
std::string ComponentRegistry::BaseOf(const std::string& type) {
    auto it = Bases().find(type);
    return it == Bases().end() ? std::string() : it->second;
}
Component* ComponentRegistry::Add(const std::string& type, GameObject* g) {
    auto it = Registry().find(type);
    // An unknown type gives null, which the caller has to check.
    return it == Registry().end() ? nullptr : it->second(g);
}
bool ComponentRegistry::Has(const std::string& type) { return Registry().count(type) > 0; }
std::vector<std::string> ComponentRegistry::Types() {
    std::vector<std::string> out;
    for (auto& [k, v] : Registry()) out.push_back(k);
    return out;
}

}  // namespace eng
