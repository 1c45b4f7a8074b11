#pragma once
// The crowd that comments while the scores count: every second a comment
// rises from the crowd's mark, with a random text, a like count and the
// reaction icons but one; icons float up from it. Comment and IconComment
// are its pieces.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Resources.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

class ViewComment : public eng::Behaviour {
  public:
    static constexpr float kFirst = 0.01f, kEvery = 1;
    static constexpr int kMinLikes = 101, kMaxLikes = 999;  // [min, max)

    std::vector<std::string> listTextComment, listTextComment_1;  // content
    std::vector<eng::SpritePtr> spriteIcon;                       // content
    eng::Ref<eng::GameObject> posCreate;                          // content

    void Serialize(eng::Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

    void CreateComment();
    // Every icon but the one at leaveOut, in order.
    static std::vector<eng::SpritePtr> IconsBut(const std::vector<eng::SpritePtr>& icons,
                                                int leaveOut);
};

class Comment : public eng::Behaviour {
  public:
    static constexpr float kRiseToY = 400, kRiseSeconds = 4.5f;
    static constexpr float kIconFirst = 0.01f, kIconEvery = 0.4f;

    eng::Ref<eng::Text> textComment, numberLike;  // content
    std::vector<eng::Ref<eng::Image>> imgIcons;   // content

    void Serialize(eng::Fields& f) override;
    void OnEnable() override;

    void SetValue(const std::string& text, int likes, const std::vector<eng::SpritePtr>& icons);
    void CreateIcon();
};

class IconComment : public eng::Behaviour {
  public:
    static constexpr float kMoveSeconds = 0.5f, kGap = 0.1f;

    int count = 0;  // the moves made

    void OnEnable() override;

    void Move();
};
