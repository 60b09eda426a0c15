#include "circular1835/b12_b14/B12Layout.h"

#include "generator/AsWrittenColumns.h"
#include "generator/GeneratorFile.h"
#include "generator/LayoutShorthand.h"

namespace circular1835 {

namespace {

using namespace generator::layout;

const RecordLayout kHeader = generator::headerLayout(QStringLiteral("B12 encabezado"), kB12RecordLength);
const RecordLayout kTrailer = generator::trailerLayout(QStringLiteral("B12 término"), kB12RecordLength);

// pos, width, kind, work-table column, decimals, rules. The dates come as text "yyyy-mm-dd".
const RecordLayout kDetail{QStringLiteral("B12 detalle"),
                           kB12RecordLength,
                           {
                               {1, 1, C, QStringLiteral("2")},
                               {2, 9, T, QStringLiteral("CODIGO_PRESTAMO")},
                               {11, 10, T, QStringLiteral("FECHA_PRESTAMO")},
                               {21, 10, T, QStringLiteral("FECHA_VENCIMIENTO")},
                               {31, 1, T, QStringLiteral("TIPO_DEUDOR")},
                               {32, 6, N, QStringLiteral("CODIGO_ACTIVIDAD_ECONOMICA")},
                               {38, 2, T, QStringLiteral("PRESTAMOS_TRABAJADORES")},
                               {40, 1, T, QStringLiteral("CLASE_DEUDOR")},
                               {41, 9, N, QStringLiteral("RUT_DEUDOR")},
                               {50, 1, T, QStringLiteral("VER_DEUDOR")},
                               {51, 100, T, QStringLiteral("RAZON_SOCIAL_DEUDOR")},
                               {151, 80, T, QStringLiteral("NOMBRE_DEUDOR")},
                               {231, 20, T, QStringLiteral("PRIMER_APELLIDO_DEUDOR")},
                               {251, 20, T, QStringLiteral("SEGUNDO_APELLIDO_DEUDOR")},
                               {271, 1, T, QStringLiteral("PENSIONADO")},
                               {272, 1, T, QStringLiteral("DESCUENTO_PENSION")},
                               {273, 8, A, QStringLiteral("MONTO_PENSION"), 5},
                               {281, 2, T, QStringLiteral("TIPO_PRESTAMO")},
                               {283, 9, N, QStringLiteral("MONTO_ASEGURADO"), 0, I},
                               {292, 1, T, QStringLiteral("PRESTAMO_REPRESENTATIVO")},
                               {293, 1, T, QStringLiteral("ORIGEN_PRESTAMO")},
                               {294, 10, T, QStringLiteral("FECHA_ORIGINA_RENEGO_ANT")},
                               {304, 9, N, QStringLiteral("CODIGO_RENEGOCIADO_MAYOR")},
                               {313, 9, N, QStringLiteral("CODIGO_RENEGOCIADO_2_ORDEN")},
                               {322, 9, N, QStringLiteral("CODIGO_RENEGOCIADO_3_ORDEN")},
                               {331, 9, N, QStringLiteral("RUT_VENDEDORA_PRESTAMO")},
                               {340, 1, T, QStringLiteral("VER_VENDEDORA_PRESTAMO")},
                               {341, 3, T, QStringLiteral("CATEGORIA_RIESGO_VENDEDOR")},
                               {344, 4, A, QStringLiteral("PORCENTAJE_PROVISION_VENDEDOR"), 2},
                               {348, 2, T, QStringLiteral("CATEGORIA_RIESGO_ADQUIRIDO")},
                               {350, 4, A, QStringLiteral("PORCENTAJE_PROVISION_ADQUIRIDO"), 2},
                               {354, 3, T, QStringLiteral("CATEGORIA_RIESGO_OTORGADO")},
                               {357, 5, A, QStringLiteral("PORCENTAJE_PROVISION_OTORGADO"), 2},
                               {362, 1, T, QStringLiteral("VENDEDORA_RELACIONADA")},
                               {363, 15, T, QStringLiteral("CODIGO_PRESTAMO_ADQUIRIDO")},
                               {378, 6, T, QStringLiteral("UNIDAD_REAJUSTE")},
                               {384, 17, A, QStringLiteral("CUOTAS_IMPAGAS_UM"), 4},
                               {401, 13, N, QStringLiteral("CUOTAS_IMPAGAS_MC"), 0, I},
                               {414, 17, A, QStringLiteral("SALDO_INSOLUTO_DEUDA_UM"), 4},
                               {431, 13, N, QStringLiteral("SALDO_INSOLUTO_DEUDA_MC"), 0, I},
                               {444, 15, A, QStringLiteral("MONTO"), 5},
                               {459, 10, N, QStringLiteral("MONTO_PESOS"), 0, I},
                               {469, 15, A, QStringLiteral("CUOTA"), 5},
                               {484, 2, N, QStringLiteral("PERIODO_PAGO_CUOTA"), 0, I},
                               {486, 2, T, QStringLiteral("GARANTIAS")},
                               {488, 3, N, QStringLiteral("PLAZO_PRESTAMO"), 0, I},
                               {491, 2, N, QStringLiteral("PLAZO_GRACIA"), 0, I},
                               {493, 1, T, QStringLiteral("TIPO_TASA")},
                               {494, 6, A, QStringLiteral("TASA_FIJA_PACTADA"), 4},
                               {500, 6, A, QStringLiteral("TASA_FIJA_EFECTIVA"), 4},
                               {506, 2, N, QStringLiteral("TASA_VARIABLE_BASE"), 0, I},
                               {508, 4, N, QStringLiteral("SPREAD_TASA_VARIABLE"), 0, I},
                               {512, 10, N, QStringLiteral("VALOR_FINAL_B12"), 0, I},
                               {522, 10, N, QStringLiteral("MONTO_PROVISION"), 0, I},
                               {532, 2, T, QStringLiteral("MODELO_DETERIORO")},
                               {534, 1, T, QStringLiteral("MOROSIDAD")},
                               {535, 1, T, QStringLiteral("TIPO_TASA_MORA")},
                               {536, 6, A, QStringLiteral("TASA_MORA"), 4},
                               {542, 1, T, QStringLiteral("COMISION_PREPAGO")},
                               {543, 50, T, QStringLiteral("OTRO_PREPAGO")},
                               {593, 1, T, QStringLiteral("SEG_DESGRAVAMEN")},
                               {594, 1, T, QStringLiteral("SEG_INVALIDEZ")},
                               {595, 1, T, QStringLiteral("SEG_CESANTIA")},
                               {596, 1, T, QStringLiteral("SEG_INCENDIO")},
                               {597, 1, T, QStringLiteral("SEG_TERREMOTO")},
                               {598, 1, T, QStringLiteral("SEG_OTRO")},
                               {599, 9, N, QStringLiteral("RUT_ASEG_DESGRAVAMEN"), 0, I},
                               {608, 1, T, QStringLiteral("DV_ASEG_DESGRAVAMEN")},
                               {609, 9, N, QStringLiteral("RUT_ASEG_INVALIDEZ"), 0, I},
                               {618, 1, T, QStringLiteral("DV_ASEG_INVALIDEZ")},
                               {619, 9, N, QStringLiteral("RUT_ASEG_CESANTIA"), 0, I},
                               {628, 1, T, QStringLiteral("DV_ASEG_CESANTIA")},
                               {629, 9, N, QStringLiteral("RUT_ASEG_INCENDIO"), 0, I},
                               {638, 1, T, QStringLiteral("DV_ASEG_INCENDIO")},
                               {639, 9, N, QStringLiteral("RUT_ASEG_TERREMOTO"), 0, I},
                               {648, 1, T, QStringLiteral("DV_ASEG_TERREMOTO")},
                               {649, 9, N, QStringLiteral("RUT_ASEG_OTRO"), 0, I},
                               {658, 1, T, QStringLiteral("DV_ASEG_OTRO")},
                           }};

const bool kRegistered = generator::registerLayouts({&kHeader, &kDetail, &kTrailer});

}  // namespace

const core::RecordLayout& b12HeaderLayout() {
    return kHeader;
}
const core::RecordLayout& b12DetailLayout() {
    return kDetail;
}
const core::RecordLayout& b12TrailerLayout() {
    return kTrailer;
}

const QStringList& b12AsWrittenColumns() {
    static const QStringList columns =
        generator::asWrittenColumns({QStringLiteral("EMPRESA"), QStringLiteral("CARTERA"),
                                     QStringLiteral("FECHA_PROCESO"), QStringLiteral("TIPO_REGISTRO")},
                                    kDetail, {QStringLiteral("FOLIO_INTERNO"), QStringLiteral("ITEM_OMD")});
    return columns;
}

}  // namespace circular1835
