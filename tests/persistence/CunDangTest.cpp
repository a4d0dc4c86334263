#include <gtest/gtest.h>

#include "core/GameUIManager.h"
#include "core/RewardManager.h"
#include "persistence/CunDangManager.h"
#include "persistence/Nrbf.h"
#include "support/GameFixture.h"

class CunDangTest : public GameTest {
  protected:
    CunDangManager& cd() { return g.cunDangManager; }
    std::string slotLabel(const char* screen, int i) {
        return node(std::string(screen) + std::to_string(i)).text();
    }
};

TEST_F(CunDangTest, CreationOpensTheSlotScreenAndASlotIsChosenThere) {
    newGame();
    EXPECT_TRUE(cd().存档界面->visible());
    EXPECT_EQ(cd().操作档号, 0);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(slotLabel("写档_存档", i), "无存档");
    press("保存手动存档_2");
    EXPECT_EQ(cd().操作档号, 2);
    EXPECT_FALSE(cd().存档界面->visible());
    EXPECT_TRUE(s.storage.exists("Config/save_2"));
    EXPECT_TRUE(s.storage.directories.count("Config"));
    EXPECT_TRUE(notices().empty());

    cd().控制读档界面显示();
    EXPECT_EQ(slotLabel("读档_存档", 2), "已有存档");
    EXPECT_EQ(slotLabel("写档_存档", 2), "已有存档");
    EXPECT_EQ(slotLabel("读档_存档", 1), "无存档");
}

TEST_F(CunDangTest, InGameSaveWritesTheCurrentSlotWithItsMessages) {
    newGame();
    press("保存手动存档_3");
    g.playerData.设置玩家铜钱(4321);
    cd().游戏中存档();
    EXPECT_EQ(lastNotice(), "存档保存成功！");
    const std::string& log = g.gameUIManager.游戏界面_日志内容显示->text();
    EXPECT_TRUE(log.ends_with("\r\n存档：存档后请等待数秒再退出游戏，防止数据写入中断，导致存档损坏。"));
    auto loaded = persistence::读入存档(s.storage.files.at("Config/save_3"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded.存档->玩家数据.at(0).铜钱, 4321);
}

TEST_F(CunDangTest, BeforeAnySlotIsChosenSavesGoToSlotZero) {
    newGame();
    cd().游戏中自动存档();
    EXPECT_TRUE(s.storage.exists("Config/save_0"));
}

TEST_F(CunDangTest, AutomaticSaveByMode) {
    newGame();
    press("保存手动存档_1");
    struct Case {
        int mode;
        int turns;
        int writes;
    };
    // From 1662 month 1, 13 turns reach 1663 month 2, passing month 1 once.
    const Case cases[] = {{0, 13, 0}, {1, 13, 13}, {2, 13, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        g.timeData.设置年(1662);
        g.timeData.设置月(1);
        // Whatever chance brought in the previous case, the player lives through this one.
        g.playerData.设置玩家健康值(100);
        g.playerData.设置玩家心情值(100);
        g.yiGuanData.疾病列表.clear();
        g.playerData.设置玩家粮食(10000);  // nobody goes hungry in these 39 months
        cd().自动存档选择框->choose(c.mode);
        int writes = 0;
        for (int i = 0; i < c.turns; ++i) {
            g.playerData.设置玩家健康值(100);  // nor dies of wear or a cold, which would save at once
            s.storage.files.clear();
            turn();
            writes += s.storage.exists("Config/save_1");
        }
        EXPECT_EQ(writes, c.writes);
    }
    EXPECT_TRUE(notices().empty());  // automatic saves say nothing

    // A dead player's game is saved once, by the death screen, never again by the automatic rule.
    g.playerData.设置玩家状态(false);
    s.storage.files.clear();
    cd().自动存档选择框->choose(1);
    cd().自动存档检测逻辑();
    EXPECT_FALSE(s.storage.exists("Config/save_1"));
}

TEST_F(CunDangTest, LoadingRestoresTheGameAndResetsTheLog) {
    newGame("孙", "权", 1, 7);
    press("保存手动存档_2");
    turn(4);
    g.playerData.设置玩家铜钱(-77);
    g.playerData.获取荣誉序号基数();
    g.rewardManager.推送次数 = 5;
    g.qianZhuangData.设置钱庄存款(123456);
    g.qianZhuangData.设置钱庄银钱兑换比例(987);
    g.guanZhiData.设置官职府库储银(4242);
    g.guoJiaData.设置国家皇帝信任值(55);
    g.liangPuData.设置粮食价格(7);
    g.liangPuData.设置涨价剩余期限(3);
    g.guanFuData.设置未缴纳赋税(1100);
    g.guanFuData.设置剩余期限(6);
    cd().游戏中存档();

    // Another game in memory, then load slot 2 from the start screen.
    g.gameUIManager.游戏主界面->hide();
    g.gameUIManager.开始界面->show();
    newGame("李", "恭", 1, 1);
    press("控制存档界面显示");  // close the slot screen of the new game without choosing
    g.gameUIManager.游戏主界面->hide();
    g.gameUIManager.开始界面->show();
    press("控制读档界面显示");
    press("读取存档_2");

    EXPECT_EQ(lastNotice(), "存档读取成功！");
    EXPECT_EQ(cd().操作档号, 2);
    EXPECT_EQ(g.playerData.获取玩家姓名(), "孙权");
    EXPECT_EQ(g.playerData.获取玩家铜钱(), -77);
    EXPECT_EQ(g.timeData.获取月(), 5);
    EXPECT_EQ(g.playerData.获取玩家位置序号(), 7);
    EXPECT_EQ(g.playerData.获取荣誉序号基数(), 2);  // the counters continue from the save
    EXPECT_EQ(g.rewardManager.推送次数, 5);
    EXPECT_EQ(g.qianZhuangData.获取钱庄存款(), 123456);
    EXPECT_EQ(g.qianZhuangData.获取钱庄银钱兑换比例(), 987);
    EXPECT_EQ(g.guanZhiData.获取官职府库储银(), 4242);
    EXPECT_EQ(g.guoJiaData.获取国家皇帝信任值(), 55);
    EXPECT_EQ(g.liangPuData.获取粮食价格(), 7);
    EXPECT_EQ(g.liangPuData.获取涨价剩余期限(), 3);
    EXPECT_EQ(g.guanFuData.获取未缴纳赋税(), 1100);
    EXPECT_EQ(g.guanFuData.获取剩余期限(), 6);
    EXPECT_EQ(g.gameUIManager.游戏界面_日志内容显示->text(), g.gameUIManager.主界面日志默认内容);
    EXPECT_TRUE(g.gameUIManager.游戏主界面->visible());
    EXPECT_FALSE(g.gameUIManager.开始界面->visible());
    EXPECT_FALSE(cd().读档界面->visible());
}

TEST_F(CunDangTest, LoadingAnEmptySlotChangesNothingButTheCurrentSlot) {
    newGame("赵", "远", 1, 1);
    press("保存手动存档_1");
    turn(2);
    cd().读取存档(4);
    EXPECT_EQ(lastNotice(), "该档位没有存档！");
    EXPECT_EQ(cd().操作档号, 4);
    EXPECT_EQ(g.timeData.获取月(), 3);
    EXPECT_NE(g.gameUIManager.游戏界面_日志内容显示->text(), g.gameUIManager.主界面日志默认内容);
}

TEST_F(CunDangTest, DeletingRemovesOnlyTheCurrentSlot) {
    newGame();
    press("保存手动存档_1");
    cd().控制存档界面显示();
    press("保存手动存档_3");
    cd().删除存档();
    EXPECT_FALSE(s.storage.exists("Config/save_3"));
    EXPECT_TRUE(s.storage.exists("Config/save_1"));
    cd().删除存档();  // nothing left to delete: harmless
}

TEST_F(CunDangTest, ABrokenSlotFileIsRefusedAndTheGameUntouched) {
    newGame("赵", "远", 1, 1);
    press("保存手动存档_1");
    cd().自动存档选择框->choose(0);
    const std::string good = s.storage.files.at("Config/save_1");
    turn(3);
    g.playerData.设置玩家铜钱(999);
    const std::string logBefore = g.gameUIManager.游戏界面_日志内容显示->text();

    SaveManager noPlayer = cd().创建存档();
    noPlayer.玩家数据.clear();
    SaveManager noBank = cd().创建存档();
    noBank.钱庄数据.clear();
    SaveManager twoCounties = cd().创建存档();
    twoCounties.官职数据.push_back(twoCounties.官职数据.at(0));
    SaveManager noCountry = cd().创建存档();
    noCountry.国家数据.clear();
    SaveManager noGrainShop = cd().创建存档();
    noGrainShop.粮铺数据.clear();
    SaveManager twoTaxRecords = cd().创建存档();
    twoTaxRecords.官府数据.push_back(twoTaxRecords.官府数据.at(0));
    SaveManager noTradingHouse = cd().创建存档();
    noTradingHouse.商业数据.clear();
    const std::string broken[] = {"",
                                  good.substr(0, good.size() / 2),
                                  "PK\x03\x04 not a save",
                                  persistence::写出存档(noPlayer),
                                  persistence::写出存档(noBank),
                                  persistence::写出存档(twoCounties),
                                  persistence::写出存档(noCountry),
                                  persistence::写出存档(noGrainShop),
                                  persistence::写出存档(twoTaxRecords),
                                  persistence::写出存档(noTradingHouse)};
    for (const auto& bytes : broken) {
        s.storage.files["Config/save_2"] = bytes;
        cd().读取存档(2);
        EXPECT_EQ(lastNotice(), "存档已损坏，无法读取！");
        EXPECT_EQ(g.playerData.获取玩家铜钱(), 999);
        EXPECT_EQ(g.timeData.获取月(), 4);
        EXPECT_EQ(g.gameUIManager.游戏界面_日志内容显示->text(), logBefore);
        EXPECT_TRUE(g.gameUIManager.游戏主界面->visible());
    }
    EXPECT_TRUE(s.storage.files.at("Config/save_1") == good);
}

TEST_F(CunDangTest, AFailedWriteSaysSoAndKeepsThePreviousFile) {
    newGame();
    press("保存手动存档_1");
    const std::string before = s.storage.files.at("Config/save_1");
    g.playerData.设置玩家铜钱(1);
    s.storage.failWrites = true;
    cd().游戏中存档();
    EXPECT_EQ(lastNotice(), "存档保存失败，请检查设备存储空间！");
    for (const auto& n : notices()) EXPECT_NE(n, "存档保存成功！");
    EXPECT_TRUE(s.storage.files.at("Config/save_1") == before);

    cd().控制存档界面显示();
    press("保存手动存档_2");
    EXPECT_TRUE(cd().存档界面->visible());  // still open, so another slot can be tried
    EXPECT_FALSE(s.storage.exists("Config/save_2"));
}
