#pragma once
// Every data holder of the game in one table (登记表 below), each row saying what the game does with
// it: what a new game does to it and when, which lists of the save record it holds, what a succession
// does to it, whether it keeps a file beside each slot. The new game's reset, the save, the load and
// the side files' registration walk this table, so a holder is added as one row here. (The save
// record's form never changes: a new holder keeps what it must keep in a file beside each slot.)
// The record's one value outside its lists, the bonus-video counter, is the reward manager's.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Game.h"
#include "fastforward/KuaiJinSheZhi.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSchema.h"
#include "persistence/SlotSideFile.h"

namespace 数据持有者 {

// What a new game does to a holder.
enum class 新局 {
    不动,      // kept from game to game: the achievement profile is the player's, not a life's
    初始化,    // 初始化数据()
    按姓氏,    // 初始化数据(姓氏): the family bears the new player's surname
    按新人物,  // 初始化数据(姓氏, 名称, 出生地): the player record is the new character
    附属文件,  // a file beside each slot: 重置(), with every side file, once the holders are reset
};

// What a succession does to a holder: the heir finds it as the dead player left it (留), or a step of
// the succession (family/JiaZuManager_JiCheng.cpp) or an addition that hears of it changes it (改).
enum class 继承 { 留, 改 };

// One list of the save record: where the holder keeps it, and which member of the record it is.
template <class 持有者, class 记录>
struct 存档列 {
    using 持有者类型 = 持有者;
    std::vector<记录> 持有者::*在持有者;
    std::vector<记录> SaveManager::*在存档;
};

template <class 持有者, class 记录>
constexpr 存档列<持有者, 记录> 列(std::vector<记录> 持有者::*在持有者,
                                  std::vector<记录> SaveManager::*在存档) {
    return {在持有者, 在存档};
}

// One row. 取 reaches the holder from the game: a member of Game, or a function for a file a manager
// keeps (the fast-forward settings).
template <新局 N, class 持有者, class 取法, class... 列们>
struct 行 {
    using 持有者类型 = 持有者;
    static constexpr 新局 新局时 = N;
    std::string_view 名称;  // as Game names it, for a test's message
    取法 取;
    继承 继承时;
    std::tuple<列们...> 存档列表;
};

template <新局 N, class 取法, class... 列们>
constexpr auto 登记(std::string_view 名称, 取法 取, 继承 继承时, 列们... 存档列表) {
    using 持有者 = std::remove_cvref_t<std::invoke_result_t<取法, Game&>>;
    static_assert(
        (N == 新局::附属文件) == std::is_base_of_v<槽位附属, 持有者>,
        "a holder that keeps a file beside each slot is started afresh as a side file, and only such");
    static_assert((std::is_same_v<typename 列们::持有者类型, 持有者> && ...),
                  "a row's lists are members of its own holder");
    return 行<N, 持有者, 取法, 列们...>{名称, 取, 继承时, {存档列表...}};
}

// Defined in Game.cpp, where the fast-forward manager is known.
KuaiJinSheZhi& 快进设置文件(Game& g);

// The rows, in the order a new game resets them (PlayerManager::初始化全部数据). That order carries
// what the holders read of each other: the player's birth year is worked out from the calendar reset
// before it; the family's first members take their ids from the counters the player record has just
// reset; the first house stands at the player's birthplace. The new game's draws (the player, the
// county, the places, the trading quotes, the family) come in this order too, and the saved games
// and replays depend on it. Side files are started afresh after all of these, in the order of their
// rows, which is also the order they are registered with the slots (that order is in every slot's
// set file). A row's lists may come in any order: the save record's order is SaveSchema.h's.
inline constexpr auto 登记表 = std::make_tuple(
    登记<新局::初始化>("timeData", &Game::timeData, 继承::留,
                       列(&TimeData::日期数据, &SaveManager::日期数据)),
    登记<新局::按新人物>("playerData", &Game::playerData, 继承::改,
                         列(&PlayerData::玩家数据, &SaveManager::玩家数据),
                         列(&PlayerData::游戏序号基数数据, &SaveManager::游戏序号基数数据),
                         列(&PlayerData::玩家生平数据, &SaveManager::玩家生平数据)),
    // The estate division takes land from it.
    登记<新局::初始化>(
        "nongYeData", &Game::nongYeData, 继承::改, 列(&NongYeData::土地列表, &SaveManager::土地列表),
        列(&NongYeData::买地列表, &SaveManager::买地列表), 列(&NongYeData::卖地列表, &SaveManager::卖地列表)),
    // The estate division empties the account into the purse.
    登记<新局::初始化>("qianZhuangData", &Game::qianZhuangData, 继承::改,
                       列(&QianZhuangData::钱庄数据, &SaveManager::钱庄数据)),
    登记<新局::初始化>("guanFuData", &Game::guanFuData, 继承::留,
                       列(&GuanFuData::官府数据, &SaveManager::官府数据)),
    登记<新局::初始化>("guanZhiData", &Game::guanZhiData, 继承::留,
                       列(&GuanZhiData::官职数据, &SaveManager::官职数据)),
    // The court's trust and its pending affairs were the dead player's.
    登记<新局::初始化>("guoJiaData", &Game::guoJiaData, 继承::改,
                       列(&GuoJiaData::国家数据, &SaveManager::国家数据)),
    登记<新局::初始化>("diFangData", &Game::diFangData, 继承::留,
                       列(&DiFangData::地方列表, &SaveManager::地方列表)),
    // The dead player's job ends with him.
    登记<新局::初始化>("jiuYeData", &Game::jiuYeData, 继承::改,
                       列(&JiuYeData::就业数据, &SaveManager::就业数据),
                       列(&JiuYeData::就业工作列表, &SaveManager::就业工作列表)),
    // Honours run out by generation.
    登记<新局::初始化>("rongYuData", &Game::rongYuData, 继承::改,
                       列(&RongYuData::荣誉列表, &SaveManager::荣誉列表)),
    登记<新局::初始化>("shangYeData", &Game::shangYeData, 继承::留,
                       列(&ShangYeData::商业数据, &SaveManager::商业数据),
                       列(&ShangYeData::商业地方列表, &SaveManager::商业地方列表)),
    登记<新局::初始化>("liangPuData", &Game::liangPuData, 继承::留,
                       列(&LiangPuData::粮铺数据, &SaveManager::粮铺数据)),
    // The family is seen afresh from the heir's place in it.
    登记<新局::按姓氏>(
        "jiaZuData", &Game::jiaZuData, 继承::改, 列(&JiaZuData::家族成员列表, &SaveManager::家族成员列表),
        列(&JiaZuData::家族数据, &SaveManager::家族数据), 列(&JiaZuData::怀孕列表, &SaveManager::怀孕列表),
        列(&JiaZuData::家族世系列表, &SaveManager::家族世系列表)),
    登记<新局::初始化>("yiGuanData", &Game::yiGuanData, 继承::留,
                       列(&YiGuanData::疾病列表, &SaveManager::疾病列表)),
    // The estate division takes houses from it.
    登记<新局::初始化>("fangChanData", &Game::fangChanData, 继承::改,
                       列(&FangChanData::房产列表, &SaveManager::房产列表)),
    // Achievements may be reached by the succession itself.
    登记<新局::不动>("chengJiuData", &Game::chengJiuData, 继承::改),
    // The side files: the chronicle, the treasures, the account book and the replay note the
    // succession; the fast-forward settings are the player's choice and stay.
    登记<新局::附属文件>("jiaShiData", &Game::jiaShiData, 继承::改),
    登记<新局::附属文件>("zhenBaoData", &Game::zhenBaoData, 继承::改),
    登记<新局::附属文件>("zhangBenData", &Game::zhangBenData, 继承::改),
    登记<新局::附属文件>("快进设置", &快进设置文件, 继承::留),
    登记<新局::附属文件>("huiFangData", &Game::huiFangData, 继承::改));

inline constexpr size_t 行数 = std::tuple_size_v<decltype(登记表)>;

template <class G, class 行类型>
decltype(auto) 取(G& g, const 行类型& r) {
    return std::invoke(r.取, g);
}

// Calls f(row) for each row, in the table's order.
template <class F>
constexpr void 逐行(F&& f) {
    std::apply([&](const auto&... 行们) { (f(行们), ...); }, 登记表);
}

namespace 细节 {
template <class A, class B>
constexpr bool 同一成员(A a, B b) {
    if constexpr (std::is_same_v<A, B>) {
        return a == b;
    } else {
        return false;
    }
}
template <class P, size_t... I>
constexpr size_t 查存档序(P 在存档, std::index_sequence<I...>) {
    size_t 序 = persistence::存档列表数;
    ((同一成员(std::get<I>(persistence::存档列表表).列表, 在存档) ? void(序 = I) : void()), ...);
    return 序;
}
}  // namespace 细节

// The index in the save record (SaveSchema.h's 存档列表表) of list L of row R; 存档列表数 if none.
template <size_t R, size_t L>
constexpr size_t 存档序() {
    return 细节::查存档序(std::get<L>(std::get<R>(登记表).存档列表).在存档,
                          std::make_index_sequence<persistence::存档列表数>{});
}

template <size_t R>
constexpr size_t 列数 = std::tuple_size_v<decltype(std::get<R>(登记表).存档列表)>;

namespace 细节 {
template <size_t R, size_t... L>
constexpr void 认领一行(std::array<int, persistence::存档列表数>& n, std::index_sequence<L...>) {
    ((存档序<R, L>() < n.size() ? void(++n[存档序<R, L>()]) : void()), ...);
}
template <size_t... R>
constexpr void 认领(std::array<int, persistence::存档列表数>& n, std::index_sequence<R...>) {
    (认领一行<R>(n, std::make_index_sequence<列数<R>>{}), ...);
}
}  // namespace 细节

// How many rows hold each list of the save record: exactly one each, or a list would go unsaved or be
// loaded into two holders.
constexpr std::array<int, persistence::存档列表数> 认领次数() {
    std::array<int, persistence::存档列表数> n{};
    细节::认领(n, std::make_index_sequence<行数>{});
    return n;
}

template <size_t I>
constexpr bool 恰由一行保存 = 认领次数()[I] == 1;

// Fails to compile, naming the record's list by its index I, when no row or two rows hold it.
template <size_t I>
constexpr bool 检查存档列() {
    static_assert(恰由一行保存<I>, "every list of the save record is held by exactly one row of 登记表");
    return true;
}
template <size_t... I>
constexpr bool 每列恰由一行保存(std::index_sequence<I...>) {
    return (检查存档列<I>() && ...);
}
static_assert(每列恰由一行保存(std::make_index_sequence<persistence::存档列表数>{}));

namespace 细节 {
template <size_t R, class G, class F, size_t... L>
void 逐列(G& g, F& f, std::index_sequence<L...>) {
    if constexpr (sizeof...(L) > 0) {
        constexpr const auto& r = std::get<R>(登记表);
        auto& h = 取(g, r);
        (f(h.*(std::get<L>(r.存档列表).在持有者), std::get<存档序<R, L>()>(persistence::存档列表表)), ...);
    }
}
template <class G, class F, size_t... R>
void 逐行逐列(G& g, F& f, std::index_sequence<R...>) {
    (逐列<R>(g, f, std::make_index_sequence<列数<R>>{}), ...);
}
}  // namespace 细节

// Calls f(the holder's list, the record's entry in SaveSchema.h) for every list of the save record
// the holders keep; G is Game or const Game.
template <class G, class F>
void 逐个存档列(G& g, F&& f) {
    细节::逐行逐列(g, f, std::make_index_sequence<行数>{});
}

// What a new game's character is: the holders that take part of it are given it.
struct 新人物 {
    std::string_view 姓氏;
    std::string_view 名称;
    int32_t 出生地 = 0;
};

// Resets every holder a new game resets, in the table's order. The side files are left to their
// registry (CunDangManager::重置附属数据), which also holds any a test registered.
inline void 逐个新局重置(Game& g, const 新人物& n) {
    逐行([&](const auto& r) {
        constexpr 新局 N = std::remove_cvref_t<decltype(r)>::新局时;
        if constexpr (N == 新局::初始化) {
            取(g, r).初始化数据();
        } else if constexpr (N == 新局::按姓氏) {
            取(g, r).初始化数据(n.姓氏);
        } else if constexpr (N == 新局::按新人物) {
            取(g, r).初始化数据(n.姓氏, n.名称, n.出生地);
        }
    });
}

// Registers every side file with the slots, in the table's order.
template <class 存档管理器>
void 登记附属文件(Game& g, 存档管理器& 存档) {
    逐行([&](const auto& r) {
        if constexpr (std::remove_cvref_t<decltype(r)>::新局时 == 新局::附属文件) 存档.登记附属(取(g, r));
    });
}

}  // namespace 数据持有者
