#pragma once
// What the avatar canvas and its items need of the editor panel. The panel
// publishes itself when it wakes; without a panel the canvas still draws.
#include <optional>

#include "foundation/BehaviourLink.h"
#include "foundation/records/DataCharacter.h"
#include "foundation/records/TypeItem.h"
#include "platform/Math.h"

class IPanelUI {
  public:
    virtual ~IPanelUI() = default;

    // The saved avatar being edited (the panel's dataCharacter, editAvatar set).
    virtual void SetEditedCharacter(const DataCharacter& record) = 0;
    // The item the flip button acts on: typeFlip and indexStickerSelect or
    // indexBubbleChatSelect.
    virtual void SetFlipTarget(TypeItem type, int index) = 0;
    // The band of the screen, in world space, that the panel's top bar and
    // bottom panel leave uncovered; none while nothing of the panel shows.
    virtual std::optional<eng::Rect> OpenArea() const { return std::nullopt; }

    // The live panel, or null.
    static BehaviourLink<IPanelUI> Instance() { return link(); }
    template <class T>
    static void Publish(T* implementer) {
        link() = BehaviourLink<IPanelUI>(implementer);
    }

  private:
    static BehaviourLink<IPanelUI>& link() {
        static BehaviourLink<IPanelUI> l;
        return l;
    }
};
