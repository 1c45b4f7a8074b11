/*
 * Makes popups from layouts and keeps each in a slot owned by the caller. Open and OpenAnother
 * differ only in whether a live popup blocks a new one; both go through Make, which finds the
 * position, creates the object and then restores the drawing order. A failure is logged and gives
 * null.
 */
#include "foundation/PopupRouter.h"

#include <string>

#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/Screen.h"

void PopupRouter::Open(eng::Ref<eng::GameObject>& slot, std::string_view path, Options options,
                       eng::GameObject* panel, eng::Canvas* canvas) const {
    if (slot) return;
    slot = Make(path, options, panel, canvas);
}

void PopupRouter::OpenAnother(eng::Ref<eng::GameObject>& slot, std::string_view path,
                              Options options, eng::GameObject* panel, eng::Canvas* canvas) const {
    // A failed make leaves the slot on the popup it already held.
    if (eng::GameObject* made = Make(path, options, panel, canvas)) slot = made;
}

void PopupRouter::Close(eng::Ref<eng::GameObject>& slot) {
    // The slot is cleared at once, so an Open right after this makes a new popup.
    if (eng::GameObject* g = slot.get()) eng::Destroy(g);
    slot = nullptr;
}

void PopupRouter::OpenPanel(eng::GameObject* panel) {
    if (panel && !panel->activeInHierarchy()) panel->SetActive(true);
}

eng::GameObject* PopupRouter::Make(std::string_view path, Options options, eng::GameObject* panel,
                                   eng::Canvas* canvas) const {
    if (!panel) {
        eng::Log::Error(std::string(owner_) + ": no main panel for \"" + std::string(path) + "\"");
        return nullptr;
    }
    // Runs before the layout is looked up, so the panel stays active even when the layout turns
    // out to be missing.
    if (options.openPanel) OpenPanel(panel);
    eng::Template t = eng::Layouts::Load(path);
    if (!t) {
        eng::Log::Error(std::string(owner_) + ": no layout \"" + std::string(path) + "\"");
        return nullptr;
    }
    // Positions follow the screen only once the canvases are laid out.
    eng::Canvas::ForceUpdateCanvases();
    eng::Vec2 at;
    if (options.place == Place::AtPanel) {
        at = panel->transform().position();
    } else if (canvas) {
        at = canvas->transform().position();
    } else {
        // Without a canvas the middle of the screen serves: 1080 by 1920 gives (540, 960).
        at = {eng::Screen::width() * 0.5f, eng::Screen::height() * 0.5f};
    }
    eng::GameObject* made = eng::Layouts::Instantiate(t, panel, at);
    // The slots are read through pointers at each make, so the fields they point to must outlive
    // the router's use of them. Only siblings of the new popup are moved, and as each goes to the
    // end in turn, the last live slot in the list ends up topmost.
    for (const eng::Ref<eng::GameObject>* slot : onTop_)
        if (eng::GameObject* top = slot->get(); top && made && top != made && top->parent() == made->parent())
            top->SetAsLastSibling();
    return made;
}
