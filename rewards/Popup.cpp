/*
 * Fills the rows around the player's new rank and animates the way there. Reset must come first,
 * since it activates the object and brings the list to its starting state. Show then fills the
 * rows, grows the popup, starts the counter and the scroll together, and finally swaps the
 * floating player row for the one in the list. Durations are zero when the old and current heart
 * balances are equal, so the caller must store the new balance only in the completion.
 */
#include "rewards/Popup.h"

#include <algorithm>
#include <limits>

#include "foundation/Data.h"
#include "platform/Layout.h"
#include "rewards/TwAnimation.h"

ENG_REGISTER_COMPONENT(Popup);

void Popup::Serialize(eng::Fields& f) {
    f("playerRankCounter", playerRankCounter);
    f("playerItem", playerItem);
    f("playerItemContainer", playerItemContainer);
    f("allLeaders", allLeaders);
    f("popup", popup);
    f("scrollView", scrollView);
    f("contentRect", contentRect);
    f("ListButtons", ListButtons);
}

bool Popup::HeartsChanged() const {
    return Data::OldHeart() != Data::CountHeart();
}

void Popup::SetScale(float s) {
    if (popup) popup->transform().SetLocalScale({s, s});
}

void Popup::EnableScroll(bool on) {
    if (scrollView) scrollView->SetEnabled(on);
}

void Popup::Reset() {
    gameObject()->SetActive(true);
    // At scale zero with scrolling off, the old rows stay unseen until Show has filled them and
    // grown the popup.
    SetScale(0);
    if (scrollView) scrollView->SetHorizontalNormalizedPosition(0.5f);
    EnableScroll(false);
    if (contentRect) contentRect->transform().SetAnchoredPosition({0, 0});
}

void Popup::Show(int oldRank, int newRank, std::function<void()> completion) {
    const bool isUp = newRank <= oldRank;
    PlayerInfo me;
    if (data) {
        me.Country = data->rankSprite;
        me.sprframeRankDefault = data->sprframeRankPlayer;
        me.sprframeInfoDefault = data->sprframeInfoPlayer;
        me.Username = data->playerName;
    }
    const int rows = int(allLeaders.size());
    // On a rise, or an unchanged rank, the player sits in the third row, or higher when too few
    // ranks lie above: rank 2 takes row 1 and rank 1 row 0. On a fall it is the third row from the
    // end. The clamp covers lists of fewer than three rows.
    int c = isUp ? (newRank > 2 ? 2 : newRank - 1) : rows - 3;
    c = std::clamp(c, 0, std::max(0, rows - 1));
    playerRow_ = c;
    const int64_t hearts = Data::CountHeart();
    for (int i = 0; i < rows; i++) {
        ItemRank* row = allLeaders[size_t(i)].get();
        if (!row) continue;
        // Each row above the player has 100 hearts more, each row below 100 fewer, down to zero.
        // With 250 hearts in row 2, row 0 shows 450, row 4 shows 50 and row 5 shows 0.
        const int64_t h = std::max<int64_t>(0, hearts + int64_t(c - i) * kHeartsPerRow);
        // Ranks near the type's end stay inside it.
        const int64_t rank = int64_t(newRank) - c + i;
        row->Initialize(data ? data->CreatePlayerInfo() : PlayerInfo{},
                        int(std::clamp<int64_t>(rank, 1, std::numeric_limits<int32_t>::max())), h);
    }
    if (playerItemContainer) playerItemContainer->SetActive(true);
    if (playerItem) playerItem->Initialize(me, oldRank, hearts);
    if (c < rows && allLeaders[size_t(c)]) {
        allLeaders[size_t(c)]->Initialize(me, newRank, hearts);
        // The player's row is already filled but stays hidden, leaving its place blank until the
        // floating row gives way to it.
        allLeaders[size_t(c)]->HideContent();
    }
    const bool changed = HeartsChanged();
    const float count = data && changed ? data->rankCounterAnimationDuration : 0.f;
    if (playerRankCounter) playerRankCounter->SetDuration(count);

    eng::Ref<Popup> self(this);
    // Runs when the scroll ends. The buttons come back last, after the completion has stored its
    // values.
    auto finish = [self, c, completion = std::move(completion)] {
        if (!self) return;
        if (self->playerItemContainer) self->playerItemContainer->SetActive(false);
        if (c < int(self->allLeaders.size()) && self->allLeaders[size_t(c)])
            self->allLeaders[size_t(c)]->ShowContent();
        if (completion) completion();
        self->ListButtonsState(true);
    };
    auto countAndScroll = [self, newRank, isUp, finish] {
        if (!self) return;
        // The duration was set above, before the count starts, so the number and the scroll take
        // equally long.
        if (self->playerRankCounter) self->playerRankCounter->SetCount(newRank);
        self->ListButtonsState(false);
        self->ScrollRank(isUp, finish);
    };
    const float appear = data ? data->popupAppearDuration : 0.f;
    if (appear > 0) {
        SetScale(0);
        EnableScroll(false);
        ResizePopup(0, 1, changed ? appear : 0, [self, countAndScroll] {
            if (!self) return;
            self->EnableScroll(true);
            countAndScroll();
        });
    } else {
        SetScale(1);
        EnableScroll(true);
        countAndScroll();
    }
}

void Popup::Hide(std::function<void()> completion) {
    // A popup that is already hidden returns here without calling completion.
    if (!gameObject()->activeInHierarchy()) return;
    const float disappear = data ? data->popupDisappearDuration : 0.f;
    eng::Ref<Popup> self(this);
    auto done = [self, completion = std::move(completion)] {
        if (!self) return;
        self->gameObject()->SetActive(false);
        if (completion) completion();
    };
    if (disappear > 0) {
        // Starting from the current scale avoids a jump when the popup is hidden while still
        // growing.
        const float from = popup ? popup->transform().localScale().x : 1.f;
        ResizePopup(from, 0, HeartsChanged() ? disappear : 0, done);
    } else {
        done();
    }
}

void Popup::ScrollRank(bool isUp, std::function<void()> completion) {
    const float duration = data && HeartsChanged() ? data->rankCounterAnimationDuration : 0.f;
    eng::Ref<Popup> self(this);
    // The scroll starts in the middle and runs to the end where Show placed the player's row: 1
    // for a rise, 0 for a fall.
    TwAnimation::Value(
        this, 0.5f, isUp ? 1.f : 0.f,
        [self](float v) {
            if (self && self->scrollView) self->scrollView->SetVerticalNormalizedPosition(v);
        },
        duration, kTweenDelay, std::move(completion));
}

void Popup::ResizePopup(float startScale, float targetScale, float duration,
                        std::function<void()> completion) {
    eng::Ref<Popup> self(this);
    TwAnimation::Value(
        this, 0.f, 1.f,
        [self, startScale, targetScale](float v) {
            // The tween runs from 0 to 1 and is mapped onto the two scales: from 0.6 to 0, a value
            // of 0.5 gives 0.3.
            if (self) self->SetScale(startScale + (targetScale - startScale) * std::clamp(v, 0.f, 1.f));
        },
        duration, kTweenDelay, std::move(completion));
}

void Popup::ListButtonsState(bool state) {
    for (auto& b : ListButtons)
        if (b) b->SetInteractable(state);
}
