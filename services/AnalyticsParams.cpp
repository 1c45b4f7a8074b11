/*
 * Turns one analytics parameter value into text by visiting the variant: text passes through
 * unchanged, an integer prints in decimal (42 gives "42"), and a double takes the form ValueText
 * gives it.
 */
#include "services/AnalyticsParams.h"

#include "services/ValueText.h"

namespace VelaToolKit {

std::string ParamText(const ParamValue& value) {
    struct Text {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(int64_t i) const { return std::to_string(i); }
        std::string operator()(double d) const { return ValueText::Double(d); }
    };
    return std::visit(Text{}, value);
}

}  // namespace VelaToolKit
