#include "persistence/SaveSchema.h"

#include "persistence/Nrbf.h"

namespace persistence {

// A generic argument is named with its library, with no space after the comma: the type-name grammar
// of the format has none, and readers that tolerate spaces read it as well.
std::string 列表类名(std::string_view 记录类名) {
    std::string 名称 = "System.Collections.Generic.List`1[[";
    名称 += 记录类名;
    名称 += ',';
    名称 += 存档库名;
    名称 += "]]";
    return 名称;
}

std::string 数组类名(std::string_view 记录类名) {
    std::string 名称(记录类名);
    名称 += "[]";
    return 名称;
}

存档引用 引用存档(const SaveManager& 存档) {
    存档引用 r;
    逐个列表([&](const auto& 项, size_t) { r.*(项.引用) = 存档.*(项.列表); });
    r.推送次数 = 存档.推送次数;
    return r;
}

SaveManager 复制存档(const 存档引用& 引用) {
    SaveManager s;
    逐个列表([&](const auto& 项, size_t) {
        const auto 列表 = 引用.*(项.引用);
        (s.*(项.列表)).assign(列表.begin(), 列表.end());
    });
    s.推送次数 = 引用.推送次数;
    return s;
}

}  // namespace persistence
