// The backups beside each slot: which files are kept over a long run of saves across years and lives,
// on memory and on the device's folder, and what a write that fails half-way leaves behind.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "persistence/Nrbf.h"
#include "persistence/SaveSamples.h"
#include "persistence/SlotBackups.h"
#include "platform/FileStorage.h"
#include "support/FailingStorage.h"
#include "support/MemoryStorage.h"

namespace {

// A side file of the slot whose content says which save it was written with.
class 样本附属 final : public 槽位附属 {
  public:
    std::string 内容;
    std::string_view 文件前缀() const override { return "chronicle_"; }
    std::string_view 显示名称() const override { return "年谱"; }
    void 写出到(std::string& out) const override { out = 内容; }
    bool 读入(std::string_view b) override { return 内容 = b, true; }
    bool 可读入(std::string_view) const override { return true; }
    void 重置() override { 内容.clear(); }
};

struct 人生 {
    const char* 姓;
    const char* 名;
    int32_t 出生年;
    const char* 始祖 = nullptr;  // an heir: the founder of the line, born in 始祖出生年
    int32_t 始祖出生年 = 0;
};

std::string 存档字节(const 人生& who, int32_t 年, int32_t 月) {
    SaveManager s = 存档样本::完整存档();
    // The game continues only a save with one record in each of its single lists.
    auto 单条 = [](auto&... 列表) { (列表.resize(1), ...); };
    单条(s.玩家数据, s.游戏序号基数数据, s.玩家生平数据, s.日期数据, s.家族数据, s.钱庄数据, s.官府数据,
         s.粮铺数据, s.国家数据, s.官职数据, s.商业数据, s.就业数据);
    s.玩家数据[0].姓氏 = who.姓;
    s.玩家数据[0].名称 = who.名;
    s.玩家数据[0].出生年份 = who.出生年;
    s.玩家数据[0].出生月份 = 3;
    s.日期数据[0].年 = 年;
    s.日期数据[0].月 = 月;
    s.家族世系列表.clear();
    if (who.始祖) {
        家族世系属性 e;
        e.姓名 = who.始祖;
        e.出生年份 = who.始祖出生年;
        e.出生月份 = 3;
        s.家族世系列表.push_back(e);
    }
    return persistence::写出存档(s);
}

std::string 标记(int32_t 年, int32_t 月) { return std::to_string(年) + "-" + std::to_string(月); }

struct 内存 {
    MemoryStorage storage;
};

// A fresh folder per test, removed afterwards.
struct 文件夹 {
    std::string dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "jinnian-backups-XXXXXX").string();
        return std::string(::mkdtemp(pattern.data()));
    }();
    platform::FileStorage storage{dir};
    文件夹() { storage.createDirectory("Config"); }
    ~文件夹() { std::filesystem::remove_all(dir); }
};

// One storage with the backups of its slots, and what each file holds.
template <class Where>
struct 档位台 {
    Where where;
    FailingStorage storage{where.storage};
    样本附属 年谱;
    std::vector<槽位附属*> 附属{&年谱};
    SlotBackups b{storage, 附属};

    bool save(const 人生& who, int32_t 年, int32_t 月, int32_t 档 = 1) {
        年谱.内容 = "年谱@" + 标记(年, 月);
        存档文件 f{存档字节(who, 年, 月), {年谱.内容}};
        auto m = SlotBackups::读取摘要(f.存档);
        EXPECT_TRUE(m);
        return m && b.替换(档, std::move(f), *m);
    }

    // "年-月 姓名" of the save in a file; empty when there is none. A set its set file does not
    // describe ends in " 不全": a load offers a backup rather than take it as it is.
    std::string 内容(std::string_view 后缀, int32_t 档 = 1) {
        auto bytes = where.storage.read(SlotBackups::存档路径(档) + std::string(后缀));
        if (!bytes) return {};
        auto s = SlotBackups::读取完整存档(*bytes);
        if (!s) return "损坏";
        const auto side = where.storage.read("Config/chronicle_" + std::to_string(档) + std::string(后缀));
        const auto set = where.storage.read(SlotBackups::套路径(档) + std::string(后缀));
        EXPECT_TRUE(set) << "every set this build writes has its set file";
        const std::string who = s->玩家数据[0].姓氏 + s->玩家数据[0].名称;
        const std::string at = 标记(s->日期数据[0].年, s->日期数据[0].月);
        if (!SlotBackups::检查套({side}, set, 附属).完整()) return at + " " + who + " 不全";
        // A whole set's side file is the one written with that save: never another save's, never lost.
        EXPECT_EQ(side.value_or("(missing)"), "年谱@" + at);
        return at + " " + who;
    }
};

template <class Where>
class 备份策略Test : public ::testing::Test {
  protected:
    档位台<Where> t;
};

using 存储种类 = ::testing::Types<内存, 文件夹>;
TYPED_TEST_SUITE(备份策略Test, 存储种类);

TYPED_TEST(备份策略Test, KeepsTheLastReplacedTheLastOfTwoEarlierYearsAndThePreviousLife) {
    const 人生 赵远{"赵", "远", 1643};
    const 人生 钱礼{"钱", "礼", 1650};
    const 人生 钱安{"钱", "安", 1670, "钱礼", 1650};  // 钱礼's heir: the same life goes on

    std::string 上一次;
    // Five years of saves every month: a bad streak of months only ever pushes out bak1.
    for (int32_t 年 = 1662; 年 <= 1666; ++年) {
        for (int32_t 月 = 1; 月 <= 12; ++月) {
            SCOPED_TRACE(标记(年, 月));
            ASSERT_TRUE(this->t.save(赵远, 年, 月));
            EXPECT_EQ(this->t.内容(""), 标记(年, 月) + " 赵远");
            EXPECT_EQ(this->t.内容(".bak1"), 上一次);
            EXPECT_EQ(this->t.内容(".bak2"), 年 >= 1663 ? 标记(年 - 1, 12) + " 赵远" : "");
            EXPECT_EQ(this->t.内容(".bak3"), 年 >= 1664 ? 标记(年 - 2, 12) + " 赵远" : "");
            EXPECT_EQ(this->t.内容(".bak4"), "");
            上一次 = 标记(年, 月) + " 赵远";
        }
    }

    // Another life takes the slot: the last save of the one before stays, its years go.
    ASSERT_TRUE(this->t.save(钱礼, 1662, 1));
    EXPECT_EQ(this->t.内容(".bak4"), "1666-12 赵远");
    EXPECT_EQ(this->t.内容(".bak1"), "1666-12 赵远");
    EXPECT_EQ(this->t.内容(".bak2"), "");
    EXPECT_EQ(this->t.内容(".bak3"), "");
    for (int32_t 月 = 2; 月 <= 12; ++月) ASSERT_TRUE(this->t.save(钱礼, 1662, 月));
    ASSERT_TRUE(this->t.save(钱安, 1663, 1));  // the heir saves over his father's game
    for (int32_t 月 = 2; 月 <= 6; ++月) ASSERT_TRUE(this->t.save(钱安, 1663, 月));
    EXPECT_EQ(this->t.内容(".bak1"), "1663-5 钱安");
    EXPECT_EQ(this->t.内容(".bak2"), "1662-12 钱礼");
    EXPECT_EQ(this->t.内容(".bak3"), "");
    EXPECT_EQ(this->t.内容(".bak4"), "1666-12 赵远");

    // Saving once a year: each year's save is the last of its year.
    for (int32_t 年 = 1662; 年 <= 1665; ++年) ASSERT_TRUE(this->t.save(赵远, 年, 1, 2));
    EXPECT_EQ(this->t.内容(".bak1", 2), "1664-1 赵远");
    EXPECT_EQ(this->t.内容(".bak2", 2), "1664-1 赵远");
    EXPECT_EQ(this->t.内容(".bak3", 2), "1663-1 赵远");

    // Ending a dead game deletes the slot and its side file; the backups stay.
    this->t.b.删除存档(1);
    EXPECT_EQ(this->t.内容(""), "");
    EXPECT_FALSE(this->t.where.storage.exists("Config/chronicle_1"));
    EXPECT_EQ(this->t.内容(".bak1"), "1663-5 钱安");
    EXPECT_EQ(this->t.b.最新可读备份(1), SlotBackups::上次);
}

// Whatever write fails, the slot keeps its save, every file is whole, and no save the finished write
// would have kept is lost on the way.
TYPED_TEST(备份策略Test, AWriteFailingHalfWayLeavesTheSlotAndItsBackupsWhole) {
    const 人生 赵远{"赵", "远", 1643};
    const 人生 钱礼{"钱", "礼", 1650};
    // Every backup in use: bak3 1662-12, bak2 1663-12, bak1 1664-11, the slot 1664-12.
    auto 准备 = [&](auto& t) {
        for (auto [年, 月] : {std::pair{1662, 12}, {1663, 12}, {1664, 11}, {1664, 12}})
            ASSERT_TRUE(t.save(赵远, 年, 月));
    };
    auto 全部 = [](auto& t) {
        std::vector<std::string> out;
        for (const char* 后缀 : {"", ".bak1", ".bak2", ".bak3", ".bak4"}) out.push_back(t.内容(后缀));
        return out;
    };
    // The saves that rotate the most files: the first of a new year, and another life.
    for (const 人生* who : {&赵远, &钱礼}) {
        std::set<std::string> 完成后;
        {
            档位台<内存> ref;
            准备(ref);
            ASSERT_TRUE(ref.save(*who, 1665, 1));
            for (auto& f : 全部(ref)) 完成后.insert(f);
        }
        for (int n = 0;; ++n) {
            SCOPED_TRACE(std::string(who->名) + " fails at write " + std::to_string(n));
            档位台<TypeParam> t;
            准备(t);
            const auto 之前 = 全部(t);
            t.storage.剩余 = n;
            SlotBackups restarted{t.storage, t.附属};  // as after a restart: nothing known beforehand
            t.年谱.内容 = "年谱@1665-1";
            存档文件 f{存档字节(*who, 1665, 1), {t.年谱.内容}};
            const auto m = SlotBackups::读取摘要(f.存档);
            ASSERT_TRUE(m);
            const bool ok = restarted.替换(1, std::move(f), *m);
            t.storage.剩余 = -1;
            if (ok) break;
            const auto 之后 = 全部(t);
            // The slot keeps its whole save, has the whole new one, or is known not to be whole; then
            // its last whole set is the newest whole backup, which a load offers.
            const std::string 新 = std::string("1665-1 ") + who->姓 + who->名;
            if (之后[0] != 之前[0] && 之后[0] != 新) {
                EXPECT_TRUE(之后[0].ends_with(" 不全")) << 之后[0];
                SlotBackups fresh{t.storage, t.附属};
                const int 位 = fresh.最新可读备份(1);
                ASSERT_NE(位, 0);
                EXPECT_EQ(之后[位], 之前[0]);
            }
            for (size_t k = 1; k < 之后.size(); ++k) EXPECT_FALSE(之后[k].ends_with(" 不全")) << k;
            for (const auto& c : 之后) EXPECT_NE(c, "损坏");
            for (const auto& c : 之前) {
                if (c.empty() || !完成后.count(c)) continue;
                EXPECT_NE(std::find(之后.begin(), 之后.end(), c), 之后.end()) << c << " was lost";
            }
        }
    }
}

// A side file is left alone only while the storage is known to hold it: one whose write failed is
// written by the next save even though it has not changed since.
TYPED_TEST(备份策略Test, ASideFileThatFailedIsWrittenByTheNextSave) {
    const 人生 赵远{"赵", "远", 1643};
    auto& t = this->t;
    ASSERT_TRUE(t.save(赵远, 1662, 1));
    t.storage.剩余 = 3;  // bak1's side file, record and set file; then the slot's side file fails
    EXPECT_FALSE(t.save(赵远, 1662, 2));
    t.storage.剩余 = -1;
    EXPECT_EQ(t.内容(""), "1662-1 赵远") << "the slot keeps its old set whole";
    ASSERT_TRUE(t.save(赵远, 1662, 2));
    EXPECT_EQ(t.where.storage.read("Config/chronicle_1"), "年谱@1662-2");
    EXPECT_EQ(t.内容(""), "1662-2 赵远");
}

}  // namespace
