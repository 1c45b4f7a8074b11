/*
 * Keeps one process-wide sound state over SDL2_mixer: the device, its format, the clip cache, the
 * channels held by sources and a log of what was played. The device opens on first need through
 * Init, and the outcome, failure included, is remembered until Shutdown. Channels 0 to 15 are lent
 * out one per source, while 16 to 31 form a group shared by one-shots. Without a device, loading
 * still yields clips, but with no samples, and the channel calls answer -1.
 */
#include "platform/audio/Audio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "platform/Log.h"
#include "platform/Resources.h"

namespace eng {
namespace {

constexpr int kChannels = 32;
constexpr int kSourceChannels = 16;  // 0..15 belong to sources, the rest play one-shots
constexpr int kOneShotGroup = 1;

// tried and open are separate so that a failed opening is not repeated on each call. The format
// fields hold what the mixer reports after opening, and ChunkSeconds depends on them.
struct State {
    bool tried = false;
    bool open = false;
    int frequency = 44100, channels = 2;
    Uint16 format = AUDIO_S16SYS;
    std::map<std::string, AudioClipPtr, std::less<>> clips;
    std::vector<bool> taken = std::vector<bool>(kSourceChannels, false);
    std::vector<Audio::Played> played;
};
State& S() {
    static State s;
    return s;
}

// Without a sound card ALSA's probing writes a burst of errors straight to
// stderr; while the device is opened stderr goes nowhere, and the warning
// after a failure says it in one line.
class QuietStderr {
  public:
    QuietStderr() {
        std::fflush(stderr);
        // The duplicate is close-on-exec, so a child program started meanwhile does not inherit
        // it.
        saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        // Text still buffered goes to /dev/null here; flushed after the descriptor is put back, it
        // would reach the real stderr.
        std::fflush(stderr);
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_ = -1;
};

// Loaded samples are already converted to the device's format, so bytes divide straight into
// seconds: at 44100 Hz, 2 channels and 2 bytes per sample a second takes 176400 bytes, and 88200
// bytes last 0.5 s.
float ChunkSeconds(const Mix_Chunk* c) {
    auto& s = S();
    int bytesPerSample = SDL_AUDIO_BITSIZE(s.format) / 8;
    double perSecond = double(s.frequency) * s.channels * std::max(1, bytesPerSample);
    return perSecond > 0 ? float(double(c->alen) / perSecond) : 0.f;
}

}  // namespace

bool Audio::Init() {
    auto& s = S();
    if (s.tried) return s.open;
    s.tried = true;
    std::string failure;
    {
        // The inner scope restores stderr before the warning below is logged.
        QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            failure = std::string("No audio: ") + SDL_GetError();
        } else if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
            failure = std::string("No audio device: ") + Mix_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (!failure.empty()) {
        Log::Warning(failure + "; the game plays silent");
        return false;
    }
    // The mixer may have opened with another rate or channel count than requested, so the real
    // values are read back.
    Mix_QuerySpec(&s.frequency, &s.format, &s.channels);
    Mix_AllocateChannels(kChannels);
    // Reserving keeps channels 0 to 15 out of the mixer's own choice of a free channel.
    Mix_ReserveChannels(kSourceChannels);
    Mix_GroupChannels(kSourceChannels, kChannels - 1, kOneShotGroup);
    s.open = true;
    return true;
}

void Audio::Shutdown() {
    auto& s = S();
    // The cache goes while the mixer is still open, so that a clip dropped here can stop its
    // channels before freeing its samples.
    s.clips.clear();
    if (s.open) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    s.open = false;
    s.tried = false;
    std::fill(s.taken.begin(), s.taken.end(), false);
}

bool Audio::available() {
    return Init();
}

// The result is cached even when it is null or silent, so a missing file is searched for and
// reported once per path until the cache is cleared. A clip first loaded without a device likewise
// stays silent until then.
AudioClipPtr Audio::LoadClip(std::string_view path) {
    auto& s = S();
    if (path.empty()) return nullptr;
    if (auto it = s.clips.find(path); it != s.clips.end()) return it->second;
    std::string file;
    for (const char* ext : {".wav", ".ogg"}) {
        file = Resources::Locate(path, ext);
        if (!file.empty()) break;
    }
    AudioClipPtr clip;
    if (file.empty()) {
        Log::Warning("Sound " + std::string(path) + " not found");
    } else if (Init()) {
        // The stream is closed here: the mixer leaks it when the data is damaged.
        SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
        Mix_Chunk* c = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
        if (rw) SDL_RWclose(rw);
        if (!c)
            Log::Error("Sound " + std::string(path) + " could not be read: " + Mix_GetError());
        else
            clip = std::make_shared<AudioClip>(std::string(path), c, ChunkSeconds(c));
    } else {
        // Silent: the clip exists but has no samples.
        clip = std::make_shared<AudioClip>(std::string(path), nullptr, 0.f);
    }
    s.clips.emplace(std::string(path), clip);
    return clip;
}

// Clips still held by sources live on; loading the same path again makes a separate clip object.
void Audio::ClearCache() {
    S().clips.clear();
}

const std::vector<Audio::Played>& Audio::played() {
    return S().played;
}
void Audio::ClearPlayed() {
    S().played.clear();
}

void Audio::Record(const AudioClip& clip, bool oneShot, float volume) {
    auto& p = S().played;
    // Bounds the log: at 1000 entries the oldest 500 are dropped, so the next push leaves 501 and
    // earlier indices no longer match.
    if (p.size() >= 1000) p.erase(p.begin(), p.begin() + 500);
    p.push_back({clip.path(), oneShot, volume});
}

int Audio::AcquireChannel() {
    auto& s = S();
    if (!Init()) return -1;
    for (int i = 0; i < kSourceChannels; i++)
        if (!s.taken[size_t(i)]) {
            s.taken[size_t(i)] = true;
            return i;
        }
    return -1;
}

void Audio::ReleaseChannel(int channel) {
    auto& s = S();
    if (channel < 0 || channel >= kSourceChannels) return;
    // The sound is halted before the channel is marked free, so its next owner does not inherit
    // it.
    if (s.open) Mix_HaltChannel(channel);
    s.taken[size_t(channel)] = false;
}

int Audio::PlayOneShotChannel(const AudioClip& clip, float volume) {
    if (!Init() || !clip.chunk()) return -1;
    int ch = Mix_GroupAvailable(kOneShotGroup);
    // With all sixteen one-shot channels busy, the one playing longest is cut off and reused.
    if (ch < 0) ch = Mix_GroupOldest(kOneShotGroup);
    if (ch < 0) return -1;
    // The volume is set before playback starts, so the first samples are already at the right
    // level; 0.5 gives int(64.5) = 64 of 128.
    Mix_Volume(ch, int(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f));
    return Mix_PlayChannel(ch, static_cast<Mix_Chunk*>(clip.chunk()), 0);
}

}  // namespace eng
