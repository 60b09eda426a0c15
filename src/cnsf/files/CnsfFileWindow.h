#pragma once
// The window of a CNSF file: the GAAP closing picked among the D-PART1 closings, the output
// folder, "&Generar", the Excel export of the last run's table and "&Salir". The inputs are kept
// in a section of the settings file. A file's window adds its own inputs and its run.

#include <QWidget>

#include "cnsf/files/CnsfRun.h"
#include "generator/GaapClosingPanel.h"

#include "core/QtForward.h"

namespace core {
class IniSettings;
class Progress;
}  // namespace core

namespace cnsf {

struct FileWindow {
    QString objectName;
    QString caption;
    QString section;     // of the settings file
    QString reportName;  // of the error report
    QString excelTitle;
    QString excelSelect;  // the last run's rows
};

class CnsfFileWindow : public QWidget {
    Q_OBJECT
  public:
    QLineEdit* DirectoryEdit1 = nullptr;
    QPushButton* BtnGenerar = nullptr;
    QPushButton* Btn_Excel = nullptr;
    QPushButton* BBtn_Salir = nullptr;

    void FormActivate();
    void BtnBuscaFechaCierreClick();
    // The checks, the inputs kept, the run, "Proceso Terminado" and the error report.
    FileRunOutcome Btn_GenerarClick();
    void Btn_ExcelClick();

    const GaapClosing& closing() const { return closing_.closing; }
    // The closing's rows: its fields (the date's named DEd_Fecha_Cierre) and the picker's button.
    const generator::GaapClosingPanel& closingPanel() const { return closing_; }

  protected:
    CnsfFileWindow(const FileWindow& window, QWidget* parent);

    // The file's own rows of inputs, in screen order, between the closing and the folder.
    void addRow(const QString& label, QWidget* field, QWidget* button = nullptr);
    void addFolderRow();

    virtual void restoreOwn(const core::IniSettings& settings) { Q_UNUSED(settings); }
    virtual void saveOwn(core::IniSettings& settings) { Q_UNUSED(settings); }
    virtual FileRunOutcome run(core::Progress& progress) = 0;

    void showEvent(QShowEvent* event) override;

  private:
    FileWindow window_;
    generator::GaapClosingPanel closing_;
    QGridLayout* grid_ = nullptr;
    bool shown_ = false;
};

}  // namespace cnsf
