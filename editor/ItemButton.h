#pragma once
// What the editor's item buttons share: the slot and item they stand for, the
// icon (first child) and the lock badge (second child), the lock state and
// the unlock road of a locked item: a rewarded video, then the stored unlock
// and the tap again.
#include <functional>

#include "platform/Component.h"
#include "platform/Object.h"

namespace eng {
class Button;
class Image;
}  // namespace eng

class PanelCharacter;
class PanelUI;
class ViewPart;

class ItemButton : public eng::Behaviour {
  public:
    eng::Ref<PanelUI> panelUI;
    int indexPart = 0;
    eng::Ref<PanelCharacter> panelCharacter;
    eng::Ref<eng::Image> icon;
    int indexMe = 0;
    eng::Ref<eng::Button> btMe;
    eng::Ref<eng::GameObject> iconAds;
    bool unlock = false;

    void Awake() override;
    void Start() override;

    void SetValue(int slot, int index, PanelUI* panel);
    // Shows the lock badge exactly when locked.
    void SetUnlock(bool unlocked);
    virtual void OnTap() = 0;
    // The reward of the unlock video: unlocked, stored, the tap again.
    void ActionUnlock();
    // Shows the item's sprite from the panel's UI configuration.
    virtual void SetSpriteIcon();

  protected:
    // The canvas, taken from the panel when it was not there yet.
    PanelCharacter* Canvas();
    ViewPart* Grid() const;
    // The locked branch of a tap: the unlock video, with its event first.
    void AskUnlockVideo();
    // A tap of a sticker or bubble button: the unlock video when locked, else
    // one more placed item (recorded only when it was made), then the panel's
    // camera, focus and edited-slot marks.
    void PlaceItem(const char* what, const std::function<void(PanelCharacter&)>& create);
};
