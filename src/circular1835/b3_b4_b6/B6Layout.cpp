// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b3_b4_b6/B6Layout.h"

#include <QSet>
#include <cmath>

#include "core/DateTime.h"
#include "generator/GeneratorFile.h"
#include "generator/LayoutShorthand.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Comun.h"

namespace circular1835 {

namespace {

using namespace generator::layout;

const RecordLayout kHeader = generator::headerLayout(QStringLiteral("B6 encabezado"), kB6RecordLength);
const RecordLayout kTrailer = generator::trailerLayout(QStringLiteral("B6 término"), kB6RecordLength);

// pos, width, kind, value (a work-table column, or the name of a derived value), decimals, rules
const RecordLayout kDetail{
    QStringLiteral("B6 detalle"),
    kB6RecordLength,
    {
        {1, 1, C, QStringLiteral("2")},
        {2, 20, T, QStringLiteral("CODIGO_INVERSION")},
        {22, 30, T, QStringLiteral("NEMOTECNICO")},
        {52, 2, T, QStringLiteral("PAIS")},
        {54, 10, T, QStringLiteral("TIPO_INVERSION")},
        {64, 6, T, QStringLiteral("UNIDAD_MONETARIA")},
        {70, 11, N, QStringLiteral("costo")},
        {81, 11, N, QStringLiteral("depreciacion")},
        {92, 13, N, QStringLiteral("VALOR_MERCADO")},
        // Its sign of its own, then the integer part: the fraction is dropped, not rounded.
        {105, 12, N, QStringLiteral("provision"), 0, rule::Signed | rule::IntegerPart},
        {117, 12, N, QStringLiteral("valor_final")},
        {129, 1, T, QStringLiteral("prohibicion")},
        {130, 15, T, QStringLiteral("clasificacion_riesgo")},
        {145, 5, T, QStringLiteral("FONDO")},
        {150, 30, T, QStringLiteral("DESCRIPCION_FONDO")},
        {180, 30, T, QStringLiteral("NOMBRE_CARTERA")},
        {210, 3, T, QStringLiteral("Custodia_INV")},
        {213, 60, T, QStringLiteral("descripcion_custodia")},
        {273, 1, T, QStringLiteral("Susceptibles_de_Custodia")},
        {274, 10, T, QStringLiteral("activo_margen")},
        {284, 2, T, QStringLiteral("TSA")},
        {286, 6, T, QStringLiteral("METOD_CLASIF_VALORIZ_EEFF")},
        {292, 2, T, QStringLiteral("CRITERIO_VALORIZACION")},
        {294, 2, T, QStringLiteral("MODELO_VALORACION")},
        {296, 2, T, QStringLiteral("modelo_propio_deterioro")},
        {298, 8, D, QStringLiteral("fecha_informe"), 0, rule::ZeroDateAsZeros},
        {306, 60, T, QStringLiteral("TIPO_ACTIVO")},
        {366, 1, T, QStringLiteral("COLIGADA_FILIAL_INMOB")},
        {367, 100, T, QStringLiteral("DESCRIPCION_ACTIVOS")},
        {467, 4, T, QStringLiteral("CLASIF_RIESGO_PAIS")},
        {471, 40, T, QStringLiteral("regulador")},
    }};

const bool kRegistered = [] {
    core::registerLayout(&kHeader);
    core::registerLayout(&kDetail);
    core::registerLayout(&kTrailer);
    return true;
}();

const QSet<QString>& finalValueKinds() {
    static const QSet<QString> kinds{"ACCR", "CT",   "CTE",  "CJ",   "ATP",  "IMEQ", "IMMM",
                                     "IMVH", "IMOT", "PCNP", "PLCP", "PPEN", "PCOM", "PHIP",
                                     "OIIF", "OIND", "PSCO", "PSFI", "OTROF", "PPNJ", "OIED"};
    return kinds;
}

}  // namespace

const RecordLayout& b6HeaderLayout() { return kHeader; }
const RecordLayout& b6DetailLayout() { return kDetail; }
const RecordLayout& b6TrailerLayout() { return kTrailer; }

bool b6ReportsCost(const QString& tipo) {
    static const QSet<QString> kinds{"ACCR", "IMEQ", "IMMM", "IMVH", "IMOT", "PCNP", "PLCP", "PPEN",
                                     "PCOM", "PHIP", "OIIF", "OIND", "PSCO", "PSFI", "OTROF", "OIED"};
    return kinds.contains(tipo);
}

bool b6ReportsDepreciation(const QString& tipo) { return tipo != QLatin1String("ACCR") && b6ReportsCost(tipo); }

bool b6ReportsFinalValue(const QString& tipo) { return finalValueKinds().contains(tipo); }

QString B6Regulators::operator()(const QString& codigo) {
    auto it = names_.find(codigo);
    if (it != names_.end()) return *it;
    double rut = 0;
    QString dv, nombre;
    const bool found =
        !codigo.trimmed().isEmpty() && DM_ComunInversiones().Valores_Identidad(codigo.trimmed(), rut, dv, nombre);
    return *names_.insert(codigo, found ? nombre.trimmed() : codigo);
}

const QStringList& b6AsWrittenColumns() {
    static const QStringList columns{
        "tipo", "codigo_o_nombre", "Nemotecnico", "pais", "Tipo_Instrumento", "Unidad_Monetaria", "valor_costo",
        "depreciacion_acumulada", "valor_mercado", "provision", "valor_final", "prohibicion", "Clasificacion_Riesgo",
        "Fondo", "Descripcion_Fondo", "Nombre_Cartera", "Custodia", "Custodia_INV", "Descripcion_Custodia",
        "Susceptibles_de_Custodia", "activo_margen", "TSA", "METOD_CLASIF_VALORIZ_EEFF", "CRITERIO_VALORIZACION",
        "MODELO_VALORACION", "MODELO_PROPIO_DETERIORO", "FECHA_INFORME", "DESCRIPCION_ACTIVOS", "CLASIF_RIESGO_PAIS",
        "TIPO_ACTIVO", "REGULADOR", "COLIGADA_FILIAL_INMOB"};
    return columns;
}

B6Detail b6Detail(const B6WorkRow& row, const std::function<QString(const QString&)>& regulador) {
    B6Detail d;
    row.recordValues(d.file);
    const QString tipo = row.TIPO_INVERSION.str();
    const bool a = b6ReportsCost(tipo);
    const bool b = b6ReportsDepreciation(tipo);
    const bool c = b6ReportsFinalValue(tipo);
    const double costo = a ? row.COSTO_ACUMULADO : 0.0;
    const double depreciacion = b ? row.DEPRECIACION_ACUM : 0.0;
    const double provision = c ? row.PROVISION_VOLUNTARIA : 0.0;
    const double valorFinal = c ? row.VALOR_FINAL : 0.0;
    const QString prohibicion = c ? row.PROHIBICION.str().left(1) : QString();
    const QString clasificacion = row.CLASIFICACION_RIESGO.str().trimmed();
    const QString descripcionCustodia = row.Custodia_INV == u"EXT"
                                            ? DM_Comun().ValidaCaracteresCirculares(row.Descripcion_Custodia.str())
                                            : QString();
    QString propio = row.MODELO_PROPIO_DETERIORO.str();
    if (propio == QLatin1String("S")) propio = QStringLiteral("SI");
    if (propio == QLatin1String("N")) propio = QStringLiteral("NO");
    // A date of the null year is no report date.
    int year = 0, month = 0, day = 0;
    if (row.FECHA_INFORME != 0) core::DecodeDate(row.FECHA_INFORME, year, month, day);
    const double informe = row.FECHA_INFORME == 0 || year == 1899 ? 0.0 : row.FECHA_INFORME;
    const QString reguladorEscrito = regulador(row.REGULADOR.str());

    d.file.insert(QStringLiteral("costo"), costo);
    d.file.insert(QStringLiteral("depreciacion"), depreciacion);
    d.file.insert(QStringLiteral("provision"), provision);
    d.file.insert(QStringLiteral("valor_final"), valorFinal);
    d.file.insert(QStringLiteral("prohibicion"), prohibicion);
    d.file.insert(QStringLiteral("clasificacion_riesgo"), clasificacion.isEmpty() ? QStringLiteral("S/C") : clasificacion);
    d.file.insert(QStringLiteral("descripcion_custodia"), descripcionCustodia);
    d.file.insert(QStringLiteral("activo_margen"), QStringLiteral("N"));
    d.file.insert(QStringLiteral("modelo_propio_deterioro"), propio);
    d.file.insert(QStringLiteral("fecha_informe"), informe);
    d.file.insert(QStringLiteral("regulador"), reguladorEscrito);

    const QVariant values[] = {
        2.0,
        row.CODIGO_INVERSION.str(),
        row.NEMOTECNICO.str(),
        row.PAIS.str(),
        tipo,
        row.UNIDAD_MONETARIA.str(),
        costo,
        depreciacion,
        row.VALOR_MERCADO,
        provision,
        valorFinal,
        prohibicion,
        row.CLASIFICACION_RIESGO.str(),
        row.FONDO.str(),
        row.DESCRIPCION_FONDO.str(),
        row.NOMBRE_CARTERA.str(),
        row.Custodia.str(),
        row.Custodia_INV.str(),
        descripcionCustodia,
        row.Susceptibles_de_Custodia.str(),
        QStringLiteral("N"),
        row.TSA.str(),
        row.METOD_CLASIF_VALORIZ_EEFF.str(),
        row.CRITERIO_VALORIZACION.str(),
        row.MODELO_VALORACION.str(),
        propio,
        row.FECHA_INFORME,
        row.DESCRIPCION_ACTIVOS.str(),
        row.CLASIF_RIESGO_PAIS.str(),
        row.TIPO_ACTIVO.str(),
        reguladorEscrito.left(40),
        row.COLIGADA_FILIAL_INMOB.str(),
    };
    const QStringList& columns = b6AsWrittenColumns();
    for (int i = 0; i < columns.size(); ++i) d.asWritten.insert(columns[i], values[i]);
    return d;
}

}  // namespace circular1835
