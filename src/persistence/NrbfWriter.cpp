// Writes the save record in the save file format, the way a .NET formatter lays out its graph.

#include <array>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

#include "persistence/Nrbf.h"
#include "persistence/NrbfFormat.h"
#include "persistence/SaveSchema.h"

namespace persistence {
namespace {

using namespace nrbf;

class 写手 {
  public:
    std::string 输出;

    void 字节(uint8_t b) { 输出.push_back(static_cast<char>(b)); }
    void 整数32(int32_t v) { 小端(static_cast<uint32_t>(v), 4); }
    void 整数64(int64_t v) { 小端(static_cast<uint64_t>(v), 8); }
    // LengthPrefixedString: the UTF-8 byte count in 7-bit groups, low group first, then the bytes.
    void 文本(std::string_view s) {
        size_t n = s.size();
        while (n >= 0x80) {
            字节(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        字节(static_cast<uint8_t>(n));
        输出.append(s);
    }
    void 引用(int32_t 号) {
        字节(MemberReference);
        整数32(号);
    }

  private:
    void 小端(uint64_t v, int 字节数) {
        char 缓冲[8];
        for (int i = 0; i < 字节数; ++i) 缓冲[i] = static_cast<char>(v >> (8 * i));
        输出.append(缓冲, static_cast<size_t>(字节数));
    }
};

// The parts of the file that depend only on the schema — class names, member names and types — are
// the bulk of a young game's save. They are put together once and copied in after each object's id.
template <class F>
std::string 预写(F 写) {
    写手 w;
    写(w);
    return std::move(w.输出);
}

constexpr int32_t 库号 = 2;

template <class 记录>
const std::string& 列表类信息() {
    static const std::string 字节 = 预写([](写手& w) {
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
    static const std::string 字节 = 预写([](写手& w) {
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

}  // namespace

// The graph is written the way a .NET formatter writes it: breadth first, every list, array and record
// as a record of its own reached by a MemberReference, strings inline where they are used. Ids are
// handed out in the order objects are met, the library taking id 2 after the root.
std::string 写出存档(const SaveManager& 存档) {
    写手 w;
    // One allocation for the usual file: the fixed part is about 6 KB, a record rarely over 100 bytes.
    size_t 记录数 = 0;
    逐个列表([&](const auto& 项, size_t) { 记录数 += (存档.*(项.列表)).size(); });
    w.输出.reserve(8192 + 记录数 * 100);
    constexpr int32_t 根号 = 1;
    int32_t 下一号 = 3;

    w.字节(SerializedStreamHeader);
    w.整数32(根号);
    w.整数32(-1);  // no headers
    w.整数32(1);   // format version 1.0
    w.整数32(0);

    w.字节(BinaryLibrary);
    w.整数32(库号);
    w.文本(存档库名);

    // The root: 24 lists, then the bonus-video counter.
    static const std::string 根类信息 = 预写([](写手& r) {
        r.文本(存档类名);
        r.整数32(static_cast<int32_t>(存档列表数 + 1));
        逐个列表([&](const auto& 项, size_t) { r.文本(项.名称); });
        r.文本(推送次数成员名);
        逐个列表([&](const auto&, size_t) { r.字节(SystemClass); });
        r.字节(Primitive);
        逐个列表([&](const auto& 项, size_t) { r.文本(列表类名(记录模式<记录类型之<decltype(项)>>::类名)); });
        r.字节(Int32);
        r.整数32(库号);
    });
    w.字节(ClassWithMembersAndTypes);
    w.整数32(根号);
    w.输出.append(根类信息);
    std::array<int32_t, 存档列表数> 列表号{};
    逐个列表([&](const auto&, size_t i) {
        列表号[i] = 下一号++;
        w.引用(列表号[i]);
    });
    w.整数32(存档.推送次数);

    // Each list as System.Collections.Generic.List`1 of its record class.
    std::array<int32_t, 存档列表数> 数组号{};
    逐个列表([&](const auto& 项, size_t i) {
        w.字节(SystemClassWithMembersAndTypes);
        w.整数32(列表号[i]);
        w.输出.append(列表类信息<记录类型之<decltype(项)>>());
        数组号[i] = 下一号++;
        w.引用(数组号[i]);
        w.整数32(static_cast<int32_t>((存档.*(项.列表)).size()));
        w.整数32(0);  // _version, the list's modification count; nothing reads it
    });

    // The lists' backing arrays, exactly as long as the lists.
    std::array<int32_t, 存档列表数> 首记录号{};
    逐个列表([&](const auto& 项, size_t i) {
        const auto& 列表 = 存档.*(项.列表);
        w.字节(BinaryArray);
        w.整数32(数组号[i]);
        w.字节(BinaryArraySingle);
        w.整数32(1);  // rank
        w.整数32(static_cast<int32_t>(列表.size()));
        w.字节(Class);
        w.文本(记录模式<记录类型之<decltype(项)>>::类名);
        w.整数32(库号);
        首记录号[i] = 下一号;
        for (size_t k = 0; k < 列表.size(); ++k) w.引用(下一号++);
    });

    // The records: the first of each class carries the member names and types, the others refer to it.
    逐个列表([&](const auto& 项, size_t i) {
        using 记录 = 记录类型之<decltype(项)>;
        using 模式 = 记录模式<记录>;
        const auto& 列表 = 存档.*(项.列表);
        for (size_t k = 0; k < 列表.size(); ++k) {
            const int32_t 号 = 首记录号[i] + static_cast<int32_t>(k);
            if (k == 0) {
                w.字节(ClassWithMembersAndTypes);
                w.整数32(号);
                w.输出.append(记录类信息<记录>());
            } else {
                w.字节(ClassWithId);
                w.整数32(号);
                w.整数32(首记录号[i]);
            }
            const 记录& r = 列表[k];
            for (const auto& f : 模式::字段表) {
                switch (f.类型) {
                    case 成员类型::Int32:
                        w.整数32(r.*f.整数);
                        break;
                    case 成员类型::Int64:
                        w.整数64(r.*f.长整数);
                        break;
                    case 成员类型::Boolean:
                        w.字节(r.*f.布尔 ? 1 : 0);
                        break;
                    case 成员类型::String:
                        w.字节(BinaryObjectString);
                        w.整数32(下一号++);
                        w.文本(r.*f.文本);
                        break;
                }
            }
        }
    });

    w.字节(MessageEnd);
    return std::move(w.输出);
}

}  // namespace persistence
