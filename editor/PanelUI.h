#pragma once
// The editor panel of scene "GamePlay": the part tabs, one item grid per
// slot, the eye and hair palettes, the top-bar buttons (back, random look,
// flip, palette, hair colour to all, move, camera), the editor's unlock
// operations, the usage logs and the names of slots and templates. It draws
// through the avatar canvas, taken a moment after the panel wakes.
#include <cstdint>
#include <string>
#include <vector>

#include "editor/AvatarSlots.h"
#include "editor/IPanelUI.h"
#include "editor/TypeFlip.h"
#include "editor/UnlockPopupPanel.h"
#include "foundation/records/DataCharacter.h"
#include "foundation/records/DataLibrary.h"
#include "platform/Component.h"
#include "platform/Layout.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

class PanelCharacter;

class PanelUI : public eng::Behaviour, public IPanelUI, public UnlockPopupPanel {
  public:
    static constexpr int kSlotCount = AvatarSlots::kSlotCount;
    static constexpr float kTakeCanvasDelay = 0.001f;
    static constexpr float kHintShowSeconds = 0.2f;
    static constexpr float kHintStaySeconds = 3.f;
    static constexpr float kHintHideSeconds = 0.1f;

    static eng::Ref<PanelUI> instance;

    // ---- layout ----
    eng::Ref<eng::GameObject> btCam;
    int amountStepShowCam = 1;
    std::vector<int> listPartRandom;
    eng::Ref<eng::GameObject> viewCountRandom, imgAds;
    eng::Ref<eng::Text> textCountRandomSkin;
    eng::Ref<eng::GameObject> popupBonusCoin;  // shown by no code of the editor
    eng::Ref<eng::GameObject> notiShowTextHair, notiShowTextEye;
    eng::Ref<eng::Button> btBack, btFlip, btRandomSkin;
    eng::Ref<eng::GameObject> topBar, panelBottom;  // the bars over the canvas

    // ---- state ----
    eng::Ref<PanelCharacter> panelCharacter;
    int indexStickerSelect = 0, indexBubbleChatSelect = 0;
    TypeFlip typeFlip = TypeFlip::sticker;
    DataCharacter dataCharacter;
    bool editAvatar = false;
    int MaxSkinRandom = 4;
    DataLibrary dataLibrary;
    int oldIndexRandomSkin = 0;
    int countCompleteStep = 0;
    bool VelaFirebaseeMysteyBox = false;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    // IPanelUI
    void SetEditedCharacter(const DataCharacter& record) override;
    void SetFlipTarget(TypeItem type, int index) override;
    std::optional<eng::Rect> OpenArea() const override;

    // IPartPanel
    AvatarView* Avatar() override;
    void PlaySoundClick() override;
    bool ItemUnlocked(int slot, int item) const override;
    bool PartUnlocked(int slot) const override;
    void UnlockPart(int slot) override;
    void UnlockItem(int slot, int item, const std::string& unlockType) override;
    // Shows the slot's grid; a slot without one leaves the editor.
    void OnViewPart(int slot) override;
    void OnBtCam() override;
    void CountEditedGrid(int slot) override;
    bool ResetsTintOnFirstPick(int) const override { return true; }
    const std::string& AdPlacement() const override;
    const std::string& ItemUnlockRewardType() const override;
    BehaviourLink<IPartPanel> Link() override { return this; }

    // IUnlockItemPanel
    void ReturnTryOn() override;

    static std::string ConfigPath(int indexChar, bool mysteryBox);

    // ---- opening ----
    void GetIndexChar();
    void DataSprite();
    void TakePanelCharacter();

    // ---- top bar ----
    void BtFlip();
    void SetUIBtRandomSkin();
    void BtRandomSkin();
    void ActionRadomSKin();
    void OffBtCam();
    void BtChangePosition() override;
    void BtCamera();

    // ---- leaving ----
    void BtBack();
    void ActionBack();

  protected:
    eng::Behaviour& PanelBehaviour() override { return *this; }
    const char* GameMode() const override { return "avatar"; }
    // The once-per-install palette hint of the slot's kind.
    void OnColorChosen(int slot) override;

  private:
    void WireButtons();
    void ShowHint(const eng::Ref<eng::GameObject>& hint, const std::string& hideCall);

    bool snapshotTaken_ = false;
};
