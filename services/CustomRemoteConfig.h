#pragma once
// One of the game's remote keys with its text (the default until a read).
#include <string>

namespace VelaToolKit {

struct CustomRemoteConfig {
    std::string key;
    std::string value;

    template <class V>
    void Visit(V& v) {
        v("key", key);
        v("value", value);
    }
};

}  // namespace VelaToolKit
