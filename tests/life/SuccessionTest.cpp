// Succession: the heir list, the estate division and the family rebuilt around the heir.

#include <gtest/gtest.h>

#include "core/GameUIManager.h"
#include "core/PlayerManager.h"
#include "support/GameFixture.h"

namespace {

class SuccessionTest : public GameTest {
  protected:
    void SetUp() override {
        newGame("赵", "远", 1, 1);
        press("保存手动存档_1");
        g.timeData.设置年(1700);
        g.timeData.设置月(6);
        g.playerData.设置玩家年龄(57);
    }
    JiaZuData& d() { return g.jiaZuData; }
    PlayerData& p() { return g.playerData; }
    int32_t add(int32_t 关系, int32_t 年龄, std::string_view 名 = "甲", int32_t 年 = 1680, int32_t 月 = 5) {
        d().新增家族成员(关系 == 3 ? "钱" : "赵", 名, 年龄, 500, 60, 10, 20, 30, 40, 100, 关系, 年, 月);
        return d().家族成员列表.back().序号;
    }
    void die() {
        p().设置玩家健康值(0);
        g.playerManager.玩家逝世检测逻辑();
    }
    std::vector<ui::Node*> heirRows() { return g.playerManager.继承列表父物体->findAll("继承界面_继承"); }
    void succeedBy(int32_t id) {
        press("控制继承界面显示");
        for (auto* b : heirRows()) {
            if (b->parent()->rowId() == id) {
                b->press();
                return confirm();
            }
        }
        FAIL() << "no heir row " << id;
    }
    const 家族成员属性* byName(std::string_view 名) {
        for (const auto& m : d().家族成员列表) {
            if (m.名称 == 名) return &m;
        }
        return nullptr;
    }
};

TEST_F(SuccessionTest, OnlyLivingAdultSonsAndBrothersMayInherit) {
    add(4, 18, "甲");
    add(4, 17, "乙");
    add(5, 25, "丙");
    add(7, 40, "丁");
    const int32_t 死 = add(6, 50, "戊");
    d().查找成员(死)->状态 = false;
    die();
    press("控制继承界面显示");
    auto rows = heirRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(cell(rows[0], "继承信息条_姓名"), "赵甲");
    EXPECT_EQ(cell(rows[0], "继承信息条_年龄"), "18岁");
    EXPECT_EQ(cell(rows[0], "继承信息条_关系"), "子");
    EXPECT_EQ(cell(rows[1], "继承信息条_关系"), "弟");
    // The columns have their headings, and each cell is read out under its own.
    const ui::Node* 表头 = g.playerManager.继承界面->find("继承列表父物体_表头");
    ASSERT_NE(表头, nullptr);
    ASSERT_EQ(表头->childCount(), 3u);
    EXPECT_EQ(表头->child(0).text(), "姓名");
    EXPECT_EQ(表头->child(1).text(), "年龄");
    EXPECT_EQ(表头->child(2).text(), "关系");
    EXPECT_EQ(rows[1]->child(1).accessibleName(), "年龄 40岁");
    EXPECT_FALSE(g.playerManager.继承界面_空列表提示->visible());
    rows[1]->press();
    EXPECT_EQ(prompt()->find("提示_内容")->text(), "您确定要让【<color=blue>弟</color>】赵丁继承吗？");
}

TEST_F(SuccessionTest, AnOnlySonTakesOverWithoutDivision) {
    const int32_t 妻 = add(3, 50, "静");
    const int32_t 子 = add(4, 30, "承", 1670, 3);
    add(6, 60, "兄");
    g.qianZhuangData.设置钱庄存款(5000);
    p().设置玩家白银(100);
    p().设置玩家功勋值(10);
    const int32_t 政治 = p().获取玩家政治能力();
    d().新增怀孕(妻, 1, 4);
    g.jiuYeData.设置就业序号(2);
    g.jiuYeData.设置就业等级(3);
    g.jiuYeData.设置可否工作状态(false);
    g.rongYuData.新增荣誉("秀才", "康熙三年通过县试，荣获秀才。", 2, 1, 0, false);
    g.rongYuData.新增荣誉("状元", "康熙九年通过殿试，荣获状元。", 3, 0, 3000, true);
    p().设置玩家荣誉序号(g.rongYuData.荣誉列表.back().序号);
    p().新增生平("考中状元！");
    const std::string 生平 = p().获取玩家生平内容();
    die();
    succeedBy(子);

    EXPECT_EQ(lastNotice(), "继承完成！");
    EXPECT_FALSE(g.playerManager.逝世界面->visible());
    EXPECT_FALSE(g.playerManager.继承界面->visible());
    // No division: the deposit stays in the bank and nothing is logged.
    EXPECT_EQ(g.qianZhuangData.获取钱庄存款(), 5000);
    EXPECT_EQ(p().获取玩家白银(), 100);
    EXPECT_EQ(g.gameUIManager.游戏界面_日志内容显示->text().find("遗产分割"), std::string::npos);

    // The player is the heir now, with six tenths of the father's skills on top of his own.
    EXPECT_EQ(p().获取玩家姓名(), "赵承");
    EXPECT_EQ(p().获取玩家年龄(), 30);
    EXPECT_TRUE(p().获取玩家状态());
    EXPECT_EQ(p().获取玩家心情值(), 80);
    EXPECT_EQ(p().获取玩家政治能力(), 20 + static_cast<int32_t>(static_cast<float>(政治) * 0.6f));
    EXPECT_EQ(p().获取玩家功勋值(), 8);
    EXPECT_EQ(p().获取玩家荣誉序号(), 0);
    EXPECT_EQ(p().获取玩家出生年份(), 1670);
    EXPECT_EQ(g.jiuYeData.获取就业序号(), 0);
    EXPECT_EQ(g.jiuYeData.获取就业等级(), 0);
    EXPECT_TRUE(g.jiuYeData.获取可否工作状态());
    EXPECT_NE(p().获取玩家生平内容().find("你继承了家业！"), std::string::npos);
    EXPECT_EQ(p().获取玩家生平内容().find("考中状元！"), std::string::npos);

    // The lineage keeps the father's life; his honours of one generation are gone.
    ASSERT_EQ(d().家族世系列表.size(), 1u);
    EXPECT_EQ(d().家族世系列表[0].姓名, "赵远");
    EXPECT_EQ(d().家族世系列表[0].终年, 57);
    EXPECT_EQ(d().家族世系列表[0].逝世年份, 1700);
    EXPECT_NE(d().家族世系列表[0].生平介绍.find("考中状元！"), std::string::npos);
    EXPECT_EQ(d().家族世系列表[0].生平介绍.rfind(生平, 0), 0u);
    EXPECT_NE(d().家族世系列表[0].生平介绍.find("你逝世了！"), std::string::npos);
    ASSERT_EQ(g.rongYuData.荣誉列表.size(), 1u);
    EXPECT_FALSE(g.rongYuData.荣誉列表[0].本代获得状态);

    // Father and mother are the dead player and his wife; wife, brothers and pregnancies are gone.
    EXPECT_TRUE(d().怀孕列表.empty());
    ASSERT_EQ(d().家族成员列表.size(), 2u);
    const auto& 父 = d().家族成员列表[0];
    EXPECT_EQ(父.关系序号, 1);
    EXPECT_EQ(父.姓氏 + 父.名称, "赵远");
    EXPECT_FALSE(父.状态);
    EXPECT_EQ(父.逝世年份, 1700);
    const auto& 母 = d().家族成员列表[1];
    EXPECT_EQ(母.关系序号, 2);
    EXPECT_EQ(母.姓氏 + 母.名称, "钱静");
    EXPECT_EQ(母.年龄, 50);
}

TEST_F(SuccessionTest, OtherSonsTakeTheirShareAndBecomeBrothersByBirth) {
    const int32_t 长 = add(4, 30, "长", 1670, 3);
    add(4, 30, "同", 1670, 3);  // born the same month as the heir: a younger brother
    add(4, 33, "兄", 1667, 1);
    add(5, 20, "妹", 1680, 1);
    g.qianZhuangData.设置钱庄存款(1000);
    p().设置玩家铜钱(9000);
    p().设置玩家白银(50);
    g.nongYeData.新增土地(2, 4);
    g.nongYeData.新增土地(3, 10);
    g.fangChanData.新增房产(2, 1, 1, 0);
    g.fangChanData.新增房产(3, 1, 1, 0);
    die();
    succeedBy(长);

    // Three sons: k = 2, shares of a tenth each.
    EXPECT_EQ(g.qianZhuangData.获取钱庄存款(), 0);
    EXPECT_EQ(p().获取玩家铜钱(), 9000);  // 10000 with the deposit, less a tenth
    EXPECT_EQ(p().获取玩家白银(), 45);
    EXPECT_EQ(g.nongYeData.获取土地总亩数(), 13);
    ASSERT_EQ(g.nongYeData.土地列表.size(), 2u);
    EXPECT_EQ(g.nongYeData.土地列表[0].土地亩数, 3);
    EXPECT_EQ(g.fangChanData.房产列表.size(), 3u);  // (3 - 1) × 0.1 rounds down to none
    EXPECT_NE(g.gameUIManager.游戏界面_日志内容显示->text().find(
                  "系统通知：钱庄钱财已取出，经过遗产分割，您的兄弟一共分走了铜钱<color=blue>1000</"
                  "color>文、白银<color="
                  "blue>5</color>两、农田<color=blue>1</color>亩、房产<color=blue>0</color>栋！"),
              std::string::npos);

    EXPECT_EQ(byName("同")->关系序号, 7);
    EXPECT_EQ(byName("兄")->关系序号, 6);
    EXPECT_EQ(byName("妹")->关系序号, 9);
}

TEST_F(SuccessionTest, TheMainResidenceIsNeverDivided) {
    const int32_t 长 = add(4, 30, "长");
    for (int i = 0; i < 10; ++i) add(4, 20 + i, "子");  // eleven sons: shares at their caps
    for (int i = 0; i < 10; ++i) g.fangChanData.新增房产(2, 1, 1, 0);
    p().设置玩家铜钱(1000);
    die();
    succeedBy(长);
    EXPECT_EQ(p().获取玩家铜钱(), 500);
    // (11 - 1) × 0.3 = 3 houses go, the main residence (the first) stays.
    EXPECT_EQ(g.fangChanData.房产列表.size(), 8u);
    EXPECT_EQ(g.fangChanData.房产列表[0].序号, d().获取家族主要房产序号());
}

TEST_F(SuccessionTest, ABrotherTakesOverWithoutTheDeadPlayersWifeAndChildren) {
    add(3, 50, "静");
    add(4, 12, "幼");
    const int32_t 弟 = add(7, 50, "弟");
    const std::string 父名 = d().家族成员列表[0].姓氏 + d().家族成员列表[0].名称;
    die();
    succeedBy(弟);
    ASSERT_EQ(d().家族成员列表.size(), 2u);
    EXPECT_EQ(d().家族成员列表[0].姓氏 + d().家族成员列表[0].名称, 父名);  // the parents stay
    EXPECT_EQ(d().家族成员列表[1].关系序号, 2);
}

TEST_F(SuccessionTest, AMarriedHeirBringsHisWifeAndChild) {
    const int32_t 子 = add(4, 30, "承", 1670, 3);
    d().查找成员(子)->成婚状态 = true;
    d().查找成员(子)->成婚年份 = 3;
    die();
    press("控制继承界面显示");
    heirRows()[0]->press();
    s.random.strict();
    s.random.expect(0, 91, 1);    // the wife's surname
    s.random.expect(0, 43, 0);    // her given name
    s.random.expect(28, 33, 29);  // her age
    s.random.expect(500, 521, 510);
    s.random.expect(50, 101, 88);
    s.random.expect(1, 13, 7);  // her birth month
    s.random.expect(1, 3, 1);   // a son
    s.random.expect(0, 73, 0);
    s.random.expect(756, 1020, 800);
    s.random.expect(1, 13, 2);  // his birth month (aged 2: never married)
    s.random.expect(4, 6, 5);   // two years' training at the family's level
    confirm();
    EXPECT_EQ(s.random.remaining(), 0u);
    ASSERT_EQ(d().家族成员列表.size(), 4u);
    const auto* 妻 = &d().家族成员列表[2];
    EXPECT_EQ(妻->名称, "静");
    EXPECT_EQ(妻->关系序号, 3);
    EXPECT_EQ(妻->年龄, 29);
    EXPECT_EQ(妻->魅力值, 88);
    EXPECT_EQ(妻->出生年份, 1700 - 29);
    const auto& 孙 = d().家族成员列表[3];
    EXPECT_EQ(孙.关系序号, 4);
    EXPECT_EQ(孙.年龄, 2);
    EXPECT_EQ(孙.生命值, 800);
    EXPECT_EQ(孙.能力值, 10);
    EXPECT_EQ(孙.出生年份, 1698);
}

}  // namespace
