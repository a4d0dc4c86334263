#pragma once
// Where every person of the family tree stands: generations from top to bottom, a man with his wife
// or wives beside him and their children in a row beneath, each family as wide as its descendants
// need, so the tree reads on a phone by panning across. Positions are in the page's CSS pixels.

#include <cstdint>
#include <vector>

#include "chronicle/JiaShiData.h"

struct 谱线 {
    double x1, y1, x2, y2;
    int32_t 类;  // 线_婚姻, 线_血脉, 线_继承
};

struct 谱图 {
    static constexpr double 卡宽 = 92, 卡高 = 64, 横距 = 14, 夫妻距 = 8, 行高 = 120, 边距 = 16;
    static constexpr int32_t 线_婚姻 = 0, 线_血脉 = 1, 线_继承 = 2;

    std::vector<double> x, y;  // per person (in list order): the top-left corner of the card
    std::vector<int32_t> 世;   // per person: the row, 0 the oldest generation
    std::vector<谱线> 线;
    double 宽 = 0, 高 = 0;
    int32_t 世数 = 0;
};

谱图 排布族谱(const std::vector<族人属性>& 族人);
