#include "replay/HuiFangData.h"

#include <algorithm>
#include <set>

#include "core/Game.h"
#include "core/GameUIManager.h"
#include "persistence/CunDangManager.h"
#include "persistence/Nrbf.h"
#include "persistence/SideFile.h"
#include "persistence/SlotBackups.h"

// The file, after its magic and version:
//   the start's kind, the start's slot file, the draws' four words, the build's version;
//   the names (how many, then each), the entries (how many, then each: the months since the entry
//   before, the name's place among the names, how many numbers and each, the text);
//   the month ends (how many, then each: the months since the one before, the fingerprint).
// Names are listed in the order they are first used, so one replay has one form only.

namespace {
using persistence::附属结果;

constexpr std::string_view 魔数 = "JNHF";
constexpr uint16_t 版本 = 1;

// Bounds of what a file may claim: far beyond any life played (centuries of months, thousands of
// operations a month), and small enough that nothing is allocated from a claimed size alone.
constexpr int32_t 月序上限 = 12 * 10000;
constexpr uint32_t 名称数上限 = 4096;
constexpr size_t 名称最长 = 256;
constexpr uint32_t 条目数上限 = uint32_t{1} << 24;
constexpr uint32_t 参数数上限 = 64;
constexpr size_t 文本最长 = 4096;
constexpr uint32_t 月末数上限 = uint32_t{1} << 22;
constexpr size_t 版本最长 = 64;

int64_t 绝对月(int32_t 年, int32_t 月) { return int64_t{年} * 12 + (int64_t{月} - 1); }

// A body appended to `out` in the side files' encoding (varints, zigzag, length-prefixed texts): the
// entries are encoded once, as they come, and copied into every file written after.
class 追加码 {
  public:
    explicit 追加码(std::string& out) : out_(out) {}
    // Into a few bytes on the stack, then one append: a month's fingerprint is ten bytes.
    void 无符号(uint64_t v) {
        char 码[10];
        size_t n = 0;
        for (; v >= 0x80; v >>= 7) 码[n++] = static_cast<char>((v & 0x7f) | 0x80);
        码[n++] = static_cast<char>(v);
        out_.append(码, n);
    }
    void 整数(int64_t v) { 无符号((static_cast<uint64_t>(v) << 1) ^ (v < 0 ? ~uint64_t{0} : uint64_t{0})); }
    void 文本(std::string_view s) {
        无符号(s.size());
        out_.append(s);
    }

  private:
    std::string& out_;
};

void 编条目(std::string& out, int32_t 月差, uint32_t 名号, const 操作& op) {
    追加码 w(out);
    w.无符号(static_cast<uint64_t>(月差));
    w.无符号(名号);
    w.无符号(op.数.size());
    for (int64_t v : op.数) w.整数(v);
    w.文本(op.文);
}

void 编月末(std::string& out, int32_t 月差, uint64_t 指纹) {
    追加码 w(out);
    w.无符号(static_cast<uint64_t>(月差));
    w.无符号(指纹);
}

// What an entry may carry and still read back as it was written.
bool 可记(const 操作& op) {
    return !op.名称.empty() && op.名称.size() <= 名称最长 && op.数.size() <= 参数数上限 &&
           op.文.size() <= 文本最长 && persistence::是合法UTF8(op.名称) && persistence::是合法UTF8(op.文);
}

// The names in order of first use, and each entry's place among them.
struct 名册 {
    std::vector<std::string> 名称;
    std::map<std::string, uint32_t, std::less<>> 号;
    uint32_t 取号(const std::string& n) {
        auto [it, 新] = 号.emplace(n, static_cast<uint32_t>(名称.size()));
        if (新) 名称.push_back(n);
        return it->second;
    }
};

// The file up to its names: the start, the draws then, the build. The same for a replay's whole life.
void 写头(persistence::附属写出& w, const 回放& r) {
    w.无符号(static_cast<uint8_t>(r.起点));
    w.文本(r.起点存档);
    for (uint64_t v : r.起点随机) w.无符号(v);
    w.文本(r.游戏版本, 版本最长);
}

// The rest after the head: the names, the entries, the month ends. Room for all of it is made at once:
// grown a step at a time, a century's life would be copied again at every step.
void 写身(std::string& out, const std::vector<std::string>& 名称, std::string_view 条目码, size_t 条数,
          std::string_view 月末码, size_t 月末数) {
    size_t 长 = out.size() + 32 + 条目码.size() + 月末码.size();
    for (const auto& n : 名称) 长 += n.size() + 10;
    out.reserve(长);
    追加码 w(out);
    w.无符号(名称.size());
    for (const auto& n : 名称) w.文本(n);
    w.无符号(条数);
    out.append(条目码);
    w.无符号(月末数);
    out.append(月末码);
}

void 写出文件(std::string& out, const 回放& r, const std::vector<std::string>& 名称, std::string_view 条目码,
              size_t 条数, std::string_view 月末码, size_t 月末数) {
    out.clear();
    out.reserve(96 + r.起点存档.size() + r.游戏版本.size());
    persistence::附属写出 w(std::move(out), 魔数, 版本);
    写头(w, r);
    out = std::move(w).取出();
    写身(out, 名称, 条目码, 条数, 月末码, 月末数);
}

// The start's date, from its slot file; nothing when that is not a whole save of this game.
std::optional<int64_t> 起点绝对月(std::string_view 存档) {
    auto s = SlotBackups::读取完整存档(存档);
    if (!s) return std::nullopt;
    const auto& d = s->日期数据.at(0);
    return 绝对月(d.年, d.月);
}

uint64_t 有界(persistence::附属读入& r, uint64_t 最大) {
    const uint64_t v = r.无符号();
    if (v > 最大) r.失败();
    return v;
}

附属结果 读(std::string_view bytes, 回放& out, int64_t* 起点月) {
    persistence::附属读入 r(bytes, 魔数);
    if (r.较新(版本)) return 附属结果::较新;
    if (!r.ok() || r.version() != 版本) return 附属结果::损坏;
    回放 p;
    p.起点 = static_cast<回放::起点种类>(有界(r, 1));
    p.起点存档 = r.文本(persistence::存档最大字节数);
    for (auto& v : p.起点随机) v = r.无符号();
    p.游戏版本 = r.文本(版本最长);

    const uint32_t 名数 = r.条数(名称数上限, 2);
    std::vector<std::string> 名称;
    名称.reserve(名数);
    std::set<std::string_view> 见过;
    for (uint32_t i = 0; i < 名数 && r.ok(); ++i) {
        名称.push_back(r.文本(名称最长));
        if (名称.back().empty() || !persistence::是合法UTF8(名称.back())) r.失败();
    }
    for (const auto& n : 名称)
        if (!见过.insert(n).second) r.失败();

    // Lists grow as their items are read, never to a claimed count: an entry held takes many times the
    // bytes it was read from.
    const uint32_t 条数 = r.条数(条目数上限, 4);
    int32_t 月 = 0;
    uint32_t 已用名 = 0;  // names come in the order of their first use
    for (uint32_t i = 0; i < 条数 && r.ok(); ++i) {
        回放::条目 e;
        月 = static_cast<int32_t>(月 + 有界(r, static_cast<uint64_t>(月序上限 - 月)));
        e.月序 = 月;
        const auto 名号 = static_cast<uint32_t>(有界(r, 已用名));
        if (!r.ok() || 名号 >= 名称.size()) {
            r.失败();
            break;
        }
        if (名号 == 已用名) ++已用名;
        e.op.名称 = 名称[名号];
        const uint32_t 参数数 = r.条数(参数数上限, 1);
        e.op.数.reserve(参数数);
        for (uint32_t k = 0; k < 参数数 && r.ok(); ++k) e.op.数.push_back(r.整数());
        e.op.文 = r.文本(文本最长);
        if (!persistence::是合法UTF8(e.op.文)) r.失败();
        p.条目表.push_back(std::move(e));
    }
    if (已用名 != 名称.size()) r.失败();

    const uint32_t 月末数 = r.条数(月末数上限, 2);
    月 = 0;
    for (uint32_t i = 0; i < 月末数 && r.ok(); ++i) {
        回放::月末 m;
        月 = static_cast<int32_t>(月 + 有界(r, static_cast<uint64_t>(月序上限 - 月)));
        m.月序 = 月;
        m.指纹 = r.无符号();
        p.月末表.push_back(m);
    }
    if (!r.完整()) return 附属结果::损坏;

    // Nothing recorded is a start and nothing else; a start is a whole save with draws that can run
    // (an engine of all zeros never leaves zero).
    if (p.起点存档.empty()) {
        if (p.起点 != 回放::起点种类::新人生 || !p.游戏版本.empty() || !p.条目表.empty() ||
            !p.月末表.empty() || p.起点随机 != platform::Random::State{})
            return 附属结果::损坏;
        if (起点月) *起点月 = 0;
    } else {
        if (p.起点随机 == platform::Random::State{}) return 附属结果::损坏;
        const auto 月0 = 起点绝对月(p.起点存档);
        if (!月0) return 附属结果::损坏;
        if (起点月) *起点月 = *月0;
    }
    out = std::move(p);
    return 附属结果::已读;
}
}  // namespace

void 写出回放(const 回放& r, std::string& out) {
    名册 册;
    std::string 条目码, 月末码;
    int32_t 月 = 0;
    size_t 条数 = 0;
    for (const auto& e : r.条目表) {
        if (!可记(e.op)) continue;  // never made by the recorder; left out so the file reads
        const int32_t 月序 = std::clamp(e.月序, 月, 月序上限);
        编条目(条目码, 月序 - 月, 册.取号(e.op.名称), e.op);
        月 = 月序, ++条数;
    }
    月 = 0;
    for (const auto& m : r.月末表) {
        const int32_t 月序 = std::clamp(m.月序, 月, 月序上限);
        编月末(月末码, 月序 - 月, m.指纹);
        月 = 月序;
    }
    写出文件(out, r, 册.名称, 条目码, 条数, 月末码, r.月末表.size());
}

persistence::附属结果 读取回放(std::string_view bytes, 回放& out) { return 读(bytes, out, nullptr); }

std::optional<回放> 读入回放(std::string_view bytes) {
    回放 r;
    if (读取回放(bytes, r) != 附属结果::已读) return std::nullopt;
    return r;
}

uint64_t 月末指纹(const Game& g) {
    // splitmix64's finaliser over each number in turn: cheap, and every bit of each reaches the end.
    uint64_t h = 0x9e3779b97f4a7c15;
    const auto 混 = [&h](uint64_t v) {
        h ^= v + 0x9e3779b97f4a7c15 + (h << 6) + (h >> 2);
        h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9;
        h = (h ^ (h >> 27)) * 0x94d049bb133111eb;
        h ^= h >> 31;
    };
    platform::Random::State s{};
    g.services.random.getState(s);
    for (uint64_t v : s) 混(v);
    const auto& d = g.timeData.日期数据.at(0);
    混(static_cast<uint64_t>(绝对月(d.年, d.月)));
    const auto& p = g.playerData.玩家数据.at(0);
    混(static_cast<uint64_t>(p.铜钱));
    混(static_cast<uint64_t>(p.白银));
    混(static_cast<uint64_t>(p.健康值));
    混(g.jiaZuData.家族成员列表.size());
    return h;
}

HuiFangData::HuiFangData(Game& g) : g(g) {}

void HuiFangData::接通() {
    g.caoZuoTai.订阅([this](const 操作& op) { 追加(op); });
    g.caoZuoTai.订阅完成([this](const 操作& op) {
        // A life begins once its creation has been applied: the replay starts from the state it left.
        if (op.名称 == "角色创建_完成" && g.gameUIManager.游戏主界面->visible())
            开始(回放::起点种类::新人生, g.cunDangManager.写出当前存档());
    });
    g.events.订阅([this](const 游戏事件& e) {
        if (e.类型 == 事件类型::月末) 记月末();
    });
}

bool HuiFangData::记录中() const { return !停止_ && !当前_.起点存档.empty(); }

void HuiFangData::停止记录() {
    停止_ = true;
    重置();
}

void HuiFangData::开始(回放::起点种类 种类, std::string 存档) {
    if (停止_) return;
    platform::Random::State s{};
    // A scripted test double cannot say where its draws stand: nothing is recorded.
    if (!g.services.random.getState(s) || 存档.empty()) return 重置();
    重置();
    当前_.起点 = 种类;
    当前_.起点存档 = std::move(存档);
    当前_.起点随机 = s;
    当前_.游戏版本 = std::string(persistence::截至(g.services.app.version(), 版本最长));
    const auto& d = g.timeData.日期数据.at(0);
    起点绝对月_ = 绝对月(d.年, d.月);
}

void HuiFangData::读档后(int32_t 档号, std::string_view 存档) {
    if (停止_) return;
    if (!记录中()) return 开始(回放::起点种类::读档, std::string(存档));
    platform::Random::State s{};
    if (!g.services.random.getState(s)) return 重置();
    操作 op{std::string(回放::读档条目), {档号}};
    for (uint64_t v : s) op.数.push_back(static_cast<int64_t>(v));
    追加(op);
}

int32_t HuiFangData::当前月序() const {
    const auto& d = g.timeData.日期数据.at(0);
    const int64_t 差 = std::clamp<int64_t>(绝对月(d.年, d.月) - 起点绝对月_, 0, 月序上限);
    return std::max(static_cast<int32_t>(差), 末月序_);
}

void HuiFangData::追加(const 操作& op) {
    if (!记录中() || !可记(op) || 当前_.条目表.size() >= 条目数上限) return;
    const int32_t 月 = 当前月序();
    编入条目(月, op);
    当前_.条目表.push_back({月, op});
    改变();
}

void HuiFangData::编入条目(int32_t 月, const 操作& op) {
    const auto [it, 新] = 名称号_.emplace(op.名称, static_cast<uint32_t>(名称表_.size()));
    if (新) 名称表_.push_back(op.名称);
    编条目(条目码_, 月 - 条目末月_, it->second, op);
    条目末月_ = 月;
    末月序_ = std::max(末月序_, 月);
}

void HuiFangData::编入月末(int32_t 月, uint64_t 指纹) {
    编月末(月末码_, 月 - 月末末月_, 指纹);
    月末末月_ = 月;
    末月序_ = std::max(末月序_, 月);
}

void HuiFangData::记月末() {
    if (!记录中() || 当前_.月末表.size() >= 月末数上限) return;
    // A life's first hundred years of month ends have their room from the first (a month's end is
    // its month step and a ten-byte fingerprint), not grown into a doubling at a time.
    if (当前_.月末表.empty()) {
        constexpr size_t 百年 = 1200;
        当前_.月末表.reserve(百年);
        月末码_.reserve(百年 * 11);
    }
    const int32_t 月 = 当前月序();
    const uint64_t 指纹 = 月末指纹(g);
    编入月末(月, 指纹);
    当前_.月末表.push_back({月, 指纹});
    改变();
}

uint64_t HuiFangData::套哈希(std::string_view bytes) const {
    constexpr size_t 尾长 = 64;
    return SlotBackups::内容哈希(bytes.substr(bytes.size() > 尾长 ? bytes.size() - 尾长 : 0)) ^
           (static_cast<uint64_t>(bytes.size()) * 0x9E3779B97F4A7C15ULL);
}

void HuiFangData::写出到(std::string& out) const {
    if (头码_.empty()) {
        persistence::附属写出 w(魔数, 版本);
        写头(w, 当前_);
        头码_ = std::move(w).取出();
    }
    out.clear();
    out.reserve(头码_.size() + 32 + 条目码_.size() + 月末码_.size());
    out.append(头码_);
    写身(out, 名称表_, 条目码_, 当前_.条目表.size(), 月末码_, 当前_.月末表.size());
}

bool HuiFangData::读入(std::string_view bytes) { return 读取(bytes) == 附属结果::已读; }

persistence::附属结果 HuiFangData::读取(std::string_view bytes) {
    回放 r;
    int64_t 起点月 = 0;
    const auto 结果 = 读(bytes, r, &起点月);
    if (结果 != 附属结果::已读) return 结果;
    重置();
    if (停止_) return 结果;
    当前_.起点 = r.起点;
    当前_.起点存档 = std::move(r.起点存档);
    当前_.起点随机 = r.起点随机;
    当前_.游戏版本 = std::move(r.游戏版本);
    起点绝对月_ = 起点月;
    // Encoded again as the recorder would have, which gives the very bytes read.
    for (const auto& e : r.条目表) 编入条目(e.月序, e.op);
    for (const auto& m : r.月末表) 编入月末(m.月序, m.指纹);
    当前_.条目表 = std::move(r.条目表);
    当前_.月末表 = std::move(r.月末表);
    return 结果;
}

bool HuiFangData::可读入(std::string_view bytes) const {
    回放 r;
    return 读(bytes, r, nullptr) == 附属结果::已读;
}

void HuiFangData::重置() {
    当前_ = 回放{};
    头码_.clear();
    起点绝对月_ = 0;
    末月序_ = 条目末月_ = 月末末月_ = 0;
    名称表_.clear();
    名称号_.clear();
    条目码_.clear();
    月末码_.clear();
    改变();
}
