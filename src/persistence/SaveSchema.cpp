#include "persistence/SaveSchema.h"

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

}  // namespace persistence
