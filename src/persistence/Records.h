#pragma once

// Every record the game keeps between sessions. The save file writes these fields in exactly this
// order, so a field is never reordered or renamed: older saves would stop loading.

#include <cstdint>
#include <string>

// The player character: identity, holdings, skills and the permissions unlocked so far.
struct 玩家属性 {
    std::string 姓氏;
    std::string 名称;
    int32_t 年龄 = 0;
    int32_t 健康值 = 0;
    int32_t 心情值 = 0;
    int32_t 生命值 = 0;
    int32_t 身份序号 = 0;
    int32_t 官职序号 = 0;
    int32_t 爵位序号 = 0;
    int64_t 铜钱 = 0;
    int64_t 白银 = 0;
    int64_t 黄金 = 0;
    int64_t 粮食 = 0;
    int32_t 政治能力 = 0;
    int32_t 农业能力 = 0;
    int32_t 商业能力 = 0;
    int32_t 处世能力 = 0;
    int32_t 学业点 = 0;
    int32_t 自动学习科目序号 = 0;
    int32_t 功勋值 = 0;
    bool 自动学习权限 = false;
    bool 自动学习状态 = false;
    bool 自动补料状态 = false;
    bool 自动补料权限 = false;
    bool 状态 = false;
    bool 礼包码1状态 = false;
    bool 礼包码2状态 = false;
    bool 礼包码3状态 = false;
    bool 快速到达权限 = false;
    int32_t 荣誉序号 = 0;
    int32_t 位置序号 = 0;
    int32_t 出生年份 = 0;
    int32_t 出生月份 = 0;
    int32_t 科举阶段序号 = 0;
    bool 科举考试状态 = false;
    bool 可否当官状态 = false;
    int32_t 政绩值 = 0;
    bool 自动处理权限 = false;
    bool 自动处理状态 = false;
    bool 自动种田权限 = false;
    bool 自动种田状态 = false;
    int32_t 自动种植类型序号 = 0;
};

// The in-game calendar date and its era.
struct 日期属性 {
    int32_t 年 = 0;
    int32_t 月 = 0;
    std::string 年号;
    int32_t 纪年 = 0;
};

// Farmland the player owns in one place; 序号 is the place id.
struct 土地属性 {
    int32_t 序号 = 0;
    int32_t 土地亩数 = 0;
    int32_t 当前农作物序号 = 0;
    int32_t 上一次农作物序号 = 0;
};

// A plot of land offered for sale to the player.
struct 买地属性 {
    int32_t 序号 = 0;
    int32_t 土地所在地序号 = 0;
    int32_t 土地亩数 = 0;
    int32_t 每亩价格 = 0;
};

// An offer to buy some of the player's land.
struct 卖地属性 {
    int32_t 序号 = 0;
    int32_t 土地所在地序号 = 0;
    int32_t 土地亩数 = 0;
    int32_t 每亩价格 = 0;
};

// The next id to hand out for each kind of record, so ids are never reused within a game.
struct 游戏序号基数属性 {
    int32_t 房产序号基数 = 0;
    int32_t 买地序号基数 = 0;
    int32_t 卖地序号基数 = 0;
    int32_t 家族成员序号基数 = 0;
    int32_t 疾病序号基数 = 0;
    int32_t 怀孕序号基数 = 0;
    int32_t 荣誉序号基数 = 0;
    int32_t 家族世系序号基数 = 0;
};

// One of the places on the map.
struct 地方属性 {
    int32_t 序号 = 0;
    std::string 名称;
    int32_t 军心值 = 0;
    int32_t 民心值 = 0;
    int32_t 治安值 = 0;
    int64_t 人口 = 0;
    int64_t 兵力 = 0;
    int32_t 农业值 = 0;
    int32_t 商业值 = 0;
    int32_t 关系值 = 0;
};

// A member of the player's family, living or dead.
struct 家族成员属性 {
    int32_t 序号 = 0;
    std::string 姓氏;
    std::string 名称;
    int32_t 年龄 = 0;
    int32_t 健康值 = 0;
    int32_t 生命值 = 0;
    int32_t 魅力值 = 0;
    int32_t 亲密值 = 0;
    int32_t 关系序号 = 0;
    int64_t 铜钱 = 0;
    int32_t 成婚年份 = 0;
    int32_t 出生年份 = 0;
    int32_t 出生月份 = 0;
    int32_t 逝世年份 = 0;
    int32_t 逝世月份 = 0;
    int32_t 处世能力 = 0;
    int32_t 政治能力 = 0;
    int32_t 农业能力 = 0;
    int32_t 商业能力 = 0;
    int32_t 能力值 = 0;
    bool 可否培养状态 = false;
    bool 成婚状态 = false;
    bool 状态 = false;
};

// The player's bank account and the current silver-to-copper rate.
struct 钱庄属性 {
    int64_t 钱庄存款 = 0;
    int32_t 银钱兑换比例 = 0;
};

// Tax the player owes the tax office.
struct 官府属性 {
    int64_t 未缴纳赋税 = 0;
    int32_t 剩余期限 = 0;
};

// The grain shop's price and how long a price rise lasts.
struct 粮铺属性 {
    int32_t 粮食价格 = 0;
    int32_t 剩余期限 = 0;
};

// Family-wide standing, main residence and training state.
struct 家族数据属性 {
    int32_t 家族等级 = 0;
    int32_t 家族存世 = 0;
    int32_t 家族声望 = 0;
    int32_t 主要房产序号 = 0;
    bool 自动培养权限 = false;
    bool 自动培养状态 = false;
    bool 可否培养状态 = false;
};

// A disease the player suffers, with its range of monthly health loss.
struct 疾病属性 {
    int32_t 序号 = 0;
    int32_t 疾病类型 = 0;
    int32_t 疾病下限 = 0;
    int32_t 疾病上限 = 0;
};

// The player's current job and progress in it.
struct 就业属性 {
    int32_t 就业序号 = 0;
    int32_t 就业等级 = 0;
    int32_t 就业工龄 = 0;
    int32_t 工作经验 = 0;
    int32_t 工作进度 = 0;
    bool 可否工作状态 = false;
    int32_t 木匠双倍薪资剩余月份 = 0;
    int32_t 铁匠双倍薪资剩余月份 = 0;
    bool 自动工作权限 = false;
    bool 自动工作状态 = false;
};

// A kind of job the player can apply for.
struct 就业工作属性 {
    int32_t 序号 = 0;
    std::string 名称;
    int32_t 年龄下限 = 0;
    int32_t 年龄上限 = 0;
    int32_t 录用冷却期 = 0;
};

// A pregnancy in the family, counting down to the birth.
struct 怀孕数据属性 {
    int32_t 序号 = 0;
    int32_t 怀孕者序号 = 0;
    int32_t 怀孕剩余期限 = 0;
    int32_t 怀孕者性别序号 = 0;
};

// A house the player owns and its letting state.
struct 房产属性 {
    int32_t 序号 = 0;
    int32_t 所在地序号 = 0;
    int32_t 等级 = 0;
    int32_t 状态序号 = 0;
    int32_t 租期 = 0;
};

// The player's trading house: stock, staff, managers and balance.
struct 商业数据属性 {
    int32_t 商业等级 = 0;
    std::string 商业名称;
    int32_t 商业原材料 = 0;
    int32_t 商业雇工 = 0;
    int32_t 商业成品 = 0;
    int32_t 货仓等级 = 0;
    int32_t 货仓总管序号 = 0;
    int32_t 商业总管序号 = 0;
    int32_t 账房总管序号 = 0;
    int64_t 商业余额 = 0;
    int32_t 商业利润提取等级 = 0;
    bool 商业状态 = false;
};

// A place the trading house ships to; 序号 is the place id.
struct 商业地方属性 {
    int32_t 序号 = 0;
    int32_t 地方关系 = 0;
    int32_t 地方单价 = 0;
};

// An honour granted to the family, with its value and how long it is inherited.
struct 荣誉属性 {
    int32_t 序号 = 0;
    std::string 名称;
    std::string 介绍;
    bool 永久传承状态 = false;
    int32_t 荣誉等级 = 0;
    int32_t 传承代数 = 0;
    int32_t 价值 = 0;
    int32_t 授予年份 = 0;
    int32_t 授予月份 = 0;
    bool 本代获得状态 = false;
};

// One past generation of the family line.
struct 家族世系属性 {
    int32_t 世系 = 0;
    std::string 姓名;
    int32_t 终年 = 0;
    int32_t 出生年份 = 0;
    int32_t 出生月份 = 0;
    int32_t 逝世年份 = 0;
    int32_t 逝世月份 = 0;
    std::string 生平介绍;
};

// The current player's life story, built up as events happen.
struct 玩家生平属性 {
    std::string 生平内容;
};

// The state of the country and the player's standing at court.
struct 国家属性 {
    int32_t 赋税等级序号 = 0;
    int32_t 待处理事务 = 0;
    int32_t 皇帝信任值 = 0;
    int32_t 我的影响力 = 0;
};

// The county the player governs while in office.
struct 官职属性 {
    int32_t 人口 = 0;
    int32_t 民心值 = 0;
    int32_t 商业值 = 0;
    int32_t 农业值 = 0;
    int32_t 贪腐值 = 0;
    int64_t 府库储银 = 0;
    int64_t 府库储粮 = 0;
    int32_t 赋税等级序号 = 0;
    int32_t 地方等级 = 0;
    int32_t 待处理事务 = 0;
    int32_t 基建等级 = 0;
    int32_t 学堂等级 = 0;
    int32_t 集市等级 = 0;
    int32_t 农田亩数 = 0;
    int32_t 官库等级 = 0;
    int32_t 粮仓等级 = 0;
    int32_t 地方政策序号 = 0;
    int64_t 待上缴白银 = 0;
    int64_t 待上缴粮食 = 0;
    bool 可否巡视 = false;
};

// An examination question; built from the game's own data at start-up and never saved.
struct 科举考题属性 {
    int32_t 序号 = 0;
    std::string 内容;
    std::string 答案;
};
