#include <gtest/gtest.h>

#include <tuple>

#include "core/GameUIManager.h"
#include "economy/FangChanManager.h"
#include "persistence/CunDangManager.h"
#include "support/GameFixture.h"

class FangChanTest : public GameTest {
  protected:
    void SetUp() override {
        newGame("赵", "远", 1, 10);  // born in 江苏
        g.playerData.设置玩家粮食(1'000'000);
    }

    FangChanManager& m() { return g.fangChanManager; }
    FangChanData& d() { return g.fangChanData; }
    int64_t copper() { return g.playerData.获取玩家铜钱(); }
    int64_t silver() { return g.playerData.获取玩家白银(); }
    std::string promptText() { return prompt() ? prompt()->find("提示_内容")->text() : std::string(); }

    // From the main screen's function row, as a player taps it.
    void openHouses() {
        if (!m().房产界面->visible()) g.gameUIManager.游戏界面_功能区->find("控制房产界面显示")->press();
    }
    std::vector<ui::Node*> rows() { return m().房产列表父物体->findAll("房产信息条预制体"); }
    std::vector<int32_t> rowIds() {
        std::vector<int32_t> ids;
        for (auto* r : rows()) ids.push_back(r->rowId());
        return ids;
    }
    // The four cells of a row, joined by '|'.
    std::string rowText(ui::Node* row) {
        return cell(row, "房产信息条_序号") + "|" + cell(row, "房产信息条_所在地") + "|" +
               cell(row, "房产信息条_等级") + "|" + cell(row, "房产信息条_状态");
    }
    void openHouse(int32_t id) {
        openHouses();
        for (auto* r : rows()) {
            if (r->rowId() == id) return r->find("控制房产详情界面显示")->press();
        }
        FAIL() << "no row for house " << id;
    }
    void closeDetails() { m().房产详情界面->find("控制房产详情界面显示")->press(); }
    void details(std::string_view button) { m().房产详情界面->find(button)->press(); }
    // Buys through the purchase screen and confirms; the screen stays open.
    void buy(int 地方, int 等级) {
        openHouses();
        if (!m().房产购买界面->visible()) m().房产界面->find("控制房产购买界面显示")->press();
        m().房产购买_地方选择框->choose(地方);
        m().房产购买_等级选择框->choose(等级);
        m().房产购买界面->find("房产购买_购买")->press();
        confirm();
    }
    void closePurchase() { m().房产购买界面->find("控制房产购买界面显示")->press(); }
    // A household of n: the player, both parents and n - 3 unmarried sons.
    void household(int n) {
        while (g.jiaZuData.获取家族需容纳成员人数() < n) {
            g.jiaZuData.新增家族成员("赵", "承", 5, 500, 0, 0, 0, 0, 0, 100, 4, 1657, 1);
        }
        ASSERT_EQ(g.jiaZuData.获取家族需容纳成员人数(), n);
    }
    std::string detailsText(int32_t id, std::string_view 等级, std::string_view 地方, int 容纳,
                            std::string_view 状态, std::string_view 租期, std::string_view 主要) {
        return "房产序号:<color=blue>" + std::to_string(id) + "</color>\r\n房产等级:<color=blue>" +
               std::string(等级) + "</color>\r\n房产所在地:<color=blue>" + std::string(地方) +
               "</color>\r\n房产容纳上限:<color=blue>" + std::to_string(容纳) +
               "</color>人\r\n房产状态:<color=blue>" + std::string(状态) +
               "</color>\r\n房产租期:" + std::string(租期) + "\r\n是否为主要房产:<color=blue>" +
               std::string(主要) + "</color>";
    }
};

TEST_F(FangChanTest, ANewGameHasOnePlainHouseAtTheBirthplaceAsTheMainResidence) {
    EXPECT_EQ(g.gameUIManager.游戏界面_功能区->find("控制房产界面显示")->text(), "房产");
    openHouses();
    ASSERT_TRUE(m().房产界面->visible());
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0]->rowId(), 1);
    EXPECT_EQ(rowText(rows()[0]), "1|江苏|简陋房屋|未出租");
    EXPECT_EQ(m().房产界面_主要房产序号显示->text(), "主要房产序号\r\n<color=blue>1</color>");
    ASSERT_EQ(d().房产列表.size(), 1u);
    EXPECT_EQ(d().获取房产状态序号(1), 1);

    openHouse(1);
    EXPECT_EQ(m().预操作房产号, 1);
    ASSERT_TRUE(m().房产详情界面->visible());
    const std::string 首座 = detailsText(1, "简陋房屋", "江苏", 6, "未出租", "-", "是");
    EXPECT_EQ(m().房产详情内容显示->text(), 首座);
    closeDetails();
    EXPECT_FALSE(m().房产详情界面->visible());

    // The main residence also opens from its own button, without touching a row.
    g.gameUIManager.统一序号 = 0;
    m().房产界面->find("打开主要房产")->press();
    EXPECT_TRUE(m().房产详情界面->visible());
    EXPECT_EQ(m().房产详情内容显示->text(), 首座);
    closeDetails();

    // Closing destroys the rows, reopening builds them afresh.
    press("控制房产界面显示");
    EXPECT_FALSE(m().房产界面->visible());
    EXPECT_EQ(m().房产列表父物体->childCount(), 0u);
}

TEST_F(FangChanTest, ANewGameDiscardsThePreviousGamesHouses) {
    g.playerData.设置玩家白银(1000);
    buy(3, 2);
    buy(4, 3);
    g.gameUIManager.游戏主界面->hide();
    g.gameUIManager.开始界面->show();
    newGame("孙", "权", 1, 5);
    ASSERT_EQ(d().房产列表.size(), 1u);
    EXPECT_EQ(d().房产列表[0].序号, 1);  // the counter starts again too
    EXPECT_EQ(d().获取房产所在地序号(1), 5);
    EXPECT_EQ(d().获取房产等级(1), 1);
    EXPECT_EQ(d().获取房产租期(1), 0);
}

TEST_F(FangChanTest, BuyingRefusesAMissingChoiceAndTooLittleSilver) {
    openHouses();
    m().房产界面->find("控制房产购买界面显示")->press();
    ASSERT_TRUE(m().房产购买界面->visible());
    struct Case {
        int 地方, 等级;
        const char* notice;
    };
    const Case cases[] = {
        {0, 0, "请选择房产所在地！"},  // the place is asked for first
        {0, 2, "请选择房产所在地！"},
        {4, 0, "请选择房产等级！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notice);
        m().房产购买_地方选择框->setSelected(c.地方);
        m().房产购买_等级选择框->setSelected(c.等级);
        m().房产购买界面->find("房产购买_购买")->press();
        EXPECT_EQ(lastNotice(), c.notice);
        EXPECT_EQ(prompt(), nullptr);
    }

    // The silver is tested on confirm, just before paying.
    g.playerData.设置玩家白银(19);
    m().房产购买_地方选择框->choose(4);
    m().房产购买_等级选择框->choose(1);
    m().房产购买界面->find("房产购买_购买")->press();
    EXPECT_EQ(promptText(), "您确定要购买此类型房产吗？请您确认房产所在地以及房产等级无误！");
    confirm();
    EXPECT_EQ(lastNotice(), "您的白银不足！");
    EXPECT_EQ(silver(), 19);
    EXPECT_EQ(d().获取房产总数量(), 1);

    // Cancelling the prompt buys nothing either.
    g.playerData.设置玩家白银(1000);
    m().房产购买界面->find("房产购买_购买")->press();
    cancel();
    EXPECT_EQ(silver(), 1000);
    EXPECT_EQ(d().获取房产总数量(), 1);
}

TEST_F(FangChanTest, BuyingWithExactlyThePriceLeavesNoSilverAndAddsTheNextHouse) {
    struct Case {
        int 等级;
        int64_t 价格;
        const char* 名称;
    };
    const Case cases[] = {{1, 20, "简陋房屋"}, {2, 50, "普通房屋"}, {3, 100, "豪华房屋"}};
    int32_t next = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.名称);
        g.playerData.设置玩家白银(c.价格);
        buy(6 + c.等级, c.等级);
        EXPECT_EQ(lastNotice(), "购买完成！");
        EXPECT_EQ(silver(), 0);
        const auto& h = d().房产列表.back();
        EXPECT_EQ(h.序号, next++);
        EXPECT_EQ(h.所在地序号, 6 + c.等级);
        EXPECT_EQ(h.等级, c.等级);
        EXPECT_EQ(h.状态序号, 1);
        EXPECT_EQ(h.租期, 0);
    }
    EXPECT_EQ(copper(), 2000);
    // Going back from the purchase screen shows the new houses in the list.
    closePurchase();
    EXPECT_FALSE(m().房产购买界面->visible());
    EXPECT_EQ(rowIds(), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(rowText(rows()[3]), "4|江西|豪华房屋|未出租");
}

TEST_F(FangChanTest, ThePlaceFilterListsOnlyThatPlacesHouses) {
    g.playerData.设置玩家白银(1000);
    buy(3, 1);
    buy(10, 2);
    buy(3, 3);
    closePurchase();
    EXPECT_EQ(rowIds(), (std::vector<int32_t>{1, 2, 3, 4}));

    m().房产列表地方选择框->choose(3);
    EXPECT_EQ(rowIds(), (std::vector<int32_t>{2, 4}));
    m().房产列表地方选择框->choose(10);
    EXPECT_EQ(rowIds(), (std::vector<int32_t>{1, 3}));
    m().房产列表地方选择框->choose(18);
    EXPECT_TRUE(rows().empty());
    m().房产列表地方选择框->choose(0);
    EXPECT_EQ(rowIds(), (std::vector<int32_t>{1, 2, 3, 4}));

    // The filter stays as chosen when the screen is closed and opened again.
    m().房产列表地方选择框->choose(3);
    press("控制房产界面显示");
    openHouses();
    EXPECT_EQ(rowIds(), (std::vector<int32_t>{2, 4}));
}

TEST_F(FangChanTest, TheMainResidenceCanBeNeitherSoldNorLetNorChosenAgain) {
    openHouse(1);
    const std::pair<const char*, const char*> cases[] = {
        {"房产详情_出售", "不可出售家族主要房产！"},
        {"房产详情_出租", "不可出租家族主要房产！"},
        {"房产详情_设置主要房产", "此房产已是家族主要房产！"},
    };
    for (auto [button, notice] : cases) {
        SCOPED_TRACE(button);
        details(button);
        EXPECT_EQ(lastNotice(), notice);
        EXPECT_EQ(prompt(), nullptr);
    }
    EXPECT_EQ(d().获取房产总数量(), 1);
    EXPECT_EQ(d().获取房产租期(1), 0);
}

TEST_F(FangChanTest, LettingPaysTheYearLessTaxAndTheLeaseRunsOutAfterTwelveTurns) {
    struct Case {
        int 等级;
        int64_t 租税, 所得;
    };
    // Rent 330, 830 and 1660 a year, a tenth of it in tax.
    const Case cases[] = {{1, 33, 297}, {2, 83, 747}, {3, 166, 1494}};
    g.playerData.设置玩家白银(1000);
    for (const auto& c : cases) buy(1, c.等级);
    closePurchase();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.等级);
        const int32_t id = c.等级 + 1;
        openHouse(id);
        const int64_t before = copper();
        details("房产详情_出租");
        EXPECT_EQ(promptText(), "您确定要出租房产吗？租期为1年，您将在缴纳租税<color=blue>" +
                                    std::to_string(c.租税) + "</color>文后获得铜钱<color=blue>" +
                                    std::to_string(c.所得) + "</color>文！");
        confirm();
        EXPECT_EQ(lastNotice(), "房产出租完成！");
        EXPECT_EQ(copper(), before + c.所得);
        EXPECT_EQ(d().获取房产租期(id), 12);
        closeDetails();
    }

    // A let house refuses letting, selling and becoming the main residence.
    openHouse(3);
    EXPECT_EQ(m().房产详情内容显示->text(),
              detailsText(3, "普通房屋", "直隶", 20, "已出租", "<color=blue>12</color>个月", "否"));
    const std::pair<const char*, const char*> refusals[] = {
        {"房产详情_出租", "此房产正在出租！"},
        {"房产详情_出售", "不可出售租期未结束的房产！"},
        {"房产详情_设置主要房产", "此房产正在出租！"},
    };
    const int64_t paid = copper();
    for (auto [button, notice] : refusals) {
        SCOPED_TRACE(button);
        details(button);
        EXPECT_EQ(lastNotice(), notice);
        EXPECT_EQ(prompt(), nullptr);
    }
    EXPECT_EQ(copper(), paid);
    closeDetails();
    EXPECT_EQ(rowText(rows()[2]), "3|直隶|普通房屋|已出租");

    const std::string 结束 = "房产通知：(<color=blue>3</color>)房产租期结束。";
    auto log = [&] { return g.gameUIManager.游戏界面_日志内容显示->text(); };
    turn(11);
    EXPECT_EQ(d().获取房产租期(3), 1);
    EXPECT_EQ(log().find(结束), std::string::npos);
    turn();
    EXPECT_EQ(d().获取房产租期(3), 0);
    EXPECT_EQ(d().获取房产租期(4), 0);
    EXPECT_EQ(d().获取房产租期(1), 0);  // an idle house stays at 0
    // The three leases end in list order, each with its line.
    const size_t 二 = log().find("房产通知：(<color=blue>2</color>)房产租期结束。");
    const size_t 三 = log().find(结束);
    const size_t 四 = log().find("房产通知：(<color=blue>4</color>)房产租期结束。");
    ASSERT_NE(三, std::string::npos);
    EXPECT_LT(二, 三);
    EXPECT_LT(三, 四);
    EXPECT_EQ(log().find("房产通知：(<color=blue>1</color>)"), std::string::npos);

    press("控制房产界面显示");  // closed and opened again: the rows show the house free
    openHouse(3);
    EXPECT_EQ(rowText(rows()[2]), "3|直隶|普通房屋|未出租");
    EXPECT_EQ(m().房产详情内容显示->text(), detailsText(3, "普通房屋", "直隶", 20, "未出租", "-", "否"));
    // Free again, it can be let for another year.
    details("房产详情_出租");
    confirm();
    EXPECT_EQ(d().获取房产租期(3), 12);
}

TEST_F(FangChanTest, SellingPaysAFractionAndTheIdIsNeverReused) {
    g.playerData.设置玩家白银(100);
    buy(2, 3);
    closePurchase();
    openHouse(2);
    details("房产详情_出售");
    EXPECT_EQ(promptText(), "您确定要出售房产吗？您将获得白银<color=blue>25</color>两！");
    cancel();
    EXPECT_EQ(d().获取房产总数量(), 2);
    details("房产详情_出售");
    confirm();
    EXPECT_EQ(lastNotice(), "房产出售完成！");
    EXPECT_EQ(silver(), 25);
    EXPECT_EQ(d().获取房产总数量(), 1);
    EXPECT_FALSE(m().房产详情界面->visible());
    EXPECT_EQ(rowIds(), (std::vector<int32_t>{1}));

    g.playerData.设置玩家白银(20);
    buy(2, 1);
    EXPECT_EQ(d().房产列表.back().序号, 3);
}

TEST_F(FangChanTest, TheMainResidenceMustHoldTheHouseholdAndCostsTwoHundredCopper) {
    g.playerData.设置玩家白银(1000);
    buy(5, 1);
    buy(6, 2);
    closePurchase();

    household(7);
    openHouse(2);
    details("房产详情_设置主要房产");
    EXPECT_EQ(lastNotice(), "此房产无法容纳7人！");
    EXPECT_EQ(prompt(), nullptr);
    closeDetails();

    // A household of 6 fits a plain house exactly.
    g.jiaZuData.家族成员列表.back().状态 = false;
    household(6);
    openHouse(2);
    details("房产详情_设置主要房产");
    EXPECT_EQ(promptText(), "您确定要设置此房产为主要房产吗？您将花费铜钱<color=blue>200</color>文！");
    g.playerData.设置玩家铜钱(199);
    confirm();
    EXPECT_EQ(lastNotice(), "您的铜钱不足！");
    EXPECT_EQ(copper(), 199);
    EXPECT_EQ(g.jiaZuData.获取家族主要房产序号(), 1);

    g.playerData.设置玩家铜钱(200);
    details("房产详情_设置主要房产");
    confirm();
    EXPECT_EQ(lastNotice(), "设置完成！");
    EXPECT_EQ(copper(), 0);
    EXPECT_EQ(g.jiaZuData.获取家族主要房产序号(), 2);
    EXPECT_EQ(m().房产详情内容显示->text(), detailsText(2, "简陋房屋", "陕西", 6, "未出租", "-", "是"));
    closeDetails();
    EXPECT_EQ(m().房产界面_主要房产序号显示->text(), "主要房产序号\r\n<color=blue>2</color>");

    // The old residence is an ordinary house now: it can be sold.
    openHouse(1);
    EXPECT_EQ(m().房产详情内容显示->text(), detailsText(1, "简陋房屋", "江苏", 6, "未出租", "-", "否"));
    details("房产详情_出售");
    confirm();
    EXPECT_EQ(silver(), 1000 - 20 - 50 + 5);
    EXPECT_EQ(rowIds(), (std::vector<int32_t>{2, 3}));
}

TEST_F(FangChanTest, HousesAreSavedAndLoaded) {
    press("保存手动存档_2");
    g.playerData.设置玩家白银(50);
    buy(7, 2);
    closePurchase();
    openHouse(2);
    details("房产详情_出租");
    confirm();
    turn(3);
    g.cunDangManager.游戏中存档();
    const auto saved = d().房产列表;

    g.gameUIManager.游戏主界面->hide();
    g.gameUIManager.开始界面->show();
    newGame("李", "恭", 1, 1);
    ASSERT_EQ(d().获取房产总数量(), 1);
    g.cunDangManager.读取存档(2);
    ASSERT_EQ(d().获取房产总数量(), 2);
    for (size_t i = 0; i < saved.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& a = saved[i];
        const auto& b = d().房产列表[i];
        EXPECT_EQ(std::tie(a.序号, a.所在地序号, a.等级, a.状态序号, a.租期),
                  std::tie(b.序号, b.所在地序号, b.等级, b.状态序号, b.租期));
    }
    EXPECT_EQ(d().获取房产租期(2), 9);
    EXPECT_EQ(d().获取房产所在地序号(1), 10);
}

TEST(FangChanDataTest, GradesNamesAndLookupsOfMissingHouses) {
    struct Grade {
        int32_t 等级;
        const char* 名称;
        int64_t 买价;
        int32_t 容纳;
        int64_t 卖价, 租金;
    };
    const Grade grades[] = {
        {1, "简陋房屋", 20, 6, 5, 330},
        {2, "普通房屋", 50, 20, 12, 830},
        {3, "豪华房屋", 100, 50, 25, 1660},
        {0, "", 0, 0, 0, 0},
        {4, "", 0, 0, 0, 0},
        {-1, "", 0, 0, 0, 0},
    };
    for (const auto& c : grades) {
        SCOPED_TRACE(c.等级);
        EXPECT_EQ(FangChanData::返回房产等级名称(c.等级), c.名称);
        EXPECT_EQ(FangChanData::获取房产购买价格(c.等级), c.买价);
        EXPECT_EQ(FangChanData::获取房产容纳上限(c.等级), c.容纳);
        EXPECT_EQ(FangChanData::获取房产出售价格(c.等级), c.卖价);
        EXPECT_EQ(FangChanData::获取房产出租价格(c.等级), c.租金);
    }
    EXPECT_EQ(FangChanData::返回房产状态名称(0), "未出租");
    EXPECT_EQ(FangChanData::返回房产状态名称(1), "已出租");
    EXPECT_EQ(FangChanData::返回房产租期名称(0), "-");
    EXPECT_EQ(FangChanData::返回房产租期名称(5), "<color=blue>5</color>个月");

    TestServices s;
    Game g(s.services());
    auto& d = g.fangChanData;
    g.playerData.初始化数据();
    d.新增房产(3, 2, 1, 4);
    d.新增房产(4, 3, 1, 0);
    EXPECT_EQ(d.获取房产等级(9), 0);
    EXPECT_EQ(d.获取房产所在地序号(9), 0);
    EXPECT_EQ(d.获取房产状态序号(9), 0);
    EXPECT_EQ(d.获取房产租期(9), 0);
    d.设置房产租期(9, 12);
    d.删除房产(9);
    EXPECT_EQ(d.获取房产总数量(), 2);
    d.删除房产(1);
    ASSERT_EQ(d.获取房产总数量(), 1);
    EXPECT_EQ(d.房产列表[0].序号, 2);
}
