// The grain shop with its moving price, and the tax office with the commoner's yearly tax.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameUIManager.h"
#include "core/Text.h"
#include "support/GameFixture.h"
#include "town/XingDongManager.h"

namespace {

class LiangPuGuanFuTest : public GameTest {
  protected:
    void SetUp() override { newGame(); }

    XingDongManager& xd() { return g.xingDongManager; }
    int64_t copper() { return g.playerData.获取玩家铜钱(); }
    int64_t grain() { return g.playerData.获取玩家粮食(); }
    int32_t price() { return g.liangPuData.获取粮食价格(); }
    int32_t riseLeft() { return g.liangPuData.获取涨价剩余期限(); }
    int64_t unpaid() { return g.guanFuData.获取未缴纳赋税(); }
    int32_t monthsLeft() { return g.guanFuData.获取剩余期限(); }
    const std::string& log() { return g.gameUIManager.游戏界面_日志内容显示->text(); }
    std::string promptText() { return prompt() ? prompt()->find("提示_内容")->text() : std::string(); }

    // From the main screen's function row, as a player taps it.
    void openTown(std::string_view entry) {
        g.gameUIManager.游戏界面_功能区->find("控制行动界面显示")->press();
        xd().行动界面->find(entry)->press();
    }
    void buy(std::string_view catties) {
        xd().粮铺界面_粮食输入框->type(catties);
        xd().粮铺界面->find("粮铺界面_购买粮食")->press();
    }
    void pay() { xd().官府界面->find("官府界面_缴纳赋税")->press(); }

    // One month of the tax office: the levy, then the due-date check, as the turn runs them.
    void taxMonth(int32_t 月) {
        g.timeData.设置月(月);
        xd().赋税发放逻辑();
        xd().赋税检测逻辑();
    }
    void addMember(int32_t 关系序号) {
        g.jiaZuData.新增家族成员("赵", "某", 20, 400, 50, 30, 30, 30, 30, 50, 关系序号, 1642, 1);
    }
};

constexpr std::string_view 核算日志 = "官府通知：今年赋税已核算完成，请您及时前往官府缴纳赋税。";
constexpr std::string_view 免税日志 = "官府通知：天子隆恩，免除今年赋税(不包含土地农作物税)！";
constexpr std::string_view 涨价日志 = "粮铺通知：粮食价格开始上涨。";
constexpr std::string_view 平稳日志 = "粮铺通知：粮食价格恢复平稳。";

bool has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// --- grain shop --------------------------------------------------------------------------------------

TEST_F(LiangPuGuanFuTest, GrainShopShowsTheGrainAndThePriceAndBuysAfterAConfirm) {
    openTown("控制粮铺界面显示");
    ASSERT_TRUE(xd().粮铺界面->visible());
    EXPECT_EQ(xd().粮铺内容显示->text(),
              "我的粮食\r\n<color=blue>1200</color>斤\r\n粮食价格\r\n<color=blue>2</color>文/斤");
    EXPECT_EQ(xd().粮铺界面_粮食输入框->mode(), ui::Digits);

    buy("300");
    EXPECT_EQ(promptText(), "您将花费铜钱<color=blue>600</color>文购买<color=blue>300</color>斤粮食！");
    EXPECT_EQ(copper(), 2000);  // nothing happens before the player confirms
    confirm();
    EXPECT_EQ(lastNotice(), "购买粮食完成！");
    EXPECT_EQ(copper(), 1400);
    EXPECT_EQ(grain(), 1500);
    EXPECT_EQ(xd().粮铺内容显示->text(),
              "我的粮食\r\n<color=blue>1500</color>斤\r\n粮食价格\r\n<color=blue>2</color>文/斤");

    // During a rise, every last coin may go on grain.
    g.liangPuData.设置粮食价格(7);
    buy("200");
    EXPECT_EQ(promptText(), "您将花费铜钱<color=blue>1400</color>文购买<color=blue>200</color>斤粮食！");
    confirm();
    EXPECT_EQ(copper(), 0);
    EXPECT_EQ(grain(), 1700);

    press("控制粮铺界面显示");
    EXPECT_FALSE(xd().粮铺界面->visible());
}

TEST_F(LiangPuGuanFuTest, RefusedPurchasesChangeNothing) {
    openTown("控制粮铺界面显示");
    struct Case {
        const char* catties;
        bool prompts;
        const char* notice;
    };
    const Case cases[] = {
        {"", false, "请输入粮食斤数！"},
        {"0", false, "请输入粮食斤数！"},
        {"-3", false, "请输入粮食斤数！"},
        {"4611686018427387904", false, "请输入粮食斤数！"},  // the cost would not fit 64 bits
        {"1001", true, "您的铜钱不足！"},                    // 2002 needed, 2000 held
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.catties);
        buy(c.catties);
        if (c.prompts) {
            ASSERT_NE(prompt(), nullptr);
            confirm();
        }
        EXPECT_EQ(prompt(), nullptr);
        EXPECT_EQ(lastNotice(), c.notice);
        EXPECT_EQ(copper(), 2000);
        EXPECT_EQ(grain(), 1200);
    }

    // A cancelled prompt.
    buy("10");
    cancel();
    EXPECT_EQ(copper(), 2000);
    EXPECT_EQ(grain(), 1200);
}

TEST_F(LiangPuGuanFuTest, ConfirmingBuysTheCattiesAskedAboutAtThePriceOfThatMoment) {
    openTown("控制粮铺界面显示");
    buy("100");
    g.liangPuData.设置粮食价格(9);
    // The prompt holds the catties asked about: the field emptied behind it changes nothing.
    xd().粮铺界面_粮食输入框->type("");
    confirm();
    EXPECT_EQ(copper(), 1100);
    EXPECT_EQ(grain(), 1300);
}

TEST_F(LiangPuGuanFuTest, ARiseDrawnWithATermOfFourLastsThreeTurnsAfterTheOneItStartsIn) {
    s.random.strict();
    s.random.expect(0, 80, 3);  // the highest draw that starts a rise
    s.random.expect(5, 11, 10);
    s.random.expect(4, 13, 4);
    xd().粮价跌涨逻辑();
    EXPECT_EQ(price(), 10);
    EXPECT_EQ(riseLeft(), 3);
    EXPECT_TRUE(log().ends_with(涨价日志));
    for (int left : {2, 1}) {
        s.random.expect(0, 80, 79);
        xd().粮价跌涨逻辑();
        EXPECT_EQ(price(), 10);
        EXPECT_EQ(riseLeft(), left);
    }
    EXPECT_FALSE(has(log(), 平稳日志));
    s.random.expect(0, 80, 4);  // no new rise
    xd().粮价跌涨逻辑();
    EXPECT_EQ(price(), 2);
    EXPECT_EQ(riseLeft(), 0);
    EXPECT_TRUE(log().ends_with(平稳日志));

    // A calm month draws once and changes nothing.
    const std::string before = log();
    s.random.expect(0, 80, 40);
    xd().粮价跌涨逻辑();
    EXPECT_EQ(price(), 2);
    EXPECT_EQ(log(), before);
    EXPECT_EQ(s.random.remaining(), 0u);
}

TEST_F(LiangPuGuanFuTest, ANewRiseReplacesOneStillRunning) {
    g.liangPuData.设置粮食价格(10);
    g.liangPuData.设置涨价剩余期限(11);
    s.random.strict();
    s.random.expect(0, 80, 0);
    s.random.expect(5, 11, 5);
    s.random.expect(4, 13, 12);
    xd().粮价跌涨逻辑();
    EXPECT_EQ(price(), 5);
    EXPECT_EQ(riseLeft(), 11);
}

// --- tax office --------------------------------------------------------------------------------------

TEST_F(LiangPuGuanFuTest, TheLevyIsForCommonersInTheFirstMonthUnlessTheEmperorRemitsIt) {
    struct Case {
        const char* what;
        int32_t month;
        int32_t post;
        std::vector<int64_t> draws;
        int64_t unpaid;
        int32_t monthsLeft;
        std::string_view logLine;
    };
    // The new game's household: the player, his father and his mother.
    const Case cases[] = {
        {"levied", 1, 0, {6}, 300, 10, 核算日志},      {"remitted", 1, 0, {5}, 77, 3, 免税日志},
        {"remitted at 0", 1, 0, {0}, 77, 3, 免税日志}, {"not the first month", 2, 0, {}, 77, 3, {}},
        {"an official", 1, 3, {}, 77, 3, {}},          {"levied at 100", 1, 0, {100}, 300, 10, 核算日志},
    };
    s.random.strict();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g.gameUIManager.重置日志内容();
        g.timeData.设置月(c.month);
        g.playerData.设置玩家官职序号(c.post);
        g.guanFuData.设置未缴纳赋税(77);  // last year's, replaced by a new levy
        g.guanFuData.设置剩余期限(3);
        for (int64_t d : c.draws) s.random.expect(0, 101, d);
        xd().赋税发放逻辑();
        EXPECT_EQ(s.random.remaining(), 0u);
        EXPECT_EQ(unpaid(), c.unpaid);
        EXPECT_EQ(monthsLeft(), c.monthsLeft);
        if (c.logLine.empty()) {
            EXPECT_EQ(log(), g.gameUIManager.主界面日志默认内容);
        } else {
            EXPECT_TRUE(log().ends_with(c.logLine)) << log();
        }
    }
}

TEST_F(LiangPuGuanFuTest, EveryoneInTheHouseholdPaysAHundred) {
    addMember(3);  // a wife
    addMember(4);  // an unmarried son
    addMember(7);  // a younger brother lives elsewhere
    addMember(5);
    g.jiaZuData.家族成员列表.back().状态 = false;  // a daughter who died
    s.random.expect(0, 101, 50);
    taxMonth(1);
    EXPECT_EQ(unpaid(), 500);  // the player, father, mother, wife and son; no land yet
}

TEST_F(LiangPuGuanFuTest, UnpaidTaxIsCollectedByForceWithAFifthOnTopInTheEleventhMonth) {
    s.random.expect(0, 101, 50);
    taxMonth(1);
    EXPECT_EQ(monthsLeft(), 9);  // the check runs in the levy's own turn
    for (int32_t 月 = 2; 月 <= 10; ++月) taxMonth(月);
    EXPECT_EQ(unpaid(), 300);
    EXPECT_EQ(monthsLeft(), 0);
    EXPECT_EQ(copper(), 2000);
    taxMonth(11);
    EXPECT_EQ(copper(), 2000 - 360);
    EXPECT_EQ(unpaid(), 0);
    EXPECT_EQ(monthsLeft(), 0);
    EXPECT_TRUE(
        log().ends_with("官府通知：由于您未能按期缴纳赋税，已强制征收赋税<color=blue>300</color>文，"
                        "同时处罚<color=blue>60</color>文！"))
        << log();
    const std::string before = log();
    taxMonth(12);  // nothing owed: nothing happens
    EXPECT_EQ(copper(), 2000 - 360);
    EXPECT_EQ(log(), before);
}

TEST_F(LiangPuGuanFuTest, TheFineIsAFifthInSinglePrecisionAndTheCopperMayGoBelowZero) {
    struct Case {
        int64_t unpaid, copper, fine;
    };
    const Case cases[] = {
        {1100, 500, 220},
        {4, 0, 0},  // 0.8 with the fraction dropped
        {5, 0, 1},
        {16777219, 0, 3355444},  // a float holds 16777220; in double precision the fine would be 3355443
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unpaid);
        g.playerData.设置玩家铜钱(c.copper);
        g.guanFuData.设置未缴纳赋税(c.unpaid);
        g.guanFuData.设置剩余期限(0);
        xd().赋税检测逻辑();
        EXPECT_EQ(copper(), c.copper - c.unpaid - c.fine);
        EXPECT_EQ(unpaid(), 0);
        EXPECT_TRUE(log().ends_with(text::连接("已强制征收赋税<color=blue>", c.unpaid,
                                               "</color>文，同时处罚<color=blue>", c.fine, "</color>文！")));
    }
}

TEST_F(LiangPuGuanFuTest, PayingTheTaxAtTheOffice) {
    openTown("控制官府界面显示");
    ASSERT_TRUE(xd().官府界面->visible());
    EXPECT_EQ(xd().官府界面内容显示->text(),
              "未缴纳赋税\r\n<color=blue>0</color>文\r\n剩余期限\r\n<color=blue>0</color>个月");
    pay();
    EXPECT_EQ(lastNotice(), "当前没有待缴赋税！");

    // Levied in January; in March the player takes office and still owes it.
    s.random.expect(0, 101, 50);
    taxMonth(1);
    taxMonth(2);
    taxMonth(3);
    g.playerData.设置玩家官职序号(1);
    g.playerData.设置玩家铜钱(299);
    press("控制官府界面显示");
    press("控制官府界面显示");
    EXPECT_EQ(xd().官府界面内容显示->text(),
              "未缴纳赋税\r\n<color=blue>300</color>文\r\n剩余期限\r\n<color=blue>7</color>个月");
    pay();
    EXPECT_EQ(lastNotice(), "您的铜钱不足！");  // no part payment
    EXPECT_EQ(copper(), 299);
    EXPECT_EQ(unpaid(), 300);
    EXPECT_EQ(monthsLeft(), 7);

    g.playerData.设置玩家铜钱(300);
    pay();
    EXPECT_EQ(prompt(), nullptr);  // paid at once
    EXPECT_EQ(lastNotice(), "赋税缴纳完成！");
    EXPECT_EQ(copper(), 0);
    EXPECT_EQ(unpaid(), 0);
    EXPECT_EQ(monthsLeft(), 0);
    EXPECT_EQ(xd().官府界面内容显示->text(),
              "未缴纳赋税\r\n<color=blue>0</color>文\r\n剩余期限\r\n<color=blue>0</color>个月");

    // An official is not levied here the next January: no draw at all.
    s.random.strict();
    taxMonth(1);
    EXPECT_EQ(unpaid(), 0);
}

TEST_F(LiangPuGuanFuTest, TheJanuaryTurnLeviesAndCountsTheFirstMonthDown) {
    g.timeData.设置月(12);
    turn();
    // Six draws in a hundred and one remit the year's tax; either way the turn is consistent.
    if (has(log(), 免税日志)) {
        EXPECT_EQ(unpaid(), 0);
    } else {
        EXPECT_TRUE(has(log(), 核算日志)) << log();
        EXPECT_EQ(unpaid(), 300);
        EXPECT_EQ(monthsLeft(), 9);
    }
}

}  // namespace

// A tax paid in time is plain tax in the account book; only the forced collection carries a fine.
TEST_F(LiangPuGuanFuTest, TheAccountBookHasTheTaxPaidInTimeApartFromTheForcedCollection) {
    g.zhangBenData.重置();
    const auto 本年 = [this](账目来源 s) { return g.zhangBenData.本年[s]; };
    g.guanFuData.设置未缴纳赋税(300);
    g.guanFuData.设置剩余期限(5);
    openTown("控制官府界面显示");
    pay();
    EXPECT_EQ(本年(账目来源::赋税).铜钱出, 300);
    EXPECT_EQ(本年(账目来源::赋税罚款), 账目{});

    g.timeData.设置月(3);
    g.guanFuData.设置未缴纳赋税(300);
    g.guanFuData.设置剩余期限(0);
    turn();
    EXPECT_EQ(本年(账目来源::赋税罚款).铜钱出, 360);
    EXPECT_EQ(本年(账目来源::赋税).铜钱出, 300);

    press("控制官府界面显示");
    press("控制行动界面显示");
    press("控制快进报告界面显示");
    press("快进报告界面_查看本年");
    const std::string& 报告 = node("快进报告界面_内容显示").text();
    EXPECT_TRUE(has(报告, "\r\n赋税：铜钱<color=blue>-300</color>文")) << 报告;
    EXPECT_TRUE(has(报告, "\r\n赋税罚款：铜钱<color=blue>-360</color>文")) << 报告;
}
