#pragma once
// The small parts that close prompts and report which list row was pressed.

#include <cstdint>

#include "ui/Tree.h"

// Part of every confirm prompt: both its buttons close the prompt, before any other action runs.
struct TiShiDst {
    static void 挂接(ui::Tree& tree, ui::Node& prompt) {
        uint32_t id = prompt.id();
        for (const char* name : {"取消", "确定"}) {
            if (ui::Node* b = prompt.find(name)) b->addAction([&tree, id] { tree.destroy(id); });
        }
    }
};

// Part of every system prompt: its close button destroys it.
struct XTTSKDST {
    static void 挂接(ui::Tree& tree, ui::Node& prompt) {
        uint32_t id = prompt.id();
        if (ui::Node* b = prompt.find("关闭")) b->addAction([&tree, id] { tree.destroy(id); });
    }
};

// Part of every list row: the row carries its record's id, and pressing it stores that id in the
// shared picked-row id before the row's own action runs. Returns the row's button.
struct NoItem {
    static ui::Node& 挂接(ui::Node& row, int32_t 序号, int32_t& 统一序号) {
        row.setRowId(序号);
        ui::Node* button = &row;
        for (auto& c : row.children()) {
            if (c->kind() == ui::Kind::Button) {
                button = c.get();
                break;
            }
        }
        button->addAction([&统一序号, 序号] { 统一序号 = 序号; });
        return *button;
    }
};
