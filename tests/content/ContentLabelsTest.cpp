// Every label a layout gives a text of its own holds it whole: no line
// dropped, no word broken, nothing spilling past its rect, in the reference
// size and at half of it (fonts round to whole pixels differently).
#include <gtest/gtest.h>

#include "platform/Layout.h"
#include "platform/Paths.h"
#include "platform/ui/LabelCheck.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Text.h"
#include "tests/support/TestBase.h"

namespace eng {
namespace {

class ContentLabelsTest : public testsupport::TestBase {};

void Texts(GameObject* g, std::vector<Text*>& out) {
    if (auto* t = g->GetComponent<Text>(); t && !t->text().empty()) out.push_back(t);
    for (auto& c : g->children()) Texts(c.get(), out);
}

TEST_F(ContentLabelsTest, EveryLayoutsOwnTextsFitTheirRects) {
    // Built under an inactive holder: nothing wakes, no game code runs.
    GameObject* holder = GameObject::Create("Holder");
    holder->SetActive(false);
    std::vector<std::string> problems;
    size_t checked = 0;
    for (const std::string& path : Layouts::List()) {
        GameObject* root = Layouts::Instantiate(path, holder);
        if (!root) continue;
        std::vector<Text*> texts;
        Texts(root, texts);
        for (Text* t : texts)
            for (float scale : {1.f, 0.5f}) {
                checked++;
                if (std::string why = LabelCheck::Fit(t, scale); !why.empty())
                    problems.push_back(path + ": " + t->gameObject()->Path() + " \"" + t->text() +
                                       "\" at " + std::to_string(scale).substr(0, 3) + ": " + why);
            }
    }
    EXPECT_GT(checked, 200u);
    std::string lines;
    for (auto& p : problems) lines += "  " + p + "\n";
    EXPECT_TRUE(problems.empty()) << problems.size() << " labels do not fit:\n" << lines;
}

// Messages that wrap read on one line or in even lines, on a half-size
// screen and a full-size one: no word or two left on a line of their own.
TEST_F(ContentLabelsTest, WrappedMessagesWrapIntoEvenLines) {
    struct Case {
        const char* layout;
        std::vector<const char*> path;
    };
    const Case cases[] = {
        {"UI/Edit/ScreenQuit", {"Panel", "Message"}},
        {"UI/Edit/ScreenQuitOld", {"Panel", "Message"}},
        {"UI/Edit/PanelUI", {"NotiShowTextHair", "Text"}},
        {"UI/Edit/PanelUI", {"NotiShowTextEye", "Text"}},
    };
    GameObject* holder = GameObject::Create("Holder");
    holder->SetActive(false);
    for (const Case& c : cases) {
        GameObject* node = Layouts::Instantiate(c.layout, holder);
        ASSERT_NE(node, nullptr) << c.layout;
        for (const char* name : c.path) {
            node = node->FindChild(name);
            ASSERT_NE(node, nullptr) << c.layout << " has no " << name;
        }
        Text* text = node->GetComponent<Text>();
        ASSERT_NE(text, nullptr) << c.layout;
        TextStyle style = text->style();
        style.truncate = false;
        for (float scale : {1.f, 0.5f}) {
            const TextBlock block =
                LayoutText(style, text->text(), scale, text->transform().rect().width * scale, 0);
            ASSERT_FALSE(block.lines.empty()) << c.layout;
            const TextLine* shortest = &block.lines[0];
            for (const TextLine& line : block.lines)
                if (line.width < shortest->width) shortest = &line;
            EXPECT_LE(block.lines.size(), 2u) << c.layout << " at " << scale;
            // Each line is nearly half as wide as the widest, or wider.
            EXPECT_GE(shortest->width * 20, block.width * 9)
                << c.layout << " at " << scale << ": \"" << shortest->text << "\" alone";
        }
        EXPECT_EQ(LabelCheck::Fit(text, 1), "") << c.layout;
    }
}

}  // namespace
}  // namespace eng
