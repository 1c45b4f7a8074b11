#pragma once
// The editor panel of scene "GamePlay": the part tabs, one item grid per
// slot, the eye and hair palettes, the top-bar buttons (back, random look,
// flip, palette, hair colour to all, move, camera), the editor's unlock
// operations, the usage logs and the names of slots and templates. It draws
// through the avatar canvas, taken a moment after the panel wakes.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/IPanelUI.h"
#include "foundation/records/ConfigSpriteCharacterUI.h"
#include "foundation/records/DataCharacter.h"
#include "foundation/records/DataLibrary.h"
#include "foundation/records/DataPremiumitems.h"
#include "platform/Component.h"
#include "platform/Layout.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

class PanelCharacter;
class ViewPart;

// What the flip button flips.
enum class TypeFlip : int32_t { sticker = 0, bubbleChat = 1 };

class PanelUI : public eng::Behaviour, public IPanelUI {
  public:
    static constexpr int kSlotCount = 34;
    // Slots below this one use the eye palette, the others the hair palette.
    static constexpr int kFirstHairPaletteSlot = 9;
    static constexpr float kTakeCanvasDelay = 0.001f;
    static constexpr float kSelectedColorScale = 1.15f;
    static constexpr float kHintShowSeconds = 0.2f;
    static constexpr float kHintStaySeconds = 3.f;
    static constexpr float kHintHideSeconds = 0.1f;
    // How long a rewarded request counts as unanswered when the facade never
    // calls back (a video closed without its reward): taps on the controls
    // that ask for videos do nothing meanwhile.
    static constexpr double kVideoAnswerSeconds = 1.0;

    static eng::Ref<PanelUI> instance;

    // ---- layout ----
    std::vector<eng::Ref<ViewPart>> listViewPart;  // the grids, by slot
    eng::Ref<eng::GameObject> viewListColorEye, viewListColorHair;
    eng::Ref<eng::GameObject> btNoColorEye, btNoColorHair;
    eng::Ref<eng::GameObject> bgViewColor;
    eng::Ref<eng::GameObject> listBtColorEye, listBtColorHair;  // the palette rows
    eng::Ref<eng::GameObject> btChangePos, btCam;
    int amountStepShowCam = 1;
    eng::Ref<eng::GameObject> Focus1, Focus2;
    std::vector<eng::Ref<eng::Button>> BtColorEyes, BtColorHairs;  // palette buttons in row order
    // The colour index each palette button passes.
    std::vector<int> colorIndexEyes, colorIndexHairs;
    // [0] the palette button, [1] the hair-colour-to-all button.
    std::vector<eng::Ref<eng::GameObject>> listBtChangeColor;
    std::vector<int> listPartRandom;
    eng::Color colorSelected = eng::Color::White();
    eng::Ref<eng::GameObject> viewCountRandom, imgAds;
    eng::Ref<eng::Text> textCountRandomSkin;
    eng::Ref<eng::GameObject> popupUnlockItem;
    eng::Ref<eng::GameObject> popupBonusCoin;  // shown by no code of the editor
    std::vector<eng::Ref<eng::GameObject>> listBtOnOffWhenShowUnlockItem;
    eng::Ref<eng::GameObject> notiShowTextHair, notiShowTextEye;
    eng::Ref<eng::Button> btBack, btFlip, btRandomSkin;

    // ---- state ----
    float posXListBtColorEye = 0, posXListBtColorHair = 0;
    eng::Ref<PanelCharacter> panelCharacter;
    bool colorOn = false;
    int characterIndex = 0;
    int indexPartView = 0;
    int indexSpritePart = 0;
    bool setBtChangePos = false;
    int indexStickerSelect = 0, indexBubbleChatSelect = 0;
    TypeFlip typeFlip = TypeFlip::sticker;
    DataCharacter dataCharacter;
    bool editAvatar = false;
    int MaxSkinRandom = 4;
    DataLibrary dataLibrary;
    std::array<bool, 35> checkCompleteEditPart{};
    bool submitEventNameitem = false, submitEventChangeColor = false;
    DataPremiumitems dataPremiumitems;
    std::shared_ptr<const ConfigSpriteCharacterUI> ConfigSprite;
    int oldIndexRandomSkin = 0;
    int countCompleteStep = 0;
    bool previewItem = false;
    std::vector<bool> statusBt;
    bool inter_open_tap = false;
    bool VelaFirebaseeMysteyBox = false;
    int cacheIndexPart = -1, cacheIndexItem = -1;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    // IPanelUI
    void SetEditedCharacter(const DataCharacter& record) override;
    void SetFlipTarget(TypeItem type, int index) override;

    // ---- names ----
    // The slot's name (" " for a value outside 0-33).
    static std::string GetNamePart(int slot);
    // The template's key ("" for a value outside 0-5).
    static std::string GetNameChar(int indexChar);
    // Template key + "/" + the asset name of the slot's sprite in the UI
    // configuration; throws when there is no such sprite.
    std::string ItemName(int keyTemplate, int slot, int item) const;
    static std::string ConfigPath(int indexChar, bool mysteryBox);

    // ---- opening ----
    void GetIndexChar();
    void DataSprite();
    void TakePanelCharacter();

    // ---- grids and tabs ----
    void OnViewPart(int slot);
    ViewPart* GridOnView() const;
    void SetPosFocus1(eng::GameObject* button);
    void SetPosFocus2_1(eng::GameObject* button);
    void SetCompleteEditPart(int slot);
    int CountSpriteOfPart(int slot) const;
    int GetIndexSpritePart(int slot) const;
    void SetSpriteIconBt(eng::Image* icon, int slot, int item) const;
    void SetSpriteIconViewChangePos(eng::Image* icon) const;
    // Unlock state of an item: the stored one, else the configuration's default.
    bool ItemUnlocked(int slot, int item) const;
    // Unlock state of a part tab.
    bool PartUnlocked(int slot) const;
    void UnlockPart(int slot);
    void PlaySoundClick();

    // ---- rewarded requests ----
    // Asks for a rewarded video for requester. While an earlier request is
    // unanswered nothing is asked and false is returned. The reward runs only
    // while requester and the panel still exist.
    bool RequestVideo(eng::Behaviour* requester, const std::string& rewardType,
                      std::function<void()> onReward, const std::string& position = "gameplay");
    bool VideoPending() const;

    // ---- unlock road ----
    void UnlockItem(int slot, int item, const std::string& unlockType);
    void SubmitEventUnlockVideo(int slot, int item);
    void UnlockItemByCoin(int slot, int item);
    void UnlockItemByVideo(int slot, int item);
    void OnPopupUnlockItem(int slot, int item);
    void OffBtWhenSUI();
    void OnBtWhenSUI();

    // ---- palettes ----
    void OnBtChangeColor();
    void OffBtChangeColor();
    void MoveRightViewColor();
    void MoveBackViewColor();
    void BtChooseColor();
    void ChangeColorPart(int c);
    // Marks palette button index of the eye (eye true) or hair row.
    void SetPosFocusColor(bool eye, int index);
    void BtReplaceColorHair();

    // ---- top bar ----
    void BtFlip();
    void SetUIBtRandomSkin();
    void BtRandomSkin();
    void ActionRadomSKin();
    void OnBtCam();
    void OffBtCam();
    void OnBtChangePos();
    void OffBtChangePos();
    void BtChangePosition();
    void BtCamera();

    // ---- leaving ----
    void BtBack();
    void ActionBack();
    void SubmitEventUseItem();
    void SubmitEventChangeColorItem();

  private:
    void WireButtons();
    void TintPaletteButtons();
    void ShowHint(const eng::Ref<eng::GameObject>& hint, const std::string& hideCall);
    void ReplayUnlockedTap(int slot, int item);
    static void LogEvent(const std::string& name);

    bool snapshotTaken_ = false;
    bool videoPending_ = false;
    double videoAskedAt_ = 0;
    uint64_t videoRequest_ = 0;
};
