#pragma once
// The player's family: members living and dead, the family-wide record, pregnancies and the lineage
// of earlier generations, and the name pools every generated person is named from.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/Records.h"

class Game;

class JiaZuData {
  public:
    explicit JiaZuData(Game& g);

    std::span<const std::string_view> 姓氏库;
    std::span<const std::string_view> 男名库;
    std::span<const std::string_view> 女名库;
    std::vector<家族成员属性> 家族成员列表;
    std::vector<家族数据属性> 家族数据;
    std::vector<怀孕数据属性> 怀孕列表;
    std::vector<家族世系属性> 家族世系列表;

    // New game: a father and a mother, and the family-wide record. Runs after the player record and
    // the id counters have been reset, and reads the surname the player typed.
    void 初始化数据();

    void 新增家族成员(std::string_view 姓氏, std::string_view 名称, int32_t 年龄, int32_t 生命值,
                      int32_t 魅力值, int32_t 处事能力, int32_t 政治能力, int32_t 农业能力, int32_t 商业能力,
                      int32_t 亲密值, int32_t 关系序号, int32_t 出生年份, int32_t 出生月份);
    void 设置家族成员出生年月(int32_t 序号, int32_t 年份, int32_t 月份);
    家族成员属性* 查找成员(int32_t 序号);
    const 家族成员属性* 查找成员(int32_t 序号) const;

    std::string_view 返回随机姓氏() const;
    std::string_view 返回随机男名() const;
    std::string_view 返回随机女名() const;

    // Family-wide record (element 0).
    int32_t 获取家族等级() const { return 家族数据[0].家族等级; }
    void 设置家族等级(int32_t v) { 家族数据[0].家族等级 = v; }
    int32_t 获取家族存世年份() const { return 家族数据[0].家族存世; }
    void 设置家族存世年份(int32_t v) { 家族数据[0].家族存世 = v; }
    int32_t 获取家族声望() const { return 家族数据[0].家族声望; }
    void 设置家族声望(int32_t v) { 家族数据[0].家族声望 = v; }
    int32_t 获取家族主要房产序号() const { return 家族数据[0].主要房产序号; }
    void 设置家族主要房产序号(int32_t v) { 家族数据[0].主要房产序号 = v; }
    bool 获取可否培养状态() const { return 家族数据[0].可否培养状态; }
    void 设置可否培养状态(bool v) { 家族数据[0].可否培养状态 = v; }
    bool 获取自动培养状态() const { return 家族数据[0].自动培养状态; }
    void 设置自动培养状态(bool v) { 家族数据[0].自动培养状态 = v; }
    bool 获取自动培养权限() const { return 家族数据[0].自动培养权限; }
    void 设置自动培养权限(bool v) { 家族数据[0].自动培养权限 = v; }

  private:
    std::string_view 随机取(std::span<const std::string_view> 库) const;
    Game& g;
};
