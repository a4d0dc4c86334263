// Reads a save file back into the save record: the safe reader, which accepts only what the game
// writes and checks every count, length and reference against the bytes present. The classes it
// expects are built in NrbfReader_Classes.cpp, and every text passes the check in NrbfReader_Utf8.cpp.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "persistence/Nrbf.h"
#include "persistence/NrbfFormat.h"
#include "persistence/NrbfReader_Shared.h"
#include "persistence/SaveSchema.h"

namespace persistence {
namespace {

using namespace nrbf;
using namespace reading;

constexpr size_t 名称最大字节数 = 1024;  // class, member and library names
constexpr size_t 库最大个数 = 16;
constexpr int32_t 数组最大长度 = 1 << 20;
constexpr size_t 预留对象个数 = size_t{1} << 14;       // room made up front, from the file's size
constexpr size_t 对象最大个数 = size_t{1} << 18;       // a long game has a few thousand; this bounds memory
constexpr int 最大嵌套 = 4;                            // classes written inline inside other classes
constexpr size_t 文本最大总字节数 = size_t{64} << 20;  // strings may be shared; cap what sharing builds

enum class 对象种类 : uint8_t { 根, 列表, 数组, 记录, 文本 };

struct 对象位置 {
    对象种类 种类;
    bool 已用 = false;
    uint8_t 记录种类 = 0;  // for a record: which list's record class it is
    uint32_t 下标;         // into the table of its kind; there are never more than 对象最大个数
};

struct 根实例 {
    std::array<int32_t, 存档列表数> 列表号{};  // 0 for null
    int32_t 推送次数 = 0;
};

struct 列表实例 {
    size_t 种类;
    int32_t 数组号 = 0;
    int32_t 大小 = 0;
};

struct 数组实例 {
    size_t 种类;
    int32_t 长度 = 0;
    size_t 起 = 0, 止 = 0;  // its non-null items in the reader's item pool
};

// A text member that names a string by reference, filled in once every string has been read: the
// string may come later in the file.
struct 待补文本 {
    int32_t 文本号;
    uint8_t 种类;
    uint8_t 字段号;
    uint32_t 下标;
};

// The records read so far, one vector per record class in the order the lists name them: a record is
// read straight into the vector of its class, and a list that takes them all in file order (as the
// game writes them) takes the vector itself.
using 列表表类型 = std::decay_t<decltype(存档列表表)>;
template <size_t... I>
auto 记录池之(std::index_sequence<I...>)
    -> std::tuple<std::vector<typename std::tuple_element_t<I, 列表表类型>::记录类型>...>;
using 记录池 = decltype(记录池之(std::make_index_sequence<存档列表数>{}));

template <class 记录>
constexpr size_t 记录最少字节() {
    size_t n = 1 + 4 + 4;  // ClassWithId: type, id, metadata id
    for (const auto& f : 记录模式<记录>::字段表) {
        switch (f.类型) {
            case 成员类型::Int32:
                n += 4;
                break;
            case 成员类型::Int64:
                n += 8;
                break;
            case 成员类型::Boolean:
            case 成员类型::String:  // a null
                n += 1;
                break;
        }
    }
    return n;
}

// Object ids to what they name, for the thousands of objects of a long game: open addressing over a
// power-of-two table, so finding an id costs a probe or two and registering one allocates only when
// the table doubles. Ids are positive, so 0 marks a free cell.
template <class 值>
class 编号表 {
  public:
    size_t size() const { return 个数; }

    // Room for about n ids before the first doubling.
    void 预留(size_t n) {
        位数 = std::max(位数, 6);
        while ((size_t{1} << 位数) < 2 * n) ++位数;
        格们 = std::vector<格>(size_t{1} << 位数);
    }

    // False when the id is there already.
    bool 加入(int32_t 号, const 值& v) {
        if (2 * (个数 + 1) > 格们.size()) 扩大();
        格& g = 找格(号);
        if (g.号 == 号) return false;
        g = {号, v};
        ++个数;
        return true;
    }

    值* 找(int32_t 号) {
        if (格们.empty()) return nullptr;
        格& g = 找格(号);
        return g.号 == 号 ? &g.v : nullptr;
    }

    template <class F>
    void 逐个(F f) const {
        for (const 格& g : 格们) {
            if (g.号 != 0) f(g.号, g.v);
        }
    }

  private:
    struct 格 {
        int32_t 号 = 0;
        值 v{};
    };
    std::vector<格> 格们;
    size_t 个数 = 0;
    int 位数 = 0;

    格& 找格(int32_t 号) {
        const size_t 掩码 = 格们.size() - 1;
        size_t i = static_cast<size_t>(
            (static_cast<uint64_t>(static_cast<uint32_t>(号)) * 0x9E3779B97F4A7C15u) >> (64 - 位数));
        while (格们[i].号 != 0 && 格们[i].号 != 号) i = (i + 1) & 掩码;
        return 格们[i];
    }

    void 扩大() {
        std::vector<格> 旧 = std::move(格们);
        位数 = 位数 == 0 ? 6 : 位数 + 1;
        格们 = std::vector<格>(size_t{1} << 位数);
        for (const 格& g : 旧) {
            if (g.号 != 0) 找格(g.号) = g;
        }
    }
};

class 读档器 {
  public:
    explicit 读档器(std::string_view 字节) : 数据(字节) {
        // A save spends a few dozen bytes on an object; a claimed size reserves nothing here.
        const size_t 估计个数 = std::min(字节.size() / 64, 预留对象个数);
        对象表.预留(估计个数);
        元数据表.预留(存档列表数 + 1);
        元素们.reserve(估计个数 / 2);
    }

    读档结果 读() {
        读档结果 结果;
        if (读全部()) {
            SaveManager 存档;
            if (链接(存档)) 结果.存档 = std::move(存档);
        }
        if (!结果.存档) 结果.错误 = 错误.empty() ? std::string("存档无法读取") : 错误;
        return 结果;
    }

  private:
    std::string_view 数据;
    size_t 位置 = 0;
    std::string 错误;

    int32_t 根号 = 0;
    编号表<对象位置> 对象表;
    编号表<类身份> 元数据表;  // object id of a class record that carried metadata -> its class
    // Library id -> whether it is the game's library; at most 库最大个数 of them, so a short list.
    std::vector<std::pair<int32_t, bool>> 库表;

    const std::pair<int32_t, bool>* 找库(int32_t 号) const {
        for (const auto& 库 : 库表) {
            if (库.first == 号) return &库;
        }
        return nullptr;
    }
    std::vector<根实例> 根们;
    std::vector<列表实例> 列表们;
    std::vector<数组实例> 数组们;
    std::vector<std::pair<int32_t, int32_t>> 元素们;  // (index, object id) of the arrays' non-null items
    记录池 池;
    std::array<size_t, 存档列表数> 声明个数{};  // items the arrays of each record class claim
    std::vector<std::string_view> 文本们;       // into the file, for the texts named by reference
    std::vector<待补文本> 待补们;
    size_t 已建文本字节 = 0;
    size_t 须用个数 = 0;  // objects other than strings, each of which the graph must use once
    size_t 已用个数 = 0;
    bool 链接中 = false;

    // Out of line and cold: a refusal happens once, and keeping it apart keeps the reading loops tight.
    [[gnu::noinline, gnu::cold]] bool 失败(std::string_view 原因) {
        if (错误.empty()) {
            错误 = 链接中 ? std::string("对象图：") : "第 " + std::to_string(位置) + " 字节：";
            错误 += 原因;
        }
        return false;
    }

    // A refusal that names what it is about: the parts one after another, a number in decimal. Out of
    // line like 失败, so the places that refuse build no text of their own.
    [[gnu::noinline, gnu::cold]] bool 失败于(std::string_view 前, std::string_view 中,
                                             std::string_view 后 = {}) {
        std::string 原因;
        原因.reserve(前.size() + 中.size() + 后.size());
        原因.append(前).append(中).append(后);
        return 失败(原因);
    }
    [[gnu::noinline, gnu::cold]] bool 失败于(std::string_view 前, int64_t 数, std::string_view 后 = {}) {
        return 失败于(前, std::to_string(数), 后);
    }

    // -- primitives --------------------------------------------------------------------------
    // Inlined into every member read: each is a bounds check and a load.

    [[gnu::always_inline]] bool 读字节(uint8_t& b) {
        if (位置 >= 数据.size()) [[unlikely]] {
            b = 0;
            return 失败("文件意外结束");
        }
        b = static_cast<uint8_t>(数据[位置++]);
        return true;
    }

    template <class T>
    [[gnu::always_inline]] bool 读小端(T& v) {
        if (数据.size() - 位置 < sizeof(T)) [[unlikely]] {
            v = 0;
            return 失败("文件意外结束");
        }
        uint64_t u = 0;
        std::memcpy(&u, 数据.data() + 位置, sizeof(T));
        if constexpr (std::endian::native != std::endian::little) u = 小端值(u) >> (64 - 8 * sizeof(T));
        v = static_cast<T>(u);
        位置 += sizeof(T);
        return true;
    }

    [[gnu::always_inline]] bool 读整数32(int32_t& v) {
        uint32_t u;
        if (!读小端(u)) return false;
        v = static_cast<int32_t>(u);
        return true;
    }

    [[gnu::always_inline]] bool 读整数64(int64_t& v) {
        uint64_t u;
        if (!读小端(u)) return false;
        v = static_cast<int64_t>(u);
        return true;
    }

    [[gnu::always_inline]] bool 读正号(int32_t& 号) {
        if (!读整数32(号)) return false;
        if (号 <= 0) return 失败("编号不是正数");
        return true;
    }

    // LengthPrefixedString, checked against what is left of the file and against 上限; the view points
    // into the file. Its UTF-8 is left to the caller.
    bool 读字节视图(std::string_view& 出, size_t 上限) {
        uint32_t 长度 = 0;
        for (int i = 0;; ++i) {
            uint8_t b;
            if (!读字节(b)) return false;
            if (i == 4 && (b & 0xF8) != 0) return 失败("字符串长度超出范围");
            长度 |= uint32_t{b & 0x7Fu} << (7 * i);
            if ((b & 0x80) == 0) break;
        }
        if (长度 > 上限) return 失败("字符串过长");
        if (长度 > 数据.size() - 位置) return 失败("字符串超出文件末尾");
        出 = 数据.substr(位置, 长度);
        位置 += 长度;
        return true;
    }

    bool 读视图(std::string_view& 出, size_t 上限) {
        if (!读字节视图(出, 上限)) return false;
        if (!是合法UTF8(出, 数据.data() + 数据.size())) return 失败("字符串不是合法的 UTF-8");
        return true;
    }

    // A name that must be exactly 期望: bytes equal to a name of the schema are valid UTF-8 already.
    bool 读名称(std::string_view 期望, std::string_view 何物) {
        std::string_view s;
        if (!读字节视图(s, 名称最大字节数)) return false;
        if (s == 期望) return true;
        if (!是合法UTF8(s, 数据.data() + 数据.size())) return 失败("字符串不是合法的 UTF-8");
        return 失败于(何物, "不符：", s);
    }

    bool 登记(int32_t 号, 对象种类 种类, size_t 下标, size_t 记录种类 = 0) {
        if (对象表.size() >= 对象最大个数) return 失败("对象过多");
        if (种类 != 对象种类::文本) ++须用个数;
        const 对象位置 v{种类, false, static_cast<uint8_t>(记录种类), static_cast<uint32_t>(下标)};
        if (!对象表.加入(号, v)) return 失败("对象编号重复");
        return true;
    }

    // -- records ------------------------------------------------------------------------------

    bool 读全部() {
        if (数据.empty()) return 失败("文件为空");
        if (数据.size() > 存档最大字节数) return 失败("文件过大");
        uint8_t 类型;
        int32_t 头号, 主版本, 次版本;
        if (!读字节(类型)) return false;
        if (类型 != SerializedStreamHeader) return 失败("缺少序列化流头");
        if (!读正号(根号) || !读整数32(头号) || !读整数32(主版本) || !读整数32(次版本)) return false;
        if (主版本 != 1 || 次版本 != 0) return 失败("格式版本不是 1.0");
        for (;;) {
            if (!读字节(类型)) return false;
            switch (类型) {
                case MessageEnd:
                    if (位置 != 数据.size()) return 失败("消息结束后还有多余的字节");
                    return true;
                case BinaryLibrary:
                    if (!读库()) return false;
                    break;
                case ClassWithId:
                case SystemClassWithMembersAndTypes:
                case ClassWithMembersAndTypes: {
                    int32_t 号;
                    if (!读类(类型, 0, 号)) return false;
                    break;
                }
                case BinaryArray:
                    if (!读数组()) return false;
                    break;
                case BinaryObjectString:
                    if (!读字符串()) return false;
                    break;
                default:
                    return 失败于("不接受的记录类型 ", 类型);
            }
        }
    }

    bool 读库() {
        int32_t 号;
        std::string_view 名称;
        if (!读正号(号) || !读视图(名称, 名称最大字节数)) return false;
        if (库表.size() >= 库最大个数) return 失败("库过多");
        if (找库(号)) return 失败("库编号重复");
        库表.emplace_back(号, 名称 == 存档库名);
        return true;
    }

    bool 读本库号() {
        int32_t 号;
        if (!读整数32(号)) return false;
        const auto* 库 = 找库(号);
        if (!库) return 失败("引用了未定义的库");
        if (!库->second) return 失败("类不属于本游戏的库");
        return true;
    }

    // A class record of type 类型 (its type byte already read); its id comes back in 号.
    bool 读类(uint8_t 类型, int 深度, int32_t& 号) {
        类身份 类{层级::根};
        if (类型 == ClassWithId) {
            int32_t 元号;
            if (!读正号(号) || !读整数32(元号)) return false;
            const 类身份* 定义 = 元数据表.找(元号);
            if (!定义) return 失败("引用了之前没有出现的类定义");
            类 = *定义;
        } else {
            if (!读正号(号) || !读类定义(类型, 类)) return false;
            元数据表.加入(号, 类);  // a repeated id keeps its first class, and is refused as an object below
        }
        switch (类.层) {
            case 层级::根: {
                const size_t 下标 = 根们.size();
                根们.emplace_back();
                if (!登记(号, 对象种类::根, 下标)) return false;
                for (size_t i = 0; i < 存档列表数; ++i) {
                    int32_t 槽;
                    if (!读对象槽(深度, 槽)) return false;
                    根们[下标].列表号[i] = 槽;
                }
                return 读整数32(根们[下标].推送次数);
            }
            case 层级::列表: {
                const size_t 下标 = 列表们.size();
                列表们.push_back({类.种类});
                if (!登记(号, 对象种类::列表, 下标)) return false;
                int32_t 槽, 大小, 版本;
                if (!读对象槽(深度, 槽) || !读整数32(大小) || !读整数32(版本)) return false;
                列表们[下标].数组号 = 槽;
                列表们[下标].大小 = 大小;
                return true;
            }
            case 层级::记录:
                return (this->*记录读法[类.种类])(号);
        }
        return 失败("未知的类");
    }

    // One record of the list kind K, its members in the schema's order, read into a new record of its
    // class. Nothing read inside a record adds a record, so the new one stays where it is meanwhile.
    template <size_t K>
    bool 读记录(int32_t 号) {
        using 记录 = 记录类型之<std::tuple_element_t<K, 列表表类型>>;
        auto& 池K = std::get<K>(池);
        if (池K.capacity() == 0) {
            // As many as its arrays claim, but never more than the bytes left could hold.
            池K.reserve(std::min(声明个数[K], (数据.size() - 位置) / 记录最少字节<记录>() + 1));
        }
        const size_t 下标 = 池K.size();
        记录& r = 池K.emplace_back();
        // The members are read by going down the schema's table rather than one unrolled step per
        // member: the downloaded module stays small, and the switch costs next to nothing beside the
        // bounds checks of every read.
        static_assert(std::size(记录模式<记录>::字段表) < 256 && 存档列表数 < 256);
        uint8_t 序 = 0;
        for (const auto& f : 记录模式<记录>::字段表) {
            bool 成功 = true;
            switch (f.类型) {
                case 成员类型::Int32:
                    成功 = 读整数32(r.*f.整数);
                    break;
                case 成员类型::Int64:
                    成功 = 读整数64(r.*f.长整数);
                    break;
                case 成员类型::Boolean:
                    成功 = 读布尔(r.*f.布尔);
                    break;
                case 成员类型::String:
                    成功 = 读文本槽(r.*f.文本,
                                    待补文本{0, static_cast<uint8_t>(K), 序, static_cast<uint32_t>(下标)});
                    break;
            }
            if (!成功) return false;
            ++序;
        }
        return 登记(号, 对象种类::记录, 下标, K);
    }

    bool 读布尔(bool& 出) {
        uint8_t b;
        if (!读字节(b)) return false;
        if (b > 1) return 失败("布尔值不是 0 或 1");
        出 = b != 0;
        return true;
    }

    using 记录读法类型 = bool (读档器::*)(int32_t);
    static constexpr auto 记录读法 = []<size_t... K>(std::index_sequence<K...>) {
        return std::array<记录读法类型, 存档列表数>{&读档器::读记录<K>...};
    }
    (std::make_index_sequence<存档列表数>{});

    // ClassInfo and MemberTypeInfo (and the library of a non-system class): they must describe one of
    // the expected classes exactly, member for member.
    bool 读类定义(uint8_t 类型, 类身份& 类) {
        std::string_view 名称;
        if (!读视图(名称, 名称最大字节数)) return false;
        const std::optional<类身份> 找到 = 找类(名称);
        if (!找到) return 失败于("不认识的类：", 名称);
        类 = *找到;
        const bool 系统类 = 类.层 == 层级::列表;
        if (系统类 != (类型 == SystemClassWithMembersAndTypes)) return 失败于("类记录的种类不符：", 名称);
        const std::span<const 期望成员> 成员 = 成员之(类);
        int32_t 成员数;
        if (!读整数32(成员数)) return false;
        if (成员数 != static_cast<int32_t>(成员.size())) return 失败于("成员个数不符：", 名称);
        // The member names are the same bytes in every file, so they are compared as one run; only a
        // file that differs is gone through name by name, to say which one.
        const std::string_view 名块 = 成员名块(类);
        if (数据.substr(位置, 名块.size()) == 名块) {
            位置 += 名块.size();
        } else {
            for (const 期望成员& m : 成员) {
                if (!读名称(m.名称, "成员名")) return false;
            }
        }
        for (const 期望成员& m : 成员) {
            uint8_t b;
            if (!读字节(b)) return false;
            if (b != m.二进制) return 失败于("成员类型不符：", m.名称);
        }
        for (const 期望成员& m : 成员) {
            if (m.二进制 == Primitive) {
                uint8_t b;
                if (!读字节(b)) return false;
                if (b != m.基本) return 失败于("成员的基本类型不符：", m.名称);
            } else if (m.二进制 == SystemClass || m.二进制 == Class) {
                std::string_view 类名;
                if (!读视图(类名, 名称最大字节数)) return false;
                if (!类名相符(类名, m)) return 失败于("成员的类名不符：", 类名);
                if (m.二进制 == Class && !读本库号()) return false;
            }
        }
        return 系统类 || 读本库号();
    }

    // A member holding a list or an array: a reference, a null, or a class written in place.
    bool 读对象槽(int 深度, int32_t& 号) {
        for (;;) {
            uint8_t 类型;
            if (!读字节(类型)) return false;
            switch (类型) {
                case BinaryLibrary:
                    if (!读库()) return false;
                    continue;
                case MemberReference:
                    return 读正号(号);
                case ObjectNull:
                    号 = 0;
                    return true;
                case ClassWithId:
                case SystemClassWithMembersAndTypes:
                case ClassWithMembersAndTypes:
                    if (深度 + 1 > 最大嵌套) return 失败("类嵌套过深");
                    return 读类(类型, 深度 + 1, 号);
                default:
                    return 失败于("成员值的记录类型不对：", 类型);
            }
        }
    }

    // A text member: a string written in place (copied into the record at once), a reference to one
    // (filled in after the whole file is read), or null (an absent text reads as empty text).
    bool 读文本槽(std::string& 出, 待补文本 何处) {
        for (;;) {
            uint8_t 类型;
            if (!读字节(类型)) return false;
            switch (类型) {
                case BinaryLibrary:
                    if (!读库()) return false;
                    continue;
                case BinaryObjectString: {
                    std::string_view s;
                    if (!读字符串(&s) || !计入文本(s.size())) return false;
                    出.assign(s);
                    return true;
                }
                case MemberReference:
                    if (!读正号(何处.文本号)) return false;
                    待补们.push_back(何处);
                    return true;
                case ObjectNull:
                    出.clear();
                    return true;
                default:
                    return 失败于("字符串成员的记录类型不对：", 类型);
            }
        }
    }

    // Strings may be shared: what sharing builds is capped.
    bool 计入文本(size_t 字节数) {
        已建文本字节 += 字节数;
        if (已建文本字节 > 文本最大总字节数) return 失败("字符串总量过大");
        return true;
    }

    bool 读字符串(std::string_view* 出 = nullptr) {
        int32_t 号;
        std::string_view s;
        if (!读正号(号) || !读视图(s, 数据.size())) return false;
        文本们.push_back(s);
        if (出) *出 = s;
        return 登记(号, 对象种类::文本, 文本们.size() - 1);
    }

    // A one-dimensional array of one of the record classes.
    bool 读数组() {
        int32_t 号, 秩, 长度;
        uint8_t 数组类型, 元素类型;
        std::string_view 元素类名;
        if (!读正号(号) || !读字节(数组类型) || !读整数32(秩)) return false;
        if (数组类型 != BinaryArraySingle || 秩 != 1) return 失败("只接受一维数组");
        if (!读整数32(长度)) return false;
        if (长度 < 0 || 长度 > 数组最大长度) return 失败("数组长度超出范围");
        if (!读字节(元素类型)) return false;
        if (元素类型 != Class) return 失败("数组元素不是记录类");
        if (!读视图(元素类名, 名称最大字节数) || !读本库号()) return false;
        const std::optional<类身份> 元素类 = 找类(元素类名);
        if (!元素类 || 元素类->层 != 层级::记录) return 失败于("不认识的数组元素类：", 元素类名);
        const size_t 种类 = 元素类->种类;
        声明个数[种类] += static_cast<size_t>(长度);  // bounded: 对象最大个数 arrays of 数组最大长度

        const size_t 下标 = 数组们.size();
        数组们.push_back({种类, 长度, 元素们.size(), 元素们.size()});
        if (!登记(号, 对象种类::数组, 下标)) return false;
        // Arrays are top-level records only, so nothing read below adds items of another array.
        int32_t i = 0;
        while (i < 长度) {
            uint8_t 类型;
            if (!读字节(类型)) return false;
            int32_t 元素号 = 0;
            int32_t 空数 = 0;
            switch (类型) {
                case BinaryLibrary:
                    if (!读库()) return false;
                    continue;
                case ObjectNull:
                    空数 = 1;
                    break;
                case ObjectNullMultiple256: {
                    uint8_t n;
                    if (!读字节(n)) return false;
                    空数 = n;
                    break;
                }
                case ObjectNullMultiple:
                    if (!读整数32(空数)) return false;
                    break;
                case MemberReference:
                    if (!读正号(元素号)) return false;
                    break;
                case ClassWithId:
                case ClassWithMembersAndTypes:
                    if (!读类(类型, 1, 元素号)) return false;
                    break;
                default:
                    return 失败于("数组元素的记录类型不对：", 类型);
            }
            if (元素号 != 0) {
                元素们.emplace_back(i, 元素号);
                ++i;
            } else {
                if (空数 <= 0 || 空数 > 长度 - i) return 失败("空元素个数超出数组");
                i += 空数;
            }
        }
        数组们[下标].止 = 元素们.size();
        return true;
    }

    // -- linking ------------------------------------------------------------------------------

    // The object with this id, which must be of this kind and not used before: every object of the
    // graph has exactly one place, so there are no shared or looping references to follow.
    const 对象位置* 取用(int32_t 号, 对象种类 种类) {
        对象位置* 对象 = 对象表.找(号);
        if (!对象) {
            失败于("引用了不存在的对象 ", 号);
            return nullptr;
        }
        if (对象->种类 != 种类) {
            失败于("对象 ", 号, " 的种类不符");
            return nullptr;
        }
        if (对象->已用) {
            失败于("对象 ", 号, " 被引用了不止一次");
            return nullptr;
        }
        对象->已用 = true;
        ++已用个数;
        return 对象;
    }

    // The texts that named a string by reference, now that every string has been read.
    bool 补文本() {
        for (const 待补文本& 补 : 待补们) {
            const 对象位置* 对象 = 对象表.找(补.文本号);
            if (!对象 || 对象->种类 != 对象种类::文本) return 失败于("字符串引用无效 ", 补.文本号);
            const std::string_view s = 文本们[对象->下标];
            if (!计入文本(s.size())) return false;
            (this->*补入法[补.种类])(补, s);
        }
        return true;
    }
    template <size_t K>
    void 补入(const 待补文本& 补, std::string_view s) {
        using 记录 = 记录类型之<std::tuple_element_t<K, 列表表类型>>;
        std::get<K>(池)[补.下标].*(记录模式<记录>::字段表[补.字段号].文本) = s;
    }

    using 补入法类型 = void (读档器::*)(const 待补文本&, std::string_view);
    static constexpr auto 补入法 = []<size_t... K>(std::index_sequence<K...>) {
        return std::array<补入法类型, 存档列表数>{&读档器::补入<K>...};
    }
    (std::make_index_sequence<存档列表数>{});

    bool 链接(SaveManager& 存档) {
        链接中 = true;
        const 对象位置* 根 = 取用(根号, 对象种类::根);
        if (!根 || !补文本()) return false;
        const 根实例 r = 根们[根->下标];
        const bool 成功 = [&]<size_t... K>(std::index_sequence<K...>) {
            return (链接列表<K>(r.列表号[K], 存档.*(std::get<K>(存档列表表).列表)) && ...);
        }
        (std::make_index_sequence<存档列表数>{});
        if (!成功) return false;
        if (已用个数 == 须用个数) {
            存档.推送次数 = r.推送次数;
            return true;
        }
        // Some object is not part of the save: the lowest such id is named, whatever order the table
        // keeps them in.
        int32_t 多余 = 0;
        对象表.逐个([&](int32_t 号, const 对象位置& 对象) {
            if (!对象.已用 && 对象.种类 != 对象种类::文本 && (多余 == 0 || 号 < 多余)) 多余 = 号;
        });
        if (多余 != 0) return 失败于("对象 ", 多余, " 不属于存档");
        存档.推送次数 = r.推送次数;
        return true;
    }

    // The checks of one list of kind K, the same for every kind, kept in one place: the list and its
    // array exist, match and are used once, the list's items fill the front of its array and each is a
    // record of kind K used once. 依次 says whether the items are every record of the kind in file order.
    bool 查列表(size_t K, int32_t 列表号, size_t 池大小, std::span<const std::pair<int32_t, int32_t>>& 出,
                bool& 依次) {
        if (列表号 == 0) return 列表失败(K, "列表为空引用");
        const 对象位置* 列表位 = 取用(列表号, 对象种类::列表);
        if (!列表位) return false;
        const 列表实例 列表 = 列表们[列表位->下标];
        if (列表.种类 != K) return 列表失败(K, "列表的记录类不符");
        if (列表.数组号 == 0) return 列表失败(K, "列表没有数组");
        const 对象位置* 数组位 = 取用(列表.数组号, 对象种类::数组);
        if (!数组位) return false;
        const 数组实例& 数组 = 数组们[数组位->下标];
        if (数组.种类 != 列表.种类) return 列表失败(K, "数组的元素类不符");
        if (列表.大小 < 0 || 列表.大小 > 数组.长度) return 列表失败(K, "列表大小超出数组");
        // The list's items come first in its array; what lies beyond its size is unused capacity.
        const std::span<const std::pair<int32_t, int32_t>> 元素(元素们.data() + 数组.起, 数组.止 - 数组.起);
        if (元素.size() != static_cast<size_t>(列表.大小)) return 列表失败(K, "列表中有空元素");
        依次 = 元素.size() == 池大小;
        for (size_t k = 0; k < 元素.size(); ++k) {
            const auto [下标, 元素号] = 元素[k];
            if (下标 != static_cast<int32_t>(k)) return 列表失败(K, "列表中有空元素");
            const 对象位置* 记录位 = 取用(元素号, 对象种类::记录);
            if (!记录位) return false;
            if (记录位->记录种类 != K) return 列表失败(K, "记录的类不符");
            依次 = 依次 && 记录位->下标 == k;
        }
        出 = 元素;
        return true;
    }

    [[gnu::noinline, gnu::cold]] bool 列表失败(size_t K, std::string_view 原因) {
        return 失败于(列表名们[K], "：", 原因);
    }

    static constexpr auto 列表名们 = [] {
        std::array<std::string_view, 存档列表数> 名{};
        逐个列表([&](const auto& 项, size_t i) { 名[i] = 项.名称; });
        return 名;
    }();

    template <size_t K, class 记录>
    bool 链接列表(int32_t 列表号, std::vector<记录>& 出) {
        auto& 池K = std::get<K>(池);
        std::span<const std::pair<int32_t, int32_t>> 元素;
        bool 依次 = false;
        if (!查列表(K, 列表号, 池K.size(), 元素, 依次)) return false;
        if (依次) {
            出 = std::move(池K);
            return true;
        }
        // Each record has one place in the graph, so each is moved out once.
        出.clear();
        出.reserve(元素.size());
        for (const auto& [下标, 元素号] : 元素) 出.push_back(std::move(池K[对象表.找(元素号)->下标]));
        return true;
    }
};
}  // namespace

读档结果 读入存档(std::string_view 字节) { return 读档器(字节).读(); }

}  // namespace persistence
