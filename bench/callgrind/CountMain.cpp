// The driver bench/count runs under callgrind: a fixed number of months played on one game with the
// game's own random engine, counting instructions only inside the parts measured. Instruction counts
// hold still on a loaded machine where a clock does not, so the every-turn work is budgeted in them.
//
// Each figure is one callgrind dump named after it; bench/count divides it by the months it covers.
// Out of the count: the household's rest every six months (as in the timed benchmarks) and the
// century played between the two decades measured.

#include <valgrind/callgrind.h>

#include <cstdio>

#include "../BenchGame.h"
#include "core/TimeManager.h"
#include "persistence/CunDangManager.h"

namespace {

constexpr int 测月数 = 120;  // months counted per figure

// Plays `月数` months without counting them, saving every month as a player's game does.
void 玩(Game& g, int 月数, int& 回合) {
    for (int m = 0; m < 月数; ++m) {
        g.timeManager.完成回合();
        if (++回合 % 6 == 0) bench::六月一歇(g);
    }
}

// `测月数` months, each counted twice: its bare turn (the automatic save off) and then the month's
// automatic save made straight after it, so the save sees exactly one month's changes. A dump per
// month and part; the first year's saves are named apart from the rest of the decade's.
void 测(Game& g, int& 回合, const char* 回合名, const char* 首年存档名, const char* 存档名) {
    auto& 自动存档 = *g.cunDangManager.自动存档选择框;
    const int 原 = 自动存档.selected();
    自动存档.choose(0);
    CALLGRIND_ZERO_STATS;
    for (int m = 0; m < 测月数; ++m) {
        CALLGRIND_TOGGLE_COLLECT;
        g.timeManager.完成回合();
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS_AT(回合名);
        CALLGRIND_TOGGLE_COLLECT;
        g.cunDangManager.游戏中自动存档();
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS_AT(m < 12 ? 首年存档名 : 存档名);
        if (++回合 % 6 == 0) bench::六月一歇(g);
    }
    自动存档.choose(原);
}

}  // namespace

int main() {
    bench::基准服务 s;
    Game g(s.services());
    bench::新游戏(g);
    int 回合 = 0;
    测(g, 回合, "bare_turn_decade1", "save_year1", "save_decade1");
    // On to the second century: the rest of a hundred years of play, saving every month.
    玩(g, 100 * 12 - 测月数, 回合);
    测(g, 回合, "bare_turn_century", "save_year101", "save_decade101");
    if (!g.playerData.获取玩家状态()) {
        std::fprintf(stderr, "the player died during the run\n");
        return 1;
    }
    std::printf("months %d, save file %zu bytes\n", 回合,
                s.s.storage.read(g.cunDangManager.存档路径(g.cunDangManager.操作档号)).value_or("").size());
    return 0;
}
