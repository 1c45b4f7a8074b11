#pragma once
// The run-long sound player of the "Start" scene: a music source and an
// effects source, the click, laugh and open-box clips, mute and volume
// switches. The first copy is kept across scene loads; a later copy removes
// itself when it wakes.
#include "foundation/SharedSound.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

class SoundController : public eng::Behaviour, public SharedSound {
  public:
    static eng::Ref<SoundController> instance;

    eng::Ref<eng::AudioSource> soundMusic;  // content
    eng::Ref<eng::AudioSource> soundGame;   // content: the effects
    eng::AudioClipPtr soundClick;           // content
    eng::AudioClipPtr soundLaughing;        // content
    eng::AudioClipPtr soundOpenBox;         // content

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void Start() override;

    // One-shots on the effects source, over whatever plays.
    void PlaySoundClick() override;
    void PlaySoundLaughing();
    void PlaySoundOpenBox();
    // true mutes.
    void SetMusic(bool mute);
    void SetSound(bool mute);
    // Both sources to full volume (after a full-screen ad), or to silence.
    void SetOnVolume();
    void SetOffVolume();

  private:
    bool IsLiveInstance() const { return instance.get() == this; }
    void PlayEffect(const eng::AudioClipPtr& clip);
};
