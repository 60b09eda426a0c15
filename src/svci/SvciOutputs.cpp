#include "svci/SvciOutputs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <memory>

#include "core/Progress.h"
#include "core/Ui.h"
#include "core/db/InList.h"
#include "investments/DM_ComunInversiones.h"
#include "mutual_runs/MutualForm.h"
#include "reports/export/ExportDataSet.h"
#include "reports/export/ExportFailures.h"
#include "reports/export/RPreview.h"
#include "session/DM_Variables_Menu.h"
#include "svci/SvciService.h"

namespace svci {

namespace {

// The send's own window, modal over the application while a call waits, and the form's record
// line counting the documents sent. The window exists only while a call waits: made earlier, Qt
// would show it by itself after its minimum duration, over the save dialog that comes before the
// call. Closing it in any way (its button, Esc, the title bar) cancels the call.
class SendProgress : public core::Progress {
  public:
    explicit SendProgress(mutual_runs::MutualForm& form) : form_(form) {}
    void start(const QString& text, int recordTotal) override {
        dialogo_ = std::make_unique<QProgressDialog>(&form_);
        dialogo_->setObjectName(QStringLiteral("SendProgress"));
        dialogo_->setWindowTitle(form_.windowTitle());
        dialogo_->setCancelButtonText(QStringLiteral("Cancelar"));
        dialogo_->setWindowModality(Qt::ApplicationModal);
        dialogo_->setAutoClose(false);
        dialogo_->setAutoReset(false);
        dialogo_->setMinimumDuration(0);
        // Esc and the title bar reject the dialog, which only hides it.
        QObject::connect(dialogo_.get(), &QDialog::rejected, dialogo_.get(), &QProgressDialog::cancel);
        dialogo_->setLabelText(text);
        dialogo_->setRange(0, qMax(1, recordTotal));
        form_.ProgressBar->setRange(0, qMax(1, recordTotal));
        form_.Lbl_registro->setText(QStringLiteral("Enviando :"));
        dialogo_->show();
    }
    void setRecord(int done) override {
        if (dialogo_)
            dialogo_->setValue(done);
        form_.ProgressBar->setValue(done);
        form_.Lbl_Total->setText(QString::number(done) + QStringLiteral("/") +
                                 QString::number(form_.ProgressBar->maximum()));
    }
    void setText(const QString& text) override {
        if (dialogo_)
            dialogo_->setLabelText(text);
    }
    void setDays(TDateTime, TDateTime, TDateTime) override {}
    bool cancelled() const override { return dialogo_ && dialogo_->wasCanceled(); }
    void cancel() override {
        if (dialogo_)
            dialogo_->cancel();
    }
    void finish() override { dialogo_.reset(); }

  private:
    mutual_runs::MutualForm& form_;
    std::unique_ptr<QProgressDialog> dialogo_;
};

}  // namespace

std::optional<QStringList> windowPortfolios(mutual_runs::MutualForm& form) {
    if (form.CheckBoxConsolida && form.CheckBoxConsolida->isChecked())
        return DM_ComunInversiones().Carteras();
    const QString cartera = form.Combo_Cartera->currentText().trimmed();
    if (cartera.isEmpty()) {
        core::ui().warning(form.windowTitle(), QStringLiteral("Debe Seleccionar una Cartera Válida"));
        form.Combo_Cartera->setFocus();
        return std::nullopt;
    }
    return QStringList{cartera};
}

void exportFromWindow(mutual_runs::MutualForm& form, TDateTime fecha, const Exporter& exporter,
                      bool porCarteras) {
    const std::optional<QStringList> carteras = porCarteras ? windowPortfolios(form) : QStringList();
    if (!carteras)
        return;
    const QString caption = form.windowTitle();
    reports::runShowingFailure(caption, [&] {
        const bool formatoSvci =
            core::ui().question(caption, QStringLiteral("¿Obtener Formato SVCI?"), false);
        // The shared export shows a file it cannot write itself; no success after it.
        const int failuresBefore = reports::exportWriteFailures();
        exporter(fecha, formatoSvci, *carteras);
        if (reports::exportWriteFailures() == failuresBefore)
            core::ui().information(caption, QStringLiteral("Archivo Generado"));
    });
}

SendEnd sendFromWindow(mutual_runs::MutualForm& form, const DataSet& set, TDateTime fecha) {
    const std::optional<QStringList> carteras = set.porTipoFondo ? windowPortfolios(form) : QStringList();
    if (!carteras)
        return SendEnd::Detenido;
    SendProgress espera(form);
    SendInputs in;
    in.caption = form.windowTitle();
    in.fecha = fecha;
    in.carpeta = form.DirectoryEdit1 ? form.DirectoryEdit1->text().trimmed() : QString();
    in.servidor = serverAddress();
    in.segundos = serviceTimeout();
    in.carteras = *carteras;
    in.espera = &espera;
    const SendEnd fin = sendDocuments(set, in);
    espera.finish();
    return fin;
}

void exportRows(const QString& tabla, const QString& columnasSvci, bool formatoSvci, bool porCarteras,
                const QStringList& carteras, TDateTime fecha, const QString& titulo,
                const QString& agrupacion) {
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario.trimmed();
    QString sql = QStringLiteral("SELECT ") + (formatoSvci ? columnasSvci : QStringLiteral("a.*")) +
                  QStringLiteral(" FROM ") + tabla +
                  QStringLiteral(
                      " a JOIN YQ_SYS_IDENTIDAD b ON b.Codigo_Identidad = a.Empresa"
                      " WHERE a.FECHA_PROCESO = :Fecha AND a.Empresa = :Empresa");
    core::Params params = {{QStringLiteral(":Fecha"), core::ToIsoText(fecha)},
                           {QStringLiteral(":Empresa"), empresa}};
    if (porCarteras) {
        const core::InList enCarteras = core::makeInList(QStringLiteral("car"), carteras);
        sql += QStringLiteral(" AND a.Cartera IN ") + enCarteras.sql;
        params << enCarteras.params;
    }
    if (formatoSvci)
        sql += agrupacion;
    reports::ExportQuery qry = reports::OpenExportQuery(sql, params);
    RPreview().Genera_Excel_Qry(qry, titulo + empresa + QStringLiteral(") al ") + core::DateToStr(fecha));
}

}  // namespace svci
