#pragma once
// What the item grids, their buttons, the part tabs and the position pad need
// of the dress-up panel around them. The editor's panel and the battle panels
// implement it, so the same grid pieces serve all of them; the pieces never
// see a panel class.
#include <functional>
#include <string>

#include "foundation/BehaviourLink.h"
#include "foundation/records/DataPremiumitems.h"
#include "platform/GameObject.h"

namespace eng {
class Behaviour;
class Image;
}  // namespace eng

class AvatarView;

class IPartPanel {
  public:
    virtual ~IPartPanel() = default;

    // The avatar the panel dresses, or null while it is not there yet.
    virtual AvatarView* Avatar() = 0;
    virtual void PlaySoundClick() = 0;

    // ---- items and tabs ----
    virtual int CountSpriteOfPart(int slot) const = 0;
    // Throws when the slot's list has no such sprite.
    virtual void SetSpriteIconBt(eng::Image* icon, int slot, int item) = 0;
    virtual void SetSpriteIconViewChangePos(eng::Image* icon) = 0;
    virtual const DataPremiumitems& PremiumItems() const = 0;
    // Lock state of an item or a tab: the stored one, else the configuration's
    // default (throws when there is no default for it).
    virtual bool ItemUnlocked(int slot, int item) const = 0;
    virtual bool PartUnlocked(int slot) const = 0;
    virtual void UnlockPart(int slot) = 0;
    // Whether the sprite items named on the premium list unlock themselves.
    virtual bool AppliesPremiumList() const { return false; }
    virtual void UnlockItem(int slot, int item, const std::string& unlockType) = 0;
    // The "video_element" report before an item's unlock video.
    virtual void SubmitEventUnlockVideo(int slot, int item) = 0;
    virtual void OnViewPart(int slot) = 0;

    // ---- markers and tools ----
    virtual void SetPosFocus1(eng::GameObject* button) = 0;
    virtual void SetPosFocus2_1(eng::GameObject* button) = 0;
    virtual void SetCompleteEditPart(int slot) = 0;
    virtual void OnBtChangePos() = 0;
    virtual void OffBtChangePos() = 0;
    virtual void OnBtChangeColor() = 0;
    virtual void OffBtChangeColor() = 0;
    // The camera button, on panels that have one.
    virtual void OnBtCam() {}
    virtual void SetIndexSpritePart(int item) = 0;
    // The first item chosen in a grid of this slot during the visit.
    virtual void CountEditedGrid(int slot) = 0;
    // Whether a grid's first pick drops the slot's tint.
    virtual bool ResetsTintOnFirstPick(int slot) const = 0;

    // ---- ads ----
    // The placement of the panel's interstitials and rewarded videos.
    virtual const std::string& AdPlacement() const = 0;
    // The reward type of an item button's unlock video.
    virtual const std::string& ItemUnlockRewardType() const = 0;
    virtual bool InterOpenTap() const = 0;
    // Asks for a rewarded video for requester; false (nothing asked) while an
    // earlier request is unanswered. onReward runs only while requester and
    // the panel still exist.
    virtual bool RequestVideo(eng::Behaviour* requester, const std::string& rewardType,
                              std::function<void()> onReward, const std::string& position) = 0;
    virtual bool VideoPending() const = 0;
    virtual void ShowInter(std::function<void()> onClosed) = 0;

    // A weak handle to this panel.
    virtual BehaviourLink<IPartPanel> Link() = 0;

    // The panel above g, else the live one.
    static BehaviourLink<IPartPanel> Of(const eng::GameObject* g) {
        for (; g; g = g->parent())
            for (auto& c : g->components())
                if (auto* p = dynamic_cast<IPartPanel*>(c.get())) return p->Link();
        return Instance();
    }
    static BehaviourLink<IPartPanel> Instance() { return link(); }
    template <class T>
    static void Publish(T* implementer) {
        link() = BehaviourLink<IPartPanel>(implementer);
    }

  private:
    static BehaviourLink<IPartPanel>& link() {
        static BehaviourLink<IPartPanel> l;
        return l;
    }
};
