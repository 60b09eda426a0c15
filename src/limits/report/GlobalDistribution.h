#pragma once
// The global distribution of investments at a closing date: the company's holdings of the B1 work
// table, file B6, the equity valuation and file B4, each placed in a node of a classification and
// under a backing strategy, converted to a presentation currency and filtered, kept under the run
// id in YQ_TMP_DISTGLOBAL_PASO2 (and its copy in _PASO1), then written as the distribution page.
//
// The run's statements touch only its own rows and the rows earlier days left behind, so runs of
// several users on one day keep apart. The build is one transaction: a database error anywhere in
// it rolls the whole build back and ends the run as failed, so no page is ever made of part of
// the holdings.

#include <QString>
#include <QStringList>
#include <optional>

#include "core/DateTime.h"
#include "limits/LimitsRun.h"
#include "limits/report/DistributionPage.h"

namespace limits::report {

struct DistributionInput {
    TDateTime dFecha_Cierre = 0;
    QString sCodigo_Objeto;  // classification of the page
    QString sMoneda;         // presentation currency
    Escala escala = Escala::Normal;
    // The values chosen for each ticked filter; nullopt when the filter is not ticked.
    std::optional<QStringList> carteras, instrumentos, emisores;
};

class GlobalDistribution {
  public:
    GlobalDistribution(double pid, QString empresa) : pid_(pid), empresa_(std::move(empresa)) {}

    // "&Resumen" from the exchange rate on: messages captioned caption. Done ends with "Informe
    // Finalizado"; Refused said why and touched nothing; Failed showed the database error.
    RunOutcome Resumen(const DistributionInput& in, const QString& caption);

    // The last run's rows are in the work tables (its build was committed), even when its page failed.
    bool rowsKept() const { return rowsKept_; }
    // The page the last run wrote; empty when none.
    const QString& pagePath() const { return pagePath_; }

    // "&Detalle": the run's rows with the codes of the limits of the process their holding counted
    // in, exported under "Distribucion Global". Database errors are shown.
    void Detalle(TDateTime dFecha_Cierre, const QString& sProceso);
    // The statement and values "&Detalle" exports.
    struct Statement {
        QString sql;
        core::Params params;
    };
    Statement detailStatement(TDateTime dFecha_Cierre, const QString& sProceso) const;

  private:
    bool exchangeRate(const DistributionInput& in, const QString& caption, double& rate);
    void cleanUp(TDateTime stamp);
    void build(const DistributionInput& in, double rate, TDateTime stamp);
    // The page written and opened; the file's error when it could not be written. Throws DbError.
    QString writePage(const DistributionInput& in);

    double pid_;
    QString empresa_;
    bool rowsKept_ = false;
    QString pagePath_;
};

}  // namespace limits::report
