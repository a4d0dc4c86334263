// The family chronicle in play: a family of three generations raised through the matchmaker, passing
// on and succession, and the tree and chart it leaves, across saves and older saves.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "chronicle/NianPuManager.h"
#include "chronicle/ZuPuLayout.h"
#include "chronicle/ZuPuManager.h"
#include "core/GameUIManager.h"
#include "core/PlayerManager.h"
#include "family/JiaZuManager.h"
#include "family/QinShu.h"
#include "persistence/CunDangManager.h"
#include "support/GameFixture.h"
#include "town/XingDongManager.h"

namespace {

constexpr std::string_view 家史 = "Config/chronicle_1";

class ChronicleTest : public GameTest {
  protected:
    void SetUp() override {
        newGame("赵", "远", 1, 10);
        press("保存手动存档_1");
        p().设置玩家年龄(20);
    }
    PlayerData& p() { return g.playerData; }
    JiaZuData& d() { return g.jiaZuData; }
    JiaShiData& c() { return g.jiaShiData; }

    // A month of play with the larder and purse kept full, so nobody starves while we wait.
    void liveMonths(int n) {
        for (int i = 0; i < n; ++i) {
            p().设置玩家粮食(100000);
            p().设置玩家健康值(100);
            p().设置玩家心情值(100);
            turn();
            if (每月) 每月();
        }
    }
    std::function<void()> 每月;  // looks at the game after each month liveMonths plays
    void pressRow(ui::Node& list, std::string_view button, int32_t id) {
        for (auto* b : list.findAll(button)) {
            if (b->parent()->rowId() == id) return b->press();
        }
        FAIL() << "no row " << id << " for " << button;
    }
    // 相亲: the player himself (id 0) or a grown child.
    void marry(int32_t id) {
        p().增加玩家铜钱(10000);
        auto& xd = g.xingDongManager;
        g.gameUIManager.游戏界面_功能区->find("控制行动界面显示")->press();
        xd.行动界面->find("控制相亲界面显示")->press();
        pressRow(*xd.相亲列表父物体, "相亲界面_相亲", id);
        confirm();
        xd.相亲界面->find("控制相亲界面显示")->press();
        press("控制行动界面显示");
    }
    // 传承 with the chance falling right: a child of the given sex (1 son, 2 daughter) is on the way.
    void passOn(int32_t 妻子, int32_t 性别) {
        auto& m = g.jiaZuManager;
        press("控制家族界面显示");
        pressRow(*m.家族列表父物体, "控制家族成员详情界面显示", 妻子);
        ASSERT_TRUE(m.家族成员妻子界面->visible());
        m.家族成员妻子界面->find("家族详情_传承")->press();
        s.random.expect(0, 6, 0);
        s.random.expect(1, 3, 性别);
        s.random.expect(2, 4, 2);
        confirm();
        m.家族成员妻子界面->find("关闭家族成员详情界面显示")->press();
        press("控制家族界面显示");
    }
    int32_t newest(int32_t 关系) {
        int32_t id = 0;
        for (const auto& m : d().家族成员列表) {
            if (m.关系序号 == 关系) id = m.序号;
        }
        return id;
    }
    // The person standing for a family member, looked up without touching the tree.
    const 族人属性* personOf(int32_t 成员序号) const {
        for (const auto& r : g.jiaShiData.族人列表) {
            if (r.成员序号 == 成员序号) return &r;
        }
        return nullptr;
    }
    const 族人属性* person(std::string_view 全名) {
        for (const auto& r : c().族人列表) {
            if (r.姓氏 + r.名称 == 全名) return &r;
        }
        return nullptr;
    }
    int32_t idOf(std::string_view 全名) {
        const 族人属性* r = person(全名);
        EXPECT_TRUE(r) << 全名;
        return r ? r->序号 : -1;
    }

    struct 三代 {
        std::string 祖父, 祖母, 远, 妻, 子, 女, 子妻, 孙;
    };
    // The first player marries, has a son and a daughter, sees the son married and the daughter
    // married out, dies; the son inherits, and his wife (found him by the succession) bears a son.
    三代 raiseThreeGenerations() {
        三代 r;
        r.祖父 = d().获取家族成员姓名(1);
        r.祖母 = d().获取家族成员姓名(2);
        r.远 = p().获取玩家姓名();
        marry(0);
        const int32_t 妻 = newest(3);
        r.妻 = d().获取家族成员姓名(妻);
        passOn(妻, 1);
        liveMonths(10);
        const int32_t 子 = newest(4);
        EXPECT_NE(子, 0);
        r.子 = d().获取家族成员姓名(子);
        passOn(妻, 2);
        liveMonths(10);
        const int32_t 女 = newest(5);
        EXPECT_NE(女, 0);
        r.女 = d().获取家族成员姓名(女);
        // Growing up takes eighteen years of turns; the test lets the years pass at once.
        d().查找成员(子)->年龄 = 20;
        d().查找成员(女)->年龄 = 18;
        marry(子);
        marry(女);
        liveMonths(1);

        p().设置玩家健康值(0);
        turn();  // the death check at the end of the month
        EXPECT_TRUE(g.playerManager.逝世界面->visible());
        press("控制继承界面显示");
        pressRow(*g.playerManager.继承列表父物体, "继承界面_继承", 子);
        confirm();
        EXPECT_EQ(p().获取玩家姓名(), r.子);
        const int32_t 子妻 = newest(3);
        r.子妻 = d().获取家族成员姓名(子妻);
        passOn(子妻, 1);
        liveMonths(10);
        r.孙 = d().获取家族成员姓名(newest(4));
        return r;
    }
};

TEST_F(ChronicleTest, ThreeGenerationsShowWhoIsWhoseChildAndTheLineOfHeirs) {
    const 三代 n = raiseThreeGenerations();
    ASSERT_FALSE(n.孙.empty());
    const int32_t 祖父 = idOf(n.祖父), 远 = idOf(n.远), 妻 = idOf(n.妻), 子 = idOf(n.子), 女 = idOf(n.女),
                  子妻 = idOf(n.子妻), 孙 = idOf(n.孙);
    const auto& R = [&](int32_t id) { return *c().查找族人(id); };

    EXPECT_EQ(R(远).父, 祖父);
    EXPECT_EQ(R(远).母, idOf(n.祖母));
    EXPECT_EQ(R(妻).夫, 远);
    EXPECT_EQ(R(子).父, 远);
    EXPECT_EQ(R(子).母, 妻);
    EXPECT_EQ(R(女).父, 远);
    EXPECT_EQ(R(女).母, 妻);
    EXPECT_EQ(R(子妻).夫, 子);
    EXPECT_EQ(R(孙).父, 子);
    EXPECT_EQ(R(孙).母, 子妻);

    // The line of heirs: the first player, dead, first of the lineage; his son the living head.
    EXPECT_TRUE(R(远).家主);
    EXPECT_FALSE(R(远).在世);
    EXPECT_EQ(R(远).世系, 1);
    EXPECT_EQ(R(远).年龄, d().家族世系列表.at(0).终年);
    EXPECT_TRUE(R(子).家主);
    EXPECT_EQ(R(子).前任, 远);
    EXPECT_EQ(c().当前家主, 子);
    for (int32_t k : {祖父, 妻, 女, 子妻, 孙}) EXPECT_FALSE(R(k).家主) << R(k).名称;
    // The married-out daughter stays, now the heir's sister.
    EXPECT_TRUE(R(女).成婚);
    EXPECT_EQ(R(女).性别, 2);

    // The grandfather's record was written over with the dead player's, yet he keeps his own place.
    EXPECT_EQ(R(祖父).成员序号, 0);
    EXPECT_EQ(R(远).成员序号, 1);

    const 谱图 图 = 排布族谱(c().族人列表);
    const auto 世 = [&](int32_t id) { return 图.世[static_cast<size_t>(id - 1)]; };
    EXPECT_EQ(世(祖父), 0);
    EXPECT_EQ(世(远), 1);
    EXPECT_EQ(世(妻), 1);
    EXPECT_EQ(世(子), 2);
    EXPECT_EQ(世(女), 2);
    EXPECT_EQ(世(孙), 3);
    EXPECT_EQ(图.世数, 4);
    // Husband and wife side by side, the children beneath and no two cards on one spot.
    EXPECT_GT(图.x[static_cast<size_t>(妻 - 1)], 图.x[static_cast<size_t>(远 - 1)]);
    for (size_t i = 0; i < 图.x.size(); ++i) {
        for (size_t j = i + 1; j < 图.x.size(); ++j) {
            if (图.世[i] == 图.世[j]) {
                EXPECT_GE(std::abs(图.x[i] - 图.x[j]), 谱图::卡宽) << i << " " << j;
            }
        }
    }

    const std::string 数据 = g.zuPuManager.族谱数据();
    EXPECT_EQ(数据.rfind("{\"类\":\"族谱\",\"标题\":\"赵氏族谱\"", 0), 0u);
    size_t 家主数 = 0;
    for (size_t at = 0; (at = 数据.find("\"主\":true", at)) != std::string::npos; ++at) ++家主数;
    EXPECT_EQ(家主数, 2u);
    // The first head's card carries his life story from the lineage.
    EXPECT_NE(数据.find("第1代家主"), std::string::npos);
    EXPECT_NE(数据.find("你开始探索人生！"), std::string::npos);

    // The chart's marks tell the family's moments, and its samples the two heads' times.
    std::vector<std::string> 名;
    for (const auto& e : c().事记列表) 名.push_back(g.nianPuManager.事记名称(e));
    for (const std::string& want :
         {n.远 + "成婚", n.子 + "诞生", n.女 + "出嫁", n.远 + "逝世", n.子 + "继承家业", n.孙 + "诞生"}) {
        EXPECT_NE(std::find(名.begin(), 名.end(), want), 名.end()) << want;
    }
    ASSERT_FALSE((c().月样数() == 0));
    EXPECT_EQ(c().月样().front().代, 1);
    EXPECT_EQ(c().月样().back().代, 2);
}

TEST_F(ChronicleTest, ABrotherWhoInheritsLeavesTheDeadPlayersWifeAndChildrenInTheTree) {
    // A younger brother as a succession leaves him (the game knows brothers from an earlier one).
    d().新增家族成员("赵", "弟", 30, 500, 0, 0, 0, 0, 0, 100, 7, 1645, 2);
    const int32_t 弟 = newest(7);
    marry(0);
    const int32_t 妻 = newest(3);
    d().新增家族成员("赵", "儿", 5, 500, 0, 0, 0, 0, 0, 100, 4, 1657, 1);
    liveMonths(1);
    const int32_t 远 = c().当前家主;
    const int32_t 祖父 = c().查找族人(远)->父;

    p().设置玩家健康值(0);
    turn();
    press("控制继承界面显示");
    pressRow(*g.playerManager.继承列表父物体, "继承界面_继承", 弟);
    confirm();
    ASSERT_EQ(p().获取玩家名称(), "弟");

    const 族人属性& 新主 = *c().查找族人(c().当前家主);
    EXPECT_EQ(新主.名称, "弟");
    EXPECT_EQ(新主.前任, 远);
    EXPECT_EQ(新主.父, 祖父);  // brothers share their parents
    EXPECT_FALSE(c().查找族人(远)->在世);
    EXPECT_EQ(c().查找族人(远)->世系, 1);
    // The game let the dead player's wife and son go; the tree keeps them where they were.
    EXPECT_EQ(d().查找成员(妻), nullptr);
    for (const auto& r : c().族人列表) {
        if (r.名称 == "儿") {
            EXPECT_EQ(r.父, 远);
            EXPECT_EQ(r.成员序号, 0);
            EXPECT_EQ(r.离家年份, g.timeData.获取年());
        }
        if (r.夫 == 远) {
            EXPECT_EQ(r.成员序号, 0);
            EXPECT_TRUE(r.在世);
        }
    }
    EXPECT_TRUE(person("赵儿"));
    // The grandfather is still bound to his record: a brother's succession keeps the parents.
    EXPECT_EQ(c().查找族人(祖父)->成员序号, 1);
}

TEST_F(ChronicleTest, TheChronicleSurvivesSaveAndLoadAndOlderSavesDrawWhatTheyHold) {
    const 三代 n = raiseThreeGenerations();
    ASSERT_TRUE(s.storage.exists(家史));
    const std::string 存 = c().写出();
    EXPECT_EQ(*s.storage.read(家史), 存);  // the month's automatic save wrote it with the slot

    {
        auto g2 = std::make_unique<Game>(s.services());
        g2->cunDangManager.读取存档(1);
        EXPECT_EQ(g2->jiaShiData.写出(), 存);
    }

    // A save from before the chronicle (and before set files): the lineage and the family list are all
    // there is to go on.
    s.storage.remove(家史);
    s.storage.remove("Config/set_1");
    auto g3 = std::make_unique<Game>(s.services());
    g3->cunDangManager.读取存档(1);
    g3->zuPuManager.同步族谱();  // the tree is begun the first time it is needed (a month's end, the sheet)
    auto& 旧 = g3->jiaShiData;
    const auto find = [&](std::string_view 全名) -> const 族人属性* {
        for (const auto& r : 旧.族人列表) {
            if (r.姓氏 + r.名称 == 全名) return &r;
        }
        return nullptr;
    };
    const 族人属性* 远 = find(n.远);
    const 族人属性* 子 = find(n.子);
    ASSERT_TRUE(远 && 子);
    EXPECT_TRUE(远->家主);
    EXPECT_EQ(远->世系, 1);
    EXPECT_EQ(子->序号, 旧.当前家主);
    EXPECT_EQ(子->前任, 远->序号);
    EXPECT_EQ(子->父, 远->序号);  // the list's father is the lineage's last head
    EXPECT_EQ(find(n.女)->父, 远->序号);
    EXPECT_EQ(find(n.孙)->父, 子->序号);
    EXPECT_EQ(find(n.子妻)->夫, 子->序号);
    EXPECT_EQ(find(n.祖父), nullptr);  // gone from the records before the chronicle began
    EXPECT_TRUE((旧.月样数() == 0));
}

// The save keeps encoded parts of the side files between months and leaves alone those that did not
// change; whatever it took from what it kept, each file on the storage must be the bytes a fresh
// encoding of the game's holders writes, month after month through births, marriages, a succession,
// new years and a switch of slots.
TEST_F(ChronicleTest, EverySaveLeavesTheSideFilesAsAFreshEncodingOfTheGameWouldWriteThem) {
    int32_t 档 = 1, 月 = 0;
    每月 = [&] {
        ++月;
        const auto 存的 = [&](const 槽位附属& a) {
            return s.storage.read(CunDangManager::附属路径(a, 档)).value_or("(none)");
        };
        for (const 槽位附属* a : g.cunDangManager.附属列表()) {
            EXPECT_EQ(存的(*a), a->写出()) << a->文件前缀() << 档 << " after month " << 月;
        }
        // Holders of another game, read from the files: they keep nothing encoded from before.
        Game 另(s.services());
        ASSERT_TRUE(另.jiaShiData.读入(存的(c())));
        EXPECT_EQ(另.jiaShiData.写出(), 存的(c())) << 月;
        const auto& 史 = 另.jiaShiData;
        EXPECT_TRUE(史.族人列表 == c().族人列表 && 史.当前家主 == c().当前家主 && 史.月样() == c().月样() &&
                    史.事记列表 == c().事记列表 && 史.待产列表 == c().待产列表)
            << 月;
        ASSERT_TRUE(另.zhangBenData.读入(存的(g.zhangBenData)));
        EXPECT_EQ(另.zhangBenData.写出(), 存的(g.zhangBenData)) << 月;
        const auto& 账 = g.zhangBenData;
        EXPECT_TRUE(另.zhangBenData.本年 == 账.本年 && 另.zhangBenData.上年 == 账.上年 &&
                    另.zhangBenData.上次快进 == 账.上次快进)
            << 月;
    };
    raiseThreeGenerations();
    liveMonths(6);
    press("保存手动存档_2");  // the game goes on in slot 2, then back in slot 1
    档 = 2;
    liveMonths(6);
    press("保存手动存档_1");
    档 = 1;
    liveMonths(14);
    EXPECT_EQ(月, 57);
}

// The month's end leaves the tree alone when nothing it copies has moved, which is sound only if
// bringing it in step once more would change nothing: through marriages, births, a death and a
// succession, after every month.
TEST_F(ChronicleTest, BringingTheTreeInStepAgainAfterAnyMonthChangesNothing) {
    const auto 树 = [&] { return std::tuple(c().族人列表, c().当前家主, c().待产列表); };
    int 月数 = 0;
    每月 = [&] {
        const auto 前 = 树();
        c().已改();
        g.zuPuManager.同步族谱();
        EXPECT_TRUE(树() == 前) << g.timeData.日期文本();
        ++月数;
    };
    raiseThreeGenerations();
    EXPECT_GT(月数, 30);
}

// A tree begun afresh (a save from before the chronicle) takes the lineage's last head for the
// father the family list holds; the month after, the tree is brought in step the usual way, and the
// father's record reads as the list has him.
TEST_F(ChronicleTest, ATreeBegunFromTheLineageIsBroughtInStepTheMonthAfter) {
    auto 父 = std::find_if(d().家族成员列表.begin(), d().家族成员列表.end(),
                           [](const 家族成员属性& m) { return m.关系序号 == 亲属::父; });
    ASSERT_NE(父, d().家族成员列表.end());
    家族世系属性 先;
    先.世系 = 1;
    先.姓名 = 父->姓氏 + 父->名称;
    先.出生年份 = 父->出生年份;
    先.出生月份 = 父->出生月份;
    d().家族世系列表.push_back(先);
    const int32_t 父号 = 父->序号;
    liveMonths(1);
    c().重置();
    liveMonths(1);
    ASSERT_TRUE(personOf(父号));
    EXPECT_EQ(personOf(父号)->名称, 先.姓名);  // as the lineage has him, his full name
    liveMonths(1);
    const 家族成员属性* m = d().查找成员(父号);
    ASSERT_TRUE(m && personOf(父号));
    EXPECT_EQ(personOf(父号)->姓氏, m->姓氏);
    EXPECT_EQ(personOf(父号)->名称, m->名称);
}

// Months in which the family stands still leave the tree alone; whatever moves, in the family, in the
// player or in the tree itself, is brought in step at the month's end.
TEST_F(ChronicleTest, TheMonthsEndFollowsEveryChangeOfTheFamilyAndOfTheTree) {
    liveMonths(2);
    ASSERT_FALSE(d().家族成员列表.empty());
    const int32_t 成员 = d().家族成员列表[0].序号;
    const auto 其人 = [&] { return *personOf(成员); };
    const 族人属性 原 = 其人();
    const uint64_t 次数 = c().族人次数();
    liveMonths(1);
    EXPECT_EQ(其人(), 原);
    EXPECT_EQ(c().族人次数(), 次数) << "a month in which nothing moved left the tree alone";

    struct Case {
        const char* what;
        std::function<void()> change;
        std::function<bool()> followed;
    };
    const Case cases[] = {
        {"a member's name", [&] { d().家族成员列表[0].名称 = "新名"; },
         [&] { return 其人().名称 == "新名"; }},
        {"a member's ability", [&] { d().家族成员列表[0].商业能力 += 7; },
         [&] { return 其人().商业能力 == d().家族成员列表[0].商业能力; }},
        {"the player's name", [&] { p().设置玩家名称("新远"); },
         [&] { return std::as_const(c()).查找族人(c().当前家主)->名称 == "新远"; }},
        {"the tree's own record", [&] { c().按成员查找(成员)->年龄 = -5; },
         [&] { return 其人().年龄 == d().家族成员列表[0].年龄; }},
        {"a pregnancy",
         [&] {
             d().怀孕列表.push_back({901, 成员, 5, 1});
         },
         [&] {
             return !c().待产列表.empty() && c().待产列表.back() == std::pair{901, 成员};
         }},
    };
    for (const auto& k : cases) {
        k.change();
        liveMonths(1);
        EXPECT_TRUE(k.followed()) << k.what;
    }
}

TEST_F(ChronicleTest, ADamagedChronicleGivesANoticeAndStartsAfresh) {
    liveMonths(2);
    std::string bytes = *s.storage.read(家史);
    bytes.resize(bytes.size() / 2);
    s.storage.files[std::string(家史)] = bytes;
    press("控制读档界面显示");
    g.cunDangManager.读取存档(1);
    cancel();  // the slot's files are no longer one set: the backup is offered, and declined
    const auto all = notices();
    EXPECT_NE(std::find(all.begin(), all.end(), "家史文件已损坏，已重新记录。"), all.end());
    EXPECT_TRUE((c().月样数() == 0));
    // The tree begins again from the save: the player and his parents.
    g.zuPuManager.同步族谱();
    EXPECT_EQ(c().族人列表.size(), 3u);
    EXPECT_EQ(p().获取玩家铜钱() > 0, true);  // the game itself loaded untouched
}

TEST_F(ChronicleTest, TheSheetsOpenFromTheirButtonsAndAskThePageForFiles) {
    liveMonths(3);
    auto& 族谱 = *g.zuPuManager.族谱界面;
    press("控制家族界面显示");
    g.jiaZuManager.家族界面->find("控制族谱界面显示")->press();
    EXPECT_TRUE(族谱.visible());
    const ui::Node& 图 = *g.zuPuManager.族谱界面_图;
    EXPECT_EQ(图.role(), ui::Role::Drawing);
    EXPECT_EQ(图.text().find("导出"), std::string::npos);
    族谱.find("族谱_导出")->press();
    EXPECT_NE(图.text().find("\"文件\":\"赵氏族谱.png\""), std::string::npos);
    // The file names the family and the date above the tree, in a strip of its own: the frame is the
    // picture and that strip, at least as wide as the title's line needs.
    const auto 数 = [&](std::string_view 键) {
        const size_t at = 图.text().find("\"" + std::string(键) + "\":");
        return at == std::string::npos ? -1.0 : std::stod(图.text().substr(at + 键.size() + 3));
    };
    EXPECT_NE(图.text().find("\"日期\":\"康熙元年 1662年4月\""), std::string::npos);
    EXPECT_EQ(数("框高"), 数("高") + 数("题高"));
    EXPECT_GE(数("框宽"), std::max(数("宽"), 16 * 2 + 4 * 数("题字")));
    族谱.find("族谱_导出_SVG")->press();
    EXPECT_NE(图.text().find("\"文件\":\"赵氏族谱.svg\""), std::string::npos);
    族谱.find("控制族谱界面显示")->press();
    EXPECT_FALSE(族谱.visible());
    EXPECT_TRUE(图.text().empty());
    press("控制家族界面显示");

    press("控制角色界面显示");
    g.playerManager.角色界面->find("控制年谱界面显示")->press();
    auto& 年谱 = *g.nianPuManager.年谱界面;
    EXPECT_TRUE(年谱.visible());
    const std::string& t = g.nianPuManager.年谱界面_图->text();
    EXPECT_EQ(t.rfind("{\"类\":\"年谱\",\"标题\":\"赵氏年谱\",\"时\":[1662.083,1662.167,1662.25]", 0), 0u);
    年谱.find("年谱_导出")->press();
    EXPECT_NE(t.find("\"文件\":\"赵氏年谱.png\",\"宽\":1200,\"高\":800"), std::string::npos);
    年谱.find("控制年谱界面显示")->press();

    // From the death screen the tree opens over it.
    p().设置玩家健康值(0);
    turn();
    ASSERT_TRUE(g.playerManager.逝世界面->visible());
    g.playerManager.逝世界面->find("控制族谱界面显示")->press();
    EXPECT_TRUE(族谱.visible());
    EXPECT_NE(g.zuPuManager.族谱界面_图->text().find("赵远"), std::string::npos);
}

}  // namespace

// The page says when it has handed a picture to the browser; the game then names the file, once, and
// only the file it asked for last: a stale word or a name it never gave says nothing.
TEST_F(ChronicleTest, AnExportedPictureIsNamedOnceThePageHasHandedIt) {
    liveMonths(1);
    auto& ui = g.gameUIManager;
    press("控制家族界面显示");
    g.jiaZuManager.家族界面->find("控制族谱界面显示")->press();
    g.zuPuManager.族谱界面->find("族谱_导出")->press();
    g.zuPuManager.族谱界面->find("族谱_导出_SVG")->press();
    const std::string 之前 = lastNotice();
    for (std::string_view 不算 : {"赵氏族谱.png", "<color=red>赵氏族谱.svg", ""}) {
        ui.图片已交出(不算);
        EXPECT_EQ(lastNotice(), 之前) << 不算;
    }
    ui.图片已交出("赵氏族谱.svg");
    EXPECT_EQ(lastNotice(), "已导出：赵氏族谱.svg");
    const size_t 条数 = notices().size();
    ui.图片已交出("赵氏族谱.svg");
    EXPECT_EQ(notices().size(), 条数);
    g.zuPuManager.族谱界面->find("控制族谱界面显示")->press();
    press("控制家族界面显示");

    press("控制角色界面显示");
    g.playerManager.角色界面->find("控制年谱界面显示")->press();
    g.nianPuManager.年谱界面->find("年谱_导出")->press();
    ui.图片已交出("赵氏年谱.png");
    EXPECT_EQ(lastNotice(), "已导出：赵氏年谱.png");
}
