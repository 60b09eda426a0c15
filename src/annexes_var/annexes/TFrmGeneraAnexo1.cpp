#include "annexes_var/annexes/TFrmGeneraAnexo1.h"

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
#include <QVBoxLayout>

#include "annexes_var/annexes/Annex1Posting.h"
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
#include "session/startup/RunId.h"

namespace annexes_var {

namespace {
const QString kCaption = QStringLiteral("Generación Anexo 1");
const QString kConsolidado = QStringLiteral(" Informe Consolidado");
}  // namespace

// The window's bar as the run's progress; each record lets pending events run, which is when a
// click on "Cancelar" is seen.
class TFrmGeneraAnexo1::BarProgress : public core::Progress {
  public:
    explicit BarProgress(TFrmGeneraAnexo1& form) : form_(form) {}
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
    TFrmGeneraAnexo1& form_;
};

TFrmGeneraAnexo1::TFrmGeneraAnexo1(bool postingMode, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmgeneraAnexo1"));
    setWindowTitle(kCaption);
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
    BtnLectura =
        button("BtnLectura", QStringLiteral("&Proceso"), QStringLiteral("Cálculo para Generación Anexo 1"));
    connect(BtnLectura, &QPushButton::clicked, this, [this] { BtnLecturaClick(); });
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

    // The file and the report of the annex are not part of this window yet: posting mode only
    // differs in "Contabilizar".
    Btn_Contabiliza->setVisible(postingMode);
    BtnErrores->setVisible(!postingMode);
    DirectoryEdit1->setVisible(!postingMode);
    Label2->setVisible(!postingMode);
    FormShow();
}

void TFrmGeneraAnexo1::FormShow() {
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

void TFrmGeneraAnexo1::Combo_CarteraNotInList() {
    if (CheckBoxConsolida->isChecked())
        return;
    session::reg::lookupCode(Combo_Cartera, QString(), QStringLiteral("Carteras"));
}

void TFrmGeneraAnexo1::CheckBoxConsolidaClick() {
    FrmConsolidaEmp::ConsolidaClick(CheckBoxConsolida, Combo_Cartera);
}

Annex1Inputs TFrmGeneraAnexo1::inputs() const {
    Annex1Inputs in;
    in.caption = kCaption;
    in.scope.empresa = DM_Variables_Menu().sEmpresa_Usuario;
    in.scope.consolida = CheckBoxConsolida->isChecked();
    in.scope.cartera = in.scope.consolida ? QString() : Combo_Cartera->currentText();
    in.scope.pid = session::RunId();
    in.fechaProceso = session::fields::dateOf(Fecha_Proceso).value_or(core::kNullDate);
    return in;
}

void TFrmGeneraAnexo1::setRunning(bool running) {
    for (QWidget* w : std::initializer_list<QWidget*>{BtnLectura, BtnErrores, Btn_Contabiliza, Combo_Cartera,
                                                      Fecha_Proceso, DirectoryEdit1, CheckBoxConsolida}) {
        w->setEnabled(!running);
    }
    if (!running && CheckBoxConsolida->isChecked())
        Combo_Cartera->setEnabled(false);
    BtnAbortar->setEnabled(running);
    abortar_ = false;
}

void TFrmGeneraAnexo1::BtnLecturaClick() {
    const Annex1Inputs in = inputs();
    setRunning(true);
    BarProgress progress(*this);
    const AnnexOutcome outcome = computeAnnex1(in, errores, progress);
    setRunning(false);
    if (outcome == AnnexOutcome::MissingCartera)
        Combo_Cartera->setFocus();
    if (outcome == AnnexOutcome::MissingFecha)
        Fecha_Proceso->setFocus();
    if (outcome == AnnexOutcome::Done && !errores.isEmpty())
        BtnErroresClick();
}

void TFrmGeneraAnexo1::BtnErroresClick() {
    errores.preview(QStringLiteral("ERRORES EN GENERACION ANEXO 1 AL ") + Fecha_Proceso->text());
}

void TFrmGeneraAnexo1::Btn_ContabilizaClick() {
    const Annex1Inputs in = inputs();
    setRunning(true);
    BarProgress progress(*this);
    const AnnexOutcome outcome = postAnnex1(in, progress);
    setRunning(false);
    if (outcome == AnnexOutcome::MissingCartera)
        Combo_Cartera->setFocus();
    if (outcome == AnnexOutcome::MissingFecha)
        Fecha_Proceso->setFocus();
    if (outcome == AnnexOutcome::Done || outcome == AnnexOutcome::Stopped ||
        outcome == AnnexOutcome::Failed) {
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

bool TFrmGeneraAnexo1::FormCloseQuery() const {
    return BtnLectura->isEnabled();
}

void TFrmGeneraAnexo1::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    DM_Global_Var().sValorizacion_Proceso = QStringLiteral("NO");
    QWidget::closeEvent(event);
}

}  // namespace annexes_var
