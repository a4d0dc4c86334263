#include "core/MinganciManager.h"

bool MinganciManager::是否为敏感词(std::string_view txt) const {
    bool 有 = false;
    逐个词([&](std::string_view 词) { 有 = 有 || 词 == txt; });
    return 有;
}
