#pragma once
// "Selección de Carteras": the choice of the (company, portfolio) pairs of a consolidated run.
// The pairs offered follow the profile's consolidation level (CONSOLIDA of YQ_SYS_PERFIL): no
// profile row or "EMPRESA", the company's portfolios; "HOLDING", the portfolios of every company
// of the company's holding. The pairs kept in the settings file for the company start chosen.
// Accepting with at least one pair replaces the run id's rows of YQ_SYS_PARAM_EMPRESA by the
// chosen pairs and keeps them in the settings file for next time.
//
// The user may also choose through a portfolio classification: picking a node of a classification
// of portfolios chooses the offered pairs whose portfolio is classified under it. A choice made that
// way stores one more row under the run id, (classification code, first 10 characters of the node's
// description), and leaves the classification code in DM_Variables_Menu().sGrupo_Cartera.

#include <QStringList>

#include "session/dialogs/TwoListPicker.h"

#include "core/QtForward.h"

class TFrmConsolidaEmpresa : public session::TwoListDialog {
    Q_OBJECT
  public:
    explicit TFrmConsolidaEmpresa(QWidget* parent = nullptr);

    QComboBox* Cbo_Clasificacion = nullptr;  // first item empty: no classification
    QComboBox* Cbo_Nodo = nullptr;           // the classification's nodes; item data: the node

    // The classification and node chosen; an empty code when none.
    QString classification() const;
    double node() const;
    QString nodeDescription() const;

  private:
    void fillNodes();
    void chooseNode();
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

// Classifications of portfolios (YQ_SYS_CLASIF_OBJ, object "CARTERA"), their nodes
// (YQ_SYS_EST_CLA) and the portfolios classified under a node.
QStringList portfolioClassifications();
QList<QPair<double, QString>> classificationNodes(const QString& sCodigo_Clasif);
QStringList portfoliosUnderNode(const QString& sCodigo_Clasif, double fNodo);

// The run id's rows of YQ_SYS_PARAM_EMPRESA, replaced in one transaction / read back.
void storeRunPairs(const QList<CompanyPortfolio>& pairs);
QList<CompanyPortfolio> runPairs();

}  // namespace session

namespace FrmConsolidaEmp {

bool ParametrosEmpresas(const QString& sPerfil, const QString& sEmpresa);
void ParametrosEmpresas(const QString& sPerfil, const QString& sEmpresa, bool& ok);

// The portfolio box of a window follows its "Consolida" tick: ticked, the user's portfolios are
// chosen (under the run id) and the box shows "CONSOLIDA", disabled; a choice not made removes the
// tick. Unticked, the box is emptied and enabled. A database error is shown.
void ConsolidaClick(QCheckBox* consolida, QComboBox* cartera);

}  // namespace FrmConsolidaEmp
