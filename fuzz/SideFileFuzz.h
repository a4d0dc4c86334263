#pragma once
// What every side-file target checks: any bytes at all are read, refused as damaged or found to be a
// later game's, without a crash, a leak or undefined behaviour; and a file that is read writes back to
// the very same bytes (a file of today's version; an older one is raised to today's form, which must
// then write back to itself), so a reader accepts only what its writer writes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "persistence/SideFile.h"

// `h` is one holder for every input, as in the game, where a file is read into the holder of the game
// before: what a read leaves behind of an earlier file shows in what it writes back.
template <class Holder>
int 模糊附属(const uint8_t* data, size_t size, Holder& h) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (h.读取(bytes) != persistence::附属结果::已读) return 0;
    const std::string 写回 = h.写出();
    if (写回.substr(0, 6) == bytes.substr(0, 6)) {
        if (写回 != bytes) __builtin_trap();
        return 0;
    }
    if (h.读取(写回) != persistence::附属结果::已读 || h.写出() != 写回) __builtin_trap();
    return 0;
}
