/*
 * Fills a leaderboard with random entries placed around a rank computed from the player's hearts.
 * OnEnable computes the rank, draws the top three and puts aside the names and flags they did not
 * use; the rows are then created and filled from those remainders. MoveRankRandom slides the list
 * and schedules CreateNewRank, which replaces the rows but keeps the same rank and top three. The
 * order matters: the Select methods run before rows are filled, and old rows are destroyed before
 * new ones are created.
 */
#include "rewards/PopupRank.h"

#include <algorithm>
#include <limits>

#include "foundation/Data.h"
#include "foundation/LoadingController.h"
#include "foundation/PopupStart.h"
#include "foundation/SceneType.h"
#include "foundation/SeamlessData.h"
#include "foundation/UiControllerStart.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/tween/Tweens.h"

ENG_REGISTER_COMPONENT(PopupRank);

eng::Ref<PopupRank> PopupRank::instance;

namespace {

// Looks at the first three picks at most, and at fewer when the vector is shorter, so the end
// iterator stays in range.
bool Among(const std::vector<int>& picks, int i) {
    const size_t n = std::min<size_t>(3, picks.size());
    return std::find(picks.begin(), picks.begin() + long(n), i) != picks.begin() + long(n);
}

}  // namespace

void PopupRank::Serialize(eng::Fields& f) {
    f("btClose", btClose);
    f("btRank", btRank);
    f("pointPlayer", pointPlayer);
    f("rankPlayer", rankPlayer);
    f("transformListRankRandom", transformListRankRandom);
    f("rankRandom", rankRandom);
    f("rankRandomEx", rankRandomEx);
    f("listName", listName);
    f("listSpriteN", listSpriteN);
    f("listSpriteAvt", listSpriteAvt);
    f("nameTop", nameTop);
    f("flagTop", flagTop);
    f("avtTop", avtTop);
    f("rankEx", rankEx);
    // Names may come with Windows line ends.
    for (std::string& name : listName)
        while (!name.empty() && (name.back() == '\r' || name.back() == '\n')) name.pop_back();
}

void PopupRank::Awake() {
    instance = this;
    // Read once, while the hearts are read again at each enabling.
    pointRank = Data::PointsRank();
    if (btClose) btClose->onClick.Add([this] { BtClose(); }, this);
    if (btRank) btRank->onClick.Add([this] { BtRank(); }, this);
}

void PopupRank::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void PopupRank::OnEnable() {
    // With a base rank of 500, 230 hearts and 50 hearts per rank, the result is 500 + 4 = 504; the
    // remainder is dropped. A pointRank of 0 adds nothing instead of dividing by zero, and the
    // 64-bit sum cannot overflow before it is clamped.
    myScore = Data::CountHeart();
    const int64_t rank =
        int64_t(Data::MyRank()) + (pointRank != 0 ? int64_t(myScore) / pointRank : 0);
    // Room for the rows drawn around the player's rank (myRank - 2 to myRank + kRows).
    myRank = int(std::clamp<int64_t>(rank, std::numeric_limits<int32_t>::min() + kRows,
                                     std::numeric_limits<int32_t>::max() - kRows));
    SelectNameTop();
    SelectSpriteTop();
    CreateRank();
}

void PopupRank::SelectNameTop() {
    indexNameTop.clear();
    indexAvtTop.clear();
    for (size_t k = 0; k < 3; k++) {
        // The three draws are independent and may repeat. For an empty list the index is still
        // recorded, but the checks below keep it from being used.
        indexNameTop.push_back(eng::Random::Range(0, int(listName.size())));
        indexAvtTop.push_back(eng::Random::Range(0, int(listSpriteAvt.size())));
        if (k < nameTop.size() && nameTop[k])
            nameTop[k]->SetText(listName.empty() ? "" : listName[size_t(indexNameTop[k])]);
        if (k < avtTop.size() && avtTop[k] && !listSpriteAvt.empty())
            avtTop[k]->SetSprite(listSpriteAvt[size_t(indexAvtTop[k])]);
    }
    // Exclusion goes by position, not by text: picks 4, 4 and 9 out of 20 names leave 18, and a
    // name listed twice can still turn up in a row. The remainder may be empty.
    listNameNew.clear();
    for (size_t i = 0; i < listName.size(); i++)
        if (!Among(indexNameTop, int(i))) listNameNew.push_back(listName[i]);
}

void PopupRank::SelectSpriteTop() {
    indexFlagTop.clear();
    for (size_t k = 0; k < 3; k++) {
        indexFlagTop.push_back(eng::Random::Range(0, int(listSpriteN.size())));
        if (k < flagTop.size() && flagTop[k] && !listSpriteN.empty())
            flagTop[k]->SetSprite(listSpriteN[size_t(indexFlagTop[k])]);
    }
    // Same rule as for the names. Avatars have no such remainder, as the rows take only a name and
    // a flag.
    listSpriteNew.clear();
    for (size_t i = 0; i < listSpriteN.size(); i++)
        if (!Among(indexFlagTop, int(i))) listSpriteNew.push_back(listSpriteN[i]);
}

void PopupRank::CreateRank() {
    CreateRankPlayer();
    CreateRankRandom();
    SetTextRankRandom();
    SetTextRankPlayer();
}

void PopupRank::CreateRankPlayer() {
    eng::GameObject* row = eng::Layouts::Instantiate(rankPlayer, pointPlayer.get());
    // Stays null when the row or its component is missing; SetTextRankPlayer then does nothing.
    _rankPlayer = row ? row->GetComponent<RankPlayer>() : nullptr;
    if (!_rankPlayer) eng::Log::Error("PopupRank: no player row");
}

void PopupRank::CreateRankRandom() {
    // Drops the references to the previous rows, so that only the new ones are filled.
    ListRank.clear();
    for (int i = 0; i < kRows; i++) {
        // With all 25 rows present, row 22 is the one that gets myRank + 1, the rank just after
        // the player's.
        eng::GameObject* row = eng::Layouts::Instantiate(i == kExRow ? rankRandomEx : rankRandom,
                                                         transformListRankRandom.get());
        if (RankRandom* r = row ? row->GetComponent<RankRandom>() : nullptr)
            ListRank.push_back(r);
    }
}

void PopupRank::SetTextRankRandom() {
    const int rows = int(ListRank.size());
    for (int i = 0; i < rows; i++) {
        RankRandom* row = ListRank[size_t(i)].get();
        if (!row) continue;
        row->Name = listNameNew.empty()
                        ? std::string()
                        : listNameNew[size_t(eng::Random::Range(0, int(listNameNew.size())))];
        row->spriteN = listSpriteNew.empty()
                           ? nullptr
                           : listSpriteNew[size_t(eng::Random::Range(0, int(listSpriteNew.size())))];
        // Ranks fall from the first row to the last and leave out the player's own. For myRank 500
        // and 25 rows, row 0 gets 523, row 22 gets 501, row 23 gets 499 and row 24 gets 498.
        // Counting from the end keeps the last two rows ahead of the player even if some row was
        // not created.
        if (i == rows - 1)
            row->rank = myRank - 2;
        else if (i == rows - 2)
            row->rank = myRank - 1;
        else
            row->rank = myRank + (rows - 2 - i);
    }
}

void PopupRank::SetTextRankPlayer() {
    if (!_rankPlayer) return;
    _rankPlayer->Score = std::to_string(myScore);
    _rankPlayer->Rank = std::to_string(myRank);
}

// The bands are below 4, 4 to 10, and above 10; RebuildDelay must use the same limits.
float PopupRank::MoveSeconds(int ex) {
    return ex < 4 ? 6.f : ex <= 10 ? 4.f : 3.f;
}

// Shorter than the move in each band (1 of 6 seconds, 3 of 4, 2.2 of 3), so the rebuild happens
// while the list is still sliding.
float PopupRank::RebuildDelay(int ex) {
    return ex < 4 ? 1.f : ex <= 10 ? 3.f : 2.2f;
}

void PopupRank::MoveRankRandom() {
    if (!transformListRankRandom) return;
    eng::Tweens::LocalMoveY(transformListRankRandom->transform(), kMoveToY, MoveSeconds(rankEx))
        .SetEase(eng::Ease::OutFlash)
        .SetUpdate(true);
    Invoke("CreateNewRank", RebuildDelay(rankEx), [this] { CreateNewRank(); });
}

void PopupRank::CreateNewRank() {
    // Must come first: it empties both parents and would take new rows along with the old.
    DestroyOldRank();
    if (transformListRankRandom) {
        // The slide is still running at this point and would pull the list away from the position
        // set next.
        eng::Tweens::Kill(transformListRankRandom->transform());
        transformListRankRandom->transform().SetAnchoredPosition({0, kRebuildY});
    }
    CreateRankPlayer();
    CreateRankRandom();
    SetTextRankRandom();
    SetTextRankPlayer();
    if (btClose) btClose->SetInteractable(true);
}

void PopupRank::DestroyOldRank() {
    // Everything under these two parents goes, so nothing that should outlive a rebuild may be
    // placed there.
    for (eng::GameObject* parent : {pointPlayer.get(), transformListRankRandom.get()}) {
        if (!parent) continue;
        for (auto& c : parent->children()) eng::Destroy(c.get());
    }
}

void PopupRank::BtClose() {
    PlaySoundClick();
    eng::Destroy(gameObject());
}

void PopupRank::BtRank() {
    PlaySoundClick();
    if (UiControllerStart* router = UiControllerStart::instance.get()) {
        // The battle action on the home popup runs before the rank popup closes. The router may
        // already have marked this object for destruction, hence the check before destroying it
        // here.
        if (PopupStart* home = PopupStart::instance.get()) home->BtBattle();
        router->ClosePopupRank();
        if (!gameObject()->destroyPending()) eng::Destroy(gameObject());
        return;
    }
    // Outside the home scene there is no home menu: go to the battle story.
    if (LoadingController* loading = LoadingController::instance.get())
        loading->LoadToScene(SceneType::BattleStory);
    eng::Destroy(gameObject());
}

void PopupRank::PlaySoundClick() {
    if (SeamlessData* sd = SeamlessData::instance.get()) sd->PlaySoundClick();
}
