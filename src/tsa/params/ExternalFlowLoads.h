#pragma once
// The loads of the flows the adequacy test takes from outside the system: the liabilities of a
// process or scenario (every line checked, the refused ones listed, the accepted ones kept
// together) and the other assets (the first refused line ends the load and nothing changes).
// Both replace the flows of the code and date of the file's last line in one transaction, and only
// with a line of that code and date to store.

#include <QWidget>

#include "core/DateTime.h"
#include "core/db/MemTable.h"
#include "session/register/LoadRun.h"

#include "core/QtForward.h"

namespace tsa::params {

// The liability flow is consistent: original + expenses + adjustments - adjusted, at five
// decimals, is at most 0.00009 away from zero.
bool liabilityFlowBalances(double original, double gastos, double ajustes, double ajustado);

class FlowLoadWindow : public QWidget {
    Q_OBJECT
  public:
    QLineEdit* FilenameEdit = nullptr;
    QPushButton* BtnGenera = nullptr;
    QLabel* Lbl_Registro = nullptr;
    QLabel* Label1 = nullptr;
    QToolButton* btnCC = nullptr;

    double fCont_Grabados = 0;
    double fCont_Errores = 0;

    // "&Carga": the file read twice (its last line's code and date, then every line) and loaded.
    session::reg::LoadOutcome BtnGeneraClick();

  protected:
    struct Layout {
        QString table;
        QChar separator;
        int codeField = 0;  // fields from 0
        int dateField = 0;
        int fieldCount = 0;
        session::reg::LoadTransaction rule = session::reg::LoadTransaction::PerLine;
        // The load's template heading, passed over on a file's first line (none: every line is data).
        QStringList heading = {};
    };
    FlowLoadWindow(const QString& caption, const QString& formName, QWidget* parent);

    virtual Layout layout() const = 0;
    // Checks the line and inserts its row; the refusal's text otherwise.
    virtual QString loadLine(const session::reg::LoadLine& line, core::Database& db) = 0;
    virtual void beforeLines() {}
    // A refused line of a load whose rule lists them.
    virtual void lineRefused(int line, const QString& why) {
        Q_UNUSED(line);
        Q_UNUSED(why);
    }
    virtual void afterLoad(session::reg::LoadOutcome outcome) { Q_UNUSED(outcome); }
    // Just before a line's insert: the flows the file replaces go when the line is of their code and
    // date (the first such line only).
    void storing(const QString& codigo, TDateTime fecha, core::Database& db);
    QHBoxLayout* buttons_ = nullptr;

  private:
    static QString replacedKey(const QString& codigo, TDateTime fecha);
    session::reg::LoadRun* run_ = nullptr;
};

class TFrm_CargaDatosPasivos : public FlowLoadWindow {
    Q_OBJECT
  public:
    explicit TFrm_CargaDatosPasivos(QWidget* parent = nullptr);

    QPushButton* BtnErrores = nullptr;
    QPushButton* BtnTXT = nullptr;
    // Error, Nemotecnico, Emisor, Instrumento, Serie, Modulo, Modulo_Error.
    core::MemTable T_Paradox;

    void BtnErroresClick();
    void BtnTXTClick();

  protected:
    Layout layout() const override;
    QString loadLine(const session::reg::LoadLine& line, core::Database& db) override;
    void beforeLines() override;
    void lineRefused(int line, const QString& why) override;
    void afterLoad(session::reg::LoadOutcome outcome) override;
};

class TFrm_CargaDatosBienesRaices : public FlowLoadWindow {
    Q_OBJECT
  public:
    explicit TFrm_CargaDatosBienesRaices(QWidget* parent = nullptr);

  protected:
    Layout layout() const override;
    QString loadLine(const session::reg::LoadLine& line, core::Database& db) override;
};

}  // namespace tsa::params
