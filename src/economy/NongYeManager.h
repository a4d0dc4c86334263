#pragma once
// Farming: the plots and their details, planting one plot, every idle plot at once or automatically
// each month, the harvest in the ninth month, and the land market where land is bought and sold.

#include <cstdint>

#include "ui/Node.h"

class Game;
struct 操作;

class NongYeManager {
  public:
    explicit NongYeManager(Game& g) : g(g) {}

    ui::Node* 农业界面 = nullptr;
    ui::Node* 农业界面_空列表提示 = nullptr;
    ui::Node* 买地界面_空列表提示 = nullptr;
    ui::Node* 农业列表父物体 = nullptr;
    ui::Node* 农业信息条预制体 = nullptr;
    ui::Node* 农业界面_总亩数显示 = nullptr;
    ui::Node* 农业详情界面 = nullptr;
    ui::Node* 农业详情内容显示 = nullptr;
    ui::Node* 一键种植界面 = nullptr;
    ui::Node* 自动种植界面 = nullptr;
    ui::Node* 自动种植类型选择框 = nullptr;
    ui::Node* 自动种植界面内容显示 = nullptr;
    ui::Node* 买地界面 = nullptr;
    ui::Node* 买地列表父物体 = nullptr;
    ui::Node* 买地信息条预制体 = nullptr;
    ui::Node* 卖地界面 = nullptr;
    ui::Node* 卖地内容显示 = nullptr;
    ui::Node* 卖地界面_土地亩数输入框 = nullptr;
    int32_t 预操作土地号 = 0;
    int32_t 预操作买地号 = 0;

    // The implementation is one file per concern, each named in its group below.
    void 构建界面(ui::Node& root);

    // --- farming screen and plot details, in NongYeManager.cpp ---------------------------------------
    void 控制农业界面显示();
    void 刷新农业界面总亩数显示();
    void 生成农业列表();
    void 销毁农业列表();
    void 控制农业详情界面显示();
    void 刷新农业详情界面UI显示();
    void 农业详情_种植小麦();
    void 农业详情_种植水稻();
    void 农业详情_轮作种植();

    // --- one-click planting, in NongYeManager_YiJian.cpp ---------------------------------------------
    void 控制一键种植界面显示();
    void 一键种植_种植小麦();
    void 一键种植_种植水稻();
    void 一键种植_轮作种植();
    bool 一键种植_轮作种植检查() const;
    void 一键种植_轮作种植逻辑();

    // --- automatic planting, in NongYeManager_ZiDong.cpp ---------------------------------------------
    void 控制自动种植界面显示();
    void 刷新自动种植界面UI显示();
    void 开启关闭自动种植();
    void 开启关闭自动种植逻辑();
    // What a video watched to the end grants: the permission, switched on, rotating.
    void 获取自动种植权限逻辑();
    void 自动种植界面_设置类型();
    bool 自动种植界面_设置类型检查(const 操作& op) const;
    void 自动种植界面_设置类型逻辑(int32_t 序号);

    // --- land market, in NongYeManager_TuDi.cpp ------------------------------------------------------
    void 控制买地界面显示();
    void 生成买地列表();
    void 销毁买地列表();
    void 买地界面_买地();
    void 买地界面_买地逻辑(int32_t 买地号);
    void 买地界面_一键购买();
    bool 买地界面_一键购买检查() const;
    void 买地界面_一键购买逻辑();
    void 控制卖地界面显示();
    void 刷新卖地界面UI显示();
    void 卖地界面_卖地();
    bool 卖地界面_卖地检查(const 操作& op) const;
    void 卖地界面_卖地逻辑(int32_t 土地号, int64_t 卖出亩数);

    // Turn rules: automatic planting (NongYeManager_ZiDong.cpp), the land offers (NongYeManager_TuDi.cpp)
    // and the harvest (NongYeManager_ShouHuo.cpp).
    void 自动种植判断逻辑();
    void 土地买地刷新逻辑();
    void 农业土地收获逻辑();

  private:
    // Each screen is built, and each helper defined, in the file of its concern.
    void 构建农业界面(ui::Node& root);
    void 构建农业详情界面(ui::Node& root);
    void 构建卖地界面(ui::Node& root);
    void 构建一键种植界面(ui::Node& root);
    void 构建自动种植界面(ui::Node& root);
    void 构建买地界面(ui::Node& root);
    // Sowing one plot, and sowing every idle plot, are one operation each over the two crops.
    void 农业详情_种植(int32_t 农作物序号);
    bool 农业详情_种植检查(const 操作& op) const;
    void 农业详情_种植逻辑(int32_t 农作物序号, int32_t 土地号);
    void 一键种植(int32_t 农作物序号);
    bool 一键种植检查() const;
    void 一键种植逻辑(int32_t 农作物序号);

    Game& g;
};
