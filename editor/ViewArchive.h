#pragma once
// The hub's archive tab: a grid with one cell per saved avatar, rebuilt from
// the store on request, or a create button when nothing is saved. A one-shot
// callback runs after the next build that finds avatars (the mystery box
// opens its avatar's popup that way). Only the rows in view and one more on
// each side have cells; the grid's padding stands in for the other rows, so
// the scroll range is the whole collection's and a frame costs the same
// whatever its size.
#include <functional>
#include <vector>

#include "editor/IPopupFunction.h"
#include "foundation/records/DataLibrary.h"
#include "platform/Component.h"
#include "platform/Object.h"

class SetScaleUI;

class ViewArchive : public eng::Behaviour {
  public:
    static constexpr const char* kCellLayout = "UI/Edit/ViewCharacterSave";
    static constexpr float kBuildDelay = 0.1f;
    static constexpr float kReloadDelay = 0.5f;
    // Rows made beyond the viewport on each side, so a cell has drawn before
    // it scrolls in.
    static constexpr int kRowsAround = 1;

    static eng::Ref<ViewArchive> instance;

    eng::Ref<IPopupFunction> popupFunction;
    eng::Ref<eng::GameObject> viewPhoto;
    DataLibrary dataLibrary;
    // The cells made, in grid order, for the avatars from firstShown() on.
    std::vector<eng::Ref<eng::GameObject>> listCreate;
    eng::Ref<eng::GameObject> circleRotation;
    eng::Ref<SetScaleUI> setScaleUI;
    eng::Ref<eng::GameObject> btOpenCreate;
    std::function<void()> callBackCreateCharView;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void CreateCharacterView();
    void ReloadView();
    void DelayReloadView();
    // After the next build: the saved-avatar popup on the avatar with this ID.
    void ShowCharBox(int ID);
    // The index in the collection of the first cell made.
    int firstShown() const { return firstShown_; }

  private:
    struct Rows {
        int first = 0, last = -1;
        bool operator==(const Rows&) const = default;
    };
    void ReadLibrary();
    void Build();
    void HideCircle();
    // The rows of the collection in view, with around more on each side.
    Rows RowsInView(int around = kRowsAround) const;
    // Makes the cells of rows, keeps those already made, drops the others.
    void ShowRows(Rows rows);

    bool built_ = false;
    int firstShown_ = 0;
    Rows shown_;
    int baseTop_ = 0, baseBottom_ = 0;  // the grid's own padding
};
