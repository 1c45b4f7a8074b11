// UI components made from layout data bind their fields by the names layouts use.
#include "UiTestSupport.h"
#include "platform/Layout.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace uitest {
namespace {

using namespace eng;

// The fixture leaves some references out on purpose: the Button names no target graphic, the
// InputField no placeholder and the ScrollRect no content, so the test can check what they bind to
// by default. References that are given, such as "Field/Label" and "Volume/Fill", are paths from
// the layout's root and not from the object that holds the component.
const char* kLayout = R"({
  "name": "Popup",
  "components": [{"type": "Canvas", "sortingOrder": 7},
                 {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 1},
                 {"type": "CanvasGroup", "alpha": 0.5, "blocksRaycasts": false}],
  "children": [
    {"name": "BtOk", "rect": {"size": [300, 120]},
     "components": [{"type": "Image", "color": "#FF8800", "imageType": 1, "raycastTarget": true},
                    {"type": "Button", "interactable": false, "pressedColor": "#808080"}]},
    {"name": "Title", "components": [{"type": "Text", "text": "Hello", "fontSize": 48, "alignment": 4,
                                      "horizontalOverflow": 1, "verticalOverflow": 1, "lineSpacing": 1.2}]},
    {"name": "Field", "components": [{"type": "Image"},
                                     {"type": "InputField", "characterLimit": 20, "textComponent": "Field/Label",
                                      "text": "abc"}],
     "children": [{"name": "Label", "components": [{"type": "Text"}]},
                  {"name": "Placeholder", "components": [{"type": "Text", "text": "Name"}]}]},
    {"name": "Scroll", "components": [{"type": "RectMask2D"},
                                      {"type": "ScrollRect", "horizontal": false, "movementType": 2}],
     "children": [{"name": "Content", "components": [
        {"type": "GridLayoutGroup", "padding": [1, 2, 3, 4], "cellSize": [200, 250], "spacing": [10, 20],
         "constraint": 1, "constraintCount": 3, "childAlignment": 1},
        {"type": "ContentSizeFitter", "verticalFit": 2}]}]},
    {"name": "Volume", "components": [{"type": "Slider", "minValue": 0, "maxValue": 10, "value": 4,
                                       "wholeNumbers": true, "fillRect": "Volume/Fill"}],
     "children": [{"name": "Fill", "components": [{"type": "Image", "imageType": 3, "fillMethod": 0}]}]}
  ]
})";

class UiLayoutBindingTest : public UiTest {};

// The layout goes through the real route: a JSON file below a temporary content folder, found by
// its path without the extension. No frame is stepped, so every value checked here must be in
// place when Instantiate returns.
TEST_F(UiLayoutBindingTest, LayoutFieldsReachTheComponents) {
    std::string dir = tmp_ + "/content/UI";
    ASSERT_TRUE(MakeDirs(dir));
    std::string text = kLayout;
    ASSERT_TRUE(WriteFileAtomic(dir + "/Popup.json", text.data(), text.size()));
    Paths::SetContentDirs({tmp_ + "/content"});
    // The cache is shared by the process, so it is emptied both before the load and after it;
    // otherwise an entry from another content folder could answer for this one.
    Resources::ClearCache();
    EXPECT_EQ(Layouts::Validate("UI/Popup"), std::vector<std::string>{});
    GameObject* root = Layouts::Instantiate("UI/Popup");
    // The global folder list is put back before the assertion on root, because a failed ASSERT
    // returns at once and would leave later tests pointing at this folder.
    Paths::SetContentDirs({});
    Resources::ClearCache();
    ASSERT_TRUE(root);

    EXPECT_EQ(root->GetComponent<Canvas>()->sortingOrder(), 7);
    EXPECT_EQ(root->GetComponent<CanvasScaler>()->matchWidthOrHeight(), 1);
    EXPECT_EQ(root->GetComponent<CanvasGroup>()->alpha(), 0.5f);
    EXPECT_FALSE(root->GetComponent<CanvasGroup>()->blocksRaycasts());

    auto* img = root->FindChild("BtOk")->GetComponent<Image>();
    EXPECT_EQ(img->color(), *Color::Parse("#FF8800"));
    // Enums are stored as numbers in layouts, and imageType 1 has to arrive as Sliced.
    EXPECT_EQ(img->type(), Image::Type::Sliced);
    auto* bt = root->FindChild("BtOk")->GetComponent<Button>();
    EXPECT_FALSE(bt->interactable());
    EXPECT_EQ(bt->targetGraphic(), img);  // defaults to the graphic beside it
    // The button was made non-interactable by its data alone, so this proves the state is also
    // pushed to the graphic as a tint and not just stored.
    EXPECT_EQ(img->transitionTint(), bt->disabledColor());

    auto* title = root->FindChild("Title")->GetComponent<Text>();
    EXPECT_EQ(title->text(), "Hello");
    EXPECT_EQ(title->fontSize(), 48);
    // Anchors count row by row over a three by three grid: 4 is row 1, column 1, the middle
    // centre, and the grid group's 1 further down is row 0, column 1, the upper centre.
    EXPECT_EQ(title->alignment(), TextAnchor::MiddleCenter);
    EXPECT_EQ(title->horizontalOverflow(), Text::HorizontalWrapMode::Overflow);
    // An exact comparison works because the JSON number 1.2 is expected to narrow to the same
    // float as the literal.
    EXPECT_EQ(title->lineSpacing(), 1.2f);

    auto* field = root->FindChild("Field")->GetComponent<InputField>();
    EXPECT_EQ(field->characterLimit(), 20);
    EXPECT_EQ(field->textComponent(), root->FindChild("Field/Label")->GetComponent<Text>());
    // Label has no text of its own in the layout, so "abc" can only have come from the field's
    // "text" passed on to its text component.
    EXPECT_EQ(field->textComponent()->text(), "abc");
    // Left out, the placeholder binds to the child named after the field.
    EXPECT_EQ(field->placeholder(), root->FindChild("Field/Placeholder")->GetComponent<Text>());
    // The field already holds "abc", so its placeholder must be off; with both enabled the two
    // texts would be drawn over each other.
    EXPECT_FALSE(field->placeholder()->enabled());

    auto* scroll = root->FindChild("Scroll")->GetComponent<ScrollRect>();
    // The layout gives no content, so the scroll rect has to pick up the child called Content.
    EXPECT_EQ(scroll->content(), root->FindChild("Scroll/Content"));
    EXPECT_FALSE(scroll->horizontal());
    EXPECT_EQ(scroll->movementType(), ScrollRect::MovementType::Clamped);
    auto* grid = root->FindChild("Scroll/Content")->GetComponent<GridLayoutGroup>();
    // The four array entries fill RectOffset in member order; four different numbers make a
    // swapped pair show up.
    EXPECT_EQ(grid->padding(), (RectOffset{1, 2, 3, 4}));
    EXPECT_EQ(grid->cellSize(), (Vec2{200, 250}));
    EXPECT_EQ(grid->constraint(), GridLayoutGroup::Constraint::FixedColumnCount);
    EXPECT_EQ(grid->childAlignment(), TextAnchor::UpperCenter);

    auto* slider = root->FindChild("Volume")->GetComponent<Slider>();
    EXPECT_EQ(slider->value(), 4);
    // The slider's data comes before its child Fill in the file, so the path can only resolve once
    // the children exist.
    EXPECT_EQ(slider->fillRect(), root->FindChild("Volume/Fill"));
    // The value 4 in the range 0 to 10 gives (4 - 0) / (10 - 0) = 0.4, which has to reach the Fill
    // image without anyone moving the slider. The tolerance allows for float division.
    EXPECT_NEAR(root->FindChild("Volume/Fill")->GetComponent<Image>()->fillAmount(), 0.4f, 1e-5f);
}

// A misspelt key, "txt" for "text", must be named by Validate. The layout is never instantiated
// here, so the check rests on validation alone.
TEST_F(UiLayoutBindingTest, UnknownFieldsAreReported) {
    std::string dir = tmp_ + "/content/UI";
    ASSERT_TRUE(MakeDirs(dir));
    std::string text = R"({"name": "Bad", "components": [{"type": "Canvas"}],
        "children": [{"name": "T", "components": [{"type": "Text", "txt": "typo"}]}]})";
    ASSERT_TRUE(WriteFileAtomic(dir + "/Bad.json", text.data(), text.size()));
    Paths::SetContentDirs({tmp_ + "/content"});
    Resources::ClearCache();
    auto problems = Layouts::Validate("UI/Bad");
    // Reset before the assertions for the same reason as above: a failing ASSERT would skip it.
    Paths::SetContentDirs({});
    Resources::ClearCache();
    // Exactly one problem also shows that the correct keys raise none, and the ASSERT keeps
    // problems[0] from being read on an empty list.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("txt"), std::string::npos);
}

}  // namespace
}  // namespace uitest
