#pragma once
// Every achievement of the game, in one table: its number (kept in the device's profile, so never
// reused or renumbered), its group, its name and the line that tells a player how it is earned.

#include <cstdint>
#include <span>
#include <string_view>

enum class 成就编号 : int32_t {
    // Examinations
    县试及第 = 1,
    科试过关 = 2,
    乡试中举 = 3,
    会试贡士 = 4,
    殿试进士 = 5,
    解元 = 6,
    会元 = 7,
    探花 = 8,
    榜眼 = 9,
    状元 = 10,
    满分答卷 = 11,
    名落孙山 = 12,
    三元及第 = 13,
    另辟蹊径 = 14,
    // Office
    初入仕途 = 20,
    七品知县 = 21,
    五品大员 = 22,
    封疆大吏 = 23,
    位列朝班 = 24,
    位极人臣 = 25,
    地方兴旺 = 26,
    大邑之治 = 27,
    巡按一方 = 28,
    明察秋毫 = 29,
    圣眷正隆 = 30,
    挂冠而去 = 31,
    贪墨败露 = 32,
    民怨沸腾 = 33,
    天威难测 = 34,
    // Nobility
    恩荫初授 = 40,
    男爵 = 41,
    子爵 = 42,
    伯爵 = 43,
    侯爵 = 44,
    一等公爵 = 45,
    辞爵归田 = 46,
    // Family
    洞房花烛 = 50,
    喜得麟儿 = 51,
    掌上明珠 = 52,
    儿女成行 = 53,
    十全十美 = 54,
    儿女婚嫁 = 55,
    三代同堂 = 56,
    薪火相传 = 57,
    五世其昌 = 58,
    区域强族 = 59,
    地方强族 = 60,
    名门望族 = 61,
    百年世家 = 62,
    // Wealth
    小有积蓄 = 70,
    殷实人家 = 71,
    家财万贯 = 72,
    白银千两 = 73,
    富甲一方 = 74,
    良田百亩 = 75,
    阡陌纵横 = 76,
    安身立命 = 77,
    宽宅大院 = 78,
    雕梁画栋 = 79,
    开张大吉 = 80,
    商号兴隆 = 81,
    货通天下 = 82,
    // Life
    年逾古稀 = 90,
    期颐之寿 = 91,
    起死回生 = 92,
    妙手回春 = 93,
    初次远行 = 94,
    踏遍山河 = 95,
    饥肠辘辘 = 96,
    守财挨饿 = 97,
    英年早逝 = 98,
};

struct 成就项 {
    成就编号 编号;
    std::string_view 分组;
    std::string_view 名称;
    std::string_view 说明;
    // Shown as "？？？" until earned.
    bool 隐藏 = false;
};

std::span<const 成就项> 成就表();
const 成就项* 查找成就(int32_t 编号);
