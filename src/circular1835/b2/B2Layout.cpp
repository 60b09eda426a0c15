#include "circular1835/b2/B2Layout.h"

#include <QStringList>
#include <cmath>

#include "circular1835/generator/GeneratorFile.h"
#include "session/DM_Comun.h"

namespace circular1835 {

namespace {

using core::FieldKind;
using core::RecordLayout;
using core::RecordValues;
using namespace core::field_rule;

constexpr FieldKind C = FieldKind::Constant;
constexpr FieldKind T = FieldKind::Text;
constexpr FieldKind N = FieldKind::Digits;
constexpr FieldKind A = FieldKind::Amount;

const RecordLayout kHeader = generator::headerLayout(QStringLiteral("B2 encabezado"), kB2RecordLength);
const RecordLayout kTrailer = generator::trailerLayout(QStringLiteral("B2 término"), kB2RecordLength);

// pos, width, kind, value (a work-table column, or the name of a converted value), decimals, rules
const RecordLayout kDetail{
    QStringLiteral("B2 detalle"),
    kB2RecordLength,
    {
        {1, 1, C, QStringLiteral("2")},
        {2, 9, N, QStringLiteral("rut")},
        {11, 1, T, QStringLiteral("DV_TXT")},
        {12, 9, N, QStringLiteral("run")},
        {21, 1, T, QStringLiteral("DV_RUN_TXT")},
        {22, 9, N, QStringLiteral("rut_fondo_p")},
        {31, 1, T, QStringLiteral("DV_RUT_FONDO_P")},
        {32, 30, T, QStringLiteral("NOMBRE_FONDO_P")},
        {62, 10, T, QStringLiteral("tipo_instrumento")},
        {72, 60, T, QStringLiteral("nemotecnico")},
        {132, 30, T, QStringLiteral("serie")},
        {162, 17, A, QStringLiteral("Unidades"), 4},
        {179, 5, A, QStringLiteral("PRESENCIA_BURSATIL"), 2},
        {184, 6, N, QStringLiteral("COD_ACTIVIDAD_ECONOMICA")},
        {190, 13, N, QStringLiteral("VALOR_COSTO")},
        {203, 13, N, QStringLiteral("VALOR_LIBRO")},
        {216, 13, N, QStringLiteral("Valor_Bolsa")},
        {229, 13, N, QStringLiteral("Valor_Mercado"), 0, IntegerPart},
        {242, 14, C, QStringLiteral("+0000000000000")},
        {256, 2, T, QStringLiteral("EFECTO_PATRIMONIO")},
        {258, 14, N, QStringLiteral("PROV_VOLUNTARIA"), 0, Signed},
        {272, 13, N, QStringLiteral("Valor_Final")},
        {285, 6, T, QStringLiteral("MONEDA")},
        {291, 1, T, QStringLiteral("AJUSTE_VALOR")},
        {292, 1, T, QStringLiteral("Prohibicion")},
        {293, 10, T, QStringLiteral("ACTIVO_MARGEN")},
        {303, 17, A, QStringLiteral("UNIDADES_EN_MARGEN"), 4},
        {320, 1, T, QStringLiteral("ACCION_PRESTAMO")},
        {321, 13, N, QStringLiteral("UNIDADES_EN_PRESTAMO")},
        {334, 5, T, QStringLiteral("ACTIVO_RESPALDA_FONDO")},
        {339, 30, T, QStringLiteral("nombre_del_fondo")},
        {369, 30, T, QStringLiteral("nombre_cartera")},
        {399, 3, T, QStringLiteral("Custodia_INV")},
        {402, 60, T, QStringLiteral("Descripcion_Custodia")},
        {462, 1, T, QStringLiteral("SUSCEPTIBLE_CUSTODIA")},
        {463, 2, T, QStringLiteral("RELACIONADO")},
        {465, 2, T, QStringLiteral("FILIAL_COLIGADA")},
        {467, 5, A, QStringLiteral("PARTICIPACION_PORCENTUAL"), 2},
        {472, 14, N, QStringLiteral("PATRIMONIO_FILIAL"), 0, Signed},
        {486, 14, N, QStringLiteral("RESULTADO_SOCIEDAD_FILIAL"), 0, Signed},
        {500, 15, T, QStringLiteral("clasificacion")},
        {515, 3, T, QStringLiteral("SIMULTANEA")},
        {518, 2, T, QStringLiteral("tsa")},
        {520, 5, T, QStringLiteral("COBERTURA")},
        {525, 6, T, QStringLiteral("METOD_CLASIF_VALORIZ_EEFF")},
        {531, 2, T, QStringLiteral("CRITERIO_VALORIZACION")},
        {533, 2, T, QStringLiteral("MODELO_VALORACION")},
        {535, 2, T, QStringLiteral("modelo_propio")},
        {537, 10, T, QStringLiteral("SUBYACENTE")},
        {547, 2, T, QStringLiteral("Tipo_Fondo")},
        {549, 2, T, QStringLiteral("SEGMENTO_FONDO")},
        {551, 2, T, QStringLiteral("TIPO_INMOBILIARIO")},
        {553, 12, N, QStringLiteral("CUOTAS_SUSCRITAS"), 0, Absolute},
        {565, 5, A, QStringLiteral("PORCENTAJE_PARTICIPACION"), 2},
        {570, 2, T, QStringLiteral("DESARROLLO_AVANCE")},
        {572, 1, T, QStringLiteral("TIPO_GESTION")},
    }};

const bool kRegistered = [] {
    core::registerLayout(&kHeader);
    core::registerLayout(&kDetail);
    core::registerLayout(&kTrailer);
    return true;
}();


}  // namespace

const RecordLayout& b2HeaderLayout() { return kHeader; }
const RecordLayout& b2DetailLayout() { return kDetail; }
const RecordLayout& b2TrailerLayout() { return kTrailer; }

const QStringList& b2AsWrittenColumns() {
    static const QStringList columns{
        "tipo", "rut", "verificador_rut", "run", "verificador_run", "tipo_instrumento", "nemotecnico", "serie",
        "unidades", "pres_bursatil", "valor_costo", "valor_libro", "valor_bolsa", "valor_mercado", "DETERIORO",
        "provision_voluntaria", "valor_final", "ajuste_a_valor_economico", "prohibicion", "activo_en_margen",
        "unidades_en_margen", "accion_en_prestamo", "unidades_en_prestamo", "activo_respalda", "nombre_del_fondo",
        "nombre_cartera", "Custodia_Inv", "Nombre_Custodio", "Susceptible_de_Custodia", "Relacionado",
        "Clasificacion_de_Riesgo", "Simultanea", "METOD_CLASIF_VALORIZ_EEFF", "MODELO_VALORACION",
        "MODELO_PROPIO_DETERIORO", "FILIAL_COLIGADA", "CRITERIO_VALORIZACION", "COBERTURA",
        "PARTICIPACION_PORCENTUAL", "PATRIMONIO_FILIAL", "RESULTADO_SOCIEDAD_FILIAL", "UNIDAD_MONETARIA", "TIPO_FONDO",
        "RUT_FONDO_P", "DV_RUT_FONDO_P", "NOMBRE_FONDO_P", "COD_ACTIVIDAD_ECONOMICA", "EFECTO_PATRIMONIO",
        "SUBYACENTE", "SEGMENTO_FONDO", "TIPO_INMOBILIARIO", "CUOTAS_SUSCRITAS", "PORCENTAJE_PARTICIPACION",
        "DESARROLLO_AVANCE", "TIPO_GESTION"};
    return columns;
}

B2Detail b2Detail(const B2WorkRow& row, bool incluyeTsa) {
    TDataModule_Comun& comun = DM_Comun();
    const auto limpio = [&comun](const QString& text) { return comun.ValidaCaracteresCirculares(text); };
    B2Detail d;
    RecordValues& f = d.file;
    row.recordValues(f);
    const double rut = comun.Str_Is_Num(row.RUT_TXT.str()) ? row.RUT_TXT.str().toDouble() : 0;
    f.insert(QStringLiteral("rut"), rut);
    f.insert(QStringLiteral("run"), generator::numberOfText(row.RUN_TXT));
    f.insert(QStringLiteral("rut_fondo_p"), generator::numberOfText(row.RUT_FONDO_P));
    f.insert(QStringLiteral("tipo_instrumento"), limpio(row.Instrumento_Equiv));
    f.insert(QStringLiteral("nemotecnico"), limpio(row.Nemotecnico_Txt));
    f.insert(QStringLiteral("serie"), limpio(row.Serie));
    f.insert(QStringLiteral("nombre_del_fondo"), limpio(row.DESCRIPCION_FONDO));
    f.insert(QStringLiteral("nombre_cartera"), limpio(row.NOMBRE_CARTERA));
    const QString clasificacion =
        row.CLASIFICACION_RIESGO.str().trimmed().isEmpty() ? QStringLiteral("S/C") : row.CLASIFICACION_RIESGO.str();
    f.insert(QStringLiteral("clasificacion"), clasificacion);
    f.insert(QStringLiteral("tsa"), incluyeTsa ? QStringLiteral("SI") : QStringLiteral("NO"));
    const QString modelo = row.MODELO_PROPIO_DETERIORO.str().trimmed().toUpper();
    const QString modeloPropio = modelo == QLatin1String("S") || modelo == QLatin1String("SI") ? QStringLiteral("SI")
                                                                                                : QStringLiteral("NO");
    f.insert(QStringLiteral("modelo_propio"), modeloPropio);

    const auto cut = [](const QString& text, int width) { return text.left(width); };
    const QVariant values[] = {
        2.0,
        rut,
        cut(row.DV_TXT, 1),
        generator::numberOfText(row.RUN_TXT),
        cut(row.DV_RUN_TXT, 1),
        row.Instrumento_Equiv.str(),
        row.Nemotecnico_Txt.str(),
        row.Serie.str(),
        row.Unidades,
        row.PRESENCIA_BURSATIL,
        row.VALOR_COSTO,
        row.VALOR_LIBRO,
        row.Valor_Bolsa,
        row.Valor_Mercado,
        0.0,
        row.PROV_VOLUNTARIA,
        row.Valor_Final,
        row.AJUSTE_VALOR.str(),
        row.Prohibicion.str(),
        row.ACTIVO_MARGEN.str(),
        row.UNIDADES_EN_MARGEN,
        row.ACCION_PRESTAMO.str(),
        row.UNIDADES_EN_PRESTAMO,
        cut(row.ACTIVO_RESPALDA_FONDO, 5),
        row.DESCRIPCION_FONDO.str(),
        row.NOMBRE_CARTERA.str(),
        row.Custodia_INV.str(),
        limpio(row.Descripcion_Custodia),
        limpio(row.SUSCEPTIBLE_CUSTODIA),
        limpio(row.RELACIONADO),
        limpio(clasificacion).left(15),
        limpio(row.SIMULTANEA),
        cut(row.METOD_CLASIF_VALORIZ_EEFF, 6),
        cut(row.MODELO_VALORACION, 2),
        modeloPropio,
        limpio(row.FILIAL_COLIGADA),
        cut(row.CRITERIO_VALORIZACION, 2),
        cut(row.COBERTURA, 5),
        row.PARTICIPACION_PORCENTUAL,
        row.PATRIMONIO_FILIAL,
        row.RESULTADO_SOCIEDAD_FILIAL,
        cut(row.MONEDA, 6),
        cut(row.Tipo_Fondo, 2),
        generator::numberOfText(row.RUT_FONDO_P),
        cut(row.DV_RUT_FONDO_P, 1),
        cut(row.NOMBRE_FONDO_P, 30),
        row.COD_ACTIVIDAD_ECONOMICA,
        cut(row.EFECTO_PATRIMONIO, 2),
        cut(row.SUBYACENTE, 10),
        cut(row.SEGMENTO_FONDO, 2),
        cut(row.TIPO_INMOBILIARIO, 2),
        row.CUOTAS_SUSCRITAS,
        row.PORCENTAJE_PARTICIPACION,
        cut(row.DESARROLLO_AVANCE, 2),
        cut(row.TIPO_GESTION, 1),
    };
    const QStringList& columns = b2AsWrittenColumns();
    for (int i = 0; i < columns.size(); ++i) {
        d.asWritten.insert(columns[i], values[i]);
    }
    return d;
}

}  // namespace circular1835
