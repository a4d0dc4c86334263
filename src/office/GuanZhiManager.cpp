// The office screen: its page for a player without a post, its page for one in office, and the way in.

#include "office/GuanZhiManager.h"

#include <cstdint>

#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/Text.h"

void GuanZhiManager::构建界面(ui::Node& root) {
    g.gameUIManager.游戏界面_功能区->button("控制官职界面显示", "官职", [this] { 控制官职界面显示(); });
    构建官职界面(root);
    构建科举考试界面(root);
    构建地方界面(root);
    构建爵位界面(root);
    构建地方巡视界面(root);
}

void GuanZhiManager::构建官职界面(ui::Node& root) {
    官职界面 = &root.screen("官职界面", "官职");

    无官职界面 = &官职界面->panel("无官职界面");
    无官职_内容显示 = &无官职界面->label("无官职_内容显示");
    无官职_说明 = &无官职界面->label("无官职_说明",
                                     "科举共五场，每场十题，每题十分，得六十分即为通过。每月只可应考一次。");
    无官职_考试区 = &无官职界面->panel("无官职_考试区", ui::Role::Bar);
    auto& 台 = g.caoZuoTai;
    台.登记(
        "科举界面_参加考试", [this](const 操作&) { 科举界面_参加考试(); },
        [this](const 操作&) { return 参加考试检查(); });
    台.登记("科举界面_跳过考试奖励", [this](const 操作&) { 科举界面_跳过考试逻辑(); });
    无官职_考试区->button("科举界面_参加考试", "参加考试",
                          [this] { g.caoZuoTai.提交(操作{"科举界面_参加考试"}); });
    无官职_考试区->button("科举界面_跳过考试", "跳过考试", [this] { 科举界面_跳过考试(); });
    无官职_永不录用说明 = &无官职界面->label(
        "无官职_永不录用说明",
        "此生已辞官或被罢免，不能再参加科举，也不能再做官。爵位与功勋照旧，可在“爵位”中查看；"
        "子嗣继承家业后可重新应考。");
    无官职_永不录用说明->hide();
    无官职界面->hide();

    有官职界面 = &官职界面->panel("有官职界面");
    有官职_内容显示 = &有官职界面->label("有官职_内容显示");
    台.登记(
        "官职界面_处理事务", [this](const 操作&) { 官职界面_处理事务(); },
        [this](const 操作&) {
            return g.guanZhiData.获取官职待处理事务() > 0 ||
                   (g.gameUIManager.弹出提示("没有待处理的事件！"), false);
        });
    台.登记("官职界面_打击贪腐", [this](const 操作&) { 官职界面_打击贪腐逻辑(); });
    // The switch is offered only to a holder of the right; without it the button asks for the video.
    台.登记(
        "开启关闭自动处理", [this](const 操作&) { 开启关闭自动处理逻辑(); },
        [this](const 操作&) { return g.playerData.获取自动处理权限(); });
    台.登记("开启关闭自动处理奖励", [this](const 操作&) { 获取自动处理权限逻辑(); });
    台.登记(
        "官职界面_地方巡视", [this](const 操作&) { 官职界面_地方巡视逻辑(); },
        [this](const 操作&) { return 地方巡视检查(); });
    台.登记(
        "官职界面_晋升", [this](const 操作&) { 官职界面_晋升逻辑(); },
        [this](const 操作&) { return 晋升检查(); });
    台.登记("官职界面_辞官", [this](const 操作&) { 官职界面_辞官逻辑(); });
    // Two rows of four: the long captions stay on one line on a phone.
    auto& 政务 = 有官职界面->panel("有官职_政务区", ui::Role::Bar);
    政务.button("官职界面_处理事务", "处理事务", [this] { g.caoZuoTai.提交(操作{"官职界面_处理事务"}); });
    政务.button("官职界面_打击贪腐", "打击贪腐", [this] { 官职界面_打击贪腐(); });
    政务.button("控制赋税调整界面显示", "赋税调整", [this] { 控制赋税调整界面显示(); });
    政务.button("控制地方建设界面显示", "地方建设", [this] { 控制地方建设界面显示(); });
    auto& 政务2 = 有官职界面->panel("有官职_政务区2", ui::Role::Bar);
    政务2.button("控制地方捐献界面显示", "地方捐献", [this] { 控制地方捐献界面显示(); });
    政务2.button("控制地方政策界面显示", "地方政策", [this] { 控制地方政策界面显示(); });
    政务2.button("控制朝廷任务界面显示", "朝廷任务", [this] { 控制朝廷任务界面显示(); });
    政务2.button("开启关闭自动处理", "自动处理", [this] { 开启关闭自动处理(); });
    auto& 仕途 = 有官职界面->panel("有官职_仕途区", ui::Role::Bar);
    仕途.button("官职界面_地方巡视", "地方巡视", [this] { 官职界面_地方巡视(); });
    仕途.button("官职界面_晋升", "晋升官职", [this] { 官职界面_晋升(); });
    仕途.button("官职界面_辞官", "辞官", [this] { 官职界面_辞官(); });
    有官职界面->hide();

    // Ranks do not depend on the post, so the way to them is open on both pages.
    官职界面->button("控制爵位界面显示", "爵位", [this] { 控制爵位界面显示(); });
    官职界面->button("控制官职界面显示", "关闭", [this] { 控制官职界面显示(); });
}

// --- screens -------------------------------------------------------------------------------------

void GuanZhiManager::控制官职界面显示() {
    无官职界面->hide();
    有官职界面->hide();
    if (官职界面->visible()) {
        官职界面->hide();
        return;
    }
    官职界面->show();
    if (g.playerData.获取玩家官职序号() <= 0) {
        刷新无官职界面UI显示();
        无官职界面->show();
    } else {
        刷新有官职界面UI显示();
        有官职界面->show();
    }
}

void GuanZhiManager::刷新无官职界面UI显示() {
    // After resigning or a dismissal the exam buttons could only refuse; the page says why instead.
    const bool 可应考 = g.playerData.获取可否当官状态();
    无官职_内容显示->setVisible(可应考);
    无官职_说明->setVisible(可应考);
    无官职_考试区->setVisible(可应考);
    无官职_永不录用说明->setVisible(!可应考);
    int32_t 阶段 = g.playerData.获取科举阶段序号();
    无官职_内容显示->setText(
        text::连接("当前阶段：<color=blue>", 返回科举阶段名称(阶段), "</color>\r\n考试月份：",
                   返回科举考试月份名称(获取科举考试月份(阶段)), "\r\n考试地点：<color=blue>",
                   返回科举考试地方名称(阶段), "</color>"));
}

void GuanZhiManager::刷新有官职界面UI显示() {
    const auto& p = g.playerData;
    const auto& c = g.guanZhiData;
    int32_t 官职 = p.获取玩家官职序号();
    有官职_内容显示->setText(text::连接(
        "官职：<color=blue>", PlayerData::返回官职名称(官职), "</color>\r\n官俸：<color=blue>",
        PlayerData::获取官职俸禄(官职), "</color>文\r\n人口：<color=blue>", c.获取官职人口(),
        "</color>人\r\n地方规模：<color=blue>", GuanZhiData::返回官职地方等级名称(c.获取官职地方等级()),
        "</color>\r\n赋税：<color=blue>", GuoJiaData::返回国家赋税等级名称(c.获取官职赋税等级序号()),
        "</color>\r\n民心值：<color=blue>", c.获取官职民心值(), "</color>\r\n农业值：<color=blue>",
        c.获取官职农业值(), "</color>\r\n商业值：<color=blue>", c.获取官职商业值(),
        "</color>\r\n贪腐值：<color=blue>", c.获取官职贪腐值(), "</color>\r\n政绩值：<color=blue>",
        p.获取玩家政绩值(), "</color>\r\n府库储银：<color=blue>", c.获取官职府库储银(),
        "</color>两\r\n府库储粮：<color=blue>", c.获取官职府库储粮(),
        "</color>斤\r\n待处理事件：<color=blue>", c.获取官职待处理事务(),
        "</color>件\r\n自动处理：<color=blue>", PlayerData::返回自动处理状态名称(p.获取自动处理状态()),
        "</color>"));
}

bool GuanZhiManager::在任() const { return g.playerData.获取玩家官职序号() > 0; }
