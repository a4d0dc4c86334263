#pragma once
// The family's treasures: keepsakes of its great moments, each kept once with the ancestor who
// earned it and when. They belong to the family, so they live in the slot's own side file, stay with
// the heir at a succession and go with the slot when a dead game is ended. Display only.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "achievements/HuoDeJiLu.h"
#include "persistence/SlotSideFile.h"

enum class 珍宝编号 : int32_t {
    秀才蓝衫 = 1,
    解元朱卷 = 2,
    会元墨卷 = 3,
    进士题名碑拓 = 4,
    御赐金匾 = 5,
    初任官凭 = 6,
    一品朝珠 = 7,
    万民伞 = 8,
    御赐如意 = 9,
    诰命文书 = 10,
    丹书铁券 = 11,
    凤冠霞帔 = 12,
    长命金锁 = 13,
    传家玉佩 = 14,
    名门匾额 = 15,
    族谱真本 = 16,
    金字招牌 = 17,
    祖宅地契 = 18,
    御赐鸠杖 = 19,
};

struct 珍宝项 {
    珍宝编号 编号;
    std::string_view 名称;
    std::string_view 介绍;
};

class ZhenBaoData final : public 槽位附属 {
  public:
    std::vector<获得记录> 珍宝列表;

    static const 珍宝项* 查找珍宝(int32_t 编号);
    const 获得记录* 查找(int32_t 编号) const { return 索引_.查找(珍宝列表, 编号); }

    std::string_view 文件前缀() const override { return "treasure_"; }
    std::string_view 显示名称() const override { return "家传珍宝"; }
    void 写出到(std::string& out) const override;
    bool 读入(std::string_view bytes) override { return 读取(bytes) == persistence::附属结果::已读; }
    persistence::附属结果 读取(std::string_view bytes) override;
    bool 可读入(std::string_view bytes) const override;
    void 重置() override { 珍宝列表.clear(); }
    // A handful of records, changed wherever a treasure is earned: compared with the last ones counted.
    uint64_t 变更次数() const override {
        if (珍宝列表 != 计过_) 计过_ = 珍宝列表, ++次数_;
        return 次数_;
    }

  private:
    获得记录表::索引 索引_;
    mutable std::vector<获得记录> 计过_;
    mutable uint64_t 次数_ = 1;
};
