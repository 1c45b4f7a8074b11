#pragma once
// The saved-avatar popup of the home scene: one saved avatar drawn small with
// its filter and editable name, and the actions delete, edit again and
// picture. The picture view shows a larger copy under a filter, flips it,
// stores flip and filter with the avatar, and saves or shares the picture
// through SavePicture. The home router makes it from "UI/Edit/PopupEditChar"
// and destroys it when it closes.
#include <string>
#include <vector>

#include "editor/AvatarView.h"
#include "editor/IPopupEditChar.h"
#include "foundation/SeamlessData.h"
#include "foundation/UiControllerStart.h"
#include "foundation/records/DataCharacter.h"
#include "foundation/records/DataLibrary.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace eng {
class Button;
class Image;
class InputField;
class Slider;
}  // namespace eng

class PopupEditChar : public eng::Behaviour, public IPopupEditChar {
  public:
    static constexpr int kNameLimit = 10;
    static constexpr const char* kPlacementEditAvatar = "popup_edit_avatar";
    static constexpr const char* kPlacementSave = "popup_edit_character";

    static eng::Ref<PopupEditChar> instance;

    // The small copy (main view) and the large copy (picture view); each holds
    // its 38 layers, flip group, item parent and drawing configuration.
    AvatarView avatar;
    AvatarView avatarBig;

    DataCharacter dataChar;
    eng::Ref<eng::InputField> textName;
    std::string name;
    eng::Ref<UiControllerStart> uiControllerStart;
    eng::Ref<eng::GameObject> popupConfirm;
    DataLibrary dataLibrary;
    int indexChar = 0;
    eng::Ref<SeamlessData> seamlessData;
    eng::Ref<eng::GameObject> popupSavePicture, popupMain;
    std::vector<eng::Color> listColorFilter;
    eng::Ref<eng::Image> imgFilter;
    eng::Ref<eng::Slider> slider;
    DataCharacter dataCharEdit;
    int IdChar = 0;
    eng::Ref<eng::Image> imgFilterView;
    int indexFilter = 0;
    float opacityFilter = 0;
    eng::Ref<eng::GameObject> Focus1;
    std::vector<eng::Ref<eng::GameObject>> listBtFilter;
    bool VelaFirebaseeMysteyBox = false;

    // Buttons wired when the popup wakes (layout).
    eng::Ref<eng::Button> btClose, btEditName, btDelete, btYes, btNo, btEditAvatar, btCamera,
        btClosePopupSave, btFlip, btSave;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void OnDestroy() override;

    // IPopupEditChar: what the archive and the mystery box hand over.
    void SetName(const std::string& value) override { name = value; }
    void SetIndexChar(int value) override { indexChar = value; }
    void SetIdChar(int value) override { IdChar = value; }
    // byId: the first record with IdChar (and its name); otherwise record
    // indexChar under the name already given.
    void ShowAvatar(bool byId) override;

    void BtClose();
    void ActionClose();
    void BtEditName();
    void ActionEditName();
    void ActionSubmitText();
    void BtDelete();
    void BtYes();
    void BtNo();
    void BtEditAvatar();
    void BtCamera();
    void ChangeFilter(int k);
    void UpdateOpacityFilter();
    void DelaySetFilter();
    void BtFlip();
    void BtClosePopupSave();
    void BtSave();
    void ActionSave();

    // Whether the record's stickers and bubbles are on the large copy yet.
    bool itemsOnBigCopy() const { return itemsOnBig_; }

  private:
    void PlaySoundClick();
    void ReadLibrary();
    void DrawAvatar();
    void ApplyFilterView();
    void FocusFilter(int k);
    void SetNameField(bool open);
    // Runs then after the interstitial at this placement, unless the popup
    // is gone by then.
    void AfterInterstitial(const char* placement, void (PopupEditChar::*then)());
    void Close();
    void ActionYes();
    void ActionNo();
    void ActionEditAvatar();

    bool itemsOnBig_ = false;
};
