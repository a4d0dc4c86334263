#pragma once
// The reminder strip under the main screen's header: what needs the player now, each item a button
// that opens the screen dealing with it. Every item is read straight from the records that decide it
// (the grain against the household's need, the disease list, the unpaid tax, the county), so it comes
// up and goes away with the state itself and never by reading the log back.

#include <array>
#include <cstdint>
#include <string_view>

class Game;

class TiXingManager {
  public:
    explicit TiXingManager(Game& g) : g(g) {}

    struct 提醒项 {
        std::string_view 按钮名;  // the operation the button calls: the screen it opens
        std::string_view 文字;    // the caption, a few words
        std::string_view 说明;    // what a screen reader says: the reminder and where the tap goes
        bool (*条件)(const Game&);
        void (*打开)(Game&);
    };
    static const std::array<提醒项, 10>& 提醒表();

    // The warning lines, shared with the header's colours. Health or mood below 40 is two or three
    // hungry or feverish months from death (the fast-forward's own floor is the same 40).
    static constexpr int32_t 健康警戒线 = 40;
    static constexpr int32_t 心情警戒线 = 40;
    // Corruption at or above this starts eating the county's stores; dismissal comes at 80.
    static constexpr int32_t 贪腐过高线 = 60;
    // Public support at or below this is one year of 高税 (−30) away from dismissal at 10.
    static constexpr int32_t 民心低落线 = 40;
    // Performance at or below this is one unpaid court quota from dismissal: the January penalty
    // sends 20 or less to 0.
    static constexpr int32_t 政绩微薄线 = 30;

    static bool 健康堪忧(const Game& g);
    static bool 心情郁结(const Game& g);

    // Once per frame while the main screen is up. Rebuilds the strip only when the set of items
    // changed, so an idle frame touches nothing.
    void 刷新提醒区();
    // The items up now, as a bit per entry of the table.
    uint32_t 当前提醒() const;

    // The grain lasts this many whole months at the household's present need (the header's figure).
    static int64_t 粮食可用月数(const Game& g);
    static bool 粮食不足下月(const Game& g);

  private:
    Game& g;
    uint32_t 已显示 = 0;
};
