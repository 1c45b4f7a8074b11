#pragma once
// One template button of the hub's create tab: shows its template's animated
// figure and opens the editor on that template's preset look. Its object
// name is its default template; the remote "order_of_avatars" may give it
// another.
#include <string>
#include <vector>

#include "editor/IPopupFunction.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace eng {
class Button;
class SkeletonGraphic;
}  // namespace eng

class BtChooseSkill : public eng::Behaviour {
  public:
    eng::Ref<IPopupFunction> popupFunction;
    eng::Ref<eng::Button> btMe;
    int indexMe = 0;
    eng::Ref<eng::SkeletonGraphic> skeletonGraphic;
    // Animation data paths, one per template.
    std::vector<std::string> skeletonDataAssets;  // content
    int nameBt = 0;

    void Serialize(eng::Fields& f) override;
    void Awake() override;

    void OnTap();
    // Takes the template whose key is exactly key; any other text leaves it.
    void SetNameAvatar(const std::string& key);
    // Takes the button's default template.
    void ErrorGetNameAvatar();
    // The template's key; "" outside 0-5.
    static std::string GetNameChar(int indexChar);
    // Puts the figure of indexMe on the button; throws when there is none.
    void ShowFigure();

  private:
    // The default template from the object name, read once (the hub may
    // order its buttons before they woke).
    void ReadName();
    bool nameRead_ = false;
};
