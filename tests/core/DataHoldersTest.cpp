// The table of data holders: a new game after a played one leaves every holder as a fresh game's, a
// succession leaves the holders the table says it keeps, the save and the load carry every list, and
// the slots' side files are the table's. (A list of the save record no row holds fails to compile.)

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/DataHolders.h"
#include "core/GameUIManager.h"
#include "core/PlayerManager.h"
#include "family/QinShu.h"
#include "persistence/CunDangManager.h"
#include "persistence/Nrbf.h"
#include "persistence/SaveSamples.h"
#include "support/GameFixture.h"

namespace {

using 数据持有者::继承;

template <class 记录>
bool 相同(const std::vector<记录>& a, const std::vector<记录>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        for (const auto& f : persistence::记录模式<记录>::字段表) {
            using persistence::成员类型;
            const bool 同 = f.类型 == 成员类型::Int32     ? a[i].*f.整数 == b[i].*f.整数
                            : f.类型 == 成员类型::Int64   ? a[i].*f.长整数 == b[i].*f.长整数
                            : f.类型 == 成员类型::Boolean ? a[i].*f.布尔 == b[i].*f.布尔
                                                          : a[i].*f.文本 == b[i].*f.文本;
            if (!同) return false;
        }
    }
    return true;
}

// Each registered side file's bytes, in the order the slots know them.
std::vector<std::string> 附属内容(Game& game) {
    std::vector<std::string> out;
    for (const auto* f : game.cunDangManager.附属列表()) out.push_back(f->写出());
    return out;
}

using DataHoldersTest = GameTest;

TEST_F(DataHoldersTest, ANewGameAfterAPlayedOneLeavesEveryHolderAsAFreshGamesWould) {
    // The fresh game: its new game's draws are what the played one's new game is given.
    TestServices s2;
    Game fresh{s2.services()};
    const size_t 之前 = s2.random.log().size();
    同样开局(fresh);
    const std::vector<ScriptedRandom::Draw> 开局抽取(s2.random.log().begin() + static_cast<long>(之前),
                                                     s2.random.log().end());

    newGame("孙", "权", 2, 4);
    turn(14);
    g.playerData.设置玩家铜钱(99);
    g.qianZhuangData.设置钱庄存款(50000);
    g.guanZhiData.设置官职府库储银(7);
    g.liangPuData.设置涨价剩余期限(5);
    g.shangYeData.开办商业("旧号");
    g.yiGuanData.疾病列表.push_back({1, 2, 3, 4});
    g.rongYuData.荣誉列表.push_back({});
    g.nongYeData.新增土地(3, 10);
    g.jiaZuData.怀孕列表.push_back({});
    g.gameUIManager.游戏主界面->hide();
    g.gameUIManager.开始界面->show();
    for (const auto& d : 开局抽取) s.random.expect(d.a, d.b, d.value);
    s.random.strict();
    newGame();
    EXPECT_EQ(s.random.remaining(), 0u);

    EXPECT_EQ(g.cunDangManager.写出当前存档(), fresh.cunDangManager.写出当前存档());
    const auto 这局 = 附属内容(g);
    const auto 那局 = 附属内容(fresh);
    ASSERT_EQ(这局.size(), 那局.size());
    for (size_t i = 0; i < 这局.size(); ++i) {
        EXPECT_EQ(这局[i], 那局[i]) << g.cunDangManager.附属列表()[i]->文件前缀();
    }
}

TEST_F(DataHoldersTest, ASuccessionLeavesWhatTheTableSaysItKeeps) {
    newGame();
    // Something in every holder the succession keeps, so a step that rebuilt one would show.
    g.guanFuData.设置未缴纳赋税(1100);
    g.guanZhiData.设置官职府库储银(4242);
    g.liangPuData.设置粮食价格(7);
    g.shangYeData.开办商业("老号");
    g.shangYeData.设置商业地方关系(2, 70);
    g.yiGuanData.疾病列表.push_back({1, 2, 3, 4});
    g.timeData.设置年(1700);
    g.jiaZuData.新增家族成员("赵", "甲", 20, 500, 60, 10, 20, 30, 40, 100, 亲属::子, 1680, 5);
    const int32_t 继承人 = g.jiaZuData.家族成员列表.back().序号;
    g.playerData.设置玩家健康值(0);
    g.playerManager.玩家逝世检测逻辑();

    std::vector<std::function<void()>> 查验;
    int 留下 = 0;
    数据持有者::逐行([&](const auto& r) {
        if (r.继承时 != 继承::留) return;
        ++留下;
        auto& h = 数据持有者::取(g, r);
        const std::string 名(r.名称);
        if constexpr (std::is_base_of_v<槽位附属, std::remove_cvref_t<decltype(h)>>) {
            查验.push_back([&h, 名, 旧 = h.写出()] { EXPECT_EQ(h.写出(), 旧) << 名; });
        } else {
            std::apply(
                [&](const auto&... 列) {
                    (查验.push_back([&h, 名, p = 列.在持有者, 旧 = h.*(列.在持有者)] {
                        EXPECT_TRUE(相同(h.*p, 旧)) << 名;
                    }),
                     ...);
                },
                r.存档列表);
        }
    });
    ASSERT_GT(留下, 0);

    g.caoZuoTai.提交(操作{"继承界面_继承", {继承人}});
    ASSERT_EQ(g.playerData.获取玩家名称(), "甲");
    for (const auto& c : 查验) c();
}

TEST_F(DataHoldersTest, TheSaveAndTheLoadCarryEveryListOfTheRecord) {
    // Every list filled, every field set: a list loaded into the wrong holder's member or left out of
    // the save would change the bytes.
    const SaveManager 样本 = 存档样本::完整存档();
    SaveManager 读入 = 样本;
    g.cunDangManager.设置游戏数据(std::move(读入));
    EXPECT_EQ(g.cunDangManager.写出当前存档(), persistence::写出存档(样本));
}

TEST_F(DataHoldersTest, TheSlotsSideFilesAreTheTablesInItsOrder) {
    std::vector<const 槽位附属*> 表中;
    数据持有者::逐行([&](const auto& r) {
        if constexpr (std::remove_cvref_t<decltype(r)>::新局时 == 数据持有者::新局::附属文件) {
            表中.push_back(&数据持有者::取(g, r));
        }
    });
    const auto& 登记 = g.cunDangManager.附属列表();
    EXPECT_EQ(std::vector<const 槽位附属*>(登记.begin(), 登记.end()), 表中);
}

}  // namespace
