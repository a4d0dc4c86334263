// Fast-forward: the same game as by hand, each stop rule in its month with its reason, the things
// that always stop it, and the stop rules' file beside the slot.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>

#include "core/GameUIManager.h"
#include "core/Text.h"
#include "core/TiXingManager.h"
#include "core/TimeManager.h"
#include "fastforward/KuaiJinManager.h"
#include "office/SuiJiShiJianManager.h"
#include "persistence/CunDangManager.h"
#include "persistence/SideFile.h"
#include "support/GameFixture.h"
#include "town/XingDongManager.h"

namespace {

class KuaiJinTest : public GameTest {
  public:
    using GameTest::g;
    using GameTest::node;
    using GameTest::press;
    using GameTest::s;
    void SetUp() override {
        newGame();
        press("保存手动存档_1");
        // A household that can be left alone for a while, past the month of the gift dialog.
        auto& p = g.playerData;
        p.设置玩家粮食(100000);
        p.设置玩家铜钱(100000);
        p.设置玩家健康值(100);
        p.设置玩家心情值(100);
        p.设置玩家生命值(600);
        // Past the gift dialog of the first year and the sponsor's offer of its fifth month.
        g.timeData.设置年(1663);
        g.timeData.设置月(3);
    }
    KuaiJinManager& k() { return g.kuaiJinManager; }
    快进设置& 设置() { return k().设置文件.设置; }
    void 全部不停() {
        auto& s = 设置();
        s.健康心情 = s.铜钱 = s.粮食 = s.家族大事 = s.科举 = s.赋税 = s.新年 = false;
        s.贪腐 = s.民心 = s.政绩 = s.健康过低 = s.断粮 = false;
    }
    // Presses a fast-forward button and lets the clock run until the run ends; the months it passed.
    int 快进(std::string_view 按钮 = "快进_12") {
        press(按钮);
        for (int i = 0; i < 20000 && k().快进中(); ++i) 一帧();
        return k().已过月数();
    }
    // The page draws, then the clock moves on by a month's time.
    void 一帧(int64_t ms = KuaiJinManager::每月毫秒) {
        g.每帧更新();
        s.clock.advance(ms);
    }
    void 关闭报告() { k().快进报告界面->find("控制快进报告界面显示")->press(); }
    std::string 停止原因() {
        for (auto& n : notices()) {
            if (n.rfind(KuaiJinManager::停止前缀, 0) == 0) return n.substr(KuaiJinManager::停止前缀.size());
        }
        return {};
    }
};

// One more game for each row of a table.
struct 快进局 final : KuaiJinTest {
    void TestBody() override {}
};

TEST_F(KuaiJinTest, TwelveMonthsAreTwelveTurnsShownOneAtATime) {
    全部不停();
    press("快进_12");
    EXPECT_EQ(g.timeData.获取月(), 4) << "the first month answers the press at once";
    一帧(KuaiJinManager::每月毫秒 - 1);
    EXPECT_EQ(g.timeData.获取月(), 4);
    一帧(1);
    EXPECT_EQ(g.timeData.获取月(), 5);
    s.clock.advance(KuaiJinManager::每月毫秒 * 5);
    EXPECT_EQ(g.timeData.获取月(), 5) << "a late frame: the month drawn last is shown before the next runs";
    一帧();
    EXPECT_EQ(g.timeData.获取月(), 6);
    for (int i = 0; i < 20; ++i) 一帧();
    EXPECT_FALSE(k().快进中());
    EXPECT_EQ(k().已过月数(), 12);
    EXPECT_EQ(g.timeData.获取年(), 1664);
    EXPECT_EQ(g.timeData.获取月(), 3);
    EXPECT_EQ(停止原因(), "");
    EXPECT_TRUE(k().快进报告界面->visible());
    EXPECT_EQ(g.zhangBenData.上次快进.月数, 12);
    // The months the run passed, first to last, as many as it counts.
    EXPECT_EQ(node("快进报告界面_标题显示").text(),
              text::连接("上次快进：1663年4月至1664年3月，共", text::蓝(12), "个月"));
    EXPECT_EQ(快进("快进_3"), 0) << "the report sheet is open: nothing runs under it";
    关闭报告();
    EXPECT_EQ(快进("快进_3"), 3);
    关闭报告();
    EXPECT_EQ(快进("快进_6"), 6);
}

TEST_F(KuaiJinTest, EachStopRuleStopsInItsMonthAndSaysWhy) {
    struct Case {
        const char* what;
        std::function<void(快进局&)> setUp;
        int months;
        std::string reason;
    };
    // Sets a value as the given month ends, the way the month's own rules would.
    const auto 月末 = [](快进局& t, int 月, std::function<void(Game&)> f) {
        t.g.events.订阅([&t, 月, f](const 游戏事件& e) {
            if (e.类型 == 事件类型::月末 && t.g.timeData.获取月() == 月) f(t.g);
        });
    };
    // An official of a quiet county, far from every line.
    const auto 在任 = [](快进局& t) {
        t.g.playerData.设置玩家官职序号(1);
        t.g.playerData.设置玩家政绩值(500);
        t.g.guanZhiData.设置官职民心值(80);
        t.g.guanZhiData.设置官职贪腐值(0);
    };
    const Case cases[] = {
        {"grain for two months, not three",
         [](快进局& t) { t.g.playerData.设置玩家粮食(t.g.jiaZuData.获取家族每月耗粮斤数() * 2 + 1); }, 2,
         "粮食不足下月所需（快进设置：粮食不够下月吃用）"},
        {"grain already short: the run starts, and the first hungry month stops it",
         [](快进局& t) { t.g.playerData.设置玩家粮食(0); }, 1, "家中断粮，全家挨饿（快进设置：家中断粮）"},
        {"health falls below the line in the first month",
         [](快进局& t) {
             t.g.playerData.设置玩家健康值(41);
             t.s.random.expect(0, 2, 0);  // this month health falls
             t.s.random.expect(2, 4, 3);  // by three
         },
         1, "健康值低于40（快进设置：健康值或心情值低于下限）"},
        {"health falls below the danger line",
         [月末](快进局& t) {
             t.设置().健康心情 = false;
             月末(t, 6, [](Game& g) { g.playerData.设置玩家健康值(29); });
         },
         3, "健康值低于30（快进设置：健康值低于30，性命堪忧）"},
        {"a death in the family",
         [](快进局& t) { t.g.jiaZuData.新增家族成员("赵", "老", 70, 2, 60, 0, 0, 0, 0, 100, 1, 1592, 1); }, 2,
         "家中有人逝世（快进设置：家中有人出生、成婚或逝世）"},
        {"a birth in the family",
         [](快进局& t) {
             t.g.jiaZuData.新增家族成员("钱", "氏", 20, 600, 60, 0, 0, 0, 0, 100, 3, 1642, 1);
             t.g.jiaZuData.怀孕列表.push_back({1, t.g.jiaZuData.家族成员列表.back().序号, 3, 1});
         },
         3, "家中喜添子嗣（快进设置：家中有人出生、成婚或逝世）"},
        {"乡试 in the eighth month",
         [](快进局& t) {
             t.g.playerData.设置科举阶段序号(3);
             t.g.timeData.设置月(6);
         },
         2, "本月可参加乡试（快进设置：到了可以应考的月份）"},
        {"县试 again the month after one was sat", [](快进局& t) { t.g.playerData.设置科举考试状态(false); },
         1, "本月可参加县试（快进设置：到了可以应考的月份）"},
        {"the year's tax unpaid in the tenth month",
         [](快进局& t) {
             t.g.timeData.设置月(7);
             t.g.guanFuData.设置未缴纳赋税(300);
             t.g.guanFuData.设置剩余期限(6);
         },
         3, "今年赋税尚未缴纳（快进设置：十月时当年赋税仍未缴纳）"},
        {"the first month of a new year", [](快进局& t) { t.g.timeData.设置月(10); }, 3,
         "新年伊始（快进设置：新年正月）"},
        {"corruption reaches its warning line",
         [月末, 在任](快进局& t) {
             在任(t);
             月末(t, 5, [](Game& g) { g.guanZhiData.设置官职贪腐值(TiXingManager::贪腐过高线); });
         },
         2, "地方贪腐值已到60（快进设置：地方贪腐值到60，到80即被罢官）"},
        {"public support falls to its warning line",
         [月末, 在任](快进局& t) {
             在任(t);
             月末(t, 4, [](Game& g) { g.guanZhiData.设置官职民心值(TiXingManager::民心低落线); });
         },
         1, "地方民心已跌到40（快进设置：地方民心到40，到10即被罢官）"},
        {"performance cut by an unpaid quota to its line, a year before the cut that dismisses",
         [在任](快进局& t) {
             在任(t);
             t.g.playerData.设置玩家政绩值(24);
             t.g.guanZhiData.设置官职待上缴白银(100);
             t.g.timeData.设置月(11);
         },
         2, "政绩值只剩22（快进设置：政绩值到22，再欠税粮即被罢官）"},
        {"the player's death", [](快进局& t) { t.g.playerData.设置玩家生命值(2); }, 2, "人物已逝世"},
        {"the gift dialog of the second month",
         [](快进局& t) {
             t.g.timeData.设置年(1662);
             t.g.timeData.设置月(1);
         },
         1, "礼包兑换开启"},
    };
    for (const auto& c : cases) {
        快进局 t;
        t.SetUp();
        c.setUp(t);
        EXPECT_EQ(t.快进("快进_直到"), c.months) << c.what;
        EXPECT_EQ(t.停止原因(), c.reason) << c.what;
        EXPECT_FALSE(t.k().快进中()) << c.what;
    }
}

// A poor household can pass its months: what already holds as the run starts does not stop it, but
// it speaks again once it has cleared and comes back.
TEST_F(KuaiJinTest, ARuleThatHoldsAtTheStartSpeaksOnlyWhenItArisesAnew) {
    struct Case {
        const char* what;
        std::function<void(快进局&)> 开始, 好转, 再犯;
        std::string reason;
    };
    const Case cases[] = {
        {"copper", [](快进局& t) { t.g.playerData.设置玩家铜钱(146); },
         [](快进局& t) { t.g.playerData.设置玩家铜钱(5000); },
         [](快进局& t) { t.g.playerData.设置玩家铜钱(100); }, "铜钱低于500文（快进设置：铜钱低于下限）"},
        {"mood", [](快进局& t) { t.g.playerData.设置玩家心情值(20); },
         [](快进局& t) { t.g.playerData.设置玩家心情值(100); },
         [](快进局& t) { t.g.playerData.设置玩家心情值(20); },
         "心情值低于40（快进设置：健康值或心情值低于下限）"},
        {"corruption",
         [](快进局& t) {
             t.g.playerData.设置玩家官职序号(1);
             t.g.playerData.设置玩家政绩值(500);
             t.g.guanZhiData.设置官职民心值(80);
             t.g.guanZhiData.设置官职贪腐值(70);
         },
         [](快进局& t) { t.g.guanZhiData.设置官职贪腐值(10); },
         [](快进局& t) { t.g.guanZhiData.设置官职贪腐值(65); },
         "地方贪腐值已到65（快进设置：地方贪腐值到60，到80即被罢官）"},
    };
    for (const auto& c : cases) {
        快进局 t;
        t.SetUp();
        t.全部不停();
        auto& st = t.设置();
        st.铜钱 = st.健康心情 = st.贪腐 = true;
        c.开始(t);
        // The month after the start clears it, the third brings it back.
        t.g.events.订阅([&t, &c](const 游戏事件& e) {
            if (e.类型 != 事件类型::月末) return;
            if (t.g.timeData.获取月() == 5) c.好转(t);
            if (t.g.timeData.获取月() == 7) c.再犯(t);
        });
        EXPECT_EQ(t.快进("快进_直到"), 4) << c.what;
        EXPECT_EQ(t.停止原因(), c.reason) << c.what;
    }
    // Nothing clears it: the run goes its whole length.
    全部不停();
    设置().铜钱 = true;
    g.playerData.设置玩家铜钱(146);
    EXPECT_EQ(快进("快进_6"), 6);
    EXPECT_EQ(停止原因(), "");
}

// A stop after a month or two says why in its notice alone; a longer run, or one into a new year,
// also shows the book, which the report button opens any time.
TEST_F(KuaiJinTest, TheReportFollowsOnlyARunThatHasSomethingToTell) {
    const struct {
        int 起月, 按下后月数;
        bool 报告;
    } cases[] = {{3, 1, false}, {3, 2, false}, {3, 3, true}, {11, 2, true}, {12, 1, true}};
    for (const auto& c : cases) {
        快进局 t;
        t.SetUp();
        t.全部不停();
        t.g.timeData.设置月(c.起月);
        t.press("快进_直到");
        for (int i = 1; i < c.按下后月数; ++i) t.一帧();
        t.k().玩家操作();
        EXPECT_EQ(t.k().已过月数(), c.按下后月数);
        EXPECT_EQ(t.k().快进报告界面->visible(), c.报告) << c.起月 << " +" << c.按下后月数;
        if (c.报告) continue;
        EXPECT_EQ(t.停止原因(), "已按您的操作停下");
        t.press("控制快进报告界面显示");
        ASSERT_TRUE(t.k().快进报告界面->visible());
        EXPECT_NE(
            t.node("快进报告界面_标题显示").text().find(text::连接("共", text::蓝(c.按下后月数), "个月")),
            std::string::npos)
            << t.node("快进报告界面_标题显示").text();
    }
}

TEST_F(KuaiJinTest, WhileItRunsTheRowSaysSoAndItsOneButtonStopsIt) {
    全部不停();
    press("快进_直到");
    g.每帧更新();
    auto& 停 = node("快进_停止");
    EXPECT_TRUE(停.visible());
    EXPECT_EQ(停.text(), KuaiJinManager::运行中文字);
    EXPECT_FALSE(node("快进_3").visible());
    一帧();
    停.press();
    EXPECT_FALSE(k().快进中());
    EXPECT_EQ(停止原因(), "已按您的操作停下");
    EXPECT_FALSE(停.visible());
    for (auto n : {"快进_3", "快进_6", "快进_12", "快进_直到", "控制快进设置界面显示"})
        EXPECT_TRUE(node(n).visible()) << n;
}

TEST_F(KuaiJinTest, RulesTurnedOffDoNotStopIt) {
    全部不停();
    g.playerData.设置玩家粮食(0);
    g.playerData.设置玩家铜钱(10);
    g.timeData.设置月(10);
    EXPECT_EQ(快进("快进_3"), 3);
    EXPECT_EQ(停止原因(), "");
}

TEST_F(KuaiJinTest, AnyPressOrTapStopsItAfterTheMonthUnderWay) {
    全部不停();
    press("快进_直到");
    一帧();
    一帧();
    ASSERT_TRUE(k().快进中());
    press("控制角色界面显示");
    EXPECT_FALSE(k().快进中());
    EXPECT_EQ(k().已过月数(), 3);
    EXPECT_EQ(停止原因(), "已按您的操作停下");
    press("控制角色界面显示");

    关闭报告();
    press("快进_直到");
    一帧();
    k().玩家操作();  // the page reports a touch on its background
    EXPECT_FALSE(k().快进中());
    EXPECT_EQ(k().已过月数(), 2);
    const int 月 = g.timeData.获取月();
    for (int i = 0; i < 5; ++i) 一帧();
    EXPECT_EQ(g.timeData.获取月(), 月) << "no month runs after the stop";
}

TEST_F(KuaiJinTest, NothingRunsUnderAnOpenSheetOrDialog) {
    press("控制行动界面显示");
    EXPECT_EQ(快进(), 0);
    EXPECT_EQ(lastNotice(), "请先关闭打开的界面，再行快进！");
    press("控制行动界面显示");
    g.gameUIManager.系统提示("一则消息");
    EXPECT_EQ(快进(), 0);
    EXPECT_EQ(g.timeData.获取月(), 3);
}

TEST_F(KuaiJinTest, ARandomEventOpenedInTheMonthStopsIt) {
    全部不停();
    g.events.订阅([this](const 游戏事件& e) {
        if (e.类型 == 事件类型::月末 && g.timeData.获取月() == 5)
            g.suiJiShiJianManager.触发随机事件("事件", "内容", "好", "", "", "", [] {}, {}, {}, {});
    });
    EXPECT_EQ(快进(), 2);
    EXPECT_EQ(停止原因(), "发生随机事件");
}

// Two games from the same seed, one played month by month and one by fast-forward, with the same
// choices in the same months: their slots are the same bytes.
TEST(KuaiJinSameGame, ByHandAndByFastForwardTheSavesAreTheSameBytes) {
    struct 一局 {
        TestServices s;
        Game g{s.services()};
        int 回合() const { return (g.timeData.获取年() - 1662) * 12 + g.timeData.获取月() - 1; }
        void press(std::string_view n) { g.ui().get(n).press(); }
        void 确定() { g.gameUIManager.系统画布->findAll("提示对话框").back()->find("确定")->press(); }
        // What asks the player is answered the same way in both games: closed.
        void 关闭所有() {
            for (auto& c : g.ui().root().children()) {
                if (c->kind() == ui::Kind::Screen && c.get() != g.gameUIManager.游戏主界面) c->hide();
            }
            std::vector<uint32_t> open;
            for (auto& d : g.gameUIManager.系统画布->children()) {
                if (d->kind() != ui::Kind::Template && d->role() == ui::Role::Dialog) open.push_back(d->id());
            }
            for (auto id : open) g.ui().destroy(id);
        }
        void 选择(int 回合) {
            auto& x = g.xingDongManager;
            if (回合 == 4) {
                press("控制粮铺界面显示");
                x.粮铺界面_粮食输入框->type("600");
                press("粮铺界面_购买粮食");
                确定();
            } else if (回合 == 9) {
                press("控制钱庄界面显示");
                x.钱庄界面_数额输入框->type("300");
                press("钱庄界面_存款");
            } else if (回合 == 15) {
                press("控制医馆界面显示");
                press("医馆界面_恢复健康");
                确定();
            } else if (回合 == 20) {
                press("控制粮铺界面显示");
                x.粮铺界面_粮食输入框->type("900");
                press("粮铺界面_购买粮食");
                确定();
            }
            关闭所有();
        }
        void 开局() {
            auto& ui = g.gameUIManager;
            press("控制角色创建界面显示");
            ui.角色创建_姓氏输入框->type("赵");
            ui.角色创建_名称输入框->type("远");
            ui.角色创建_家境选择框->choose(1);
            ui.角色创建_出生地选择框->choose(10);
            press("角色创建_完成");
            确定();
            press("保存手动存档_1");
        }
    };
    const std::set<int> 选择回合 = {4, 9, 15, 20};
    const int 总回合 = 24;

    一局 手;
    手.开局();
    for (int i = 0; i < 总回合; ++i) {
        if (选择回合.count(手.回合())) 手.选择(手.回合());
        手.关闭所有();
        手.g.timeManager.完成回合();
    }

    一局 快;
    快.开局();
    auto& k = 快.g.kuaiJinManager;
    auto& st = k.设置文件.设置;
    st.健康心情 = st.铜钱 = st.粮食 = false;  // the hand-played game is not looked after either
    int 上次 = -1;
    while (快.回合() < 总回合) {
        const int r = 快.回合();
        if (选择回合.count(r) && r != 上次) 快.选择(r), 上次 = r;
        快.关闭所有();
        int 下一 = 总回合;
        for (int c : 选择回合) {
            if (c > r) {
                下一 = c;
                break;
            }
        }
        k.开始快进(下一 - r);
        for (int i = 0; i < 1000 && k.快进中(); ++i) {
            快.g.每帧更新();
            快.s.clock.advance(KuaiJinManager::每月毫秒);
        }
    }

    ASSERT_EQ(快.回合(), 总回合);
    EXPECT_EQ(手.g.playerData.获取玩家健康值(), 快.g.playerData.获取玩家健康值());
    const auto a = 手.s.storage.read("Config/save_1");
    const auto b = 快.s.storage.read("Config/save_1");
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(*a == *b) << "the fast-forwarded game is not the hand-played one";
}

TEST_F(KuaiJinTest, TheStopRulesAreKeptPerSlotAndADamagedFileStartsFresh) {
    press("控制快进设置界面显示");
    ASSERT_TRUE(k().快进设置界面->visible());
    EXPECT_EQ(node("快进设置界面_铜钱下限输入框").text(), "500");
    node("快进设置界面_粮食选择框").choose(0);
    node("快进设置界面_健康心情下限输入框").type("0");
    press("快进设置界面_保存");
    EXPECT_EQ(lastNotice(), "健康心情下限请输入1至100之间的数值！");
    node("快进设置界面_健康心情下限输入框").type("25");
    node("快进设置界面_铜钱下限输入框").type("2000");
    press("快进设置界面_保存");
    EXPECT_FALSE(k().快进设置界面->visible());
    EXPECT_FALSE(设置().粮食);
    EXPECT_EQ(设置().健康心情下限, 25);
    EXPECT_EQ(设置().铜钱下限, 2000);
    const 快进设置 saved = 设置();
    press("游戏中存档");

    设置() = 快进设置{};
    g.cunDangManager.读取存档(1);
    EXPECT_EQ(设置(), saved);

    const std::string good = *s.storage.read("Config/fastforward_1");
    std::string 非开非关 = good;
    非开非关[6] = 2;
    persistence::附属写出 越界("FFWD", 1);
    for (int i = 0; i < 8; ++i) 越界.真假(true);
    越界.整数(101);
    越界.整数(500);
    const std::string cases[] = {"",
                                 good.substr(0, 5),
                                 good.substr(0, good.size() - 1),
                                 good + "x",
                                 "XXXX" + good.substr(4),
                                 good.substr(0, 4) + std::string("\0\0", 2) + good.substr(6),
                                 非开非关,
                                 越界.字节()};
    for (const auto& bytes : cases) {
        s.storage.writeAtomically("Config/fastforward_1", bytes);
        g.cunDangManager.读取存档(1);
        EXPECT_EQ(设置(), 快进设置{});
        EXPECT_EQ(lastNotice(), "快进设置文件已损坏，已重新记录。");
    }
    // A file of the first version keeps what the player set; the rules it did not know start on.
    persistence::附属写出 第一版("FFWD", 1);
    for (bool b : {true, true, false, true, true, true, false, true}) 第一版.真假(b);
    第一版.整数(25);
    第一版.整数(2000);
    ASSERT_EQ(k().设置文件.读取(第一版.字节()), persistence::附属结果::已读);
    快进设置 升级 = 快进设置{};
    升级.粮食 = 升级.新年 = false;
    升级.健康心情下限 = 25;
    升级.铜钱下限 = 2000;
    EXPECT_EQ(设置(), 升级);
    // A game saved before the file existed starts with the defaults, quietly.
    s.storage.remove("Config/fastforward_1");
    设置().新年 = false;
    g.cunDangManager.读取存档(1);
    EXPECT_EQ(设置(), 快进设置{});
}

// The sheet's three labels written anew for each report chosen, a long one after a short one and back:
// each shows exactly its own book's text, nothing of the one before.
TEST_F(KuaiJinTest, EachReportChosenOnTheSheetShowsOnlyItsOwnBook) {
    auto& z = g.zhangBenData;
    z.上年 = 账簿{};
    z.上年.起年 = z.上年.止年 = 1662;
    z.上年.起月 = 1;
    z.上年.止月 = 12;
    z.上年.月数 = 12;
    z.上年[账目来源::工钱].铜钱入 = 1200;
    z.上年[账目来源::钱庄存取].铜钱出 = 5000;
    z.上年.大事 = {"1662年2月　喜得一子：赵甲", "1662年9月　赵乙成婚"};
    z.本年 = 账簿{};
    z.本年.起年 = z.本年.止年 = 1663;
    z.本年.起月 = z.本年.止月 = 1;
    z.本年.月数 = 1;
    const auto 看 = [&](const char* 按钮, const 账簿& b, std::string_view 标题) {
        press(按钮);
        EXPECT_EQ(node("快进报告界面_标题显示").text(), 标题) << 按钮;
        EXPECT_EQ(node("快进报告界面_总计显示").text(), KuaiJinManager::报告总计(b)) << 按钮;
        EXPECT_EQ(node("快进报告界面_内容显示").text(), KuaiJinManager::报告内容(b)) << 按钮;
    };
    k().显示快进报告(KuaiJinManager::报告::本年);
    const std::string 去年 = text::连接("去年一年：1662年1月至1662年12月，共", text::蓝(12), "个月");
    const std::string 今年 = text::连接("今年至今：1663年1月至1663年1月，共", text::蓝(1), "个月");
    看("快进报告界面_查看上年", z.上年, 去年);
    看("快进报告界面_查看本年", z.本年, 今年);
    看("快进报告界面_查看上年", z.上年, 去年);
    看("快进报告界面_查看上年", z.上年, 去年);
    press("快进报告界面_查看快进");
    EXPECT_EQ(node("快进报告界面_标题显示").text(), "上次快进：尚无记录");
    EXPECT_EQ(node("快进报告界面_内容显示").text(), "");
    看("快进报告界面_查看本年", z.本年, 今年);
}

// The report's whole text for a small book: every section, a purse moved both ways, values in and
// out, and the sections left empty.
TEST(KuaiJinReportTest, TheReportTellsEachSectionInItsOrderAndAnEmptyOneAsNone) {
    账簿 b;
    b[账目来源::工钱].铜钱入 = 1200;
    b[账目来源::农田收成].粮食入 = 300;
    b[账目来源::农田收成].白银入 = 2;
    b[账目来源::粮食].铜钱出 = 45;
    b[账目来源::钱庄存取].铜钱出 = 5000;
    b[账目来源::钱庄存取].铜钱入 = 1000;
    b[账目来源::钱庄兑换].白银入 = 3;
    b.钱庄利息 = 25;
    b.账房薪资 = 60;
    b.种植块数 = 2;
    b.种植亩数 = 11;
    b.学业点数 = 7;
    b.诞生 = 1;
    b.逝世 = 2;
    b.大事 = {"1663年2月　喜得一子：赵甲"};
    EXPECT_EQ(KuaiJinManager::报告内容(b),
              "<color=blue>【收入】</color>\r\n"
              "工钱：铜钱<color=blue>+1200</color>文\r\n"
              "农田收成：白银<color=blue>+2</color>两、粮食<color=blue>+300</color>斤\r\n"
              "<color=blue>【支出】</color>\r\n"
              "粮食：铜钱<color=blue>-45</color>文\r\n"
              "<color=blue>【往来】</color>\r\n"
              "钱庄存取：铜钱<color=blue>+1000</color>文、铜钱<color=blue>-5000</color>文\r\n"
              "钱庄兑换：白银<color=blue>+3</color>两\r\n"
              "钱庄利息(计入存款)：铜钱<color=blue>+25</color>文\r\n"
              "商号账房付雇工薪资：铜钱<color=blue>60</color>文\r\n"
              "<color=blue>【自动经营】</color>\r\n"
              "自动种植：<color=blue>2</color>块田，共<color=blue>11</color>亩\r\n"
              "自动学习：用去学业点<color=blue>7</color>点\r\n"
              "<color=blue>【家族大事】</color>\r\n"
              "添丁<color=blue>1</color>　逝世<color=blue>2</color>\r\n"
              "1663年2月　喜得一子：赵甲\r\n");
    EXPECT_EQ(KuaiJinManager::报告总计(b),
              "结余　铜钱<color=blue>-2845</color>文　白银<color=blue>+5</color>两　粮食<color=blue>+300</"
              "color>斤");
    EXPECT_EQ(KuaiJinManager::报告内容(账簿{}),
              "<color=blue>【收入】</color>\r\n无\r\n<color=blue>【支出】</color>\r\n无\r\n"
              "<color=blue>【往来】</color>\r\n无\r\n<color=blue>【自动经营】</color>\r\n无\r\n"
              "<color=blue>【家族大事】</color>\r\n无\r\n");
    EXPECT_EQ(KuaiJinManager::报告总计(账簿{}),
              "结余　铜钱<color=blue>0</color>文　白银<color=blue>0</color>两　粮食<color=blue>0</color>斤");
}

// A report far longer than any piece it is put together in: the year's sixty longest lines, figures
// at their widest, every source of the book in both directions.
TEST(KuaiJinReportTest, ALongReportIsWrittenWholeAndInOrder) {
    账簿 b;
    std::string 收入, 支出, 往来;
    constexpr int64_t 大 = std::numeric_limits<int64_t>::max();
    for (size_t i = 0; i < 来源数; ++i) {
        const auto s = static_cast<账目来源>(i);
        b.来源[i] = {大, 大, 0, 1, 大, 0};
        const std::string 名 = text::连接(ZhangBenData::返回来源名称(s), "：");
        const std::string 进 = text::连接("铜钱", text::蓝开, "+", 大, text::色闭, "文、粮食", text::蓝开,
                                          "+", 大, text::色闭, "斤");
        const std::string 出 = text::连接("铜钱", text::蓝开, "-", 大, text::色闭, "文、白银", text::蓝开,
                                          "-1", text::色闭, "两");
        if (ZhangBenData::是往来(s)) {
            text::追加(往来, 名, 进, "、", 出, "\r\n");
        } else {
            text::追加(收入, 名, 进, "\r\n");
            text::追加(支出, 名, 出, "\r\n");
        }
    }
    std::string 大事;
    for (size_t i = 0; i < 账簿::最多大事; ++i) {
        b.大事.push_back(std::string(账簿::大事最长 - 3, static_cast<char>('a' + i % 26)) + "甲");
        text::追加(大事, b.大事.back(), "\r\n");
    }
    b.晋爵 = 大;
    EXPECT_EQ(
        KuaiJinManager::报告内容(b),
        text::连接("<color=blue>【收入】</color>\r\n", 收入, "<color=blue>【支出】</color>\r\n", 支出,
                   "<color=blue>【往来】</color>\r\n", 往来, "<color=blue>【自动经营】</color>\r\n无\r\n",
                   "<color=blue>【家族大事】</color>\r\n晋爵", text::蓝开, 大, text::色闭, "\r\n", 大事));
    EXPECT_EQ(KuaiJinManager::报告总计(b),
              text::连接("结余　铜钱", text::蓝开, "0", text::色闭, "文　白银", text::蓝开, "-", 来源数,
                         text::色闭, "两　粮食", text::蓝开, "+", 大, text::色闭, "斤"));
}

}  // namespace
