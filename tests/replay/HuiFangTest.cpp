// The life's replay: its file read as untrusted input, a life recorded from its creation or from the
// load of an old save, and a long careless game with successions, fast-forward and loads replayed on
// a fresh game to the same slot file every month.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>

#include "RandomPlayer.h"
#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/Text.h"
#include "persistence/CunDangManager.h"
#include "persistence/SideFile.h"
#include "persistence/SlotBackups.h"
#include "replay/HuiFangQi.h"
#include "support/GameFixture.h"

namespace {

using persistence::附属结果;

// A game on a real engine, so its replay records.
struct 录制局 {
    explicit 录制局(uint64_t seed) {
        s.useEngine = true;
        s.engine.reseed(seed);
        g = std::make_unique<Game>(s.services());
    }
    TestServices s;
    std::unique_ptr<Game> g;

    void 按(std::string_view name) { g->ui().get(name).press(); }
    void 确定() { g->gameUIManager.系统画布->findAll("提示对话框").back()->find("确定")->press(); }
    void 新人生(int 家境 = 1) {
        按("控制角色创建界面显示");
        g->gameUIManager.角色创建_姓氏输入框->type("赵");
        g->gameUIManager.角色创建_名称输入框->type("远");
        g->gameUIManager.角色创建_家境选择框->choose(家境);
        g->gameUIManager.角色创建_出生地选择框->choose(10);
        按("角色创建_完成");
        确定();
    }
};

// The operations of month `m`, for a message when a replay of it differs.
std::string 本月操作(const 回放& r, int32_t m) {
    std::string out;
    for (const auto& e : r.条目表) {
        if (e.月序 != m) continue;
        out += e.op.名称;
        for (int64_t v : e.op.数) out += " " + std::to_string(v);
        if (!e.op.文.empty()) out += " 「" + e.op.文 + "」";
        out += "; ";
    }
    return out;
}

// Plays `r` month by month and checks each month's slot file against what the game wrote then.
void 逐月比对(const 回放& r, const std::map<int32_t, std::string>& 各月存档) {
    回放器 p(r);
    ASSERT_TRUE(p.可用());
    ASSERT_EQ(p.当前月(), 0);
    for (int32_t m = 1; m <= p.总月数(); ++m) {
        p.前往(m);
        ASSERT_FALSE(p.分歧月()) << "the replay differs at month " << *p.分歧月() << ", after "
                                 << 本月操作(r, m - 1);
        ASSERT_EQ(p.当前月(), m);
        const auto it = 各月存档.find(m);
        if (it != 各月存档.end()) {
            ASSERT_EQ(p.当前存档(), it->second) << "month " << m;
        }
    }
}

// --- the file ---------------------------------------------------------------------------------

// A small replay with every part filled: a name used twice, a text, the no-amount marker, a gap of
// months, and a start that is a whole save.
回放 样本() {
    录制局 局(7);
    局.新人生();
    回放 r = 局.g->huiFangData.当前();
    r.条目表 = {{0, 操作{"存款", {100}}},
                {0, 操作{"完成回合"}},
                {1, 操作{"家族成员_改名", {3, 操作::无数额}, "承德"}},
                {5, 操作{"完成回合"}},
                {5, 操作{"存款", {-1, INT64_MAX}}}};
    r.月末表 = {{1, 0x1234}, {2, UINT64_MAX}, {6, 0}};
    return r;
}

TEST(HuiFangFileTest, AReplayWritesAndReadsBackToTheSameBytes) {
    const 回放 r = 样本();
    std::string bytes;
    写出回放(r, bytes);
    const auto back = 读入回放(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, r);
    std::string again;
    写出回放(*back, again);
    EXPECT_EQ(again, bytes);
    // A game's holder reads it too, and writes back the same bytes.
    录制局 局(8);
    ASSERT_EQ(局.g->huiFangData.读取(bytes), 附属结果::已读);
    EXPECT_EQ(局.g->huiFangData.写出(), bytes);
    EXPECT_EQ(局.g->huiFangData.当前(), r);
    // Nothing recorded is a file as well.
    std::string 空;
    写出回放(回放{}, 空);
    EXPECT_EQ(读入回放(空), 回放{});
}

TEST(HuiFangFileTest, DamagedFilesAreRefusedAndALaterGamesIsToldApart) {
    const 回放 r = 样本();
    std::string good;
    写出回放(r, good);
    // Every cut short, and one byte more.
    for (size_t n = 0; n < good.size(); n += 1 + n / 64)
        EXPECT_FALSE(读入回放(std::string_view(good).substr(0, n))) << n;
    EXPECT_FALSE(读入回放(good + '\0'));

    const auto 改 = [&](auto&& f) {
        回放 x = r;
        f(x);
        std::string b;
        写出回放(x, b);
        return b;
    };
    // A body written by hand, after the start, to reach what the writer never writes.
    const auto 手写 = [&](auto&& body) {
        persistence::附属写出 w("JNHF", 1);
        w.无符号(0);
        w.文本(r.起点存档);
        for (uint64_t v : r.起点随机) w.无符号(v);
        w.文本("1.2.3");
        body(w);
        return std::move(w).取出();
    };
    struct 例 {
        const char* 什么;
        std::string bytes;
        附属结果 结果;
    };
    const 例 表[] = {
        {"another magic", "JNHX" + good.substr(4), 附属结果::损坏},
        {"a later version",
         [&] {
             persistence::附属写出 w("JNHF", 2);
             w.文本("a field this game does not know");
             return std::move(w).取出();
         }(),
         附属结果::较新},
        {"a start that is no save", 改([](回放& x) { x.起点存档 = "not a save"; }), 附属结果::损坏},
        {"draws stuck at zero", 改([](回放& x) { x.起点随机 = {}; }), 附属结果::损坏},
        {"entries without a start", 改([](回放& x) { x.起点存档.clear(), x.起点随机 = {}; }), 附属结果::损坏},
        {"an unknown start kind",
         [&] {
             std::string b = good;
             b[6] = 2;
             return b;
         }(),
         附属结果::损坏},
        {"a name out of the order of first use", 手写([](persistence::附属写出& w) {
             w.无符号(2), w.文本("甲"), w.文本("乙");
             w.无符号(1), w.无符号(0), w.无符号(1), w.无符号(0), w.文本("");
             w.无符号(0);
         }),
         附属结果::损坏},
        {"a name listed twice", 手写([](persistence::附属写出& w) {
             w.无符号(2), w.文本("甲"), w.文本("甲");
             w.无符号(2);
             for (int i = 0; i < 2; ++i) w.无符号(0), w.无符号(i), w.无符号(0), w.文本("");
             w.无符号(0);
         }),
         附属结果::损坏},
        {"an empty name", 手写([](persistence::附属写出& w) {
             w.无符号(1), w.文本("");
             w.无符号(1), w.无符号(0), w.无符号(0), w.无符号(0), w.文本("");
             w.无符号(0);
         }),
         附属结果::损坏},
        {"a text that is no UTF-8", 手写([](persistence::附属写出& w) {
             w.无符号(1), w.文本("甲");
             w.无符号(1), w.无符号(0), w.无符号(0), w.无符号(0), w.文本("\xff");
             w.无符号(0);
         }),
         附属结果::损坏},
        {"more entries claimed than bytes",
         手写([](persistence::附属写出& w) { w.无符号(0), w.无符号(uint64_t{1} << 23); }), 附属结果::损坏},
        {"months beyond any life", 手写([](persistence::附属写出& w) {
             w.无符号(0), w.无符号(0);
             w.无符号(1), w.无符号(200000), w.无符号(1);
         }),
         附属结果::损坏},
        {"too many numbers", 手写([](persistence::附属写出& w) {
             w.无符号(1), w.文本("甲");
             w.无符号(1), w.无符号(0), w.无符号(0), w.无符号(65);
             for (int i = 0; i < 65; ++i) w.整数(0);
             w.文本("");
             w.无符号(0);
         }),
         附属结果::损坏},
    };
    for (const auto& e : 表) {
        回放 out;
        EXPECT_EQ(读取回放(e.bytes, out), e.结果) << e.什么;
        EXPECT_EQ(读入回放(e.bytes).has_value(), e.结果 == 附属结果::已读) << e.什么;
        录制局 局(9);
        EXPECT_EQ(局.g->huiFangData.读取(e.bytes), e.结果) << e.什么;
        EXPECT_FALSE(局.g->huiFangData.可读入(e.bytes)) << e.什么;
    }
}

// --- recording and replaying ---------------------------------------------------------------------

// The slot file after each month, keyed by the month, from the game being recorded.
struct 逐月存档 {
    explicit 逐月存档(Game& g) {
        g.caoZuoTai.订阅完成([this, &g](const 操作& op) {
            const auto& r = g.huiFangData.当前();
            if (op.名称 == "完成回合" && !r.月末表.empty())
                各月[{r.月末表.back().月序, r.月末表.back().指纹}] = g.cunDangManager.写出当前存档();
        });
    }
    // Those of the months `r` went through (a load may have left others behind).
    std::map<int32_t, std::string> 之(const 回放& r) const {
        std::map<int32_t, std::string> out;
        for (const auto& m : r.月末表)
            if (auto it = 各月.find({m.月序, m.指纹}); it != 各月.end()) out[m.月序] = it->second;
        return out;
    }
    std::map<std::pair<int32_t, uint64_t>, std::string> 各月;
};

TEST(HuiFangRecordTest, ALifeFromItsCreationReplaysExactly) {
    录制局 局(11);
    逐月存档 存档(*局.g);
    局.新人生(2);  // a wealthy family: the creation's own gift is in the start
    const 回放& r = 局.g->huiFangData.当前();
    ASSERT_TRUE(局.g->huiFangData.记录中());
    EXPECT_EQ(r.起点, 回放::起点种类::新人生);
    EXPECT_TRUE(r.条目表.empty());
    局.按("保存手动存档_2");
    局.g->cunDangManager.自动存档选择框->choose(1);
    for (int i = 0; i < 14; ++i) {
        局.s.clock.advance(1000);
        局.按("完成回合");
        if (i == 3) 局.g->caoZuoTai.提交(操作{"完成回合"});  // as fast-forward submits it
    }
    ASSERT_EQ(r.总月数(), 15);
    ASSERT_EQ(存档.之(r).size(), 15u);
    逐月比对(r, 存档.之(r));
    // The file the slot was saved with holds the same replay.
    const auto 文件 = 读入回放(*局.s.storage.read("Config/replay_2"));
    ASSERT_TRUE(文件);
    EXPECT_EQ(*文件, r);
}

TEST(HuiFangRecordTest, ASaveWithoutAReplayReplaysFromItsLoadAndALoadWithOneGoesOn) {
    录制局 局(12);
    局.新人生();
    局.按("保存手动存档_1");
    局.g->playerData.设置玩家铜钱(5555);  // a change no replay holds: the save is from an older game
    局.按("游戏中存档");
    局.s.storage.files.erase("Config/replay_1");
    局.s.storage.files.erase("Config/set_1");
    局.g->cunDangManager.读取存档(1);
    const 回放& r = 局.g->huiFangData.当前();
    EXPECT_EQ(r.起点, 回放::起点种类::读档);
    EXPECT_EQ(r.起点存档, *局.s.storage.read("Config/save_1"));
    逐月存档 存档(*局.g);
    局.g->cunDangManager.自动存档选择框->choose(1);
    for (int i = 0; i < 5; ++i) 局.g->caoZuoTai.提交(操作{"完成回合"});
    // Loaded again (the month's save), the replay read with it goes on through the load.
    局.g->cunDangManager.读取存档(1);
    ASSERT_EQ(r.条目表.back().op.名称, 回放::读档条目);
    for (int i = 0; i < 3; ++i) 局.g->caoZuoTai.提交(操作{"完成回合"});
    EXPECT_EQ(r.起点, 回放::起点种类::读档);
    ASSERT_EQ(r.总月数(), 8);
    逐月比对(r, 存档.之(r));
    // What the replay stood at can be played on from (从此处继续): its replay is the start of this one.
    回放器 p(r);
    p.前往(6);
    回放 前段 = p.截至当前();
    EXPECT_EQ(前段.总月数(), 6);
    回放器 q(前段);
    q.前往(6);
    EXPECT_FALSE(q.分歧月());
    EXPECT_EQ(q.当前存档(), p.当前存档());
}

// The set file holds a replay by its length and last bytes only (it grows every month): another
// save's replay beside the slot, one month older or cut short, is still told apart.
TEST(HuiFangRecordTest, TheSlotsSetTellsAnotherSavesReplayApart) {
    录制局 局(15);
    局.新人生();
    局.按("保存手动存档_1");
    局.g->cunDangManager.自动存档选择框->choose(1);
    局.g->caoZuoTai.提交(操作{"完成回合"});
    const std::string 旧 = 局.s.storage.files["Config/replay_1"].str();
    局.g->caoZuoTai.提交(操作{"完成回合"});
    const std::string 新 = 局.s.storage.files["Config/replay_1"].str();
    const auto 套 = [&](const std::string& 回放字节) {
        局.s.storage.writeAtomically("Config/replay_1", 回放字节);
        SlotBackups b(局.s.storage, 局.g->cunDangManager.附属列表());
        return b.当前套检查(1).完整();
    };
    EXPECT_TRUE(套(新));
    EXPECT_FALSE(套(旧)) << "last month's replay";
    EXPECT_FALSE(套(新.substr(0, 新.size() - 1))) << "cut short";
    std::string 改 = 新;
    改.back() = static_cast<char>(改.back() ^ 1);
    EXPECT_FALSE(套(改)) << "its last month's end changed";
}

TEST(HuiFangRecordTest, PlayingOnFromAReplayedMonthGivesASlotWhoseReplayGoesOnFromIt) {
    录制局 局(14);
    局.新人生();
    for (int i = 0; i < 10; ++i) 局.g->caoZuoTai.提交(操作{"完成回合"});
    回放器 p(局.g->huiFangData.当前());
    p.前往(4);
    // Another player's game takes the month as a slot of its own, with the replay up to it.
    录制局 另(15);
    std::string 回放文件;
    写出回放(p.截至当前(), 回放文件);
    另.s.storage.createDirectory("Config");
    另.s.storage.writeAtomically("Config/save_3", p.当前存档());
    另.s.storage.writeAtomically("Config/replay_3", 回放文件);
    另.g->cunDangManager.读取存档(3);
    const 回放& r = 另.g->huiFangData.当前();
    ASSERT_EQ(r.起点, 回放::起点种类::新人生);
    EXPECT_EQ(r.总月数(), 4);
    逐月存档 存档(*另.g);
    for (int i = 0; i < 3; ++i) 另.g->caoZuoTai.提交(操作{"完成回合"});
    EXPECT_EQ(r.总月数(), 7);
    逐月比对(r, 存档.之(r));
}

TEST(HuiFangRecordTest, AReplayThatDoesNotReproduceSaysWhereItDiverges) {
    录制局 局(13);
    局.新人生();
    for (int i = 0; i < 6; ++i) 局.g->caoZuoTai.提交(操作{"完成回合"});
    回放 r = 局.g->huiFangData.当前();
    r.月末表[3].指纹 ^= 1;  // another build's rules, from the fourth month on
    回放器 p(r);
    p.前往(6);
    EXPECT_EQ(p.分歧月(), 4);
    EXPECT_EQ(p.当前月(), 4);
    EXPECT_FALSE(p.前进一月());
    // Back to the start and forward again: the same.
    p.前往(2);
    EXPECT_FALSE(p.分歧月());
    EXPECT_EQ(p.当前月(), 2);
}

TEST(HuiFangRecordTest, AScriptedGameRecordsNothing) {
    TestServices s;
    Game g(s.services());
    g.ui().get("控制角色创建界面显示").press();
    g.gameUIManager.角色创建_姓氏输入框->type("赵");
    g.gameUIManager.角色创建_名称输入框->type("远");
    g.gameUIManager.角色创建_家境选择框->choose(1);
    g.gameUIManager.角色创建_出生地选择框->choose(10);
    g.ui().get("角色创建_完成").press();
    g.gameUIManager.系统画布->findAll("提示对话框").back()->find("确定")->press();
    g.caoZuoTai.提交(操作{"完成回合"});
    EXPECT_FALSE(g.huiFangData.记录中());
    EXPECT_EQ(g.huiFangData.当前(), 回放{});
}

// --- versions of the file ------------------------------------------------------------------------

const std::filesystem::path 金样 = std::filesystem::path(__FILE__).parent_path().parent_path() /
                                   "persistence" / "golden" / "sidefiles" / "replay-v1.bin";

// A life of a few months with a load in it, saved: what a slot's replay file holds.
std::string 录一段(录制局& 局) {
    局.新人生();
    局.按("保存手动存档_1");
    局.g->cunDangManager.自动存档选择框->choose(1);
    for (int i = 0; i < 4; ++i) 局.g->caoZuoTai.提交(操作{"完成回合"});
    局.g->cunDangManager.读取存档(1);
    for (int i = 0; i < 3; ++i) 局.g->caoZuoTai.提交(操作{"完成回合"});
    局.按("游戏中存档");
    return *局.s.storage.read("Config/replay_1");
}

// Written by hand when the version is raised (JN_WRITE_GOLDEN=1 jinnian_tests
// --gtest_filter='*GoldenFile*'), then checked in beside the older ones, which stay.
TEST(HuiFangVersionsTest, WritesTheGoldenFileWhenAsked) {
    if (!std::getenv("JN_WRITE_GOLDEN")) GTEST_SKIP() << "set JN_WRITE_GOLDEN=1 to write it";
    录制局 局(21);
    const std::string bytes = 录一段(局);
    ASSERT_EQ(读入回放(bytes)->总月数(), 7);
    std::ofstream(金样, std::ios::binary) << bytes;
}

TEST(HuiFangVersionsTest, TheFirstVersionStillReadsWritesBackItsBytesAndReplaysToItsEnd) {
    std::ifstream in(金样, std::ios::binary);
    ASSERT_TRUE(in) << 金样;
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    录制局 局(22);
    ASSERT_EQ(局.g->huiFangData.读取(bytes), 附属结果::已读);
    EXPECT_EQ(局.g->huiFangData.写出(), bytes);
    const 回放& r = 局.g->huiFangData.当前();
    EXPECT_EQ(r.条目表.back().op.名称, "完成回合");
    // This build plays the old build's life as it was played.
    回放器 p(r);
    p.前往(p.总月数());
    EXPECT_FALSE(p.分歧月());
    EXPECT_EQ(p.当前月(), 7);
}

TEST(HuiFangVersionsTest, ALoadWithADamagedOrALaterGamesReplayBeginsAReplayThere) {
    persistence::附属写出 w("JNHF", 2);
    w.文本("a field this game does not know");
    const std::string 后来 = std::move(w).取出();
    const struct {
        std::string bytes;
        std::string_view 提示;
    } 表[] = {{"JNHF\x01\x00\x09", "人生回放文件已损坏，已重新记录。"},
              {后来, "人生回放由较新版本的游戏写入，已另存，本版本从头记录。"}};
    for (const auto& e : 表) {
        录制局 局(23);
        录一段(局);
        局.s.storage.files["Config/replay_1"] = e.bytes;
        局.s.storage.files.erase("Config/set_1");
        局.g->cunDangManager.读取存档(1);
        EXPECT_EQ(noticesOf(*局.g).back(), e.提示);
        const 回放& r = 局.g->huiFangData.当前();
        EXPECT_EQ(r.起点, 回放::起点种类::读档);
        EXPECT_EQ(r.起点存档, *局.s.storage.read("Config/save_1"));
        if (e.bytes == 后来) {
            EXPECT_EQ(局.s.storage.files["Config/replay_1.newer"].str(), 后来);
        }
    }
}

// --- the long careless game ------------------------------------------------------------------------

// An old player near the end of his life (at the latest in five years) with nine grown sons and grain for
// decades: a careless heir neglects his health and dies of it within a few years, and the next son carries
// the family on.
void 备老年存档(录制局& 局) {
    局.新人生();
    auto& g = *局.g;
    g.playerData.设置玩家年龄(70);
    g.playerData.设置玩家生命值(60);
    g.playerData.设置玩家粮食(2'000'000);
    for (int32_t i = 0; i < 9; ++i) {
        家族成员属性 m;
        m.序号 = 9001 + i, m.姓氏 = "赵", m.名称 = text::连接("子", i), m.关系序号 = 4;
        m.年龄 = 30 + i, m.健康值 = 100, m.生命值 = 900, m.状态 = true, m.出生年份 = 1632 - i, m.出生月份 = 2;
        g.jiaZuData.家族成员列表.push_back(m);
    }
    局.按("保存手动存档_1");
    // Saved by a game that kept no replays (nor the set file that names them).
    局.s.storage.files.erase("Config/replay_1");
    局.s.storage.files.erase("Config/set_1");
}

const std::filesystem::path 长局目录 = std::filesystem::path(__FILE__).parent_path() / "golden";
const std::filesystem::path 长局回放 = 长局目录 / "long-game.jnreplay";
const std::filesystem::path 长局末档 = 长局目录 / "long-game-end.nrbf";

TEST(HuiFangLongGameTest, ACarelessGameOfThreeHundredMonthsReplaysToTheSameSlotEveryMonth) {
    // JN_SEED=n plays another game, to look for what this one does not reach.
    const uint64_t 种 = std::getenv("JN_SEED") ? std::stoull(std::getenv("JN_SEED")) : 2027;
    录制局 局(种);
    备老年存档(局);
    auto& g = *局.g;
    g.cunDangManager.读取存档(1);
    ASSERT_EQ(g.huiFangData.当前().起点, 回放::起点种类::读档);
    const size_t 世系起 = g.jiaZuData.家族世系列表.size();
    g.cunDangManager.自动存档选择框->choose(1);
    逐月存档 存档(g);
    随手玩家 玩家(g, 局.s, 种 * 31 + 7);
    const 回放& r = g.huiFangData.当前();
    for (int step = 0; step < 40000 && r.总月数() < 300; ++step) 玩家.一步();
    std::ostringstream 漏;
    for (const auto& [名, 次] : 玩家.未记录) 漏 << 名 << " ×" << 次 << "; ";
    EXPECT_TRUE(玩家.未记录.empty()) << "presses that changed the game without an operation: " << 漏.str();
    ASSERT_GE(r.总月数(), 300) << "stuck on " << 玩家.顶层名() << (玩家.逝世中() ? ", dead" : "");
    EXPECT_GE(g.jiaZuData.家族世系列表.size() - 世系起, 2u) << "two successions";
    逐月比对(r, 存档.之(r));
    // JN_WRITE_GOLDEN=1 keeps this game (its replay and the slot file it ends with) for the test
    // below and for the browser's own replayer (e2e/tests/replay-long.test.mjs).
    if (std::getenv("JN_WRITE_GOLDEN") && !std::getenv("JN_SEED")) {
        std::string 文件;
        写出回放(r, 文件);
        回放器 p(r);
        p.到结尾();
        std::ofstream(长局回放, std::ios::binary) << 文件;
        std::ofstream(长局末档, std::ios::binary) << p.当前存档();
    }
}

// The long game kept from the test above plays to the slot file it ended with: a replay file made by
// an earlier build still gives the same life. The browser test plays the same file on the page.
TEST(HuiFangLongGameTest, TheKeptLongGameReplaysToTheSlotItEndedWith) {
    std::ifstream a(长局回放, std::ios::binary), b(长局末档, std::ios::binary);
    ASSERT_TRUE(a && b) << 长局回放 << " (JN_WRITE_GOLDEN=1 writes it)";
    const std::string 文件{std::istreambuf_iterator<char>(a), {}};
    const std::string 末档{std::istreambuf_iterator<char>(b), {}};
    const auto r = 读入回放(文件);
    ASSERT_TRUE(r);
    EXPECT_GE(r->总月数(), 300);
    回放器 p(*r);
    p.到结尾();
    EXPECT_FALSE(p.分歧月());
    EXPECT_EQ(p.当前月(), r->总月数());
    EXPECT_TRUE(p.当前存档() == 末档) << "the replayed life ends in another slot file";
}

}  // namespace
