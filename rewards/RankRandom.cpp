/*
 * Shows the values the popup puts into a row once that row starts. Awake finds the labels by child
 * position, so the order of the children in the layout matters. A missing child or component only
 * leaves its part unwritten.
 */
#include "rewards/RankRandom.h"

#include "platform/GameObject.h"
#include "platform/Layout.h"
#include "platform/tween/Tweens.h"

ENG_REGISTER_COMPONENT(RankRandom);
ENG_REGISTER_COMPONENT(RankPlayer);

namespace {

template <class T>
T* ChildComponent(eng::GameObject* g, size_t i) {
    eng::GameObject* c = g->GetChild(i);
    return c ? c->GetComponent<T>() : nullptr;
}

}  // namespace

void RankRandom::Awake() {
    textRank = ChildComponent<eng::Text>(gameObject(), 0);
    imgN = ChildComponent<eng::Image>(gameObject(), 1);
    textName = ChildComponent<eng::Text>(gameObject(), 2);
}

// Reads the fields once; a later change to them does not reach the labels.
void RankRandom::Start() {
    if (textName) textName->SetText(Name);
    if (imgN) imgN->SetSprite(spriteN);
    if (textRank) textRank->SetText("#" + std::to_string(rank));
}

void RankPlayer::Awake() {
    textRank = ChildComponent<eng::Text>(gameObject(), 0);
    textScore = ChildComponent<eng::Text>(gameObject(), 2);
}

void RankPlayer::Start() {
    if (textRank) textRank->SetText("#" + Rank);
    if (textScore) textScore->SetText(Score);
}

void RankPlayer::SetTextScoreAndRank(int rank, int oldScore, int added) {
    if (textRank) textRank->SetText("#" + std::to_string(rank));
    eng::Tweens::Scale(transform(), 1.1f, 0.7f).SetEase(eng::Ease::OutBack).SetUpdate(true);
    StartCoroutine(CountScore(oldScore, added));
}

// Counts up one point per step and ends on the full sum: 10 with 3 added shows 10, 11, 12, 13.
// With a negative added nothing is written.
eng::Routine RankPlayer::CountScore(int oldScore, int added) {
    co_await eng::WaitSeconds(kScoreStep);
    for (int i = 0; i <= added; i++) {
        if (textScore) textScore->SetText(std::to_string(oldScore + i));
        co_await eng::WaitSeconds(kScoreStep);
    }
}

void RankPlayer::SetTextMin(int score) {
    if (textScore) textScore->SetText(std::to_string(score));
}
