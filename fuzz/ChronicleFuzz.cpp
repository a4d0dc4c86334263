// libFuzzer target for the chronicle's reader (see SideFileFuzz.h for what it checks), and for the
// hash a set file names it by: any bytes are hashed without a fault, and the hash the holder keeps
// part by part of the file it writes is the hash of those bytes alone.

#include "SideFileFuzz.h"
#include "chronicle/JiaShiData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static JiaShiData h;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const uint64_t 哈希 = h.套哈希(bytes);
    模糊附属(data, size, h);
    const std::string 写出 = h.写出();
    if (h.写时套哈希(写出, h.变更次数()) != h.套哈希(写出)) __builtin_trap();
    if (写出 == bytes && 哈希 != h.套哈希(写出)) __builtin_trap();
    return 0;
}
