#pragma once
// Unlock flag of one item of a part in DataStatusItem.

struct Items {
    bool unlock = true;

    template <class V>
    void Visit(V& v) {
        v("unlock", unlock);
    }

    bool operator==(const Items&) const = default;
};
