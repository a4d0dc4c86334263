#include <gtest/gtest.h>

#include "persistence/CunDangManager.h"
#include "persistence/SideFile.h"
#include "support/GameFixture.h"

using persistence::附属写出;
using persistence::附属读入;

namespace {
std::string sample() {
    附属写出 w("TEST", 3);
    w.整数(-1);
    w.整数(INT64_MIN);
    w.整数(INT64_MAX);
    w.无符号(300);
    w.真假(true);
    w.文本("赵远");
    return std::move(w).取出();
}
}  // namespace

TEST(SideFileTest, ValuesRoundTripAndTheVersionIsRead) {
    const std::string bytes = sample();
    附属读入 r(bytes, "TEST");
    EXPECT_EQ(r.version(), 3);
    EXPECT_EQ(r.整数(), -1);
    EXPECT_EQ(r.整数(), INT64_MIN);
    EXPECT_EQ(r.整数(), INT64_MAX);
    EXPECT_EQ(r.无符号(), 300u);
    EXPECT_TRUE(r.真假());
    EXPECT_EQ(r.文本(), "赵远");
    EXPECT_TRUE(r.完整());
}

TEST(SideFileTest, DamagedBytesAreFaultsNeverReadsPastTheEnd) {
    const std::string good = sample();
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"another magic", "XXXX" + good.substr(4)},
        {"magic only", good.substr(0, 4)},
        {"cut in a number", good.substr(0, 8)},
        {"cut in the string", good.substr(0, good.size() - 2)},
        {"ten continuation bytes", std::string("TEST\3\0", 6) + std::string(10, '\xff')},
        // -1 as two bytes: a file that reads must have one form only, the one the writer makes.
        {"a number in a longer form", std::string("TEST\3\0\x81\x00", 8) + good.substr(7)},
    };
    for (const auto& c : cases) {
        附属读入 r(c.bytes, "TEST");
        r.整数();
        r.整数();
        r.整数();
        r.无符号();
        r.真假();
        r.文本();
        EXPECT_FALSE(r.完整()) << c.what;
    }
    // Trailing bytes are not a whole file either.
    const std::string longer = good + "x";
    附属读入 extra(longer, "TEST");
    for (int i = 0; i < 3; ++i) extra.整数();
    extra.无符号();
    extra.真假();
    extra.文本();
    EXPECT_TRUE(extra.ok());
    EXPECT_FALSE(extra.完整());
}

TEST(SideFileTest, CountsAndRangesAreBoundedBeforeAnythingIsAllocated) {
    附属写出 w("TEST", 1);
    w.无符号(1'000'000);  // a claimed count far beyond the bytes that follow
    附属读入 r(w.字节(), "TEST");
    EXPECT_EQ(r.条数(10'000'000, 4), 0u);
    EXPECT_FALSE(r.ok());

    附属写出 w2("TEST", 1);
    w2.整数(5);
    w2.无符号(2);
    附属读入 r2(w2.字节(), "TEST");
    EXPECT_EQ(r2.整数(0, 4), 0);
    EXPECT_FALSE(r2.ok());
    EXPECT_EQ(r2.无符号(), 0u) << "every read after a fault is zero";
}

namespace {
// A side file that keeps one number.
class Counter final : public 槽位附属 {
  public:
    int64_t value = 0;
    int resets = 0;
    mutable int encoded = 0;
    std::string_view 文件前缀() const override { return "counter_"; }
    std::string_view 显示名称() const override { return "计数"; }
    // Counted like the game's small holders: by the value, and on every load and reset.
    uint64_t 变更次数() const override {
        if (value != counted_) counted_ = value, ++count_;
        return count_;
    }
    void 写出到(std::string& out) const override {
        ++encoded;
        附属写出 w(std::move(out), "CNTR", 1);
        w.整数(value);
        out = std::move(w).取出();
    }
    bool 读入(std::string_view bytes) override {
        附属读入 r(bytes, "CNTR");
        const int64_t v = r.整数();
        if (!r.完整() || r.version() != 1) return false;
        value = v;
        ++count_;
        return true;
    }
    bool 可读入(std::string_view bytes) const override {
        附属读入 r(bytes, "CNTR");
        r.整数();
        return r.完整() && r.version() == 1;
    }
    void 重置() override {
        value = 0;
        ++resets;
        ++count_;
    }

  private:
    mutable int64_t counted_ = 0;
    mutable uint64_t count_ = 1;
};
}  // namespace

class SlotSideFileTest : public GameTest {
  protected:
    Counter counter;
    void SetUp() override { g.cunDangManager.登记附属(counter); }
    // The number a counter file on the storage holds; -1 when there is none or it does not read.
    int64_t 存的(std::string_view path) const {
        Counter c;
        auto bytes = s.storage.read(path);
        return bytes && c.读入(*bytes) ? c.value : -1;
    }
};

TEST_F(SlotSideFileTest, WrittenWithTheSlotReadWithItAndGoneWithIt) {
    newGame();
    EXPECT_EQ(counter.resets, 1) << "a new game starts the file afresh";
    counter.value = 42;
    press("保存手动存档_2");
    ASSERT_TRUE(s.storage.exists("Config/counter_2"));

    counter.value = 7;
    press("读取存档_2");
    EXPECT_EQ(counter.value, 42);

    // A slot saved before the file existed (by an earlier build, so without a set file naming it)
    // loads with a fresh one and no notice.
    s.storage.remove("Config/counter_2");
    s.storage.remove("Config/set_2");
    counter.value = 9;
    press("读取存档_2");
    EXPECT_EQ(counter.value, 0);
    EXPECT_EQ(lastNotice(), "存档读取成功！");

    // A damaged one gives its notice; the game itself loads.
    s.storage.files["Config/counter_2"] = "CNTR\1\0\xff";
    counter.value = 9;
    press("读取存档_2");
    EXPECT_EQ(counter.value, 0);
    EXPECT_EQ(lastNotice(), "计数文件已损坏，已重新记录。");
    EXPECT_EQ(g.cunDangManager.操作档号, 2);

    g.cunDangManager.删除存档();
    EXPECT_FALSE(s.storage.exists("Config/save_2"));
    EXPECT_FALSE(s.storage.exists("Config/counter_2"));
}

// A side file left as it is because it did not change must still be the one that belongs with the
// slot after a load, a new game, a switch of slots, a restored backup and a failed save.
TEST_F(SlotSideFileTest, EverySaveLeavesTheSlotWithItsOwnSideFile) {
    newGame();
    counter.value = 1;
    press("保存手动存档_1");
    press("保存手动存档_2");  // the same content into another slot
    EXPECT_EQ(存的("Config/counter_2"), 1);

    counter.value = 2;
    press("保存手动存档_1");
    const int encoded = counter.encoded;
    press("保存手动存档_1");  // unchanged: bak1 now has to hold 2 as well
    EXPECT_EQ(counter.encoded, encoded) << "an unchanged side file is not encoded again";
    EXPECT_EQ(存的("Config/counter_1"), 2);
    EXPECT_EQ(存的("Config/counter_1.bak1"), 2);
    press("保存手动存档_2");  // slot 2 was written at another value
    EXPECT_EQ(存的("Config/counter_2"), 2);

    // Slot 2 is put back to 1 behind the game's back; loading it reads it afresh.
    counter.value = 1;
    press("保存手动存档_3");
    s.storage.copyAtomically("Config/counter_3", "Config/counter_2");
    press("读取存档_2");  // 1, saved back into slot 1
    EXPECT_EQ(counter.value, 1);
    press("保存手动存档_1");
    EXPECT_EQ(存的("Config/counter_1"), 1);
    EXPECT_EQ(存的("Config/counter_1.bak1"), 2);

    // A failed save writes nothing; the next one writes everything it changed.
    counter.value = 3;
    s.storage.failWrites = true;
    g.cunDangManager.游戏中存档逻辑();
    s.storage.failWrites = false;
    EXPECT_EQ(存的("Config/counter_1"), 1);
    g.cunDangManager.游戏中存档逻辑();
    EXPECT_EQ(存的("Config/counter_1"), 3);
    EXPECT_EQ(存的("Config/counter_1.bak1"), 1);

    // A restored backup is what the slot then holds, side file and all.
    g.cunDangManager.恢复备份逻辑(1, SlotBackups::上次);
    EXPECT_EQ(counter.value, 1);
    g.cunDangManager.游戏中存档逻辑();
    EXPECT_EQ(存的("Config/counter_1"), 1);
    // A backup restored under a game that goes on unchanged: its next save writes the file again.
    counter.value = 5;
    g.cunDangManager.游戏中存档逻辑();
    ASSERT_TRUE(g.cunDangManager.备份().恢复(1, SlotBackups::上次));
    EXPECT_EQ(存的("Config/counter_1"), 1);
    g.cunDangManager.游戏中存档逻辑();
    EXPECT_EQ(存的("Config/counter_1"), 5);

    // A new game starts afresh, and so does its file.
    counter.value = 4;
    g.cunDangManager.游戏中存档逻辑();
    newGame();
    g.cunDangManager.设置档号(1);
    g.cunDangManager.游戏中存档逻辑();
    if (prompt()) confirm();  // the slot held another life
    EXPECT_EQ(存的("Config/counter_1"), 0);
}

// A side file whose holder counts its changes is handed to the storage and not kept: the buffer that
// comes back in its place may hold any earlier file (the storage reuses those the backups let go),
// and must never be taken for what the slot holds when the value comes back to an earlier one.
TEST_F(SlotSideFileTest, AHandedOverSideFileIsNeverTakenForTheSlots) {
    newGame();
    for (int64_t v : {1, 2, 3, 1, 2, 3, 1, 1, 2, 1}) {
        counter.value = v;
        g.cunDangManager.游戏中存档逻辑();
        ASSERT_EQ(存的("Config/counter_0"), v);
        ASSERT_EQ(s.storage.read("Config/counter_0"), counter.写出());
    }
}
