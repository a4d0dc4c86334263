// 分享人生, 观看人生, the viewer and 从此处继续: a life shared from one game is watched on another and
// played on there, and what cannot be shared or watched is refused with a notice, changing nothing.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/PlayerManager.h"
#include "core/Text.h"
#include "fastforward/KuaiJinManager.h"
#include "persistence/CunDangManager.h"
#include "replay/HuiFangManager.h"
#include "support/GameFixture.h"
#include "support/TestServices.h"

namespace {

// The test doubles with the draws of a real engine, so the life's replay records.
platform::Services 用引擎(TestServices& s, uint64_t seed) {
    s.useEngine = true;
    s.engine.reseed(seed);
    return s.services();
}

// A game on the test doubles, but with draws that can be told, so its life is recorded.
struct 记录的游戏 {
    TestServices s;
    Game g;
    explicit 记录的游戏(uint64_t seed) : g(用引擎(s, seed)) {}

    void press(std::string_view name) { g.ui().get(name).press(); }
    void 确定() {
        auto all = g.gameUIManager.系统画布->findAll("提示对话框");
        ASSERT_FALSE(all.empty());
        all.back()->find("确定")->press();
    }
    std::string 提示() {
        auto n = noticesOf(g);
        return n.empty() ? std::string() : n.back();
    }
    // A new life in slot `档`, then `月数` months and a deposit in the last of them, then saved.
    void 过一生(int 月数, int32_t 档 = 1, std::string_view 姓 = "赵", std::string_view 名 = "远") {
        press("控制角色创建界面显示");
        g.gameUIManager.角色创建_姓氏输入框->type(姓);
        g.gameUIManager.角色创建_名称输入框->type(名);
        g.gameUIManager.角色创建_家境选择框->choose(1);
        g.gameUIManager.角色创建_出生地选择框->choose(10);
        press("角色创建_完成");
        确定();
        press(text::连接("保存手动存档_", 档));
        for (int i = 0; i < 月数; ++i) 完成一月();
        g.caoZuoTai.提交(操作{"钱庄界面_存款", {500}});
        press("游戏中存档");
    }
    void 完成一月() {
        s.clock.advance(1000);  // past the finish button's guard against a bounced tap
        g.ui().get("游戏主界面").find("完成回合")->press();
    }
    std::optional<std::string> 文件(std::string_view 路径) { return s.storage.read(路径); }
    // What the main screen's header says now.
    std::vector<std::string> 头部() {
        g.playerManager.刷新游戏界面UI显示();
        const auto& p = g.playerManager;
        std::vector<std::string> out;
        for (ui::Node* n :
             {p.游戏界面_日期显示, p.游戏界面_姓名显示, p.游戏界面_年龄显示, p.游戏界面_铜钱显示,
              p.游戏界面_白银显示, p.游戏界面_粮食显示, p.游戏界面_健康显示, p.游戏界面_心情显示,
              p.游戏界面_官职显示, p.游戏界面_爵位显示})
            out.push_back(n->text());
        return out;
    }
    // What the viewer's header says now.
    std::vector<std::string> 观看头部() {
        std::vector<std::string> out;
        for (const char* n :
             {"观看界面_日期显示", "观看界面_姓名显示", "观看界面_年龄显示", "观看界面_铜钱显示",
              "观看界面_白银显示", "观看界面_粮食显示", "观看界面_健康显示", "观看界面_心情显示",
              "观看界面_官职显示", "观看界面_爵位显示"})
            out.push_back(g.ui().get(n).text());
        return out;
    }
    // The family as the viewer lists it: name, age, relation per row.
    std::vector<std::string> 观看家族() {
        std::vector<std::string> out;
        for (const auto& row : g.huiFangManager.观看家族列表父物体->children()) {
            out.push_back(cell(row.get(), "观看家族条_姓名") + "|" + cell(row.get(), "观看家族条_年龄") +
                          "|" + cell(row.get(), "观看家族条_关系"));
        }
        return out;
    }
    int32_t 当前月() { return g.huiFangManager.当前回放()->当前月(); }
};

std::vector<std::string> 家族(const Game& g) {
    std::vector<std::string> out;
    for (const auto& m : g.jiaZuData.家族成员列表) {
        out.push_back(
            text::连接(m.姓氏, m.名称, "|", m.年龄, "|", JiaZuData::返回家族成员关系名称(m.关系序号)));
    }
    return out;
}

class ShareTest : public ::testing::Test {
  protected:
    static constexpr int 月数 = 6;
    记录的游戏 原{20240601};
    记录的游戏 看{7};

    void SetUp() override { 原.过一生(月数); }

    // The life shared from the first game, as its file.
    std::string 分享() {
        原.press("分享人生_1");
        EXPECT_EQ(原.s.saveFiles.offered.size(), 1u);
        return 原.s.saveFiles.offered.empty() ? std::string() : 原.s.saveFiles.offered.back().bytes;
    }
    void 观看(std::string bytes) {
        看.press("观看人生");
        ASSERT_TRUE(看.s.saveFiles.picking());
        看.s.saveFiles.choose(std::move(bytes));
    }
};

TEST_F(ShareTest, SharingOffersTheSlotsReplayNamedLikeItsExportAndSaysSoOnceHanded) {
    const auto 回放文件 = 原.文件("Config/replay_1");
    ASSERT_TRUE(回放文件);
    原.s.saveFiles.hold = true;
    原.press("分享人生_1");
    ASSERT_EQ(原.s.saveFiles.offered.size(), 1u);
    const auto& f = 原.s.saveFiles.offered[0];
    EXPECT_EQ(f.bytes, *回放文件);
    EXPECT_EQ(f.name,
              text::连接("锦年旧梦录-存档1-赵远-", 原.g.cunDangManager.获取当前摘要().日期, ".jnreplay"));
    EXPECT_EQ(原.提示(), "存档保存成功！");  // nothing said while the share sheet is open
    原.s.saveFiles.hand(true);
    EXPECT_EQ(原.提示(), "已导出：" + f.name);
}

TEST_F(ShareTest, SharingRefusesASlotWithoutALifeOrWithoutAReadableReplay) {
    struct 情形 {
        const char* 名;
        int32_t 档;
        std::optional<std::string> 回放文件;  // what replay_1 becomes (nullopt: removed)
        std::string 提示;
    };
    const std::vector<情形> 表 = {
        {"empty slot", 2, std::string(), "该档位没有存档！"},
        {"saved before replays", 1, std::nullopt, "这个存档还没有人生回放：读取它玩下去，再存档后就能分享。"},
        {"damaged replay", 1, std::string("JNHF\x01\x00garbage", 13), "这个存档的人生回放已损坏，无法分享。"},
    };
    for (const auto& c : 表) {
        SCOPED_TRACE(c.名);
        if (c.档 == 1) {
            if (c.回放文件) {
                ASSERT_TRUE(原.s.storage.writeAtomically("Config/replay_1", *c.回放文件));
            } else {
                原.s.storage.remove("Config/replay_1");
            }
        }
        原.press(text::连接("分享人生_", c.档));
        EXPECT_EQ(原.提示(), c.提示);
        EXPECT_TRUE(原.s.saveFiles.offered.empty());
    }
}

TEST_F(ShareTest, AWatchedLifePlaysToTheHeaderAndFamilyItHad) {
    const auto 头部 = 原.头部();
    const auto 家人 = 家族(原.g);
    观看(分享());
    auto& 界面 = *看.g.huiFangManager.观看界面;
    ASSERT_TRUE(界面.visible());
    EXPECT_EQ(看.当前月(), 0);
    EXPECT_EQ(看.g.ui().get("观看界面_进度显示").text(),
              text::连接("月份：第", text::蓝(0), "月，共", text::蓝(月数), "月"));

    // Played at fast-forward's pace through the scheduler, and it stops at the end by itself.
    看.press("观看_播放");
    看.s.clock.advance(KuaiJinManager::每月毫秒 * 2);
    EXPECT_EQ(看.当前月(), 2);
    看.press("观看_暂停");
    看.s.clock.advance(KuaiJinManager::每月毫秒 * 3);
    EXPECT_EQ(看.当前月(), 2);
    看.press("观看_播放");
    看.s.clock.advance(KuaiJinManager::每月毫秒 * (月数 + 2));
    EXPECT_EQ(看.当前月(), 月数);
    EXPECT_FALSE(看.g.huiFangManager.播放中());
    EXPECT_EQ(看.观看头部(), 头部);
    EXPECT_EQ(看.观看家族(), 家人);
    EXPECT_DOUBLE_EQ(看.g.huiFangManager.观看_月份滑块->value(), 1.0);

    // The slider goes to a month; a nudge too small for a whole month still moves one.
    auto& 滑块 = *看.g.huiFangManager.观看_月份滑块;
    滑块.slide(0.5);
    EXPECT_EQ(看.当前月(), 月数 / 2);
    滑块.slide(0.5 + 0.01);
    EXPECT_EQ(看.当前月(), 月数 / 2 + 1);
    滑块.slide(0.0);
    EXPECT_EQ(看.当前月(), 0);
    看.press("观看_末月");
    EXPECT_EQ(看.当前月(), 月数);
    EXPECT_EQ(看.观看头部(), 头部);

    // Nothing of the watching game went into the watcher's own storage.
    for (int i = 0; i <= 4; ++i) EXPECT_FALSE(看.s.storage.exists(text::连接("Config/save_", i)));
    看.press("控制观看界面显示");
    EXPECT_FALSE(界面.visible());
    EXPECT_EQ(看.g.huiFangManager.当前回放(), nullptr);
}

TEST_F(ShareTest, WatchingRefusesWhatIsNotAReplayOfThisGameAndChangesNothing) {
    const std::string 好 = 分享();
    std::string 较新 = 好;
    较新[4] = 9;  // the format's version, after the magic: a later game's file
    原.press("导出存档_1");
    const std::string 存档包 = 原.s.saveFiles.offered.back().bytes;
    struct 情形 {
        const char* 名;
        std::string bytes;
        std::string 提示;
    };
    const std::vector<情形> 表 = {
        {"not a file of ours", "hello", "这不是人生回放文件，或文件已损坏。"},
        {"a save export", 存档包, "这不是人生回放文件，或文件已损坏。"},
        {"damaged", 好.substr(0, 好.size() / 2), "这不是人生回放文件，或文件已损坏。"},
        {"a later game's", 较新, "这个人生回放来自更新版本的游戏，请先更新游戏再观看。"},
    };
    for (const auto& c : 表) {
        SCOPED_TRACE(c.名);
        观看(c.bytes);
        EXPECT_EQ(看.提示(), c.提示);
        EXPECT_FALSE(看.g.huiFangManager.观看界面->visible());
        EXPECT_EQ(看.g.huiFangManager.当前回放(), nullptr);
        EXPECT_TRUE(看.g.gameUIManager.开始界面->visible());
    }
}

TEST_F(ShareTest, FromHereOnPutsTheMonthShownIntoASlotThatPlaysAndSaves) {
    // Slot 2 of the watcher holds a life of its own: the import sheet's prompt asks first.
    看.过一生(1, 2, "钱", "礼");
    看.g.gameUIManager.返回开始界面();
    观看(分享());
    看.g.huiFangManager.观看_月份滑块->slide(0.5);
    ASSERT_EQ(看.当前月(), 月数 / 2);
    const std::string 此月 = 看.g.ui().get("观看界面_日期显示").text();

    看.press("从此处继续");
    ASSERT_TRUE(看.g.cunDangManager.导入界面->visible());
    看.press("导入到存档_2");
    EXPECT_FALSE(看.g.gameUIManager.游戏主界面->visible());  // not before the player says so
    看.确定();
    EXPECT_TRUE(看.g.gameUIManager.游戏主界面->visible());
    EXPECT_FALSE(看.g.huiFangManager.观看界面->visible());
    EXPECT_FALSE(看.g.cunDangManager.导入界面->visible());
    EXPECT_EQ(看.g.cunDangManager.操作档号, 2);
    看.g.playerManager.刷新游戏界面UI显示();
    EXPECT_EQ(看.g.playerManager.游戏界面_日期显示->text(), 此月);
    EXPECT_EQ(看.g.playerManager.游戏界面_姓名显示->text(), 原.头部()[1]);

    // The slot keeps the replay up to this month, and the life goes on being recorded from there.
    const auto 档回放 = 看.文件("Config/replay_2");
    ASSERT_TRUE(档回放);
    const auto r = 读入回放(*档回放);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->总月数(), 月数 / 2);

    // A playable slot: the month finishes and the game saves.
    看.完成一月();
    EXPECT_NE(看.头部()[0], 此月);
    看.press("游戏中存档");
    EXPECT_EQ(看.提示(), "存档保存成功！");
    EXPECT_EQ(看.g.huiFangManager.核对回放(), "");
}

TEST_F(ShareTest, AReplayPickedForImportIsSentToTheViewerAndImportsNothing) {
    const std::string 文件 = 分享();
    看.press("导入存档");
    ASSERT_TRUE(看.s.saveFiles.picking());
    看.s.saveFiles.choose(文件);
    EXPECT_EQ(看.提示(), "这是人生回放文件，请在开始界面用「观看人生」打开。");
    EXPECT_FALSE(看.g.cunDangManager.导入界面->visible());
}

TEST_F(ShareTest, ALifeThisBuildPlaysDifferentlySaysSoAtTheMonthAndGoesNoFurther) {
    auto r = 读入回放(分享());
    ASSERT_TRUE(r);
    ASSERT_GE(r->月末表.size(), 3u);
    r->月末表[2].指纹 ^= 1;  // another build's rules: its third month ended otherwise
    const int32_t 分歧 = r->月末表[2].月序;
    std::string bytes;
    写出回放(*r, bytes);
    观看(bytes);
    看.press("观看_播放");
    看.s.clock.advance(KuaiJinManager::每月毫秒 * (月数 + 2));
    EXPECT_EQ(看.当前月(), 分歧);
    EXPECT_FALSE(看.g.huiFangManager.播放中());
    auto& 说明 = 看.g.ui().get("观看界面_分歧说明");
    EXPECT_TRUE(说明.visible());
    EXPECT_NE(说明.text().find("无法继续观看"), std::string::npos);
    EXPECT_FALSE(看.g.ui().get("观看界面_信息区").visible());
    看.press("从此处继续");
    EXPECT_EQ(看.提示(), "这个月的人生已与原来的不同，请退回到之前的月份再继续。");
    EXPECT_FALSE(看.g.cunDangManager.导入界面->visible());

    // The months before it are the life as it was.
    看.g.huiFangManager.观看_月份滑块->slide(0.0);
    EXPECT_FALSE(说明.visible());
    EXPECT_TRUE(看.g.ui().get("观看界面_信息区").visible());
}

TEST_F(ShareTest, TheLifeInPlayAndEverySlotsReplayGiveBackTheirSlotFiles) {
    EXPECT_EQ(原.g.huiFangManager.核对回放(), "");
    // A slot file changed behind the game's back no longer matches its replay, and the check says so.
    auto 档 = 原.文件("Config/save_1");
    ASSERT_TRUE(档);
    (*档)[档->size() - 2] ^= 1;
    ASSERT_TRUE(原.s.storage.writeAtomically("Config/save_1", *档));
    EXPECT_NE(原.g.huiFangManager.核对回放().find("slot 1"), std::string::npos);
}

// A death saves at once, in the month's turn before its end: the slot's replay plays that turn out.
TEST(ShareDeathTest, ALifeSavedAtItsDeathReplaysToItsSlotFile) {
    记录的游戏 老{3};
    老.过一生(0);
    老.g.playerData.设置玩家生命值(1);  // a last month to live, from a save made before replays
    const std::string 存档 = 老.g.cunDangManager.写出当前存档();

    记录的游戏 g{5};
    g.s.storage.createDirectory("Config");
    ASSERT_TRUE(g.s.storage.writeAtomically("Config/save_1", 存档));
    g.press("读取存档_1");
    ASSERT_TRUE(g.g.gameUIManager.游戏主界面->visible());
    g.完成一月();
    ASSERT_FALSE(g.g.playerData.获取玩家状态());
    EXPECT_EQ(g.g.huiFangManager.核对回放(), "");
}

}  // namespace
