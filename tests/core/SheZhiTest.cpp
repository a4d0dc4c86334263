// Settings: volumes, gift codes, the gift dialog after the first turn, and abandoning the game.

#include <gtest/gtest.h>

#include "core/GameUIManager.h"
#include "core/SheZhiManager.h"
#include "persistence/CunDangManager.h"
#include "support/GameFixture.h"

namespace {

class SheZhiTest : public GameTest {
  protected:
    void SetUp() override {
        newGame();
        press("控制存档界面显示");
    }
    void redeem(std::string_view code) {
        g.sheZhiManager.礼包兑换输入框->type(code);
        press("礼包兑换_兑换");
    }
};

TEST_F(SheZhiTest, SlidersSetTheVolumesAsTheyMove) {
    EXPECT_GT(s.audio.music, 0);  // the start positions reach the player at once
    press("控制设置界面显示");
    g.sheZhiManager.音乐音量进度条->slide(0.25);
    g.sheZhiManager.音效音量进度条->slide(1.5);
    EXPECT_DOUBLE_EQ(s.audio.music, 0.25);
    EXPECT_DOUBLE_EQ(s.audio.effects, 1.0);
}

TEST_F(SheZhiTest, EachGiftCodeGivesItsCopperOncePerGame) {
    press("控制设置界面显示");
    press("控制礼包兑换界面显示");
    const int64_t 铜钱 = g.playerData.获取玩家铜钱();
    struct Case {
        std::string_view code, notice;
    };
    const Case cases[] = {
        {"", "请输入礼包码！"},
        {"zuvemo", "兑换完成！铜钱+1888"},
        {"zuvemo", "礼包码已激活过了！"},
        {"zuvemo ", "礼包码错误！"},
        {"Brightox", "礼包码错误！"},
        {"brightox", "兑换完成！铜钱+1888"},
        {"halvek", "兑换完成！铜钱+1888"},
    };
    for (const auto& c : cases) {
        redeem(c.code);
        EXPECT_EQ(lastNotice(), c.notice) << c.code;
    }
    EXPECT_EQ(g.playerData.获取玩家铜钱(), 铜钱 + 3 * 1888);

    // The flags travel with the save, and a new life makes every code good again.
    press("控制存档界面显示");
    press("保存手动存档_1");
    newGame();
    press("控制存档界面显示");
    redeem("zuvemo");
    EXPECT_EQ(lastNotice(), "兑换完成！铜钱+1888");
    g.cunDangManager.读取存档(1);
    redeem("halvek");
    EXPECT_EQ(lastNotice(), "礼包码已激活过了！");
}

TEST_F(SheZhiTest, TheGiftDialogOpensByItselfAfterTheFirstTurnOnly) {
    ui::Node& dialog = *g.sheZhiManager.礼包兑换界面;
    turn();
    EXPECT_TRUE(dialog.visible());
    press("控制礼包兑换界面显示");
    turn(12);
    EXPECT_FALSE(dialog.visible());
}

TEST_F(SheZhiTest, ReturningToTheStartKeepsTheGameInMemory) {
    press("控制设置界面显示");
    const int ads = s.ads.interstitials;
    press("我要SL");
    EXPECT_EQ(prompt()->find("提示_内容")->text(), "您确定要通过SL返回主界面吗？您将观看5s的过场广告。");
    cancel();
    EXPECT_TRUE(g.gameUIManager.游戏主界面->visible());
    press("我要SL");
    confirm();
    EXPECT_FALSE(g.sheZhiManager.设置界面->visible());
    EXPECT_FALSE(g.gameUIManager.游戏主界面->visible());
    EXPECT_TRUE(g.gameUIManager.开始界面->visible());
    EXPECT_EQ(lastNotice(), "返回完成！");
    EXPECT_EQ(s.ads.interstitials, ads + 1);
    EXPECT_EQ(g.playerData.获取玩家姓名(), "赵远");
}

}  // namespace
