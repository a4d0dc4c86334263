// Family treasures: earned at the family's great moments, kept in the slot's own file, handed to the
// heir at a succession, gone with a dead game that is ended, and read safely when damaged.

#include <gtest/gtest.h>

#include "achievements/ZhenBaoManager.h"
#include "core/GameUIManager.h"
#include "core/PlayerManager.h"
#include "office/GuanZhiManager.h"
#include "persistence/CunDangManager.h"
#include "support/GameFixture.h"

namespace {

using enum 珍宝编号;

class ZhenBaoTest : public GameTest {
  protected:
    // The save gives the game slot 1, whose treasure file the tests below look for.
    void SetUp() override {
        newGame("赵", "远", 1, 1);
        press("保存手动存档_1");
    }
    // Null while the family lacks the treasure, so tests assert it before reading a field.
    const 获得记录* 珍宝(珍宝编号 id) { return g.zhenBaoData.查找(static_cast<int32_t>(id)); }
    // The palace examination in the capital, in its month, every answer right.
    void 殿试夺魁() {
        auto& gz = g.guanZhiManager;
        g.playerData.设置科举阶段序号(5);
        // The month comes from the game's own rule; for stage 5 it is the fourth, which the origin
        // text in the first test shows.
        g.timeData.设置月(GuanZhiManager::获取科举考试月份(5));
        g.playerData.设置科举考试状态(true);
        g.gameUIManager.游戏界面_功能区->find("控制官职界面显示")->press();
        gz.无官职界面->find("科举界面_参加考试")->press();
        for (int i = 0; i < 10; ++i) {
            // Each press brings the next question, so the answer is looked up afresh in every
            // turn; its text ends the name of the button to press.
            std::string right(gz.获取科举考题答案(gz.科举考试_题目数据序号));
            gz.科举考试界面->find("科举考试界面_回答_" + right)->press();
        }
    }
    std::vector<ui::Node*> rows() { return g.zhenBaoManager.珍宝列表父物体->findAll("珍宝信息条预制体"); }
};

TEST_F(ZhenBaoTest, ThePalaceFirstPlaceBringsTheGoldenPlaqueWithTheAncestorsName) {
    press("控制设置界面显示");
    press("控制珍宝界面显示");
    EXPECT_TRUE(g.zhenBaoManager.珍宝界面_空列表提示->visible());
    EXPECT_TRUE(rows().empty());
    press("控制珍宝界面显示");

    殿试夺魁();
    // One victory brings three treasures, the three rows counted below.
    ASSERT_TRUE(珍宝(御赐金匾));
    EXPECT_EQ(珍宝(御赐金匾)->人物, "赵远");
    EXPECT_TRUE(珍宝(进士题名碑拓));
    EXPECT_TRUE(珍宝(初任官凭));
    s.clock.advance(3000);
    g.每帧更新();
    bool 提示 = false;
    for (auto* n : g.gameUIManager.系统画布->findAll("成就提示预制体"))
        提示 =
            提示 || (n->kind() != ui::Kind::Template && cell(n, "成就提示_内容") == "获得家传珍宝：御赐金匾");
    EXPECT_TRUE(提示);

    press("控制珍宝界面显示");
    EXPECT_FALSE(g.zhenBaoManager.珍宝界面_空列表提示->visible());
    auto r = rows();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(cell(r[1], "珍宝信息条_名称"), "<color=blue>御赐金匾</color>");
    EXPECT_EQ(cell(r[1], "珍宝信息条_来历"), "先人<color=blue>赵远</color>得于康熙元年（1662年）4月");
}

TEST_F(ZhenBaoTest, TreasuresAreSavedWithTheSlotAndANewGameStartsWithout) {
    g.events.发生(事件类型::成员成婚);
    ASSERT_TRUE(珍宝(凤冠霞帔));
    g.cunDangManager.游戏中存档();
    EXPECT_TRUE(s.storage.exists("Config/treasure_1"));
    // The new game empties the list in memory; slot 1's file stays, and loading it brings the
    // treasure back under its first owner.
    newGame("钱", "多");
    EXPECT_TRUE(g.zhenBaoData.珍宝列表.empty());
    g.cunDangManager.读取存档(1);
    ASSERT_TRUE(珍宝(凤冠霞帔));
    EXPECT_EQ(珍宝(凤冠霞帔)->人物, "赵远");
}

TEST_F(ZhenBaoTest, TheHeirKeepsTheFamilysTreasuresAndAnEndedGameLosesThem) {
    g.events.发生(事件类型::晋升爵位, 1);
    // A grown son (relation 4), born in 1642 and so 20 in 1662, who can inherit.
    g.jiaZuData.新增家族成员("赵", "承", 20, 500, 60, 10, 20, 30, 40, 100, 4, 1642, 3);
    const int32_t 子 = g.jiaZuData.家族成员列表.back().序号;
    g.playerData.设置玩家健康值(0);
    g.playerManager.玩家逝世检测逻辑();
    press("控制继承界面显示");
    // The heirs' buttons share one name, so the son is told apart by the number of the row that
    // holds his.
    for (auto* b : g.playerManager.继承列表父物体->findAll("继承界面_继承")) {
        if (b->parent()->rowId() == 子) b->press();
    }
    confirm();
    ASSERT_EQ(g.playerData.获取玩家姓名(), "赵承");
    ASSERT_TRUE(珍宝(诰命文书));
    EXPECT_EQ(珍宝(诰命文书)->人物, "赵远");
    ASSERT_TRUE(珍宝(传家玉佩));
    // The jade is earned by the succession itself and names 赵承, so the moment is reported once the
    // heir is already the player; the older treasure keeps 赵远.
    EXPECT_EQ(珍宝(传家玉佩)->人物, "赵承");

    g.cunDangManager.游戏中存档();
    g.cunDangManager.读取存档(1);
    EXPECT_TRUE(珍宝(诰命文书));
    // The heir dies without one of his own, and the player ends the game.
    g.playerData.设置玩家健康值(0);
    g.playerManager.玩家逝世检测逻辑();
    g.playerManager.逝世界面_结束逻辑();
    EXPECT_FALSE(s.storage.exists("Config/treasure_1"));
}

TEST_F(ZhenBaoTest, ADamagedTreasureFileGivesANoticeAndTheSlotStillLoads) {
    g.events.发生(事件类型::子嗣诞生, 4, 0);
    g.cunDangManager.游戏中存档();
    const std::string good = s.storage.files["Config/treasure_1"];
    std::string 零版本 = good;
    // The byte after the four-letter mark belongs to the version.
    零版本[4] = 0;
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"the profile's kind", "JNCJ" + good.substr(4)},
        {"a version never written", 零版本},
        {"cut short", good.substr(0, good.size() - 1)},
        {"a byte too many", good + "x"},
        {"a count beyond the bytes", std::string("JNZB\1\0", 6) + "\xff\xff\x03"},
    };
    for (const auto& c : cases) {
        s.storage.files["Config/treasure_1"] = c.bytes;
        // Emptied first, so that anything in the list after the load could only come from the
        // damaged bytes.
        g.zhenBaoData.重置();
        g.cunDangManager.读取存档(1);
        cancel();  // the slot's files are no longer one set: the backup is offered, and declined
        EXPECT_EQ(lastNotice(), "家传珍宝文件已损坏，已重新记录。") << c.what;
        EXPECT_TRUE(g.zhenBaoData.珍宝列表.empty()) << c.what;
        EXPECT_TRUE(g.gameUIManager.游戏主界面->visible()) << c.what;
    }
    // With the good bytes back the slot's files are one set again, so no cancel() is needed and
    // the treasure returns.
    s.storage.files["Config/treasure_1"] = good;
    g.cunDangManager.读取存档(1);
    EXPECT_TRUE(珍宝(长命金锁));
}

}  // namespace
