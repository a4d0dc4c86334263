// libFuzzer target for the chronicle's reader (see SideFileFuzz.h for what it checks).

#include "SideFileFuzz.h"
#include "chronicle/JiaShiData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static JiaShiData h;
    return 模糊附属(data, size, h);
}
