#pragma once
// Names of the ad toolkit's enumerations: a member prints as its name, a
// value that names no member as its number; text parses only as a member's
// exact name.
#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace VelaToolKit::detail {

template <class E, size_t N>
using EnumNames = std::array<std::pair<E, std::string_view>, N>;

template <class E, size_t N>
std::string NameOf(const EnumNames<E, N>& names, E value) {
    for (const auto& [v, name] : names)
        if (v == value) return std::string(name);
    return std::to_string(static_cast<int>(value));
}

template <class E, size_t N>
bool ParseName(const EnumNames<E, N>& names, std::string_view text, E& out) {
    for (const auto& [v, name] : names)
        if (name == text) {
            out = v;
            return true;
        }
    return false;
}

template <class E, size_t N>
bool IsMember(const EnumNames<E, N>& names, E value) {
    for (const auto& [v, name] : names)
        if (v == value) return true;
    return false;
}

}  // namespace VelaToolKit::detail
