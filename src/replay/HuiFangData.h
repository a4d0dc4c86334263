#pragma once
// The current life's replay: where it starts (a slot file and the state of the draws) and every
// operation played since, each with the month it was played in, and a fingerprint of each month's end.
// Replaying the operations on a game loaded from the start gives the same game, month by month, so a
// life can be watched again (分享人生) and a test can prove it. Kept in a file beside each slot
// ("replay_N"), written with every save of that slot.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/CaoZuoTai.h"
#include "persistence/SlotSideFile.h"
#include "platform/Random.h"

class Game;

struct 回放 {
    enum class 起点种类 : uint8_t {
        新人生 = 0,  // the life's first state, right after its creation
        读档 = 1,    // a save made before replays were kept: the replay begins where it was loaded
    };
    struct 条目 {
        int32_t 月序 = 0;  // months since the start (0: the start's own month)
        操作 op;
        bool operator==(const 条目&) const = default;
    };
    struct 月末 {
        // Months since the start once it ended (1: the start's own month); the date has moved on.
        int32_t 月序 = 0;
        uint64_t 指纹 = 0;  // the state at its end, in a few numbers (the draws, the date, the purse)
        bool operator==(const 月末&) const = default;
    };
    // Not an operation of the game: the player loaded the slot this replay was saved with, the draws
    // then standing at 数[1..4] (数[0] is the slot). A replayer loads its own game there as the game
    // did and sets the draws likewise; nobody registers the name with 操作台.
    static constexpr std::string_view 读档条目 = "读档";

    起点种类 起点 = 起点种类::新人生;
    std::string 起点存档;                // the slot file the replay starts from
    platform::Random::State 起点随机{};  // the draws' state at the start
    std::string 游戏版本;                // the build that recorded it, to say why another build differs
    std::vector<条目> 条目表;
    std::vector<月末> 月末表;

    int32_t 总月数() const { return 月末表.empty() ? 0 : 月末表.back().月序; }
    bool operator==(const 回放&) const = default;
};

// The file: a magic and a version first; read as untrusted input (bounded counts and lengths). A
// replay with no start (nothing was recorded) is a file too, and reads back as one.
void 写出回放(const 回放& r, std::string& out);
std::optional<回放> 读入回放(std::string_view bytes);
// The same, telling a damaged file from a later game's (较新); `out` is written only when it is read.
persistence::附属结果 读取回放(std::string_view bytes, 回放& out);

// The state at a month's end in one number: the draws, the date, the purse, the health and the
// family's size. Two games that agree on every month's number have, almost surely, played alike.
uint64_t 月末指纹(const Game& g);

class HuiFangData final : public 槽位附属 {
  public:
    explicit HuiFangData(Game& g);
    // Subscribes to the door of operations and to the game's events; once, when the game is built.
    void 接通();

    // False when the game's draws cannot be told (a scripted test double): nothing is recorded.
    bool 记录中() const;
    const 回放& 当前() const { return 当前_; }
    // A replay played back records nothing of its own (its recording is the one it plays).
    void 停止记录();

    // The slot `档号` has been loaded (its bytes `存档`): the replay read with it goes on from here,
    // noting the load; without one (a save from before replays were kept, or a damaged file) a replay
    // begins at this load.
    void 读档后(int32_t 档号, std::string_view 存档);

    // 槽位附属
    std::string_view 文件前缀() const override { return "replay_"; }
    std::string_view 显示名称() const override { return "人生回放"; }
    void 写出到(std::string& out) const override;
    bool 读入(std::string_view bytes) override;
    persistence::附属结果 读取(std::string_view bytes) override;
    bool 可读入(std::string_view bytes) const override;
    void 重置() override;
    uint64_t 变更次数() const override { return 变更_; }
    // A life's replay only grows, and its last bytes carry the newest month's fingerprint of the
    // draws: with its length they tell one save's file from another's without hashing the whole life
    // every month (a century's replay is tens of kilobytes).
    uint64_t 套哈希(std::string_view bytes) const override;

  private:
    void 开始(回放::起点种类 种类, std::string 存档);
    // Months since the start, by the game's date; never behind what was recorded last.
    int32_t 当前月序() const;
    void 追加(const 操作& op);
    void 记月末();
    void 编入条目(int32_t 月, const 操作& op);
    void 编入月末(int32_t 月, uint64_t 指纹);
    void 改变() { ++变更_; }

    Game& g;
    回放 当前_;
    uint64_t 变更_ = 1;
    bool 停止_ = false;
    int64_t 起点绝对月_ = 0;
    int32_t 末月序_ = 0;
    // The file's body kept encoded as it grows (the names in order of first use, the entries, the
    // month ends), so the save of every month copies it rather than encoding the whole life again.
    std::vector<std::string> 名称表_;
    std::map<std::string, uint32_t, std::less<>> 名称号_;
    std::string 条目码_, 月末码_;
    // The file's head (the start, the draws then, the build), encoded at the first write after the
    // start was set: it stays for the whole life.
    mutable std::string 头码_;
    int32_t 条目末月_ = 0, 月末末月_ = 0;
};
