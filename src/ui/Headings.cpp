/*
 * Builds a row of heading labels and puts the same headings in front of the spoken names of a
 * built row's cells. Headings and cells are matched by position only, so their order must agree.
 */
#include "ui/Headings.h"

namespace ui {

Node& headingRow(Node& parent, std::string_view listName, std::span<const std::string_view> headings) {
    std::string name(listName);
    name += "_表头";
    Node& row = parent.panel(name, Role::Row);
    for (auto h : headings) {
        std::string cell = name;
        cell += '_';
        cell += h;
        row.label(cell, h);
    }
    return row;
}

void labelCells(Node& rowButton, std::span<const std::string_view> headings) {
    // The shorter side ends the loop: with 3 headings and 5 children, children 3 and 4 keep their
    // names.
    for (size_t i = 0; i < headings.size() && i < rowButton.childCount(); ++i) {
        Node& cell = rowButton.child(i);
        std::string said(headings[i]);
        said += ' ';
        said += plainText(cell.text());
        cell.setAccessibleName(said);
    }
}

std::string plainText(std::string_view rich) {
    std::string out;
    out.reserve(rich.size());
    size_t i = 0;
    while (i < rich.size()) {
        // "<color=red>30</color>" jumps from 0 to 11, copies "30", then skips the closing tag. An
        // opening tag without '>' is copied as ordinary text.
        if (rich.compare(i, 7, "<color=") == 0) {
            size_t end = rich.find('>', i);
            if (end != std::string_view::npos) {
                i = end + 1;
                continue;
            }
        }
        if (rich.compare(i, 8, "</color>") == 0) {
            i += 8;
            continue;
        }
        if (rich.compare(i, 2, "\r\n") == 0) {
            out += ' ';
            i += 2;
            continue;
        }
        out += rich[i++];
    }
    return out;
}

}  // namespace ui
