/*
 * Fills the rival's label: Awake finds the text on the first child, and OnEnable draws a fresh
 * name from one of two serialized lists.
 */
#include "battles/free/SetNameAvatarFake.h"

#include "foundation/SeamlessData.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/ui/Text.h"

ENG_REGISTER_COMPONENT(SetNameAvatarFake);

void SetNameAvatarFake::Serialize(eng::Fields& f) {
    f("listNameGirl", listNameGirl);
    f("listNameBoy", listNameBoy);
}

void SetNameAvatarFake::Awake() {
    if (eng::GameObject* first = gameObject()->GetChild(0))
        textName = first->GetComponent<eng::Text>();
}

void SetNameAvatarFake::OnEnable() {
    SeamlessData* seamless = SeamlessData::instance.get();
    // Without seamless data the girl list is used, the same as for any template other than 2.
    const auto& names = seamless && seamless->indexCharBattle == 2 ? listNameBoy : listNameGirl;
    if (textName && !names.empty())
        textName->SetText(names[size_t(eng::Random::Range(0, int(names.size())))]);
}
