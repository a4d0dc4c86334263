// libFuzzer target for the save-file reader: any bytes at all must be read or refused without a
// crash, a leak or undefined behaviour. A file that is accepted must also write back to bytes that
// read again and write to the very same bytes, so what the reader accepts is a real save.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "persistence/Nrbf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const persistence::读档结果 读 =
        persistence::读入存档(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!读) return 0;
    const std::string 写回 = persistence::写出存档(*读.存档);
    const persistence::读档结果 再读 = persistence::读入存档(写回);
    if (!再读 || persistence::写出存档(*再读.存档) != 写回) __builtin_trap();
    return 0;
}
