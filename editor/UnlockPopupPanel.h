#pragma once
// A dress-up panel that shows the unlock popup: the popup's coin and video
// roads, which unlock the item, tap its button again and report it. The
// panel adds how the tried-on item goes back (ReturnTryOn).
#include <string>

#include "editor/PartPanel.h"
#include "editor/PopupUnlockItem.h"

class UnlockPopupPanel : public PartPanel, public IUnlockItemPanel {
  public:
    // IUnlockItemPanel
    void UnlockItemByCoin(int slot, int item) override;
    // Asks for the video at "gameplay"; on the reward ActionUnlockItemByVideo.
    void UnlockItemByVideo(int slot, int item) override;
    void OnBtWhenSUI() override { PartPanel::OnBtWhenSUI(); }

    void ActionUnlockItemByVideo();
    // Hides the listed controls, shows the popup for (slot, item) and, with
    // the popup's previewItem, tries the item on.
    void OnPopupUnlockItem(int slot, int item);

  protected:
    // Whether the slot's item button is tapped again once its item is unlocked.
    virtual bool ReplaysUnlockedTap(int slot) const {
        (void)slot;
        return true;
    }

  private:
    PopupUnlockItem* Popup() const;
    void ReplayUnlockedTap(int slot, int item);
};
