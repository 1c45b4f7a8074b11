#pragma once
// One row of the Adjust token table: an analytics event name and its tokens.
#include <string>
#include <utility>

namespace VelaToolKit {

struct CustomAdjustEvent {
    std::string eventName;
    std::string androidToken;
    std::string iosToken;

    CustomAdjustEvent() = default;
    CustomAdjustEvent(std::string name, std::string android, std::string ios)
        : eventName(std::move(name)), androidToken(std::move(android)), iosToken(std::move(ios)) {}

    template <class V>
    void Visit(V& v) {
        v("eventName", eventName);
        v("androidToken", androidToken);
        v("iosToken", iosToken);
    }
};

}  // namespace VelaToolKit
