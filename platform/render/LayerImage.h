#pragma once
// The image of a cached subtree (compositing path), with the draw calls it
// holds, so the next frame's calls tell where it must be drawn again. Its
// pixels equal those of drawing the calls one by one onto a transparent
// target.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/render/DrawOp.h"

namespace eng {

struct LayerImage {
    Texture tex;              // premultiplied ARGB; tex.id is the version
    int x = 0, y = 0;         // the target pixel of its top-left corner
    std::vector<DrawOp> ops;  // what it holds, in target pixels at (x, y)
    struct Change {
        uint64_t from = 0, to = 0;  // versions
        PixelArea area{};           // in the image's pixels
    };
    std::deque<Change> changes;  // the latest ones
    // The first belowCount calls composed alone (premultiplied), kept while
    // changes start above them; lastFirst: where the last change started.
    pixman_image* below = nullptr;
    size_t belowCount = 0, lastFirst = 0;
    LayerImage() = default;
    LayerImage(const LayerImage&) = delete;
    LayerImage& operator=(const LayerImage&) = delete;
    ~LayerImage();
};

// The image that shows the calls ops (all inside area): borrow when it holds
// them moved by whole pixels (the screen's image, for a capture), else slot,
// moved, redrawn where the calls changed or made anew. Null when no image
// could be made. pixels counts the image pixels drawn again.
std::shared_ptr<LayerImage> UpdateLayer(std::shared_ptr<LayerImage>& slot, std::vector<DrawOp> ops,
                                        const PixelArea& area,
                                        const std::shared_ptr<LayerImage>* borrow,
                                        uint64_t& pixels);

}  // namespace eng
