/*
 * Runs a prize roulette from click to reward panel. ActionSpin draws the whole roulette in
 * advance, stores its last cell as pending and starts RandomBox, which replays the plan; its end
 * callback calls SearchItem to grant and show the prize, then EvaluateMode to pick the next
 * button. indexSelected links the steps: one number indexes the roulette cells, the prize table,
 * the avatar sprites and the boxed avatar list, so these must keep the same order. The pending
 * cell is stored before the routine starts and cleared in the transaction that stores the prizes.
 */
#include "rewards/PopupMysteyBox.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "editor/ViewArchive.h"
#include "foundation/Data.h"
#include "foundation/GameHost.h"
#include "foundation/SeamlessData.h"
#include "foundation/StartController.h"
#include "foundation/UiControllerStart.h"
#include "foundation/records/DataLibrary.h"
#include "platform/JsonRecord.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/tween/Tweens.h"
#include "rewards/NotGrantedNotice.h"
#include "rewards/QuitStamp.h"
#include "services/VelaAnalytics.h"

ENG_REGISTER_COMPONENT(PopupMysteyBox);

eng::Ref<PopupMysteyBox> PopupMysteyBox::instance;

void PopupMysteyBox::Serialize(eng::Fields& f) {
    eng::Json config;
    f("configMysteryBox", config);
    // The table may stand inline in the layout or be named by a path to a JSON asset; a path is
    // swapped for the asset's content before parsing.
    if (config.is_string()) {
        const std::string path = config.get<std::string>();
        auto asset = eng::Resources::LoadJson(path);
        if (asset)
            config = *asset;
        else
            eng::Log::Error("PopupMysteyBox: no table at " + path);
    }
    // A table that does not parse leaves configMysteryBox as it was. If that is empty, SelectedBox
    // finds nothing and SearchItem logs the missing prizes.
    if (auto table = ConfigMysteryBox::FromJson(config)) configMysteryBox = std::move(*table);
    f("mysteyRandoms", mysteyRandoms);
    f("spriteAvatar", spriteAvatar);
    f("btWishFree", btWishFree);
    f("btWishVideo", btWishVideo);
    f("popupWish", popupWish);
    f("textTimer", textTimer);
    f("rewardLack", rewardLack);
    f("imgItem", imgItem);
    f("rewardFull", rewardFull);
    f("imgAvatarFull", imgAvatarFull);
    f("btClose", btClose);
    f("btSave", btSave);
    f("btAccept", btAccept);
    f("btTry", btTry);
}

void PopupMysteyBox::Awake() {
    instance = this;
    // Read once per instance, so a change of the switch does not reach a popup that already
    // exists.
    wish_mysterybox = Data::wish_mysterybox();
    if (btWishFree) btWishFree->onClick.Add([this] { BtWishFree(); }, this);
    if (btWishVideo) btWishVideo->onClick.Add([this] { BtWishVideo(); }, this);
    if (btClose) btClose->onClick.Add([this] { BtClose(); }, this);
    if (btSave) btSave->onClick.Add([this] { BtSave(); }, this);
    for (auto& b : btAccept)
        if (b) b->onClick.Add([this] { BtAccept(); }, this);
    for (auto& b : btTry)
        if (b) b->onClick.Add([this] { BtTry(); }, this);
}

void PopupMysteyBox::OnEnable() {
    LogEvent("mystery_open");
    EvaluateMode();
    // A spin that was closed, quit or killed before its prize was stored is
    // granted now.
    const int pending = Data::PendingSpinMB();
    // Only the roulette's size is checked here; SearchItem checks the prize table itself. The
    // roulette is not replayed: the reward panel shows straight away.
    if (pending >= 0 && pending < int(mysteyRandoms.size())) {
        indexSelected = pending;
        SearchItem();
    } else if (pending >= 0) {
        // The content changed under it: drop it, or no spin could start again.
        eng::Log::Error("PopupMysteyBox: a pending spin on cell " + std::to_string(pending) +
                        " that the roulette does not have; dropped");
        Data::SetPendingSpinMB(-1);
    }
}

void PopupMysteyBox::OnDisable() {
    // Deactivation stopped the routines.
    stopWatchRunning_ = false;
    // RandomBox can no longer reach its end callback, so its state is undone here. Left set,
    // spinning_ would make ActionSpin refuse each later click, and the buttons would stay
    // disabled.
    spinning_ = false;
    SetSpinInteractable(true);
    StoreCountdown();
}

void PopupMysteyBox::OnDestroy() {
    // Clears the pointer only if it still names this popup, so a newer one that has already
    // registered itself is kept.
    if (instance.get() == this) instance = nullptr;
}

// A popup that is already inactive gets no OnDisable from SetActive(false), hence the direct call
// in the other branch.
void PopupMysteyBox::OnApplicationQuit() {
    // Deactivating stores the countdown.
    if (gameObject()->activeInHierarchy())
        gameObject()->SetActive(false);
    else
        StoreCountdown();
}

// ---- modes and countdown ----

void PopupMysteyBox::EvaluateMode() {
    // Until the first spin, or with the switch off, the box is free and the stored countdown is
    // not read.
    if (!wish_mysterybox || !Data::firstOpenSpin()) {
        FreeMode();
    } else {
        // A damaged value cannot lock the box for longer than one cooldown.
        timeStop = std::clamp(Data::secondsQuitSpin(), 0, kCooldownSeconds);
        // The stored seconds are reduced by what the quit stamp reports. With 86400 stored and
        // 3600 reported, 82800 remain and video mode starts; with 3000 stored, the result is -600
        // and the turn is free.
        secondsQuit = QuitStamp::Consume(QuitStamp::kDealSeconds);
        timeStop -= secondsQuit;
        if (timeStop > 0) {
            isFreeTurn = false;
            if (btWishFree) btWishFree->gameObject()->SetActive(false);
            if (btWishVideo) btWishVideo->gameObject()->SetActive(true);
            StartStopWatch();
        } else {
            FreeMode();
        }
    }
    // Stored at once, so a run killed with the box open loses no elapsed time.
    StoreCountdown();
}

void PopupMysteyBox::FreeMode() {
    // A countdown still running would go on changing timeStop and show its label again, so it ends
    // before the label is hidden.
    if (stopWatchRunning_) {
        StopCoroutine(stopWatch_);
        stopWatchRunning_ = false;
    }
    if (textTimer) textTimer->gameObject()->SetActive(false);
    isFreeTurn = true;
    if (btWishFree) btWishFree->gameObject()->SetActive(true);
    if (btWishVideo) btWishVideo->gameObject()->SetActive(false);
}

void PopupMysteyBox::StartStopWatch() {
    // Two routines at once would each take a second off timeStop, and the countdown would run at
    // double speed.
    if (stopWatchRunning_) StopCoroutine(stopWatch_);
    stopWatchRunning_ = true;
    stopWatch_ = StartCoroutine(stopWatch());
}

std::string PopupMysteyBox::FormatTime(int hours, int minutes, int seconds) {
    // Three ints of at most 11 characters, two colons and the terminator need 36 bytes, so the
    // buffer holds whatever is passed in. Values above 99 are printed in full.
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", hours, minutes, seconds);
    return buf;
}

eng::Routine PopupMysteyBox::stopWatch() {
    if (textTimer) textTimer->gameObject()->SetActive(true);
    while (timeStop > 0) {
        // The second is taken off before the label is written, so 82800 first shows as 22:59:59:
        // 82799 / 3600 is 22, 82799 / 60 - 1320 is 59 and 82799 % 60 is 59.
        timeStop -= 1;
        hour = timeStop / 3600;
        min = timeStop / 60 - hour * 60;
        sec = timeStop % 60;
        if (textTimer) textTimer->SetText(FormatTime(hour, min, sec));
        co_await eng::WaitSeconds(1.f);
    }
    // The routine switches to a free turn itself. The flag goes down first so that FreeMode and
    // StartStopWatch do not later stop a routine that has ended.
    stopWatchRunning_ = false;
    if (textTimer) textTimer->gameObject()->SetActive(false);
    isFreeTurn = true;
    if (btWishFree) {
        btWishFree->gameObject()->SetActive(true);
        btWishFree->SetInteractable(true);
    }
    if (btWishVideo) btWishVideo->gameObject()->SetActive(false);
}

// Seconds left and quit stamp belong together: EvaluateMode subtracts the time reported for the
// stamp from the stored seconds, so writing just one of them would count time twice or not at all.
void PopupMysteyBox::StoreCountdown() {
    eng::PlayerPrefs::Transaction tx;
    Data::SetsecondsQuitSpin(timeStop);
    QuitStamp::Write(QuitStamp::kDealSeconds);
    tx.Commit();
}

// ---- spinning ----

void PopupMysteyBox::BtWishFree() {
    LogEvent("mystery_start", "type", "free");
    PlaySoundClick();
    ActionSpin();
}

void PopupMysteyBox::BtWishVideo() {
    LogEvent("mystery_start", "type", "purchase");
    PlaySoundClick();
    // The callback runs when the video reports back, and the popup may be gone by then. It
    // therefore holds a Ref and tests it instead of using this.
    eng::Ref<PopupMysteyBox> self(this);
    GameHost::Get().ShowVideo(
        [self] {
            if (self) self->ActionSpin();
        },
        "mysteybox", "item");
}

void PopupMysteyBox::ActionSpin() {
    // Disabled buttons alone do not prevent a second spin: a countdown that ends during a spin
    // enables the free button again, and a video callback comes in without a click.
    if (spinning_) return;
    if (mysteyRandoms.empty()) {
        eng::Log::Error("PopupMysteyBox: the roulette has no cells");
        return;
    }
    if (Data::PendingSpinMB() >= 0) {
        // Its prize could not be stored; a new spin would lose it.
        eng::Log::Error("PopupMysteyBox: a spin is still owed, no new one starts");
        return;
    }
    // Drawn before anything is stored, because the last entry is the cell the player is owed.
    const std::vector<int> plan = PlanRoulette();
    // From here the spin is owed: its cell, the first-spin flag and the
    // cooldown are kept together, so closing, quitting or a kill before the
    // prize shows grants it at the next opening.
    const bool startsCooldown = wish_mysterybox && isFreeTurn;
    bool stored = false;
    {
        eng::PlayerPrefs::Transaction tx;
        if (!Data::firstOpenSpin()) Data::SetfirstOpenSpin(true);
        // A free spin starts the whole cooldown at once; otherwise a countdown
        // that had run out would leave the box free for good.
        if (startsCooldown) {
            // StoreCountdown writes the member timeStop, so the full cooldown is put there just
            // for the call. The old value comes back at once, which leaves the running state
            // untouched if the commit fails.
            const int before = timeStop;
            timeStop = kCooldownSeconds;
            StoreCountdown();
            timeStop = before;
        }
        // Any value from 0 up marks an owed spin and -1 marks none. OnEnable reads this cell back
        // and grants from it.
        Data::SetPendingSpinMB(plan.back());
        stored = tx.Commit();
    }
    if (!stored) {
        eng::Log::Error("PopupMysteyBox: the spin could not be stored, none starts");
        return;
    }
    // The members follow only after a successful commit. They must change before the roulette
    // runs, since OnDisable stores timeStop and would otherwise overwrite the new cooldown with
    // the old seconds.
    if (startsCooldown) {
        isFreeTurn = false;
        timeStop = kCooldownSeconds;
    }
    plan_ = plan;
    OnContentRotation();
}

std::vector<int> PopupMysteyBox::PlanRoulette() const {
    // The same draws and timing as the roulette shows, made up front so the
    // cell is known (and stored) before the roulette starts.
    std::vector<int> plan;
    const int count = int(mysteyRandoms.size());
    // Starting from 0 means that with several cells the first highlight is never cell 0.
    int previous = 0;
    float elapsed = 0, delay = kFirstDelay;
    // Each step costs its delay plus the gap, and the delay grows by 0.03. With the default 5
    // seconds, 16 steps add up to 4.88, so a 17th is drawn and the roulette runs for about 5.44
    // seconds.
    while (elapsed < timeRandom) {
        int pick = eng::Random::Range(0, count);
        // With a single cell there is nothing else to move to.
        while (count > 1 && pick == previous) pick = eng::Random::Range(0, count);
        previous = pick;
        plan.push_back(pick);
        elapsed += delay + kHighlightGap;
        delay += kDelayStep;
    }
    // A timeRandom of zero or less draws nothing. One entry is still added, because ActionSpin and
    // RandomBox both call back() on the plan.
    if (plan.empty()) plan.push_back(previous);
    return plan;
}

void PopupMysteyBox::OnContentRotation() {
    SetSpinInteractable(false);
    spinning_ = true;
    StartCoroutine(RandomBox());
}

void PopupMysteyBox::SetSpinInteractable(bool on) {
    if (btWishFree) btWishFree->SetInteractable(on);
    if (btWishVideo) btWishVideo->SetInteractable(on);
}

eng::Routine PopupMysteyBox::RandomBox() {
    highlighted.clear();
    // Works on its own copy, so the steps stay fixed across the waits even if plan_ is assigned
    // again.
    const std::vector<int> plan = plan_;
    float delay = kFirstDelay;
    for (size_t step = 0; step < plan.size(); ++step) {
        co_await eng::WaitSeconds(delay);
        const int pick = plan[step];
        highlighted.push_back(pick);
        if (size_t(pick) < mysteyRandoms.size())
            if (MysteyRandom* cell = mysteyRandoms[size_t(pick)].get()) cell->ActionRandom();
        co_await eng::WaitSeconds(kHighlightGap);
        // Must grow exactly as in PlanRoulette, or the time shown no longer matches the time
        // planned.
        delay += kDelayStep;
    }
    indexSelected = plan.back();
    eng::Ref<PopupMysteyBox> self(this);
    // Runs after the cell's end animation, or at once when there is no cell. SearchItem comes
    // before EvaluateMode, so the prize is settled before the buttons switch; after a free spin
    // EvaluateMode finds the new cooldown and offers the video.
    auto done = [self] {
        if (!self) return;
        self->spinning_ = false;
        self->SetSpinInteractable(true);
        self->SearchItem();
        self->EvaluateMode();
    };
    MysteyRandom* cell = size_t(indexSelected) < mysteyRandoms.size()
                             ? mysteyRandoms[size_t(indexSelected)].get()
                             : nullptr;
    if (cell)
        cell->ActionEnd(done);
    else
        done();
}

// ---- prizes ----

const CharInBox* PopupMysteyBox::SelectedBox() const {
    if (indexSelected < 0 || size_t(indexSelected) >= configMysteryBox.charBox.size())
        return nullptr;
    return &configMysteryBox.charBox[size_t(indexSelected)];
}

void PopupMysteyBox::SearchItem() {
    indexItemReward.clear();
    const CharInBox* box = SelectedBox();
    if (!box) {
        eng::Log::Error("PopupMysteyBox: no prizes for cell " + std::to_string(indexSelected));
        // The debt is dropped here as well; kept, it would block ActionSpin for good on a cell
        // without prizes.
        Data::SetPendingSpinMB(-1);
        return;
    }
    // The upper bound is excluded, so k is 1, 2 or 3, matching the three item slots.
    const int k = eng::Random::Range(1, 4);
    std::vector<int> won;
    // The prizes and the end of the owed spin are kept together.
    eng::PlayerPrefs::Transaction tx;
    // Only the count is random; items are taken in table order, skipping owned ones. With five
    // items, 0 and 2 owned and k = 2, won becomes {1, 3}. With fewer unowned items than k, all of
    // them are won.
    for (size_t p = 0; p < box->items.size() && int(won.size()) < k; p++) {
        const ItemOfCharInBox& item = box->items[p];
        if (Data::GetStatusItemPart(box->indexChar, item.indexPart, item.indexItem, true) > 0)
            continue;
        Data::SetStatusItemPart(box->indexChar, item.indexPart, item.indexItem, 1, true);
        won.push_back(int(p));
    }
    Data::SetPendingSpinMB(-1);
    if (!tx.Commit()) {
        // Still owed: the next opening tries again.
        rewards::ShowNotGranted(gameObject(), notGranted_);
        return;
    }
    indexItemReward = std::move(won);
    // Nothing left to win means the whole avatar is shown. A box without items ends here too.
    getFullChar = indexItemReward.empty();
    ShowReward();
    if (popupWish) popupWish->OnHide();
}

void PopupMysteyBox::ShowReward() {
    if (getFullChar)
        ShowRewardFullChar();
    else
        ShowRewardItem();
}

void PopupMysteyBox::ScaleIn(eng::GameObject* panel) {
    if (!panel) return;
    panel->SetActive(true);
    eng::GameObject* child = panel->GetChild(0);
    if (!child) return;
    eng::RectTransform& t = child->transform();
    // A scale tween left from an earlier opening would fight the new one over the same transform.
    eng::Tweens::Kill(t);
    t.SetLocalScale({0, 0});
    eng::Tweens::Scale(t, 1.f, kRewardScaleIn).SetEase(eng::Ease::InSine);
}

void PopupMysteyBox::ShowRewardItem() {
    ScaleIn(rewardLack.get());
    // Slots filled by an earlier, larger win would otherwise stay visible beside the new items.
    for (auto& slot : imgItem)
        if (slot) slot->SetActive(false);
    const CharInBox* box = SelectedBox();
    for (size_t j = 0; j < indexItemReward.size() && j < imgItem.size(); j++) {
        eng::GameObject* slot = imgItem[j].get();
        if (!slot) continue;
        slot->SetActive(true);
        eng::GameObject* child = slot->GetChild(0);
        eng::Image* img = child ? child->GetComponent<eng::Image>() : nullptr;
        if (img && box) img->SetSprite(box->items[size_t(indexItemReward[j])].icon);
    }
}

void PopupMysteyBox::ShowRewardFullChar() {
    ScaleIn(rewardFull.get());
    if (imgAvatarFull && indexSelected >= 0 && size_t(indexSelected) < spriteAvatar.size())
        imgAvatarFull->SetSprite(spriteAvatar[size_t(indexSelected)]);
}

// A single item with status 0 or less makes this false; an empty item list counts as complete.
bool PopupMysteyBox::CharIsGeted() {
    const CharInBox* box = SelectedBox();
    if (!box) return false;
    for (const ItemOfCharInBox& item : box->items)
        if (Data::GetStatusItemPart(box->indexChar, item.indexPart, item.indexItem, true) <= 0)
            return false;
    return true;
}

void PopupMysteyBox::CheckUnlockFullItem() {
    if (CharIsGeted()) SaveCharBox();
}

std::optional<DataCharacter> PopupMysteyBox::GetDataChar() {
    try {
        // Both an unreadable list and a missing entry end as nullopt, so callers just return and
        // change nothing.
        auto box = Data::ReadRecord<DataLibrary>(Data::dataAvatarMysteyBox());
        if (box && indexSelected >= 0 && size_t(indexSelected) < box->listCharacter.size())
            return box->listCharacter[size_t(indexSelected)];
        eng::Log::Error("PopupMysteyBox: no boxed avatar " + std::to_string(indexSelected));
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("PopupMysteyBox: the boxed avatars are not readable: ") +
                        e.what());
    }
    return std::nullopt;
}

void PopupMysteyBox::SaveCharBox() {
    std::optional<DataCharacter> avatar = GetDataChar();
    if (!avatar) return;
    // The avatar's unlocks and its place in the collection are kept together.
    eng::PlayerPrefs::Transaction tx;
    // The position in indexSpritePart is the part and the value is the item in it; a negative
    // value unlocks nothing for that part.
    for (size_t s = 0; s < avatar->indexSpritePart.size(); s++)
        if (avatar->indexSpritePart[s] >= 0)
            Data::SetStatusItemPart(avatar->characterIndex, int(s), avatar->indexSpritePart[s], 1,
                                    true);
    // Cell 3 gets ID 10003. The ID depends only on the cell, so FindByID below recognises an
    // avatar saved before, and saving twice adds no duplicate. BtSave uses the same sum to show
    // it.
    const int32_t id = kBoxIdBase + indexSelected;
    DataLibrary library;
    try {
        library = DataLibrary::GetInstanceFromData();
    } catch (const std::exception& e) {
        // A damaged collection is kept as it is; nothing is written over it.
        eng::Log::Error(std::string("PopupMysteyBox: the collection is not readable, the avatar "
                                    "was not saved: ") +
                        e.what());
        // The unlocks above are still committed, although the avatar does not enter the
        // collection.
        tx.Commit();
        return;
    }
    if (library.FindByID(id)) {
        tx.Commit();
        return;
    }
    avatar->inMB = true;
    avatar->ID = id;
    avatar->name = "name";
    library.Append(std::move(*avatar));
    DataLibrary::SaveCharactersData(library);
    tx.Commit();
}

// ---- panels ----

void PopupMysteyBox::BtAccept() {
    LogEvent("mystery_finish");
    PlaySoundClick();
    // SearchItem hid the spin panel when it showed the reward, so it is brought back here.
    // getFullChar still tells which of the two reward panels is open.
    if (popupWish) popupWish->gameObject()->SetActive(true);
    eng::GameObject* shown = getFullChar ? rewardFull.get() : rewardLack.get();
    if (shown) shown->SetActive(false);
}

void PopupMysteyBox::BtSave() {
    LogEvent("mystery_finish");
    PlaySoundClick();
    SaveCharBox();
    // The option is set before the router opens the popup, and ViewArchive::instance is read only
    // after that. This popup is closed last, as the steps before still use indexSelected.
    if (SeamlessData* sd = SeamlessData::instance.get())
        sd->optionOpenPopupFunction = OptionOpenPopupFunction::archive;
    UiControllerStart* router = UiControllerStart::instance.get();
    if (!router) {
        eng::Log::Error("PopupMysteyBox: no home router to open the collection");
        return;
    }
    router->OpenPopupFunction();
    router->ClosePopupStart();
    if (ViewArchive* archive = ViewArchive::instance.get())
        archive->ShowCharBox(kBoxIdBase + indexSelected);
    else
        eng::Log::Error("PopupMysteyBox: the collection did not open");
    router->CloseMysteyBox();
}

void PopupMysteyBox::BtTry() {
    PlaySoundClick();
    std::optional<DataCharacter> avatar = GetDataChar();
    if (!avatar) return;
    // The editor's start data is filled in before ForceStartGame. Without a readable avatar the
    // method has already returned, so no half-set choice is left behind.
    if (SeamlessData* sd = SeamlessData::instance.get()) {
        sd->viewFullCharMB = getFullChar;
        sd->indexCharInMysteyBox = indexSelected;
        sd->typeViewCharacter = TypeViewCharacter::characterInMysteyBox;
    }
    Data::SetCharacterSelected(avatar->characterIndex);
    if (StartController* start = StartController::instance.get())
        start->ForceStartGame();
    else
        eng::Log::Error("PopupMysteyBox: no start controller to open the editor");
}

void PopupMysteyBox::BtClose() {
    LogEvent("mystery_skip");
    PlaySoundClick();
    if (UiControllerStart* router = UiControllerStart::instance.get()) router->CloseMysteyBox();
}

// Events are dropped when there is no analytics instance. A caller that passes param must also
// pass value, since a std::string cannot be built from a null pointer.
void PopupMysteyBox::LogEvent(const char* name, const char* param, const char* value) {
    VelaAnalytics* analytics = VelaAnalytics::Instance();
    if (!analytics) return;
    if (param)
        analytics->LogEvent(name, param, std::string(value));
    else
        analytics->LogEvent(name);
}

void PopupMysteyBox::PlaySoundClick() {
    if (SeamlessData* sd = SeamlessData::instance.get()) sd->PlaySoundClick();
}
