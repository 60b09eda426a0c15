#pragma once
// One insert-select into YQ_TEMP_LIMITE, written as the values of a position source: what each
// position column takes from the source, the source's FROM and WHERE text, and the bound values.
// The group-detail copies (alias d), PID and FECHA_CREACION are added here for every builder, in
// the table's column order, so no builder lists the 52 columns again.

#include <QString>
#include <QStringList>

#include "core/db/Query.h"
#include "limits/WorkingTables.h"

namespace limits {

// Text of a blank literal of n characters (the builders' fixed-width blanks compare as blank).
QString blanks(int n);

struct PositionValues {
    QString empresa = QStringLiteral("a.EMPRESA");
    QString cartera = QStringLiteral("a.CARTERA");
    QString transaccion, folioInterno, itemOmd, emisor, instrumento, serie, nemotecnico, monedaInstrum;
    QString tipoInstrum, valorNominal, saldoInsoluto, valorFinal, valorCpa, valorMdo, valorMix;
    QString clasifRiesgo, presencia, pais;
    QString monedaInforme = QStringLiteral("c.Moneda_Cartera");
    QString motivo, duration, fechaOperacion, fechaEmision, fechaVcto;
    QString tipoGrupo = QStringLiteral("' '");
    QString credencialDeudor, nombreDeudor;
    QString idCredito;  // empty: the column is not written
};

struct PositionSource {
    PositionValues values;
    QString fromWhere;  // "FROM ... WHERE ..." over alias a (the source), c (portfolio), d (group detail)
};

// The values of an equity holding: issuer, instrument, series, currency and country of its ticker
// (alias n, see tickerInForce), no operation, kind "R", outstanding 100, no rating, motive or dates.
PositionValues equityValues();
// Joins the ticker's version in force at :Fecha_Cierre as alias n on the source's ticker column.
QString tickerInForce(const QString& tickerColumn);
// The state of an equity ticker at :Fecha_Cierre: listed, unlisted or without any state row.
enum class TickerState { Unlisted, Listed, None };
// A condition (" AND ...") that the ticker of alias a is in that state.
QString tickerState(TickerState state);
// A condition that the transaction carries (or, with present false, does not carry) the implication.
QString implies(const QString& transaction, const QString& implication, bool present = true);

// "INSERT INTO YQ_TEMP_LIMITE (...) SELECT ... <fromWhere>"; with unionOf, several sources in one
// statement joined by " UNION " or " UNION ALL ".
QString positionInsert(const PositionSource& source);
QString positionInsert(const QList<PositionSource>& sources, const QString& unionOf);

// The run's portfolio and company lists as bound conditions on alias a, ready to be appended to
// a WHERE: " AND a.CARTERA IN (...) AND a.EMPRESA IN (...)".
struct RunLists {
    QStringList carteras;
    QStringList empresas;
    QString conditions(const QString& alias = QStringLiteral("a")) const;
    core::Params params() const;
};

}  // namespace limits
