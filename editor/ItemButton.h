#pragma once
// What the item buttons of a grid share: the slot and item they stand for, the
// icon (first child) and the lock badge (second child), the lock state and
// the unlock road of a locked item: a rewarded video, then the stored unlock
// and the tap again. They act through the panel around them (IPartPanel), so
// the editor's and the battles' grids use the same buttons.
#include <functional>

#include "editor/IPartPanel.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace eng {
class Button;
class Image;
}  // namespace eng

class AvatarView;
class ItemGrid;

class ItemButton : public eng::Behaviour {
  public:
    BehaviourLink<IPartPanel> panelUI;
    int indexPart = 0;
    eng::Ref<eng::Image> icon;
    int indexMe = 0;
    eng::Ref<eng::Button> btMe;
    eng::Ref<eng::GameObject> iconAds;
    bool unlock = false;

    void Awake() override;
    void Start() override;

    void SetValue(int slot, int index, BehaviourLink<IPartPanel> panel);
    // Shows the lock badge exactly when locked.
    void SetUnlock(bool unlocked);
    virtual void OnTap() = 0;
    // The reward of the unlock video: unlocked, stored, the tap again.
    void ActionUnlock();
    // Shows the item's sprite from the panel's UI configuration.
    virtual void SetSpriteIcon();

  protected:
    // The avatar the panel dresses, or null.
    AvatarView* Avatar() const;
    ItemGrid* Grid() const;
    // The locked branch of a tap: the unlock video, with its event first.
    void AskUnlockVideo();
    // A tap of a sticker or bubble button: the unlock video when locked, else
    // one more placed item (recorded only when it was made), then the panel's
    // camera, focus and edited-slot marks.
    void PlaceItem(const char* what, const std::function<void(AvatarView&)>& create);
};
