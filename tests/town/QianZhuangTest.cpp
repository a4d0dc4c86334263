#include <gtest/gtest.h>

#include <limits>

#include "core/GameUIManager.h"
#include "support/GameFixture.h"
#include "town/XingDongManager.h"

namespace {
constexpr int64_t 最大 = std::numeric_limits<int64_t>::max();
}

class QianZhuangTest : public GameTest {
  protected:
    void SetUp() override { newGame(); }

    XingDongManager& xd() { return g.xingDongManager; }
    int64_t copper() { return g.playerData.获取玩家铜钱(); }
    int64_t silver() { return g.playerData.获取玩家白银(); }
    int64_t deposit() { return g.qianZhuangData.获取钱庄存款(); }

    // From the main screen's function row, as a player taps it.
    void openBank() {
        g.gameUIManager.游戏界面_功能区->find("控制行动界面显示")->press();
        xd().行动界面->find("控制钱庄界面显示")->press();
    }
    void openExchange() {
        openBank();
        xd().钱庄界面->find("控制钱庄银钱兑换界面显示")->press();
    }
    void bank(std::string_view button, std::string_view amount) {
        xd().钱庄界面_数额输入框->type(amount);
        xd().钱庄界面->find(button)->press();
    }
    void exchange(std::string_view button, std::string_view taels) {
        xd().钱庄银钱兑换_数额输入框->type(taels);
        xd().钱庄银钱兑换界面->find(button)->press();
    }
    std::string promptText() { return prompt() ? prompt()->find("提示_内容")->text() : std::string(); }
};

TEST_F(QianZhuangTest, TheBankOpensFromTownActionsWithAnEmptyAmountField) {
    EXPECT_FALSE(xd().行动界面->visible());
    g.gameUIManager.游戏界面_功能区->find("控制行动界面显示")->press();
    EXPECT_TRUE(xd().行动界面->visible());
    EXPECT_EQ(g.gameUIManager.游戏界面_功能区->find("控制行动界面显示")->text(), "行动");

    xd().行动界面->find("控制钱庄界面显示")->press();
    ASSERT_TRUE(xd().钱庄界面->visible());
    EXPECT_EQ(xd().钱庄界面_内容显示->text(), "存款:<color=blue>0</color>文");
    EXPECT_EQ(xd().钱庄界面_数额输入框->mode(), ui::Digits);

    xd().钱庄界面_数额输入框->type("123");
    xd().钱庄界面->find("控制钱庄界面显示")->press();
    EXPECT_FALSE(xd().钱庄界面->visible());
    press("控制钱庄界面显示");
    EXPECT_EQ(xd().钱庄界面_数额输入框->text(), "");
    xd().行动界面->find("控制行动界面显示")->press();
    EXPECT_FALSE(xd().行动界面->visible());
}

TEST_F(QianZhuangTest, DepositAndWithdrawTakeEffectAtOnce) {
    openBank();
    bank("钱庄界面_存款", "500");
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_EQ(lastNotice(), "存入完成！");
    EXPECT_EQ(copper(), 1500);
    EXPECT_EQ(deposit(), 500);
    EXPECT_EQ(xd().钱庄界面_内容显示->text(), "存款:<color=blue>500</color>文");

    bank("钱庄界面_存款", "1500");  // every last coin may go in
    EXPECT_EQ(copper(), 0);
    EXPECT_EQ(deposit(), 2000);

    bank("钱庄界面_取款", "2000");
    EXPECT_EQ(lastNotice(), "取出完成！");
    EXPECT_EQ(copper(), 2000);
    EXPECT_EQ(deposit(), 0);
    EXPECT_EQ(xd().钱庄界面_内容显示->text(), "存款:<color=blue>0</color>文");
}

TEST_F(QianZhuangTest, RefusedDepositsAndWithdrawalsChangeNothing) {
    g.qianZhuangData.设置钱庄存款(300);
    openBank();
    struct Case {
        const char* button;
        const char* amount;
        const char* notice;
    };
    const Case cases[] = {
        {"钱庄界面_存款", "", "请输入数额！"},
        {"钱庄界面_存款", "0", "请输入数额！"},
        {"钱庄界面_存款", "-5", "请输入数额！"},
        {"钱庄界面_存款", "12a", "请输入数额！"},
        {"钱庄界面_存款", "1.5", "请输入数额！"},  // refused whole, never read as 15
        {"钱庄界面_存款", "+5", "请输入数额！"},
        {"钱庄界面_存款", "99999999999999999999", "请输入数额！"},  // does not fit 64 bits
        {"钱庄界面_存款", "2001", "您的铜钱不足！"},
        {"钱庄界面_取款", "", "请输入数额！"},
        {"钱庄界面_取款", "0", "请输入数额！"},
        {"钱庄界面_取款", "301", "您的存款不足！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.amount);
        bank(c.button, c.amount);
        EXPECT_EQ(lastNotice(), c.notice);
        EXPECT_EQ(copper(), 2000);
        EXPECT_EQ(deposit(), 300);
        EXPECT_EQ(prompt(), nullptr);
    }
}

TEST_F(QianZhuangTest, ExchangeScreenShowsTheRateAndKeepsItsField) {
    openExchange();
    ASSERT_TRUE(xd().钱庄银钱兑换界面->visible());
    EXPECT_EQ(xd().钱庄银钱兑换_内容显示->text(),
              "当前兑换比例\r\n白银<color=blue>1</color>两=铜钱<color=blue>1000</color>文");
    xd().钱庄银钱兑换_数额输入框->type("7");
    g.qianZhuangData.设置钱庄存款(44);
    g.qianZhuangData.设置钱庄银钱兑换比例(1013);
    press("控制钱庄银钱兑换界面显示");
    EXPECT_FALSE(xd().钱庄银钱兑换界面->visible());
    EXPECT_EQ(xd().钱庄界面_内容显示->text(),
              "存款:<color=blue>44</color>文");  // back on a fresh bank screen
    press("控制钱庄银钱兑换界面显示");
    EXPECT_EQ(xd().钱庄银钱兑换_数额输入框->text(), "7");
    EXPECT_EQ(xd().钱庄银钱兑换_内容显示->text(),
              "当前兑换比例\r\n白银<color=blue>1</color>两=铜钱<color=blue>1013</color>文");
}

TEST_F(QianZhuangTest, BuyingAndSellingSilverWithTheFee) {
    struct Case {
        const char* button;
        int32_t rate;
        const char* taels;
        const char* prompt;
        int64_t copper, silver;  // after confirming, from 2000 copper and 5 taels
    };
    const Case cases[] = {
        {"钱庄银钱兑换_兑换白银", 1000, "1",
         "您将花费铜钱<color=blue>1010</color>文(含手续费<color=blue>10</color>文)兑换白银<color=blue>1</"
         "color>两！",
         990, 6},
        {"钱庄银钱兑换_兑换白银", 1013, "0001",  // the amount is read as a number
         "您将花费铜钱<color=blue>1023</color>文(含手续费<color=blue>10</color>文)兑换白银<color=blue>1</"
         "color>两！",
         977, 6},
        {"钱庄银钱兑换_兑换铜钱", 1000, "1",
         "您将花费白银<color=blue>1</color>两兑换铜钱<color=blue>990</color>文(手续费<color=blue>10</color>"
         "文已除外)！",
         2990, 4},
        {"钱庄银钱兑换_兑换铜钱", 1013, "5",
         "您将花费白银<color=blue>5</color>两兑换铜钱<color=blue>5015</color>文(手续费<color=blue>50</color>"
         "文已除外)！",
         7015, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prompt);
        g.playerData.设置玩家铜钱(2000);
        g.playerData.设置玩家白银(5);
        g.qianZhuangData.设置钱庄银钱兑换比例(c.rate);
        if (!xd().钱庄银钱兑换界面->visible()) openExchange();
        exchange(c.button, c.taels);
        EXPECT_EQ(promptText(), c.prompt);
        EXPECT_EQ(copper(), 2000);  // nothing happens before the player confirms
        confirm();
        EXPECT_EQ(lastNotice(), "兑换完成！");
        EXPECT_EQ(copper(), c.copper);
        EXPECT_EQ(silver(), c.silver);
    }

    g.playerData.设置玩家铜钱(3069);
    g.qianZhuangData.设置钱庄银钱兑换比例(1013);
    exchange("钱庄银钱兑换_兑换白银", "3");
    EXPECT_EQ(promptText(),
              "您将花费铜钱<color=blue>3069</color>文(含手续费<color=blue>30</"
              "color>文)兑换白银<color=blue>3</color>两！");
    confirm();
    EXPECT_EQ(copper(), 0);  // exactly enough
    EXPECT_EQ(silver(), 3);
}

TEST_F(QianZhuangTest, RefusedExchangesChangeNothing) {
    openExchange();
    g.playerData.设置玩家铜钱(1009);
    g.playerData.设置玩家白银(2);
    struct Case {
        const char* button;
        const char* taels;
        bool prompts;
        const char* notice;
    };
    const Case cases[] = {
        {"钱庄银钱兑换_兑换白银", "", false, "请输入白银数额！"},
        {"钱庄银钱兑换_兑换白银", "0", false, "请输入白银数额！"},
        {"钱庄银钱兑换_兑换铜钱", "-1", false, "请输入白银数额！"},
        // S × rate, fee included, past 64 bits is refused like any other bad amount.
        {"钱庄银钱兑换_兑换白银", "9223372036854775", false, "请输入白银数额！"},
        {"钱庄银钱兑换_兑换铜钱", "9223372036854775807", false, "请输入白银数额！"},
        {"钱庄银钱兑换_兑换白银", "1", true, "您的铜钱不足！"},  // 1010 needed, 1009 held
        {"钱庄银钱兑换_兑换铜钱", "3", true, "您的白银不足！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.taels);
        exchange(c.button, c.taels);
        if (c.prompts) {
            ASSERT_NE(prompt(), nullptr);
            confirm();
        }
        EXPECT_EQ(prompt(), nullptr);
        EXPECT_EQ(lastNotice(), c.notice);
        EXPECT_EQ(copper(), 1009);
        EXPECT_EQ(silver(), 2);
    }

    // Cancelled: nothing at all.
    exchange("钱庄银钱兑换_兑换铜钱", "1");
    size_t before = notices().size();
    cancel();
    EXPECT_EQ(notices().size(), before);
    EXPECT_EQ(copper(), 1009);
    EXPECT_EQ(silver(), 2);
}

TEST_F(QianZhuangTest, ConfirmingPaysTheAmountAskedAboutAtTheRateOfThen) {
    openExchange();
    exchange("钱庄银钱兑换_兑换白银", "1");
    ASSERT_NE(prompt(), nullptr);
    g.qianZhuangData.设置钱庄银钱兑换比例(1200);
    // The prompt holds the taels asked about: the field emptied behind it changes nothing.
    xd().钱庄银钱兑换_数额输入框->type("");
    confirm();
    EXPECT_EQ(copper(), 2000 - 1212);
    EXPECT_EQ(silver(), 1);
}

TEST_F(QianZhuangTest, MonthlyInterestFromTenThousandUp) {
    struct Case {
        int64_t before, after;
    };
    const Case cases[] = {{0, 0},         {9999, 9999},   {10000, 10005},
                          {10039, 10044}, {20000, 20010}, {最大 - 1, 最大}};
    for (const auto& c : cases) {
        g.qianZhuangData.设置钱庄存款(c.before);
        turn();
        EXPECT_EQ(deposit(), c.after) << c.before;
    }
}

TEST_F(QianZhuangTest, TheRateDriftsInElevenMonthsOfAHundredAndOne) {
    struct Case {
        int32_t rate;
        std::vector<int64_t> draws;  // chance, direction, size, and the reset when it leaves its band
        int32_t after;
    };
    const Case cases[] = {
        {1000, {11}, 1000},
        {1000, {100}, 1000},
        {1000, {10, 1, 7}, 1007},
        {1000, {0, 2, 14}, 986},
        {1185, {0, 1, 14}, 1199},
        {1195, {5, 1, 7, 975}, 975},
        {1190, {5, 1, 10, 1000}, 1000},
        {812, {3, 2, 12, 950}, 950},
        {815, {3, 2, 14}, 801},
    };
    const int64_t ranges[][2] = {{0, 101}, {1, 3}, {5, 15}, {950, 1001}};
    s.random.strict();
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rate << " " << c.draws.size());
        g.qianZhuangData.设置钱庄银钱兑换比例(c.rate);
        g.gameUIManager.重置日志内容();
        for (size_t i = 0; i < c.draws.size(); ++i) s.random.expect(ranges[i][0], ranges[i][1], c.draws[i]);
        xd().钱庄银钱比例波动逻辑();
        EXPECT_EQ(s.random.remaining(), 0u);
        EXPECT_EQ(g.qianZhuangData.获取钱庄银钱兑换比例(), c.after);
        const std::string& log = g.gameUIManager.游戏界面_日志内容显示->text();
        if (c.draws.size() == 1) {
            EXPECT_EQ(log, g.gameUIManager.主界面日志默认内容);
        } else {
            EXPECT_TRUE(log.ends_with("\r\n钱庄通知：当前银钱比例发生波动，您可前往钱庄界面查看！")) << log;
        }
    }
}
