#include "annexes_var/annexes/AnnexWindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "annexes_var/annexes/Annex1Posting.h"
#include "annexes_var/annexes/Annex3Compute.h"
#include "annexes_var/annexes/AnnexFileWrite.h"
#include "annexes_var/annexes/AnnexReport.h"
#include "core/PacedProgress.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "reports/errors/TFrm_Lista_Errores.h"
#include "reports/progress/ProgressBarSteps.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "session/fields/TypedField.h"
#include "session/lookups/LookupSupport.h"
#include "session/register/LookupField.h"
#include "session/shell/RunningForm.h"
#include "session/startup/RunId.h"

namespace annexes_var {

namespace {
const QString kConsolidado = QStringLiteral(" Informe Consolidado");

AnnexOutcome computeAnnex(int anexo, const Annex1Inputs& in, AnnexErrorList& errores,
                          core::Progress& progress) {
    switch (anexo) {
        case 2:
            return computeAnnex2(in, errores, progress);
        case 3:
            return computeAnnex3(in, errores, progress);
        default:
            return computeAnnex1(in, errores, progress);
    }
}
}  // namespace

// The window's bar as the run's progress (paced by the caller); its event passes are when a
// click on "Cancelar" is seen.
class AnnexWindow::BarProgress : public core::Progress {
  public:
    explicit BarProgress(AnnexWindow& form) : form_(form) {}
    void start(const QString&, int recordTotal) override {
        reports::setProgressSteps(form_.ProgressBar1, recordTotal);
    }
    void setRecord(int done) override { form_.ProgressBar1->setValue(done); }
    void setText(const QString&) override {}
    void setDays(TDateTime, TDateTime, TDateTime) override {}
    bool cancelled() const override {
        QCoreApplication::processEvents();
        return form_.abortar_;
    }
    void cancel() override { form_.abortar_ = true; }
    void finish() override { form_.ProgressBar1->setValue(0); }

  private:
    AnnexWindow& form_;
};

AnnexWindow::AnnexWindow(int anexo, AnnexWindowMode mode, QWidget* parent)
    : QWidget(parent), anexo_(anexo), var_(mode == AnnexWindowMode::Var) {
    const bool postingMode = mode == AnnexWindowMode::Posting;
    setObjectName(var_ ? QStringLiteral("FrmGeneraAnexo%1VAR").arg(anexo)
                       : QStringLiteral("FrmgeneraAnexo%1").arg(anexo));
    setWindowTitle(caption());
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    Combo_Cartera = session::reg::lookupField(this, QStringLiteral("Combo_Cartera"));
    Combo_Cartera->lineEdit()->setMaxLength(10);
    connect(Combo_Cartera->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { Combo_CarteraNotInList(); });
    CheckBoxConsolida = new QCheckBox(QStringLiteral("Consolida"), this);
    CheckBoxConsolida->setObjectName(QStringLiteral("CheckBoxConsolida"));
    connect(CheckBoxConsolida, &QCheckBox::clicked, this, [this] { CheckBoxConsolidaClick(); });
    auto* carteraRow = new QHBoxLayout;
    carteraRow->addWidget(Combo_Cartera, 1);
    carteraRow->addWidget(CheckBoxConsolida);
    form->addRow(QStringLiteral("Cartera :"), carteraRow);
    Fecha_Proceso =
        session::fields::dateField(this, QStringLiteral("Fecha_Proceso"), QStringLiteral("Fecha Proceso"));
    form->addRow(QStringLiteral("Fecha Proceso :"), Fecha_Proceso);
    DirectoryEdit1 = new QLineEdit(this);
    DirectoryEdit1->setObjectName(QStringLiteral("DirectoryEdit1"));
    Label2 = new QLabel(QStringLiteral("Directorio Destino :"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    form->addRow(Label2, DirectoryEdit1);

    Grupo_Informe = new QGroupBox(QStringLiteral("Informe"), this);
    Grupo_Informe->setObjectName(QStringLiteral("Grupo_Informe"));
    Chk_Totalizado = new QButtonGroup(Grupo_Informe);
    Chk_Totalizado->setObjectName(QStringLiteral("Chk_Totalizado"));
    auto* niveles = new QHBoxLayout(Grupo_Informe);
    const QStringList items{QStringLiteral("  Cuenta Fecu"), QStringLiteral("  Instrumento"),
                            QStringLiteral("  Emisor")};
    for (int i = 0; i < items.size(); ++i) {
        auto* item = new QRadioButton(items[i], Grupo_Informe);
        item->setChecked(i == 0);
        Chk_Totalizado->addButton(item, i);
        niveles->addWidget(item);
    }
    layout->addWidget(Grupo_Informe);
    // Annexes 2 and 3 have one report order.
    Grupo_Informe->setVisible(anexo == 1 && mode == AnnexWindowMode::Annex);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    reports::setProgressSteps(ProgressBar1, 0);
    layout->addWidget(ProgressBar1);

    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    auto button = [&](const char* name, const QString& text, const QString& hint = {}) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(hint);
        buttons->addWidget(b);
        return b;
    };
    BtnLectura = button("BtnLectura", QStringLiteral("&Proceso"),
                        QStringLiteral("Cálculo para Generación Anexo %1").arg(anexo));
    connect(BtnLectura, &QPushButton::clicked, this, [this] { BtnLecturaClick(); });
    BtnGenera =
        button("BtnGenera", QStringLiteral("&Generación"), QStringLiteral("Generación de Archivo de Texto"));
    connect(BtnGenera, &QPushButton::clicked, this, [this] { BtnGeneraClick(); });
    BtnInforme =
        button("BtnInforme", QStringLiteral("&Informe"), QStringLiteral("Informe Datos Anexo %1").arg(anexo));
    connect(BtnInforme, &QPushButton::clicked, this, [this] { BtnInformeClick(); });
    BtnErrores = button("BtnErrores", QStringLiteral("&Errores"),
                        QStringLiteral("Impresión de Errores Generados en Lectura"));
    connect(BtnErrores, &QPushButton::clicked, this, [this] { BtnErroresClick(); });
    Btn_Contabiliza = button("Btn_Contabiliza", QStringLiteral("Contabilizar"));
    connect(Btn_Contabiliza, &QPushButton::clicked, this, [this] { Btn_ContabilizaClick(); });
    BtnAbortar = button("BtnAbortar", QStringLiteral("Cancelar"));
    BtnAbortar->setEnabled(false);
    connect(BtnAbortar, &QPushButton::clicked, this, [this] { abortar_ = true; });
    BTN_Salir = button("BTN_Salir", QStringLiteral("&Salir"));
    connect(BTN_Salir, &QPushButton::clicked, this, &QWidget::close);

    Btn_Contabiliza->setVisible(postingMode);
    BtnErrores->setVisible(!postingMode);
    BtnGenera->setVisible(!postingMode);
    BtnInforme->setVisible(!postingMode && !var_);
    // The VaR files are written from the annex tables: nothing is computed there.
    BtnLectura->setVisible(!var_);
    DirectoryEdit1->setVisible(!postingMode);
    Label2->setVisible(!postingMode);
    FormShow();
}

void AnnexWindow::FormShow() {
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    try {
        core::Query perfil = session::lookups::prepareOnMainDb(
            QStringLiteral("SELECT CONSOLIDA FROM YQ_SYS_PERFIL WHERE COD_PERFIL = :p"));
        perfil.bind(QStringLiteral(":p"), DM_Variables_Menu().sperfil_usuario);
        perfil.exec();
        const QString nivel = perfil.next() ? perfil.asString(0).trimmed() : QStringLiteral("EMPRESA");
        QString sql;
        core::Params params{{QStringLiteral(":e"), empresa}};
        if (nivel == QLatin1String("EMPRESA")) {
            sql = QStringLiteral(
                "SELECT COD_CARTERA FROM YQ_FIN_CARTERAS WHERE COD_EMPRESA = :e ORDER BY COD_CARTERA");
        } else if (nivel == QLatin1String("HOLDING")) {
            const QStringList holding = session::reg::readCodes(
                QStringLiteral("SELECT CODIGO_HOLDING FROM YQ_SYS_DEF_HOLDING WHERE CODIGO_EMPRESA = :e"),
                params);
            if (holding.isEmpty()) {
                core::ui().information(kConsolidado, QStringLiteral("Empresa ") + empresa +
                                                         QStringLiteral(" no pertenece a ningun holding"));
                return;
            }
            sql = QStringLiteral(
                "SELECT b.COD_CARTERA FROM YQ_SYS_DEF_HOLDING a, YQ_FIN_CARTERAS b"
                " WHERE a.CODIGO_HOLDING = :h AND a.CODIGO_EMPRESA = b.COD_EMPRESA ORDER BY b.COD_CARTERA");
            params = {{QStringLiteral(":h"), holding.first()}};
        } else {
            core::ui().information(
                kConsolidado,
                QStringLiteral("No se ha definido nivel de consolidación para este perfil de usuario "));
            return;
        }
        session::reg::fillLookup(Combo_Cartera, session::reg::readCodes(sql, params));
        Combo_Cartera->setCurrentIndex(-1);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}

void AnnexWindow::Combo_CarteraNotInList() {
    if (CheckBoxConsolida->isChecked())
        return;
    session::reg::lookupCode(Combo_Cartera, QString(), QStringLiteral("Carteras"));
}

void AnnexWindow::CheckBoxConsolidaClick() {
    FrmConsolidaEmp::ConsolidaClick(CheckBoxConsolida, Combo_Cartera);
}

QString AnnexWindow::caption() const {
    return QStringLiteral("Generación Anexo %1").arg(anexo_) + (var_ ? QStringLiteral(" VAR") : QString());
}

Annex1Inputs AnnexWindow::inputs() const {
    Annex1Inputs in;
    in.caption = caption();
    in.scope.empresa = DM_Variables_Menu().sEmpresa_Usuario;
    in.scope.consolida = CheckBoxConsolida->isChecked();
    in.scope.cartera = in.scope.consolida ? QString() : Combo_Cartera->currentText();
    in.scope.pid = session::RunId();
    in.fechaProceso = session::fields::dateOf(Fecha_Proceso).value_or(core::kNullDate);
    return in;
}

void AnnexWindow::setRunning(bool running) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{BtnLectura, BtnGenera, BtnInforme, BtnErrores, Btn_Contabiliza,
                                         Combo_Cartera, Fecha_Proceso, DirectoryEdit1, CheckBoxConsolida}) {
        w->setEnabled(!running);
    }
    if (!running && CheckBoxConsolida->isChecked())
        Combo_Cartera->setEnabled(false);
    BtnAbortar->setEnabled(running);
    abortar_ = false;
}

void AnnexWindow::BtnLecturaClick() {
    const session::RunningForm running(*this);
    if (!running)
        return;
    const Annex1Inputs in = inputs();
    setRunning(true);
    BarProgress shown(*this);
    core::PacedProgress progress(shown);
    const AnnexOutcome outcome = computeAnnex(anexo_, in, errores, progress);
    setRunning(false);
    if (outcome == AnnexOutcome::MissingCartera)
        Combo_Cartera->setFocus();
    if (outcome == AnnexOutcome::MissingFecha)
        Fecha_Proceso->setFocus();
    if (outcome == AnnexOutcome::Done && !errores.isEmpty())
        BtnErroresClick();
}

void AnnexWindow::BtnErroresClick() {
    const QString anexo = var_ && anexo_ == 1 ? QStringLiteral("1 VAR") : QString::number(anexo_);
    errores.preview(QStringLiteral("ERRORES EN GENERACION ANEXO %1 AL ").arg(anexo) + Fecha_Proceso->text());
}

void AnnexWindow::BtnGeneraClick() {
    const session::RunningForm running(*this);
    if (!running)
        return;
    generator::Inputs form;
    form.cartera = Combo_Cartera->currentText();
    form.consolida = CheckBoxConsolida->isChecked();
    form.fechaProceso = session::fields::dateOf(Fecha_Proceso).value_or(core::kNullDate);
    form.directorioDestino = DirectoryEdit1->text();
    setRunning(true);
    BarProgress shown(*this);
    core::PacedProgress progress(shown);
    const generator::WriteOutcome outcome =
        writeAnnexFile(static_cast<AnnexFileKind>(anexo_ - 1 + (var_ ? 3 : 0)), caption(), form, errores,
                       core::ui(), progress);
    setRunning(false);
    if (outcome.foco == generator::Control::Cartera)
        Combo_Cartera->setFocus();
    else if (outcome.foco == generator::Control::FechaProceso)
        Fecha_Proceso->setFocus();
    else if (!outcome.ok && form.directorioDestino.trimmed().isEmpty())
        DirectoryEdit1->setFocus();
    // The VaR files list the rows they could not write.
    if (outcome.ok && var_ && !errores.isEmpty())
        BtnErroresClick();
}

void AnnexWindow::BtnInformeClick() {
    const Annex1Inputs in = inputs();
    AnnexReportInputs report;
    report.anexo = anexo_;
    report.caption = in.caption;
    report.scope = in.scope;
    report.carteraTexto = Combo_Cartera->currentText();
    report.fechaProceso = in.fechaProceso;
    report.fechaTexto = Fecha_Proceso->text();
    report.totalizado = Chk_Totalizado->checkedId();
    showAnnexReport(report);
    if (report.carteraTexto.trimmed().isEmpty())
        Combo_Cartera->setFocus();
    else if (report.fechaProceso == 0)
        Fecha_Proceso->setFocus();
}

void AnnexWindow::Btn_ContabilizaClick() {
    const session::RunningForm running(*this);
    if (!running)
        return;
    const Annex1Inputs in = inputs();
    setRunning(true);
    BarProgress shown(*this);
    core::PacedProgress progress(shown);
    const AnnexOutcome outcome = postAnnex(anexo_, in, progress);
    setRunning(false);
    if (outcome == AnnexOutcome::MissingCartera)
        Combo_Cartera->setFocus();
    if (outcome == AnnexOutcome::MissingFecha)
        Fecha_Proceso->setFocus();
    // Annex 3 keeps its posting errors in the list without showing them.
    if (anexo_ != 3 && (outcome == AnnexOutcome::Done || outcome == AnnexOutcome::Stopped ||
                        outcome == AnnexOutcome::Failed)) {
        TFrm_Lista_Errores& lista = Frm_Lista_Errores();
        if (!lista.T_Paradox.isEmpty()) {
            lista.FrxFecha_Cierre = QStringLiteral("'") + Fecha_Proceso->text() + QStringLiteral("'");
            lista.FrxFecha_Cierre_Anterior = lista.FrxFecha_Cierre;
            lista.FrxPid = QString::number(session::RunId());
            lista.Lbl_Titulo = QStringLiteral("ERRORES DE CONTABILIZACION");
            lista.Preview();
        }
    }
}

bool AnnexWindow::FormCloseQuery() const {
    return BtnLectura->isEnabled();
}

void AnnexWindow::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    if (anexo_ == 1)
        DM_Global_Var().sValorizacion_Proceso = QStringLiteral("NO");
    QWidget::closeEvent(event);
}

}  // namespace annexes_var
