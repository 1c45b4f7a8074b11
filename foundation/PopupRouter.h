#pragma once
// The steps every popup router shares: a popup is made from its layout under
// the scene's main panel and held in a field; a field whose object is gone
// reads empty, so a popup that destroyed itself can be opened again.
#include <string_view>
#include <utility>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/ui/Canvas.h"

class PopupRouter {
  public:
    enum class Place {
        AtPanel,   // at the main panel's world position
        AtOrigin,  // at the world origin of the scene's canvas (its centre)
    };
    struct Options {
        Place place = Place::AtPanel;
        bool openPanel = false;  // make the main panel active first
    };

    explicit PopupRouter(std::string_view owner) : owner_(owner) {}

    // One live instance: nothing happens while slot holds a live popup.
    void Open(eng::Ref<eng::GameObject>& slot, std::string_view path, Options options,
              eng::GameObject* panel, eng::Canvas* canvas) const;
    // A new popup at every call; slot keeps the newest.
    void OpenAnother(eng::Ref<eng::GameObject>& slot, std::string_view path, Options options,
                     eng::GameObject* panel, eng::Canvas* canvas) const;
    static void Close(eng::Ref<eng::GameObject>& slot);
    static void OpenPanel(eng::GameObject* panel);
    // The popups in these slots (the back key's quit screen and rate popup)
    // stay drawn above every popup made after them, so a screen the back key
    // opened is never left beneath one.
    void KeepOnTop(std::vector<const eng::Ref<eng::GameObject>*> slots) { onTop_ = std::move(slots); }

  private:
    eng::GameObject* Make(std::string_view path, Options options, eng::GameObject* panel,
                          eng::Canvas* canvas) const;
    std::string_view owner_;
    std::vector<const eng::Ref<eng::GameObject>*> onTop_;
};
