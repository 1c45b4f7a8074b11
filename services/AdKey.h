#pragma once
// Ad unit ids of one network, from the JSON text of a remote key such as
// {"banner_id": "...", "interstitial_id": "..."}. Absent fields stay empty.
#include <string>
#include <string_view>

namespace VelaToolKit {

struct AdKey {
    std::string banner_id;
    std::string interstitial_id;
    std::string rewarded_id;
    std::string app_open_id;
    std::string native_id;
    std::string mrec_id;

    template <class V>
    void Visit(V& v) {
        v("banner_id", banner_id);
        v("interstitial_id", interstitial_id);
        v("rewarded_id", rewarded_id);
        v("app_open_id", app_open_id);
        v("native_id", native_id);
        v("mrec_id", mrec_id);
    }

    // Throws eng::json::ParseError when the text is not a JSON object.
    static AdKey FromText(std::string_view text);
};

}  // namespace VelaToolKit
