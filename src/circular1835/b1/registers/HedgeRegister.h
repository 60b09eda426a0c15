#pragma once
// The hedged operations register (YQ_TRA_OMD_COBERTURA): which operation item of the portfolio is
// hedged by which derivative item, and the pair's matched-asset code. Statements run on the
// program's connection and throw core::DbError.

#include <QList>
#include <QString>
#include <optional>

namespace core {
class Database;
}

namespace circular1835 {

struct HedgeSide {
    QString cartera;
    QString folio;  // number form
    double item = 0;
    QString emisor;
    QString nemotecnico;
    QString moneda;
};

struct HedgePair {
    QString empresa;
    HedgeSide ori;  // the hedged item
    HedgeSide cob;  // the hedging item
    QString activoCalce;
};

// The filters of one side; only the ticked ones apply.
struct HedgeSideFilter {
    QString cartera;  // blank: any
    bool consolida = false;  // the portfolios chosen for the run instead of cartera
    bool byFolio = false;
    QString folio;
    double item = 0;
    bool byEmisor = false;
    QString emisor;  // LIKE patterns: the user may type wildcards
    bool byNemotecnico = false;
    QString nemotecnico;
    bool byMoneda = false;
    QString moneda;
};

struct HedgeFilter {
    HedgeSideFilter ori;
    HedgeSideFilter cob;
};

// The company's pairs that pass the filters; pid is the run whose consolidated portfolios apply.
QList<HedgePair> selectHedges(const QString& empresa, const HedgeFilter& filter, qint64 pid);

void insertHedge(core::Database& db, const HedgePair& pair);
// Deletes every row of the pair's identity (company, both portfolios, folios and items).
void deleteHedge(core::Database& db, const HedgePair& pair);
// Replaces the stored pair old by pair in one transaction: a failure leaves old in place.
void replaceHedge(core::Database& db, const HedgePair& old, const HedgePair& pair);

// Issuer, ticker and instrument currency of an operation item of the portfolio; nothing when the
// portfolio holds no such item.
std::optional<HedgeSide> operationItem(const QString& cartera, const QString& folio, double item);

}  // namespace circular1835
