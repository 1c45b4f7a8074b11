#pragma once
// The rival chat before a level: on the very first visit an intro typed word
// by word, then up to four lines that the rival and the player say in turn,
// each bubble sliding in to the centre and typed word by word; Continue
// moves on, Start ends the chat and opens the dress-up panel. A replay skips
// the chat.
#include <algorithm>
#include <string>
#include <vector>

#include "foundation/AnimPart.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

class LevelBattleControll;

class ViewConversation : public eng::Behaviour {
  public:
    static constexpr int kMaxLine = 3;  // four lines at most: 0..3
    static constexpr float kIntroWordSeconds = 0.075f;
    static constexpr float kIntroPause = 0.5f;
    static constexpr float kWordSeconds = 0.1f;
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr float kShowTextDelay = 0.2f;
    static constexpr float kSetTextDelay = 0.1f;
    static constexpr float kButtonDelay = 0.2f;

    eng::Ref<LevelBattleControll> levelBattleControll;
    eng::Ref<eng::GameObject> listFirst, viewBelow, viewText;
    eng::Ref<eng::GameObject> posLeft, posRight, posCenter;
    eng::Ref<eng::GameObject> viewTextZerra, viewTextMe;
    eng::Ref<eng::Text> textZerra, textMe;
    eng::Ref<eng::GameObject> objBtStart, objBtContinue;
    eng::Ref<eng::Button> btNext;
    std::vector<std::string> listString;   // content: the chat lines
    std::vector<std::string> stringFirst;  // content: the two intro texts
    eng::Ref<AnimPart> animPart;
    int limitCountText = 2;
    bool zerraStartChat = true;
    int countShowText = 0;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void Start() override;

    void BtNext();
    void BtContinue();
    void BtStart();
    // BtContinue without the click.
    void NextViewText();

    void ShowText();
    void SetText();
    void OffText();

    // The line after which Start shows: the limit, kept to the lines there are
    // so that Start always comes.
    int LastLine() const { return std::clamp(limitCountText, 0, kMaxLine); }
    // Whether line i is the rival's.
    bool IsRivalLine(int line) const { return (line % 2 == 0) == zerraStartChat; }
    // The intro's label: the second child of the intro's text holder.
    eng::Text* IntroLabel() const;
    // Words split at single blanks.
    static std::vector<std::string> Words(const std::string& text);

  private:
    eng::Routine TypeIntro();
    eng::Routine TypeLine(eng::Ref<eng::Text> label, std::string line);
    void StopTyping();
    eng::RoutineId typing_ = 0;
};
