#pragma once
// Marker carried by sprite objects of the scenes; it has no fields and no
// behaviour.

struct DataSprite {
    template <class V>
    void Visit(V&) {}
};
