// The account book: over a year of play with a succession and a load, its totals are the real change
// of copper, silver and grain, source by source; and its file beside the slot.

#include <gtest/gtest.h>

#include "core/PlayerManager.h"
#include "core/Text.h"
#include "fastforward/KuaiJinManager.h"
#include "persistence/CunDangManager.h"
#include "support/GameFixture.h"
#include "town/XingDongManager.h"

namespace {

class ZhangBenTest : public GameTest {
  protected:
    void SetUp() override {
        newGame();
        press("保存手动存档_1");
        g.playerData.设置玩家铜钱(50000);
        g.zhangBenData.重置();  // the year's book starts here, with the purse as it now stands
    }
    ZhangBenData& z() { return g.zhangBenData; }
    const 账目& 本年(账目来源 s) { return z().本年[s]; }
    void 买粮(std::string_view 斤) {
        press("控制粮铺界面显示");
        g.xingDongManager.粮铺界面_粮食输入框->type(斤);
        press("粮铺界面_购买粮食");
        confirm();
        press("控制粮铺界面显示");
    }
    void 钱庄(std::string_view 按钮, std::string_view 数额) {
        g.xingDongManager.钱庄界面_数额输入框->type(数额);
        press(按钮);
    }
    void 继承() {
        auto& d = g.jiaZuData;
        d.新增家族成员("赵", "甲", 25, 500, 60, 0, 0, 0, 0, 100, 4, 1637, 3);
        const int32_t 长子 = d.家族成员列表.back().序号;
        d.新增家族成员("赵", "乙", 20, 500, 60, 0, 0, 0, 0, 100, 4, 1642, 3);
        g.playerData.设置玩家健康值(0);
        g.playerManager.玩家逝世检测逻辑();
        press("控制继承界面显示");
        for (auto* b : g.playerManager.继承列表父物体->findAll("继承界面_继承")) {
            if (b->parent()->rowId() == 长子) b->press();
        }
        confirm();
    }
};

TEST_F(ZhangBenTest, AYearsBookIsTheRealChangeSourceBySourceAcrossASuccessionAndALoad) {
    auto& p = g.playerData;
    const int64_t 铜0 = p.获取玩家铜钱(), 银0 = p.获取玩家白银(), 粮0 = p.获取玩家粮食();
    int64_t 吃粮 = 0;
    const auto 过月 = [&](int n) {
        for (int i = 0; i < n; ++i) {
            const int64_t 需 = g.jiaZuData.获取家族每月耗粮斤数();
            if (p.获取玩家粮食() >= 需) 吃粮 += 需;
            turn();
        }
    };

    g.cunDangManager.自动存档选择框->choose(0);  // the slot keeps what was saved by hand
    const int64_t 粮价 = g.liangPuData.获取粮食价格();
    买粮("400");
    press("控制行动界面显示");
    press("控制钱庄界面显示");
    钱庄("钱庄界面_存款", "20000");
    钱庄("钱庄界面_取款", "5000");
    g.xingDongManager.钱庄银钱兑换_数额输入框->type("3");
    press("钱庄银钱兑换_兑换白银");
    confirm();
    press("控制钱庄界面显示");
    press("控制医馆界面显示");
    press("医馆界面_恢复健康");
    confirm();
    press("控制医馆界面显示");
    press("控制行动界面显示");
    过月(3);

    // Saved in the fourth month; what is played after it and then thrown away by loading is gone from
    // the book as well as from the game.
    press("游戏中存档");
    const 账簿 存档时 = z().本年;
    const int64_t 存档时吃粮 = 吃粮;
    买粮("100");
    过月(2);
    g.cunDangManager.读取存档(1);
    EXPECT_EQ(z().本年, 存档时);
    吃粮 = 存档时吃粮;

    const int64_t 存款 = g.qianZhuangData.获取钱庄存款();
    const int64_t 继承前铜 = p.获取玩家铜钱() + 存款, 继承前银 = p.获取玩家白银();
    继承();
    ASSERT_EQ(p.获取玩家名称(), "甲");
    过月(8);
    ASSERT_EQ(g.timeData.获取月(), 12);

    const 账目 t = z().本年.合计();
    EXPECT_EQ(t.铜钱入 - t.铜钱出, p.获取玩家铜钱() - 铜0);
    EXPECT_EQ(t.白银入 - t.白银出, p.获取玩家白银() - 银0);
    EXPECT_EQ(t.粮食入 - t.粮食出, p.获取玩家粮食() - 粮0);
    EXPECT_EQ(本年(账目来源::其他), 账目{}) << "every change of the year has its source";

    EXPECT_EQ(本年(账目来源::粮食).粮食入, 400);
    EXPECT_EQ(本年(账目来源::粮食).铜钱出, 400 * 粮价);
    EXPECT_EQ(本年(账目来源::粮食).粮食出, 吃粮);
    EXPECT_EQ(本年(账目来源::钱庄存取).铜钱出, 20000);
    EXPECT_EQ(本年(账目来源::钱庄存取).铜钱入, 5000 + 存款) << "the heir takes the deposit out";
    EXPECT_EQ(本年(账目来源::钱庄兑换).白银入, 3);
    EXPECT_EQ(本年(账目来源::医药消遣).铜钱出, 100);
    // One brother shares: a twentieth of the copper and of the silver.
    EXPECT_EQ(本年(账目来源::遗产分割).铜钱出, static_cast<int64_t>(static_cast<double>(继承前铜) * 0.05));
    EXPECT_EQ(本年(账目来源::遗产分割).白银出, static_cast<int64_t>(static_cast<double>(继承前银) * 0.05));
    EXPECT_EQ(z().本年.逝世, 1);
    EXPECT_EQ(z().本年.继承, 1);
    EXPECT_EQ(z().本年.月数, 12) << "the first month of a new life is one of the year's";

    // The first month closes the year and tells it.
    const 账簿 这一年 = z().本年;
    turn();
    EXPECT_EQ(z().上年.合计(), 这一年.合计());
    EXPECT_EQ(z().上年.止月, 12);
    EXPECT_EQ(z().本年.月数, 1);
    ASSERT_TRUE(g.kuaiJinManager.快进报告界面->visible());
    EXPECT_EQ(node("快进报告界面_标题显示").text(),
              text::连接("去年一年：1662年1月至1662年12月，共", text::蓝(12), "个月"))
        << node("快进报告界面_标题显示").text();
    const std::string& 内容 = node("快进报告界面_内容显示").text();
    for (const char* 项 : {"【收入】", "【支出】", "【往来】", "遗产分割：", "钱庄存取：", "继承家业"})
        EXPECT_NE(内容.find(项), std::string::npos) << 项;
}

TEST_F(ZhangBenTest, TheAutomationIsCountedFromWhatItsRulesDid) {
    auto& p = g.playerData;
    p.设置自动学习权限(true);
    p.设置自动学习状态(true);
    p.设置玩家学业点(7);
    g.qianZhuangData.设置钱庄存款(100000);
    turn();
    EXPECT_EQ(z().本年.学业点数, 7);
    EXPECT_EQ(z().本年.钱庄利息, 50);
    EXPECT_EQ(z().本年.合计().铜钱入, 0) << "interest goes to the deposit, not the purse";
}

// The every-turn save writes the ledger and the chronicle from parts they keep encoded between
// months. Through new years, a fast-forward, a succession, a load of an older month and a new game,
// each file the save leaves must be what holders that never wrote make of the same state.
TEST_F(ZhangBenTest, EverySaveWritesTheBooksAndTheChronicleAsHoldersThatNeverWroteWould) {
    Game 新(s.services());
    const auto 比 = [&](const char* 段, int 月) {
        const int32_t 档 = g.cunDangManager.操作档号;
        const auto 存的 = [&](std::string_view 前缀) {
            return s.storage.read(text::连接("Config/", 前缀, 档)).value_or("(none)");
        };
        auto& 账 = 新.zhangBenData;
        账.重置();
        账.本年 = z().本年;
        账.上年 = z().上年;
        账.上次快进 = z().上次快进;
        EXPECT_EQ(存的("ledger_"), 账.写出()) << 段 << " month " << 月;
        auto& 史 = 新.jiaShiData;
        史.重置();
        史.族人列表 = g.jiaShiData.族人列表;
        史.当前家主 = g.jiaShiData.当前家主;
        for (const auto& m : g.jiaShiData.月样()) 史.记录月样(m);
        史.事记列表 = g.jiaShiData.事记列表;
        史.待产列表 = g.jiaShiData.待产列表;
        EXPECT_EQ(存的("chronicle_"), 史.写出()) << 段 << " month " << 月;
    };
    const auto 月月 = [&](int n, const char* 段) {
        for (int i = 0; i < n; ++i) {
            if (i % 3 == 0) 买粮("20");
            g.playerData.设置玩家粮食(100000);
            g.playerData.设置玩家健康值(100);
            turn();
            比(段, i);
        }
    };
    月月(14, "a year");
    z().开始快进();
    月月(3, "fast-forward");
    z().结束快进();
    月月(2, "after it");
    继承();
    月月(13, "the heir's");
    g.cunDangManager.读取存档(1);  // the slot as the last save left it, then on from there
    月月(3, "after a load");
    newGame("钱", "多");
    press("保存手动存档_2");  // slot 1 holds another life; this one goes on in slot 2
    ASSERT_EQ(g.cunDangManager.操作档号, 2);
    月月(13, "a new game");
}

// The numbers after the sources (interest, the automation's counts, the great events and their
// lines) are kept encoded between writes too: months that move them and months that leave them
// must both write what a holder that never wrote would.
TEST_F(ZhangBenTest, TheNumbersAfterTheSourcesAreWrittenAgainOnlyAsTheyMove) {
    Game 新(s.services());
    const auto 新写 = [&] {
        auto& 账 = 新.zhangBenData;
        账.重置();
        账.本年 = z().本年;
        账.上年 = z().上年;
        账.上次快进 = z().上次快进;
        return 账.写出();
    };
    g.qianZhuangData.设置钱庄存款(100000);
    for (int 月 = 0; 月 < 16; ++月) {
        if (月 == 3) g.qianZhuangData.设置钱庄存款(0);  // no interest from here: the numbers hold still
        if (月 % 5 == 4) g.events.发生(事件类型::晋升爵位, 1);
        g.playerData.设置玩家粮食(100000);
        g.playerData.设置玩家健康值(100);
        turn();
        EXPECT_EQ(z().写出(), 新写()) << "month " << 月;
    }
    EXPECT_GT(z().本年.钱庄利息 + z().上年.钱庄利息, 0);
    EXPECT_GT(z().本年.晋爵 + z().上年.晋爵, 0);
}

TEST_F(ZhangBenTest, TheBookSurvivesASaveAndADamagedFileStartsFresh) {
    买粮("50");
    turn();
    press("游戏中存档");
    const 账簿 saved = z().本年;
    z().重置();
    g.cunDangManager.读取存档(1);
    EXPECT_EQ(z().本年, saved);

    const std::string good = *s.storage.read("Config/ledger_1");
    std::string 条数过大 = good.substr(0, 11) + std::string(8, '\xff');
    const std::string cases[] = {"",         good.substr(0, 6),       good.substr(0, good.size() - 1),
                                 good + "x", "XXXX" + good.substr(4), 条数过大};
    for (const auto& bytes : cases) {
        s.storage.writeAtomically("Config/ledger_1", bytes);
        g.cunDangManager.读取存档(1);
        cancel();  // the slot's files are no longer one set: the backup is offered, and declined
        EXPECT_EQ(z().本年.月数, 1) << "the book starts afresh with the month the game is in";
        EXPECT_EQ(z().本年.合计(), 账目{});
        EXPECT_EQ(lastNotice(), "账本文件已损坏，已重新记录。");
    }
}

}  // namespace

namespace {

// The book hears the door: an operation's money goes under the source its name says, whether it was
// pressed or submitted; a name the table holds but the game no longer registers would book nothing.
TEST_F(ZhangBenTest, AnOperationsMoneyIsBookedUnderTheSourceItsNameSays) {
    for (std::string_view 名 : ZhangBenData::有来源的操作())
        EXPECT_TRUE(g.caoZuoTai.已登记(名)) << 名 << " is in the book's table but no operation has that name";
    EXPECT_EQ(ZhangBenData::操作来源("逝世界面_复活奖励"), 账目来源::礼包奖励);
    EXPECT_EQ(ZhangBenData::操作来源("完成回合"), 账目来源::其他) << "the month's rules name their own";

    g.caoZuoTai.提交(操作{"钱庄界面_存款", {3000}});
    EXPECT_EQ(本年(账目来源::钱庄存取).铜钱出, 3000);
    g.playerData.设置玩家白银(100);
    g.caoZuoTai.提交(操作{"预测界面_预测命数"});
    EXPECT_GT(本年(账目来源::医药消遣).白银出, 0);
    EXPECT_EQ(本年(账目来源::其他).铜钱出 + 本年(账目来源::其他).白银出, 0) << "nothing went unnamed";
}

}  // namespace
