#include "platform/render/LayerImage.h"

#include <pixman.h>

#include "platform/render/Compositor.h"
#include "platform/render/Damage.h"

namespace eng {
namespace {

using Area = PixelArea;

// The calls of a layer's image, all moved by one step (dx, dy), are ops.
bool SameMoved(const LayerImage& layer, const std::vector<DrawOp>& ops, int& dx, int& dy) {
    if (layer.ops.size() != ops.size() || ops.empty()) return false;
    dx = ops[0].clip[0] - layer.ops[0].clip[0];
    dy = ops[0].clip[1] - layer.ops[0].clip[1];
    for (size_t i = 0; i < ops.size(); i++)
        if (!EqualMoved(layer.ops[i], ops[i], dx, dy)) return false;
    return true;
}

// Clears an area of a layer's image and draws its calls over it.
void Redraw(LayerImage& layer, PixelArea a, uint64_t& pixels) {
    a = Intersection(a, {layer.x, layer.y, layer.x + layer.tex.w, layer.y + layer.tex.h});
    if (Empty(a)) return;
    const int x = a[0] - layer.x, y = a[1] - layer.y, w = a[2] - a[0], h = a[3] - a[1];
    const size_t cover = LastCover(layer.ops, a.data(), layer.ops.size());
    size_t i = cover == layer.ops.size() ? 0 : cover;
    if (cover < layer.ops.size()) {
        // Drawn over whole by an opaque call: nothing to clear.
    } else if (layer.below && i < layer.belowCount) {
        // The calls under the changed one, composed once already.
        pixman_image_composite32(PIXMAN_OP_SRC, layer.below, nullptr, layer.tex.image, x, y, 0, 0,
                                 x, y, w, h);
        i = layer.belowCount;
    } else {
        pixman_color_t clear{0, 0, 0, 0};
        pixman_rectangle16_t r{int16_t(x), int16_t(y), uint16_t(w), uint16_t(h)};
        pixman_image_fill_rectangles(PIXMAN_OP_SRC, layer.tex.image, &clear, 1, &r);
    }
    for (; i < layer.ops.size(); i++) {
        Area box = Intersection(a, Bounds(layer.ops[i]));
        if (!Empty(box)) Compose(layer.tex.image, layer.ops[i], box.data(), {layer.x, layer.y});
    }
    pixels += uint64_t(AreaOf(a));
}

void KeepBelow(LayerImage& layer, size_t count, uint64_t& pixels) {
    const int w = layer.tex.w, h = layer.tex.h;
    layer.below = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, nullptr, 0);
    if (!layer.below) return;
    layer.belowCount = count;
    const Area all{layer.x, layer.y, layer.x + w, layer.y + h};
    for (size_t i = FirstShown(layer.ops, all.data(), count); i < count; i++) {
        Area box = Intersection(all, Bounds(layer.ops[i]));
        if (!Empty(box)) Compose(layer.below, layer.ops[i], box.data(), {layer.x, layer.y});
    }
    pixels += uint64_t(w) * uint64_t(h);
}

void DropBelow(LayerImage& layer) {
    if (layer.below) pixman_image_unref(layer.below);
    layer.below = nullptr;
    layer.belowCount = 0;
}

}  // namespace

LayerImage::~LayerImage() {
    if (tex.image) pixman_image_unref(tex.image);
    if (below) pixman_image_unref(below);
}

std::shared_ptr<LayerImage> UpdateLayer(std::shared_ptr<LayerImage>& slot, std::vector<DrawOp> ops,
                                        const PixelArea& b,
                                        const std::shared_ptr<LayerImage>* borrow,
                                        uint64_t& pixels) {
    const int w = b[2] - b[0], h = b[3] - b[1];
    std::shared_ptr<LayerImage> use;
    int dx = 0, dy = 0;
    if (borrow && *borrow && SameMoved(**borrow, ops, dx, dy)) {
        use = *borrow;
    } else if (slot && SameMoved(*slot, ops, dx, dy)) {
        use = slot;
        slot->x += dx;
        slot->y += dy;
        slot->ops = std::move(ops);
    } else if (slot && slot->x == b[0] && slot->y == b[1] && slot->tex.w == w && slot->tex.h == h) {
        // In place: drawn again where the calls changed.
        std::vector<Area> changed;
        for (const Area& a : DamageBetween(slot->ops, ops))
            if (Area in = Intersection(a, b); !Empty(in)) changed.push_back(in);
        size_t first = 0;
        while (first < slot->ops.size() && first < ops.size() && slot->ops[first] == ops[first])
            first++;
        slot->ops = std::move(ops);
        if (!changed.empty()) {
            // The same call changing again (a dragged sticker, a colour being
            // picked): what lies under it is kept composed, so each change
            // redraws only the calls from it up.
            if (slot->below && first < slot->belowCount) DropBelow(*slot);
            if (!slot->below && first > 0 && first == slot->lastFirst)
                KeepBelow(*slot, first, pixels);
            slot->lastFirst = first;
            const uint64_t from = slot->tex.id, to = NextTextureId();
            slot->tex.id = to;
            for (const Area& a : changed) {
                Redraw(*slot, a, pixels);
                slot->changes.push_back(
                    {from, to, {a[0] - b[0], a[1] - b[1], a[2] - b[0], a[3] - b[1]}});
            }
            while (slot->changes.size() > 32) slot->changes.pop_front();
        }
        use = slot;
    } else {
        auto fresh = std::make_shared<LayerImage>();
        fresh->tex.image = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, nullptr, 0);
        if (!fresh->tex.image) return nullptr;
        fresh->tex.w = w;
        fresh->tex.h = h;
        fresh->tex.id = NextTextureId();
        fresh->tex.content[2] = w;
        fresh->tex.content[3] = h;
        fresh->x = b[0];
        fresh->y = b[1];
        fresh->ops = std::move(ops);
        Redraw(*fresh, b, pixels);
        slot = fresh;
        use = fresh;
    }
    // Covered whole by an opaque call, the image is opaque (a borrowed image
    // keeps what it found, its calls' textures may be gone since).
    if (use == slot)
        use->tex.opaque = LastCover(use->ops, b.data(), use->ops.size()) < use->ops.size();
    return use;
}

}  // namespace eng
