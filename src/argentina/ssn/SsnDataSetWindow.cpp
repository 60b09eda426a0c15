#include "argentina/ssn/SsnDataSetWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>
#include "argentina/ProfilePortfolios.h"

#include "core/ChildSignals.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/InList.h"
#include "reports/export/RPreview.h"
#include "reports/progress/TFrmMensajesProcesos.h"
#include "reports/progress/WindowProgress.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "session/register/LookupField.h"
#include "session/shell/RunningForm.h"

namespace argentina::ssn {

namespace {

QComboBox* codeBox(QWidget* parent, const char* name, const QString& title) {
    QComboBox* box = session::reg::lookupField(parent, QString::fromLatin1(name), QString(), title);
    box->lineEdit()->setMaxLength(10);
    // Wide enough for a whole code of ten characters ("ARGVIDA01"), whatever the list holds yet.
    box->setMinimumContentsLength(12);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    QObject::connect(box->lineEdit(), &QLineEdit::textEdited, box,
                     [box](const QString& t) { box->lineEdit()->setText(t.toUpper()); });
    return box;
}

}  // namespace

SsnDataSetWindow::SsnDataSetWindow(const DataSetWindow& window, QWidget* parent)
    : QWidget(parent), window_(window) {
    setObjectName(window.objectName);
    setWindowTitle(window.member->caption);
    auto* grid = new QGridLayout(this);
    int row = 0;
    const auto add = [&](const QString& label, QWidget* control, QWidget* companion) {
        grid->addWidget(new QLabel(label, this), row, 0);
        grid->addWidget(control, row, 1);
        if (companion)
            grid->addWidget(companion, row, 2);
        ++row;
    };

    Ed_Cartera = codeBox(this, "Ed_Cartera", QStringLiteral("Carteras"));
    Chk_Carteras = new QCheckBox(QStringLiteral("Carteras"), this);
    Chk_Carteras->setObjectName(QStringLiteral("Chk_Carteras"));
    connect(Chk_Carteras, &QCheckBox::clicked, this, &SsnDataSetWindow::Chk_CarterasClick);
    add(QStringLiteral("Cartera :"), Ed_Cartera, Chk_Carteras);
    edMoneda = codeBox(this, "edMoneda", QStringLiteral("Monedas"));
    add(QStringLiteral("Moneda de Conversión :"), edMoneda, nullptr);
    closing_.build(this, add);
    connect(closing_.BtnBuscaFechaCierre, &QPushButton::clicked, this,
            &SsnDataSetWindow::BtnBuscaFechaCierreClick);
    edProcesoValuacionClean = codeBox(this, "edProcesoValuacionClean", QStringLiteral("Proceso GAAP"));
    add(QStringLiteral("Proceso GAAP Market Value"), edProcesoValuacionClean, nullptr);

    auto* buttons = new QVBoxLayout;
    const auto button = [&](QPushButton*& b, const char* name, const QString& text, auto slot) {
        b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, slot);
    };
    button(BTN_Salir, "BTN_Salir", QStringLiteral("&Salir"), [this] { close(); });
    button(BTN_Proceso, "BTN_Proceso", QStringLiteral("&Proceso"), [this] { BTN_ProcesoClick(); });
    button(BTN_Errores, "BTN_Errores", QStringLiteral("&Errores"), &SsnDataSetWindow::BTN_ErroresClick);
    button(BTN_Informe, "BTN_Informe", QStringLiteral("&TXT"), &SsnDataSetWindow::BTN_InformeClick);
    button(Btn_JSON, "Btn_JSON", QStringLiteral("&JSON"), &SsnDataSetWindow::Btn_JSONClick);
    button(BTN_Excel, "BTN_Excel", QStringLiteral("Excel"), &SsnDataSetWindow::BTN_ExcelClick);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 3, row, 1);
}

SsnDataSetWindow::~SsnDataSetWindow() {
    core::disconnectChildrenFrom(this);
}

void SsnDataSetWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void SsnDataSetWindow::FormShow() {
    try {
        // Without a consolidation level the user is told, and the window keeps its inputs empty.
        if (!fillProfilePortfolios(Ed_Cartera))
            return;
        session::reg::fillLookup(
            edMoneda, QStringLiteral("SELECT COD_MONEDA FROM YQ_SYS_MONEDAS WHERE Tipo_Moneda IN ('M', 'I')"
                                     " ORDER BY COD_MONEDA"));
        session::reg::fillGeneralCodes(edProcesoValuacionClean, QStringLiteral("PROCVAL"));

        SsnInputs in;
        restoreProcessParameters(in, true);
        edMoneda->setEditText(in.monedaInforme);
        edProcesoValuacionClean->setEditText(in.procesoValuacion);
        closing_.show(in);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    T_Errores.clear();
}

void SsnDataSetWindow::BtnBuscaFechaCierreClick() {
    if (!closing_.choose(window_.gaapParts))
        return;
    if (closing_.closing.byCurrency())
        edMoneda->setEditText(closing_.closing.monedaConversion.trimmed());
    Chk_Carteras->setEnabled(true);
    Ed_Cartera->setEnabled(true);
}

void SsnDataSetWindow::Chk_CarterasClick() {
    FrmConsolidaEmp::ConsolidaClick(Chk_Carteras, Ed_Cartera);
    if (!Chk_Carteras->isChecked())
        Ed_Cartera->setFocus();
}

SsnInputs SsnDataSetWindow::inputs() const {
    SsnInputs in;
    in.closing = closing_.closing;
    in.closing.monedaConversion = closing_.edMoneda_Conversion->text().trimmed();
    in.monedaInforme = edMoneda->currentText().trimmed();
    in.procesoValuacion = edProcesoValuacionClean->currentText().trimmed();
    in.consolida = Chk_Carteras->isChecked();
    in.cartera = Ed_Cartera->currentText().trimmed();
    in.tipoConversionLabel = closing_.edTipo_Conversion->text();
    in.monedaConversionText = closing_.edMoneda_Conversion->text().trimmed();
    return in;
}

RunOutcome SsnDataSetWindow::BTN_ProcesoClick() {
    const session::RunningForm running(*this);
    if (!running)
        return RunOutcome::Refused;
    const SsnInputs in = inputs();
    auto* ventana = new TFrmMensajesProcesos(this);
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    ventana->setWindowTitle(window_.member->caption);
    reports::ProcessWindowProgress progress(ventana);
    const RunResult result =
        runDataSet(*window_.member, in, T_Errores, progress, [this, ventana](const RunContext& context) {
            ventana->show();
            computeDataSet(context);
        });
    if (result.outcome != RunOutcome::Stopped)
        ventana->close();
    if (result.missing == MissingInput::Cartera)
        Ed_Cartera->setFocus();
    if (result.outcome == RunOutcome::WithErrors)
        BTN_ErroresClick();
    return result.outcome;
}

void SsnDataSetWindow::BTN_ErroresClick() {
    previewErrors(T_Errores, window_.listing, window_.erroresTitulo, window_.erroresNombre);
}

void SsnDataSetWindow::writeOutput(Output output) {
    // An export lets events through too; during a run it would read the rows half written.
    const session::RunningForm running(*this);
    if (!running)
        return;
    const QString& caption = window_.member->caption;
    reports::runShowingFailure(caption, [&] {
        const SsnInputs in = inputs();
        const MissingInput missing = refuseMissingInput(in, caption);
        if (missing == MissingInput::Cartera)
            Ed_Cartera->setFocus();
        if (missing != MissingInput::None)
            return;
        const QStringList carteras = runPortfolios(
            in, window_.member->pairsOfCompany ? DM_Variables_Menu().sEmpresa_Usuario : QString());
        if (refuseNoPortfolio(carteras, caption)) {
            Ed_Cartera->setFocus();
            return;
        }
        (this->*output)(in, carteras);
    });
}

void SsnDataSetWindow::BTN_InformeClick() {
    writeOutput(&SsnDataSetWindow::writeText);
}

void SsnDataSetWindow::BTN_ExcelClick() {
    writeOutput(&SsnDataSetWindow::exportExcel);
}

void SsnDataSetWindow::Btn_JSONClick() {
    writeOutput(&SsnDataSetWindow::writeJsonOutput);
}

}  // namespace argentina::ssn
