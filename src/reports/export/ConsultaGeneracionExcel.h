#pragma once
// The question before a large result is exported: straight to the spreadsheet (an HTML sheet) or
// to a separated-text file, and whether to keep asking.

#include <QDialog>
#include <QString>

#include "core/QtForward.h"

namespace ConsultaGeneracionExcel {

// True: HTML-as-Excel; false: separated text. bConsulta gets the state of "Siempre consultar cuando
// suceda esto"; bSalir is true when the user closed the question without answering (result false).
// The program shows TfrmConsultaGeneraExcel; under another Ui (tests, headless runs) the question
// goes through core::ui(): a choice between the two buttons (-1 closes), then, unless the company
// carries the implication "EXCEL", the question "Siempre consultar cuando suceda esto".
bool Consulta_Genera_Excel(int xMaxRegs, bool& bConsulta, bool& bSalir);

}  // namespace ConsultaGeneracionExcel

class TfrmConsultaGeneraExcel : public QDialog {
    Q_OBJECT

  public:
    // Result codes of exec(): QDialog::Rejected is the close box.
    enum Answer { Directo = 10, Texto = 11 };

    explicit TfrmConsultaGeneraExcel(int maxRegs, QWidget* parent = nullptr);

    bool siempreConsultar() const;
    QCheckBox* checkBox() const { return chkConsulta_; }
    QPlainTextEdit* memo() const { return memo_; }
    QPushButton* directButton() const { return btnDirecto_; }
    QPushButton* textButton() const { return btnTexto_; }

    // The lines of the memo for this record limit.
    static QString memoText(int maxRegs);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    QPlainTextEdit* memo_;
    QPushButton* btnDirecto_;
    QPushButton* btnTexto_;
    QCheckBox* chkConsulta_;
    int maxRegs_;
};
