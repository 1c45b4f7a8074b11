#pragma once
// The run-long object of the "Start" scene that carries what one scene hands
// to the next (which screen opens on arrival, which avatar the editor loads
// and from where, which battle level to play, whether the daily reward is
// due), the palettes and avatar seeds of the scene content, the one-time
// unlock seeding of a fresh install, and the back key.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/BehaviourLink.h"
#include "foundation/SharedSound.h"
#include "foundation/records/DataCharacter.h"
#include "foundation/records/DefaultCharacter.h"
#include "foundation/records/OptionOpenPopupFunction.h"
#include "foundation/records/TypeViewCharacter.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

class SeamlessData : public eng::Behaviour {
  public:
    // The one-time unlocks and the shop update read this many entries of each list.
    static constexpr int kShopAvatars = 9;
    static constexpr int kDefaultLooks = 6;
    static constexpr int kBattleStoryAvatars = 20;
    // Skin items unlocked for each battle-story avatar.
    static constexpr int kBattleSkinItems = 30;

    static eng::Ref<SeamlessData> instance;

    TypeViewCharacter typeViewCharacter = TypeViewCharacter::defaultCharacter;
    OptionOpenPopupFunction optionOpenPopupFunction = OptionOpenPopupFunction::archive;
    bool onPopupFunction = false;
    bool onPopupStart = false;
    int32_t IdCharacterSelected = 0;
    bool showPopupDaily = false;
    std::vector<eng::Color> listColor;            // content
    std::vector<eng::Color> listColorSkin;        // content
    std::vector<eng::Color> listColorFlatBG;      // content
    std::vector<eng::Color> listColorGradientBG;  // content
    std::vector<eng::Color> listColorFilter;      // content
    BehaviourLink<SharedSound> soundController;
    int32_t indexCharBattle = 0;
    std::string dataAvatarFake;       // content
    std::string dataAvatarShop;       // content
    std::string dataAvatarMysteyBox;  // content
    bool viewFullCharMB = false;
    std::string dataAvatarBattleStory;  // content
    int32_t indexCharInShop = 0;
    int32_t levelBattleStory = 0;
    bool showBattleInvite = false;
    bool dontShowChatBattle = false;
    bool isAndroid = false;
    DefaultCharacter defaultCharacter;  // content
    eng::Ref<eng::GameObject> fxSnow;   // content
    int32_t indexCharInMysteyBox = 0;
    bool isCreatedLoading = false;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void PlaySoundClick();
    void SetActiveSnow(bool active);
    static std::string GetNameScene();

    // The back key's steps.
    bool CheckShowRate();
    void CreateScreenQuit();
    void ShowRateQuit();

    // Opens the home scene's rate popup 0.5 s of game time later, or once the
    // home scene is loaded and its loading overlay gone when it is not by then
    // (asked on leaving a scene); the call outlives a scene change and gives
    // up after 10 s. ShowRate does nothing when "Start" is not loaded.
    void DelayShowRate();
    void ShowRate();

    // Screen width over height, scaled down to 9:16 for narrower screens.
    static float RatioWithScale();
    static bool ChangePos();

    // Entry index of the shop seed in the store, or of the battle-story seed;
    // nothing (with an error logged) when that list is damaged or too short.
    std::optional<DataCharacter> GetDataCharInShop(int index) const;
    std::optional<DataCharacter> GetDataCharDefaultBS(int index) const;

    // Unlocks, in the editor, the items of the bought shop avatars and of every
    // saved avatar. Stops at the first failure.
    void ActionUpdateGame();

    // The one-time seeding of a fresh install, and its three steps.
    void SetUpData();
    void LockProductInShop();
    void UnlockCharDefault();
    void UnlockCharDefaultBS();

    // The current launch number comes from the services toolkit's user-activity
    // record; its bridge installs the source. Nothing while it is unknown.
    using LaunchNumberSource = std::function<std::optional<int32_t>()>;
    static void SetLaunchNumberSource(LaunchNumberSource source);

  private:
    void ShowRateWhenHome();
    int rateWaits_ = 0;
    bool IsLiveInstance() const { return instance.get() == this; }
};
