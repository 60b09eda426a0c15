// The valuation-method look-up on the database.

#include "investments/comun/ValuationMethodRoutines.h"

#include <QStringList>
#include <array>
#include <vector>

#include "core/Strings.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "records/ValuationRecords.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"

namespace {

core::Database& database() {
    return dmBaseDatos().Conexion_BaseDatos;
}

// One condition of a statement on a rule column, with the text value it binds when it is an
// equal-to test.
struct Condition {
    QString sql;
    QString parameter;
    QString value;
};

Condition equalTo(const QString& column, const QString& value) {
    return {QStringLiteral("%1 = :%1").arg(column), QLatin1Char(':') + column, value};
}

Condition empty(const QString& column) {
    return {QStringLiteral("(%1 IS NULL OR %1 = '')").arg(column), {}, {}};
}

// A context dimension restricts the passes to the position's value or to rules that leave it empty.
Condition contextFilter(const QString& column, const QString& value, bool exact) {
    if (exact) {
        return {QStringLiteral(" AND %1 = :%1").arg(column), QLatin1Char(':') + column, value};
    }
    return {QStringLiteral("AND (%1 is null or %1 = '' )").arg(column), {}, {}};
}

void bindCondition(core::Query& q, const Condition& c) {
    if (!c.parameter.isEmpty()) {
        q.bind(c.parameter, c.value);
    }
}

// Whether some rule holds the position's value in the column, within the process filter when one
// is given.
bool someRuleNames(const QString& column, const QString& value, const Condition* process) {
    QStringList sql{QStringLiteral("SELECT COUNT(*) As Num_Regs"), QStringLiteral("  FROM YQ_FIN_MET_VALUAC"),
                    QStringLiteral(" WHERE ") + equalTo(column, value).sql};
    if (process != nullptr) {
        sql << process->sql;
    }
    core::Query q(database());
    q.prepare(sql.join(QLatin1Char('\n')));
    bindCondition(q, equalTo(column, value));
    if (process != nullptr) {
        bindCondition(q, *process);
    }
    q.exec();
    return q.next() && q.asInt64(QStringLiteral("Num_Regs")) != 0;
}

// Which key columns a pass asks equal to the position's values; the others it asks empty.
struct KeyPass {
    bool serie;
    bool instrumento;
    bool emisor;
    bool motivo;
};

constexpr std::array<KeyPass, 9> kPasses{{
    {true, true, true, true},
    {true, true, true, false},
    {false, true, true, true},
    {false, true, true, false},
    {false, false, true, true},
    {false, false, true, false},
    {false, true, false, false},
    {false, false, false, true},
    {false, false, false, false},
}};

struct Method {
    QString sTipo_Valuac;
    QString sFormula_Pte;
    double fBase_Precio = 0;
    QString sMon_Ind;
    QString sOrigen;
    QString sTasa_Base;
    QString sCodigo_Formula;
};

class MethodSearch {
  public:
    MethodSearch(const TRegistro_Valoriza_In& in, std::array<Condition, 4> context)
        : in_(in), context_(std::move(context)) {}

    // currency: the currency condition, or none at all for the last pass.
    bool pass(const KeyPass& keys, const Condition* currency, Method& found) const {
        std::vector<Condition> conditions{
            keys.serie ? equalTo(QStringLiteral("Serie"), in_.sSerie) : empty(QStringLiteral("Serie")),
            keys.instrumento ? equalTo(QStringLiteral("Instrumento"), in_.sInstrumento)
                             : empty(QStringLiteral("Instrumento")),
            keys.emisor ? equalTo(QStringLiteral("Emisor"), in_.sEmisor) : empty(QStringLiteral("Emisor")),
            keys.motivo ? equalTo(QStringLiteral("Motivo"), in_.Motivo_Operacion)
                        : empty(QStringLiteral("Motivo")),
        };
        if (currency != nullptr) {
            conditions.push_back(*currency);
        }
        QStringList sql{QStringLiteral("SELECT TIPO_VALUAC, FORMULA_PTE, BASE_PRECIO, MON_IND, ORIGEN,"
                                       " TASA_BASE_TABDESARR, CODIGO_FORMULA_TABDESARR"),
                        QStringLiteral("  FROM YQ_FIN_MET_VALUAC")};
        for (size_t i = 0; i < conditions.size(); ++i) {
            sql << (i == 0 ? QStringLiteral(" WHERE ") : QStringLiteral("   AND ")) + conditions[i].sql;
        }
        sql << QStringLiteral("   AND Fecha_Desde <= :Fecha")
            << QStringLiteral("   AND (Fecha_Hasta >= :Fecha_Vigencia OR Fecha_Hasta IS NULL)");
        for (const Condition& c : context_) {
            sql << c.sql;
        }

        core::Query q(database());
        q.prepare(sql.join(QLatin1Char('\n')));
        for (const Condition& c : conditions) {
            bindCondition(q, c);
        }
        q.bindDate(QStringLiteral(":Fecha"), in_.dFechaCalculo);
        q.bindDate(QStringLiteral(":Fecha_Vigencia"), in_.dFechaCalculo);
        for (const Condition& c : context_) {
            bindCondition(q, c);
        }
        q.exec();
        if (!q.next() || q.isNull(QStringLiteral("TIPO_VALUAC"))) {
            return false;
        }
        found.sTipo_Valuac = q.asString(QStringLiteral("TIPO_VALUAC"));
        found.sFormula_Pte = q.asString(QStringLiteral("FORMULA_PTE"));
        found.fBase_Precio = q.asDouble(QStringLiteral("BASE_PRECIO"));
        found.sMon_Ind = q.asString(QStringLiteral("MON_IND"));
        found.sOrigen = q.asString(QStringLiteral("ORIGEN"));
        found.sTasa_Base = q.asString(QStringLiteral("TASA_BASE_TABDESARR"));
        found.sCodigo_Formula = q.asString(QStringLiteral("CODIGO_FORMULA_TABDESARR"));
        return true;
    }

  private:
    const TRegistro_Valoriza_In& in_;
    std::array<Condition, 4> context_;  // country, portfolio, transaction, process
};

}  // namespace

void ValuationMethodRoutines::Busca_Valuacion(const TRegistro_Valoriza_In& Reg_Val_In, QString& sTipo_Valuac,
                                              QString& sFormula_Pte, double& fBase_Precio, QString& sMon_Ind,
                                              QString& sOrigen, QString& sTasa_Base, QString& sCodigo_Formula,
                                              bool& bValuacion) {
    bValuacion = true;
    const TRegistro_Valoriza_In& in = Reg_Val_In;

    const Condition process =
        contextFilter(QStringLiteral("Proceso"), in.Proceso_Valuacion,
                      someRuleNames(QStringLiteral("Proceso"), in.Proceso_Valuacion, nullptr));
    Condition transaction;
    Condition country;
    try {
        const bool named = someRuleNames(QStringLiteral("Transaccion"), in.Transaccion, &process);
        transaction = contextFilter(QStringLiteral("Transaccion"), in.Transaccion,
                                    named && !core::Trim(in.Transaccion).isEmpty());
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return;
    }
    const Condition portfolio = contextFilter(QStringLiteral("Cartera"), in.Cartera,
                                              someRuleNames(QStringLiteral("Cartera"), in.Cartera, &process));
    try {
        country = contextFilter(QStringLiteral("Pais"), in.Pais_Titulo,
                                someRuleNames(QStringLiteral("Pais"), in.Pais_Titulo, &process));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return;
    }

    const MethodSearch search(in, {country, portfolio, transaction, process});
    const std::array<Condition, 2> sweeps{equalTo(QStringLiteral("Moneda_Instrum"), in.sUnidadMonetaria),
                                          empty(QStringLiteral("Moneda_Instrum"))};
    Method found;
    const auto searchAll = [&]() {
        for (const Condition& currency : sweeps) {
            for (const KeyPass& keys : kPasses) {
                if (search.pass(keys, &currency, found)) {
                    return true;
                }
            }
        }
        return search.pass(KeyPass{false, false, false, false}, nullptr, found);
    };
    const bool ok = searchAll();
    if (!ok) {
        bValuacion = false;
        return;
    }
    sTipo_Valuac = found.sTipo_Valuac;
    sFormula_Pte = found.sFormula_Pte;
    fBase_Precio = found.fBase_Precio;
    sMon_Ind = found.sMon_Ind;
    sOrigen = found.sOrigen;
    sTasa_Base = found.sTasa_Base;
    sCodigo_Formula = found.sCodigo_Formula;
}

void ValuationMethodRoutines::Busca_Valuacion(const TRegistro_Valoriza_In& Reg_Val_In, QString& sTipo_Valuac,
                                              QString& sFormula_Pte, double& fBase_Precio, QString& sMon_Ind,
                                              QString& sOrigen, bool& bValuacion) {
    QString sTasa_Base;
    QString sCodigo_Formula;
    Busca_Valuacion(Reg_Val_In, sTipo_Valuac, sFormula_Pte, fBase_Precio, sMon_Ind, sOrigen, sTasa_Base,
                    sCodigo_Formula, bValuacion);
}
