#pragma once
// The free battle's match panel: the preview with the paid rename, the
// submit, the crowd and the countdown, the result drawn up front from the
// remote win chance for this battle count with both scores around it, the
// end moves, the result popup and the end screen with the way home.
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Layout.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace eng {
class Button;
class InputField;
}  // namespace eng

class AvatarFake;
class ScreenShotBattle;
class ViewScore;
class WaitCountDown;

// The two remote win chances, stored as text under "user_win_percentage".
struct User_win_percentage {
    int32_t percent_1 = 70;  // battle counts n with n mod 4 of 1 or 2
    int32_t percent_2 = 50;  // n mod 4 of 0 or 3

    template <class V>
    void Visit(V& v) {
        v("percent_1", percent_1);
        v("percent_2", percent_2);
    }
};

class PanelBattle : public eng::Behaviour {
  public:
    static constexpr int kFallbackChance = 65;
    static constexpr int kNameLimit = 7, kNamePrice = 50;

    static eng::Ref<PanelBattle> instance;

    // ---- layout ----
    eng::Ref<eng::GameObject> btBackpreview, btSubmit, viewComment, uiEnd;
    eng::Ref<WaitCountDown> waitCountDown;
    eng::Ref<AvatarFake> avatarFake;
    eng::Ref<eng::GameObject> bgAvatarPlayer, bgAvatarFake, imgV;
    eng::Ref<ViewScore> viewPoint_1, viewPoint_2;
    std::vector<eng::Ref<eng::GameObject>> objEditName;
    eng::Ref<eng::InputField> editName;
    eng::Ref<eng::GameObject> confirmEditName;
    eng::Ref<eng::Button> btHome, btStartEditName, btEditNameBuyVideo, btEditNameBuyCoin,
        btOffConfirmEditName, btSave, btShare;
    eng::Ref<ScreenShotBattle> screenShot;  // the end screen's picture

    // ---- state ----
    int percentUserWin = 50;
    int pointAvatar = 0, pointAvatarFake = 0;
    bool userWin = false;
    eng::Vec2 posAvatarPlayer, posAvatarFake;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // ---- the draw ----
    // The win chance of battle n by the stored text: the defaults for empty
    // text, the fallback for text that does not parse, clamped to 0..100.
    static int ChanceFor(int n, const std::string& stored);
    static bool divisible(int value) { return value % 2 == 0; }
    void GetPrecentWin();
    void SetWinBattle();

    // ---- preview and name ----
    void ActionPreview();
    void BtBackPreview();
    void BtStartEditName();
    void BtEditNameBuyVideo();
    void BtEditNameBuyCoin();
    void ActionEditName();
    void OffConfirmeditName();
    void ActionSubmitText();
    void OnOffObjEditName(bool show);

    // ---- the match ----
    void BtSubmit();
    void ActionSubmit();
    void OnWaiteCount();
    void OnAvatarFake();
    void OnImgV();
    void OnViewScore();
    void OffViewScore();
    void UpdateViewScore_1(int gain, std::function<void()> then);
    void UpdateViewScore_2(int gain, std::function<void()> then);
    void SetIndexTransform(int index);
    void MoveBackBgAvatar();

    // ---- the end ----
    void OnPopupWin();
    void ShowUiEnd();
    // The world box of an avatar's room card with the titles, podium and name
    // tag standing on it.
    static eng::Rect CardBounds(const eng::GameObject* avatar);
    // On the end screen the loser's card stands this share of the winner's
    // card height above it: clear of it and of the winner's picture frame.
    static constexpr float kEndCardGap = 0.15f;
    void ClosePopupRewardedKey();
    void BtHome();
    void ActionHome();

  private:
    static void Show(const eng::Ref<eng::GameObject>& g, bool shown);
    void LiftLoserCard();
};
