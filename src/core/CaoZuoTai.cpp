#include "core/CaoZuoTai.h"

#include <cstdlib>

操作::操作(std::string_view 名称_, std::initializer_list<int64_t> 数_, std::string_view 文_)
    : 名称(名称_), 数(数_), 文(文_) {}

void 操作台::登记(std::string_view 名称, 执行函数 执行, 检查函数 检查) {
    // Two owners of one name would make a replay apply the wrong one: a programming error.
    if (!表_.emplace(std::string(名称), 定义{std::move(执行), std::move(检查)}).second) std::abort();
}

bool 操作台::已登记(std::string_view 名称) const { return 表_.find(名称) != 表_.end(); }

std::vector<std::string_view> 操作台::名称表() const {
    std::vector<std::string_view> out;
    for (const auto& [名, 定义] : 表_) out.push_back(名);
    return out;
}

bool 操作台::检查(const 操作& op) const {
    const auto it = 表_.find(op.名称);
    if (it == 表_.end()) return false;
    return !it->second.检查 || it->second.检查(op);
}

void 操作台::提交(const 操作& op) {
    const auto it = 表_.find(op.名称);
    // An unknown name comes only from a replay of another build; it changes nothing.
    if (it == 表_.end()) return;
    // The entry is copied: applying an operation may register nothing, but the map must not be
    // relied on across a call that can reach anything in the game.
    const 定义 d = it->second;
    if (d.检查 && !d.检查(op)) return;
    if (深度_ == 0)
        for (const auto& f : 听者们_) f(op);
    ++深度_;
    d.执行(op);
    --深度_;
    if (深度_ == 0)
        for (const auto& f : 完成听者们_) f(op);
}
