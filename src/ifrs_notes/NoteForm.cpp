#include "ifrs_notes/NoteForm.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "core/PacedProgress.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/TransactionGuard.h"
#include "ifrs_notes/FormButtons.h"
#include "investments/DM_ComunInversiones.h"
#include "reports/errors/ErrorListPreview.h"
#include "reports/export/ExportDataSet.h"
#include "reports/export/ExportFailures.h"
#include "reports/export/RPreview.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "session/dialogs/RadioGroup.h"
#include "session/dmBaseDatos.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"
#include "session/shell/RunningForm.h"

namespace ifrs_notes {

namespace {

// The window's own bar and status line; the exit button asks a running note to stop.
class FormProgress : public core::Progress {
  public:
    FormProgress(QProgressBar* bar, QStatusBar* status) : bar_(bar), status_(status) {}
    void start(const QString& text, int recordTotal) override {
        if (bar_) {
            bar_->setMaximum(recordTotal);
            bar_->setValue(0);
        }
        setText(text);
    }
    void setRecord(int done) override {
        if (bar_)
            bar_->setValue(std::min(done, bar_->maximum()));
    }
    void setText(const QString& text) override {
        if (status_)
            status_->showMessage(text);
        QCoreApplication::processEvents();
    }
    void setDays(TDateTime, TDateTime, TDateTime) override {}
    bool cancelled() const override {
        QCoreApplication::processEvents();
        return cancelled_;
    }
    void cancel() override { cancelled_ = true; }
    void finish() override {}
    void reset() { cancelled_ = false; }  // a stop asked for during a run holds until the run ends

  private:
    QPointer<QProgressBar> bar_;
    QPointer<QStatusBar> status_;
    bool cancelled_ = false;
};

// A run stopped on the user's request unwinds to the frame, which rolls it back.
struct RunCancelled {};

}  // namespace

TNoteForm::TNoteForm(const QString& objectName, const QString& caption, const QString& processKey,
                     QWidget* parent, NoteShape shape, const QString& classificationLabel,
                     const QString& classificationTitle)
    : QWidget(parent),
      T_Paradox(QStringLiteral("T_Paradox")),
      caption_(caption),
      processKey_(processKey),
      shape_(shape) {
    setObjectName(objectName);
    setWindowTitle(caption);
    T_Paradox.addField(QStringLiteral("Modulo"), core::FieldType::String, 60);
    T_Paradox.addField(QStringLiteral("Error"), core::FieldType::String, 200);

    auto* layout = new QVBoxLayout(this);
    inputs_ = new QFormLayout;
    layout->addLayout(inputs_);

    Ed_Fecha = session::fields::dateField(this, QStringLiteral("Ed_Fecha"), QStringLiteral("Fecha Cierre"));
    addInput(QStringLiteral("Fecha Cierre :"), Ed_Fecha);
    Chk_Carteras = new QCheckBox(QStringLiteral("Carteras"), this);
    Chk_Carteras->setObjectName(QStringLiteral("Chk_Carteras"));
    addWideInput(Chk_Carteras);
    connect(Chk_Carteras, &QCheckBox::clicked, this, [this] { Chk_CarterasClick(); });
    if (shape_ == NoteShape::Fixed || shape_ == NoteShape::Listed)
        return;
    edCod_Clasif = classificationLookup(QStringLiteral("edCod_Clasif"), classificationTitle);
    addInput(classificationLabel, edCod_Clasif);
}

TNoteForm::~TNoteForm() = default;

TNoteForm::Parameter TNoteForm::dateParameter(const QString& name) {
    return {name, [this] { return Ed_Fecha->text(); },
            [this](const QString& value) { Ed_Fecha->setText(value); }};
}

TNoteForm::Parameter TNoteForm::comboParameter(const QString& name, QComboBox* field) {
    return {name, [field] { return field->currentText(); },
            [field](const QString& value) { field->setEditText(value); }};
}

void TNoteForm::addInput(const QString& label, QWidget* control) {
    inputs_->addRow(label, control);
}

void TNoteForm::addWideInput(QWidget* widget) {
    inputs_->addRow(widget);
}

QComboBox* TNoteForm::classificationLookup(const QString& objectName, const QString& messageTitle) {
    QComboBox* field = session::reg::lookupField(this, objectName, QString(), messageTitle);
    field->lineEdit()->setMaxLength(10);
    session::reg::keepUpperCase(field->lineEdit());
    field->setProperty("lookupSql",
                       QStringLiteral("SELECT Codigo_Objeto FROM YQ_SYS_CLASIFICA ORDER BY Codigo_Objeto"));
    return field;
}

QComboBox* TNoteForm::generalCodeLookup(const QString& objectName, const QString& messageTitle,
                                        const QString& codGeneral) {
    QComboBox* field = session::reg::lookupField(this, objectName, QString(), messageTitle);
    session::reg::keepUpperCase(field->lineEdit());
    field->setProperty("generalCodes", codGeneral);
    return field;
}

void TNoteForm::addPriceLevels(QComboBox*& nivel1, QComboBox*& nivel2, QComboBox*& nivel3) {
    auto* niveles = new QGroupBox(QStringLiteral("Nivel Precio"), this);
    niveles->setObjectName(QStringLiteral("Group_Nivel"));
    auto* grid = new QGridLayout(niveles);
    QComboBox** campos[] = {&nivel1, &nivel2, &nivel3};
    for (int n = 0; n < 3; ++n) {
        *campos[n] = generalCodeLookup(QStringLiteral("Cbo_Nivel%1").arg(n + 1),
                                       QStringLiteral("Nivel Precio"), QStringLiteral("NIVELPREC"));
        grid->addWidget(new QLabel(QStringLiteral("Nivel %1 :").arg(n + 1), niveles), n, 0);
        grid->addWidget(*campos[n], n, 1);
    }
    addWideInput(niveles);
}

bool TNoteForm::checkPriceLevels(QComboBox* nivel1, QComboBox* nivel2, QComboBox* nivel3) {
    QComboBox* niveles[] = {nivel1, nivel2, nivel3};
    for (int n = 0; n < 3; ++n) {
        if (niveles[n]->currentText().trimmed().isEmpty()) {
            refuse(QStringLiteral("Debe Ingresar Nivel %1 de Precio").arg(n + 1));
            return false;
        }
    }
    return true;
}

void TNoteForm::finish() {
    Group_Resultados = session::radioGroup(
        this, QStringLiteral("Group_Resultados"), QStringLiteral("Resultados En :"),
        {QStringLiteral("Millones"), QStringLiteral("Miles"), QStringLiteral("Normal")}, unitButtons_);
    unitButtons_[2]->setChecked(true);
    addWideInput(Group_Resultados);
    Group_Resultados->setVisible(shape_ == NoteShape::Tree || shape_ == NoteShape::Listed);

    auto* buttons = new QHBoxLayout;
    BTN_Excel = rowButton(this, buttons, "BTN_Excel", QStringLiteral("&Genera SVS"), caption_);
    BTN_Detalle = rowButton(this, buttons, "BTN_Detalle", QStringLiteral("&Detalle"),
                            QStringLiteral("Detalle ") + caption_);
    BTN_Error = rowButton(this, buttons, "BTN_Error", QStringLiteral("&Errores"),
                          QStringLiteral("Informe de Errores"));
    buttons->addStretch();
    BTN_Salir = rowButton(this, buttons, "BTN_Salir", QStringLiteral("Salir"));
    BTN_Detalle->setEnabled(false);
    BTN_Error->setEnabled(false);
    BTN_Error->setVisible(shape_ != NoteShape::Fixed);
    static_cast<QVBoxLayout*>(layout())->addLayout(buttons);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setMaximum(0);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    layout()->addWidget(ProgressBar1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->showMessage(QStringLiteral("Mensajes"));
    layout()->addWidget(StatusBar1);
    progress_ = std::make_unique<core::PacedProgress>(std::make_unique<FormProgress>(ProgressBar1, StatusBar1));

    connect(BTN_Excel, &QPushButton::clicked, this, [this] { BTN_ExcelClick(); });
    connect(BTN_Detalle, &QPushButton::clicked, this, [this] { BTN_DetalleClick(); });
    connect(BTN_Error, &QPushButton::clicked, this, [this] { BTN_ErrorClick(); });
    // While a note runs the window stays; its exit button asks the run to stop and says why the
    // window stays until it has.
    connect(BTN_Salir, &QPushButton::clicked, this, [this] {
        if (running_) {
            progress_->cancel();
            session::RunningForm::refuse(this);
        } else {
            close();
        }
    });
}

bool TNoteForm::exportRows(const QString& check, const QString& detail, TDateTime closing,
                           const QString& classification, const QString& title) {
    core::Params params{{QStringLiteral(":Fecha_cierre"), core::ToQDate(closing)},
                        {QStringLiteral(":Empresa"), DM_Variables_Menu().sEmpresa_Usuario.trimmed()}};
    if (detail.contains(QLatin1String(":Codigo_Objeto")))
        params.append({QStringLiteral(":Codigo_Objeto"), classification});
    if (!check.isEmpty()) {
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.prepare(check);
        q.bindAll(params);
        q.exec();
        if (!q.next() || q.asDouble(0) == 0)
            return false;
    }
    reports::ExportQuery rows =
        reports::OpenExportQuery(detail, params, {{QStringLiteral("Fecha_Cierre"), core::FieldType::Date}});
    RPreview().Genera_Excel_Qry(rows, title);
    return true;
}

void TNoteForm::disableErrorsOnDateChange() {
    connect(Ed_Fecha, &QLineEdit::textChanged, BTN_Error, [this] { BTN_Error->setEnabled(false); });
}

QList<TNoteForm::Parameter> TNoteForm::parameters() {
    return {dateParameter(QStringLiteral("FECHACIERR")),
            comboParameter(QStringLiteral("CLASIFICA"), edCod_Clasif)};
}

void TNoteForm::setOutputs(const NoteWorkbookFile& workbookFile, const QString& errorTitle) {
    workbookFile_ = workbookFile;
    errorTitle_ = errorTitle;
}

void TNoteForm::status(const QString& text) {
    StatusBar1->showMessage(text);
    QCoreApplication::processEvents();
}

AmountUnit TNoteForm::unit() const {
    if (unitButtons_[0]->isChecked())
        return AmountUnit::Millones;
    if (unitButtons_[1]->isChecked())
        return AmountUnit::Miles;
    return AmountUnit::Normal;
}

void TNoteForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormActivate();
}

void TNoteForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !running_)
        FormActivate();
}

void TNoteForm::closeEvent(QCloseEvent* event) {
    if (running_) {
        // The run unwinds first; the window closes when the user asks again.
        progress_->cancel();
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void TNoteForm::FormActivate() {
    try {
        for (QComboBox* field : findChildren<QComboBox*>()) {
            const QString sql = field->property("lookupSql").toString();
            const QString codes = field->property("generalCodes").toString();
            if (sql.isEmpty() && codes.isEmpty())
                continue;
            const QString typed = field->currentText();
            if (!sql.isEmpty()) {
                session::reg::fillLookup(field, sql);
            } else {
                session::reg::fillGeneralCodes(field, codes);
            }
            field->setEditText(typed);
        }
        for (const Parameter& p : parameters()) {
            QString value;
            DM_Comun().Busca_param_proceso(processKey_, p.name, value);
            p.setText(value);
        }
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}

void TNoteForm::Chk_CarterasClick() {
    if (!Chk_Carteras->isChecked())
        return;
    try {
        FrmConsolidaEmp::ParametrosEmpresas(DM_Variables_Menu().sperfil_usuario,
                                            DM_Variables_Menu().sEmpresa_Usuario);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}

NoteRunOutcome TNoteForm::refuse(const QString& text) {
    core::ui().error(caption_, text);
    return NoteRunOutcome::Refused;
}

void TNoteForm::Inserta_Errores(const QString& modulo, const QString& texto) {
    bexiste_error = true;
    T_Paradox.append();
    T_Paradox.setValue(QStringLiteral("Modulo"), modulo.left(60));
    QString text = texto;
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    T_Paradox.setValue(QStringLiteral("Error"), text.left(200));
    T_Paradox.post();
}

NoteRun TNoteForm::runInputs(TDateTime closing) {
    NoteRun run;
    run.closing = closing;
    run.company = DM_Variables_Menu().sEmpresa_Usuario.trimmed();
    run.classification = edCod_Clasif ? edCod_Clasif->currentText().trimmed() : QString();
    run.unit = unit();
    run.progress = progress_.get();
    run.error = [this](const QString& modulo, const QString& texto) { Inserta_Errores(modulo, texto); };
    return run;
}

NoteRunOutcome TNoteForm::BTN_ExcelClick() {
    // The note lets the window's events through: the window stays, and starts no second run, until it ends.
    const session::RunningForm running(*this);
    if (!running)
        return NoteRunOutcome::Refused;
    if (running_)
        return NoteRunOutcome::Refused;
    bexiste_error = false;
    BTN_Error->setEnabled(false);
    BTN_Detalle->setEnabled(false);
    try {
        beforeChecks();
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        return NoteRunOutcome::Failed;
    }

    // A note of fixed lines asks for the portfolios before the date.
    if (shape_ == NoteShape::Fixed && !Chk_Carteras->isChecked())
        return refuse(QStringLiteral("Debe Seleccionar Cartera"));
    const std::optional<TDateTime> closing = session::fields::dateOf(Ed_Fecha);
    if (!closing || *closing == 0)
        return refuse(QStringLiteral("Fecha de Cierre no Válida"));
    if (!Chk_Carteras->isChecked())
        return refuse(QStringLiteral("Debe Seleccionar Cartera"));
    if (edCod_Clasif && edCod_Clasif->currentText().trimmed().isEmpty())
        return refuse(QStringLiteral("Debe Ingresar Clasificación"));
    if (!checkInputs())
        return NoteRunOutcome::Refused;

    running_ = true;
    BTN_Excel->setEnabled(false);
    const auto done = qScopeGuard([this] {
        running_ = false;
        BTN_Excel->setEnabled(true);
        endRun();
    });
    NoteRun run = runInputs(*closing);
    try {
        for (const Parameter& p : parameters())
            DM_Comun().Graba_param_proceso(processKey_, p.name, p.text());
        if (!beforeRun())
            return NoteRunOutcome::Refused;
        T_Paradox.clear();
        static_cast<FormProgress&>(static_cast<core::PacedProgress&>(*progress_).shown()).reset();
        progress_->start(QStringLiteral(" "), 1000);

        core::TransactionGuard guard(dmBaseDatos().Conexion_BaseDatos);
        deleteOldRows(run);
        run.portfolios = DM_ComunInversiones().Carteras();
        compute(run);
        if (progress_->cancelled())
            throw RunCancelled{};
        guard.commit();

        lines.clear();
        if (shape_ == NoteShape::Tree)
            status(QStringLiteral("Cargando Titulos"));
        const double root = shape_ == NoteShape::Tree ? classificationRoot(run.classification) : 0;
        if (shape_ != NoteShape::Tree) {
            if (bexiste_error && errorsBeforeWorkbook()) {
                BTN_Error->setEnabled(true);
                BTN_ErrorClick();
            }
            // The shared exports show a file they cannot write themselves; the run still failed.
            const int failuresBefore = reports::exportWriteFailures();
            if (!writeOutput(run) || reports::exportWriteFailures() != failuresBefore)
                return NoteRunOutcome::Failed;
        } else if (root <= 0) {
            core::ui().information(caption_, QStringLiteral("No Existe Clasificacion Definida "));
        } else {
            lines = walkClassification(run.classification, root, lineLevels(),
                                       [this] { ProgressBar1->setValue(ProgressBar1->value() + 1); });
            if (!writeWorkbooks(run))
                return NoteRunOutcome::Failed;
        }
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        return NoteRunOutcome::Failed;
    } catch (const RunCancelled&) {
        status(QStringLiteral("Proceso Cancelado"));
        return NoteRunOutcome::Cancelled;
    } catch (const std::exception& e) {
        // An export that could not be written (a full disk, a folder without rights) says which
        // file and why; the rows of the run are kept.
        core::ui().error(caption_, QString::fromStdString(e.what()));
        return NoteRunOutcome::Failed;
    }
    BTN_Detalle->setEnabled(true);
    if (bexiste_error) {
        BTN_Error->setEnabled(true);
        if (!errorsBeforeWorkbook())
            BTN_ErrorClick();
    }
    return NoteRunOutcome::Done;
}

bool TNoteForm::writeWorkbookFile(const QString& path, const NoteRun& run, bool& written, QString* error) {
    const NoteWorkbook book = workbook(run);
    written = !book.rows.empty();
    return writeNoteWorkbook(path, book, error);
}

bool TNoteForm::writeOutput(const NoteRun& run) {
    return writeWorkbooks(run);
}

bool TNoteForm::writeWorkbooks(const NoteRun& run) {
    if (shape_ == NoteShape::Tree) {
        status(QStringLiteral("Generando Archivo"));
        ProgressBar1->setValue(0);
    }
    bool written = false;
    bool bBorrar = true;
    while (bBorrar) {
        const QString path = chooseNoteWorkbookPath(workbookFile_, bBorrar);
        if (path.isEmpty())
            continue;
        QString error;
        if (!writeWorkbookFile(path, run, written, &error)) {
            core::ui().error(caption_, error);
            return false;
        }
        if (!written) {
            QFile::remove(path);  // a skeleton without lines is no note
            break;
        }
        openWorkbook(path);
    }
    if (shape_ != NoteShape::Tree)
        return true;
    const QString said = written ? QStringLiteral("Archivo Excel Generado")
                                 : QStringLiteral("No Existen Datos para Generar Archivo");
    status(written ? QStringLiteral("Archivo Generado") : said);
    core::ui().information(caption_, said);
    return true;
}

void TNoteForm::endRun() {
    ProgressBar1->setValue(0);
    ProgressBar1->setMaximum(0);
    if (StatusBar1->currentMessage() != QLatin1String("Proceso Cancelado"))
        status(QStringLiteral(" "));
}

void TNoteForm::BTN_ErrorClick() {
    reports::previewErrorList(T_Paradox, errorTitle_ + Ed_Fecha->text().trimmed(), true);
}

void TNoteForm::BTN_DetalleClick() {
    // The export lets the window's events through: the window stays until it ends.
    const session::RunningForm run(*this);
    if (!run)
        return;
    const std::optional<TDateTime> closing = session::fields::dateOf(Ed_Fecha);
    if (!closing || *closing == 0) {
        refuse(QStringLiteral("Fecha de Cierre no Válida"));
        return;
    }
    try {
        if (!exportDetail(*closing, edCod_Clasif ? edCod_Clasif->currentText().trimmed() : QString()) &&
            shape_ == NoteShape::Tree)
            core::ui().information(caption_, QStringLiteral("No existe detalle a Generar"));
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    } catch (const std::runtime_error& e) {
        // A workbook or file that could not be written.
        core::ui().error(caption_, QString::fromStdString(e.what()));
    }
}

}  // namespace ifrs_notes
