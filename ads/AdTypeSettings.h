#pragma once
// One network's place in the waterfall of one ad kind: 0 means the network
// does not serve the kind; otherwise lower orders come first.
#include "ads/SupportedAdTypes.h"

namespace VelaToolKit {

struct AdTypeSettings {
    SupportedAdTypes adType = SupportedAdTypes::None;
    int order = 0;

    int Order() const { return order; }
    void SetOrder(int value) { order = value; }

    template <class V>
    void Visit(V& v) {
        v("adType", adType);
        v("order", order);
    }
};

}  // namespace VelaToolKit
