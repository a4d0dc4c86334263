#include <gtest/gtest.h>

#include <string>

#include "office/CountyFixture.h"

class CountyActionsTest : public CountyTest {
  protected:
    // A county sheet opened from the in-office page, as the player taps its button.
    ui::Node& openSheet(std::string_view button, ui::Node* sheet) {
        pressOffice(button);
        EXPECT_TRUE(sheet->visible());
        return *sheet;
    }
    std::string overview() { return gz().有官职_内容显示->text(); }
};

TEST_F(CountyActionsTest, HandlingAnAffairEarnsEightToTwelvePoints) {
    pressOffice("官职界面_处理事务");
    EXPECT_EQ(lastNotice(), "没有待处理的事件！");
    EXPECT_EQ(p().获取玩家政绩值(), 1);

    county().设置官职待处理事务(2);
    s.random.strict();
    s.random.expect(8, 13, 12);
    pressOffice("官职界面_处理事务");
    EXPECT_EQ(lastNotice(), "处理完成！");
    EXPECT_EQ(county().获取官职待处理事务(), 1);
    EXPECT_EQ(p().获取玩家政绩值(), 13);
    EXPECT_NE(overview().find("政绩值：<color=blue>13</color>\r\n"), std::string::npos);
    EXPECT_NE(overview().find("待处理事件：<color=blue>1</color>件"), std::string::npos);
}

TEST_F(CountyActionsTest, FightingCorruptionCostsTheStoresAndStopsAtNothing) {
    struct Case {
        int64_t silver, grain;
        int corruption, draw;
        const char* notice;
        int corruptionAfter;
        int64_t silverAfter, grainAfter;
    };
    const Case cases[] = {
        {10000, 200000, 5, 15, "打击贪腐完成！", 0, 0, 0},  // 5 − 15 ends at 0
        {50000, 300000, 40, 13, "打击贪腐完成！", 27, 40000, 100000},
        {9999, 200000, 40, 0, "官库白银不足！", 40, 9999, 200000},
        {10000, 199999, 40, 0, "粮仓粮食不足！", 40, 10000, 199999},
        {10000, 200000, 0, 0, "无需打击贪腐！", 0, 10000, 200000},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.notice);
        auto& c = county();
        c.设置官职府库储银(k.silver);
        c.设置官职府库储粮(k.grain);
        c.设置官职贪腐值(k.corruption);
        if (k.draw) s.random.expect(13, 21, k.draw);
        pressOffice("官职界面_打击贪腐");
        EXPECT_EQ(promptText(), "您确定要花费官库白银1万两、粮仓粮食20万斤支持打击贪腐吗？");
        confirm();
        EXPECT_EQ(lastNotice(), k.notice);
        EXPECT_EQ(c.获取官职贪腐值(), k.corruptionAfter);
        EXPECT_EQ(c.获取官职府库储银(), k.silverAfter);
        EXPECT_EQ(c.获取官职府库储粮(), k.grainAfter);
        EXPECT_EQ(s.random.remaining(), 0u);
        if (k.draw) {
            EXPECT_NE(
                overview().find("贪腐值：<color=blue>" + std::to_string(k.corruptionAfter) + "</color>"),
                std::string::npos);
        }
    }
}

TEST_F(CountyActionsTest, TheTaxSheetShowsBothLevelsAndSetsTheCountysOwn) {
    g.guoJiaData.设置国家赋税等级序号(2);
    auto& sheet = openSheet("控制赋税调整界面显示", gz().赋税调整界面);
    EXPECT_EQ(gz().赋税调整选择框->selected(), 3);  // the county's level when the sheet opens
    EXPECT_EQ(gz().赋税调整选择框->options().size(), 5u);
    EXPECT_EQ(gz().赋税调整界面_内容显示->text(),
              "国家赋税\r\n<color=blue>低税</color>\r\n地方赋税\r\n<color=blue>中税</color>");

    gz().赋税调整选择框->choose(0);
    sheet.find("赋税调整_调整")->press();
    EXPECT_EQ(lastNotice(), "请选择赋税等级！");
    EXPECT_EQ(prompt(), nullptr);

    gz().赋税调整选择框->choose(4);
    sheet.find("赋税调整_调整")->press();
    EXPECT_EQ(promptText(), "您确定要调整赋税等级吗？");
    cancel();
    EXPECT_EQ(county().获取官职赋税等级序号(), 3);
    sheet.find("赋税调整_调整")->press();
    confirm();
    EXPECT_EQ(lastNotice(), "调整完成！");
    EXPECT_EQ(county().获取官职赋税等级序号(), 4);
    EXPECT_EQ(gz().赋税调整界面_内容显示->text(),
              "国家赋税\r\n<color=blue>低税</color>\r\n地方赋税\r\n<color=blue>高税</color>");

    // Closing the sheet brings the overview up to date.
    sheet.find("控制赋税调整界面显示")->press();
    EXPECT_FALSE(sheet.visible());
    EXPECT_NE(overview().find("赋税：<color=blue>高税</color>"), std::string::npos);
    // Opened again, the drop-down starts from the level now in force.
    gz().赋税调整选择框->setSelected(1);
    pressOffice("控制赋税调整界面显示");
    EXPECT_EQ(gz().赋税调整选择框->selected(), 4);
}

TEST_F(CountyActionsTest, TheConstructionSheetListsTheCountysBuildings) {
    openSheet("控制地方建设界面显示", gz().地方建设界面);
    EXPECT_EQ(
        gz().地方建设界面_信息显示->text(),
        "地方规模：<color=blue>小规模</color>\r\n官库白银：<color=blue>200000</color>两\r\n官库粮食：<color="
        "blue>100000</color>斤\r\n地方基建：<color=blue>1</color>级\r\n地方学堂：<color=blue>1</color>所\r\n"
        "地方集市：<color=blue>1</color>个\r\n地方农田：<color=blue>3000</"
        "color>亩\r\n地方官库：<color=blue>1</"
        "color>级\r\n地方粮仓：<color=blue>1</color>级\r\n官库上限：<color=blue>300000</"
        "color>两\r\n粮仓上限："
        "<color=blue>300000</color>斤");
}

TEST_F(CountyActionsTest, EachProjectCostsItsSilverAndRaisesItsBuilding) {
    struct Case {
        int index;
        int64_t cost;
        int32_t (GuanZhiData::*level)() const;
        const char* promptStart;
    };
    const Case cases[] = {
        {1, 50000, &GuanZhiData::获取官职基建等级,
         "您确定要花费官库白银<color=blue>5万</color>两修建基建吗？"},
        {2, 30000, &GuanZhiData::获取官职学堂等级,
         "您确定要花费官库白银<color=blue>3万</color>两修建学堂吗？"},
        {3, 30000, &GuanZhiData::获取官职集市等级,
         "您确定要花费官库白银<color=blue>3万</color>两修建集市吗？"},
        {4, 30000, &GuanZhiData::获取官职官库等级,
         "您确定要花费官库白银<color=blue>3万</color>两修建官库吗？"},
        {5, 30000, &GuanZhiData::获取官职粮仓等级,
         "您确定要花费官库白银<color=blue>3万</color>两修建粮仓吗？"},
    };
    auto& sheet = openSheet("控制地方建设界面显示", gz().地方建设界面);
    for (const auto& k : cases) {
        SCOPED_TRACE(k.index);
        auto& c = county();
        c.设置官职府库储银(k.cost);
        gz().地方建设选择框->choose(k.index);
        if (k.index == 3) s.random.expect(2, 5, 4);
        sheet.find("地方建设_建设")->press();
        EXPECT_EQ(promptText().rfind(k.promptStart, 0), 0u) << promptText();
        confirm();
        EXPECT_EQ(lastNotice(), "修建完成！");
        EXPECT_EQ((c.*k.level)(), 2);
        EXPECT_EQ(c.获取官职府库储银(), 0);
        EXPECT_NE(gz().地方建设界面_信息显示->text().find("官库白银：<color=blue>0</color>两"),
                  std::string::npos);

        // One tael short: refused after the prompt, nothing changes.
        c.设置官职府库储银(k.cost - 1);
        sheet.find("地方建设_建设")->press();
        confirm();
        EXPECT_EQ(lastNotice(), "官库白银不足！");
        EXPECT_EQ((c.*k.level)(), 2);
        EXPECT_EQ(c.获取官职府库储银(), k.cost - 1);
    }
    EXPECT_EQ(county().获取官职商业值(), 104);
    EXPECT_EQ(county().获取官职官库等级(), 2);
    EXPECT_NE(gz().地方建设界面_信息显示->text().find("官库上限：<color=blue>600000</color>两"),
              std::string::npos);

    gz().地方建设选择框->choose(0);
    sheet.find("地方建设_建设")->press();
    EXPECT_EQ(lastNotice(), "请选择地方建设项目！");
    EXPECT_EQ(prompt(), nullptr);
}

TEST_F(CountyActionsTest, AMarketsCommerceStopsAtThreeHundred) {
    county().设置官职商业值(299);
    openSheet("控制地方建设界面显示", gz().地方建设界面);
    gz().地方建设选择框->choose(3);
    s.random.expect(2, 5, 4);
    gz().地方建设界面->find("地方建设_建设")->press();
    confirm();
    EXPECT_EQ(county().获取官职商业值(), 300);
}

TEST_F(CountyActionsTest, ReclaimingLandAddsFarmlandAndAgriculture) {
    auto& sheet = openSheet("控制地方建设界面显示", gz().地方建设界面);
    auto& c = county();
    c.设置官职府库储银(19999);
    sheet.find("地方建设_开垦")->press();
    EXPECT_EQ(promptText(),
              "您确定要花费官库白银<color=blue>2万</color>两开垦农田吗？农田面积+<color=blue>150</"
              "color>～<color=blue>"
              "200</color>亩，同时增长农业值<color=blue>2</color>～<color=blue>4</color>点！");
    confirm();
    EXPECT_EQ(lastNotice(), "官库白银不足！");
    EXPECT_EQ(c.获取官职农田亩数(), 3000);

    c.设置官职府库储银(20000);
    c.设置官职农业值(299);
    s.random.strict();
    s.random.expect(150, 201, 200);
    s.random.expect(2, 5, 3);
    sheet.find("地方建设_开垦")->press();
    confirm();
    EXPECT_EQ(lastNotice(), "开垦完成！农田面积+200亩");
    EXPECT_EQ(c.获取官职农田亩数(), 3200);
    EXPECT_EQ(c.获取官职农业值(), 300);
    EXPECT_EQ(c.获取官职府库储银(), 0);
}

TEST_F(CountyActionsTest, TheScaleUpgradeChecksEachRequirementInTurn) {
    auto& c = county();
    // Everything a small county needs to grow, with one field at a time set back below it.
    auto ready = [&] {
        c.设置官职地方等级(1);
        c.设置官职人口(10000);
        c.设置官职农田亩数(10000);
        c.设置官职基建等级(5);
        c.设置官职学堂等级(5);
        c.设置官职集市等级(5);
        c.设置官职官库等级(5);
        c.设置官职粮仓等级(5);
        c.设置官职府库储银(500000);
    };
    struct Case {
        void (GuanZhiData::*set)(int32_t);
        const char* notice;
    };
    const Case cases[] = {
        {&GuanZhiData::设置官职人口, "人口不满足条件！"},
        {&GuanZhiData::设置官职农田亩数, "农田不满足条件！"},
        {&GuanZhiData::设置官职基建等级, "基建不满足条件！"},
        {&GuanZhiData::设置官职学堂等级, "学堂不满足条件！"},
        {&GuanZhiData::设置官职集市等级, "集市不满足条件！"},
        {&GuanZhiData::设置官职官库等级, "官库不满足条件！"},
        {&GuanZhiData::设置官职粮仓等级, "粮仓不满足条件！"},
    };
    auto& sheet = openSheet("控制地方建设界面显示", gz().地方建设界面);
    for (const auto& k : cases) {
        SCOPED_TRACE(k.notice);
        ready();
        (c.*k.set)(4);
        sheet.find("地方建设_升级")->press();
        confirm();
        EXPECT_EQ(lastNotice(), k.notice);
        EXPECT_EQ(c.获取官职地方等级(), 1);
    }
    // The first failing check wins: too few people and too few schools speak of the people.
    ready();
    c.设置官职人口(9999);
    c.设置官职学堂等级(4);
    sheet.find("地方建设_升级")->press();
    confirm();
    EXPECT_EQ(lastNotice(), "人口不满足条件！");

    ready();
    c.设置官职府库储银(499999);
    sheet.find("地方建设_升级")->press();
    confirm();
    EXPECT_EQ(lastNotice(), "官库白银不足！");

    ready();
    sheet.find("地方建设_升级")->press();
    EXPECT_EQ(promptText().rfind(
                  "您确定要升级至<color=blue>中规模</color>吗？人口需达到<color=blue>1万</color>", 0),
              0u);
    confirm();
    EXPECT_EQ(lastNotice(), "升级完成！");
    EXPECT_EQ(c.获取官职地方等级(), 2);
    EXPECT_EQ(c.获取官职府库储银(), 0);
    EXPECT_NE(gz().地方建设界面_信息显示->text().find("地方规模：<color=blue>一般规模</color>"),
              std::string::npos);

    // The middle scale asks twice as much and a million taels.
    c.设置官职人口(20000);
    c.设置官职农田亩数(20000);
    for (auto set :
         {&GuanZhiData::设置官职基建等级, &GuanZhiData::设置官职学堂等级, &GuanZhiData::设置官职集市等级,
          &GuanZhiData::设置官职官库等级, &GuanZhiData::设置官职粮仓等级}) {
        (c.*set)(10);
    }
    c.设置官职府库储银(1000000);
    c.设置官职基建等级(9);
    sheet.find("地方建设_升级")->press();
    EXPECT_EQ(promptText().rfind("您确定要升级至<color=blue>大规模</color>吗？", 0), 0u);
    confirm();
    EXPECT_EQ(lastNotice(), "基建不满足条件！");
    c.设置官职基建等级(10);
    sheet.find("地方建设_升级")->press();
    confirm();
    EXPECT_EQ(c.获取官职地方等级(), 3);
    EXPECT_EQ(c.获取官职府库储银(), 0);

    // At the top no prompt opens at all.
    sheet.find("地方建设_升级")->press();
    EXPECT_EQ(lastNotice(), "地方等级已达到最高！");
    EXPECT_EQ(prompt(), nullptr);
}

TEST_F(CountyActionsTest, DonatingPrivateSilverBuysATenthInPerformancePoints) {
    p().设置玩家白银(100);
    auto& sheet = openSheet("控制地方捐献界面显示", gz().地方捐献界面);
    for (const char* bad : {"", "0", "3000000000"}) {
        SCOPED_TRACE(bad);
        gz().地方捐献输入框->type(bad);
        sheet.find("地方捐献_捐献")->press();
        EXPECT_EQ(lastNotice(), "请输入白银数额！");
        EXPECT_EQ(prompt(), nullptr);
    }

    gz().地方捐献输入框->type("15");
    sheet.find("地方捐献_捐献")->press();
    EXPECT_EQ(promptText(),
              "您确定要捐献<color=blue>15</color>两白银吗？您将获得政绩值<color=blue>1</color>点！");
    confirm();
    EXPECT_EQ(lastNotice(), "捐献完成！政绩值+1");
    EXPECT_EQ(p().获取玩家白银(), 85);
    EXPECT_EQ(p().获取玩家政绩值(), 2);
    EXPECT_EQ(county().获取官职府库储银(), 200015);
    EXPECT_TRUE(sheet.visible());
    EXPECT_EQ(gz().地方捐献输入框->text(), "15");

    // Nine taels earn nothing but are taken all the same.
    gz().地方捐献输入框->type("9");
    sheet.find("地方捐献_捐献")->press();
    confirm();
    EXPECT_EQ(lastNotice(), "捐献完成！政绩值+0");
    EXPECT_EQ(p().获取玩家白银(), 76);
    EXPECT_EQ(p().获取玩家政绩值(), 2);

    gz().地方捐献输入框->type("77");
    sheet.find("地方捐献_捐献")->press();
    confirm();
    EXPECT_EQ(lastNotice(), "您的白银不足！");
    EXPECT_EQ(p().获取玩家白银(), 76);
    EXPECT_EQ(county().获取官职府库储银(), 200024);
}

TEST_F(CountyActionsTest, ThePolicySheetShowsTheOptionInForceAndChangesIt) {
    auto& sheet = openSheet("控制地方政策界面显示", gz().地方政策界面);
    const auto& options = gz().地方政策选择框->options();
    ASSERT_EQ(options.size(), 4u);
    EXPECT_EQ(gz().地方政策界面_内容显示->text(), "当前政策\r\n<color=blue>" + options[1] + "</color>");

    sheet.find("地方政策界面_调整")->press();
    EXPECT_EQ(lastNotice(), "请选择地方政策！");

    gz().地方政策选择框->choose(3);
    sheet.find("地方政策界面_调整")->press();
    EXPECT_EQ(promptText(), "您确定要调整地方政策吗？");
    confirm();
    EXPECT_EQ(lastNotice(), "调整完成！");
    EXPECT_EQ(county().获取官职地方政策序号(), 3);
    EXPECT_EQ(gz().地方政策界面_内容显示->text(), "当前政策\r\n<color=blue>" + options[3] + "</color>");
}

TEST_F(CountyActionsTest, TheCourtIsPaidFromTheStoresNoMoreThanOwed) {
    auto& sheet = openSheet("控制朝廷任务界面显示", gz().朝廷任务界面);
    EXPECT_EQ(gz().朝廷任务界面_内容显示->text(),
              "待上缴白银\r\n<color=blue>0</color>两\r\n待上缴粮食\r\n<color=blue>0</"
              "color>斤\r\n完成状态\r\n<color="
              "blue>已完成</color>");
    gz().朝廷任务输入框->type("10");
    sheet.find("朝廷任务界面_上缴白银")->press();
    EXPECT_EQ(lastNotice(), "没有所需上缴的白银！");
    sheet.find("朝廷任务界面_上缴粮食")->press();
    EXPECT_EQ(lastNotice(), "没有所需上缴的粮食！");
    sheet.find("朝廷任务_一键上缴")->press();
    EXPECT_EQ(lastNotice(), "您没有待上缴的白银或粮食！");

    auto& c = county();
    c.设置官职待上缴白银(1000);
    c.设置官职待上缴粮食(5000);
    c.设置官职府库储银(500);
    c.设置官职府库储粮(100000);
    struct Case {
        const char *button, *amount, *promptText, *notice;
    };
    const Case cases[] = {
        {"朝廷任务界面_上缴白银", "", nullptr, "请输入数值！"},
        {"朝廷任务界面_上缴白银", "0", nullptr, "请输入数值！"},
        {"朝廷任务界面_上缴白银", "1001", "您确定要上缴官库白银至国库吗？", "超出所需上缴白银！"},
        {"朝廷任务界面_上缴白银", "600", "您确定要上缴官库白银至国库吗？", "官库白银不足！"},
        {"朝廷任务界面_上缴粮食", "-3", nullptr, "请输入数值！"},
        {"朝廷任务界面_上缴粮食", "5001", "您确定要上缴粮仓粮食至国库吗？", "超出所需上缴粮食！"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.button << " " << k.amount);
        gz().朝廷任务输入框->type(k.amount);
        sheet.find(k.button)->press();
        if (k.promptText) {
            EXPECT_EQ(promptText(), k.promptText);
            confirm();
        } else {
            EXPECT_EQ(prompt(), nullptr);
        }
        EXPECT_EQ(lastNotice(), k.notice);
        EXPECT_EQ(c.获取官职待上缴白银(), 1000);
        EXPECT_EQ(c.获取官职待上缴粮食(), 5000);
        EXPECT_EQ(c.获取官职府库储银(), 500);
    }

    gz().朝廷任务输入框->type("400");
    sheet.find("朝廷任务界面_上缴白银")->press();
    confirm();
    EXPECT_EQ(lastNotice(), "上缴完成！");
    EXPECT_EQ(c.获取官职待上缴白银(), 600);
    EXPECT_EQ(c.获取官职府库储银(), 100);
    gz().朝廷任务输入框->type("5000");
    sheet.find("朝廷任务界面_上缴粮食")->press();
    confirm();
    EXPECT_EQ(c.获取官职待上缴粮食(), 0);
    EXPECT_EQ(c.获取官职府库储粮(), 95000);
    EXPECT_EQ(gz().朝廷任务界面_内容显示->text(),
              "待上缴白银\r\n<color=blue>600</color>两\r\n待上缴粮食\r\n<color=blue>0</"
              "color>斤\r\n完成状态\r\n<color="
              "blue>未完成</color>");
}

TEST_F(CountyActionsTest, OneClickPaysEverythingOrNothing) {
    auto& c = county();
    c.设置官职待上缴白银(1000);
    c.设置官职待上缴粮食(200000);
    auto& sheet = openSheet("控制朝廷任务界面显示", gz().朝廷任务界面);
    // Silver enough, grain short.
    sheet.find("朝廷任务_一键上缴")->press();
    EXPECT_EQ(lastNotice(), "您没有足够的白银或粮食！");
    EXPECT_EQ(c.获取官职府库储银(), 200000);
    EXPECT_EQ(c.获取官职待上缴白银(), 1000);

    c.设置官职府库储粮(200000);
    sheet.find("朝廷任务_一键上缴")->press();
    EXPECT_EQ(lastNotice(), "一键上缴完成！");
    EXPECT_EQ(c.获取官职府库储银(), 199000);
    EXPECT_EQ(c.获取官职府库储粮(), 0);
    EXPECT_EQ(c.获取官职待上缴白银(), 0);
    EXPECT_EQ(c.获取官职待上缴粮食(), 0);
    EXPECT_NE(gz().朝廷任务界面_内容显示->text().find("已完成"), std::string::npos);
}

TEST_F(CountyActionsTest, AutomaticHandlingIsUnlockedByAWatchedVideoAndThenSwitched) {
    s.ads.watchToEnd = false;
    pressOffice("开启关闭自动处理");
    EXPECT_EQ(promptText(), "您当前还没有自动处理权限，您确定要观看广告获取自动处理权限吗？");
    confirm();
    EXPECT_EQ(s.ads.rewardedRequests, 1);
    EXPECT_FALSE(p().获取自动处理权限());

    s.ads.watchToEnd = true;
    pressOffice("开启关闭自动处理");
    confirm();
    EXPECT_EQ(s.ads.rewardedRequests, 2);
    EXPECT_TRUE(p().获取自动处理权限());
    EXPECT_TRUE(p().获取自动处理状态());
    EXPECT_EQ(lastNotice(), "获取权限完成！");
    EXPECT_NE(overview().find("自动处理：<color=blue>已开启</color>"), std::string::npos);

    pressOffice("开启关闭自动处理");
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_EQ(lastNotice(), "自动处理已关闭！");
    EXPECT_FALSE(p().获取自动处理状态());
    EXPECT_NE(overview().find("自动处理：<color=blue>未开启</color>"), std::string::npos);
    pressOffice("开启关闭自动处理");
    EXPECT_EQ(lastNotice(), "自动处理已开启！");
    EXPECT_TRUE(p().获取自动处理状态());
    EXPECT_EQ(s.ads.rewardedRequests, 2);
}
