#pragma once
// A fresh game on test doubles, and the few steps most tests start from.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/TimeManager.h"
#include "support/Rows.h"
#include "support/TestServices.h"

// Texts of a game's pop-up notices on screen now, oldest first.
inline std::vector<std::string> noticesOf(Game& g) {
    std::vector<std::string> out;
    for (auto* n : g.gameUIManager.系统画布->findAll("弹出提示预制体")) {
        if (n->kind() != ui::Kind::Template) out.push_back(cell(n, "弹出提示_内容"));
    }
    return out;
}

// On a second game, the life GameTest::newGame() starts with its defaults, pressed the same way: two
// games begun so from fresh test services are in the same state, draws included.
inline void 同样开局(Game& game) {
    auto& ui = game.gameUIManager;
    game.ui().get("控制角色创建界面显示").press();
    ui.角色创建_姓氏输入框->type("赵");
    ui.角色创建_名称输入框->type("远");
    ui.角色创建_家境选择框->choose(1);
    ui.角色创建_出生地选择框->choose(10);
    game.ui().get("角色创建_完成").press();
    ui.系统画布->findAll("提示对话框").back()->find("确定")->press();
}

class GameTest : public ::testing::Test {
  protected:
    TestServices s;
    Game g{s.services()};

    ui::Node& node(std::string_view name) { return g.ui().get(name); }
    void press(std::string_view name) { node(name).press(); }

    // The newest open prompt of the given name ("提示对话框", "系统提示框"), or null.
    ui::Node* prompt(std::string_view name = "提示对话框") {
        auto all = g.gameUIManager.系统画布->findAll(name);
        return all.empty() ? nullptr : all.back();
    }
    void confirm() {
        ASSERT_TRUE(prompt());
        prompt()->find("确定")->press();
    }
    void cancel() {
        ASSERT_TRUE(prompt());
        prompt()->find("取消")->press();
    }

    std::vector<std::string> notices() { return noticesOf(g); }
    std::string lastNotice() {
        auto n = notices();
        return n.empty() ? std::string() : n.back();
    }

    void fillCreation(std::string_view 姓, std::string_view 名, int 家境, int 出生地) {
        press("控制角色创建界面显示");
        g.gameUIManager.角色创建_姓氏输入框->type(姓);
        g.gameUIManager.角色创建_名称输入框->type(名);
        g.gameUIManager.角色创建_家境选择框->choose(家境);
        g.gameUIManager.角色创建_出生地选择框->choose(出生地);
    }
    // Creates a character the way a player does and confirms the prompt.
    void newGame(std::string_view 姓 = "赵", std::string_view 名 = "远", int 家境 = 1, int 出生地 = 10) {
        fillCreation(姓, 名, 家境, 出生地);
        press("角色创建_完成");
        confirm();
    }
    void turn(int n = 1) {
        for (int i = 0; i < n; ++i) g.timeManager.完成回合();
    }
};
