#include <map>
#include <string>
#include <vector>

#include "platform/Layout.h"

namespace eng {

namespace {
std::map<std::string, ComponentRegistry::Factory>& Registry() {
    static std::map<std::string, ComponentRegistry::Factory> r;
    return r;
}
}  // namespace

void ComponentRegistry::Register(const std::string& type, Factory f) { Registry()[type] = std::move(f); }
Component* ComponentRegistry::Add(const std::string& type, GameObject* g) {
    auto it = Registry().find(type);
    return it == Registry().end() ? nullptr : it->second(g);
}
bool ComponentRegistry::Has(const std::string& type) { return Registry().count(type) > 0; }
std::vector<std::string> ComponentRegistry::Types() {
    std::vector<std::string> out;
    for (auto& [k, v] : Registry()) out.push_back(k);
    return out;
}

}  // namespace eng
