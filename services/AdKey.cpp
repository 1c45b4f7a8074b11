/*
 * Reads a network's ad unit ids through the shared JSON reader.
 */
#include "services/AdKey.h"

#include "platform/JsonRecord.h"

namespace VelaToolKit {

AdKey AdKey::FromText(std::string_view text) {
    return eng::json::FromText<AdKey>(text);
}

}  // namespace VelaToolKit
