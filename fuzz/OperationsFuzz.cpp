// libFuzzer target for what a replay file from someone else can make the game do: any registered
// operation with any arguments, in any order, with months passing between them, on a game of its own
// on the replayer's quiet services. A shared replay is played this way, so no operation may crash,
// loop or overflow whatever its arguments; the checks and the applies must refuse what no screen
// could send.

#include <cstring>
#include <string>

#include "core/Game.h"
#include "core/GameUIManager.h"
#include "replay/HuiFangFuWu.h"

namespace {

struct 读者 {
    const uint8_t* p;
    size_t n;
    uint8_t 字节() { return n ? (--n, *p++) : 0; }
    int64_t 数() {
        // Mostly small numbers (ids, options, amounts), sometimes the edges of the range.
        const uint8_t k = 字节();
        switch (k % 8) {
            case 0: return 操作::无数额;
            case 1: return INT64_MAX;
            case 2: return -static_cast<int64_t>(字节());
            case 3: {
                int64_t v = 0;
                for (int i = 0; i < 4; ++i) v = (v << 8) | 字节();
                return v;
            }
            default: return 字节();
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    huifang::回放服务 s("fuzz");
    Game g(s.services());
    g.caoZuoTai.提交(GameUIManager::角色创建操作("赵", "远", 1, 1));
    const auto 名称 = g.caoZuoTai.名称表();
    读者 r{data, size};
    for (int 步 = 0; r.n > 0 && 步 < 200; ++步) {
        const uint8_t 选 = r.字节();
        操作 op;
        op.名称 = std::string(名称[(选 | (r.字节() << 8)) % 名称.size()]);
        const int 个数 = r.字节() % 4;
        for (int i = 0; i < 个数; ++i) op.数.push_back(r.数());
        if (r.字节() % 8 == 0) op.文 = std::string(reinterpret_cast<const char*>(r.p), std::min<size_t>(r.n, 6));
        g.caoZuoTai.提交(op);
        g.每帧更新();
    }
    return 0;
}
