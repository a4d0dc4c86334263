#pragma once
// The player character, the id counters every other record draws its id from, the life story, and
// the fixed tables of the three rank ladders (identities, posts, noble ranks).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/Records.h"

class Game;

class PlayerData {
  public:
    explicit PlayerData(Game& g);

    std::vector<玩家属性> 玩家数据;
    std::vector<游戏序号基数属性> 游戏序号基数数据;
    std::vector<玩家生平属性> 玩家生平数据;

    // New game: the names and the birthplace the new life was given (none, for a record on its own).
    void 初始化数据(std::string_view 姓氏 = {}, std::string_view 名称 = {}, int32_t 出生地 = 0);

    // --- mechanical getters and setters (element 0) ---------------------------------------------
    std::string 获取玩家姓名() const { return p().姓氏 + p().名称; }
    const std::string& 获取玩家姓氏() const { return p().姓氏; }
    const std::string& 获取玩家名称() const { return p().名称; }
    void 设置玩家姓氏(std::string_view v) { p().姓氏 = v; }
    void 设置玩家名称(std::string_view v) { p().名称 = v; }
    int32_t 获取玩家年龄() const { return p().年龄; }
    void 设置玩家年龄(int32_t v) { p().年龄 = v; }
    int32_t 获取玩家健康值() const { return p().健康值; }
    void 设置玩家健康值(int32_t v) { p().健康值 = v; }
    int32_t 获取玩家心情值() const { return p().心情值; }
    void 设置玩家心情值(int32_t v) { p().心情值 = v; }
    int32_t 获取玩家生命值() const { return p().生命值; }
    void 设置玩家生命值(int32_t v) { p().生命值 = v; }
    int32_t 获取玩家身份序号() const { return p().身份序号; }
    void 设置玩家身份序号(int32_t v) { p().身份序号 = v; }
    int32_t 获取玩家官职序号() const { return p().官职序号; }
    void 设置玩家官职序号(int32_t v) { p().官职序号 = v; }
    int32_t 获取玩家爵位序号() const { return p().爵位序号; }
    void 设置玩家爵位序号(int32_t v) { p().爵位序号 = v; }
    int64_t 获取玩家铜钱() const { return p().铜钱; }
    // Every change of copper, silver and grain is reported to the account book.
    void 设置玩家铜钱(int64_t v);
    int64_t 获取玩家白银() const { return p().白银; }
    void 设置玩家白银(int64_t v);
    int64_t 获取玩家黄金() const { return p().黄金; }
    void 设置玩家黄金(int64_t v) { p().黄金 = v; }
    int64_t 获取玩家粮食() const { return p().粮食; }
    void 设置玩家粮食(int64_t v);
    bool 获取玩家状态() const { return p().状态; }
    void 设置玩家状态(bool v) { p().状态 = v; }
    int32_t 获取玩家学业点() const { return p().学业点; }
    void 设置玩家学业点(int32_t v) { p().学业点 = v; }
    int32_t 获取玩家功勋值() const { return p().功勋值; }
    void 设置玩家功勋值(int32_t v) { p().功勋值 = v; }
    int32_t 获取玩家政治能力() const { return p().政治能力; }
    void 设置玩家政治能力(int32_t v) { p().政治能力 = v; }
    int32_t 获取玩家农业能力() const { return p().农业能力; }
    void 设置玩家农业能力(int32_t v) { p().农业能力 = v; }
    int32_t 获取玩家商业能力() const { return p().商业能力; }
    void 设置玩家商业能力(int32_t v) { p().商业能力 = v; }
    int32_t 获取玩家处世能力() const { return p().处世能力; }
    void 设置玩家处世能力(int32_t v) { p().处世能力 = v; }
    int32_t 获取玩家位置序号() const { return p().位置序号; }
    void 设置玩家位置序号(int32_t v) { p().位置序号 = v; }
    int32_t 获取玩家出生年份() const { return p().出生年份; }
    void 设置玩家出生年份(int32_t v) { p().出生年份 = v; }
    int32_t 获取玩家出生月份() const { return p().出生月份; }
    void 设置玩家出生月份(int32_t v) { p().出生月份 = v; }
    void 设置玩家出生年月(int32_t 年份, int32_t 月份) {
        p().出生年份 = 年份;
        p().出生月份 = 月份;
    }
    int32_t 获取玩家自动学习科目序号() const { return p().自动学习科目序号; }
    void 设置玩家自动学习科目序号(int32_t v) { p().自动学习科目序号 = v; }
    bool 获取玩家快速到达权限状态() const { return p().快速到达权限; }
    void 设置玩家快速到达权限状态(bool v) { p().快速到达权限 = v; }
    bool 获取自动学习权限() const { return p().自动学习权限; }
    void 设置自动学习权限(bool v) { p().自动学习权限 = v; }
    bool 获取自动学习状态() const { return p().自动学习状态; }
    void 设置自动学习状态(bool v) { p().自动学习状态 = v; }
    bool 获取自动补料状态() const { return p().自动补料状态; }
    void 设置自动补料状态(bool v) { p().自动补料状态 = v; }
    bool 获取自动补料权限() const { return p().自动补料权限; }
    void 设置自动补料权限(bool v) { p().自动补料权限 = v; }
    int32_t 获取科举阶段序号() const { return p().科举阶段序号; }
    void 设置科举阶段序号(int32_t v) { p().科举阶段序号 = v; }
    bool 获取科举考试状态() const { return p().科举考试状态; }
    void 设置科举考试状态(bool v) { p().科举考试状态 = v; }
    int32_t 获取玩家荣誉序号() const { return p().荣誉序号; }
    void 设置玩家荣誉序号(int32_t v) { p().荣誉序号 = v; }
    bool 获取可否当官状态() const { return p().可否当官状态; }
    void 设置可否当官状态(bool v) { p().可否当官状态 = v; }
    int32_t 获取玩家政绩值() const { return p().政绩值; }
    void 设置玩家政绩值(int32_t v) { p().政绩值 = v; }
    bool 获取自动处理权限() const { return p().自动处理权限; }
    void 设置自动处理权限(bool v) { p().自动处理权限 = v; }
    bool 获取自动处理状态() const { return p().自动处理状态; }
    void 设置自动处理状态(bool v) { p().自动处理状态 = v; }
    bool 获取自动种田权限() const { return p().自动种田权限; }
    void 设置自动种田权限(bool v) { p().自动种田权限 = v; }
    bool 获取自动种田状态() const { return p().自动种田状态; }
    void 设置自动种田状态(bool v) { p().自动种田状态 = v; }
    int32_t 获取玩家自动种植序号() const { return p().自动种植类型序号; }
    void 设置玩家自动种植序号(int32_t v) { p().自动种植类型序号 = v; }
    bool 获取玩家礼包码1状态() const { return p().礼包码1状态; }
    void 设置玩家礼包码1状态(bool v) { p().礼包码1状态 = v; }
    bool 获取玩家礼包码2状态() const { return p().礼包码2状态; }
    void 设置玩家礼包码2状态(bool v) { p().礼包码2状态 = v; }
    bool 获取玩家礼包码3状态() const { return p().礼包码3状态; }
    void 设置玩家礼包码3状态(bool v) { p().礼包码3状态 = v; }

    // --- clamped changes: health and mood stay within 0..100 -----------------------------------
    void 增加玩家健康值(int32_t 数值);
    void 扣除玩家健康值(int32_t 数值);
    void 增加玩家心情值(int32_t 数值);
    void 扣除玩家心情值(int32_t 数值);

    // --- money: no affordability check here (every caller checks first); a balance stops at the
    // limits of its 64-bit type rather than wrapping round.
    void 增加玩家铜钱(int64_t 数值);
    void 扣除玩家铜钱(int64_t 数值);
    void 增加玩家白银(int64_t 数值);
    void 扣除玩家白银(int64_t 数值);
    void 增加玩家黄金(int64_t 数值);
    void 扣除玩家黄金(int64_t 数值);

    // --- rank tables ---------------------------------------------------------------------------
    static std::string_view 返回身份名称(int32_t 身份序号);
    static std::string_view 返回官职名称(int32_t 官职序号);
    static std::string_view 返回爵位名称(int32_t 爵位序号);
    static int64_t 获取官职俸禄(int32_t 官职序号);
    static int64_t 获取爵位俸禄(int32_t 爵位序号);
    static int32_t 获取官职升级所需政绩(int32_t 官职序号);
    static int32_t 获取官职升级所需规模序号(int32_t 官职序号);
    static int32_t 获取官职升级所需处世能力(int32_t 官职序号);
    static int32_t 获取官职升级所需政治能力(int32_t 官职序号);
    static int32_t 获取爵位升级所需功勋(int32_t 爵位序号);
    static std::string_view 返回自动种植状态名称(bool 状态);
    static std::string_view 返回自动处理状态名称(bool 状态);

    // --- id counters: each call hands out the next id and uses it up --------------------------
    int32_t 获取房产序号基数() { return 取号(c().房产序号基数); }
    int32_t 获取买地序号基数() { return 取号(c().买地序号基数); }
    int32_t 获取卖地序号基数() { return 取号(c().卖地序号基数); }
    int32_t 获取家族成员序号基数() { return 取号(c().家族成员序号基数); }
    int32_t 获取疾病序号基数() { return 取号(c().疾病序号基数); }
    int32_t 获取怀孕序号基数() { return 取号(c().怀孕序号基数); }
    int32_t 获取荣誉序号基数() { return 取号(c().荣誉序号基数); }
    int32_t 获取家族世系序号基数() { return 取号(c().家族世系序号基数); }

    // --- life story ----------------------------------------------------------------------------
    void 新增生平(std::string_view 内容);
    const std::string& 获取玩家生平内容() const { return 玩家生平数据[0].生平内容; }

    // Taking office: post, identity official, 1 performance point, fresh county records.
    void 初始化官职数据(int32_t 序号);

  private:
    玩家属性& p() { return 玩家数据[0]; }
    const 玩家属性& p() const { return 玩家数据[0]; }
    游戏序号基数属性& c() { return 游戏序号基数数据[0]; }
    static int32_t 取号(int32_t& counter);

    Game& g;
};
