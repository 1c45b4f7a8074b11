// The editor panel: names, tabs and their unlocks, palettes and their
// markers, hints, flip, the random look, the camera, leaving and the usage
// logs.
#include <gtest/gtest.h>

#include <set>

#include "editor/PopupBonusCoinEdit.h"
#include "editor/PopupExit.h"
#include "editor/PopupUnlockItem.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTree.h"
#include "tests/editor/EditorTestSupport.h"

namespace editortest {
namespace {

// Drives the editor panel through the calls its buttons make and compares four kinds of result:
// the objects on the panel and canvas, the stored Data values, the clicks, ads and leaves recorded
// by the host, and the logged events. Cases write stored state before OpenEditor, because tabs,
// item locks and the chosen template are read while the panel opens. Rewards and interstitials are
// answered by hand where a case needs to look at the state between a request and its answer.
// NewVisit starts a second visit that still sees the stored values of the first.
constexpr int kHat = 23, kOutfit = 16, kLeftEye = 1, kFrontHair = 9, kBackHair = 12,
              kBubbleChat = 33;

// Adds small readers for the panel's widgets to the shared editor fixture, so that a case states
// which object is shown or marked and not how that is found.
class PanelUITest : public EditorTest {
  protected:
    // A null reference counts as inactive, so a false result means either hidden or not there.
    static bool Active(const eng::Ref<eng::GameObject>& g) { return g && g->activeSelf(); }
    // Uses at(), so a position outside the row throws and fails the case instead of reading past
    // the vector.
    static eng::Button* HairButton(int k) { return Panel().BtColorHairs.at(size_t(k)).get(); }
    // The palette button that carries the chosen colour's ring.
    static int MarkedButton(const std::vector<eng::Ref<eng::Button>>& row) {
        // Stays -1 when no button is enlarged, so a comparison with a real position fails on an
        // unmarked row.
        int marked = -1;
        // The mark is read from the scale: the limit of 1.01 leaves room for rounding around the
        // normal scale of 1.
        for (size_t k = 0; k < row.size(); ++k)
            if (row[k]->transform().localScale().x > 1.01f) {
                // Fails when a second enlarged button turns up, but the loop goes on and the last
                // one is returned.
                EXPECT_EQ(marked, -1) << "one marked button";
                marked = int(k);
            }
        return marked;
    }
    // Must run before OpenEditor, since the panel takes its template and configuration from this
    // stored choice when it opens.
    void UseTemplate(int t) { Data::SetCharacterSelected(t); }
};

// ---- names ----

TEST_F(PanelUITest, SlotAndTemplateNames) {
    // The names are compared exactly, including the trailing space of slot 21. Slots -1 and 34 lie
    // on either side of the named range and give a single space.
    const std::pair<int, const char*> slots[] = {{0, "skin"},
                                                 {9, "f_Hair"},
                                                 {12, "b_hair"},
                                                 {21, "eyeband "},
                                                 {27, "neon_sticker"},
                                                 {31, "gradient_background"},
                                                 {33, "bubble_chat"},
                                                 {-1, " "},
                                                 {34, " "}};
    for (auto [slot, name] : slots) EXPECT_EQ(PanelUI::GetNamePart(slot), name) << slot;
    EXPECT_EQ(PanelUI::GetNameChar(0), "brown_haired_girl");
    EXPECT_EQ(PanelUI::GetNameChar(5), "ember_wraith");
    // The last named template is 5, so 6 is the first number out of range.
    EXPECT_EQ(PanelUI::GetNameChar(6), "");
}

// ---- opening ----

TEST_F(PanelUITest, OpensOnTheSkinGridWithTheTemplatesConfiguration) {
    UseTemplate(3);
    ASSERT_NE(OpenEditor(), nullptr);
    EXPECT_EQ(Panel().characterIndex, 3);
    // The configuration must be there before the values taken from it are compared; template 3
    // gives a random limit of 3.
    ASSERT_TRUE(Panel().ConfigSprite);
    EXPECT_EQ(Panel().MaxSkinRandom, 3);
    EXPECT_EQ(Panel().panelCharacter.get(), PanelCharacter::instance.get());
    EXPECT_EQ(Panel().indexPartView, 0);
    // Walks over every slot, so the case fails both when the skin grid is hidden and when a second
    // grid is left visible.
    for (int s = 0; s < PanelUI::kSlotCount; ++s)
        EXPECT_EQ(Panel().listViewPart[size_t(s)]->gameObject()->activeSelf(), s == 0) << s;
    // Opening the first grid already records a click. Cases that compare the whole click list
    // clear it after OpenEditor for that reason.
    EXPECT_EQ(host->clicks, std::vector<std::string>{"button_show_skin"});
    // The canvas is drawn beneath the panel.
    EXPECT_LT(Canvas().gameObject()->GetSiblingIndex(), Panel().gameObject()->GetSiblingIndex());
}

TEST_F(PanelUITest, ASavedAvatarThatIsGoneSendsThePlayerHome) {
    // Library mode with ID 77 while nothing has been stored under that ID.
    MakeSeamless(TypeViewCharacter::characterInLibrary, 77);
    ASSERT_NE(OpenEditor(), nullptr);
    // Accepts more than one leave request; what counts is that the player is sent home at all.
    EXPECT_GE(host->leaves, 1);
    EXPECT_TRUE(SeamlessData::instance->onPopupStart);
    // The visit ended before anything was edited, so no usage may be logged for it.
    EXPECT_TRUE(EventsNamed("used_element").empty());
}

// ---- tabs ----

TEST_F(PanelUITest, TabsReadTheirPartStateAndSwitchGrids) {
    // Slot 18 (mask) is locked by the configuration of template 0; a stored 1
    // opens it, a stored 0 closes the otherwise open hat.
    Data::SetStatusPart(0, kHat, 0);
    // The tabs take their lock state from the stored values here, so the 0 for the hat has to be
    // stored already.
    ASSERT_NE(OpenEditor(), nullptr);
    // Makes sure that the configuration really locks slot 18. Otherwise the next checks would not
    // show that a tab without a stored state falls back to it.
    ASSERT_FALSE(Panel().ConfigSprite->listPart[18].unlockPart);
    EXPECT_FALSE(Tab(18)->unlock);
    EXPECT_TRUE(Tab(18)->iconAds->activeSelf());
    EXPECT_FALSE(Tab(kHat)->unlock);
    EXPECT_TRUE(Tab(kOutfit)->unlock);
    EXPECT_FALSE(Tab(kOutfit)->iconAds->activeSelf());

    // Drops the click recorded by opening, so that the comparison below sees just the tap.
    host->clicks.clear();
    Tab(kOutfit)->OnTap();
    EXPECT_EQ(Panel().indexPartView, kOutfit);
    EXPECT_TRUE(Panel().listViewPart[kOutfit]->gameObject()->activeSelf());
    EXPECT_FALSE(Panel().listViewPart[0]->gameObject()->activeSelf());
    // The focus frame is one object that moves between tabs by changing its parent.
    EXPECT_EQ(Panel().Focus1->parent(), Tab(kOutfit)->gameObject());
    EXPECT_EQ(host->clicks, std::vector<std::string>{"button_show_outfit"});
    EXPECT_TRUE(host->inters.empty()) << "no interstitial unless \"inter_open_tap\"";
}

TEST_F(PanelUITest, LockedTabUnlocksOnRewardThenShowsAnInterstitialAndTheGrid) {
    // With this switch off a tab tap shows no interstitial, and the second half of the case would
    // have nothing to hold.
    Data::SetInter_open_tap(true);
    ASSERT_NE(OpenEditor(), nullptr);
    BtSelectPart* mask = Tab(18);
    ASSERT_FALSE(mask->unlock);
    mask->OnTap();
    ASSERT_EQ(host->videos.size(), 1u);
    EXPECT_EQ(host->videos[0].position, "gameplay");
    EXPECT_EQ(host->videos[0].rewardType, "unlock_part");
    // Asking for the video changes nothing yet: the old grid stays, and the stored state still
    // reads -1, the value for a part without an entry.
    EXPECT_EQ(Panel().indexPartView, 0);
    EXPECT_EQ(Data::GetStatusPart(0, 18), -1);

    // Keeps the interstitial open after the reward, which makes the state between the unlock and
    // the grid change visible. If it closed at once, the order of the two could not be checked.
    host->holdInters = true;
    host->Reward();
    // The unlock is shown and stored as soon as the reward arrives, so it does not depend on how
    // the interstitial ends.
    EXPECT_TRUE(mask->unlock);
    EXPECT_FALSE(mask->iconAds->activeSelf());
    EXPECT_EQ(Data::GetStatusPart(0, 18), 1);
    EXPECT_EQ(host->inters, std::vector<std::string>{"gameplay"});
    EXPECT_EQ(Panel().indexPartView, 0) << "the grid waits for the interstitial";
    // Closing the ad runs the waiting continuation, which switches to the grid of slot 18.
    host->CloseHeldInters();
    EXPECT_EQ(Panel().indexPartView, 18);
}

// ---- palettes ----

TEST_F(PanelUITest, HairGridOpensTheHairPaletteAndMarksTheSlotsColour) {
    ASSERT_NE(OpenEditor(), nullptr);
    // The colour is set before the grid is shown, because showing the grid is what picks the
    // button to mark.
    Canvas().SetValueSaveIndexPartColor(kFrontHair, 13);
    ShowGrid(kFrontHair);
    EXPECT_TRUE(Active(Panel().listBtChangeColor[0])) << "the palette button";
    EXPECT_TRUE(Panel().colorOn);
    EXPECT_TRUE(Active(Panel().viewListColorHair));
    EXPECT_FALSE(Active(Panel().viewListColorEye));
    EXPECT_TRUE(Active(Panel().bgViewColor));
    // The button's place in the row differs from the colour's number: colour 13 sits at position
    // 2.
    EXPECT_EQ(MarkedButton(Panel().BtColorHairs), 2) << "hair colour 13 is the row's third button";
    EXPECT_EQ(HairButton(2)->GetComponent<eng::Image>()->color(), Panel().colorSelected);
}

TEST_F(PanelUITest, ChoosingColoursTintsTheSlotAndMarksTheButton) {
    ASSERT_NE(OpenEditor(), nullptr);
    ShowGrid(kFrontHair);
    // colorIndexHairs turns a place in the hair row into a colour number. Place 5 holds colour 16,
    // so ChangeColorPart gets 16 while the mark appears on button 5.
    int c = Panel().colorIndexHairs[5];
    ASSERT_EQ(c, 16);
    Panel().ChangeColorPart(c);
    EXPECT_EQ(Canvas().indexSaveColor[kFrontHair], c);
    // The tint comes from the general colour list at the colour's own number, 16, not at the
    // button's place.
    EXPECT_EQ(Canvas().LayerImage(kFrontHair).color(), Palette("listColor")[size_t(c)]);
    EXPECT_EQ(MarkedButton(Panel().BtColorHairs), 5);
    EXPECT_TRUE(Active(Panel().listBtChangeColor[1])) << "the hair-colour-to-all button";
    // Colour 0 belongs to the first button. It gets the ring like the others but is not painted
    // with the selection colour.
    Panel().ChangeColorPart(0);
    EXPECT_EQ(MarkedButton(Panel().BtColorHairs), 0);
    EXPECT_EQ(HairButton(0)->GetComponent<eng::Image>()->color(), eng::Color::White())
        << "the first button stays white";

    // Changing from a hair slot to an eye slot must swap the two palettes, so that one is open at
    // a time.
    ShowGrid(kLeftEye);
    EXPECT_TRUE(Active(Panel().viewListColorEye));
    EXPECT_FALSE(Active(Panel().viewListColorHair));
    EXPECT_FALSE(Active(Panel().listBtChangeColor[1])) << "a new palette hides the replace button";
    Panel().ChangeColorPart(4);
    EXPECT_EQ(Canvas().indexSaveColor[kLeftEye], 4);
    // In the eye row colour 4 marks button 4, so number and place agree here, unlike in the hair
    // row.
    EXPECT_EQ(MarkedButton(Panel().BtColorEyes), 4);

    // All hair slots take the front hair's colour.
    ShowGrid(kFrontHair);
    // The front hair was left on colour 0 above. It goes back to 16 so that the copy to the back
    // hair can be told from a reset.
    Panel().ChangeColorPart(16);
    Panel().BtReplaceColorHair();
    // The back hair was not coloured by hand in this case, so a 16 here can only come from the
    // replace button.
    EXPECT_EQ(Canvas().indexSaveColor[kBackHair], 16);
    EXPECT_EQ(Canvas().LayerImage(kBackHair).color(), Palette("listColor")[16]);
    EXPECT_EQ(host->clicks.back(), "button_replace_color_hair");

    // The palette button closes and opens the palette.
    Panel().BtChooseColor();
    EXPECT_FALSE(Panel().colorOn);
    EXPECT_FALSE(Active(Panel().viewListColorHair));
    Panel().BtChooseColor();
    EXPECT_TRUE(Active(Panel().viewListColorHair));

    // Grids without colours close the palette and hide its button.
    ShowGrid(kHat);
    // The open flag has to fall together with the view; otherwise the next press of the palette
    // button would start from the wrong state.
    EXPECT_FALSE(Panel().colorOn);
    EXPECT_FALSE(Active(Panel().listBtChangeColor[0]));
}

TEST_F(PanelUITest, TheLastTwoTemplatesHaveNoPalette) {
    // Front hair opens a palette in the cases above, so the template is the one thing that differs
    // here.
    UseTemplate(4);
    ASSERT_NE(OpenEditor(), nullptr);
    ShowGrid(kFrontHair);
    EXPECT_FALSE(Active(Panel().listBtChangeColor[0]));
    EXPECT_FALSE(Panel().colorOn);
    EXPECT_FALSE(Active(Panel().viewListColorHair));
}

TEST_F(PanelUITest, EachHintShowsOncePerInstall) {
    ASSERT_NE(OpenEditor(), nullptr);
    ShowGrid(kFrontHair);
    Panel().ChangeColorPart(14);
    // The stored flag is set as the hint comes up, and each of the two hints has its own, so
    // showing the hair hint must leave the eye hint due.
    EXPECT_TRUE(Data::ShowTextColorHair());
    EXPECT_FALSE(Data::ShowTextColorEye());
    // Long enough for the hint to grow to full size.
    RunSeconds(0.3);
    EXPECT_TRUE(Active(Panel().notiShowTextHair));
    EXPECT_FLOAT_EQ(Panel().notiShowTextHair->transform().localScale().x, 1.f);
    // 3.6 s have now passed since the colour change: up to 0.3 s of growing, 3 s on screen and the
    // shrinking to 0.
    RunSeconds(3.3);
    EXPECT_FLOAT_EQ(Panel().notiShowTextHair->transform().localScale().x, 0.f) << "gone 3 s later";

    ShowGrid(kLeftEye);
    Panel().ChangeColorPart(3);
    EXPECT_TRUE(Data::ShowTextColorEye());
    EXPECT_TRUE(Active(Panel().notiShowTextEye));

    // Next visit: nothing more to tell.
    NewVisit();
    ASSERT_NE(OpenEditor(), nullptr);
    ShowGrid(kFrontHair);
    Panel().ChangeColorPart(14);
    RunSeconds(0.3);
    EXPECT_FALSE(Active(Panel().notiShowTextHair));
}

// ---- flip ----

TEST_F(PanelUITest, FlipActsOnTheLastPressedItem) {
    ASSERT_NE(OpenEditor(), nullptr);
    // Two stickers and a bubble, so that the flip target has to be right in both its kind and its
    // index.
    Canvas().CreateSticker(28, 0);
    Canvas().CreateSticker(28, 1);
    Canvas().CreateBubbleChat(33, 0);
    // An item is flipped when its x scale is negative.
    auto flipped = [](const eng::Ref<eng::GameObject>& g) {
        return g->transform().localScale().x < 0;
    };
    Panel().BtFlip();
    EXPECT_TRUE(flipped(Canvas().listSticker[0])) << "before any press: sticker 0";
    Panel().SetFlipTarget(TypeItem::bubbleChat, 0);
    Panel().BtFlip();
    EXPECT_TRUE(flipped(Canvas().listBubleChat[0]));
    Panel().SetFlipTarget(TypeItem::sticker, 1);
    // Two flips cancel out: sticker 1 goes from 1 to -1 and back to 1. Sticker 0 still has the
    // flip from the start of the case, which shows that these presses did not reach it.
    Panel().BtFlip();
    Panel().BtFlip();
    EXPECT_FALSE(flipped(Canvas().listSticker[1]));
    EXPECT_TRUE(flipped(Canvas().listSticker[0]));
    EXPECT_EQ(host->clicks.back(), "button_flip");
}

// ---- random look ----

TEST_F(PanelUITest, AFlippedBubbleKeepsItsTextReadable) {
    ASSERT_NE(OpenEditor(), nullptr);
    // The text is the bubble's first child and inherits its scale, so the product of both x scales
    // decides how it reads. A bubble at -1 needs a text at -1, giving 1. A bubble without a text
    // child fails the check.
    auto readable = [](eng::GameObject& bubble) {
        eng::GameObject* text = bubble.GetChild(0);
        return text && bubble.transform().localScale().x * text->transform().localScale().x > 0;
    };
    Canvas().CreateBubbleChat(kBubbleChat, 0);
    ASSERT_EQ(Canvas().listBubleChat.size(), 1u);
    eng::GameObject& bubble = *Canvas().listBubleChat[0];
    Panel().SetFlipTarget(TypeItem::bubbleChat, 0);
    // Starting from 1, the first flip gives -1 and the second gives 1 again, so both directions
    // are covered.
    for (float side : {-1.f, 1.f}) {
        Panel().BtFlip();
        EXPECT_EQ(bubble.transform().localScale().x, side) << "the shape flips";
        EXPECT_TRUE(readable(bubble)) << "the text reads left to right";
    }
    // A saved flipped bubble is drawn the same way (postcard, archive, picture).
    Canvas().CreateBubbleChatSave(0, "Hi", {0, 0}, true);
    ASSERT_EQ(Canvas().listBubleChat.size(), 2u);
    // The saved bubble is added behind the first one, at index 1. Just the sign is checked here,
    // not the size of the scale.
    EXPECT_LT(Canvas().listBubleChat[1]->transform().localScale().x, 0);
    EXPECT_TRUE(readable(*Canvas().listBubleChat[1]));
}

TEST_F(PanelUITest, ThePictureScreenShowsExactlyTheAreaThePictureCapturesWithTheWholeAvatar) {
    ASSERT_NE(OpenEditor(), nullptr);
    // The capture area is dereferenced below, so the case stops here if it is absent.
    ASSERT_TRUE(UiController::instance->camEx);
    // The picture is the capture camera's rect; the canvas clips the avatar,
    // its stickers and bubbles to its own rect, which is that same rect once
    // the picture screen has moved the canvas down.
    EXPECT_NE(Canvas().GetComponent<eng::RectMask2D>(), nullptr);
    // The two rectangles are meant to coincide in the lowered position, so the canvas has to be
    // moved before either is measured.
    UiController::instance->MoveDownPC();
    eng::Rect shown = eng::UiTree::WorldBounds(Canvas().gameObject());
    eng::Rect captured = eng::UiTree::WorldBounds(UiController::instance->camEx.get());
    EXPECT_NEAR(shown.x, captured.x, 0.5f);
    EXPECT_NEAR(shown.y, captured.y, 0.5f);
    EXPECT_NEAR(shown.width, captured.width, 0.5f);
    EXPECT_NEAR(shown.height, captured.height, 0.5f);
    // The layers' frame (a hat reaches its top edge) spans the whole picture
    // height, so nothing is cut above the avatar and no band is left empty.
    eng::Rect frame = eng::UiTree::WorldBounds(Canvas().listPartCanFlip.get());
    // World size of one layout unit, taking the picture as 1020 units high. If the canvas is 510
    // high on screen, a unit is 0.5 and the 2-unit overlap below is 1.
    const float unit = shown.height / 1020.f;
    // The frame passes the picture by 2 units above and 2 below, which makes it 1024 units high
    // against the picture's 1020.
    EXPECT_NEAR(frame.y + frame.height, shown.y + shown.height + 2 * unit, 0.5f);
    EXPECT_NEAR(frame.y, shown.y - 2 * unit, 0.5f);
    // Puts the canvas back up before the normal geometry of the layers is read.
    UiController::instance->MoveUpPC();
    // The avatar keeps the geometry the other views copy: the layer group
    // 260 units above the item parent's origin.
    eng::Vec2 layers = Canvas().listPartCanFlip->transform().localPosition();
    EXPECT_NEAR(layers.x, 0.f, 0.01f);
    EXPECT_NEAR(layers.y, 260.f, 0.01f);
}

TEST_F(PanelUITest, AfterARandomLookTheRingMarksTheDrawnItem) {
    // Leaves free looks in stock, so that the random button draws at once and does not ask for a
    // video.
    Data::SetCountRandomSkin(3);
    ASSERT_NE(OpenEditor(), nullptr);
    ASSERT_FALSE(Panel().listPartRandom.empty());
    int slot = Panel().listPartRandom.front();
    ViewPart* grid = ShowGrid(slot);
    // Start from the ring on the reset button, where no look can put it.
    Canvas().SetSpritePart(slot, -1);
    // Setting the sprite by hand does not count as a tap on the grid, so the ring is brought up to
    // date explicitly. With -1 it goes to the reset button, child 0.
    grid->SetFocusEnable();
    ASSERT_EQ(Panel().Focus2->parent(), grid->ListBt->GetChild(0));

    Panel().BtRandomSkin();
    int r = Panel().oldIndexRandomSkin;
    ASSERT_EQ(Canvas().indexPartSave[size_t(slot)], r);
    // A grid with a reset button has its items moved up by one child: item 2 is child 3 there, and
    // child 2 in a grid without one.
    EXPECT_EQ(Panel().Focus2->parent(), grid->ListBt->GetChild(size_t(r) + (grid->hadBtX ? 1 : 0)));
}

TEST_F(PanelUITest, RandomDrawsStayInsideEachTemplatesRange) {
    // Template 3 has the short range and template 0 the long one; each gets a new visit, and its
    // selection is stored before the editor opens.
    for (int t : {3, 0}) {
        SCOPED_TRACE(t);
        NewVisit();
        UseTemplate(t);
        ASSERT_NE(OpenEditor(), nullptr);
        std::set<int> drawn;
        // Starts from the value the panel opened with, so the first draw can already count as a
        // repeat.
        int previous = Panel().oldIndexRandomSkin;
        int repeats = 0;
        for (int i = 0; i < 300; ++i) {
            Panel().ActionRadomSKin();
            int r = Panel().oldIndexRandomSkin;
            drawn.insert(r);
            if (r == previous) repeats++;
            previous = r;
        }
        std::set<int> range;
        // The upper limit is exclusive and item 0 is left out: template 3 draws from 1 and 2,
        // template 0 from 1 to 6. With 300 draws, a value that can be drawn is practically certain
        // to appear.
        for (int r = 1; r < (t == 3 ? 3 : 7); ++r) range.insert(r);
        EXPECT_EQ(drawn, range);
        // A repeat needs two equal draws in a row: rarer than one in the range.
        EXPECT_LT(repeats, 300 / int(range.size()));
    }
}

TEST_F(PanelUITest, RandomLookClearsTheFaceAndDrawsTheListedSlots) {
    ASSERT_NE(OpenEditor(), nullptr);
    // The hat is put on first so that the draw has something to clear; on a bare face the check of
    // the unlisted slots would prove less.
    Canvas().SetSpritePart(kHat, 2);
    Panel().ActionRadomSKin();
    int r = Panel().oldIndexRandomSkin;
    std::set<int> listed(Panel().listPartRandom.begin(), Panel().listPartRandom.end());
    // Covers slots 1 to 27. The listed ones share the single number that was drawn, and the rest
    // must be empty; skin and the slots from 28 up are not compared.
    for (int s = 1; s <= 27; ++s) {
        if (listed.count(s))
            EXPECT_EQ(Canvas().indexPartSave[size_t(s)], r) << s;
        else
            EXPECT_EQ(Canvas().indexPartSave[size_t(s)], -1) << s;
    }
    // The layer on screen must follow the saved index, not just the number behind it.
    EXPECT_FALSE(Canvas().LayerShown(kHat));
}

TEST_F(PanelUITest, FreeRandomLooksThenVideo) {
    Data::SetCountRandomSkin(1);
    ASSERT_NE(OpenEditor(), nullptr);
    EXPECT_TRUE(Active(Panel().viewCountRandom));
    EXPECT_FALSE(Active(Panel().imgAds));
    EXPECT_EQ(Panel().textCountRandomSkin->text(), "1");

    // Uses up the one free look: the counter goes from 1 to 0, and the button changes from the
    // count to the video icon.
    Panel().BtRandomSkin();
    EXPECT_EQ(Data::CountRandomSkin(), 0);
    EXPECT_TRUE(host->videos.empty());
    EXPECT_GE(Panel().oldIndexRandomSkin, 1);
    EXPECT_FALSE(Active(Panel().viewCountRandom));
    EXPECT_TRUE(Active(Panel().imgAds));
    EXPECT_EQ(EventsNamed("doll_random").size(), 1u);
    EXPECT_EQ(host->clicks.back(), "button_random_skin");

    // The hat serves as a marker. A random look clears it, so finding item 1 still there after the
    // press proves that nothing has been drawn yet.
    Canvas().SetSpritePart(kHat, 1);
    Panel().BtRandomSkin();
    ASSERT_EQ(host->videos.size(), 1u);
    EXPECT_EQ(host->videos[0].rewardType, "random_skin");
    EXPECT_EQ(Canvas().indexPartSave[kHat], 1) << "no look before the reward";
    host->Reward();
    EXPECT_EQ(Canvas().indexPartSave[kHat], -1);
    // A look paid for with a video leaves the counter at 0 and does not push it below.
    EXPECT_EQ(Data::CountRandomSkin(), 0);
}

// ---- camera and the move button ----

TEST_F(PanelUITest, CameraTakesTheSnapshotAndHidesThePanel) {
    // Opens hat item 0 in advance, so that the tap below puts it on without an unlock in between.
    Data::SetStatusItemPart(0, kHat, 0, 1, false);
    ASSERT_NE(OpenEditor(), nullptr);
    // Asking for the camera button before any edit must leave it hidden; the tap on an item is the
    // first step that brings it up.
    Panel().OnBtCam();
    EXPECT_FALSE(Panel().btCam->activeSelf()) << "no step yet";
    ShowGrid(kHat);
    SpriteButton(kHat, 0)->OnTap();
    ASSERT_TRUE(Panel().btCam->activeSelf());
    int ids = Data::CountIdCharacter();
    Panel().BtCamera();
    // The snapshot takes exactly one new avatar ID, and newChar holds the look as it was at that
    // moment.
    EXPECT_EQ(Data::CountIdCharacter(), ids + 1);
    EXPECT_EQ(Canvas().newChar.indexSpritePart[kHat], 0);
    EXPECT_FALSE(Panel().gameObject()->activeSelf());
    EXPECT_EQ(EventsNamed("doll_preview").size(), 1u);
    EXPECT_EQ(host->clicks.back(), "button_camera");
}

// ---- leaving ----

TEST_F(PanelUITest, ExitPopupLeavesOrStaysAfterAnInterstitial) {
    ASSERT_NE(OpenEditor(), nullptr);
    // Raised beforehand so that the end of the case can show that leaving lowers it.
    SeamlessData::instance->showBattleInvite = true;
    Panel().BtBack();
    ASSERT_TRUE(UiController::instance->_popupExit);
    auto* popup = UiController::instance->_popupExit->GetComponent<PopupExit>();
    ASSERT_NE(popup, nullptr);
    // Staying also shows an interstitial, but the player does not leave.
    popup->BtNo();
    EXPECT_EQ(host->inters, std::vector<std::string>{"gameplay"});
    // The closed popup is gone after a frame has run, so the reference is checked after this step.
    Step();
    EXPECT_FALSE(UiController::instance->_popupExit);
    EXPECT_EQ(host->leaves, 0);

    Panel().BtBack();
    // The second popup is a new object, and the pointer to the first one may no longer be used.
    popup = UiController::instance->_popupExit->GetComponent<PopupExit>();
    host->holdInters = true;
    // The first answer wins. The two calls after it must neither ask for another ad nor turn the
    // answer round, so the total is 2: one from the first popup and one from this.
    popup->BtYes();
    popup->BtYes();
    popup->BtNo();
    EXPECT_EQ(host->inters.size(), 2u) << "one answer per popup";
    EXPECT_EQ(host->leaves, 0);
    host->CloseHeldInters();
    EXPECT_EQ(host->leaves, 1);
    EXPECT_TRUE(SeamlessData::instance->onPopupStart);
    EXPECT_FALSE(SeamlessData::instance->showBattleInvite);
}

TEST_F(PanelUITest, LeavingRollsTheItemCounterBackOnlyAfterASnapshot) {
    // A start value other than 0 makes an unchanged counter different from one that was reset.
    Data::SetCountIdItem(40);
    ASSERT_NE(OpenEditor(), nullptr);
    Panel().ActionBack();
    EXPECT_EQ(Data::CountIdItem(), 40) << "no snapshot: the counter stays";

    NewVisit();
    ASSERT_NE(OpenEditor(), nullptr);
    Canvas().CreateSticker(28, 0);
    Canvas().CreateSticker(28, 1);
    Canvas().CreateBubbleChat(33, 0);
    Panel().BtCamera();
    // Two stickers and one bubble each take a number at the snapshot: 40 + 3 = 43.
    EXPECT_EQ(Data::CountIdItem(), 43);
    Panel().ActionBack();
    // Leaving gives the three numbers back, so the counter stands where it stood before the visit.
    EXPECT_EQ(Data::CountIdItem(), 40);
}

TEST_F(PanelUITest, UsageIsLoggedOncePerEditedSlot) {
    // Items are opened before the editor is built, so that each tap below wears its item directly.
    for (auto [slot, item] :
         {std::pair{kHat, 2}, {kHat, 1}, {kOutfit, 3}, {kFrontHair, 1}, {30, 1}})
        Data::SetStatusItemPart(0, slot, item, 1, false);
    ASSERT_NE(OpenEditor(), nullptr);
    ShowGrid(kHat);
    // The hat is changed twice, and the log must name just the item worn at the end, item 1.
    SpriteButton(kHat, 2)->OnTap();
    SpriteButton(kHat, 1)->OnTap();
    ShowGrid(kOutfit);
    SpriteButton(kOutfit, 3)->OnTap();
    ShowGrid(kFrontHair);
    SpriteButton(kFrontHair, 1)->OnTap();
    Panel().ChangeColorPart(14);
    ShowGrid(30);
    SpriteButton(30, 1)->OnTap();  // backgrounds are not usage

    Panel().SubmitEventUseItem();
    Panel().SubmitEventChangeColorItem();
    auto used = EventsNamed("used_element");
    // Hat, outfit and front hair were edited, which makes three events. They come in slot order
    // (9, 16, 23), not in the order of the taps.
    ASSERT_EQ(used.size(), 3u);
    EXPECT_EQ(Text(used[0], "item_name"), ItemName(kFrontHair, 1));
    EXPECT_EQ(Text(used[1], "item_name"), ItemName(kOutfit, 3));
    EXPECT_EQ(Text(used[2], "item_name"), ItemName(kHat, 1));
    for (const auto& e : used) EXPECT_EQ(Text(e, "game_mode"), "avatar");
    auto colours = EventsNamed("item_change_color");
    // A colour was changed on the front hair alone, so a single colour event goes out.
    ASSERT_EQ(colours.size(), 1u);
    EXPECT_EQ(Text(colours[0], "item_id"), ItemName(kFrontHair, 1));

    // Leaving and quitting later send nothing more.
    Panel().ActionBack();
    eng::Engine::Get().SendQuit();
    EXPECT_EQ(EventsNamed("used_element").size(), 3u);
    EXPECT_EQ(EventsNamed("item_change_color").size(), 1u);
}

TEST_F(PanelUITest, AnEditedSlotHiddenAgainDropsOnlyItsOwnUsageEvent) {
    for (int slot : {kHat, kFrontHair}) Data::SetStatusItemPart(0, slot, 1, 1, false);
    ASSERT_NE(OpenEditor(), nullptr);
    ShowGrid(kFrontHair);
    SpriteButton(kFrontHair, 1)->OnTap();
    ShowGrid(kHat);
    SpriteButton(kHat, 1)->OnTap();
    // Empties the slot after its edit was noted; the report has to look at what is worn when it is
    // sent.
    Canvas().SetSpritePart(kFrontHair, -1);
    // Quitting without leaving the editor first must still send the usage.
    eng::Engine::Get().SendQuit();
    auto used = EventsNamed("used_element");
    ASSERT_EQ(used.size(), 1u) << "the emptied front hair is skipped, the hat still reported";
    EXPECT_EQ(Text(used[0], "item_name"), ItemName(kHat, 1));
}

// ---- the unlock popup ----

TEST_F(PanelUITest, UnlockPopupSellsTheItemForCoins) {
    // Enough for the price of 50: 120 - 50 = 70 are left below.
    Data::SetCountCoin(120);
    ASSERT_NE(OpenEditor(), nullptr);
    ShowGrid(kHat);
    // Picks a hat that is locked by default, so the case does not depend on a fixed item number.
    int item = FirstItemWithDefault(kHat, false);
    // No item has been tapped yet, so the camera button is shown by hand. Otherwise it would be
    // hidden both before and after, and its return could not be seen.
    Panel().btCam->SetActive(true);
    Panel().OnPopupUnlockItem(kHat, item);
    auto* popup = Panel().popupUnlockItem->GetComponent<PopupUnlockItem>();
    ASSERT_TRUE(Panel().popupUnlockItem->activeSelf());
    EXPECT_FALSE(Panel().btBack->gameObject()->activeSelf());
    EXPECT_FALSE(Panel().btCam->activeSelf());
    EXPECT_EQ(popup->textTitle->text(), "This item costs 50 gold");
    EXPECT_TRUE(popup->unlockByCoin->interactable());

    popup->BtUnlockByCoin();
    EXPECT_EQ(Data::CountCoin(), 70);
    EXPECT_EQ(Data::GetStatusItemPart(0, kHat, item, false), 1);
    EXPECT_TRUE(SpriteButton(kHat, item)->unlock);
    // Buying also puts the item on, by repeating the tap that opened the popup.
    EXPECT_EQ(Canvas().indexPartSave[kHat], item);
    auto unlocked = EventsNamed("item_unlock");
    ASSERT_EQ(unlocked.size(), 1u) << "the replayed tap stores and logs nothing more";
    EXPECT_EQ(Text(unlocked[0], "unlock_type"), "coin");
    // The popup closes over a short time, and the buttons it hid return with the end of it.
    RunSeconds(0.4);
    EXPECT_FALSE(Panel().popupUnlockItem->activeSelf());
    EXPECT_TRUE(Panel().btBack->gameObject()->activeSelf());
    EXPECT_TRUE(Panel().btCam->activeSelf()) << "the hidden buttons come back as they were";
}

TEST_F(PanelUITest, UnlockPopupRefusesWhenCoinsAreShort) {
    Data::SetCountCoin(20);
    ASSERT_NE(OpenEditor(), nullptr);
    ShowGrid(kHat);
    int item = FirstItemWithDefault(kHat, false);
    Panel().OnPopupUnlockItem(kHat, item);
    auto* popup = Panel().popupUnlockItem->GetComponent<PopupUnlockItem>();
    EXPECT_FALSE(popup->unlockByCoin->interactable());
    // Calls the method directly although the button is disabled: it has to check the coins itself
    // and change neither the balance nor the item.
    popup->BtUnlockByCoin();
    EXPECT_EQ(Data::CountCoin(), 20);
    EXPECT_EQ(Data::GetStatusItemPart(0, kHat, item, false), -1);

    // The refused purchase must not use up the popup, since the video is still a way to open the
    // item.
    popup->BtUnlockByVideo();
    ASSERT_EQ(host->videos.size(), 1u);
    EXPECT_EQ(host->videos[0].rewardType, "unlock_item");
    host->Reward();
    EXPECT_EQ(Data::GetStatusItemPart(0, kHat, item, false), 1);
    EXPECT_EQ(Canvas().indexPartSave[kHat], item);
    EXPECT_EQ(Data::CountCoin(), 20);
}

// ---- the bonus-coin popup ----

TEST_F(PanelUITest, BonusCoinsPlainOrDoubledThenTheSavePicture) {
    Data::SetCountCoin(10);
    ASSERT_NE(OpenEditor(), nullptr);
    auto* bonus = Panel().popupBonusCoin->GetComponent<PopupBonusCoinEdit>();
    ASSERT_NE(bonus, nullptr);
    eng::GameObject* tabs = Panel().gameObject()->FindChild("PanelBottom");
    // Showing the object is what starts the popup: it hides its listed objects and starts the wait
    // for the decline button.
    Panel().popupBonusCoin->SetActive(true);
    EXPECT_FALSE(tabs->activeSelf()) << "the listed objects hide while it shows";
    EXPECT_FALSE(bonus->btNoThans->gameObject()->activeSelf());
    // The decline button comes late. It is hidden at first and there after 0.8 s.
    RunSeconds(0.8);
    EXPECT_TRUE(bonus->btNoThans->gameObject()->activeSelf());
    EXPECT_EQ(bonus->textCoinBonus->text(), "Claim 50");

    bonus->BtGetReward();
    ASSERT_EQ(host->videos.size(), 1u);
    EXPECT_EQ(host->videos[0].position, "complete_edit_avatar");
    EXPECT_EQ(host->videos[0].rewardType, "coin");
    EXPECT_EQ(Data::CountCoin(), 10);
    host->Reward();
    // 10 + 2 * 50 = 110; until the reward arrived the balance stayed at 10.
    EXPECT_EQ(Data::CountCoin(), 110) << "the video doubles the bonus";
    EXPECT_FALSE(bonus->btBack->interactable());
    // Declining after the reward would pay the plain 50 as well if the claim were not remembered,
    // giving 160.
    bonus->NoThannk();
    EXPECT_EQ(Data::CountCoin(), 110) << "one claim per showing";
    // Waits for the popup to finish closing before looking at what it leaves visible.
    RunSeconds(1.9);
    EXPECT_FALSE(Panel().popupBonusCoin->activeSelf());
    EXPECT_TRUE(tabs->activeSelf());
    EXPECT_FALSE(Panel().gameObject()->activeSelf())
        << "the panel gives way to the save-picture screen";
}

TEST_F(PanelUITest, BonusCoinsBackButtonOnlyCloses) {
    ASSERT_NE(OpenEditor(), nullptr);
    auto* bonus = Panel().popupBonusCoin->GetComponent<PopupBonusCoinEdit>();
    Panel().popupBonusCoin->SetActive(true);
    // Back pays nothing, and unlike a claim it keeps the editor panel's tabs in use.
    bonus->BtBack();
    EXPECT_FALSE(Panel().popupBonusCoin->activeSelf());
    EXPECT_TRUE(Panel().gameObject()->FindChild("PanelBottom")->activeSelf());
    EXPECT_EQ(Data::CountCoin(), 0);

    // Shown again, the plain claim pays the bonus as it stands.
    Panel().popupBonusCoin->SetActive(true);
    bonus->NoThannk();
    EXPECT_EQ(Data::CountCoin(), 50);
}

}  // namespace
}  // namespace editortest
