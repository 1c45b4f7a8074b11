#pragma once
// The postcard of the save-picture screen: a copy of the avatar as it stood
// when the screen opened, inside a seasonal frame over a backdrop, under a
// colour filter, with a short text in a chosen font. Frame, font and text
// live only in the picture.
#include <optional>
#include <string>
#include <vector>

#include "editor/AvatarView.h"
#include "editor/ConfigPostcard.h"
#include "foundation/records/DataCharacter.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace eng {
class Image;
class InputField;
class Slider;
class Text;
}  // namespace eng

class PopupPosrtCard : public eng::Behaviour, public AvatarView {
  public:
    static constexpr int kTextLimit = 48;

    ConfigPostcard configPostcard;  // content
    eng::Ref<eng::Image> imgPostCard;
    std::vector<eng::Color> listColorFilter;
    eng::Ref<eng::Image> imgFilter;
    std::optional<DataCharacter> dataChar;
    bool VelaFirebaseeMysteyBox = false;
    eng::Ref<eng::Slider> slider;
    eng::Ref<eng::InputField> inputText;
    std::vector<eng::Ref<eng::GameObject>> cellPostCard;
    std::vector<eng::Ref<eng::GameObject>> cellFont;
    eng::Ref<eng::Image> bgPC;
    eng::Ref<eng::Text> textHolder, textInput;
    std::vector<eng::Ref<eng::GameObject>> bgOff;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void Start() override;

    // Hides the cells of the seasons that are off and shows the first frame left.
    void SetStatusPostCard();
    void SetSpritePostCard(int i);
    void SetFontInputText(int i);
    void ActionSubmitText();
    void ChangeFilter(int k);
    void UpdateOpacityFilter();
    void ShowFilter(int k, float opacity);
    void Filp();
    // "avatar_frame" with the frame shown.
    void SubmitEventPostCard();
    void PlaySoundClick();

    // The frame cell shown on the card (-1 before any).
    int frameShown() const { return frameShown_; }

  private:
    // The wish and the hint shrink until they lie whole inside their box.
    void FitText();
    void TintFilter(int k, float alpha);
    static void ShowMarker(const std::vector<eng::Ref<eng::GameObject>>& cells, int chosen);
    int frameShown_ = -1;
    int wishSize_ = 0, hintSize_ = 0;  // the layout's font sizes, the largest they take
};
