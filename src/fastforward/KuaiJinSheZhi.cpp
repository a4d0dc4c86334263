#include "fastforward/KuaiJinSheZhi.h"

#include "persistence/SideFile.h"

namespace {
constexpr std::string_view 魔数 = "FFWD";
constexpr uint16_t 版本 = 2;  // the form written below

// Version 1, the first: the eight switches, then the two thresholds.
void 读第一版(persistence::附属读入& r, 快进设置& s) {
    for (bool* b : {&s.健康心情, &s.铜钱, &s.粮食, &s.家族大事, &s.科举, &s.赋税, &s.新年, &s.年度报告})
        *b = r.真假();
    s.健康心情下限 = static_cast<int32_t>(r.整数(0, 100));
    s.铜钱下限 = r.整数(0, INT64_MAX);
}

// Version 2: version 1, then the switches of the career, low health and hunger.
void 读第二版(persistence::附属读入& r, 快进设置& s) {
    读第一版(r, s);
    for (bool* b : {&s.贪腐, &s.民心, &s.政绩, &s.健康过低, &s.断粮}) *b = r.真假();
}

// A version-1 file knew nothing of those rules: they start at their defaults, as for a new player.
void 升至第二版(快进设置& s) {
    const 快进设置 默认;
    s.贪腐 = 默认.贪腐;
    s.民心 = 默认.民心;
    s.政绩 = 默认.政绩;
    s.健康过低 = 默认.健康过低;
    s.断粮 = 默认.断粮;
}
}  // namespace

void KuaiJinSheZhi::写出到(std::string& out) const {
    persistence::附属写出 w(std::move(out), 魔数, 版本);
    const auto& s = 设置;
    for (bool b : {s.健康心情, s.铜钱, s.粮食, s.家族大事, s.科举, s.赋税, s.新年, s.年度报告}) w.真假(b);
    w.整数(s.健康心情下限);
    w.整数(s.铜钱下限);
    for (bool b : {s.贪腐, s.民心, s.政绩, s.健康过低, s.断粮}) w.真假(b);
    out = std::move(w).取出();
}

persistence::附属结果 KuaiJinSheZhi::读取(std::string_view bytes) {
    using persistence::附属结果;
    persistence::附属读入 r(bytes, 魔数);
    if (r.较新(版本)) return 附属结果::较新;
    快进设置 s;
    // Each version has its reader; an older file is then raised a step at a time to today's form.
    switch (r.version()) {
        case 1:
            读第一版(r, s);
            break;
        case 2:
            读第二版(r, s);
            break;
        default:
            return 附属结果::损坏;
    }
    if (r.version() < 2) 升至第二版(s);
    if (!r.完整()) return 附属结果::损坏;
    设置 = s;
    return 附属结果::已读;
}

bool KuaiJinSheZhi::可读入(std::string_view bytes) const { return 另读可读入<KuaiJinSheZhi>(bytes); }
