/*
 * Pins down the JSON text of the saved and authored records, and the edits and lookups made on
 * them. Records are written with json::ToText, compared with literal text, and read back with
 * json::FromText, which fills gaps from the construction values. The library tests take the same
 * text through the store, where DataLibrary saves and loads it as one string under
 * "saveCharacter". The sprite configuration tests write files into content directories instead and
 * load them through the resource layer. Since stored text is compared by the byte, a change to
 * member order, array size or number format fails here.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/Data.h"
#include "foundation/records/Character.h"
#include "foundation/records/ConfigSpriteCharacterUI.h"
#include "foundation/records/ConfigSpritePartUI.h"
#include "foundation/records/DataLibrary.h"
#include "foundation/records/DefaultCharacter.h"
#include "foundation/records/OptionOpenPopupFunction.h"
#include "foundation/records/TypeViewCharacter.h"
#include "platform/Guard.h"
#include "platform/JsonRecord.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"
#include "platform/Resources.h"
#include "tests/support/TestBase.h"

namespace fs = std::filesystem;
namespace json = eng::json;
using eng::PlayerPrefs;

namespace {

// Fixture for the record tests. lines_ is a reference to the log's own list, not a copy, so
// lines_.back() shows the newest message after each operation.
class RecordsTest : public testsupport::TestBase {
  protected:
    void SetUp() override {
        TestBase::SetUp();
        dir_ = DataDir();
    }

    // Puts a resource on disk below the given root. The resource name holds slashes, so the parent
    // directories are created first. The temporary stream truncates an existing file and closes at
    // the end of its statement, so a load that follows sees the complete new text.
    void WriteContent(const std::string& root, const std::string& resource,
                      const std::string& text) {
        fs::path file = fs::path(root) / (resource + ".json");
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    std::string dir_;
    const std::vector<std::string>& lines_ = LogLines();
};

// Joins n copies with commas and leaves none at the end: "0" with n = 3 gives "0,0,0", and n = 0
// gives an empty string, which suits the inside of a JSON array.
std::string Repeat(const std::string& item, size_t n) {
    std::string out;
    for (size_t i = 0; i < n; ++i) out += (i ? "," : "") + item;
    return out;
}

// The JSON of a new avatar, written out in full.
std::string NewCharacterText() {
    return R"({"ID":0,"characterIndex":0,"name":"","flip":false,"saveName":false,"inMB":false,)"
           R"("indexFilter":0,"opacityFilter":0.0,"indexSpritePart":[)" +
           Repeat("0", 34) + R"(],"indexColorPart":[)" + Repeat("0", 34) + R"(],"positionPart":[)" +
           Repeat(R"({"x":0.0,"y":0.0})", 34) + R"(],"listItem":[]})";
}

// Builds a character whose members mostly differ from the construction values, so a member lost in
// writing or reading shows up in a comparison. Its list holds one untouched item and one filled
// item, which covers both forms.
DataCharacter SampleCharacter(int32_t id) {
    DataCharacter c;
    c.ID = id;
    c.characterIndex = 4;
    c.name = "Mia";
    c.flip = true;
    c.inMB = true;
    c.indexFilter = 3;
    // 0.6f has no exact binary value and widens to about 0.60000002 as a double. The round-trip
    // test expects plain 0.6 in the text, so the writer has to use the short form that still reads
    // back to the same float.
    c.opacityFilter = 0.6f;
    c.indexSpritePart.fill(-1);
    c.indexSpritePart[9] = 12;
    c.indexColorPart[1] = 5;
    c.positionPart[22] = eng::Vec2{1.5f, -20.f};
    DataItem bubble;
    bubble.ID = 7;
    bubble.typeItem = TypeItem::bubbleChat;
    bubble.indexSprite = 2;
    bubble.isFlip = true;
    bubble.position = eng::Vec2{-0.1f, 300.f};
    bubble.text = "Hi \xF0\x9F\x8E\x80";
    c.listItem = {DataItem{}, bubble};
    return c;
}

// Compares freshly constructed records with their full text. These values matter beyond new
// records, because they also stand in for members absent from the text being read.
TEST_F(RecordsTest, NewRecordsHaveTheirConstructionValuesAndForm) {
    EXPECT_EQ(json::ToText(DataCharacter{}), NewCharacterText());
    EXPECT_EQ(json::ToText(DataItem{}), R"({"ID":0,"typeItem":0,"indexSprite":0,"isFlip":false,)"
                                        R"("position":{"x":0.0,"y":0.0},"text":""})");
    EXPECT_EQ(json::ToText(DataLibrary{}), R"({"listCharacter":[]})");
    EXPECT_EQ(json::ToText(DataPremiumitems{}), R"({"nameItems":[]})");
    EXPECT_EQ(json::ToText(StatusBtLevel{}),
              "{\"statusLevels\":[" + Repeat(R"({"win":false})", 40) + "]}");
    EXPECT_EQ(json::ToText(ConfigLevelDifficult{}),
              R"({"levelDifficults":[{"level_difficult":"Easy"},{"level_difficult":"Easy"}]})");
    EXPECT_EQ(json::ToText(ConfigSpritePartUI{}),
              R"({"unlockPart":false,"listSprite":[],"statusUnlockItem":[],"updateData":true,)"
              R"("indexNeedUnlock":[]})");
    EXPECT_EQ(json::ToText(Character{}), R"({"characterIndex":0,"indexSpritePart":[)" +
                                             Repeat("0", 34) + R"(],"indexColorPart":[)" +
                                             Repeat("0", 34) + "]}");
    EXPECT_EQ(json::ToText(DefaultCharacter{}), R"({"listCharacter":[]})");

    DataStatusItem status;
    // Written out, this record would hold 34 x 30 = 1020 inner entries, so the sizes and the last
    // slots are checked in its place. Slots start out unlocked.
    ASSERT_EQ(status.listItems.size(), 34u);
    EXPECT_TRUE(status.listItems[33].unlock);
    ASSERT_EQ(status.listItems[0].listItems.size(), 30u);
    EXPECT_TRUE(status.listItems[0].listItems[29].unlock);

    // Enum members are stored as their numbers, as in "typeItem":1 for a chat bubble. Inserting or
    // reordering enumerators would give existing saves another meaning.
    EXPECT_EQ(int(TypeItem::bubbleChat), 1);
    EXPECT_EQ(int(TypeViewCharacter::characterInMysteyBox), 3);
    EXPECT_EQ(int(OptionOpenPopupFunction::shop), 2);
}

// Writes a filled and a new character, then checks the text, the record read from it and the text
// written again. The first check uses rfind with position 0, which can match only at the start and
// so works as a prefix test.
TEST_F(RecordsTest, LibraryRoundTripsByteForByte) {
    DataLibrary lib;
    lib.listCharacter = {SampleCharacter(1), DataCharacter{}};
    std::string text = json::ToText(lib);

    // Member order of an avatar and of its items is the stored format.
    EXPECT_EQ(text.rfind(R"({"listCharacter":[{"ID":1,"characterIndex":4,"name":"Mia","flip":true,)"
                         R"("saveName":false,"inMB":true,"indexFilter":3,"opacityFilter":0.6,)"
                         R"("indexSpritePart":[-1,)",
                         0),
              0u);
    EXPECT_NE(text.find(R"("listItem":[{"ID":0,"typeItem":0,"indexSprite":0,"isFlip":false,)"
                        R"("position":{"x":0.0,"y":0.0},"text":""},{"ID":7,"typeItem":1,)"
                        R"("indexSprite":2,"isFlip":true,"position":{"x":-0.1,"y":300.0},)"
                        "\"text\":\"Hi \xF0\x9F\x8E\x80\"}]}"),
              std::string::npos);
    EXPECT_NE(text.find(R"({"x":1.5,"y":-20.0})"), std::string::npos);
    // The leading comma and the closing "]}" place the new character second and last in the
    // library.
    EXPECT_NE(text.find("," + NewCharacterText() + "]}"), std::string::npos);

    DataLibrary back = json::FromText<DataLibrary>(text);
    EXPECT_EQ(back, lib);
    EXPECT_EQ(json::ToText(back), text);

    // And through the store.
    DataLibrary::SaveCharactersData(lib);
    EXPECT_EQ(Data::ListCharacter(), text);
    EXPECT_EQ(DataLibrary::GetInstanceFromData(), lib);
}

// Reading an empty store yields an empty library without creating the key, so a read has no side
// effect. An explicit save does write, even when the list is empty.
TEST_F(RecordsTest, EmptyStoreGivesAnEmptyLibraryThatIsNotWrittenBack) {
    EXPECT_TRUE(DataLibrary::GetInstanceFromData().listCharacter.empty());
    EXPECT_FALSE(PlayerPrefs::HasKey("saveCharacter"));
    DataLibrary::SaveCharactersData(DataLibrary::GetInstanceFromData());
    EXPECT_EQ(PlayerPrefs::GetString("saveCharacter"), R"({"listCharacter":[]})");
}

// Text cut off in the middle must raise a parse error, not pass for an empty library. Otherwise a
// caller that loads, edits and saves would overwrite the player's characters with next to nothing.
TEST_F(RecordsTest, DamagedLibraryTextReachesTheCaller) {
    eng::Log::SetQuiet(true);
    Data::SetListCharacter(R"({"listCharacter":[{"ID":1,)");
    EXPECT_THROW(DataLibrary::GetInstanceFromData(), json::ParseError);
    bool ranPastRead = false;
    // Guard turns the exception into a false result. The flag shows that the rest of the guarded
    // block was skipped, so code placed after a failed read does not run on missing data.
    EXPECT_FALSE(eng::Guard("open archive", [&] {
        DataLibrary::GetInstanceFromData();
        ranPastRead = true;
    }));
    EXPECT_FALSE(ranPastRead);
    // Nothing was replaced.
    EXPECT_EQ(Data::ListCharacter(), R"({"listCharacter":[{"ID":1,)");
    eng::Log::SetQuiet(false);
}

TEST_F(RecordsTest, LenientCharacterReading) {
    struct Case {
        const char* name;
        std::string text;
        // Receives a newly constructed character and sets just the members the text should change.
        // An empty function therefore means that the text has no effect at all.
        std::function<void(DataCharacter&)> expect;
    };
    // Covers input that is valid JSON but does not fit the record. In the last case a string
    // stands for a number, a number for a flag and an object for a list; each such member keeps
    // its construction value.
    const std::vector<Case> cases = {
        {"no listItem and no arrays", R"({"ID":5,"name":"n"})",
         [](DataCharacter& c) {
             c.ID = 5;
             c.name = "n";
         }},
        {"short array padded to 34", R"({"indexSpritePart":[4,5]})",
         [](DataCharacter& c) {
             // Two entries are given, so slots 2 to 33 stay at 0.
             c.indexSpritePart[0] = 4;
             c.indexSpritePart[1] = 5;
         }},
        {"long array cut to 34",
         "{\"indexColorPart\":[" + Repeat("2", 40) + "],\"positionPart\":[" +
             Repeat(R"({"x":1.0,"y":2.0})", 36) + "]}",
         [](DataCharacter& c) {
             // Of the 40 colours and 36 positions given, the first 34 of each are kept and the
             // surplus is dropped.
             c.indexColorPart.fill(2);
             c.positionPart.fill(eng::Vec2{1, 2});
         }},
        {"item with missing members", R"({"listItem":[{"typeItem":1}]})",
         [](DataCharacter& c) {
             c.listItem.resize(1);
             c.listItem[0].typeItem = TypeItem::bubbleChat;
         }},
        {"wrong member types", R"({"ID":"1","flip":1,"opacityFilter":"0.5","listItem":{}})",
         [](DataCharacter&) {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataCharacter expected;
        c.expect(expected);
        DataLibrary lib = json::FromText<DataLibrary>("{\"listCharacter\":[" + c.text + "]}");
        ASSERT_EQ(lib.listCharacter.size(), 1u);
        EXPECT_EQ(lib.listCharacter[0], expected);
    }
}

// Uses the IDs 1, 2, 2 to show that a duplicate ID is allowed and that lookups, replacement and
// deletion stop at the first match.
TEST_F(RecordsTest, LibraryEditsActOnTheFirstMatchingID) {
    DataLibrary lib;
    lib.Append(SampleCharacter(1));
    lib.Append(SampleCharacter(2));
    DataCharacter twin = SampleCharacter(2);
    twin.name = "twin";
    lib.Append(twin);

    EXPECT_EQ(lib.IndexOfID(2), 1);
    EXPECT_EQ(lib.IndexOfID(9), -1);
    EXPECT_EQ(lib.FindByID(9), nullptr);

    DataCharacter edited = SampleCharacter(2);
    edited.name = "edited";
    ASSERT_TRUE(lib.Replace(edited));
    EXPECT_EQ(lib.listCharacter[1].name, "edited");
    EXPECT_EQ(lib.listCharacter[2].name, "twin");

    DataCharacter stranger = SampleCharacter(42);
    // An unknown ID makes Replace return false and leaves the size at 3; it does not fall back to
    // appending.
    EXPECT_FALSE(lib.Replace(stranger));
    EXPECT_EQ(lib.listCharacter.size(), 3u);

    // Removes index 1, the edited record, and the twin with the same ID moves up from index 2 to
    // 1.
    ASSERT_TRUE(lib.Delete(2));
    ASSERT_EQ(lib.listCharacter.size(), 2u);
    EXPECT_EQ(lib.listCharacter[1].name, "twin");
    EXPECT_FALSE(lib.Delete(42));

    // Stored and read back in order.
    DataLibrary::SaveCharactersData(lib);
    DataLibrary back = DataLibrary::GetInstanceFromData();
    ASSERT_EQ(back.listCharacter.size(), 2u);
    EXPECT_EQ(back.listCharacter[0].ID, 1);
    EXPECT_EQ(back.listCharacter[1].name, "twin");
}

TEST_F(RecordsTest, StatusItemArraysKeepTheirSizes) {
    // The text gives two of 34 outer slots and one of 30 inner ones. Slots left out, and the empty
    // object, come back unlocked as in a new record.
    DataStatusItem rec = json::FromText<DataStatusItem>(
        R"({"listItems":[{"unlock":false,"listItems":[{"unlock":false}]},{}]})");
    EXPECT_FALSE(rec.listItems[0].unlock);
    EXPECT_FALSE(rec.listItems[0].listItems[0].unlock);
    EXPECT_TRUE(rec.listItems[0].listItems[1].unlock);
    EXPECT_TRUE(rec.listItems[1].unlock);
    EXPECT_TRUE(rec.listItems[33].listItems[29].unlock);
    EXPECT_EQ(json::FromText<DataStatusItem>(json::ToText(rec)), rec);
}

// The name is what follows the last slash, or the whole string if there is none. Index 3 lies past
// the three entries and gives an empty name, the same result as the empty path at index 2.
TEST_F(RecordsTest, SpriteNamesAreTheLastPathSegment) {
    ConfigSpritePartUI part;
    part.listSprite = {"Sprites/Char0/Hair/f_hair_3", "plain", ""};
    EXPECT_EQ(part.SpriteName(0), "f_hair_3");
    EXPECT_EQ(part.SpriteName(1), "plain");
    EXPECT_EQ(part.SpriteName(2), "");
    EXPECT_EQ(part.SpriteName(3), "");
}

TEST_F(RecordsTest, AuthoringOperations) {
    ConfigSpritePartUI part;
    part.listSprite = {"a", "b", "c", "d"};
    part.statusUnlockItem = {true};

    part.BtLockItemRandom();  // updateData: pad with locked entries
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(part.statusUnlockItem, (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(lines_.back(), "Complete update data");
    part.BtLockItemRandom();
    EXPECT_EQ(part.statusUnlockItem.size(), 4u);
    EXPECT_EQ(lines_.back(), "StatusUnlockItem is full");

    part.updateData = false;
    // With updateData off, existing flags are kept and one is added per sprite: 4 + 4 = 8. The
    // list can thus grow longer than the sprite list.
    part.BtLockItemRandom();  // appends one random flag per sprite
    EXPECT_EQ(part.statusUnlockItem.size(), 8u);
    EXPECT_EQ(lines_.back(), "Complete create data");

    part.statusUnlockItem.assign(4, false);
    // Indices 1 and 3 are unlocked, while 99 and -1 fall outside the four flags and are skipped
    // without stopping the operation.
    part.indexNeedUnlock = {1, 3, 99, -1};
    part.UnlockSpecifiedItem();
    EXPECT_EQ(part.statusUnlockItem, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(lines_.back(), "Complete unlock item");

    // The result is random in between, so only the two certain ends are checked: 100 never locks
    // off as true and -1 never as false, over 200 draws each.
    for (int i = 0; i < 200; ++i) {
        ASSERT_FALSE(ConfigSpritePartUI::RandomLock(100));
        ASSERT_TRUE(ConfigSpritePartUI::RandomLock(-1));
    }
}

TEST_F(RecordsTest, SpriteConfigurationLoadsByResourcePath) {
    const std::string first = dir_ + "/content", second = dir_ + "/generated";
    eng::Paths::SetContentDirs({first, second});
    const std::string path = "DataScripttableObjects/Ui/DataCharacterUI/ConfigSpriteChar2";
    const std::string config =
        R"({"listPart":[{"unlockPart":true,"listSprite":["Sprites/Char2/Eye/l_eye_0"],)"
        R"("statusUnlockItem":[true]},{}]})";
    auto load = [&] {
        // The same path is loaded repeatedly while the files beneath it change, so the cache is
        // emptied to make each load look at the disk.
        eng::Resources::ClearCache();
        return ConfigSpriteCharacterUI::Load(path);
    };

    EXPECT_EQ(load(), nullptr) << "missing everywhere";

    // The file exists only in the second directory, so finding it shows that the search goes on
    // past the first.
    WriteContent(second, path, config);
    auto loaded = load();
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->listPart.size(), 2u);
    EXPECT_TRUE(loaded->listPart[0].unlockPart);
    EXPECT_EQ(loaded->listPart[0].SpriteName(0), "l_eye_0");
    EXPECT_TRUE(loaded->listPart[1].updateData);

    // A hand-authored file takes precedence over the generated one.
    WriteContent(first, path, R"({"listPart":[]})");
    loaded = load();
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->listPart.empty());

    // Broken text or an asset of another kind loads as null, never throws.
    eng::Log::SetQuiet(true);
    // In order: a syntax error, an object without listPart, a listPart of the wrong type and a
    // top-level array.
    for (const char* other : {"{not json", R"({"product":[]})", R"({"listPart":{}})", "[1]"}) {
        SCOPED_TRACE(other);
        WriteContent(first, path, other);
        // The valid copy in the second directory is still there, so null also shows that a bad
        // file in the first directory is not skipped in favour of a later one.
        EXPECT_EQ(load(), nullptr);
    }
    eng::Log::SetQuiet(false);
}

TEST_F(RecordsTest, PresetLooksRoundTrip) {
    DefaultCharacter presets;
    for (int t = 0; t < 6; ++t) {
        Character look;
        look.characterIndex = t;
        look.indexSpritePart.fill(t);
        // A negative index must survive the round trip as it is, next to the presets' ordinary
        // indices 0 to 5.
        look.indexColorPart[0] = -1;
        presets.listCharacter.push_back(look);
    }
    std::string text = json::ToText(presets);
    EXPECT_EQ(json::FromText<DefaultCharacter>(text), presets);
    EXPECT_EQ(json::ToText(json::FromText<DefaultCharacter>(text)), text);
}

}  // namespace
