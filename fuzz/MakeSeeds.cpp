// Writes real saves as the fuzzer's starting corpus: an empty game, a small one, one with every list
// filled and a long one. Usage: jinnian_fuzz_seeds <folder>

#include <cstdio>
#include <fstream>
#include <string>

#include "persistence/Nrbf.h"
#include "persistence/SaveSamples.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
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
    return 0;
}
