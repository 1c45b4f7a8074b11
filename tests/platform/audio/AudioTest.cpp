// Sound sources: clips by resource path, play / stop / loop / one-shots,
// volume and mute, and silence without an audio device.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Layout.h"
#include "platform/Paths.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "tests/support/TestBase.h"

namespace {

using namespace eng;

// A mono 16-bit PCM WAV of a sine tone.
std::vector<uint8_t> Wav(float seconds, int rate = 22050) {
    // For 0.5 s at 22050 samples per second n is 11025, which makes 22050 bytes of data.
    int n = int(seconds * float(rate));
    std::vector<uint8_t> out;
    // WAV numbers are little-endian. Shifting the bytes out lowest first gives that order on any
    // host.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; i++) out.push_back(uint8_t(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(uint8_t(v));
        out.push_back(uint8_t(v >> 8));
    };
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own 8-byte chunk header: 36 more header bytes plus the data,
    // 22086 for the 0.5 s clip.
    u32(uint32_t(36 + n * 2));
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    // The format chunk has 16 bytes: format 1 (PCM), one channel, the sample rate, the bytes per
    // second, the bytes per sample frame and the bits per sample. The last three must agree with
    // the 2-byte mono samples written below.
    u32(16);
    u16(1);
    u16(1);
    u32(uint32_t(rate));
    u32(uint32_t(rate * 2));
    u16(2);
    u16(16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    u32(uint32_t(n * 2));
    // A peak of 8000 stays far inside the 16-bit range. Going through int16_t keeps negative
    // samples in two's complement before their bytes are split.
    for (int i = 0; i < n; i++) u16(uint16_t(int16_t(8000 * std::sin(i * 0.1))));
    return out;
}

// Gives each test a content directory with one playable clip and one file that is no sound, and
// makes sure the dummy driver is chosen before audio is used.
class AudioTest : public testsupport::TestBase {
  protected:
    void SetUp() override {
        TestBase::SetUp();
        // The silent driver, whatever the machine has: tests make no sound.
        if (const char* d = std::getenv("SDL_AUDIODRIVER"); !d || std::string(d) != "dummy") {
            // SDL picks its driver when audio is opened, so audio opened earlier must be closed
            // for the new setting to count.
            Audio::Shutdown();
            setenv("SDL_AUDIODRIVER", "dummy", 1);
        }
        dir_ = Root() + "/content";
        MakeDirs(dir_ + "/Sounds");
        auto beep = Wav(0.5f);
        WriteFileAtomic(dir_ + "/Sounds/beep.wav", beep.data(), beep.size());
        std::string junk = "not a sound";
        WriteFileAtomic(dir_ + "/Sounds/broken.wav", junk.data(), junk.size());
        Paths::SetContentDirs({dir_});
    }
    void Seconds(float s) { Engine::Get().RunFor(s); }
    std::string dir_;
};

TEST_F(AudioTest, ClipsLoadByPathAndMissingOnesAreNull) {
    AudioClipPtr clip = Audio::LoadClip("Sounds/beep");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "beep");
    if (Audio::available()) {
        EXPECT_NEAR(clip->length(), 0.5f, 0.01f);
    }
    // A second load returns the same clip object from the cache.
    EXPECT_EQ(Audio::LoadClip("Sounds/beep"), clip);
    EXPECT_FALSE(Audio::LoadClip("Sounds/none"));
    EXPECT_FALSE(Audio::LoadClip(""));
    EXPECT_FALSE(Audio::LoadClip("../etc/passwd"));
    // Only decoding reveals the junk, and without a device a clip comes back undecoded, so this
    // holds only when audio is available.
    if (Audio::available()) {
        EXPECT_FALSE(Audio::LoadClip("Sounds/broken"));
    }
}

TEST_F(AudioTest, PlayStopLoopAndOneShots) {
    if (!Audio::available()) GTEST_SKIP() << "no audio driver";
    GameObject* g = GameObject::Create("Sound");
    auto* music = g->AddComponent<AudioSource>();
    auto* fx = g->AddComponent<AudioSource>();
    music->SetClip(Audio::LoadClip("Sounds/beep"));
    music->SetLoop(true);
    music->Play();
    EXPECT_TRUE(music->isPlaying());
    Seconds(1);
    EXPECT_TRUE(music->isPlaying());  // looping
    // Clearing the loop lets the current pass finish. At most 0.5 s of it is left, so 0.6 s is
    // enough.
    music->SetLoop(false);
    Seconds(0.6f);
    EXPECT_FALSE(music->isPlaying());
    music->Play();
    music->Stop();
    EXPECT_FALSE(music->isPlaying());

    fx->SetVolume(0.5f);
    fx->PlayOneShot(Audio::LoadClip("Sounds/beep"), 0.5f);
    fx->SetMute(true);
    fx->PlayOneShot(Audio::LoadClip("Sounds/beep"));
    fx->PlayOneShot(nullptr);
    const auto& p = Audio::played();
    // The muted one-shot is recorded with volume 0, the null clip not at all. Entries 0 to 2
    // belong to the music, one more than its two Play calls, so the indices below do not simply
    // count calls.
    ASSERT_EQ(p.size(), 5u);
    EXPECT_FALSE(p[0].oneShot);
    EXPECT_TRUE(p[3].oneShot);
    // The source's volume times the one-shot's own: 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(p[3].volume, 0.25f, 1e-5f);
    EXPECT_EQ(p[4].volume, 0);
    // Disabling stops the source.
    music->Play();
    g->SetActive(false);
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(AudioTest, LayoutSourcesLoadTheirClipAndPlayOnAwake) {
    std::string layout = R"({"name": "Music", "components": [
        {"type": "AudioSource", "clip": "Sounds/beep", "loop": true, "volume": 0.4}]})";
    MakeDirs(dir_ + "/UI");
    WriteFileAtomic(dir_ + "/UI/Music.json", layout.data(), layout.size());
    // Drops what earlier lookups cached, so the layout just written is the one read.
    Resources::ClearCache();
    EXPECT_TRUE(Layouts::Validate("UI/Music").empty());
    GameObject* g = Layouts::Instantiate("UI/Music");
    ASSERT_TRUE(g);
    auto* s = g->GetComponent<AudioSource>();
    ASSERT_TRUE(s->clip());
    EXPECT_EQ(s->clip()->name(), "beep");
    EXPECT_TRUE(s->loop());
    EXPECT_NEAR(s->volume(), 0.4f, 1e-6f);
    // Neither the layout nor the test asks for playback, so playing on awake is the default for a
    // source that has its clip by then.
    EXPECT_TRUE(s->isPlaying());
    Resources::ClearCache();
}

TEST_F(AudioTest, WithoutADeviceEverythingIsSilentButWorks) {
    Audio::Shutdown();
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // setenv may invalidate the pointer from getenv, so the text is copied first. Afterwards old
    // only tells whether the variable was set.
    std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    EXPECT_FALSE(Audio::available());
    AudioClipPtr clip = Audio::LoadClip("Sounds/beep");
    ASSERT_TRUE(clip);
    // The clip exists but holds no decoded sound, so callers can treat it like any other.
    EXPECT_EQ(clip->chunk(), nullptr);
    GameObject* g = GameObject::Create("Sound");
    auto* s = g->AddComponent<AudioSource>();
    s->SetClip(clip);
    s->SetVolume(0.3f);
    s->Play();
    s->PlayOneShot(clip);
    s->SetMute(true);
    Seconds(0.1f);
    s->Stop();
    // Play and PlayOneShot are recorded even though nothing can be heard.
    EXPECT_EQ(Audio::played().size(), 2u);
    Engine::Get().Reset();
    // The cached clip has no chunk. Left in the cache, it would be handed to a later test that
    // does have a device.
    Audio::ClearCache();
    // Closes audio before the variable is restored, so the next use opens with the restored
    // driver.
    Audio::Shutdown();
    if (old)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
