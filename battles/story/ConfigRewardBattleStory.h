#pragma once
// The items a battle-story level gives when its result shows: (slot, item)
// pairs of the level's template. textEnd is kept with the asset; nothing
// reads it.
#include <string>
#include <vector>

struct IndexItem {
    int indexPart = 0;
    int indexSprite = 0;

    template <class V>
    void Visit(V& v) {
        v("indexPart", indexPart);
        v("indexSprite", indexSprite);
    }
};

struct ConfigRewardBattleStory {
    std::vector<IndexItem> indexItems;
    std::vector<std::string> textEnd;

    template <class V>
    void Visit(V& v) {
        v("indexItems", indexItems);
        v("textEnd", textEnd);
    }
};
