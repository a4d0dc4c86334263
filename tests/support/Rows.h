#pragma once
// List rows read by what they mean: a row by the id of the record it shows, a cell by its column's
// name, so a column added to a row or a row moved in its list does not quietly change what a test reads.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Node.h"

// The row that shows record id, or null.
inline ui::Node* rowWithId(const std::vector<ui::Node*>& rows, int32_t id) {
    for (ui::Node* row : rows) {
        if (row->rowId() == id) return row;
    }
    ADD_FAILURE() << "no row shows record " << id;
    return nullptr;
}

// The text of the row's cell named column ("农业信息条_农作物"); empty, failing the test, when the row
// has no such cell.
inline std::string cell(const ui::Node* row, std::string_view column) {
    const ui::Node* c = row ? row->find(column) : nullptr;
    if (!c) {
        ADD_FAILURE() << "no cell " << column << " in " << (row ? row->name() : std::string("a missing row"));
        return {};
    }
    return c->text();
}
