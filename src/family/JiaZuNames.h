#pragma once

#include <array>
#include <string_view>

// The pools every generated person is named from: parents, wives, children and heirs. The
// surnames start with the familiar opening of the old surname primer, followed by ten compound
// surnames and a few late additions.
extern const std::array<std::string_view, 91> 姓氏库内容;
extern const std::array<std::string_view, 73> 男名库内容;
extern const std::array<std::string_view, 43> 女名库内容;
