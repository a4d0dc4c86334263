// libFuzzer target for the device's achievement profile's reader (see SideFileFuzz.h for what it checks).

#include "SideFileFuzz.h"
#include "achievements/ChengJiuData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ChengJiuData h;
    return 模糊附属(data, size, h);
}
