/*
 * Draws the test ads and the consent dialog that AdStandIns holds as state, and sends presses back
 * to it. Sync creates one persistent screen object when there is first something to show, then
 * brings the full-screen ad, the banners and the consent dialog in line with that state. Update
 * repeats the work for an open full-screen ad and for the banners. Each canvas is built when first
 * needed and afterwards hidden or shown rather than destroyed. The buttons change nothing here
 * themselves; they act through AdStandIns.
 */
#include "platform/ads/AdStandInScreen.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ads/AdStandIns.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"

namespace eng {
namespace {

Ref<AdStandInScreen> g_screen;

GameObject* MakeRect(const char* name, GameObject* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pos,
                     Vec2 size) {
    GameObject* g = GameObject::Create(name, parent);
    RectTransform& t = g->transform();
    t.SetAnchors(anchorMin, anchorMax);
    // With the pivot in the middle, pos is the offset of the rect's centre from the middle of its
    // anchors.
    t.SetPivot({0.5f, 0.5f});
    t.SetAnchoredPosition(pos);
    t.SetSizeDelta(size);
    return g;
}

GameObject* Stretch(const char* name, GameObject* parent) {
    // Anchors at opposite corners with no size added make the rect as large as its parent.
    return MakeRect(name, parent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
}

Image* AddImage(GameObject* g, Color c, bool raycast) {
    auto* img = g->AddComponent<Image>();
    img->SetColor(c);
    img->SetRaycastTarget(raycast);
    return img;
}

Text* AddText(GameObject* g, const std::string& text, int size, Color c,
              TextAnchor align = TextAnchor::MiddleCenter) {
    auto* t = g->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(c);
    t->SetAlignment(align);
    // Labels lie over buttons, so they must not be press targets themselves or they would stand in
    // front of the button's image.
    t->SetRaycastTarget(false);
    return t;
}

void AddButton(GameObject* g, std::function<void()> onClick) {
    auto* b = g->AddComponent<Button>();
    b->onClick.Add(std::move(onClick));
}

// A root canvas kept across scene loads.
GameObject* MakeCanvas(const char* name, int order, bool scaled) {
    GameObject* g = GameObject::Create(name);
    SceneManager::DontDestroyOnLoad(g);
    auto* canvas = g->AddComponent<Canvas>();
    canvas->SetSortingOrder(order);
    // Scaled canvases are laid out against a 1080 by 1920 reference; the banner canvas goes
    // unscaled because its strips are given in pixels.
    if (scaled) {
        auto* scaler = g->AddComponent<CanvasScaler>();
        scaler->SetReferenceResolution({1080, 1920});
        scaler->SetMatchWidthOrHeight(0.5f);
    }
    return g;
}

void SetActive(GameObject* g, bool on) {
    // Canvases not built yet come in as null and are passed over; a state that is already right is
    // not set again.
    if (g && g->activeSelf() != on) g->SetActive(on);
}

const char* NetworkTitle(AdNetwork n) {
    return n == AdNetwork::AppLovin ? "AppLovin MAX" : "AdMob";
}

const char* FormatTitle(AdFormat f) {
    switch (f) {
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded video";
        case AdFormat::AppOpen:
            return "app-open ad";
        case AdFormat::Banner:
            return "banner";
    }
    return "ad";
}

}  // namespace

void AdStandIns::SyncScreen() {
    AdStandInScreen::Sync();
}

AdStandInScreen* AdStandInScreen::Get() {
    return g_screen.get();
}

void AdStandInScreen::Sync() {
    if (!g_screen) {
        const bool needed = AdStandIns::FullScreenOpen() || !AdStandIns::BannerStrips().empty() ||
                            AdStandIns::ConsentDialogOpen();
        if (!needed) return;
        GameObject* root = GameObject::Create("AdStandIns");
        SceneManager::DontDestroyOnLoad(root);
        g_screen = root->AddComponent<AdStandInScreen>();
    }
    AdStandInScreen* s = g_screen.get();
    s->SyncFullScreen();
    s->SyncBanners();
    s->SyncConsent();
}

// Refreshes only an ad that is open; hiding a closed one and showing or hiding the consent dialog
// are left to Sync.
void AdStandInScreen::Update() {
    // The rewarded countdown moves on real time; a banner nobody holds goes.
    if (AdStandIns::FullScreenOpen()) SyncFullScreen();
    SyncBanners();
}

void AdStandInScreen::BuildFullScreen() {
    GameObject* canvas = MakeCanvas("AdStandInFullScreen", kFullScreenOrder, true);
    fullScreen_ = canvas;
    GameObject* ad = Stretch("Ad", canvas);
    AddImage(ad, {0.11f, 0.13f, 0.17f, 1}, true);
    AddButton(ad, [] { AdStandIns::ClickFullScreen(); });

    // The centre lies 110 right of and 70 below the top left corner, so a size of 140 by 70 covers
    // 40 to 180 across and 35 to 105 down.
    GameObject* badge = MakeRect("Badge", ad, {0, 1}, {0, 1}, {110, -70}, {140, 70});
    AddImage(badge, {1, 0.76f, 0.03f, 1}, false);
    AddText(Stretch("Label", badge), "Ad", 44, Color::Black());

    title_ = AddText(MakeRect("Title", ad, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 220}, {960, 160}),
                     "Test Ad", 110, Color::White());
    detail_ = AddText(MakeRect("Detail", ad, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 80}, {960, 100}), "",
                      52, {0.8f, 0.85f, 0.9f, 1});
    countdown_ =
        AddText(MakeRect("Countdown", ad, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -120}, {960, 100}), "",
                56, {1, 0.76f, 0.03f, 1});

    GameObject* close = MakeRect("BtClose", ad, {1, 1}, {1, 1}, {-90, -90}, {120, 120});
    AddImage(close, {1, 1, 1, 0.9f}, true);
    AddButton(close, [] { AdStandIns::CloseFullScreen(); });
    AddText(Stretch("Label", close), "X", 64, Color::Black());
    btClose_ = close;
}

void AdStandInScreen::SyncFullScreen() {
    const auto& open = AdStandIns::FullScreen();
    if (!open) {
        SetActive(fullScreen_.get(), false);
        return;
    }
    // Must come before detail_, countdown_ and btClose_ are used, since BuildFullScreen sets them.
    if (!fullScreen_) BuildFullScreen();
    SetActive(fullScreen_.get(), true);
    detail_->SetText(std::string(NetworkTitle(open->network)) + " test " +
                     FormatTitle(open->format));
    std::string count;
    if (open->format == AdFormat::Rewarded && !open->closing) {
        if (open->rewarded) {
            count = "Reward granted";
        } else if (open->outcome == ShowOutcome::Interactive) {
            // Until the ad has opened, rewardAt is not read and the text shows the full countdown.
            const double left = open->opened ? open->rewardAt - Time::realtimeSinceStartup()
                                             : AdStandIns::kRewardCountdown;
            // Rounds up, so 2.2 s left reads 3. Taking off 1e-9 keeps a 3 with a tiny
            // floating-point excess from reading 4, and once the time has passed the text stays at
            // 0.
            count = "Reward in " + std::to_string(std::max(0, int(std::ceil(left - 1e-9))));
        }
    }
    // Count is empty for other formats, which clears a text left by an earlier rewarded ad.
    countdown_->SetText(count);
    SetActive(btClose_.get(), open->closable);
}

void AdStandInScreen::SyncBanners() {
    const auto& strips = AdStandIns::BannerStrips();
    // Drop the objects of strips that went away.
    for (auto it = strips_.begin(); it != strips_.end();) {
        const bool live = std::any_of(strips.begin(), strips.end(),
                                      [&](const BannerStrip& s) { return s.id == it->first; });
        // An entry whose object is gone is dropped even if its strip lives on; the loop further
        // down then builds it anew.
        if (live && it->second) {
            ++it;
            continue;
        }
        if (GameObject* g = it->second.get()) Destroy(g);
        it = strips_.erase(it);
    }
    if (strips.empty()) {
        SetActive(banners_.get(), false);
        return;
    }
    if (!banners_) banners_ = MakeCanvas("AdStandInBanners", kBannerOrder, false);
    SetActive(banners_.get(), true);
    for (const BannerStrip& s : strips) {
        const bool known = std::any_of(strips_.begin(), strips_.end(),
                                       [&](const auto& e) { return e.first == s.id; });
        if (known) continue;
        const Vec2 anchor{0.5f, s.top ? 1.f : 0.f};
        // A width of zero or less means full width: the anchors then run from 0 to 1 and the width
        // added is 0.
        const bool fullWidth = s.widthPx <= 0;
        GameObject* g =
            MakeRect(("Banner" + std::to_string(s.id)).c_str(), banners_.get(),
                     fullWidth ? Vec2{0, anchor.y} : anchor, fullWidth ? Vec2{1, anchor.y} : anchor,
                     {0, 0}, {fullWidth ? 0 : s.widthPx, s.heightPx});
        // MakeRect puts the strip's centre on the screen edge; moving the pivot to that edge
        // brings the whole strip inside. A top strip 100 high would otherwise have 50 above the
        // screen.
        g->transform().SetPivot(anchor);
        AddImage(g, {0.2f, 0.45f, 0.85f, 1}, true);
        // The handler keeps the id and looks the strip up at the press, because the list may have
        // changed since s was read. If the strip is gone, the press does nothing.
        const uint64_t id = s.id;
        AddButton(g, [id] {
            for (const auto& strip : AdStandIns::BannerStrips())
                if (strip.id == id && strip.clicked) strip.clicked();
        });
        // The text takes 40% of the strip's height but at least 8: a height of 100 gives 40, and
        // 10 gives 8 rather than 4.
        const int fontSize = std::max(8, int(s.heightPx * 0.4f));
        AddText(Stretch("Label", g),
                std::string("Test Ad \xC2\xB7 ") + NetworkTitle(s.network) + " banner", fontSize,
                Color::White());
        strips_.emplace_back(s.id, g);
    }
}

void AdStandInScreen::BuildConsent() {
    GameObject* canvas = MakeCanvas("AdStandInConsent", kConsentOrder, true);
    consent_ = canvas;
    // The shade fills the screen as a raycast target without a button, so presses beside the
    // dialog are not answered.
    GameObject* shade = Stretch("Shade", canvas);
    AddImage(shade, {0, 0, 0, 0.6f}, true);
    GameObject* dialog = MakeRect("Dialog", shade, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {920, 760});
    AddImage(dialog, Color::White(), true);
    AddText(MakeRect("Title", dialog, {0.5f, 1}, {0.5f, 1}, {0, -90}, {820, 100}), "Your privacy",
            64, Color::Black());
    AddText(MakeRect("Message", dialog, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {820, 300}),
            "This app asks for your consent to use your personal data to show you "
            "personalised ads.",
            42, {0.2f, 0.2f, 0.2f, 1});
    // Centres 205 to either side of the middle and widths of 380 leave 30 between the two buttons
    // and 65 to the dialog's edges.
    GameObject* yes = MakeRect("BtConsent", dialog, {0.5f, 0}, {0.5f, 0}, {-205, 110}, {380, 120});
    AddImage(yes, {0.1f, 0.45f, 0.9f, 1}, true);
    AddButton(yes, [] { AdStandIns::AnswerConsent(true); });
    AddText(Stretch("Label", yes), "Consent", 44, Color::White());
    GameObject* no =
        MakeRect("BtDoNotConsent", dialog, {0.5f, 0}, {0.5f, 0}, {205, 110}, {380, 120});
    AddImage(no, {0.9f, 0.9f, 0.92f, 1}, true);
    AddButton(no, [] { AdStandIns::AnswerConsent(false); });
    AddText(Stretch("Label", no), "Do not consent", 44, {0.1f, 0.45f, 0.9f, 1});
}

void AdStandInScreen::SyncConsent() {
    const bool open = AdStandIns::ConsentDialogOpen();
    if (!open) {
        SetActive(consent_.get(), false);
        return;
    }
    if (!consent_) BuildConsent();
    SetActive(consent_.get(), true);
}

}  // namespace eng
