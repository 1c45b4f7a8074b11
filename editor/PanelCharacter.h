#pragma once
// The avatar canvas of the editor scene: the avatar being edited, rebuilt on
// waking from a template, a saved avatar, a shop avatar or a mystery-box
// avatar, and snapshotted into a record when the player takes a picture. The
// drawing itself is the shared AvatarView; this adds the editor's rules (the
// back-hair tint reset of template 0), the opening views, the snapshot and
// the save.
#include <optional>

#include "editor/AvatarView.h"
#include "editor/IPanelUI.h"
#include "foundation/BehaviourLink.h"
#include "foundation/SeamlessData.h"
#include "foundation/records/DataCharacter.h"
#include "foundation/records/DataLibrary.h"
#include "foundation/records/DefaultCharacter.h"
#include "platform/Component.h"
#include "platform/Layout.h"
#include "platform/Object.h"

class PanelCharacter : public eng::Behaviour, public AvatarView {
  public:
    static eng::Ref<PanelCharacter> instance;

    BehaviourLink<IPanelUI> panelUI;
    DefaultCharacter defaultCharacter;
    eng::Ref<SeamlessData> seamlessData;
    int indexChar = 0;
    int oldCountIdItem = 0;
    DataCharacter newChar;
    int IdChar = 0;
    std::optional<DataCharacter> dataCharEdit;
    DataLibrary dataLibrary;
    bool editAvatar = false;
    bool VelaFirebaseeMysteyBox = false;

    void Serialize(eng::Fields& f) override;
    void Awake() override;

    // Template 0 drops the back hair's tint on the first choice after a grid's
    // first tap while a new avatar is made.
    SpriteRule EditRule() const override;

    using AvatarView::ChangePosPart;
    using AvatarView::DataSprite;
    // Puts the layers at the stored positions of the avatar being edited.
    void ChangePosPart();

    // Opening.
    void GetIndexChar();
    // Loads the drawing configuration of the canvas's template and origin.
    void DataSprite();
    void DelaySetPanelUI();
    void ViewCharacterDefault();
    void ViewCharacterInLibrary();
    void ViewCharacterInShop();
    void ViewCharacterInMysteyBox();

    // Snapshot of the canvas into newChar (new avatar) or dataCharEdit.
    // A new avatar takes the next record id: the stored id counter advances, saved or not.
    void GetData();
    void GetDataCharacter();
    void GetDataCharEdit();
    // Stores the snapshot in the library. False when nothing was written: no
    // record to replace, or the stored library cannot be read.
    bool SaveData();
    bool SaveDataCharacter();
    bool SaveDataCharacterEdir();
    // The current look as a new record, without IDs; counters untouched.
    DataCharacter GetCharCurrent();

  private:
    void DrawLook(const DataCharacter& record, bool colors);
    void FallBackToDefault();
    std::vector<DataItem> NumberItems();
    void TakeFilter(DataCharacter& record) const;
};
