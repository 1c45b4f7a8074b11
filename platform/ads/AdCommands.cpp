/*
 * Turns the words of an ad command into a call on AdStandIns, either closing the open full-screen
 * ad or scripting the outcome of a coming load. Each check returns as soon as it fails, with error
 * set and out untouched, so nothing is scripted by halves. The return value tells only whether
 * this was an ad command, not whether it worked.
 */
#include "platform/ads/AdCommands.h"

#include "platform/ads/AdStandIns.h"

namespace eng {
namespace {

bool ParseOutcome(const std::string& word, LoadOutcome& out) {
    if (word == "fill")
        out = LoadOutcome::Fill;
    else if (word == "nofill")
        out = LoadOutcome::NoFill;
    else if (word == "fail")
        out = LoadOutcome::Error;
    else if (word == "slow")
        out = LoadOutcome::Slow;
    else
        return false;
    return true;
}

}  // namespace

bool HandleAdCommand(const std::vector<std::string>& words, nlohmann::json& out,
                     std::string& error) {
    if (words.empty() || words[0] != "ad") return false;
    // Tested before the four-word form, whose word count this one would fail.
    if (words.size() == 2 && words[1] == "close") {
        const auto& open = AdStandIns::FullScreen();
        // An ad already closing counts as not open, so a second close gets an error.
        if (!open || open->closing) {
            error = "no full-screen ad is open";
            return true;
        }
        // The ad is named for the reply while it is still open, before CloseFullScreen changes
        // that.
        out["closed"] = std::string(ToString(open->network)) + " " + ToString(open->format);
        AdStandIns::CloseFullScreen();
        return true;
    }
    AdNetwork network;
    AdFormat format;
    LoadOutcome outcome;
    if (words.size() != 4) {
        error = "usage: ad NETWORK KIND fill|nofill|fail|slow, or ad close";
        return true;
    }
    if (!ParseAdNetwork(words[1], network)) {
        error = "unknown ad network " + words[1] + " (admob or applovin)";
        return true;
    }
    if (!ParseAdFormat(words[2], format)) {
        error = "unknown ad kind " + words[2] + " (interstitial, rewarded, appopen or banner)";
        return true;
    }
    if (!ParseOutcome(words[3], outcome)) {
        error = "unknown ad outcome " + words[3] + " (fill, nofill, fail or slow)";
        return true;
    }
    LoadScript script;
    script.outcome = outcome;
    AdStandIns::ScriptLoad(network, format, script);
    out["network"] = words[1];
    out["kind"] = words[2];
    out["outcome"] = words[3];
    out["queued"] = AdStandIns::QueuedLoads(network, format);
    return true;
}

}  // namespace eng
