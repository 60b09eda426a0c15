#pragma once
// The frame of the step-coded loads of the issuer master data: a separated file read line by line,
// each line's checks run in step order (the first failing step lists the line as "Error <step> al
// procesar registro Nº <n> : <message>") and a good line's delete and insert written together;
// the counts at the end and the error report.
//
// The run is the register kit's load loop, each line its own transaction: the lines already
// written stay; a database error ends the run as failed.

#include <QDialog>
#include <QStringList>
#include <optional>

#include "core/DateTime.h"
#include "core/db/MemTable.h"

#include "core/QtForward.h"

namespace core {
class Database;
}

namespace master_data {

class StepLoadWindow : public QDialog {
    Q_OBJECT
  public:
    QLineEdit* FilenameEdit1 = nullptr;
    QPushButton* Btn_Buscar_Archivo = nullptr;
    QPushButton* Btn_Carga = nullptr;
    QPushButton* Btn_Errores = nullptr;
    QPushButton* btnCC = nullptr;
    QLabel* Lbl_Proceso = nullptr;
    QLabel* Label2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* Mensajes = nullptr;

    core::MemTable T_Errores;
    double fCont_Grabados = 0;
    double fCont_Errores = 0;

    void load();
    void showErrors();

    struct StepError {
        int step = 0;
        QString message;
    };

  protected:
    StepLoadWindow(const QString& caption, const QString& objectName, QWidget* parent);

    // The line's checks in step order and, when they pass, its write; the first failing step.
    virtual std::optional<StepError> loadLine(const QStringList& fields, core::Database& db) = 0;
    virtual QString statusText() const = 0;
    virtual QString modulo() const = 0;
    virtual QString errorTitle() const = 0;
    // The fields a line has at least (blanks added).
    int fieldCount = 0;
};

// A date of a load file in the session's short format; nothing for any other text.
std::optional<TDateTime> loadFileDate(const QString& field);

}  // namespace master_data
