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
    // Fast-forward stops at this performance: one unpaid court quota away from dismissal (January
    // takes a tenth of it, and what is left at 20 or less is cut to 0).
    static constexpr int32_t 政绩低落线 = 22;
    // Fast-forward stops below this health: one hungry month (12 to 16) or an illness from death's door.
    static constexpr int32_t 健康过低线 = 30;
    // The strip warns earlier, at or below this, while a year of quotas can still be made good.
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
