#pragma once
// A sprite (or a plain colour when it has none), tinted by its colour.
//
// Types: simple (the sprite over the rect, trimmed pixels where they belong),
// sliced (9-slice from the sprite's border; tiled draws as sliced) and
// filled (a horizontal, vertical or radial part of the sprite by
// fillAmount). preserveAspect keeps the sprite's proportions inside the rect;
// fitContent draws only the sprite's trimmed content, fitted and centred
// (grid icons of full-frame part sprites). In layouts the type is the field
// "imageType" ("type" names the component).
#include "platform/Resources.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutElement.h"

namespace eng {

class Image : public Graphic, public ILayoutElement {
  public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod {
        Horizontal = 0,
        Vertical = 1,
        Radial90 = 2,
        Radial180 = 3,
        Radial360 = 4
    };
    // fillOrigin: horizontal 0 left, 1 right; vertical 0 bottom, 1 top;
    // radial 90: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right;
    // radial 180: 0 bottom, 1 left, 2 top, 3 right;
    // radial 360: 0 bottom, 1 right, 2 top, 3 left.

    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite);
    Type type() const { return type_; }
    void SetType(Type t);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool cw);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on);
    bool fitContent() const { return fitContent_; }
    void SetFitContent(bool on);
    // Sizes the rect to the sprite's logical size.
    void SetNativeSize();

    void Render(Painter& p, float alpha) override;

    float minWidth() override { return 0; }
    float minHeight() override { return 0; }
    float preferredWidth() override;
    float preferredHeight() override;

    void Serialize(Fields& f) override;

  private:
    Rect DrawnRect(const Rect& r) const;

    SpritePtr sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    bool fitContent_ = false;
};

}  // namespace eng
