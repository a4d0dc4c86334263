#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>

#include "persistence/Nrbf.h"
#include "persistence/SaveSamples.h"
#include "persistence/SaveSchema.h"

using namespace persistence;

namespace {

// -- comparing ---------------------------------------------------------------------------------

template <class 记录>
void 期望记录相同(const 记录& a, const 记录& b, const std::string& 何处) {
    for (const auto& f : 记录模式<记录>::字段表) {
        switch (f.类型) {
            case 成员类型::Int32:
                EXPECT_EQ(a.*f.整数, b.*f.整数) << 何处 << "." << f.名称;
                break;
            case 成员类型::Int64:
                EXPECT_EQ(a.*f.长整数, b.*f.长整数) << 何处 << "." << f.名称;
                break;
            case 成员类型::Boolean:
                EXPECT_EQ(a.*f.布尔, b.*f.布尔) << 何处 << "." << f.名称;
                break;
            case 成员类型::String:
                EXPECT_EQ(a.*f.文本, b.*f.文本) << 何处 << "." << f.名称;
                break;
        }
    }
}

void 期望存档相同(const SaveManager& a, const SaveManager& b) {
    逐个列表([&](const auto& 项, size_t) {
        const auto& x = a.*(项.列表);
        const auto& y = b.*(项.列表);
        ASSERT_EQ(x.size(), y.size()) << 项.名称;
        for (size_t k = 0; k < x.size(); ++k) {
            期望记录相同(x[k], y[k], std::string(项.名称) + "[" + std::to_string(k) + "]");
        }
    });
    EXPECT_EQ(a.推送次数, b.推送次数);
}

// -- byte surgery on a known file --------------------------------------------------------------

std::string 整数32字节(int32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[i] = static_cast<char>(static_cast<uint32_t>(v) >> (8 * i));
    return s;
}

std::string 引用字节(int32_t 号) { return "\x09" + 整数32字节(号); }

// Replaces the n-th occurrence of `旧` by `新`; leaves the bytes unchanged when it is not there (the
// table below then fails the case, since a case must change the file).
std::string 替换(std::string s, std::string_view 旧, std::string_view 新, int 第几 = 0) {
    size_t pos = s.find(旧);
    for (int i = 0; i < 第几 && pos != std::string::npos; ++i) pos = s.find(旧, pos + 1);
    if (pos != std::string::npos) s.replace(pos, 旧.size(), 新);
    return s;
}

std::string 字节串(std::initializer_list<int> bs) {
    std::string s;
    for (int b : bs) s.push_back(static_cast<char>(b));
    return s;
}

std::filesystem::path 黄金文件() {
    return std::filesystem::path(__FILE__).parent_path() / "golden" / "small_save.nrbf";
}

std::string 读文件(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Object ids in the small save, as the writer hands them out: root 1, library 2, the 24 lists 3–26,
// their arrays 27–50, then the records in list order, then the strings.
constexpr int32_t 疾病列表号 = 3 + 12;
constexpr int32_t 日期数组号 = 27 + 1;
constexpr int32_t 疾病数组号 = 27 + 12;
constexpr int32_t 疾病记录1号 = 54;
constexpr int32_t 疾病记录2号 = 55;
constexpr int32_t 年号文本号 = 57;
constexpr int32_t 生平文本号 = 58;

// The 疾病 array header from its rank on: rank 1, length 2, items of class 疾病属性 in library 2.
const std::string 疾病数组头 = 整数32字节(1) + 整数32字节(2) + "\x04\x0C疾病属性" + 整数32字节(2);
const std::string 疾病元素 = 引用字节(疾病记录1号) + 引用字节(疾病记录2号);
// The 疾病 list's members: _items class "疾病属性[]" in library 2, two Int32, then its values.
const std::string 疾病列表值 =
    "\x0E疾病属性[]" + 整数32字节(2) + "\x08\x08" + 引用字节(疾病数组号) + 整数32字节(2) + 整数32字节(0);
const std::string 年号串 = "\x06" + 整数32字节(年号文本号) + "\x06康熙";

}  // namespace

// -- the schema --------------------------------------------------------------------------------

namespace {

struct 任意值 {
    template <class T>
    operator T() const;  // only ever named in unevaluated braces
};

// The number of members of an aggregate, found by brace-initialising it with ever more values.
template <class T, class... A>
constexpr size_t 成员个数() {
    if constexpr (requires { T{A{}..., 任意值{}}; }) {
        return 成员个数<T, A..., 任意值>();
    } else {
        return sizeof...(A);
    }
}

template <class 记录>
uintptr_t 地址(const 记录& r, const 字段<记录>& f) {
    switch (f.类型) {
        case 成员类型::Int32:
            return reinterpret_cast<uintptr_t>(&(r.*f.整数));
        case 成员类型::Int64:
            return reinterpret_cast<uintptr_t>(&(r.*f.长整数));
        case 成员类型::Boolean:
            return reinterpret_cast<uintptr_t>(&(r.*f.布尔));
        case 成员类型::String:
            return reinterpret_cast<uintptr_t>(&(r.*f.文本));
    }
    return 0;
}

}  // namespace

// Each table lists every field of its record exactly once, in declaration order: as many entries as
// the struct has members, at strictly increasing addresses. A field added to a record but not to its
// table, or a table out of order, fails here instead of silently dropping data from saves.
TEST(SaveSchema, TablesListEveryFieldInDeclarationOrder) {
    逐个列表([&](const auto& 项, size_t) {
        using 记录 = typename std::decay_t<decltype(项)>::记录类型;
        const auto& 表 = 记录模式<记录>::字段表;
        EXPECT_EQ(std::size(表), 成员个数<记录>()) << 记录模式<记录>::类名;
        const 记录 r{};
        uintptr_t 上一个 = 0;
        for (const auto& f : 表) {
            EXPECT_GT(地址(r, f), 上一个) << 记录模式<记录>::类名 << "." << f.名称;
            上一个 = 地址(r, f);
        }
    });
    EXPECT_EQ(成员个数<SaveManager>(), 存档列表数 + 1);
}

// -- writing and reading -----------------------------------------------------------------------

TEST(SaveFile, FullStateSurvivesWriteAndRead) {
    const SaveManager 原 = 存档样本::完整存档();
    const 读档结果 读 = 读入存档(写出存档(原));
    ASSERT_TRUE(读) << 读.错误;
    期望存档相同(原, *读.存档);
}

TEST(SaveFile, EmptyListsAndDefaultRecordsSurvive) {
    SaveManager 原;
    原.玩家数据.emplace_back();  // a record with nothing set keeps its zeros, falses and empty texts
    const 读档结果 读 = 读入存档(写出存档(原));
    ASSERT_TRUE(读) << 读.错误;
    期望存档相同(原, *读.存档);
}

// One writer serves a whole game and keeps what it wrote before; each of its files must still be the
// bytes a fresh writer gives for that state, whether the lists grew, shrank, emptied or only the
// bonus-video counter moved.
TEST(SaveFile, AKeptWriterWritesWhatAFreshOneWrites) {
    SaveManager 长 = 存档样本::完整存档();
    SaveManager 短 = 长;
    短.家族成员列表.pop_back();
    短.推送次数 = 7;
    SaveManager 空计数 = 短;
    空计数.推送次数 = -1;
    SaveManager 无荣誉 = 长;
    无荣誉.荣誉列表.clear();
    const SaveManager 小 = 存档样本::小存档();
    存档写出器 写出器;
    for (const SaveManager* s :
         std::initializer_list<const SaveManager*>{&长, &短, &空计数, &小, &无荣誉, &长}) {
        EXPECT_EQ(写出器.写出(引用存档(*s)), 写出存档(*s));
    }
    // Written into buffers a storage hands back, which may hold another save's file, a file of
    // another kind or nothing, the bytes are still a fresh writer's.
    std::string 甲, 乙, 丙(9, 'x');
    std::string 丁 = 写出存档(无荣誉);
    丁[20] ^= 1;  // an opening part alike but for one byte
    struct 例 {
        const SaveManager* 存档;
        std::string* 缓冲;
    };
    for (auto [存档, 缓冲] : {例{&长, &甲},
                              {&长, &乙},
                              {&短, &甲},
                              {&短, &乙},
                              {&长, &丙},
                              {&长, &丁},
                              {&空计数, &甲},
                              {&长, &乙},
                              {&小, &丙}}) {
        写出器.写出到(引用存档(*存档), *缓冲);
        EXPECT_EQ(*缓冲, 写出存档(*存档));
    }
    // Its own buffer last held the first loop's opening part, which the saves since have changed.
    EXPECT_EQ(写出器.写出(引用存档(小)), 写出存档(小));
}

// The golden file's bytes were checked by hand, record by record, against the format document. After a
// deliberate change of the format, JN_UPDATE_GOLDEN=1 rewrites it; review the new bytes the same way.
TEST(SaveFile, SmallStateMatchesReviewedGoldenFile) {
    const std::string 字节 = 写出存档(存档样本::小存档());
    if (std::getenv("JN_UPDATE_GOLDEN")) {
        std::ofstream(黄金文件(), std::ios::binary) << 字节;
    }
    const std::string 黄金 = 读文件(黄金文件());
    ASSERT_FALSE(黄金.empty()) << "missing " << 黄金文件();
    EXPECT_EQ(字节.size(), 黄金.size());
    for (size_t i = 0; i < std::min(字节.size(), 黄金.size()); ++i) {
        ASSERT_EQ(static_cast<uint8_t>(字节[i]), static_cast<uint8_t>(黄金[i]))
            << "first difference at byte " << i;
    }
    const 读档结果 读 = 读入存档(黄金);
    ASSERT_TRUE(读) << 读.错误;
    期望存档相同(存档样本::小存档(), *读.存档);
}

// Other conforming writers may give a list spare capacity (null items after its size), write an absent
// text as null, or share one string between members; such files read as the same game.
TEST(SaveFile, ReadsWhatOtherConformingWritersProduce) {
    const std::string 原 = 写出存档(存档样本::小存档());

    std::string 有余量 = 替换(原, 疾病数组头, 整数32字节(1) + 整数32字节(5) + 疾病数组头.substr(8));
    有余量 = 替换(有余量, 疾病元素, 疾病元素 + 字节串({0x0D, 0x02}) + "\x0A");
    读档结果 读 = 读入存档(有余量);
    ASSERT_TRUE(读) << 读.错误;
    EXPECT_EQ(读.存档->疾病列表.size(), 2u);
    EXPECT_EQ(读.存档->疾病列表[1].疾病下限, -4);

    读 = 读入存档(替换(原, 年号串, "\x0A"));
    ASSERT_TRUE(读) << 读.错误;
    EXPECT_EQ(读.存档->日期数据[0].年号, "");

    读 = 读入存档(替换(原, "\x06" + 整数32字节(生平文本号) + std::string(1, '\0'), 引用字节(年号文本号)));
    ASSERT_TRUE(读) << 读.错误;
    EXPECT_EQ(读.存档->玩家生平数据[0].生平内容, "康熙");
}

// -- refusing broken files ---------------------------------------------------------------------

TEST(SaveFileRefusal, BrokenFilesAreRefused) {
    const std::string g = 写出存档(存档样本::小存档());
    const size_t 根记录 = 17 + 22;  // after the stream header and the library record
    auto 改字节 = [&](size_t at, int v) {
        std::string s = g;
        s[at] = static_cast<char>(v);
        return s;
    };
    auto 改整数 = [&](size_t at, int32_t v) {
        std::string s = g;
        s.replace(at, 4, 整数32字节(v));
        return s;
    };
    const std::string 末尾记录 = "\x01" + 整数32字节(500) + 整数32字节(疾病记录1号) + 整数32字节(9) +
                                 整数32字节(1) + 整数32字节(1) + 整数32字节(1);

    struct 情形 {
        const char* 名称;
        std::string 字节;
    };
    const 情形 情形表[] = {
        {"empty file", ""},
        {"stream header only", g.substr(0, 17)},
        {"garbage after the end", g + '\0'},
        {"not a stream header", 改字节(0, 0x01)},
        {"format version 2.0", 改整数(9, 2)},
        {"root id names nothing", 改整数(1, 99)},
        {"root id names a list", 改整数(1, 3)},
        {"root as ClassWithMembers (no types)", 改字节(根记录, 0x03)},
        {"root as a method call", 改字节(根记录, 0x15)},
        {"root class renamed", 替换(g, "SaveManager", "SaveManagex")},
        {"record class renamed", 替换(g, "\x0C日期属性\x04", "\x0C日期屬性\x04")},
        {"list class renamed", 替换(g, "[[日期属性,", "[[日期屬性,", 1)},
        {"member renamed", 替换(g, "年号", "年份")},
        {"Int32 member typed Int64",
         替换(g, 字节串({0, 0, 1, 0, 8, 8, 8, 2}), 字节串({0, 0, 1, 0, 9, 8, 8, 2}))},
        {"Int32 member typed String",
         替换(g, 字节串({0, 0, 1, 0, 8, 8, 8, 2}), 字节串({1, 0, 1, 0, 8, 8, 8, 2}))},
        {"another library", 替换(g, "JinNianJiuMengLu", "JinNianJiuMengLX")},
        {"undefined library id",
         替换(g, "\x08" + 整数32字节(2) + 引用字节(3), "\x08" + 整数32字节(7) + 引用字节(3))},
        {"library id defined twice", g.substr(0, 根记录) + g.substr(17, 22) + g.substr(根记录)},
        {"list record with a library",
         替换(g, 整数32字节(3) + "\x04" + 整数32字节(3), 整数32字节(3) + "\x05" + 整数32字节(3))},
        {"ArraySingleObject for the array", 替换(g, "\x07" + 整数32字节(疾病数组号) + '\0' + 疾病数组头,
                                                 "\x10" + 整数32字节(疾病数组号) + 整数32字节(2))},
        {"array of rank 2", 替换(g, 疾病数组头, 整数32字节(2) + 疾病数组头.substr(4))},
        {"jagged array",
         替换(g, "\x07" + 整数32字节(疾病数组号) + '\0', "\x07" + 整数32字节(疾病数组号) + '\x01')},
        {"array of primitives", 替换(g, 疾病数组头, 疾病数组头.substr(0, 8) + 字节串({0, 8}))},
        {"array of another class",
         替换(g, 疾病数组头, 疾病数组头.substr(0, 9) + "\x0C钱庄属性" + 整数32字节(2))},
        {"huge array length",
         替换(g, 疾病数组头, 整数32字节(1) + 整数32字节(0x7FFFFFFF) + 疾病数组头.substr(8))},
        {"array longer than its items",
         替换(g, 疾病数组头, 整数32字节(1) + 整数32字节(3) + 疾病数组头.substr(8))},
        {"huge list size",
         替换(g, 疾病列表值, 疾病列表值.substr(0, 26) + 整数32字节(0x7FFFFFFF) + 整数32字节(0))},
        {"negative list size",
         替换(g, 疾病列表值, 疾病列表值.substr(0, 26) + 整数32字节(-1) + 整数32字节(0))},
        {"list size below its items",
         替换(g, 疾病列表值, 疾病列表值.substr(0, 26) + 整数32字节(1) + 整数32字节(0))},
        {"huge member count",
         替换(g, "\x0BSaveManager" + 整数32字节(25), "\x0BSaveManager" + 整数32字节(0x7FFFFFFF))},
        {"huge string length", 替换(g, "\x06康熙", 字节串({0xFF, 0xFF, 0xFF, 0xFF, 0x07}) + "康熙")},
        {"string length past 31 bits", 替换(g, "\x06康熙", 字节串({0xFF, 0xFF, 0xFF, 0xFF, 0x08}) + "康熙")},
        {"string length never ends",
         替换(g, "\x06康熙", 字节串({0x80, 0x80, 0x80, 0x80, 0x80, 0x80}) + "康熙")},
        {"string not UTF-8", 替换(g, "\x06康熙", 字节串({0x06, 0xC0, 0x80, 0xFF, 0xFE, 0xED, 0xA0}))},
        {"huge null count", 替换(g, 疾病元素, "\x0E" + 整数32字节(0x7FFFFFFF) + 引用字节(疾病记录2号))},
        {"null count of zero", 替换(g, 疾病元素, 字节串({0x0D, 0x00}) + 疾病元素)},
        {"null inside a list", 替换(g, 疾病元素, "\x0A" + 引用字节(疾病记录2号))},
        {"null list", 替换(g, 引用字节(3) + 引用字节(4), 引用字节(3) + "\x0A")},
        {"list refers to itself",
         替换(g, 疾病列表值, 疾病列表值.substr(0, 21) + 引用字节(疾病列表号) + 疾病列表值.substr(26))},
        {"root's list slot refers to the root",
         替换(g, 引用字节(3) + 引用字节(4), 引用字节(1) + 引用字节(4))},
        {"array item refers to its array", 替换(g, 疾病元素, 引用字节(疾病数组号) + 引用字节(疾病记录2号))},
        {"array item refers to its list", 替换(g, 疾病元素, 引用字节(疾病列表号) + 引用字节(疾病记录2号))},
        {"two lists share an array", 替换(g, 引用字节(日期数组号), 引用字节(疾病数组号))},
        {"two items share a record", 替换(g, 疾病元素, 引用字节(疾病记录1号) + 引用字节(疾病记录1号))},
        {"dangling reference", 替换(g, 疾病元素, 引用字节(9999) + 引用字节(疾病记录2号))},
        {"negative reference", 替换(g, 疾病元素, 引用字节(-1) + 引用字节(疾病记录2号))},
        {"record outside the graph", g.substr(0, g.size() - 1) + 末尾记录 + "\x0B"},
        {"object id used twice", 替换(g, "\x01" + 整数32字节(疾病记录2号), "\x01" + 整数32字节(疾病记录1号))},
        {"ClassWithId before its metadata", 替换(g, 整数32字节(疾病记录2号) + 整数32字节(疾病记录1号),
                                                 整数32字节(疾病记录2号) + 整数32字节(0x99))},
        {"boolean of 2", 替换(g, 整数32字节(-1) + 整数32字节(0) + 字节串({1, 0, 1}),
                              整数32字节(-1) + 整数32字节(0) + 字节串({1, 0, 2}))},
        {"typed primitive for a string", 替换(g, 年号串, "\x08\x08" + 整数32字节(1))},
        {"string where a record belongs",
         替换(g, 疾病元素, "\x06" + 整数32字节(600) + 字节串({0}) + 引用字节(疾病记录2号))},
    };
    for (const 情形& c : 情形表) {
        SCOPED_TRACE(c.名称);
        if (!c.字节.empty()) {
            EXPECT_NE(c.字节, g) << "the case did not change the file";
        }
        const 读档结果 读 = 读入存档(c.字节);
        EXPECT_FALSE(读.存档.has_value());
        EXPECT_FALSE(读.错误.empty());
    }
}

// Texts must be strict UTF-8 wherever the bad bytes sit: among runs of Chinese (read several
// characters at a time), next to ASCII, or at the very end of the text.
TEST(SaveFileRefusal, TextsMustBeStrictUtf8) {
    struct 情形 {
        const char* 字节;
        bool 接受;
    };
    const 情形 情形表[] = {
        {"\xE0\xA0\x80", true},       // U+0800, the lowest three-byte character
        {"\xED\x9F\xBF", true},       // U+D7FF, just below the surrogates
        {"\xEF\xBF\xBF", true},       // U+FFFF
        {"\xF4\x8F\xBF\xBF", true},   // U+10FFFF
        {"\xC2\x80", true},           // U+0080
        {"\xE0\x9F\xBF", false},      // overlong
        {"\xED\xA0\x80", false},      // a surrogate
        {"\xE4\x38\xAD", false},      // second byte not a continuation
        {"\xE4\xB8\x38", false},      // third byte not a continuation
        {"\xC0\x80", false},          // overlong two-byte
        {"\xF4\x90\x80\x80", false},  // above U+10FFFF
        {"\xFF", false},
        {"\xE4\xB8", false},  // cut short
    };
    for (const 情形& c : 情形表) {
        for (const std::string& 文本 : {"中文中文中" + std::string(c.字节) + "中文中",
                                        "a" + std::string(c.字节), "中文中文中文" + std::string(c.字节)}) {
            SCOPED_TRACE(文本);
            SaveManager s = 存档样本::小存档();
            s.玩家生平数据[0].生平内容 = std::string(文本.size(), 'x');
            const std::string 字节 = 替换(写出存档(s), std::string(文本.size(), 'x'), 文本);
            const 读档结果 读 = 读入存档(字节);
            EXPECT_EQ(读.存档.has_value(), c.接受) << 读.错误;
            if (读) {
                EXPECT_EQ(读.存档->玩家生平数据[0].生平内容, 文本);
            }
        }
    }
}

// Texts are checked many bytes at a time, so a character may straddle two of those runs: each case
// sits at every offset behind Chinese shifted by a few ASCII bytes, and must be judged the same
// wherever it sits.
TEST(SaveFileRefusal, Utf8IsJudgedAlikeAtEveryOffset) {
    struct 情形 {
        std::string 字节;
        bool 接受;
    };
    const 情形 情形表[] = {
        {"旧梦", true},
        {"\xE0\xA0\x80\xED\x9F\xBF", true},  // the leads whose next byte is checked more closely
        {"\xC3\xA9\xF0\x9F\x98\x80", true},  // two- and four-byte characters
        {"\xE0\x9F\xBF", false},             // overlong
        {"\xED\xA0\x80", false},             // a surrogate
        {"\xE6\x97", false},                 // cut short
        {"\xE6\x97\xA7\x97", false},         // a continuation byte too many
        {"\x97\xE6\x97", false},             // a continuation byte with no lead
        {"\xF4\x90\x80\x80", false},         // above U+10FFFF
    };
    const std::string 前 = "康熙年月：家族";
    for (const 情形& c : 情形表) {
        // A few ASCII bytes first shift the Chinese, so that a character straddles every kind of seam.
        for (size_t 移 = 0; 移 < 3; ++移) {
            for (size_t 偏移 = 移; 偏移 <= 40; ++偏移) {
                std::string 文本(移, 'a');
                while (文本.size() + 3 <= 偏移) 文本 += 前.substr((文本.size() - 移) % 前.size(), 3);
                文本 += std::string(偏移 - 文本.size(), 'x');
                文本 += c.字节 + "家族";
                SCOPED_TRACE(文本);
                SaveManager s = 存档样本::小存档();
                s.玩家生平数据[0].生平内容 = std::string(文本.size(), '_');
                const std::string 字节 = 替换(写出存档(s), std::string(文本.size(), '_'), 文本);
                const 读档结果 读 = 读入存档(字节);
                ASSERT_EQ(读.存档.has_value(), c.接受) << "offset " << 偏移 << ": " << 读.错误;
                if (读) {
                    EXPECT_EQ(读.存档->玩家生平数据[0].生平内容, 文本);
                }
            }
        }
    }
}

TEST(SaveFileRefusal, EveryTruncationIsRefused) {
    for (const std::string& 全 : {写出存档(存档样本::小存档()), 写出存档(存档样本::完整存档())}) {
        const size_t 步长 =
            全.size() < 10000 ? 1 : 97;  // every cut of the small file, a sample of the big one
        for (size_t n = 0; n < 全.size(); n += 步长) {
            EXPECT_FALSE(读入存档(std::string_view(全).substr(0, n))) << "truncated to " << n << " bytes";
        }
    }
}

// Classes may be written inline inside classes, but only so deep: a file nesting them without end is
// refused early instead of recursing through it.
TEST(SaveFileRefusal, EndlessNestingIsRefusedWithoutRecursingThroughIt) {
    const std::string g = 写出存档(存档样本::小存档());
    std::string 深 = g.substr(0, g.find(引用字节(3) + 引用字节(4)));
    for (int32_t i = 0; i < 100000; ++i) 深 += "\x01" + 整数32字节(1000 + i) + 整数32字节(1);
    const 读档结果 读 = 读入存档(深);
    EXPECT_FALSE(读.存档.has_value());
    EXPECT_NE(读.错误.find("嵌套"), std::string::npos) << 读.错误;
}
