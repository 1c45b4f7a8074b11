#pragma once
// The free battle's dress-up panel: part tabs, one item grid per slot, the
// eye and hair palettes and the position pad (named subclasses of the
// editor's pieces, ViewPartBattle and its kin, reached through IPartPanel), unlocks by rewarded video, the premium list, the gate
// that opens the match once four tabs were edited, and the usage reports
// sent when the player leaves. It dresses the scene's AvatarBattle.
#include <string>

#include "editor/TypeFlip.h"
#include "editor/UnlockPopupPanel.h"
#include "foundation/records/Character.h"
#include "foundation/records/TypeItem.h"
#include "platform/Component.h"
#include "platform/Layout.h"
#include "platform/Object.h"

namespace eng {
class Button;
}

class AvatarBattle;
class SeamlessData;

class UiBattle : public eng::Behaviour, public UnlockPopupPanel {
  public:
    static constexpr int kEditsToPreview = 4;

    static eng::Ref<UiBattle> instance;

    // ---- layout ----
    eng::Ref<eng::GameObject> viewNotiPreview;
    eng::Ref<eng::GameObject> btFlip;
    eng::Ref<eng::Button> btBack, btPreview;

    // ---- state ----
    eng::Ref<SeamlessData> seamlessData;
    Character defaultCharacter;  // handed over by the avatar
    int countEditComplete = 0;
    // The placed item last touched.
    int indexStickerSelect = 0, indexBubbleChatSelect = 0;
    TypeFlip typeFlip = TypeFlip::sticker;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    // The stored premium list; a damaged one reads as empty (logged).
    static DataPremiumitems ReadPremiumItems();

    // IPartPanel
    AvatarView* Avatar() override;
    void PlaySoundClick() override;
    // Unlocked when either the editor's or the battles' item key holds 1;
    // otherwise by the editor's key, or the configuration's default.
    bool ItemUnlocked(int slot, int item) const override;
    bool PartUnlocked(int slot) const override;
    void UnlockPart(int slot) override;
    bool AppliesPremiumList() const override { return true; }
    void UnlockItem(int slot, int item, const std::string& unlockType) override;
    void OnViewPart(int slot) override;
    void CountEditedGrid(int slot) override;
    bool ResetsTintOnFirstPick(int) const override { return false; }
    const std::string& AdPlacement() const override;
    const std::string& ItemUnlockRewardType() const override;
    BehaviourLink<IPartPanel> Link() override { return this; }

    // The unlock popup in its battle mode.
    void ReturnTryOn() override;
    void OnBtFlip();
    // A placed sticker or bubble was touched: it is recorded and the flip
    // button shows (it has no action here).
    void SelectPlacedItem(TypeItem type, int index);

    void BtBack();
    void ActionBack();
    void BtPreview();
    void ActionPreview();
    void OffNotiPreview();
    // Usage reports, once per panel.
    void SubmitEventUseItem();

  protected:
    eng::Behaviour& PanelBehaviour() override { return *this; }
    const char* GameMode() const override { return "free_battle"; }
    // Stickers and bubbles have no item button to tap again.
    bool ReplaysUnlockedTap(int slot) const override;
};
