#pragma once
// What the save reader's files share: the classes a save file may hold, as the reader expects them,
// and the strict UTF-8 check every text passes.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "persistence/NrbfFormat.h"

namespace persistence::reading {

// What one member of an expected class looks like in the file. The tables behind these are built at
// compile time from the schema, so checking a file costs no set-up.
enum class 所指 : uint8_t { 无, 列表类, 数组类 };

struct 期望成员 {
    std::string_view 名称;
    uint8_t 二进制 = nrbf::Primitive;
    uint8_t 基本 = 0;      // for Primitive
    所指 类名 = 所指::无;  // for SystemClass and Class: the list or array class of kind 种类
    size_t 种类 = 0;
};

enum class 层级 : uint8_t { 根, 列表, 记录 };

struct 类身份 {
    层级 层;
    size_t 种类 = 0;  // which list of the save record
};

// The members the class must have, in the file's order.
std::span<const 期望成员> 成员之(类身份 c);

// A class's member names as the file holds them, each a LengthPrefixedString, one after another.
std::string_view 成员名块(类身份 c);

// Whether s names the list or array class that m, a member of class type, expects.
bool 类名相符(std::string_view s, const 期望成员& m);

// The save's own class, one of its record classes or the list class of one.
std::optional<类身份> 找类(std::string_view 名称);

// Eight bytes read as one number, the first byte lowest, whatever the machine's byte order.
inline uint64_t 小端值(uint64_t 读入) {
    if constexpr (std::endian::native == std::endian::little) {
        return 读入;
    } else {
        uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v |= ((读入 >> (8 * i)) & 0xFF) << (8 * (7 - i));
        return v;
    }
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF. The game's texts are Chinese
// mixed with ASCII markup and digits, so a run of bytes is checked as a whole when it holds only ASCII
// and three-byte characters: every lead byte (11xxxxxx) must lead a three-byte one (1110xxxx), and the
// continuation bytes (10xxxxxx) must be exactly the two after each lead, carried over into the next
// run where a character straddles them. Leads E0 and ED, whose next byte needs a closer look, and
// every other form go through the general check one character at a time.
//
// The bytes from s up to 可读末 may be read (the rest of the file the text sits in): the last few bytes of
// a text are then loaded as a whole sixteen with what lies past the text zeroed. A character cut short
// by the end still lacks its continuation bytes inside those sixteen, so the zeros cannot hide it.
bool 是合法UTF8(std::string_view s, const char* 可读末);

}  // namespace persistence::reading
