// libFuzzer target for the set file's reader: any bytes are read or refused without a crash, a leak or
// undefined behaviour; a file of today's version that reads writes back to the very same bytes, and one
// of the first version names the same files once written in today's.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "persistence/SlotBackups.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    uint16_t 版本 = 0;
    const auto 名单 = SlotBackups::读取套(bytes, &版本);
    if (!名单) return 0;
    std::string 写回;
    SlotBackups::写出套文件(写回, *名单);
    if (版本 == SlotBackups::套版本) {
        if (写回 != bytes) __builtin_trap();
        return 0;
    }
    uint16_t 又 = 0;
    const auto 再读 = SlotBackups::读取套(写回, &又);
    if (!再读 || 又 != SlotBackups::套版本 || *再读 != *名单) __builtin_trap();
    return 0;
}
