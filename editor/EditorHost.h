#pragma once
// What the editor's controls ask of the world around the editor: the ad
// facade, leaving the scene and the button-use report. By default each goes
// to the game's own object (AdsController, GameController, the analytics
// facade); tests install a host of their own to answer in their place.
#include <functional>
#include <memory>
#include <string>

class EditorHost {
  public:
    virtual ~EditorHost() = default;

    // A rewarded video: onReward runs only once the video earned it.
    virtual void ShowVideo(std::function<void()> onReward, const std::string& position,
                           const std::string& rewardType);
    // An interstitial: onClosed always runs, after the ad or without one.
    virtual void ShowInter(std::function<void()> onClosed, const std::string& position);
    // Leaves the editor for the "Start" scene (the editor scene's controller).
    virtual void ForceStartGame();
    // "using_element" with the button's name.
    virtual void SubmitEventClickBt(const std::string& nameBt);

    static EditorHost& Get();
    // Puts host in place of the default one; null restores the default.
    static void Install(std::shared_ptr<EditorHost> host);
};
