// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b12_b14/B14Layout.h"

#include "generator/AsWrittenColumns.h"
#include "generator/GeneratorFile.h"
#include "generator/LayoutShorthand.h"

namespace circular1835 {

namespace {

using namespace generator::layout;

const RecordLayout kHeader = generator::headerLayout(QStringLiteral("B14 encabezado"), kB14RecordLength);
const RecordLayout kTrailer = generator::trailerLayout(QStringLiteral("B14 término"), kB14RecordLength);

// pos, width, kind, work-table column, decimals, rules.
const RecordLayout kDetail{QStringLiteral("B14 detalle"),
                           kB14RecordLength,
                           {
                               {1, 1, C, QStringLiteral("2")},
                               {2, 9, N, QStringLiteral("RUT_CONTRAPARTE_NACIONAL"), 0, I},
                               {11, 1, T, QStringLiteral("DV_CONTRAPARTE_NACIONAL")},
                               {12, 20, T, QStringLiteral("LEI_CONTRAPARTE_EXTRANJERA")},
                               {32, 100, T, QStringLiteral("NOMBRE_CONTRAPARTE_GARANTIA")},
                               {132, 2, T, QStringLiteral("NACION_CONTRAPARTE_GARANTIA")},
                               {134, 2, T, QStringLiteral("RELACIONADO")},
                               {136, 2, T, QStringLiteral("POSICION_COMPANIA")},
                               {138, 2, T, QStringLiteral("TIPO_GARANTIA")},
                               {140, 14, T, QStringLiteral("IDENTIFICADOR_GARANTIA")},
                               {154, 10, T, QStringLiteral("TIPO_ACTIVO_EN_GARANTIA")},
                               {164, 10, N, QStringLiteral("FOLIO_INSTRU_GARANTIA"), 0, I},
                               {174, 3, N, QStringLiteral("ITEM_INSTRU_GARANTIA"), 0, I},
                               {177, 17, A, QStringLiteral("VALOR_NOMINAL_INSTRU_GARANTIA"), 4},
                               {194, 30, T, QStringLiteral("CODIGO_IDENTI_INSTRU_GARANTIA")},
                               {224, 6, T, QStringLiteral("MONEDA_DENOMI_ACTIVO_GARANTIA")},
                               {230, 4, T, QStringLiteral("CLASIF_RIESGO_PAIS")},
                               {234, 17, A, QStringLiteral("VALOR_CONTAB_ACTIVO_GARAN_UM"), 4},
                               {251, 13, N, QStringLiteral("VALOR_CONTAB_ACTIVO_GARAN_MC"), 0, I},
                               {264, 17, A, QStringLiteral("VALOR_RAZO_ACTIVO_GARAN_UM"), 4},
                               {281, 13, N, QStringLiteral("VALOR_RAZO_ACTIVO_GARAN_MC"), 0, I},
                               {294, 7, N, QStringLiteral("CUENTA_EEFF_REGISTRO_GARANTIA"), 0, I},
                           }};

const bool kRegistered = generator::registerLayouts({&kHeader, &kDetail, &kTrailer});

}  // namespace

const core::RecordLayout& b14HeaderLayout() {
    return kHeader;
}
const core::RecordLayout& b14DetailLayout() {
    return kDetail;
}
const core::RecordLayout& b14TrailerLayout() {
    return kTrailer;
}

const QStringList& b14AsWrittenColumns() {
    static const QStringList columns =
        generator::asWrittenColumns({QStringLiteral("EMPRESA"), QStringLiteral("FECHA_PROCESO"),
                                     QStringLiteral("CARTERA"), QStringLiteral("TIPO_REGISTRO")},
                                    kDetail);
    return columns;
}

}  // namespace circular1835
