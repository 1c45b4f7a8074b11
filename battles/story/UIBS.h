#pragma once
// The dress-up panel of one battle-story level: a reduced editor panel (tabs,
// item grids, eye and hair palettes, the position pad) that dresses the
// level's avatar, with the battle's unlock keys (no mystery-box suffix), the
// count of edited slots and of items unlocked during the level, the exit
// confirmation and the preview gate that leads to the match. The grid, tab,
// item-button and pad pieces are named subclasses of the editor's
// (ViewPartBattleStory and its kin), reached through IPartPanel.
#include <string>

#include "editor/UnlockPopupPanel.h"
#include "foundation/records/DataCharacter.h"
#include "platform/Component.h"
#include "platform/Layout.h"
#include "platform/Object.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

class AvatarBS;
class SeamlessData;

class UIBS : public eng::Behaviour, public UnlockPopupPanel {
  public:

    static eng::Ref<UIBS> instance;

    // ---- level template ----
    eng::Ref<AvatarBS> avatar;  // the level's avatar when left out
    std::vector<eng::Ref<eng::GameObject>> listBtSelectPart;
    eng::Ref<eng::GameObject> viewNotiPreview;  // its parent is the preview button
    eng::Ref<eng::GameObject> confirmExit;
    eng::Ref<eng::Text> textHeart;
    eng::Ref<eng::Button> btBack, btPreview, btNoBack, btYesBack;

    // ---- state ----
    eng::Ref<SeamlessData> seamlessData;
    DataCharacter dataCharacter;  // the preset, handed over by the avatar
    int countEditComplete = 0;
    int countItemUnlocked = 0;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    // IPartPanel
    AvatarView* Avatar() override;
    void PlaySoundClick() override;
    bool ItemUnlocked(int slot, int item) const override;
    bool PartUnlocked(int slot) const override;
    void UnlockPart(int slot) override;
    // Counts the unlock, stores it under the battle key and reports it.
    void UnlockItem(int slot, int item, const std::string& unlockType) override;
    void OnViewPart(int slot) override;
    void CountEditedGrid(int slot) override;
    bool ResetsTintOnFirstPick(int slot) const override;
    const std::string& AdPlacement() const override;
    const std::string& ItemUnlockRewardType() const override;
    BehaviourLink<IPartPanel> Link() override { return this; }

    // IUnlockItemPanel (the coin popup, which no control of the level opens)
    void ReturnTryOn() override;

    // ---- exit ----
    void BtBack();
    void BtNoBack();
    void BtYesBack();
    void ActionBack();

    // ---- preview gate ----
    void BtPreview();
    void ActionPreview();
    void OffNotiPreview();
    void ActionButtonPreview(bool show);

  protected:
    eng::Behaviour& PanelBehaviour() override { return *this; }
    const char* GameMode() const override { return "battle_story"; }
    void OnHairColorCopied() override;
    // Sticker and bubble grids are not the battle's.
    bool ReplaysUnlockedTap(int slot) const override;
};
