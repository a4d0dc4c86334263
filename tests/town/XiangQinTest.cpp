// The matchmaker: the player's own wedding for a bride price, and his grown sons' and daughters'.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameUIManager.h"
#include "support/GameFixture.h"
#include "town/XingDongManager.h"

namespace {

constexpr std::string_view 娶妻提示 = "您确定要成婚吗？您将花费铜钱<color=blue>10000</color>文作为聘礼！";

class XiangQinTest : public GameTest {
  protected:
    void SetUp() override {
        newGame();
        p().设置玩家年龄(20);
    }

    XingDongManager& xd() { return g.xingDongManager; }
    PlayerData& p() { return g.playerData; }
    JiaZuData& d() { return g.jiaZuData; }
    const std::string& log() { return g.gameUIManager.游戏界面_日志内容显示->text(); }
    const std::string& story() { return p().玩家生平数据[0].生平内容; }
    std::string promptText() { return prompt() ? prompt()->find("提示_内容")->text() : std::string(); }

    // From the main screen's function row, as a player taps it.
    void openMatchmaker() {
        g.gameUIManager.游戏界面_功能区->find("控制行动界面显示")->press();
        xd().行动界面->find("控制相亲界面显示")->press();
        ASSERT_TRUE(xd().相亲界面->visible());
    }
    void closeMatchmaker() {
        xd().相亲界面->find("控制相亲界面显示")->press();
        press("控制行动界面显示");
    }
    std::vector<ui::Node*> rows() { return xd().相亲列表父物体->findAll("相亲信息条预制体"); }
    std::vector<int32_t> rowIds() {
        std::vector<int32_t> ids;
        for (auto* r : rows()) ids.push_back(r->rowId());
        return ids;
    }
    ui::Node* rowOf(int32_t id) {
        for (auto* r : rows()) {
            if (r->rowId() == id) return r;
        }
        return nullptr;
    }
    void pick(int32_t id) {
        ui::Node* r = rowOf(id);
        ASSERT_TRUE(r) << "no row for " << id;
        r->find("相亲界面_相亲")->press();
    }
    // A member as matchmaking or birth would add him; returns the new id.
    int32_t addMember(std::string_view 名, int32_t 年龄, int32_t 关系) {
        d().新增家族成员(p().获取玩家姓氏(), 名, 年龄, 500, 0, 0, 0, 0, 0, 100, 关系, 0, 0);
        return d().家族成员列表.back().序号;
    }
    // The bride's draws in order: surname and name indexes, age, lifespan, charm, birth month.
    void expectBride(int64_t 姓, int64_t 名, int64_t 年龄, int64_t 生命, int64_t 魅力, int64_t 月) {
        s.random.expect(0, static_cast<int64_t>(d().姓氏库.size()), 姓);
        s.random.expect(0, static_cast<int64_t>(d().女名库.size()), 名);
        s.random.expect(18, 22, 年龄);
        s.random.expect(600, 792, 生命);
        s.random.expect(50, 101, 魅力);
        s.random.expect(1, 13, 月);
    }
};

TEST_F(XiangQinTest, ThePlayersOwnRowNeedsEighteenYearsAndNoLivingWife) {
    const auto playerRow = [&] {
        openMatchmaker();
        const bool shown = rowOf(0) != nullptr;
        closeMatchmaker();
        return shown;
    };
    p().设置玩家年龄(17);
    EXPECT_FALSE(playerRow());
    p().设置玩家年龄(18);
    EXPECT_TRUE(playerRow());

    openMatchmaker();
    ui::Node* row = rowOf(0);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->find("相亲信息条_姓名")->text(), "赵远");
    EXPECT_EQ(row->find("相亲信息条_年龄")->text(), "18岁");
    closeMatchmaker();
    EXPECT_TRUE(rows().empty());  // closing destroys the rows

    const int32_t wife = addMember("静", 19, 3);
    EXPECT_FALSE(playerRow());
    d().查找成员(wife)->状态 = false;  // widowed
    EXPECT_TRUE(playerRow());
}

TEST_F(XiangQinTest, GrownUnmarriedLivingChildrenAreListedInFamilyOrder) {
    struct Case {
        const char* name;
        int32_t age;
        int32_t relation;
        bool married;
        bool alive;
        bool listed;
    };
    const Case cases[] = {
        {"承", 18, 4, false, true, true},   {"琳", 25, 5, false, true, true},
        {"权", 17, 4, false, true, false},  {"涵", 17, 5, false, true, false},
        {"礼", 20, 4, true, true, false},   {"琦", 20, 5, true, true, false},
        {"恭", 30, 4, false, false, false}, {"威", 30, 7, false, true, false},
        {"月", 30, 9, false, true, false},
    };
    std::vector<int32_t> expected = {0};
    for (const auto& c : cases) {
        const int32_t id = addMember(c.name, c.age, c.relation);
        d().查找成员(id)->成婚状态 = c.married;
        d().查找成员(id)->状态 = c.alive;
        if (c.listed) expected.push_back(id);
    }
    openMatchmaker();
    EXPECT_EQ(rowIds(), expected);  // the player first, the parents (aged 45 and more) never
    EXPECT_EQ(rowOf(expected[2])->find("相亲信息条_姓名")->text(), "赵琳");
    EXPECT_EQ(rowOf(expected[2])->find("相亲信息条_年龄")->text(), "25岁");
}

TEST_F(XiangQinTest, ThePlayerPaysTheBridePriceAndGainsADrawnWife) {
    p().设置玩家铜钱(10000);
    const size_t members = d().家族成员列表.size();
    openMatchmaker();
    s.random.strict();
    pick(0);
    EXPECT_EQ(xd().预操作相亲号, 0);
    EXPECT_EQ(promptText(), 娶妻提示);
    expectBride(3, 42, 21, 791, 100, 12);
    confirm();
    EXPECT_EQ(s.random.remaining(), 0u);

    EXPECT_EQ(p().获取玩家铜钱(), 0);
    ASSERT_EQ(d().家族成员列表.size(), members + 1);
    const 家族成员属性& w = d().家族成员列表.back();
    EXPECT_EQ(w.姓氏, d().姓氏库[3]);
    EXPECT_EQ(w.名称, d().女名库[42]);
    EXPECT_EQ(w.年龄, 21);
    EXPECT_EQ(w.生命值, 791);
    EXPECT_EQ(w.魅力值, 100);
    EXPECT_EQ(w.关系序号, 3);
    EXPECT_EQ(w.亲密值, 100);
    EXPECT_EQ(w.健康值, 100);
    EXPECT_EQ(w.处世能力 + w.政治能力 + w.农业能力 + w.商业能力, 0);
    EXPECT_EQ(w.出生年份, g.timeData.获取年() - 21);
    EXPECT_EQ(w.出生月份, 12);
    EXPECT_FALSE(w.成婚状态);  // only children are marked married
    EXPECT_TRUE(w.状态);

    EXPECT_EQ(lastNotice(), "成婚完成！");
    EXPECT_TRUE(log().ends_with("\r\n家族通知：您与对方的婚礼如期举行！")) << log();
    EXPECT_TRUE(story().ends_with("<color=blue>你成婚了！</color>\r\n")) << story();
    EXPECT_TRUE(rows().empty());  // the rebuilt list has no row for a married player
    EXPECT_EQ(d().获取家族需容纳成员人数(), 4);
}

TEST_F(XiangQinTest, AWidowerMarryingAgainGivesTheNewWifeHerBirthDate) {
    const int32_t first = addMember("静", 30, 3);
    d().设置家族成员出生年月(first, 1600, 3);
    d().查找成员(first)->状态 = false;
    p().设置玩家铜钱(20000);
    openMatchmaker();
    s.random.strict();
    pick(0);
    expectBride(0, 0, 18, 600, 50, 1);
    confirm();
    EXPECT_EQ(d().获取家族成员出生年份(first), 1600);  // the late wife keeps hers
    EXPECT_EQ(d().家族成员列表.back().出生年份, g.timeData.获取年() - 18);
    EXPECT_EQ(d().家族成员列表.back().出生月份, 1);
    EXPECT_EQ(p().获取玩家铜钱(), 10000);
}

TEST_F(XiangQinTest, ARefusedWeddingChangesNothing) {
    // Short of the bride price: no bride is drawn.
    p().设置玩家铜钱(9999);
    const size_t members = d().家族成员列表.size();
    openMatchmaker();
    s.random.strict();
    pick(0);
    confirm();
    EXPECT_EQ(lastNotice(), "您的铜钱不足！");
    EXPECT_EQ(p().获取玩家铜钱(), 9999);
    EXPECT_EQ(d().家族成员列表.size(), members);
    EXPECT_EQ(rowIds(), std::vector<int32_t>{0});

    // Cancelling the prompt: nothing at all.
    p().设置玩家铜钱(10000);
    pick(0);
    cancel();
    EXPECT_EQ(p().获取玩家铜钱(), 10000);
    EXPECT_EQ(d().家族成员列表.size(), members);

    const int32_t son = addMember("承", 18, 4);
    closeMatchmaker();
    openMatchmaker();
    p().设置玩家铜钱(9999);
    pick(son);
    confirm();
    EXPECT_EQ(lastNotice(), "您的铜钱不足！");
    EXPECT_EQ(p().获取玩家铜钱(), 9999);
    EXPECT_FALSE(d().查找成员(son)->成婚状态);
    EXPECT_EQ(rowIds(), (std::vector<int32_t>{0, son}));
    EXPECT_EQ(s.random.remaining(), 0u);
}

TEST_F(XiangQinTest, AFullResidenceBlocksOnlyThePlayersOwnWedding) {
    // The starting house holds six: the player, two parents and three children fill it.
    const int32_t son = addMember("承", 18, 4);
    const int32_t daughter = addMember("琳", 18, 5);
    addMember("权", 3, 4);
    ASSERT_EQ(d().获取家族需容纳成员人数(), 6);
    p().设置玩家铜钱(10000);
    openMatchmaker();
    s.random.strict();
    pick(0);
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_EQ(lastNotice(), "您的房产无法容纳这么多人！");

    pick(son);
    EXPECT_EQ(xd().预操作相亲号, son);
    EXPECT_EQ(promptText(),
              "您确定要为【<color=blue>子</color>】<color=blue>赵承</color>成婚吗？"
              "您将花费铜钱<color=blue>10000</color>文作为聘礼！");
    confirm();
    EXPECT_EQ(lastNotice(), "成婚完成！");
    EXPECT_EQ(p().获取玩家铜钱(), 0);
    EXPECT_TRUE(d().查找成员(son)->成婚状态);
    EXPECT_TRUE(log().ends_with("\r\n家族通知：你为【子】<color=blue>赵承</color>支付了聘礼，婚礼如期举行！"))
        << log();
    EXPECT_TRUE(story().ends_with("<color=blue>你的儿子赵承成婚了！</color>\r\n")) << story();
    EXPECT_EQ(rowIds(), (std::vector<int32_t>{0, daughter}));

    // One fewer house room: the player may now ask.
    d().查找成员(daughter)->状态 = false;
    pick(0);
    EXPECT_EQ(promptText(), 娶妻提示);
    cancel();
    EXPECT_EQ(s.random.remaining(), 0u);
}

TEST_F(XiangQinTest, AMarriedDaughterBringsTheBridePriceAndLeavesTheHouseholdNextYear) {
    const int32_t daughter = addMember("琳", 18, 5);
    p().设置玩家铜钱(0);
    openMatchmaker();
    pick(daughter);
    EXPECT_EQ(promptText(),
              "您确定要为【<color=blue>女</color>】<color=blue>赵琳</color>成婚吗？"
              "您将收到聘礼<color=blue>10000</color>文铜钱！");
    confirm();
    EXPECT_EQ(lastNotice(), "成婚完成！");
    EXPECT_EQ(p().获取玩家铜钱(), 10000);
    EXPECT_TRUE(d().查找成员(daughter)->成婚状态);
    EXPECT_TRUE(
        log().ends_with("\r\n家族通知：你收到了对方的聘礼，婚礼如期举行，【女】<color=blue>赵琳</color>"
                        "出嫁时你心有不舍..."))
        << log();
    EXPECT_TRUE(story().ends_with("<color=blue>你的女儿赵琳出嫁了！</color>\r\n")) << story();
    EXPECT_EQ(rowIds(), std::vector<int32_t>{0});
    closeMatchmaker();

    // Still at home, eating and taxed, until the first month of next year.
    EXPECT_EQ(d().获取家族吃粮成员人数(), 4);
    while (g.timeData.获取月() != 12) turn();
    EXPECT_EQ(d().获取家族吃粮成员人数(), 4);
    turn();
    ASSERT_EQ(g.timeData.获取月(), 1);
    EXPECT_EQ(d().获取家族成员成婚年数(daughter), 1);
    EXPECT_EQ(d().获取家族吃粮成员人数(), 3);
    EXPECT_EQ(d().获取家族缴税成员人数(), 3);
    EXPECT_EQ(d().获取家族需容纳成员人数(), 3);
}

}  // namespace
