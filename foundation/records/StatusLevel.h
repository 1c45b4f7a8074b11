#pragma once
// Result of the latest match of one battle-story level.

struct StatusLevel {
    bool win = false;

    template <class V>
    void Visit(V& v) {
        v("win", win);
    }

    bool operator==(const StatusLevel&) const = default;
};
