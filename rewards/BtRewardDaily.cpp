/*
 * Reads a cell's day from its object's name, compares it with the popup's current day and shows
 * the cell as upcoming, current, missed or claimed. Awake finds the popup and hooks up the button,
 * then Start copies countDay and calls SetUpUI, so the popup must have its count by then. A tap
 * pays out through the popup only while unlock is set.
 */
#include "rewards/BtRewardDaily.h"

#include <charconv>
#include <string>

#include "foundation/Data.h"
#include "platform/GameObject.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "rewards/PopupDaily.h"

ENG_REGISTER_COMPONENT(BtRewardDaily);

namespace {

// The day a cell's name stands for, or -1 when it is not one.
int DayOfName(const std::string& name) {
    int day = -1;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), day);
    // The whole name must be a number from 0 to kDays - 1: "3" is accepted, while "3a", "-1" and
    // an empty name give -1.
    if (ec != std::errc() || end != name.data() + name.size() || day < 0 ||
        day >= PopupDaily::kDays)
        return -1;
    return day;
}

}  // namespace

void BtRewardDaily::Serialize(eng::Fields& f) {
    f("btMe", btMe);
    f("shadown", shadown);
    f("imgV", imgV);
    f("icon", icon);
    f("title", title);
    f("sprTitleCompleted", sprTitleCompleted);
    f("sprTitleCurrent", sprTitleCurrent);
    f("sprTitleNext", sprTitleNext);
}

void BtRewardDaily::Awake() {
    popupDaily = gameObject()->GetComponentInParent<PopupDaily>();
    // SetUpUI leaves an upcoming cell's title alone, so the upcoming sprite has to be set here
    // first.
    if (title) title->SetSprite(sprTitleNext);
    if (btMe) btMe->onClick.Add([this] { OnTap(); }, this);
}

void BtRewardDaily::Start() {
    if (popupDaily) countDay = popupDaily->countDay;
    dayOfMe = DayOfName(gameObject()->name());
    if (dayOfMe < 0)
        eng::Log::Error("BtRewardDaily: cell \"" + gameObject()->name() + "\" is not a day");
    SetUpUI();
}

void BtRewardDaily::OnTap() {
    if (popupDaily) popupDaily->PlaySoundClick();
    if (unlock) ActionUnlockReward();
}

void BtRewardDaily::ActionUnlockReward() {
    // Cleared before the payout, so a second tap cannot claim the same day again.
    unlock = false;
    if (popupDaily) popupDaily->SetValueReward(dayOfMe);
}

void BtRewardDaily::ShowCompleted() {
    if (shadown) shadown->SetActive(true);
    if (imgV) imgV->SetActive(true);
    if (icon) icon->SetColor(eng::Color(1, 1, 1, kClaimedIconAlpha));
    if (title) title->SetSprite(sprTitleCompleted);
}

void BtRewardDaily::SetUpUI() {
    // A cell without a day never becomes claimable.
    if (dayOfMe < 0 || dayOfMe > countDay) {
        canGetReward = unlock = false;
        return;
    }
    unlock = true;
    if (shadown) shadown->SetActive(false);
    if (Data::GetRewardDaily(dayOfMe)) {
        ShowCompleted();
        // ShowCompleted changes only the looks, so a claimed day must be locked separately.
        unlock = false;
    } else if (dayOfMe < countDay) {
        ShowCompleted();  // a missed day: it looks done but can still be claimed
    } else if (title) {
        title->SetSprite(sprTitleCurrent);
    }
    canGetReward = unlock;
}
