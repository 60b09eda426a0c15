#pragma once
// The record layouts of the two files written from the derivative position registers: file B16 of
// circular 1835 (header and trailer of 468 characters, details of 438, type 3 of 440) and the monthly
// derivative position file DP of circular 1743 (every record 413 characters).
//
// Fields read the register tables' columns by their upper-case names; the translated codes are fed
// under the same names, and the reported fund name under kFundName.

#include <QString>

#include "core/RecordLayout.h"

namespace circular1743 {

inline const QString kFundName = QStringLiteral("NOMBRE_FONDO_INFORMADO");

struct PositionFileLayouts {
    const core::RecordLayout* header = nullptr;
    const core::RecordLayout* trailer = nullptr;
    const core::RecordLayout* detail[6] = {};  // record types 2 to 7

    const core::RecordLayout& detailOf(int tipo) const { return *detail[tipo - 2]; }
};

const PositionFileLayouts& b16Layouts();
const PositionFileLayouts& dpLayouts();

}  // namespace circular1743
