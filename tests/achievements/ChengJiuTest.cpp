// Achievements: each moment unlocks its achievement once, with its notice and log line; the profile
// outlives a new game, a load and a restart, is read safely when damaged, and a load alone unlocks
// nothing.

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "achievements/ChengJiuManager.h"
#include "achievements/ChengJiuTable.h"
#include "achievements/ZhenBaoData.h"
#include "core/GameUIManager.h"
#include "economy/ShangYeManager.h"
#include "family/JiaZuManager.h"
#include "office/GuanZhiManager.h"
#include "persistence/CunDangManager.h"
#include "places/DiFangManager.h"
#include "support/GameFixture.h"

namespace {

using enum 成就编号;

std::string 名称(成就编号 id) { return std::string(查找成就(static_cast<int32_t>(id))->名称); }

class ChengJiuTest : public GameTest {
  protected:
    void SetUp() override { newGame("赵", "远", 1, 10); }
    bool 达成(成就编号 id) { return g.chengJiuManager.已达成(id); }
    std::vector<std::string> 成就提示() {
        std::vector<std::string> out;
        for (auto* n : g.gameUIManager.系统画布->findAll("成就提示预制体")) {
            if (n->kind() != ui::Kind::Template) out.push_back(cell(n, "成就提示_内容"));
        }
        return out;
    }
    // The achievements' notices of the frame that follows.
    std::vector<std::string> 下一帧提示() {
        s.clock.advance(3000);  // earlier notices are gone
        g.每帧更新();
        return 成就提示();
    }
    std::string 日志() { return g.gameUIManager.游戏界面_日志内容显示->text(); }
    std::string 档案() { return s.storage.files["Config/profile"]; }
};

TEST(ChengJiuTable, NumbersAndNamesAreUniqueAndEveryRowTellsHowItIsEarned) {
    std::set<int32_t> 编号;
    std::set<std::string_view> 名;
    for (const auto& c : 成就表()) {
        EXPECT_TRUE(编号.insert(static_cast<int32_t>(c.编号)).second) << c.名称;
        EXPECT_TRUE(名.insert(c.名称).second) << c.名称;
        EXPECT_FALSE(c.分组.empty() || c.说明.empty()) << c.名称;
    }
}

TEST(ChengJiuTable, EveryNumberFindsItsOwnRowAndNoOtherNumberFindsOne) {
    for (const auto& c : 成就表()) EXPECT_EQ(查找成就(static_cast<int32_t>(c.编号)), &c);
    for (int32_t n : {-1, 0, 15, 19, 99, 128, 100000}) EXPECT_EQ(查找成就(n), nullptr) << n;
    for (int32_t n = 1; n <= 19; ++n) EXPECT_EQ(static_cast<int32_t>(ZhenBaoData::查找珍宝(n)->编号), n);
    for (int32_t n : {-1, 0, 20}) EXPECT_EQ(ZhenBaoData::查找珍宝(n), nullptr) << n;
}

// The index only remembers where a number was found: a list changed under it (a load, a merge, a
// clearing) is still read right.
TEST(ChengJiuTable, TheRecordsIndexFollowsAListChangedUnderIt) {
    const auto 记 = [](int32_t n) { return 获得记录{n, "赵远", "康熙", 1, 1662, 1}; };
    获得记录表::索引 索引;
    std::vector<获得记录> 列表 = {记(3), 记(5), 记(200)};
    ASSERT_EQ(索引.查找(列表, 5), &列表[1]);
    EXPECT_EQ(索引.查找(列表, 5), &列表[1]);
    EXPECT_EQ(索引.查找(列表, 200), &列表[2]);
    EXPECT_EQ(索引.查找(列表, 4), nullptr);
    列表 = {记(5), 记(3)};
    EXPECT_EQ(索引.查找(列表, 5), &列表[0]);
    EXPECT_EQ(索引.查找(列表, 3), &列表[1]);
    列表 = {记(3)};
    EXPECT_EQ(索引.查找(列表, 5), nullptr);
    列表.clear();
    EXPECT_EQ(索引.查找(列表, 3), nullptr);
    EXPECT_EQ(索引.查找(列表, -7), nullptr);
}

TEST_F(ChengJiuTest, EachMomentUnlocksItsAchievementOnceWithItsNoticeAndLogLine) {
    struct Case {
        事件类型 类型;
        int32_t 值;
        int64_t 数额;
        成就编号 成就;
    };
    const Case cases[] = {
        {事件类型::考试通过, 1, 70, 县试及第},
        {事件类型::考试通过, 3, 90, 解元},
        {事件类型::考试通过, 4, 95, 会元},
        {事件类型::考试通过, 5, 85, 探花},
        {事件类型::考试通过, 5, 92, 榜眼},
        {事件类型::考试通过, 5, 95, 状元},
        {事件类型::考试通过, 2, 100, 满分答卷},
        {事件类型::考试落榜, 1, 40, 名落孙山},
        {事件类型::授予官职, 1, 0, 另辟蹊径},
        {事件类型::授予官职, 7, 0, 七品知县},
        {事件类型::官职晋升, 18, 0, 位极人臣},
        {事件类型::辞去官职, 0, 0, 挂冠而去},
        {事件类型::罢免官职, 罢免原因::贪腐, 0, 贪墨败露},
        {事件类型::罢免官职, 罢免原因::朝廷, 0, 天威难测},
        {事件类型::晋升爵位, 1, 0, 恩荫初授},
        {事件类型::晋升爵位, 27, 0, 一等公爵},
        {事件类型::辞去爵位, 0, 0, 辞爵归田},
        {事件类型::成员成婚, 0, 0, 洞房花烛},
        {事件类型::成员成婚, 5, 0, 儿女婚嫁},
        {事件类型::子嗣诞生, 4, 0, 喜得麟儿},
        {事件类型::子嗣诞生, 5, 0, 掌上明珠},
        {事件类型::家族继承, 4, 0, 薪火相传},
        {事件类型::家族升级, 4, 0, 名门望族},
        {事件类型::玩家逝世, 25, 0, 英年早逝},
        {事件类型::玩家复活, 0, 0, 起死回生},
        {事件类型::医馆治愈, 0, 0, 妙手回春},
        {事件类型::到达地方, 3, 0, 初次远行},
        {事件类型::巡视结束, 巡视结果::圆满, 0, 巡按一方},
        {事件类型::巡视结束, 巡视结果::捉拿, 0, 明察秋毫},
        {事件类型::购置房产, 2, 0, 宽宅大院},
        {事件类型::商号升级, 3, 0, 商号兴隆},
        {事件类型::商号出货, 4, 10, 开张大吉},
        {事件类型::地方升级, 3, 0, 大邑之治},
        {事件类型::家族断粮, 0, 0, 饥肠辘辘},
    };
    for (const auto& c : cases) {
        const std::string 名 = 名称(c.成就);
        EXPECT_FALSE(达成(c.成就)) << 名;
        g.events.发生(c.类型, c.值, 0, c.数额);
        EXPECT_TRUE(达成(c.成就)) << 名;
        // The notice waits for the frame, after what the rule itself said.
        EXPECT_TRUE(成就提示().empty()) << 名;
        auto shown = 下一帧提示();
        EXPECT_EQ(std::count(shown.begin(), shown.end(), "达成成就：" + 名), 1) << 名;
        EXPECT_NE(日志().find("【" + 名 + "】"), std::string::npos) << 名;
        // A second time is nothing at all.
        const std::string 之前 = 档案();
        g.events.发生(c.类型, c.值, 0, c.数额);
        shown = 下一帧提示();
        EXPECT_EQ(std::count(shown.begin(), shown.end(), "达成成就：" + 名), 0) << 名;
        EXPECT_EQ(档案(), 之前) << 名;
    }
    // Who earned it and when.
    const auto* r = g.chengJiuData.查找(static_cast<int32_t>(状元));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->人物, "赵远");
    EXPECT_EQ(r->年, 1662);
    EXPECT_EQ(r->月, 1);
    // The three firsts together make one more.
    EXPECT_TRUE(达成(三元及第));
}

TEST_F(ChengJiuTest, TheRulesAndActionsThatKnowReportTheirMoments) {
    struct Case {
        const char* what;
        std::function<void()> act;
        成就编号 成就;
    };
    auto& p = g.playerData;
    const Case cases[] = {
        {"a cure at the clinic",
         [&] {
             g.yiGuanData.新增疾病(1, 1, 5);
             s.random.expect(0, 101, 0);
             g.caoZuoTai.提交(操作{"医馆医治疾病_医治", {g.yiGuanData.疾病列表.back().序号}});
         },
         妙手回春},
        {"a journey's end",
         [&] {
             g.diFangManager.预操作地方号 = 3;
             g.diFangManager.前往方式_普通前往逻辑();
             s.clock.advance(8000);
         },
         初次远行},
        {"a house bought",
         [&] {
             p.设置玩家白银(1000);
             g.caoZuoTai.提交(操作{"房产购买_购买", {10, 3}});
         },
         雕梁画栋},
        {"the family raised a level",
         [&] {
             p.设置玩家白银(1000);
             g.jiaZuManager.家族详情界面_提示等级逻辑();
         },
         区域强族},
        {"the trading house at its top level",
         [&] {
             g.shangYeData.设置商业等级(2);
             p.设置玩家白银(1000);
             p.设置玩家商业能力(500);
             g.shangYeManager.商号事务界面_商号升级逻辑();
         },
         商号兴隆},
        {"goods sold to a place",
         [&] {
             g.shangYeData.设置商业成品(5);
             g.caoZuoTai.提交(操作{"商号出货详情_出货", {2, 4}});
         },
         开张大吉},
        {"the county raised to its top scale",
         [&] {
             auto& c = g.guanZhiData;
             c.设置官职地方等级(2);
             c.设置官职人口(20000);
             c.设置官职农田亩数(20000);
             for (auto set : {&GuanZhiData::设置官职基建等级, &GuanZhiData::设置官职学堂等级,
                              &GuanZhiData::设置官职集市等级, &GuanZhiData::设置官职官库等级,
                              &GuanZhiData::设置官职粮仓等级})
                 (c.*set)(10);
             c.设置官职府库储银(1'000'000);
             g.guanZhiManager.地方建设_升级逻辑();
         },
         大邑之治},
        {"an inspection ended clean",
         [&] {
             g.guanZhiManager.巡视中 = true;
             g.guanZhiManager.临时变量_巡视合格率 = 100;
             g.guanZhiManager.地方巡视_结束逻辑();
         },
         巡按一方},
        {"a household gone hungry with copper to spare",
         [&] {
             p.设置玩家粮食(0);
             p.设置玩家铜钱(20000);
             g.jiaZuManager.家族成员耗粮逻辑();
         },
         守财挨饿},
    };
    for (const auto& c : cases) {
        g.chengJiuData.清空();
        c.act();
        EXPECT_TRUE(达成(c.成就)) << c.what;
        EXPECT_EQ(s.random.remaining(), 0u) << c.what;
    }
}

TEST_F(ChengJiuTest, StandingAmountsAreJudgedAtTheMonthsEndNeverByALoad) {
    auto& p = g.playerData;
    press("保存手动存档_1");
    // A rich, old, long-lived family in a save from before this profile existed.
    p.设置玩家铜钱(10'000'000);
    p.设置玩家白银(100'000);
    p.设置玩家年龄(100);
    g.jiaZuData.设置家族存世年份(100);
    g.nongYeData.新增土地(10, 1000);
    g.cunDangManager.游戏中存档();
    s.storage.files.erase("Config/profile");
    g.chengJiuData.清空();

    g.cunDangManager.读取存档(1);
    TestServices again;
    again.storage.files = s.storage.files;
    Game restarted(again.services());
    restarted.cunDangManager.读取存档(1);
    for (Game* game : {&g, &restarted}) {
        game->每帧更新();
        EXPECT_TRUE(game->chengJiuData.已达成列表.empty());
    }
    EXPECT_FALSE(s.storage.exists("Config/profile"));
    EXPECT_FALSE(again.storage.exists("Config/profile"));

    turn();
    for (auto id :
         {家财万贯, 殷实人家, 小有积蓄, 富甲一方, 白银千两, 阡陌纵横, 良田百亩, 期颐之寿, 年逾古稀, 百年世家})
        EXPECT_TRUE(达成(id)) << 名称(id);
    EXPECT_TRUE(s.storage.exists("Config/profile"));
}

TEST_F(ChengJiuTest, TheProfileOutlivesANewGameALoadAndARestart) {
    press("保存手动存档_1");
    g.events.发生(事件类型::成员成婚);
    ASSERT_TRUE(达成(洞房花烛));
    newGame("钱", "多");
    EXPECT_TRUE(达成(洞房花烛));
    g.cunDangManager.读取存档(1);
    EXPECT_TRUE(达成(洞房花烛));

    TestServices again;
    again.storage.files = s.storage.files;
    Game restarted(again.services());
    const auto* r = restarted.chengJiuData.查找(static_cast<int32_t>(洞房花烛));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->人物, "赵远");
    EXPECT_EQ(r->年号, "康熙");
    EXPECT_EQ(r->纪年, 1);
    EXPECT_EQ(r->年, 1662);
    EXPECT_EQ(r->月, 1);
}

TEST_F(ChengJiuTest, ADamagedProfileGivesANoticeAndStartsEmpty) {
    g.events.发生(事件类型::成员成婚);
    g.events.发生(事件类型::到达地方, 5);
    const std::string good = 档案();
    ASSERT_GT(good.size(), 10u);
    std::string 零版本 = good;
    零版本[4] = 0;
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"another kind of file", "JNZB" + good.substr(4)},
        {"a version never written", 零版本},
        {"cut short", good.substr(0, good.size() - 3)},
        {"a byte too many", good + "x"},
        {"a count beyond the bytes", std::string("JNCJ\1\0", 6) + "\xff\xff\x03"},
        {"places beyond the map", std::string("JNCJ\1\0\0", 7) + "\x80\x80\x80\x01\x00"},
    };
    for (const auto& c : cases) {
        TestServices t;
        t.storage.files["Config/profile"] = c.bytes;
        Game game(t.services());
        EXPECT_TRUE(game.chengJiuData.已达成列表.empty()) << c.what;
        EXPECT_EQ(game.chengJiuData.到访地方, 0u) << c.what;
        auto n = game.gameUIManager.系统画布->findAll("弹出提示预制体");
        ASSERT_FALSE(n.empty()) << c.what;
        EXPECT_EQ(cell(n.back(), "弹出提示_内容"), "成就记录文件已损坏，已重新记录。") << c.what;
        // The next achievement writes a whole file again.
        game.events.发生(事件类型::玩家复活);
        TestServices u;
        u.storage.files = t.storage.files;
        Game next(u.services());
        EXPECT_TRUE(next.chengJiuManager.已达成(起死回生)) << c.what;
    }
}

TEST_F(ChengJiuTest, TheScreenListsEveryAchievementLockedHiddenAndEarned) {
    g.events.发生(事件类型::考试通过, 1, 0, 80);
    press("控制设置界面显示");
    press("控制成就界面显示");
    ASSERT_TRUE(g.chengJiuManager.成就界面->visible());
    const auto 表 = 成就表();
    EXPECT_EQ(node("成就界面_统计显示").text(), "已达成 <color=blue>1</color>/" + std::to_string(表.size()));
    auto rows = g.chengJiuManager.成就列表父物体->findAll("成就信息条预制体");
    ASSERT_EQ(rows.size(), 表.size());
    auto row = [&](成就编号 id) { return rowWithId(rows, static_cast<int32_t>(id)); };
    EXPECT_EQ(cell(row(县试及第), "成就信息条_名称"), "【科举】<color=blue>童子试</color>");
    EXPECT_EQ(cell(row(县试及第), "成就信息条_状态"),
              "<color=green>已达成</color>　康熙元年（1662年）1月　<color=blue>赵远</color>");
    EXPECT_EQ(cell(row(科试过关), "成就信息条_名称"), "<color=grey>【科举】科试过关</color>");
    EXPECT_EQ(cell(row(科试过关), "成就信息条_说明"), "<color=grey>通过科试，取得参加乡试的资格。</color>");
    EXPECT_EQ(cell(row(科试过关), "成就信息条_状态"), "<color=grey>未达成</color>");
    EXPECT_EQ(cell(row(贪墨败露), "成就信息条_名称"), "<color=grey>【仕途】？？？</color>");
    EXPECT_EQ(cell(row(贪墨败露), "成就信息条_说明"), "<color=grey>？？？</color>");
    press("控制成就界面显示");
    EXPECT_FALSE(g.chengJiuManager.成就界面->visible());
    EXPECT_EQ(g.chengJiuManager.成就列表父物体->childCount(), 0u);
}

}  // namespace
