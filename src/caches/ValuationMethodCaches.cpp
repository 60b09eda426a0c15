// The valuation-method rules and their look-up.

#include <array>

#include "caches/CacheQueries.h"
#include "caches/DM_FuncionesMemory.h"
#include "core/Strings.h"
#include "records/ValuationRecords.h"

using namespace caches;

namespace {

// Which key columns a pass asks equal to the position's values; the others it asks empty.
struct KeyPass {
    bool serie;
    bool instrumento;
    bool emisor;
    bool motivo;
};

constexpr std::array<KeyPass, 10> kPasses{{
    {true, true, true, true},
    {true, true, true, false},
    {false, true, true, true},
    {false, true, true, false},
    {false, false, true, true},
    {false, true, false, true},
    {false, false, true, false},
    {false, true, false, false},
    {false, false, false, true},
    {false, false, false, false},
}};

// A rule column asked equal to the position's value, or empty ("any").
bool fits(const QString& ruleValue, bool exact, const QString& value) {
    return exact ? ruleValue == value : ruleValue.isEmpty();
}

}  // namespace

void TDM_FuncionesMemory::Carga_Metodos_Valuacion_Mem() {
    core::Query q = prepareQuery(QStringLiteral(
        "SELECT Proceso, Transaccion, Cartera, Pais, Serie, Instrumento, Emisor, Motivo, Moneda_Instrum,"
        "       Fecha_Desde, Fecha_Hasta, TIPO_VALUAC, FORMULA_PTE, BASE_PRECIO, MON_IND, ORIGEN,"
        "       TASA_BASE_TABDESARR, CODIGO_FORMULA_TABDESARR"
        "  FROM YQ_FIN_MET_VALUAC ORDER BY Proceso"));
    q.exec();
    ValuationMethodTable fresh;
    while (q.next()) {
        fresh.Proceso.push_back(trimmedText(q, 0));
        fresh.Transaccion.push_back(trimmedText(q, 1));
        fresh.Cartera.push_back(trimmedText(q, 2));
        fresh.Pais.push_back(trimmedText(q, 3));
        fresh.Serie.push_back(trimmedText(q, 4));
        fresh.Instrumento.push_back(trimmedText(q, 5));
        fresh.Emisor.push_back(trimmedText(q, 6));
        fresh.Motivo.push_back(trimmedText(q, 7));
        fresh.Moneda_Instrum.push_back(trimmedText(q, 8));
        fresh.Fecha_Desde.push_back(day(q, 9));
        fresh.Fecha_Hasta.push_back(day(q, 10));
        fresh.Tiene_Tipo.push_back(!q.isNull(11));
        fresh.TIPO_VALUAC.push_back(text(q, 11));
        fresh.FORMULA_PTE.push_back(text(q, 12));
        fresh.BASE_PRECIO.push_back(number(q, 13));
        fresh.MON_IND.push_back(text(q, 14));
        fresh.ORIGEN.push_back(text(q, 15));
        fresh.TASA_BASE_TABDESARR.push_back(text(q, 16));
        fresh.CODIGO_FORMULA_TABDESARR.push_back(text(q, 17));
    }
    sortRows([&fresh](int a, int b) { return fresh.Proceso[a] < fresh.Proceso[b]; }, fresh.Proceso,
             fresh.Transaccion, fresh.Cartera, fresh.Pais, fresh.Serie, fresh.Instrumento, fresh.Emisor,
             fresh.Motivo, fresh.Moneda_Instrum, fresh.Fecha_Desde, fresh.Fecha_Hasta, fresh.Tiene_Tipo,
             fresh.TIPO_VALUAC, fresh.FORMULA_PTE, fresh.BASE_PRECIO, fresh.MON_IND, fresh.ORIGEN,
             fresh.TASA_BASE_TABDESARR, fresh.CODIGO_FORMULA_TABDESARR);
    fresh.state.set(core::kNullDate);
    metodosValuacion_ = std::move(fresh);
}

void TDM_FuncionesMemory::Busca_Valuacion_Mem(const TRegistro_Valoriza_In& Reg_Val_In, QString& sTipo_Valuac,
                                              QString& sFormula_Pte, double& fBase_Precio, QString& sMon_Ind,
                                              QString& sOrigen, QString& sTasa_Base, QString& sCodigo_Formula,
                                              bool& bValuacion) {
    sTipo_Valuac.clear();
    sFormula_Pte.clear();
    fBase_Precio = 0;
    sMon_Ind.clear();
    sOrigen.clear();
    sTasa_Base.clear();
    sCodigo_Formula.clear();
    bValuacion = false;
    if (!metodosValuacion_.state.loaded()) {
        Carga_Metodos_Valuacion_Mem();
    }
    const ValuationMethodTable& t = metodosValuacion_;
    const QString proceso = core::Trim(Reg_Val_In.Proceso_Valuacion);
    const QString transaccion = core::Trim(Reg_Val_In.Transaccion);
    const QString cartera = core::Trim(Reg_Val_In.Cartera);
    const QString pais = core::Trim(Reg_Val_In.Pais_Titulo);
    const QString serie = core::Trim(Reg_Val_In.sSerie);
    const QString instrumento = core::Trim(Reg_Val_In.sInstrumento);
    const QString emisor = core::Trim(Reg_Val_In.sEmisor);
    const QString motivo = core::Trim(Reg_Val_In.Motivo_Operacion);
    const QString moneda = core::Trim(Reg_Val_In.sUnidadMonetaria);
    const TDateTime fecha = Reg_Val_In.dFechaCalculo;

    const std::pair<int, int> rules = rowsOf(t.Proceso, proceso);
    const int first = rules.first;
    const int end = rules.second;
    if (first == end) {
        return;
    }
    const auto someRuleNames = [&](const std::vector<QString>& column, const QString& value) {
        for (int i = first; i < end; ++i) {
            if (column[i] == value) {
                return true;
            }
        }
        return false;
    };
    const bool byTransaccion = !transaccion.isEmpty() && someRuleNames(t.Transaccion, transaccion);
    const bool byCartera = someRuleNames(t.Cartera, cartera);
    const bool byPais = someRuleNames(t.Pais, pais);

    // The first rule of the process that fits decides the pass, as the database's first row does.
    const auto pass = [&](const KeyPass& k, bool byMoneda) {
        for (int i = first; i < end; ++i) {
            if (fits(t.Serie[i], k.serie, serie) && fits(t.Instrumento[i], k.instrumento, instrumento) &&
                fits(t.Emisor[i], k.emisor, emisor) && fits(t.Motivo[i], k.motivo, motivo) &&
                fits(t.Moneda_Instrum[i], byMoneda, moneda) &&
                validOn(t.Fecha_Desde[i], t.Fecha_Hasta[i], fecha) && fits(t.Pais[i], byPais, pais) &&
                fits(t.Cartera[i], byCartera, cartera) &&
                fits(t.Transaccion[i], byTransaccion, transaccion)) {
                return t.Tiene_Tipo[i] ? i : -1;
            }
        }
        return -1;
    };
    const auto searchAll = [&]() {
        for (bool byMoneda : {true, false}) {
            for (const KeyPass& keys : kPasses) {
                if (const int row = pass(keys, byMoneda); row >= 0) {
                    return row;
                }
            }
        }
        // The country filter already asks the position's country when some rule names it.
        return byPais ? pass(KeyPass{false, false, false, false}, false) : -1;
    };
    const int row = searchAll();
    if (row < 0) {
        return;
    }
    sTipo_Valuac = t.TIPO_VALUAC[row];
    sFormula_Pte = t.FORMULA_PTE[row];
    fBase_Precio = t.BASE_PRECIO[row];
    sMon_Ind = t.MON_IND[row];
    sOrigen = t.ORIGEN[row];
    sTasa_Base = t.TASA_BASE_TABDESARR[row];
    sCodigo_Formula = t.CODIGO_FORMULA_TABDESARR[row];
    bValuacion = true;
}
