#pragma once
// The player's family: members living and dead, the family-wide record, pregnancies and the lineage
// of earlier generations, and the name pools every generated person is named from.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/WordList.h"
#include "persistence/Records.h"

class Game;

class JiaZuData {
  public:
    explicit JiaZuData(Game& g);

    core::词列 姓氏库;
    core::词列 男名库;
    core::词列 女名库;
    std::vector<家族成员属性> 家族成员列表;
    std::vector<家族数据属性> 家族数据;
    std::vector<怀孕数据属性> 怀孕列表;
    std::vector<家族世系属性> 家族世系列表;

    // New game: a father and a mother, and the family-wide record. Runs after the player record and
    // the id counters have been reset; the father bears the surname the new life was given.
    void 初始化数据(std::string_view 姓氏);

    // --- creation: every new record takes its id from the player's id counters -----------------
    void 新增家族成员(std::string_view 姓氏, std::string_view 名称, int32_t 年龄, int32_t 生命值,
                      int32_t 魅力值, int32_t 处事能力, int32_t 政治能力, int32_t 农业能力, int32_t 商业能力,
                      int32_t 亲密值, int32_t 关系序号, int32_t 出生年份, int32_t 出生月份);
    void 新增怀孕(int32_t 怀孕者序号, int32_t 性别序号, int32_t 剩余期限);
    void 新增家族世系(std::string_view 姓名, int32_t 终年, int32_t 出生年份, int32_t 出生月份,
                      int32_t 逝世年份, int32_t 逝世月份, std::string_view 生平介绍);

    // --- members by id: the first member with that id; 0, false or empty text when there is none
    家族成员属性* 查找成员(int32_t 序号);
    const 家族成员属性* 查找成员(int32_t 序号) const;
    int32_t 获取家族成员年龄(int32_t 序号) const;
    int32_t 获取家族成员关系序号(int32_t 序号) const;
    int32_t 获取家族成员出生年份(int32_t 序号) const;
    int32_t 获取家族成员出生月份(int32_t 序号) const;
    int32_t 获取家族成员健康值(int32_t 序号) const;
    int32_t 获取家族成员魅力值(int32_t 序号) const;
    int32_t 获取家族成员能力值(int32_t 序号) const;
    int32_t 获取家族成员处世能力(int32_t 序号) const;
    int32_t 获取家族成员政治能力(int32_t 序号) const;
    int32_t 获取家族成员农业能力(int32_t 序号) const;
    int32_t 获取家族成员商业能力(int32_t 序号) const;
    int32_t 获取家族成员成婚年数(int32_t 序号) const;
    bool 获取家族成员状态(int32_t 序号) const;
    std::string 获取家族成员姓名(int32_t 序号) const;
    void 设置家族成员出生年月(int32_t 序号, int32_t 年份, int32_t 月份);
    void 设置家族成员逝世年月(int32_t 序号, int32_t 年份, int32_t 月份);
    void 设置家族成员能力值(int32_t 序号, int32_t value);
    // Renaming a son or a daughter is an event of the player's life and goes into the life story.
    void 设置家族成员名称(int32_t 序号, std::string_view txt);
    std::string 返回家族成员成婚年份名称(int32_t 成员序号) const;

    // --- family-wide record (element 0) ---------------------------------------------------------
    int32_t 获取家族等级() const { return 家族数据[0].家族等级; }
    void 设置家族等级(int32_t v) { 家族数据[0].家族等级 = v; }
    int32_t 获取家族存世年份() const { return 家族数据[0].家族存世; }
    void 设置家族存世年份(int32_t v) { 家族数据[0].家族存世 = v; }
    int32_t 获取家族主要房产序号() const { return 家族数据[0].主要房产序号; }
    void 设置家族主要房产序号(int32_t v) { 家族数据[0].主要房产序号 = v; }
    bool 获取可否培养状态() const { return 家族数据[0].可否培养状态; }
    void 设置可否培养状态(bool v) { 家族数据[0].可否培养状态 = v; }
    bool 获取自动培养状态() const { return 家族数据[0].自动培养状态; }
    void 设置自动培养状态(bool v) { 家族数据[0].自动培养状态 = v; }
    bool 获取自动培养权限() const { return 家族数据[0].自动培养权限; }
    void 设置自动培养权限(bool v) { 家族数据[0].自动培养权限 = v; }

    // --- counts and tests -------------------------------------------------------------------------
    // The player and every living member.
    int32_t 获取家族存活人数() const;
    // The household: the player, living parents and wives, and living children not yet married for
    // a full year. The same people eat, pay the commoners' tax and need room in the house.
    int32_t 获取家族吃粮成员人数() const { return 获取家族户内人数(); }
    int32_t 获取家族缴税成员人数() const { return 获取家族户内人数(); }
    int32_t 获取家族需容纳成员人数() const { return 获取家族户内人数(); }
    int64_t 获取家族每月耗粮斤数() const;
    bool 获取家族成员关系存在状态(int32_t 关系序号) const;
    bool 获取怀孕者序号存在状态(int32_t 怀孕者序号) const;
    // Whether this living member belongs to the household (see above), the player aside.
    static bool 属于户内(const 家族成员属性& m);

    // --- lineage by generation: the first entry of that generation; 0 or empty text when absent
    const 家族世系属性* 查找世系(int32_t 世系) const;
    int32_t 获取家族世系代数(int32_t 世系) const;
    int32_t 获取家族世系终年(int32_t 世系) const;
    int32_t 获取家族世系出生年份(int32_t 世系) const;
    int32_t 获取家族世系出生月份(int32_t 世系) const;
    int32_t 获取家族世系逝世年份(int32_t 世系) const;
    int32_t 获取家族世系逝世月份(int32_t 世系) const;
    std::string 获取家族世系生平介绍(int32_t 世系) const;
    std::string 获取家族世系姓名(int32_t 世系) const;

    // --- names and labels -------------------------------------------------------------------------
    std::string_view 返回随机姓氏() const;
    std::string_view 返回随机男名() const;
    std::string_view 返回随机女名() const;
    static std::string_view 返回家族成员关系名称(int32_t 关系序号);
    static std::string_view 返回家族成员状态名称(int32_t 生命值, int32_t 健康值);
    static std::string_view 返回家族等级名称(int32_t 序号);
    static int64_t 获取家族等级升级费用(int32_t 等级);
    static std::string_view 返回家族可否培养状态名称(bool 状态);
    static std::string_view 返回自动培养状态名称(bool 状态);

  private:
    std::string_view 随机取(const core::词列& 库) const;
    int32_t 获取家族户内人数() const;
    Game& g;
};
