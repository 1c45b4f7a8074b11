#pragma once
// The save-picture screen of the editor: the avatar under a colour filter
// with an opacity slider or, when the remote switch "Show_frame" is on,
// inside a postcard. From here the player flips the avatar, stores it in the
// collection, goes back to editing, or saves or shares the picture. A new
// screen is made at each camera tap; the newest one is the instance.
#include <optional>
#include <vector>

#include "editor/IPopupSavePicture.h"
#include "foundation/records/DataCharacter.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Resources.h"

namespace eng {
class Button;
class Image;
class Slider;
}  // namespace eng

class PanelCharacter;
class PopupPosrtCard;
class SeamlessData;
class UiController;

class PopupSavePicture : public eng::Behaviour, public IPopupSavePicture {
  public:
    static constexpr const char* kInterPlacement = "popup_save_picture";

    static eng::Ref<PopupSavePicture> instance;

    eng::Ref<PopupPosrtCard> popupPosrtCard;
    std::vector<eng::Color> listColorFilter;
    eng::Ref<eng::Image> imgFilter;
    eng::Ref<eng::Slider> slider;
    eng::Ref<UiController> uiController;
    eng::Ref<eng::GameObject> listPartCanFlip;
    eng::Ref<PanelCharacter> panelCharacter;
    eng::Ref<SeamlessData> seamlessData;
    std::optional<DataCharacter> dataChar;
    eng::Ref<eng::GameObject> Focus1;
    std::vector<eng::Ref<eng::GameObject>> btFilters;
    eng::Ref<eng::GameObject> objFilter, scrollPostCard, objImgFrame, viewPostCard, scrollFont;
    std::vector<eng::SpritePtr> spriteBtSwichF;
    eng::Ref<eng::GameObject> btSwichF;
    bool usePostcard = false;
    bool swichFilter = true;
    // The screen's own buttons.
    eng::Ref<eng::Button> btSave, btBack, btFlip;
    // The picture buttons; a postcard picture is reported when they are used.
    eng::Ref<eng::Button> btGallery, btShare;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;

    // IPopupSavePicture: what the canvas stores with the avatar.
    int indexFilter() const override { return indexFilter_; }
    float opacityFilter() const override { return opacityFilter_; }

    void ChangeFilter(int k);
    void UpdateOpacityFilter();
    void BtSwichFilter();
    void BtFlip();
    void BtSave();
    void BtBack();
    void ActionFlip();
    void ActionSave();
    void ActionBack();
    void PlaySoundClick();
    // Shows the filter layer again with the edited record's filter.
    void DelayUseFilter();
    // Puts the chosen-filter marker on the button of filter k (nothing when
    // there is no such button).
    void SetFocusFilter(int k);
    void SetFocusFilter(eng::GameObject* button);

    // True from the save tap until the save failed (a save that worked
    // leaves the scene).
    bool saving() const { return saving_; }

  private:
    void ShowStrips();
    int indexFilter_ = 0;
    float opacityFilter_ = 0;
    bool saving_ = false;
};
