#include "limits/LimitResults.h"

#include "core/db/InList.h"
#include "core/db/Query.h"
#include "core/db/TransactionGuard.h"
#include "session/dmBaseDatos.h"

namespace limits {

namespace {

core::Database& db() { return dmBaseDatos().Conexion_BaseDatos; }

bool blank(const QString& s) { return s.trimmed().isEmpty(); }

// The columns copied from the run's rows, under the field's own name.
const char* const kOutcomeColumns[] = {
    "Codigo_Limite",    "Tipo_Limite",      "Emisor",      "Instrumento",       "Nemotecnico",
    "Moneda_Instrum",   "Grupo_Emisor",     "Porcentaje_Min", "Porcentaje",     "Valor_Pte_Cartera",
    "Minimo_Permitido", "Maximo_Permitido", "Matriz",      "Series_Inscritas",  "Tipo_Clasif",
    "Grupo_Clasif",     "CREDENCIAL_DEUDOR", "NOMBRE_DEUDOR", "Id_Credito"};
const char* const kPositionColumns[] = {"Codigo_Limite",  "Codigo_RTPR",    "Emisor",           "Instrumento",
                                        "Serie",          "Nemotecnico",    "Moneda_Instrum",   "Valor_Nominal",
                                        "Saldo_Insoluto", "Monto_Inscrito", "Valor_Pte_mc_Cpa", "Clasif_Riesgo",
                                        "Grupo_Emisor",   "Matriz",         "Series_Inscritas", "Clasif_Limite",
                                        "Tipo_Clasif",    "Grupo_Clasif"};

// A number column keeps its number, a text column its text.
QVariant cell(const core::MemTable& t, int row, const QString& field) {
    const core::ConstFieldRef f = t.at(row, field);
    if (f.type() == core::FieldType::String) return f.asString();
    return f.isNull() ? QVariant(QMetaType::fromType<double>()) : QVariant(f.asFloat());
}

void bindCell(core::Query& q, const core::MemTable& t, int row, const char* name) {
    const QString field = QString::fromLatin1(name);
    q.bind(QLatin1Char(':') + field, cell(t, row, field));
}

void bindRunKey(core::Query& q, const StoredRun& run) {
    q.bind(QStringLiteral(":Empresa"), run.empresa);
    q.bind(QStringLiteral(":Proceso"), run.proceso);
    q.bindDate(QStringLiteral(":Fecha_Proceso"), run.fechaProceso);
}

void report(const StoreProgress& progress, int line, int position, int maximum, const QString& text) {
    if (progress) progress(line, position, maximum, text);
}

void storeOutcomes(const QString& table, const StoredRun& run, const core::MemTable& outcomes,
                   const StoreProgress& progress) {
    core::Query del(db());
    del.prepare(QStringLiteral("DELETE FROM %1 WHERE Empresa = :Empresa AND Proceso = :Proceso"
                               " AND Fecha_Proceso = :Fecha_Proceso AND Cartera = :Cartera").arg(table));
    bindRunKey(del, run);
    del.bind(QStringLiteral(":Cartera"), run.cartera);
    del.exec();

    core::Query ins(db());
    ins.prepare(QStringLiteral(
        "INSERT INTO %1 (Empresa, Cartera, Fecha_Proceso, Proceso, Codigo_Limite, Tipo_Limite, Emisor, Instrumento,"
        " Nemotecnico, Moneda_Instrum, Grupo_Emisor, Porcentaje_Min, Porcentaje, Valor_Pte_Cartera,"
        " Minimo_Permitido, Maximo_Permitido, Matriz, Series_Inscritas, Grupo_Cartera, Tipo_Clasif, Grupo_Clasif,"
        " Moneda_Conversion_Informe, CREDENCIAL_DEUDOR, NOMBRE_DEUDOR, Id_Credito)"
        " VALUES (:Empresa, :Cartera, :Fecha_Proceso, :Proceso, :Codigo_Limite, :Tipo_Limite, :Emisor, :Instrumento,"
        " :Nemotecnico, :Moneda_Instrum, :Grupo_Emisor, :Porcentaje_Min, :Porcentaje, :Valor_Pte_Cartera,"
        " :Minimo_Permitido, :Maximo_Permitido, :Matriz, :Series_Inscritas, :Grupo_Cartera, :Tipo_Clasif,"
        " :Grupo_Clasif, :Moneda_Conversion_Informe, :CREDENCIAL_DEUDOR, :NOMBRE_DEUDOR, :Id_Credito)").arg(table));
    const auto rows = outcomes.rows();
    int position = 0;
    for (int row : rows) {
        report(progress, 1, ++position, outcomes.recordCount(), QStringLiteral("Grabando Cabecera"));
        if (!run.bSBS && blank(outcomes.at(row, QStringLiteral("Codigo_Limite")).asString())) continue;
        bindRunKey(ins, run);
        ins.bind(QStringLiteral(":Cartera"), run.cartera);
        ins.bind(QStringLiteral(":Grupo_Cartera"), run.grupoCartera);
        ins.bind(QStringLiteral(":Moneda_Conversion_Informe"), run.monedaInforme);
        for (const char* name : kOutcomeColumns) bindCell(ins, outcomes, row, name);
        ins.exec();
    }
}

void storePositions(const QString& table, const StoredRun& run, const core::MemTable& positions,
                    const StoreProgress& progress) {
    const core::InList carteras = core::makeInList(QStringLiteral("c"), run.carteras);
    core::Query del(db());
    del.prepare(QStringLiteral("DELETE FROM %1 WHERE Empresa = :Empresa AND Proceso = :Proceso"
                               " AND Fecha_Proceso = :Fecha_Proceso AND Cartera IN %2").arg(table, carteras.sql));
    bindRunKey(del, run);
    del.bindAll(carteras.params);
    del.exec();

    core::Query ins(db());
    ins.prepare(QStringLiteral(
        "INSERT INTO %1 (Empresa, Cartera, Proceso, Fecha_Proceso, Codigo_Limite, Codigo_RtPr, Transaccion,"
        " Folio_Interno, Item_Omd, Emisor, Instrumento, Serie, Nemotecnico, Moneda_Instrum, Valor_Nominal,"
        " Saldo_Insoluto, Monto_Inscrito, Valor_Pte_MC_Cpa, Clasif_Riesgo, Grupo_Emisor, Matriz, Series_Inscritas,"
        " Clasif_Limite, Tipo_Clasif, Grupo_Clasif)"
        " VALUES (:Empresa, :Cartera, :Proceso, :Fecha_Proceso, :Codigo_Limite, :Codigo_RTPR, :Transaccion,"
        " :Folio_Interno, :Item_Omd, :Emisor, :Instrumento, :Serie, :Nemotecnico, :Moneda_Instrum, :Valor_Nominal,"
        " :Saldo_Insoluto, :Monto_Inscrito, :Valor_Pte_mc_Cpa, :Clasif_Riesgo, :Grupo_Emisor, :Matriz,"
        " :Series_Inscritas, :Clasif_Limite, :Tipo_Clasif, :Grupo_Clasif)").arg(table));
    const auto rows = positions.rows();
    int position = 0;
    for (int row : rows) {
        report(progress, 2, ++position, positions.recordCount(), QStringLiteral("Grabando Detalle"));
        const QString grupo = positions.at(row, QStringLiteral("Grupo_Emisor")).asString();
        if (!run.bSBS && grupo.contains(QLatin1String("SIN")) &&
            blank(positions.at(row, QStringLiteral("Codigo_Limite")).asString())) {
            continue;
        }
        bindRunKey(ins, run);
        ins.bind(QStringLiteral(":Cartera"), positions.at(row, QStringLiteral("Cartera")).asString());
        const QString transaccion = positions.at(row, QStringLiteral("Transaccion")).asString();
        const core::ConstFieldRef folio = positions.at(row, QStringLiteral("Folio_interno"));
        if (blank(transaccion)) {
            ins.bind(QStringLiteral(":Transaccion"), QStringLiteral("CRV"));
            ins.bind(QStringLiteral(":Folio_Interno"), QStringLiteral(" "));
            ins.bind(QStringLiteral(":Item_Omd"), 0.0);
        } else {
            ins.bind(QStringLiteral(":Transaccion"), transaccion);
            ins.bind(QStringLiteral(":Folio_Interno"), folio.isNull() ? QStringLiteral(" ") : folio.asString());
            ins.bind(QStringLiteral(":Item_Omd"), cell(positions, row, QStringLiteral("Item_OMD")));
        }
        for (const char* name : kPositionColumns) bindCell(ins, positions, row, name);
        ins.exec();
    }
}

// Only a run converted against a previous closing carries that closing, in its key too.
void storeClosingRun(const StoredRun& run) {
    const bool converted = !blank(run.tipoConversion);
    QString where = QStringLiteral("Empresa = :Empresa AND Grupo_Cartera = :Grupo_Cartera AND Proceso = :Proceso"
                                   " AND Fecha_de_Cierre = :Fecha_de_Cierre");
    if (converted) {
        where += QStringLiteral(" AND Fecha_cierre_anterior = :Fecha_cierre_anterior"
                                " AND Fecha_Inicio_anterior = :Fecha_Inicio_anterior AND Tipo_conversion = :Tipo_conversion");
    }
    auto bindKey = [&](core::Query& q) {
        q.bind(QStringLiteral(":Empresa"), run.empresa);
        q.bind(QStringLiteral(":Grupo_Cartera"), run.cartera);
        q.bind(QStringLiteral(":Proceso"), run.proceso);
        q.bindDate(QStringLiteral(":Fecha_de_Cierre"), run.fechaProceso);
        if (converted) {
            q.bindDate(QStringLiteral(":Fecha_cierre_anterior"), run.cierreAnterior);
            q.bindDate(QStringLiteral(":Fecha_Inicio_anterior"), run.inicioCierreAnterior);
            q.bind(QStringLiteral(":Tipo_conversion"), run.tipoConversion);
        }
    };
    core::Query del(db());
    del.prepare(QStringLiteral("DELETE FROM YQ_SUP_251_PROCESO WHERE ") + where);
    bindKey(del);
    del.exec();
    core::Query ins(db());
    ins.prepare(converted ? QStringLiteral("INSERT INTO YQ_SUP_251_PROCESO (Empresa, Grupo_Cartera, Proceso,"
                                           " Fecha_de_Cierre, Fecha_cierre_anterior, Fecha_Inicio_anterior,"
                                           " Tipo_conversion, Moneda_conversion, Moneda_Conversion_Informe)"
                                           " VALUES (:Empresa, :Grupo_Cartera, :Proceso, :Fecha_de_Cierre,"
                                           " :Fecha_cierre_anterior, :Fecha_Inicio_anterior, :Tipo_conversion,"
                                           " :Moneda_conversion, :Moneda_Conversion_Informe)")
                          : QStringLiteral("INSERT INTO YQ_SUP_251_PROCESO (Empresa, Grupo_Cartera, Proceso,"
                                           " Fecha_de_Cierre, Moneda_Conversion_Informe)"
                                           " VALUES (:Empresa, :Grupo_Cartera, :Proceso, :Fecha_de_Cierre,"
                                           " :Moneda_Conversion_Informe)"));
    bindKey(ins);
    if (converted) ins.bind(QStringLiteral(":Moneda_conversion"), run.monedaConversion);
    ins.bind(QStringLiteral(":Moneda_Conversion_Informe"), run.monedaInforme);
    ins.exec();
}

}  // namespace

void storeResults(const StoredRun& run, const core::MemTable& outcomes, const core::MemTable& positions,
                  const StoreProgress& progress) {
    core::TransactionGuard guard(db());
    QList<std::pair<QString, QString>> passes{{QStringLiteral("YQ_SUP_251"), QStringLiteral("YQ_SUP_251_DET")}};
    if (run.mirror) passes.append({QStringLiteral("YQ_TRA_251"), QStringLiteral("YQ_TRA_251_DET")});
    for (const auto& [header, detail] : passes) {
        storeOutcomes(header, run, outcomes, progress);
        storePositions(detail, run, positions, progress);
    }
    if (run.bSBS) storeClosingRun(run);
    guard.commit();
}

QList<StoredRunKey> storedRuns(const QString& empresa, TDateTime fecha) {
    core::Query q(db());
    q.prepare(QStringLiteral("SELECT DISTINCT Cartera, Proceso, Fecha_Proceso, Grupo_Cartera FROM YQ_SUP_251"
                             " WHERE Empresa = :Empresa%1 ORDER BY Fecha_Proceso, Proceso, Cartera")
                  .arg(fecha != 0 ? QStringLiteral(" AND Fecha_Proceso = :Fecha") : QString()));
    q.bind(QStringLiteral(":Empresa"), empresa);
    if (fecha != 0) q.bindDate(QStringLiteral(":Fecha"), fecha);
    q.exec();
    QList<StoredRunKey> runs;
    while (q.next()) runs.append({q.asString(0), q.asString(1), q.asString(3), q.asDate(2)});
    return runs;
}

QList<StoredClosingRun> storedClosingRuns(const QString& empresa) {
    core::Query q(db());
    q.prepare(QStringLiteral("SELECT Grupo_Cartera, Proceso, Fecha_de_Cierre, Fecha_cierre_anterior, Fecha_Inicio_anterior,"
                             " Tipo_conversion, Moneda_conversion, Moneda_Conversion_Informe FROM YQ_SUP_251_PROCESO"
                             " WHERE Empresa = :Empresa ORDER BY Fecha_de_Cierre, Proceso, Grupo_Cartera"));
    q.bind(QStringLiteral(":Empresa"), empresa);
    q.exec();
    QList<StoredClosingRun> runs;
    while (q.next()) {
        runs.append({q.asString(0).trimmed(), q.asString(1).trimmed(), q.asDate(2), q.asDate(3), q.asDate(4),
                     q.asString(5).trimmed(), q.asString(6).trimmed(), q.asString(7).trimmed()});
    }
    return runs;
}

bool hasStoredOutcomes(const QString& empresa, const StoredRunKey& run, const QString* monedaInforme) {
    core::Query q(db());
    q.prepare(QStringLiteral("SELECT 1 FROM YQ_SUP_251 WHERE Empresa = :Empresa AND Cartera = :Cartera"
                             " AND Fecha_Proceso = :Fecha_Proceso AND Proceso = :Proceso%1")
                  .arg(monedaInforme ? QStringLiteral(" AND Moneda_Conversion_Informe = :Moneda") : QString()));
    q.bind(QStringLiteral(":Empresa"), empresa);
    q.bind(QStringLiteral(":Cartera"), run.cartera);
    q.bindDate(QStringLiteral(":Fecha_Proceso"), run.fechaProceso);
    q.bind(QStringLiteral(":Proceso"), run.proceso);
    if (monedaInforme) q.bind(QStringLiteral(":Moneda"), *monedaInforme);
    q.exec();
    return q.next();
}

}  // namespace limits
