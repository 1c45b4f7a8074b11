#pragma once
// The scenario runner's ad commands:
//   ad NETWORK KIND fill|nofill|fail|slow   the next load of that kind on that
//                                           network (admob|applovin;
//                                           interstitial|rewarded|appopen|banner)
//                                           has this outcome
//   ad close                                closes the open full-screen test ad
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace eng {

// Returns false when words[0] is not "ad". Otherwise true; error is left
// empty on success and says what was wrong otherwise.
bool HandleAdCommand(const std::vector<std::string>& words, nlohmann::json& out,
                     std::string& error);

}  // namespace eng
