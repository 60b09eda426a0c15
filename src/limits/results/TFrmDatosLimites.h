#pragma once
// "Valores de Limites": the stored outcomes of one limits run (upper list, negative margins in red,
// narrowed by limit type) and the holdings behind the current outcome (lower list, narrowed by the
// user's filters), with the holdings report and the reports and workbooks of the group "Excel".
// It keeps no process parameters of its own: every selection reads them again from the limits
// calculation form that opened it, except the closing date, taken once when it is shown.

#include <QPointer>
#include <QWidget>
#include <array>

#include "core/DateTime.h"
#include "core/db/MemTable.h"
#include "limits/results/LimitResultReports.h"
#include "limits/results/ResultsContext.h"
#include "session/register/RowColumns.h"

#include "core/QtForward.h"
class TFrmCalculoLimites;

namespace session {
class HoldingFilters;
}

namespace limits {

class ResultGridModel;
struct HoldingFilter;

class TFrmDatosLimites : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmDatosLimites(TFrmCalculoLimites& calculo, QWidget* parent = nullptr);
    ~TFrmDatosLimites() override;

    QComboBox* Ed_TipoLimite = nullptr;
    QCheckBox* Chk_TipoLimites = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QTableView* Grid_Limite = nullptr;
    session::HoldingFilters* Filtros = nullptr;  // edEmisor, edInstrumento, edSerie, edNemotecnico, edMoneda
    QComboBox* edClasificacion = nullptr;
    QCheckBox* Chk_Clasif = nullptr;
    QPushButton* BTN_Seleccionar = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BTN_Imprimir = nullptr;
    QGroupBox* Group_Excel = nullptr;
    // In the order of ReportChoice's members.
    std::array<QCheckBox*, 11> Chk_Excel{};
    QCheckBox* Chk_MarcarTodo = nullptr;
    QTableView* Grid_Limite_Det = nullptr;
    QPushButton* BTN_Salir = nullptr;

    TDateTime dFecha_Proceso = 0;
    bool bSBS = false;
    bool bImprimir = false;  // a report walks the upper list: its moves do not reselect the lower list

    core::MemTable Qry_Limite;
    core::MemTable Qry_Limite_Det;
    ResultGridModel* upperModel() const { return upperModel_; }
    ResultGridModel* lowerModel() const { return lowerModel_; }

    // What the window does when it is shown: its lists, its context, both selections.
    void FormShow();
    // The upper list again, limit-type filter applied; false after a database error (shown).
    bool selectUpper();
    // The lower list for the current upper row and the ticked filters; false after a database
    // error (shown; the list stays empty).
    bool selectLower();
    void BitBtn2Click();          // limit-type filter
    void BitBtn1Click();          // holdings report
    void BTN_ImprimirClick();     // reports and workbooks of the group "Excel"

    ResultsContext context() const;
    HoldingFilter filter() const;
    ReportChoice reportChoice() const;
    int currentUpperRow() const;  // table row of the upper list's current row; -1 when none

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void moveUpperToFirst();

    QPointer<TFrmCalculoLimites> calculo_;
    ResultGridModel* upperModel_ = nullptr;
    ResultGridModel* lowerModel_ = nullptr;
    bool shown_ = false;
    session::reg::FilteredSql lastLower_;  // the lower list's statement as last selected
    bool settingRows_ = false;  // the upper list is being refilled: its row moves select nothing
};

}  // namespace limits
