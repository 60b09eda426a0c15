#include "cnsf/files/CnsfFileWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Settings.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "reports/export/ExportDataSet.h"
#include "reports/export/RPreview.h"
#include "reports/progress/TFrmMensajesProcesos.h"
#include "reports/progress/WindowProgress.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/shell/RunningForm.h"

namespace cnsf {

namespace {

TDateTime textDate(const QString& text) {
    TDateTime d = core::kNullDate;
    return core::TryStrToDate(text.trimmed(), d) ? d : core::kNullDate;
}

}  // namespace

CnsfFileWindow::CnsfFileWindow(const FileWindow& window, QWidget* parent) : QWidget(parent), window_(window) {
    setObjectName(window.objectName);
    setWindowTitle(window.caption);
    auto* layout = new QHBoxLayout(this);
    grid_ = new QGridLayout;
    layout->addLayout(grid_, 1);
    closing_.build(
        this, {QStringLiteral("Fecha de Cierre:"), "DEd_Fecha_Cierre", QString()},
        [this](const QString& label, QWidget* field, QWidget* button) { addRow(label, field, button); });
    DirectoryEdit1 = new QLineEdit(this);
    // Kept as typed: capitals would name another folder where paths are case-sensitive.
    DirectoryEdit1->setObjectName(QStringLiteral("DirectoryEdit1"));

    auto* buttons = new QVBoxLayout;
    const auto button = [&](QPushButton*& b, const char* name, const QString& text) {
        b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(b);
    };
    button(BtnGenerar, "BtnGenerar", QStringLiteral("&Generar"));
    button(Btn_Excel, "Btn_Excel", QStringLiteral("Excel"));
    Btn_Excel->setToolTip(QStringLiteral("Lleva a Excel último archivo generado."));
    button(BBtn_Salir, "BBtn_Salir", QStringLiteral("&Salir"));
    buttons->addStretch();
    layout->addLayout(buttons);

    connect(closing_.BtnBuscaFechaCierre, &QPushButton::clicked, this,
            &CnsfFileWindow::BtnBuscaFechaCierreClick);
    connect(BtnGenerar, &QPushButton::clicked, this, [this] { Btn_GenerarClick(); });
    connect(Btn_Excel, &QPushButton::clicked, this, &CnsfFileWindow::Btn_ExcelClick);
    connect(BBtn_Salir, &QPushButton::clicked, this, &QWidget::close);
}

void CnsfFileWindow::addRow(const QString& label, QWidget* field, QWidget* button) {
    const int row = grid_->rowCount();
    grid_->addWidget(new QLabel(label, this), row, 0);
    grid_->addWidget(field, row, 1);
    if (button)
        grid_->addWidget(button, row, 2);
}

void CnsfFileWindow::addFolderRow() {
    addRow(QStringLiteral("Carpeta Destino:"), DirectoryEdit1);
}

void CnsfFileWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shown_) {
        shown_ = true;
        FormActivate();
    }
}

void CnsfFileWindow::FormActivate() {
    DM_Global_Var().bError_Informe = false;
    const core::IniSettings settings(DM_Variables_Menu().sArchivo_Ini);
    const QString& s = window_.section;
    GaapClosing& closing = closing_.closing;
    closing.cierre = textDate(settings.readString(s, QStringLiteral("Fecha Cierre")));
    closing.anterior = textDate(settings.readString(s, QStringLiteral("Fecha Cierre Anterior")));
    closing.inicioAnterior = textDate(settings.readString(s, QStringLiteral("Fecha Inicio Cierre Anterior")));
    closing.tipoConversion = settings.readString(s, QStringLiteral("Tipo Conversion String"));
    closing.monedaConversion = settings.readString(s, QStringLiteral("Moneda Conversion")).trimmed();
    closing_.showDates();
    closing_.showConversion(settings.readString(s, QStringLiteral("Tipo Conversion")),
                            closing.monedaConversion);
    if (settings.valueExists(s, QStringLiteral("Directorio")))
        DirectoryEdit1->setText(settings.readString(s, QStringLiteral("Directorio")));
    try {
        restoreOwn(settings);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void CnsfFileWindow::BtnBuscaFechaCierreClick() {
    QString shown;
    if (!pickGaapClosing(closing_.closing, shown))
        return;
    closing_.showDates();
    closing_.showConversion(shown, closing_.closing.monedaConversion);
}

FileRunOutcome CnsfFileWindow::Btn_GenerarClick() {
    const session::RunningForm running(*this);
    if (!running)
        return FileRunOutcome::Declined;
    if (closing_.closing.cierre == core::kNullDate) {
        core::ui().error(window_.caption, QStringLiteral("Seleccione Fecha Proceso"));
        closing_.edFecha_Cierre->setFocus();
        return FileRunOutcome::Declined;
    }
    if (DirectoryEdit1->text().trimmed().isEmpty()) {
        core::ui().error(window_.caption, QStringLiteral("Seleccione Directorio destino"));
        DirectoryEdit1->setFocus();
        return FileRunOutcome::Declined;
    }
    try {
        core::IniSettings settings(DM_Variables_Menu().sArchivo_Ini);
        const QString& s = window_.section;
        settings.writeString(s, QStringLiteral("Fecha Cierre"), closing_.edFecha_Cierre->text());
        settings.writeString(s, QStringLiteral("Fecha Cierre Anterior"),
                             closing_.edFecha_Cierre_Anterior->text());
        settings.writeString(s, QStringLiteral("Fecha Inicio Cierre Anterior"),
                             closing_.edFecha_Inicio_Cierre_Anterior->text());
        settings.writeString(s, QStringLiteral("Tipo Conversion"), closing_.edTipo_Conversion->text());
        settings.writeString(s, QStringLiteral("Tipo Conversion String"), closing_.closing.tipoConversion);
        settings.writeString(s, QStringLiteral("Moneda Conversion"), closing_.edMoneda_Conversion->text());
        settings.writeString(s, QStringLiteral("Directorio"), DirectoryEdit1->text());
        saveOwn(settings);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return FileRunOutcome::Failed;
    }
    DM_Global_Var().bError_Informe = false;
    auto* ventana = new TFrmMensajesProcesos(this);
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    ventana->setWindowTitle(window_.caption);
    reports::ProcessWindowProgress progress(ventana);
    ventana->show();
    const FileRunOutcome outcome = run(progress);
    ventana->close();
    if (outcome != FileRunOutcome::Done)
        return outcome;
    core::ui().information(QStringLiteral("Generacion Archivos VAR"), QStringLiteral("Proceso Terminado"));
    reports::runShowingFailure(window_.caption, [this] { printRowErrors(window_.reportName); });
    return outcome;
}

void CnsfFileWindow::Btn_ExcelClick() {
    const session::RunningForm running(*this);
    if (!running)
        return;
    reports::runShowingFailure(window_.caption, [this] {
        reports::ExportQuery query{reports::ExportResult(window_.excelSelect, {}, {}), {}};
        RPreview().Genera_Excel_Qry(query, window_.excelTitle);
    });
}

}  // namespace cnsf
