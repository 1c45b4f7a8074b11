/*
 * Runs the shop's three confirm panels and hands out its avatars. Opening a panel records the
 * chosen product, and the panel's buttons pass the purchase on to that product's cell through
 * Selected. ReturnReward unlocks an avatar's parts and SaveAvatar adds a copy of it to the
 * player's collection; both write through Grant and show their result only if it succeeded. Stored
 * data is read again at each use, and damaged button states are replaced by defaults for display
 * but not written over.
 */
#include "rewards/ShopController.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "editor/PopupFunction.h"
#include "editor/ViewArchive.h"
#include "foundation/Data.h"
#include "foundation/SeamlessData.h"
#include "foundation/records/DataLibrary.h"
#include "platform/GameObject.h"
#include "platform/Guard.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "rewards/BtWatchVideoInShop.h"
#include "rewards/NotGrantedNotice.h"
#include "rewards/PopupConfirmInShop.h"

ENG_REGISTER_COMPONENT(ShopController);

namespace {

const char* const kListLine = "=>> jsonAvatar.listCharacter: ";

}  // namespace

// Reads {"product": [{"sprite": [paths]}]}. Data of another shape gives an empty table rather than
// an error.
ConfigShop ConfigShop::FromJson(const eng::Json& data) {
    ConfigShop config;
    auto products = data.is_object() ? data.find("product") : data.end();
    if (!data.is_object() || products == data.end() || !products->is_array()) return config;
    for (const auto& p : *products) {
        ListSpriteProduct entry;
        auto sprites = p.is_object() ? p.find("sprite") : p.end();
        if (p.is_object() && sprites != p.end() && sprites->is_array())
            for (const auto& s : *sprites) {
                eng::SpritePtr sprite =
                    s.is_string() ? eng::Resources::LoadSprite(s.get<std::string>()) : nullptr;
                if (!sprite) eng::Log::Error("ConfigShop: no sprite " + s.dump());
                // A missing sprite is kept as null so that the ones after it hold their positions,
                // which OnPopupGR matches to the popup's images.
                entry.sprite.push_back(std::move(sprite));
            }
        // Added even when the entry is malformed and has no sprites, since products are found by
        // their position.
        config.product.push_back(std::move(entry));
    }
    return config;
}

// Returns a reference, so an unknown index needs an empty list that outlives the call, hence the
// static. A reference into product lasts only until configShop is assigned again.
const std::vector<eng::SpritePtr>& ConfigShop::SpritesOf(int index) const {
    static const std::vector<eng::SpritePtr> none;
    return index >= 0 && size_t(index) < product.size() ? product[size_t(index)].sprite : none;
}

void ShopController::Serialize(eng::Fields& f) {
    f("listImgInPGR", listImgInPGR);
    f("popupRW", popupRW);
    f("btCloseRW", btCloseRW);
    f("configShop", configShopData_);
    f("confirmBuyItem", confirmBuyItem);
    f("confirmBuySave", confirmBuySave);
    f("confirmBuyTryOut", confirmBuyTryOut);
    f("listProduct", listProduct);
}

void ShopController::Awake() {
    // The table is named by its data asset path, or written inline.
    if (configShopData_.is_string()) {
        const std::string path = configShopData_.get<std::string>();
        auto data = eng::Resources::LoadJson(path);
        if (data)
            configShop = ConfigShop::FromJson(*data);
        else
            eng::Log::Error("ShopController: no shop table " + path);
    } else {
        configShop = ConfigShop::FromJson(configShopData_);
    }
    // Connects one panel's buttons to its three handlers; a missing panel or button is skipped.
    // The member pointers are captured by value because the parameters are gone by the time a
    // button is pressed.
    auto wire = [this](const eng::Ref<PopupConfirmInShop>& panel, void (ShopController::*video)(),
                       void (ShopController::*coin)(), void (ShopController::*off)()) {
        if (!panel) return;
        if (panel->btVideo) panel->btVideo->onClick.Add([this, video] { (this->*video)(); }, this);
        if (panel->btCoin) panel->btCoin->onClick.Add([this, coin] { (this->*coin)(); }, this);
        if (panel->btClose) panel->btClose->onClick.Add([this, off] { (this->*off)(); }, this);
    };
    wire(confirmBuyItem, &ShopController::BuyItemByVideo, &ShopController::BuyItemByCoin,
         &ShopController::OffConfirmBuyItem);
    wire(confirmBuySave, &ShopController::BuySaveByVideo, &ShopController::BuySaveByCoin,
         &ShopController::OffConfirmBuySave);
    wire(confirmBuyTryOut, &ShopController::BuyTryOutByVideo, &ShopController::BuyTryOutByCoin,
         &ShopController::OffConfirmBuyTryOut);
    if (btCloseRW) btCloseRW->onClick.Add([this] { ClosePopupRW(); }, this);
}

void ShopController::Start() {
    eng::Log::Info(kListLine + Data::DataAvatarShop());
}

// Gives a status that has at least as many entries as the defaults, whatever was stored. It does
// not write the result back.
StatusBtShop ShopController::ReadStatus() {
    StatusBtShop status;
    try {
        status = Data::GetStatusBtShop();
    } catch (const std::exception& e) {
        // The stored text stays; purchase steps refuse to write over it.
        eng::Log::Error(std::string("ShopController: statusBtShop1 is damaged, using the default "
                                    "offers: ") +
                        e.what());
        return StatusBtShop{};
    }
    const StatusBtShop defaults;
    // Continues where the stored list ends: with 3 stored and 5 defaults, entries 3 and 4 are
    // added and the stored ones keep their values.
    for (size_t i = status.StatusBts.size(); i < defaults.StatusBts.size(); ++i)
        status.StatusBts.push_back(defaults.StatusBts[i]);
    return status;
}

// Asked before a purchase changes the status. The record is read merely to see whether that
// throws, and its value is dropped; on damage the player gets the notice and the answer is false.
bool ShopController::CanChangeStatus() {
    try {
        Data::GetStatusBtShop();
        return true;
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("ShopController: statusBtShop1 is damaged, nothing bought: ") +
                        e.what());
    }
    rewards::ShowNotGranted(gameObject(), notGranted_);
    return false;
}

namespace {

// Accepts null, so a panel that is not set in the content is passed over.
void Show(PopupConfirmInShop* panel, bool on) {
    if (panel) panel->gameObject()->SetActive(on);
}

}  // namespace

void ShopController::OnConfirmBuyItem(int limitVideo, int countWatched, int priceCoin, int index) {
    // Set before the panel shows, because its buttons act on whatever Selected finds. The three
    // panels share this one index, so the panel opened last decides the product.
    indexProductSelected = index;
    Show(confirmBuyItem.get(), true);
    SetUiPopupConfirmBuyItem(limitVideo, countWatched, priceCoin);
}
void ShopController::OnConfirmBuySave(int limitVideo, int countWatched, int priceCoin, int index) {
    indexProductSelected = index;
    Show(confirmBuySave.get(), true);
    SetUiPopupConfirmBuySave(limitVideo, countWatched, priceCoin);
}
void ShopController::OnConfirmBuyTryOut(int limitVideo, int countWatched, int priceCoin,
                                        int index) {
    indexProductSelected = index;
    Show(confirmBuyTryOut.get(), true);
    SetUiPopupConfirmBuyTryOut(limitVideo, countWatched, priceCoin);
}

// Refreshes the panel's numbers without touching the selection or whether the panel is shown.
void ShopController::SetUiPopupConfirmBuyItem(int limitVideo, int countWatched, int priceCoin) {
    if (confirmBuyItem) confirmBuyItem->SetUiBt(limitVideo, countWatched, priceCoin);
}
void ShopController::SetUiPopupConfirmBuySave(int limitVideo, int countWatched, int priceCoin) {
    if (confirmBuySave) confirmBuySave->SetUiBt(limitVideo, countWatched, priceCoin);
}
void ShopController::SetUiPopupConfirmBuyTryOut(int limitVideo, int countWatched, int priceCoin) {
    if (confirmBuyTryOut) confirmBuyTryOut->SetUiBt(limitVideo, countWatched, priceCoin);
}

// Hides the panel only; indexProductSelected keeps its value.
void ShopController::OffConfirmBuyItem() {
    Show(confirmBuyItem.get(), false);
}
void ShopController::OffConfirmBuySave() {
    Show(confirmBuySave.get(), false);
}
void ShopController::OffConfirmBuyTryOut() {
    Show(confirmBuyTryOut.get(), false);
}

// Null for an index out of range as well as for an empty list entry, so the handlers below need
// just one test. A negative index turns into a huge size_t, but the first condition rejects it
// before i is used.
BtWatchVideoInShop* ShopController::Selected() const {
    size_t i = size_t(indexProductSelected);
    return indexProductSelected >= 0 && i < listProduct.size() ? listProduct[i].get() : nullptr;
}

// The six handlers from here on hold no purchase logic: the cell does the work, and without a
// selected cell the press does nothing.
void ShopController::BuyItemByVideo() {
    if (BtWatchVideoInShop* cell = Selected()) cell->BuyItemBuyVideo();
}
void ShopController::BuyItemByCoin() {
    if (BtWatchVideoInShop* cell = Selected()) cell->BuyItemByCoin();
}
void ShopController::BuyTryOutByVideo() {
    if (BtWatchVideoInShop* cell = Selected()) cell->BuyTryOutByVideo();
}
void ShopController::BuyTryOutByCoin() {
    if (BtWatchVideoInShop* cell = Selected()) cell->BuyTryOutByCoin();
}
void ShopController::BuySaveByVideo() {
    if (BtWatchVideoInShop* cell = Selected()) cell->BuySaveByVideo();
}
void ShopController::BuySaveByCoin() {
    if (BtWatchVideoInShop* cell = Selected()) cell->BuySaveByCoin();
}

void ShopController::ReturnReward(int index) {
    if (index < 0 || index > 9) return;
    // The popup waits for the write, so a reward that could not be stored is not shown as
    // received.
    if (!Grant([index] { return UnlockAvatarShop(index, 0); })) return;
    OnPopupGR(index);
}

bool ShopController::Grant(const std::function<bool()>& write) {
    // notGranted_ is shared with CanChangeStatus, so both paths refer to the same notice.
    return rewards::GrantOrTell(write, gameObject(), notGranted_);
}

// Marks each part the avatar uses with status 1. A negative entry means no part at that position:
// {4, -1, 2} sets item 4 for part 0 and item 2 for part 2. The second parameter is unnamed and has
// no effect. The lambda returns nothing, so the result comes from eng::Guard.
bool ShopController::UnlockAvatarShop(int indexAvatar, int) {
    return eng::Guard("ShopController::UnlockAvatarShop", [&] {
        // Throws for an unknown avatar before any part has been written.
        const DataCharacter avatar = GetDataChar(indexAvatar);
        for (size_t s = 0; s < avatar.indexSpritePart.size(); ++s)
            if (avatar.indexSpritePart[s] >= 0)
                Data::SetStatusItemPart(avatar.characterIndex, int(s), avatar.indexSpritePart[s], 1,
                                        false);
    });
}

void ShopController::OnPopupGR(int index) {
    if (popupRW) popupRW->SetActive(true);
    const std::vector<eng::SpritePtr>& sprites = configShop.SpritesOf(index);
    // Runs to the end of the shorter list, so an index with no sprites leaves the images as they
    // were.
    for (size_t k = 0; k < listImgInPGR.size() && k < sprites.size(); ++k)
        if (listImgInPGR[k]) listImgInPGR[k]->SetSprite(sprites[k]);
}

void ShopController::ClosePopupRW() {
    PlaySoundClick();
    if (popupRW) popupRW->SetActive(false);
}

// Returns a copy from a fresh read of the shop's record, so the caller may change it without
// touching the shop's avatar. Throws if the index is not in the list.
DataCharacter ShopController::GetDataChar(int indexAvatar) {
    // No record counts as an empty library, which makes any index fail the range test below.
    const DataLibrary shop =
        Data::ReadRecord<DataLibrary>(Data::DataAvatarShop()).value_or(DataLibrary{});
    eng::Log::Info(kListLine + std::to_string(shop.listCharacter.size()));
    if (indexAvatar < 0 || size_t(indexAvatar) >= shop.listCharacter.size())
        throw std::out_of_range("the shop has no avatar " + std::to_string(indexAvatar));
    return shop.listCharacter[size_t(indexAvatar)];
}

void ShopController::SaveAvatar(int indexAvatar) {
    if (!Grant([indexAvatar] { return StoreAvatarCopy(indexAvatar); })) return;
    ShowArchive();
}

// Adds the avatar to the collection under a new ID of its own. SaveAvatar runs it inside Grant, so
// the counter and the collection belong to one write.
bool ShopController::StoreAvatarCopy(int indexAvatar) {
    return eng::Guard("ShopController::SaveAvatar", [&] {
        DataCharacter avatar = GetDataChar(indexAvatar);
        // Read before the ID is taken, so a damaged collection costs no ID.
        DataLibrary library = DataLibrary::GetInstanceFromData();
        const int32_t last = Data::CountIdCharacter();
        // Tested before the addition, as signed overflow is undefined behaviour.
        if (last == std::numeric_limits<int32_t>::max())
            throw std::overflow_error("no avatar IDs left");
        const int32_t id = last + 1;
        // The counter holds the last ID given out: from 7, the copy gets 8 and 8 is stored.
        Data::SetCountIdCharacter(id);
        avatar.ID = id;
        library.Append(std::move(avatar));
        DataLibrary::SaveCharactersData(library);
    });
}

void ShopController::ShowArchive() {
    // The hub is called first and ViewArchive::instance is looked up afterwards, so a view that
    // appears during that call is found. Either may be absent.
    if (PopupFunction* hub = PopupFunction::instance.get()) hub->OnTapArchive();
    if (ViewArchive* archive = ViewArchive::instance.get()) archive->DelayReloadView();
}

void ShopController::PlaySoundClick() {
    // Without a SeamlessData instance the click is silent and the caller carries on.
    if (SeamlessData* sd = SeamlessData::instance.get()) sd->PlaySoundClick();
}
