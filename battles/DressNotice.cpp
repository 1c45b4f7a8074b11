/*
 * Shows and hides a notice by scaling it. Showing runs as a chain: scale in, then a delayed call
 * on the owner, then HideDressNotice. Weak references are checked along the way, because the owner
 * or the notice may go before a step runs.
 */
#include "battles/DressNotice.h"

#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

namespace battles {

void ShowDressNotice(eng::Behaviour& owner, eng::GameObject* notice, int characterIndex) {
    if (!notice) return;
    if (eng::GameObject* first = notice->GetChild(0))
        if (auto* text = first->GetComponent<eng::Text>())
            text->SetText(std::string("The avatar isn't fully dressed. Complete styling ") +
                          (characterIndex == 2 ? "his" : "her") + " to proceed!");
    if (!notice->activeSelf()) notice->SetActive(true);
    // Stops a scale still under way, such as a hide, which would otherwise pull against this one.
    eng::Tweens::Kill(notice->transform());
    eng::Ref<eng::Behaviour> self(&owner);
    eng::Ref<eng::GameObject> shown(notice);
    eng::Tweens::Scale(notice->transform(), 1.f, kNoticeShowSeconds)
        .SetEase(eng::Ease::Linear)
        .OnComplete([self, shown] {
            if (!self) return;
            // Drops the hide left from an earlier showing, so the full 2 s count from the end of
            // the latest scale-in.
            self->CancelInvoke("OffNotiPreview");
            self->Invoke("OffNotiPreview", kNoticeStaySeconds, [shown] { HideDressNotice(shown.get()); });
        });
}

// Only the scale goes to 0; the notice stays active, which is why showing it again checks
// activeSelf first.
void HideDressNotice(eng::GameObject* notice) {
    if (!notice) return;
    eng::Tweens::Kill(notice->transform());
    eng::Tweens::Scale(notice->transform(), 0.f, kNoticeHideSeconds).SetEase(eng::Ease::Linear);
}

}  // namespace battles
