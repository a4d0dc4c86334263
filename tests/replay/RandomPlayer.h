#pragma once
// A careless player for the replay tests: presses a random shown button of whatever is on top, types
// random digits and names into shown fields, picks options, confirms or cancels prompts, closes
// sheets, finishes the month often, lets time pass so journeys arrive and notices leave, fast-forwards,
// and saves and loads now and then. Its choices come from an engine of its own, so the game's draws
// are the game's alone.
//
// It also watches every press that is not an operation: one that changed what a save holds, or drew
// chance, would be lost to a replay, and is named in 未记录.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/PlayerManager.h"
#include "persistence/CunDangManager.h"
#include "platform/Random.h"
#include "support/TestServices.h"

class 随手玩家 {
  public:
    随手玩家(Game& g, TestServices& s, uint64_t seed) : g(g), s(s), 选(seed) {
        上次存档_ = g.cunDangManager.写出当前存档();
        g.services.random.getState(上次随机_);
    }

    // Buttons it never presses: they end the life (a new one would start its own replay) or leave
    // the game, which a careless player still does not mean to.
    std::set<std::string, std::less<>> 不按 = {
        "逝世界面_结束", "控制角色创建界面显示", "角色创建_完成", "返回开始界面",
        "退出游戏",      "在此页继续",           "导入存档",      "导出全部"};
    // Presses that changed the save (or drew chance) without going in as an operation, with how often.
    std::map<std::string, int> 未记录;

    // One thing a player might do.
    void 一步() {
        const uint64_t 前次数 = g.huiFangData.变更次数();
        std::string 做了;
        if (逝世中()) {
            做了 = 继承或复活();
        } else {
            const int64_t r = 选.range(0, 100);
            const bool 主 = 主界面在上();
            if (!主 && r < 40) {
                做了 = 关上();
            } else if (主 && r < 40) {
                s.clock.advance(400);  // past the button's guard against a bouncing finger
                做了 = "完成回合";
                按("完成回合");
            } else if (主 && r < 43) {
                做了 = "快进";
                按(选.range(0, 2) ? "快进_3" : "快进_12");
            } else if (r < 48) {
                做了 = "时间流逝";
                s.clock.advance(选.range(100, 9000));
            } else {
                做了 = 随便碰();
            }
        }
        g.每帧更新();
        查未记录(做了, 前次数);
        // A prompt this press opened is answered later: its answer is told by the press that asked.
        if (ui::Node* 顶 = 顶层(); 顶 && 顶->role() == ui::Role::Dialog && !开者_.count(顶->id()))
            开者_[顶->id()] = 做了;
    }

    // What is on top now, for a message when the game got stuck.
    std::string 顶层名() {
        ui::Node* n = 顶层();
        return n ? n->name() : std::string("(nothing)");
    }

    bool 逝世中() { return g.playerManager.逝世界面->visible() && !g.playerData.获取玩家状态(); }

  private:
    void 按(std::string_view name) {
        if (ui::Node* n = g.ui().find(name); n && n->shown()) n->press();
    }

    bool 主界面在上() { return 顶层() == g.gameUIManager.游戏主界面; }

    // What the player can touch now: the newest prompt, else the last sheet shown over the others.
    ui::Node* 顶层() {
        const auto& 画布 = g.gameUIManager.系统画布->children();
        for (auto it = 画布.rbegin(); it != 画布.rend(); ++it)
            if ((*it)->shown() && (*it)->role() == ui::Role::Dialog) return it->get();
        const auto& 层 = g.ui().root().children();
        for (auto it = 层.rbegin(); it != 层.rend(); ++it)
            if ((*it)->kind() == ui::Kind::Screen && (*it)->visible()) return it->get();
        return nullptr;
    }

    static void 收集(ui::Node& n, std::vector<ui::Node*>& out) {
        for (const auto& c : n.children()) {
            if (!c->visible() || c->kind() == ui::Kind::Template) continue;
            switch (c->kind()) {
                case ui::Kind::Button:
                    if (c->actionCount() > 0) out.push_back(c.get());
                    break;
                case ui::Kind::Input:
                case ui::Kind::Dropdown:
                case ui::Kind::Slider:
                    out.push_back(c.get());
                    break;
                default:
                    break;
            }
            收集(*c, out);
        }
    }

    std::string 随便碰() {
        ui::Node* 顶 = 顶层();
        if (!顶) return {};
        std::vector<ui::Node*> 控件;
        收集(*顶, 控件);
        std::erase_if(控件, [this](ui::Node* n) { return 不按.count(n->name()) > 0; });
        if (控件.empty()) return {};
        ui::Node& n = *控件[static_cast<size_t>(选.range(0, static_cast<int64_t>(控件.size())))];
        std::string 名 = 称呼(n);  // a press may destroy the node (a prompt's own buttons)
        switch (n.kind()) {
            case ui::Kind::Input:
                if (n.mode() == ui::Digits) {
                    // Mostly small amounts, now and then one no purse holds, or nothing at all.
                    const int64_t k = 选.range(0, 10);
                    n.type(k == 0 ? std::string() : std::to_string(选.range(1, k < 8 ? 100 : 100000000)));
                } else {
                    static const char* const 名[] = {"李", "王二", "", "<b>", "张三丰"};
                    n.type(名[选.range(0, 5)]);
                }
                break;
            case ui::Kind::Dropdown:
                if (!n.options().empty())
                    n.choose(static_cast<int>(选.range(0, static_cast<int64_t>(n.options().size()))));
                break;
            case ui::Kind::Slider:
                n.slide(static_cast<double>(选.range(0, 101)) / 100);
                break;
            default:
                n.press();
                break;
        }
        return 名;
    }

    // A prompt's own buttons are named after the press that opened the prompt ("存款→确定").
    std::string 称呼(const ui::Node& n) {
        for (const ui::Node* p = n.parent(); p; p = p->parent()) {
            if (p->role() != ui::Role::Dialog) continue;
            const auto it = 开者_.find(p->id());
            return (it == 开者_.end() ? std::string("?") : it->second) + "→" + n.name();
        }
        return n.name();
    }

    // Closes what is on top the way a player leaves a sheet or answers a prompt.
    std::string 关上() {
        ui::Node* 顶 = 顶层();
        if (!顶) return {};
        std::vector<ui::Node*> 控件;
        收集(*顶, 控件);
        std::erase_if(控件, [](ui::Node* n) {
            const std::string& m = n->name();
            const bool 关 =
                m == "关闭" || m == "取消" || m == "确定" ||
                (m.rfind("控制", 0) == 0 && m.size() > 12 && m.substr(m.size() - 12) == "界面显示");
            return n->kind() != ui::Kind::Button || !关;
        });
        if (控件.empty()) return 随便碰();
        ui::Node& n = *控件[static_cast<size_t>(选.range(0, static_cast<int64_t>(控件.size())))];
        std::string 名 = 称呼(n);
        n.press();
        return 名;
    }

    // Dead: an heir carries the family on (a revival when the life allows it, now and then).
    std::string 继承或复活() {
        if (ui::Node* 顶 = 顶层(); 顶 && 顶 != g.playerManager.逝世界面 && 顶 != g.playerManager.继承界面) {
            // A prompt over the death screen: the succession's confirmation, or another.
            for (const char* 钮 : {"确定", "关闭"}) {
                if (ui::Node* n = 顶->find(钮)) {
                    std::string 名 = 称呼(*n);
                    n->press();
                    return 名;
                }
            }
            return {};
        }
        if (g.playerManager.继承界面->visible()) {
            auto rows = g.playerManager.继承界面->findAll("继承界面_继承");
            std::erase_if(rows, [](ui::Node* n) { return n->inTemplate() || !n->shown(); });
            if (rows.empty()) {
                按("控制继承界面显示");
                return "没有继承人";
            }
            rows[static_cast<size_t>(选.range(0, static_cast<int64_t>(rows.size())))]->press();
            return "继承界面_继承";
        }
        if (选.range(0, 4) == 0) {
            按("逝世界面_复活");
            return "逝世界面_复活";
        }
        按("控制继承界面显示");
        return "控制继承界面显示";
    }

    // A press that was no operation must have changed nothing a save holds and drawn no chance.
    void 查未记录(const std::string& 做了, uint64_t 前次数) {
        std::string 存档 = g.cunDangManager.写出当前存档();
        platform::Random::State 随机{};
        g.services.random.getState(随机);
        if (g.huiFangData.变更次数() == 前次数 && !做了.empty() && (存档 != 上次存档_ || 随机 != 上次随机_)) {
            ++未记录[做了];
        }
        上次存档_ = std::move(存档);
        上次随机_ = 随机;
    }

    Game& g;
    TestServices& s;
    platform::PortableRandom 选;
    std::map<uint32_t, std::string> 开者_;  // the press that opened each prompt
    std::string 上次存档_;
    platform::Random::State 上次随机_{};
};
