#pragma once
// What the notes that place positions in a classification share: the run id and the run's
// portfolios as a bound list, the supervisor's valuation code of a position, the issuer's country
// and type, the equivalent instrument, the node of an element in a classification, the amounts in
// the run's unit, the fixed-income positions of YQ_RES_MERCADO copied into a note's work table and
// the matured recognition bonds not yet collected.

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "caches/B1IdentityCaches.h"
#include "core/db/InList.h"
#include "core/db/Query.h"
#include "ifrs_notes/NoteForm.h"

namespace ifrs_notes {

core::Query preparedQuery(const QString& sql);

// The Cod_Motivo of the row of table (YQ_TRA_OMD_MOTIVO or YQ_TRA_OMD_MOTIVO_OMD) in force at the
// date for the operation item of alias a: the latest Fecha_Desde not after the date whose
// Fecha_Hasta is not before it or open. A bound date goes in under two names (sameDate), as each
// placeholder is bound once.
QString motiveInForce(const QString& table, const QString& date, const QString& sameDate = {});

// Empties the note's work tables of the user's company and deletes its result rows of the date.
void deleteNoteRows(const NoteRun& run, const QStringList& workTables, const QString& resultTable);

// A position as a note's result row names it.
struct PlacedPosition {
    QString folio, transaccion, instrumento, equivalente, nemotecnico, cartera, emisor, serie, motivo;
    double item = 0;
    double nodo = 0;
};

// A matured recognition bond held by the run's portfolios.
struct MaturedBond : PlacedPosition {
    QString empresa, moneda;
    double nominal = 0, tasa = 0;
    TDateTime vencimiento = 0;
    TDateTime operacion = 0;
};

// How a note reads the matured recognition bonds.
struct MaturedBondQuery {
    bool excludeRepos = true;          // operations of the implication 'PACTO' left out
    bool userCompanyOnly = false;      // b.Empresa = the user's company after the portfolio condition
    bool treasuryCollections = false;  // collections read from YQ_TES_EGRING in place of the extra data
};

// A fixed-income copy of YQ_RES_MERCADO into a note's work table.
struct MarketRowsCopy {
    QString insertHead;     // "INSERT INTO <table> (<columns>) "
    QString columns;        // the select list after ":pid, ", values excluded
    QString values;         // ", a.Valor_Pte_MC_Cpa, a.Valor_Pte_MC_Mdo, ..." with the values first
    QString negatedValues;  // the same with both values negated
    bool excludeRepos = true;
};

class PositionPlacement {
  public:
    PositionPlacement(const NoteRun& run, const QString& motivo);

  protected:
    bool cancelled() const { return run_.progress->cancelled(); }

    // Places the rows in turn with the run's progress; a stop asked for is honoured between rows.
    template <class Row, class Place>
    void placeEach(const std::vector<Row>& rows, Place place) {
        run_.progress->start(QStringLiteral(" "), int(rows.size()));
        int done = 0;
        for (const Row& row : rows) {
            if (cancelled())
                return;
            run_.progress->setRecord(++done);
            place(row);
        }
    }

    // Loads the valuation methods and issuer types of the closing date, rebuilds the run's
    // fixed-income items after re-allocations (purchases only; derivatives too unless withoutDerivatives)
    // and runs the steps in turn. A stop asked for is honoured between the steps, leaving the items
    // for the caller's rollback. Items matured before the closing date stay: a recognition bond
    // not collected is still held.
    void runSteps(bool withoutDerivatives, const std::vector<std::function<void()>>& steps);

    QString valuation(const QString& empresa, const QString& cartera, const QString& emisor,
                      const QString& instrumento, const QString& serie, const QString& motivo) const;
    QString paisEmisor(const QString& emisor) const;
    QString tipoEmisor(const QString& emisor);
    QString equivalente(const QString& instrumento, const QString& tipo, const QString& pais,
                        const QString& emisor, const QString& serie);
    // The node of a local share of a foreign-held company (its newest 'PART-EXT' price on or before
    // the closing date above 60) through its B5 code, and that code; false when that way does not
    // place it.
    bool nodoB5(const QString& nemotecnico, const QString& instrumento, const QString& pais, double& nodo,
                QString& equivalente) const;
    // The node of the element in the classification; false when it is not placed there.
    static bool nodo(const QString& objeto, const QString& clasif, const QString& elemento, double& nodo);

    // Said once per run of one instrument.
    void errorOncePerInstrument(const QString& instrumento, const QString& modulo, const QString& texto);
    void noClasificado(const QString& reportName, const QString& equiv, const QString& instrumento,
                       const QString& suffix = QString());

    // Binds :fecha, :empresa, :clasif and the position's names (:folio, :item, :transaccion,
    // :instrumento, :equiv, :nemo, :cartera, :emisor, :serie, :motivo, :nodo), trimmed.
    void bindPlaced(core::Query& q, const PlacedPosition& p) const;

    // Divided and rounded by the national currency's rule for "Millones" and "Miles".
    double unidades(double valor) const;

    // The bond's value at maturity of the nominal not sold by the closing date, rounded by its
    // operation currency's rule; none when the valuation fails (its module and message go to the
    // run's error list).
    std::optional<double> recognitionBondValue(const MaturedBond& bond) const;
    std::vector<MaturedBond> maturedBonds(const MaturedBondQuery& how);
    // The rows of the date held in the run's portfolios by the user's company whose transaction is a
    // purchase, less the motive left out; then, unless ('SUPERB1','EFECTEQUIV') exists, the deposits
    // maturing within 90 days again with their values negated, as they are cash equivalents.
    void copyMarketRows(const MarketRowsCopy& copy);
    void bindPortfolios(core::Query& q) const { q.bindAll(carteras_.params); }

    const NoteRun& run_;
    QString motivo_;
    qint64 pid_ = 0;
    core::InList carteras_;
    QString moneda_;
    QString recordado_;
    B1IdentityCaches identidades_;
};

}  // namespace ifrs_notes
