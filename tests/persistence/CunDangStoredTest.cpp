// What the game says about a save when the storage answers later, as a browser's database does: a
// save is told saved only once stored, a refused one fails for every save the player asked for, the
// stop rules are written when the player saves them, a tab taken over stops, and without lasting
// storage the game says its saves will not outlive the page.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameUIManager.h"
#include "fastforward/KuaiJinManager.h"
#include "persistence/CunDangManager.h"
#include "support/GameFixture.h"

namespace {
using Batch = platform::Storage::BatchState;
constexpr std::string_view 成功 = "存档保存成功！";
constexpr std::string_view 失败 = "存档保存失败，请检查设备存储空间！";
constexpr std::string_view 日志 = "存档：存档后请等待数秒再退出游戏，防止数据写入中断，导致存档损坏。";
}  // namespace

class CunDangStoredTest : public GameTest {
  protected:
    CunDangManager& cd() { return g.cunDangManager; }
    size_t count(std::string_view text) {
        const auto n = notices();
        return static_cast<size_t>(std::count(n.begin(), n.end(), text));
    }
    bool logged() { return g.gameUIManager.游戏界面_日志内容显示->text().find(日志) != std::string::npos; }
    std::string status() { return cd().存档状态显示->text(); }
    // The player's stop rules as the current slot's file holds them.
    快进设置 rulesOnFile(int32_t slot) {
        KuaiJinSheZhi f;
        const auto bytes = s.storage.read("Config/fastforward_" + std::to_string(slot));
        EXPECT_TRUE(bytes && f.读入(*bytes));
        return f.设置;
    }
    void saveRulesWithCopperFloor(std::string_view copper) {
        press("控制快进设置界面显示");
        node("快进设置界面_铜钱下限输入框").type(copper);
        press("快进设置界面_保存");
    }
};

TEST_F(CunDangStoredTest, ASaveIsToldSavedOnlyOnceTheStorageHasIt) {
    newGame();
    s.storage.answerLater = true;
    press("保存手动存档_1");
    g.每帧更新();
    EXPECT_TRUE(cd().存档界面->visible()) << "the slot sheet stays until the save is stored";
    EXPECT_EQ(status(), "正在存档…");
    s.storage.answer(Batch::Stored);
    g.每帧更新();
    EXPECT_FALSE(cd().存档界面->visible());
    EXPECT_EQ(status(), "已存档");

    press("游戏中存档");
    g.每帧更新();
    EXPECT_EQ(count(成功), 0u);
    EXPECT_FALSE(logged());
    EXPECT_EQ(status(), "正在存档…");
    s.storage.answer(Batch::Stored);
    g.每帧更新();
    EXPECT_EQ(count(成功), 1u);
    EXPECT_TRUE(logged());
    EXPECT_EQ(status(), "已存档");

    // Two saves in one batch are each told once, when it is stored.
    press("游戏中存档");
    press("游戏中存档");
    s.storage.answer(Batch::Stored);
    g.每帧更新();
    g.每帧更新();
    EXPECT_EQ(count(成功), 3u);
}

TEST_F(CunDangStoredTest, ARefusedWriteFailsEverySaveThePlayerAskedForAndAutomaticSavesOncePerStreak) {
    newGame();
    press("保存手动存档_1");
    s.storage.answerLater = true;
    // The database refuses: a failing streak begins with the first and goes on with the second.
    for (size_t i = 1; i <= 2; ++i) {
        press("游戏中存档");
        s.storage.answer(Batch::Failed);
        s.storage.streaks = 1;
        g.每帧更新();
        EXPECT_EQ(count(失败), i);
        EXPECT_EQ(status(), "存档失败");
    }
    press("控制存档界面显示");
    press("保存手动存档_2");
    s.storage.answer(Batch::Lost);
    g.每帧更新();
    EXPECT_EQ(count(失败), 3u);
    EXPECT_TRUE(cd().存档界面->visible()) << "open still, to try again or pick another slot";
    press("控制存档界面显示");

    // Automatic saves stay quiet while the streak lasts, and warn once when a new one begins.
    turn();
    s.storage.answer(Batch::Failed);
    g.每帧更新();
    EXPECT_EQ(count(失败), 3u);
    turn();
    s.storage.answer(Batch::Stored);
    g.每帧更新();
    EXPECT_EQ(status(), "已存档");
    for (int i = 0; i < 2; ++i) {
        turn();
        s.storage.answer(Batch::Failed);
        s.storage.streaks = 2;
        g.每帧更新();
    }
    EXPECT_EQ(count(失败), 4u);
    EXPECT_EQ(count(成功), 0u);
}

TEST_F(CunDangStoredTest, AnImportAndARestoreFinishOnceStored) {
    newGame("孙", "权");
    press("保存手动存档_1");
    turn();
    const std::string save = *s.storage.read("Config/save_1");
    s.storage.answerLater = true;

    cd().导入文件(save);
    press("导入到存档_3");
    g.每帧更新();
    EXPECT_EQ(count("已导入到存档3。"), 0u);
    EXPECT_TRUE(cd().导入界面->visible());
    s.storage.answer(Batch::Stored);
    g.每帧更新();
    EXPECT_EQ(count("已导入到存档3。"), 1u);
    EXPECT_FALSE(cd().导入界面->visible());

    // The slot's backup of January is restored and loaded once stored; a refused one loads nothing.
    g.playerData.设置玩家铜钱(7);
    cd().恢复备份逻辑(1, 1);
    g.每帧更新();
    EXPECT_EQ(g.playerData.获取玩家铜钱(), 7);
    s.storage.answer(Batch::Failed);
    g.每帧更新();
    EXPECT_EQ(g.playerData.获取玩家铜钱(), 7);
    EXPECT_EQ(count(失败), 1u);
    cd().恢复备份逻辑(1, 1);
    s.storage.answer(Batch::Stored);
    g.每帧更新();
    EXPECT_EQ(count("存档读取成功！"), 1u);
    EXPECT_NE(g.playerData.获取玩家铜钱(), 7);
}

TEST_F(CunDangStoredTest, TheStopRulesAreWrittenIntoTheSlotWhenSavedOrSaidToGoWithTheNextSave) {
    newGame("赵", "远");
    press("控制存档界面显示");  // no slot picked: nothing of this life is saved anywhere yet
    saveRulesWithCopperFloor("700");
    EXPECT_EQ(lastNotice(), "快进设置已更新，将随下次存档保存。");
    EXPECT_FALSE(g.kuaiJinManager.快进设置界面->visible());
    EXPECT_FALSE(s.storage.exists("Config/fastforward_0"));

    press("控制存档界面显示");
    press("保存手动存档_1");
    EXPECT_EQ(rulesOnFile(1).铜钱下限, 700) << "went with the save";
    s.storage.answerLater = true;
    saveRulesWithCopperFloor("900");
    EXPECT_EQ(rulesOnFile(1).铜钱下限, 900) << "written when saved, not at the next save";
    g.每帧更新();
    EXPECT_NE(lastNotice(), "快进设置已保存！");
    EXPECT_TRUE(g.kuaiJinManager.快进设置界面->visible());
    s.storage.answer(Batch::Stored);
    g.每帧更新();
    EXPECT_EQ(lastNotice(), "快进设置已保存！");
    EXPECT_FALSE(g.kuaiJinManager.快进设置界面->visible());

    saveRulesWithCopperFloor("950");
    s.storage.answer(Batch::Failed);
    g.每帧更新();
    EXPECT_EQ(lastNotice(), "快进设置保存失败，请检查设备存储空间！");
    EXPECT_TRUE(g.kuaiJinManager.快进设置界面->visible());
    press("控制快进设置界面显示");
    s.storage.answerLater = false;

    // The slot's next save and its backups still come out whole, with the rules the player set.
    g.kuaiJinManager.设置文件.设置.铜钱下限 = 900;
    turn();
    press("游戏中存档");
    g.kuaiJinManager.设置文件.重置();
    cd().读取存档(1);
    EXPECT_EQ(g.kuaiJinManager.设置文件.设置.铜钱下限, 900);
    EXPECT_TRUE(s.storage.exists("Config/fastforward_1.bak1"));

    // Another life in the slot: its rules are not this game's to replace.
    g.gameUIManager.游戏主界面->hide();
    g.gameUIManager.开始界面->show();
    newGame("钱", "礼");
    press("控制存档界面显示");
    saveRulesWithCopperFloor("50");
    EXPECT_EQ(lastNotice(), "快进设置已更新，将随下次存档保存。");
    EXPECT_EQ(rulesOnFile(1).铜钱下限, 900);
}

TEST_F(CunDangStoredTest, ATabTakenOverIsCoveredByASheetThatTakesTheGameBack) {
    newGame();
    press("保存手动存档_1");
    g.kuaiJinManager.开始快进(12);
    s.storage.shownState = platform::Storage::State::TakenOver;
    g.每帧更新();
    EXPECT_FALSE(g.kuaiJinManager.快进中());
    ASSERT_EQ(g.gameUIManager.系统画布->findAll("接管界面").size(), 1u);
    EXPECT_EQ(status(), "已在另一页继续");
    EXPECT_FALSE(cd().接受输入(node("完成回合")));
    EXPECT_FALSE(cd().接受输入(node("游戏中存档")));

    // A prompt opened later (a timer's) never comes over the sheet.
    g.gameUIManager.系统提示("来自计时器");
    g.每帧更新();
    auto* sheet = prompt("接管界面");
    ASSERT_TRUE(sheet);
    EXPECT_EQ(g.gameUIManager.系统画布->findAll("接管界面").size(), 1u);
    EXPECT_EQ(g.gameUIManager.系统画布->children().back().get(), sheet);
    auto* 继续 = sheet->find("在此页继续");
    ASSERT_TRUE(继续);
    EXPECT_TRUE(cd().接受输入(*继续));
    继续->press();
    EXPECT_EQ(s.app.reloads, 1);
}

TEST_F(CunDangStoredTest, WithoutLastingStorageTheGameSaysSoAndOffersAReloadWhenTheDatabaseAnswersLate) {
    s.storage.lastingStorage = false;
    newGame();
    g.每帧更新();
    EXPECT_EQ(status(), "不会保存");
    press("保存手动存档_1");
    EXPECT_FALSE(cd().存档界面->visible());
    press("游戏中存档");
    EXPECT_EQ(lastNotice(),
              "此浏览器不能长期保存存档：存档只在此页打开期间有效，请用读档界面的「导出」另存一份。");
    EXPECT_EQ(count(成功), 0u);
    EXPECT_EQ(status(), "不会保存");
    press("导出存档_1");
    EXPECT_EQ(s.saveFiles.offered.size(), 1u) << "export is the way to keep it";

    s.storage.late = true;
    g.每帧更新();
    g.每帧更新();
    ASSERT_EQ(g.gameUIManager.系统画布->findAll("提示对话框").size(), 1u) << "offered once";
    EXPECT_NE(prompt()->find("提示_内容")->text().find("重新载入"), std::string::npos);
    confirm();
    EXPECT_EQ(s.app.reloads, 1);
}
