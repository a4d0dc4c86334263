#pragma once
// Plays a recorded life on a game of its own, on quiet services (storage in memory, a clock nobody
// advances, no videos, no sign-in), so watching a life never touches the player's game or saves.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "replay/HuiFangData.h"

class Game;

class 回放器 {
  public:
    explicit 回放器(回放 r);
    ~回放器();
    回放器(const 回放器&) = delete;
    回放器& operator=(const 回放器&) = delete;

    // False when the start could not be loaded (a damaged or foreign file): nothing can be shown.
    bool 可用() const;
    int32_t 总月数() const;
    // Months played so far from the start.
    int32_t 当前月() const;
    // Plays on to month m (from the start again when m lies behind); stops at a divergence.
    void 前往(int32_t m);
    // Everything recorded, the last month's own operations too: the life as it was when saved
    // (前往 stops as its month begins). Stops at a divergence.
    void 到结尾();
    // One month on; false at the end or at a divergence.
    bool 前进一月();
    // The first month whose end differs from the recording (another build's rules), if any.
    std::optional<int32_t> 分歧月() const;
    // The replayed game, for showing what it holds; never to be changed from outside.
    Game& 游戏();
    // The slot file of the game as it stands now, and the replay up to now (for 从此处继续).
    std::string 当前存档() const;
    回放 截至当前() const;

  private:
    struct 内部;
    std::unique_ptr<内部> d_;
};
