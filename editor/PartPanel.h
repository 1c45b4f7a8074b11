#pragma once
// What every dress-up panel (the editor's and the battles') holds and does
// alike: one item grid per slot, the selection markers, the eye and hair
// palettes, the move button, the controls hidden behind the unlock popup, the
// guard on rewarded requests, the item names and the usage reports. A panel
// is a behaviour that derives from this and adds its own avatar, unlock keys,
// counters and buttons through the virtual hooks.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/IPartPanel.h"
#include "foundation/records/ConfigSpriteCharacterUI.h"
#include "foundation/records/DataPremiumitems.h"
#include "platform/Layout.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace eng {
class Button;
}

class ViewPart;

class PartPanel : public IPartPanel {
  public:
    static constexpr float kSelectedColorScale = 1.15f;
    // How long a rewarded request counts as unanswered when the facade never
    // calls back (a video closed without its reward): taps on the controls
    // that ask for videos do nothing meanwhile.
    static constexpr double kVideoAnswerSeconds = 1.0;

    // ---- layout ----
    std::vector<eng::Ref<ViewPart>> listViewPart;  // the grids, by slot
    eng::Ref<eng::GameObject> viewListColorEye, viewListColorHair;
    eng::Ref<eng::GameObject> btNoColorEye, btNoColorHair;
    eng::Ref<eng::GameObject> bgViewColor;
    eng::Ref<eng::GameObject> listBtColorEye, listBtColorHair;  // the palette rows
    eng::Ref<eng::GameObject> btChangePos;
    eng::Ref<eng::GameObject> Focus1, Focus2;
    std::vector<eng::Ref<eng::Button>> BtColorEyes, BtColorHairs;  // palette buttons in row order
    // The colour index each palette button passes.
    std::vector<int> colorIndexEyes, colorIndexHairs;
    // [0] the palette button, [1] the hair-colour-to-all button.
    std::vector<eng::Ref<eng::GameObject>> listBtChangeColor;
    eng::Color colorSelected = eng::Color::White();
    eng::Ref<eng::GameObject> popupUnlockItem;
    std::vector<eng::Ref<eng::GameObject>> listBtOnOffWhenShowUnlockItem;

    // ---- state ----
    float posXListBtColorEye = 0, posXListBtColorHair = 0;
    bool colorOn = false;
    int characterIndex = 0;
    int indexPartView = 0;
    int indexSpritePart = 0;
    bool setBtChangePos = false;
    std::array<bool, 35> checkCompleteEditPart{};
    bool submitEventNameitem = false, submitEventChangeColor = false;
    DataPremiumitems dataPremiumitems;
    std::shared_ptr<const ConfigSpriteCharacterUI> ConfigSprite;
    bool previewItem = false;
    std::vector<bool> statusBt;
    bool inter_open_tap = false;
    int cacheIndexPart = -1, cacheIndexItem = -1;

    // ---- names ----
    // The slot's name (" " for a value outside 0-33).
    static std::string GetNamePart(int slot);
    // The template's key ("" for a value outside 0-5).
    static std::string GetNameChar(int indexChar);
    // Template key + "/" + the asset name of the slot's sprite in the UI
    // configuration; throws when there is no such sprite.
    std::string ItemName(int keyTemplate, int slot, int item) const;
    // The name of an item offered for unlocking: a colour swatch of a colour
    // grid (slots 0, 30, 31) by its colour index (key + "/" + slot name + "_"
    // + index), any other item as ItemName.
    std::string UnlockItemName(int keyTemplate, int slot, int item) const;

    // ---- unlock states ----
    // An item of stored state `stored`: 1 unlocked, -1 (never written) the UI
    // configuration's default, any other value locked, so a damaged value
    // never opens an item without its video. Throws when there is no default.
    bool ItemUnlockedFrom(int32_t stored, int slot, int item) const;
    // The UI configuration's default for a slot's tab; throws when it has none.
    bool DefaultPartUnlocked(int slot) const;

    // ---- grids and markers ----
    ViewPart* GridOnView() const;
    // Hides every grid and shows the slot's; throws when there is none.
    void ShowGrid(int slot);
    void SetPosFocus1(eng::GameObject* button) override;
    void SetPosFocus2_1(eng::GameObject* button) override;
    void SetCompleteEditPart(int slot) override;
    int CountSpriteOfPart(int slot) const override;
    int GetIndexSpritePart(int slot);
    void SetSpriteIconBt(eng::Image* icon, int slot, int item) override;
    void SetSpriteIconViewChangePos(eng::Image* icon) override;
    const DataPremiumitems& PremiumItems() const override { return dataPremiumitems; }
    void SetIndexSpritePart(int item) override { indexSpritePart = item; }

    // ---- move button ----
    void OnBtChangePos() override;
    void OffBtChangePos() override;
    // Opens the pad on the grid on view and hides the move button.
    virtual void BtChangePosition();

    // ---- palettes ----
    void OnBtChangeColor() override;
    void OffBtChangeColor() override;
    void MoveRightViewColor();
    void MoveBackViewColor();
    void BtChooseColor();
    void ChangeColorPart(int c);
    // Marks palette button index of the eye (eye true) or hair row.
    void SetPosFocusColor(bool eye, int index);
    void BtReplaceColorHair();

    // ---- unlock popup ----
    void OffBtWhenSUI();
    void OnBtWhenSUI();

    // ---- ads ----
    bool RequestVideo(eng::Behaviour* requester, const std::string& rewardType,
                      std::function<void()> onReward, const std::string& position) override;
    bool VideoPending() const override;
    void ShowInter(std::function<void()> onClosed) override;
    bool InterOpenTap() const override { return inter_open_tap; }

    // ---- reports ----
    void SubmitEventUnlockVideo(int slot, int item) override;
    // "item_unlock" of an item, with the position word of the panel.
    void LogItemUnlock(int slot, int item, const std::string& unlockType,
                       const std::string& position) const;
    // Each sent at most once: "used_element" per edited slot, then
    // "item_change_color" per edited slot that holds a colour.
    void SubmitEventUseItem();
    void SubmitEventChangeColorItem();

  protected:
    // The behaviour that is this panel (for delayed calls and weak handles).
    virtual eng::Behaviour& PanelBehaviour() = 0;
    // The "game_mode" word of the usage reports.
    virtual const char* GameMode() const = 0;
    // After a palette colour was applied to the slot on view.
    virtual void OnColorChosen(int slot) { (void)slot; }
    // After the hair colour went to every shown hair slot.
    virtual void OnHairColorCopied() {}
    static void LogEvent(const std::string& name);

    // Layout fields shared by every panel.
    void SerializePartPanel(eng::Fields& f);
    // Remembers the palette rows' start and wires the palette, colour and
    // move buttons; tints the palette buttons with their colours.
    void WakePartPanel();

  private:
    void TintPaletteButtons();
    bool videoPending_ = false;
    double videoAskedAt_ = 0;
    uint64_t videoRequest_ = 0;
};
