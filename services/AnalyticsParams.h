#pragma once
// Parameter lists handed between the analytics facade and Adjust. Lists keep
// the order their entries were added in: it is the order on the wire.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace VelaToolKit {

// A parameter value of the "object" maps; monostate is "none".
using ParamValue = std::variant<std::monostate, std::string, int64_t, double>;

using TextParams = std::vector<std::pair<std::string, std::string>>;
using ObjectParams = std::vector<std::pair<std::string, ParamValue>>;

// The value's text form (see ValueText); "" for none.
std::string ParamText(const ParamValue& value);

}  // namespace VelaToolKit
