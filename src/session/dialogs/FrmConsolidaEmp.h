#pragma once
// "Selección de Carteras": the choice of the (company, portfolio) pairs of a consolidated run.
// The pairs offered follow the profile's consolidation level (CONSOLIDA of YQ_SYS_PERFIL): no
// profile row or "EMPRESA", the company's portfolios; "HOLDING", the portfolios of every company
// of the company's holding. The pairs kept in the settings file for the company start chosen.
// Accepting with at least one pair replaces the run id's rows of YQ_SYS_PARAM_EMPRESA by the
// chosen pairs and keeps them in the settings file for next time.

#include <QStringList>

#include "session/dialogs/TwoListPicker.h"

class TFrmConsolidaEmpresa : public session::TwoListDialog {
    Q_OBJECT
  public:
    explicit TFrmConsolidaEmpresa(QWidget* parent = nullptr);
};

namespace session {

struct CompanyPortfolio {
    QString empresa;
    QString cartera;

    QString text() const;                              // "EMP - CART"
    static CompanyPortfolio fromText(const QString&);  // blank parts when the text is no pair
    bool operator==(const CompanyPortfolio&) const = default;
};

// The pairs the profile may consolidate, ordered by company and portfolio. A level that is not
// defined, or a holding level for a company in no holding, is told to the user and gives nothing.
bool consolidationPairs(const QString& sPerfil, const QString& sEmpresa, QList<CompanyPortfolio>& pairs);

// The pairs kept in the settings file for the company (section "Parametros Empresa " + company,
// else "Parametros Empresa"); none without a settings file.
QList<CompanyPortfolio> savedConsolidationPairs(const QString& sEmpresa);
void saveConsolidationPairs(const QString& sEmpresa, const QList<CompanyPortfolio>& pairs);

// The run id's rows of YQ_SYS_PARAM_EMPRESA, replaced in one transaction / read back.
void storeRunPairs(const QList<CompanyPortfolio>& pairs);
QList<CompanyPortfolio> runPairs();

}  // namespace session

namespace FrmConsolidaEmp {

bool ParametrosEmpresas(const QString& sPerfil, const QString& sEmpresa);
void ParametrosEmpresas(const QString& sPerfil, const QString& sEmpresa, bool& ok);

}  // namespace FrmConsolidaEmp
