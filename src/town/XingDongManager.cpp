// The town's action screen, the way into each service; the services live in the XingDongManager_ files.

#include "town/XingDongManager.h"

#include "core/Game.h"
#include "core/GameUIManager.h"

void XingDongManager::构建界面(ui::Node& root) {
    g.gameUIManager.游戏界面_功能区->button("控制行动界面显示", "行动", [this] { 控制行动界面显示(); });
    构建行动界面(root);
    构建钱庄界面(root);
    构建钱庄银钱兑换界面(root);
    构建粮铺界面(root);
    构建官府界面(root);
    构建医馆界面(root);
    构建戏院界面(root);
    构建预测界面(root);
    构建相亲界面(root);
}

void XingDongManager::构建行动界面(ui::Node& root) {
    行动界面 = &root.screen("行动界面", "城中行动");
    行动界面->label("行动界面_说明", "城中各处，可去办事。");
    行动界面->button("控制钱庄界面显示", "钱庄", [this] { 控制钱庄界面显示(); });
    行动界面->button("控制粮铺界面显示", "粮铺", [this] { 控制粮铺界面显示(); });
    行动界面->button("控制官府界面显示", "官府", [this] { 控制官府界面显示(); });
    行动界面->button("控制医馆界面显示", "医馆", [this] { 控制医馆界面显示(); });
    行动界面->button("控制戏院界面显示", "戏院", [this] { 控制戏院界面显示(); });
    行动界面->button("控制预测界面显示", "预测", [this] { 控制预测界面显示(); });
    行动界面->button("控制相亲界面显示", "相亲", [this] { 控制相亲界面显示(); });
    行动界面->button("控制行动界面显示", "关闭", [this] { 控制行动界面显示(); });
}

void XingDongManager::控制行动界面显示() { GameUIManager::切换(*行动界面); }
