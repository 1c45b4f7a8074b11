#pragma once
// Alpha, interactivity and raycast blocking for a whole subtree.
#include "platform/Component.h"

namespace eng {

class CanvasGroup : public Behaviour {
  public:
    CanvasGroup() { AddRole(kRoleGroup); }
    float alpha() const { return alpha_; }
    void SetAlpha(float a);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on);
    // The groups above this one do not apply below it.
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on);

    void Serialize(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace eng
