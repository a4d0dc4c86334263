#include "chronicle/JiaShiData.h"

#include <algorithm>
#include <array>
#include <bit>

#include "persistence/ContentHash.h"
#include "persistence/SideFile.h"

namespace {
// Hard limits for reading. A count is also held to what the bytes left could carry, so these only
// need to lie beyond anything a game can reach: everyone a save can hold (at most the save reader's
// longest list) over many generations, every month kept, every pregnancy of a save.
constexpr uint32_t 族人最多 = uint32_t{1} << 24;
constexpr uint32_t 月样最多 = 200000;
constexpr uint32_t 待产最多 = uint32_t{1} << 20;
constexpr size_t 名字最长 = 256;  // longer names (a save made elsewhere) are cut as they are written
}  // namespace

namespace {
constexpr size_t 差项数 = 13;
// A month's differences encoded: a byte or two for each of the 13 in most months.
constexpr size_t 每月码长 = 16;

// One sample as its differences from the one before, in the order the file holds them.
std::array<int64_t, 差项数> 差(const 月样属性& s, const 月样属性& 前) {
    return {int64_t{s.月序} - 前.月序, s.铜钱 - 前.铜钱,          s.白银 - 前.白银,
            s.粮食 - 前.粮食,          s.土地 - 前.土地,          int64_t{s.房产} - 前.房产,
            int64_t{s.人口} - 前.人口, int64_t{s.健康} - 前.健康, int64_t{s.心情} - 前.心情,
            int64_t{s.官职} - 前.官职, int64_t{s.爵位} - 前.爵位, int64_t{s.民心} - 前.民心,
            int64_t{s.代} - 前.代};
}

void 写差(persistence::附属写出& w, const 月样属性& s, const 月样属性& 前) {
    const auto d = 差(s, 前);
    w.整数组(d.data(), d.size());
}

// The start every difference is taken from: zero.
月样属性 零样() {
    月样属性 s{};
    s.代 = 0;
    return s;
}

// Appends one sample's differences to `码`, its length to `长`: encoded on the stack, as this runs
// every month, and inline into it for the same reason.
template <class Lengths>
[[gnu::always_inline]] inline void 编入(std::string& 码, Lengths& 长, const 月样属性& s, const 月样属性& 前) {
    const auto d = 差(s, 前);
    char buf[差项数 * 10];  // a number takes at most ten bytes
    const char* 尾 = persistence::附属写出::编入整数组(buf, d.data(), d.size());
    码.append(buf, static_cast<size_t>(尾 - buf));
    长.push_back(static_cast<uint32_t>(尾 - buf));
}
}  // namespace

族人属性* JiaShiData::查找族人(int32_t 序号) {
    已改();
    // Ids are handed out in order and never removed, so a person's place in the list is his id.
    if (序号 <= 0 || static_cast<size_t>(序号) > 族人列表.size()) return nullptr;
    return &族人列表[static_cast<size_t>(序号) - 1];
}

const 族人属性* JiaShiData::查找族人(int32_t 序号) const {
    if (序号 <= 0 || static_cast<size_t>(序号) > 族人列表.size()) return nullptr;
    return &族人列表[static_cast<size_t>(序号) - 1];
}

族人属性* JiaShiData::按成员查找(int32_t 成员序号) {
    已改();
    if (成员序号 <= 0) return nullptr;
    for (auto& r : 族人列表) {
        if (r.成员序号 == 成员序号) return &r;
    }
    return nullptr;
}

族人属性& JiaShiData::新增族人() {
    已改();
    族人属性& r = 族人列表.emplace_back();
    r.序号 = static_cast<int32_t>(族人列表.size());
    return r;
}

void JiaShiData::记录月样(const 月样属性& 新样) {
    ++次数_;
    月样属性 样 = 新样;
    for (int64_t* v : {&样.铜钱, &样.白银, &样.粮食, &样.土地}) *v = std::clamp(*v, -数量上限, 数量上限);
    const auto 去尾 = [this] {
        if (逐月列表.size() >= 2) {
            逐月码.resize(逐月码.size() - 逐月码长.back());
            逐月码长.pop_back();
        }
        逐月列表.pop_back();
    };
    // A month sampled again (a slot loaded and played on from an earlier month) drops what followed it.
    while (!逐月列表.empty() && 逐月列表.back().月序 >= 样.月序) 去尾();
    // The room the monthly samples ever take is set aside at the first, rather than grown into by
    // doubling, which copies every sample a dozen times over and ends with more room than they need:
    // the hundred years kept, and as many again gone to the yearly samples before they are closed up.
    if (逐月列表.empty()) {
        逐月列表.reserve(2 * 逐月月数 + 1);
        逐月码长.reserve(2 * 逐月月数 + 1);
        逐月码.reserve(2 * 逐月月数 * 每月码长);
    }
    const auto 年去尾 = [this] {
        年样码.resize(年样码.size() - 年样码长.back());
        年样码长.pop_back();
        年样列表.pop_back();
    };
    if (逐月列表.empty()) {
        while (!年样列表.empty() && 年样列表.back().月序 >= 样.月序) 年去尾();
    }
    if (!逐月列表.empty()) 编入(逐月码, 逐月码长, 样, 逐月列表.back());
    逐月列表.push_back(样);
    // A month older than a hundred years joins the yearly samples, where each year keeps its latest.
    const int32_t 界 = 样.月序 - 逐月月数 + 1;
    while (逐月列表.front().月序 < 界) {
        const 月样属性 旧 = 逐月列表.front();
        逐月列表.pop_front();
        逐月码起 += 逐月码长.front();
        逐月码长.pop_front();
        // Closed up once the gap is as long as what is kept, so each byte moves once on average.
        if (逐月码起 * 2 >= 逐月码.size()) {
            逐月码.erase(0, 逐月码起);
            逐月码起 = 0;
        }
        if (!年样列表.empty() && 年样列表.back().月序 / 12 == 旧.月序 / 12) 年去尾();
        编入(年样码, 年样码长, 旧, 年样列表.empty() ? 零样() : 年样列表.back());
        年样列表.push_back(旧);
    }
}

std::vector<月样属性> JiaShiData::月样() const {
    std::vector<月样属性> 全(年样列表.begin(), 年样列表.end());
    全.insert(全.end(), 逐月列表.begin(), 逐月列表.end());
    return 全;
}

void JiaShiData::记录事件(const 事记属性& 事) {
    ++次数_;
    事记列表.push_back(事);
    if (事记列表.size() > 事记上限) {
        事记列表.erase(事记列表.begin(),
                       事记列表.begin() + static_cast<std::ptrdiff_t>(事记列表.size() - 事记上限));
    }
}

void JiaShiData::重置() {
    已改();
    族人列表.clear();
    当前家主 = 0;
    年样列表.clear();
    逐月列表.clear();
    逐月码.clear();
    逐月码起 = 0;
    逐月码长.clear();
    年样码.clear();
    年样码长.clear();
    事记列表.clear();
    待产列表.clear();
}

void JiaShiData::写出到(std::string& out) const {
    if (!有族人码_ || (族人次数_ != 已编族人次数_ && 族人列表 != 已编族人_)) {
        persistence::附属写出 w(std::move(族人码_), "", 0);
        w.无符号(族人列表.size());
        for (const auto& r : 族人列表) {
            w.整数(r.成员序号);
            w.整数(r.关系序号);
            w.文本(r.姓氏, 名字最长);
            w.文本(r.名称, 名字最长);
            w.整数(r.性别);
            w.整数(r.出生年份);
            w.整数(r.出生月份);
            w.整数(r.逝世年份);
            w.整数(r.逝世月份);
            w.整数(r.年龄);
            w.真假(r.在世);
            w.真假(r.成婚);
            w.整数(r.离家年份);
            w.整数(r.父);
            w.整数(r.母);
            w.整数(r.夫);
            w.整数(r.前任);
            w.真假(r.家主);
            w.整数(r.世系);
            w.整数(r.处世能力);
            w.整数(r.政治能力);
            w.整数(r.农业能力);
            w.整数(r.商业能力);
        }
        族人码_ = std::move(w).取出();
        族人码_.erase(0, 2);  // the version the writer opens with
        已编族人_ = 族人列表;
        有族人码_ = true;
        ++族人码代_;
    }
    已编族人次数_ = 族人次数_;
    persistence::附属写出 w(std::move(out), 魔数, 版本);
    w.整数(当前家主);
    w.原样(族人码_);
    // Samples as differences from the month before: a family's fortune moves slowly, so most are a
    // byte or two.
    w.无符号(月样数());
    w.原样(年样码);
    if (!逐月列表.empty()) {
        写差(w, 逐月列表.front(), 年样列表.empty() ? 零样() : 年样列表.back());
        w.原样(逐月差码());
    }
    w.无符号(事记列表.size());
    // A run of marks at a time: the numbers go in as one, with room made once.
    constexpr size_t 每批 = 64, 每事 = 5;
    int64_t 批[每批 * 每事];
    int32_t 前月 = 0;
    for (size_t i = 0; i < 事记列表.size(); i += 每批) {
        const size_t n = std::min(每批, 事记列表.size() - i);
        for (size_t k = 0; k < n; ++k) {
            const auto& e = 事记列表[i + k];
            int64_t* v = 批 + k * 每事;
            v[0] = int64_t{e.月序} - 前月;
            v[1] = e.类;
            v[2] = e.值;
            v[3] = e.人;
            v[4] = e.代;
            前月 = e.月序;
        }
        w.整数组(批, n * 每事);
    }
    w.无符号(待产列表.size());
    for (const auto& [孕, 母] : 待产列表) {
        w.整数(孕);
        w.整数(母);
    }
    out = std::move(w).取出();
}

namespace {
// Version 1, the first: the living head, the people, the samples as differences, the marks, the
// pregnancies.
// With `界`, where each part of the file the set hash is taken of ends: what comes before the samples,
// their count, each sample; the rest is the last part.
void 读第一版(persistence::附属读入& r, JiaShiData& 新, std::vector<size_t>* 界 = nullptr) {
    新.当前家主 = r.整数32();
    const uint32_t 人数 = r.条数(族人最多, 26);
    新.族人列表.reserve(人数);
    const int64_t 最大序号 = 人数;
    for (uint32_t i = 0; i < 人数 && r.ok(); ++i) {
        族人属性& p = 新.新增族人();
        p.成员序号 = r.整数32();
        p.关系序号 = r.整数32();
        p.姓氏 = r.文本(名字最长);
        p.名称 = r.文本(名字最长);
        p.性别 = static_cast<int32_t>(r.整数(1, 2));
        p.出生年份 = r.整数32();
        p.出生月份 = r.整数32();
        p.逝世年份 = r.整数32();
        p.逝世月份 = r.整数32();
        p.年龄 = r.整数32();
        p.在世 = r.真假();
        p.成婚 = r.真假();
        p.离家年份 = r.整数32();
        // Links name people of this very file, or nobody.
        p.父 = static_cast<int32_t>(r.整数(0, 最大序号));
        p.母 = static_cast<int32_t>(r.整数(0, 最大序号));
        p.夫 = static_cast<int32_t>(r.整数(0, 最大序号));
        p.前任 = static_cast<int32_t>(r.整数(0, 最大序号));
        p.家主 = r.真假();
        p.世系 = r.整数32();
        p.处世能力 = r.整数32();
        p.政治能力 = r.整数32();
        p.农业能力 = r.整数32();
        p.商业能力 = r.整数32();
    }
    if (新.当前家主 < 0 || 新.当前家主 > 最大序号) r.失败();

    if (界) 界->push_back(r.位置());
    const uint32_t 样数 = r.条数(月样最多, 12);
    if (界) 界->push_back(r.位置());
    月样属性 前 = 零样();
    for (uint32_t i = 0; i < 样数 && r.ok(); ++i) {
        月样属性 s;
        // Months only ever move forward.
        const int64_t 月序 = int64_t{前.月序} + r.整数(i == 0 ? 0 : 1, JiaShiData::月序最大);
        if (月序 > JiaShiData::月序最大) r.失败();
        s.月序 = static_cast<int32_t>(月序);
        // Any difference, as long as the sum stays within what a sample holds: a damaged file may
        // claim sums no int64 holds, and adding those unchecked is undefined.
        for (auto [v, 前v] :
             {std::pair{&s.铜钱, 前.铜钱}, {&s.白银, 前.白银}, {&s.粮食, 前.粮食}, {&s.土地, 前.土地}}) {
            if (__builtin_add_overflow(前v, r.整数(), v) || *v < -JiaShiData::数量上限 ||
                *v > JiaShiData::数量上限) {
                r.失败();
            }
        }
        int32_t* 项[] = {&s.房产, &s.人口, &s.健康, &s.心情, &s.官职, &s.爵位, &s.民心, &s.代};
        const int32_t 前项[] = {前.房产, 前.人口, 前.健康, 前.心情, 前.官职, 前.爵位, 前.民心, 前.代};
        for (size_t k = 0; k < std::size(项); ++k) {
            // The widest step between two 32-bit numbers, either way.
            constexpr int64_t 最大步 = int64_t{INT32_MAX} - INT32_MIN;
            const int64_t v = int64_t{前项[k]} + r.整数(-最大步, 最大步);
            if (v < INT32_MIN || v > INT32_MAX) r.失败();
            *项[k] = static_cast<int32_t>(v);
        }
        if (r.ok()) 新.记录月样(s);
        if (界) 界->push_back(r.位置());
        前 = s;
    }
    // The writer keeps one sample a year once a month is a hundred years old: a file with more is not
    // one it wrote, and would not write back the same.
    if (新.月样数() != 样数) r.失败();

    const uint32_t 事数 = r.条数(static_cast<uint32_t>(JiaShiData::事记上限), 5);
    新.事记列表.reserve(事数);
    int64_t 前月 = 0;
    for (uint32_t i = 0; i < 事数 && r.ok(); ++i) {
        事记属性 e;
        前月 += r.整数(i == 0 ? 0 : -JiaShiData::月序最大, JiaShiData::月序最大);
        if (前月 < 0 || 前月 > JiaShiData::月序最大) r.失败();
        e.月序 = static_cast<int32_t>(前月);
        e.类 = static_cast<int32_t>(r.整数(0, 255));
        e.值 = r.整数32();
        e.人 = static_cast<int32_t>(r.整数(0, 最大序号));
        e.代 = r.整数32();
        新.事记列表.push_back(e);
    }

    const uint32_t 孕数 = r.条数(待产最多, 2);
    for (uint32_t i = 0; i < 孕数 && r.ok(); ++i) {
        const int32_t 孕 = r.整数32();
        const int32_t 母 = r.整数32();
        新.待产列表.emplace_back(孕, 母);
    }
}
}  // namespace

persistence::附属结果 JiaShiData::读取(std::string_view bytes) {
    using persistence::附属结果;
    persistence::附属读入 r(bytes, 魔数);
    if (r.较新(版本)) return 附属结果::较新;
    JiaShiData 新;
    // Each version has its reader; an older file is then raised a step at a time to today's form
    // (version 2 adds its step after the switch: `if (r.version() < 2) 升至第二版(新);`).
    switch (r.version()) {
        case 1:
            读第一版(r, 新);
            break;
        default:
            return 附属结果::损坏;
    }
    if (!r.完整()) return 附属结果::损坏;
    // The count goes on from this holder's own: it must never come back to one a slot was written at.
    const uint64_t 次数 = 次数_, 族人次数 = 族人次数_;
    *this = std::move(新);
    次数_ = 次数 + 1;
    族人次数_ = 族人次数 + 1;
    return 附属结果::已读;
}

bool JiaShiData::可读入(std::string_view bytes) const { return 另读可读入<JiaShiData>(bytes); }

uint64_t JiaShiData::套哈希(std::string_view bytes) const {
    persistence::附属读入 r(bytes, 魔数);
    if (r.version() != 1) return persistence::内容哈希(bytes);
    std::vector<size_t> 界;
    JiaShiData 新;
    读第一版(r, 新, &界);
    if (!r.完整()) return persistence::内容哈希(bytes);
    persistence::分段哈希 h;
    size_t 起 = 0;
    for (size_t 止 : 界) {
        h.接(persistence::段哈希(bytes.substr(起, 止 - 起)));
        起 = 止;
    }
    h.接(persistence::段哈希(bytes.substr(起)));
    return h.值;
}

namespace {
// How many bytes the file's varint of `v` takes, and of `v` zigzagged as the file writes a signed one.
size_t 变长字节(uint64_t v) { return v < 0x80 ? 1 : (static_cast<size_t>(std::bit_width(v)) + 6) / 7; }
size_t 有符号字节(int64_t v) {
    return 变长字节((static_cast<uint64_t>(v) << 1) ^ (v < 0 ? ~uint64_t{0} : uint64_t{0}));
}
}  // namespace

uint64_t JiaShiData::写时套哈希(std::string_view bytes, uint64_t 次数) const {
    // Only the file of this very state, whose people are the ones encoded, is known part by part.
    if (次数 == 0 || 次数 != 次数_ || !有族人码_ || 已编族人次数_ != 族人次数_) return 套哈希(bytes);
    const size_t 头长 = 魔数.size() + 2 + 有符号字节(当前家主) + 族人码_.size();
    const size_t 数长 = 变长字节(月样数());
    // The first monthly sample is a difference from the last yearly one, which changes as the oldest
    // month leaves: only its length is worked out here, its bytes are the file's.
    size_t 首长 = 0;
    if (!逐月列表.empty()) {
        for (int64_t v : 差(逐月列表.front(), 年样列表.empty() ? 零样() : 年样列表.back()))
            首长 += 有符号字节(v);
    }
    const size_t 样起 = 头长 + 数长, 首起 = 样起 + 年样码.size(), 尾起 = 首起 + 首长 + 逐月差码().size();
    if (bytes.size() < 尾起) return 套哈希(bytes);
    if (头哈希代_ != 族人码代_ || 头哈希家主_ != 当前家主) {
        头哈希_ = persistence::段哈希(bytes.substr(0, 头长));
        头哈希代_ = 族人码代_;
        头哈希家主_ = 当前家主;
    }
    if (数哈希数_ != 月样数()) {
        数哈希_ = persistence::段哈希(bytes.substr(头长, 数长));
        数哈希数_ = 月样数();
    }
    persistence::分段哈希 h;
    h.接(头哈希_);
    h.接(数哈希_);
    h.接(年样码长.哈希(年样码));
    if (!逐月列表.empty()) {
        h.接(persistence::段哈希(bytes.substr(首起, 首长)));
        h.接(逐月码长.哈希(逐月差码()));
    }
    h.接(persistence::段哈希(bytes.substr(尾起)));
    return h.值;
}

bool JiaShiData::套哈希相符(std::string_view bytes, uint64_t 哈希) const {
    return 套哈希(bytes) == 哈希 || persistence::内容哈希(bytes) == 哈希;
}
