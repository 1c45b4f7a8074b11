/*
 * Turns growth of the heart balance into a rise in rank and drives the list view that shows it.
 * OnEnable compares the stored old balance with the current one. A gain plays its burst first,
 * otherwise OnClickShow runs at once. From there Show picks the new rank, ShowRoutine resets the
 * list and waits a frame, and Popup animates. The completion handed down that chain stores the new
 * balance and rank, so the next visit starts from them, and newRank_ carries the chosen rank to
 * it.
 */
#include "rewards/Leaderboard.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "foundation/Data.h"
#include "foundation/GameHost.h"
#include "foundation/LoadingController.h"
#include "foundation/PopupStart.h"
#include "foundation/SceneType.h"
#include "foundation/SeamlessData.h"
#include "foundation/UiControllerStart.h"
#include "foundation/Wallet.h"
#include "platform/Guard.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/Random.h"

ENG_REGISTER_COMPONENT(Leaderboard);

eng::Ref<Leaderboard> Leaderboard::Instance;

namespace {

// The whole seconds a heart burst takes, first path setup included.
float BurstSeconds(const FxCoin* fx) {
    // The last coin starts kCoins - 1 gaps after the first and then needs a full flight, so the
    // burst ends one timeFly after that start. Without an effect the flight counts as one second.
    const float fly = fx ? fx->timeFly : 1.f;
    return FxCoin::kInitDelay + (FxCoin::kCoins - 1) * FxCoin::kCoinGap + fly;
}

void Load(SceneType type) {
    if (LoadingController* loading = LoadingController::instance.get())
        loading->LoadToScene(type);
    else
        eng::Log::Error("Leaderboard: no loading controller");
}

}  // namespace

void Leaderboard::Serialize(eng::Fields& f) {
    eng::Json asset;
    f("data", asset);
    // The settings may stand inline as an object or as a path to a file. If the path does not
    // load, asset stays a string, FromJson gives nothing and data keeps what it had.
    if (asset.is_string()) {
        const std::string path = asset.get<std::string>();
        if (auto loaded = eng::Resources::LoadJson(path))
            asset = *loaded;
        else
            eng::Log::Error("Leaderboard: no settings at " + path);
    }
    if (auto d = LeaderBoardData::FromJson(asset)) data = std::move(*d);
    f("leaderBoardPopup", leaderBoardPopup);
    f("listSpriteAvt", listSpriteAvt);
    f("nameTop", nameTop);
    f("flagTop", flagTop);
    f("avtTop", avtTop);
    f("fxHeart", fxHeart);
    f("fxHeartStart", fxHeartStart);
    f("btnBattle", btnBattle);
    f("btnMoreHeart", btnMoreHeart);
    f("btnClose", btnClose);
    f("BottomButtons", BottomButtons);
    f("HeartStart", HeartStart);
    f("txtHeartStart", txtHeartStart);
}

void Leaderboard::Awake() {
    // The first instance wins. duplicate_ makes Start and OnEnable return early on a second copy,
    // so it neither draws a podium nor starts a show that would store a rank.
    if (Instance && Instance.get() != this) {
        duplicate_ = true;
        eng::Destroy(gameObject());
        return;
    }
    Instance = this;
    // The list view borrows the settings by pointer, so it may read them only while this component
    // lives.
    if (leaderBoardPopup) leaderBoardPopup->data = &data;
    if (btnBattle) btnBattle->onClick.Add([this] { BtRank(); }, this);
    if (btnMoreHeart) btnMoreHeart->onClick.Add([this] { BtMoreHeart(); }, this);
    if (btnClose) btnClose->onClick.Add([this] { BtClose(); }, this);
}

void Leaderboard::OnDestroy() {
    // The comparison keeps a destroyed duplicate from clearing the reference to the first
    // instance.
    if (Instance.get() == this) Instance = nullptr;
}

void Leaderboard::Start() {
    if (!duplicate_) UpdateViewTop();
}

void Leaderboard::OnEnable() {
    if (duplicate_) return;
    if (Data::OldHeart() < Data::CountHeart()) {
        // The gain shows with its burst; the list grows in after it.
        if (txtHeartStart)
            txtHeartStart->SetText("+" +
                                   std::to_string(int64_t(Data::CountHeart()) - Data::OldHeart()));
        // Reset shrinks the list to scale zero, so it stays out of sight while the burst plays.
        if (leaderBoardPopup) leaderBoardPopup->Reset();
        if (BottomButtons) BottomButtons->SetActive(false);
        if (HeartStart) HeartStart->SetActive(true);
        if (fxHeartStart) fxHeartStart->CreateCoin();
        Invoke("OnClickShow", BurstSeconds(fxHeartStart.get()), [this] { OnClickShow(); });
    } else {
        // Without a gain the battle and video buttons are off only for kDelayActive, independent
        // of how far the show has come.
        StateBottomButtons(false);
        Invoke("DelayActive", kDelayActive, [this] { DelayActive(); });
        OnClickShow();
    }
}

void Leaderboard::UpdateViewTop() {
    // Shared by the three RandomAvt calls so that a face is not drawn twice. Names and flags are
    // drawn independently and can repeat.
    std::vector<size_t> drawn;
    for (size_t k = 0; k < 3; k++) {
        if (k < nameTop.size() && nameTop[k]) nameTop[k]->SetText(data.RandomName());
        if (k < flagTop.size() && flagTop[k]) flagTop[k]->SetSprite(data.RandomFlag());
        if (k < avtTop.size() && avtTop[k]) avtTop[k]->SetSprite(RandomAvt(drawn));
    }
}

// The podium shows three different faces while the list has them.
eng::SpritePtr Leaderboard::RandomAvt(std::vector<size_t>& drawn) const {
    if (listSpriteAvt.empty()) return nullptr;
    // Once every face has been used the round starts again. With two sprites, places one and two
    // get different faces and place three gets either of them.
    if (drawn.size() >= listSpriteAvt.size()) drawn.clear();
    std::vector<size_t> left;
    for (size_t i = 0; i < listSpriteAvt.size(); i++)
        if (std::find(drawn.begin(), drawn.end(), i) == drawn.end()) left.push_back(i);
    // Range leaves out its upper bound, so the result is a valid index into left, which holds at
    // least one entry after the clearing above.
    const size_t pick = left[size_t(eng::Random::Range(0, int(left.size())))];
    drawn.push_back(pick);
    return listSpriteAvt[pick];
}

void Leaderboard::ShowButtons() {
    if (BottomButtons) BottomButtons->SetActive(true);
    DeActiveHeartStart();
}

void Leaderboard::OnClickShow() {
    eng::Ref<Leaderboard> self(this);
    Show([self] {
        if (!self) return;
        self->ShowButtons();
        // Stored only after the animation: Popup takes its durations from the difference between
        // old and current hearts, and an earlier write would make them zero.
        Data::SetOldHeart(Data::CountHeart());
        Data::SetoldRank(self->newRank_);
    });
}

int Leaderboard::GetRank() const {
    return Data::oldRank();
}

void Leaderboard::Show(std::function<void()> completion) {
    int oldRank = GetRank();
    // A damaged stored rank starts over from the first one of an install.
    if (oldRank <= 0) oldRank = kDefaultRank;
    int64_t rank = oldRank;
    const int64_t hearts = Data::CountHeart(), before = Data::OldHeart();
    if (before < hearts) {
        if (txtHeartStart) txtHeartStart->SetText("+" + std::to_string(hearts - before));
        const int lo = data.minRankDecrement, hi = data.maxRankDecrement;
        // The upper bound is left out here too, so bounds of 5 and 20 give steps of 5 to 19. From
        // rank 19006 a step of 12 leads to 18994.
        const int step = lo >= hi ? lo : eng::Random::Range(lo, hi);
        rank = int64_t(oldRank) - step;
    }
    // Rank 1 is the top: old rank 3 with a step of 5 gives -2, which becomes 1.
    Show(oldRank, int(std::clamp<int64_t>(rank, 1, std::numeric_limits<int32_t>::max())),
         std::move(completion));
}

void Leaderboard::Show(int oldRank, int rank, std::function<void()> completion) {
    // Set before the routine starts, because the completions read newRank_ when they store the
    // rank.
    newRank_ = rank;
    StartCoroutine(ShowRoutine(oldRank, rank, std::move(completion)));
}

eng::Routine Leaderboard::ShowRoutine(int oldRank, int rank, std::function<void()> completion) {
    Popup* list = leaderBoardPopup.get();
    // With no list view there is nothing to wait for, so the completion runs at once and the
    // balance and rank are still stored.
    if (!list) {
        if (completion) completion();
        co_return;
    }
    list->Reset();
    co_await eng::NextFrame();
    // The list may have been destroyed during the frame's wait, so the reference is read again
    // instead of using the old pointer.
    if (Popup* again = leaderBoardPopup.get()) again->Show(oldRank, rank, std::move(completion));
}

void Leaderboard::BtMoreHeart() {
    eng::Ref<Leaderboard> self(this);
    GameHost::Get().ShowVideo(
        [self] {
            if (!self) return;
            // A damaged balance is not written over; the list stays as it is.
            if (!Wallet::Grant(Currency::Heart, kVideoHearts)) return;
            if (self->leaderBoardPopup) self->leaderBoardPopup->ListButtonsState(false);
            // The old balance is still the one before the grant, so Show sees the added hearts as
            // a gain and moves the rank.
            self->Show([self] {
                if (!self) return;
                Data::SetOldHeart(Data::CountHeart());
                Data::SetoldRank(self->newRank_);
                if (self->leaderBoardPopup) self->leaderBoardPopup->ListButtonsState(true);
                self->ShowButtons();
            });
            if (self->fxHeart) self->fxHeart->CreateCoin();
        },
        "reward_more_heart_popup_rank", "heart");
}

void Leaderboard::BtClose() {
    PlaySoundClick();
    // The home scene's controller exists only where this is a popup over the menu, so removing the
    // object is enough. Elsewhere the Start scene is loaded, with onPopupStart set beforehand.
    if (UiControllerStart::instance) {
        eng::Destroy(gameObject());
        return;
    }
    if (SeamlessData* sd = SeamlessData::instance.get()) sd->onPopupStart = true;
    Load(SceneType::Start);
}

void Leaderboard::BtRank() {
    PlaySoundClick();
    if (UiControllerStart* router = UiControllerStart::instance.get()) {
        if (PopupStart* home = PopupStart::instance.get())
            home->BtBattle();
        else
            eng::Log::Error("Leaderboard: no home menu to start the battle from");
        router->ClosePopupRank();
        return;
    }
    // The battle story goes on with the level after the one just played, never
    // past the last.
    if (SeamlessData* sd = SeamlessData::instance.get())
        sd->levelBattleStory = std::min(sd->levelBattleStory + 1, kLastLevelIndex);
    Load(SceneType::BattleStory);
    eng::Destroy(gameObject());
}

void Leaderboard::OnClickHide() {
    eng::Ref<Leaderboard> self(this);
    Hide([self] {
        if (!self) return;
        eng::Guard("Leaderboard: hide", [&] {
            eng::GameObject* parent = self->gameObject()->parent();
            eng::GameObject* grand = parent ? parent->parent() : nullptr;
            // The throw ends only the guarded block, so a missing ancestor does not escape into
            // the list's hide callback.
            if (!grand) throw std::runtime_error("no grandparent to hide");
            grand->SetActive(false);
        });
    });
}

void Leaderboard::Hide(std::function<void()> completion) {
    if (leaderBoardPopup) leaderBoardPopup->Hide(std::move(completion));
}

void Leaderboard::StateBottomButtons(bool state) {
    // The close button is left out, so the player can leave while the other two are off.
    if (btnBattle) btnBattle->SetInteractable(state);
    if (btnMoreHeart) btnMoreHeart->SetInteractable(state);
}

void Leaderboard::DelayActive() {
    StateBottomButtons(true);
}

void Leaderboard::DeActiveHeartStart() {
    if (HeartStart) HeartStart->SetActive(false);
}

PlayerInfo Leaderboard::CreatePlayerInfo() const {
    return data.CreatePlayerInfo();
}

void Leaderboard::PlaySoundClick() {
    if (SeamlessData* sd = SeamlessData::instance.get()) sd->PlaySoundClick();
}
