// The home menu and the hub replace each other, and a screen closed over one
// of them leaves it alone: only one of them is ever on screen.
#include <string>
#include <vector>

#include "battles/story/PopupBattleInvite.h"
#include "foundation/PlainPanel.h"
#include "tests/foundation/GameSceneFixture.h"

using Strings = std::vector<std::string>;

namespace {

using OneScreenTest = GameSceneTest;

// The close button of a placeholder screen or the invitation's No, as a tap
// runs it.
void CloseScreen(eng::Ref<eng::GameObject>& slot) {
    ASSERT_TRUE(slot);
    if (auto* invite = slot->GetComponent<PopupBattleInvite>()) return invite->BtNo();
    auto* plain = slot->GetComponent<PlainPanel>();
    ASSERT_NE(plain, nullptr);
    plain->BtClose();
}

TEST_F(OneScreenTest, OpeningTheHubOrTheMenuClosesTheOther) {
    StartToHome();
    auto* ui = UiControllerStart::instance.get();
    ui->ClosePopupDaily();
    ui->OpenPopupFunction();
    Frames(1);
    EXPECT_EQ(StartPopups(), Strings{"PopupFunction"});
    ui->OpenPopupStart();
    Frames(1);
    EXPECT_EQ(StartPopups(), Strings{"PopupStart"});
    EXPECT_FALSE(ui->_popupFunction);
}

TEST_F(OneScreenTest, AScreenClosedOverTheHubLeavesTheHubAndNoMenu) {
    StartToHome();
    auto* ui = UiControllerStart::instance.get();
    ui->ClosePopupDaily();
    ui->OpenPopupFunction();
    ui->OpenPopupBattleInvite();
    Frames(1);
    EXPECT_EQ(StartPopups(), (Strings{"PopupFunction", "PopupBattleInvite"}));
    CloseScreen(ui->_popupBattleInvite);
    Frames(1);
    EXPECT_EQ(StartPopups(), Strings{"PopupFunction"});
}

TEST_F(OneScreenTest, AScreenClosedOverNothingBringsTheMenuBackOnce) {
    StartToHome();
    auto* ui = UiControllerStart::instance.get();
    ui->ClosePopupDaily();
    // Over the menu: the menu stays, one of it.
    ui->OpenPopupBattleInvite();
    CloseScreen(ui->_popupBattleInvite);
    Frames(1);
    EXPECT_EQ(StartPopups(), Strings{"PopupStart"});
    // Alone: the menu comes back.
    ui->ClosePopupStart();
    ui->OpenPopupBattleInvite();
    Frames(1);
    CloseScreen(ui->_popupBattleInvite);
    Frames(1);
    EXPECT_EQ(StartPopups(), Strings{"PopupStart"});
}

}  // namespace
