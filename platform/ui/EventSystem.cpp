/*
 * Routes pointer and text input to UI components. Process reads the input state, raycasts through
 * the canvases for the object under the pointer, and passes it to the press, drag or release step,
 * which sends events to handlers through Execute. One PointerEventData lives on between frames and
 * carries the pressed, dragged and hovered objects from press to release. The selection is kept
 * beside it, and a selected input field gets the text edits last.
 */
#include "platform/ui/EventSystem.h"

#include <exception>
#include <vector>

#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UiTree.h"

namespace eng {
namespace {

struct State {
    PointerEventData pointer;
    Ref<GameObject> selected;
    bool selecting = false;
    float dragThreshold = 10;
};
State& S() {
    static State s;
    return s;
}

// A component that is not a Behaviour has no enabled state to check, so it counts as receiving.
bool Receives(Component* c) {
    auto* b = dynamic_cast<Behaviour*>(c);
    return !b || b->isActiveAndEnabled();
}

template <class H>
bool HasHandler(GameObject* g) {
    for (auto& c : g->components())
        if (dynamic_cast<H*>(c.get()) && Receives(c.get())) return true;
    return false;
}

// Sends an event to every handler on the object.
template <class H, class F>
bool Execute(GameObject* g, F fn) {
    if (!g) return false;
    // Targets are collected first, since a handler may add, remove or destroy components while
    // events go out; each one is checked again just before its call.
    std::vector<Ref<Component>> targets;
    for (auto& c : g->components())
        if (dynamic_cast<H*>(c.get()) && Receives(c.get())) targets.emplace_back(c.get());
    for (auto& t : targets) {
        if (!t || !Receives(t.get())) continue;
        try {
            fn(*dynamic_cast<H*>(t.get()));
        } catch (const std::exception& e) {
            Log::Error("UI event on '" + g->name() + "': " + e.what());
        } catch (...) {
            Log::Error("UI event on '" + g->name() + "': unknown exception");
        }
    }
    // True when a handler was found, even if it threw or was skipped by the second check.
    return !targets.empty();
}

// Nearest object, from g upward, with a receiving handler; null when there is none or g is null.
template <class H>
GameObject* GetEventHandler(GameObject* g) {
    for (; g; g = g->parent())
        if (HasHandler<H>(g)) return g;
    return nullptr;
}

template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* g, F fn) {
    GameObject* h = GetEventHandler<H>(g);
    if (h) Execute<H>(h, fn);
    return h;
}

GameObject* RaycastNode(GameObject* g, UiState st, Vec2 p, bool isRoot) {
    if (!g->activeInHierarchy() || g->destroyPending()) return nullptr;
    if (!isRoot && UiTree::StartsOwnCanvas(g)) return nullptr;
    // The group is applied before the copy, so it governs this object and its children, whereas
    // the mask goes into child alone and does not clip its own object.
    UiTree::ApplyGroup(g, st);
    UiState child = st;
    child.clip = UiTree::Intersect(st.clip, UiTree::MaskRect(g));
    // Later siblings and children draw on top, so they are hit first.
    for (size_t i = g->childCount(); i-- > 0;)
        if (GameObject* hit = RaycastNode(g->GetChild(i), child, p, false)) return hit;
    // Tested after the children, because each child works out its own state and may be hit where
    // this object cannot.
    if (!st.blocksRaycasts || (st.clip && !st.clip->Contains(p))) return nullptr;
    for (auto& c : g->components()) {
        auto* gr = dynamic_cast<Graphic*>(c.get());
        if (gr && gr->enabled() && gr->raycastTarget() && gr->Raycast(p)) return g;
    }
    return nullptr;
}

GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->parent())
        for (GameObject* y = b; y; y = y->parent())
            if (x == y) return x;
    return nullptr;
}

// Moves the hover from d.pointerEnter to newEnter. Going from A/B to A/C, B gets the exit and C
// the enter, while their common root A gets neither. With null on either side, everything in
// hovered is exited first.
void HandleEnterExit(PointerEventData& d, GameObject* newEnter) {
    if (!newEnter || !d.pointerEnter) {
        auto hovered = d.hovered;
        d.hovered.clear();
        for (auto& h : hovered)
            Execute<IPointerExitHandler>(h.get(),
                                         [&](IPointerExitHandler& x) { x.OnPointerExit(d); });
        if (!newEnter) {
            d.pointerEnter = nullptr;
            return;
        }
    }
    if (d.pointerEnter == newEnter) return;
    GameObject* root = CommonRoot(d.pointerEnter.get(), newEnter);
    for (GameObject* t = d.pointerEnter.get(); t && t != root; t = t->parent()) {
        // A handler may destroy t; the Ref then turns null and the walk stops before reading t's
        // parent.
        Ref<GameObject> keep(t);
        Execute<IPointerExitHandler>(t, [&](IPointerExitHandler& x) { x.OnPointerExit(d); });
        std::erase_if(d.hovered, [&](const Ref<GameObject>& h) { return h.get() == t || !h; });
        if (!keep) break;
    }
    d.pointerEnter = newEnter;
    Ref<GameObject> target(newEnter);
    for (GameObject* t = newEnter; t && t != root; t = t->parent()) {
        Ref<GameObject> keep(t);
        Execute<IPointerEnterHandler>(t, [&](IPointerEnterHandler& x) { x.OnPointerEnter(d); });
        if (!keep) break;
        d.hovered.emplace_back(t);
    }
}

// A press whose nearest select handler is not the selected object clears the selection; nothing
// new is selected here.
void DeselectIfSelectionChanged(GameObject* current) {
    GameObject* selectHandler = GetEventHandler<ISelectHandler>(current);
    if (selectHandler != S().selected.get()) EventSystem::SetSelectedGameObject(nullptr);
}

void ProcessPress(PointerEventData& d, GameObject* cur) {
    d.eligibleForClick = true;
    d.delta = {};
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = cur;
    d.used = false;
    DeselectIfSelectionChanged(cur);
    if (d.pointerEnter != cur) HandleEnterExit(d, cur);
    GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(
        cur, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // Without a down handler the click handler is remembered instead, so that the release can
    // still match it.
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(cur);
    d.pointerPress = pressed;
    d.rawPointerPress = cur;
    d.pointerDrag = GetEventHandler<IDragHandler>(cur);
    if (d.pointerDrag)
        Execute<IInitializePotentialDragHandler>(
            d.pointerDrag.get(),
            [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void ProcessDrag(PointerEventData& d) {
    if (!d.pointerDrag) return;
    if (!d.dragging) {
        Vec2 moved = d.position - d.pressPosition;
        float t = S().dragThreshold;
        // Squared lengths are compared: with the default threshold of 10, a move of (6, 8) gives
        // 100 >= 100 and starts the drag.
        if (!d.useDragThreshold || moved.x * moved.x + moved.y * moved.y >= t * t) {
            Execute<IBeginDragHandler>(d.pointerDrag.get(),
                                       [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
            d.dragging = true;
        }
    }
    if (!d.dragging) return;
    // A drag takes the press away from whatever was pressed (a button in a scroll view).
    if (d.pointerPress != d.pointerDrag.get()) {
        Execute<IPointerUpHandler>(d.pointerPress.get(),
                                   [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        // Stops the release from clicking. On later drag frames pointerPress is null, so the up
        // event above is not sent again.
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    Execute<IDragHandler>(d.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

void ProcessRelease(PointerEventData& d, GameObject* cur) {
    Execute<IPointerUpHandler>(d.pointerPress.get(),
                               [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // A click needs the release to resolve to the pressed object itself, so letting go over
    // another button clicks neither.
    GameObject* upHandler = GetEventHandler<IPointerClickHandler>(cur);
    if (d.pointerPress && d.pointerPress == upHandler && d.eligibleForClick)
        Execute<IPointerClickHandler>(d.pointerPress.get(),
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    if (d.pointerDrag && d.dragging)
        Execute<IEndDragHandler>(d.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.dragging = false;
    d.eligibleForClick = false;
    d.pointerDrag = nullptr;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    // Hover ends with the release, since Process follows movement only while the button is held or
    // being released.
    HandleEnterExit(d, nullptr);
}

}  // namespace

GameObject* EventSystem::Raycast(Vec2 screen) {
    // Pending layout is applied first, so the hit test sees current positions.
    LayoutRebuilder::Update();
    Vec2 p = ScreenToWorldPoint(screen);
    auto canvases = UiTree::Canvases();
    for (size_t i = canvases.size(); i-- > 0;)
        if (GameObject* hit = RaycastNode(canvases[i].object, canvases[i].inherited, p, true))
            return hit;
    return nullptr;
}

GameObject* EventSystem::ClickHandlerOf(GameObject* hit) {
    return GetEventHandler<IPointerClickHandler>(hit);
}

GameObject* EventSystem::currentSelectedGameObject() {
    return S().selected.get();
}

void EventSystem::SetSelectedGameObject(GameObject* g) {
    auto& s = S();
    // Refuses calls made from within OnDeselect or OnSelect, which would nest one change inside
    // another. Execute catches what handlers throw, so the flag is reset either way.
    if (s.selecting) {
        Log::Warning("SetSelectedGameObject called while already selecting");
        return;
    }
    GameObject* old = s.selected.get();
    if (old == g) return;
    s.selecting = true;
    Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    s.selected = g;
    Execute<ISelectHandler>(g, [](ISelectHandler& h) { h.OnSelect(); });
    s.selecting = false;
}

bool EventSystem::IsPointerOverGameObject() {
    return Raycast(Input::mousePosition()) != nullptr;
}
float EventSystem::dragThreshold() {
    return S().dragThreshold;
}
void EventSystem::SetDragThreshold(float px) {
    S().dragThreshold = px;
}
const PointerEventData& EventSystem::pointer() {
    return S().pointer;
}

// Clears the pointer and selection state; the drag threshold is a setting and keeps its value.
void EventSystem::Reset() {
    auto& s = S();
    s.pointer = PointerEventData{};
    s.selected = nullptr;
    s.selecting = false;
}

void EventSystem::Process() {
    auto& s = S();
    PointerEventData& d = s.pointer;
    const bool pressed = Input::GetMouseButtonDown(0), released = Input::GetMouseButtonUp(0);
    const bool held = Input::GetMouseButton(0), moved = Input::pointerMovedThisFrame();
    Vec2 pos = Input::mousePosition();
    // Has to come before the position is overwritten; a press zeroes it again.
    d.delta = pos - d.position;
    d.position = pos;
    d.button = int(PointerButton::Left);
    if (pressed) {
        GameObject* cur = Raycast(pos);
        d.pointerCurrentRaycast = cur;
        ProcessPress(d, cur);
    } else if ((held || released) && moved) {
        GameObject* cur = Raycast(pos);
        d.pointerCurrentRaycast = cur;
        HandleEnterExit(d, cur);
        ProcessDrag(d);
    }
    // Not an else branch: a press and release in one frame run both steps. The raycast is repeated
    // because earlier handlers may have changed the tree.
    if (released) {
        GameObject* cur = Raycast(pos);
        d.pointerCurrentRaycast = cur;
        ProcessRelease(d, cur);
    }
    // Read after the pointer steps, so edits can reach a field selected in this same frame.
    if (GameObject* sel = s.selected.get()) {
        auto* field = sel->GetComponent<InputField>();
        if (field && field->isFocused() && !Input::edits().empty())
            field->ProcessEdits(Input::edits());
    }
}

}  // namespace eng
