#include "editor/PanelUI.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "editor/AvatarView.h"
#include "editor/BtChange_Sprite_Part.h"
#include "editor/BtCreateBubbleChat.h"
#include "editor/BtCreateSticker.h"
#include "editor/EditorHost.h"
#include "editor/ItemButton.h"
#include "editor/PanelCharacter.h"
#include "editor/PopupUnlockItem.h"
#include "editor/ViewPart.h"
#include "foundation/Data.h"
#include "foundation/SeamlessData.h"
#include "foundation/UiController.h"
#include "platform/Guard.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AnalyticsParams.h"
#include "services/VelaAnalytics.h"

ENG_REGISTER_COMPONENT(PanelUI);

eng::Ref<PanelUI> PanelUI::instance;

namespace {

constexpr int kLastUsageSlot = 33;
constexpr int kLastColorUsageSlot = 26;
constexpr int kLastRandomClearedSlot = 27;

void SetShown(const eng::Ref<eng::GameObject>& g, bool shown) {
    if (g && g->activeSelf() != shown) g->SetActive(shown);
}

bool Shown(const eng::Ref<eng::GameObject>& g) {
    return g && g->activeSelf();
}

VelaAnalytics* Analytics() {
    return VelaAnalytics::Instance();
}

// The colour a palette button passes: the layout's list, else its place.
int ColorOfButton(const std::vector<int>& indices, size_t k) {
    return k < indices.size() ? indices[k] : int(k);
}

}  // namespace

// ---- layout and waking ----

void PanelUI::Serialize(eng::Fields& f) {
    f("listViewPart", listViewPart);
    f("viewListColorEye", viewListColorEye);
    f("viewListColorHair", viewListColorHair);
    f("btNoColorEye", btNoColorEye);
    f("btNoColorHair", btNoColorHair);
    f("bgViewColor", bgViewColor);
    f("listBtColorEye", listBtColorEye);
    f("listBtColorHair", listBtColorHair);
    f("btChangePos", btChangePos);
    f("btCam", btCam);
    f("amountStepShowCam", amountStepShowCam);
    f("Focus1", Focus1);
    f("Focus2", Focus2);
    f("BtColorEyes", BtColorEyes);
    f("BtColorHairs", BtColorHairs);
    f("colorIndexEyes", colorIndexEyes);
    f("colorIndexHairs", colorIndexHairs);
    f("listBtChangeColor", listBtChangeColor);
    f("listPartRandom", listPartRandom);
    f("colorSelected", colorSelected);
    f("viewCountRandom", viewCountRandom);
    f("imgAds", imgAds);
    f("textCountRandomSkin", textCountRandomSkin);
    f("popupUnlockItem", popupUnlockItem);
    f("popupBonusCoin", popupBonusCoin);
    f("listBtOnOffWhenShowUnlockItem", listBtOnOffWhenShowUnlockItem);
    f("notiShowTextHair", notiShowTextHair);
    f("notiShowTextEye", notiShowTextEye);
    f("btBack", btBack);
    f("btFlip", btFlip);
    f("btRandomSkin", btRandomSkin);
}

void PanelUI::Awake() {
    instance = this;
    IPanelUI::Publish(this);
    inter_open_tap = Data::Inter_open_tap();
    try {
        dataLibrary = DataLibrary::GetInstanceFromData();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("PanelUI: the saved avatars cannot be read: ") + e.what());
        dataLibrary = DataLibrary{};
    }
    try {
        dataPremiumitems = Data::GetDataPremiumItems();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("PanelUI: the premium list cannot be read: ") + e.what());
        dataPremiumitems = DataPremiumitems{};
    }
    previewItem = Data::PreviewItem();
    GetIndexChar();
    Invoke("TakePanelCharacter", kTakeCanvasDelay, [this] { TakePanelCharacter(); });
    DataSprite();
    MaxSkinRandom = characterIndex == 3 ? 3 : 7;
    SetUIBtRandomSkin();
    if (listBtColorEye) posXListBtColorEye = listBtColorEye->transform().anchoredPosition().x;
    if (listBtColorHair) posXListBtColorHair = listBtColorHair->transform().anchoredPosition().x;
    WireButtons();
    TintPaletteButtons();
}

void PanelUI::Start() {
    OnViewPart(0);
}

void PanelUI::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void PanelUI::OnApplicationQuit() {
    SubmitEventUseItem();
    SubmitEventChangeColorItem();
}

void PanelUI::WireButtons() {
    auto wire = [this](const eng::Ref<eng::Button>& b, void (PanelUI::*handler)()) {
        if (b) b->onClick.Add([this, handler] { (this->*handler)(); }, this);
    };
    wire(btBack, &PanelUI::BtBack);
    wire(btFlip, &PanelUI::BtFlip);
    wire(btRandomSkin, &PanelUI::BtRandomSkin);
    if (listBtChangeColor.size() > 0 && listBtChangeColor[0])
        wire(listBtChangeColor[0]->GetComponent<eng::Button>(), &PanelUI::BtChooseColor);
    if (listBtChangeColor.size() > 1 && listBtChangeColor[1])
        wire(listBtChangeColor[1]->GetComponent<eng::Button>(), &PanelUI::BtReplaceColorHair);
    if (btChangePos) wire(btChangePos->GetComponent<eng::Button>(), &PanelUI::BtChangePosition);
    if (btCam) wire(btCam->GetComponent<eng::Button>(), &PanelUI::BtCamera);
    for (size_t k = 0; k < BtColorEyes.size(); ++k) {
        int c = ColorOfButton(colorIndexEyes, k);
        if (BtColorEyes[k]) BtColorEyes[k]->onClick.Add([this, c] { ChangeColorPart(c); }, this);
    }
    for (size_t k = 0; k < BtColorHairs.size(); ++k) {
        int c = ColorOfButton(colorIndexHairs, k);
        if (BtColorHairs[k]) BtColorHairs[k]->onClick.Add([this, c] { ChangeColorPart(c); }, this);
    }
}

// Each palette button shows its colour on its first child (its own image is
// the selection ring).
void PanelUI::TintPaletteButtons() {
    SeamlessData* seamless = SeamlessData::instance.get();
    if (!seamless) return;
    auto tint = [&](const std::vector<eng::Ref<eng::Button>>& buttons,
                    const std::vector<int>& indices) {
        for (size_t k = 0; k < buttons.size(); ++k) {
            if (!buttons[k]) continue;
            int c = ColorOfButton(indices, k);
            eng::GameObject* swatch = buttons[k]->gameObject()->GetChild(0);
            eng::Image* image = swatch ? swatch->GetComponent<eng::Image>() : nullptr;
            if (image && c >= 0 && size_t(c) < seamless->listColor.size())
                image->SetColor(seamless->listColor[size_t(c)]);
        }
    };
    tint(BtColorEyes, colorIndexEyes);
    tint(BtColorHairs, colorIndexHairs);
}

void PanelUI::SetEditedCharacter(const DataCharacter& record) {
    dataCharacter = record;
    editAvatar = true;
}

void PanelUI::SetFlipTarget(TypeItem type, int index) {
    if (type == TypeItem::sticker) {
        typeFlip = TypeFlip::sticker;
        indexStickerSelect = index;
    } else {
        typeFlip = TypeFlip::bubbleChat;
        indexBubbleChatSelect = index;
    }
}

// ---- names ----

std::string PanelUI::GetNamePart(int slot) {
    static const char* const names[kSlotCount] = {"skin",
                                                  "l_eye",
                                                  "r_eye",
                                                  "inner_l_eye",
                                                  "inner_r_eye",
                                                  "nose",
                                                  "mouth",
                                                  "eyebrow",
                                                  "face_decor",
                                                  "f_Hair",
                                                  "l_sideburn",
                                                  "r_sideburn",
                                                  "b_hair",
                                                  "l_braided",
                                                  "r_braided",
                                                  "chop_hair",
                                                  "outfit",
                                                  "necklace",
                                                  "mask",
                                                  "earrings",
                                                  "choker",
                                                  "eyeband ",
                                                  "glass",
                                                  "hat",
                                                  "wing",
                                                  "l_hand",
                                                  "r_hand",
                                                  "neon_sticker",
                                                  "sticker",
                                                  "decor_background",
                                                  "flat_background",
                                                  "gradient_background",
                                                  "pattern_background",
                                                  "bubble_chat"};
    if (slot < 0 || slot >= kSlotCount) return " ";
    return names[slot];
}

std::string PanelUI::GetNameChar(int indexChar) {
    static const char* const keys[6] = {"brown_haired_girl", "long_hair_girl", "yellow_haired_boy",
                                        "black_haired_girl", "gear_ronin",     "ember_wraith"};
    if (indexChar < 0 || indexChar > 5) return {};
    return keys[indexChar];
}

std::string PanelUI::ItemName(int keyTemplate, int slot, int item) const {
    if (!ConfigSprite) throw std::runtime_error("no UI configuration");
    if (slot < 0 || size_t(slot) >= ConfigSprite->listPart.size())
        throw std::runtime_error("no list for slot " + std::to_string(slot));
    if (item < 0) throw std::runtime_error("no item on slot " + std::to_string(slot));
    std::string name = ConfigSprite->listPart[size_t(slot)].SpriteName(size_t(item));
    if (name.empty())
        throw std::runtime_error("no sprite " + std::to_string(item) + " on slot " +
                                 std::to_string(slot));
    return GetNameChar(keyTemplate) + "/" + name;
}

std::string PanelUI::ConfigPath(int indexChar, bool mysteryBox) {
    return std::string(mysteryBox ? "DataConfigSpriteMysteyBox/Ui/DataCharacterUI/ConfigSpriteChar"
                                  : "DataScripttableObjects/Ui/DataCharacterUI/ConfigSpriteChar") +
           std::to_string(indexChar);
}

// ---- opening ----

void PanelUI::GetIndexChar() {
    SeamlessData* seamless = SeamlessData::instance.get();
    TypeViewCharacter mode =
        seamless ? seamless->typeViewCharacter : TypeViewCharacter::defaultCharacter;
    switch (mode) {
        case TypeViewCharacter::characterInLibrary: {
            const DataCharacter* found = dataLibrary.FindByID(seamless->IdCharacterSelected);
            if (!found) {
                eng::Log::Error("PanelUI: no saved avatar with ID " +
                                std::to_string(seamless->IdCharacterSelected) +
                                "; leaving the editor");
                ActionBack();
                return;
            }
            characterIndex = found->characterIndex;
            if (found->inMB) VelaFirebaseeMysteyBox = true;
            break;
        }
        case TypeViewCharacter::characterInMysteyBox:
            characterIndex = Data::CharacterSelected();
            VelaFirebaseeMysteyBox = true;
            break;
        case TypeViewCharacter::defaultCharacter:
        case TypeViewCharacter::characterInShop:
        default:
            characterIndex = Data::CharacterSelected();
            break;
    }
}

void PanelUI::DataSprite() {
    ConfigSprite =
        ConfigSpriteCharacterUI::Load(ConfigPath(characterIndex, VelaFirebaseeMysteyBox));
    if (!ConfigSprite)
        eng::Log::Error("PanelUI: no UI configuration at " +
                        ConfigPath(characterIndex, VelaFirebaseeMysteyBox));
}

void PanelUI::TakePanelCharacter() {
    panelCharacter = PanelCharacter::instance;
}

// ---- grids and tabs ----

ViewPart* PanelUI::GridOnView() const {
    if (indexPartView < 0 || size_t(indexPartView) >= listViewPart.size()) return nullptr;
    return listViewPart[size_t(indexPartView)].get();
}

void PanelUI::OnViewPart(int slot) {
    try {
        indexPartView = slot;
        for (auto& grid : listViewPart)
            if (grid) SetShown(eng::Ref<eng::GameObject>(grid->gameObject()), false);
        if (slot < 0 || size_t(slot) >= listViewPart.size() || !listViewPart[size_t(slot)])
            throw std::runtime_error("no grid for slot " + std::to_string(slot));
        listViewPart[size_t(slot)]->gameObject()->SetActive(true);
        EditorHost::Get().SubmitEventClickBt("button_show_" + GetNamePart(slot));
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("PanelUI: ") + e.what() + "; leaving the editor");
        ActionBack();
    }
}

namespace {
void PutMarker(const eng::Ref<eng::GameObject>& marker, eng::GameObject* button) {
    if (!marker || !button) return;
    marker->SetParent(button, false);
    marker->transform().SetPosition(button->transform().position());
    if (!marker->activeSelf()) marker->SetActive(true);
}
}  // namespace

void PanelUI::SetPosFocus1(eng::GameObject* button) {
    PutMarker(Focus1, button);
}

void PanelUI::SetPosFocus2_1(eng::GameObject* button) {
    PutMarker(Focus2, button);
}

void PanelUI::SetCompleteEditPart(int slot) {
    if (slot >= 0 && size_t(slot) < checkCompleteEditPart.size())
        checkCompleteEditPart[size_t(slot)] = true;
}

int PanelUI::CountSpriteOfPart(int slot) const {
    if (!ConfigSprite || slot < 0 || size_t(slot) >= ConfigSprite->listPart.size()) return 0;
    return int(ConfigSprite->listPart[size_t(slot)].listSprite.size());
}

int PanelUI::GetIndexSpritePart(int slot) const {
    if (!panelCharacter) throw std::runtime_error("no avatar canvas");
    if (slot < 0 || slot >= AvatarView::kSlotCount)
        throw std::runtime_error("slot " + std::to_string(slot) + " is not a part slot");
    return panelCharacter->indexPartSave[size_t(slot)];
}

void PanelUI::SetSpriteIconBt(eng::Image* icon, int slot, int item) const {
    if (!icon) throw std::runtime_error("no icon");
    if (!ConfigSprite || slot < 0 || size_t(slot) >= ConfigSprite->listPart.size())
        throw std::runtime_error("no UI list for slot " + std::to_string(slot));
    const auto& sprites = ConfigSprite->listPart[size_t(slot)].listSprite;
    if (item < 0 || size_t(item) >= sprites.size())
        throw std::runtime_error("no sprite " + std::to_string(item) + " on slot " +
                                 std::to_string(slot));
    icon->SetSprite(eng::Resources::LoadSprite(sprites[size_t(item)]));
}

void PanelUI::SetSpriteIconViewChangePos(eng::Image* icon) const {
    SetSpriteIconBt(icon, indexPartView, GetIndexSpritePart(indexPartView));
}

bool PanelUI::ItemUnlocked(int slot, int item) const {
    int32_t stored = Data::GetStatusItemPart(characterIndex, slot, item, VelaFirebaseeMysteyBox);
    if (stored == 1) return true;
    if (stored == 0) return false;
    if (!ConfigSprite || slot < 0 || size_t(slot) >= ConfigSprite->listPart.size())
        throw std::runtime_error("no UI list for slot " + std::to_string(slot));
    const auto& defaults = ConfigSprite->listPart[size_t(slot)].statusUnlockItem;
    if (item < 0 || size_t(item) >= defaults.size())
        throw std::runtime_error("no default lock for item " + std::to_string(item) + " of slot " +
                                 std::to_string(slot));
    return defaults[size_t(item)];
}

bool PanelUI::PartUnlocked(int slot) const {
    int32_t stored = Data::GetStatusPart(characterIndex, slot);
    if (stored == 1) return true;
    if (stored == 0) return false;
    if (!ConfigSprite || slot < 0 || size_t(slot) >= ConfigSprite->listPart.size())
        throw std::runtime_error("no UI list for slot " + std::to_string(slot));
    return ConfigSprite->listPart[size_t(slot)].unlockPart;
}

void PanelUI::UnlockPart(int slot) {
    Data::SetStatusPart(characterIndex, slot, 1);
}

void PanelUI::PlaySoundClick() {
    if (SeamlessData::instance) SeamlessData::instance->PlaySoundClick();
}

// ---- rewarded requests ----

bool PanelUI::VideoPending() const {
    return videoPending_ && eng::Time::realtimeSinceStartup() - videoAskedAt_ < kVideoAnswerSeconds;
}

bool PanelUI::RequestVideo(eng::Behaviour* requester, const std::string& rewardType,
                           std::function<void()> onReward, const std::string& position) {
    if (VideoPending()) return false;
    videoPending_ = true;
    videoAskedAt_ = eng::Time::realtimeSinceStartup();
    uint64_t id = ++videoRequest_;
    eng::Ref<PanelUI> panel(this);
    eng::Ref<eng::Behaviour> who(requester);
    EditorHost::Get().ShowVideo(
        [panel, who, id, onReward = std::move(onReward)] {
            if (!panel) return;
            if (panel->videoRequest_ == id) panel->videoPending_ = false;
            if (!who) return;
            if (onReward) onReward();
        },
        position, rewardType);
    return true;
}

// ---- unlock road ----

void PanelUI::UnlockItem(int slot, int item, const std::string& unlockType) {
    eng::Guard("PanelUI::UnlockItem", [&] {
        Data::SetStatusItemPart(characterIndex, slot, item, 1, VelaFirebaseeMysteyBox);
        std::string id = ItemName(characterIndex, slot, item);
        if (VelaAnalytics* a = Analytics())
            a->LogEvent("item_unlock", VelaToolKit::TextParams{{"unlock_type", unlockType},
                                                               {"position", "mode_avatar"},
                                                               {"item_id", id}});
    });
}

void PanelUI::SubmitEventUnlockVideo(int slot, int item) {
    eng::Guard("PanelUI::SubmitEventUnlockVideo", [&] {
        std::string name = ItemName(std::min(characterIndex, 5), slot, item);
        if (VelaAnalytics* a = Analytics()) a->LogEvent("video_element", "item_name", name);
    });
}

void PanelUI::ReplayUnlockedTap(int slot, int item) {
    ViewPart* grid = slot >= 0 && size_t(slot) < listViewPart.size()
                         ? listViewPart[size_t(slot)].get()
                         : nullptr;
    if (!grid) return;
    auto* button = dynamic_cast<ItemButton*>(grid->ButtonOf(item));
    if (!button) return;
    button->SetUnlock(true);
    button->OnTap();
}

void PanelUI::UnlockItemByCoin(int slot, int item) {
    PopupUnlockItem* popup =
        popupUnlockItem ? popupUnlockItem->GetComponent<PopupUnlockItem>() : nullptr;
    int price = popup ? popup->priceItem : PopupUnlockItem::kDefaultPrice;
    if (Data::CountCoin() < price) return;
    UnlockItem(slot, item, "coin");
    ReplayUnlockedTap(slot, item);
    Data::SetCountCoin(Data::CountCoin() - price);
    if (popup) popup->OffMe();
    SubmitEventUnlockVideo(slot, item);
}

void PanelUI::UnlockItemByVideo(int slot, int item) {
    cacheIndexPart = slot;
    cacheIndexItem = item;
    RequestVideo(this, "unlock_item", [this, slot, item] {
        UnlockItem(slot, item, "video");
        ReplayUnlockedTap(slot, item);
        if (popupUnlockItem)
            if (auto* popup = popupUnlockItem->GetComponent<PopupUnlockItem>()) popup->OffMe();
        SubmitEventUnlockVideo(slot, item);
    });
}

void PanelUI::OnPopupUnlockItem(int slot, int item) {
    OffBtWhenSUI();
    if (!popupUnlockItem) return;
    popupUnlockItem->SetActive(true);
    if (auto* popup = popupUnlockItem->GetComponent<PopupUnlockItem>()) {
        popup->SetValue(slot, item);
        if (popup->previewItem && panelCharacter) panelCharacter->TrySetSpritePart(slot, item);
    }
}

void PanelUI::OffBtWhenSUI() {
    statusBt.clear();
    for (auto& g : listBtOnOffWhenShowUnlockItem) {
        statusBt.push_back(g && g->activeSelf());
        SetShown(g, false);
    }
}

void PanelUI::OnBtWhenSUI() {
    for (size_t k = 0; k < listBtOnOffWhenShowUnlockItem.size() && k < statusBt.size(); ++k)
        SetShown(listBtOnOffWhenShowUnlockItem[k], statusBt[k]);
}

// ---- palettes ----

void PanelUI::OnBtChangeColor() {
    if (characterIndex == 4 || characterIndex == 5) return;
    if (!listBtChangeColor.empty()) SetShown(listBtChangeColor[0], true);
    if (colorOn) MoveBackViewColor();
    MoveRightViewColor();
}

void PanelUI::OffBtChangeColor() {
    for (auto& b : listBtChangeColor) SetShown(b, false);
    MoveBackViewColor();
}

void PanelUI::MoveRightViewColor() {
    eng::Guard("PanelUI::MoveRightViewColor", [&] {
        bool eye = indexPartView < kFirstHairPaletteSlot;
        SetShown(eye ? viewListColorEye : viewListColorHair, true);
        SetShown(eye ? btNoColorEye : btNoColorHair, true);
        SetShown(eye ? viewListColorHair : viewListColorEye, false);
        SetShown(eye ? btNoColorHair : btNoColorEye, false);
        const eng::Ref<eng::GameObject>& row = eye ? listBtColorEye : listBtColorHair;
        if (row) {
            eng::Vec2 p = row->transform().anchoredPosition();
            row->transform().SetAnchoredPosition(
                {eye ? posXListBtColorEye : posXListBtColorHair, p.y});
        }
        colorOn = true;
        if (!panelCharacter) throw std::runtime_error("no avatar canvas");
        int c = panelCharacter->indexSaveColor[size_t(std::clamp(indexPartView, 0, 33))];
        int button = eye ? std::max(c, 0) : (c >= 12 ? c - 11 : std::max(c, 0));
        SetPosFocusColor(eye, button);
        SetShown(bgViewColor, true);
    });
}

void PanelUI::MoveBackViewColor() {
    SetShown(viewListColorEye, false);
    SetShown(viewListColorHair, false);
    SetShown(btNoColorEye, false);
    SetShown(btNoColorHair, false);
    if (listBtChangeColor.size() > 1) SetShown(listBtChangeColor[1], false);
    SetShown(bgViewColor, false);
    colorOn = false;
}

void PanelUI::BtChooseColor() {
    PlaySoundClick();
    if (colorOn)
        MoveBackViewColor();
    else
        MoveRightViewColor();
    EditorHost::Get().SubmitEventClickBt("button_choose_color");
}

void PanelUI::ChangeColorPart(int c) {
    PlaySoundClick();
    eng::Guard("PanelUI::ChangeColorPart", [&] {
        if (!panelCharacter) throw std::runtime_error("no avatar canvas");
        int slot = indexPartView;
        int variant = AvatarView::SetValueIndexPartNew(slot);
        if (slot <= 2)
            panelCharacter->SetColorEye(slot, variant, c);
        else
            panelCharacter->SetColorHair(slot, variant, c);
        bool eyeShown = Shown(viewListColorEye);
        SetPosFocusColor(eyeShown, eyeShown ? c : (c < 1 ? c : c - 11));
        if (listBtChangeColor.size() > 1) SetShown(listBtChangeColor[1], true);
        if (slot > 2) {
            if (!Data::ShowTextColorHair()) {
                Data::SetShowTextColorHair(true);
                ShowHint(notiShowTextHair, "HideHintHair");
            }
        } else if (!Data::ShowTextColorEye()) {
            Data::SetShowTextColorEye(true);
            ShowHint(notiShowTextEye, "HideHintEye");
        }
    });
}

void PanelUI::SetPosFocusColor(bool eye, int index) {
    const auto& row = eye ? BtColorEyes : BtColorHairs;
    for (size_t k = 0; k < row.size(); ++k) {
        if (!row[k]) continue;
        row[k]->transform().SetLocalScale({1, 1});
        if (k > 0)
            if (auto* image = row[k]->GetComponent<eng::Image>())
                image->SetColor(eng::Color::White());
    }
    if (index >= 0 && size_t(index) < row.size() && row[size_t(index)]) {
        row[size_t(index)]->transform().SetLocalScale({kSelectedColorScale, kSelectedColorScale});
        if (auto* image = row[size_t(index)]->GetComponent<eng::Image>())
            image->SetColor(colorSelected);
    }
    for (const auto* list : {&BtColorEyes, &BtColorHairs})
        if (!list->empty() && list->front())
            if (auto* image = list->front()->GetComponent<eng::Image>())
                image->SetColor(eng::Color::White());
}

void PanelUI::ShowHint(const eng::Ref<eng::GameObject>& hint, const std::string& hideCall) {
    if (!hint) return;
    hint->SetActive(true);
    eng::Ref<eng::GameObject> target = hint;
    eng::Tweens::Scale(hint->transform(), 1.f, kHintShowSeconds)
        .SetEase(eng::Ease::Linear)
        .OnComplete([this, target, hideCall] {
            CancelInvoke(hideCall);
            Invoke(hideCall, kHintStaySeconds, [target] {
                if (target)
                    eng::Tweens::Scale(target->transform(), 0.f, kHintHideSeconds)
                        .SetEase(eng::Ease::Linear);
            });
        });
}

void PanelUI::BtReplaceColorHair() {
    PlaySoundClick();
    eng::Guard("PanelUI::BtReplaceColorHair", [&] {
        if (!panelCharacter) throw std::runtime_error("no avatar canvas");
        panelCharacter->ReplaceColorHair(indexPartView);
    });
    EditorHost::Get().SubmitEventClickBt("button_replace_color_hair");
}

// ---- top bar ----

void PanelUI::BtFlip() {
    PlaySoundClick();
    if (panelCharacter) {
        if (typeFlip == TypeFlip::sticker)
            panelCharacter->FlipSticker(indexStickerSelect);
        else
            panelCharacter->FlipBubbleChat(indexBubbleChatSelect);
    }
    EditorHost::Get().SubmitEventClickBt("button_flip");
}

void PanelUI::SetUIBtRandomSkin() {
    int n = Data::CountRandomSkin();
    if (n <= 0) {
        SetShown(viewCountRandom, false);
        SetShown(imgAds, true);
    } else {
        SetShown(imgAds, false);
        SetShown(viewCountRandom, true);
        if (textCountRandomSkin) textCountRandomSkin->SetText(std::to_string(n));
    }
}

void PanelUI::BtRandomSkin() {
    if (VideoPending()) return;
    PlaySoundClick();
    LogEvent("doll_random");
    int n = Data::CountRandomSkin();
    if (n <= 0) {
        RequestVideo(this, "random_skin", [this] { ActionRadomSKin(); });
    } else {
        Data::SetCountRandomSkin(n - 1);
        ActionRadomSKin();
        SetUIBtRandomSkin();
        OnBtCam();
    }
    EditorHost::Get().SubmitEventClickBt("button_random_skin");
}

void PanelUI::ActionRadomSKin() {
    eng::Guard("PanelUI::ActionRadomSKin", [&] {
        int r = eng::Random::Range(1, MaxSkinRandom);
        if (r == oldIndexRandomSkin) r = eng::Random::Range(1, MaxSkinRandom);
        oldIndexRandomSkin = r;
        if (!panelCharacter) throw std::runtime_error("no avatar canvas");
        for (int s = 1; s <= kLastRandomClearedSlot; ++s) panelCharacter->SetSpritePart(s, -1);
        for (int s : listPartRandom) panelCharacter->SetSpritePart(s, r);
        OnBtCam();
    });
}

void PanelUI::OnBtCam() {
    if (countCompleteStep >= amountStepShowCam && btCam && !btCam->activeSelf())
        btCam->SetActive(true);
}

void PanelUI::OffBtCam() {
    SetShown(btCam, false);
}

void PanelUI::OnBtChangePos() {
    ViewPart* grid = GridOnView();
    if (grid && grid->showChangePos && !setBtChangePos) {
        SetShown(btChangePos, true);
        setBtChangePos = true;
    }
}

void PanelUI::OffBtChangePos() {
    setBtChangePos = false;
    SetShown(btChangePos, false);
}

void PanelUI::BtChangePosition() {
    PlaySoundClick();
    if (ViewPart* grid = GridOnView()) grid->CreateViewChangePos();
    OffBtChangePos();
    EditorHost::Get().SubmitEventClickBt("button_change_position");
    LogEvent("doll_navigation");
}

void PanelUI::BtCamera() {
    PlaySoundClick();
    if (panelCharacter) {
        panelCharacter->GetData();
        snapshotTaken_ = true;
    }
    if (UiController::instance) {
        UiController::instance->ClosePopupUi();
        UiController::instance->OpenPopupSavePicture();
    }
    EditorHost::Get().SubmitEventClickBt("button_camera");
    LogEvent("doll_preview");
}

// ---- leaving ----

void PanelUI::BtBack() {
    PlaySoundClick();
    if (UiController::instance) UiController::instance->OpenPopupExit();
}

void PanelUI::ActionBack() {
    SubmitEventUseItem();
    SubmitEventChangeColorItem();
    // Only a snapshot of this visit numbered items that were never saved.
    if (snapshotTaken_ && panelCharacter) Data::SetCountIdItem(panelCharacter->oldCountIdItem);
    if (SeamlessData* seamless = SeamlessData::instance.get()) {
        seamless->onPopupStart = true;
        seamless->showBattleInvite = false;
    }
    EditorHost::Get().ForceStartGame();
}

void PanelUI::SubmitEventUseItem() {
    if (submitEventNameitem) return;
    submitEventNameitem = true;
    eng::Guard("PanelUI::SubmitEventUseItem", [&] {
        for (int s = 1; s <= kLastUsageSlot; ++s) {
            if (s == AvatarView::kFlatBackground || s == AvatarView::kGradientBackground) continue;
            if (!checkCompleteEditPart[size_t(s)]) continue;
            std::string name = ItemName(std::min(characterIndex, 5), s, GetIndexSpritePart(s));
            if (VelaAnalytics* a = Analytics())
                a->LogEvent("used_element",
                            VelaToolKit::TextParams{{"game_mode", "avatar"}, {"item_name", name}});
        }
    });
}

void PanelUI::SubmitEventChangeColorItem() {
    if (submitEventChangeColor) return;
    submitEventChangeColor = true;
    eng::Guard("PanelUI::SubmitEventChangeColorItem", [&] {
        for (int s = 1; s <= kLastColorUsageSlot; ++s) {
            if (!checkCompleteEditPart[size_t(s)]) continue;
            if (!panelCharacter) throw std::runtime_error("no avatar canvas");
            if (panelCharacter->indexSaveColor[size_t(s)] < 0) continue;
            std::string name = ItemName(characterIndex, s, GetIndexSpritePart(s));
            if (VelaAnalytics* a = Analytics())
                a->LogEvent("item_change_color",
                            VelaToolKit::TextParams{{"game_mode", "avatar"}, {"item_id", name}});
        }
    });
}

void PanelUI::LogEvent(const std::string& name) {
    if (VelaAnalytics* a = Analytics()) a->LogEvent(name);
}
