#pragma once
// Sound over SDL2_mixer. With no audio device (CI runs with the dummy
// driver, or none at all) everything still works, silently: clips load,
// sources report playing for the clip's length, nothing crashes.
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace eng {

class Audio {
  public:
    // Opens the mixer once; false when there is no device (then silent).
    static bool Init();
    static void Shutdown();
    static bool available();

    // "Sounds/click" -> <content>/Sounds/click.wav or .ogg; null when missing
    // or unreadable. Cached by path.
    static AudioClipPtr LoadClip(std::string_view path);
    static void ClearCache();

    // What was started, in order (tests and the scenario runner read it).
    struct Played {
        std::string clip;
        bool oneShot = false;
        float volume = 1;  // 0 when the source was muted
    };
    static const std::vector<Played>& played();
    static void ClearPlayed();

    // --- for AudioSource ---
    // A channel of its own for a source's main sound; -1 when none is free or no device.
    static int AcquireChannel();
    static void ReleaseChannel(int channel);
    // Plays on a free one-shot channel; returns it, or -1.
    static int PlayOneShotChannel(const AudioClip& clip, float volume);
    static void Record(const AudioClip& clip, bool oneShot, float volume);
};

}  // namespace eng
