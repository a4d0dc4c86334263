#pragma once
// The family's chronicle: everyone the family tree has ever shown (the save keeps only the household
// and the heads of the lineage, so the members who leave it live on here), a small sample of the
// family's fortune every month, and the moments of its life to mark on the chart. Kept per slot in
// its own file beside the slot ("Config/chronicle_N"), never in the save record.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "chronicle/MaDuanBiao.h"
#include "core/Queue.h"
#include "persistence/SlotSideFile.h"

// One person of the tree.
struct 族人属性 {
    int32_t 序号 = 0;      // the chronicle's own id: 1, 2, 3 … in the order people were first seen
    int32_t 成员序号 = 0;  // the family member who stands for this person now; 0 once gone from the list
    int32_t 关系序号 = 0;  // relation to the player when last seen in the family list
    std::string 姓氏;
    std::string 名称;
    int32_t 性别 = 1;  // 1 man, 2 woman
    int32_t 出生年份 = 0, 出生月份 = 0;
    int32_t 逝世年份 = 0, 逝世月份 = 0;
    int32_t 年龄 = 0;  // last known age; the age at death for the dead
    bool 在世 = true;
    bool 成婚 = false;
    int32_t 离家年份 = 0;    // left the household alive (the list no longer held them) in that year
    int32_t 父 = 0, 母 = 0;  // parents, by the chronicle's id; 0 unknown
    int32_t 夫 = 0;          // a wife's husband
    int32_t 前任 = 0;        // a head of the family: the head before him
    bool 家主 = false;       // has been head of the family
    int32_t 世系 = 0;        // a dead head: his generation in the lineage
    int32_t 处世能力 = 0, 政治能力 = 0, 农业能力 = 0, 商业能力 = 0;
    bool operator==(const 族人属性&) const = default;
};

// The family's state at the end of one month.
struct 月样属性 {
    int32_t 月序 = 0;  // year × 12 + month − 1
    int64_t 铜钱 = 0, 白银 = 0, 粮食 = 0, 土地 = 0;
    int32_t 房产 = 0, 人口 = 0, 健康 = 0, 心情 = 0, 官职 = 0, 爵位 = 0, 民心 = 0;
    int32_t 代 = 1;  // which head's time it was: 1 for the first player, 2 after the first succession …
    bool operator==(const 月样属性&) const = default;
};

// A moment of the family's life, marked on the chart's time axis.
struct 事记属性 {
    int32_t 月序 = 0;
    int32_t 类 = 0;  // the 事件类型 it came from
    int32_t 值 = 0;  // as the event carried it (the stage passed, the post, the rank, the cause …)
    int32_t 人 = 0;  // the person it concerns, by the chronicle's id; 0 for none
    int32_t 代 = 1;
    bool operator==(const 事记属性&) const = default;
};

class JiaShiData final : public 槽位附属 {
  public:
    static constexpr std::string_view 魔数 = "JNJS";
    static constexpr uint16_t 版本 = 1;
    // Every month for the last hundred years, one a year before that.
    static constexpr int32_t 逐月月数 = 1200;
    // The oldest marks give way first once there are this many.
    static constexpr size_t 事记上限 = 4000;
    // The last month a sample or a mark may fall in (year 100000).
    static constexpr int32_t 月序最大 = 100000 * 12;
    // Copper, silver, grain and land in a sample stop here (a save made elsewhere may hold anything):
    // the difference of two samples then always fits in a number of the file.
    static constexpr int64_t 数量上限 = INT64_MAX / 2;

    std::vector<族人属性> 族人列表;
    int32_t 当前家主 = 0;  // the living player, by the chronicle's id; 0 before the tree is begun
    // The samples: one a year (the year's latest) before the last hundred years, then every month.
    std::vector<月样属性> 年样列表;
    core::队列<月样属性> 逐月列表;
    // The monthly samples after the first, each as its difference from the one before, kept encoded:
    // the file is written every month, and these hardly change from one month to the next. The first
    // 逐月码起 bytes belong to samples already gone to the yearly list: the oldest leaves every month
    // once a hundred years are kept, and closing the gap each time would move the whole text.
    std::string 逐月码;
    size_t 逐月码起 = 0;
    码段表 逐月码长;
    // The yearly samples kept encoded the same way (the first from zero): only the last one changes.
    std::string 年样码;
    码段表 年样码长;
    std::vector<事记属性> 事记列表;
    // Pregnancies as last seen (pregnancy id, mother's member id), so a birth can name its mother
    // after the game has already let go of the pregnancy.
    std::vector<std::pair<int32_t, int32_t>> 待产列表;

    族人属性* 查找族人(int32_t 序号);
    const 族人属性* 查找族人(int32_t 序号) const;
    族人属性* 按成员查找(int32_t 成员序号);
    族人属性& 新增族人();

    // Adds the month's sample (a month already sampled is replaced) and thins what has grown old.
    void 记录月样(const 月样属性& 样);
    // Every sample kept, oldest first.
    std::vector<月样属性> 月样() const;
    size_t 月样数() const { return 年样列表.size() + 逐月列表.size(); }
    // The monthly samples' differences as the file holds them.
    std::string_view 逐月差码() const { return std::string_view(逐月码).substr(逐月码起); }
    void 记录事件(const 事记属性& 事);

    std::string_view 文件前缀() const override { return "chronicle_"; }
    std::string_view 显示名称() const override { return "家史"; }
    void 写出到(std::string& out) const override;
    bool 读入(std::string_view bytes) override { return 读取(bytes) == persistence::附属结果::已读; }
    persistence::附属结果 读取(std::string_view bytes) override;
    bool 可读入(std::string_view bytes) const override;
    void 重置() override;
    uint64_t 变更次数() const override { return 次数_; }
    // The file cut where its reader finds its parts (everything before the sample count, the count,
    // each sample, the rest), each part hashed and the hashes combined (persistence::分段哈希); bytes
    // that do not read as a chronicle are hashed whole. The same of the file this holder writes at its
    // own count comes from the parts it keeps hashed: only the samples that came or went and the small
    // parts around them are hashed again.
    uint64_t 套哈希(std::string_view bytes) const override;
    uint64_t 写时套哈希(std::string_view bytes, uint64_t 次数) const override;
    // Sets of earlier builds named the file by the hash of its whole bytes: they are held to that.
    bool 套哈希相符(std::string_view bytes, uint64_t 哈希) const override;
    // Whoever changes the lists above in place says so first (the accessors and the methods that
    // record say it themselves).
    void 已改() {
        ++次数_;
        ++族人次数_;
    }
    // Moves on with every change that may have touched the people, the head or the pregnancies (every
    // 已改 and every accessor that hands out a person), but not with a month's sample or a mark: the
    // tree need not be brought in step again while neither this nor the family has moved.
    uint64_t 族人次数() const { return 族人次数_; }

  private:
    uint64_t 次数_ = 1;
    uint64_t 族人次数_ = 1;
    // The people part of the file (their count, then each person) with the people it is of: the file
    // is written every month, and in most months nobody in the tree changes.
    // While 族人次数 has not moved since, the people are the ones encoded and need no comparing.
    mutable std::vector<族人属性> 已编族人_;
    mutable std::string 族人码_;
    mutable uint64_t 已编族人次数_ = 0;
    mutable bool 有族人码_ = false;
    // Moves on each time the people are encoded anew; the hash of what comes before the samples is
    // of the people encoded at 头哈希代_ and of the head 头哈希家主_.
    mutable uint64_t 族人码代_ = 0;
    mutable uint64_t 头哈希_ = 0, 头哈希代_ = 0;
    mutable int32_t 头哈希家主_ = 0;
    // The hash of the sample count's bytes, of the count 数哈希数_.
    mutable uint64_t 数哈希_ = 0;
    mutable size_t 数哈希数_ = SIZE_MAX;
};
