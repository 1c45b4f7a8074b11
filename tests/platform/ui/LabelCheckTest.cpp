// Whether a label can be read: its letters against what is drawn behind them,
// and whether its rect holds the whole text; the face titles are drawn in.
#include "UiTestSupport.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/LabelCheck.h"
#include "platform/ui/Text.h"

namespace uitest {
namespace {

using namespace eng;

// Each test builds its labels on a canvas of its own and asks LabelCheck about them: Contrast and
// CheckAll for colours, Labels for what counts as a label, Fit for size.
class LabelCheckTest : public UiTest {
  protected:
    // Sets neither a wrap nor an overflow mode, so a test that depends on them has to set both
    // itself.
    Text* MakeLabel(GameObject* parent, const std::string& text, Vec2 size, Color color,
                    int fontSize = 64) {
        GameObject* g = GameObject::Create("Label", parent);
        g->transform().SetSizeDelta(size);
        auto* t = g->AddComponent<Text>();
        t->SetText(text);
        t->SetFontSize(fontSize);
        t->SetFontStyle(Text::FontStyle::Bold);
        t->SetAlignment(TextAnchor::MiddleCenter);
        t->SetColor(color);
        return t;
    }
};

TEST_F(LabelCheckTest, TheRatioOfTwoColours) {
    // The values follow the WCAG contrast formula, (lighter + 0.05) / (darker + 0.05) on relative
    // luminance: white on black gives 1.05 / 0.05 = 21, equal colours give 1, and the pink below,
    // with a luminance near 0.35, gives about 1.05 / 0.40 = 2.6.
    EXPECT_NEAR(LabelCheck::Ratio(Color::White(), Color::Black()), 21.f, 0.01f);
    EXPECT_NEAR(LabelCheck::Ratio(Color::White(), Color::White()), 1.f, 0.01f);
    // White on the game's pink: the faint buttons this check was written for.
    EXPECT_NEAR(LabelCheck::Ratio(Color::White(), *Color::Parse("#F17AA5")), 2.6f, 0.1f);
}

TEST_F(LabelCheckTest, LettersAgainstWhatIsDrawnBehindThem) {
    const Color pink = *Color::Parse("#F17AA5"), plum = *Color::Parse("#A3295B");
    struct Case {
        const char* name;
        Color backdrop, ink;
        Color outline;  // clear: none
        bool readable;
    };
    // The first two rows differ only in the outline, so a dark edge alone has to make white on
    // pink readable. Likewise the last row is the plum of the third with its alpha cut to 0.3,
    // which lets the white behind wash it out.
    const Case cases[] = {
        {"white on pink", pink, Color::White(), Color::Clear(), false},
        {"white on pink with a dark outline", pink, Color::White(), plum, true},
        {"plum on white", Color::White(), plum, Color::Clear(), true},
        {"white on light grey", *Color::Parse("#BFB4D0"), Color::White(), Color::Clear(), false},
        {"plum at a third of its alpha on white", Color::White(), {plum.r, plum.g, plum.b, 0.3f},
         Color::Clear(), false},
    };
    GameObject* canvas = MakeCanvas();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* button = MakeImage(canvas, "Button", {0, 0}, {700, 200}, c.backdrop);
        Text* t = MakeLabel(button, "Claim", {600, 160}, c.ink);
        if (c.outline.a > 0) t->SetOutline(c.outline, 5);
        const float ratio = LabelCheck::Contrast(t);
        // Zero is the result for a label of which nothing shows, so an unreadable case must fail
        // through low contrast and not because its letters were never found.
        EXPECT_GT(ratio, 0.f);
        EXPECT_EQ(ratio >= LabelCheck::kMinContrast, c.readable) << ratio;
        // The list for the whole button must agree with the single ratio. The same text and rect
        // pass Fit in a later test, so size gives no cause for complaint here.
        EXPECT_EQ(LabelCheck::CheckAll(button).empty(), c.readable);
        // Destroyed at once so that the next case has the canvas to itself.
        Engine::Get().DestroyNow(button);
    }
}

TEST_F(LabelCheckTest, ALabelUnderAPopupOrHiddenIsNotJudged) {
    GameObject* canvas = MakeCanvas();
    GameObject* button = MakeImage(canvas, "Button", {0, 0}, {700, 200}, Color::White());
    Text* t = MakeLabel(button, "Claim", {600, 160}, Color::White());
    // White on white: nothing of it shows, as with a label under a panel.
    EXPECT_EQ(LabelCheck::Contrast(t), 0.f);
    t->SetColor(Color::Black());
    EXPECT_GT(LabelCheck::Contrast(t), 15.f);
    // The panel is a later sibling, so it is drawn over the button, and at 900 x 900 it covers the
    // 600 x 160 label entirely. The ratio drops to 0 although the label's own colours are
    // unchanged.
    MakeImage(canvas, "Panel", {0, 0}, {900, 900}, Color::White());
    EXPECT_EQ(LabelCheck::Contrast(t), 0.f);
    // Blank and fully faded labels are not labels.
    t->SetText(" ");
    EXPECT_TRUE(LabelCheck::Labels(button).empty());
    // The text comes back first, so that blankness plays no part in the check of the clear colour.
    t->SetText("Claim");
    t->SetColor(Color::Clear());
    EXPECT_TRUE(LabelCheck::Labels(button).empty());
}

TEST_F(LabelCheckTest, WhetherTheRectHoldsTheWholeText) {
    struct Case {
        const char* text;
        Vec2 size;
        bool wrap, truncate;
        const char* why;  // "" when it fits
    };
    // At size 64 the long sentence needs more than one line in 400 units, and 90 units of height
    // hold just one: truncating loses the rest, while overflowing keeps it all. The name without a
    // space must break inside the word at 200 wide, and the unwrapped title runs out sideways.
    const Case cases[] = {
        {"Claim", {600, 160}, true, true, ""},
        {"The whole look is yours!", {400, 90}, true, true, "shows 1 of"},
        {"The whole look is yours!", {400, 90}, true, false, ""},
        {"HaruSpringfield", {200, 400}, true, true, "a word is broken across lines"},
        {"Avatar Shop", {200, 90}, false, true, "spills past its rect"},
    };
    GameObject* canvas = MakeCanvas();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Text* t = MakeLabel(canvas, c.text, c.size, Color::Black());
        t->SetHorizontalOverflow(c.wrap ? Text::HorizontalWrapMode::Wrap
                                        : Text::HorizontalWrapMode::Overflow);
        t->SetVerticalOverflow(c.truncate ? Text::VerticalWrapMode::Truncate
                                          : Text::VerticalWrapMode::Overflow);
        const std::string why = LabelCheck::Fit(t);
        // A prefix match, since the message goes on with details such as the total after "shows 1
        // of". A blank expectation is a prefix of any message, so the next line separately
        // requires that a label which fits gets none.
        EXPECT_EQ(why.rfind(c.why, 0), 0u) << why;
        EXPECT_EQ(why.empty(), std::string(c.why).empty()) << why;
        Engine::Get().DestroyNow(t->gameObject());
    }
}

TEST_F(LabelCheckTest, BoldTextsOfTheUiFontUseTheDisplayFace) {
    const std::string display = Fonts::DisplayPath();
    EXPECT_EQ(Fonts::Resolve("", true), display);
    EXPECT_EQ(Fonts::Resolve("", false), Fonts::DefaultPath(false));
    // The two faces must differ, or the bold check above would pass even if bold were ignored.
    EXPECT_NE(display, Fonts::DefaultPath(false));
    // Without the display face the UI font's bold stands in.
    Fonts::SetDisplayPath(tmp_ + "/missing.ttf");
    EXPECT_EQ(Fonts::Resolve("", true), Fonts::DefaultPath(true));
    // The display path is shared by the whole process, so the override is undone here and the path
    // compared with the one saved at the start.
    Fonts::SetDisplayPath("");
    EXPECT_EQ(Fonts::DisplayPath(), display);
}

}  // namespace
}  // namespace uitest
