#pragma once
// The file loads of the ROL identifiers, in one of two modes: "CARGAID" adds new identifiers,
// "BAJAID" sets the drop date of held ones. A file is taken whole or not at all: every line is
// checked, and the lines are committed together only when none had an error.

#include <QWidget>

#include "core/DateTime.h"
#include "core/db/MemTable.h"

#include "core/QtForward.h"

namespace real_estate {

class TFrm_CargaDetalleRol : public QWidget {
    Q_OBJECT
  public:
    // A new window of the mode, shown as an MDI child beside the calling window when it is one.
    static TFrm_CargaDetalleRol* Carga_Baja_Rol(const QString& sParametroRol, QWidget* from = nullptr);
    explicit TFrm_CargaDetalleRol(const QString& sParametroRol, QWidget* parent = nullptr);

    QLineEdit* FilenameEdit1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BTN_Abortar = nullptr;
    QPushButton* BtnErrores = nullptr;
    QPushButton* BtnTXT = nullptr;
    QPushButton* btnCC = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    const QString sParametroRol;
    bool bAbortar = false;
    core::MemTable T_Paradox;  // Modulo, Error

    // Runs once per line, before the line is read: a test's way of pressing "&Abortar" mid-run.
    std::function<void(int lineNumber)> beforeLine;

    void load();
    void showErrors();
    void writeTemplate();
    void Inserta_Errores(const QString& sModulo, const QString& sError);

    // The template lines of the mode, each value but the last of a line followed by the separator.
    QStringList templateLines(const QString& separator) const;

  private:
    bool loading() const { return sParametroRol == QLatin1String("CARGAID"); }
};

// A file's date by position: characters 1-2 the day, 4-5 the month, 7-10 the year; the null date
// when a part is no number or the date does not exist.
TDateTime positionalDate(const QString& field);

}  // namespace real_estate
