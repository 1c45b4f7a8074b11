/*
 * Turns a tap on a template button into an editor session on that template. ReadName takes the
 * default from the object's name; SetNameAvatar and ErrorGetNameAvatar then settle indexMe, which
 * ShowFigure and OnTap read. The figure does not follow later changes of indexMe, so the button
 * has to be given its template before ShowFigure is called.
 */
#include "editor/BtChooseSkill.h"

#include <charconv>
#include <stdexcept>

#include "editor/PartPanel.h"
#include "editor/SkeletonDataAsset.h"
#include "foundation/SpritePreload.h"
#include "foundation/Data.h"
#include "foundation/SeamlessData.h"
#include "foundation/StartController.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "services/VelaAnalytics.h"

ENG_REGISTER_COMPONENT(BtChooseSkill);

void BtChooseSkill::Serialize(eng::Fields& f) {
    f("popupFunction", popupFunction);
    f("skeletonGraphic", skeletonGraphic);
    f("skeletonDataAssets", skeletonDataAssets);
}

// The flag is set before parsing, so a bad name is logged once. The whole name has to be a number:
// "3" gives 3, while "3a" or an empty name falls back to 0. The range is not checked here; a
// number past the figure list fails in ShowFigure.
void BtChooseSkill::ReadName() {
    if (nameRead_) return;
    nameRead_ = true;
    const std::string& name = gameObject()->name();
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), nameBt);
    if (ec != std::errc() || end != name.data() + name.size()) {
        eng::Log::Error("BtChooseSkill: the button name \"" + name + "\" is not a template");
        nameBt = 0;
    }
    indexMe = nameBt;
}

void BtChooseSkill::Awake() {
    ReadName();
    btMe = GetComponent<eng::Button>();
    if (btMe) btMe->onClick.Add([this] { OnTap(); }, this);
}

std::string BtChooseSkill::GetNameChar(int indexChar) {
    return PartPanel::GetNameChar(indexChar);
}

// ReadName runs first because it overwrites indexMe; otherwise a button ordered before it woke
// would fall back to its default template in Awake.
void BtChooseSkill::SetNameAvatar(const std::string& key) {
    ReadName();
    for (int t = 0; t < SeamlessData::kDefaultLooks; ++t) {
        if (GetNameChar(t) == key) {
            indexMe = t;
            return;
        }
    }
}

void BtChooseSkill::ErrorGetNameAvatar() {
    ReadName();
    indexMe = nameBt;
}

void BtChooseSkill::ShowFigure() {
    if (!skeletonGraphic)
        throw std::runtime_error("no figure on template button " + gameObject()->name());
    if (indexMe < 0 || size_t(indexMe) >= skeletonDataAssets.size())
        throw std::runtime_error("no figure data for template " + std::to_string(indexMe));
    auto asset = SkeletonDataAsset::Load(skeletonDataAssets[size_t(indexMe)]);
    if (!asset)
        throw std::runtime_error("no figure data at " + skeletonDataAssets[size_t(indexMe)]);
    asset->ApplyTo(*skeletonGraphic);
}

void BtChooseSkill::OnTap() {
    SeamlessData* seamless = SeamlessData::instance.get();
    if (seamless) seamless->PlaySoundClick();
    if (Data::UnActiveBtBack()) {
        // The first template choice of an install invites to a battle later.
        if (seamless) seamless->showBattleInvite = true;
        Data::SetUnActiveBtBack(false);
    }
    // The selection and the view type are both stored before ForceStartGame, so they are in place
    // when the scene change begins.
    Data::SetCharacterSelected(indexMe);
    // The template's items decode while the editor's scene loads.
    SpritePreload::Template(indexMe);
    if (VelaAnalytics* analytics = VelaAnalytics::Instance())
        analytics->LogEvent("using_template", "template", GetNameChar(indexMe));
    if (seamless) seamless->typeViewCharacter = TypeViewCharacter::defaultCharacter;
    if (StartController* start = StartController::instance.get())
        start->ForceStartGame();
    else
        eng::Log::Error("BtChooseSkill: no start controller to open the editor");
}
