// libFuzzer target for the account book's reader (see SideFileFuzz.h for what it checks). The book
// belongs to a game, so one game is built once and each input is read into its book.

#include "SideFileFuzz.h"
#include "core/Game.h"
#include "support/TestServices.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TestServices s;
    static Game g(s.services());
    return 模糊附属(data, size, g.zhangBenData);
}
