// A slot's files as one set: a save cut short at any write never leaves a load to start a side file
// afresh in silence. It gets the whole new set, the whole old one, or the offer of the last whole set
// from the backups.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <tuple>

#include "chronicle/JiaShiData.h"
#include "core/GameUIManager.h"
#include "core/TimeManager.h"
#include "fastforward/KuaiJinManager.h"
#include "persistence/ContentHash.h"
#include "persistence/CunDangManager.h"
#include "persistence/SlotBackups.h"
#include "support/FailingStorage.h"
#include "support/GameFixture.h"

namespace {

using 文件表 = decltype(MemoryStorage::files);

// A run of the game, on its own doubles, from the files another left: as the page after a reload.
struct 一局 {
    TestServices s;
    FailingStorage storage{s.storage};
    Game g{服务()};

    explicit 一局(const 文件表& files) { s.storage.files = files; }
    platform::Services 服务() {
        const auto v = s.services();
        return {v.random, v.scheduler, v.app,    storage,     v.ads,
                v.audio,  v.login,     v.config, v.saveFiles, v.guide};
    }
    void press(std::string_view name) { g.ui().get(name).press(); }
    ui::Node* prompt() {
        auto all = g.gameUIManager.系统画布->findAll("提示对话框");
        return all.empty() ? nullptr : all.back();
    }
    std::vector<std::string> notices() { return noticesOf(g); }
    std::string 日期() { return g.ui().get("游戏界面_日期显示").text(); }
};

// The files of slot 1 that a load holds together: the record and the side files written with it.
std::map<std::string, std::optional<std::string>> 档一(const 文件表& files) {
    std::map<std::string, std::optional<std::string>> out;
    for (const char* name : {"save_1", "chronicle_1", "treasure_1", "ledger_1"}) {
        const auto it = files.find(std::string("Config/") + name);
        out[name] = it == files.end() ? std::nullopt : std::optional<std::string>(it->second.str());
    }
    return out;
}

class SlotSetTest : public GameTest {
  protected:
    文件表 旧;  // slot 1 after two months saved at every turn: every side file there, and a backup
    std::string 旧日期;

    void SetUp() override {
        newGame();
        press("保存手动存档_1");
        turn(2);
        for (const auto& [name, bytes] : 档一(s.storage.files)) ASSERT_TRUE(bytes) << name;
        ASSERT_TRUE(s.storage.exists("Config/set_1"));
        ASSERT_TRUE(s.storage.exists("Config/fastforward_1"));
        旧 = s.storage.files;
        旧日期 = node("游戏界面_日期显示").text();
    }
};

TEST_F(SlotSetTest, ASaveCutShortAtAnyWriteLoadsWholeOrOffersTheLastWholeSet) {
    // The month's save as it goes through: its files and how many writes it takes.
    一局 ref(旧);
    ref.press("读取存档_1");
    const int 起 = ref.storage.写数;
    ref.g.timeManager.完成回合();
    const int 写数 = ref.storage.写数 - 起;
    const auto 新 = 档一(ref.s.storage.files);
    ASSERT_NE(新, 档一(旧));
    ASSERT_GT(写数, 3);

    std::map<std::string, int> 结果;
    for (int n = 0; n < 写数; ++n) {
        SCOPED_TRACE("the save fails at write " + std::to_string(n));
        一局 run(旧);
        run.press("读取存档_1");
        run.storage.剩余 = n;
        run.g.timeManager.完成回合();
        ASSERT_EQ(run.storage.剩余, 0) << "the save was cut short";

        一局 after(run.s.storage.files);
        after.press("读取存档_1");
        if (ui::Node* p = after.prompt()) {
            EXPECT_NE(p->find("提示_内容")->text().find("不是同一次保存的"), std::string::npos);
            p->find("确定")->press();
            EXPECT_EQ(档一(after.s.storage.files), 档一(旧)) << "the backup offered is the whole old set";
            EXPECT_EQ(after.日期(), 旧日期);
            EXPECT_EQ(after.prompt(), nullptr) << "the restored set is whole";
            ++结果["offered"];
        } else {
            const auto now = 档一(after.s.storage.files);
            EXPECT_TRUE(now == 档一(旧) || now == 新) << "a set taken as it is is one save's";
            ++结果[now == 新 ? "new" : "old"];
        }
        for (const auto& t : after.notices()) EXPECT_EQ(t.find("缺失"), std::string::npos) << t;
    }
    // Both ways out happen somewhere along the save, so each was held to its rule above. (The month's
    // chronicle and account book change, so the new set is known whole only once its set file is.)
    EXPECT_GT(结果["old"], 0);
    EXPECT_GT(结果["offered"], 0);
}

TEST_F(SlotSetTest, AMissingSideFileIsOfferedTheBackupAndDeclinedStartsAfreshSayingSo) {
    s.storage.remove("Config/chronicle_1");
    一局 run(s.storage.files);
    run.press("读取存档_1");
    ui::Node* p = run.prompt();
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->find("提示_内容")
                    ->text()
                    .starts_with("存档1的文件不是同一次保存的（家史缺失），可以用它的备份恢复：赵远，"))
        << p->find("提示_内容")->text();
    EXPECT_FALSE(run.g.gameUIManager.游戏主界面->visible()) << "nothing is loaded while the player decides";

    p->find("取消")->press();
    EXPECT_TRUE(run.g.gameUIManager.游戏主界面->visible());
    EXPECT_EQ(run.日期(), 旧日期);
    const auto n = run.notices();
    EXPECT_NE(std::find(n.begin(), n.end(), "家史文件缺失，已重新记录。"), n.end());

    // Ending the game deletes the slot's set file with it; the backups keep theirs.
    run.g.cunDangManager.删除存档();
    EXPECT_FALSE(run.s.storage.exists("Config/set_1"));
    EXPECT_TRUE(run.s.storage.exists("Config/set_1.bak1"));
}

TEST_F(SlotSetTest, SlotsOfAnEarlierBuildAndTheStopRulesAreTakenAsTheyAre) {
    // No set file: a slot of an earlier build loads as it always did.
    {
        auto files = 旧;
        files.erase("Config/set_1");
        files.erase("Config/chronicle_1");
        一局 run(files);
        run.press("读取存档_1");
        EXPECT_EQ(run.prompt(), nullptr);
        EXPECT_EQ(run.notices(), std::vector<std::string>{"存档读取成功！"});
    }
    // The stop rules are saved on their own, whenever the player changes them: never held to the set.
    {
        auto files = 旧;
        KuaiJinSheZhi rules;
        rules.设置.铜钱下限 = 12345;
        files["Config/fastforward_1"] = rules.写出();
        一局 run(files);
        run.press("读取存档_1");
        EXPECT_EQ(run.prompt(), nullptr);
        EXPECT_EQ(run.g.kuaiJinManager.设置文件.设置.铜钱下限, 12345);
    }
    // A missing side file with no whole backup to offer: the load says which file started afresh.
    {
        文件表 files;
        for (const auto& [path, f] : 旧) {
            if (path.find(".bak") == std::string::npos) files[path] = f;
        }
        files.erase("Config/ledger_1");
        一局 run(files);
        run.press("读取存档_1");
        EXPECT_EQ(run.prompt(), nullptr);
        EXPECT_EQ(run.notices(), (std::vector<std::string>{"存档读取成功！", "账本文件缺失，已重新记录。"}));
    }
}

// A side file that only names itself; whether it goes with the save is the test's to say.
class 样本 final : public 槽位附属 {
  public:
    样本(std::string_view prefix, bool 随存档) : prefix_(prefix), 随存档_(随存档) {}
    std::string_view 文件前缀() const override { return prefix_; }
    std::string_view 显示名称() const override { return prefix_; }
    void 写出到(std::string& out) const override { out = prefix_; }
    bool 读入(std::string_view) override { return true; }
    bool 可读入(std::string_view) const override { return true; }
    void 重置() override {}
    bool 随存档写出() const override { return 随存档_; }

  private:
    std::string_view prefix_;
    bool 随存档_;
};

TEST(SlotSetFileTest, TheHashTellsEveryByteAndTheLength) {
    const auto 翻 = [](std::string s, size_t bit) {
        s[bit / 8] = static_cast<char>(s[bit / 8] ^ (1 << (bit % 8)));
        return s;
    };
    // Long enough for whole stripes of the eight lanes and a tail of words and bytes; a bit flipped
    // at every place.
    std::string base(300, 'a');
    std::vector<std::string> all = {"", std::string(1, '\0'), std::string(2, '\0'), std::string(65, '\0')};
    for (size_t n : {7, 8, 63, 64, 65, 127, 128, 129}) all.push_back(base.substr(0, n));
    for (size_t bit = 0; bit < base.size() * 8; ++bit) all.push_back(翻(base, bit));
    // Two changes a lane apart must not undo each other: every pair of bits of a word and of the word
    // its lane takes next.
    for (size_t a = 0; a < 64; ++a) {
        for (size_t b = 512; b < 576; ++b) all.push_back(翻(翻(base, a), b));
    }
    // Words and stripes in another order: in one lane, across lanes, a stripe for another.
    std::string 各异(2100, '\0');
    for (size_t i = 0; i < 各异.size(); ++i) 各异[i] = static_cast<char>(i * 7 + i / 64);
    all.push_back(各异);
    const auto 换 = [&](size_t x, size_t y, size_t n) {
        std::string t = 各异;
        std::swap_ranges(t.begin() + static_cast<std::ptrdiff_t>(x),
                         t.begin() + static_cast<std::ptrdiff_t>(x + n),
                         t.begin() + static_cast<std::ptrdiff_t>(y));
        return t;
    };
    for (auto [x, y, n] : {std::tuple{0, 64, 64},
                           {0, 960, 64},
                           {0, 1024, 64},
                           {128, 1088, 64},
                           {0, 8, 8},
                           {0, 16, 8},
                           {0, 64, 8},
                           {1024, 2048, 8}}) {
        all.push_back(换(static_cast<size_t>(x), static_cast<size_t>(y), static_cast<size_t>(n)));
    }
    std::map<uint64_t, std::string> seen;
    for (const auto& b : all) {
        EXPECT_TRUE(seen.emplace(SlotBackups::内容哈希(b), b).second)
            << "a collision of " << b.size() << " bytes";
    }
    // The hash every set file of either version was written with.
    EXPECT_EQ(SlotBackups::内容哈希(""), 0x15ca8538452f1945ULL);
    EXPECT_EQ(SlotBackups::内容哈希("chronicle"), 0xfc7e8c9cf892bae8ULL);
}

TEST(SlotSetFileTest, ASetFileNamesWhatGoesWithTheSaveAndIsReadWithCare) {
    样本 年谱("chronicle_", true), 账本("ledger_", true), 规则("fastforward_", false);
    const std::vector<槽位附属*> 附属表{&年谱, &账本, &规则};
    using 文件组 = std::vector<std::optional<std::string>>;
    const 文件组 附属{"c", std::nullopt, "r"};
    const auto 项组 = [&](const 文件组& f) {
        std::vector<套项> v;
        for (const auto& b : f) v.push_back(SlotBackups::项(年谱, b));
        return v;
    };
    std::string set;
    std::vector<uint32_t> 项处;
    SlotBackups::写出套(set, 项组(附属), 附属表, &项处);
    const auto 检查 = [&](const 文件组& now, const std::optional<std::string>& file) {
        return SlotBackups::检查套(now, file, 附属表);
    };

    EXPECT_TRUE(检查(附属, set).完整());
    // The stop rules are not held to it; a file the set names as absent may stay absent.
    EXPECT_TRUE(检查({"c", std::nullopt, "other rules"}, set).完整());
    EXPECT_EQ(检查({std::nullopt, std::nullopt, "r"}, set).缺失, std::vector<size_t>{0});
    EXPECT_EQ(检查({"d", "l", "r"}, set).不符, (std::vector<size_t>{0, 1}));

    // A set file filled in for other files is the one written whole for them.
    for (const 文件组& other : {文件组{"d", "l", "r"}, 文件组{std::nullopt, "l", std::nullopt}, 附属}) {
        std::string whole, filled = set;
        SlotBackups::写出套(whole, 项组(other), 附属表);
        SlotBackups::填套(filled, 项组(other), 项处);
        EXPECT_EQ(filled, whole);
        EXPECT_TRUE(检查(other, filled).完整());
    }
    // It reads back as it was written, and a file of the first version is read too.
    uint16_t 版本 = 0;
    const auto 名单 = SlotBackups::读取套(set, &版本);
    ASSERT_TRUE(名单);
    EXPECT_EQ(版本, 2);
    std::string again;
    SlotBackups::写出套文件(again, *名单);
    EXPECT_EQ(again, set);

    // What this build cannot judge is taken as whole, as a slot without a set file is: a set file
    // cut short or of another kind, one of a later version, or one not in its one form.
    std::string later = set, 两形 = set;
    later[4] = 3;
    两形[项处[1] + 1] = 1;  // a length for a file it says is not there
    for (const std::optional<std::string>& file :
         {std::optional<std::string>(), std::optional<std::string>(set.substr(0, set.size() - 1)),
          std::optional<std::string>(set + "x"), std::optional<std::string>("XXXX" + set.substr(4)),
          std::optional<std::string>(later), std::optional<std::string>(两形)}) {
        EXPECT_TRUE(检查({std::nullopt, std::nullopt, std::nullopt}, file).完整());
    }
}

// Each version's file kept beside the side files' (the fuzzer starts from them): the first reads and
// names what it named, today's writes back its very bytes.
TEST(SlotSetFileTest, EveryVersionsFileStillReads) {
    const auto 目录 = std::filesystem::path(__FILE__).parent_path() / "golden" / "sidefiles";
    std::optional<std::vector<SlotBackups::套文件项>> 各版[3];
    for (uint16_t v = 1; v <= SlotBackups::套版本; ++v) {
        std::ifstream in(目录 / ("set-v" + std::to_string(v) + ".bin"), std::ios::binary);
        ASSERT_TRUE(in) << "set-v" << v << ".bin is missing: every version keeps its file";
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        uint16_t 版本 = 0;
        各版[v] = SlotBackups::读取套(bytes, &版本);
        ASSERT_TRUE(各版[v]) << v;
        EXPECT_EQ(版本, v);
        if (v == SlotBackups::套版本) {
            std::string 写回;
            SlotBackups::写出套文件(写回, *各版[v]);
            EXPECT_EQ(写回, bytes);
        }
    }
    EXPECT_EQ(各版[1], 各版[2]) << "both name the same files";
}

// The set file as the build before wrote it: varints, each file hashed by the first version's hash.
std::string 第一版套(const 文件表& files, const std::vector<槽位附属*>& 附属表) {
    persistence::附属写出 w("SSET", 1);
    size_t 数 = 0;
    for (auto* a : 附属表) 数 += a->随存档写出();
    w.无符号(数);
    for (auto* a : 附属表) {
        if (!a->随存档写出()) continue;
        w.文本(a->文件前缀());
        const auto it = files.find("Config/" + std::string(a->文件前缀()) + "1");
        const 套项 x = it == files.end() ? 套项{} : SlotBackups::项(*a, it->second.str());
        w.真假(x.有);
        w.无符号(x.长);
        w.无符号(x.哈希);
    }
    return std::move(w).取出();
}

// A chronicle a month old (the one `旧` kept as its bak1), altered or cut, in place of the one the set
// file of `files` names, is told from it: the load offers the backup.
void 年谱不符时提示(const 文件表& files, const 文件表& 旧) {
    for (const char* what : {"month old", "altered", "cut"}) {
        SCOPED_TRACE(what);
        文件表 f = files;
        std::string c = f.at("Config/chronicle_1").str();
        if (what[0] == 'm') {
            c = 旧.at("Config/chronicle_1.bak1").str();
            ASSERT_NE(c, f.at("Config/chronicle_1").str());
        } else if (what[0] == 'a') {
            c[c.size() / 2] = static_cast<char>(c[c.size() / 2] ^ 1);
        } else {
            c.pop_back();
        }
        f["Config/chronicle_1"] = c;
        一局 run(f);
        run.press("读取存档_1");
        ui::Node* p = run.prompt();
        ASSERT_TRUE(p);
        EXPECT_NE(p->find("提示_内容")->text().find("不是同一次保存的"), std::string::npos);
    }
}

TEST_F(SlotSetTest, ASetFileOfTheBuildBeforeIsStillHeldToItsFiles) {
    文件表 files = 旧;
    files["Config/set_1"] = 第一版套(files, g.cunDangManager.附属列表());
    {
        一局 run(files);
        run.press("读取存档_1");
        EXPECT_EQ(run.prompt(), nullptr) << "its own files are the set it names";
        EXPECT_EQ(run.notices(), std::vector<std::string>{"存档读取成功！"});
        // The next save writes this build's set file, which names the same files.
        run.g.timeManager.完成回合();
        uint16_t 版本 = 0;
        EXPECT_TRUE(SlotBackups::读取套(run.s.storage.files.at("Config/set_1").str(), &版本));
        EXPECT_EQ(版本, SlotBackups::套版本);
        一局 after(run.s.storage.files);
        after.press("读取存档_1");
        EXPECT_EQ(after.prompt(), nullptr);
    }
    // A side file a month old or altered is told from the one it names.
    年谱不符时提示(files, 旧);
}

// The chronicle's entry of a set file, as it stands in `files`.
套项 年谱项(const 文件表& files) {
    const auto 名单 = SlotBackups::读取套(files.at("Config/set_1").str());
    if (!名单) return {};
    for (const auto& m : *名单) {
        if (m.前缀 == "chronicle_") return m.x;
    }
    return {};
}

// Each month's save names the chronicle by the hash its holder kept part by part: that must be the
// hash a load computes from the chronicle's bytes alone, month after month.
TEST_F(SlotSetTest, EachSaveNamesTheChronicleByTheHashOfItsBytes) {
    一局 run(旧);
    run.press("读取存档_1");
    for (int m = 0; m < 14; ++m) {
        SCOPED_TRACE("month " + std::to_string(m));
        run.g.timeManager.完成回合();
        const std::string c = run.s.storage.files.at("Config/chronicle_1").str();
        const 套项 x = 年谱项(run.s.storage.files);
        ASSERT_TRUE(x.有);
        EXPECT_EQ(x.长, c.size());
        EXPECT_EQ(x.哈希, JiaShiData().套哈希(c));
    }
    一局 after(run.s.storage.files);
    after.press("读取存档_1");
    EXPECT_EQ(after.prompt(), nullptr);
}

// The builds before named the chronicle by the hash of its whole file: a set of theirs is still held to
// it, and still tells a chronicle a month old or altered from the one it names.
TEST_F(SlotSetTest, ASetNamingTheChronicleByItsWholeFilesHashIsStillHeldToIt) {
    文件表 files = 旧;
    auto 名单 = SlotBackups::读取套(files.at("Config/set_1").str());
    ASSERT_TRUE(名单);
    const std::string 年谱 = files.at("Config/chronicle_1").str();
    for (auto& m : *名单) {
        if (m.前缀 == "chronicle_") m.x.哈希 = persistence::内容哈希(年谱);
    }
    std::string set;
    SlotBackups::写出套文件(set, *名单);
    files["Config/set_1"] = set;
    ASSERT_NE(年谱项(files).哈希, JiaShiData().套哈希(年谱));
    {
        一局 run(files);
        run.press("读取存档_1");
        EXPECT_EQ(run.prompt(), nullptr) << "its own files are the set it names";
        EXPECT_EQ(run.notices(), std::vector<std::string>{"存档读取成功！"});
    }
    年谱不符时提示(files, 旧);
}

}  // namespace
