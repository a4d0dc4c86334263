// libFuzzer target for the fast-forward stop rules' reader (see SideFileFuzz.h for what it checks).

#include "SideFileFuzz.h"
#include "fastforward/KuaiJinSheZhi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static KuaiJinSheZhi h;
    return 模糊附属(data, size, h);
}
