#pragma once
// Marks a subtree (an avatar's layers, stickers and bubbles) to be drawn as
// one cached image on the compositing path. Every frame still records the
// subtree's draw calls; the image is drawn again only where they changed, so
// an unchanged avatar costs one copy however many layers it has, and a
// capture that frames it at the screen's scale reads the screen's image.
// The screen keeps one image, captures another. Disabled, the subtree is
// drawn call by call.
#include <memory>

#include "platform/Component.h"
#include "platform/render/LayerImage.h"
#include "platform/render/Painter.h"

namespace eng {

class CachedLayer final : public Behaviour {
  public:
    CachedLayer() {
        ++count_;
        AddRole(kRoleCachedLayer);
    }
    ~CachedLayer() override { --count_; }
    // How many exist: frames without any look for none.
    static int count() { return count_; }

    std::shared_ptr<LayerImage> screen, capture;

  private:
    static inline int count_ = 0;
};

}  // namespace eng
