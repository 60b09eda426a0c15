#include "circular1835/b8_b11/B11Layout.h"

#include "generator/GeneratorFile.h"
#include "generator/LayoutShorthand.h"

namespace circular1835 {

namespace {

using namespace generator::layout;

RecordLayout detail() {
    RecordLayout l{QStringLiteral("B11 detalle"),
                   kB11RecordLength,
                   {
                       {1, 1, FieldKind::Constant, QStringLiteral("2")},
                       {2, 4, FieldKind::Constant, QStringLiteral("1512")},
                       {6, 3, FieldKind::Constant, QStringLiteral("FAC")},
                       {9, 10, FieldKind::Text, QStringLiteral("INSTRUMENTO")},
                   }};
    // Each tranche in UF: 13 whole digits and 3 decimals, no sign, no separator.
    for (int n = 1; n <= kB11Tramos; ++n)
        l.fields.push_back({19 + 16 * (n - 1), 16, FieldKind::Amount, QStringLiteral("TRAMO_%1").arg(n), 3});
    return l;
}

const RecordLayout kHeader = generator::headerLayout(QStringLiteral("B11 encabezado"), kB11RecordLength);
const RecordLayout kDetail = detail();
const RecordLayout kTrailer = generator::trailerLayout(QStringLiteral("B11 término"), kB11RecordLength);

const bool kRegistered = generator::registerLayouts({&kHeader, &kDetail, &kTrailer});

}  // namespace

const core::RecordLayout& b11HeaderLayout() {
    return kHeader;
}
const core::RecordLayout& b11DetailLayout() {
    return kDetail;
}
const core::RecordLayout& b11TrailerLayout() {
    return kTrailer;
}

}  // namespace circular1835
