// Input fields: focus by tap, typing through the event system, limits in
// code points, end of edit by Return, Escape or a tap elsewhere.
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace uitest {
namespace {

using namespace eng;

// Drives one text field through injected taps, keys and text, then checks the text it holds, its
// focus and the events it sent. The fixture builds the field with its label and placeholder, plus
// a second image to tap elsewhere. Two listeners append to changes and ends, so a test can check
// how often an event fired as well as its last value. Injected input is followed by a Step before
// its effect is read. Typing needs focus first, gained by a tap or by ActivateInputField.
class InputFieldTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject* canvas = MakeCanvas();
        GameObject* g = MakeImage(canvas, "Field", {0, 200}, {800, 160});
        GameObject* label = GameObject::Create("Text", g);
        label->transform().SetAnchors({0, 0}, {1, 1});
        label->transform().SetSizeDelta({0, 0});
        text = label->AddComponent<Text>();
        GameObject* hint = GameObject::Create("Placeholder", g);
        placeholder = hint->AddComponent<Text>();
        placeholder->SetText("Name");
        field = g->AddComponent<InputField>();
        field->SetTextComponent(text);
        field->SetPlaceholder(placeholder);
        field->onValueChanged.Add([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.Add([this](const std::string& s) { ends.push_back(s); });
        other = MakeImage(canvas, "Other", {0, -400}, {400, 160});
    }
    // Press and release are stepped separately, so the key is seen down in one step and up in a
    // later one.
    void Key(KeyCode k) {
        Input::InjectKey(k, true);
        Step();
        Input::InjectKey(k, false);
        Step();
    }
    void Type(const std::string& s) {
        Input::InjectText(s);
        Step();
    }

    InputField* field = nullptr;
    Text* text = nullptr;
    Text* placeholder = nullptr;
    GameObject* other = nullptr;
    std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, TapFocusesTypingShowsAndReturnEnds) {
    EXPECT_TRUE(placeholder->enabled());
    Type("ignored");  // not focused yet
    EXPECT_EQ(field->text(), "");
    Tap(*ScreenCenterOf(field->gameObject()));
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(text->caretVisible());
    Type("Mia");
    Type(" Rose");
    EXPECT_EQ(field->text(), "Mia Rose");
    EXPECT_EQ(text->text(), "Mia Rose");
    EXPECT_FALSE(placeholder->enabled());
    // Each Type call gives one event carrying the whole text, not just the added part. The text
    // typed before focus gave none.
    EXPECT_EQ(changes, (std::vector<std::string>{"Mia", "Mia Rose"}));
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "Mia Ros");
    Key(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(text->caretVisible());
    // Return keeps the edited text and reports it once.
    EXPECT_EQ(ends, (std::vector<std::string>{"Mia Ros"}));
    Type("x");
    EXPECT_EQ(field->text(), "Mia Ros");
}

TEST_F(InputFieldTest, LimitCountsCodePoints) {
    struct Case {
        int limit;
        std::vector<std::string> typed;
        std::string expect;
    } cases[] = {
        {5, {"héllo wörld"}, "héllo"},
        {3, {"日本語テキスト"}, "日本語"},
        {4, {"ab", "😀😀😀"}, "ab😀😀"},
        {2, {"a", "b", "c"}, "ab"},
        {0, {"no limit ", "at all"}, "no limit at all"},
    };
    // The cases share one field, so its text is emptied before the next limit is set. With limit
    // 4, "ab" leaves room for two emoji and the third is dropped, although each takes four bytes.
    // A limit of 0 means no limit.
    for (auto& c : cases) {
        field->SetText("");
        field->SetCharacterLimit(c.limit);
        field->ActivateInputField();
        for (auto& t : c.typed) Type(t);
        EXPECT_EQ(field->text(), c.expect) << "limit " << c.limit;
        field->DeactivateInputField();
    }
    // Code set from code is cut to the limit too; backspace removes a whole code point.
    field->SetCharacterLimit(3);
    // Four code points of two bytes each are cut to three; Backspace then removes both bytes of
    // the last one.
    field->SetText("çàèé");
    EXPECT_EQ(field->text(), "çàè");
    field->ActivateInputField();
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "çà");
}

TEST_F(InputFieldTest, MalformedAndControlInputIsDropped) {
    field->ActivateInputField();
    // C3 opens a two-byte sequence whose second byte never comes. It must not swallow the text of
    // the next call.
    Type(std::string("ok\xC3", 3));        // a cut sequence
    Type(std::string("\xFF\xFE!", 3));     // bytes that never start a character
    // The newline is dropped like the tab and does not end the edit, so "new" still arrives.
    Type("tab\there\nnew");                // control characters go
    Type(std::string("\xED\xA0\x80", 3));  // an encoded surrogate
    EXPECT_EQ(field->text(), "ok!tabherenew");
}

TEST_F(InputFieldTest, EscapeRestoresAndTapElsewhereEnds) {
    // This is the text held when the edit begins, which Escape must bring back.
    field->SetText("Old");
    changes.clear();
    Tap(*ScreenCenterOf(field->gameObject()));
    Type(" name");
    Input::InjectKey(KeyCode::Escape, true);
    Step();
    // The field took the whole press: the game sees it neither go down, nor
    // held, nor up.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Input::InjectKey(KeyCode::Escape, false);
    Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text(), "Old");
    // Escape also reports an end of edit, with the restored text instead of "Old name".
    EXPECT_EQ(ends, (std::vector<std::string>{"Old"}));
    // With no field focused the game sees the back key.
    Input::InjectKey(KeyCode::Escape, true);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Input::InjectKey(KeyCode::Escape, false);
    Step();

    Tap(*ScreenCenterOf(field->gameObject()));
    Type("!");
    Tap(*ScreenCenterOf(other));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends.back(), "Old!");
    // One end came from the first Escape and one from this tap; the Escape pressed without focus
    // added none.
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(InputFieldTest, NotInteractableDoesNotFocusAndDisablingEndsTheEdit) {
    field->SetInteractable(false);
    Tap(*ScreenCenterOf(field->gameObject()));
    EXPECT_FALSE(field->isFocused());
    field->SetInteractable(true);
    Tap(*ScreenCenterOf(field->gameObject()));
    ASSERT_TRUE(field->isFocused());
    Type("abc");
    // Deactivating the object ends the edit at once: no Step runs before the checks. The typed
    // text is still reported and the selection is cleared.
    field->gameObject()->SetActive(false);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"abc"}));
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
}

}  // namespace
}  // namespace uitest
