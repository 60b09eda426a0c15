// The instrument master and the fixed-income tickers.

#include <QStringList>
#include <tuple>

#include "caches/CacheQueries.h"
#include "caches/DM_FuncionesMemory.h"
#include "core/Strings.h"

using namespace caches;

void TDM_FuncionesMemory::Carga_Instrumentos_Unicos_Mem() {
    auto& t = tables_.instrumentos;
    if (t.state.loaded()) {
        return;
    }
    // The formula codes are read when the installation's table has them.
    core::Query q = prepareQuery(QStringLiteral("SELECT * FROM YQ_FIN_INSTRUM ORDER BY Cod_Instrumento"));
    q.exec();
    InstrumentTable fresh;
    const QStringList columns = q.columnNames();
    const auto has = [&columns](const char* name) {
        return columns.contains(QLatin1String(name), Qt::CaseInsensitive);
    };
    const bool withFormulas = has("COD_CALC_PAR_INS") && has("COD_CALC_PTE_INS");
    const auto column = [&q](const char* name) { return core::Trim(q.asString(QLatin1String(name))); };
    while (q.next()) {
        fresh.Cod_Instrumento.push_back(column("Cod_Instrumento"));
        fresh.Tipo_Instrumento.push_back(column("Tipo_Instrumento"));
        fresh.Si_No_Descriptor.push_back(column("SI_NO_DESCRIPTOR"));
        fresh.Tasa_Base_Par.push_back(column("TIP_TAS_VALOR_PAR"));
        fresh.Tasa_Base_Tir.push_back(column("TIP_TAS_VALOR_PTE"));
        fresh.Formula_Par.push_back(withFormulas ? column("COD_CALC_PAR_INS") : QString());
        fresh.Formula_Tir.push_back(withFormulas ? column("COD_CALC_PTE_INS") : QString());
    }
    sortRows([&fresh](int a, int b) { return fresh.Cod_Instrumento[a] < fresh.Cod_Instrumento[b]; },
             fresh.Cod_Instrumento, fresh.Tipo_Instrumento, fresh.Si_No_Descriptor, fresh.Tasa_Base_Par,
             fresh.Tasa_Base_Tir, fresh.Formula_Par, fresh.Formula_Tir);
    fresh.state.set(core::kNullDate);
    t = std::move(fresh);
}

void TDM_FuncionesMemory::Leer_Instrumento_Mem(const QString& sInstrumento, QString& sSi_No_Descriptor,
                                               QString& sTasa_Base_Par, QString& sTasa_Base_Tir, bool& Result,
                                               QString& sFormula_Par, QString& sFormula_Tir) {
    Result = false;
    if (sInstrumento.isEmpty() || sInstrumento == QLatin1String(" ")) {
        return;
    }
    Carga_Instrumentos_Unicos_Mem();
    const auto& t = tables_.instrumentos;
    const int i = findRow(t.Cod_Instrumento, core::Trim(sInstrumento));
    if (i < 0) {
        return;
    }
    sSi_No_Descriptor = t.Si_No_Descriptor[i];
    sTasa_Base_Par = t.Tasa_Base_Par[i];
    sTasa_Base_Tir = t.Tasa_Base_Tir[i];
    sFormula_Par = t.Formula_Par[i];
    sFormula_Tir = t.Formula_Tir[i];
    Result = true;
}

bool TDM_FuncionesMemory::Leer_Tipo_Instrumento_Mem(const QString& sInstrumento, QString& sTipo_Instrumento) {
    Carga_Instrumentos_Unicos_Mem();
    const auto& t = tables_.instrumentos;
    const int i = findRow(t.Cod_Instrumento, core::Trim(sInstrumento));
    if (i < 0) {
        return false;
    }
    sTipo_Instrumento = t.Tipo_Instrumento[i];
    return true;
}

// Per ticker the version in force at the date: the latest Fecha_Vig on or before it, a version
// without date counting as the oldest.
void TDM_FuncionesMemory::Carga_Nemotecnicos_Mem(TDateTime dFecha) {
    auto& t = tables_.nemotecnicos;
    if (t.state.holds(dFecha)) {
        return;
    }
    core::Query q =
        prepareQuery(QStringLiteral("SELECT Codigo_Nemotecnico, Codigo_Identidad, Codigo_Instrumento, Serie, "
                                    "Cupones_Cortados, Fecha_Emision,"
                                    "       Fecha_Vencimiento, Emision_Implicita, Fecha_Vig"
                                    "  FROM YQ_FIN_NEM_RFIJA"
                                    " WHERE Fecha_Vig IS NULL OR Fecha_Vig < :dia_siguiente"
                                    " ORDER BY Codigo_Nemotecnico, Fecha_Vig DESC"));
    // By the day: a version dated later on the load date itself is in force that day.
    q.bindDate(QStringLiteral(":dia_siguiente"), core::DateOf(dFecha) + 1);
    q.exec();
    TickerTable all;
    std::vector<TDateTime> versions;
    while (q.next()) {
        all.Codigo_Nemotecnico.push_back(trimmedText(q, 0));
        all.Codigo_Identidad.push_back(trimmedText(q, 1));
        all.Codigo_Instrumento.push_back(trimmedText(q, 2));
        all.Serie.push_back(trimmedText(q, 3));
        all.Cupones_Cortados.push_back(number(q, 4));
        all.Fecha_Emision.push_back(day(q, 5));
        all.Fecha_Vencimiento.push_back(day(q, 6));
        all.Emision_Implicita.push_back(trimmedText(q, 7));
        versions.push_back(day(q, 8));
    }
    sortRows(
        [&](int a, int b) {
            // The newest version first; of two on one day the later one, as the query gave it.
            return std::tie(all.Codigo_Nemotecnico[a], versions[b]) <
                   std::tie(all.Codigo_Nemotecnico[b], versions[a]);
        },
        all.Codigo_Nemotecnico, versions, all.Codigo_Identidad, all.Codigo_Instrumento, all.Serie,
        all.Cupones_Cortados, all.Fecha_Emision, all.Fecha_Vencimiento, all.Emision_Implicita);
    TickerTable fresh;
    for (int i = 0; i < rowCount(all.Codigo_Nemotecnico); ++i) {
        if (i > 0 && all.Codigo_Nemotecnico[i] == all.Codigo_Nemotecnico[i - 1]) {
            continue;
        }
        fresh.Codigo_Nemotecnico.push_back(all.Codigo_Nemotecnico[i]);
        fresh.Codigo_Identidad.push_back(all.Codigo_Identidad[i]);
        fresh.Codigo_Instrumento.push_back(all.Codigo_Instrumento[i]);
        fresh.Serie.push_back(all.Serie[i]);
        fresh.Cupones_Cortados.push_back(all.Cupones_Cortados[i]);
        fresh.Fecha_Emision.push_back(all.Fecha_Emision[i]);
        fresh.Fecha_Vencimiento.push_back(all.Fecha_Vencimiento[i]);
        fresh.Emision_Implicita.push_back(all.Emision_Implicita[i]);
    }
    fresh.state.set(dFecha);
    t = std::move(fresh);
}

// Reads the cache only: a run loads the tickers first.
double TDM_FuncionesMemory::Cupones_Cortados_Nemotecnico_Mem(const QString& sNemotecnico) {
    const auto& t = tables_.nemotecnicos;
    const int i = findRow(t.Codigo_Nemotecnico, core::Trim(sNemotecnico));
    return i >= 0 ? t.Cupones_Cortados[i] : 0;
}

void TDM_FuncionesMemory::Leer_Nemotecnico_Mem(const QString& sNemotecnico, TDateTime& dFecha_Emision,
                                               QString& sEmisor, bool& bEncontro, QString& sEmision_Implicita,
                                               QString& sSerie, QString& sInstrumento) {
    bEncontro = false;
    const auto& t = tables_.nemotecnicos;
    const int i = findRow(t.Codigo_Nemotecnico, core::Trim(sNemotecnico));
    if (i < 0) {
        return;
    }
    dFecha_Emision = t.Fecha_Emision[i];
    sEmisor = t.Codigo_Identidad[i];
    sEmision_Implicita = t.Emision_Implicita[i];
    sSerie = t.Serie[i];
    sInstrumento = t.Codigo_Instrumento[i];
    bEncontro = true;
}
