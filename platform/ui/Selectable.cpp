/*
 * Turns pointer events and interactability into one of four states and tints the target graphic to
 * match. Handlers and setters store their change first and then call ApplyState, which derives the
 * state afresh instead of tracking transitions. Canvas groups do not notify the control:
 * LateUpdate compares their version counter with the one last seen and applies the state again
 * when it differs.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>

#include "platform/Dirty.h"
#include "platform/Layout.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace eng {

void Selectable::SetInteractable(bool on) {
    if (on == interactable_) return;
    interactable_ = on;
    // A control that is switched off must not keep the selection.
    if (!on && EventSystem::currentSelectedGameObject() == gameObject())
        EventSystem::SetSelectedGameObject(nullptr);
    ApplyState();
}

bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    // Walks from the object itself up to the root. One enabled group that is not interactable is
    // enough to switch the control off. A group that ignores its parents ends the walk, but only
    // after the other groups on the same object were checked.
    for (const GameObject* g = gameObject(); g; g = g->parent()) {
        bool stop = false;
        for (auto* grp : g->GetComponents<CanvasGroup>()) {
            if (!grp->enabled()) continue;
            if (!grp->interactable()) return false;
            if (grp->ignoreParentGroups()) stop = true;
        }
        if (stop) break;
    }
    return true;
}

Graphic* Selectable::targetGraphic() const {
    return targetGraphic_.get();
}
void Selectable::SetTargetGraphic(Graphic* g) {
    // The old graphic would otherwise keep the last state's tint.
    if (Graphic* old = targetGraphic_.get(); old && old != g)
        old->SetTransitionTint(Color::White());
    targetGraphic_ = g;
    ApplyState();
}
void Selectable::SetTransition(Transition t) {
    transition_ = t;
    // ApplyState leaves the graphic alone without ColorTint, so the tint has to be cleared here.
    if (t == Transition::None)
        if (Graphic* g = targetGraphic_.get()) g->SetTransitionTint(Color::White());
    ApplyState();
}
void Selectable::SetColors(Color normal, Color highlighted, Color pressed, Color disabled) {
    normalColor_ = normal;
    highlightedColor_ = highlighted;
    pressedColor_ = pressed;
    disabledColor_ = disabled;
    ApplyState();
}

// The order sets the priority: Disabled beats everything, and Pressed needs the pointer both down
// and inside. Sliding off a held control shows Normal, and sliding back shows Pressed again.
Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (pointerDown_ && pointerInside_) return State::Pressed;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
}

void Selectable::ApplyState() {
    // Recorded ahead of the early returns; otherwise a control with nothing to tint would be
    // handled again in every LateUpdate.
    groupsSeen_ = GroupsVersion();
    if (transition_ != Transition::ColorTint) return;
    Graphic* g = targetGraphic_.get();
    if (!g) return;
    Color c = normalColor_;
    if (isActiveAndEnabled()) {
        switch (currentState()) {
            case State::Disabled:
                c = disabledColor_;
                break;
            case State::Pressed:
                c = pressedColor_;
                break;
            case State::Highlighted:
                c = highlightedColor_;
                break;
            case State::Normal:
                break;
        }
    }
    float m = colorMultiplier_;
    // Channels are capped at 1: with a multiplier of 2, 0.3 becomes 0.6 and 0.8 becomes 1.
    g->SetTransitionTint({std::min(1.f, c.r * m), std::min(1.f, c.g * m), std::min(1.f, c.b * m),
                          std::min(1.f, c.a * m)});
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != int(PointerButton::Left)) return;
    if (IsInteractable()) EventSystem::SetSelectedGameObject(gameObject());
    pointerDown_ = true;
    ApplyState();
}
void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != int(PointerButton::Left)) return;
    pointerDown_ = false;
    ApplyState();
}
void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    ApplyState();
}
void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    ApplyState();
}

void Selectable::Serialize(Fields& f) {
    f("interactable", interactable_);
    f("transition", transition_);
    f("targetGraphic", targetGraphic_);
    f("normalColor", normalColor_);
    f("highlightedColor", highlightedColor_);
    f("pressedColor", pressedColor_);
    f("disabledColor", disabledColor_);
    f("colorMultiplier", colorMultiplier_);
}

void Selectable::Awake() {
    if (!targetGraphic_) targetGraphic_ = gameObject()->GetComponent<Graphic>();
}
void Selectable::OnEnable() {
    ApplyState();
}
void Selectable::OnDisable() {
    // Cleared so that a control disabled in mid-press does not come back looking pressed.
    pointerDown_ = pointerInside_ = false;
    if (Graphic* g = targetGraphic_.get(); g && transition_ == Transition::ColorTint)
        g->SetTransitionTint(normalColor_);
}
// Canvas groups above may have changed.
void Selectable::LateUpdate() {
    if (groupsSeen_ != GroupsVersion()) ApplyState();
}

}  // namespace eng
