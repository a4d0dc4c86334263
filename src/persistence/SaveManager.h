#pragma once

// The save record: every saved list of every data holder plus the bonus-video counter. A slot file is
// this object and nothing else, so the member names and their order are the file's layout and never
// change.

#include <cstdint>
#include <span>
#include <vector>

#include "persistence/Records.h"

struct SaveManager {
    std::vector<玩家属性> 玩家数据;
    std::vector<日期属性> 日期数据;
    std::vector<土地属性> 土地列表;
    std::vector<买地属性> 买地列表;
    std::vector<卖地属性> 卖地列表;
    std::vector<游戏序号基数属性> 游戏序号基数数据;
    std::vector<地方属性> 地方列表;
    std::vector<家族成员属性> 家族成员列表;
    std::vector<钱庄属性> 钱庄数据;
    std::vector<官府属性> 官府数据;
    std::vector<粮铺属性> 粮铺数据;
    std::vector<家族数据属性> 家族数据;
    std::vector<疾病属性> 疾病列表;
    std::vector<就业属性> 就业数据;
    std::vector<就业工作属性> 就业工作列表;
    std::vector<怀孕数据属性> 怀孕列表;
    std::vector<房产属性> 房产列表;
    std::vector<商业数据属性> 商业数据;
    std::vector<商业地方属性> 商业地方列表;
    std::vector<荣誉属性> 荣誉列表;
    std::vector<家族世系属性> 家族世系列表;
    std::vector<玩家生平属性> 玩家生平数据;
    std::vector<国家属性> 国家数据;
    std::vector<官职属性> 官职数据;
    int32_t 推送次数 = 0;
};

// The same record with every list borrowed from where it lives, as the writer takes it: the
// every-turn save writes straight from the holders without copying a list first.
struct 存档引用 {
    std::span<const 玩家属性> 玩家数据;
    std::span<const 日期属性> 日期数据;
    std::span<const 土地属性> 土地列表;
    std::span<const 买地属性> 买地列表;
    std::span<const 卖地属性> 卖地列表;
    std::span<const 游戏序号基数属性> 游戏序号基数数据;
    std::span<const 地方属性> 地方列表;
    std::span<const 家族成员属性> 家族成员列表;
    std::span<const 钱庄属性> 钱庄数据;
    std::span<const 官府属性> 官府数据;
    std::span<const 粮铺属性> 粮铺数据;
    std::span<const 家族数据属性> 家族数据;
    std::span<const 疾病属性> 疾病列表;
    std::span<const 就业属性> 就业数据;
    std::span<const 就业工作属性> 就业工作列表;
    std::span<const 怀孕数据属性> 怀孕列表;
    std::span<const 房产属性> 房产列表;
    std::span<const 商业数据属性> 商业数据;
    std::span<const 商业地方属性> 商业地方列表;
    std::span<const 荣誉属性> 荣誉列表;
    std::span<const 家族世系属性> 家族世系列表;
    std::span<const 玩家生平属性> 玩家生平数据;
    std::span<const 国家属性> 国家数据;
    std::span<const 官职属性> 官职数据;
    int32_t 推送次数 = 0;
};
