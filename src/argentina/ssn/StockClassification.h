#pragma once
// The SSN stock: the run's work rows classified into the supervisor's codes, converted into the
// report currency and inserted into YQ_SSN_POSICION. Every problem of a row is listed and the row
// is still classified with the replacement value, so that one run lists them all; the run then
// fails as a whole.

#include <QHash>
#include <array>
#include <memory>
#include <utility>

#include "argentina/ssn/SsnDataSetRun.h"
#include "argentina/ssn/StockRows.h"
#include "argentina/ssn/StockWorkSet.h"
#include "core/db/LookupStatement.h"

namespace argentina::ssn {

// An operation item's key, as a financial datum names it.
struct FinancialKey {
    QString folio;
    double item = 0;
    QString transaccion;
    bool operator==(const FinancialKey&) const = default;
};
inline size_t qHash(const FinancialKey& key, size_t start = 0) {
    return qHashMulti(start, key.folio, key.item, key.transaccion);
}

// A holding's valuation types, as far as they depend on it within a run.
struct ValuationKey {
    QString cartera, serie, emisor, instrumento, motivo;
    bool fixedIncome = false;
    bool operator==(const ValuationKey&) const = default;
};
inline size_t qHash(const ValuationKey& key, size_t start = 0) {
    return qHashMulti(start, key.instrumento, key.serie, key.emisor, key.cartera, key.motivo, key.fixedIncome);
}

class StockClassifier {
  public:
    // Prepares the run's look-ups (economic group, purchase detail) once, stepped straight on SQLite on
    // the embedded database, and reads the items' financial data at once. Throws core::DbError.
    StockClassifier(const SsnInputs& inputs, const StockSwitches& switches, generator::RunErrorList& errors);

    // False for a row whose species is not reported ("PF", "PAG", "NO_SSN"). Throws DbError.
    bool classify(const StockWorkRow& work, StockRow& out);

  private:
    // The equivalences a row asks for, by process and object.
    enum Equivalent {
        kTipoEspecie,
        kCodigoSsn,
        kAfectacion,
        kValuacionInstrumento,
        kCotizacionNemotecnico,
        kCotizacionMetodo,
        kDisponibilidadNemotecnico,
        kDisponibilidadMotivo,
        kCustodia,
        kFinancieroNemotecnico,
        kFinancieroInstrumento,
        kEquivalents
    };
    QString equivalence(Equivalent which, const QString& codigo, bool& found);
    double factor(const QString& from, const QString& to);
    bool inEconomicGroup(const QString& empresa, const QString& emisor);
    QString financialDatum(const StockWorkRow& w);

    // One row's values its phases share: the work row, the row being classified, and what a
    // phase leaves for a later one.
    struct Classification {
        const StockWorkRow& w;
        StockRow& r;
        bool settled = false, fixedIncome = false;
        bool venta = false;          // a sale: unsettled, still held and in custody
        double factor = 0;           // 1 in the conversion currency as the report's
        double valorFinanciero = 0;  // in the instrument's conversion currency, until converted
        QString especie{}, tipoValuacion{}, metodo{}, cotizacion{};
    };
    // The phases of a row, in order: claves, especie (which may leave the row out), then kPhases.
    void claves(Classification& c);
    bool especie(Classification& c);
    void codigoSsn(Classification& c);
    void cantidades(Classification& c);
    void afectacion(Classification& c);
    void tipoValuacion(Classification& c);
    void cotizacion(Classification& c);
    void libreDisponibilidad(Classification& c);
    void grupoEconomico(Classification& c);
    void paseValorTecnico(Classification& c);
    void custodia(Classification& c);
    void financiero(Classification& c);
    void valorFinanciero(Classification& c);
    using Phase = void (StockClassifier::*)(Classification&);
    static const Phase kPhases[];

    SsnInputs inputs_;
    StockSwitches switches_;
    generator::RunErrorList& errors_;
    core::LookupStatement grupo_;
    core::LookupStatement compra_;
    QHash<FinancialKey, QString> financieros_;  // the items' "FINANCIERO" data in force at the closing
    // The group's answer by company and issuer: a run asks the same few pairs again and again.
    QHash<std::pair<QString, QString>, bool> enGrupo_;
    QString origenPrecio_;
    // The cache's answers, asked once a run: the rows repeat a few instruments, tickers and portfolios.
    struct Equivalence {
        QString code;
        bool found = false;
    };
    std::array<QHash<QString, Equivalence>, kEquivalents> equivalences_;
    struct Valuation {
        QString tipo, interno;
    };
    QHash<ValuationKey, Valuation> valuations_;
};

// The stock data set of a run: work set, classification, insert. Throws core::DbError.
void computeStock(const RunContext& context);

// The frame's values of the stock window.
const DataSetMember& stockMember();

}  // namespace argentina::ssn
