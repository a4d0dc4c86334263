// The classes a save file may hold, from the schema: each one's members as the file describes them,
// its member names as the file writes them, and how its name and its members' class names are known.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "persistence/NrbfFormat.h"
#include "persistence/NrbfReader_Shared.h"
#include "persistence/SaveSchema.h"

namespace persistence::reading {
namespace {

using namespace nrbf;

// Built from the schema's field table in its own order, so a change there reaches the reader
// without an edit here.
template <class 记录>
constexpr auto 记录成员表() {
    constexpr auto& 表 = 记录模式<记录>::字段表;
    std::array<期望成员, std::size(表)> 成员{};
    for (size_t i = 0; i < 成员.size(); ++i) {
        const bool 文本 = 表[i].类型 == 成员类型::String;
        成员[i] = {表[i].名称, 文本 ? String : Primitive, 基本类型码(表[i].类型)};
    }
    return 成员;
}

template <class 记录>
inline constexpr auto 记录成员 = 记录成员表<记录>();

constexpr auto 根成员 = [] {
    std::array<期望成员, 存档列表数 + 1> 成员{};
    // The index i is stored as the kind, which ties the member to 记录类名们[i] when its class name is
    // checked. The counter takes the slot after the last list.
    逐个列表([&](const auto& 项, size_t i) { 成员[i] = {项.名称, SystemClass, 0, 所指::列表类, i}; });
    成员[存档列表数] = {推送次数成员名, Primitive, Int32};
    return 成员;
}();

constexpr auto 列表成员们 = [] {
    std::array<std::array<期望成员, 3>, 存档列表数> 表{};
    for (size_t i = 0; i < 存档列表数; ++i) {
        表[i] = {{{列表成员名[0], Class, 0, 所指::数组类, i},
                  {列表成员名[1], Primitive, Int32},
                  {列表成员名[2], Primitive, Int32}}};
    }
    return 表;
}();

template <size_t... I>
constexpr auto 记录成员们之(std::index_sequence<I...>) {
    using 表类型 = decltype(存档列表表);
    // Record kinds differ in member count, so spans stand in for their arrays. They point at the
    // 记录成员 variables, which have static storage and outlive every caller.
    return std::array<std::span<const 期望成员>, 存档列表数>{
        std::span<const 期望成员>(记录成员<typename std::tuple_element_t<I, 表类型>::记录类型>)...};
}
constexpr auto 记录成员们 = 记录成员们之(std::make_index_sequence<存档列表数>{});

constexpr auto 记录类名们 = [] {
    std::array<std::string_view, 存档列表数> 名{};
    逐个列表([&](const auto& 项, size_t i) { 名[i] = 记录模式<记录类型之<decltype(项)>>::类名; });
    return 名;
}();

// Whether s is 列表类名(记录类名) or 数组类名(记录类名), without building either.
bool 是列表类名(std::string_view s, std::string_view 记录类名) {
    constexpr std::string_view 前缀 = "System.Collections.Generic.List`1[[";
    // This length test must come first: it keeps the index and every substr below within s. For a
    // ten-character record class the prefix takes 35, the comma sits at 45 and the library name
    // starts at 46.
    if (s.size() != 前缀.size() + 记录类名.size() + 1 + 存档库名.size() + 2) return false;
    const size_t 库处 = 前缀.size() + 记录类名.size() + 1;
    return s.substr(0, 前缀.size()) == 前缀 && s.substr(前缀.size(), 记录类名.size()) == 记录类名 &&
           s[库处 - 1] == ',' && s.substr(库处, 存档库名.size()) == 存档库名 &&
           s.substr(库处 + 存档库名.size()) == "]]";
}

bool 是数组类名(std::string_view s, std::string_view 记录类名) {
    return s.size() == 记录类名.size() + 2 && s.substr(0, 记录类名.size()) == 记录类名 &&
           s.substr(记录类名.size()) == "[]";
}

}  // namespace

// The kind indexes the tables unchecked, so it must be below 存档列表数; the root ignores it.
std::span<const 期望成员> 成员之(类身份 c) {
    switch (c.层) {
        case 层级::根:
            return 根成员;
        case 层级::列表:
            return 列表成员们[c.种类];
        case 层级::记录:
            return 记录成员们[c.种类];
    }
    return {};
}

std::string_view 成员名块(类身份 c) {
    static const auto 块们 = [] {
        // Slot 0 is the root, then come the lists, then the records: with three lists, slots 1 to
        // 3 and 4 to 6. The blocks are built on the first call and kept, so the returned views
        // stay valid.
        std::array<std::string, 1 + 2 * 存档列表数> 块;
        auto 写 = [](std::string& 出, std::span<const 期望成员> 成员) {
            for (const 期望成员& m : 成员) {
                // Seven bits a byte, low group first, the top bit meaning more follow: 200 gives
                // C8 01. The test sits after the write so that a length of 0 still yields one
                // byte.
                for (size_t n = m.名称.size();; n >>= 7) {
                    出 += static_cast<char>(n >= 0x80 ? (n & 0x7F) | 0x80 : n);
                    if (n < 0x80) break;
                }
                出 += m.名称;
            }
        };
        写(块[0], 根成员);
        for (size_t i = 0; i < 存档列表数; ++i) {
            写(块[1 + i], 列表成员们[i]);
            写(块[1 + 存档列表数 + i], 记录成员们[i]);
        }
        return 块;
    }();
    switch (c.层) {
        case 层级::根:
            return 块们[0];
        case 层级::列表:
            return 块们[1 + c.种类];
        case 层级::记录:
            return 块们[1 + 存档列表数 + c.种类];
    }
    return {};
}

// Anything but 列表类 is taken as an array, so m must not be a primitive or string member.
bool 类名相符(std::string_view s, const 期望成员& m) {
    if (m.类名 == 所指::列表类) return 是列表类名(s, 记录类名们[m.种类]);
    return 是数组类名(s, 记录类名们[m.种类]);
}

std::optional<类身份> 找类(std::string_view 名称) {
    if (名称 == 存档类名) return 类身份{层级::根};
    // The first matching kind wins. An array class name matches nothing here and gives nullopt.
    for (size_t i = 0; i < 存档列表数; ++i) {
        if (名称 == 记录类名们[i]) return 类身份{层级::记录, i};
        if (是列表类名(名称, 记录类名们[i])) return 类身份{层级::列表, i};
    }
    return std::nullopt;
}

}  // namespace persistence::reading
