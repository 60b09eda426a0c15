#pragma once
// The SSN fixed-term deposits and deferred-payment cheques of a GAAP closing, and the deposits
// constituted in its period (the purchases of part 3 of class "PF"): the holdings of part 1 in the run's
// portfolios that the supervisor's instrument class marks "PF" (deposits) or "PAG" (cheques), with the
// supervisor's codes and the amounts in the report currency. Every problem of a holding is listed and the
// holding still stored with its replacement value, so that one run lists them all.

#include "argentina/ssn/DepositRows.h"
#include "argentina/ssn/SsnDataSetRun.h"
#include "core/db/Query.h"

namespace argentina::ssn {

// The issue rate with a comma whatever the locale, rounded to 3 decimals without trailing zeros,
// "0" after the comma for a whole rate: 5 gives "5,0", 5.1234 gives "5,123".
QString issueRateText(double rate);

class DepositClassifier {
  public:
    // Prepares the economic-group and acquisition-value reads. Throws core::DbError.
    DepositClassifier(const SsnInputs& inputs, generator::RunErrorList& errors);

    // False for a holding of another class (nothing to store). Throws core::DbError.
    bool plazoFijo(const GaapHoldingRow& holding, PlazoFijoRow& out);
    bool cheque(const GaapHoldingRow& holding, ChequeRow& out);
    // A purchase of part 3 that constituted a deposit.
    bool constitucion(const GaapHoldingRow& purchase, ConstitucionRow& out);

  private:
    // What both data sets take alike from a holding.
    struct Common {
        double rate = 0;
        QString clase;
        double grupo = 0;
        double libre = 1;
        double custodia = 0;
        QString afectacion;
        QString tasa;
        double financiero = 0;
    };
    // The rate and the class, which every holding of the closing needs; the rest only for 'clase'.
    bool common(const GaapHoldingRow& h, const QString& clase, Common& c);
    // A supervisor's code of at most 'width' characters; missing (an error only with a module) or
    // too long, its error row and an empty code.
    struct CodeRule {
        const char* proceso;
        const char* objeto;
        int width;
        QString missingModule;  // empty: no error, the internal code stands for itself
        QString missingWhat;
        QString longModule;
        QString longWhat;
    };
    QString limitedCode(const CodeRule& rule, const QString& codigo);
    QString equivalence(const QString& proceso, const QString& objeto, const QString& codigo,
                        bool& found) const;
    // 'amount' in 'from' as 'to' at the closing; 0, with the error listed, when no value exists.
    double convert(const QString& from, const QString& to, double amount, bool& ok);
    // The deposit's own columns that a holding and a constitution share.
    template <class Row>
    void depositColumns(const GaapHoldingRow& h, double rate, Row& r);
    QString tipoTasa(const GaapHoldingRow& h);
    // The item's extra datum, its error rows named by 'what' ("CDF", "codigo Cheque").
    QString extraDatum(const GaapHoldingRow& h, const QString& tipo, const QString& what, int width);

    SsnInputs inputs_;
    generator::RunErrorList& errors_;
    core::Query grupo_;
    core::Query adquisicion_;
};

// The data sets of a run: the holdings read, classified and inserted. Throws core::DbError.
void computePlazoFijo(const RunContext& context);
void computeCheques(const RunContext& context);
void computeConstituciones(const RunContext& context);

// The frame's values of the two windows.
const DataSetMember& plazoFijoMember();
const DataSetMember& chequeMember();
const DataSetMember& constitucionMember();

}  // namespace argentina::ssn
