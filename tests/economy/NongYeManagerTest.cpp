// Farmland: the plots, planting by plot, all at once and automatically, and the harvest.

#include <gtest/gtest.h>

#include "core/GameUIManager.h"
#include "core/TimeManager.h"
#include "economy/NongYeFixture.h"

namespace {
std::string 蓝(int64_t v) { return "<color=blue>" + std::to_string(v) + "</color>"; }
}  // namespace

TEST_F(NongYeTest, TheFarmOpensFromTheMainScreenAndListsEveryPlot) {
    auto* button = g.gameUIManager.游戏界面_功能区->find("控制农业界面显示");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->text(), "农田");
    button->press();
    ASSERT_TRUE(nm().农业界面->visible());
    EXPECT_EQ(nm().农业界面_总亩数显示->text(), "土地总亩数\r\n<color=blue>0</color>亩");
    EXPECT_TRUE(plotRows().empty());
    button->press();

    加地(5, 3, 1);
    加地(2, 4, 0, 2);
    nd().新增土地(5, 2);  // joins the first plot
    button->press();
    EXPECT_EQ(nm().农业界面_总亩数显示->text(), "土地总亩数\r\n<color=blue>9</color>亩");
    auto rows = plotRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->rowId(), 5);
    EXPECT_EQ(rows[1]->rowId(), 2);
    EXPECT_EQ(cell(rows[0], "农业信息条_所在地"), "陕西");
    EXPECT_EQ(cell(rows[0], "农业信息条_农业值"), std::to_string(g.diFangData.获取地方农业值(5)));
    EXPECT_EQ(cell(rows[0], "农业信息条_亩数"), "<color=blue>5</color>亩");
    EXPECT_EQ(cell(rows[0], "农业信息条_农作物"), "水稻");
    EXPECT_EQ(cell(rows[1], "农业信息条_农作物"), "未耕种");

    button->press();
    EXPECT_FALSE(nm().农业界面->visible());
    EXPECT_EQ(nm().农业列表父物体->childCount(), 0u);
}

TEST_F(NongYeTest, TappingAPlotShowsItsDetails) {
    加地(6, 3, 0, 1);
    设置农业值(6, 131);
    openPlot(6);
    EXPECT_EQ(g.gameUIManager.统一序号, 6);
    EXPECT_EQ(nm().预操作土地号, 6);
    ASSERT_TRUE(nm().农业详情界面->visible());
    EXPECT_EQ(nm().农业详情内容显示->text(),
              "土地所在地：<color=blue>四川</color>\r\n所在地农业值：<color=blue>131</color>\r\n"
              "土地亩数：<color=blue>3</color>亩\r\n当前农作物：<color=blue>未耕种</color>\r\n"
              "上一次农作物：<color=blue>水稻</color>");
    nm().农业详情界面->find("控制农业详情界面显示")->press();
    EXPECT_FALSE(nm().农业详情界面->visible());
}

TEST_F(NongYeTest, PlantingWheatCostsTwentyAMuCheckedOnConfirm) {
    加地(3, 3);
    openPlot(3);
    p().设置玩家铜钱(59);
    press("农业详情_种植小麦");
    EXPECT_EQ(promptText(), "您将花费<color=blue>60</color>文用于小麦种植成本！");
    confirm();
    EXPECT_EQ(lastNotice(), "您的铜钱不足！");
    EXPECT_EQ(p().获取玩家铜钱(), 59);
    EXPECT_EQ(nd().获取土地当前农作物序号(3), 0);

    p().设置玩家铜钱(60);
    press("农业详情_种植小麦");
    confirm();
    EXPECT_EQ(lastNotice(), "种植小麦完成！");
    EXPECT_EQ(p().获取玩家铜钱(), 0);
    EXPECT_EQ(nd().获取土地当前农作物序号(3), 2);
    EXPECT_NE(nm().农业详情内容显示->text().find("当前农作物：<color=blue>小麦</color>"), std::string::npos);

    // Closing the details brings the list up to date.
    nm().农业详情界面->find("控制农业详情界面显示")->press();
    EXPECT_EQ(cell(plotRows().at(0), "农业信息条_农作物"), "小麦");

    // A planted plot takes nothing more, by either button.
    p().设置玩家铜钱(1000);
    openPlot(3);
    for (const char* b : {"农业详情_种植小麦", "农业详情_种植水稻", "农业详情_轮作种植"}) {
        press(b);
        EXPECT_EQ(lastNotice(), "已种植农作物，不可重复种植！") << b;
        EXPECT_EQ(prompt(), nullptr) << b;
    }
    EXPECT_EQ(p().获取玩家铜钱(), 1000);
}

TEST_F(NongYeTest, PlantingRiceCostsFiftyAMuAndCancellingChangesNothing) {
    加地(8, 4);
    openPlot(8);
    press("农业详情_种植水稻");
    EXPECT_EQ(promptText(), "您将花费<color=blue>200</color>文用于水稻种植成本！");
    cancel();
    EXPECT_EQ(p().获取玩家铜钱(), 2000);
    EXPECT_EQ(nd().获取土地当前农作物序号(8), 0);

    press("农业详情_种植水稻");
    p().设置玩家铜钱(199);  // spent elsewhere while the prompt was up
    confirm();
    EXPECT_EQ(lastNotice(), "您的铜钱不足！");
    p().设置玩家铜钱(200);
    press("农业详情_种植水稻");
    confirm();
    EXPECT_EQ(lastNotice(), "种植水稻完成！");
    EXPECT_EQ(nd().获取土地当前农作物序号(8), 1);
    EXPECT_EQ(p().获取玩家铜钱(), 0);
}

TEST_F(NongYeTest, RotationOnOnePlotSowsTheOtherCrop) {
    struct Case {
        int32_t 上次;
        const char* 提示;
        int32_t 种下;
        int64_t 铜钱;
    };
    const Case cases[] = {
        {1, "您将花费<color=blue>40</color>文用于小麦种植成本！", 2, 1960},
        {2, "您将花费<color=blue>100</color>文用于水稻种植成本！", 1, 1900},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.上次);
        nd().土地列表.clear();
        p().设置玩家铜钱(2000);
        加地(4, 2, 0, c.上次);
        openPlot(4);
        press("农业详情_轮作种植");
        EXPECT_EQ(promptText(), c.提示);
        confirm();
        EXPECT_EQ(nd().获取土地当前农作物序号(4), c.种下);
        EXPECT_EQ(p().获取玩家铜钱(), c.铜钱);
        nm().农业详情界面->find("控制农业详情界面显示")->press();
    }

    nd().土地列表.clear();
    加地(4, 2);
    openPlot(4);
    press("农业详情_轮作种植");
    EXPECT_EQ(lastNotice(), "您还没有种植过农作物！");
    EXPECT_EQ(prompt(), nullptr);
}

TEST_F(NongYeTest, OneClickPlantsEveryIdlePlot) {
    openOneClick();
    ASSERT_TRUE(nm().一键种植界面->visible());
    for (const char* b : {"一键种植_种植小麦", "一键种植_种植水稻"}) {
        nm().一键种植界面->find(b)->press();
        EXPECT_EQ(lastNotice(), "没有未种植农作物的土地！");
    }
    nm().一键种植界面->find("一键种植_轮作种植")->press();
    EXPECT_EQ(lastNotice(), "没有可轮作种植的土地！");
    EXPECT_EQ(prompt(), nullptr);

    加地(1, 3);
    加地(2, 4, 1);  // growing already: neither counted nor charged
    加地(3, 5, 0, 2);
    nm().一键种植界面->find("一键种植_种植水稻")->press();
    EXPECT_EQ(promptText(), "您将花费<color=blue>400</color>文用于<color=blue>8</color>亩水稻种植成本！");
    p().设置玩家铜钱(399);
    confirm();
    EXPECT_EQ(lastNotice(), "您的铜钱不足！");
    EXPECT_EQ(nd().获取土地当前农作物序号(1), 0);

    p().设置玩家铜钱(500);
    nm().一键种植界面->find("一键种植_种植小麦")->press();
    EXPECT_EQ(promptText(), "您将花费<color=blue>160</color>文用于<color=blue>8</color>亩小麦种植成本！");
    confirm();
    EXPECT_EQ(lastNotice(), "种植小麦完成！");
    EXPECT_EQ(p().获取玩家铜钱(), 340);
    EXPECT_EQ(nd().获取土地当前农作物序号(1), 2);
    EXPECT_EQ(nd().获取土地当前农作物序号(2), 1);
    EXPECT_EQ(nd().获取土地当前农作物序号(3), 2);

    // Closing the sheet rebuilds the plot list underneath.
    nm().一键种植界面->find("控制一键种植界面显示")->press();
    EXPECT_FALSE(nm().一键种植界面->visible());
    EXPECT_EQ(cell(plotRows().at(0), "农业信息条_农作物"), "小麦");
}

TEST_F(NongYeTest, OneClickRotationSkipsLandNeverHarvested) {
    加地(1, 3, 0, 1);  // rice last: wheat now
    加地(2, 4, 0, 2);  // wheat last: rice now
    加地(3, 5);        // never harvested: left alone
    加地(4, 6, 2, 1);  // growing
    openOneClick();
    nm().一键种植界面->find("一键种植_轮作种植")->press();
    EXPECT_EQ(
        promptText(),
        "您将种植<color=blue>4</color>亩水稻，<color=blue>3</color>亩小麦，总成本为铜钱<color=blue>260</"
        "color>文！");
    p().设置玩家铜钱(259);
    confirm();
    EXPECT_EQ(lastNotice(), "您的铜钱不足！");
    p().设置玩家铜钱(260);
    nm().一键种植界面->find("一键种植_轮作种植")->press();
    confirm();
    EXPECT_EQ(lastNotice(), "轮作种植完成！");
    EXPECT_EQ(p().获取玩家铜钱(), 0);
    EXPECT_EQ(nd().获取土地当前农作物序号(1), 2);
    EXPECT_EQ(nd().获取土地当前农作物序号(2), 1);
    EXPECT_EQ(nd().获取土地当前农作物序号(3), 0);
    EXPECT_EQ(nd().获取土地当前农作物序号(4), 2);

    // Everything rotatable was sown meanwhile: the confirm finds nothing left to do.
    nd().查找土地(1)->当前农作物序号 = 0;
    nm().一键种植界面->find("一键种植_轮作种植")->press();
    nd().查找土地(1)->当前农作物序号 = 2;
    confirm();
    EXPECT_EQ(lastNotice(), "没有可轮作种植的土地！");
    EXPECT_EQ(p().获取玩家铜钱(), 0);
}

TEST_F(NongYeTest, ThePermissionComesFromAWatchedVideoAndSwitchesPlantingOn) {
    openAuto();
    ASSERT_TRUE(nm().自动种植界面->visible());
    EXPECT_EQ(nm().自动种植界面内容显示->text(),
              "自动种田状态\r\n<color=blue>未开启</color>\r\n自动种田类型\r\n<color=blue>未选择类型</color>");
    auto& 类型 = *nm().自动种植类型选择框;
    ASSERT_EQ(类型.options().size(), 4u);

    press("自动种植界面_设置类型");
    EXPECT_EQ(lastNotice(), "请选择种植类型！");
    类型.choose(1);
    press("自动种植界面_设置类型");
    EXPECT_EQ(lastNotice(), "您没有自动种田权限！");
    EXPECT_EQ(p().获取玩家自动种植序号(), 0);

    // A video closed early grants nothing.
    s.ads.watchToEnd = false;
    press("开启关闭自动种植");
    EXPECT_EQ(promptText(), "您当前还没有自动种植权限，您确定要观看广告获取自动种植权限吗？");
    confirm();
    EXPECT_EQ(s.ads.rewardedRequests, 1);
    EXPECT_FALSE(p().获取自动种田权限());

    s.ads.watchToEnd = true;
    press("开启关闭自动种植");
    confirm();
    EXPECT_EQ(lastNotice(), "获取权限完成！");
    EXPECT_TRUE(p().获取自动种田权限());
    EXPECT_TRUE(p().获取自动种田状态());
    EXPECT_EQ(p().获取玩家自动种植序号(), 3);
    EXPECT_EQ(nm().自动种植界面内容显示->text(),
              "自动种田状态\r\n<color=blue>已开启</color>\r\n自动种田类型\r\n<color=blue>" +
                  类型.options()[3] + "</color>");

    // From now on the switch needs no video.
    press("开启关闭自动种植");
    EXPECT_EQ(lastNotice(), "自动种田已关闭！");
    EXPECT_FALSE(p().获取自动种田状态());
    EXPECT_NE(nm().自动种植界面内容显示->text().find("未开启"), std::string::npos);
    press("开启关闭自动种植");
    EXPECT_EQ(lastNotice(), "自动种田已开启！");
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_EQ(s.ads.rewardedRequests, 2);

    类型.choose(2);
    press("自动种植界面_设置类型");
    EXPECT_EQ(lastNotice(), "设置完成！");
    EXPECT_EQ(p().获取玩家自动种植序号(), 2);
    EXPECT_NE(nm().自动种植界面内容显示->text().find(类型.options()[2]), std::string::npos);
    press("控制自动种植界面显示");
    EXPECT_FALSE(nm().自动种植界面->visible());
}

TEST_F(NongYeTest, AutomaticPlantingChargesAsForRotationWhateverTheType) {
    struct Case {
        int32_t 类型;
        int32_t 上次;
        int64_t 费用;
        int32_t 种下;
    };
    // 2 mu idle in each case.
    const Case cases[] = {
        {1, 2, 100, 2},  // wheat on land last under wheat is charged as rice
        {1, 1, 40, 2},  {2, 1, 40, 1},  {2, 0, 100, 1},
        {3, 1, 40, 2},  {3, 2, 100, 1}, {3, 0, 100, 1},  // never harvested: rice
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.类型 << "/" << c.上次);
        nd().土地列表.clear();
        加地(7, 2, 0, c.上次);
        加地(9, 5, 1);  // already growing: untouched and not charged
        p().设置自动种田状态(true);
        p().设置玩家自动种植序号(c.类型);
        p().设置玩家铜钱(1000);
        nm().自动种植判断逻辑();
        EXPECT_EQ(p().获取玩家铜钱(), 1000 - c.费用);
        EXPECT_EQ(nd().获取土地当前农作物序号(7), c.种下);
        EXPECT_EQ(nd().获取土地当前农作物序号(9), 1);
        EXPECT_TRUE(logHas("土地通知：自动种植完成，花费铜钱" + std::to_string(c.费用) + "文！"));
    }
}

TEST_F(NongYeTest, AutomaticPlantingStopsWithoutLandStateOrMoney) {
    p().设置自动种田状态(true);
    p().设置玩家自动种植序号(3);
    const std::string before = log();
    nm().自动种植判断逻辑();  // no land
    EXPECT_EQ(log(), before);

    加地(1, 4);
    p().设置自动种田状态(false);
    nm().自动种植判断逻辑();
    EXPECT_EQ(nd().获取土地当前农作物序号(1), 0);
    EXPECT_EQ(log(), before);

    p().设置自动种田状态(true);
    p().设置玩家铜钱(199);
    nm().自动种植判断逻辑();
    EXPECT_EQ(p().获取玩家铜钱(), 199);
    EXPECT_EQ(nd().获取土地当前农作物序号(1), 0);
    EXPECT_TRUE(logHas("土地通知：您的铜钱不足支付种田成本费用，无法自动种植！"));

    // Nothing idle: no charge and no line at all.
    nd().查找土地(1)->当前农作物序号 = 2;
    const std::string now = log();
    nm().自动种植判断逻辑();
    EXPECT_EQ(log(), now);
    EXPECT_EQ(p().获取玩家铜钱(), 199);
}

// --- harvest -------------------------------------------------------------------------------------

class HarvestTest : public NongYeTest {
  protected:
    void SetUp() override {
        NongYeTest::SetUp();
        g.timeData.设置月(9);
        p().设置玩家铜钱(0);
        s.random.strict();
    }
    void harvest() {
        nm().农业土地收获逻辑();
        EXPECT_EQ(s.random.remaining(), 0u);
    }
    void prices(int64_t 水稻价, int64_t 小麦价) {
        s.random.expect(2, 4, 水稻价);
        s.random.expect(1, 3, 小麦价);
    }
};

TEST_F(HarvestTest, EveryPlantedPlotIsSoldAfterTheFieldTax) {
    设置农业值(1, 140);  // +7 a mu
    设置农业值(2, 121);  // +6 a mu
    设置农业值(3, 139);
    加地(1, 3, 1, 2);  // rice after wheat: rotation bonus
    加地(3, 9);        // idle: no draws, untouched
    加地(2, 4, 2, 2);  // wheat after wheat: none
    s.random.expect(200, 281, 250);
    s.random.expect(10, 21, 20);
    s.random.expect(100, 181, 150);
    prices(3, 2);
    harvest();
    const int64_t 水稻 = 3 * (250 + 7 + 20), 小麦 = 4 * (150 + 6);
    const int64_t 税前 = 水稻 * 3 + 小麦 * 2, 田赋 = 税前 / 20;
    EXPECT_EQ(p().获取玩家铜钱(), 税前 - 田赋);
    EXPECT_TRUE(logHas("农业通知：您的土地已丰收，水稻产量" + 蓝(水稻) + "斤，小麦产量" + 蓝(小麦) +
                       "斤,税前收益" + 蓝(税前) + "文，缴纳田赋" + 蓝(田赋) + "文，最终收益" +
                       蓝(税前 - 田赋) + "文！"))
        << log();
    for (int32_t 地方 : {1, 2}) EXPECT_EQ(nd().获取土地当前农作物序号(地方), 0);
    EXPECT_EQ(nd().获取土地上一次农作物序号(1), 1);
    EXPECT_EQ(nd().获取土地上一次农作物序号(2), 2);
    EXPECT_EQ(nd().获取土地上一次农作物序号(3), 0);
    EXPECT_EQ(p().获取玩家粮食(), 1200);  // sold at once: no grain comes home
}

TEST_F(HarvestTest, WheatAfterRiceGainsTheBonusTwoWheatHarvestsDoNot) {
    设置农业值(5, 0);
    加地(5, 1, 2, 1);
    s.random.expect(100, 181, 100);
    s.random.expect(10, 21, 10);
    prices(2, 1);
    harvest();
    EXPECT_TRUE(logHas("小麦产量" + 蓝(110) + "斤")) << log();

    nd().查找土地(5)->当前农作物序号 = 2;  // wheat again
    s.random.expect(100, 181, 100);
    prices(2, 1);
    harvest();
    EXPECT_TRUE(logHas("小麦产量" + 蓝(100) + "斤")) << log();
}

TEST_F(HarvestTest, AgricultureDividedByTwentyTowardZero) {
    struct Case {
        int32_t 农业值;
        int64_t 产量;
    };
    for (Case c : {Case{-19, 200}, Case{-20, 199}, Case{-39, 199}, Case{19, 200}, Case{40, 202}}) {
        SCOPED_TRACE(c.农业值);
        nd().土地列表.clear();
        设置农业值(4, c.农业值);
        加地(4, 1, 1);
        s.random.expect(200, 281, 200);
        prices(2, 1);
        harvest();
        EXPECT_TRUE(logHas("水稻产量" + 蓝(c.产量) + "斤")) << log();
    }
}

TEST_F(HarvestTest, TheFieldTaxIsATwentiethTruncated) {
    struct Case {
        int32_t 亩产;  // one mu of wheat at 1 a catty: the pre-tax income
        int64_t 田赋;
    };
    for (Case c : {Case{19, 0}, Case{20, 1}, Case{39, 1}, Case{40, 2}}) {
        SCOPED_TRACE(c.亩产);
        nd().土地列表.clear();
        p().设置玩家铜钱(0);
        设置农业值(2, (c.亩产 - 100) * 20);  // a poor place brings the yield down to the figure wanted
        加地(2, 1, 2);
        s.random.expect(100, 181, 100);
        prices(2, 1);
        harvest();
        EXPECT_EQ(p().获取玩家铜钱(), c.亩产 - c.田赋);
        EXPECT_TRUE(logHas("缴纳田赋" + 蓝(c.田赋) + "文，最终收益" + 蓝(c.亩产 - c.田赋) + "文！")) << log();
    }
}

TEST_F(HarvestTest, NothingPlantedBringsNothing) {
    加地(3, 5, 0, 1);
    const std::string before = log();
    prices(3, 2);  // the prices are drawn all the same
    harvest();
    EXPECT_EQ(p().获取玩家铜钱(), 0);
    EXPECT_EQ(log(), before);
    EXPECT_EQ(nd().获取土地上一次农作物序号(3), 1);

    // A yield that comes to nothing pays nothing either, but the harvest is over.
    设置农业值(3, -6000);
    nd().查找土地(3)->当前农作物序号 = 2;
    s.random.expect(100, 181, 100);
    s.random.expect(10, 21, 20);  // wheat after rice
    prices(3, 2);
    harvest();
    EXPECT_EQ(p().获取玩家铜钱(), 0);
    EXPECT_EQ(log(), before);
    EXPECT_EQ(nd().获取土地当前农作物序号(3), 0);
}

TEST_F(HarvestTest, OnlyInTheNinthMonth) {
    加地(3, 5, 1);
    for (int32_t 月 : {1, 8, 10, 12}) {
        g.timeData.设置月(月);
        harvest();  // strict: any draw would fail
        EXPECT_EQ(nd().获取土地当前农作物序号(3), 1);
    }
}

TEST_F(NongYeTest, IdleLandIsSownAndHarvestedInTheTurnThatReachesSeptember) {
    g.timeData.设置月(8);
    p().设置自动种田权限(true);
    p().设置自动种田状态(true);
    p().设置玩家自动种植序号(3);
    p().设置玩家健康值(100);
    加地(10, 2);
    turn();
    EXPECT_EQ(g.timeData.获取月(), 9);
    EXPECT_EQ(nd().获取土地当前农作物序号(10), 0);
    EXPECT_EQ(nd().获取土地上一次农作物序号(10), 1);
    EXPECT_TRUE(logHas("土地通知：自动种植完成，花费铜钱100文！"));
    EXPECT_TRUE(logHas("农业通知：您的土地已丰收"));
    EXPECT_GT(p().获取玩家铜钱(), 2000 - 100);
}

TEST(NongYeTurnTableTest, TheFarmRulesSitInTheirPlaces) {
    const auto& table = TimeManager::回合规则表();
    for (auto [row, name] : {std::pair<size_t, const char*>{19, "自动种植判断逻辑"},
                             {63, "土地买地刷新逻辑"},
                             {65, "农业土地收获逻辑"}}) {
        EXPECT_EQ(table[row - 1].名称, std::string("NongYeManager.") + name);
        EXPECT_NE(table[row - 1].执行, nullptr) << name;
    }
}
