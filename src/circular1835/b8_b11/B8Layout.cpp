// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b8_b11/B8Layout.h"

#include "generator/GeneratorFile.h"
#include "generator/LayoutShorthand.h"

namespace circular1835 {

namespace {

using namespace generator::layout;

// A sign of its own ("+" for zero), then the amount rounded to whole units.
constexpr unsigned S = rule::Signed;

const RecordLayout kHeader = generator::headerLayout(QStringLiteral("B8 encabezado"), kB8RecordLength);
const RecordLayout kTrailer = generator::trailerLayout(QStringLiteral("B8 término"), kB8RecordLength);

// pos, width, kind, value (a sum of the work table), decimals, rules
const RecordLayout kDetail{QStringLiteral("B8 detalle"),
                           kB8RecordLength,
                           {
                               {1, 1, C, QStringLiteral("2")},
                               {2, 3, T, QStringLiteral("TIPO_INVERSION")},
                               {5, 12, N, QStringLiteral("VALOR_FINAL"), 0, S},
                               {17, 12, N, QStringLiteral("VALOR_RTPR"), 0, S},
                               {29, 12, N, QStringLiteral("VALOR_NO_RTPR"), 0, S},
                               {41, 14, N, QStringLiteral("VALOR_COSTO_AMORTIZADO"), 0, S},
                               {55, 14, N, QStringLiteral("VALOR_RAZONABLE"), 0, S},
                               {69, 14, N, QStringLiteral("VALOR_EEFF"), 0, S},
                               {83, 14, N, QStringLiteral("VALOR_CUI"), 0, S},
                               {97, 14, N, QStringLiteral("VALOR_OTRCLA"), 0, S},
                               {111, 14, N, QStringLiteral("VALOR_FILIAL"), 0, S},
                               {125, 14, N, QStringLiteral("VALOR_COLIGADA"), 0, S},
                           }};

const bool kRegistered = generator::registerLayouts({&kHeader, &kDetail, &kTrailer});

}  // namespace

const core::RecordLayout& b8HeaderLayout() {
    return kHeader;
}
const core::RecordLayout& b8DetailLayout() {
    return kDetail;
}
const core::RecordLayout& b8TrailerLayout() {
    return kTrailer;
}

const QStringList& b8Amounts() {
    static const QStringList amounts{
        "VALOR_FINAL", "VALOR_RTPR", "VALOR_NO_RTPR", "VALOR_COSTO_AMORTIZADO", "VALOR_RAZONABLE",
        "VALOR_EEFF",  "VALOR_CUI",  "VALOR_OTRCLA",  "VALOR_FILIAL",           "VALOR_COLIGADA"};
    return amounts;
}

const QStringList& b8AsWrittenColumns() {
    static const QStringList columns{"tipo",
                                     "tipo_de_inversion",
                                     "valor_final",
                                     "inversiones_representativas",
                                     "inversiones_NO_representativas",
                                     "Valor_Costo_Amortizado",
                                     "Valor_Razonable",
                                     "Valor_EEFF",
                                     "Valor_CUI",
                                     "Valor_OTRCLA",
                                     "Valor_Filial",
                                     "Valor_Coligada"};
    return columns;
}

}  // namespace circular1835
