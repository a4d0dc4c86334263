#pragma once
// The player's employment and the fixed table of the five jobs: who may take them, what they pay and
// how experience turns into job levels.

#include <cstdint>
#include <string_view>
#include <vector>

#include "persistence/Records.h"

class JiuYeData {
  public:
    JiuYeData();

    std::vector<就业属性> 就业数据;
    std::vector<就业工作属性> 就业工作列表;

    // New game: no job, may work, no double pay anywhere, no automatic work; then the five jobs, all open.
    void 初始化数据();
    void 新增就业(int32_t 序号, std::string_view 名称, int32_t 下限, int32_t 上限);

    // --- the player's employment; stored as given. Succession clears the job, level, experience,
    // progress and years and allows work again, but keeps the cool-downs, the double pay and the
    // automatic-work permission: those belong to the world and to the player's device, not the heir.
    int32_t 获取就业序号() const { return e().就业序号; }
    void 设置就业序号(int32_t v) { e().就业序号 = v; }
    int32_t 获取就业等级() const { return e().就业等级; }
    void 设置就业等级(int32_t v) { e().就业等级 = v; }
    int32_t 获取就业工龄() const { return e().就业工龄; }
    void 设置就业工龄(int32_t v) { e().就业工龄 = v; }
    int32_t 获取工作经验() const { return e().工作经验; }
    void 设置工作经验(int32_t v) { e().工作经验 = v; }
    int32_t 获取工作进度() const { return e().工作进度; }
    void 设置工作进度(int32_t v) { e().工作进度 = v; }
    bool 获取可否工作状态() const { return e().可否工作状态; }
    void 设置可否工作状态(bool v) { e().可否工作状态 = v; }
    int32_t 获取木匠双倍薪资剩余月份() const { return e().木匠双倍薪资剩余月份; }
    void 设置木匠双倍薪资剩余月份(int32_t v) { e().木匠双倍薪资剩余月份 = v; }
    int32_t 获取铁匠双倍薪资剩余月份() const { return e().铁匠双倍薪资剩余月份; }
    void 设置铁匠双倍薪资剩余月份(int32_t v) { e().铁匠双倍薪资剩余月份 = v; }
    bool 获取自动工作权限() const { return e().自动工作权限; }
    void 设置自动工作权限(bool v) { e().自动工作权限 = v; }
    bool 获取自动工作状态() const { return e().自动工作状态; }
    void 设置自动工作状态(bool v) { e().自动工作状态 = v; }

    // --- the job table by job id: the first job with that id; empty text or 0 when there is none ---
    const 就业工作属性* 查找(int32_t 序号) const;
    std::string_view 获取就业工作名称(int32_t 序号) const;
    int32_t 获取就业工作年龄下限(int32_t 序号) const;
    int32_t 获取就业工作年龄上限(int32_t 序号) const;
    int32_t 获取就业工作录用冷却期(int32_t 序号) const;
    void 设置就业工作录用冷却期(int32_t 序号, int32_t 数值);

    // A month's wage of a job in copper, by the current years of service and double-pay months; 0 for
    // an id that is no job.
    int32_t 获取工作薪资(int32_t 工作序号) const;
    // What the job pays a newcomer this month: the wage before any years of service.
    int32_t 获取工作起薪(int32_t 工作序号) const;

    // --- levels and names: any other level has no name and needs 0 experience ---------------------
    static std::string_view 获取就业等级名称(int32_t 等级);
    static int32_t 获取就业等级所需经验(int32_t 等级);
    static std::string_view 返回就业可否工作状态名称(bool 状态);
    static std::string_view 返回自动工作状态名称(bool 状态);

  private:
    int32_t 工作薪资(int32_t 工作序号, int32_t 工龄) const;
    就业属性& e() { return 就业数据[0]; }
    const 就业属性& e() const { return 就业数据[0]; }
};
