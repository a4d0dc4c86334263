#include <gtest/gtest.h>

#include "core/GameUIManager.h"
#include "core/RewardManager.h"
#include "family/JiaZuNames.h"
#include "support/GameFixture.h"

using NewGameTest = GameTest;

namespace {
// Scripts every draw of a new game, in the order the holders make them.
void scriptNewGame(ScriptedRandom& r) {
    r.expect(720, 876, 800);     // lifespan
    r.expect(30, 41, 31);        // agriculture
    r.expect(30, 41, 32);        // commerce
    r.expect(30, 41, 33);        // conduct
    r.expect(30, 41, 34);        // politics
    r.expect(18, 21, 19);        // age
    r.expect(1, 13, 7);          // birth month
    r.expect(2500, 3001, 3000);  // county population: the top of the range can be drawn
    r.expect(80, 101, 81);       // county agriculture
    r.expect(80, 101, 82);       // county commerce
    r.expect(80, 101, 100);      // county public support
    r.expect(3000, 3800, 3799);  // county farmland
    for (int place = 1; place <= 18; ++place) {
        r.expect(4500000, 5000000, 4600000 + place);
        r.expect(40000, 50000, 41000 + place);
        r.expect(90, 101, 91);    // army morale
        r.expect(120, 145, 121);  // agriculture
        r.expect(120, 145, 122);  // commerce
        r.expect(90, 101, 92);    // public support
        r.expect(90, 101, 93);    // public order
    }
    for (int place = 1; place <= 18; ++place) r.expect(140, 161, 139 + place);  // trading quotes
    r.expect(0, 73, 72);      // father's given name: the last entry can be drawn
    r.expect(45, 51, 50);     // father's age
    r.expect(240, 432, 300);  // father's lifespan
    r.expect(0, 91, 0);       // mother's surname
    r.expect(0, 43, 1);       // mother's given name
    r.expect(45, 51, 46);     // mother's age
    r.expect(240, 432, 400);  // mother's lifespan
    r.expect(1, 13, 3);       // father's birth month
    r.expect(1, 13, 12);      // mother's birth month
}
}  // namespace

TEST_F(NewGameTest, ValuesAndDrawOrder) {
    fillCreation("赵", "远", 1, 10);
    press("角色创建_完成");
    s.random.strict();
    scriptNewGame(s.random);
    confirm();
    EXPECT_EQ(s.random.remaining(), 0u);

    const auto& p = g.playerData.玩家数据.at(0);
    EXPECT_EQ(p.姓氏, "赵");
    EXPECT_EQ(p.名称, "远");
    EXPECT_EQ(p.生命值, 800);
    EXPECT_EQ(p.农业能力, 31);
    EXPECT_EQ(p.商业能力, 32);
    EXPECT_EQ(p.处世能力, 33);
    EXPECT_EQ(p.政治能力, 34);
    EXPECT_EQ(p.年龄, 19);
    EXPECT_EQ(p.健康值, 100);
    EXPECT_EQ(p.心情值, 100);
    EXPECT_EQ(p.铜钱, 2000);
    EXPECT_EQ(p.白银, 0);
    EXPECT_EQ(p.粮食, 1200);
    EXPECT_EQ(p.学业点, 12);
    EXPECT_EQ(p.科举阶段序号, 1);
    EXPECT_TRUE(p.科举考试状态);
    EXPECT_TRUE(p.可否当官状态);
    EXPECT_TRUE(p.状态);
    EXPECT_TRUE(p.礼包码1状态 && p.礼包码2状态 && p.礼包码3状态);
    EXPECT_FALSE(p.快速到达权限 || p.自动学习权限 || p.自动学习状态 || p.自动补料状态 || p.自动补料权限 ||
                 p.自动处理权限 || p.自动处理状态 || p.自动种田权限 || p.自动种田状态);
    EXPECT_EQ(p.位置序号, 10);  // the birthplace index is the place id
    EXPECT_EQ(p.出生年份, 1662 - 19);
    EXPECT_EQ(p.出生月份, 7);
    EXPECT_EQ(g.rewardManager.推送次数, 8);

    ASSERT_EQ(g.guanZhiData.官职数据.size(), 1u);
    EXPECT_EQ(g.guanZhiData.获取官职人口(), 3000);
    EXPECT_EQ(g.guanZhiData.获取官职农业值(), 81);
    EXPECT_EQ(g.guanZhiData.获取官职商业值(), 82);
    EXPECT_EQ(g.guanZhiData.获取官职民心值(), 100);
    EXPECT_EQ(g.guanZhiData.获取官职农田亩数(), 3799);
    ASSERT_EQ(g.guoJiaData.国家数据.size(), 1u);
    EXPECT_EQ(g.guoJiaData.获取国家赋税等级序号(), 3);
    ASSERT_EQ(g.qianZhuangData.钱庄数据.size(), 1u);
    EXPECT_EQ(g.qianZhuangData.获取钱庄存款(), 0);
    EXPECT_EQ(g.qianZhuangData.获取钱庄银钱兑换比例(), 1000);
    ASSERT_EQ(g.liangPuData.粮铺数据.size(), 1u);
    EXPECT_EQ(g.liangPuData.获取粮食价格(), 2);
    EXPECT_EQ(g.liangPuData.获取涨价剩余期限(), 0);
    ASSERT_EQ(g.guanFuData.官府数据.size(), 1u);
    EXPECT_EQ(g.guanFuData.获取未缴纳赋税(), 0);
    EXPECT_EQ(g.guanFuData.获取剩余期限(), 0);

    ASSERT_EQ(g.diFangData.地方列表.size(), 18u);
    EXPECT_EQ(g.diFangData.获取地方名称(1), "直隶");
    EXPECT_EQ(g.diFangData.获取地方名称(18), "甘肃");
    EXPECT_EQ(g.diFangData.获取地方人口(10), 4600010);
    EXPECT_EQ(g.diFangData.获取地方兵力(10), 41010);
    EXPECT_EQ(g.diFangData.获取地方关系值(10), 0);

    ASSERT_EQ(g.shangYeData.商业数据.size(), 1u);
    EXPECT_EQ(g.shangYeData.获取商业等级(), 0);
    ASSERT_EQ(g.shangYeData.商业地方列表.size(), 18u);
    EXPECT_EQ(g.shangYeData.商业地方列表[0].序号, 1);
    EXPECT_EQ(g.shangYeData.获取商业地方报价(1), 140);
    EXPECT_EQ(g.shangYeData.获取商业地方报价(18), 157);
    EXPECT_EQ(g.shangYeData.获取商业地方关系(18), 0);

    const auto& members = g.jiaZuData.家族成员列表;
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].序号, 1);
    EXPECT_EQ(members[0].姓氏, "赵");
    EXPECT_EQ(members[0].名称, 男名库内容.back());
    EXPECT_EQ(members[0].关系序号, 1);
    EXPECT_EQ(members[0].出生年份, 1662 - 50);
    EXPECT_EQ(members[0].出生月份, 3);
    EXPECT_EQ(members[1].序号, 2);
    EXPECT_EQ(members[1].姓氏, 姓氏库内容.front());
    EXPECT_EQ(members[1].名称, 女名库内容[1]);
    EXPECT_EQ(members[1].生命值, 400);
    EXPECT_EQ(members[1].出生月份, 12);
    EXPECT_EQ(g.jiaZuData.获取家族存世年份(), 1);
    EXPECT_EQ(g.jiaZuData.获取家族主要房产序号(), 1);

    // The family took ids 1 and 2; the next member would get 3.
    EXPECT_EQ(g.playerData.游戏序号基数数据.at(0).家族成员序号基数, 3);
    EXPECT_EQ(g.playerData.获取玩家生平内容(),
              "康熙<color=blue>1</color>年 "
              "<color=blue>1662</color>年<color=blue>1</color>月(<color=blue>19</color>岁)"
              "\r\n<color=blue>你开始探索人生！</color>\r\n");
}

TEST_F(NewGameTest, RandomValuesStayInTheirRanges) {
    for (int i = 0; i < 30; ++i) {
        newGame();
        const auto& p = g.playerData.玩家数据.at(0);
        ASSERT_GE(p.年龄, 18);
        ASSERT_LE(p.年龄, 20);
        ASSERT_GE(p.生命值, 720);
        ASSERT_LE(p.生命值, 875);
        for (int skill : {p.农业能力, p.商业能力, p.处世能力, p.政治能力}) {
            ASSERT_GE(skill, 30);
            ASSERT_LE(skill, 40);
        }
        ASSERT_GE(p.出生年份, 1642);
        ASSERT_LE(p.出生年份, 1644);
        for (const auto& m : g.jiaZuData.家族成员列表) {
            ASSERT_GE(m.年龄, 45);
            ASSERT_LE(m.年龄, 50);
        }
    }
}

TEST_F(NewGameTest, CreationChecksInOrderAndEachStopsTheRest) {
    struct Case {
        const char* 姓;
        const char* 名;
        int 家境;
        int 出生地;
        const char* notice;
    };
    const Case cases[] = {
        {"", "", 0, 0, "请输入姓氏！"},  // everything missing: the surname is reported first
        {"", "远", 1, 3, "请输入姓氏！"},
        {"赵", "", 0, 0, "请输入名称！"},
        {"赌", "博", 0, 0, "包含敏感词！"},  // the full name is tested, before the drop-downs
        {"赵", "远", 0, 0, "请选择家境！"},
        {"赵", "远", 2, 0, "请选择出生地！"},
        // Mark-up, even split over the two fields, and line breaks are refused as the filter refuses.
        {"<col", "or=x>", 1, 1, "包含敏感词！"},
        {"赵", "</co>", 1, 1, "包含敏感词！"},
        {"赵", "远\r\n", 1, 1, "包含敏感词！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notice);
        TestServices fresh;
        Game game(fresh.services());
        game.gameUIManager.控制角色创建界面显示();
        game.gameUIManager.角色创建_姓氏输入框->type(c.姓);
        game.gameUIManager.角色创建_名称输入框->type(c.名);
        game.gameUIManager.角色创建_家境选择框->choose(c.家境);
        game.gameUIManager.角色创建_出生地选择框->choose(c.出生地);
        game.ui().get("角色创建_完成").press();
        auto toasts = game.gameUIManager.系统画布->findAll("弹出提示预制体");
        std::erase_if(toasts, [](ui::Node* n) { return n->kind() == ui::Kind::Template; });
        ASSERT_EQ(toasts.size(), 1u);
        EXPECT_EQ(toasts[0]->child(0).text(), c.notice);
        EXPECT_TRUE(game.gameUIManager.系统画布->findAll("提示对话框").empty());
        EXPECT_TRUE(game.gameUIManager.角色创建界面->visible());
        EXPECT_EQ(game.gameUIManager.角色创建_姓氏输入框->text(), c.姓);
    }
}

TEST_F(NewGameTest, OnlyTheExactFullNameIsRefused) {
    fillCreation("大赌", "博", 1, 1);
    press("角色创建_完成");
    EXPECT_TRUE(notices().empty());
    ASSERT_TRUE(prompt());
    EXPECT_EQ(prompt()->find("提示_内容")->text(), "您确定准备好了吗？");
}

TEST_F(NewGameTest, CancellingThePromptChangesNothing) {
    fillCreation("赵", "远", 1, 5);
    press("角色创建_完成");
    size_t draws = s.random.log().size();
    cancel();
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_EQ(s.random.log().size(), draws);
    EXPECT_TRUE(g.gameUIManager.角色创建界面->visible());
    EXPECT_FALSE(g.gameUIManager.游戏主界面->visible());
    EXPECT_EQ(g.playerData.获取玩家姓名(), "");
}

TEST_F(NewGameTest, ConfirmingStartsTheGameOnTheMainScreen) {
    newGame("钱", "礼", 1, 5);
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_FALSE(g.gameUIManager.角色创建界面->visible());
    EXPECT_FALSE(g.gameUIManager.开始界面->visible());
    EXPECT_TRUE(g.gameUIManager.游戏主界面->visible());
    EXPECT_EQ(g.playerData.获取玩家姓名(), "钱礼");
    EXPECT_EQ(g.playerData.获取玩家铜钱(), 2000);
    EXPECT_EQ(s.ads.interstitials, 0);
    EXPECT_EQ(g.gameUIManager.游戏界面_日志内容显示->text(), g.gameUIManager.主界面日志默认内容);
}

TEST_F(NewGameTest, TheWealthyBackgroundGivesCopperAndAnInterstitial) {
    fillCreation("钱", "礼", 2, 5);
    press("角色创建_完成");
    EXPECT_EQ(prompt()->find("提示_内容")->text(),
              "您确定准备好了吗？您选择的是富裕家境，您将观看5s的过场广告。");
    confirm();
    EXPECT_EQ(g.playerData.获取玩家铜钱(), 3000);
    EXPECT_EQ(s.ads.interstitials, 1);
}

TEST_F(NewGameTest, ANewGameDiscardsThePreviousOne) {
    newGame("赵", "远", 1, 3);
    g.playerData.设置玩家铜钱(99);
    g.playerData.获取家族成员序号基数();
    g.qianZhuangData.设置钱庄存款(50000);
    g.guoJiaData.设置国家皇帝信任值(60);
    g.guanZhiData.设置官职府库储银(7);
    g.liangPuData.设置粮食价格(9);
    g.liangPuData.设置涨价剩余期限(5);
    g.guanFuData.设置未缴纳赋税(300);
    g.guanFuData.设置剩余期限(4);
    g.shangYeData.开办商业("旧号");
    g.shangYeData.设置商业地方关系(2, 70);
    turn(5);
    g.gameUIManager.游戏主界面->hide();
    g.gameUIManager.开始界面->show();
    newGame("孙", "权", 1, 4);
    EXPECT_EQ(g.playerData.获取玩家铜钱(), 2000);
    EXPECT_EQ(g.timeData.获取月(), 1);
    EXPECT_EQ(g.jiaZuData.家族成员列表.size(), 2u);
    EXPECT_EQ(g.jiaZuData.家族成员列表[0].序号, 1);
    EXPECT_EQ(g.playerData.获取玩家位置序号(), 4);
    EXPECT_EQ(g.qianZhuangData.获取钱庄存款(), 0);
    EXPECT_EQ(g.guoJiaData.获取国家皇帝信任值(), 0);
    EXPECT_EQ(g.guanZhiData.获取官职府库储银(), 200000);
    EXPECT_EQ(g.liangPuData.获取粮食价格(), 2);
    EXPECT_EQ(g.liangPuData.获取涨价剩余期限(), 0);
    EXPECT_EQ(g.guanFuData.获取未缴纳赋税(), 0);
    EXPECT_EQ(g.guanFuData.获取剩余期限(), 0);
    EXPECT_EQ(g.shangYeData.获取商业等级(), 0);
    EXPECT_EQ(g.shangYeData.获取商业名称(), "");
    EXPECT_EQ(g.shangYeData.获取商业地方关系(2), 0);
}
