#include "circular1835/b1/B1WriteStep.h"

#include <QSet>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "caches/DM_FuncionesMemory.h"
#include "circular1835/b1/B1Layout.h"
#include "core/RecordRenderer.h"
#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/InList.h"
#include "core/db/Query.h"
#include "core/db/ReadAheadRows.h"
#include "core/db/WorkTable.h"
#include "generator/GeneratorFile.h"
#include "generator/GeneratorWriteStep.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/startup/RunId.h"

namespace circular1835 {

namespace {

const QString kCaption = QStringLiteral("Generación Archivo B1 (1835)");

core::Database& db() {
    return dmBaseDatos().Conexion_BaseDatos;
}

// One column of the selection: its expression over the work table (a), the operation item (b) and
// the operation (d), and its expression over the external table (x). An empty external expression
// reads x's column of the same name. Only column expressions enter the GROUP BY. The columns of the
// file's order lead: see selectionOrder.
struct SelectionColumn {
    const char* name;
    const char* internal;
    const char* external;
};

// clang-format off
const SelectionColumn kSelection[] = {
    {"Instrumento_Equiv", "a.Instrumento_Equiv", "x.TIPO_INSTRUMENTO"},
    {"Folio_interno", "a.Folio_interno", "x.FOLIO_OPERACION"},
    {"Item_OMD", "a.Item_OMD", "x.ITEM_OPERACION"},
    {"Empresa", "a.Empresa", ":empresa_x"},
    {"Cartera", "a.Cartera", "'XX'"},
    {"FECHA_PROCESO", "a.FECHA_PROCESO", ":fecha_nula_x"},
    {"Transaccion", "a.Transaccion", "x.CODIGO_OPERACION"},
    {"Transaccion_txt", "a.Transaccion_txt", "x.CODIGO_OPERACION"},
    {"Nemotecnico", "a.Nemotecnico", "x.NEMOTECNICO"},
    {"Nemotecnico_txt", "a.Nemotecnico_txt", "x.NEMOTECNICO"},
    {"EMISOR", "a.EMISOR", "'XX'"},
    {"Emisor_Equiv", "a.Emisor_Equiv", "'XX'"},
    {"Rut_txt", "a.Rut_txt", "x.NRO_RUT"},
    {"Dv_txt", "a.Dv_txt", "x.DIG_RUT"},
    {"INSTRUMENTO", "a.INSTRUMENTO", "x.TIPO_INSTRUMENTO"},
    {"SERIE", "a.SERIE", ""},
    {"Moneda_Equiv", "a.Moneda_Equiv", "x.UNIDAD_MONETARIA"},
    {"Valor_Nominal", "a.Valor_Nominal", ""},
    {"Valor_Nominal_Vigente", "a.Valor_Nominal_Vigente", ""},
    {"Prohibicion", "a.Prohibicion", ""},
    {"Activo_Margen", "a.Activo_Margen", "x.ACTIVO_EN_MARGEN"},
    {"Instrumento_Vencido", "a.Instrumento_Vencido", ""},
    {"Prepago_Rescate", "a.Prepago_Rescate", "x.OPCION_DE_PREPAGO_O_RESCATE"},
    {"Fecha_Prepago", "a.Fecha_Prepago", ":fecha_nula_x"},
    {"Nro_Cuotas_Impagas", "a.Nro_Cuotas_Impagas", "x.NRO_DIVIDENDOS_IMPAGOS_O_CUOTAS_IMPAGAS"},
    {"Dividendo_Impago_UM", "a.Dividendo_Impago_UM", "x.DIVIDENDOS_IMPAGOS_O_CUOTAS_IMPAGAS_UM"},
    {"Dividendo_Impago_MC", "a.Dividendo_Impago_MC", "x.DIVIDENDOS_IMPAGOS_O_CUOTAS_IMPAGAS_PESOS"},
    {"Valor_Retasacion", "a.Valor_Retasacion", "x.VALOR_COMERCIAL_UM"},
    {"Fecha_Retasacion", "a.Fecha_Retasacion", ":fecha_nula_x"},
    {"Moneda_Equiv_Pacto", "a.Moneda_Equiv_Pacto", "x.UNIDAD_MONETARIA_P"},
    {"Fecha_Primer_Dividendo", "a.Fecha_Primer_Dividendo", ":fecha_nula_x"},
    {"Valor_Pte_UM_Cpa", "a.Valor_Pte_UM_Cpa", "x.COSTO_AMORTIZADO_UM"},
    {"Valor_Pte_MC_Cpa", "a.Valor_Pte_MC_Cpa", "x.COSTO_AMORTIZADO_PESOS"},
    {"Valor_Pte_UM_Mdo", "a.Valor_Pte_UM_Mdo", "0"},
    {"Valor_Pte_MC_Mdo", "a.Valor_Pte_MC_Mdo", "x.VALOR_RAZONABLE"},
    {"Provision_UM", "a.Provision_UM", "0"},
    {"Provision_MC", "a.Provision_MC", "x.DETERIORO"},
    {"Valor_Final_UM", "a.Valor_Final_UM", "0"},
    {"Valor_Final_MC", "a.Valor_Final_MC", "x.VALOR_FINAL_B1"},
    {"Clasif_Riesgo_Cpa", "a.Clasif_Riesgo_Cpa", "x.CLASIFICACION_DE_RIESGO"},
    {"Clasif_Riesgo_Cierre", "a.Clasif_Riesgo_Cierre", "x.CLASIFICACION_DE_RIESGO"},
    {"Plazo_Emision_Vcto", "a.Plazo_Emision_Vcto", "0"},
    {"TIPO_FONDO", "a.TIPO_FONDO", "x.ACTIVO_RESPALDA_RESERVA_VALOR_DE_FONDO"},
    {"DESCRIPCION_FONDO", "a.DESCRIPCION_FONDO", "x.NOMBRE_DEL_FONDO"},
    {"NOMBRE_CARTERA", "a.NOMBRE_CARTERA", ""},
    {"PAIS", "a.PAIS", ""},
    {"FECHA_COMPRA", "a.FECHA_COMPRA", ":fecha_nula_x"},
    {"FECHA_EMISION", "a.FECHA_EMISION", ":fecha_nula_x"},
    {"FECHA_VENCIMIENTO", "a.FECHA_VENCIMIENTO", ":fecha_nula_x"},
    {"TASA_DE_INTERES", "a.TASA_DE_INTERES", "x.TASA_EMISION"},
    {"TASA_CPA", "a.TASA_CPA", "x.TIR_COMPRA"},
    {"TIPO_INTERES", "a.TIPO_INTERES", "' '"},
    {"CUSTODIA", "a.CUSTODIA", "' '"},
    {"CUSTODIA_INV", "a.CUSTODIA_INV", ""},
    {"DESCRIPCION_CUSTODIA", "a.DESCRIPCION_CUSTODIA", "x.NOMBRE_CUSTODIO"},
    {"Fecha_Pago", "a.Fecha_Pago", ":fecha_nula_x"},
    {"Num_Inscripcion", "a.Num_Inscripcion", ""},
    {"Fecha_Inscripcion", "a.Fecha_Inscripcion", ":fecha_nula_x"},
    {"Activo_Calce", "a.Activo_Calce", ""},
    {"Con_Descriptor", "a.Con_Descriptor", ""},
    {"Relacionado", "a.Relacionado", ""},
    {"clasificacion_inversion", "a.clasificacion_inversion", ""},
    {"valor_inicial_pacto", "a.valor_inicial_pacto", "x.VALOR_INICIAL"},
    {"valor_pactado", "a.valor_pactado", ""},
    {"valor_pacto", "a.valor_pacto", ""},
    {"Codigo_Agente", "a.Codigo_Agente", ""},
    {"Finalidad_1", "a.Finalidad_1", "x.FIN_1"},
    {"Finalidad_2", "a.Finalidad_2", "x.FIN_2"},
    {"Tipo_Deudor", "a.Tipo_Deudor", ""},
    {"Monto_Dividendo", "a.Monto_Dividendo", "x.MONTO_DIVIDENDO_O_CUOTA"},
    {"Dividendo_Final", "a.Dividendo_Final", "x.DIVIDENDO_O_CUOTA_FINAL"},
    {"Tasacion_um", "a.Tasacion_um", "x.VALOR_COMERCIAL_UM"},
    {"Tasacion_mc", "a.Tasacion_mc", "x.VALOR_COMERCIAL_PESOS"},
    {"Fecha_Tasacion", "a.Fecha_Tasacion", ":fecha_nula_x"},
    {"Saldo_Insoluto_um", "a.Saldo_Insoluto_um", "x.SALDO_INSOLUTO_DEUDA_UM"},
    {"Saldo_Insoluto_mc", "a.Saldo_Insoluto_mc", "x.SALDO_INSOLUTO_DEUDA_PESOS"},
    {"Spread_emision", "a.Spread_emision", "x.SPREAD_A_LA_EMISION"},
    {"Rut_Deudor", "a.Rut_Deudor", "'0'"},
    {"Nombre_Deudor", "a.Nombre_Deudor", ""},
    {"Porcen_Participa", "a.Porcen_Participa", "x.PORCENTAJE_PARTICIPACION_COMPANIA"},
    {"Monto_Prestamo", "a.Monto_Prestamo", "x.MONTO_TOTAL_PRESTAMO"},
    {"Tir_Mdo", "a.Tir_Mdo", "x.TIR_MERCADO"},
    {"Susceptible_Custodia", "a.Susceptible_Custodia", "x.SUSCEPTIBLES_DE_CUSTODIA"},
    {"PAIS_EMISOR", "a.PAIS_EMISOR", "x.PAIS"},
    {"Rut_Deudor_MH_txt", "a.Rut_Deudor_MH_txt", "0"},
    {"Dv_Deudor_MH_txt", "a.Dv_Deudor_MH_txt", "x.VERIFICADOR_DEUDOR_MH_LEAS"},
    {"ENDOSO", "a.ENDOSO", ""},
    {"TSA", "a.TSA", ""},
    {"TASA_BASE", "a.TASA_BASE", ""},
    {"METOD_CLASIF_VALORIZ_EEFF", "a.METOD_CLASIF_VALORIZ_EEFF", ""},
    {"MODELO_VALORACION", "a.MODELO_VALORACION", ""},
    {"MODELO_PROPIO_DETERIORO", "a.MODELO_PROPIO_DETERIORO", ""},
    {"TASA_SIN_COSTO", "a.TASA_SIN_COSTO", "x.TIR_SIN_COSTO"},
    {"TIPO_VENCIMIENTO", "a.TIPO_VENCIMIENTO", "'XX'"},
    {"VALOR_NOMINAL_ORIGINAL", "a.VALOR_NOMINAL_ORIGINAL", "0"},
    {"PORCEN_VALOR_PAR", "a.PORCEN_VALOR_PAR", "0"},
    {"CODIGO_ACTIVIDAD_ECONOMICA", "a.CODIGO_ACTIVIDAD_ECONOMICA", ""},
    {"GRUPO_ECONOMICO", "a.GRUPO_ECONOMICO", ""},
    {"FUENTE_PRECIOS", "a.FUENTE_PRECIOS", ""},
    {"RUT_FUENTE_PRECIO", "a.RUT_FUENTE_PRECIO", ""},
    {"DV_RUT_FUENTE_PRECIO", "a.DV_RUT_FUENTE_PRECIO", ""},
    {"SALDO_PLAZO_CONTRATO", "a.SALDO_PLAZO_CONTRATO", ""},
    {"RUT_LIDER", "a.RUT_LIDER", ""},
    {"DV_RUT_LIDER", "a.DV_RUT_LIDER", ""},
    {"NOMBRE_LIDER", "a.NOMBRE_LIDER", ""},
    {"CRITERIO_VALORIZACION", "a.CRITERIO_VALORIZACION", ""},
    {"COBERTURA", "a.COBERTURA", ""},
    {"GARANTIA_ESTATAL", "a.GARANTIA_ESTATAL", ""},
    {"INCREMENTO_RIESGO", "a.INCREMENTO_RIESGO", ""},
    {"PLAZO_AL_VENCIMIENTO", "a.PLAZO_AL_VENCIMIENTO", ""},
    {"DURACION", "a.DURACION", ""},
    {"TIPO_AMORTIZACION", "a.TIPO_AMORTIZACION", ""},
    {"SUBYACENTE", "a.SUBYACENTE", ""},
    {"EFECTO_PATRIMONIO", "a.EFECTO_PATRIMONIO", ""},
    {"DEUDA_GARANTIA_OTOR", "a.DEUDA_GARANTIA_OTOR", ""},
    {"DEUDA_GARANTIA_PER", "a.DEUDA_GARANTIA_PER", ""},
    {"CLASIFICACION_BCO_LIDER", "a.CLASIFICACION_BCO_LIDER", ""},
    {"FIN_CLEAS", "a.FIN_CLEAS", ""},
    // from the operation item and the operation
    {"Tipo_Nominales", "b.Tipo_Nominales", ""},
    {"Tipo_Instrum", "b.Tipo_Instrum", "x.CON_DESCRIPTOR"},
    {"Valor_Pactado_MC", "b.Valor_Pactado_MC", "0"},
    {"Valor_Invertido_MC", "b.Valor_Invertido_MC", "x.VALOR_COMPRA"},
    {"Fecha_Vcto_Pacto", "b.Fecha_Vcto_Pacto", ":fecha_nula_x"},
    {"Tasa_Mercado", "b.Tasa_Mercado", "x.TIR_COMPRA"},
    {"Valor_Nominal_det", nullptr, "x.VALOR_NOMINAL_VIGENTE"},
    {"Valor_Nominal_Cpa", "b.Valor_Nominal", "x.VALOR_NOMINAL"},
    {"Moneda_Operacion", "d.Moneda_Operacion", "'CLP'"},
    {"Por_Valor_Par_Cpa", "a.Porcen_Valor_Par", "x.PORCENTAJE_VALOR_PAR"},
    {"Tasa_Base_TIR", "a.Tasa_Base", "x.Tasa_Base"},
    {"Tasa_Emision", "a.Tasa_de_Interes", "x.TASA_EMISION"},
    {"Tasa_Pacto", "d.Tasa_Pacto", ""},
    {"Tasa_Base_Pacto", "d.Tasa_Base_Pacto", "x.TASA_BASE_P"},
    {"Fecha_Operacion", "d.Fecha_Operacion", ":fecha_nula_x"},
    {"TRATAMIENTO", "'  '", ""},
    {"TIPO_NOMINALES_P", "' '", ""},
    {"RUT_DEUDOR_MH_TXT_Externa", "0", "x.RUT_DEUDOR_MH_LEAS"},
    {"FECHA_TASACION_Externa", "0", "x.FECHA_TASACION"},
    {"Fecha_prepago_Externa", "0", "x.FECHA_DE_PREPAGO"},
    {"FECHA_PRIMER_DIVIDENDO_Externa", "0", "x.FECHA_PRIMER_DIVIDENDO"},
    {"FECHA_EMISION_Externa", "0", "x.FECHA_EMISION"},
    {"FECHA_VENCIMIENTO_Externa", "0", "x.FECHA_VENCIMIENTO"},
    {"FECHA_PAGO_Externa", "0", "x.FECHA_DE_PAGO"},
    {"FECHA_INSCRIPCION_Externa", "0", "x.FECHA_INSCRIPCION"},
    {"Fecha_Vcto_Pacto_Externa", "0", "x.FECHA_VENC_PACTO"},
    {"Fecha_Operacion_Externa", "0", "x.FECHA_COMPRA"},
    {"Tipo_de_Dato", "'INTERNO'", "'EXTERNA'"},
};
// clang-format on

// Fund and exchange-traded instruments never reach file B1.
const char* const kExcludedInstruments[] = {"CFIE", "CFICE", "ETF", "ETFA", "ETFB", "ETFC", "CFMIE", "CFM"};

// The original nominal of one work row as SUM gives it over a group of that row alone: a whole number
// stays whole, anything else stored (a text) becomes the real number SUM reads in it, and NULL stays NULL.
QString soleSum(const QString& column) {
    if (db().kind() != core::DbKind::Sqlite) {
        return column;
    }
    return QStringLiteral("CASE WHEN typeof(%1) IN ('text', 'blob') THEN CAST(%1 AS REAL) ELSE %1 END").arg(column);
}

// The first union member sums the original nominal over its groups; the second takes the repos
// ("BR" and "CBR") ungrouped. A group of the first holds one work row (the work table's key is among
// the grouped columns and every join is on the joined table's key), so it groups only in the VaR
// variant, whose chosen holdings may repeat a holding.
QString internalPart(bool first, bool var, const QString& scope, const QString& suffix) {
    const bool grouped = first && var;
    QStringList select, groupBy;
    for (const SelectionColumn& c : kSelection) {
        QString expr;
        if (c.internal == nullptr) {
            expr = grouped ? QStringLiteral("SUM(a.Valor_Nominal_Original)")
                           : first ? soleSum(QStringLiteral("a.Valor_Nominal_Original"))
                                   : QStringLiteral("a.Valor_Nominal");
        } else {
            expr = QLatin1String(c.internal);
            if (grouped && expr.size() > 2 && expr[1] == QLatin1Char('.')) {
                groupBy << expr;
            }
        }
        select << expr + QStringLiteral(" AS ") + QLatin1String(c.name);
    }
    QStringList excluded;
    for (const char* code : kExcludedInstruments) {
        excluded << QStringLiteral("'%1'").arg(QLatin1String(code));
    }
    QString sql =
        QStringLiteral(
            "SELECT %1 FROM YQ_SUP_1835_B1 a "
            "JOIN YQ_TRA_OMD_DET_RF b ON b.Folio_Interno = a.Folio_interno AND b.Item_Omd = a.Item_OMD "
            "AND b.Transaccion = a.Transaccion AND b.Empresa = a.Empresa "
            "JOIN YQ_FIN_INSTRUM h ON h.Cod_Instrumento = b.Instrumento "
            "JOIN YQ_TRA_OMD d ON d.Folio_Interno = a.Folio_interno AND d.Transaccion = a.Transaccion "
            "AND d.Empresa = a.Empresa ")
            .arg(select.join(QStringLiteral(", ")));
    // A holding may be marked more than once: the sums of the first part count each mark, the repos
    // of the second are written once.
    const QString marked = QStringLiteral(
                               "YQ_SUP_148_FOLIOS e WHERE e.Empresa = a.Empresa AND e.Transaccion = a.Transaccion "
                               "AND e.Folio_Interno = a.Folio_interno AND e.Item_Omd = a.Item_OMD AND e.Fecha_Cierre = "
                               ":fecha_var%1")
                               .arg(suffix);
    if (var && first) {
        sql += QStringLiteral("JOIN ") + QString(marked).replace(QStringLiteral(" WHERE "), QStringLiteral(" ON ")) +
               QLatin1Char(' ');
    }
    sql +=
        QStringLiteral(
            "WHERE a.FECHA_PROCESO = :fecha%1 AND a.Pais_Emisor = 'CL' AND a.Instrumento_Equiv NOT IN (%2) ")
            .arg(suffix, excluded.join(QStringLiteral(", ")));
    if (var && !first) {
        sql += QStringLiteral("AND EXISTS (SELECT 1 FROM ") + marked + QStringLiteral(") ");
    }
    sql += first ? QStringLiteral("AND a.Instrumento_Equiv NOT IN ('BR', 'CBR') ")
                   : QStringLiteral("AND a.Instrumento_Equiv IN ('BR', 'CBR') ");
    sql += scope;
    if (grouped) {
        sql += QStringLiteral(" GROUP BY ") + groupBy.join(QStringLiteral(", "));
    }
    return sql;
}

QString externalPart() {
    QStringList select;
    for (const SelectionColumn& c : kSelection) {
        const QString expr =
            *c.external ? QLatin1String(c.external) : QStringLiteral("x.") + QLatin1String(c.name);
        select << expr + QStringLiteral(" AS ") + QLatin1String(c.name);
    }
    // The external table has no key: a row loaded twice is written once.
    QString sql = QStringLiteral("SELECT DISTINCT %1 FROM YQ_EXTERNA_B1 x WHERE x.PERIODO = :periodo")
                      .arg(select.join(QStringLiteral(", ")));
    // Each use of the null date gets a parameter of its own: a name bound twice is not portable.
    for (int n = 0; sql.contains(QStringLiteral(":fecha_nula_x ")); ++n) {
        sql.replace(sql.indexOf(QStringLiteral(":fecha_nula_x ")), 13,
                    QStringLiteral(":fecha_nula_x%1").arg(n));
    }
    return sql;
}

// The selection's order, the file's: by instrument, folio and item, then company, portfolio, date
// and transaction. These hold the work table's key, so no two internal rows tie; an internal and an
// external row never do (the external ones are of portfolio "XX" and the null date). Over one
// portfolio the work table's index YQ_SUP_1835_B1_ORDEN gives each internal part in this order and
// the parts are merged with no sort.
QString selectionOrder() {
    QStringList columns;
    for (int n = 0; n < 7; ++n) {
        columns << QLatin1String(kSelection[n].name);
    }
    return columns.join(QStringLiteral(", "));
}

struct Selection {
    QString sql;
    core::Params params;
};

Selection buildSelection(const generator::Inputs& form, bool var, bool external,
                         const QString& empresaUsuario, const QStringList& empresas,
                         const QStringList& carteras) {
    Selection s;
    QStringList parts;
    for (int part = 1; part <= 2; ++part) {
        const QString suffix = QString::number(part);
        QString scope;
        if (form.consolida) {
            const core::InList e =
                core::makeInList(QStringLiteral("emp") + suffix + QLatin1Char('_'), empresas);
            const core::InList c =
                core::makeInList(QStringLiteral("car") + suffix + QLatin1Char('_'), carteras);
            scope = QStringLiteral("AND a.Empresa IN %1 AND a.Cartera IN %2").arg(e.sql, c.sql);
            s.params << e.params << c.params;
        } else {
            scope = QStringLiteral("AND a.Empresa = :empresa%1 AND a.Cartera = :cartera%1").arg(suffix);
            s.params << qMakePair(QStringLiteral(":empresa") + suffix, QVariant(empresaUsuario))
                     << qMakePair(QStringLiteral(":cartera") + suffix, QVariant(form.cartera));
        }
        parts << internalPart(part == 1, var, scope, suffix);
        s.params << qMakePair(QStringLiteral(":fecha") + suffix, QVariant(form.fechaProceso));
        if (var) {
            s.params << qMakePair(QStringLiteral(":fecha_var") + suffix, QVariant(form.fechaProceso));
        }
    }
    if (external) {
        parts << externalPart();
        s.params << qMakePair(QStringLiteral(":empresa_x"), QVariant(empresaUsuario))
                 << qMakePair(QStringLiteral(":periodo"), QVariant(core::YearOf(form.fechaProceso) * 100 +
                                                                   core::MonthOf(form.fechaProceso)));
    }
    // No row is in two parts: the repos are apart, an external row says so and has the null date.
    s.sql = parts.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY ") + selectionOrder();
    return s;
}

const QSet<QString>& dateParams() {
    static const QSet<QString> names{QStringLiteral(":fecha1"), QStringLiteral(":fecha2"),
                                     QStringLiteral(":fecha_var1"), QStringLiteral(":fecha_var2")};
    return names;
}

// A date parameter's value as Query::bindDate binds it.
QVariant dateParam(TDateTime value) {
    if (db().kind() == core::DbKind::Sqlite) {
        return value == core::kNullDate ? QStringLiteral("1899-12-30") : core::ToIsoText(value);
    }
    if (value == core::kNullDate) {
        return QDate(1899, 12, 30);
    }
    const QDateTime dateTime = core::ToQDateTime(value);
    return dateTime.time() == QTime(0, 0) ? QVariant(dateTime.date()) : QVariant(dateTime);
}

// The selection's values, bound as Query binds them; the null date of the external part once per use.
core::Params selectionParams(const Selection& s) {
    core::Params params;
    for (const auto& [name, value] : s.params) {
        params << qMakePair(name, dateParams().contains(name) ? dateParam(value.toDouble()) : value);
    }
    for (int n = 0; s.sql.contains(QStringLiteral(":fecha_nula_x%1 ").arg(n)); ++n) {
        params << qMakePair(QStringLiteral(":fecha_nula_x%1").arg(n), dateParam(0));
    }
    return params;
}

// Whether the VaR selection holds any holding of these companies for the date.
bool holdingsChosenForVar(TDateTime fecha, const QStringList& empresas) {
    const core::InList companies = core::makeInList(QStringLiteral("empresa"), empresas);
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(
        QStringLiteral("SELECT COUNT(*) FROM YQ_SUP_148_FOLIOS WHERE Fecha_Cierre = :fecha AND Empresa IN ") +
        companies.sql);
    q.bindDate(QStringLiteral(":fecha"), fecha);
    q.bindAll(companies.params);
    q.exec();
    return q.next() && q.asInt(0) > 0;
}

// External rows carry their dates as yyyymmdd numbers, written as digits.
const QStringList& externalDateFields() {
    static const QStringList fields{
        QStringLiteral("fecha_compra"),     QStringLiteral("fecha_pago"),
        QStringLiteral("fecha_emision"),    QStringLiteral("fecha_inscripcion"),
        QStringLiteral("fecha_de_prepago"), QStringLiteral("fecha_vencimiento"),
        QStringLiteral("fecha_venc_pacto"), QStringLiteral("fecha_primer_dividendo"),
        QStringLiteral("fecha_tasacion")};
    return fields;
}

const core::RecordLayout& externalDetailLayout() {
    static const core::RecordLayout layout = [] {
        core::RecordLayout l = b1DetailLayout();
        for (core::RecordField& f : l.fields) {
            if (externalDateFields().contains(f.source)) {
                f.kind = core::FieldKind::Digits;
                f.rules = 0;
            }
        }
        return l;
    }();
    return layout;
}

TDateTime dateOfNumber(double number) {
    const qint64 n = static_cast<qint64>(std::trunc(number));
    TDateTime date = 0;
    if (n <= 0 || !core::TryEncodeDate(int(n / 10000), int(n / 100 % 100), int(n % 100), date)) {
        return 0;
    }
    return date;
}

// The numeric columns of the external rows the selection reads. The embedded database keeps a
// text loaded into one of them as it was written ("3,5", "12abc"), which the other connection
// hands over already turned into some number: such a text is found in the table itself, so that
// its row is refused alike on both.
// clang-format off
const char* const kExternalNumericColumns[] = {
    "ITEM_OPERACION", "Valor_Nominal", "Valor_Nominal_Vigente", "NRO_DIVIDENDOS_IMPAGOS_O_CUOTAS_IMPAGAS",
    "DIVIDENDOS_IMPAGOS_O_CUOTAS_IMPAGAS_UM", "DIVIDENDOS_IMPAGOS_O_CUOTAS_IMPAGAS_PESOS", "VALOR_COMERCIAL_UM",
    "COSTO_AMORTIZADO_UM", "COSTO_AMORTIZADO_PESOS", "VALOR_RAZONABLE", "DETERIORO", "VALOR_FINAL_B1",
    "TASA_EMISION", "TIR_COMPRA", "Num_Inscripcion", "VALOR_INICIAL", "valor_pactado", "valor_pacto", "FIN_1",
    "MONTO_DIVIDENDO_O_CUOTA", "DIVIDENDO_O_CUOTA_FINAL", "VALOR_COMERCIAL_PESOS", "SALDO_INSOLUTO_DEUDA_UM",
    "SALDO_INSOLUTO_DEUDA_PESOS", "SPREAD_A_LA_EMISION", "PORCENTAJE_PARTICIPACION_COMPANIA",
    "MONTO_TOTAL_PRESTAMO", "TIR_MERCADO", "TIR_SIN_COSTO", "RUT_FUENTE_PRECIO", "SALDO_PLAZO_CONTRATO",
    "RUT_LIDER", "PLAZO_AL_VENCIMIENTO", "DURACION", "TIPO_AMORTIZACION", "DEUDA_GARANTIA_OTOR",
    "DEUDA_GARANTIA_PER", "VALOR_COMPRA", "PORCENTAJE_VALOR_PAR", "Tasa_Pacto", "RUT_DEUDOR_MH_LEAS",
    "FECHA_TASACION", "FECHA_DE_PREPAGO", "FECHA_PRIMER_DIVIDENDO", "FECHA_EMISION", "FECHA_VENCIMIENTO",
    "FECHA_DE_PAGO", "FECHA_INSCRIPCION", "FECHA_VENC_PACTO", "FECHA_COMPRA"};
// clang-format on

// An external row as its record names it: operation, folio, instrument and item.
struct ExternalKey {
    QString operacion, folio, instrumento;
    double item = 0;
    bool operator<(const ExternalKey& o) const {
        return std::tie(operacion, folio, instrumento, item) <
               std::tie(o.operacion, o.folio, o.instrumento, o.item);
    }
};

// Why an external row is refused: the first of its numeric columns (in the table's order) that
// holds a text that is no number (a blank one reads 0), by the row's key. Only the embedded database
// keeps such texts.
std::map<ExternalKey, QString> externalTextsThatAreNoNumbers(int periodo) {
    std::map<ExternalKey, QString> refused;
    if (db().kind() != core::DbKind::Sqlite)
        return refused;
    QStringList members;
    for (size_t n = 0; n < std::size(kExternalNumericColumns); ++n) {
        members << QStringLiteral(
                       "SELECT %1 AS n, CODIGO_OPERACION, FOLIO_OPERACION, TIPO_INSTRUMENTO, ITEM_OPERACION,"
                       " '%2' AS columna, CAST(%2 AS TEXT) AS texto FROM YQ_EXTERNA_B1"
                       " WHERE PERIODO = :periodo%1 AND typeof(%2) = 'text' AND trim(%2) <> ''")
                       .arg(n)
                       .arg(QLatin1String(kExternalNumericColumns[n]));
    }
    core::Query q = db().query();
    q.prepare(members.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY n"));
    for (size_t n = 0; n < std::size(kExternalNumericColumns); ++n)
        q.bind(QStringLiteral(":periodo%1").arg(n), periodo);
    q.exec();
    while (q.next()) {
        const ExternalKey key{q.asString(1).trimmed(), q.asString(2).trimmed(), q.asString(3).trimmed(),
                              q.value(4).toDouble()};
        refused.try_emplace(key, QStringLiteral("YQ_EXTERNA_B1: El valor \"%1\" del campo %2 no es un número")
                                     .arg(q.asString(6), q.asString(5).toUpper()));
    }
    return refused;
}

bool isOneOf(const QString& value, std::initializer_list<const char*> codes) {
    for (const char* code : codes) {
        if (value == QLatin1String(code)) {
            return true;
        }
    }
    return false;
}

struct DetailRecord {
    core::RecordValues file;     // by the file's column names
    core::RecordValues columns;  // the as-written row
};

QString textOf(const core::RecordValues& values, const QString& key) {
    return values.value(key).toString();
}

// An external row's own values: its tax number, its dates and the data of its kind.
void externalValues(const core::RecordValues& row, core::RecordValues& f, bool repo, bool mortgage,
                    bool leasing) {
    f.insert(QStringLiteral("nro_rut"), row.value(QStringLiteral("Rut_txt")));
    f.insert(QStringLiteral("dig_rut"), row.value(QStringLiteral("Dv_txt")));
    const std::pair<const char*, const char*> dates[] = {
        {"fecha_compra", "Fecha_Operacion_Externa"},   {"fecha_pago", "FECHA_PAGO_Externa"},
        {"fecha_emision", "FECHA_EMISION_Externa"},    {"fecha_inscripcion", "FECHA_INSCRIPCION_Externa"},
        {"fecha_de_prepago", "Fecha_prepago_Externa"}, {"fecha_vencimiento", "FECHA_VENCIMIENTO_Externa"},
        {"fecha_tasacion", "FECHA_TASACION_Externa"},
    };
    for (const auto& [field, column] : dates) {
        f.insert(QLatin1String(field), row.value(QLatin1String(column), 0).toDouble());
    }
    f.insert(QStringLiteral("fecha_venc_pacto"),
             repo ? row.value(QStringLiteral("Fecha_Vcto_Pacto_Externa"), 0).toDouble() : 0.0);
    f.insert(QStringLiteral("fecha_primer_dividendo"),
             mortgage || leasing ? row.value(QStringLiteral("FECHA_PRIMER_DIVIDENDO_Externa"), 0).toDouble()
                                 : 0.0);
    if (f.contains(QStringLiteral("tratamiento"))) {
        f.insert(QStringLiteral("tratamiento"), row.value(QStringLiteral("TRATAMIENTO")));
    }
    if (repo) {
        f.insert(QStringLiteral("tipo_nominales_pacto"), row.value(QStringLiteral("TIPO_NOMINALES_P")));
    }
    if (mortgage || leasing) {
        f.insert(QStringLiteral("rut_deudor_mh_txt"), row.value(QStringLiteral("RUT_DEUDOR_MH_TXT_Externa")));
    }
    if (leasing) {
        f.insert(QStringLiteral("valor_comercial_um"), row.value(QStringLiteral("Tasacion_um")));
        f.insert(QStringLiteral("valor_comercial_mc"), row.value(QStringLiteral("Tasacion_mc")));
    }
    f.insert(QStringLiteral("valor_compra"), row.value(QStringLiteral("Valor_Invertido_MC")));
}

// The as-written row: text cut to its field and trimmed, numbers unformatted, dates as dates.
core::RecordValues asWrittenValues(const core::RecordValues& f, bool external) {
    core::RecordValues columns;
    const QHash<QString, int> cuts{{QStringLiteral("unidad_monetaria"), 15},
                                   {QStringLiteral("nombre_custodia"), 50},
                                   {QStringLiteral("nombre_deudor"), 30},
                                   {QStringLiteral("dv_deudor_mh_txt"), 10}};
    for (const core::RecordField& field : b1DetailLayout().fields) {
        if (field.kind == core::FieldKind::Constant) {
            continue;
        }
        const QString& name = field.source;
        const QVariant value = f.value(name);
        QVariant column;
        if (field.kind == core::FieldKind::Date) {
            column = external && externalDateFields().contains(name) ? dateOfNumber(value.toDouble())
                                                                     : value.toDouble();
        } else if (field.kind == core::FieldKind::Text) {
            const QString text = value.toString();
            column = name == QLatin1String("SUBYACENTE") ? text
                                                         : text.left(cuts.value(name, field.width)).trimmed();
        } else {
            double number = value.toDouble();
            if ((field.rules & core::field_rule::Absolute) &&
                !isOneOf(name, {"valor_pactado", "DEUDA_GARANTIA_OTOR", "DEUDA_GARANTIA_PER"})) {
                number = std::fabs(number);
            }
            column = number;
        }
        columns.insert(name, column);
    }
    return columns;
}

// The file values of one selected row, internal or external, and the row of YQ_SUPER_B1 beside it.
DetailRecord detailRecord(const core::RecordValues& row, const B1Company& company, TDateTime fechaProceso,
                          B1DetailMemo& memo) {
    DetailRecord d;
    d.file = b1DetailValues(row, company, fechaProceso, memo);
    core::RecordValues& f = d.file;
    const bool external = textOf(row, QStringLiteral("Tipo_de_Dato")).trimmed() == QLatin1String("EXTERNA");
    const QString instrument = textOf(row, QStringLiteral("Instrumento_Equiv")).trimmed();
    const bool mortgage = isOneOf(instrument, {"MHA", "MHB"});
    const bool leasing = isOneOf(instrument, {"LEASING", "CLEAS"});
    const bool repo = memo.isRepo(textOf(row, QStringLiteral("Transaccion")).trimmed());

    // The purchase date is the operation's.
    f.insert(QStringLiteral("fecha_compra"), row.value(QStringLiteral("Fecha_Operacion"), 0.0));

    if (external)
        externalValues(row, f, repo, mortgage, leasing);
    d.columns = asWrittenValues(f, external);
    core::RecordValues& c = d.columns;
    c.insert(QStringLiteral("tipo"), 2);
    c.insert(QStringLiteral("valor_pte_tir_compra_um"),
             row.value(QStringLiteral("Valor_Pte_UM_Cpa"), 0).toDouble());
    c.insert(QStringLiteral("tasa_pacto"), std::fabs(c.value(QStringLiteral("tasa_pacto")).toDouble()));
    if (leasing) {
        c.insert(QStringLiteral("valor_comercial_um"),
                 0.0);  // the file carries an external row's appraisal, the copy never
    }
    c.insert(QStringLiteral("valor_comercial_mc"),
             std::trunc(c.value(QStringLiteral("valor_comercial_mc")).toDouble()));
    if (!repo) {
        c.insert(QStringLiteral("unidad_monetaria_pacto"),
                 textOf(row, QStringLiteral("Moneda_Equiv_Pacto")).left(4).trimmed());
    }
    for (const char* textColumn : {"CODIGO_ACTIVIDAD_ECONOMICA", "GRUPO_ECONOMICO", "RUT_FUENTE_PRECIO"}) {
        const QString name = QLatin1String(textColumn);
        const int width =
            name == QLatin1String("RUT_FUENTE_PRECIO") ? 9 : (name.startsWith(QLatin1Char('C')) ? 6 : 3);
        c.insert(name, f.value(name).toString().left(width).trimmed());
    }
    if (instrument == QLatin1String("CS")) {
        c.insert(QStringLiteral("DV_RUT_FUENTE_PRECIO"), QString());
    }
    return d;
}

QString insertSql() {
    QStringList params;
    for (const QString& c : b1AsWrittenColumns()) {
        params << QLatin1Char(':') + c;
    }
    return QStringLiteral("INSERT INTO YQ_SUPER_B1 (%1) VALUES (%2)")
        .arg(b1AsWrittenColumns().join(QStringLiteral(", ")), params.join(QStringLiteral(", ")));
}

const QSet<QString>& asWrittenDates() {
    static const QSet<QString> dates{
        QStringLiteral("fecha_compra"),     QStringLiteral("fecha_pago"),
        QStringLiteral("fecha_emision"),    QStringLiteral("fecha_inscripcion"),
        QStringLiteral("fecha_de_prepago"), QStringLiteral("fecha_vencimiento"),
        QStringLiteral("fecha_venc_pacto"), QStringLiteral("fecha_primer_dividendo"),
        QStringLiteral("fecha_tasacion")};
    return dates;
}

int selectionColumn(const QString& name) {
    for (size_t i = 0; i < std::size(kSelection); ++i) {
        if (name == QLatin1String(kSelection[i].name)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// A number as a row by name shows it in a text: a whole one as the integer the database holds.
QString numberText(double number) {
    if (std::fabs(number) < 1e15 && number == std::trunc(number)) {
        return QString::number(static_cast<qint64>(number));
    }
    return QVariant(number).toString();
}

// A text's number as toDouble reads it: plain digits (a folio, a tax number) are read here, anything
// else by toDouble.
double numberOfText(QStringView text) {
    if (text.isEmpty() || text.size() > 15) {
        return text.toDouble();
    }
    qint64 n = 0;
    for (const QChar c : text) {
        const char16_t d = c.unicode();
        if (d < u'0' || d > u'9') {
            return text.toDouble();
        }
        n = n * 10 + (d - u'0');
    }
    return static_cast<double>(n);
}

// A field's value as a row by name reads it: as a number (toDouble) and as a text (toString).
double numberOf(const core::FieldValue& v) {
    switch (v.kind) {
        case core::FieldValue::Kind::Number: return v.number;
        case core::FieldValue::Kind::Text: return numberOfText(v.text);
        default: return 0;
    }
}
QStringView textOf(const core::FieldValue& v, QString& scratch) {
    switch (v.kind) {
        case core::FieldValue::Kind::Text: return v.text;
        case core::FieldValue::Kind::Number: scratch = numberText(v.number); return scratch;
        default: return {};
    }
}

// What the as-written row takes from a detail record, column by column.
struct AsWrittenColumn {
    enum class Put {
        Tipo,          // 2
        Date,          // the field's date
        Text,          // the field's text cut to 'width' and trimmed
        WholeText,     // the field's text as it is
        Number,        // the field's number, its absolute value with 'absolute'
        PteUm,         // the row's own value in units at purchase
        TasaPacto,     // the absolute repo rate
        ComercialUm,   // 0 for leasing
        ComercialMc,   // the whole pesos
        MonedaPacto,   // the row's repo currency, cut to 4, when no repo
        FuentePrecio,  // the check digit of the price source, empty for syndicated credits
    };
    Put put = Put::Number;
    int field = -1;
    int width = 0;
    bool absolute = false;
};

std::vector<AsWrittenColumn> asWrittenPlan() {
    const QHash<QString, int> cuts{{QStringLiteral("unidad_monetaria"), 15},
                                   {QStringLiteral("nombre_custodia"), 50},
                                   {QStringLiteral("nombre_deudor"), 30},
                                   {QStringLiteral("dv_deudor_mh_txt"), 10},
                                   {QStringLiteral("CODIGO_ACTIVIDAD_ECONOMICA"), 6},
                                   {QStringLiteral("GRUPO_ECONOMICO"), 3},
                                   {QStringLiteral("RUT_FUENTE_PRECIO"), 9}};
    const core::RecordLayout& layout = b1DetailLayout();
    std::vector<AsWrittenColumn> plan;
    for (const QString& name : b1AsWrittenColumns()) {
        AsWrittenColumn c;
        using Put = AsWrittenColumn::Put;
        c.field = core::fieldPosition(layout, name);
        const core::RecordField* field = c.field >= 0 ? &layout.fields[static_cast<size_t>(c.field)] : nullptr;
        if (name == QLatin1String("tipo")) {
            c.put = Put::Tipo;
        } else if (asWrittenDates().contains(name)) {
            c.put = Put::Date;
        } else if (name == QLatin1String("CODIGO_ACTIVIDAD_ECONOMICA") || name == QLatin1String("GRUPO_ECONOMICO") ||
                   name == QLatin1String("RUT_FUENTE_PRECIO")) {
            c.put = Put::Text;  // a number's digits, kept as text
            c.width = cuts.value(name);
        } else if (name == QLatin1String("valor_pte_tir_compra_um")) {
            c.put = Put::PteUm;
        } else if (name == QLatin1String("tasa_pacto")) {
            c.put = Put::TasaPacto;
        } else if (name == QLatin1String("valor_comercial_um")) {
            c.put = Put::ComercialUm;
        } else if (name == QLatin1String("valor_comercial_mc")) {
            c.put = Put::ComercialMc;
        } else if (name == QLatin1String("unidad_monetaria_pacto")) {
            c.put = Put::MonedaPacto;
            c.width = field ? field->width : 0;
        } else if (name == QLatin1String("DV_RUT_FUENTE_PRECIO")) {
            c.put = Put::FuentePrecio;
            c.width = field ? field->width : 0;
        } else if (field != nullptr && field->kind == core::FieldKind::Text) {
            c.put = name == QLatin1String("SUBYACENTE") ? Put::WholeText : Put::Text;
            c.width = cuts.value(name, field->width);
        } else {
            c.put = Put::Number;
            c.absolute = field != nullptr && (field->rules & core::field_rule::Absolute) &&
                         !isOneOf(name, {"valor_pactado", "DEUDA_GARANTIA_OTOR", "DEUDA_GARANTIA_PER"});
        }
        plan.push_back(c);
    }
    return plan;
}

// A row of the selection read ahead.
struct ReadRow {
    bool external = false;
    size_t index = 0;  // among the internal rows kept, or the external rows
};

class B1WriteBody : public generator::WriteBody {
  public:
    explicit B1WriteBody(bool var) : var_(var) {}

    bool prepare(const generator::WriteRun& run, core::Ui& ui) override {
        DM_FuncionesMemory().Carga_Valores_Tasa_base_Mem();
        DM_FuncionesMemory().Carga_Tran_Implic_Mem();
        QStringList empresas = run.empresas;
        QStringList carteras;
        if (run.form.consolida) {
            if (empresas.isEmpty())
                empresas << run.empresaUsuario;
            carteras = run.carteras;
            DM_Global_Var().sCartera = run.carteraEmpresa;
        }
        // A VaR file of no chosen holding would replace the last file's as-written rows with none.
        if (var_ && !holdingsChosenForVar(run.form.fechaProceso, empresas)) {
            ui.error(kCaption, QStringLiteral("No existen activos seleccionados para VaR al ") +
                                   core::DateToStr(run.form.fechaProceso) +
                                   QStringLiteral(", márquelos en Seleccion de Activos VAR"));
            return false;
        }
        const bool external =
            DM_FuncionesMemory().transaccion_implica_Mem(run.empresaUsuario, QStringLiteral("CARGAEXT"));
        selection_ = buildSelection(run.form, var_, external, run.empresaUsuario, empresas, carteras);
        refusedExternals_.clear();
        if (external)
            refusedExternals_ = externalTextsThatAreNoNumbers(core::YearOf(run.form.fechaProceso) * 100 +
                                                              core::MonthOf(run.form.fechaProceso));
        return true;
    }
    // The portfolio's own letter, not that of its client entity.
    QString groupLetter(const generator::WriteRun& run) override {
        return generator::groupLetter(run.form.consolida, run.form.cartera, run.carteras);
    }
    // Every row is read before the first is written, so their count is known before the header.
    int count(const generator::WriteRun&) override {
        readAhead();
        return static_cast<int>(rows_.size());
    }
    void begin(const generator::WriteRun& run) override {
        company_ = run.company;
        fecha_ = run.form.fechaProceso;
        memo_ = B1DetailMemo();
        insert_ = std::make_unique<generator::AsWrittenInsert>(QStringLiteral("YQ_SUPER_B1"), b1AsWrittenColumns());
    }
    void open(const generator::WriteRun&) override { current_ = -1; }
    bool next() override { return ++current_ < static_cast<qsizetype>(rows_.size()); }
    bool write(const std::function<void(const QString&)>& line, QString& error) override {
        const ReadRow& row = rows_[static_cast<size_t>(current_)];
        try {
            return row.external ? writeExternal(externals_[row.index], line, error)
                                : writeInternal(row.index, line, error);
        } catch (const core::DbError& e) {
            DM_Comun().ShowError_SQL(e, insertText_.split(QLatin1Char('\n')), QString());
            error.clear();
            return false;
        }
    }

    void nameHolding(generator::ErrorList& errores) const override {
        const ReadRow& row = rows_[static_cast<size_t>(current_)];
        if (row.external) {
            const core::RecordValues& v = externals_[row.index];
            errores.setHolding(textOf(v, QStringLiteral("Nemotecnico")).trimmed(), QString(),
                               textOf(v, QStringLiteral("INSTRUMENTO")).trimmed(), QString());
            return;
        }
        // The record's own values, as write() left them for this row.
        QString scratch;
        const auto field = [&](int position) {
            return position >= 0 ? textOf(values_[static_cast<size_t>(position)], scratch).trimmed().toString()
                                 : QString();
        };
        // The holding's own ticker where the row reads it, not the code the file gives a contract.
        QString nemotecnico = textOf(at(nemotecnico_), scratch).trimmed().toString();
        if (nemotecnico.isEmpty())
            nemotecnico = field(nemotecnicoCampo_);
        const QString serie = field(serieCampo_);
        errores.setHolding(nemotecnico, QString(), textOf(at(instrumento_), scratch).trimmed().toString(), serie);
    }

  private:
    // The selection's rows in its order, each internal one as the values its record reads and each
    // external one by name.
    void readAhead() {
        const int columns = static_cast<int>(std::size(kSelection));
        const int tipoDeDato = selectionColumn(QStringLiteral("Tipo_de_Dato"));
        fechaOperacion_ = selectionColumn(QStringLiteral("Fecha_Operacion"));
        typedColumns();
        rows_.clear();
        externals_.clear();
        fechasOperacion_.clear();
        core::WorkTableReader rows(db(), selection_.sql, selectionParams(selection_));
        while (rows.next()) {
            QLatin1StringView kind;
            const bool external = rows.asciiText(tipoDeDato, columns, kind)
                                      ? kind == QLatin1String("EXTERNA")
                                      : rows.text(tipoDeDato).trimmed() == QLatin1String("EXTERNA");
            if (external) {
                rows_.push_back({true, externals_.size()});
                externals_.push_back(namedRow(rows));
                continue;
            }
            rows_.push_back({false, internals_.size()});
            fechasOperacion_.push_back(rows.isNull(fechaOperacion_) ? 0.0 : rows.date(fechaOperacion_));
            internals_.keep(rows);
        }
    }

    // The typed row's columns the record reads, each found in the selection by its name.
    void typedColumns() {
        const auto& work = B1WorkRow::table().columns;
        const QStringList& joined = b1DetailJoinedColumns();
        const std::vector<char>& read = b1DetailColumns();
        std::vector<core::ReadAheadRows::Column> needed;
        // The record reads the ticker of the file; the error list names the holding's own too.
        const int ticker = position(QStringLiteral("Nemotecnico"));
        for (size_t p = 0; p < work.size() + static_cast<size_t>(joined.size()); ++p) {
            const bool isWork = p < work.size();
            if (isWork && !read[p] && static_cast<int>(p) != ticker)
                continue;
            const QString name = isWork ? QString::fromLatin1(work[p].name) : joined[static_cast<qsizetype>(p - work.size())];
            needed.push_back({selectionColumn(name), static_cast<int>(p), b1SelectionDateColumns().contains(name)});
        }
        internals_ = core::ReadAheadRows(std::move(needed));
        typed_.assign(work.size() + static_cast<size_t>(joined.size()), core::FieldValue());
        pteUm_ = position(QStringLiteral("Valor_Pte_UM_Cpa"));
        monedaPacto_ = position(QStringLiteral("Moneda_Equiv_Pacto"));
        folio_ = position(QStringLiteral("Folio_interno"));
        item_ = position(QStringLiteral("Item_OMD"));
        instrumento_ = position(QStringLiteral("Instrumento_Equiv"));
        transaccion_ = position(QStringLiteral("Transaccion"));
        nemotecnico_ = position(QStringLiteral("Nemotecnico"));
    }
    static int position(const QString& workColumn) {
        const auto& work = B1WorkRow::table().columns;
        for (size_t p = 0; p < work.size(); ++p) {
            if (workColumn == QLatin1String(work[p].name))
                return static_cast<int>(p);
        }
        return -1;
    }

    // An external row as a selection row by name gives it.
    core::RecordValues namedRow(const core::WorkTableReader& rows) const {
        core::RecordValues values;
        values.reserve(static_cast<qsizetype>(std::size(kSelection)));
        for (int i = 0; i < static_cast<int>(std::size(kSelection)); ++i) {
            const QString name = QLatin1String(kSelection[i].name);
            const bool date = b1SelectionDateColumns().contains(name);
            QVariant value = rows.value(i);
            if (value.isNull()) {
                // A null date is kept: the file prints it as the null date, not as a field left empty.
                if (date)
                    values.insert(name, QVariant(QMetaType::fromType<double>()));
                continue;
            }
            if (date) {
                TDateTime day = core::kNullDate;
                const bool iso = value.typeId() == QMetaType::QString &&
                                 core::TryFromIsoText(*static_cast<const QString*>(value.constData()), day);
                value = iso ? day : rows.date(i);
            }
            values.insert(name, std::move(value));
        }
        if (!rows.isNull(fechaOperacion_))
            values.insert(QStringLiteral("Fecha_Operacion"), rows.date(fechaOperacion_));
        return values;
    }

    bool writeExternal(const core::RecordValues& row, const std::function<void(const QString&)>& line,
                       QString& error) {
        if (!refusedExternals_.empty()) {
            const ExternalKey key{row.value(QStringLiteral("Transaccion")).toString().trimmed(),
                                  row.value(QStringLiteral("Folio_interno")).toString().trimmed(),
                                  row.value(QStringLiteral("Instrumento_Equiv")).toString().trimmed(),
                                  row.value(QStringLiteral("Item_OMD")).toDouble()};
            if (const auto refused = refusedExternals_.find(key); refused != refusedExternals_.end()) {
                error =
                    QStringLiteral("Folio %1 ítem %2: %3")
                        .arg(key.folio, row.value(QStringLiteral("Item_OMD")).toString(), refused->second);
                return false;
            }
        }
        const DetailRecord detail = detailRecord(row, company_, fecha_, memo_);
        if (!external_.render(detail.file, record_, &error)) {
            error = QStringLiteral("Folio %1 ítem %2: %3")
                        .arg(row.value(QStringLiteral("Folio_interno")).toString().trimmed(),
                             row.value(QStringLiteral("Item_OMD")).toString(), error);
            return false;
        }
        line(record_);
        const QStringList& columns = b1AsWrittenColumns();
        for (int i = 0; i < columns.size(); ++i) {
            const QVariant v = detail.columns.value(columns[i]);
            if (asWrittenDates().contains(columns[i])) {
                insert_->date(i, v.toDouble());
            } else if (v.typeId() == QMetaType::QString) {
                insert_->text(i, *static_cast<const QString*>(v.constData()));
            } else {
                insert_->number(i, v.toDouble());
            }
        }
        insert_->exec();
        return true;
    }

    bool writeInternal(size_t index, const std::function<void(const QString&)>& line, QString& error) {
        internals_.values(index, typed_);
        b1SelectionFieldValues(typed_, company_, fecha_, memo_, values_);
        values_[static_cast<size_t>(fechaCompra_)] = core::FieldValue::ofNumber(fechasOperacion_[index]);
        if (!internal_.render(values_, record_, &error)) {
            QString folio, item;
            error = QStringLiteral("Folio %1 ítem %2: %3")
                        .arg(textOf(at(folio_), folio).trimmed().toString(), textOf(at(item_), item).toString(),
                             error);
            return false;
        }
        line(record_);

        QString instrumentText, transaccionText, scratch;
        const QStringView instrument = textOf(at(instrumento_), instrumentText).trimmed();
        const bool leasing = instrument == QLatin1String("LEASING") || instrument == QLatin1String("CLEAS");
        const bool cs = instrument == QLatin1String("CS");
        const QStringView transaccion = textOf(at(transaccion_), transaccionText).trimmed();
        const bool repo = memo_.isRepo(QString::fromRawData(transaccion.constData(), transaccion.size()));
        for (size_t k = 0; k < plan_.size(); ++k) {
            const AsWrittenColumn& c = plan_[k];
            const int column = static_cast<int>(k);
            const core::FieldValue field =
                c.field >= 0 ? values_[static_cast<size_t>(c.field)] : core::FieldValue();
            using Put = AsWrittenColumn::Put;
            switch (c.put) {
                case Put::Tipo: insert_->number(column, 2); break;
                case Put::Date: insert_->date(column, numberOf(field)); break;
                case Put::Text: insert_->text(column, textOf(field, scratch).left(c.width).trimmed()); break;
                case Put::WholeText: insert_->text(column, textOf(field, scratch)); break;
                case Put::Number: {
                    const double n = numberOf(field);
                    insert_->number(column, c.absolute ? std::fabs(n) : n);
                    break;
                }
                case Put::PteUm: insert_->number(column, numberOf(at(pteUm_))); break;
                case Put::TasaPacto: insert_->number(column, std::fabs(numberOf(field))); break;
                case Put::ComercialUm: insert_->number(column, leasing ? 0.0 : numberOf(field)); break;
                case Put::ComercialMc: insert_->number(column, std::trunc(numberOf(field))); break;
                case Put::MonedaPacto:
                    insert_->text(column, repo ? textOf(field, scratch).left(c.width).trimmed()
                                               : textOf(at(monedaPacto_), scratch).left(4).trimmed());
                    break;
                case Put::FuentePrecio:
                    insert_->text(column, cs ? QStringView() : textOf(field, scratch).left(c.width).trimmed());
                    break;
            }
        }
        insert_->exec();
        return true;
    }
    const core::FieldValue& at(int position) const {
        static const core::FieldValue missing;
        return position >= 0 ? typed_[static_cast<size_t>(position)] : missing;
    }

    const bool var_;
    const QString insertText_ = insertSql();
    const std::vector<AsWrittenColumn> plan_ = asWrittenPlan();
    const int fechaCompra_ = core::fieldPosition(b1DetailLayout(), QStringLiteral("fecha_compra"));
    Selection selection_;
    std::map<ExternalKey, QString> refusedExternals_;
    std::vector<ReadRow> rows_;
    core::ReadAheadRows internals_;
    std::vector<double> fechasOperacion_;
    std::vector<core::RecordValues> externals_;
    int fechaOperacion_ = -1;
    int pteUm_ = -1, monedaPacto_ = -1, folio_ = -1, item_ = -1, instrumento_ = -1, transaccion_ = -1;
    int nemotecnico_ = -1;
    // The fields that name the holding in the error list.
    const int nemotecnicoCampo_ = core::fieldPosition(b1DetailLayout(), QStringLiteral("nemotecnico"));
    const int serieCampo_ = core::fieldPosition(b1DetailLayout(), QStringLiteral("serie"));
    qsizetype current_ = -1;
    B1Company company_;
    TDateTime fecha_ = 0;
    B1DetailMemo memo_;
    std::vector<core::FieldValue> typed_;
    core::FieldValues values_{b1DetailLayout()};
    QString record_;
    core::RecordRenderer internal_{b1DetailLayout()};
    core::RecordRenderer external_{externalDetailLayout()};
    std::unique_ptr<generator::AsWrittenInsert> insert_;
};

}  // namespace

QString b1FileName(TDateTime fechaProceso, const QString& grupo, bool bGeneraVar) {
    return generator::fileName(QLatin1Char('I'), fechaProceso, grupo,
                               bGeneraVar ? QStringLiteral("_VaR.TXT") : QStringLiteral(".TXT"));
}

const QStringList& b1AsWrittenColumns() {
    static const QStringList columns{"tipo",
                                     "codigo_operacion",
                                     "folio_operacion",
                                     "item_operacion",
                                     "fecha_compra",
                                     "fecha_pago",
                                     "nro_rut",
                                     "dig_rut",
                                     "tipo_instrumento",
                                     "nemotecnico",
                                     "fecha_emision",
                                     "num_inscripcion",
                                     "fecha_inscripcion",
                                     "serie",
                                     "Pais",
                                     "valor_nominal",
                                     "valor_nominal_vigente",
                                     "unidad_monetaria",
                                     "prohibicion",
                                     "activo_en_margen",
                                     "instrumento_vencido",
                                     "opcion_de_prepago",
                                     "fecha_de_prepago",
                                     "activo_respalda_reserva",
                                     "nombre_del_fondo",
                                     "nombre_cartera",
                                     "activo_calce",
                                     "con_descriptor",
                                     "relacionado",
                                     "clasificacion_de_riesgo",
                                     "clasificacion_inversion",
                                     "fecha_vencimiento",
                                     "tipo_nominales",
                                     "tratamiento",
                                     "tasa_emision",
                                     "tasa_base",
                                     "valor_inicial",
                                     "valor_pactado",
                                     "unidad_monetaria_pacto",
                                     "fecha_venc_pacto",
                                     "tasa_pacto",
                                     "tasa_base_pacto",
                                     "tipo_nominales_pacto",
                                     "valor_pacto",
                                     "codigo_agente",
                                     "fin_1",
                                     "fin_2",
                                     "tipo_deudor",
                                     "fecha_primer_dividendo",
                                     "monto_dividendo_o_cuota",
                                     "dividendo_o_cuota_final_um",
                                     "nro_dividendos_impagos",
                                     "dividendos_impagos_um",
                                     "dividendos_impagos_mc",
                                     "valor_comercial_um",
                                     "valor_comercial_mc",
                                     "fecha_tasacion",
                                     "saldo_insoluto_deuda_um",
                                     "saldo_insoluto_deuda_mc",
                                     "spread_a_la_emision",
                                     "rut_deudor",
                                     "verificador_deudor",
                                     "nombre_deudor",
                                     "porcentaje_particiacion",
                                     "monto_total_prestamo_mc",
                                     "porcentaje_valor_par",
                                     "valor_compra",
                                     "tir_compra_real_anual",
                                     "valor_pte_tir_compra_um",
                                     "valor_pte_tir_compra_mc",
                                     "tir_mercado",
                                     "valor_de_mercado_mc",
                                     "DETERIORO",
                                     "valor_final",
                                     "custodia_inv",
                                     "nombre_custodia",
                                     "susceptibles_de_custodia",
                                     "rut_deudor_mh_txt",
                                     "dv_deudor_mh_txt",
                                     "Endoso",
                                     "TSA",
                                     "METOD_CLASIF_VALORIZ_EEFF",
                                     "MODELO_VALORACION",
                                     "MODELO_PROPIO_DETERIORO",
                                     "Tasa_Sin_Costo",
                                     "CODIGO_ACTIVIDAD_ECONOMICA",
                                     "GRUPO_ECONOMICO",
                                     "FUENTE_PRECIOS",
                                     "RUT_FUENTE_PRECIO",
                                     "DV_RUT_FUENTE_PRECIO",
                                     "SALDO_PLAZO_CONTRATO",
                                     "RUT_LIDER",
                                     "DV_RUT_LIDER",
                                     "NOMBRE_LIDER",
                                     "CRITERIO_VALORIZACION",
                                     "COBERTURA",
                                     "GARANTIA_ESTATAL",
                                     "INCREMENTO_RIESGO",
                                     "PLAZO_AL_VENCIMIENTO",
                                     "DURACION",
                                     "TIPO_AMORTIZACION",
                                     "SUBYACENTE",
                                     "EFECTO_PATRIMONIO",
                                     "DEUDA_GARANTIA_OTOR",
                                     "DEUDA_GARANTIA_PER",
                                     "CLASIFICACION_BCO_LIDER",
                                     "FIN_CLEAS"};
    return columns;
}

QString b1CsvSeparator() {
    return generator::csvSeparator();
}

generator::WriteOutcome generaArchivoB1(const B1FormInputs& form, bool bGeneraVar, bool bCierre, core::Ui& ui,
                                        core::Progress& progress) {
    generator::WriteFile file;
    file.caption = kCaption;
    file.letter = QLatin1Char('I');
    file.header = &b1HeaderLayout();
    file.trailer = &b1TrailerLayout();
    file.asWrittenTable = QStringLiteral("YQ_SUPER_B1");
    file.missingPortfolio = QStringLiteral("Seleccione una Cartera");
    file.missingFolder = QStringLiteral("Seleccione Directorio destino");
    file.missingIdentity = QStringLiteral("No Existe Información para Código de Identidad") +
                           DM_Variables_Menu().sEmpresa_Usuario;
    file.ending = bGeneraVar ? QStringLiteral("_VaR.TXT") : QStringLiteral(".TXT");
    file.inUse = QStringLiteral("Archivo %1 esta siendo utilizado ...");
    file.namesPath = true;
    B1WriteBody body(bGeneraVar);
    return generator::runWriteStep(file, form, bCierre, body, ui, progress);
}

B1WriteSelection b1WriteSelection(const B1FormInputs& form, bool bGeneraVar) {
    const QString empresaUsuario = DM_Variables_Menu().sEmpresa_Usuario;
    QStringList empresas{empresaUsuario};
    QStringList carteras;
    if (form.consolida) {
        empresas = generator::runPairs(QStringLiteral("Empresa"), session::RunId());
        if (empresas.isEmpty())
            empresas << empresaUsuario;
        carteras = generator::runPairs(QStringLiteral("Cartera"), session::RunId());
    }
    DM_FuncionesMemory().Carga_Tran_Implic_Mem();
    const bool external = DM_FuncionesMemory().transaccion_implica_Mem(empresaUsuario, QStringLiteral("CARGAEXT"));
    const Selection s = buildSelection(form, bGeneraVar, external, empresaUsuario, empresas, carteras);
    return {s.sql, selectionParams(s)};
}

bool exportaArchivoB1Csv(const B1FormInputs& form, core::Ui& ui) {
    QStringList columns;
    for (const core::RecordField& field : b1DetailLayout().fields) {
        columns << (field.kind == core::FieldKind::Constant ? QStringLiteral("tipo") : field.source);
    }
    return generator::exportCsv(
        QStringLiteral(
            "SELECT %1 FROM YQ_SUPER_B1 ORDER BY tipo_instrumento, folio_operacion, item_operacion")
            .arg(columns.join(QStringLiteral(", "))),
        QStringLiteral("Archivo B1"),
        generator::copyProposal(form.directorioDestino, QStringLiteral("B1.csv")), kCaption, ui);
}

}  // namespace circular1835
