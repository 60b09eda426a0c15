#include "circular1835/B1Layout.h"

#include <QSet>
#include <cmath>

#include "caches/DM_FuncionesMemory.h"
#include "session/DM_Comun.h"

namespace circular1835 {

namespace {

using core::FieldKind;
using core::RecordField;
using core::RecordLayout;
using core::RecordValues;
using namespace core::field_rule;

constexpr FieldKind C = FieldKind::Constant;
constexpr FieldKind B = FieldKind::Blanks;
constexpr FieldKind T = FieldKind::Text;
constexpr FieldKind N = FieldKind::Digits;
constexpr FieldKind A = FieldKind::Amount;
constexpr FieldKind R = FieldKind::Rate;
constexpr FieldKind D = FieldKind::Date;

const RecordLayout kHeader{QStringLiteral("B1 encabezado"), kB1RecordLength,
                           {
                               {1, 1, C, QStringLiteral("1")},
                               {2, 9, N, QStringLiteral("rut")},
                               {11, 1, T, QStringLiteral("dv")},
                               {12, 60, T, QStringLiteral("nombre")},
                               {72, 6, T, QStringLiteral("periodo")},
                               {78, 893, B, QString()},
                           }};

const RecordLayout kTrailer{QStringLiteral("B1 término"), kB1RecordLength,
                            {
                                {1, 1, C, QStringLiteral("3")},
                                {2, 6, N, QStringLiteral("registros")},
                                {8, 963, B, QString()},
                            }};

// pos, width, kind, column of the as-written table, decimals, rules
const RecordLayout kDetail{
    QStringLiteral("B1 detalle"),
    kB1RecordLength,
    {
        {1, 1, C, QStringLiteral("2")},
        {2, 3, T, QStringLiteral("codigo_operacion")},
        {5, 10, N, QStringLiteral("folio_operacion")},
        {15, 3, N, QStringLiteral("item_operacion")},
        {18, 8, D, QStringLiteral("fecha_compra")},
        {26, 8, D, QStringLiteral("fecha_pago")},
        {34, 9, N, QStringLiteral("nro_rut")},
        {43, 1, T, QStringLiteral("dig_rut")},
        {44, 10, T, QStringLiteral("tipo_instrumento")},
        {54, 30, T, QStringLiteral("nemotecnico")},
        {84, 8, D, QStringLiteral("fecha_emision")},
        {92, 5, N, QStringLiteral("num_inscripcion")},
        {97, 8, D, QStringLiteral("fecha_inscripcion"), 0, ZeroDateAsZeros},
        {105, 10, T, QStringLiteral("serie")},
        {115, 2, T, QStringLiteral("Pais")},
        {117, 17, A, QStringLiteral("valor_nominal"), 4},
        {134, 17, A, QStringLiteral("valor_nominal_vigente"), 4},
        {151, 6, T, QStringLiteral("unidad_monetaria")},
        {157, 1, T, QStringLiteral("prohibicion")},
        {158, 10, T, QStringLiteral("activo_en_margen")},
        {168, 1, T, QStringLiteral("instrumento_vencido")},
        {169, 1, T, QStringLiteral("GARANTIA_ESTATAL")},
        {170, 1, T, QStringLiteral("opcion_de_prepago")},
        {171, 8, D, QStringLiteral("fecha_de_prepago"), 0, ZeroDateAsZeros},
        {179, 5, T, QStringLiteral("activo_respalda_reserva")},
        {184, 30, T, QStringLiteral("nombre_del_fondo")},
        {214, 30, T, QStringLiteral("nombre_cartera")},
        {244, 3, T, QStringLiteral("activo_calce")},
        {247, 1, T, QStringLiteral("con_descriptor")},
        {248, 2, T, QStringLiteral("relacionado")},
        {250, 15, T, QStringLiteral("clasificacion_de_riesgo")},
        {265, 1, T, QStringLiteral("INCREMENTO_RIESGO")},
        {266, 1, T, QStringLiteral("clasificacion_inversion")},
        {267, 8, D, QStringLiteral("fecha_vencimiento")},
        {275, 3, N, QStringLiteral("PLAZO_AL_VENCIMIENTO")},
        {278, 4, A, QStringLiteral("DURACION"), 2},
        {282, 2, N, QStringLiteral("TIPO_AMORTIZACION")},
        {284, 8, R, QStringLiteral("tasa_emision")},
        {292, 12, T, QStringLiteral("tasa_base")},
        {304, 2, T, QStringLiteral("TSA")},
        {306, 5, T, QStringLiteral("COBERTURA")},
        {311, 7, T, QStringLiteral("SUBYACENTE")},
        {318, 6, T, QStringLiteral("METOD_CLASIF_VALORIZ_EEFF")},
        {324, 2, T, QStringLiteral("CRITERIO_VALORIZACION")},
        {326, 2, T, QStringLiteral("MODELO_VALORACION")},
        {328, 2, T, QStringLiteral("EFECTO_PATRIMONIO")},
        {330, 2, T, QStringLiteral("MODELO_PROPIO_DETERIORO")},
        {332, 6, N, QStringLiteral("CODIGO_ACTIVIDAD_ECONOMICA")},
        {338, 3, N, QStringLiteral("GRUPO_ECONOMICO")},
        {341, 13, T, QStringLiteral("FUENTE_PRECIOS")},
        {354, 9, N, QStringLiteral("RUT_FUENTE_PRECIO")},
        {363, 1, T, QStringLiteral("DV_RUT_FUENTE_PRECIO")},
        {364, 1, T, QStringLiteral("tipo_nominales")},
        {365, 2, T, QStringLiteral("tratamiento")},
        // repo
        {367, 13, N, QStringLiteral("valor_inicial"), 0, IntegerPart},
        {380, 17, A, QStringLiteral("valor_pactado"), 4, Absolute},
        {397, 6, T, QStringLiteral("unidad_monetaria_pacto")},
        {403, 8, D, QStringLiteral("fecha_venc_pacto")},
        {411, 8, R, QStringLiteral("tasa_pacto")},
        {419, 12, T, QStringLiteral("tasa_base_pacto")},
        {431, 1, T, QStringLiteral("tipo_nominales_pacto")},
        {432, 13, N, QStringLiteral("valor_pacto"), 0, IntegerPart},
        // mortgage and leasing
        {445, 4, T, QStringLiteral("codigo_agente")},
        {449, 2, N, QStringLiteral("fin_1")},
        {451, 1, T, QStringLiteral("fin_2")},
        {452, 1, T, QStringLiteral("FIN_CLEAS")},
        {453, 1, T, QStringLiteral("tipo_deudor")},
        {454, 9, N, QStringLiteral("rut_deudor_mh_txt")},
        {463, 1, T, QStringLiteral("dv_deudor_mh_txt")},
        {464, 8, D, QStringLiteral("fecha_primer_dividendo")},
        {472, 17, A, QStringLiteral("monto_dividendo_o_cuota"), 4, TruncatedDecimals | TruncatedFrom10},
        {489, 17, A, QStringLiteral("dividendo_o_cuota_final_um"), 4},
        {506, 3, N, QStringLiteral("nro_dividendos_impagos")},
        {509, 17, A, QStringLiteral("dividendos_impagos_um"), 4},
        {526, 13, N, QStringLiteral("dividendos_impagos_mc")},
        {539, 17, A, QStringLiteral("valor_comercial_um"), 4},
        {556, 13, N, QStringLiteral("valor_comercial_mc"), 0, IntegerPart},
        {569, 8, D, QStringLiteral("fecha_tasacion"), 0, ZeroDateAsZeros},
        {577, 17, A, QStringLiteral("saldo_insoluto_deuda_um"), 4, Absolute},
        {594, 13, N, QStringLiteral("saldo_insoluto_deuda_mc"), 0, IntegerPart | Absolute},
        {607, 7, A, QStringLiteral("spread_a_la_emision"), 4, Absolute},
        {614, 2, T, QStringLiteral("Endoso")},
        {616, 3, N, QStringLiteral("SALDO_PLAZO_CONTRATO")},
        {619, 8, A, QStringLiteral("DEUDA_GARANTIA_OTOR"), 4, Absolute},
        {627, 8, A, QStringLiteral("DEUDA_GARANTIA_PER"), 4, Absolute},
        // syndicated credit
        {635, 9, N, QStringLiteral("rut_deudor")},
        {644, 1, T, QStringLiteral("verificador_deudor")},
        {645, 60, T, QStringLiteral("nombre_deudor")},
        {705, 5, A, QStringLiteral("porcentaje_particiacion"), 2},
        {710, 13, N, QStringLiteral("monto_total_prestamo_mc"), 0, IntegerPart},
        {723, 9, N, QStringLiteral("RUT_LIDER")},
        {732, 1, T, QStringLiteral("DV_RUT_LIDER")},
        {733, 60, T, QStringLiteral("NOMBRE_LIDER")},
        {793, 2, T, QStringLiteral("CLASIFICACION_BCO_LIDER")},
        // values
        {795, 7, A, QStringLiteral("porcentaje_valor_par"), 4, Absolute},
        {802, 13, N, QStringLiteral("valor_compra")},
        {815, 8, R, QStringLiteral("Tasa_Sin_Costo"), 4, TruncatedDecimals},
        {823, 8, R, QStringLiteral("tir_compra_real_anual"), 4, TruncatedDecimals},
        {831, 15, A, QStringLiteral("valor_pte_tir_compra_um"), 4},
        {846, 13, N, QStringLiteral("valor_pte_tir_compra_mc")},
        {859, 8, R, QStringLiteral("tir_mercado"), 4, TruncatedDecimals},
        {867, 13, N, QStringLiteral("valor_de_mercado_mc")},
        {880, 14, N, QStringLiteral("DETERIORO"), 0, Signed},
        {894, 13, N, QStringLiteral("valor_final")},
        {907, 3, T, QStringLiteral("custodia_inv")},
        {910, 60, T, QStringLiteral("nombre_custodia")},
        {970, 1, T, QStringLiteral("susceptibles_de_custodia")},
    }};

const bool kRegistered = [] {
    core::registerLayout(&kHeader);
    core::registerLayout(&kDetail);
    core::registerLayout(&kTrailer);
    return true;
}();

// Work-table columns copied unchanged into the file's columns.
const std::pair<const char*, const char*> kPlainColumns[] = {
    {"Transaccion_txt", "codigo_operacion"},
    {"Folio_interno", "folio_operacion"},
    {"Item_OMD", "item_operacion"},
    {"FECHA_COMPRA", "fecha_compra"},
    {"Fecha_Pago", "fecha_pago"},
    {"Rut_txt", "nro_rut"},
    {"Dv_txt", "dig_rut"},
    {"Instrumento_Equiv", "tipo_instrumento"},
    {"Nemotecnico_txt", "nemotecnico"},
    {"FECHA_EMISION", "fecha_emision"},
    {"Num_Inscripcion", "num_inscripcion"},
    {"Fecha_Inscripcion", "fecha_inscripcion"},
    {"PAIS", "Pais"},
    {"Valor_Nominal", "valor_nominal"},
    {"Valor_Nominal_Vigente", "valor_nominal_vigente"},
    {"Moneda_Equiv", "unidad_monetaria"},
    {"Prohibicion", "prohibicion"},
    {"Activo_Margen", "activo_en_margen"},
    {"Instrumento_Vencido", "instrumento_vencido"},
    {"GARANTIA_ESTATAL", "GARANTIA_ESTATAL"},
    {"Prepago_Rescate", "opcion_de_prepago"},
    {"Fecha_Prepago", "fecha_de_prepago"},
    {"TIPO_FONDO", "activo_respalda_reserva"},
    {"DESCRIPCION_FONDO", "nombre_del_fondo"},
    {"NOMBRE_CARTERA", "nombre_cartera"},
    {"Activo_Calce", "activo_calce"},
    {"Con_Descriptor", "con_descriptor"},
    {"Relacionado", "relacionado"},
    {"Clasif_Riesgo_Cierre", "clasificacion_de_riesgo"},
    {"INCREMENTO_RIESGO", "INCREMENTO_RIESGO"},
    {"clasificacion_inversion", "clasificacion_inversion"},
    {"FECHA_VENCIMIENTO", "fecha_vencimiento"},
    {"PLAZO_AL_VENCIMIENTO", "PLAZO_AL_VENCIMIENTO"},
    {"DURACION", "DURACION"},
    {"TIPO_AMORTIZACION", "TIPO_AMORTIZACION"},
    {"TASA_BASE", "tasa_base"},
    {"TSA", "TSA"},
    {"COBERTURA", "COBERTURA"},
    {"SUBYACENTE", "SUBYACENTE"},
    {"METOD_CLASIF_VALORIZ_EEFF", "METOD_CLASIF_VALORIZ_EEFF"},
    {"CRITERIO_VALORIZACION", "CRITERIO_VALORIZACION"},
    {"MODELO_VALORACION", "MODELO_VALORACION"},
    {"EFECTO_PATRIMONIO", "EFECTO_PATRIMONIO"},
    {"MODELO_PROPIO_DETERIORO", "MODELO_PROPIO_DETERIORO"},
    {"CODIGO_ACTIVIDAD_ECONOMICA", "CODIGO_ACTIVIDAD_ECONOMICA"},
    {"GRUPO_ECONOMICO", "GRUPO_ECONOMICO"},
    {"PORCEN_VALOR_PAR", "porcentaje_valor_par"},
    {"TASA_SIN_COSTO", "Tasa_Sin_Costo"},
    {"TASA_CPA", "tir_compra_real_anual"},
    {"Valor_Pte_MC_Cpa", "valor_pte_tir_compra_mc"},
    {"Valor_Pte_MC_Mdo", "valor_de_mercado_mc"},
    {"Provision_MC", "DETERIORO"},
    {"Valor_Final_MC", "valor_final"},
    {"CUSTODIA_INV", "custodia_inv"},
    {"DESCRIPCION_CUSTODIA", "nombre_custodia"},
    {"Susceptible_Custodia", "susceptibles_de_custodia"},
};

const std::pair<const char*, const char*> kRepoColumns[] = {
    {"valor_inicial_pacto", "valor_inicial"},     {"valor_pactado", "valor_pactado"},
    {"Moneda_Equiv_Pacto", "unidad_monetaria_pacto"}, {"Fecha_Vcto_Pacto", "fecha_venc_pacto"},
    {"Tasa_Pacto", "tasa_pacto"},                 {"Tasa_Base_Pacto", "tasa_base_pacto"},
    {"valor_pacto", "valor_pacto"},
};

const std::pair<const char*, const char*> kMortgageColumns[] = {
    {"Codigo_Agente", "codigo_agente"},
    {"Finalidad_1", "fin_1"},
    {"Finalidad_2", "fin_2"},
    {"FIN_CLEAS", "FIN_CLEAS"},
    {"Tipo_Deudor", "tipo_deudor"},
    {"Rut_Deudor_MH_txt", "rut_deudor_mh_txt"},
    {"Dv_Deudor_MH_txt", "dv_deudor_mh_txt"},
    {"Fecha_Primer_Dividendo", "fecha_primer_dividendo"},
    {"Monto_Dividendo", "monto_dividendo_o_cuota"},
    {"Dividendo_Final", "dividendo_o_cuota_final_um"},
    {"Nro_Cuotas_Impagas", "nro_dividendos_impagos"},
    {"Dividendo_Impago_UM", "dividendos_impagos_um"},
    {"Dividendo_Impago_MC", "dividendos_impagos_mc"},
    {"Saldo_Insoluto_um", "saldo_insoluto_deuda_um"},
    {"Saldo_Insoluto_mc", "saldo_insoluto_deuda_mc"},
    {"Spread_emision", "spread_a_la_emision"},
    {"ENDOSO", "Endoso"},
    {"SALDO_PLAZO_CONTRATO", "SALDO_PLAZO_CONTRATO"},
    {"DEUDA_GARANTIA_OTOR", "DEUDA_GARANTIA_OTOR"},
    {"DEUDA_GARANTIA_PER", "DEUDA_GARANTIA_PER"},
};

const std::pair<const char*, const char*> kSyndicatedColumns[] = {
    {"Nombre_Deudor", "nombre_deudor"},     {"Porcen_Participa", "porcentaje_particiacion"},
    {"Monto_Prestamo", "monto_total_prestamo_mc"}, {"RUT_LIDER", "RUT_LIDER"},
    {"DV_RUT_LIDER", "DV_RUT_LIDER"},       {"NOMBRE_LIDER", "NOMBRE_LIDER"},
    {"CLASIFICACION_BCO_LIDER", "CLASIFICACION_BCO_LIDER"},
};

template <std::size_t Size>
void copyColumns(const RecordValues& row, const std::pair<const char*, const char*> (&columns)[Size], RecordValues& out) {
    for (const auto& [from, to] : columns) {
        const auto it = row.constFind(QLatin1String(from));
        if (it != row.constEnd()) {
            out.insert(QLatin1String(to), it.value());
        }
    }
}

QString text(const RecordValues& row, const char* column) {
    return row.value(QLatin1String(column)).toString().trimmed();
}

double number(const RecordValues& row, const char* column) {
    return row.value(QLatin1String(column)).toDouble();
}

QString treatment(const QString& instrument, const QString& tipoInstrum, const QString& tipoVencimiento) {
    if (instrument == QLatin1String("CLEAS") || instrument == QLatin1String("MHA") || instrument == QLatin1String("MHB")) {
        return QStringLiteral("CC");
    }
    if (instrument == QLatin1String("CS")) {
        if (tipoInstrum == QLatin1String("U")) {
            return QStringLiteral("SC");
        }
        return tipoVencimiento == QLatin1String("VA") ? QStringLiteral("CV") : QStringLiteral("CC");
    }
    return QStringLiteral("SC");
}

// Date columns of the work table and of the selection's repo columns.
const QSet<QString>& dateColumns() {
    static const QSet<QString> columns{
        QStringLiteral("FECHA_PROCESO"),     QStringLiteral("Fecha_Prepago"),      QStringLiteral("Fecha_Retasacion"),
        QStringLiteral("Fecha_Primer_Dividendo"), QStringLiteral("FECHA_COMPRA"),  QStringLiteral("FECHA_EMISION"),
        QStringLiteral("FECHA_VENCIMIENTO"), QStringLiteral("Fecha_Pago"),         QStringLiteral("Fecha_Inscripcion"),
        QStringLiteral("Fecha_Tasacion"),    QStringLiteral("Fecha_Vcto_Pacto")};
    return columns;
}

}  // namespace

RecordValues b1RowValues(const core::Query& row) {
    RecordValues values;
    const QStringList columns = row.columnNames();
    for (int i = 0; i < columns.size(); ++i) {
        if (row.isNull(i)) {
            continue;
        }
        values.insert(columns[i], dateColumns().contains(columns[i]) ? QVariant(row.asDate(i)) : row.value(i));
    }
    return values;
}

const RecordLayout& b1HeaderLayout() {
    return kHeader;
}
const RecordLayout& b1DetailLayout() {
    return kDetail;
}
const RecordLayout& b1TrailerLayout() {
    return kTrailer;
}

RecordValues b1HeaderValues(const B1Company& company, TDateTime fechaProceso) {
    int year = 0, month = 0, day = 0;
    core::DecodeDate(fechaProceso, year, month, day);
    return {{QStringLiteral("rut"), company.rut},
            {QStringLiteral("dv"), company.dv},
            {QStringLiteral("nombre"), DM_Comun().ValidaCaracteresCirculares(company.nombre)},
            {QStringLiteral("periodo"), QStringLiteral("%1%2").arg(year, 4, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'))}};
}

RecordValues b1TrailerValues(int selectedRows) {
    return {{QStringLiteral("registros"), selectedRows + 2}};
}

RecordValues b1DetailValues(const RecordValues& row, const B1Company& company, TDateTime fechaProceso) {
    RecordValues out;
    copyColumns(row, kPlainColumns, out);

    const QString instrument = text(row, "Instrumento_Equiv");
    // The operation item's instrument kind, which the selection joins; a bare work row carries a copy.
    const QString tipoInstrum =
        row.contains(QStringLiteral("Tipo_Instrum")) ? text(row, "Tipo_Instrum") : text(row, "Con_Descriptor");
    const bool cs = instrument == QLatin1String("CS");

    if (instrument == QLatin1String("CLEAS")) {
        out.insert(QStringLiteral("nro_rut"), company.rut);
        out.insert(QStringLiteral("dig_rut"), company.dv);
    }
    if (tipoInstrum != QLatin1String("S") || cs) {
        out.remove(QStringLiteral("serie"));
    } else {
        out.insert(QStringLiteral("serie"), row.value(QStringLiteral("SERIE")));
    }

    // The selection's par percentage: the work row's for internal rows, the loaded one for external rows.
    if (row.contains(QStringLiteral("Por_Valor_Par_Cpa"))) {
        out.insert(QStringLiteral("porcentaje_valor_par"), row.value(QStringLiteral("Por_Valor_Par_Cpa")));
    }

    double tasaEmision = number(row, "TASA_DE_INTERES");
    if (tipoInstrum == QLatin1String("U") && tasaEmision == 0) {
        tasaEmision = number(row, "TASA_CPA");
    }
    out.insert(QStringLiteral("tasa_emision"), tasaEmision);

    if (cs) {
        out.insert(QStringLiteral("RUT_FUENTE_PRECIO"), 0);
        out.insert(QStringLiteral("DV_RUT_FUENTE_PRECIO"), QStringLiteral("0"));
    } else {
        copyColumns(row,
                    {std::pair{"FUENTE_PRECIOS", "FUENTE_PRECIOS"}, std::pair{"RUT_FUENTE_PRECIO", "RUT_FUENTE_PRECIO"},
                     std::pair{"DV_RUT_FUENTE_PRECIO", "DV_RUT_FUENTE_PRECIO"}},
                    out);
    }

    if (tipoInstrum == QLatin1String("U") || tipoInstrum == QLatin1String("B") || cs ||
        instrument == QLatin1String("CLEAS") || instrument == QLatin1String("MHA") || instrument == QLatin1String("MHB")) {
        out.insert(QStringLiteral("tipo_nominales"), row.value(QStringLiteral("Tipo_Nominales")));
        out.insert(QStringLiteral("tratamiento"), treatment(instrument, tipoInstrum, text(row, "TIPO_VENCIMIENTO")));
    }

    if (DM_FuncionesMemory().transaccion_implica_Mem(text(row, "Transaccion"), QStringLiteral("PACTO"))) {
        copyColumns(row, kRepoColumns, out);
        out.insert(QStringLiteral("tipo_nominales_pacto"), QStringLiteral("I"));
    }

    const bool mortgage = instrument == QLatin1String("MHA") || instrument == QLatin1String("MHB");
    if (mortgage || instrument == QLatin1String("LEASING") || instrument == QLatin1String("CLEAS")) {
        copyColumns(row, kMortgageColumns, out);
        if (mortgage) {
            copyColumns(row,
                        {std::pair{"Tasacion_um", "valor_comercial_um"}, std::pair{"Tasacion_mc", "valor_comercial_mc"},
                         std::pair{"Fecha_Tasacion", "fecha_tasacion"}},
                        out);
        }
    }

    if (cs) {
        copyColumns(row, kSyndicatedColumns, out);
        // "number-check digit"; without a "-" the whole value is the number and the digit is blank.
        QString rut = text(row, "Rut_Deudor");
        if (rut.isEmpty()) {
            rut = QStringLiteral("0-");
        }
        const qsizetype dash = rut.indexOf(QLatin1Char('-'));
        const QString numberPart = DM_Comun().ValidaCaracteresCirculares(dash < 0 ? rut : rut.left(dash)).trimmed();
        out.insert(QStringLiteral("rut_deudor"), numberPart.isEmpty() ? QStringLiteral("0") : numberPart);
        out.insert(QStringLiteral("verificador_deudor"),
                   dash < 0 ? QString() : DM_Comun().ValidaCaracteresCirculares(rut.mid(dash + 1, 1)));
    }

    double tirMercado = number(row, "Tir_Mdo");
    if (tirMercado > 1000) {
        tirMercado -= 1000 * std::trunc(tirMercado / 1000);
    }
    out.insert(QStringLiteral("tir_mercado"), tirMercado);

    out.insert(QStringLiteral("valor_pte_tir_compra_um"), DM_Comun().Redondeo(4, number(row, "Valor_Pte_UM_Cpa")));

    double valorCompra = number(row, "Valor_Invertido_MC");
    const double nominalCpa = number(row, "Valor_Nominal_Cpa");
    if (nominalCpa != 0) {
        valorCompra = DM_Comun().redondeo_moneda(text(row, "Moneda_Operacion"),
                                                 valorCompra * number(row, "Valor_Nominal_det") / nominalCpa, fechaProceso);
    }
    out.insert(QStringLiteral("valor_compra"), valorCompra);
    return out;
}

}  // namespace circular1835
