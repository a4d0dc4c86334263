// The writer kept for a whole game stores only the values over its last file while the layout stays;
// whatever a game does to its lists and texts between saves, each file must be exactly the one a
// fresh writer gives for that state.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "persistence/CunDangManager.h"
#include "persistence/Nrbf.h"
#include "persistence/SaveSamples.h"
#include "support/GameFixture.h"

using namespace persistence;

namespace {

// What a month may do to the record between two saves, beside what the rules do.
struct 变化 {
    const char* 名称;
    std::function<void(SaveManager&)> 改;
};

const 变化 变化表[] = {
    {"nothing", [](SaveManager&) {}},
    {"a value", [](SaveManager& s) { s.玩家数据[0].铜钱 += 7; }},
    {"a flag", [](SaveManager& s) { s.玩家数据[0].快速到达权限 = !s.玩家数据[0].快速到达权限; }},
    {"the counter", [](SaveManager& s) { ++s.推送次数; }},
    // Same byte count, other bytes: the layout stays and the text must still be stored anew.
    {"a text of the same length",
     [](SaveManager& s) { s.玩家数据[0].名称 = s.玩家数据[0].名称 == "远" ? "近" : "远"; }},
    {"a longer text", [](SaveManager& s) { s.家族成员列表[0].名称 += "之"; }},
    {"a shorter text",
     [](SaveManager& s) { s.家族成员列表[0].名称.resize(s.家族成员列表[0].名称.size() / 2); }},
    {"a text past 127 bytes", [](SaveManager& s) { s.玩家生平数据[0].生平内容.assign(130, 'x'); }},
    {"a text back under 128 bytes", [](SaveManager& s) { s.玩家生平数据[0].生平内容.resize(100); }},
    {"a list grows",
     [](SaveManager& s) {
         s.疾病列表.push_back({9, 1, 2, 3});
     }},
    {"a list shrinks", [](SaveManager& s) { s.荣誉列表.resize(s.荣誉列表.size() / 2); }},
    {"one list grows and another shrinks",
     [](SaveManager& s) {
         s.荣誉列表.push_back({});
         s.家族成员列表.pop_back();
     }},
    // The land on offer, early in the file, as a played month changes it: every later id moves.
    {"an early list grows, a later text of the same length changes",
     [](SaveManager& s) {
         s.买地列表.push_back({});
         s.玩家数据[0].名称 = s.玩家数据[0].名称 == "远" ? "近" : "远";
     }},
    {"an early list shrinks, a later text grows",
     [](SaveManager& s) {
         if (!s.买地列表.empty()) s.买地列表.pop_back();
         s.家族成员列表.back().名称 += "之";
     }},
    // The records after it take its place, their texts perhaps of other lengths than the ones there.
    {"a record leaves the middle of a list",
     [](SaveManager& s) { s.家族成员列表.erase(s.家族成员列表.begin() + 1); }},
    {"a list empties", [](SaveManager& s) { s.荣誉列表.clear(); }},
    {"a list fills again", [](SaveManager& s) { s.荣誉列表 = 存档样本::完整存档().荣誉列表; }},
    // The same lengths in new storage: the records moved, their values are read where they are now.
    {"a list moved",
     [](SaveManager& s) {
         auto 新 = s.家族成员列表;
         新[1].铜钱 = 12345;
         s.家族成员列表 = std::move(新);
     }},
    {"two records swapped", [](SaveManager& s) { std::swap(s.家族成员列表[0], s.家族成员列表[1]); }},
};

}  // namespace

// Every change in every order a pair can come in, from one kept writer into buffers that take turns
// and come back scribbled on, as a storage's may.
TEST(SaveWriter, AKeptWriterFollowsEveryChangeOfTheRecord) {
    存档写出器 写出器;
    SaveManager 存档;
    std::string 缓冲[3];
    int 次 = 0;
    for (const auto& 先 : 变化表) {
        for (const auto& 后 : 变化表) {
            SCOPED_TRACE(std::string(先.名称) + ", then " + 后.名称);
            存档 = 存档样本::完整存档();
            for (const 变化* c : {&先, &后}) {
                c->改(存档);
                const std::string 应 = 写出存档(存档);
                std::string& b = 缓冲[次++ % 3];
                写出器.写出到(引用存档(存档), b);
                ASSERT_EQ(b, 应);
                // What the storage hands back is not ours: any bytes, any length.
                if (次 % 2) {
                    std::fill(b.begin(), b.end(), '\x5A');
                } else {
                    b.resize(b.size() / 2);
                }
            }
            ASSERT_EQ(写出器.写出(引用存档(存档)), 写出存档(存档));
        }
    }
}

class SaveWriterGameTest : public GameTest {};

// A played game, saved every month by the game itself: its lists and texts change as they do in
// play, and every few months more besides. Each file on the storage is compared with a fresh
// writer's file of the same state.
TEST_F(SaveWriterGameTest, EveryMonthlySaveIsWhatAFreshWriterWrites) {
    newGame();
    press("保存手动存档_1");
    g.cunDangManager.自动存档选择框->choose(1);
    auto& 生平 = g.playerData.玩家生平数据;
    int 整写月 = 0;
    for (int 月 = 0; 月 < 240; ++月) {
        // A long life: kept fed and well, so that it lasts the whole run.
        g.playerData.设置玩家健康值(100);
        g.playerData.设置玩家生命值(700);
        g.playerData.设置玩家粮食(1'000'000);
        switch (月 % 7) {
            case 1:
                生平.push_back({"年" + std::to_string(月)});
                break;
            case 3:
                if (!生平.empty()) 生平.back().生平内容 += "又";
                break;
            case 5: {
                // Another name of the same byte count: the layout stays, the bytes change.
                auto& 家 = g.jiaZuData.家族成员列表;
                if (!家.empty() && 家.back().名称.size() >= 3)
                    家.back().名称.replace(0, 3, 家.back().名称.starts_with("甲") ? "乙" : "甲");
                break;
            }
        }
        const SaveManager 前 = g.cunDangManager.创建存档();
        turn();
        const SaveManager 后 = g.cunDangManager.创建存档();
        const auto 文件 = s.storage.read("Config/save_1");
        ASSERT_TRUE(文件) << 月;
        ASSERT_EQ(*文件, 写出存档(后)) << 月;
        整写月 += 写出存档(前).size() != 文件->size();
    }
    // The run saw months that kept the layout and months that changed it.
    EXPECT_GT(整写月, 10);
    EXPECT_LT(整写月, 230);
}
