// The files beside the slots across versions of the game: every version written so far still reads
// (golden files kept per version), a later game's file is kept aside and never written over, and each
// writer writes only what its own reader accepts, whatever state a save from elsewhere left behind.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "achievements/ChengJiuManager.h"
#include "core/GameUIManager.h"
#include "core/Text.h"
#include "core/TimeManager.h"
#include "fastforward/KuaiJinManager.h"
#include "persistence/CunDangManager.h"
#include "platform/Random.h"
#include "support/GameFixture.h"

namespace {

using persistence::附属结果;

const std::filesystem::path 金样目录 = std::filesystem::path(__FILE__).parent_path() / "golden" / "sidefiles";

// One kind of file: where a played game keeps it, and a fresh holder's reader and writer.
struct 种类 {
    const char* 名;         // the golden files are <名>-v<version>.bin
    std::string_view 路径;  // in the played game's folder
    std::string_view 魔数, 显示名;
    std::function<附属结果(Game&, std::string_view)> 读;
    std::function<std::string(Game&)> 写;
};

const std::vector<种类>& 种类表() {
    static const std::vector<种类> 表 = {
        {"chronicle", "Config/chronicle_1", "JNJS", "家史",
         [](Game& g, std::string_view b) { return g.jiaShiData.读取(b); },
         [](Game& g) { return g.jiaShiData.写出(); }},
        {"ledger", "Config/ledger_1", "LEDG", "账本",
         [](Game& g, std::string_view b) { return g.zhangBenData.读取(b); },
         [](Game& g) { return g.zhangBenData.写出(); }},
        {"fastforward", "Config/fastforward_1", "FFWD", "快进设置",
         [](Game& g, std::string_view b) { return g.kuaiJinManager.设置文件.读取(b); },
         [](Game& g) { return g.kuaiJinManager.设置文件.写出(); }},
        {"treasure", "Config/treasure_1", "JNZB", "家传珍宝",
         [](Game& g, std::string_view b) { return g.zhenBaoData.读取(b); },
         [](Game& g) { return g.zhenBaoData.写出(); }},
        {"profile", "Config/profile", "JNCJ", "成就记录",
         [](Game& g, std::string_view b) { return g.chengJiuData.读取(b); },
         [](Game& g) { return g.chengJiuData.写出(); }},
    };
    return 表;
}

uint16_t 版本(std::string_view bytes) {
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[4]) | static_cast<uint8_t>(bytes[5]) << 8);
}

std::optional<std::string> 读文件(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class SideFileVersionsTest : public GameTest {
  protected:
    // A few years of a family with every part of every file filled: people of three generations, a
    // pregnancy, samples, marks, this year's and last year's books and a fast-forward's, lines in
    // each, stop rules of the player's own, treasures and achievements.
    void 玩一局() {
        newGame("赵", "远", 1, 10);
        press("保存手动存档_1");
        auto& 家 = g.jiaZuData.家族成员列表;
        const auto 添 = [&](int32_t 序号, std::string 名, int32_t 关系, int32_t 年龄) {
            家族成员属性 m;
            m.序号 = 序号, m.姓氏 = "赵", m.名称 = std::move(名), m.关系序号 = 关系, m.年龄 = 年龄;
            m.健康值 = m.生命值 = 100, m.状态 = true, m.出生年份 = 1662 - 年龄, m.出生月份 = 3;
            家.push_back(m);
        };
        添(901, "老太爷", 1, 60);
        添(902, "氏", 3, 20);
        g.jiaZuData.怀孕列表.push_back({903, 902, 5, 1});
        const auto 月 = [&](int n) {
            for (int i = 0; i < n; ++i) {
                g.playerData.设置玩家粮食(1'000'000);
                g.playerData.设置玩家健康值(100);
                g.playerData.设置玩家心情值(100);
                g.playerData.设置玩家生命值(700);
                turn();
            }
        };
        月(3);
        添(904, "承", 4, 0);
        g.events.发生(事件类型::子嗣诞生, 4, 904);
        g.events.发生(事件类型::成员成婚, 0, 0);
        g.events.发生(事件类型::考试通过, 1, 0, 88);
        g.events.发生(事件类型::授予官职, 1);
        g.events.发生(事件类型::晋升爵位, 1);
        g.events.发生(事件类型::玩家复活);
        g.events.发生(事件类型::到达地方, 5);
        月(12);
        g.zhangBenData.开始快进();
        g.events.发生(事件类型::成员逝世, 70, 901);
        月(3);
        g.zhangBenData.结束快进();
        g.playerData.增加玩家铜钱(12345);
        g.guanFuData.设置未缴纳赋税(300);  // the tax paid in time has a source of its own
        press("官府界面_缴纳赋税");
        g.kuaiJinManager.设置文件.设置.铜钱下限 = 2000;
        g.kuaiJinManager.设置文件.设置.新年 = false;
        g.kuaiJinManager.设置文件.设置.民心 = false;
        g.jiaZuData.怀孕列表.push_back({905, 902, 9, 2});
        月(1);
        g.chengJiuManager.每帧逻辑();
        press("游戏中存档");
    }
};

// Writes the golden files of today's versions from a played game. Run by hand when a version is
// raised (JN_WRITE_GOLDEN=1 jinnian_tests --gtest_filter='*GoldenFiles*'), then check the new file in
// beside the old ones, which stay.
TEST_F(SideFileVersionsTest, WritesTheGoldenFilesWhenAsked) {
    if (!std::getenv("JN_WRITE_GOLDEN")) GTEST_SKIP() << "set JN_WRITE_GOLDEN=1 to write them";
    玩一局();
    // Every part of every file has something in it.
    const auto& 史 = g.jiaShiData;
    EXPECT_GT(史.族人列表.size(), 3u);
    EXPECT_GT(史.月样数(), 12u);
    EXPECT_FALSE(史.事记列表.empty());
    EXPECT_FALSE(史.待产列表.empty());
    for (const 账簿* b : {&g.zhangBenData.本年, &g.zhangBenData.上年, &g.zhangBenData.上次快进}) {
        EXPECT_FALSE(b->大事.empty());
        EXPECT_NE(b->合计(), 账目{});
    }
    EXPECT_NE(g.zhangBenData.本年[账目来源::赋税], 账目{});
    EXPECT_FALSE(g.zhenBaoData.珍宝列表.empty());
    EXPECT_FALSE(g.chengJiuData.已达成列表.empty());
    EXPECT_NE(g.chengJiuData.到访地方, 0u);
    EXPECT_NE(g.kuaiJinManager.设置文件.设置, 快进设置{});
    std::filesystem::create_directories(金样目录);
    for (const auto& k : 种类表()) {
        const auto bytes = s.storage.read(k.路径);
        ASSERT_TRUE(bytes) << k.名;
        std::ofstream out(金样目录 / (std::string(k.名) + "-v" + std::to_string(版本(*bytes)) + ".bin"),
                          std::ios::binary);
        out << *bytes;
    }
}

TEST_F(SideFileVersionsTest, EveryVersionOfEveryKindStillReadsAndTodaysWritesBackItsBytes) {
    for (const auto& k : 种类表()) {
        const uint16_t 当前 = 版本(k.写(g));
        for (uint16_t v = 1; v <= 当前; ++v) {
            const auto p = 金样目录 / (std::string(k.名) + "-v" + std::to_string(v) + ".bin");
            const auto bytes = 读文件(p);
            ASSERT_TRUE(bytes) << p << " is missing: every version keeps its golden file";
            TestServices t;
            Game fresh(t.services());
            ASSERT_EQ(k.读(fresh, *bytes), 附属结果::已读) << p;
            if (v == 当前) {
                EXPECT_EQ(k.写(fresh), *bytes) << p;
            }
        }
        // Nothing written by a later game is mistaken for today's.
        EXPECT_FALSE(std::filesystem::exists(金样目录 /
                                             (std::string(k.名) + "-v" + std::to_string(当前 + 1) + ".bin")))
            << k.名 << ": a golden file of a version this game does not write";
    }
}

// A file as a later game might write it: a higher version and a body this game cannot make sense of.
std::string 较新文件(std::string_view 魔数, uint16_t v) {
    persistence::附属写出 w(魔数, v);
    w.文本("a field this game does not know");
    return std::move(w).取出();
}

TEST_F(SideFileVersionsTest, ALaterGamesSlotFileIsKeptAsideUntouchedAndTheHolderStartsFresh) {
    玩一局();
    for (const auto& k : 种类表()) {
        if (k.路径 == "Config/profile") continue;
        const std::string 玩过的 = k.写(g);
        const uint16_t 当前 = 版本(玩过的);
        const std::string 后来 = 较新文件(k.魔数, 当前 + 1);
        // A later game writes its own set file, which this one does not read: as good as none.
        const auto 后来写入 = [&](const std::string& bytes) {
            s.storage.files[std::string(k.路径)] = bytes;
            s.storage.files.erase("Config/set_1");
        };
        后来写入(后来);
        g.cunDangManager.读取存档(1);
        EXPECT_EQ(notices().back(), text::连接(k.显示名, "由较新版本的游戏写入，已另存，本版本从头记录。"));
        EXPECT_NE(k.写(g), 玩过的) << k.名 << ": nothing of the game before is carried into the fresh start";
        const std::string 另存 = std::string(k.路径) + ".newer";
        EXPECT_EQ(s.storage.files[另存].str(), 后来) << k.名;
        // This game's own file takes the slot's place from the next save; the later one stays aside,
        // and loading that slot's older copy again keeps the one copy.
        press("游戏中存档");
        EXPECT_EQ(k.读(g, s.storage.files[std::string(k.路径)]), 附属结果::已读) << k.名;
        后来写入(后来);
        g.cunDangManager.读取存档(1);
        press("游戏中存档");
        EXPECT_EQ(s.storage.files[另存].str(), 后来) << k.名;
        EXPECT_FALSE(s.storage.exists(另存 + "2")) << k.名;
        // A different later file gets a name of its own.
        const std::string 再后来 = 较新文件(k.魔数, 当前 + 2);
        后来写入(再后来);
        g.cunDangManager.读取存档(1);
        EXPECT_EQ(s.storage.files[另存].str(), 后来) << k.名;
        EXPECT_EQ(s.storage.files[另存 + "2"].str(), 再后来) << k.名;
        press("游戏中存档");
    }
}

TEST_F(SideFileVersionsTest, ALaterGamesProfileIsKeptAsideBeforeThisGameWritesItsOwnAndSaidOnce) {
    const std::string 后来 = 较新文件("JNCJ", 7);
    s.storage.files["Config/profile"] = 后来;
    {
        Game game(s.services());
        EXPECT_TRUE(game.chengJiuData.已达成列表.empty());
        auto n = game.gameUIManager.系统画布->findAll("弹出提示预制体");
        ASSERT_FALSE(n.empty());
        EXPECT_EQ(cell(n.back(), "弹出提示_内容"), "成就记录由较新版本的游戏写入，已另存，本版本从头记录。");
        EXPECT_EQ(s.storage.files["Config/profile.newer"].str(), 后来);
        game.events.发生(事件类型::玩家复活);
        game.chengJiuManager.每帧逻辑();
    }
    // The next start reads this game's own profile, quietly, and the later one is still aside.
    Game next(s.services());
    EXPECT_TRUE(next.chengJiuManager.已达成(成就编号::起死回生));
    EXPECT_TRUE(next.gameUIManager.系统画布->findAll("弹出提示预制体").size() <= 1);
    for (const std::string& notice : noticesOf(next)) ADD_FAILURE() << notice;
    EXPECT_EQ(s.storage.files["Config/profile.newer"].str(), 后来);
}

TEST_F(SideFileVersionsTest, AProfileThatCannotBeKeptAsideIsNeverWrittenOver) {
    const std::string 后来 = 较新文件("JNCJ", 2);
    s.storage.files["Config/profile"] = 后来;
    s.storage.failWrites = true;
    Game game(s.services());
    s.storage.failWrites = false;
    game.events.发生(事件类型::玩家复活);
    game.chengJiuManager.每帧逻辑();
    EXPECT_EQ(s.storage.files["Config/profile"].str(), 后来);
    EXPECT_FALSE(s.storage.exists("Config/profile.newer"));
}

// --- writers and their readers ------------------------------------------------------------------

// A name of `n` bytes of three-byte characters with a stray ASCII letter, so a cut can land anywhere.
std::string 长名(size_t n) {
    std::string s = "a";
    while (s.size() < n) s += "赵";
    return s;
}

bool 是完整UTF8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<uint8_t>(s[i]);
        const size_t len = b < 0x80 ? 1 : b >= 0xf0 ? 4 : b >= 0xe0 ? 3 : 2;
        if (i + len > s.size()) return false;
        i += len;
    }
    return true;
}

// Write, read into a fresh holder, write again: the reader must accept and the bytes must agree.
template <class Holder>
void 写读写(const Holder& 原, Holder& 新, const std::string& what) {
    const std::string bytes = 原.写出();
    ASSERT_EQ(新.读取(bytes), 附属结果::已读) << what;
    EXPECT_EQ(新.写出(), bytes) << what;
}

TEST(SideFileWritersTest, TheChronicleReadsWhateverItsWriterWritesFromExtremeStates) {
    platform::PortableRandom r(19);
    const int64_t 极值[] = {INT64_MIN, INT64_MIN + 1,       -140'000'000'000'001,
                            0,         140'000'000'000'001, INT64_MAX};
    const int32_t 极32[] = {INT32_MIN, -1, 0, 1, INT32_MAX};
    for (int round = 0; round < 40; ++round) {
        JiaShiData d;
        const int 人数 = static_cast<int>(r.range(0, 30));
        for (int i = 0; i < 人数; ++i) {
            族人属性& p = d.新增族人();
            p.姓氏 = 长名(static_cast<size_t>(r.range(0, 700)));
            p.名称 = 长名(static_cast<size_t>(r.range(0, 300)));
            p.性别 = static_cast<int32_t>(r.range(1, 3));
            p.成员序号 = 极32[r.range(0, 5)];
            p.出生年份 = 极32[r.range(0, 5)];
            p.年龄 = 极32[r.range(0, 5)];
            p.世系 = 极32[r.range(0, 5)];
            p.父 = static_cast<int32_t>(r.range(0, i + 1));
            p.夫 = static_cast<int32_t>(r.range(0, i + 1));
        }
        d.当前家主 = static_cast<int32_t>(r.range(0, 人数 + 1));
        // Months with gaps, a few over more than a hundred years, values jumping between the extremes.
        int32_t 月序 = static_cast<int32_t>(r.range(0, 1000));
        const int 样数 = static_cast<int>(r.range(1, 400));
        for (int i = 0; i < 样数 && 月序 <= JiaShiData::月序最大; ++i) {
            月样属性 s;
            s.月序 = 月序;
            s.铜钱 = round % 2 ? 极值[r.range(0, 6)] : r.range(-1'000'000'000, 1'000'000'000);
            s.白银 = 极值[r.range(0, 6)];
            s.粮食 = 极值[r.range(0, 6)];
            s.土地 = 极值[r.range(0, 6)];
            s.房产 = 极32[r.range(0, 5)];
            s.健康 = 极32[r.range(0, 5)];
            s.代 = 极32[r.range(0, 5)];
            d.记录月样(s);
            月序 += static_cast<int32_t>(r.range(0, 10) == 0 ? r.range(1, 5000) : 1);
        }
        for (int i = 0, n = static_cast<int>(r.range(0, 20)); i < n; ++i) {
            d.记录事件({static_cast<int32_t>(r.range(0, JiaShiData::月序最大 + 1)),
                        static_cast<int32_t>(r.range(0, 40)), 极32[r.range(0, 5)],
                        static_cast<int32_t>(r.range(0, 人数 + 1)), 极32[r.range(0, 5)]});
        }
        d.待产列表.emplace_back(极32[r.range(0, 5)], 极32[r.range(0, 5)]);
        JiaShiData 回;
        写读写(d, 回, "round " + std::to_string(round));
        for (const auto& p : 回.族人列表) {
            EXPECT_LE(p.姓氏.size(), 256u);
            EXPECT_TRUE(是完整UTF8(p.姓氏));
            EXPECT_TRUE(是完整UTF8(p.名称));
        }
    }
}

TEST(SideFileWritersTest, TheChroniclesSumsCannotOverflowAndAreRefused) {
    // Each difference is small enough, but a hundred thousand of them sum beyond any int64.
    persistence::附属写出 w(JiaShiData::魔数, JiaShiData::版本);
    w.整数(0);
    w.无符号(0);
    const uint32_t n = 100000;
    w.无符号(n);
    for (uint32_t i = 0; i < n; ++i) {
        w.整数(i == 0 ? 0 : 1);
        for (int k = 0; k < 4; ++k) w.整数(140'000'000'000'000);
        for (int k = 0; k < 8; ++k) w.整数(0);
    }
    w.无符号(0);
    w.无符号(0);
    JiaShiData d;
    EXPECT_EQ(d.读取(w.字节()), 附属结果::损坏);
    // One enormous step is refused as well, and one right at the limit read.
    for (auto [差, 结果] : {std::pair{INT64_MAX, 附属结果::损坏}, {JiaShiData::数量上限, 附属结果::已读}}) {
        persistence::附属写出 x(JiaShiData::魔数, JiaShiData::版本);
        x.整数(0);
        x.无符号(0);
        x.无符号(1);
        x.整数(0);
        x.整数(差);
        for (int k = 0; k < 11; ++k) x.整数(0);
        x.无符号(0);
        x.无符号(0);
        EXPECT_EQ(d.读取(x.字节()), 结果) << 差;
    }
}

// A save from elsewhere: a name and an era name far beyond what the game lets a player type, the
// month 0, and money that leaps by more than the old files could say in a month.
class SideFileFromElsewhereTest : public GameTest {};

TEST_F(SideFileFromElsewhereTest, EveryFileWrittenAfterALoadedSaveOfExtremesReadsBack) {
    newGame("赵", "远", 1, 10);
    press("保存手动存档_1");
    g.playerData.设置玩家名称(长名(2000));
    g.timeData.设置年号(长名(100));
    g.timeData.设置月(0);
    家族成员属性 m;
    m.序号 = 950, m.姓氏 = 长名(3000), m.名称 = "子", m.关系序号 = 4, m.状态 = true,
    m.健康值 = m.生命值 = 100;
    g.jiaZuData.家族成员列表.push_back(m);
    g.events.发生(事件类型::子嗣诞生, 4, 950);  // a treasure, a line naming the child, a mark
    g.events.发生(事件类型::玩家复活);          // an achievement
    g.events.发生(事件类型::成员逝世, 3, 950);  // a line with the long name
    g.playerData.设置玩家铜钱(INT64_MAX);
    g.timeManager.完成回合();
    g.playerData.设置玩家铜钱(INT64_MIN);
    g.playerData.设置玩家粮食(INT64_MAX);
    g.timeManager.完成回合();
    g.chengJiuManager.每帧逻辑();
    press("游戏中存档");
    for (const auto& k : 种类表()) {
        const auto bytes = s.storage.read(k.路径);
        ASSERT_TRUE(bytes) << k.名;
        TestServices t;
        Game fresh(t.services());
        EXPECT_EQ(k.读(fresh, *bytes), 附属结果::已读) << k.名;
        EXPECT_EQ(k.写(fresh), *bytes) << k.名;
    }
    EXPECT_FALSE(g.zhenBaoData.珍宝列表.empty());
    EXPECT_FALSE(g.chengJiuData.已达成列表.empty());
    EXPECT_FALSE(g.zhangBenData.本年.大事.empty() && g.zhangBenData.上年.大事.empty());
}

struct 一局 {
    TestServices s;
    Game g{s.services()};
};

TEST(SideFileWritersTest, TheBooksAndTheRecordsReadWhateverTheirWritersWrite) {
    platform::PortableRandom r(23);
    const int64_t 极值[] = {INT64_MIN, -1, 0, 1, INT64_MAX};
    const int32_t 极32[] = {INT32_MIN, -1, 0, 1, 12, 13, INT32_MAX};
    for (int round = 0; round < 30; ++round) {
        // The books of a game of their own each round: a book's bytes are kept between writes, and
        // these books are set from outside.
        auto 原 = std::make_unique<一局>(), 回 = std::make_unique<一局>();
        auto& z = 原->g.zhangBenData;
        for (账簿* b : {&z.本年, &z.上年, &z.上次快进}) {
            b->起年 = 极32[r.range(0, 7)], b->起月 = 极32[r.range(0, 7)], b->月数 = 极32[r.range(0, 7)];
            for (auto& a : b->来源) a.铜钱入 = 极值[r.range(0, 5)], a.粮食出 = 极值[r.range(0, 5)];
            b->钱庄利息 = 极值[r.range(0, 5)], b->晋爵 = 极值[r.range(0, 5)];
            for (int i = 0, n = static_cast<int>(r.range(0, 61)); i < n; ++i) {
                b->大事.push_back(长名(static_cast<size_t>(r.range(0, 900))));
            }
        }
        写读写(z, 回->g.zhangBenData, "books, round " + std::to_string(round));
        for (const auto& s : 回->g.zhangBenData.本年.大事) EXPECT_TRUE(是完整UTF8(s));

        ZhenBaoData 珍, 珍回;
        ChengJiuData 成, 成回;
        for (int i = 0, n = static_cast<int>(r.range(0, 20)); i < n; ++i) {
            获得记录 x{i + 1,
                       长名(static_cast<size_t>(r.range(0, 400))),
                       长名(static_cast<size_t>(r.range(0, 40))),
                       极32[r.range(0, 7)],
                       极32[r.range(0, 7)],
                       极32[r.range(0, 7)]};
            珍.珍宝列表.push_back(x);
            成.已达成列表.push_back(x);
        }
        成.到访地方 = static_cast<uint32_t>(r.range(0, 1 << 18)) << 1;
        写读写(珍, 珍回, "treasures, round " + std::to_string(round));
        const std::string bytes = 成.写出();
        ASSERT_EQ(成回.读取(bytes), 附属结果::已读);
        EXPECT_EQ(成回.写出(), bytes);

        KuaiJinSheZhi 设, 设回;
        设.设置.健康心情下限 = static_cast<int32_t>(r.range(0, 101));
        设.设置.铜钱下限 = 极值[r.range(2, 5)];
        设.设置.科举 = r.range(0, 2) == 1;
        写读写(设, 设回, "stop rules, round " + std::to_string(round));
    }
}

TEST(SideFileWritersTest, ATextIsCutAtACharacterNeverInsideOne) {
    const struct {
        std::string_view s;
        size_t 最长;
        std::string_view 得;
    } cases[] = {
        {"赵远", 6, "赵远"}, {"赵远", 5, "赵"}, {"赵远", 3, "赵"}, {"赵远", 2, ""},
        {"a赵", 3, "a"},     {"ab", 1, "a"},    {"", 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(persistence::截至(c.s, c.最长), c.得) << c.s << " " << c.最长;
}

}  // namespace
