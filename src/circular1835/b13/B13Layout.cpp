// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b13/B13Layout.h"

#include "generator/AsWrittenColumns.h"
#include "generator/GeneratorFile.h"
#include "generator/LayoutShorthand.h"

namespace circular1835 {

namespace {

using namespace generator::layout;

const RecordLayout kHeader = generator::headerLayout(QStringLiteral("B13 encabezado"), kB13RecordLength);
const RecordLayout kTrailer = generator::trailerLayout(QStringLiteral("B13 término"), kB13RecordLength);

// pos, width, kind, work-table column, decimals, rules.
const RecordLayout kDetail{QStringLiteral("B13 detalle"),
                           kB13RecordLength,
                           {
                               {1, 1, C, QStringLiteral("2")},
                               {2, 10, T, QStringLiteral("TIPO_INSTRUMENTO")},
                               {12, 11, T, QStringLiteral("ROL")},
                               {23, 11, T, QStringLiteral("COMUNA")},
                               {34, 60, T, QStringLiteral("NOMBRE_ARREN_DEUDOR")},
                               {94, 9, N, QStringLiteral("RUT_ARREN_DEUDOR")},
                               {103, 1, T, QStringLiteral("DV_ARREN_DEUDOR")},
                               {104, 6, N, QStringLiteral("CODIGO_ACT_ECONOMIC")},
                               {110, 2, T, QStringLiteral("RELACION")},
                               {112, 8, D, QStringLiteral("FECHA_VCTO_CONTRATO")},
                               {120, 30, T, QStringLiteral("CODIGO_IDENTIFICACION")},
                               {150, 13, N, QStringLiteral("FACTURACION_MES"), 0, I},
                               {163, 13, N, QStringLiteral("RECAUDACION_MES_ACTUAL"), 0, I},
                               {176, 13, N, QStringLiteral("RECAUDACION_MESES_ANT"), 0, I},
                               {189, 13, N, QStringLiteral("RECAUDACION_MES_TOTAL"), 0, I},
                               {202, 12, N, QStringLiteral("MONTO_SIN_MOROSIDAD"), 0, I},
                               {214, 12, N, QStringLiteral("MOROSIDAD_MENOR_30_DIAS"), 0, I},
                               {226, 12, N, QStringLiteral("MOROSIDAD_ENTRE_30_60_DIAS"), 0, I},
                               {238, 12, N, QStringLiteral("MOROSIDAD_ENTRE_60_90_DIAS"), 0, I},
                               {250, 12, N, QStringLiteral("MOROSIDAD_ENTRE_90_180_DIAS"), 0, I},
                               {262, 12, N, QStringLiteral("MOROSIDAD_ENTRE_180_1_ANO"), 0, I},
                               {274, 12, N, QStringLiteral("MOROSIDAD_MAYOR_A_1_2_ANOS"), 0, I},
                               {286, 12, N, QStringLiteral("MOROSIDAD_MAYOR_A_2_3_ANOS"), 0, I},
                               {298, 12, N, QStringLiteral("MOROSIDAD_MAYOR_A_3_4_ANOS"), 0, I},
                               {310, 12, N, QStringLiteral("MOROSIDAD_MAYOR_A_4_ANOS"), 0, I},
                               {322, 12, N, QStringLiteral("MOROSIDAD_TOTAL"), 0, I},
                               {334, 12, N, QStringLiteral("PROVISION_INCOBRABILIDAD"), 0, I},
                               {346, 12, T, QStringLiteral("TIPO_BIEN_RAIZ")},
                               {358, 4, N, QStringLiteral("NUMERO_CUOTAS_VENCIDAS"), 0, I},
                               {362, 3, T, QStringLiteral("CARACTE_REPROGRAMACION")},
                               {365, 12, N, QStringLiteral("MONTO_TOTAL_REPROGRAMACION"), 0, I},
                               {377, 7, N, QStringLiteral("TOTAL_M2_DISPONIBLES_ARRIENDO"), 0, I},
                               {384, 7, N, QStringLiteral("TOTAL_M2_EN_ARRIENDO"), 0, I},
                               {391, 7, N, QStringLiteral("TOTAL_M2_NO_ARRENDADOS"), 0, I},
                               {398, 2, T, QStringLiteral("TIPO_CONTRATO")},
                               {400, 7, A, QStringLiteral("VALOR_M2_ARRIENDO"), 2},
                               {407, 7, A, QStringLiteral("VALOR_M2_ESPERADO"), 2},
                               {414, 17, A, QStringLiteral("DEUDA_CAPITAL_INT_DEVEN_UM"), 4},
                               {431, 13, N, QStringLiteral("DEUDA_CAPITAL_INT_DEVEN_MC"), 0, I},
                           }};

const bool kRegistered = generator::registerLayouts({&kHeader, &kDetail, &kTrailer});

}  // namespace

const core::RecordLayout& b13HeaderLayout() {
    return kHeader;
}
const core::RecordLayout& b13DetailLayout() {
    return kDetail;
}
const core::RecordLayout& b13TrailerLayout() {
    return kTrailer;
}

const QStringList& b13AsWrittenColumns() {
    static const QStringList columns = generator::asWrittenColumns(
        {QStringLiteral("EMPRESA"), QStringLiteral("FECHA_PROCESO"), QStringLiteral("TIPO_REGISTRO")},
        kDetail, {QStringLiteral("FOLIO_INTERNO"), QStringLiteral("ITEM_OMD")});
    return columns;
}

}  // namespace circular1835
