#pragma once
// Column headings for list screens: a heading row above the list, and each row's cells named by their
// heading for a screen reader, so "30" is read as "年龄 30" and a row as its labelled values.

#include <span>
#include <string>
#include <string_view>

#include "ui/Node.h"

namespace ui {

// The heading row, a Row panel named `<list name>_表头` with one label per heading. Build it just
// before the list so it stands above it.
Node& headingRow(Node& parent, std::string_view listName, std::span<const std::string_view> headings);

// Names the first cells of a built row after the headings: heading, a space, the cell's plain text.
void labelCells(Node& rowButton, std::span<const std::string_view> headings);

// Rich text without its mark-up, line breaks as spaces: what the text says when read aloud.
std::string plainText(std::string_view rich);

}  // namespace ui
