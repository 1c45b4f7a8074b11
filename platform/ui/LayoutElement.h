#pragma once
// Overrides the sizes an object gives its layout group, or takes it out of
// the layout (ignoreLayout). -1 leaves a size to the other components.
#include "platform/Component.h"
#include "platform/ui/ILayoutElement.h"

namespace eng {

class LayoutElement : public Behaviour, public ILayoutElement {
  public:
    bool ignoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool on);
    void SetMinWidth(float v);
    void SetMinHeight(float v);
    void SetPreferredWidth(float v);
    void SetPreferredHeight(float v);
    void SetFlexibleWidth(float v);
    void SetFlexibleHeight(float v);

    float minWidth() override { return minWidth_; }
    float preferredWidth() override { return preferredWidth_; }
    float flexibleWidth() override { return flexibleWidth_; }
    float minHeight() override { return minHeight_; }
    float preferredHeight() override { return preferredHeight_; }
    float flexibleHeight() override { return flexibleHeight_; }
    int layoutPriority() const override { return layoutPriority_; }

    void Serialize(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool ignoreLayout_ = false;
    float minWidth_ = -1, minHeight_ = -1, preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
    int layoutPriority_ = 1;
};

}  // namespace eng
