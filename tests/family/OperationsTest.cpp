// The family's operations driven straight through the game's door, with no screen open and no widget
// touched, as a replay drives them.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "family/JiaZuManager.h"
#include "support/GameFixture.h"
#include "support/OperationCases.h"

namespace {

// Hands family operations straight to g.caoZuoTai and checks the notice, the purse and the
// household afterwards. The fixture starts a game with a known purse, and its short helpers reach
// the player, the family and the submit call. Two tables run accepted and refused operations one
// after another in one shared game, so what a row leaves behind is there for the next. Two tests
// go through the screens as well: one changes the selected member while a prompt is open, the
// other replays what the presses submitted into a second game and compares the slots.
class FamilyOperationsTest : public GameTest {
  protected:
    // The later price checks count from this purse: healing ends at 1800 copper and training one
    // son at 1950, both from 2000.
    void SetUp() override {
        newGame();
        p().设置玩家铜钱(2000);
        p().设置玩家白银(0);
    }

    PlayerData& p() { return g.playerData; }
    JiaZuData& d() { return g.jiaZuData; }
    void submit(const 操作& op) { g.caoZuoTai.提交(op); }
    // The new member goes to the end of the list, so back() is the one just added. Tests keep the
    // returned number, not a reference into the list, which a later add could invalidate.
    int32_t add(int32_t 关系, int32_t 年龄, std::string_view 名 = "甲") {
        d().新增家族成员("赵", 名, 年龄, 500, 0, 0, 0, 0, 0, 100, 关系, 1642, 1);
        return d().家族成员列表.back().序号;
    }
};

TEST_F(FamilyOperationsTest, EachAppliesFromItsArgumentsAlone) {
    const int32_t 父 = d().家族成员列表.at(0).序号;
    const 操作用例 cases[] = {
        {"a rename, of the member and to the name it carries", [&] { p().设置玩家白银(1); },
         操作{"家族成员更名_更名", {父}, "承"}, "更名完成！",
         [&] {
             EXPECT_EQ(d().查找成员(父)->名称, "承");
             // The row arranges exactly the price, 1 silver, so an empty purse shows it was
             // charged once.
             EXPECT_EQ(p().获取玩家白银(), 0);
         }},
        {"the family raised a level", [&] { p().设置玩家白银(200); }, 操作{"家族详情界面_提升等级"},
         "升级完成！",
         [&] {
             EXPECT_EQ(d().获取家族等级(), 2);
             EXPECT_EQ(p().获取玩家白银(), 0);
         }},
        {"the household healed", [&] { d().家族成员列表.at(0).健康值 = 80; }, 操作{"家族详情界面_一键医治"},
         "一键医治完成！",
         [&] {
             EXPECT_EQ(d().家族成员列表.at(0).健康值, 100);
             EXPECT_EQ(p().获取玩家铜钱(), 1800);
         }},
        {"the permission a video grants", [] {}, 操作{"开启关闭自动培养奖励"}, "获取权限完成！",
         [&] {
             // The next row leans on both flags: without the permission the switch is refused
             // silently, and it can turn training off because this grant turned it on.
             EXPECT_TRUE(d().获取自动培养权限());
             EXPECT_TRUE(d().获取自动培养状态());
         }},
        {"automatic training switched off", [] {}, 操作{"开启关闭自动培养"}, "自动培养已关闭！",
         [&] { EXPECT_FALSE(d().获取自动培养状态()); }},
    };
    // Copper is put back to 2000, the amount from which the healing row expects 1800. Silver is
    // arranged by the rows that spend it.
    逐一提交(g, cases, [&] { p().设置玩家铜钱(2000); });
}

TEST_F(FamilyOperationsTest, TrainingDrawsForEachSonWhoMayStillBeTrained) {
    const int32_t son = add(4, 10);
    add(4, 19);  // past training
    s.random.strict();
    // One draw is scripted for two sons: bounds 4 and 6, answer 5. The ten-year-old ends with
    // ability 5 and 50 copper is spent, while the nineteen-year-old takes neither a draw nor
    // money.
    s.random.expect(4, 6, 5);
    submit(操作{"家族详情界面_一键培养"});
    EXPECT_EQ(lastNotice(), "培养完成！");
    EXPECT_EQ(d().查找成员(son)->能力值, 5);
    EXPECT_EQ(p().获取玩家铜钱(), 1950);
    EXPECT_FALSE(d().获取可否培养状态());
}

TEST_F(FamilyOperationsTest, ThePassOnPromptHoldsTheWifeItAskedAbout) {
    const int32_t wife = add(3, 20, "静");
    const int32_t other = add(4, 2);
    auto& m = g.jiaZuManager;
    m.预操作家族成员号 = wife;
    m.家族成员妻子界面->find("家族详情_传承")->press();
    // The selection moves to another member while the prompt waits. The pregnancy must still name
    // the wife, so her number has to be fixed when the prompt is built, not read again on
    // confirming.
    m.预操作家族成员号 = other;
    s.random.strict();
    s.random.expect(0, 6, 0);
    s.random.expect(1, 3, 2);
    s.random.expect(2, 4, 3);
    const int32_t health = p().获取玩家健康值();
    confirm();
    EXPECT_EQ(lastNotice(), "传承完成！");
    ASSERT_EQ(d().怀孕列表.size(), 1u);
    EXPECT_EQ(d().怀孕列表[0].怀孕者序号, wife);
    EXPECT_EQ(p().获取玩家健康值(), health - 3);
}

TEST_F(FamilyOperationsTest, TheChecksRefuseWithTheirNoticesAndChangeNothing) {
    const int32_t wife = add(3, 20, "静");
    const int32_t 父 = d().家族成员列表.at(0).序号;
    const std::string 原名 = d().查找成员(父)->名称;
    // Enough for a rename, which costs 1 silver, so the refused name is turned down for its text
    // and not for want of money.
    p().设置玩家白银(5);
    struct Case {
        const char* what;
        std::function<void()> arrange;
        操作 op;
        const char* notice;  // or null: refused without a word
    };
    // Arrangements pile up from row to row. No son is ever added, so the row with the yearly flag
    // cleared also proves the yearly check answers before the search for sons.
    const Case cases[] = {
        {"a pass-on in poor health", [&] { p().设置玩家健康值(29); }, 操作{"家族详情_传承", {wife}},
         "您的健康值不可低于30！"},
        {"a pass-on to a wife with child",
         [&] {
             // Clears the 29 left by the row above, which would be a reason for refusal by itself.
             p().设置玩家健康值(100);
             d().新增怀孕(wife, 1, 10);
         },
         操作{"家族详情_传承", {wife}}, "对方已有身孕！"},
        {"a name read as mark-up", [] {}, 操作{"家族成员更名_更名", {父}, "<b>"}, "请输入名称！"},
        {"the top level", [&] { d().设置家族等级(4); }, 操作{"家族详情界面_提升等级"},
         "家族已达到最高级别！"},
        {"training without a son", [] {}, 操作{"家族详情界面_一键培养"}, "没有符合条件的子嗣可培养！"},
        {"training twice a year", [&] { d().设置可否培养状态(false); }, 操作{"家族详情界面_一键培养"},
         "每年仅可培养一次！"},
        {"switching without the permission", [] {}, 操作{"开启关闭自动培养"}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        // Taken after arrange, so the pregnancy or level a row sets up is not mistaken for a
        // change made by the refused operation.
        const size_t before = notices().size();
        const size_t pregnancies = d().怀孕列表.size();
        const int32_t level = d().获取家族等级();
        submit(c.op);
        if (c.notice) {
            EXPECT_EQ(lastNotice(), c.notice);
        } else {
            // A silent refusal shows in the count; the last notice would still be an earlier
            // row's.
            EXPECT_EQ(notices().size(), before);
        }
        EXPECT_EQ(p().获取玩家白银(), 5);
        EXPECT_EQ(p().获取玩家铜钱(), 2000);
        EXPECT_EQ(d().怀孕列表.size(), pregnancies);
        EXPECT_EQ(d().获取家族等级(), level);
        EXPECT_EQ(d().查找成员(父)->名称, 原名);
        EXPECT_FALSE(d().获取自动培养状态());
    }
}

// A replay gets nothing but the operations: the family's sheets pressed through in one game, and what
// they submitted handed to another from the same start, must leave the same slot.
TEST_F(FamilyOperationsTest, TheScreensPressedAndTheOperationsTheyBuiltLeaveTheSameSlot) {
    重放对照 r(g);
    Game& g2 = r.g2;
    int32_t wife = 0;
    // Both games get the same calls in the same order, so the members' numbers agree and the one
    // wife variable serves for both.
    const auto 备好 = [&](Game& game) {
        auto& pl = game.playerData;
        pl.设置玩家铜钱(50'000);
        pl.设置玩家白银(1000);
        auto& fd = game.jiaZuData;
        fd.家族成员列表.at(0).健康值 = 70;
        fd.新增家族成员("赵", "静", 20, 500, 0, 0, 0, 0, 0, 100, 3, 1622, 1);
        wife = fd.家族成员列表.back().序号;
        fd.新增家族成员("赵", "承", 10, 500, 0, 0, 0, 0, 0, 100, 4, 1632, 1);
    };
    备好(g);
    备好(g2);
    // Compared before any play, so a difference found at the end must come from the play itself.
    ASSERT_TRUE(重放对照::存档(g) == 重放对照::存档(g2));

    auto& m = g.jiaZuManager;
    auto at = [](ui::Node* screen, std::string_view button) { screen->find(button)->press(); };
    press("控制家族界面显示");
    for (auto* row : m.家族列表父物体->findAll("家族信息条预制体"))
        if (row->rowId() == wife) row->find("控制家族成员详情界面显示")->press();
    at(m.家族成员妻子界面, "家族详情_传承");
    confirm();
    at(m.家族成员妻子界面, "控制家族成员更名界面显示");
    m.家族成员更名输入框->type("婉");
    at(m.家族成员更名界面, "家族成员更名_更名");
    confirm();
    at(m.家族成员更名界面, "控制家族成员更名界面显示");
    at(m.家族成员妻子界面, "关闭家族成员详情界面显示");

    at(m.家族界面, "控制家族详情界面显示");
    for (const char* button : {"家族详情界面_提升等级", "家族详情界面_一键医治", "家族详情界面_一键培养"}) {
        at(m.家族详情界面, button);
        confirm();
    }
    // The first press asks for the video and its confirmation grants the permission and turns
    // training on; the second press turns it off.
    at(m.家族详情界面, "开启关闭自动培养");
    confirm();  // the video, watched to its end
    at(m.家族详情界面, "开启关闭自动培养");
    at(m.家族详情界面, "控制家族详情界面显示");
    at(m.家族界面, "控制家族界面显示");
    press("完成回合");

    // Pass-on, rename, level, healing, training, permission, switching off and the finished turn
    // make eight; opening and closing sheets adds none.
    ASSERT_EQ(r.heard.size(), 8u);  // one for each press that changed the game
    r.重放();
    EXPECT_TRUE(重放对照::存档(g) == 重放对照::存档(g2)) << "the slots differ";
    // Equal slots alone would also result if neither game had changed, so two outcomes are checked
    // by value.
    EXPECT_EQ(g2.jiaZuData.查找成员(wife)->名称, "婉");
    EXPECT_EQ(g2.jiaZuData.获取家族等级(), 2);
}

}  // namespace
