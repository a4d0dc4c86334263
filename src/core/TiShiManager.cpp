#include "core/TiShiManager.h"

#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/TiShiDst.h"

void TiShiManager::构建模板(ui::Node& canvas) {
    提示界面预制体 = &canvas.templ("提示界面预制体", ui::Role::Dialog);
    auto& 内容区 = 提示界面预制体->panel("提示_内容区", ui::Role::Scroll);
    内容区.label("提示_内容");
    内容区.scrollBar("提示_滑动条", 1);
    提示界面预制体->button("取消", "取消");
    提示界面预制体->button("确定", "确定");
}

void TiShiManager::打开提示(std::string_view txt, ui::Action action) {
    打开提示(txt, std::move(action), nullptr);
}

void TiShiManager::打开提示(std::string_view txt, ui::Action action, ui::Action 取消动作) {
    auto& prompt = g.tree.instantiate(*提示界面预制体, *g.gameUIManager.系统画布);
    prompt.setName("提示对话框");
    TiShiDst::挂接(g.tree, prompt);
    prompt.find("提示_内容")->setText(txt);
    prompt.find("提示_滑动条")->setValue(1.2);  // the toolkit keeps it at the top
    prompt.find("确定")->addAction(std::move(action));
    if (取消动作) prompt.find("取消")->addAction(std::move(取消动作));
}

void TiShiManager::询问(std::string_view txt, 操作 op) {
    if (!g.caoZuoTai.检查(op)) return;
    打开提示(txt, [this, op = std::move(op)] { g.caoZuoTai.提交(op); });
}

void TiShiManager::询问(std::string_view txt, 操作 op, 操作 取消op) {
    if (!g.caoZuoTai.检查(op)) return;
    打开提示(
        txt, [this, op = std::move(op)] { g.caoZuoTai.提交(op); },
        [this, c = std::move(取消op)] { g.caoZuoTai.提交(c); });
}
