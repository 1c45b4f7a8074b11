/*
 * Fills one leaderboard row from a PlayerInfo, a rank and a heart count. Initialize passes these
 * to the three setters, which can also be called alone to change one part. Rank and hearts both go
 * to placeCounter, and each widget is skipped when the layout does not supply it.
 */
#include "rewards/ItemRank.h"

#include "platform/Layout.h"

ENG_REGISTER_COMPONENT(ItemRank);

void ItemRank::Serialize(eng::Fields& f) {
    f("content", content);
    f("icon", icon);
    f("imageRank", imageRank);
    f("imageInfo", imageInfo);
    f("username", username);
    f("placeCounter", placeCounter);
}

void ItemRank::Initialize(const PlayerInfo& info, int rank, int64_t hearts) {
    SetPlayerInfo(info);
    SetRank(rank);
    SetAchivement(hearts);
}

void ItemRank::SetPlayerInfo(const PlayerInfo& info) {
    if (icon) icon->SetSprite(info.Country);
    if (username) username->SetText(info.Username);
    if (imageRank) imageRank->SetSprite(info.sprframeRankDefault);
    if (imageInfo) imageInfo->SetSprite(info.sprframeInfoDefault);
}

void ItemRank::SetRank(int rank) {
    // Quiet, so a row shows its rank at once instead of counting up from the old one.
    if (placeCounter) placeCounter->SetCountQuiet(rank);
}

void ItemRank::HideContent() {
    if (content) content->SetActive(false);
}

void ItemRank::ShowContent() {
    if (content) content->SetActive(true);
}

void ItemRank::SetIconColor(eng::Color color) {
    if (icon) icon->SetColor(color);
}

void ItemRank::SetAchivement(int64_t hearts) {
    // The counter decides whether the hearts are visible, by comparing them with the player's
    // balance.
    if (placeCounter) placeCounter->SetCountAchievemtn(hearts);
}
