// libFuzzer target for the life's replay reader (see SideFileFuzz.h for what it checks). The replay
// belongs to a game, so one game is built once and each input is read into its holder; the start's
// slot file inside it goes through the save's own reader.

#include "SideFileFuzz.h"
#include "core/Game.h"
#include "support/TestServices.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TestServices s;
    static Game g(s.services());
    return 模糊附属(data, size, g.huiFangData);
}
