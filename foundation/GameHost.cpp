/*
 * Keeps two program-wide slots, one for the published host and one for a fake, and picks between
 * them at every Get. The published slot starts with a host that does next to nothing, so callers
 * get a usable reference even before Publish has run.
 */
#include "foundation/GameHost.h"

#include "platform/Log.h"

namespace {

// Before anything is published (a program without the ad layer): no ad is
// shown, continuations run at once, nothing is reported.
class NoHost : public GameHost {
  public:
    void ShowVideo(std::function<void()>, const std::string&, const std::string&,
                   std::function<void(NoReward)>) override {}
    void ShowInter(std::function<void()> onClosed, const std::string&) override {
        if (onClosed) onClosed();
    }
    void ShowAppOpen(std::function<void()> onClosed, const std::string&) override {
        if (onClosed) onClosed();
    }
    void ShowBannerAdaptive() override {}
    void ShowBannerCollap() override {}
    void LoadAdsManual() override {}
    void LoadScene(SceneType) override { eng::Log::Error("GameHost: nothing published to load a scene"); }
    void ForceStartGame() override { eng::Log::Error("GameHost: nothing published to leave the editor"); }
    void PlaySoundClick() override {}
    void LogEvent(const std::string&) override {}
    void LogEvent(const std::string&, const std::string&, const std::string&) override {}
    void LogEvent(const std::string&, const Params&) override {}
    void SubmitEventClickBt(const std::string&) override {}
};

// Built at the first call, so Publish works however early it runs during start-up.
std::shared_ptr<GameHost>& PublishedHost() {
    static std::shared_ptr<GameHost> host = std::make_shared<NoHost>();
    return host;
}

std::shared_ptr<GameHost>& FakeHost() {
    static std::shared_ptr<GameHost> host;
    return host;
}

}  // namespace

GameHost& GameHost::Get() {
    // The reference does not keep the host alive: Publish and Fake drop the slot's share of the
    // old one, so ask again rather than hold on to it.
    if (auto& fake = FakeHost()) return *fake;
    return Published();
}

GameHost& GameHost::Published() { return *PublishedHost(); }

void GameHost::Publish(std::shared_ptr<GameHost> host) {
    // Null is ignored here, which lets Published dereference without a check; in Fake null is
    // meaningful and empties the slot.
    if (host) PublishedHost() = std::move(host);
}

void GameHost::Fake(std::shared_ptr<GameHost> host) { FakeHost() = std::move(host); }
