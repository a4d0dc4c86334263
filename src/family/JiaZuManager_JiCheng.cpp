// The family carries on: when the player dies, an heir takes over. The estate is split among his
// brothers, the dead player goes into the family's lineage, the family is seen afresh from the heir's
// place in it, the heir's own household is filled in, and the player's record becomes the heir's.
// Each step draws its chances in the order the game always has. Which holders the steps change and
// which the heir finds as they were is the 继承 column of 数据持有者::登记表 (core/DataHolders.h): a step
// that comes to change a holder kept there changes its row too.

#include "family/JiaZuManager.h"

#include <algorithm>

#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "family/QinShu.h"
#include "honours/RongYuManager.h"

namespace {
using namespace 亲属;

// The dead player's skills pass on at six tenths, reckoned in single precision as the game always has.
int32_t 六成(int32_t v) { return static_cast<int32_t>(static_cast<float>(v) * 0.6f); }
}  // namespace

bool JiaZuManager::可继承(const 家族成员属性& m) {
    return m.状态 && m.年龄 >= 18 && (m.关系序号 == 子 || m.关系序号 == 兄 || m.关系序号 == 弟);
}

std::optional<int32_t> JiaZuManager::继承家业(int32_t 继承人序号) {
    auto& d = g.jiaZuData;
    // A heir who is no longer in the list (a stale prompt) leaves everything as it was.
    if (!d.查找成员(继承人序号)) return std::nullopt;
    const int32_t 继承人关系 = d.获取家族成员关系序号(继承人序号);
    继承遗产分配逻辑();
    家族成年子嗣能力值转化逻辑();
    记下逝者();
    const 家族成员属性 继承人 = 取出继承人(继承人序号);
    按继承人重排亲属(继承人);
    补全继承人家室(继承人);
    g.rongYuManager.荣誉到期销毁逻辑();
    g.rongYuManager.荣誉本代获得状态重置逻辑();
    继承人接任(继承人);
    培养继承人之子();
    return 继承人关系;
}

void JiaZuManager::继承遗产分配逻辑() {
    const auto 记账 = g.zhangBenData.来源(账目来源::遗产分割);
    int32_t 儿子 = 0;
    for (const auto& m : g.jiaZuData.家族成员列表) 儿子 += (m.状态 && m.关系序号 == 子) ? 1 : 0;
    const int32_t k = 儿子 - 1;
    if (k <= 0) return;

    auto& p = g.playerData;
    auto& bank = g.qianZhuangData;
    g.zhangBenData.按来源(账目来源::钱庄存取, [&] { p.增加玩家铜钱(bank.获取钱庄存款()); });
    bank.设置钱庄存款(0);

    const double 钱份 = std::min(k * 0.05, 0.5);
    const auto 分走 = [](int64_t v, double share) {
        return static_cast<int64_t>(static_cast<double>(v) * share);
    };
    const int64_t 铜钱 = 分走(p.获取玩家铜钱(), 钱份);
    const int64_t 白银 = 分走(p.获取玩家白银(), 钱份);
    p.扣除玩家铜钱(铜钱);
    p.扣除玩家白银(白银);

    const double 地份 = std::min(k * 0.05, 0.3);
    const int64_t 土地 = 分走(g.nongYeData.获取土地总亩数(), 地份);
    int64_t 待分 = 土地;
    auto& 田 = g.nongYeData.土地列表;
    for (auto& t : 田) {
        if (待分 <= 0) break;
        const int64_t 拿 = std::min<int64_t>(t.土地亩数, 待分);
        t.土地亩数 = static_cast<int32_t>(t.土地亩数 - 拿);
        待分 -= 拿;
    }
    std::erase_if(田, [](const 土地属性& t) { return t.土地亩数 <= 0; });

    const double 房份 = std::min(k * 0.05, 0.3);
    auto& 房 = g.fangChanData.房产列表;
    const int64_t 房产 = 分走(static_cast<int64_t>(房.size()) - 1, 房份);
    const int32_t 主宅 = g.jiaZuData.获取家族主要房产序号();
    int64_t 待拆 = 房产;
    std::erase_if(房, [&](const 房产属性& h) {
        if (待拆 <= 0 || h.序号 == 主宅) return false;
        --待拆;
        return true;
    });

    g.gameUIManager.新增日志(
        text::连接("系统通知：钱庄钱财已取出，经过遗产分割，您的兄弟一共分走了铜钱<color=blue>", 铜钱,
                   "</color>文、白银<color=blue>", 白银, "</color>两、农田<color=blue>", 土地,
                   "</color>亩、房产<color=blue>", 房产, "</color>栋！"));
}

// The dead player's life goes into the lineage; what was his alone (his job, the court's trust) ends.
void JiaZuManager::记下逝者() {
    auto& p = g.playerData;
    auto& d = g.jiaZuData;
    auto& t = g.timeData;
    d.怀孕列表.clear();
    p.新增生平("你逝世了！");
    d.新增家族世系(p.获取玩家姓名(), p.获取玩家年龄(), p.获取玩家出生年份(), p.获取玩家出生月份(), t.获取年(),
                   t.获取月(), p.获取玩家生平内容());
    p.玩家生平数据[0].生平内容.clear();
    // The heir starts without the dead player's job; the bars on jobs and the double pay stay.
    auto& job = g.jiuYeData;
    job.设置就业序号(0);
    job.设置就业等级(0);
    job.设置工作经验(0);
    job.设置工作进度(0);
    job.设置就业工龄(0);
    job.设置可否工作状态(true);
    g.guoJiaData.设置国家皇帝信任值(0);
    g.guoJiaData.设置国家待处理事务(0);
}

家族成员属性 JiaZuManager::取出继承人(int32_t 继承人序号) {
    auto& 成员 = g.jiaZuData.家族成员列表;
    auto it = std::find_if(成员.begin(), 成员.end(),
                           [继承人序号](const 家族成员属性& m) { return m.序号 == 继承人序号; });
    const 家族成员属性 继承人 = *it;
    成员.erase(it);
    return 继承人;
}

// The family as the heir sees it: his parents are the dead player and his wife (for a son), the
// dead player's other children his brothers and sisters; those who were the dead player's kin alone
// leave the list.
void JiaZuManager::按继承人重排亲属(const 家族成员属性& 继承人) {
    auto& p = g.playerData;
    auto& t = g.timeData;
    auto& 成员 = g.jiaZuData.家族成员列表;
    const auto 移除 = [&成员](std::initializer_list<int32_t> 关系) {
        std::erase_if(成员, [&](const 家族成员属性& m) {
            return std::find(关系.begin(), 关系.end(), m.关系序号) != 关系.end();
        });
    };
    if (继承人.关系序号 == 子) {
        // The heir's parents are the dead player and his wife.
        auto 第一个 = [&成员](int32_t 关系) {
            auto f = std::find_if(成员.begin(), 成员.end(),
                                  [关系](const 家族成员属性& m) { return m.关系序号 == 关系; });
            return f == 成员.end() ? nullptr : &*f;
        };
        if (auto* 父亲 = 第一个(父)) {
            父亲->状态 = false;
            父亲->生命值 = 0;
            父亲->逝世年份 = t.获取年();
            父亲->逝世月份 = t.获取月();
            父亲->出生年份 = p.获取玩家出生年份();
            父亲->出生月份 = p.获取玩家出生月份();
            父亲->健康值 = 0;
            父亲->可否培养状态 = false;
            父亲->年龄 = p.获取玩家年龄();
            父亲->姓氏 = p.获取玩家姓氏();
            父亲->名称 = p.获取玩家名称();
        }
        auto 妻子 = std::find_if(成员.begin(), 成员.end(),
                                 [](const 家族成员属性& m) { return m.关系序号 == 妻 && m.状态; });
        if (妻子 == 成员.end()) {
            妻子 = std::find_if(成员.begin(), 成员.end(),
                                [](const 家族成员属性& m) { return m.关系序号 == 妻; });
        }
        auto* 母亲 = 第一个(母);
        if (母亲 && 妻子 != 成员.end()) {
            母亲->状态 = 妻子->状态;
            母亲->生命值 = 妻子->生命值;
            母亲->逝世年份 = 妻子->逝世年份;
            母亲->逝世月份 = 妻子->逝世月份;
            母亲->出生年份 = 妻子->出生年份;
            母亲->出生月份 = 妻子->出生月份;
            母亲->健康值 = 妻子->健康值;
            母亲->年龄 = 妻子->年龄;
            母亲->可否培养状态 = 妻子->可否培养状态;
            母亲->姓氏 = 妻子->姓氏;
            母亲->名称 = 妻子->名称;
        }
        移除({兄, 弟, 姊, 妹});
    } else {
        移除({子, 女});
    }
    移除({妻});

    // The dead player's children are the heir's brothers and sisters now, older or younger by birth.
    const auto 生于其前 = [&继承人](const 家族成员属性& m) {
        return m.出生年份 < 继承人.出生年份 ||
               (m.出生年份 == 继承人.出生年份 && m.出生月份 < 继承人.出生月份);
    };
    for (auto& m : 成员) {
        if (!m.状态) continue;
        if (m.关系序号 == 子)
            m.关系序号 = 生于其前(m) ? 兄 : 弟;
        else if (m.关系序号 == 女)
            m.关系序号 = 生于其前(m) ? 姊 : 妹;
    }
    移除({子, 女});
}

// A married heir brings his wife, and a child if the marriage is old enough.
void JiaZuManager::补全继承人家室(const 家族成员属性& 继承人) {
    auto& p = g.playerData;
    auto& d = g.jiaZuData;
    auto& t = g.timeData;
    auto& random = g.services.random;
    auto& 成员 = d.家族成员列表;
    if (继承人.成婚状态) {
        // Drawn one by one: the order of the draws is part of the game.
        const std::string_view 姓 = d.返回随机姓氏();
        const std::string_view 名 = d.返回随机女名();
        const int32_t 年龄 = random.range32(继承人.年龄 - 2, 继承人.年龄 + 3);
        const int32_t 寿命 = random.range32(继承人.生命值, num::饱和加(继承人.生命值, int32_t{21}));
        const int32_t 魅力 = random.range32(50, 101);
        d.新增家族成员(姓, 名, 年龄, 寿命, 魅力, 0, 0, 0, 0, 100, 妻, 0, 0);
        for (auto& m : 成员) {
            if (m.关系序号 == 妻 && m.状态) {
                m.出生年份 = t.获取年() - m.年龄;
                m.出生月份 = random.range32(1, 13);
                break;
            }
        }
        const int32_t 成婚 = 继承人.成婚年份;
        if (成婚 > 1) {
            const int32_t 性别 = random.range32(1, 3);
            const bool 儿 = 性别 == 1;
            const std::string_view 孩名 = 儿 ? d.返回随机男名() : d.返回随机女名();
            const int32_t 孩寿 = random.range32(792 - 12 * 成婚, 1056 - 12 * 成婚);
            d.新增家族成员(p.获取玩家姓氏(), 孩名, 成婚 - 1, 孩寿, 0, 0, 0, 0, 0, 100, 儿 ? 子 : 女, 0, 0);
            for (auto& m : 成员) {
                if (m.关系序号 != 子 && m.关系序号 != 女) continue;
                if (m.生命值 < 1) m.生命值 = random.range32(22, 41);
                if (m.年龄 > 17 && random.range32(0, 2) == 0) {
                    m.成婚状态 = true;
                    m.成婚年份 = m.年龄 - 18;
                }
                m.出生年份 = t.获取年() - m.年龄;
                m.出生月份 = random.range32(1, 13);
                break;
            }
        }
    }
}

void JiaZuManager::继承人接任(const 家族成员属性& 继承人) {
    auto& p = g.playerData;
    p.设置玩家健康值(继承人.健康值);
    p.设置玩家心情值(80);
    p.设置玩家出生年月(继承人.出生年份, 继承人.出生月份);
    p.设置玩家姓氏(继承人.姓氏);
    p.设置玩家名称(继承人.名称);
    p.设置玩家年龄(继承人.年龄);
    p.设置玩家生命值(继承人.生命值);
    p.设置玩家商业能力(num::饱和加(继承人.商业能力, 六成(p.获取玩家商业能力())));
    p.设置玩家处世能力(num::饱和加(继承人.处世能力, 六成(p.获取玩家处世能力())));
    p.设置玩家政治能力(num::饱和加(继承人.政治能力, 六成(p.获取玩家政治能力())));
    p.设置玩家农业能力(num::饱和加(继承人.农业能力, 六成(p.获取玩家农业能力())));
    p.设置玩家功勋值(static_cast<int32_t>(static_cast<float>(p.获取玩家功勋值()) * 0.8f));
    p.设置玩家状态(true);
    p.设置科举考试状态(true);
    p.设置科举阶段序号(1);
    p.设置玩家官职序号(0);
    p.设置玩家身份序号(0);
    p.设置玩家荣誉序号(0);
    p.设置玩家政绩值(0);
    p.设置可否当官状态(true);

    g.gameUIManager.弹出提示("继承完成！");
    p.新增生平("你继承了家业！");
}

void JiaZuManager::培养继承人之子() {
    auto& d = g.jiaZuData;
    auto& random = g.services.random;
    auto& 成员 = d.家族成员列表;
    // The heir's own son has been brought up all these years: a year's training for every year of age.
    const auto 范围 = JiaZuManager::培养点数范围(d.获取家族等级());
    for (auto& m : 成员) {
        if (!m.状态 || m.关系序号 != 子) continue;
        const int32_t 点 = 范围 ? random.range32(范围->first, 范围->second) : 0;
        m.能力值 = num::饱和加(m.能力值, num::饱和乘(点, m.年龄 >= 18 ? int32_t{18} : m.年龄));
        if (m.年龄 >= 18) 家族成年子嗣能力值转化逻辑();
    }
}
