#include "circular1835/b3_b4_b6/B3Layout.h"

#include "generator/GeneratorFile.h"
#include "generator/LayoutShorthand.h"

namespace circular1835 {

namespace {

using namespace generator::layout;

const RecordLayout kHeader = generator::headerLayout(QStringLiteral("B3 encabezado"), kB3RecordLength);
const RecordLayout kTrailer = generator::trailerLayout(QStringLiteral("B3 término"), kB3RecordLength);

// pos, width, kind, value (a work-table column, or the name of a converted value), decimals
const RecordLayout kDetail{
    QStringLiteral("B3 detalle"),
    kB3RecordLength,
    {
        {1, 1, C, QStringLiteral("2")},
        {2, 9, N, QStringLiteral("rut_administradora")},
        {11, 1, T, QStringLiteral("verificador_administradora")},
        {12, 9, N, QStringLiteral("run")},
        {21, 1, T, QStringLiteral("DIG_RUN")},
        {22, 10, T, QStringLiteral("TIPO_INSTRUMENTO")},
        {32, 10, T, QStringLiteral("Nemotecnico")},
        {42, 2, T, QStringLiteral("Tipo_Fondo_Nem")},
        {44, 30, T, QStringLiteral("Serie")},
        {74, 17, A, QStringLiteral("UNIDADES"), 4},
        {91, 6, T, QStringLiteral("unidad_monetaria")},
        {97, 17, A, QStringLiteral("VALOR_CUOTA"), 4},
        {114, 13, N, QStringLiteral("VALOR_INVERSION_ACTUALIZADO")},
        {127, 13, N, QStringLiteral("VALOR_TOTAL")},
        // The provision is reported as zero: its amounts stay in the as-written table.
        {140, 14, C, QStringLiteral("+0000000000000")},
        {154, 12, N, QStringLiteral("VALOR_FINAL")},
        {166, 1, T, QStringLiteral("PROHIBICION")},
        {167, 10, T, QStringLiteral("activo_en_margen")},
        {177, 17, A, QStringLiteral("unidades_en_margen"), 4},
        {194, 5, T, QStringLiteral("Tipo_fondo")},
        {199, 30, T, QStringLiteral("descripcion_fondo")},
        {229, 30, T, QStringLiteral("nombre_cartera")},
        {259, 3, T, QStringLiteral("Custodia_INV")},
        {262, 60, T, QStringLiteral("Nombre_Custodio")},
        {322, 1, T, QStringLiteral("Susceptible_de_Custodia")},
        {323, 2, T, QStringLiteral("Relacionado")},
        {325, 15, T, QStringLiteral("Clasificacion_de_riesgo")},
        {340, 2, T, QStringLiteral("TSA")},
        {342, 5, T, QStringLiteral("COBERTURA")},
        {347, 3, T, QStringLiteral("SIMULTANEA")},
        {350, 6, T, QStringLiteral("METOD_CLASIF_VALORIZ_EEFF")},
        {356, 2, T, QStringLiteral("CRITERIO_VALORIZACION")},
        {358, 2, T, QStringLiteral("MODELO_VALORACION")},
        {360, 2, T, QStringLiteral("MODELO_PROPIO_DETERIORO")},
    }};

const bool kRegistered = generator::registerLayouts({&kHeader, &kDetail, &kTrailer});

}  // namespace

const RecordLayout& b3HeaderLayout() { return kHeader; }
const RecordLayout& b3DetailLayout() { return kDetail; }
const RecordLayout& b3TrailerLayout() { return kTrailer; }

const QStringList& b3AsWrittenColumns() {
    static const QStringList columns{
        "tipo", "rut_administradora", "verificador_administradora", "run", "verificador", "tipo_instrumento",
        "nemotecnico", "serie", "unidades", "unidad_monetaria", "valor_cuota", "valor_de_inversion", "valor_total",
        "provision", "provision_voluntaria", "valor_final", "prohibicion_o_gravamen", "activo_en_margen",
        "unidades_en_margen", "activo_respalda", "nombre_del_fondo", "nombre_cartera", "Custodia_INV",
        "nombre_custodio", "susceptible_de_custodia", "relacionado", "clasificacion_de_riesgo", "Tipo_Fondo_Nem",
        "TSA", "METOD_CLASIF_VALORIZ_EEFF", "MODELO_VALORACION", "MODELO_PROPIO_DETERIORO",
        "CRITERIO_VALORIZACION", "COBERTURA", "SIMULTANEA"};
    return columns;
}

B3Detail b3Detail(const B3WorkRow& row) {
    B3Detail d;
    row.recordValues(d.file);
    d.file.insert(QStringLiteral("run"), generator::numberOfText(row.RUN));

    const QVariant values[] = {
        2.0,
        row.rut_administradora,
        row.verificador_administradora.str(),
        generator::numberOfText(row.RUN),
        row.DIG_RUN.str(),
        row.TIPO_INSTRUMENTO.str(),
        row.Nemotecnico.str().left(10),
        row.Serie.str().left(30),
        row.UNIDADES,
        row.unidad_monetaria.str(),
        row.VALOR_CUOTA,
        row.VALOR_INVERSION_ACTUALIZADO,
        row.VALOR_TOTAL,
        row.PROVISION,
        row.PROVISION_VOLUNTARIA,
        row.VALOR_FINAL,
        row.PROHIBICION.str(),
        row.activo_en_margen.str(),
        row.unidades_en_margen,
        row.Tipo_fondo.str(),
        row.descripcion_fondo.str(),
        row.nombre_cartera.str(),
        row.Custodia_INV.str(),
        row.Nombre_Custodio.str(),
        row.Susceptible_de_Custodia.str(),
        row.Relacionado.str(),
        row.Clasificacion_de_riesgo.str(),
        row.Tipo_Fondo_Nem.str(),
        row.TSA.str(),
        row.METOD_CLASIF_VALORIZ_EEFF.str(),
        row.MODELO_VALORACION.str(),
        row.MODELO_PROPIO_DETERIORO.str(),
        row.CRITERIO_VALORIZACION.str(),
        row.COBERTURA.str(),
        row.SIMULTANEA.str(),
    };
    const QStringList& columns = b3AsWrittenColumns();
    for (int i = 0; i < columns.size(); ++i) d.asWritten.insert(columns[i], values[i]);
    return d;
}

}  // namespace circular1835
