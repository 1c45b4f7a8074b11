#include "foundation/SeamlessData.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "foundation/Data.h"
#include "foundation/LoadingController.h"
#include "foundation/SceneUi.h"
#include "foundation/records/DataLibrary.h"
#include "platform/Guard.h"
#include "platform/JsonRecord.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/BackKeyHold.h"
#include "platform/services/DeviceProfile.h"

ENG_REGISTER_COMPONENT(SeamlessData);

eng::Ref<SeamlessData> SeamlessData::instance;

namespace {

SeamlessData::LaunchNumberSource& LaunchSource() {
    // Built at first use, so a source can be installed before a SeamlessData exists. Until then
    // the function is empty, which CheckShowRate tests before calling it.
    static SeamlessData::LaunchNumberSource source;
    return source;
}

// A seed is DataLibrary JSON, authored either as a text or inline as an object.
void BindSeed(eng::Fields& f, const char* name, std::string& seed) {
    eng::Json j;
    f(name, j);
    if (j.is_null()) return;
    if (j.is_string()) {
        seed = j.get<std::string>();
    } else if (j.is_object()) {
        seed = eng::json::Dump(j);
    } else {
        eng::Log::Error(std::string("SeamlessData: \"") + name + "\" must be DataLibrary JSON");
        return;
    }
    // The check only reports: seed already holds the new text, even if it does not parse. Blank
    // text gives no record, so it is turned into an exception to reach the same log line.
    try {
        if (!Data::ReadRecord<DataLibrary>(seed)) throw eng::json::ParseError("blank text");
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("SeamlessData: \"") + name +
                        "\" is not DataLibrary JSON: " + e.what());
    }
}

// An avatar list from its JSON text; blank text reads as an empty library.
DataLibrary ReadSeed(std::string_view text) {
    return Data::ReadRecord<DataLibrary>(text).value_or(DataLibrary{});
}

// Writes value into the editor item key of every slot that shows a sprite.
template <class Sprites>
void SetEditorItems(int32_t indexChar, const Sprites& indexSpritePart, int32_t value) {
    for (size_t p = 0; p < indexSpritePart.size(); p++)
        if (indexSpritePart[p] >= 0)
            Data::SetStatusItemPart(indexChar, int(p), indexSpritePart[p], value, false);
}

// How many entries a seeding step may read; a short seed is reported and the
// entries it has are still seeded.
size_t Usable(const char* what, size_t have, size_t want) {
    if (have < want)
        eng::Log::Error(std::string("SeamlessData: ") + what + " holds " + std::to_string(have) +
                        " entries, " + std::to_string(want) + " expected");
    // With 9 wanted, a list of 7 is reported and gives 7, while a list of 12 gives 9 without a
    // message, so the seeding loops stay inside the list.
    return std::min(have, want);
}

// Returns a copy, as the parsed library ends with this call. The test for a negative index comes
// before the cast to size_t, which would turn -1 into a huge number. A bad index and unreadable
// text both end in a log line and nullopt.
std::optional<DataCharacter> EntryOf(const char* what, std::string_view seed, int index) {
    try {
        DataLibrary lib = ReadSeed(seed);
        if (index >= 0 && size_t(index) < lib.listCharacter.size())
            return lib.listCharacter[size_t(index)];
        eng::Log::Error(std::string("SeamlessData: ") + what + " has no entry " +
                        std::to_string(index));
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("SeamlessData: ") + what + ": " + e.what());
    }
    return std::nullopt;
}

std::string FloatText(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    // to_chars writes no terminating zero, so the string is built from the range up to end.
    return ec == std::errc() ? std::string(buf, end) : std::to_string(v);
}

}  // namespace

void SeamlessData::Serialize(eng::Fields& f) {
    f("listColor", listColor);
    f("listColorSkin", listColorSkin);
    f("listColorFlatBG", listColorFlatBG);
    f("listColorGradientBG", listColorGradientBG);
    f("listColorFilter", listColorFilter);
    BindSeed(f, "dataAvatarFake", dataAvatarFake);
    BindSeed(f, "dataAvatarShop", dataAvatarShop);
    BindSeed(f, "dataAvatarMysteyBox", dataAvatarMysteyBox);
    BindSeed(f, "dataAvatarBattleStory", dataAvatarBattleStory);
    eng::Json looks;
    f("defaultCharacter", looks);
    if (!looks.is_null()) {
        // Parsed into a local and moved over only on success, so a malformed value leaves the
        // earlier looks whole instead of half replaced.
        DefaultCharacter parsed;
        if (eng::Guard("SeamlessData: \"defaultCharacter\"",
                       [&] { eng::json::FromJson(looks, parsed); }))
            defaultCharacter = std::move(parsed);
    }
    f("fxSnow", fxSnow);
}

void SeamlessData::Awake() {
    // The first copy wins: a later one leaves here, before it could take over instance or be kept
    // across scene loads.
    if (instance && !IsLiveInstance()) {
        eng::Destroy(gameObject());
        return;
    }
    instance = this;
    eng::SceneManager::DontDestroyOnLoad(gameObject());
    isAndroid = eng::DeviceProfile::IsAndroid();
}

void SeamlessData::Start() {
    // A second copy from a later load of "Start" only waits for its destroy.
    if (!IsLiveInstance()) return;
    soundController = SharedSound::Current();
    // The delay puts SetUpData after the stores at the end of this method. LockProductInShop needs
    // that order, because it reads the shop list back from the store and not from the member.
    Invoke("SetUpData", 0.2f, [this] { SetUpData(); });
    eng::Time::SetVSyncCount(0);
    eng::Time::SetTargetFrameRate(60);
    // At every start, so the store holds the avatar lists of the installed content
    // before the one-time unlocks read them.
    Data::SetDataAvatarFake(dataAvatarFake);
    Data::SetDataAvatarShop(dataAvatarShop);
    Data::SetdataAvatarMysteyBox(dataAvatarMysteyBox);
}

void SeamlessData::Update() {
    if (!IsLiveInstance() || !isAndroid) return;
    // The held state, as the phone reports its back key: while it stays down
    // the routers keep their one popup open.
    if (!eng::Input::GetKey(eng::KeyCode::Escape)) return;
    // Nothing opens beneath a loading overlay: it would stay there, under
    // whatever the overlay leads to.
    if (eng::BackKeyHold::AnyShowing()) return;
    if (!CheckShowRate()) CreateScreenQuit();
    eng::Log::Info("Escape");
}

void SeamlessData::PlaySoundClick() {
    if (SharedSound* s = soundController.get()) s->PlaySoundClick();
}

void SeamlessData::SetActiveSnow(bool active) {
    if (fxSnow) fxSnow->SetActive(active);
}

std::string SeamlessData::GetNameScene() {
    return eng::SceneManager::ActiveSceneName();
}

// The popup is due when the current launch number is in the underscore-separated list and the game
// is not rated yet. Without a source or a known launch number the answer is false, as it is after
// an exception, and Update then asks for the quit screen.
bool SeamlessData::CheckShowRate() {
    bool show = false;
    try {
        std::optional<int32_t> launch = LaunchSource() ? LaunchSource()() : std::nullopt;
        if (launch) {
            const std::string current = std::to_string(*launch);
            const std::string text = Data::Session_show_rate();
            bool listed = false;
            // Compares whole pieces between underscores. For "3_7_12" and launch 7, from takes the
            // values 0, 2 and 4 and the second piece matches, while launch 1 does not match 12.
            // The last piece runs to the end of the text, and an empty text gives one empty piece
            // that matches nothing.
            for (size_t from = 0;;) {
                size_t cut = text.find('_', from);
                std::string_view piece(text.data() + from,
                                       (cut == std::string::npos ? text.size() : cut) - from);
                if (piece == current) listed = true;
                if (cut == std::string::npos) break;
                from = cut + 1;
            }
            if (listed && !Data::IsRated()) {
                ShowRateQuit();
                show = true;
            }
        }
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("SeamlessData: rate check: ") + e.what());
        show = false;
    }
    eng::Log::Info(std::string("showRate = ") + (show ? "True" : "False"));
    return show;
}

void SeamlessData::CreateScreenQuit() {
    if (SceneUi* ui = SceneUi::ForActiveScene()) ui->OpenScreenQuit();
}

void SeamlessData::ShowRateQuit() {
    if (SceneUi* ui = SceneUi::ForActiveScene()) ui->OpenPopupRate();
}

namespace {

constexpr float kRateDelay = 0.5f;
constexpr int kRateMaxWaits = 20;

}  // namespace

void SeamlessData::DelayShowRate() {
    rateWaits_ = 0;
    Invoke("ShowRate", kRateDelay, [this] { ShowRateWhenHome(); });
}

void SeamlessData::ShowRateWhenHome() {
    // Asked on leaving a scene, the home scene's router only exists once the
    // load is through; ask when the home is there and uncovered.
    LoadingController* loading = LoadingController::instance.get();
    const bool covered = loading && loading->popupLoading && loading->popupLoading->activeSelf();
    if (eng::SceneManager::ActiveSceneName() == "Start" && SceneUi::ForScene("Start") && !covered) {
        ShowRate();
        return;
    }
    if (++rateWaits_ > kRateMaxWaits) {
        eng::Log::Error("SeamlessData: no home scene to ask for a rating");
        return;
    }
    Invoke("ShowRate", kRateDelay, [this] { ShowRateWhenHome(); });
}

void SeamlessData::ShowRate() {
    if (SceneUi* ui = SceneUi::ForScene("Start")) {
        CancelInvoke("ShowRate");
        ui->OpenPopupRate();
    }
}

float SeamlessData::RatioWithScale() {
    float ratio = float(eng::Screen::width()) / float(eng::Screen::height());
    // 0.5625 is 9/16. A 1080 x 2400 screen has the ratio 0.45 and gives 0.45 / 0.5625 = 0.8, while
    // 1080 x 1920 and wider shapes give 1.
    float value = ratio < 0.5625f ? ratio / 0.5625f : 1.f;
    eng::Log::Info("------>>>" + FloatText(value));
    return value;
}

bool SeamlessData::ChangePos() {
    // Only heights are compared, so a safe area that is narrower at the sides alone does not
    // count.
    return eng::Screen::safeArea().height != float(eng::Screen::height());
}

std::optional<DataCharacter> SeamlessData::GetDataCharInShop(int index) const {
    return EntryOf("dataAvatarShop", Data::DataAvatarShop(), index);
}

std::optional<DataCharacter> SeamlessData::GetDataCharDefaultBS(int index) const {
    return EntryOf("dataAvatarBattleStory", dataAvatarBattleStory, index);
}

void SeamlessData::ActionUpdateGame() {
    try {
        DataLibrary shop = ReadSeed(Data::DataAvatarShop());
        StatusBtShop status = Data::GetStatusBtShop();
        // at() throws when a list is too short, and the catch below then skips the saved avatars
        // as well. Items written before that stay unlocked.
        for (size_t i = 0; i < size_t(kShopAvatars); i++)
            if (status.StatusBts.at(i).buyItem) {
                const DataCharacter& c = shop.listCharacter.at(i);
                SetEditorItems(c.characterIndex, c.indexSpritePart, 1);
            }
        for (const DataCharacter& c : DataLibrary::GetInstanceFromData().listCharacter)
            SetEditorItems(c.characterIndex, c.indexSpritePart, 1);
    } catch (const std::exception& e) {
        eng::Log::Warning(std::string("SeamlessData: unlock update stopped: ") + e.what());
    }
}

namespace {

// One seeding step: its flag and its writes commit together, so a kill
// during the first start leaves the step whole or not begun (and it runs at
// the next start). A step that fails keeps its flag and is not repeated.
void SeedOnce(bool (*done)(), void (*setDone)(bool), const char* name,
              const std::function<void()>& step) {
    if (done()) return;
    eng::PlayerPrefs::Transaction tx;
    setDone(true);
    eng::Guard(name, step);
    tx.Commit();
}

}  // namespace

void SeamlessData::SetUpData() {
    SeedOnce(&Data::LockProduct8InShop, &Data::SetLockProduct8InShop,
             "SeamlessData: LockProductInShop", [this] { LockProductInShop(); });
    // After the shop lock, so an item that a preset look shares with a shop
    // avatar ends unlocked.
    SeedOnce(&Data::UnlockCharDefault, &Data::SetUnlockCharDefault,
             "SeamlessData: UnlockCharDefault", [this] { UnlockCharDefault(); });
    SeedOnce(&Data::UnlockCharDefaultBS, &Data::SetUnlockCharDefaultBS,
             "SeamlessData: UnlockCharDefaultBS", [this] { UnlockCharDefaultBS(); });
}

void SeamlessData::LockProductInShop() {
    DataLibrary shop = ReadSeed(Data::DataAvatarShop());
    size_t n = Usable("dataAvatarShop", shop.listCharacter.size(), kShopAvatars);
    for (size_t i = 0; i < n; i++) {
        const DataCharacter& c = shop.listCharacter[i];
        // 0 locks an item; UnlockCharDefault and ActionUpdateGame write 1 through the same helper.
        SetEditorItems(c.characterIndex, c.indexSpritePart, 0);
    }
}

void SeamlessData::UnlockCharDefault() {
    size_t n = Usable("defaultCharacter", defaultCharacter.listCharacter.size(), kDefaultLooks);
    for (size_t t = 0; t < n; t++) {
        const Character& look = defaultCharacter.listCharacter[t];
        SetEditorItems(look.characterIndex, look.indexSpritePart, 1);
    }
}

void SeamlessData::UnlockCharDefaultBS() {
    DataLibrary story = ReadSeed(dataAvatarBattleStory);
    size_t n = Usable("dataAvatarBattleStory", story.listCharacter.size(), kBattleStoryAvatars);
    for (size_t a = 0; a < n; a++) {
        const DataCharacter& c = story.listCharacter[a];
        // For the sprites {4, -1, 7}, part 0 unlocks items 0 to 29, part 1 is skipped as empty,
        // and part 2 unlocks item 7 alone.
        for (size_t p = 0; p < c.indexSpritePart.size(); p++) {
            int32_t i = c.indexSpritePart[p];
            if (i < 0) continue;
            if (p == 0) {
                // Every skin colour, not only the avatar's own.
                for (int k = 0; k < kBattleSkinItems; k++)
                    Data::SetStatusItemPartBS(c.characterIndex, 0, k, 1);
            } else {
                Data::SetStatusItemPartBS(c.characterIndex, int(p), i, 1);
            }
        }
    }
}

void SeamlessData::SetLaunchNumberSource(LaunchNumberSource source) {
    // Replaces the earlier source. An empty function makes the launch number unknown again.
    LaunchSource() = std::move(source);
}
