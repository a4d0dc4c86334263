#pragma once
// What a player does to the game, as a value: the operation's name (the name its button carries) and
// its arguments, read from the screen when the button is pressed. Every operation goes in through one
// door, 操作台::提交, which checks it (refusing with the notice the player has always seen), tells the
// listeners (the life's replay, fast-forward) and applies it. A confirm prompt holds the operation it
// was opened for, so nothing is read from the screen again after it. The platform's later answers (a
// journey's arrival, a sponsor card watched to its end, the login) come in through the same door.
//
// Buttons that only show, hide or refresh a screen are not operations: they change nothing a save
// holds and draw no chance. Anything that does either is an operation, or the life's replay could not
// repeat it.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Callback.h"

struct 操作 {
    操作() = default;
    // Out of line: several hundred buttons build one, and each call then passes two views and a list
    // rather than carrying the building of a string and a vector with it (the page's download).
    explicit 操作(std::string_view 名称_, std::initializer_list<int64_t> 数_ = {}, std::string_view 文_ = {});

    std::string 名称;
    // Amounts typed, record ids of list rows, options chosen; 无数额 where a field held no number.
    std::vector<int64_t> 数;
    // A text the player typed (a name), empty when the operation takes none.
    std::string 文;

    static constexpr int64_t 无数额 = INT64_MIN;
    // Argument i, or 无数额 when the field held no number (or the operation has fewer arguments).
    int64_t 参数(size_t i = 0) const { return i < 数.size() ? 数[i] : 无数额; }
    // Argument i as an amount the player typed: empty when the field held no number.
    std::optional<int64_t> 数额(size_t i = 0) const {
        const int64_t v = 参数(i);
        if (v == 无数额) return std::nullopt;
        return v;
    }
    int32_t 序号(size_t i = 0) const { return static_cast<int32_t>(参数(i)); }
    bool operator==(const 操作&) const = default;
};

// A field's amount as an argument: 无数额 when it held no number.
inline int64_t 作参数(std::optional<int64_t> v) { return v ? *v : 操作::无数额; }

class 操作台 {
  public:
    using 检查函数 = platform::Callback<bool(const 操作&)>;
    using 执行函数 = platform::Callback<void(const 操作&)>;
    using 听者 = platform::Callback<void(const 操作&)>;

    // Each operation is registered once, by the manager that owns it, when its screens are built.
    // `检查` (optional) refuses with today's notice and returns false; it reads, it never changes.
    void 登记(std::string_view 名称, 执行函数 执行, 检查函数 检查 = {});
    bool 已登记(std::string_view 名称) const;
    // Every registered name, in order (a fuzz target plays them all).
    std::vector<std::string_view> 名称表() const;

    // The door: check, tell the listeners, apply. An operation submitted while another is being
    // applied is part of that one (a handler calling another's rule) and is not told again.
    void 提交(const 操作& op);
    // Only the check, for a confirm prompt about to open: false (with its notice) when it is refused.
    bool 检查(const 操作& op) const;

    // Hears every operation the player (or the platform) submits, after its check and before it is
    // applied. Listeners are the game's own parts, added once, never removed.
    void 订阅(听者 f) { 听者们_.push_back(std::move(f)); }
    // Hears every such operation once it has been applied (a new life begins after its creation).
    void 订阅完成(听者 f) { 完成听者们_.push_back(std::move(f)); }
    // True while an operation is being applied.
    bool 执行中() const { return 深度_ > 0; }

  private:
    struct 定义 {
        执行函数 执行;
        检查函数 检查;
    };
    std::map<std::string, 定义, std::less<>> 表_;
    std::vector<听者> 听者们_;
    std::vector<听者> 完成听者们_;
    int 深度_ = 0;
};
