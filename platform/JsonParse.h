#pragma once
// Every JSON text the game reads (content, the store, remote values, the
// stand-ins' files) is outside input: it is parsed with bounds on its size
// and nesting, so a damaged or hostile text is refused before it can run the
// parser or a later copy out of stack or memory.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace eng::json {

inline constexpr size_t kMaxTextBytes = size_t(16) << 20;
inline constexpr int kMaxNesting = 128;

// Why text is refused before parsing (too long, nested too deep); empty when
// it may be parsed.
std::string RefusalOf(std::string_view text);

// Parses text within the bounds. A refused text or one that is not JSON gives
// a discarded value, and the reason in why.
template <class J = nlohmann::ordered_json>
J ParseBounded(std::string_view text, std::string* why = nullptr) {
    std::string refusal = RefusalOf(text);
    if (refusal.empty()) {
        try {
            return J::parse(text.begin(), text.end());
        } catch (const typename J::exception& e) {
            refusal = e.what();
        }
    }
    if (why) *why = std::move(refusal);
    return J(J::value_t::discarded);
}

}  // namespace eng::json
