#pragma once
// The scenario runner's service commands:
//   remote FILE          the remote-config server now answers with FILE (a JSON object)
//   push KEY=VALUE ...   a push message with these data pairs, in order
//   offline | online     the device loses or regains its network
//   notifications        adds "notifications": [...] (the scheduled notifications)
//   analytics            adds "events": [...] (the analytics events of this run)
//   share shared|notshared  what the share sheet reports from now on (notshared:
//                        the player closed it, or the desktop could not open it)
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace eng {

// Returns false when words[0] is not one of these commands. When it is one,
// returns true; error is left empty on success and says what was wrong otherwise.
bool HandleServiceCommand(const std::vector<std::string>& words, nlohmann::json& out,
                          std::string& error);

}  // namespace eng
