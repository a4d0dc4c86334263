#pragma once
// The family's account book. Every change of the player's copper, silver and grain goes through
// PlayerData, which reports it here under the source that is moving money at that moment: each monthly
// rule names its source as the turn runs it, and each action that pays or earns names its own. What
// nobody named lands in "其他", so the books always add up to the real change. Beside the money the book
// counts what the automation did and the family's great events. Nothing is read back from the log.
//
// Three books are kept: this year so far, the last whole year, and the last fast-forward (plus the
// one being written while a fast-forward runs). They live in a file of their own beside the slot.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/SlotSideFile.h"

class Game;

enum class 账目来源 : uint8_t {
    其他,
    工钱,
    俸禄赏赐,
    农田收成,
    农田耕种,
    土地买卖,
    房租,
    房产买卖,
    商号销售,
    商号开支,
    商号账房存取,
    钱庄存取,
    钱庄兑换,
    赋税罚款,
    粮食,
    医药消遣,
    婚嫁,
    家族,
    学业,
    旅费,
    荣誉,
    官职捐献,
    随机事件,
    礼包奖励,
    遗产分割,
    祖上家业,
    // The tax paid at the office in time; 赋税罚款 is the tax collected by force with its fine.
    赋税,
    数量
};
constexpr size_t 来源数 = static_cast<size_t>(账目来源::数量);

enum class 账物 : uint8_t { 铜钱, 白银, 粮食 };

struct 账目 {
    int64_t 铜钱入 = 0, 铜钱出 = 0, 白银入 = 0, 白银出 = 0, 粮食入 = 0, 粮食出 = 0;
    bool operator==(const 账目&) const = default;
};

struct 账簿 {
    static constexpr size_t 最多大事 = 60;
    // The longest line the file holds: a line naming someone with a very long name is cut.
    static constexpr size_t 大事最长 = 400;
    int32_t 起年 = 0, 起月 = 0, 止年 = 0, 止月 = 0;
    int32_t 月数 = 0;
    std::array<账目, 来源数> 来源{};
    // Flows that never touch the player's purse: interest added to the deposit, wages paid from the
    // trading house's own cash box.
    int64_t 钱庄利息 = 0, 账房薪资 = 0;
    // What the automation did.
    int64_t 种植块数 = 0, 种植亩数 = 0, 工作月数 = 0, 学业点数 = 0, 处理事务 = 0, 补充原料 = 0;
    // The family's great events, counted and told in a line each (the newest lines are dropped past
    // the limit; the counts go on).
    int64_t 诞生 = 0, 成婚 = 0, 逝世 = 0, 继承 = 0, 考中 = 0, 落榜 = 0, 升迁 = 0, 晋爵 = 0;
    std::vector<std::string> 大事;

    账目& operator[](账目来源 s) { return 来源[static_cast<size_t>(s)]; }
    const 账目& operator[](账目来源 s) const { return 来源[static_cast<size_t>(s)]; }
    账目 合计() const;
    bool operator==(const 账簿&) const = default;
};

// What the book knows of a monthly rule, by its place in the month (1 to 68).
struct 规则账项 {
    账目来源 来源 = 账目来源::其他;
    bool 观测 = false;  // the book looks at the records the rule's automation changes
};
// The source of each monthly rule and whether it is watched, by its place in the month. Rules that
// move no money stay "其他": should one start to, its money shows there rather than going missing.
inline constexpr std::array<规则账项, 69> 规则账表 = [] {
    std::array<规则账项, 69> t{};
    t[17].来源 = t[18].来源 = t[33].来源 = 账目来源::俸禄赏赐;  // salary, stipend, the emperor's gift
    t[19].来源 = 账目来源::农田耕种;                            // automatic planting
    t[40].来源 = t[42].来源 = 账目来源::工钱;                   // the year's work bonus, automatic work
    t[55].来源 = t[56].来源 = 账目来源::赋税罚款;
    t[62].来源 = 账目来源::粮食;
    t[65].来源 = 账目来源::农田收成;
    // Planting, affairs handled, work, the cash box's wages, materials, study, the bank's interest.
    for (int i : {19, 29, 42, 46, 47, 54, 58}) t[static_cast<size_t>(i)].观测 = true;
    return t;
}();

class ZhangBenData final : public 槽位附属 {
  public:
    explicit ZhangBenData(Game& g);

    账簿 本年, 上年, 上次快进, 本次快进;
    // While a fast-forward runs, everything is also written into 本次快进.
    bool 快进记账 = false;

    static std::string_view 返回来源名称(账目来源 s);
    // Bank and cash-box deposits and the exchange move money between the family's own purses.
    static constexpr bool 是往来(账目来源 s) {
        return s == 账目来源::钱庄存取 || s == 账目来源::钱庄兑换 || s == 账目来源::商号账房存取;
    }

    // Called by PlayerData for every change of a balance.
    void 记(账物 物, int64_t 增减);

    // Hears the door of operations: what an operation moves is booked under the source its name
    // says (操作来源), unless a part of it names another. Once, when the game is built.
    void 接通();
    // The source an operation's money belongs to, by its name; 其他 for one that moves none.
    static 账目来源 操作来源(std::string_view 操作名);
    // Every operation named in the table, for a test that they all exist.
    static std::vector<std::string_view> 有来源的操作();

    // Names the source of whatever moves money until the returned guard goes out of scope.
    class 来源范围 {
      public:
        来源范围(ZhangBenData& z, 账目来源 s) : z_(z), 先前_(z.当前来源_) { z.当前来源_ = s; }
        ~来源范围() { z_.当前来源_ = 先前_; }
        来源范围(const 来源范围&) = delete;
        来源范围& operator=(const 来源范围&) = delete;

      private:
        ZhangBenData& z_;
        账目来源 先前_;
    };
    [[nodiscard]] 来源范围 来源(账目来源 s) { return 来源范围(*this, s); }
    template <class F>
    void 按来源(账目来源 s, F&& fn) {
        const 来源范围 r(*this, s);
        fn();
    }

    // The turn: called once as the month's rules begin (the date has advanced), and around each rule,
    // which names its source and lets the book see what the rule's automation did. That runs around
    // every rule of every month, and most rules neither move money nor are watched, so it is inline:
    // the turn looks each rule's 规则账项 up once, when it is compiled, and the scope costs two stores;
    // only the few watched rules call out.
    void 回合开始();
    static constexpr const 规则账项& 规则项(int 序号) {
        constexpr const 规则账项* 无 = &规则账表[0];  // place 0 is no rule's: 其他, not watched
        return static_cast<size_t>(序号) < 规则账表.size() ? 规则账表[static_cast<size_t>(序号)] : *无;
    }
    // One turn's rules, run one after another each under its own source. Whatever a rule leaves the
    // source as, the next starts from the source the turn began with.
    class 回合记账 {
      public:
        explicit 回合记账(ZhangBenData& z) : z_(z), 先前_(z.当前来源_) {}
        template <class F>
        void 执行(const 规则账项& 项, int 序号, F&& fn) {
            z_.当前来源_ = 项.来源;
            if (项.观测) [[unlikely]]
                z_.观测前(序号);
            fn();
            if (项.观测) [[unlikely]]
                z_.观测后(序号);
            z_.当前来源_ = 先前_;
        }

      private:
        ZhangBenData& z_;
        const 账目来源 先前_;
    };

    void 开始快进();
    void 结束快进();

    // --- the file beside the slot ---------------------------------------------------------------
    std::string_view 文件前缀() const override { return "ledger_"; }
    std::string_view 显示名称() const override { return "账本"; }
    void 写出到(std::string& out) const override;
    bool 读入(std::string_view bytes) override { return 读取(bytes) == persistence::附属结果::已读; }
    persistence::附属结果 读取(std::string_view bytes) override;
    bool 可读入(std::string_view bytes) const override;
    void 重置() override;
    // The books change only through the methods above (what reads them from outside only reads).
    uint64_t 变更次数() const override { return 次数_; }

  private:
    template <class F>
    void 记入(F f) {
        ++次数_;
        f(本年);
        if (快进记账) f(本次快进);
    }
    // Each whole book replaced is stamped, so its bytes are made again.
    void 换本年() { 本年换_ = ++次数_; }
    void 换旧簿(size_t i) { 旧簿换_[i] = ++次数_; }
    void 观测(int 序号, int64_t (&值)[2]) const;
    // A watched rule's records are looked at before it runs and again after, to book what its
    // automation did. What was seen before is kept here, not on the turn's stack (the month's rules
    // run one after another, never inside another).
    void 观测前(int 序号);
    void 观测后(int 序号);
    int64_t 观测前值_[2] = {0, 0};
    void 记观测(int 序号, const int64_t (&前)[2], const int64_t (&后)[2]);
    void 记大事(std::string 内容, int64_t 账簿::*计数);
    账簿 新账簿() const;
    void 收账(账簿& b) const;
    // The three books of a file, read into `a`, `b`, `c`; false when the bytes are not a whole file.
    static persistence::附属结果 解析(std::string_view bytes, 账簿& a, 账簿& b, 账簿& c);

    Game& g;
    账目来源 当前来源_ = 账目来源::其他;
    账目来源 操作前来源_ = 账目来源::其他;
    uint64_t 次数_ = 1;
    // The file is written every month, but a month moves only a few sources of this year's book and
    // the other books change once a year at most: the parts that did not move keep the bytes they
    // were last written as. Each part knows it moved by a stamp (the count when it was last replaced)
    // or a mark set where it changes, never by comparing the books.
    uint64_t 本年换_ = 0;            // the count when 本年 was last replaced as a whole
    mutable uint32_t 本年改源_ = 0;  // this year's sources changed since their last encoding, a bit each
    static_assert(来源数 < 32);
    mutable bool 本年尾改_ = true;      // this year's numbers after the sources, or its count of lines
    std::array<uint64_t, 2> 旧簿换_{};  // the same for 上年 and 上次快进
    struct 本年码 {
        uint64_t 换 = ~uint64_t{0};
        std::string 来源;                  // all sources' numbers in one run, as the file has them
        std::array<uint8_t, 来源数> 长{};  // each source's share of it
        std::string 尾;                    // the numbers after the sources and the count of lines
        std::string 大事;                  // the lines told so far, each as the file has it
        size_t 大事数 = 0;
    };
    struct 已编账簿 {
        uint64_t 换 = ~uint64_t{0};
        std::string 码;
    };
    mutable 本年码 本年码_;
    mutable std::array<已编账簿, 2> 已编_;
};
