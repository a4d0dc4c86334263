#pragma once
// The fast-forward's stop rules as the player set them, kept per slot in a file of their own beside
// the slot. The defaults suit a newcomer: every rule on, with thresholds that leave time to act.

#include <cstdint>
#include <string>
#include <string_view>

#include "persistence/SlotSideFile.h"

struct 快进设置 {
    bool 健康心情 = true;
    int32_t 健康心情下限 = 40;
    bool 铜钱 = true;
    int64_t 铜钱下限 = 500;
    bool 粮食 = true;
    bool 家族大事 = true;
    bool 科举 = true;
    bool 赋税 = true;
    bool 新年 = true;
    // Each first month, the report of the year past.
    bool 年度报告 = true;
    // What ends a career, at the reminder strip's lines, and what costs health fast.
    bool 贪腐 = true;
    bool 民心 = true;
    bool 政绩 = true;
    bool 健康过低 = true;
    bool 断粮 = true;
    bool operator==(const 快进设置&) const = default;
};

class KuaiJinSheZhi final : public 槽位附属 {
  public:
    快进设置 设置;

    std::string_view 文件前缀() const override { return "fastforward_"; }
    std::string_view 显示名称() const override { return "快进设置"; }
    void 写出到(std::string& out) const override;
    bool 读入(std::string_view bytes) override { return 读取(bytes) == persistence::附属结果::已读; }
    persistence::附属结果 读取(std::string_view bytes) override;
    bool 可读入(std::string_view bytes) const override;
    void 重置() override { 设置 = 快进设置{}; }
    // Written when the player saves the rules, which may be long after the slot's last save.
    bool 随存档写出() const override { return false; }
    // The settings are set straight from their screen: they are compared with the last ones counted.
    uint64_t 变更次数() const override {
        if (!(设置 == 计过_)) 计过_ = 设置, ++次数_;
        return 次数_;
    }

  private:
    mutable 快进设置 计过_;
    mutable uint64_t 次数_ = 1;
};
