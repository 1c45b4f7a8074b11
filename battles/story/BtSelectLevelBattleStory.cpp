/*
 * Turns one map button into a passed, current or locked position and starts its level when tapped.
 * Awake reads the position from the object's name and finds the images; the map then hands over
 * its results and calls SetUi, which also decides whether OnTap reacts.
 */
#include "battles/story/BtSelectLevelBattleStory.h"

#include <charconv>

#include "battles/story/ChooseCharBattleStory.h"
#include "foundation/GameHost.h"
#include "foundation/SeamlessData.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

ENG_REGISTER_COMPONENT(BtSelectLevelBattleStory);

namespace {

eng::SpritePtr At(const std::vector<eng::SpritePtr>& list, int i) {
    return i >= 0 && size_t(i) < list.size() ? list[size_t(i)] : nullptr;
}

}  // namespace

void BtSelectLevelBattleStory::Awake() {
    const std::string& name = gameObject()->name();
    auto [ptr, ec] = std::from_chars(name.data(), name.data() + name.size(), indexMe);
    // The whole name must be a number. For "7a" the parser has already stored 7 and stopped at the
    // "a", so the position is set back to 0.
    if (ec != std::errc() || ptr != name.data() + name.size()) {
        eng::Log::Error("BtSelectLevelBattleStory: \"" + eng::SanitizeForLog(name) +
                        "\" is not a map position");
        indexMe = 0;
    }
    imgMe = GetComponent<eng::Image>();
    if (eng::GameObject* star = gameObject()->GetChild(1))
        imgStar = star->GetComponent<eng::Image>();
    btMe = GetComponent<eng::Button>();
    if (btMe) btMe->onClick.Add([this] { OnTap(); }, this);
}

void BtSelectLevelBattleStory::SetUi(int levelUnlock, const std::vector<eng::SpritePtr>& spriteBt,
                                     const std::vector<eng::SpritePtr>& spriteStar) {
    using C = ChooseCharBattleStory;
    // With levelUnlock 3, positions 0 to 2 are passed, 3 is current and the rest are locked. With
    // 20, all of 0 to 19 are passed and none is current.
    int look = indexMe == levelUnlock  ? C::kCurrent
               : indexMe < levelUnlock ? C::kPassed
                                       : C::kLocked;
    unlock = indexMe <= levelUnlock;
    if (imgMe) imgMe->SetSprite(At(spriteBt, look));
    if (!imgStar) return;
    imgStar->gameObject()->SetActive(look == C::kPassed);
    if (look != C::kPassed) return;
    // The star tells the result of the level this position plays.
    size_t level = size_t(C::GetLevelReal(indexMe));
    // A level beyond the end of the stored list counts as not won.
    bool won = level < statusBtLevel.statusLevels.size() && statusBtLevel.statusLevels[level].win;
    imgStar->SetSprite(At(spriteStar, won ? C::kWon : C::kNotWon));
}

void BtSelectLevelBattleStory::OnTap() {
    if (!unlock) return;
    GameHost::Get().PlaySoundClick();
    // The level must be stored before BtPlay, because the scene it loads reads it from there. A
    // position is translated first, since the remote order may put another level at it.
    if (SeamlessData* sd = SeamlessData::instance.get())
        sd->levelBattleStory = ChooseCharBattleStory::GetLevelReal(indexMe);
    if (ChooseCharBattleStory* map = chooseCharBattleStory.get()) map->BtPlay();
}
