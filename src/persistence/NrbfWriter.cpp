// Writes the save record in the save file format, the way a .NET formatter lays out its graph.

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "persistence/Nrbf.h"
#include "persistence/NrbfFormat.h"
#include "persistence/SaveSchema.h"

namespace persistence {
namespace {

using namespace nrbf;

// The runs and texts of the every-turn save are a few bytes each, for which a call to memcpy costs more
// than the copy: up to 32 bytes are copied with two loads and two stores, possibly overlapping.
[[gnu::always_inline]] inline void 抄(char* d, const char* s, size_t n) {
    const auto 对 = [&]<size_t W>(std::integral_constant<size_t, W>) {
        char a[W], b[W];
        std::memcpy(a, s, W);
        std::memcpy(b, s + n - W, W);
        std::memcpy(d, a, W);
        std::memcpy(d + n - W, b, W);
    };
    if (n >= 16) {
        if (n > 32) {
            std::memcpy(d, s, n);
        } else {
            对(std::integral_constant<size_t, 16>{});
        }
    } else if (n >= 8) {
        对(std::integral_constant<size_t, 8>{});
    } else if (n >= 4) {
        对(std::integral_constant<size_t, 4>{});
    } else if (n > 0) {
        d[0] = s[0];
        d[n / 2] = s[n / 2];
        d[n - 1] = s[n - 1];
    }
}

// Texts and the pieces made once from the schema, out of line so that each place that writes one does
// not carry its own copy of the copy.
[[gnu::noinline]] char* 放片段(char* p, std::string_view s) {
    抄(p, s.data(), s.size());
    return p + s.size();
}

// A LengthPrefixedString's length: the byte count in 7-bit groups, low group first.
char* 放长度(char* p, size_t n) {
    while (n >= 0x80) {
        *p++ = static_cast<char>(n | 0x80);
        n >>= 7;
    }
    *p++ = static_cast<char>(n);
    return p;
}

// Writes through a bare cursor. Room is made before a run of writes, so no single write checks for
// space. The loops below work on a copy of the cursor of their own, since a byte stored through a char
// pointer could otherwise be the cursor itself and the compiler would reload it after every store.
struct 游标 {
    char* p;

    [[gnu::always_inline]] void 字节(uint8_t b) { *p++ = static_cast<char>(b); }
    // Little-endian in the file, as in memory (the writer requires it, below): one store.
    [[gnu::always_inline]] void 整数32(int32_t v) {
        std::memcpy(p, &v, sizeof v);
        p += sizeof v;
    }
    void 片段(std::string_view s) { p = 放片段(p, s); }
    void 文本(std::string_view s) { p = 放片段(放长度(p, s.size()), s); }
    [[gnu::always_inline]] void 引用(int32_t 号) {
        字节(MemberReference);
        整数32(号);
    }
};

// Grows `b` to hold `n` more bytes after `p`, which may move it; gives back p's place in the new room.
// A growing game grows by half again, so its next saves find the room already there.
[[gnu::noinline]] char* 腾出(std::string& b, char* p, size_t n) {
    const size_t 处 = static_cast<size_t>(p - b.data());
    b.resize(std::max(处 + n, b.size() + b.size() / 2));
    return b.data() + 处;
}

char* 留出(std::string& b, char* p, size_t n) {
    return static_cast<size_t>(b.data() + b.size() - p) >= n ? p : 腾出(b, p, n);
}

constexpr int32_t 根号 = 1;
constexpr int32_t 库号 = 2;
// Ids after the root and the library: the lists, then their arrays, then the records.
constexpr int32_t 首列表号 = 3;
constexpr int32_t 首数组号 = 首列表号 + static_cast<int32_t>(存档列表数);
constexpr int32_t 首记录号 = 首列表号 + 2 * static_cast<int32_t>(存档列表数);

// The most a length prefix takes, and the file's bytes for a string member without its text: the
// record type, the string's id and the prefix.
constexpr size_t 长度前缀上限 = 5;
constexpr size_t 文本成员定长 = 1 + 4 + 长度前缀上限;
// A record after the first of its class: its record type, its id and the first one's id.
constexpr size_t 后续记录头 = 1 + 4 + 4;
// A list's backing array before its references: record type, id, array kind, rank and length.
constexpr size_t 数组头 = 1 + 4 + 1 + 4 + 4;

// A text this long is copied into a handed buffer once, with the values, and not with the rest.
constexpr size_t 长文本字节 = 256;

// A record in the file is its members one after another, each as its bytes in memory (the file is
// little-endian, as every machine the game runs on is) but for its strings. So a record kind is walked
// as a few pieces: a run of members that lie back to back in memory too, copied in one go, or a string.
struct 段 {
    uint32_t 处;  // where the run or the std::string sits in the record
    uint32_t 长;  // the run's bytes; 0 for a string
};

// One record kind as the writer walks it, made from the schema once.
struct 类表 {
    std::string 类信息;  // after the first record's id: class name, member names and types, library
    std::string 数组尾;  // after its array's length: the element class and its library
    std::vector<段> 段表;
    size_t 记录字节 = 0;       // one record's size in memory, the stride of its list
    size_t 定长 = 后续记录头;  // what one record takes at most in the file, its texts' own bytes aside
    size_t 文本段数 = 0;       // its strings, each of which takes an id of its own
};

struct 写出表 {
    // Everything from the stream header to the last list record: it depends only on the schema but
    // for each list's length and the bonus-video counter, whose places are noted.
    std::string 前部;
    std::array<uint32_t, 存档列表数> 长度处{};
    uint32_t 推送次数处 = 0;
    std::array<类表, 存档列表数> 类;
};

struct 名项 {
    std::string_view 名称;
    成员类型 类型;
    uint32_t 处;
};

// The pieces of one kind that are not about its layout in memory, kept out of the template so that
// each kind adds only its own member list.
void 登记类(类表& t, std::string_view 类名, const std::vector<名项>& 项) {
    std::string& s = t.类信息;
    s.resize(长度前缀上限 + 类名.size() + 4 + 项.size() * (长度前缀上限 + 2) + 4);
    for (const auto& f : 项) s.resize(s.size() + f.名称.size());
    游标 w{s.data()};
    w.文本(类名);
    w.整数32(static_cast<int32_t>(项.size()));
    for (const auto& f : 项) w.文本(f.名称);
    for (const auto& f : 项) w.字节(f.类型 == 成员类型::String ? String : Primitive);
    for (const auto& f : 项) {
        if (f.类型 != 成员类型::String) w.字节(基本类型码(f.类型));
    }
    w.整数32(库号);
    s.resize(static_cast<size_t>(w.p - s.data()));

    t.数组尾.resize(1 + 长度前缀上限 + 类名.size() + 4);
    w.p = t.数组尾.data();
    w.字节(Class);
    w.文本(类名);
    w.整数32(库号);
    t.数组尾.resize(static_cast<size_t>(w.p - t.数组尾.data()));

    for (const auto& f : 项) {
        if (f.类型 == 成员类型::String) {
            t.段表.push_back({f.处, 0});
            t.定长 += 文本成员定长;
            ++t.文本段数;
            continue;
        }
        const uint32_t 宽 = f.类型 == 成员类型::Int32 ? 4 : f.类型 == 成员类型::Int64 ? 8 : 1;
        t.定长 += 宽;
        if (!t.段表.empty() && t.段表.back().长 != 0 && t.段表.back().处 + t.段表.back().长 == f.处) {
            t.段表.back().长 += 宽;
        } else {
            t.段表.push_back({f.处, 宽});
        }
    }
}

// Where each member sits, measured on a record of the kind.
template <class 记录>
void 登记(类表& t) {
    const 记录 样{};
    const auto 处 = [&](const void* m) {
        return static_cast<uint32_t>(static_cast<const char*>(m) - reinterpret_cast<const char*>(&样));
    };
    std::vector<名项> 项;
    for (const auto& f : 记录模式<记录>::字段表) {
        const void* m = f.整数     ? static_cast<const void*>(&(样.*f.整数))
                        : f.长整数 ? static_cast<const void*>(&(样.*f.长整数))
                        : f.布尔   ? static_cast<const void*>(&(样.*f.布尔))
                                   : static_cast<const void*>(&(样.*f.文本));
        项.push_back({f.名称, f.类型, 处(m)});
    }
    t.记录字节 = sizeof(记录);
    登记类(t, 记录模式<记录>::类名, 项);
}

写出表 做表() {
    写出表 t;
    std::array<std::string_view, 存档列表数> 成员名{}, 类名{};
    逐个列表([&](const auto& 项, size_t i) {
        using 记录 = 记录类型之<decltype(项)>;
        登记<记录>(t.类[i]);
        成员名[i] = 项.名称;
        类名[i] = 记录模式<记录>::类名;
    });
    std::array<std::string, 存档列表数> 列表类, 数组类;
    size_t 名长 = 存档库名.size() + 存档类名.size() + 推送次数成员名.size();
    for (size_t i = 0; i < 存档列表数; ++i) {
        列表类[i] = 列表类名(类名[i]);
        数组类[i] = 数组类名(类名[i]);
        名长 += 成员名[i].size() + 2 * 列表类[i].size() + 数组类[i].size();
    }
    // Each name with its prefix, and per list the generic list's own members.
    std::string& s = t.前部;
    s.resize(名长 + 存档列表数 * (4 * 长度前缀上限 + 64) + 256);
    游标 w{s.data()};
    w.字节(SerializedStreamHeader);
    w.整数32(根号);
    w.整数32(-1);  // no headers
    w.整数32(1);   // format version 1.0
    w.整数32(0);

    w.字节(BinaryLibrary);
    w.整数32(库号);
    w.文本(存档库名);

    // The root: 24 lists, then the bonus-video counter.
    w.字节(ClassWithMembersAndTypes);
    w.整数32(根号);
    w.文本(存档类名);
    w.整数32(static_cast<int32_t>(存档列表数 + 1));
    for (std::string_view 名 : 成员名) w.文本(名);
    w.文本(推送次数成员名);
    for (size_t i = 0; i < 存档列表数; ++i) w.字节(SystemClass);
    w.字节(Primitive);
    for (const std::string& 名 : 列表类) w.文本(名);
    w.字节(Int32);
    w.整数32(库号);
    for (size_t i = 0; i < 存档列表数; ++i) w.引用(首列表号 + static_cast<int32_t>(i));
    t.推送次数处 = static_cast<uint32_t>(w.p - s.data());
    w.整数32(0);

    // Each list as System.Collections.Generic.List`1 of its record class.
    for (size_t i = 0; i < 存档列表数; ++i) {
        w.字节(SystemClassWithMembersAndTypes);
        w.整数32(首列表号 + static_cast<int32_t>(i));
        w.文本(列表类[i]);
        w.整数32(3);
        for (std::string_view 名 : 列表成员名) w.文本(名);
        w.字节(Class);
        w.字节(Primitive);
        w.字节(Primitive);
        w.文本(数组类[i]);
        w.整数32(库号);
        w.字节(Int32);
        w.字节(Int32);
        w.引用(首数组号 + static_cast<int32_t>(i));
        t.长度处[i] = static_cast<uint32_t>(w.p - s.data());
        w.整数32(0);
        w.整数32(0);  // _version, the list's modification count; nothing reads it
    }
    assert(w.p <= s.data() + s.size());
    s.resize(static_cast<size_t>(w.p - s.data()));
    return t;
}

const 写出表& 表() {
    static const 写出表 t = 做表();
    return t;
}

// The backing arrays of the lists from `从` on, each referring to its records by id (from 号 on),
// into room made for them.
char* 放数组(char* p, const std::array<size_t, 存档列表数>& 数, size_t 从 = 0, int32_t 号 = 首记录号) {
    const 写出表& t = 表();
    游标 w{p};
    for (size_t i = 从; i < 存档列表数; ++i) {
        const auto n = static_cast<int32_t>(数[i]);
        w.字节(BinaryArray);
        w.整数32(首数组号 + static_cast<int32_t>(i));
        w.字节(BinaryArraySingle);
        w.整数32(1);  // rank
        w.整数32(n);
        w.片段(t.类[i].数组尾);
        for (int32_t k = 0; k < n; ++k) w.引用(号++);
    }
    return w.p;
}

// The ids at `处[0]` … `处[n - 1]` from `块` on, moved on by `差`.
void 移号组(char* 块, const uint32_t* 处, size_t n, int32_t 差) {
    if (差 == 0) return;
    for (size_t k = 0; k < n; ++k) {
        int32_t v;
        std::memcpy(&v, 块 + 处[k], sizeof v);
        v += 差;
        std::memcpy(块 + 处[k], &v, sizeof v);
    }
}

}  // namespace

static_assert(std::endian::native == std::endian::little,
              "records are copied into the file as they lie in memory, and the file is little-endian");

// The graph is written the way a .NET formatter writes it: breadth first, every list, array and record
// as a record of its own reached by a MemberReference, strings inline where they are used. Ids are
// handed out in the order objects are met, the library taking id 2 after the root.
std::string_view 存档写出器::写出(const 存档引用& 存档) {
    const 列表组 列表 = 借(存档);
    if (有布局 && !同布局(列表)) 补布局(列表);
    if (!同布局(列表) || !填值(列表, 存档.推送次数, 自有缓冲.data())) 整写(列表, 存档.推送次数);
    return {自有缓冲.data(), 长度};
}

// A buffer that has been out of our hands is written over whole: the writer's own file is copied in
// (runs of sequential stores, where the buffer's old bytes are never looked at) and the values stored
// over it, so its own copy is not touched on the every-turn save. Long texts (a life story grows to
// tens of kilobytes) are left out of the copy, since their bytes are stored with the values anyway.
void 存档写出器::写出到(const 存档引用& 存档, std::string& 缓冲) {
    const 列表组 列表 = 借(存档);
    // A buffer too small for the file is given room to spare: the buffers a storage hands back take
    // turns, and a growing game would otherwise grow each of them again.
    if (有布局 && !同布局(列表)) 补布局(列表);
    if (缓冲.capacity() < 长度) 缓冲.reserve(长度 + 长度 / 4);
    if (同布局(列表)) {
        缓冲.resize(长度);
        char* const 头 = 缓冲.data();
        const char* const 本 = 自有缓冲.data();
        size_t 起 = 0;
        for (const 长文& l : 长文本) {
            const 值片& e = 值片表[l.片];
            const size_t 处 = 块起[l.列] + e.目标;
            std::memcpy(头 + 起, 本 + 起, 处 - 起);
            起 = 处 + e.长;
        }
        std::memcpy(头 + 起, 本 + 起, 长度 - 起);
        if (填值(列表, 存档.推送次数, 头)) return;
    }
    整写(列表, 存档.推送次数);
    if (缓冲.capacity() < 长度) 缓冲.reserve(长度 + 长度 / 4);
    缓冲.assign(自有缓冲.data(), 长度);
}

存档写出器::列表组 存档写出器::借(const 存档引用& 存档) {
    static_assert(std::tuple_size_v<列表组> == 存档列表数);
    列表组 列表{};
    逐个列表([&](const auto& 项, size_t i) {
        const auto 列 = 存档.*(项.引用);
        列表[i] = {reinterpret_cast<const char*>(列.data()), 列.size()};
    });
    return 列表;
}

bool 存档写出器::同布局(const 列表组& 列表) const {
    if (!有布局) return false;
    for (size_t i = 0; i < 存档列表数; ++i) {
        if (列表[i].数 != 大小[i]) return false;
    }
    return true;
}

// The every-turn save of a game whose lists and texts kept their lengths: every place in the file is
// the same, so the values are stored over a file of this layout and nothing else (class information,
// headers, ids, length prefixes) is touched. The values are read from the records the state borrows
// now, never from where the last state's were. False when a text has another byte count, which moves
// everything after it; the file is then to be written whole.
bool 存档写出器::填值(const 列表组& 列表, int32_t 推送次数, char* 头) const {
    const 值片* e = 值片表.data();
    for (size_t i = 0; i < 存档列表数; ++i) {
        const char* const 基 = 列表[i].数据;
        char* const 块 = 头 + 块起[i];
        for (const 值片* const 止 = 值片表.data() + 片起[i + 1]; e != 止; ++e) {
            const char* 源 = 基 + e->源;
            if (e->文本) {
                const auto& s = *reinterpret_cast<const std::string*>(源);
                if (s.size() != e->长) return false;
                源 = s.data();
            }
            抄(块 + e->目标, 源, e->长);
        }
    }
    游标{头 + 推送次数处}.整数32(推送次数);
    return true;
}

// The whole file into the writer's own buffer, noting where each value goes for the saves after it.
void 存档写出器::整写(const 列表组& 列表, int32_t 推送次数) {
    const 写出表& t = 表();
    std::string& b = 自有缓冲;
    有布局 = false;
    size_t 片数 = 0, 记录数 = 0;
    for (size_t i = 0; i < 存档列表数; ++i) {
        片数 += 列表[i].数 * t.类[i].段表.size();
        记录数 += 列表[i].数;
    }
    值片表.resize(片数);
    值片* 片 = 值片表.data();
    长文本.clear();
    记录号处.clear();
    文本号处.clear();

    // The opening part: the root and the lists, then the lists' backing arrays. The part before the
    // arrays is the same for every save but for the lists' lengths and the counter, so once in the
    // buffer it stays there.
    size_t 前段 = t.前部.size();
    for (size_t i = 0; i < 存档列表数; ++i) 前段 += 数组头 + t.类[i].数组尾.size() + 5 * 列表[i].数;
    char* p = 留出(b, b.data(), 前段);
    if (!有前部) std::memcpy(p, t.前部.data(), t.前部.size());
    有前部 = true;
    for (size_t i = 0; i < 存档列表数; ++i) {
        大小[i] = 列表[i].数;
        游标{p + t.长度处[i]}.整数32(static_cast<int32_t>(列表[i].数));
    }
    推送次数处 = t.推送次数处;
    游标{p + 推送次数处}.整数32(推送次数);
    p = 放数组(p + t.前部.size(), 大小);

    // The records: the first of each class carries the member names and types, the others refer to
    // it; their strings take the ids after the last record.
    int32_t 首号 = 首记录号;
    int32_t 文本号 = 首记录号 + static_cast<int32_t>(记录数);
    for (size_t i = 0; i <= 存档列表数; ++i) {
        片起[i] = static_cast<uint32_t>(片 - 值片表.data());
        块起[i] = static_cast<uint32_t>(p - b.data());
        记录号起[i] = static_cast<uint32_t>(记录号处.size());
        文本号起[i] = static_cast<uint32_t>(文本号处.size());
        if (i == 存档列表数) break;
        p = 写记录(b, p, 块起[i], i, 列表[i], 0, 首号, 文本号, 片, 值片表.data(), 记录号处, 文本号处, 长文本);
        首号 += static_cast<int32_t>(列表[i].数);
    }
    assert(片 == 值片表.data() + 值片表.size());
    p = 留出(b, p, 1);
    *p++ = static_cast<char>(MessageEnd);
    长度 = static_cast<size_t>(p - b.data());
    有布局 = true;
}

// Room is made for the list's records without their texts' bytes, and for each text with what may
// follow it in its list.
char* 存档写出器::写记录(std::string& b, char* p, size_t 块, size_t i, const 列表视图& 列, size_t 起,
                         int32_t 首号, int32_t& 文本号, 值片*& 片, const 值片* 片基,
                         std::vector<uint32_t>& 记录号表, std::vector<uint32_t>& 文本号表,
                         std::vector<长文>& 长文本表) const {
    const 类表& k = 表().类[i];
    const char* const 基 = 列.数据;
    const size_t n = 列.数;
    if (起 >= n) return p;
    游标 w{留出(b, p, 5 + k.类信息.size() + (n - 起) * k.定长)};
    const auto 此处 = [&](size_t 后) {
        return static_cast<uint32_t>(static_cast<size_t>(w.p - b.data()) + 后 - 块);
    };
    for (size_t r = 起; r < n; ++r) {
        const size_t 记录 = r * k.记录字节;
        记录号表.push_back(此处(1));
        if (r == 0) {
            w.字节(ClassWithMembersAndTypes);
            w.整数32(首号);
            w.片段(k.类信息);
        } else {
            记录号表.push_back(此处(5));
            w.字节(ClassWithId);
            w.整数32(首号 + static_cast<int32_t>(r));
            w.整数32(首号);
        }
        for (const 段& d : k.段表) {
            const auto 源 = static_cast<uint32_t>(记录 + d.处);
            if (d.长 != 0) {
                *片++ = {源, 此处(0), d.长, false};
                抄(w.p, 基 + 源, d.长);
                w.p += d.长;
                continue;
            }
            const auto& s = *reinterpret_cast<const std::string*>(基 + 源);
            w.p = 留出(b, w.p, s.size() + (n - r) * k.定长);
            文本号表.push_back(此处(1));
            w.字节(BinaryObjectString);
            w.整数32(文本号++);
            w.p = 放长度(w.p, s.size());
            if (s.size() >= 长文本字节)
                长文本表.push_back({static_cast<uint32_t>(i), static_cast<uint32_t>(片 - 片基)});
            *片++ = {源, 此处(0), static_cast<uint32_t>(s.size()), true};
            w.片段(s);
        }
    }
    return w.p;
}

// A list a record longer or shorter moves the ids of every record after it and of every text (texts
// take the ids after the last record), and every byte after it in the file. Each run of lists that
// kept their length is copied from the last layout in one piece, with its tables (which count from
// where each list begins), and only its ids are moved on: a few instructions an id, where writing
// the lists whole cost about one a byte.
void 存档写出器::补布局(const 列表组& 列表) {
    const 写出表& t = 表();
    const std::string& 旧 = 自有缓冲;
    std::string& b = 备用缓冲;
    std::array<size_t, 存档列表数> 新数{};
    size_t 旧记录数 = 0, 新记录数 = 0, 片数 = 0, 首变 = 存档列表数;
    for (size_t i = 0; i < 存档列表数; ++i) {
        新数[i] = 列表[i].数;
        旧记录数 += 大小[i];
        新记录数 += 新数[i];
        片数 += 新数[i] == 大小[i] ? 片起[i + 1] - 片起[i] : 新数[i] * t.类[i].段表.size();
        if (新数[i] != 大小[i] && 首变 == 存档列表数) 首变 = i;
    }
    备用片.resize(片数);
    值片* 片 = 备用片.data();
    备用记录号处.clear();
    备用文本号处.clear();
    备用长文本.clear();

    // The opening part as it stands but for the lists' lengths (the room of the layout before last
    // opens with it already), the arrays before the first list that changed as they are, the rest anew.
    size_t 前段 = t.前部.size(), 同段 = t.前部.size();
    for (size_t i = 0; i < 存档列表数; ++i) {
        前段 += 数组头 + t.类[i].数组尾.size() + 5 * 新数[i];
        if (i < 首变) 同段 += 数组头 + t.类[i].数组尾.size() + 5 * 新数[i];
    }
    char* p = 留出(b, b.data(), 前段);
    if (备用有前部) {
        std::memcpy(p + t.前部.size(), 旧.data() + t.前部.size(), 同段 - t.前部.size());
    } else {
        std::memcpy(p, 旧.data(), 同段);
        备用有前部 = true;
    }
    for (size_t i = 0; i < 存档列表数; ++i) 游标{p + t.长度处[i]}.整数32(static_cast<int32_t>(新数[i]));
    int32_t 号 = 首记录号;
    for (size_t i = 0; i < 首变; ++i) 号 += static_cast<int32_t>(新数[i]);
    p = 放数组(p + 同段, 新数, 首变, 号);

    处表 新片起{}, 新块起{}, 新记录号起{}, 新文本号起{};
    auto 旧首号 = 首记录号, 新首号 = 首记录号;
    auto 旧文本号 = 首记录号 + static_cast<int32_t>(旧记录数),
         新文本号 = 首记录号 + static_cast<int32_t>(新记录数);
    size_t 长文 = 0;  // the next of the last layout's long texts
    for (size_t i = 0; i < 存档列表数;) {
        if (新数[i] != 大小[i]) {
            // The records it had and still has, as they were; those it gained, anew.
            const 类表& k = t.类[i];
            const size_t m = std::min(大小[i], 新数[i]);
            const auto 块 = static_cast<uint32_t>(p - b.data());
            新片起[i] = static_cast<uint32_t>(片 - 备用片.data());
            新块起[i] = 块;
            新记录号起[i] = static_cast<uint32_t>(备用记录号处.size());
            新文本号起[i] = static_cast<uint32_t>(备用文本号处.size());
            if (m > 0) {
                // Up to where record m began: its own id is the (2m)th id noted of the list.
                const uint32_t 长 =
                    m == 大小[i] ? 块起[i + 1] - 块起[i] : 记录号处[记录号起[i] + 2 * m - 1] - 1;
                const auto 记录号数 = static_cast<uint32_t>(2 * m - 1);
                const auto 文本数m = static_cast<uint32_t>(m * k.文本段数);
                const auto 片数m = static_cast<uint32_t>(m * k.段表.size());
                p = 留出(b, p, 长);
                std::memcpy(p, 旧.data() + 块起[i], 长);
                移号组(p, 记录号处.data() + 记录号起[i], 记录号数, 新首号 - 旧首号);
                移号组(p, 文本号处.data() + 文本号起[i], 文本数m, 新文本号 - 旧文本号);
                std::memcpy(片, 值片表.data() + 片起[i], 片数m * sizeof(值片));
                片 += 片数m;
                备用记录号处.insert(备用记录号处.end(), 记录号处.begin() + 记录号起[i],
                                    记录号处.begin() + 记录号起[i] + 记录号数);
                备用文本号处.insert(备用文本号处.end(), 文本号处.begin() + 文本号起[i],
                                    文本号处.begin() + 文本号起[i] + 文本数m);
                for (; 长文 < 长文本.size() && 长文本[长文].列 == i; ++长文) {
                    const uint32_t 第 = 长文本[长文].片 - 片起[i];
                    if (第 < 片数m) 备用长文本.push_back({长文本[长文].列, 第 + 新片起[i]});
                }
                p += 长;
                新文本号 += static_cast<int32_t>(文本数m);
            }
            while (长文 < 长文本.size() && 长文本[长文].列 == i) ++长文;
            p = 写记录(b, p, 块, i, 列表[i], m, 新首号, 新文本号, 片, 备用片.data(), 备用记录号处,
                       备用文本号处, 备用长文本);
            旧首号 += static_cast<int32_t>(大小[i]);
            新首号 += static_cast<int32_t>(新数[i]);
            旧文本号 += static_cast<int32_t>(文本号起[i + 1] - 文本号起[i]);
            ++i;
            continue;
        }
        // The run of lists [i, j) that kept their lengths: its ids all move by the same.
        size_t j = i;
        while (j < 存档列表数 && 新数[j] == 大小[j]) ++j;
        const uint32_t 长 = 块起[j] - 块起[i];
        p = 留出(b, p, 长);
        std::memcpy(p, 旧.data() + 块起[i], 长);
        const auto 移 = static_cast<uint32_t>(p - b.data()) - 块起[i];  // modulo 2^32, as the places are
        const uint32_t 片移 = static_cast<uint32_t>(片 - 备用片.data()) - 片起[i];
        const uint32_t 记录移 = static_cast<uint32_t>(备用记录号处.size()) - 记录号起[i];
        const uint32_t 文本移 = static_cast<uint32_t>(备用文本号处.size()) - 文本号起[i];
        const int32_t 号差 = 新首号 - 旧首号, 文本号差 = 新文本号 - 旧文本号;
        for (size_t k = i; k < j; ++k) {
            新块起[k] = 块起[k] + 移;
            新片起[k] = 片起[k] + 片移;
            新记录号起[k] = 记录号起[k] + 记录移;
            新文本号起[k] = 文本号起[k] + 文本移;
            char* const 块 = b.data() + 新块起[k];
            移号组(块, 记录号处.data() + 记录号起[k], 记录号起[k + 1] - 记录号起[k], 号差);
            移号组(块, 文本号处.data() + 文本号起[k], 文本号起[k + 1] - 文本号起[k], 文本号差);
            旧首号 += static_cast<int32_t>(大小[k]);
            新首号 += static_cast<int32_t>(大小[k]);
        }
        const uint32_t 片数j = 片起[j] - 片起[i];
        if (片数j != 0) std::memcpy(片, 值片表.data() + 片起[i], 片数j * sizeof(值片));
        片 += 片数j;
        备用记录号处.insert(备用记录号处.end(), 记录号处.begin() + 记录号起[i],
                            记录号处.begin() + 记录号起[j]);
        备用文本号处.insert(备用文本号处.end(), 文本号处.begin() + 文本号起[i],
                            文本号处.begin() + 文本号起[j]);
        for (; 长文 < 长文本.size() && 长文本[长文].列 < j; ++长文) {
            备用长文本.push_back({长文本[长文].列, 长文本[长文].片 + 片移});
        }
        const auto 文本数 = static_cast<int32_t>(文本号起[j] - 文本号起[i]);
        旧文本号 += 文本数;
        新文本号 += 文本数;
        p += 长;
        i = j;
    }
    新片起[存档列表数] = static_cast<uint32_t>(片 - 备用片.data());
    新块起[存档列表数] = static_cast<uint32_t>(p - b.data());
    新记录号起[存档列表数] = static_cast<uint32_t>(备用记录号处.size());
    新文本号起[存档列表数] = static_cast<uint32_t>(备用文本号处.size());
    assert(片 == 备用片.data() + 备用片.size());
    p = 留出(b, p, 1);
    *p++ = static_cast<char>(MessageEnd);
    长度 = static_cast<size_t>(p - b.data());
    std::swap(自有缓冲, 备用缓冲);
    std::swap(值片表, 备用片);
    std::swap(记录号处, 备用记录号处);
    std::swap(文本号处, 备用文本号处);
    std::swap(长文本, 备用长文本);
    大小 = 新数;
    片起 = 新片起;
    块起 = 新块起;
    记录号起 = 新记录号起;
    文本号起 = 新文本号起;
}

std::string 写出存档(const SaveManager& 存档) {
    存档写出器 写出器;
    return std::string(写出器.写出(引用存档(存档)));
}

}  // namespace persistence
