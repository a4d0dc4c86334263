// What the slot screens say and ask: what each slot holds, another life that asks before it is
// overwritten, a damaged slot's backup, export and import, slot 0, and the save status.

#include <gtest/gtest.h>

#include "core/GameUIManager.h"
#include "persistence/CunDangManager.h"
#include "persistence/DaoChuBao.h"
#include "persistence/Nrbf.h"
#include "support/GameFixture.h"

class CunDangSlotsTest : public GameTest {
  protected:
    CunDangManager& cd() { return g.cunDangManager; }
    std::string file(const std::string& name) {
        return s.storage.files.count(name) ? s.storage.files.at(name) : "";
    }
    int32_t savedMonth(const std::string& name) {
        auto r = persistence::读入存档(file(name));
        return r ? r.存档->日期数据.at(0).月 : -1;
    }
    void backToStart() {
        g.gameUIManager.游戏主界面->hide();
        g.gameUIManager.开始界面->show();
    }
};

TEST_F(CunDangSlotsTest, AnotherLifeAsksBeforeItIsOverwrittenTheSameLifeDoesNot) {
    newGame("赵", "远");
    press("保存手动存档_1");
    press("控制存档界面显示");
    EXPECT_EQ(node("写档_存档1_内容").text(),
              "赵远　康熙元年1月　铜钱" + std::to_string(g.playerData.获取玩家铜钱()) + "文");
    EXPECT_EQ(node("写档_存档1").text(), "已有存档");
    press("控制存档界面显示");
    const std::string 赵远的存档 = file("Config/save_1");

    backToStart();
    newGame("钱", "礼");
    press("保存手动存档_1");
    ASSERT_TRUE(prompt());
    EXPECT_EQ(prompt()->find("提示_内容")->text(), "存档1中是另一段人生（赵远，康熙元年1月），确定覆盖吗？");
    cancel();
    EXPECT_EQ(file("Config/save_1"), 赵远的存档) << "cancelled: nothing written";
    EXPECT_TRUE(cd().存档界面->visible());
    EXPECT_EQ(cd().操作档号, 1) << "a new game keeps the slot it had until one is picked";

    press("保存手动存档_1");
    confirm();
    EXPECT_EQ(cd().操作档号, 1);
    EXPECT_EQ(file("Config/save_1.bak1"), 赵远的存档) << "the replaced life goes to the backups";
    EXPECT_EQ(file("Config/save_1.bak4"), 赵远的存档);

    // The same life saving again, also after an heir took over, asks nothing.
    g.timeData.设置月(2);
    cd().游戏中存档();
    EXPECT_FALSE(prompt());
    g.jiaZuData.新增家族世系("钱礼", 40, g.playerData.获取玩家出生年份(), g.playerData.获取玩家出生月份(),
                             1700, 1, "");
    g.playerData.玩家数据[0].名称 = "安";
    g.playerData.玩家数据[0].出生年份 += 20;
    cd().游戏中存档();
    EXPECT_FALSE(prompt());
    EXPECT_EQ(lastNotice(), "存档保存成功！");
}

TEST_F(CunDangSlotsTest, AutomaticSavesIntoAnotherLifesSlotAskOnceAndWaitForTheAnswer) {
    newGame("赵", "远");
    press("保存手动存档_2");
    const std::string 赵远的存档 = file("Config/save_2");
    backToStart();
    newGame("钱", "礼");
    press("控制存档界面显示");  // closed without picking: the game keeps the slot it had
    cd().设置档号(2);
    cd().游戏中自动存档();
    ASSERT_TRUE(prompt());
    cancel();
    cd().游戏中自动存档();
    EXPECT_FALSE(prompt()) << "asked once";
    EXPECT_EQ(file("Config/save_2"), 赵远的存档);
}

TEST_F(CunDangSlotsTest, ADamagedSlotOffersItsNewestBackupAndRestoresIt) {
    newGame("孙", "权");
    press("保存手动存档_3");
    g.timeData.设置月(2);
    cd().游戏中自动存档();
    g.timeData.设置月(3);
    cd().游戏中自动存档();
    const std::string 坏 = file("Config/save_3").substr(0, 40);
    s.storage.files["Config/save_3"] = 坏;

    backToStart();
    press("控制读档界面显示");
    EXPECT_EQ(node("读档_存档3").text(), "已有存档");
    EXPECT_EQ(node("读档_存档3_内容").text(), "存档已损坏，可在「备份」中恢复");
    press("读取存档_3");
    EXPECT_EQ(notices().at(notices().size() - 1), "存档已损坏，无法读取！");
    ASSERT_TRUE(prompt());
    EXPECT_EQ(prompt()->find("提示_内容")->text(),
              "存档3无法读取，可以用它的备份恢复：孙权，康熙元年2月，铜钱" +
                  std::to_string(g.playerData.获取玩家铜钱()) +
                  "文，白银0两。损坏的文件会另存，不会删除。确定恢复吗？");
    confirm();
    EXPECT_EQ(lastNotice(), "存档读取成功！");
    EXPECT_EQ(g.timeData.获取月(), 2);
    EXPECT_EQ(savedMonth("Config/save_3"), 2);
    EXPECT_EQ(file("Config/save_3.aside"), 坏) << "kept aside, never deleted";

    // Cancelling changes nothing; a slot without any readable backup only gives the notice.
    s.storage.files["Config/save_4"] = "not a save";
    cd().读取存档(4);
    EXPECT_EQ(lastNotice(), "存档已损坏，无法读取！");
}

TEST_F(CunDangSlotsTest, BackupsAreListedAndRestoredOnPurpose) {
    newGame("孙", "权");
    press("保存手动存档_1");
    for (int 月 = 2; 月 <= 4; ++月) {
        g.timeData.设置月(月);
        cd().游戏中自动存档();
    }
    backToStart();
    press("控制读档界面显示");
    press("控制备份界面显示_1");
    EXPECT_TRUE(cd().备份界面->visible());
    EXPECT_TRUE(node("备份界面_备份行1").visible());
    EXPECT_FALSE(node("备份界面_备份行2").visible());
    EXPECT_EQ(node("备份界面_备份1").text().rfind("上次替换的存档：孙权　康熙元年3月", 0), 0u);
    const std::string 四月 = file("Config/save_1");
    press("恢复备份_1");
    confirm();
    EXPECT_EQ(g.timeData.获取月(), 3);
    EXPECT_EQ(file("Config/save_1.aside"), 四月);
    EXPECT_FALSE(cd().备份界面->visible());
}

TEST_F(CunDangSlotsTest, ExportIsNamedAfterTheGameAndHoldsTheSlotFile) {
    newGame("赵", "远");
    press("保存手动存档_1");
    g.timeData.设置月(5);
    g.timeData.设置纪年(3);
    cd().游戏中存档();
    press("导出存档_1");
    ASSERT_EQ(s.saveFiles.offered.size(), 1u);
    EXPECT_EQ(s.saveFiles.offered[0].name, "锦年旧梦录-存档1-赵远-康熙三年5月.zip");
    auto 包 = persistence::导出包::读入(s.saveFiles.offered[0].bytes);
    ASSERT_TRUE(包 && 包->查找("save"));
    EXPECT_EQ(包->查找("save")->内容, file("Config/save_1"));

    press("导出存档_2");
    EXPECT_EQ(lastNotice(), "该档位没有存档！");
    // A name is the player's: whatever it holds, it stays a file name.
    g.playerData.玩家数据[0].名称 = "远/../x";
    EXPECT_EQ(CunDangManager::返回导出文件名(0, cd().获取当前摘要()),
              "锦年旧梦录-自动存档-赵远_.._x-康熙三年5月.zip");
}

TEST_F(CunDangSlotsTest, ImportChecksTheWholeFileBeforeWritingAnything) {
    newGame("赵", "远");
    press("保存手动存档_1");
    g.timeData.设置月(7);
    cd().游戏中存档();
    const std::string good = file("Config/save_1");
    const auto before = s.storage.files;

    for (const std::string& bad :
         {good.substr(0, good.size() / 2), std::string("PK\x03\x04 a zip"), std::string()}) {
        press("导入存档");
        ASSERT_TRUE(s.saveFiles.picking());
        s.saveFiles.choose(bad);
        EXPECT_EQ(lastNotice(), "存档已损坏，无法读取！");
        EXPECT_FALSE(cd().导入界面->visible());
        EXPECT_EQ(s.storage.files, before);
    }

    press("导入存档");
    s.saveFiles.choose(good);
    ASSERT_TRUE(cd().导入界面->visible());
    EXPECT_EQ(node("导入界面_内容显示").text().rfind("存档文件：赵远，康熙元年7月，铜钱", 0), 0u);
    EXPECT_EQ(node("导入_存档2_内容").text(), "无存档");
    press("导入到存档_2");
    EXPECT_FALSE(prompt()) << "an empty slot asks nothing";
    EXPECT_EQ(file("Config/save_2"), good);
    EXPECT_EQ(lastNotice(), "已导入到存档2。");

    // Into a slot that holds another life: asked first, and the old file goes to the backups.
    backToStart();
    newGame("钱", "礼");
    press("保存手动存档_3");
    const std::string 钱礼的存档 = file("Config/save_3");
    press("导入存档");
    s.saveFiles.choose(good);
    press("导入到存档_3");
    ASSERT_TRUE(prompt());
    EXPECT_EQ(prompt()->find("提示_内容")->text(), "存档3中是另一段人生（钱礼，康熙元年1月），确定覆盖吗？");
    confirm();
    EXPECT_EQ(file("Config/save_3"), good);
    EXPECT_EQ(file("Config/save_3.bak4"), 钱礼的存档);
}

TEST_F(CunDangSlotsTest, SlotZeroIsOnTheLoadScreenOnlyWhenItHoldsSomething) {
    newGame("周", "瑜");
    press("控制存档界面显示");
    backToStart();
    s.storage.clearable = true;  // a browser that may clear the saves: said once, on the first look
    press("控制读档界面显示");
    EXPECT_TRUE(cd().读档界面_存储说明->visible());
    EXPECT_FALSE(cd().读档_自动存档行->visible());
    press("控制读档界面显示");
    cd().游戏中自动存档();
    press("控制读档界面显示");
    EXPECT_FALSE(cd().读档界面_存储说明->visible());
    EXPECT_TRUE(cd().读档_自动存档行->visible());
    EXPECT_EQ(node("读档_存档0_内容").text().rfind("周瑜　康熙元年1月", 0), 0u);
    press("读取存档_0");
    EXPECT_EQ(lastNotice(), "存档读取成功！");
    EXPECT_EQ(cd().操作档号, 0);
}

TEST_F(CunDangSlotsTest, EndingADeadGameKeepsTheSlotsBackups) {
    newGame();
    press("保存手动存档_1");
    g.timeData.设置月(2);
    cd().游戏中自动存档();
    cd().删除存档();
    EXPECT_FALSE(s.storage.exists("Config/save_1"));
    EXPECT_TRUE(s.storage.exists("Config/save_1.bak1"));
    EXPECT_NE(node("逝世界面_备份说明").text().find("备份仍会保留"), std::string::npos);
}

TEST_F(CunDangSlotsTest, TheSaveStatusFollowsTheStorageAndAFailingStreakIsToldOnce) {
    newGame();
    g.每帧更新();
    EXPECT_EQ(cd().存档状态显示->text(), "") << "nothing saved yet in this run";
    press("保存手动存档_1");
    using State = platform::Storage::State;
    struct Step {
        State state;
        uint32_t streaks;
        const char* shown;
        size_t notices;
    };
    const Step steps[] = {
        {State::Saving, 0, "正在存档…", 0}, {State::Saved, 0, "已存档", 0}, {State::Failed, 1, "存档失败", 1},
        {State::Failed, 1, "存档失败", 1},  {State::Saved, 1, "已存档", 1}, {State::Failed, 2, "存档失败", 2},
    };
    for (const auto& st : steps) {
        s.storage.shownState = st.state;
        s.storage.streaks = st.streaks;
        g.每帧更新();
        EXPECT_EQ(cd().存档状态显示->text(), st.shown);
        size_t n = 0;
        for (const auto& t : notices()) n += t == "存档保存失败，请检查设备存储空间！";
        EXPECT_EQ(n, st.notices);
    }

    // Another tab took over: said once, plainly, on a sheet over the game.
    s.storage.shownState = State::TakenOver;
    g.每帧更新();
    g.每帧更新();
    EXPECT_EQ(g.gameUIManager.系统画布->findAll("接管界面").size(), 1u);
    EXPECT_EQ(cd().存档状态显示->text(), "已在另一页继续");

    // A write that fails on the device itself.
    s.storage.shownState = State::Saved;
    s.storage.failWrites = true;
    cd().游戏中存档();
    EXPECT_EQ(lastNotice(), "存档保存失败，请检查设备存储空间！");
    EXPECT_EQ(cd().存档状态显示->text(), "存档失败");
}
