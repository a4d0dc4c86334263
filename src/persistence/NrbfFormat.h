#pragma once

// The parts of the save file's binary format that the writer and the reader share: the record,
// binary and primitive type codes of [MS-NRBF] with the format's own names, and the member names of
// the generic list class.

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "persistence/SaveSchema.h"

namespace persistence::nrbf {

// Record types, binary types and primitive types, with the format's own names and values.
enum 记录类型 : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
};

enum 二进制类型 : uint8_t { Primitive = 0, String = 1, SystemClass = 3, Class = 4 };

enum 基本类型 : uint8_t { Boolean = 1, Int32 = 8, Int64 = 9 };

inline constexpr uint8_t BinaryArraySingle = 0;

constexpr uint8_t 基本类型码(成员类型 t) {
    switch (t) {
        case 成员类型::Int32:
            return Int32;
        case 成员类型::Int64:
            return Int64;
        case 成员类型::Boolean:
            return Boolean;
        case 成员类型::String:
            break;
    }
    return 0;
}

template <class 项>
using 记录类型之 = typename std::decay_t<项>::记录类型;

inline constexpr std::string_view 列表成员名[] = {"_items", "_size", "_version"};

}  // namespace persistence::nrbf
