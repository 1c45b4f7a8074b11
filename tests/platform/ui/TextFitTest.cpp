// A label shrinks its font until its text fits its width on one line, or
// wrapped inside its rect.
#include "UiTestSupport.h"
#include "platform/ui/LabelCheck.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextFit.h"

namespace uitest {
namespace {

using namespace eng;

class TextFitTest : public UiTest {};

TEST_F(TextFitTest, TheFontShrinksOnlyAsFarAsTheTextNeeds) {
    GameObject* canvas = MakeCanvas();
    GameObject* g = GameObject::Create("Label", canvas);
    g->transform().SetSizeDelta({266, 60});
    Text* label = g->AddComponent<Text>();
    label->SetFontStyle(Text::FontStyle::Bold);
    struct Case {
        std::string text;
        bool shrinks;
    } cases[] = {{"Name", false}, {"Sunny Oran", false}, {"WWWWWWWWWW", true}, {"", false}};
    for (const Case& c : cases) {
        label->SetText(c.text);
        const int size = ShrinkToFit(*label, 44);
        EXPECT_EQ(label->fontSize(), size) << c.text;
        EXPECT_LE(label->preferredWidth(), 266.f) << c.text;
        if (c.shrinks) {
            EXPECT_LT(size, 44) << c.text;
            label->SetFontSize(size + 1);
            EXPECT_GT(label->preferredWidth(), 266.f) << c.text << ": the largest size that fits";
        } else {
            EXPECT_EQ(size, 44) << c.text;
        }
    }
    // A text that fits at no size ends at the smallest.
    label->SetText(std::string(200, 'W'));
    EXPECT_EQ(ShrinkToFit(*label, 44, 10), 10);
    // Shrunk once, a short name later gets the whole size back.
    label->SetText("Mia");
    EXPECT_EQ(ShrinkToFit(*label, 44), 44);
}

TEST_F(TextFitTest, AWrappedLabelShrinksUntilEveryLineLiesInsideItsRect) {
    GameObject* canvas = MakeCanvas();
    GameObject* g = GameObject::Create("Wish", canvas);
    g->transform().SetSizeDelta({780, 140});
    Text* label = g->AddComponent<Text>();
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetFont("/usr/share/fonts/truetype/dejavu/DejaVuSerif-BoldItalic.ttf");
    struct Case {
        std::string text;
        int atLeast;  // 60: it keeps the whole size
    } cases[] = {
        {"Hi!", 60},
        {"Happy holidays to all my friends!! Love from me xo", 48},  // two lines
        {std::string(48, 'W'), 8},  // one word: it may not break
        {"", 60},
    };
    for (const Case& c : cases) {
        label->SetText(c.text);
        const int size = ShrinkToFitBox(*label, 60);
        EXPECT_EQ(label->fontSize(), size) << c.text;
        EXPECT_GE(size, c.atLeast) << c.text;
        if (c.atLeast < 60) EXPECT_LT(size, 60) << c.text;
        for (float scale : {1.f, 0.25f})
            EXPECT_EQ(LabelCheck::Fit(label, scale), "") << c.text << " at scale " << scale;
    }
    // Shrunk once, a short text later gets the whole size back.
    label->SetText("Love");
    EXPECT_EQ(ShrinkToFitBox(*label, 60), 60);
}

}  // namespace
}  // namespace uitest
