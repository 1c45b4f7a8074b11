#pragma once
// The preview gate's notice of both battles: "not fully dressed", scaled in,
// kept a while, then scaled out; showing it again restarts the wait.
namespace eng {
class Behaviour;
class GameObject;
}  // namespace eng

namespace battles {

inline constexpr float kNoticeShowSeconds = 0.2f;
inline constexpr float kNoticeStaySeconds = 2.f;
inline constexpr float kNoticeHideSeconds = 0.1f;

// Writes the text for the avatar of `characterIndex` and shows `notice`; the
// hide runs through `owner`'s "OffNotiPreview" call, so the owner can cancel it.
void ShowDressNotice(eng::Behaviour& owner, eng::GameObject* notice, int characterIndex);
void HideDressNotice(eng::GameObject* notice);

}  // namespace battles
