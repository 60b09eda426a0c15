// Holidays, date treatments and effective-payment-day rules.

#include <tuple>

#include "caches/CacheQueries.h"
#include "caches/DM_FuncionesMemory.h"
#include "core/Strings.h"

using namespace caches;

void TDM_FuncionesMemory::Carga_Dias_Feriados_Mem() {
    if (tables_.feriados.loaded()) {
        return;
    }
    core::Query q = prepareQuery(
        QStringLiteral("SELECT Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado FROM YQ_SYS_FERIADOS"
                       " ORDER BY Codigo_Division, Mes_Feriado, Dia_Feriado, Ano_Feriado"));
    q.exec();
    TReg_Feriados fresh;
    while (q.next()) {
        fresh.Codigo_Division.push_back(trimmedText(q, 0));
        fresh.Ano_Feriado.push_back(q.asInt(1));
        fresh.Mes_Feriado.push_back(q.asInt(2));
        fresh.Dia_Feriado.push_back(q.asInt(3));
    }
    sortRows(
        [&fresh](int a, int b) {
            return std::tie(fresh.Codigo_Division[a], fresh.Mes_Feriado[a], fresh.Dia_Feriado[a],
                            fresh.Ano_Feriado[a]) < std::tie(fresh.Codigo_Division[b], fresh.Mes_Feriado[b],
                                                             fresh.Dia_Feriado[b], fresh.Ano_Feriado[b]);
        },
        fresh.Codigo_Division, fresh.Mes_Feriado, fresh.Dia_Feriado, fresh.Ano_Feriado);
    cacheRecords().Reg_Feriados = std::move(fresh);
    tables_.feriados.set(core::kNullDate);
}

bool TDM_FuncionesMemory::Feriado_Mem(const QString& sCodigo_Division, TDateTime dFecha) {
    const QString division = core::Trim(sCodigo_Division);
    if (division.isEmpty()) {
        return false;
    }
    Carga_Dias_Feriados_Mem();
    const TReg_Feriados& f = cacheRecords().Reg_Feriados;
    int year = 0;
    int month = 0;
    int dayOfMonth = 0;
    core::DecodeDate(dFecha, year, month, dayOfMonth);
    const auto rowKey = [&f](int i) {
        return std::tie(f.Codigo_Division[i], f.Mes_Feriado[i], f.Dia_Feriado[i]);
    };
    // Walked from the day's first row while the key holds: a day has a row or two.
    const auto key = std::tie(division, month, dayOfMonth);
    const int n = rowCount(f.Codigo_Division);
    for (int i = lowerBound(n, [&](int row) { return rowKey(row) < key; }); i < n && rowKey(i) == key; ++i) {
        if (f.Ano_Feriado[i] == 0 || f.Ano_Feriado[i] == year) {
            return true;
        }
    }
    return false;
}

void TDM_FuncionesMemory::Carga_Tratamiento_Fechas_Mem() {
    auto& t = tables_.tratamientos;
    if (t.state.loaded()) {
        return;
    }
    core::Query q = prepareQuery(QStringLiteral(
        "SELECT Codigo_Tratam, Cantidad, Unidad, Habiles, Antes_Despues, Referencia, Codigo_Pais, Dia,"
        "       Condicion_Mes_Siguiente"
        "  FROM YQ_SYS_TRATAM ORDER BY Codigo_Tratam"));
    q.exec();
    DateTreatmentTable fresh;
    while (q.next()) {
        fresh.Codigo_Tratam.push_back(trimmedText(q, 0));
        fresh.Cantidad.push_back(number(q, 1));
        fresh.Unidad.push_back(trimmedText(q, 2));
        fresh.Habiles.push_back(trimmedText(q, 3));
        fresh.Antes_Despues.push_back(trimmedText(q, 4));
        fresh.Referencia.push_back(trimmedText(q, 5));
        fresh.Codigo_Pais.push_back(trimmedText(q, 6));
        fresh.Dia.push_back(number(q, 7));
        fresh.Condicion_Mes_Siguiente.push_back(trimmedText(q, 8));
    }
    sortRows([&fresh](int a, int b) { return fresh.Codigo_Tratam[a] < fresh.Codigo_Tratam[b]; },
             fresh.Codigo_Tratam, fresh.Cantidad, fresh.Unidad, fresh.Habiles, fresh.Antes_Despues,
             fresh.Referencia, fresh.Codigo_Pais, fresh.Dia, fresh.Condicion_Mes_Siguiente);
    fresh.state.set(core::kNullDate);
    t = std::move(fresh);
}

bool TDM_FuncionesMemory::Busca_Tratamiento_Fechas_Mem(const QString& sCodigo_Tratam, double& fCantidad,
                                                       QString& sUnidad, QString& sHabiles,
                                                       QString& sAntes_Despues, QString& sReferencia,
                                                       QString& sCodigo_Pais, double& fDia,
                                                       QString& sCondicion_Mes_Siguiente) {
    Carga_Tratamiento_Fechas_Mem();
    fCantidad = 0;
    sUnidad.clear();
    sHabiles.clear();
    sAntes_Despues.clear();
    sReferencia.clear();
    sCodigo_Pais.clear();
    fDia = 0;
    sCondicion_Mes_Siguiente.clear();
    const auto& t = tables_.tratamientos;
    const int i = findRow(t.Codigo_Tratam, core::Trim(sCodigo_Tratam));
    if (i < 0) {
        return false;
    }
    fCantidad = t.Cantidad[i];
    sUnidad = t.Unidad[i];
    sHabiles = t.Habiles[i];
    sAntes_Despues = t.Antes_Despues[i];
    sReferencia = t.Referencia[i];
    sCodigo_Pais = t.Codigo_Pais[i];
    fDia = t.Dia[i];
    sCondicion_Mes_Siguiente = t.Condicion_Mes_Siguiente[i];
    return true;
}

// Every rule whatever its dates: the coupon routines ask at each coupon's maturity, beyond the
// end date of the run.
void TDM_FuncionesMemory::Carga_Definicion_Dias_Pagos_Mem(TDateTime dFecha_Hasta) {
    auto& t = tables_.diasPago;
    if (t.state.loaded()) {
        return;
    }
    core::Query q = prepareQuery(QStringLiteral(
        "SELECT Codigo_Pais, Codigo_Emisor, Codigo_Instrumento, Serie, Nemotecnico, Fecha_Desde, Fecha_Hasta,"
        "       Cantidad, Unidad, Habiles, Antes_Despues, Item_Afecta"
        "  FROM YQ_FIN_DIAS_EFEC_PAGO"
        " ORDER BY Nemotecnico, Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Desde DESC"));
    q.exec();
    PaymentDayRuleTable fresh;
    while (q.next()) {
        fresh.Codigo_Pais.push_back(trimmedText(q, 0));
        fresh.Codigo_Emisor.push_back(trimmedText(q, 1));
        fresh.Codigo_Instrumento.push_back(trimmedText(q, 2));
        fresh.Serie.push_back(trimmedText(q, 3));
        fresh.Nemotecnico.push_back(trimmedText(q, 4));
        fresh.Fecha_Desde.push_back(day(q, 5));
        fresh.Fecha_Hasta.push_back(day(q, 6));
        fresh.Cantidad.push_back(number(q, 7));
        fresh.Unidad.push_back(trimmedText(q, 8));
        fresh.Habiles.push_back(trimmedText(q, 9));
        fresh.Antes_Despues.push_back(trimmedText(q, 10));
        fresh.Item_Afecta.push_back(trimmedText(q, 11));
    }
    fresh.state.set(dFecha_Hasta);
    t = std::move(fresh);
}

EffectivePaymentDayRule TDM_FuncionesMemory::Determina_Dias_Efectivos_Pago_Mem(
    const QString& sEmisor, const QString& sInstrumento, const QString& sSerie, const QString& sNemotecnico,
    const QString& sPais, TDateTime dFecha_Calculo, bool& bEncontro) {
    if (!tables_.diasPago.state.loaded()) {
        Carga_Definicion_Dias_Pagos_Mem(dFecha_Calculo);
    }
    const auto& t = tables_.diasPago;
    const QString emisor = core::Trim(sEmisor);
    const QString instrumento = core::Trim(sInstrumento);
    const QString serie = core::Trim(sSerie);
    const QString nemotecnico = core::Trim(sNemotecnico);
    const QString pais = core::Trim(sPais);
    const TDateTime day = core::DateOf(dFecha_Calculo);
    // Most specific first: the ticker's own rule, the series' rule, the instrument's in the country.
    const auto matches = [&](int pass, int i) {
        switch (pass) {
            case 0:
                return !nemotecnico.isEmpty() && t.Nemotecnico[i] == nemotecnico;
            case 1:
                return t.Nemotecnico[i].isEmpty() && !serie.isEmpty() && t.Serie[i] == serie &&
                       t.Codigo_Emisor[i] == emisor && t.Codigo_Instrumento[i] == instrumento;
            default:
                return t.Nemotecnico[i].isEmpty() && t.Serie[i].isEmpty() &&
                       t.Codigo_Instrumento[i] == instrumento && t.Codigo_Pais[i] == pais;
        }
    };
    EffectivePaymentDayRule rule;
    bEncontro = false;
    for (int pass = 0; pass < 3; ++pass) {
        for (int i = 0; i < rowCount(t.Nemotecnico); ++i) {
            if (matches(pass, i) && validOn(t.Fecha_Desde[i], t.Fecha_Hasta[i], day)) {
                rule.Cantidad = t.Cantidad[i];
                rule.Unidad = t.Unidad[i];
                rule.Habiles = t.Habiles[i];
                rule.Antes_Despues = t.Antes_Despues[i];
                rule.Item_Afecta = t.Item_Afecta[i];
                bEncontro = true;
                return rule;
            }
        }
    }
    return rule;
}
