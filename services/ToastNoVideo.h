#pragma once
// A short notice that slides up and fades out ("Video is not ready yet").
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ToastNoVideo : public eng::Behaviour {
  public:
    static constexpr float duration = 1.5f;  // seconds of the slide and fade out

    eng::Ref<eng::Image> bg;
    eng::Ref<eng::Text> text;

    // Shows the text from the start, cutting a running toast short.
    void StartShow(const std::string& showText);

    void Serialize(eng::Fields& f) override;

  private:
    eng::Routine Show();
    eng::RoutineId running_ = 0;
};
