#pragma once
// The rival's name label: a random name of the battle's template (the boy
// list for template 2, the girl list otherwise) each time it shows.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Layout.h"
#include "platform/Object.h"

namespace eng {
class Text;
}

class SetNameAvatarFake : public eng::Behaviour {
  public:
    eng::Ref<eng::Text> textName;  // the first child's label
    std::vector<std::string> listNameGirl, listNameBoy;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
};
