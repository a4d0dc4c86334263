#pragma once
// The turn: one press of finish-turn advances the month and runs every monthly rule of the game in
// one fixed order. Later rules read what earlier ones wrote, so the order is part of the game.

#include <array>
#include <string_view>

class Game;

// One monthly rule: its place in the order, its name as "Manager.rule", and what runs.
struct 月度规则 {
    int 序号;
    std::string_view 名称;
    void (*执行)(Game&);
};

class TimeManager {
  public:
    explicit TimeManager(Game& g) : g(g) {}

    static constexpr size_t 规则数 = 68;
    static const std::array<月度规则, 规则数>& 回合规则表();
    // The row of the table named "Manager.rule", or null: for callers that want a rule, not a place.
    static const 月度规则* 查找规则(std::string_view 名称);

    // The operation 完成回合: the button (after its tap debounce) and fast-forward submit it each month.
    void 登记操作();
    void 完成回合();
    void 回合执行逻辑();
    void 国家年号变更逻辑();

  private:
    Game& g;
};
