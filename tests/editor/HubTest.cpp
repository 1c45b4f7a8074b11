// The home scene's collection hub: its tabs, the template buttons in the
// remote order with their figures, the archive grid and its cells, and the
// road of a first template choice through the editor back to the archive.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "editor/BtChooseSkill.h"
#include "editor/CharacterInArchive.h"
#include "editor/IPopupEditChar.h"
#include "editor/PopupFunction.h"
#include "editor/SetScaleUI.h"
#include "editor/TemplatePortrait.h"
#include "editor/ViewArchive.h"
#include "foundation/LoadingController.h"
#include "foundation/UiControllerStart.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"
#include "platform/input/Input.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "tests/editor/SaveTestSupport.h"

namespace editortest {

// The saved-avatar popup as the archive sees it.
class FakePopupEditChar : public eng::Behaviour, public IPopupEditChar {
  public:
    // One recorded showing of the popup. The -1 values mark an index or ID that was not set before
    // the showing.
    struct Shown {
        std::string name;
        int indexChar = -1, IdChar = -1;
        bool byId = false;
    };
    // The list lives in a function static, so it outlives the popup object and the scene and a
    // test can still read it after either is gone. For the same reason SetUp has to clear it.
    static std::vector<Shown>& shown() {
        static std::vector<Shown> s;
        return s;
    }
    void Awake() override { IPopupEditChar::Publish(this); }
    void SetName(const std::string& n) override { current.name = n; }
    void SetIndexChar(int i) override { current.indexChar = i; }
    void SetIdChar(int id) override { current.IdChar = id; }
    // Stores a copy of what the setters collected, so name, index and ID must be set before this
    // call. Nothing resets the collected values: on the same object, a value not set again is
    // recorded as it was the last time.
    void ShowAvatar(bool byId) override {
        current.byId = byId;
        shown().push_back(current);
    }
    Shown current;
};
// Makes the class known to the layout loader by name. The JSON written in SetUp asks for the type
// "FakePopupEditChar".
ENG_REGISTER_COMPONENT(FakePopupEditChar);

namespace {

namespace fs = std::filesystem;

// The position in this array is the template's number: kKeys[3], "black_haired_girl", is template
// 3. The order cases and the expected template numbers both rely on that.
const char* const kKeys[6] = {"brown_haired_girl", "long_hair_girl", "yellow_haired_boy",
                              "black_haired_girl", "gear_ronin",     "ember_wraith"};

// Runs the real home scene and hub and replaces just the saved-avatar popup. Both scenes are
// registered, so a test can go from the hub to the editor and back in one run.
class HubTest : public SaveScreenTest {
  protected:
    // The saved-avatar popup's layout is the stand-in's, from a content
    // folder of the test's before the build's.
    void SetUp() override {
        SaveScreenTest::SetUp();
        const fs::path content = fs::path(Root()) / "content";
        fs::create_directories(content / "UI/Edit");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a layout can be loaded from it.
        std::ofstream(content / "UI/Edit/PopupEditChar.json")
            << R"({"name": "PopupEditChar", "rect": {"stretch": true},
                  "components": [{"type": "FakePopupEditChar"}]})";
        auto dirs = eng::Paths::ContentDirs();
        // The folder goes to the front so that its PopupEditChar layout is found first. The
        // build's folders stay behind it and supply everything else.
        dirs.insert(dirs.begin(), content.string());
        eng::Paths::SetContentDirs(dirs);
        eng::Resources::ClearCache();
        FakePopupEditChar::shown().clear();
        // The function runs at each load of scene 0, so a return from the editor builds the home
        // canvas anew.
        eng::SceneManager::Register(0, "Start", [](eng::Scene&) {
            eng::Layouts::Instantiate("UI/Start/LoadingController");
            eng::Layouts::Instantiate("UI/Start/Canvas");
        });
        eng::SceneManager::Register(
            1, "GamePlay", [](eng::Scene&) { eng::Layouts::Instantiate("UI/GamePlay/Canvas"); });
    }

    // The home scene, as the game arrives in it.
    void OpenHome() {
        // Cross-scene state that a test has already made is kept, so a test can prepare it before
        // going home.
        if (!SeamlessData::instance) MakeSeamlessWithFilters();
        eng::SceneManager::LoadScene(0);
        Step(2);
    }
    // The hub opened by the home router on a tab, with its grid built.
    PopupFunction* OpenHub(OptionOpenPopupFunction option) {
        // Loads the home scene only if it isn't there yet. A test can therefore call CloseHub and
        // then this again, and the hub reopens in the same scene with the same cross-scene state.
        if (!UiControllerStart::instance) OpenHome();
        // The option must be set before the router opens the hub, because the hub picks its
        // starting tab from it.
        SeamlessData::instance->optionOpenPopupFunction = option;
        UiControllerStart::instance->OpenPopupFunction();
        // The archive grid is not built within the opening call but some time later; this wait
        // covers it.
        RunSeconds(0.3);
        return PopupFunction::instance.get();
    }
    void CloseHub() {
        UiControllerStart::instance->ClosePopupFunction();
        Step(2);
    }
    static PopupFunction& Hub() { return *PopupFunction::instance; }
    // One entry per button: the position is the button, the value the template it offers. {1, 0,
    // ...} means the first button offers template 1.
    static std::vector<int> Templates() {
        std::vector<int> out;
        for (auto& bt : Hub().btChooseSkills) out.push_back(bt->indexMe);
        return out;
    }
    // One flag per view, in the order archive, create, shop. {false, true, false} means that
    // create is the one showing.
    static std::vector<bool> Views() {
        std::vector<bool> out;
        for (auto& v : Hub().listViewFunction) out.push_back(v->activeSelf());
        return out;
    }
    // Sixty avatars named A0 to A59: twenty rows, far more than a view holds.
    static void StoreSixty() {
        std::vector<DataCharacter> records;
        for (int i = 0; i < 60; ++i)
            records.push_back(Saved(100 + i, "A" + std::to_string(i), true));
        Store(records);
    }
    // The indexes of the title icons that are switched on, as a set, so that one comparison also
    // catches an icon left on by the tab before.
    static std::set<int> Icons() {
        std::set<int> out;
        for (size_t i = 0; i < Hub().listIconBt.size(); ++i)
            if (Hub().listIconBt[i]->activeSelf()) out.insert(int(i));
        return out;
    }
    static std::vector<CharacterInArchive*> Cells() {
        std::vector<CharacterInArchive*> out;
        // Cells already marked for destruction can still be among the children until the engine
        // removes them. Without this test a rebuild would be counted with its old and new cells
        // together.
        for (auto& c : ViewArchive::instance->viewPhoto->children())
            if (!c->destroyPending()) out.push_back(c->GetComponent<CharacterInArchive>());
        return out;
    }
    static std::string HubPath(const std::string& rest) {
        return "Canvas/PanelMain/PopupFunction/" + rest;
    }
    // Replaces the whole stored collection, since the library starts empty. A test that wants to
    // add an avatar has to pass the earlier ones again.
    static void Store(const std::vector<DataCharacter>& records) {
        DataLibrary library;
        for (const auto& r : records) library.Append(r);
        DataLibrary::SaveCharactersData(library);
    }
};

// ---- tabs ----

TEST_F(HubTest, TabsShowTheirViewTitleAndIcons) {
    ASSERT_NE(OpenHub(OptionOpenPopupFunction::create), nullptr);
    EXPECT_EQ(Views(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Icons(), (std::set<int>{1, 2, 5})) << "create's icons as the layout has them";
    struct Case {
        const char* tab;
        int view;
        std::set<int> icons;
    } cases[] = {
        {"TabBar/BtShop", 2, {1, 3, 4}},
        {"TabBar/BtArchive", 0, {0, 3, 5}},
        {"TabBar/BtCreate", 1, {1, 2, 5}},
    };
    // The hub opens on create, so create is tapped last. That way each tap is a real change of
    // view and the last one proves the way back.
    for (const Case& c : cases) {
        Run({"tap " + HubPath(c.tab), "wait 0.2"});
        // Builds the expected flags with exactly one set: view 2 gives {false, false, true}. A
        // view that stayed on beside the new one fails the comparison.
        std::vector<bool> views(3, false);
        views[size_t(c.view)] = true;
        EXPECT_EQ(Views(), views) << c.tab;
        EXPECT_EQ(Hub().indexOld, c.view);
        for (size_t t = 0; t < 3; ++t)
            EXPECT_EQ(Hub().listTitleFunction[t]->activeSelf(), int(t) == c.view) << c.tab;
        EXPECT_EQ(Icons(), c.icons) << c.tab;
    }
}

TEST_F(HubTest, TheStartingTabComesFromTheHandOff) {
    ASSERT_NE(OpenHub(OptionOpenPopupFunction::shop), nullptr);
    EXPECT_EQ(Views(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Icons(), (std::set<int>{1, 3, 4}));
    // Taking the shop request puts the option back to create, so the next opening of the hub would
    // not land in the shop again.
    EXPECT_EQ(SeamlessData::instance->optionOpenPopupFunction, OptionOpenPopupFunction::create)
        << "the shop asks once";
    CloseHub();
    // The archive needs at least one avatar here: with an empty one the request stays pending, and
    // the last check of this test would fail.
    Store({Saved(3, "3")});
    ASSERT_NE(OpenHub(OptionOpenPopupFunction::archive), nullptr);
    EXPECT_EQ(Views(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Icons(), (std::set<int>{0, 3, 5}));
    EXPECT_EQ(SeamlessData::instance->optionOpenPopupFunction, OptionOpenPopupFunction::create)
        << "the grid's build takes the archive request";
}

TEST_F(HubTest, BackOpensTheHomeMenuAndClosesTheHub) {
    ASSERT_NE(OpenHub(OptionOpenPopupFunction::create), nullptr);
    Run({"tap " + HubPath("TopBar/BtBack"), "wait 0.1"});
    EXPECT_FALSE(UiControllerStart::instance->_popupFunction);
    EXPECT_TRUE(UiControllerStart::instance->_popupStart);
}

// ---- template buttons ----

TEST_F(HubTest, TemplateButtonsFollowTheRemoteOrderOrTheirDefaults) {
    // Puts commas between the keys and none at the ends: {"a", "b"} gives "a,b".
    auto join = [](std::vector<std::string> keys) {
        std::string s;
        for (size_t i = 0; i < keys.size(); ++i) s += (i ? "," : "") + keys[i];
        return s;
    };
    const std::vector<int> defaults{0, 1, 2, 3, 4, 5};
    // Entry n of the order belongs to button n, and the key's place in kKeys is the template. With
    // "nobody" second and a padded key sixth, buttons 1 and 5 fall back to templates 1 and 5,
    // which gives {1, 1, 5, 4, 3, 5}. The seventh key of the last case has no button and changes
    // nothing.
    struct Case {
        std::string order;
        std::vector<int> templates;
    } cases[] = {
        {join({kKeys[1], kKeys[0], kKeys[5], kKeys[4], kKeys[3], kKeys[2]}), {1, 0, 5, 4, 3, 2}},
        // Five entries fail at the sixth button: every button takes its own.
        {join({kKeys[1], kKeys[0], kKeys[5], kKeys[4], kKeys[3]}), defaults},
        {"", defaults},
        {join({kKeys[5], kKeys[4]}), defaults},
        // Unknown or padded keys leave a button on its own template.
        {join({kKeys[1], "nobody", kKeys[5], kKeys[4], kKeys[3], std::string(" ") + kKeys[0]}),
         {1, 1, 5, 4, 3, 5}},
        {join({kKeys[2], kKeys[2], kKeys[2], kKeys[2], kKeys[2], kKeys[2], kKeys[0]}),
         {2, 2, 2, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("order \"" + c.order + "\"");
        // Set before the hub opens, and the hub is closed after each case, so every case is judged
        // on buttons set up under its own order.
        Data::SetOrder_of_avatars(c.order);
        ASSERT_NE(OpenHub(OptionOpenPopupFunction::create), nullptr);
        ASSERT_EQ(Hub().btChooseSkills.size(), 6u);
        EXPECT_EQ(Templates(), c.templates);
        // The figure is checked against the template that the button ended up with, not against
        // the button's position. A reordered button that kept its old picture would fail.
        for (auto& bt : Hub().btChooseSkills) {
            ASSERT_TRUE(bt->skeletonGraphic);
            EXPECT_EQ(bt->skeletonGraphic->sprite(), TemplatePortrait::Get(bt->indexMe))
                << "button " << bt->gameObject()->name() << " shows its template";
        }
        CloseHub();
    }
}

TEST_F(HubTest, FiguresTakeTurnsToTweakWhileTheHubIsShown) {
    ASSERT_NE(OpenHub(OptionOpenPopupFunction::create), nullptr);
    // Reads the name of the animation on track 0 of each figure, in figure order.
    auto playing = [] {
        std::vector<std::string> out;
        for (auto& f : Hub().skeletonAnimation)
            out.push_back(f->AnimationState().GetCurrent(0)->animationName());
        return out;
    };
    // The indexes of the figures now playing "tweak". The cycle allows one at a time, so a size of
    // 1 is expected during a turn and 0 between turns.
    auto tweaking = [&] {
        std::vector<int> out;
        auto names = playing();
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == "tweak") out.push_back(int(i));
        return out;
    };
    ASSERT_EQ(Hub().skeletonAnimation.size(), 6u);
    std::vector<int> first = tweaking();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NE(first[0], 0) << "the first figure was the last one animated";
    // The extra 0.05 s puts the check past the end of the tweak, in the pause where all figures
    // idle.
    RunSeconds(PopupFunction::kTweakSeconds + 0.05);
    EXPECT_TRUE(tweaking().empty());
    // A full pause from here reaches into the next turn, which has to go to another figure than
    // the one before.
    RunSeconds(PopupFunction::kIdleSeconds);
    std::vector<int> second = tweaking();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NE(second[0], first[0]);

    Hub().gameObject()->SetActive(false);
    // Hiding the hub forgets the current tab, with -1 for none, and puts every figure back to
    // idle, so no tweak is left half played.
    EXPECT_EQ(Hub().indexOld, -1);
    for (auto& name : playing()) EXPECT_EQ(name, "idle");
    // Time goes by while the hub is hidden. The single tweak found afterwards shows that showing
    // the hub again resumes the turns.
    RunSeconds(3);
    Hub().gameObject()->SetActive(true);
    Step(2);
    EXPECT_EQ(tweaking().size(), 1u) << "shown again, the cycle starts again";
}

TEST_F(HubTest, FirstTemplateChoiceRoadEndsInTheArchiveWithTheBattleInvite) {
    ASSERT_NE(OpenHub(OptionOpenPopupFunction::create), nullptr);
    // The later checks need this starting state: the flag is still set before a first choice, and
    // the choice clears it.
    ASSERT_TRUE(Data::UnActiveBtBack());
    // No remote order is set, so the button named 3 offers template 3.
    Run({"tap " + HubPath("Views/ViewCreate/Grid/3"), "wait 0.1"});
    EXPECT_EQ(Data::CharacterSelected(), 3);
    EXPECT_FALSE(Data::UnActiveBtBack());
    EXPECT_TRUE(SeamlessData::instance->showBattleInvite);
    EXPECT_EQ(SeamlessData::instance->typeViewCharacter, TypeViewCharacter::defaultCharacter);
    auto used = EventsNamed("using_template");
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(Text(used[0], "template"), "black_haired_girl");

    // The editor opens on the template and the avatar is saved.
    RunSeconds(2);
    // Asserted before the editor is touched: without the scene change there is no avatar canvas to
    // read from.
    ASSERT_EQ(eng::SceneManager::ActiveSceneName(), "GamePlay");
    ASSERT_TRUE(PanelCharacter::instance);
    RunSeconds(0.5);
    EXPECT_EQ(Canvas().indexChar, 3);
    Canvas().GetData();
    UiController::instance->OpenPopupSavePicture();
    Step(2);
    Screen().BtSave();
    ASSERT_EQ(host->leaves, 1);
    ASSERT_EQ(StoredLibrary().listCharacter.size(), 1u);

    // Home again: the hub opens on the archive, builds the grid and invites.
    eng::SceneManager::LoadScene(0);
    // No OpenHub call here: the hub has to open by itself from the state that the editor left
    // behind.
    RunSeconds(0.5);
    ASSERT_TRUE(PopupFunction::instance);
    EXPECT_EQ(Views(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Cells().size(), 1u);
    // The grid held one avatar, so its build used up the archive request and put the option back
    // to create.
    EXPECT_EQ(SeamlessData::instance->optionOpenPopupFunction, OptionOpenPopupFunction::create);
    EXPECT_TRUE(UiControllerStart::instance->_popupBattleInvite);

    // A later choice does not invite again.
    SeamlessData::instance->showBattleInvite = false;
    Hub().OnTapCreate();
    Step(1);
    Hub().btChooseSkills[0]->OnTap();
    EXPECT_FALSE(SeamlessData::instance->showBattleInvite);
    EXPECT_EQ(Data::CharacterSelected(), 0);
}

// ---- archive ----

TEST_F(HubTest, ArchiveCellsDrawEachSavedAvatarWithItsNameAndFilter) {
    DataCharacter a = Saved(7, "7");
    // Filter and opacity are given to this avatar alone; the second one shows the case without a
    // filter.
    a.indexFilter = 3;
    a.opacityFilter = 0.4f;
    DataCharacter b = Saved(123, "123");
    DataCharacter c = Saved(8, "Al", true);
    DataCharacter d = Saved(9, "Zoë");
    DataCharacter e = Saved(10, "é");
    e.inMB = true;
    e.flip = true;
    Store({a, b, c, d, e});
    ASSERT_NE(OpenHub(OptionOpenPopupFunction::archive), nullptr);
    std::vector<CharacterInArchive*> cells = Cells();
    ASSERT_EQ(cells.size(), 5u);
    // The one-character names "7" and "é" appear as "Name"; the others appear as stored.
    const char* names[] = {"Name", "123", "Al", "Zoë", "Name"};
    const int ids[] = {7, 123, 8, 9, 10};
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE("cell " + std::to_string(i));
        ASSERT_NE(cells[i], nullptr);
        EXPECT_EQ(cells[i]->indexMe, int(i));
        EXPECT_EQ(cells[i]->ID, ids[i]);
        EXPECT_EQ(cells[i]->name, names[i]);
        EXPECT_EQ(cells[i]->textName->text(), names[i]);
        // Drawn by the shared rules: the outfit is sprite 0 of list 16.
        EXPECT_EQ(SpriteOf(*cells[i], 16), cells[i]->ConfigSprite->listPart[16].listSprite[0]);
        // The same 0.85 that the archive's grid layout gives its children.
        EXPECT_FLOAT_EQ(cells[i]->gameObject()->transform().localScale().x, 0.85f);
    }
    const auto palette = Palette("listColorFilter");
    ASSERT_TRUE(cells[0]->imgFilter->gameObject()->activeSelf());
    // Filter numbers count from 1 here: filter 3 takes palette entry 2. The colour comes from the
    // palette, while the alpha is the avatar's own opacity, 0.4.
    EXPECT_NEAR(cells[0]->imgFilter->color().r, palette[2].r, 1e-4);
    EXPECT_NEAR(cells[0]->imgFilter->color().a, 0.4f, 1e-5);
    EXPECT_FALSE(cells[1]->imgFilter->gameObject()->activeSelf());
    EXPECT_TRUE(cells[4]->VelaFirebaseeMysteyBox);
    EXPECT_TRUE(cells[4]->IsFlipped());
    ASSERT_TRUE(cells[4]->ConfigSprite);
    // The configuration follows from the ID modulo the six templates, here 10 % 6 = 4, together
    // with the box flag that was set on this avatar.
    EXPECT_EQ(*cells[4]->ConfigSprite,
              *ConfigSpriteCharacterUI::Load(AvatarView::ConfigPath(10 % 6, true)));

    ViewArchive& view = *ViewArchive::instance;
    EXPECT_FALSE(view.circleRotation->activeSelf());
    EXPECT_FALSE(view.btOpenCreate->activeSelf());
    auto* grid = view.viewPhoto->GetComponent<eng::GridLayoutGroup>();
    // Negative spacing makes neighbouring cells overlap. The rows are therefore closer together
    // than a cell is high, which the row arithmetic of the scrolling test depends on.
    EXPECT_EQ(grid->spacing(), (eng::Vec2{-70, -50}));
    EXPECT_EQ(grid->padding().left, 95);
    EXPECT_EQ(grid->padding().right, 95);
    EXPECT_FALSE(UiControllerStart::instance->_popupBattleInvite) << "no invite was pending";
}

TEST_F(HubTest, TheGridDrawsTheCollectionReadOnceWhenTheArchiveOpened) {
    Store({Saved(3, "Ann", true), Saved(4, "Bo", true), Saved(5, "Cy", true)});
    OpenHome();
    SeamlessData::instance->optionOpenPopupFunction = OptionOpenPopupFunction::archive;
    // Called directly and not through OpenHub, whose wait would build the grid before the store is
    // changed.
    UiControllerStart::instance->OpenPopupFunction();
    // The store changes before the grid is built: the cells draw what the
    // archive read when it opened, each from the record it was handed.
    eng::PlayerPrefs::SetString("saveCharacter", "[damaged");
    RunSeconds(0.3);
    std::vector<CharacterInArchive*> cells = Cells();
    ASSERT_EQ(cells.size(), 3u);
    const char* names[] = {"Ann", "Bo", "Cy"};
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE("cell " + std::to_string(i));
        EXPECT_EQ(cells[i]->indexMe, int(i));
        EXPECT_EQ(cells[i]->ID, int(i) + 3);
        EXPECT_EQ(cells[i]->textName->text(), names[i]);
        EXPECT_EQ(SpriteOf(*cells[i], 16), cells[i]->ConfigSprite->listPart[16].listSprite[0]);
    }
    EXPECT_TRUE(errors.empty()) << testing::PrintToString(errors);
    // Drawing the archive does not write to the store: even unreadable text stays as it was.
    EXPECT_EQ(eng::PlayerPrefs::GetString("saveCharacter", ""), "[damaged");
}

TEST_F(HubTest, ALargeCollectionHasCellsOnlyForTheRowsInViewAndScrollsThroughAll) {
    StoreSixty();
    ASSERT_NE(OpenHub(OptionOpenPopupFunction::archive), nullptr);
    ViewArchive& view = *ViewArchive::instance;
    auto* grid = view.viewPhoto->GetComponent<eng::GridLayoutGroup>();
    auto* scroll = view.viewPhoto->parent()->GetComponent<eng::ScrollRect>();
    ASSERT_TRUE(grid && scroll);
    // The distance from one row to the next. The spacing is negative, so this is less than the
    // height of a cell.
    const float step = grid->cellSize().y + grid->spacing().y;
    const float viewHeight = view.viewPhoto->parent()->transform().rect().height;
    // The upper bound on cells: three columns times the rows that fit, one more for rows cut by
    // both edges, and kRowsAround spare rows above and below. With a view of 1000 and a step of
    // 300, ceil gives 4, so 5 rows plus the spare ones.
    const size_t most = size_t(3 * (std::ceil(viewHeight / step) + 1 + 2 * ViewArchive::kRowsAround));
    // The scroll range is the whole collection's: 20 rows.
    EXPECT_NEAR(view.viewPhoto->transform().rect().height,
                30 + 60 + 20 * grid->cellSize().y + 19 * grid->spacing().y, 1.0f);

    // Each cell made sits where a grid of every avatar would put it, drawing
    // the avatar of that place.
    auto check = [&](int wantFirst, int wantLast) {
        std::vector<CharacterInArchive*> cells = Cells();
        EXPECT_LE(cells.size(), most);
        ASSERT_FALSE(cells.empty());
        // The cells are expected in avatar order without holes, starting at firstShown; the loop
        // below checks each following one against it.
        EXPECT_EQ(cells.front()->indexMe, view.firstShown());
        eng::Vec2 top[4];
        view.viewPhoto->transform().GetWorldCorners(top);
        // World units per layout unit, from the content's height measured both ways. It removes
        // the canvas scale, so that positions can be compared with the grid's own numbers.
        const float perUnit = (top[1].y - top[0].y) / view.viewPhoto->transform().rect().height;
        bool sawFirst = false, sawLast = false;
        for (size_t k = 0; k < cells.size(); ++k) {
            const int i = cells[k]->indexMe;
            SCOPED_TRACE("avatar " + std::to_string(i));
            EXPECT_EQ(i, view.firstShown() + int(k));
            EXPECT_EQ(cells[k]->textName->text(), "A" + std::to_string(i));
            const float below = (top[1].y - cells[k]->gameObject()->transform().position().y) / perUnit;
            // The expected centre of the cell, measured down from the content's top. Avatar 59 is
            // in row 59 / 3 = 19, so it lies at 30 + 19 steps + half a cell.
            EXPECT_NEAR(below, 30 + (i / 3) * step + grid->cellSize().y / 2, 1.0f);
            sawFirst = sawFirst || i == wantFirst;
            sawLast = sawLast || i == wantLast;
        }
        // The wanted avatars need only be among the cells and not at their ends, since spare rows
        // may surround those in view.
        EXPECT_TRUE(sawFirst && sawLast);
    };
    check(0, 2);
    scroll->SetNormalizedPosition({0, 0});  // the bottom
    Step(3);
    // At the bottom the last row must be there: avatars 57 to 59 of 60.
    check(57, 59);
    scroll->SetNormalizedPosition({0, 1});
    Step(3);
    // Back at the top, the first row has to be there again, with the right names and places.
    check(0, 2);
    EXPECT_TRUE(errors.empty()) << testing::PrintToString(errors);
}

TEST_F(HubTest, ScrollingToAndFroOverARowsEdgeKeepsTheCellsMade) {
    StoreSixty();
    ASSERT_NE(OpenHub(OptionOpenPopupFunction::archive), nullptr);
    ViewArchive& view = *ViewArchive::instance;
    auto* scroll = view.viewPhoto->parent()->GetComponent<eng::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    // Down in small steps until a row is made: the view is just past a row's edge.
    float y = 0.7f;
    scroll->SetNormalizedPosition({0, y});
    Step(2);
    const int before = view.firstShown();
    // Stops at the first change of firstShown. The bound on y ends the loop after at most about
    // 200 steps of 0.002 if no change ever comes, and the assertion below then reports it.
    while (view.firstShown() == before && y > 0.3f) {
        y -= 0.002f;
        scroll->SetNormalizedPosition({0, y});
        Step(1);
    }
    ASSERT_NE(view.firstShown(), before) << "no row was made on the way down";
    std::vector<eng::Ref<eng::GameObject>> made;
    for (CharacterInArchive* c : Cells()) made.push_back(c->gameObject());
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE("back and forth " + std::to_string(k));
        // Even turns go up by one small step, odd turns return, so the six moves cross the same
        // edge three times each way. If rows were dropped as soon as they passed the edge, each
        // crossing would destroy and make cells.
        scroll->SetNormalizedPosition({0, k % 2 ? y : y + 0.002f});
        Step(1);
        std::vector<CharacterInArchive*> cells = Cells();
        // Checked before the cells are compared one by one, as the loop uses the same index in
        // both lists.
        ASSERT_EQ(cells.size(), made.size());
        for (size_t i = 0; i < cells.size(); ++i)
            EXPECT_EQ(cells[i]->gameObject(), made[i].get()) << "cell " << i << " was made again";
    }
    EXPECT_TRUE(errors.empty()) << testing::PrintToString(errors);
}

TEST_F(HubTest, EmptyArchiveOffersCreateButAReloadHidesIt) {
    ASSERT_NE(OpenHub(OptionOpenPopupFunction::archive), nullptr);
    ViewArchive& view = *ViewArchive::instance;
    EXPECT_TRUE(Cells().empty());
    EXPECT_TRUE(view.btOpenCreate->activeSelf());
    EXPECT_EQ(SeamlessData::instance->optionOpenPopupFunction, OptionOpenPopupFunction::archive)
        << "only a grid with avatars takes the request";
    Run({"tap " + HubPath("Views/ViewArchive/BtOpenCreate"), "wait 0.1"});
    EXPECT_EQ(Views(), (std::vector<bool>{false, true, false}));

    Hub().OnTapArchive();
    // The archive is still empty, yet a reload leaves the create button hidden. The button is
    // offered when the archive is opened, not when it is rebuilt.
    view.ReloadView();
    EXPECT_FALSE(view.btOpenCreate->activeSelf());
    EXPECT_FALSE(view.circleRotation->activeSelf());
}

TEST_F(HubTest, ADamagedCollectionShowsAnEmptyArchive) {
    eng::PlayerPrefs::SetString("saveCharacter", "[not a library");
    ASSERT_NE(OpenHub(OptionOpenPopupFunction::archive), nullptr);
    EXPECT_TRUE(Cells().empty());
    EXPECT_TRUE(ViewArchive::instance->btOpenCreate->activeSelf());
    // The unreadable text must survive: showing an empty archive may not replace it with an empty
    // collection.
    EXPECT_EQ(eng::PlayerPrefs::GetString("saveCharacter", ""), "[not a library");
}

TEST_F(HubTest, ReloadRebuildsFromTheStoreAndTheBoxCallbackRunsOnce) {
    Store({Saved(3, "3"), Saved(4, "4")});
    ASSERT_NE(OpenHub(OptionOpenPopupFunction::archive), nullptr);
    ViewArchive& view = *ViewArchive::instance;
    ASSERT_EQ(Cells().size(), 2u);

    Store({Saved(3, "3"), Saved(4, "4"), Saved(10002, "10002")});
    // Asks for the popup on an avatar that the grid doesn't have yet. The request has to be made
    // before the rebuild, which runs it once the new cells exist.
    view.ShowCharBox(10002);
    view.DelayReloadView();
    EXPECT_TRUE(view.circleRotation->activeSelf());
    // Waits a little past the delay, so that the rebuild has run and the waiting circle is off
    // again.
    RunSeconds(ViewArchive::kReloadDelay + 0.1);
    EXPECT_EQ(Cells().size(), 3u);
    // The list is rebuilt and not added to: 3 entries, where appending to the first two would give
    // 5.
    EXPECT_EQ(view.listCreate.size(), 3u);
    EXPECT_FALSE(view.circleRotation->activeSelf());
    ASSERT_EQ(FakePopupEditChar::shown().size(), 1u);
    EXPECT_EQ(FakePopupEditChar::shown()[0].IdChar, 10002);
    // The avatar is found by its ID, and its index is its place in the reloaded collection, third
    // and so 2.
    EXPECT_EQ(FakePopupEditChar::shown()[0].indexChar, 2);
    EXPECT_TRUE(FakePopupEditChar::shown()[0].byId);

    view.ReloadView();
    EXPECT_EQ(FakePopupEditChar::shown().size(), 1u) << "the callback was used up";
}

TEST_F(HubTest, TappingACellOpensTheSavedAvatarPopupOnIt) {
    Store({Saved(3, "3"), Saved(44, "Lena", true)});
    ASSERT_NE(OpenHub(OptionOpenPopupFunction::archive), nullptr);
    // Cells share one name; the finger finds the second by its place.
    auto at = eng::ScreenCenterOf(Cells()[1]->gameObject());
    ASSERT_TRUE(at);
    // Move, press and release go through the real input path. The frame between press and release
    // lets the event system see the finger down first, as with a real tap.
    eng::Input::InjectPointerMove(*at);
    eng::Input::InjectPointer(*at, true);
    Step(1);
    eng::Input::InjectPointer(*at, false);
    Step(2);
    ASSERT_EQ(FakePopupEditChar::shown().size(), 1u);
    const auto& shown = FakePopupEditChar::shown()[0];
    EXPECT_EQ(shown.name, "Lena");
    EXPECT_EQ(shown.indexChar, 1);
    EXPECT_EQ(shown.IdChar, 44);
    // A tapped cell shows the avatar by its index, whereas the callback after a reload shows it by
    // ID.
    EXPECT_FALSE(shown.byId);
    EXPECT_TRUE(UiControllerStart::instance->_popupEditChar);
}

// ---- grid layouts ----

TEST_F(HubTest, GridLayoutsSetSpacingPaddingAndScales) {
    // One layout call with the value of t it runs under and everything it should leave behind. The
    // archive appears twice, since its title is scaled at t = 0.5 but not at 0.6.
    struct Case {
        void (SetScaleUI::*op)();
        float t;
        eng::Vec2 spacing;
        int left, right, top;
        float child;
        bool archiveTitle, createTitle, shopTitle;
    } cases[] = {
        {&SetScaleUI::SetScaleViewArchive, 0.5f, {-70, -50}, 95, 95, 7, 0.85f, true, false, false},
        {&SetScaleUI::SetScaleViewArchive, 0.6f, {-70, -50}, 95, 95, 7, 0.85f, false, false, false},
        {&SetScaleUI::SetScaleViewCreate, 0.5f, {-70, -60}, 3, 4, 7, 0.85f, false, true, false},
        {&SetScaleUI::SetScaleViewShop, 0.5f, {-70, -110}, 3, 4, -30, 0.77f, false, false, true},
    };
    for (const Case& c : cases) {
        eng::GameObject* root = eng::GameObject::Create("Grid");
        auto* grid = root->AddComponent<eng::GridLayoutGroup>();
        // Four different values, so that a changed side can be told from an untouched one. The
        // archive replaces left and right with 95, the shop replaces the top with -30, and the
        // bottom stays 9 throughout.
        grid->SetPadding({3, 4, 7, 9});
        for (int i = 0; i < 3; ++i) eng::GameObject::Create("Cell", root);
        eng::GameObject* titles[3] = {eng::GameObject::Create("A"), eng::GameObject::Create("C"),
                                      eng::GameObject::Create("S")};
        auto* scale = root->AddComponent<SetScaleUI>();
        scale->titleAcchive = titles[0];
        scale->titleCreate = titles[1];
        scale->titleShop = titles[2];
        scale->t = c.t;
        (scale->*c.op)();
        EXPECT_EQ(grid->spacing(), c.spacing);
        EXPECT_EQ(grid->padding().left, c.left);
        EXPECT_EQ(grid->padding().right, c.right);
        EXPECT_EQ(grid->padding().top, c.top);
        EXPECT_EQ(grid->padding().bottom, 9);
        for (auto& cell : root->children())
            EXPECT_FLOAT_EQ(cell->transform().localScale().x, c.child);
        // A layout touches its own view's title at most: that one goes to 0.75, the other two must
        // keep the scale of 1 they were created with.
        bool scaled[3] = {c.archiveTitle, c.createTitle, c.shopTitle};
        for (int k = 0; k < 3; ++k)
            EXPECT_FLOAT_EQ(titles[k]->transform().localScale().y, scaled[k] ? 0.75f : 1.f);
        // Destroyed at once and not at the end of a frame, because no frame runs between the
        // cases. The titles are separate roots and have to be removed on their own.
        eng::DestroyImmediate(root);
        for (auto* t : titles) eng::DestroyImmediate(t);
    }
}

}  // namespace
}  // namespace editortest
