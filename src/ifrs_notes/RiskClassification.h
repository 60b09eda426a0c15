#pragma once
// The risk classification of a portfolio's holdings at a closing date (or of the run's consolidated
// portfolios): the ratings found title up to 24 amount columns, the equity holdings are rated and
// kept in YQ_TMP_RIESGO_RV, and each (portfolio, instrument, rating) group of the run becomes a row
// of TableTmp with its amount in the rating's column, or in No_Credits when unrated. The flows by
// bracket of YQ_CL_RIESGO_ADIC are added as unrated amounts when asked for.

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "core/DateTime.h"
#include "core/Progress.h"
#include "core/db/MemTable.h"
#include "ifrs_notes/NoteWorkbook.h"

namespace ifrs_notes {

constexpr int kRiskColumns = 24;

// A filter applies only while its box is ticked, as a LIKE pattern.
struct RiskFilter {
    bool on = false;
    QString pattern;
};

struct RiskInputs {
    TDateTime closing = 0;
    QString company;  // the user's company
    QString cartera;  // the portfolio's text ("CONSOLIDA" in a consolidated run)
    bool consolidated = false;
    RiskFilter emisor, instrumento, nemotecnico, moneda;
    bool datosAdicionales = false;
};

// The titles of the amount columns and the number of ratings found plus one; they stay from one
// run to the next, so a run that finds fewer ratings leaves the later titles of an earlier one.
struct RiskTitles {
    std::array<QString, kRiskColumns> Titulo_Valor;
    int ImaxClasif = 0;
};
RiskTitles& riskTitles();

class RiskClassification {
  public:
    explicit RiskClassification(const RiskInputs& inputs);

    // A consolidated run needs the run's (company, portfolio) pairs.
    bool consolidatedPairsMissing() const;
    // The distinct ratings of the run's holdings, in order. Throws core::DbError.
    QStringList ratings() const;
    // Titles the columns with the ratings (the first 24).
    static void titleColumns(const QStringList& ratings);

    // Rates the equity holdings into YQ_TMP_RIESGO_RV, in one transaction with the delete of the
    // date's rows, and fills TableTmp. Throws core::DbError; a failed run leaves the table as it was.
    // False when the user stopped it: the stored rows stay as they were.
    bool run(core::Progress* progress = nullptr);

    // The grid: TableTmp summed by instrument, in the unit.
    static core::MemTable instruments(const core::MemTable& tableTmp, AmountUnit unit);
    // One line per holding, amounts in the unit. Throws core::DbError.
    core::MemTable detail(AmountUnit unit) const;
    // Percentages of the total of the 12 rating columns of the part (0: 1-12, 1: 13-24), then the
    // unrated and the total; all 0 when the total is 0.
    static std::vector<double> percentages(const core::MemTable& tableTmp, int part);

    core::MemTable TableTmp;

  private:
    bool storeEquityRatings(core::Progress* progress);
    void placeRatings();
    void appendRow(const QString& instrumento, const std::array<double, kRiskColumns>& valores,
                   double noCredits);

    RiskInputs in_;
};

}  // namespace ifrs_notes
