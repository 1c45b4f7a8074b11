/*
 * Plays the shared sound effects and controls the mute and volume of the music and effects
 * sources. Awake keeps the first copy and registers it with SharedSound, Start applies the saved
 * sound settings, and the three effect methods go through PlayEffect.
 */
#include "foundation/SoundController.h"

#include <string>

#include "foundation/Data.h"
#include "platform/Layout.h"
#include "platform/Scene.h"
#include "platform/audio/Audio.h"

ENG_REGISTER_COMPONENT(SoundController);

eng::Ref<SoundController> SoundController::instance;

namespace {

// A clip is named by its resource path ("Sounds/click").
void BindClip(eng::Fields& f, const char* name, eng::AudioClipPtr& clip) {
    std::string path = clip ? clip->path() : "";
    f(name, path);
    // The clip is loaded only when the path differs from the one already held; an empty path keeps
    // the current clip.
    if (!path.empty() && (!clip || clip->path() != path)) clip = eng::Audio::LoadClip(path);
}

}  // namespace

void SoundController::Serialize(eng::Fields& f) {
    f("soundMusic", soundMusic);
    f("soundGame", soundGame);
    BindClip(f, "soundClick", soundClick);
    BindClip(f, "soundLaughing", soundLaughing);
    BindClip(f, "soundOpenBox", soundOpenBox);
}

void SoundController::Awake() {
    // A later copy returns before Register, so SharedSound keeps pointing to the first one.
    if (instance && !IsLiveInstance()) {
        eng::Destroy(gameObject());
        return;
    }
    instance = this;
    eng::SceneManager::DontDestroyOnLoad(gameObject());
    SharedSound::Register(this);
}

void SoundController::Start() {
    // A second copy only waits for its destroy.
    if (!IsLiveInstance()) return;
    // Start only mutes: with a setting on, the source keeps the mute state it already has.
    if (!Data::StatusMusic()) SetMusic(true);
    if (!Data::StatusSound()) SetSound(true);
}

void SoundController::PlaySoundClick() {
    PlayEffect(soundClick);
}

void SoundController::PlaySoundLaughing() {
    PlayEffect(soundLaughing);
}

void SoundController::PlaySoundOpenBox() {
    PlayEffect(soundOpenBox);
}

void SoundController::SetMusic(bool mute) {
    if (soundMusic) soundMusic->SetMute(mute);
}

void SoundController::SetSound(bool mute) {
    if (soundGame) soundGame->SetMute(mute);
}

void SoundController::SetOnVolume() {
    // Volume is set apart from mute, so this does not undo SetMusic(true) or SetSound(true).
    if (soundMusic) soundMusic->SetVolume(1);
    if (soundGame) soundGame->SetVolume(1);
}

void SoundController::SetOffVolume() {
    if (soundMusic) soundMusic->SetVolume(0);
    if (soundGame) soundGame->SetVolume(0);
}

void SoundController::PlayEffect(const eng::AudioClipPtr& clip) {
    // A missing source or clip means silence, not an error.
    if (soundGame && clip) soundGame->PlayOneShot(clip);
}
