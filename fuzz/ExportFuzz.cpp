// libFuzzer target for the export's zip reader: any bytes at all must be read or refused without a
// crash, a leak or undefined behaviour. A pack that is accepted must write back to the very bytes it
// was read from (a file whose CRC is wrong included), so the reader takes only the form our writer
// makes, and nothing it accepts can mean two things.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "persistence/DaoChuBao.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto 包 = persistence::导出包::读入(bytes);
    if (!包) return 0;
    if (包->写出() != bytes) __builtin_trap();
    for (const auto& f : 包->文件()) {
        if (!persistence::导出包::名称可用(f.名称) || 包->查找(f.名称) != &f) __builtin_trap();
    }
    return 0;
}
