#pragma once
// One unit id of a network's platform entry. Made with a display name it is
// required; made empty it is not.
#include <string>
#include <utility>

namespace VelaToolKit {

struct AdvertiserId {
    std::string id;
    std::string displayName;
    bool notRequired = true;

    AdvertiserId() = default;
    explicit AdvertiserId(std::string name) : displayName(std::move(name)), notRequired(false) {}

    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("displayName", displayName);
        v("notRequired", notRequired);
    }
};

}  // namespace VelaToolKit
