/*
 * Runs a chain of short-lived objects, each started by the one before. While enabled, ViewComment
 * makes a Comment on a repeating call and fills it through SetValue, which in turn starts that
 * comment's repeating icons. A Comment removes itself when its rise ends, so no list of them is
 * kept. An IconComment copies its sprite from its comment, then fades while Move schedules itself
 * again and again.
 */
#include "battles/ViewComment.h"

#include <algorithm>

#include "platform/Layout.h"
#include "platform/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

ENG_REGISTER_COMPONENT(ViewComment);
ENG_REGISTER_COMPONENT(Comment);
ENG_REGISTER_COMPONENT(IconComment);

namespace {

template <class T>
const T* Pick(const std::vector<T>& list) {
    // The upper bound is excluded, so three entries give index 0 to 2. The pointer leads into the
    // list and holds only while the list is unchanged.
    return list.empty() ? nullptr : &list[size_t(eng::Random::Range(0, int(list.size())))];
}

}  // namespace

void ViewComment::Serialize(eng::Fields& f) {
    f("listTextComment", listTextComment);
    f("listTextComment_1", listTextComment_1);
    f("spriteIcon", spriteIcon);
    f("posCreate", posCreate);
}

void ViewComment::OnEnable() {
    InvokeRepeating("CreateComment", kFirst, kEvery, [this] { CreateComment(); });
}

void ViewComment::OnDisable() {
    // Matches the name used in OnEnable, so enabling again starts one repeating call and not a
    // second beside the first.
    CancelInvoke("CreateComment");
}

// With icons A, B, C, D and leaveOut 1 the result is A, C, D; -1 leaves out none.
std::vector<eng::SpritePtr> ViewComment::IconsBut(const std::vector<eng::SpritePtr>& icons,
                                                  int leaveOut) {
    std::vector<eng::SpritePtr> out;
    for (size_t i = 0; i < icons.size(); ++i)
        if (int(i) != leaveOut) out.push_back(icons[i]);
    return out;
}

void ViewComment::CreateComment() {
    if (!posCreate) return;
    // "Comment" comes up half the time, "Comment_1" and "Comment_2" a quarter each; the last two
    // share listTextComment_1.
    const bool second = eng::Random::Range(0, 2) == 0;
    const char* layout =
        second ? (eng::Random::Range(0, 2) == 0 ? "UI/Battle/Comment_2" : "UI/Battle/Comment_1")
               : "UI/Battle/Comment";
    const std::string* text = Pick(second ? listTextComment_1 : listTextComment);
    eng::GameObject* made = eng::Layouts::Instantiate(eng::Layouts::Load(layout), gameObject(),
                                                      posCreate->transform().position());
    Comment* comment = made ? made->GetComponent<Comment>() : nullptr;
    if (!comment) return;
    // Under the older comments, so its floating icons pass behind the ones above.
    made->SetAsFirstSibling();
    const int likes = eng::Random::Range(kMinLikes, kMaxLikes);
    // An empty list has no index to draw, so -1 stands for "leave out none".
    const int leaveOut = spriteIcon.empty() ? -1 : eng::Random::Range(0, int(spriteIcon.size()));
    comment->SetValue(text ? *text : "", likes, IconsBut(spriteIcon, leaveOut));
}

void Comment::Serialize(eng::Fields& f) {
    f("textComment", textComment);
    f("numberLike", numberLike);
    f("imgIcons", imgIcons);
}

void Comment::OnEnable() {
    eng::Ref<eng::GameObject> self(gameObject());
    // The end height is a fixed local y, not a distance. At one new comment a second and 4.5 s of
    // rise, four or five are on show together.
    eng::Tweens::LocalMoveY(transform(), kRiseToY, kRiseSeconds)
        .SetEase(eng::Ease::Linear)
        .OnComplete([self] {
            if (self) eng::Destroy(self.get());
        });
}

void Comment::SetValue(const std::string& text, int likes,
                       const std::vector<eng::SpritePtr>& icons) {
    if (textComment) textComment->SetText(text);
    if (numberLike) numberLike->SetText(std::to_string(likes));
    for (size_t i = 0; i < imgIcons.size() && i < icons.size(); ++i)
        if (imgIcons[i]) imgIcons[i]->SetSprite(icons[i]);
    // Started here and not in OnEnable, because CreateIcon copies a sprite that must be set first.
    // Images beyond the icons given keep the sprite they had.
    InvokeRepeating("CreateIcon", kIconFirst, kIconEvery, [this] { CreateIcon(); });
}

void Comment::CreateIcon() {
    // Only the first three images send icons up; with two, the draw is between 0 and 1.
    const int shown = int(std::min<size_t>(3, imgIcons.size()));
    if (shown == 0) return;
    eng::Image* from = imgIcons[size_t(eng::Random::Range(0, shown))].get();
    if (!from) return;
    eng::GameObject* made = eng::Layouts::Instantiate(eng::Layouts::Load("UI/Battle/IconComment"),
                                                      gameObject(), from->transform().position());
    if (auto* image = made ? made->GetComponent<eng::Image>() : nullptr)
        image->SetSprite(from->sprite());
}

void IconComment::OnEnable() {
    // A hop and its gap take 0.6 s, so the icon has faded out by about its second or third hop.
    if (auto* image = GetComponent<eng::Image>())
        eng::Tweens::Fade(image, 0.f, eng::Random::Range(0.9f, 1.3f));
    Move();
}

// Even moves swing right and then left while climbing 120 to 139; odd ones go to random sides and
// end 70 to 109 up. Both points are offsets from where this move starts, not from each other.
void IconComment::Move() {
    const eng::Vec2 p = transform().localPosition();
    std::vector<eng::Vec2> path;
    if (count % 2 == 0) {
        path = {
            {p.x + eng::Random::Range(50.f, 100.f), p.y + float(eng::Random::Range(70, 110))},
            {p.x + eng::Random::Range(-100.f, -50.f), p.y + float(eng::Random::Range(120, 140))}};
    } else {
        path = {{p.x + eng::Random::Range(-100.f, 100.f), p.y + float(eng::Random::Range(40, 60))},
                {p.x + eng::Random::Range(-50.f, 50.f), p.y + float(eng::Random::Range(70, 110))}};
    }
    count += 1;
    eng::Tweens::LocalPath(transform(), path, kMoveSeconds).OnComplete([this] {
        Invoke("Move", kGap, [this] { Move(); });
    });
}
