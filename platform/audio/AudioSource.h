#pragma once
// A sound source: a clip with volume, mute and loop; Play / Stop for its own
// sound, PlayOneShot for effects laid over it. isPlaying follows the clip's
// length on the engine's real clock, so headless runs see the same as a
// machine with speakers. Disabling the source stops it.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/audio/AudioClip.h"

namespace eng {

class AudioSource : public Behaviour {
  public:
    ~AudioSource() override;
    const AudioClipPtr& clip() const;
    void SetClip(AudioClipPtr clip);
    float volume() const { return volume_; }
    void SetVolume(float v);
    bool mute() const { return mute_; }
    void SetMute(bool on);
    bool loop() const { return loop_; }
    void SetLoop(bool on);
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }

    void Play();
    void Stop();
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);
    bool isPlaying() const;

    // clip is a resource path ("Sounds/click").
    void Serialize(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    float EffectiveVolume(float scale = 1) const;
    void ApplyVolume();

    // A clip named by a layout loads when first needed (validation opens no device).
    mutable AudioClipPtr clip_;
    mutable std::string pendingClip_;
    float volume_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    bool playOnAwake_ = true;
    int channel_ = -1;
    bool playing_ = false;
    double endsAt_ = 0;
    struct Shot {
        int channel;
        AudioClipPtr clip;
        float scale;
    };
    std::vector<Shot> shots_;
};

}  // namespace eng
