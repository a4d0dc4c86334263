// Writes real saves as the save fuzzer's starting corpus: an empty game, a small one, one with every
// list filled and a long one; with a second folder, exports holding them as the zip fuzzer's.
// Usage: jinnian_fuzz_seeds <folder> [<export folder>]

#include <cstdio>
#include <fstream>
#include <string>

#include "persistence/DaoChuBao.h"
#include "persistence/Nrbf.h"
#include "persistence/SaveSamples.h"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <folder> [<export folder>]\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const struct {
        const char* name;
        SaveManager save;
    } seeds[] = {
        {"empty.nrbf", SaveManager{}},
        {"small.nrbf", 存档样本::小存档()},
        {"full.nrbf", 存档样本::完整存档()},
        {"long.nrbf", 存档样本::大存档()},
    };
    for (const auto& seed : seeds) {
        std::ofstream out(folder + "/" + seed.name, std::ios::binary);
        out << persistence::写出存档(seed.save);
        if (!out) return 1;
    }
    if (argc == 3) {
        // A life's export and one of every slot, as the game lays them out.
        persistence::导出包 一段, 全部;
        一段.加入("jinnian.txt", "锦年旧梦录 导出包\n版本 1\n内容 一段人生\n");
        一段.加入("save", persistence::写出存档(存档样本::小存档()));
        一段.加入("chronicle", std::string("JNJS\x01\x00\x00\x00\x00\x00", 10));
        全部.加入("jinnian.txt", "锦年旧梦录 导出包\n版本 1\n内容 全部存档\n");
        全部.加入("slot1/save", persistence::写出存档(存档样本::完整存档()));
        全部.加入("slot1/bak1/save", persistence::写出存档(存档样本::小存档()));
        全部.加入("slot1/bak1/ledger", std::string("LEDG\x01\x00", 6));
        全部.加入("profile", std::string("JNCJ\x01\x00\x00\x00\x00", 9));
        for (const auto& [name, pack] : {std::pair{"life.zip", &一段}, {"all.zip", &全部}}) {
            std::ofstream out(std::string(argv[2]) + "/" + name, std::ios::binary);
            out << pack->写出();
            if (!out) return 1;
        }
    }
    return 0;
}
