#pragma once
// What more than one of the family files needs: the relations of children and who may still be trained.

#include <cstdint>

#include "family/QinShu.h"
#include "persistence/Records.h"

namespace jiazu {

using 亲属::子, 亲属::女;
constexpr int32_t 成年岁数 = 18;

// A son who may still be trained: alive, not yet of age past eighteen, not married a full year.
inline bool 可培养(const 家族成员属性& m) {
    return m.状态 && m.关系序号 == 子 && m.年龄 <= 成年岁数 && m.成婚年份 <= 0;
}

}  // namespace jiazu
