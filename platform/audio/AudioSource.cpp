/*
 * Plays a source's main clip on a mixer channel of its own and lays one-shots over it on shared
 * channels. Whether the main sound is playing is judged by the clock and the clip's length, not by
 * the mixer. The channel is claimed by the first Play that has samples and kept until the source
 * is destroyed.
 */
#include "platform/audio/AudioSource.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>

#include "platform/Layout.h"
#include "platform/Time.h"
#include "platform/audio/Audio.h"

namespace eng {

ENG_REGISTER_COMPONENT(AudioSource);

AudioSource::~AudioSource() {
    if (channel_ >= 0) Audio::ReleaseChannel(channel_);
}

float AudioSource::EffectiveVolume(float scale) const {
    return mute_ ? 0.f : std::clamp(volume_ * scale, 0.f, 1.f);
}

void AudioSource::ApplyVolume() {
    if (!Audio::available()) return;
    if (channel_ >= 0) Mix_Volume(channel_, int(EffectiveVolume() * MIX_MAX_VOLUME + 0.5f));
    // Effects already playing follow the source's volume and mute too.
    std::erase_if(shots_, [](const Shot& s) {
        return !Mix_Playing(s.channel) ||
               Mix_GetChunk(s.channel) != static_cast<Mix_Chunk*>(s.clip->chunk());
    });
    for (auto& s : shots_)
        Mix_Volume(s.channel, int(EffectiveVolume(s.scale) * MIX_MAX_VOLUME + 0.5f));
}

// Loads a clip named by path on first use. The path is cleared even if loading fails, so a null
// result is not retried on later calls.
const AudioClipPtr& AudioSource::clip() const {
    if (!pendingClip_.empty()) {
        clip_ = Audio::LoadClip(pendingClip_);
        pendingClip_.clear();
    }
    return clip_;
}

void AudioSource::SetClip(AudioClipPtr clip) {
    pendingClip_.clear();
    // Setting the same clip again leaves its playback running.
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}
void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.f, 1.f);
    ApplyVolume();
}
void AudioSource::SetMute(bool on) {
    mute_ = on;
    ApplyVolume();
}
void AudioSource::SetLoop(bool on) {
    if (on == loop_) return;
    loop_ = on;
    // The mixer takes the loop count when playback starts, so a change restarts the clip from its
    // beginning.
    if (playing_) Play();
}

void AudioSource::Play() {
    if (!clip()) return;
    Stop();
    playing_ = true;
    // A 1.5 s clip started at 10.0 reads as playing until 11.5. A silent clip has length 0 and
    // ends at once unless looped.
    endsAt_ = Time::realtimeSinceStartup() + clip_->length();
    // Recorded before the channel checks, so plays without a device or free channel are logged
    // too.
    Audio::Record(*clip_, false, EffectiveVolume());
    if (!clip_->chunk()) return;
    if (channel_ < 0) channel_ = Audio::AcquireChannel();
    if (channel_ < 0) return;
    Mix_Volume(channel_, int(EffectiveVolume() * MIX_MAX_VOLUME + 0.5f));
    Mix_PlayChannel(channel_, static_cast<Mix_Chunk*>(clip_->chunk()), loop_ ? -1 : 0);
}

void AudioSource::Stop() {
    playing_ = false;
    if (channel_ >= 0 && Audio::available()) Mix_HaltChannel(channel_);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip) return;
    Audio::Record(*clip, true, EffectiveVolume(volumeScale));
    int ch = Audio::PlayOneShotChannel(*clip, EffectiveVolume(volumeScale));
    if (ch >= 0) shots_.push_back({ch, clip, volumeScale});
}

bool AudioSource::isPlaying() const {
    if (!playing_) return false;
    return loop_ || Time::realtimeSinceStartup() < endsAt_;
}

void AudioSource::Serialize(Fields& f) {
    // The path is reported without loading the clip; only a path changed by the field visitor
    // replaces it, and loading is again put off.
    std::string path = !pendingClip_.empty() ? pendingClip_ : clip_ ? clip_->path() : "";
    const std::string before = path;
    f("clip", path);
    if (path != before) {
        clip_ = nullptr;
        pendingClip_ = path;
    }
    f("volume", volume_);
    f("mute", mute_);
    f("loop", loop_);
    f("playOnAwake", playOnAwake_);
    volume_ = std::clamp(volume_, 0.f, 1.f);
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip()) Play();
}

void AudioSource::OnDisable() {
    Stop();
    // Only channels still holding this shot's chunk are halted, since others may have been reused.
    for (auto& s : shots_)
        if (Audio::available() &&
            Mix_GetChunk(s.channel) == static_cast<Mix_Chunk*>(s.clip->chunk()))
            Mix_HaltChannel(s.channel);
    shots_.clear();
}

void AudioSource::OnDestroy() {
    Stop();
    if (channel_ >= 0) Audio::ReleaseChannel(channel_);
    // Forgetting the number keeps the destructor from releasing a channel that may have a new
    // owner by then.
    channel_ = -1;
}

}  // namespace eng
