#pragma once
// The item grid of one slot: a button per sprite of the slot (per palette
// colour for the colour-only slots 0, 30 and 31), per sticker or per bubble,
// optionally after a reset button that the layout puts first in the button
// container. Its first child holds the buttons, its second marks where the
// position pad is shown. The grid is built the first time it runs.
#include <cstdint>
#include <vector>

#include "editor/IPartPanel.h"
#include "editor/ItemGrid.h"
#include "platform/Component.h"
#include "platform/Layout.h"
#include "platform/Object.h"

class BtChange_Sprite_Part;
class BtCreateSticker;
class BtCreateBubbleChat;

enum class TypeView : int32_t { sprite = 0, sticker = 1, bubble = 2 };

class ViewPart : public ItemGrid {
  public:
    static constexpr float kFocusDelay = 0.03f;

    BehaviourLink<IPartPanel> panelUI;
    // The position pad; empty: the editor's "UI/Edit/ViewChangePos".
    eng::Template viewChangePosSprite;
    eng::Template btSprite, btSticker, btBubbleChat;
    bool showChangePos = false;
    bool showChangeColor = false;
    int indexPart = 0;
    eng::Ref<eng::GameObject> posCenter;
    eng::Ref<eng::GameObject> ListBt;
    eng::Ref<eng::GameObject> viewPos;
    TypeView typeView = TypeView::sprite;
    std::vector<eng::Ref<BtCreateSticker>> listBtSticker;
    std::vector<eng::Ref<BtCreateBubbleChat>> listBtBubble;
    std::vector<eng::Ref<BtChange_Sprite_Part>> listBtSprite;
    bool isViewSkin = false;
    bool hadBtX = false;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // Builds the buttons (once).
    void CreateButtons();
    void SetUnlockForListBt();
    void SetFocusEnable();
    void SetOnOffChangePos();
    void SetOnOffChangeColor();
    void CreateViewChangePos();
    void DestroyViewChangePos();

    // The button of item index in this grid's list, or null.
    eng::Behaviour* ButtonOf(int item) const;
    bool built() const { return built_; }

  private:
    IPartPanel* Panel();
    bool built_ = false;
};
