// The family tree's layout over varied trees, damaged ones included: rings of parents, links to
// nobody, many wives, many roots born in the same month.

#include <gtest/gtest.h>

#include "chronicle/ZuPuLayout.h"
#include "platform/Random.h"

namespace {

// A tree of n people, each link drawn from earlier people, from anyone (rings), or pointing nowhere.
std::vector<族人属性> 随机族人(platform::PortableRandom& r, int32_t n) {
    std::vector<族人属性> 人(static_cast<size_t>(n));
    const auto 链 = [&](int32_t i) -> int32_t {
        switch (r.range(0, 10)) {
            case 0:
                return static_cast<int32_t>(r.range(-2, n + 3));  // anyone, or nobody that exists
            case 1:
            case 2:
            case 3:
            case 4:
                return i > 0 ? static_cast<int32_t>(r.range(1, i + 1)) : 0;
            default:
                return 0;
        }
    };
    for (int32_t i = 0; i < n; ++i) {
        auto& p = 人[static_cast<size_t>(i)];
        p.序号 = r.range(0, 20) == 0 ? static_cast<int32_t>(r.range(0, 3)) : i + 1;
        p.出生年份 = 1662 + static_cast<int32_t>(r.range(0, 5));
        p.出生月份 = static_cast<int32_t>(r.range(1, 3));
        p.父 = 链(i);
        p.母 = r.range(0, 3) == 0 ? 链(i) : 0;
        p.夫 = r.range(0, 4) == 0 ? 链(i) : 0;
        p.前任 = r.range(0, 6) == 0 ? 链(i) : 0;
    }
    return 人;
}

uint64_t 指纹(const 谱图& g) {
    uint64_t h = 1469598103934665603ull;
    const auto 入 = [&](const void* p, size_t n) {
        for (size_t i = 0; i < n; ++i) h = (h ^ static_cast<const uint8_t*>(p)[i]) * 1099511628211ull;
    };
    for (double v : g.x) 入(&v, sizeof v);
    for (double v : g.y) 入(&v, sizeof v);
    for (int32_t v : g.世) 入(&v, sizeof v);
    for (const auto& l : g.线) {
        for (double v : {l.x1, l.y1, l.x2, l.y2}) 入(&v, sizeof v);
        入(&l.类, sizeof l.类);
    }
    for (double v : {g.宽, g.高}) 入(&v, sizeof v);
    入(&g.世数, sizeof g.世数);
    return h;
}

// What the layout drew for these trees before it was made linear (a digest of every position and
// line, bit for bit): the quicker layout must draw every one of them the same.
constexpr uint64_t 旧图每百[] = {
    0xbe44f8af85bb6e69ull, 0x153fdf1132d2bff0ull, 0xfd9617b54d2ba268ull, 0x997f1b63ae20836full,
    0x69a84c19e8250624ull, 0x13e0ce669fc43a69ull, 0x825a1b4b1a4d6bf7ull, 0xd00993e43d814473ull,
    0x5f0e0a1443d5c029ull, 0x8c641561d4473fb5ull, 0x57f3591071e9722aull, 0xf59cc014419b2ad2ull,
    0xdd425dbaf8caac19ull, 0x193f560172ffed43ull, 0x7f4e9470bbf59020ull, 0x3328215a184e0808ull,
    0xdea6a59e7f796752ull, 0xd03c22a4e6e1867cull, 0x40438c3ececd43fbull, 0x498fce5919433a4dull,
    0x6890836ab2abddf0ull, 0x1037baf2615727d9ull, 0xfbe82cca7726a64bull, 0xeb169da311d24e68ull,
    0x8586b989b19a34fbull, 0x30cab5f3fe39ab21ull, 0xb25bae3629fcdf5ull,  0xaac08694e045cdb2ull,
    0xb6087dc6e0bded20ull, 0x3348f56953ef21aull};
constexpr uint64_t 旧图形状[] = {0xebcab60c87c19137ull, 0x20df13013422110eull, 0x676315e6030b7d08ull,
                                 0xffc5c25e750cc402ull};

TEST(ZuPuLayoutTest, VariedTreesAreLaidOutAsTheyAlwaysWere) {
    platform::PortableRandom r(41);
    uint64_t 组 = 0;
    for (int round = 0; round < 3000; ++round) {
        const auto n = static_cast<int32_t>(round < 2900 ? r.range(0, 40) : r.range(200, 1500));
        组 = 组 * 31 + 指纹(排布族谱(随机族人(r, n)));
        if (round % 100 == 99) {
            EXPECT_EQ(组, 旧图每百[round / 100]) << "rounds " << round - 99 << " to " << round;
            组 = 0;
        }
    }
    // Shapes the random trees rarely make: one long ring, a ring with long tails, a head of a
    // hundred wives, a long line of heads.
    std::vector<族人属性> 环(500), 尾(600), 妻(101), 线(800);
    for (int32_t i = 0; i < 500; ++i) 环[static_cast<size_t>(i)].父 = (i + 7) % 500 + 1;
    for (int32_t i = 0; i < 600; ++i) 尾[static_cast<size_t>(i)].父 = i < 300 ? (i + 1) % 300 + 1 : 600 - i;
    for (int32_t i = 1; i < 101; ++i) 妻[static_cast<size_t>(i)].夫 = 1;
    for (int32_t i = 1; i < 800; ++i) 线[static_cast<size_t>(i)].前任 = i;
    size_t k = 0;
    for (const auto* t : {&环, &尾, &妻, &线}) EXPECT_EQ(指纹(排布族谱(*t)), 旧图形状[k++]) << "shape " << k;
}

}  // namespace
