/*
 * Tracks live holds in one shared list that the constructor and destructor maintain, so AnyShowing
 * only has to scan that list.
 */
#include "platform/ui/BackKeyHold.h"

#include <algorithm>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Layout.h"

namespace eng {
namespace {

// Main loop only; a hold is listed from construction to destruction.
std::vector<const BackKeyHold*>& Holds() {
    static std::vector<const BackKeyHold*> holds;
    return holds;
}

}  // namespace

BackKeyHold::BackKeyHold() { Holds().push_back(this); }

BackKeyHold::~BackKeyHold() { std::erase(Holds(), this); }

bool BackKeyHold::AnyShowing() {
    return std::any_of(Holds().begin(), Holds().end(), [](const BackKeyHold* h) {
        const GameObject* g = h->gameObject();
        // A listed hold may have no object yet, and one whose object awaits destruction stops
        // counting before its destructor unlists it.
        return g && h->enabled() && g->activeInHierarchy() && !g->destroyPending();
    });
}

ENG_REGISTER_COMPONENT(BackKeyHold);

}  // namespace eng
