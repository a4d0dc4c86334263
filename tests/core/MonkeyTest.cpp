// A restless player: presses whatever is on screen, types into whatever field is open, picks options
// and finishes turns, for thousands of steps. Nothing it can do may crash the game or break the
// sanitizers; every step leaves a screen to act on.

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "core/GameUIManager.h"
#include "core/TimeManager.h"
#include "platform/Random.h"
#include "support/GameFixture.h"

namespace {

class MonkeyTest : public GameTest {
  protected:
    static void collect(ui::Node& n, ui::Kind kind, std::vector<ui::Node*>& out) {
        if (!n.visible() || n.kind() == ui::Kind::Template) return;
        if (n.kind() == kind) out.push_back(&n);
        for (auto& c : n.children()) collect(*c, kind, out);
    }
    std::vector<ui::Node*> onScreen(ui::Kind kind) {
        std::vector<ui::Node*> out;
        collect(g.ui().root(), kind, out);
        return out;
    }
};

TEST_F(MonkeyTest, ThousandsOfRandomPressesNeverBreakTheGame) {
    platform::PortableRandom dice(20261223);
    const std::vector<std::string> typed = {
        "", "0", "1", "20", "999999", "-5", "abc", "赵", "9223372036854775807"};
    s.ads.watchToEnd = true;
    std::set<std::string> pressed;
    {
        for (int step = 0; step < 20000; ++step) {
            const int64_t what = dice.range(0, 10);
            if (what == 0) {
                auto fields = onScreen(ui::Kind::Input);
                if (!fields.empty()) {
                    fields[dice.range(0, static_cast<int64_t>(fields.size()))]->type(
                        typed[dice.range(0, static_cast<int64_t>(typed.size()))]);
                }
            } else if (what == 1) {
                auto boxes = onScreen(ui::Kind::Dropdown);
                if (!boxes.empty()) {
                    auto* box = boxes[dice.range(0, static_cast<int64_t>(boxes.size()))];
                    if (!box->options().empty())
                        box->choose(
                            static_cast<int>(dice.range(0, static_cast<int64_t>(box->options().size()))));
                }
            } else if (what == 3 && g.gameUIManager.游戏主界面->visible()) {
                // Months go by as well, whatever is open over the main screen.
                g.timeManager.完成回合();
            } else if (what == 2) {
                // Let time pass: pop-ups leave, journeys arrive, sponsor cards finish.
                s.clock.advance(dice.range(0, 9000));
            } else {
                auto buttons = onScreen(ui::Kind::Button);
                // The way out is always on screen somewhere.
                ASSERT_FALSE(buttons.empty()) << "step " << step;
                ui::Node* b = buttons[dice.range(0, static_cast<int64_t>(buttons.size()))];
                // Quitting ends the page, not the game: the test keeps going from the start screen.
                if (b->name() != "确定" || !b->parent() || b->parent()->name() != "提示对话框" ||
                    b->parent()->find("提示_内容")->text() != "您确定要退出游戏吗？") {
                    pressed.insert(b->name());
                    b->press();
                }
            }
            g.每帧更新();
            std::vector<uint32_t> destroyed;
            std::vector<ui::Tree::Change> changed;
            g.ui().takeChanges(destroyed, changed);
        }
    }
    std::printf("%zu different buttons pressed; the game reached %d-%d\n", pressed.size(),
                g.timeData.获取年(), g.timeData.获取月());
}

}  // namespace
