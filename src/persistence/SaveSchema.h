/*
 * Describes the save format at compile time, so that generic code can visit the records without
 * naming their members. Each 记录模式 specialisation binds the names used in the file to member
 * pointers, and 存档列表表 binds a list name to its vector in SaveManager and its span in 存档引用. A walk
 * starts at 逐个列表, which hands the callback one 列表成员 at a time; its 记录类型 selects the 记录模式 whose 字段表
 * gives the fields of every element. The tables are constants and hold no game data.
 */
#pragma once

// The layout of a save file as data: for every record kind its class name and its fields (name, type,
// member pointer) in declaration order, and for the save record its lists in file order. The writer
// and the reader both walk these tables, so what is written is exactly what is read back.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "persistence/Records.h"
#include "persistence/SaveManager.h"

namespace persistence {

// The four kinds of value a record field can hold, as the file's primitives (and its strings).
enum class 成员类型 : uint8_t { Int32, Int64, Boolean, String };

// One field of a record. The type is taken from the member pointer, so a table entry cannot claim a
// type its member does not have.
template <class 记录>
struct 字段 {
    // A view of a string literal in the tables below, so nothing is owned and the text lives as
    // long as the program.
    std::string_view 名称;
    // Says which of the four pointers below is set; code must switch on it before it applies one
    // to a record.
    成员类型 类型;
    // Each constructor fills one of these four and leaves the other three null. Applying a null
    // member pointer to a record is undefined behaviour, so a new kind of value needs an
    // enumerator, a pointer and a constructor together.
    int32_t 记录::*整数 = nullptr;
    int64_t 记录::*长整数 = nullptr;
    bool 记录::*布尔 = nullptr;
    std::string 记录::*文本 = nullptr;

    // Overload resolution on the pointer picks the constructor, so a member of a type other than
    // these four does not compile as a table row. The constructors are not explicit because the
    // rows are written as bare braces, and constexpr because the tables are.
    constexpr 字段(std::string_view 名, int32_t 记录::*p) : 名称(名), 类型(成员类型::Int32), 整数(p) {}
    constexpr 字段(std::string_view 名, int64_t 记录::*p) : 名称(名), 类型(成员类型::Int64), 长整数(p) {}
    constexpr 字段(std::string_view 名, bool 记录::*p) : 名称(名), 类型(成员类型::Boolean), 布尔(p) {}
    constexpr 字段(std::string_view 名, std::string 记录::*p) : 名称(名), 类型(成员类型::String), 文本(p) {}
};

// 记录模式<T>::类名 is the class name written for T, 记录模式<T>::字段表 its fields in order.
template <class 记录>
struct 记录模式;

// The primary template is declared but not defined, so using a record kind that has no
// specialisation stops the build instead of losing its data silently.
template <>
struct 记录模式<玩家属性> {
    using T = 玩家属性;
    // A literal separate from the C++ type name: renaming the struct leaves the file as it is,
    // while editing this text changes the class name that is written.
    static constexpr std::string_view 类名 = "玩家属性";
    // The array length follows from the rows. The compiler checks a pointer's type but not that
    // the quoted name belongs to it, so two swapped pointers of the same type would still build
    // and put values under the wrong names.
    static constexpr 字段<T> 字段表[] = {
        {"姓氏", &T::姓氏},
        {"名称", &T::名称},
        {"年龄", &T::年龄},
        {"健康值", &T::健康值},
        {"心情值", &T::心情值},
        {"生命值", &T::生命值},
        {"身份序号", &T::身份序号},
        {"官职序号", &T::官职序号},
        {"爵位序号", &T::爵位序号},
        {"铜钱", &T::铜钱},
        {"白银", &T::白银},
        {"黄金", &T::黄金},
        {"粮食", &T::粮食},
        {"政治能力", &T::政治能力},
        {"农业能力", &T::农业能力},
        {"商业能力", &T::商业能力},
        {"处世能力", &T::处世能力},
        {"学业点", &T::学业点},
        {"自动学习科目序号", &T::自动学习科目序号},
        {"功勋值", &T::功勋值},
        {"自动学习权限", &T::自动学习权限},
        {"自动学习状态", &T::自动学习状态},
        {"自动补料状态", &T::自动补料状态},
        {"自动补料权限", &T::自动补料权限},
        {"状态", &T::状态},
        {"礼包码1状态", &T::礼包码1状态},
        {"礼包码2状态", &T::礼包码2状态},
        {"礼包码3状态", &T::礼包码3状态},
        {"快速到达权限", &T::快速到达权限},
        {"荣誉序号", &T::荣誉序号},
        {"位置序号", &T::位置序号},
        {"出生年份", &T::出生年份},
        {"出生月份", &T::出生月份},
        {"科举阶段序号", &T::科举阶段序号},
        {"科举考试状态", &T::科举考试状态},
        {"可否当官状态", &T::可否当官状态},
        {"政绩值", &T::政绩值},
        {"自动处理权限", &T::自动处理权限},
        {"自动处理状态", &T::自动处理状态},
        {"自动种田权限", &T::自动种田权限},
        {"自动种田状态", &T::自动种田状态},
        {"自动种植类型序号", &T::自动种植类型序号},
    };
};

// 年 is the number SlotBackups compares to see whether a save begins a later year; 年号, 纪年 and 月
// make up the date text of its summary.
template <>
struct 记录模式<日期属性> {
    using T = 日期属性;
    static constexpr std::string_view 类名 = "日期属性";
    static constexpr 字段<T> 字段表[] = {
        {"年", &T::年},
        {"月", &T::月},
        {"年号", &T::年号},
        {"纪年", &T::纪年},
    };
};

template <>
struct 记录模式<土地属性> {
    using T = 土地属性;
    static constexpr std::string_view 类名 = "土地属性";
    static constexpr 字段<T> 字段表[] = {
        {"序号", &T::序号},
        {"土地亩数", &T::土地亩数},
        {"当前农作物序号", &T::当前农作物序号},
        {"上一次农作物序号", &T::上一次农作物序号},
    };
};

// Has the same four names in the same order as 卖地属性 below, yet needs its own table: the member
// pointers belong to a different class and the class name differs.
template <>
struct 记录模式<买地属性> {
    using T = 买地属性;
    static constexpr std::string_view 类名 = "买地属性";
    static constexpr 字段<T> 字段表[] = {
        {"序号", &T::序号},
        {"土地所在地序号", &T::土地所在地序号},
        {"土地亩数", &T::土地亩数},
        {"每亩价格", &T::每亩价格},
    };
};

template <>
struct 记录模式<卖地属性> {
    using T = 卖地属性;
    static constexpr std::string_view 类名 = "卖地属性";
    static constexpr 字段<T> 字段表[] = {
        {"序号", &T::序号},
        {"土地所在地序号", &T::土地所在地序号},
        {"土地亩数", &T::土地亩数},
        {"每亩价格", &T::每亩价格},
    };
};

// Rows share lines here, and the order runs left to right before going down: 房产序号基数, 买地序号基数, then
// 卖地序号基数. Reflowing the layout is harmless, reordering the entries is not.
template <>
struct 记录模式<游戏序号基数属性> {
    using T = 游戏序号基数属性;
    static constexpr std::string_view 类名 = "游戏序号基数属性";
    static constexpr 字段<T> 字段表[] = {
        {"房产序号基数", &T::房产序号基数}, {"买地序号基数", &T::买地序号基数},
        {"卖地序号基数", &T::卖地序号基数}, {"家族成员序号基数", &T::家族成员序号基数},
        {"疾病序号基数", &T::疾病序号基数}, {"怀孕序号基数", &T::怀孕序号基数},
        {"荣誉序号基数", &T::荣誉序号基数}, {"家族世系序号基数", &T::家族世系序号基数},
    };
};

template <>
struct 记录模式<地方属性> {
    using T = 地方属性;
    static constexpr std::string_view 类名 = "地方属性";
    static constexpr 字段<T> 字段表[] = {
        {"序号", &T::序号},     {"名称", &T::名称},     {"军心值", &T::军心值}, {"民心值", &T::民心值},
        {"治安值", &T::治安值}, {"人口", &T::人口},     {"兵力", &T::兵力},     {"农业值", &T::农业值},
        {"商业值", &T::商业值}, {"关系值", &T::关系值},
    };
};

// Many names also occur in 玩家属性, but the order is this record's own: here 处世能力 comes before 政治能力,
// there it follows 商业能力. The two tables must not be aligned with each other.
template <>
struct 记录模式<家族成员属性> {
    using T = 家族成员属性;
    static constexpr std::string_view 类名 = "家族成员属性";
    static constexpr 字段<T> 字段表[] = {
        {"序号", &T::序号},         {"姓氏", &T::姓氏},         {"名称", &T::名称},
        {"年龄", &T::年龄},         {"健康值", &T::健康值},     {"生命值", &T::生命值},
        {"魅力值", &T::魅力值},     {"亲密值", &T::亲密值},     {"关系序号", &T::关系序号},
        {"铜钱", &T::铜钱},         {"成婚年份", &T::成婚年份}, {"出生年份", &T::出生年份},
        {"出生月份", &T::出生月份}, {"逝世年份", &T::逝世年份}, {"逝世月份", &T::逝世月份},
        {"处世能力", &T::处世能力}, {"政治能力", &T::政治能力}, {"农业能力", &T::农业能力},
        {"商业能力", &T::商业能力}, {"能力值", &T::能力值},     {"可否培养状态", &T::可否培养状态},
        {"成婚状态", &T::成婚状态}, {"状态", &T::状态},
    };
};

template <>
struct 记录模式<钱庄属性> {
    using T = 钱庄属性;
    static constexpr std::string_view 类名 = "钱庄属性";
    static constexpr 字段<T> 字段表[] = {
        {"钱庄存款", &T::钱庄存款},
        {"银钱兑换比例", &T::银钱兑换比例},
    };
};

// 剩余期限 is also a field of 粮铺属性. Field names need to be distinct within one record, not across
// records, because each table is bound to its own class.
template <>
struct 记录模式<官府属性> {
    using T = 官府属性;
    static constexpr std::string_view 类名 = "官府属性";
    static constexpr 字段<T> 字段表[] = {
        {"未缴纳赋税", &T::未缴纳赋税},
        {"剩余期限", &T::剩余期限},
    };
};

template <>
struct 记录模式<粮铺属性> {
    using T = 粮铺属性;
    static constexpr std::string_view 类名 = "粮铺属性";
    static constexpr 字段<T> 字段表[] = {
        {"粮食价格", &T::粮食价格},
        {"剩余期限", &T::剩余期限},
    };
};

template <>
struct 记录模式<家族数据属性> {
    using T = 家族数据属性;
    static constexpr std::string_view 类名 = "家族数据属性";
    static constexpr 字段<T> 字段表[] = {
        {"家族等级", &T::家族等级},         {"家族存世", &T::家族存世},
        {"家族声望", &T::家族声望},         {"主要房产序号", &T::主要房产序号},
        {"自动培养权限", &T::自动培养权限}, {"自动培养状态", &T::自动培养状态},
        {"可否培养状态", &T::可否培养状态},
    };
};

template <>
struct 记录模式<疾病属性> {
    using T = 疾病属性;
    static constexpr std::string_view 类名 = "疾病属性";
    static constexpr 字段<T> 字段表[] = {
        {"序号", &T::序号},
        {"疾病类型", &T::疾病类型},
        {"疾病下限", &T::疾病下限},
        {"疾病上限", &T::疾病上限},
    };
};

// The identifying number is called 就业序号 here, not 序号 as in many other tables, so generic code
// cannot count on a field named 序号 being present.
template <>
struct 记录模式<就业属性> {
    using T = 就业属性;
    static constexpr std::string_view 类名 = "就业属性";
    static constexpr 字段<T> 字段表[] = {
        {"就业序号", &T::就业序号},
        {"就业等级", &T::就业等级},
        {"就业工龄", &T::就业工龄},
        {"工作经验", &T::工作经验},
        {"工作进度", &T::工作进度},
        {"可否工作状态", &T::可否工作状态},
        {"木匠双倍薪资剩余月份", &T::木匠双倍薪资剩余月份},
        {"铁匠双倍薪资剩余月份", &T::铁匠双倍薪资剩余月份},
        {"自动工作权限", &T::自动工作权限},
        {"自动工作状态", &T::自动工作状态},
    };
};

template <>
struct 记录模式<就业工作属性> {
    using T = 就业工作属性;
    static constexpr std::string_view 类名 = "就业工作属性";
    static constexpr 字段<T> 字段表[] = {
        {"序号", &T::序号},
        {"名称", &T::名称},
        {"年龄下限", &T::年龄下限},
        {"年龄上限", &T::年龄上限},
        {"录用冷却期", &T::录用冷却期},
    };
};

template <>
struct 记录模式<怀孕数据属性> {
    using T = 怀孕数据属性;
    static constexpr std::string_view 类名 = "怀孕数据属性";
    static constexpr 字段<T> 字段表[] = {
        {"序号", &T::序号},
        {"怀孕者序号", &T::怀孕者序号},
        {"怀孕剩余期限", &T::怀孕剩余期限},
        {"怀孕者性别序号", &T::怀孕者性别序号},
    };
};

template <>
struct 记录模式<房产属性> {
    using T = 房产属性;
    static constexpr std::string_view 类名 = "房产属性";
    static constexpr 字段<T> 字段表[] = {
        {"序号", &T::序号}, {"所在地序号", &T::所在地序号}, {"等级", &T::等级}, {"状态序号", &T::状态序号},
        {"租期", &T::租期},
    };
};

// SlotBackups accepts a save only with exactly one record of this kind, although it is stored as a
// list like the others.
template <>
struct 记录模式<商业数据属性> {
    using T = 商业数据属性;
    static constexpr std::string_view 类名 = "商业数据属性";
    static constexpr 字段<T> 字段表[] = {
        {"商业等级", &T::商业等级},
        {"商业名称", &T::商业名称},
        {"商业原材料", &T::商业原材料},
        {"商业雇工", &T::商业雇工},
        {"商业成品", &T::商业成品},
        {"货仓等级", &T::货仓等级},
        {"货仓总管序号", &T::货仓总管序号},
        {"商业总管序号", &T::商业总管序号},
        {"账房总管序号", &T::账房总管序号},
        {"商业余额", &T::商业余额},
        {"商业利润提取等级", &T::商业利润提取等级},
        {"商业状态", &T::商业状态},
    };
};

template <>
struct 记录模式<商业地方属性> {
    using T = 商业地方属性;
    static constexpr std::string_view 类名 = "商业地方属性";
    static constexpr 字段<T> 字段表[] = {
        {"序号", &T::序号},
        {"地方关系", &T::地方关系},
        {"地方单价", &T::地方单价},
    };
};

template <>
struct 记录模式<荣誉属性> {
    using T = 荣誉属性;
    static constexpr std::string_view 类名 = "荣誉属性";
    static constexpr 字段<T> 字段表[] = {
        {"序号", &T::序号},         {"名称", &T::名称},
        {"介绍", &T::介绍},         {"永久传承状态", &T::永久传承状态},
        {"荣誉等级", &T::荣誉等级}, {"传承代数", &T::传承代数},
        {"价值", &T::价值},         {"授予年份", &T::授予年份},
        {"授予月份", &T::授予月份}, {"本代获得状态", &T::本代获得状态},
    };
};

// SlotBackups builds the identity of a life from 姓名, 出生年份 and 出生月份 of the first record in this
// list. If one of them did not survive a round trip, the next save would look like another life
// and push the old one into the previous-life backup.
template <>
struct 记录模式<家族世系属性> {
    using T = 家族世系属性;
    static constexpr std::string_view 类名 = "家族世系属性";
    static constexpr 字段<T> 字段表[] = {
        {"世系", &T::世系},         {"姓名", &T::姓名},         {"终年", &T::终年},
        {"出生年份", &T::出生年份}, {"出生月份", &T::出生月份}, {"逝世年份", &T::逝世年份},
        {"逝世月份", &T::逝世月份}, {"生平介绍", &T::生平介绍},
    };
};

// One field is still kept as an array, so a loop over 字段表 needs no special case.
template <>
struct 记录模式<玩家生平属性> {
    using T = 玩家生平属性;
    static constexpr std::string_view 类名 = "玩家生平属性";
    static constexpr 字段<T> 字段表[] = {
        {"生平内容", &T::生平内容},
    };
};

template <>
struct 记录模式<国家属性> {
    using T = 国家属性;
    static constexpr std::string_view 类名 = "国家属性";
    static constexpr 字段<T> 字段表[] = {
        {"赋税等级序号", &T::赋税等级序号},
        {"待处理事务", &T::待处理事务},
        {"皇帝信任值", &T::皇帝信任值},
        {"我的影响力", &T::我的影响力},
    };
};

// 赋税等级序号 and 待处理事务 also appear in 国家属性, and 人口, 民心值, 商业值 and 农业值 in 地方属性; these are separate
// members with separate values.
template <>
struct 记录模式<官职属性> {
    using T = 官职属性;
    static constexpr std::string_view 类名 = "官职属性";
    static constexpr 字段<T> 字段表[] = {
        {"人口", &T::人口},
        {"民心值", &T::民心值},
        {"商业值", &T::商业值},
        {"农业值", &T::农业值},
        {"贪腐值", &T::贪腐值},
        {"府库储银", &T::府库储银},
        {"府库储粮", &T::府库储粮},
        {"赋税等级序号", &T::赋税等级序号},
        {"地方等级", &T::地方等级},
        {"待处理事务", &T::待处理事务},
        {"基建等级", &T::基建等级},
        {"学堂等级", &T::学堂等级},
        {"集市等级", &T::集市等级},
        {"农田亩数", &T::农田亩数},
        {"官库等级", &T::官库等级},
        {"粮仓等级", &T::粮仓等级},
        {"地方政策序号", &T::地方政策序号},
        {"待上缴白银", &T::待上缴白银},
        {"待上缴粮食", &T::待上缴粮食},
        {"可否巡视", &T::可否巡视},
    };
};

// One list member of the save record: its member name and where it lives, in the record and in its
// borrowed form.
template <class 记录>
struct 列表成员 {
    using 记录类型 = 记录;
    // The member name of the list in the save record, not the class name of its elements; that one
    // comes from 记录模式.
    std::string_view 名称;
    // Points at the owning vector, which can be filled through it when a save is read.
    std::vector<记录> SaveManager::*列表;
    // Points at a const span, which gives read access without copying the records. It owns
    // nothing, so the records it refers to must outlive the 存档引用.
    std::span<const 记录> 存档引用::*引用;
};

// The save record's lists in file order; `推送次数` follows them as the last member.
inline constexpr auto 存档列表表 = std::make_tuple(  //
    列表成员<玩家属性>{"玩家数据", &SaveManager::玩家数据, &存档引用::玩家数据},
    列表成员<日期属性>{"日期数据", &SaveManager::日期数据, &存档引用::日期数据},
    列表成员<土地属性>{"土地列表", &SaveManager::土地列表, &存档引用::土地列表},
    列表成员<买地属性>{"买地列表", &SaveManager::买地列表, &存档引用::买地列表},
    列表成员<卖地属性>{"卖地列表", &SaveManager::卖地列表, &存档引用::卖地列表},
    列表成员<游戏序号基数属性>{"游戏序号基数数据", &SaveManager::游戏序号基数数据,
                               &存档引用::游戏序号基数数据},
    列表成员<地方属性>{"地方列表", &SaveManager::地方列表, &存档引用::地方列表},
    列表成员<家族成员属性>{"家族成员列表", &SaveManager::家族成员列表, &存档引用::家族成员列表},
    列表成员<钱庄属性>{"钱庄数据", &SaveManager::钱庄数据, &存档引用::钱庄数据},
    列表成员<官府属性>{"官府数据", &SaveManager::官府数据, &存档引用::官府数据},
    列表成员<粮铺属性>{"粮铺数据", &SaveManager::粮铺数据, &存档引用::粮铺数据},
    列表成员<家族数据属性>{"家族数据", &SaveManager::家族数据, &存档引用::家族数据},
    列表成员<疾病属性>{"疾病列表", &SaveManager::疾病列表, &存档引用::疾病列表},
    列表成员<就业属性>{"就业数据", &SaveManager::就业数据, &存档引用::就业数据},
    列表成员<就业工作属性>{"就业工作列表", &SaveManager::就业工作列表, &存档引用::就业工作列表},
    列表成员<怀孕数据属性>{"怀孕列表", &SaveManager::怀孕列表, &存档引用::怀孕列表},
    列表成员<房产属性>{"房产列表", &SaveManager::房产列表, &存档引用::房产列表},
    列表成员<商业数据属性>{"商业数据", &SaveManager::商业数据, &存档引用::商业数据},
    列表成员<商业地方属性>{"商业地方列表", &SaveManager::商业地方列表, &存档引用::商业地方列表},
    列表成员<荣誉属性>{"荣誉列表", &SaveManager::荣誉列表, &存档引用::荣誉列表},
    列表成员<家族世系属性>{"家族世系列表", &SaveManager::家族世系列表, &存档引用::家族世系列表},
    列表成员<玩家生平属性>{"玩家生平数据", &SaveManager::玩家生平数据, &存档引用::玩家生平数据},
    列表成员<国家属性>{"国家数据", &SaveManager::国家数据, &存档引用::国家数据},
    列表成员<官职属性>{"官职数据", &SaveManager::官职数据, &存档引用::官职数据});

// Taken from the tuple's type. A tuple is needed because every 列表成员<记录> is a different type, which
// an array could not hold.
inline constexpr size_t 存档列表数 = std::tuple_size_v<decltype(存档列表表)>;
// Adding or dropping a list breaks the build here until the number is changed on purpose. Two
// lists that trade places are not caught, as the count stays 24.
static_assert(存档列表数 == 24);

inline constexpr std::string_view 存档类名 = "SaveManager";
// Named apart from 存档列表表 because it is not a list: 逐个列表 does not visit it, so code that walks the
// record has to handle it separately after the lists.
inline constexpr std::string_view 推送次数成员名 = "推送次数";

// The library under which the game's classes are registered in the file. Changing it makes every
// existing save unreadable.
inline constexpr std::string_view 存档库名 = "JinNianJiuMengLu";

// The generic list class that holds records of one kind ("System.Collections.Generic.List`1[[…]]")
// and the array class behind it ("玩家属性[]").
std::string 列表类名(std::string_view 记录类名);
std::string 数组类名(std::string_view 记录类名);

// Calls f(列表成员, 序号) for each list of the save record, in file order.
template <class F>
constexpr void 逐个列表(F&& f) {
    // The comma fold runs strictly left to right, so f gets 玩家数据 with 0 first and 官职数据 with 23
    // last. The element type changes from call to call, so f must be generic, such as a lambda
    // taking auto. Its result is discarded and cannot end the walk early; f is called as an lvalue
    // each time, so state it keeps carries over from one list to the next.
    [&]<size_t... I>(std::index_sequence<I...>) { (f(std::get<I>(存档列表表), I), ...); }
    (std::make_index_sequence<存档列表数>{});
}

}  // namespace persistence
