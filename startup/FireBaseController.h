#pragma once
// The game's side of the services toolkit, on the "Start" scene for the whole
// run: starts the toolkit, counts the daily reward's play days, mirrors the
// game's remote keys into the store and starts ad mediation once the remote
// configuration is done, handles push messages, and logs button uses.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/services/FirebaseMessaging.h"

class FireBaseController : public eng::Behaviour {
  public:
    static inline eng::Ref<FireBaseController> instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // "using_element" with "element" = nameBt.
    static void SubmitEventClickBt(const std::string& nameBt);

    // Telephony country codes to the console (Android only).
    void DetectCountry();
    // Start-up event handlers.
    void OnFirebaseInitialized(bool success);
    void OnRemoteFetchDone();
    // Copies the game's remote keys into the store, row by row in table
    // order; a value that does not parse leaves that key as it was.
    void SaveDataConfig();
    // The daily reward's calendar day and play-day count, from today's date.
    void CountDaySubmitEvent();

    // Push messages: counted, logged, and their "battle" / "avatar" data ask
    // for a go-to 0.25 s later.
    void FirebaseMessaging_MessageReceived(const eng::FirebaseMessage& message);
    void GotoBattle();
    void GotoAvatar();

    // Where a go-to request of a push message is marked (battle true: the
    // battle, false: the avatar editor); nothing acts on it.
    static inline std::function<void(bool battle)> markGoTo;

  private:
    bool IsLiveInstance() const { return instance.get() == this; }
    eng::FirebaseMessaging::Handle messageHandle_ = 0;
};
