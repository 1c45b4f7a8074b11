/*
 * Plays the talk before a match, one line at a time, and hands over to the battle UI. Start
 * chooses between the typed intro, the first line and skipping the talk. Each line then passes
 * through ShowText, which slides the speaker's bubble in, SetText, which types the words, and a
 * button; Continue moves to the next line and Start ends the talk. countShowText is the current
 * line and selects the speaker, the text and the button, while typing_ holds the one typing
 * coroutine that may run.
 */
#include "battles/story/ViewConversation.h"

#include <algorithm>

#include "battles/story/LevelBattleControll.h"
#include "foundation/Data.h"
#include "foundation/GameHost.h"
#include "foundation/SeamlessData.h"
#include "platform/Layout.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

ENG_REGISTER_COMPONENT(ViewConversation);

void ViewConversation::Serialize(eng::Fields& f) {
    f("levelBattleControll", levelBattleControll);
    f("listFirst", listFirst);
    f("viewBelow", viewBelow);
    f("viewText", viewText);
    f("posLeft", posLeft);
    f("posRight", posRight);
    f("posCenter", posCenter);
    f("viewTextZerra", viewTextZerra);
    f("textZerra", textZerra);
    f("viewTextMe", viewTextMe);
    f("textMe", textMe);
    f("objBtStart", objBtStart);
    f("objBtContinue", objBtContinue);
    f("btNext", btNext);
    f("listString", listString);
    f("stringFirst", stringFirst);
    f("animPart", animPart);
    f("limitCountText", limitCountText);
    f("zerraStartChat", zerraStartChat);
}

void ViewConversation::Awake() {
    if (btNext) btNext->onClick.Add([this] { BtNext(); }, this);
    auto wire = [this](eng::GameObject* g, void (ViewConversation::*op)()) {
        // The start and continue buttons are given as plain objects, so the button component is
        // looked up here; an object without one stays unwired.
        if (auto* b = g ? g->GetComponent<eng::Button>() : nullptr)
            b->onClick.Add([this, op] { (this->*op)(); }, this);
    };
    wire(objBtStart.get(), &ViewConversation::BtStart);
    wire(objBtContinue.get(), &ViewConversation::BtContinue);
}

void ViewConversation::Start() {
    SeamlessData* sd = SeamlessData::instance.get();
    if (sd && sd->dontShowChatBattle) {
        // The request to skip the talk is used up here, so it holds for one visit and the next one
        // shows the talk again.
        sd->dontShowChatBattle = false;
        BtStart();
    } else if (Data::LevelBattleStoryUnlock() != 0) {
        BtNext();
    } else {
        typing_ = StartCoroutine(TypeIntro());
    }
}

std::vector<std::string> ViewConversation::Words(const std::string& text) {
    std::vector<std::string> words;
    size_t from = 0;
    for (;;) {
        size_t blank = text.find(' ', from);
        // At the last word blank is npos, and substr cuts the oversized length at the end of the
        // text. "Go on now" gives "Go", "on", "now"; two blanks in a row give an empty word, so
        // joining with single blanks restores the text. An empty text gives one empty word.
        words.push_back(text.substr(from, blank - from));
        if (blank == std::string::npos) break;
        from = blank + 1;
    }
    return words;
}

eng::Text* ViewConversation::IntroLabel() const {
    eng::GameObject* holder = viewText.get();
    // The label must be the second child of viewText; a different child order in the layout leaves
    // the intro untyped.
    eng::GameObject* label = holder ? holder->GetChild(1) : nullptr;
    return label ? label->GetComponent<eng::Text>() : nullptr;
}

eng::Routine ViewConversation::TypeIntro() {
    eng::Ref<eng::Text> label(IntroLabel());
    if (!label) co_return;
    label->SetText("");
    for (size_t part = 0; part < stringFirst.size() && part < 2; part++) {
        if (part == 1) co_await eng::WaitSeconds(kIntroPause);
        // Only the very first word goes without a leading blank, so the second part continues the
        // first on the same label: "Hello there" and "Come in" end as "Hello there Come in".
        bool first = part == 0;
        for (const std::string& word : Words(stringFirst[part])) {
            if (!label) co_return;
            label->SetText(label->text() + (first ? "" : " ") + word);
            first = false;
            co_await eng::WaitSeconds(kIntroWordSeconds);
        }
    }
}

// Both parameters are taken by value because the coroutine outlives the call that starts it; a
// reference to the caller's line would be left dangling after the first wait.
eng::Routine ViewConversation::TypeLine(eng::Ref<eng::Text> label, std::string line) {
    bool first = true;
    for (const std::string& word : Words(line)) {
        // Checked again for each word, as the label may have been destroyed during the wait.
        if (!label) co_return;
        label->SetText(label->text() + (first ? "" : " ") + word);
        first = false;
        co_await eng::WaitSeconds(kWordSeconds);
    }
}

void ViewConversation::StopTyping() {
    if (typing_) StopCoroutine(typing_);
    typing_ = 0;
}

void ViewConversation::BtNext() {
    GameHost::Get().PlaySoundClick();
    StopTyping();
    if (LevelBattleControll* level = levelBattleControll.get()) level->OnOffUiBattle(false);
    if (listFirst) listFirst->SetActive(false);
    if (viewBelow) viewBelow->SetActive(true);
    Invoke("ShowText", kShowTextDelay, [this] { ShowText(); });
}

void ViewConversation::ShowText() {
    if (countShowText > kMaxLine) return;
    const bool rival = IsRivalLine(countShowText);
    eng::Text* label = (rival ? textZerra : textMe).get();
    eng::GameObject* bubble = (rival ? viewTextZerra : viewTextMe).get();
    // Emptied before the slide, so the speaker's previous line does not travel in with the bubble.
    if (label) label->SetText("");
    if (!bubble || !posCenter) return;
    bubble->SetActive(true);
    eng::Tweens::MoveX(bubble->transform(), posCenter->transform().position().x, kMoveSeconds)
        .SetEase(eng::Ease::Linear)
        .OnComplete([this] {
            // Both delays count from the end of the slide, so the button's appearance is not tied
            // to the typing having finished.
            Invoke("SetText", kSetTextDelay, [this] { SetText(); });
            Invoke("ShowButton", kButtonDelay, [this] {
                eng::GameObject* bt =
                    (countShowText == LastLine() ? objBtStart : objBtContinue).get();
                if (bt) bt->SetActive(true);
            });
        });
}

void ViewConversation::SetText() {
    if (countShowText > kMaxLine) return;
    const bool rival = IsRivalLine(countShowText);
    eng::Ref<eng::Text> label = rival ? textZerra : textMe;
    if (!label) return;
    // Two coroutines typing at once would mix their words on the label, so the old one ends before
    // the new one starts.
    StopTyping();
    label->SetText("");
    const std::string line =
        size_t(countShowText) < listString.size() ? listString[size_t(countShowText)] : "";
    typing_ = StartCoroutine(TypeLine(label, line));
}

void ViewConversation::BtContinue() {
    GameHost::Get().PlaySoundClick();
    NextViewText();
}

void ViewConversation::NextViewText() {
    // Must come before the count goes up, because OffText uses countShowText to find the bubble
    // that is still in the middle.
    OffText();
    countShowText += 1;
    ShowText();
}

void ViewConversation::OffText() {
    if (objBtContinue) objBtContinue->SetActive(false);
    const bool rival = IsRivalLine(countShowText);
    eng::GameObject* bubble = (rival ? viewTextZerra : viewTextMe).get();
    eng::GameObject* to = (rival ? posLeft : posRight).get();
    if (!bubble || !to) return;
    // The bubble is moved back to its speaker's side, the rival's to the left and the other to the
    // right, and stays active for its next line.
    eng::Tweens::MoveX(bubble->transform(), to->transform().position().x, kMoveSeconds)
        .SetEase(eng::Ease::Linear);
}

void ViewConversation::BtStart() {
    GameHost::Get().PlaySoundClick();
    // Start also calls this method to skip the talk, so it has to work when no line has been
    // shown. The pulse and the typing are ended before the object is switched off.
    if (AnimPart* pulse = animPart.get()) pulse->EndAnim();
    if (LevelBattleControll* level = levelBattleControll.get()) level->OnOffUiBattle(true);
    StopTyping();
    gameObject()->SetActive(false);
}
