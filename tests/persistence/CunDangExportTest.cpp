// Export and import as a player moving a game to another device: a life's export carries its record
// and every side file and loads there as the same life; a damaged record refuses the file, a damaged
// side part is left out and named; 导出全部 moves every slot, the newest backups and the achievements.

#include <gtest/gtest.h>

#include <memory>

#include "core/GameUIManager.h"
#include "fastforward/KuaiJinManager.h"
#include "persistence/CunDangManager.h"
#include "persistence/DaoChuBao.h"
#include "support/GameFixture.h"

using persistence::导出包;

namespace {
std::string 条目(std::string_view 前缀) { return std::string(前缀.substr(0, 前缀.size() - 1)); }
}  // namespace

class CunDangExportTest : public GameTest {
  protected:
    CunDangManager& cd() { return g.cunDangManager; }
    std::string file(const std::string& name) {
        return s.storage.files.count(name) ? s.storage.files.at(name).str() : "";
    }
    // Every side file holds something a fresh start would not.
    void 写满附属() {
        g.jiaShiData.记录月样(
            {.月序 = 1662 * 12 + 3, .铜钱 = 123456789, .白银 = 77, .粮食 = 3000, .人口 = 4});
        g.jiaShiData.记录月样({.月序 = 1662 * 12 + 4, .铜钱 = -5, .白银 = 78, .粮食 = 2900, .人口 = 5});
        g.zhenBaoData.珍宝列表.push_back({3, "赵远", "康熙", 1, 1662, 2});
        g.kuaiJinManager.设置文件.设置.铜钱下限 = 1234;
        g.kuaiJinManager.设置文件.设置.科举 = false;
        g.zhangBenData.记(账物::铜钱, 250);
        g.zhangBenData.记(账物::粮食, -40);
    }
    // What each side file of the slot holds, by its prefix.
    std::map<std::string, std::string> 附属(Game& game, int32_t 档) {
        std::map<std::string, std::string> out;
        for (const auto* a : game.cunDangManager.附属列表()) {
            if (auto b = s.storage.read(CunDangManager::附属路径(*a, 档)))
                out[std::string(a->文件前缀())] = *b;
        }
        return out;
    }
    std::string 导出(std::string_view button) {
        s.saveFiles.offered.clear();
        press(button);
        EXPECT_EQ(s.saveFiles.offered.size(), 1u) << lastNotice();
        return s.saveFiles.offered.empty() ? std::string() : s.saveFiles.offered.back().bytes;
    }
    // Another device: its storage holds only `files`, and a game starts on it.
    Game& 另一台(std::map<std::string, std::string> files = {}) {
        s.storage.files.clear();
        for (auto& [k, v] : files) s.storage.files[k] = v;
        另_ = std::make_unique<Game>(s.services());
        return *另_;
    }
    static ui::Node* 对话框(Game& game, std::string_view name = "提示对话框") {
        auto all = game.gameUIManager.系统画布->findAll(name);
        return all.empty() ? nullptr : all.back();
    }
    static std::string 提示(Game& game) {
        const auto all = noticesOf(game);
        return all.empty() ? std::string() : all.back();
    }
    void 导入(Game& game, std::string bytes) {
        game.ui().get("导入存档").press();
        ASSERT_TRUE(s.saveFiles.picking());
        s.saveFiles.choose(std::move(bytes));
    }
    // A pack like `bytes` with one part replaced (its CRC made right).
    static std::string 换部分(std::string_view bytes, std::string_view 名, std::string_view 内容) {
        const auto 旧 = 导出包::读入(bytes);
        导出包 新;
        for (const auto& f : 旧->文件()) 新.加入(f.名称, f.名称 == 名 ? 内容 : f.内容);
        return 新.写出();
    }
    std::unique_ptr<Game> 另_;
};

TEST_F(CunDangExportTest, ALifesExportLoadsOnAnotherDeviceWithEverySideFile) {
    newGame("赵", "远");
    写满附属();
    press("保存手动存档_1");
    const std::string 存档 = file("Config/save_1");
    const auto 原 = 附属(g, 1);
    ASSERT_EQ(原.size(), cd().附属列表().size());

    const std::string zip = 导出("导出存档_1");
    EXPECT_EQ(s.saveFiles.offered.back().name, "锦年旧梦录-存档1-赵远-康熙元年1月.zip");
    auto 包 = 导出包::读入(zip);
    ASSERT_TRUE(包);
    EXPECT_EQ(包->查找("save")->内容, 存档) << "the record byte for byte";
    for (const auto& [前缀, bytes] : 原) EXPECT_EQ(包->查找(条目(前缀))->内容, bytes) << 前缀;

    Game& 新 = 另一台();
    导入(新, zip);
    ASSERT_TRUE(新.cunDangManager.导入界面->visible());
    新.ui().get("导入到存档_2").press();
    EXPECT_EQ(提示(新), "已导入到存档2。");
    EXPECT_FALSE(对话框(新, "系统提示框"));
    EXPECT_EQ(file("Config/save_2"), 存档);
    EXPECT_EQ(附属(新, 2), 原) << "the side files go into the slot with the record";

    // What that device's game then loads is the same life, side files and all.
    新.cunDangManager.读取存档(2);
    EXPECT_EQ(提示(新), "存档读取成功！");
    for (size_t i = 0; i < cd().附属列表().size(); ++i) {
        EXPECT_EQ(新.cunDangManager.附属列表()[i]->写出(), cd().附属列表()[i]->写出())
            << cd().附属列表()[i]->文件前缀();
    }
    EXPECT_EQ(新.kuaiJinManager.设置文件.设置, g.kuaiJinManager.设置文件.设置);
    EXPECT_EQ(新.zhenBaoData.珍宝列表, g.zhenBaoData.珍宝列表);
    EXPECT_EQ(新.jiaShiData.月样(), g.jiaShiData.月样());
}

TEST_F(CunDangExportTest, ADamagedRecordRefusesTheFileADamagedSidePartIsLeftOutAndNamed) {
    newGame("赵", "远");
    写满附属();
    press("保存手动存档_1");
    const std::string zip = 导出("导出存档_1");
    const std::string 存档 = file("Config/save_1");
    const auto 原 = 附属(g, 1);
    // One bit of a part, which its own reader might well take: the pack's CRC is what tells.
    auto 翻转 = [](std::string b, std::string_view part) {
        b[b.find(part) + part.size() / 2] ^= 0x04;
        return b;
    };

    // The record: nothing at all is written.
    const auto before = s.storage.files;
    const std::string 新版 = 换部分(zip, "jinnian.txt", "锦年旧梦录 导出包\n版本 2\n内容 另一种\n");
    for (const auto& [bad, notice] :
         {std::pair{翻转(zip, 存档), "存档已损坏，无法读取！"},
          {换部分(zip, "save", 存档.substr(0, 存档.size() - 1)), "存档已损坏，无法读取！"},
          {换部分(zip, "jinnian.txt", "别的游戏\n"), "存档已损坏，无法读取！"},
          {新版, "这个文件来自更新版本的游戏，请先更新游戏再导入。"}}) {
        导入(g, bad);
        EXPECT_EQ(lastNotice(), notice);
        EXPECT_FALSE(cd().导入界面->visible());
        EXPECT_EQ(s.storage.files, before);
    }

    // A side part whose byte flipped, another of a version this game does not know: the rest comes.
    std::string 珍宝新版 = 原.at("treasure_");
    珍宝新版[4] = 9;
    导入(g, 翻转(换部分(zip, "treasure", 珍宝新版), 原.at("chronicle_")));
    ASSERT_TRUE(cd().导入界面->visible());
    EXPECT_NE(node("导入界面_内容显示").text().find("其中家史、家传珍宝的记录已损坏，不会导入。"),
              std::string::npos);
    press("导入到存档_3");
    EXPECT_EQ(lastNotice(), "已导入到存档3。");
    ASSERT_TRUE(prompt("系统提示框"));
    EXPECT_EQ(prompt("系统提示框")->find("系统提示_内容")->text(),
              "家史、家传珍宝的记录已损坏，未能导入，其余已导入。");
    EXPECT_EQ(file("Config/save_3"), 存档);
    auto 到 = 附属(g, 3);
    EXPECT_EQ(到.count("chronicle_") + 到.count("treasure_"), 0u) << "started afresh when the slot loads";
    EXPECT_EQ(到.at("ledger_"), 原.at("ledger_"));
    EXPECT_EQ(到.at("fastforward_"), 原.at("fastforward_"));
}

TEST_F(CunDangExportTest, ExportAllMovesEverySlotItsNewestBackupAndTheAchievements) {
    newGame("赵", "远");
    写满附属();
    press("保存手动存档_1");
    g.timeData.设置月(2);
    cd().游戏中存档();  // January's save becomes the backup
    g.timeData.设置月(3);
    cd().游戏中存档();
    g.gameUIManager.游戏主界面->hide();
    g.gameUIManager.开始界面->show();
    newGame("钱", "礼");
    press("保存手动存档_3");
    std::map<std::string, std::string> 原;
    for (const auto& [k, v] : s.storage.files) 原[k] = v.str();
    // This device's achievements: 1 earned in 1662/5, 2 in 1663/1.
    g.chengJiuData.已达成列表 = {{1, "赵远", "康熙", 1, 1662, 5}, {2, "钱礼", "康熙", 2, 1663, 1}};
    s.storage.files["Config/profile"] = g.chengJiuData.写出();

    const std::string zip = 导出("导出全部");
    EXPECT_EQ(s.saveFiles.offered.back().name, "锦年旧梦录-全部存档.zip");
    auto 包 = 导出包::读入(zip);
    ASSERT_TRUE(包);
    for (const char* 名 :
         {"slot1/save", "slot1/chronicle", "slot1/bak1/save", "slot1/bak1/ledger", "slot3/save", "profile"})
        EXPECT_TRUE(包->查找(名)) << 名;
    EXPECT_FALSE(包->查找("slot3/bak1/save")) << "slot 3 has no backup yet";

    // The other device has another life in slot 3 and achievements of its own: 1 earned earlier
    // there, 2 later, and 7, which the pack does not hold.
    ChengJiuData 本机;
    本机.已达成列表 = {
        {1, "孙权", "康熙", 1, 1662, 3}, {2, "孙权", "康熙", 9, 1670, 1}, {7, "孙权", "康熙", 9, 1670, 2}};
    本机.到访地方 = 0b110;
    const std::string 另一段 = 原.at("Config/save_1.bak1");  // 赵远 in February: not 钱礼's life
    Game& 新 = 另一台({{"Config/profile", 本机.写出()}, {"Config/save_3", 另一段}});
    导入(新, zip);
    ASSERT_TRUE(对话框(新));
    const std::string 问 = 对话框(新)->find("提示_内容")->text();
    EXPECT_EQ(问.rfind("全部存档文件：\r\n存档1：赵远　康熙元年3月", 0), 0u) << 问;
    EXPECT_NE(问.find("存档3：钱礼　康熙元年1月"), std::string::npos) << 问;
    EXPECT_NE(问.find("成就：2项"), std::string::npos) << 问;
    EXPECT_NE(问.find("存档3中现有另一段人生（赵远，康熙元年2月），导入后移入备份。"), std::string::npos)
        << 问;
    EXPECT_EQ(s.storage.files.count("Config/save_1"), 0u) << "nothing before the answer";
    对话框(新)->find("确定")->press();
    EXPECT_EQ(提示(新), "已导入全部存档。");

    for (const char* 名 : {"Config/save_1", "Config/chronicle_1", "Config/ledger_1", "Config/save_1.bak1",
                           "Config/chronicle_1.bak1", "Config/save_3", "Config/treasure_3"})
        EXPECT_EQ(file(名), 原.at(名)) << 名;
    EXPECT_EQ(file("Config/save_3.bak4"), 另一段) << "the slot's other life goes to its backups";

    // The earliest date of each achievement wins, with who earned it then; the device's own stay.
    const auto& 合 = 新.chengJiuData;
    ASSERT_EQ(合.已达成列表.size(), 3u);
    EXPECT_EQ(*合.查找(1), (获得记录{1, "孙权", "康熙", 1, 1662, 3}));
    EXPECT_EQ(*合.查找(2), (获得记录{2, "钱礼", "康熙", 2, 1663, 1}));
    EXPECT_TRUE(合.查找(7));
    EXPECT_EQ(合.到访地方, 0b110u);
    EXPECT_EQ(file("Config/profile"), 合.写出()) << "and stored";

    新.cunDangManager.读取存档(1);
    EXPECT_EQ(新.kuaiJinManager.设置文件.设置.铜钱下限, 1234);
}

// An export says what it wrote, and only once the browser has taken the file: a share sheet still open
// says nothing yet, a share the player cancelled says nothing at all. An empty slot says so.
TEST_F(CunDangExportTest, EachExportSaysWhatItWroteOnceTheBrowserHasIt) {
    newGame("赵", "远");
    press("保存手动存档_1");
    s.saveFiles.hold = true;
    const std::string 之前 = lastNotice();
    press("导出存档_1");
    ASSERT_EQ(s.saveFiles.offered.size(), 1u);
    EXPECT_EQ(lastNotice(), 之前);
    s.saveFiles.hand(true);
    EXPECT_EQ(lastNotice(), "已导出：锦年旧梦录-存档1-赵远-康熙元年1月.zip");

    press("导出全部");
    ASSERT_EQ(s.saveFiles.offered.size(), 2u);
    s.saveFiles.hand(false);
    EXPECT_EQ(lastNotice(), "已导出：锦年旧梦录-存档1-赵远-康熙元年1月.zip");
    s.saveFiles.hold = false;
    press("导出全部");
    EXPECT_EQ(lastNotice(), "已导出：锦年旧梦录-全部存档.zip");

    press("导出存档_3");
    EXPECT_EQ(lastNotice(), "该档位没有存档！");
    EXPECT_EQ(s.saveFiles.offered.size(), 3u);
}
