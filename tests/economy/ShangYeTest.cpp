#include <gtest/gtest.h>

#include "core/GameUIManager.h"
#include "economy/ShangYeManager.h"
#include "persistence/CunDangManager.h"
#include "persistence/Nrbf.h"
#include "support/GameFixture.h"

namespace {

class ShangYeTest : public GameTest {
  protected:
    void SetUp() override { newGame(); }

    ShangYeManager& m() { return g.shangYeManager; }
    ShangYeData& d() { return g.shangYeData; }
    PlayerData& p() { return g.playerData; }
    const std::string& log() { return g.gameUIManager.游戏界面_日志内容显示->text(); }
    std::string promptText() { return prompt() ? prompt()->find("提示_内容")->text() : std::string(); }

    // From the main screen's function row, as a player taps it.
    void openTrading() { g.gameUIManager.游戏界面_功能区->find("控制商业界面显示")->press(); }
    void pressOn(ui::Node* screen, std::string_view button) {
        ui::Node* b = screen->find(button);
        ASSERT_TRUE(b) << button;
        b->press();
    }

    // Founds a house the way a player does, with the silver it takes, and closes the tutorial.
    void found(std::string_view name = "锦记") {
        p().设置玩家白银(500);
        openTrading();
        m().商号开办名称输入框->type(name);
        pressOn(m().无商业界面, "无商业界面_开办商号");
        confirm();
        ASSERT_TRUE(prompt("系统提示框"));
        prompt("系统提示框")->find("关闭")->press();
    }
    // A founded house with its trading screen open.
    void openHouse() {
        found();
        openTrading();
    }
    void openAffairs() {
        openHouse();
        pressOn(m().有商业界面, "控制商号事务界面显示");
    }
    void openCountingHouse() {
        openHouse();
        pressOn(m().有商业界面, "控制商号账房界面显示");
    }
    ui::Node* row(ui::Node* parent, std::string_view templ, int32_t id) {
        return rowWithId(parent->findAll(templ), id);
    }
    void openRelation(int32_t id) {
        openHouse();
        pressOn(m().有商业界面, "控制商号关系界面显示");
        ui::Node* r = row(m().商号关系列表父物体, "商号关系信息条预制体", id);
        ASSERT_TRUE(r);
        r->find("控制商号关系详情界面显示")->press();
    }
    void openShipping(int32_t id) {
        openHouse();
        pressOn(m().有商业界面, "控制商号货仓界面显示");
        pressOn(m().商号货仓界面, "控制商号出货界面显示");
        ui::Node* r = row(m().商号出货列表父物体, "商号出货信息条预制体", id);
        ASSERT_TRUE(r);
        r->find("控制商号出货详情界面显示")->press();
    }
    // A house set up directly, for the monthly rules.
    void house(int32_t 等级, int32_t 雇工, int32_t 原料, int32_t 成品, int32_t 货仓, int64_t 余额) {
        d().开办商业("锦记");
        d().设置商业等级(等级);
        d().设置商业雇工(雇工);
        d().设置商业原料(原料);
        d().设置商业成品(成品);
        d().设置商业货仓等级(货仓);
        d().设置商业账房余额(余额);
    }
};

constexpr std::string_view 辞职 = "商号通知：账房钱财不足支付雇工薪资，商号全体雇工现已辞职！";
constexpr std::string_view 即将不足 = "商号通知：账房钱财即将不足支付雇工薪资，请您及时补充！";
constexpr std::string_view 补料不足 =
    "商号通知：您的商号原料即将消耗为空，账房已无钱财继续自动补充原料，请您补充账房钱财！";
constexpr std::string_view 货仓满载 = "商号通知：您的商号货仓即将满载，现无法进行生产，请您扩容货仓！";

TEST_F(ShangYeTest, FoundingWithExactlyFiveHundredTaels) {
    EXPECT_EQ(g.gameUIManager.游戏界面_功能区->find("控制商业界面显示")->text(), "商号");
    p().设置玩家白银(500);
    openTrading();
    ASSERT_TRUE(m().商业界面->visible());
    EXPECT_TRUE(m().无商业界面->visible());
    EXPECT_FALSE(m().有商业界面->visible());

    m().商号开办名称输入框->type("锦记");
    pressOn(m().无商业界面, "无商业界面_开办商号");
    EXPECT_EQ(promptText(), "您确定要花费白银<color=blue>500</color>两开办商号吗？");
    confirm();
    EXPECT_EQ(p().获取玩家白银(), 0);
    EXPECT_EQ(lastNotice(), "开办完成！");
    EXPECT_FALSE(m().商业界面->visible());
    const auto& h = d().商业数据.at(0);
    EXPECT_EQ(h.商业等级, 1);
    EXPECT_EQ(h.商业名称, "锦记");
    EXPECT_EQ(h.商业原材料, 100);
    EXPECT_EQ(h.货仓等级, 1);
    EXPECT_EQ(h.商业利润提取等级, 3);
    EXPECT_TRUE(h.商业状态);
    EXPECT_EQ(h.商业雇工, 0);
    EXPECT_EQ(h.商业余额, 0);

    ui::Node* tutorial = prompt("系统提示框");
    ASSERT_TRUE(tutorial);
    EXPECT_EQ(tutorial->find("系统提示_标题")->text(), "商号玩法介绍");
    const std::string& t = tutorial->find("系统提示_内容")->text();
    EXPECT_TRUE(t.starts_with("您即将开始经营您的商号，在此之前您需要了解一些关于商号的基本内容\r\n1."));
    EXPECT_TRUE(t.ends_with(
        "\r\n9.您可随时停止经营您的商号，商号将不会继续生产，也不会支出任何费用，并且您可随时恢复经营。"));
    tutorial->find("关闭")->press();

    openTrading();
    EXPECT_FALSE(m().无商业界面->visible());
    EXPECT_TRUE(m().有商业界面->visible());
    EXPECT_EQ(
        m().商号详情界面_内容显示->text(),
        "商号名称：<color=blue>锦记</color>\r\n商号等级：<color=blue>初级商号</color>\r\n"
        "商号雇工：<color=blue>0</color>/<color=blue>10</color>\r\n商号原料：<color=blue>100</color>\r\n"
        "货仓成品：<color=blue>0</color>\r\n货仓等级：<color=blue>1</color>级\r\n"
        "货仓容量：<color=blue>0</color>/<color=blue>20</color>\r\n商号钱财：<color=blue>0</color>文\r\n"
        "商号状态：<color=blue>正在运营</color>");
    openTrading();
    EXPECT_FALSE(m().商业界面->visible());
    EXPECT_FALSE(m().有商业界面->visible());

    // The merchant identity needs a house, and now there is one.
    press("控制角色界面显示");
    press("控制身份界面显示");
    press("身份界面_设置身份_3");
    EXPECT_EQ(lastNotice(), "切换完成！");
    EXPECT_EQ(p().获取玩家身份序号(), 3);
}

TEST_F(ShangYeTest, FoundingRefusalsChangeNothing) {
    struct Case {
        const char* name;
        int64_t silver;
        const char* notice;
    };
    const Case cases[] = {
        {"", 500, "请输入商号名称！"},
        {"", 0, "请输入商号名称！"},  // the name is asked for first
        {"锦记", 499, "您的白银不足！"},
    };
    openTrading();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notice);
        p().设置玩家白银(c.silver);
        m().商号开办名称输入框->type(c.name);
        pressOn(m().无商业界面, "无商业界面_开办商号");
        EXPECT_EQ(lastNotice(), c.notice);
        EXPECT_EQ(prompt(), nullptr);
        EXPECT_EQ(d().获取商业等级(), 0);
        EXPECT_EQ(p().获取玩家白银(), c.silver);
    }

    // The silver is tested again on confirm, just before paying.
    p().设置玩家白银(500);
    m().商号开办名称输入框->type("锦记");
    pressOn(m().无商业界面, "无商业界面_开办商号");
    p().设置玩家白银(499);
    confirm();
    EXPECT_EQ(lastNotice(), "您的白银不足！");
    EXPECT_EQ(d().获取商业等级(), 0);
    EXPECT_EQ(p().获取玩家白银(), 499);
    EXPECT_TRUE(m().商业界面->visible());
    EXPECT_EQ(prompt("系统提示框"), nullptr);
}

TEST_F(ShangYeTest, RenamingCostsTenTaelsAndShowsOnClosing) {
    openHouse();
    pressOn(m().有商业界面, "控制商号更名界面显示");
    ASSERT_TRUE(m().商号更名界面->visible());
    pressOn(m().商号更名界面, "商号界面_更名");
    EXPECT_EQ(lastNotice(), "请输入商号名称！");
    m().商号更名名称输入框->type("瑞蚨祥");
    pressOn(m().商号更名界面, "商号界面_更名");
    EXPECT_EQ(promptText(), "您确定要花费白银<color=blue>10</color>两更改商号名称吗？");
    p().设置玩家白银(9);
    confirm();
    EXPECT_EQ(lastNotice(), "您的白银不足！");
    EXPECT_EQ(d().获取商业名称(), "锦记");

    p().设置玩家白银(10);
    pressOn(m().商号更名界面, "商号界面_更名");
    confirm();
    EXPECT_EQ(lastNotice(), "更名完成！");
    EXPECT_EQ(d().获取商业名称(), "瑞蚨祥");
    EXPECT_EQ(p().获取玩家白银(), 0);
    EXPECT_TRUE(m().商号详情界面_内容显示->text().starts_with("商号名称：<color=blue>锦记</color>"));
    pressOn(m().商号更名界面, "控制商号更名界面显示");
    EXPECT_FALSE(m().商号更名界面->visible());
    EXPECT_TRUE(m().商号详情界面_内容显示->text().starts_with("商号名称：<color=blue>瑞蚨祥</color>"));
}

TEST_F(ShangYeTest, StoppingAndResumingAreFreeAndRepeatable) {
    openHouse();
    ui::Node* toggle = m().有商业界面->find("商号界面_开关商号");
    EXPECT_EQ(toggle->text(), "停办商号");
    toggle->press();
    EXPECT_EQ(promptText(),
              "您确定要停办商号吗？商号将停止所有经营活动，您可随时重新开办，不会再次收取开办费用！");
    cancel();
    EXPECT_TRUE(d().获取商业状态());
    toggle->press();
    confirm();
    EXPECT_EQ(lastNotice(), "停办完成！");
    EXPECT_FALSE(d().获取商业状态());
    EXPECT_TRUE(m().商号详情界面_内容显示->text().ends_with("商号状态：<color=blue>停止运营</color>"));
    EXPECT_EQ(toggle->text(), "重新开办");

    toggle->press();
    EXPECT_EQ(promptText(), "您确定要重新开办商号吗？商号将恢复所有经营活动。");
    confirm();
    EXPECT_EQ(lastNotice(), "重新开办完成！");
    EXPECT_TRUE(d().获取商业状态());
    EXPECT_TRUE(m().商号详情界面_内容显示->text().ends_with("商号状态：<color=blue>正在运营</color>"));
    EXPECT_EQ(p().获取玩家白银(), 0);
}

TEST_F(ShangYeTest, RawMaterialByHandIsPaidByThePlayerEvenWhileStopped) {
    openHouse();
    pressOn(m().有商业界面, "商号界面_补充原料");
    EXPECT_EQ(lastNotice(), "无需补充原料！");
    EXPECT_EQ(prompt(), nullptr);

    d().设置商业原料(37);
    d().设置商业状态(false);
    d().设置商业账房余额(9999);
    pressOn(m().有商业界面, "商号界面_补充原料");
    EXPECT_EQ(promptText(),
              "您确定要花费铜钱<color=blue>3150</color>文补充<color=blue>63%</color>的原料吗？");
    p().设置玩家铜钱(3149);
    confirm();
    EXPECT_EQ(lastNotice(), "您的铜钱不足！");
    EXPECT_EQ(d().获取商业原料(), 37);

    p().设置玩家铜钱(3150);
    pressOn(m().有商业界面, "商号界面_补充原料");
    confirm();
    EXPECT_EQ(lastNotice(), "补充原料完成！");
    EXPECT_EQ(d().获取商业原料(), 100);
    EXPECT_EQ(p().获取玩家铜钱(), 0);
    EXPECT_EQ(d().获取商业账房余额(), 9999);
    EXPECT_NE(m().商号详情界面_内容显示->text().find("商号原料：<color=blue>100</color>"), std::string::npos);
}

TEST_F(ShangYeTest, WagesComeFromTheCountingHouseOrTheWorkersLeave) {
    struct Case {
        int32_t workers;
        int64_t balance;
        bool operating;
        int32_t workersAfter;
        int64_t balanceAfter;
        std::string_view line;  // empty: nothing logged
    };
    const Case cases[] = {
        {5, 499, true, 0, 499, 辞职},
        {5, 500, true, 5, 0, 即将不足},
        {5, 1000, true, 5, 500, ""},
        {0, 0, true, 0, 0, ""},
        {5, 0, false, 5, 0, ""},  // a stopped house pays nothing
        {10, 1999, true, 10, 999, 即将不足},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.workers << " workers, balance " << c.balance);
        house(2, c.workers, 100, 0, 1, c.balance);
        d().设置商业状态(c.operating);
        g.gameUIManager.重置日志内容();
        m().商号账房支出逻辑();
        EXPECT_EQ(d().获取商业雇工(), c.workersAfter);
        EXPECT_EQ(d().获取商业账房余额(), c.balanceAfter);
        if (c.line.empty()) {
            EXPECT_EQ(log(), g.gameUIManager.主界面日志默认内容);
        } else {
            EXPECT_TRUE(log().ends_with(std::string("\r\n").append(c.line))) << log();
        }
    }
    // Without a house nothing is paid or logged.
    d().设置商业等级(0);
    d().设置商业雇工(5);
    d().设置商业账房余额(0);
    m().商号账房支出逻辑();
    EXPECT_EQ(d().获取商业雇工(), 5);
}

TEST_F(ShangYeTest, AutomaticRestockingFillsTheStockFromTheCountingHouse) {
    struct Case {
        bool on;
        bool operating;
        int32_t raw;
        int64_t balance;
        int32_t rawAfter;
        int64_t balanceAfter;
        bool warned;
    };
    const Case cases[] = {
        {true, true, 60, 2000, 100, 0, false},    {true, true, 60, 1999, 60, 1999, false},
        {true, true, 50, 2499, 50, 2499, true},   {true, true, 0, 4999, 0, 4999, true},
        {true, true, 100, 0, 100, 0, false},      {false, true, 60, 9999, 60, 9999, false},
        {true, false, 60, 9999, 60, 9999, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "raw " << c.raw << ", balance " << c.balance);
        house(1, 0, c.raw, 0, 1, c.balance);
        d().设置商业状态(c.operating);
        p().设置自动补料状态(c.on);
        g.gameUIManager.重置日志内容();
        m().商号自动补料逻辑();
        EXPECT_EQ(d().获取商业原料(), c.rawAfter);
        EXPECT_EQ(d().获取商业账房余额(), c.balanceAfter);
        EXPECT_EQ(log().ends_with(补料不足), c.warned);
    }
}

TEST_F(ShangYeTest, ProductionIsWorkersTimesLevelWithinStockAndWarehouse) {
    struct Case {
        int32_t level, workers, raw, goods, warehouse;
        int32_t rawAfter, goodsAfter;
        bool full;
    };
    const Case cases[] = {
        {2, 10, 15, 0, 2, 0, 15, false},     // output 20 limited to the 15 in stock
        {1, 10, 0, 15, 1, 0, 15, true},      // 15 + 10 > 20: full, tested before the stock limits it
        {3, 5, 100, 0, 1, 85, 15, false},    // three pieces per worker at the top level
        {1, 10, 100, 10, 1, 90, 20, false},  // filling the warehouse exactly is allowed
        {1, 10, 10, 0, 1, 0, 10, false},     // output equal to the stock uses it all
        {1, 0, 100, 0, 1, 100, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", workers " << c.workers);
        house(c.level, c.workers, c.raw, c.goods, c.warehouse, 0);
        g.gameUIManager.重置日志内容();
        m().商号生产判断逻辑();
        EXPECT_EQ(d().获取商业原料(), c.rawAfter);
        EXPECT_EQ(d().获取商业成品(), c.goodsAfter);
        EXPECT_EQ(log().ends_with(货仓满载), c.full);
    }
    house(1, 10, 100, 0, 1, 0);
    d().设置商业状态(false);
    m().商号生产判断逻辑();
    EXPECT_EQ(d().获取商业成品(), 0);
}

TEST_F(ShangYeTest, AMonthPaysThenRestocksThenProduces) {
    house(1, 5, 0, 0, 1, 5500);
    p().设置自动补料状态(true);
    turn();
    // Wages 500 leave 5000, which buys a full stock; five pieces are then made from it.
    EXPECT_EQ(d().获取商业账房余额(), 0);
    EXPECT_EQ(d().获取商业原料(), 95);
    EXPECT_EQ(d().获取商业成品(), 5);
    EXPECT_EQ(log().find("商号通知"), std::string::npos);  // the wages were covered when they were due
    // The next month finds the counting house empty.
    turn();
    EXPECT_NE(log().find(辞职), std::string::npos);
    EXPECT_EQ(d().获取商业雇工(), 0);
    EXPECT_EQ(d().获取商业成品(), 5);
}

TEST_F(ShangYeTest, QuotesAreRedrawnInTheFirstMonthByRelation) {
    house(1, 0, 100, 0, 1, 0);
    d().设置商业状态(false);  // the quotes move even while the house is stopped
    const int32_t relations[] = {89, 90, 100, 60, 59, 30, 29, 0};
    for (int32_t i = 0; i < 8; ++i) d().设置商业地方关系(i + 1, relations[i]);

    s.random.strict();
    g.timeData.设置月(2);
    m().商号报价重置逻辑();  // not the first month: no draw at all
    g.timeData.设置月(1);
    s.random.expect(175, 181, 180);
    s.random.expect(175, 211, 210);
    s.random.expect(175, 211, 175);
    s.random.expect(175, 181, 176);
    s.random.expect(160, 171, 170);
    s.random.expect(160, 171, 160);
    s.random.expect(150, 161, 160);
    for (int32_t id = 8; id <= 18; ++id) s.random.expect(150, 161, 150);
    m().商号报价重置逻辑();
    EXPECT_EQ(s.random.remaining(), 0u);
    EXPECT_EQ(d().获取商业地方报价(1), 180);
    EXPECT_EQ(d().获取商业地方报价(2), 210);
    EXPECT_EQ(d().获取商业地方报价(7), 160);
    EXPECT_EQ(d().获取商业地方报价(18), 150);

    d().设置商业等级(0);
    m().商号报价重置逻辑();  // without a house: no draw either
}

TEST_F(ShangYeTest, TheTurnIntoTheNewYearRedrawsTheQuotes) {
    house(1, 0, 100, 0, 1, 0);
    for (auto& place : d().商业地方列表) place.地方关系 = 95;
    g.timeData.设置月(12);
    turn();
    for (const auto& place : d().商业地方列表) {
        EXPECT_GE(place.地方单价, 175);
        EXPECT_LT(place.地方单价, 211);
    }
}

TEST_F(ShangYeTest, UpgradingNeedsSilverAndCommerceSkill) {
    openAffairs();
    ASSERT_TRUE(m().商号事务界面->visible());
    EXPECT_EQ(
        m().商号事务界面_内容显示->text(),
        "商号等级\r\n<color=blue>初级商号</color>\r\n商号雇工\r\n<color=blue>0</color>/<color=blue>10</color>"
        "\r\n自动补充原材料状态\r\n<color=blue>未开启</color>");
    pressOn(m().商号事务界面, "商号事务界面_商号升级");
    EXPECT_EQ(
        promptText(),
        "您确定要花费白银<color=blue>100</color>两升级商号吗？您的商业能力需达到<color=blue>120</color>点，"
        "升级后雇工上限将+10人！");
    p().设置玩家白银(100);
    p().设置玩家商业能力(119);
    confirm();
    EXPECT_EQ(lastNotice(), "您的商业能力不足！");
    EXPECT_EQ(d().获取商业等级(), 1);
    EXPECT_EQ(p().获取玩家白银(), 100);

    p().设置玩家白银(99);
    p().设置玩家商业能力(120);
    pressOn(m().商号事务界面, "商号事务界面_商号升级");
    confirm();
    EXPECT_EQ(lastNotice(), "您的白银不足！");  // silver is tested before the skill

    p().设置玩家白银(100);
    pressOn(m().商号事务界面, "商号事务界面_商号升级");
    confirm();
    EXPECT_EQ(lastNotice(), "升级完成！");
    EXPECT_EQ(d().获取商业等级(), 2);
    EXPECT_EQ(p().获取玩家白银(), 0);
    EXPECT_NE(m().商号事务界面_内容显示->text().find("<color=blue>中级商号</color>"), std::string::npos);
    EXPECT_NE(m().商号事务界面_内容显示->text().find("<color=blue>0</color>/<color=blue>20</color>"),
              std::string::npos);

    pressOn(m().商号事务界面, "商号事务界面_商号升级");
    EXPECT_EQ(
        promptText(),
        "您确定要花费白银<color=blue>300</color>两升级商号吗？您的商业能力需达到<color=blue>240</color>点，"
        "升级后雇工上限将+10人！");
    p().设置玩家白银(300);
    p().设置玩家商业能力(240);
    confirm();
    EXPECT_EQ(d().获取商业等级(), 3);
    pressOn(m().商号事务界面, "商号事务界面_商号升级");
    EXPECT_EQ(lastNotice(), "商号已达到最高等级！");
    EXPECT_EQ(prompt(), nullptr);

    // Closing the affairs screen brings the house text up to date.
    pressOn(m().商号事务界面, "控制商号事务界面显示");
    EXPECT_FALSE(m().商号事务界面->visible());
    EXPECT_NE(m().商号详情界面_内容显示->text().find("<color=blue>高级商号</color>"), std::string::npos);
}

TEST_F(ShangYeTest, HiringIsPaidByThePlayerUpToTheCap) {
    openAffairs();
    d().设置商业账房余额(777);
    pressOn(m().商号事务界面, "商号事务界面_解雇雇工");
    EXPECT_EQ(lastNotice(), "商号没有雇工！");
    EXPECT_EQ(prompt(), nullptr);

    pressOn(m().商号事务界面, "商号事务界面_雇佣雇工");
    EXPECT_EQ(
        promptText(),
        "您确定要花费铜钱<color=blue>100</color>文雇佣1名雇工吗？此雇工每月薪资同上，雇工人数决定生产效率！");
    p().设置玩家铜钱(99);
    confirm();
    EXPECT_EQ(lastNotice(), "您的铜钱不足！");
    EXPECT_EQ(d().获取商业雇工(), 0);

    p().设置玩家铜钱(100);
    pressOn(m().商号事务界面, "商号事务界面_雇佣雇工");
    confirm();
    EXPECT_EQ(lastNotice(), "雇佣完成！");
    EXPECT_EQ(d().获取商业雇工(), 1);
    EXPECT_EQ(p().获取玩家铜钱(), 0);
    EXPECT_EQ(d().获取商业账房余额(), 777);
    EXPECT_NE(m().商号事务界面_内容显示->text().find("<color=blue>1</color>/<color=blue>10</color>"),
              std::string::npos);

    pressOn(m().商号事务界面, "商号事务界面_解雇雇工");
    EXPECT_EQ(promptText(), "您确定要解雇1名雇工吗？");
    confirm();
    EXPECT_EQ(lastNotice(), "解雇完成！");
    EXPECT_EQ(d().获取商业雇工(), 0);

    d().设置商业雇工(10);
    pressOn(m().商号事务界面, "商号事务界面_雇佣雇工");
    EXPECT_EQ(lastNotice(), "商号雇工已达到上限！");
    EXPECT_EQ(prompt(), nullptr);
}

TEST_F(ShangYeTest, TheRestockingSwitchNeedsAWatchedVideoOnce) {
    openAffairs();
    ui::Node* toggle = m().商号事务界面->find("商号事务界面_开启关闭自动补充原材料");
    toggle->press();
    EXPECT_EQ(promptText(),
              "您还没有自动补料权限，您确定要观看广告获取自动补料权限吗？开启自动补料可以在您的原料不足且账房"
              "余额足够"
              "支付原料成本时自动补充。");
    s.ads.watchToEnd = false;
    confirm();
    EXPECT_EQ(s.ads.rewardedRequests, 1);
    EXPECT_FALSE(p().获取自动补料权限());
    EXPECT_FALSE(p().获取自动补料状态());

    s.ads.watchToEnd = true;
    toggle->press();
    confirm();
    EXPECT_EQ(s.ads.rewardedRequests, 2);
    EXPECT_EQ(lastNotice(), "获取权限完成！");
    EXPECT_TRUE(p().获取自动补料权限());
    EXPECT_TRUE(p().获取自动补料状态());
    EXPECT_TRUE(m().商号事务界面_内容显示->text().ends_with("<color=blue>已开启</color>"));

    // From now on the switch flips without a video.
    toggle->press();
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_EQ(lastNotice(), "已关闭！");
    EXPECT_FALSE(p().获取自动补料状态());
    EXPECT_TRUE(m().商号事务界面_内容显示->text().ends_with("<color=blue>未开启</color>"));
    toggle->press();
    EXPECT_EQ(lastNotice(), "已开启！");
    EXPECT_TRUE(p().获取自动补料状态());
    EXPECT_EQ(s.ads.rewardedRequests, 2);
}

TEST_F(ShangYeTest, TheWarehouseGrowsByTwentyPerTaelUpToLevelFiveHundred) {
    openHouse();
    pressOn(m().有商业界面, "控制商号货仓界面显示");
    ASSERT_TRUE(m().商号货仓界面->visible());
    EXPECT_EQ(
        m().商号货仓界面_内容显示->text(),
        "货仓等级\r\n<color=blue>1</color>级\r\n货仓容量\r\n<color=blue>0</color>/<color=blue>20</color>");
    pressOn(m().商号货仓界面, "商号货仓界面_扩容");
    EXPECT_EQ(promptText(), "您确定要花费白银<color=blue>1</color>两扩容货仓容量*<color=blue>20</color>吗？");
    confirm();
    EXPECT_EQ(lastNotice(), "您的白银不足！");
    EXPECT_EQ(d().获取商业货仓等级(), 1);

    p().设置玩家白银(1);
    pressOn(m().商号货仓界面, "商号货仓界面_扩容");
    confirm();
    EXPECT_EQ(lastNotice(), "扩容完成！");
    EXPECT_EQ(p().获取玩家白银(), 0);
    EXPECT_EQ(d().获取商业货仓容量(), 40);
    EXPECT_TRUE(m().商号货仓界面_内容显示->text().ends_with("<color=blue>0</color>/<color=blue>40</color>"));

    d().设置商业货仓等级(500);
    p().设置玩家白银(100);
    pressOn(m().商号货仓界面, "商号货仓界面_扩容");
    EXPECT_EQ(lastNotice(), "货仓等级上限为500级！");
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_EQ(p().获取玩家白银(), 100);
}

TEST_F(ShangYeTest, CountingHouseDepositsAndWithdrawals) {
    openCountingHouse();
    ASSERT_TRUE(m().商号账房界面->visible());
    EXPECT_EQ(m().商号账房界面_内容显示->text(), "商号钱财\r\n<color=blue>0</color>文");
    EXPECT_EQ(m().商号账房数额输入框->mode(), ui::Digits);

    for (const char* amount : {"", "0", "-5", "12a", "99999999999999999999"}) {
        SCOPED_TRACE(amount);
        m().商号账房数额输入框->type(amount);
        for (const char* button : {"商号账房界面_账房存入", "商号账房界面_账房取出"}) {
            pressOn(m().商号账房界面, button);
            EXPECT_EQ(lastNotice(), "请输入铜钱数额！");
            EXPECT_EQ(prompt(), nullptr);
        }
    }

    m().商号账房数额输入框->type("2001");
    pressOn(m().商号账房界面, "商号账房界面_账房存入");
    EXPECT_EQ(promptText(), "您确定要存入账房<color=blue>2001</color>文铜钱吗？");
    confirm();
    EXPECT_EQ(lastNotice(), "您的铜钱不足！");
    EXPECT_EQ(p().获取玩家铜钱(), 2000);

    m().商号账房数额输入框->type("2000");
    pressOn(m().商号账房界面, "商号账房界面_账房存入");
    confirm();
    EXPECT_EQ(lastNotice(), "存入完成！");
    EXPECT_EQ(p().获取玩家铜钱(), 0);
    EXPECT_EQ(d().获取商业账房余额(), 2000);
    EXPECT_EQ(m().商号账房界面_内容显示->text(), "商号钱财\r\n<color=blue>2000</color>文");

    m().商号账房数额输入框->type("2001");
    pressOn(m().商号账房界面, "商号账房界面_账房取出");
    EXPECT_EQ(promptText(), "您确定要从账房取出<color=blue>2001</color>文铜钱吗？");
    confirm();
    EXPECT_EQ(lastNotice(), "账房钱财不足！");
    EXPECT_EQ(d().获取商业账房余额(), 2000);

    m().商号账房数额输入框->type("1500");
    pressOn(m().商号账房界面, "商号账房界面_账房取出");
    confirm();
    EXPECT_EQ(lastNotice(), "取出完成！");
    EXPECT_EQ(d().获取商业账房余额(), 500);
    EXPECT_EQ(p().获取玩家铜钱(), 1500);

    // Closing the counting house brings the house text up to date.
    pressOn(m().商号账房界面, "控制商号账房界面显示");
    EXPECT_NE(m().商号详情界面_内容显示->text().find("商号钱财：<color=blue>500</color>文"),
              std::string::npos);
}

TEST_F(ShangYeTest, TheExtractionRatioIsStoredAndShownAgain) {
    openCountingHouse();
    ui::Node* ratio = m().商号事务界面_提取比例选择框;
    EXPECT_EQ(ratio->selected(), 3);  // a new house's choice
    ratio->choose(0);
    pressOn(m().商号账房界面, "商号账房界面_设置提取比例");
    EXPECT_EQ(lastNotice(), "请选择年收入提取比例！");
    EXPECT_EQ(prompt(), nullptr);

    ratio->choose(5);
    pressOn(m().商号账房界面, "商号账房界面_设置提取比例");
    EXPECT_EQ(promptText(),
              "您确定要将年收入提取比例设置为<color=blue>" + ratio->options()[5] + "</color>吗？");
    confirm();
    EXPECT_EQ(lastNotice(), "设置完成！");
    EXPECT_EQ(d().获取商业提取比例等级(), 5);

    ratio->choose(1);  // changed but never set
    pressOn(m().商号账房界面, "控制商号账房界面显示");
    pressOn(m().有商业界面, "控制商号账房界面显示");
    EXPECT_EQ(ratio->selected(), 5);
}

TEST_F(ShangYeTest, RelationsListAndDonations) {
    openHouse();
    d().设置商业地方关系(4, 95);
    pressOn(m().有商业界面, "控制商号关系界面显示");
    auto rows = m().商号关系列表父物体->findAll("商号关系信息条预制体");
    ASSERT_EQ(rows.size(), 18u);
    EXPECT_EQ(rows[3]->rowId(), 4);
    EXPECT_EQ(cell(rows[3], "商号关系信息条_名称"), "河南");
    EXPECT_EQ(cell(rows[3], "商号关系信息条_关系"), "95");

    rows[3]->find("控制商号关系详情界面显示")->press();
    ASSERT_TRUE(m().商号关系详情界面->visible());
    EXPECT_EQ(m().预操作商号关系序号, 4);
    EXPECT_EQ(m().商号关系详情界面_内容显示->text(),
              "地方名称：<color=blue>河南</color>\r\n地方关系：<color=blue>95</color>");

    p().设置玩家白银(19);
    pressOn(m().商号关系详情界面, "商号关系详情界面_捐献20两");
    EXPECT_EQ(lastNotice(), "您的白银不足！");
    EXPECT_EQ(prompt(), nullptr);

    p().设置玩家白银(20);
    pressOn(m().商号关系详情界面, "商号关系详情界面_捐献20两");
    EXPECT_EQ(promptText(),
              "您确定要捐献白银<color=blue>20</color>两提高地方关系<color=blue>20</color>点吗？地方关系上限为"
              "<color=blue>100</color>点！");
    confirm();
    EXPECT_EQ(lastNotice(), "捐献完成！");
    EXPECT_EQ(p().获取玩家白银(), 0);
    EXPECT_EQ(d().获取商业地方关系(4), 100);
    EXPECT_EQ(m().商号关系详情界面_内容显示->text(),
              "地方名称：<color=blue>河南</color>\r\n地方关系：<color=blue>100</color>");

    // Each variant raises the relation by what it costs; the silver is taken even at the cap.
    const int32_t taels[] = {1, 5, 10};
    p().设置玩家白银(16);
    for (int32_t n : taels) {
        pressOn(m().商号关系详情界面, "商号关系详情界面_捐献" + std::to_string(n) + "两");
        confirm();
    }
    EXPECT_EQ(p().获取玩家白银(), 0);
    EXPECT_EQ(d().获取商业地方关系(4), 100);

    // Back on the list, the row shows the new relation.
    pressOn(m().商号关系详情界面, "控制商号关系详情界面显示");
    EXPECT_FALSE(m().商号关系详情界面->visible());
    ui::Node* henan = row(m().商号关系列表父物体, "商号关系信息条预制体", 4);
    ASSERT_TRUE(henan);
    EXPECT_EQ(cell(henan, "商号关系信息条_关系"), "100");
    EXPECT_EQ(m().商号关系列表父物体->childCount(), 18u);

    pressOn(m().商号关系界面, "控制商号关系界面显示");
    EXPECT_EQ(m().商号关系列表父物体->childCount(), 0u);
}

TEST_F(ShangYeTest, DonationsForAPlaceTheHouseDoesNotKnowTakeNothing) {
    openRelation(2);
    d().商业地方列表.erase(d().商业地方列表.begin() + 1);  // an old save without this place
    p().设置玩家白银(5);
    pressOn(m().商号关系详情界面, "商号关系详情界面_捐献5两");
    confirm();
    EXPECT_EQ(p().获取玩家白银(), 5);
}

TEST_F(ShangYeTest, ShippingSellsAtThePlaceQuoteToThePlayer) {
    d().开办商业("锦记");
    d().设置商业地方报价(12, 175);
    d().设置商业地方关系(12, 40);
    d().设置商业成品(30);
    d().设置商业账房余额(321);
    openTrading();
    pressOn(m().有商业界面, "控制商号货仓界面显示");
    pressOn(m().商号货仓界面, "控制商号出货界面显示");
    ASSERT_TRUE(m().商号出货界面->visible());
    ui::Node* zhejiang = row(m().商号出货列表父物体, "商号出货信息条预制体", 12);
    ASSERT_TRUE(zhejiang);
    EXPECT_EQ(cell(zhejiang, "商号出货信息条_名称"), "浙江");
    EXPECT_EQ(cell(zhejiang, "商号出货信息条_关系"), "40");
    EXPECT_EQ(cell(zhejiang, "商号出货信息条_报价"), "<color=blue>175</color>文");
    zhejiang->find("控制商号出货详情界面显示")->press();
    ASSERT_TRUE(m().商号出货详情界面->visible());
    EXPECT_EQ(m().预操作商号出货序号, 12);
    EXPECT_EQ(m().商号出货详情界面_内容显示->text(),
              "地方名称\r\n<color=blue>浙江</color>\r\n地方关系\r\n<color=blue>40</color>\r\n地方报价\r\n"
              "<color=blue>175</color>文\r\n我的货物\r\n<color=blue>30</color>");

    for (const char* amount : {"", "0", "-1", "x"}) {
        m().商号出货数量输入框->type(amount);
        pressOn(m().商号出货详情界面, "商号出货详情_出货");
        EXPECT_EQ(lastNotice(), "请输入出售的货物数量！");
    }
    m().商号出货数量输入框->type("31");
    pressOn(m().商号出货详情界面, "商号出货详情_出货");
    EXPECT_EQ(lastNotice(), "您的货物不足！");
    EXPECT_EQ(prompt(), nullptr);

    m().商号出货数量输入框->type("10");
    pressOn(m().商号出货详情界面, "商号出货详情_出货");
    EXPECT_EQ(promptText(),
              "您确定要向<color=blue>浙江</color>出售货物*<color=blue>10</"
              "color>件吗？您将获得铜钱<color=blue>1750</"
              "color>文！");
    confirm();
    EXPECT_EQ(lastNotice(), "出货完成！");
    EXPECT_EQ(p().获取玩家铜钱(), 2000 + 1750);
    EXPECT_EQ(d().获取商业成品(), 20);
    EXPECT_EQ(d().获取商业账房余额(), 321);
    EXPECT_EQ(d().获取商业地方报价(12), 175);
    EXPECT_EQ(d().获取商业地方关系(12), 40);
    EXPECT_TRUE(m().商号出货详情界面_内容显示->text().ends_with("我的货物\r\n<color=blue>20</color>"));

    // Every piece may go; closing the details and the list leaves the warehouse text up to date.
    m().商号出货数量输入框->type("20");
    pressOn(m().商号出货详情界面, "商号出货详情_出货");
    confirm();
    EXPECT_EQ(d().获取商业成品(), 0);
    pressOn(m().商号出货详情界面, "控制商号出货详情界面显示");
    EXPECT_FALSE(m().商号出货详情界面->visible());
    EXPECT_EQ(m().商号出货列表父物体->childCount(), 18u);
    pressOn(m().商号出货界面, "控制商号出货界面显示");
    EXPECT_EQ(m().商号出货列表父物体->childCount(), 0u);
    EXPECT_TRUE(m().商号货仓界面_内容显示->text().ends_with("<color=blue>0</color>/<color=blue>20</color>"));
}

TEST_F(ShangYeTest, LookupsOfAMissingPlaceGiveZeroAndChangeNothing) {
    EXPECT_EQ(d().获取商业地方关系(19), 0);
    EXPECT_EQ(d().获取商业地方报价(0), 0);
    d().设置商业地方报价(19, 999);
    d().设置商业地方关系(-1, 50);
    for (const auto& p : d().商业地方列表) {
        EXPECT_LT(p.地方单价, 161);
        EXPECT_EQ(p.地方关系, 0);
    }
    EXPECT_EQ(ShangYeData::返回商业等级名称(0), "");
    EXPECT_EQ(ShangYeData::返回商业等级名称(4), "");
    EXPECT_EQ(ShangYeData::获取商业雇工上限(4), 0);
}

TEST_F(ShangYeTest, TheHouseAndItsPlacesAreSavedAndLoaded) {
    press("保存手动存档_1");
    house(2, 7, 42, 33, 9, 123456789012LL);
    d().设置商业名称("瑞蚨祥");
    d().设置商业收入提取比例(4);
    d().设置商业状态(false);
    d().设置商业地方关系(3, 77);
    d().设置商业地方报价(3, 199);
    g.cunDangManager.游戏中存档();

    newGame("孙", "权", 1, 1);
    EXPECT_EQ(d().获取商业等级(), 0);
    g.cunDangManager.读取存档(1);
    EXPECT_EQ(lastNotice(), "存档读取成功！");
    EXPECT_EQ(d().获取商业等级(), 2);
    EXPECT_EQ(d().获取商业名称(), "瑞蚨祥");
    EXPECT_EQ(d().获取商业雇工(), 7);
    EXPECT_EQ(d().获取商业原料(), 42);
    EXPECT_EQ(d().获取商业成品(), 33);
    EXPECT_EQ(d().获取商业货仓等级(), 9);
    EXPECT_EQ(d().获取商业账房余额(), 123456789012LL);
    EXPECT_EQ(d().获取商业提取比例等级(), 4);
    EXPECT_FALSE(d().获取商业状态());
    ASSERT_EQ(d().商业地方列表.size(), 18u);
    EXPECT_EQ(d().获取商业地方关系(3), 77);
    EXPECT_EQ(d().获取商业地方报价(3), 199);
}

}  // namespace
