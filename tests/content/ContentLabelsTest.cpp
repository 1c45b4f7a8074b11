// Every label a layout gives a text of its own holds it whole: no line
// dropped, no word broken, nothing spilling past its rect, in the reference
// size and at half of it (fonts round to whole pixels differently).
#include <gtest/gtest.h>

#include "platform/Layout.h"
#include "platform/Paths.h"
#include "platform/ui/LabelCheck.h"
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

}  // namespace
}  // namespace eng
