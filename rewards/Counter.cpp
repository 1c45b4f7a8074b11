/*
 * Keeps a target number and the number now on screen apart, so that the label can run from one to
 * the other. SetCountQuiet sets both at once, while SetCount sets the target and lets a tween move
 * the shown one; both write the text through UpdateLabel. The hearts are a separate value with a
 * label of their own.
 */
#include "rewards/Counter.h"

#include <cmath>

#include "foundation/Data.h"
#include "platform/GameObject.h"
#include "platform/Layout.h"
#include "rewards/TwAnimation.h"

ENG_REGISTER_COMPONENT(Counter);

void Counter::Serialize(eng::Fields& f) {
    f("format", format);
    f("label", label);
    f("textAchievement", textAchievement);
}

void Counter::UpdateLabel() {
    if (!label) return;
    // Works on a copy, so the placeholder is still in format for the next update. "#{0}" with 12
    // gives "#12"; a format without {0} gets the number at its end.
    std::string text = format;
    const std::string value = std::to_string(_animatedValue);
    if (size_t at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, value);
    else
        text += value;
    label->SetText(text);
}

void Counter::SetCountQuiet(int value) {
    _value = value;
    _animatedValue = value;
    UpdateLabel();
}

void Counter::SetCount(int value) {
    // GetCount gives the target from here on, while animatedValue still lags behind.
    _value = value;
    // The tween can outlive the counter, so its callback checks this reference before touching any
    // member.
    eng::Ref<Counter> self(this);
    TwAnimation::Value(
        this, float(_animatedValue), float(value),
        [self](float v) {
            if (!self) return;
            self->_animatedValue = int(std::floor(v));
            self->UpdateLabel();
        },
        _duration, kCountDelay);
}

void Counter::SetCountAchievemtn(int64_t hearts) {
    _achivement = hearts;
    eng::GameObject* holder = textAchievement ? textAchievement->gameObject()->parent() : nullptr;
    // Hearts that differ from the player's balance are stored but not shown; the label's parent is
    // switched off with them.
    const bool shown = hearts == int64_t(Data::CountHeart());
    if (shown) UpdateTextAchivement();
    if (holder) holder->SetActive(shown);
}

void Counter::UpdateTextAchivement() {
    if (textAchievement) textAchievement->SetText(std::to_string(_achivement));
}
