// Writes the save record in the save file format, the way a .NET formatter lays out its graph.

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>

#include "persistence/Nrbf.h"
#include "persistence/NrbfFormat.h"
#include "persistence/SaveSchema.h"

namespace persistence {
namespace {

using namespace nrbf;

// The two writes that are more than a store or two stay out of line, so each of the many places that
// write a text does not carry its own copy; they take and give back the cursor's position, which the
// callers keep in a register.
[[gnu::noinline]] char* 放片段(char* p, std::string_view s) {
    // Most texts of a save are a few characters, which cost less to copy here than a call does.
    if (s.size() <= 16) {
        for (char c : s) *p++ = c;
        return p;
    }
    std::memcpy(p, s.data(), s.size());
    return p + s.size();
}

// LengthPrefixedString: the UTF-8 byte count in 7-bit groups, low group first, then the bytes.
[[gnu::noinline]] char* 放文本(char* p, std::string_view s) {
    size_t n = s.size();
    while (n >= 0x80) {
        *p++ = static_cast<char>(n | 0x80);
        n >>= 7;
    }
    *p++ = static_cast<char>(n);
    return 放片段(p, s);
}

// Writes through a bare cursor. Room for the whole file is made before the first byte, so no single
// write checks for space: the every-turn save is a run of stores and copies. The loops below work on
// a copy of the cursor of their own, since a byte stored through a char pointer could otherwise be
// the cursor itself and the compiler would reload it after every store.
struct 游标 {
    char* p;

    [[gnu::always_inline]] void 字节(uint8_t b) { *p++ = static_cast<char>(b); }
    // Little-endian in the file. On a little-endian machine (every one the game runs on) the value is
    // copied as it is, one store, where the byte loop stays eight stores in the size-optimised web
    // build.
    template <class T>
    [[gnu::always_inline]] void 小端(T u) {
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(p, &u, sizeof u);
        } else {
            for (size_t i = 0; i < sizeof u; ++i) p[i] = static_cast<char>(u >> (8 * i));
        }
        p += sizeof u;
    }
    [[gnu::always_inline]] void 整数32(int32_t v) { 小端(static_cast<uint32_t>(v)); }
    [[gnu::always_inline]] void 整数64(int64_t v) { 小端(static_cast<uint64_t>(v)); }
    void 片段(std::string_view s) { p = 放片段(p, s); }
    void 文本(std::string_view s) { p = 放文本(p, s); }
    [[gnu::always_inline]] void 引用(int32_t 号) {
        字节(MemberReference);
        整数32(号);
    }
};

// The most a length prefix takes, and a string member written in place (type, id, prefix).
constexpr size_t 长度前缀上限 = 5;
constexpr size_t 文本成员定长 = 1 + 4 + 长度前缀上限;

constexpr size_t 成员定长(成员类型 t) {
    switch (t) {
        case 成员类型::Int32:
            return 4;
        case 成员类型::Int64:
            return 8;
        case 成员类型::Boolean:
            return 1;
        case 成员类型::String:
            break;
    }
    return 文本成员定长;
}

// What one record of a kind takes at most, its texts' own bytes aside.
template <class 记录>
constexpr size_t 记录定长() {
    size_t n = 0;
    for (const auto& f : 记录模式<记录>::字段表) n += 成员定长(f.类型);
    return n;
}

template <class 记录>
constexpr bool 有文本() {
    for (const auto& f : 记录模式<记录>::字段表) {
        if (f.类型 == 成员类型::String) return true;
    }
    return false;
}

// Every name the schema writes, added up: the pieces made once below are bounded by it.
constexpr size_t 名称总长 = [] {
    size_t n = 存档类名.size() + 推送次数成员名.size() + 存档库名.size();
    逐个列表([&](const auto& 项, size_t) {
        using 模式 = 记录模式<记录类型之<decltype(项)>>;
        n += 项.名称.size() + 模式::类名.size();
        for (const auto& f : 模式::字段表) n += f.名称.size();
    });
    return n;
}();
// Each name may appear twice (a list class names its record class, and so does its array class), with
// a length prefix; each list class adds the generic list's own name and members.
constexpr size_t 预写上限 = 2 * 名称总长 + 存档列表数 * (2 * 128 + 4 * 长度前缀上限) + 1024;

// The parts of the file that depend only on the schema — class names, member names and types — are
// the bulk of a young game's save. They are put together once and copied in after each object's id.
template <class F>
std::string 预写(F 写) {
    std::string s(预写上限, '\0');
    游标 w{s.data()};
    写(w);
    s.resize(static_cast<size_t>(w.p - s.data()));
    return s;
}

constexpr int32_t 库号 = 2;

template <class 记录>
const std::string& 列表类信息() {
    static const std::string 字节 = 预写([](游标& w) {
        constexpr std::string_view 类名 = 记录模式<记录>::类名;
        w.文本(列表类名(类名));
        w.整数32(3);
        for (std::string_view 名 : 列表成员名) w.文本(名);
        w.字节(Class);
        w.字节(Primitive);
        w.字节(Primitive);
        w.文本(数组类名(类名));
        w.整数32(库号);
        w.字节(Int32);
        w.字节(Int32);
    });
    return 字节;
}

template <class 记录>
const std::string& 记录类信息() {
    static const std::string 字节 = 预写([](游标& w) {
        using 模式 = 记录模式<记录>;
        w.文本(模式::类名);
        w.整数32(static_cast<int32_t>(std::size(模式::字段表)));
        for (const auto& f : 模式::字段表) w.文本(f.名称);
        for (const auto& f : 模式::字段表) w.字节(f.类型 == 成员类型::String ? String : Primitive);
        for (const auto& f : 模式::字段表) {
            if (f.类型 != 成员类型::String) w.字节(基本类型码(f.类型));
        }
        w.整数32(库号);
    });
    return 字节;
}

// Each list's array after its length: the element class and its library.
const std::array<std::string, 存档列表数>& 数组类信息() {
    static const auto 表 = [] {
        std::array<std::string, 存档列表数> t;
        逐个列表([&](const auto& 项, size_t i) {
            t[i] = 预写([](游标& w) {
                w.字节(Class);
                w.文本(记录模式<记录类型之<decltype(项)>>::类名);
                w.整数32(库号);
            });
        });
        return t;
    }();
    return 表;
}

// The root: 24 lists, then the bonus-video counter.
const std::string& 根类信息() {
    static const std::string 字节 = 预写([](游标& w) {
        w.文本(存档类名);
        w.整数32(static_cast<int32_t>(存档列表数 + 1));
        逐个列表([&](const auto& 项, size_t) { w.文本(项.名称); });
        w.文本(推送次数成员名);
        逐个列表([&](const auto&, size_t) { w.字节(SystemClass); });
        w.字节(Primitive);
        逐个列表([&](const auto& 项, size_t) { w.文本(列表类名(记录模式<记录类型之<decltype(项)>>::类名)); });
        w.字节(Int32);
        w.整数32(库号);
    });
    return 字节;
}

// A record's members, unrolled from its table at compile time: no switch on a member's type at run
// time, just its store.
template <class 记录, size_t I>
inline void 写字段(游标& w, const 记录& r, int32_t& 下一号) {
    constexpr const auto& f = 记录模式<记录>::字段表[I];
    if constexpr (f.类型 == 成员类型::Int32) {
        w.整数32(r.*f.整数);
    } else if constexpr (f.类型 == 成员类型::Int64) {
        w.整数64(r.*f.长整数);
    } else if constexpr (f.类型 == 成员类型::Boolean) {
        w.字节(r.*f.布尔 ? 1 : 0);
    } else {
        w.字节(BinaryObjectString);
        w.整数32(下一号++);
        w.文本(r.*f.文本);
    }
}

// The cursor and the id counter are copies of the caller's, so they stay in registers.
template <class 记录, size_t... I>
游标 写成员(游标 w, const 记录& r, int32_t& 下一号出, std::index_sequence<I...>) {
    int32_t 下一号 = 下一号出;
    (写字段<记录, I>(w, r, 下一号), ...);
    下一号出 = 下一号;
    return w;
}

template <class 记录>
constexpr auto 字段序列 = std::make_index_sequence<std::size(记录模式<记录>::字段表)>{};

// A LengthPrefixedString's bytes: the 7-bit groups of its length, then the text.
constexpr size_t 文本字节数(size_t n) {
    size_t k = n + 1;
    for (; n >= 0x80; n >>= 7) ++k;
    return k;
}

template <class 记录, size_t... I>
size_t 文本字节数(const 记录& r, std::index_sequence<I...>) {
    constexpr const auto& 表 = 记录模式<记录>::字段表;
    return ((表[I].类型 == 成员类型::String ? 文本字节数((r.*(表[I].文本)).size()) : 0) + ... + 0);
}

template <class 记录>
constexpr size_t 文本数() {
    size_t n = 0;
    for (const auto& f : 记录模式<记录>::字段表) n += f.类型 == 成员类型::String;
    return n;
}

// One list's backing array in the opening part: its record, then a reference for each element.
template <class 记录>
constexpr size_t 数组字节数(int32_t 元素数) {
    return 15 + 文本字节数(记录模式<记录>::类名.size()) + 4 + static_cast<size_t>(元素数) * 5;
}

// The opening part's exact length for these list lengths, as 写前段 lays it out.
size_t 前段字节数(const 存档写出器::列表大小& 大小) {
    size_t n = 17 + 5 + 文本字节数(存档库名.size()) + 5 + 根类信息().size() + 存档列表数 * 5 + 4;
    逐个列表([&](const auto& 项, size_t i) {
        using 记录 = 记录类型之<decltype(项)>;
        n += 5 + 列表类信息<记录>().size() + 5 + 8 + 数组字节数<记录>(大小[i]);
    });
    return n;
}

// The file's exact length, the opening part `前段长度` long: the buffer is sized to it before the first
// byte, so nothing is cleared that is about to be written over.
size_t 字节数(const 存档引用& 存档, size_t 前段长度) {
    size_t n = 前段长度 + 1;  // MessageEnd
    逐个列表([&](const auto& 项, size_t) {
        using 记录 = 记录类型之<decltype(项)>;
        const auto 列表 = 存档.*(项.引用);
        if (列表.empty()) return;
        // The first record carries its class, the others refer to it; a string member is its type,
        // its id and the text.
        n += 5 + 记录类信息<记录>().size() + (列表.size() - 1) * 9;
        n += 列表.size() * (记录定长<记录>() - 文本数<记录>() * 长度前缀上限);
        if constexpr (有文本<记录>()) {
            for (const 记录& r : 列表) n += 文本字节数(r, 字段序列<记录>);
        }
    });
    return n;
}

constexpr int32_t 根号 = 1;
// Ids after the root and the library: the lists, then their arrays, then the records.
constexpr int32_t 首列表号 = 3;
constexpr int32_t 首数组号 = 首列表号 + static_cast<int32_t>(存档列表数);
constexpr int32_t 首记录号 = 首列表号 + 2 * static_cast<int32_t>(存档列表数);

}  // namespace

static_assert(std::tuple_size_v<存档写出器::列表大小> == 存档列表数);

// The graph is written the way a .NET formatter writes it: breadth first, every list, array and record
// as a record of its own reached by a MemberReference, strings inline where they are used. Ids are
// handed out in the order objects are met, the library taking id 2 after the root.
//
// Everything before the first record (the stream header, the root, the lists and their arrays) depends
// only on how long each list is and on the bonus-video counter, which sits at a fixed place. While the
// lengths stay as they were, that part is left in the buffer as the last save wrote it.
std::string_view 存档写出器::写出(const 存档引用& 存档) {
    // Its own buffer keeps the bound's length, so the next save does not clear it again.
    const size_t n = 写入(存档, 自有缓冲);
    return {自有缓冲.data(), n};
}

void 存档写出器::写出到(const 存档引用& 存档, std::string& 缓冲) { 写入(存档, 缓冲); }

size_t 存档写出器::写入(const 存档引用& 存档, std::string& 缓冲) {
    列表大小 大小{};
    逐个列表([&](const auto& 项, size_t i) { 大小[i] = static_cast<int32_t>((存档.*(项.引用)).size()); });
    if (前段.empty()) {
        写前段(大小);
    } else if (大小 != 前段大小) {
        改前段(大小);
    }
    const size_t 前段长度 = 前段.size();
    const size_t 长度 = 字节数(存档, 前段长度);
    // Sized to the file keeping what it holds (the last file written into it, as a rule), so a game's
    // later saves allocate nothing, clear nothing and find their opening part already there. Its own
    // buffer only ever grows. A buffer too small for the file is given room to spare: the buffers a
    // storage hands back take turns, and a growing game would otherwise grow each of them again.
    if (缓冲.capacity() < 长度) 缓冲.reserve(长度 + 长度 / 4);
    if (缓冲.size() < 长度 || &缓冲 != &自有缓冲) 缓冲.resize(长度);
    if (&缓冲 != &自有缓冲 || !自有前段照旧) {
        // A buffer that has been out of our hands may hold anything, but as a rule it holds a file of
        // ours from a save or two before (as our own does after the lists' lengths changed), whose
        // opening part differs only in the lists' lengths (and the counter's four bytes) and in the
        // arrays after them. The lengths and the counter are put in place; the part before the arrays
        // and the arrays are then each compared and, where they differ, copied whole.
        char* const 头 = 缓冲.data();
        for (uint32_t 处 : 长度处) std::memcpy(头 + 处, 前段.data() + 处, 4);
        std::memcpy(头 + 推送次数处, 前段.data() + 推送次数处, 4);
        const auto 补 = [&](size_t 起, size_t 止) {
            if (std::memcmp(头 + 起, 前段.data() + 起, 止 - 起) != 0)
                std::memcpy(头 + 起, 前段.data() + 起, 止 - 起);
        };
        补(0, 数组处[0]);
        补(数组处[0], 前段长度);
        自有前段照旧 = &缓冲 == &自有缓冲;
    }
    游标{缓冲.data() + 推送次数处}.整数32(存档.推送次数);

    // The records: the first of each class carries the member names and types, the others refer to it.
    游标 w{缓冲.data() + 前段.size()};
    int32_t 首号 = 首记录号;
    int32_t 下一号 = 首记录号;
    for (int32_t n : 大小) 下一号 += n;
    逐个列表([&](const auto& 项, size_t) {
        using 记录 = 记录类型之<decltype(项)>;
        const auto 列表 = 存档.*(项.引用);
        游标 l = w;
        int32_t 号 = 首号;
        for (size_t k = 0; k < 列表.size(); ++k, ++号) {
            if (k == 0) {
                l.字节(ClassWithMembersAndTypes);
                l.整数32(号);
                l.片段(记录类信息<记录>());
            } else {
                l.字节(ClassWithId);
                l.整数32(号);
                l.整数32(首号);
            }
            l = 写成员(l, 列表[k], 下一号, 字段序列<记录>);
        }
        首号 = 号;
        w = l;
    });

    w.字节(MessageEnd);
    assert(static_cast<size_t>(w.p - 缓冲.data()) == 长度);
    return 长度;
}

void 存档写出器::写前段(const 列表大小& 大小) {
    前段.resize(前段字节数(大小));
    游标 w{前段.data()};
    w.字节(SerializedStreamHeader);
    w.整数32(根号);
    w.整数32(-1);  // no headers
    w.整数32(1);   // format version 1.0
    w.整数32(0);

    w.字节(BinaryLibrary);
    w.整数32(库号);
    w.文本(存档库名);

    w.字节(ClassWithMembersAndTypes);
    w.整数32(根号);
    w.片段(根类信息());
    for (size_t i = 0; i < 存档列表数; ++i) w.引用(首列表号 + static_cast<int32_t>(i));
    推送次数处 = static_cast<size_t>(w.p - 前段.data());
    w.整数32(0);  // the counter, written by every save

    // Each list as System.Collections.Generic.List`1 of its record class.
    逐个列表([&](const auto& 项, size_t i) {
        w.字节(SystemClassWithMembersAndTypes);
        w.整数32(首列表号 + static_cast<int32_t>(i));
        w.片段(列表类信息<记录类型之<decltype(项)>>());
        w.引用(首数组号 + static_cast<int32_t>(i));
        长度处[i] = static_cast<uint32_t>(w.p - 前段.data());
        w.整数32(大小[i]);
        w.整数32(0);  // _version, the list's modification count; nothing reads it
    });
    数组处[0] = static_cast<uint32_t>(w.p - 前段.data());
    写数组(大小, 0);
    前段大小 = 大小;
    自有前段照旧 = false;
}

// The lists whose lengths changed have them written anew in their records, which do not move; the
// arrays from the first of them on are written again, since every later array's references and
// place move with it. The part before stays as it was.
void 存档写出器::改前段(const 列表大小& 大小) {
    size_t 起 = 0;
    while (大小[起] == 前段大小[起]) ++起;
    for (size_t i = 起; i < 存档列表数; ++i) 游标{前段.data() + 长度处[i]}.整数32(大小[i]);
    size_t n = 数组处[起];
    逐个列表([&](const auto& 项, size_t i) {
        if (i >= 起) n += 数组字节数<记录类型之<decltype(项)>>(大小[i]);
    });
    前段.resize(n);
    写数组(大小, 起);
    前段大小 = 大小;
    自有前段照旧 = false;
}

// The lists' backing arrays from list `起` on, exactly as long as the lists, where the opening part
// has the first of them.
void 存档写出器::写数组(const 列表大小& 大小, size_t 起) {
    const auto& 尾 = 数组类信息();
    char* const 头 = 前段.data();
    // A plain loop on locals: the cursor, the id and the length stay in registers through the stores.
    游标 w{头 + 数组处[起]};
    int32_t 号 = 首记录号;
    for (size_t i = 0; i < 起; ++i) 号 += 大小[i];
    for (size_t i = 起; i < 存档列表数; ++i) {
        const int32_t n = 大小[i];
        数组处[i] = static_cast<uint32_t>(w.p - 头);
        w.字节(BinaryArray);
        w.整数32(首数组号 + static_cast<int32_t>(i));
        w.字节(BinaryArraySingle);
        w.整数32(1);  // rank
        w.整数32(n);
        w.片段(尾[i]);
        for (int32_t k = 0; k < n; ++k) w.引用(号++);
    }
    assert(static_cast<size_t>(w.p - 头) == 前段.size());
}

std::string 写出存档(const SaveManager& 存档) {
    存档写出器 写出器;
    return std::string(写出器.写出(引用存档(存档)));
}

}  // namespace persistence
