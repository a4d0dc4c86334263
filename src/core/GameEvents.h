#pragma once
// Moments of a life that the game's additions around the rules want to hear about: the family
// chronicle marks them on its time axis, the fast-forward stops and reports on them, achievements and
// family treasures are earned by them. The rule that makes the moment happen reports it, once, right
// where it happens; nothing here changes what the rules do, and nobody listening may change a record
// the rules read.

#include <cstdint>
#include <vector>

#include "platform/Callback.h"

enum class 事件类型 : uint8_t {
    子嗣诞生,  // 序号: the new member; 值: relation (亲属::子 or 亲属::女)
    成员成婚,  // 序号: the member who married, 0 for the player himself; 值: relation (0 for the player, 亲属::子, 亲属::女)
    成员逝世,  // 序号: the member; 值: age at death
    玩家逝世,  // 值: age at death
    玩家复活,  //
    家族继承,  // 序号: the heir's member id before he took over; 值: the heir's relation
    考试通过,  // 值: stage passed (1 县试 … 5 殿试); 数额: score
    考试落榜,  // 值: stage sat; 数额: score
    授予官职,  // 值: the first post (from the palace examination or the sponsor's skip)
    官职晋升,  // 值: the new post
    辞去官职,  //
    罢免官职,  // 值: cause (1 performance, 2 public support, 3 corruption, 4 the court)
    晋升爵位,  // 值: the new rank
    辞去爵位,  //
    月末,      // the month's rules have all run but the automatic save: notes taken now are saved with it
    // Kinds added by later features go below, each with what 值, 序号 and 数额 carry.
    医馆治愈,  // 序号: the disease the clinic cured
    到达地方,  // 值: the place the player arrived at (quick travel or a journey)
    巡视结束,  // 值: how the inspection ended (巡视结果)
    购置房产,  // 值: the grade of the house bought
    商号升级,  // 值: the trading house's new level
    商号出货,  // 值: the place sold to; 数额: pieces of goods
    地方升级,  // 值: the county's new scale
    家族升级,  // 值: the family's new level
    家族断粮,  // the household had not grain enough for the month and went hungry
};

// Causes of a dismissal, as carried in 罢免官职's 值.
namespace 罢免原因 {
constexpr int32_t 政绩 = 1, 民心 = 2, 贪腐 = 3, 朝廷 = 4;
}

// How an inspection ended, as carried in 巡视结束's 值.
namespace 巡视结果 {
constexpr int32_t 问责 = 0, 圆满 = 1, 捉拿 = 2;
}

struct 游戏事件 {
    事件类型 类型;
    int32_t 值 = 0;
    int32_t 序号 = 0;
    int64_t 数额 = 0;
};

class GameEvents {
  public:
    using 处理 = platform::Callback<void(const 游戏事件&)>;
    // Listeners are the game's own parts, added once when the game is built and never removed.
    void 订阅(处理 f) { listeners_.push_back(std::move(f)); }
    void 发生(const 游戏事件& e) const {
        for (const auto& f : listeners_) f(e);
    }
    void 发生(事件类型 t, int32_t 值 = 0, int32_t 序号 = 0, int64_t 数额 = 0) const {
        发生(游戏事件{t, 值, 序号, 数额});
    }

  private:
    std::vector<处理> listeners_;
};
