#pragma once
// The small window every Argentine limit report shares: the limits process, one portfolio or the
// consolidated (company, portfolio) pairs, the process date, and the print button that reads the
// run's stored limit results and previews the report.

#include <QWidget>
#include <functional>
#include <optional>

#include "core/DateTime.h"
#include "core/db/Query.h"
#include "reports/preview/Report.h"

#include "core/QtForward.h"

namespace argentina::limits {

struct LimitReportInputs {
    QString proceso;
    QString cartera;  // "CONSOLIDA" with the consolidated pairs
    bool consolida = false;
    TDateTime fecha = 0;
};

// The report's rows restricted to the selection: one portfolio of the user's company, or any
// company and any portfolio of the pairs stored under the run id (each tested on its own).
struct SelectionFilter {
    QString sql;
    core::Params params;
};
// 'empresa' and 'cartera' name the columns; 'tag' tells the parameters of several filters apart.
SelectionFilter selectionFilter(const LimitReportInputs& inputs, const QString& empresa,
                                const QString& cartera, const QString& tag = {});

// The portfolios the window lists: by the user's profile (company or holding) or every one.
enum class PortfolioList { ByProfile, All };

// The report built over the inputs, or nothing when it stopped with its own message. Throws
// core::DbError.
using BuildReport = std::function<std::optional<reports::Report>(const LimitReportInputs&)>;

struct LimitReportKind {
    QString objectName;
    QString caption;
    QString processKey;  // the process parameters' key of the last process code
    PortfolioList portfolios = PortfolioList::ByProfile;
    BuildReport build;
};

// The SQL of a share of 'total', which joins 'params' as :total + tag; "0" when there is no total
// to share.
QString shareOf(const QString& sum, double total, core::Params& params, const QString& tag = {});
// A sum of the run's stored values: the first column of the first row, 0 for none or NULL. Throws
// core::DbError.
double sumOf(const QString& sql, const core::Params& params);
// The report's title: the text followed by the date.
QString titleAt(const QString& text, TDateTime fecha);

class LimitReportWindow : public QWidget {
    Q_OBJECT
  public:
    LimitReportWindow(const LimitReportKind& kind, QWidget* parent = nullptr);
    ~LimitReportWindow() override;

    QComboBox* Ed_Proceso = nullptr;
    QComboBox* Combo_Cartera = nullptr;
    QCheckBox* Chk_Carteras = nullptr;
    QLineEdit* Ed_Fecha = nullptr;
    QPushButton* BTN_Imprimir = nullptr;
    QPushButton* BTN_Salir = nullptr;

    void FormShow();
    void Chk_CarterasClick();
    // False when an input is missing (told) or the report stopped; a database error is shown.
    bool BTN_ImprimirClick();

    LimitReportInputs inputs() const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    LimitReportKind kind_;
    bool shown_ = false;
};

}  // namespace argentina::limits
