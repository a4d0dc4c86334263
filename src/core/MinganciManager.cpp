#include "core/MinganciManager.h"

bool MinganciManager::是否为敏感词(std::string_view txt) const {
    for (std::string_view 词 : 词库) {
        if (词 == txt) return true;
    }
    return false;
}
