#pragma once
// A number shown in a label that counts to its new value, and the hearts
// beside it, which only the rows holding the player's balance show.
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/Text.h"

class Counter : public eng::Behaviour {
  public:
    static constexpr float kCountDelay = 0.05f;

    std::string format = "#{0}";            // layout; {0} is the shown value
    eng::Ref<eng::Text> label;              // layout
    eng::Ref<eng::Text> textAchievement;    // layout

    void Serialize(eng::Fields& f) override;

    void UpdateLabel();
    void SetCountQuiet(int value);
    // Counts from the shown value to value over the duration.
    void SetCount(int value);
    void SetCountAchievemtn(int64_t hearts);
    void SetDuration(float seconds) { _duration = seconds; }
    int GetCount() const { return _value; }
    int64_t GetAchivement() const { return _achivement; }
    int animatedValue() const { return _animatedValue; }
    void UpdateTextAchivement();

  private:
    int _value = 0;
    int64_t _achivement = 0;
    int _animatedValue = 0;
    float _duration = 1;
};
