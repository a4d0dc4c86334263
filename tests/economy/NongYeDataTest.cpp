// The farmland holder: plots by place, offers by id, and the lists kept with the game.

#include <gtest/gtest.h>

#include "core/GameUIManager.h"
#include "economy/NongYeFixture.h"
#include "persistence/CunDangManager.h"

using NongYeDataTest = NongYeTest;

TEST_F(NongYeDataTest, APlaceHasOnePlotThatLaterLandJoins) {
    EXPECT_FALSE(nd().获取土地所在地状态(4));
    EXPECT_EQ(nd().获取土地总亩数(), 0);
    nd().新增土地(4, 3);
    nd().新增土地(11, 2);
    nd().设置土地农作物序号(4, 1);
    nd().设置土地上一次农作物序号(4, 2);
    nd().新增土地(4, 5);
    ASSERT_EQ(nd().土地列表.size(), 2u);
    EXPECT_TRUE(nd().获取土地所在地状态(4));
    EXPECT_EQ(nd().获取土地亩数(4), 8);
    EXPECT_EQ(nd().获取土地当前农作物序号(4), 1);
    EXPECT_EQ(nd().获取土地上一次农作物序号(4), 2);
    EXPECT_EQ(nd().获取土地当前农作物序号(11), 0);
    EXPECT_EQ(nd().获取土地总亩数(), 10);

    nd().设置土地亩数(11, 7);
    EXPECT_EQ(nd().获取土地总亩数(), 15);
    nd().删除土地(4);
    EXPECT_EQ(nd().土地列表.size(), 1u);
    EXPECT_EQ(nd().获取土地总亩数(), 7);
}

TEST_F(NongYeDataTest, NoPlotOrOfferGivesZeroAndSettersChangeNothing) {
    nd().新增土地(2, 3);
    nd().设置土地亩数(9, 5);
    nd().设置土地农作物序号(9, 1);
    nd().设置土地上一次农作物序号(9, 2);
    nd().删除土地(9);
    ASSERT_EQ(nd().土地列表.size(), 1u);
    EXPECT_EQ(nd().获取土地亩数(2), 3);
    EXPECT_EQ(nd().获取土地亩数(9), 0);
    EXPECT_EQ(nd().获取土地当前农作物序号(9), 0);
    EXPECT_EQ(nd().获取土地上一次农作物序号(9), 0);
    EXPECT_EQ(nd().获取买地总价格(1), 0);
    EXPECT_EQ(nd().获取买地亩数(1), 0);
    EXPECT_EQ(nd().获取买地所在地序号(1), 0);
}

TEST_F(NongYeDataTest, CropNames) {
    const std::pair<int32_t, const char*> names[] = {
        {0, "未耕种"}, {1, "水稻"}, {2, "小麦"}, {3, ""}, {-1, ""}};
    for (auto [id, name] : names) EXPECT_EQ(NongYeData::返回农作物名称(id), name) << id;
}

TEST_F(NongYeDataTest, OffersTakeIdsFromTheirOwnCounters) {
    p().获取房产序号基数();  // another kind's counter does not move these
    nd().新增买地(3, 4, 11);
    nd().新增买地(8, 1, 9);
    nd().新增卖地(5, 2, 7);
    ASSERT_EQ(nd().买地列表.size(), 2u);
    EXPECT_EQ(nd().买地列表[0].序号, 1);
    EXPECT_EQ(nd().买地列表[1].序号, 2);
    EXPECT_EQ(nd().获取买地总价格(1), 44);
    EXPECT_EQ(nd().获取买地亩数(2), 1);
    EXPECT_EQ(nd().获取买地所在地序号(2), 8);
    ASSERT_EQ(nd().卖地列表.size(), 1u);
    EXPECT_EQ(nd().卖地列表[0].序号, 1);
    EXPECT_EQ(nd().卖地列表[0].每亩价格, 7);

    nd().删除买地(1);
    ASSERT_EQ(nd().买地列表.size(), 1u);
    nd().新增买地(1, 1, 8);
    EXPECT_EQ(nd().买地列表.back().序号, 3);  // never reused
}

TEST_F(NongYeDataTest, TheListsAreSavedLoadedAndClearedByANewGame) {
    press("保存手动存档_3");
    nd().新增土地(4, 3);
    nd().设置土地农作物序号(4, 2);
    nd().设置土地上一次农作物序号(4, 1);
    nd().新增土地(1, 6);
    nd().新增买地(7, 5, 12);
    nd().新增卖地(2, 1, 9);
    g.cunDangManager.游戏中存档();

    g.gameUIManager.游戏主界面->hide();
    g.gameUIManager.开始界面->show();
    newGame("李", "恭", 1, 1);
    EXPECT_TRUE(nd().土地列表.empty());
    EXPECT_TRUE(nd().买地列表.empty());
    EXPECT_TRUE(nd().卖地列表.empty());
    nd().新增买地(1, 1, 8);
    EXPECT_EQ(nd().买地列表[0].序号, 1);

    press("控制存档界面显示");
    g.gameUIManager.游戏主界面->hide();
    g.gameUIManager.开始界面->show();
    press("控制读档界面显示");
    press("读取存档_3");
    EXPECT_EQ(lastNotice(), "存档读取成功！");
    ASSERT_EQ(nd().土地列表.size(), 2u);
    EXPECT_EQ(nd().土地列表[0].序号, 4);
    EXPECT_EQ(nd().获取土地亩数(4), 3);
    EXPECT_EQ(nd().获取土地当前农作物序号(4), 2);
    EXPECT_EQ(nd().获取土地上一次农作物序号(4), 1);
    EXPECT_EQ(nd().获取土地亩数(1), 6);
    ASSERT_EQ(nd().买地列表.size(), 1u);
    EXPECT_EQ(nd().获取买地总价格(1), 60);
    EXPECT_EQ(nd().获取买地所在地序号(1), 7);
    ASSERT_EQ(nd().卖地列表.size(), 1u);
    EXPECT_EQ(nd().卖地列表[0].土地所在地序号, 2);
    nd().新增买地(1, 1, 8);
    EXPECT_EQ(nd().买地列表.back().序号, 2);  // the counter continues from the save
}
