// libFuzzer target for the family treasures' reader (see SideFileFuzz.h for what it checks).

#include "SideFileFuzz.h"
#include "achievements/ZhenBaoData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ZhenBaoData h;
    return 模糊附属(data, size, h);
}
