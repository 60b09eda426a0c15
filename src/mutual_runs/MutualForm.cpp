#include "mutual_runs/MutualForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/TransactionGuard.h"
#include "generator/GeneratorWindow.h"
#include "generator/ProfilePortfolios.h"
#include "reports/export/RPreview.h"
#include "reports/preview/TFrmRPreview.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "session/dmBaseDatos.h"
#include "session/fields/TypedField.h"
#include "session/shell/AfterTheRun.h"
#include "session/shell/RunningForm.h"

namespace mutual_runs {

MutualForm::MutualForm(const MutualFormValues& values, QWidget* parent)
    : QWidget(parent), errores(values.nemotecnicoWidth), values_(values) {
    setObjectName(values.objectName);
    setWindowTitle(values.caption);
    auto* layout = new QVBoxLayout(this);
    form_ = new QFormLayout;
    layout->addLayout(form_);

    Combo_Cartera = new QComboBox(this);
    Combo_Cartera->setObjectName(QStringLiteral("Combo_Cartera"));
    Combo_Cartera->setEditable(true);
    Combo_Cartera->setInsertPolicy(QComboBox::NoInsert);
    Combo_Cartera->setMaxVisibleItems(6);
    Combo_Cartera->lineEdit()->setMaxLength(10);
    connect(Combo_Cartera->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& t) { Combo_Cartera->lineEdit()->setText(t.toUpper()); });
    connect(Combo_Cartera->lineEdit(), &QLineEdit::editingFinished, this,
            &MutualForm::Combo_CarteraNotInList);

    auto* cartera = new QWidget(this);
    auto* fila = new QHBoxLayout(cartera);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->addWidget(Combo_Cartera, 1);
    if (values.consolida) {
        CheckBoxConsolida = new QCheckBox(values.consolidaTexto, this);
        CheckBoxConsolida->setObjectName(values.consolidaObjeto);
        connect(CheckBoxConsolida, &QCheckBox::clicked, this, &MutualForm::CheckBoxConsolidaClick);
        fila->addWidget(CheckBoxConsolida);
    }
    addInput(QStringLiteral("Cartera :"), cartera);

    if (!values.fechaInicialParametro.isEmpty()) {
        EdFecha_Inicial =
            session::fields::dateField(this, QStringLiteral("EdFecha_Inicial"), values.fechaInicialEtiqueta);
        addInput(values.fechaInicialEtiqueta, EdFecha_Inicial);
    }
    EdFecha_Calculo = session::fields::dateField(this, values.fechaObjeto, values.fechaEtiqueta);
    addInput(values.fechaEtiqueta, EdFecha_Calculo);

    if (values.carpeta) {
        DirectoryEdit1 = new QLineEdit(this);
        DirectoryEdit1->setObjectName(QStringLiteral("DirectoryEdit1"));
        QPushButton* carpeta = generator::folderButton(DirectoryEdit1);
        auto* directorio = new QWidget(this);
        auto* filaDir = new QHBoxLayout(directorio);
        filaDir->setContentsMargins(0, 0, 0, 0);
        filaDir->addWidget(DirectoryEdit1, 1);
        filaDir->addWidget(carpeta);
        addInput(QStringLiteral("Directorio Destino :"), directorio);
    }

    auto* registro = new QHBoxLayout;
    Lbl_registro = new QLabel(QStringLiteral("Registro :"), this);
    Lbl_registro->setObjectName(QStringLiteral("Lbl_registro"));
    Lbl_Total = new QLabel(QStringLiteral("..."), this);
    Lbl_Total->setObjectName(QStringLiteral("Lbl_Total"));
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setValue(0);
    registro->addWidget(Lbl_registro);
    registro->addWidget(Lbl_Total);
    registro->addWidget(ProgressBar, 1);
    layout->addLayout(registro);

    buttons_ = new QHBoxLayout;
    layout->addLayout(buttons_);
    BTN_Calculo = addButton("BTN_Calculo", QStringLiteral("&Proceso"));
    connect(BTN_Calculo, &QPushButton::clicked, this, &MutualForm::BTN_CalculoClick);
    BTN_Errores = addButton("BTN_Errores", QStringLiteral("&Errores"));
    BTN_Errores->setEnabled(false);
    connect(BTN_Errores, &QPushButton::clicked, this, &MutualForm::BTN_ErroresClick);
}

void MutualForm::addInput(const QString& label, QWidget* control) {
    // An input a form adds after the buttons were made is still reached by Tab in its row's place,
    // right after the row above it, not after the buttons below.
    QWidget* above = nullptr;
    if (const int rows = form_->rowCount(); rows > 0)
        if (QLayoutItem* item = form_->itemAt(rows - 1, QFormLayout::FieldRole))
            above = item->widget();
    form_->addRow(label, control);
    if (above == nullptr || BTN_Calculo == nullptr)
        return;
    QWidget* last = above;
    for (QWidget* w : above->findChildren<QWidget*>())
        if (w->focusPolicy() & Qt::TabFocus)
            last = w;
    // A box of controls (a group of options) takes no focus itself: its controls follow one by one.
    QList<QWidget*> reached{control};
    reached << control->findChildren<QWidget*>();
    for (QWidget* w : reached)
        if ((w->focusPolicy() & Qt::TabFocus) && w->focusProxy() == nullptr) {
            QWidget::setTabOrder(last, w);
            last = w;
        }
}

QPushButton* MutualForm::addButton(const char* name, const QString& text) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    buttons_->addWidget(b);
    // Tab goes along the row of buttons as it stands on screen, even where a form made other
    // controls between two of its buttons (they stand below the row).
    if (buttons_->count() > 1)
        if (QWidget* before = buttons_->itemAt(buttons_->count() - 2)->widget())
            QWidget::setTabOrder(before, b);
    return b;
}

void MutualForm::FormShow() {
    BTN_Salir = addButton("BTN_Salir", QStringLiteral("&Salir"));
    connect(BTN_Salir, &QPushButton::clicked, this, &QWidget::close);
    bAbortar = false;
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario.trimmed();
    try {
        const generator::ProfilePortfolios portfolios =
            generator::profilePortfolios(empresa, DM_Variables_Menu().sperfil_usuario);
        if (!portfolios.listed)
            return;
        for (const generator::PortfolioChoice& c : portfolios.carteras)
            Combo_Cartera->addItem(c.codigo);
        Combo_Cartera->setCurrentIndex(-1);
        listed_ = true;

        core::Query elegidos(dmBaseDatos().Conexion_BaseDatos);
        elegidos.prepare(
            QStringLiteral("SELECT Parametro, Valor FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = :Proceso"));
        elegidos.bind(QStringLiteral(":Proceso"), values_.proceso);
        elegidos.exec();
        while (elegidos.next()) {
            const QString parametro = elegidos.asString(0).trimmed();
            const QString valor = elegidos.asString(1).trimmed();
            if (parametro == QLatin1String("CARTERA") && values_.recuerdaCartera)
                Combo_Cartera->setEditText(valor);
            if (parametro == values_.fechaParametro)
                EdFecha_Calculo->setText(valor);
            if (EdFecha_Inicial && parametro == values_.fechaInicialParametro)
                EdFecha_Inicial->setText(valor);
            if (DirectoryEdit1 && !values_.carpetaParametro.isEmpty() &&
                parametro == values_.carpetaParametro)
                DirectoryEdit1->setText(valor);
            restoreChoice(parametro, valor);
        }
    } catch (const core::DbError& e) {
        core::ui().error(windowTitle(), e.message());
    }
}

void MutualForm::Combo_CarteraNotInList() {
    const QString texto = Combo_Cartera->currentText().trimmed();
    if (texto.isEmpty() || texto == QLatin1String("CONSOLIDA") || Combo_Cartera->findText(texto) >= 0)
        return;
    core::ui().warning(QStringLiteral("Carteras"), QStringLiteral("¡Código Incorrecto!"));
    Combo_Cartera->setEditText(QString());
}

TDateTime MutualForm::fechaInicial() const {
    if (!EdFecha_Inicial)
        return core::kNullDate;
    return session::fields::dateOf(EdFecha_Inicial).value_or(core::kNullDate);
}

void MutualForm::CheckBoxConsolidaClick() {
    FrmConsolidaEmp::ConsolidaClick(CheckBoxConsolida, Combo_Cartera);
}

void MutualForm::BTN_ErroresClick() {
    errores.preview(values_.erroresTitulo);
}

TDateTime MutualForm::fechaCierre() const {
    return session::fields::dateOf(EdFecha_Calculo).value_or(core::kNullDate);
}

QList<QWidget*> MutualForm::inputs() const {
    QList<QWidget*> controles;
    for (QWidget* w : std::initializer_list<QWidget*>{Combo_Cartera, EdFecha_Inicial, EdFecha_Calculo,
                                                      DirectoryEdit1, CheckBoxConsolida})
        if (w)
            controles << w;
    return controles;
}

void MutualForm::enableInputs(bool enabled) {
    for (QWidget* w : inputs())
        w->setEnabled(enabled);
    if (enabled && CheckBoxConsolida && CheckBoxConsolida->isChecked())
        Combo_Cartera->setEnabled(false);
}

void MutualForm::runOutput(const std::function<void(TDateTime)>& work) {
    // The output lets the window's events through while it writes: the window stays until it ends.
    const session::RunningForm run(*this);
    if (!run)
        return;
    const TDateTime fecha = fechaCierre();
    if (fecha == core::kNullDate) {
        core::ui().warning(windowTitle(), QStringLiteral("Debe Seleccionar Fecha de Cierre Válida"));
        EdFecha_Calculo->setFocus();
        return;
    }
    const QList<std::pair<QPushButton*, bool>> botones = disableButtons();
    BTN_Calculo->setEnabled(false);
    enableInputs(false);
    reports::runShowingFailure(windowTitle(), [&] { work(fecha); });
    for (const auto& [boton, habilitado] : botones)
        boton->setEnabled(habilitado);
    BTN_Calculo->setEnabled(true);
    enableInputs(true);
}

QList<std::pair<QPushButton*, bool>> MutualForm::disableButtons() {
    QList<std::pair<QPushButton*, bool>> antes;
    for (QPushButton* b : findChildren<QPushButton*>()) {
        if (b == BTN_Salir || b == BTN_Calculo)
            continue;
        antes.append({b, b->isEnabled()});
        b->setEnabled(false);
    }
    return antes;
}

void MutualForm::BTN_CalculoClick() {
    if (running_) {
        bAbortar = true;
        BTN_Calculo->setText(QStringLiteral("&Proceso"));
        Lbl_registro->setText(QStringLiteral("Abortado..."));
        return;
    }
    // The run lets the window's events through: the window stays until it ends.
    const session::RunningForm run(*this);
    if (!run)
        return;
    bAbortar = false;
    running_ = true;
    QFont negrita = BTN_Calculo->font();
    negrita.setBold(true);
    BTN_Calculo->setFont(negrita);
    BTN_Calculo->setText(QStringLiteral("&ABORTAR"));
    const QList<std::pair<QPushButton*, bool>> botones = disableButtons();
    Lbl_registro->setText(QStringLiteral("Seleccionando :"));
    Lbl_Total->setText(QStringLiteral("..."));
    ProgressBar->setValue(0);
    enableInputs(false);
    const bool hecho = runProcess();
    negrita.setBold(false);
    BTN_Calculo->setFont(negrita);
    BTN_Calculo->setText(QStringLiteral("&Proceso"));
    running_ = false;
    for (const auto& [boton, habilitado] : botones)
        boton->setEnabled(habilitado);
    BTN_Errores->setEnabled(false);
    if (hecho)
        for (QPushButton* b : salidas)
            b->setEnabled(true);
    enableInputs(true);
    runEnded(hecho);
    if (hayErrores()) {
        BTN_Errores->setEnabled(true);
        BTN_ErroresClick();
    }
}

namespace {

using Choices = QList<QPair<QString, QString>>;

// The last choices are a convenience: a database error here loses them and nothing else. They are
// one transaction, so that another session's lock costs one wait and one message, and the stored
// choices stay as they were.
void writeChoices(const QString& proceso, const Choices& choices) {
    try {
        core::Database& db = dmBaseDatos().Conexion_BaseDatos;
        core::TransactionGuard guard(db);
        core::Query q(db);
        q.prepare(QStringLiteral("DELETE FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = :Proceso"));
        q.bind(QStringLiteral(":Proceso"), proceso);
        q.exec();
        q.prepare(QStringLiteral(
            "INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES (:p, :n, :v)"));
        for (const auto& [parametro, valor] : choices) {
            q.bind(QStringLiteral(":p"), proceso);
            q.bind(QStringLiteral(":n"), parametro);
            q.bind(QStringLiteral(":v"), valor);
            q.exec();
        }
        guard.commit();
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}

}  // namespace

void MutualForm::storeChoices() {
    Choices choices;
    if (values_.recuerdaCartera)
        choices.append({QStringLiteral("CARTERA"), Combo_Cartera->currentText().trimmed()});
    if (EdFecha_Inicial)
        choices.append({values_.fechaInicialParametro, EdFecha_Inicial->text()});
    choices.append({values_.fechaParametro, EdFecha_Calculo->text()});
    if (DirectoryEdit1 && !values_.carpetaParametro.isEmpty())
        choices.append({values_.carpetaParametro, DirectoryEdit1->text().trimmed()});
    addChoices(choices);
    // Written during another window's run they would join its transaction, and go with it if it fails.
    session::afterTheRun([proceso = values_.proceso, choices] { writeChoices(proceso, choices); });
}

void MutualForm::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    if (listed_)
        storeChoices();
    if (values_.valoriza)
        DM_Global_Var().sValorizacion_Proceso = QStringLiteral("NO");
    QWidget::closeEvent(event);
}

bool MutualForm::noteChecks(bool guarda) {
    if (Combo_Cartera->currentText().trimmed().isEmpty()) {
        core::ui().information(windowTitle(), QStringLiteral("Debe Seleccionar Cartera"));
        Combo_Cartera->setFocus();
        return false;
    }
    if (fechaCierre() == core::kNullDate || fechaInicial() == core::kNullDate) {
        core::ui().error(windowTitle(), QStringLiteral("Fecha de Cierre no Válida"));
        return false;
    }
    if (guarda) {
        // The dates are a convenience kept for the next opening: a database error loses them only.
        try {
            DM_Comun().Graba_param_proceso(values_.proceso, values_.fechaParametro, EdFecha_Calculo->text());
            DM_Comun().Graba_param_proceso(values_.proceso, values_.fechaInicialParametro,
                                           EdFecha_Inicial->text());
        } catch (const core::DbError&) {
        }
    }
    return true;
}

void MutualForm::showReport(const std::function<reports::Report()>& build) {
    try {
        reports::Report report = build();
        TFrmRPreview preview(this);
        preview.Table_Qry = 1;
        preview.Table_Excel.copyFrom(report.rows());
        preview.ShowReport(report);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}

void MutualForm::FormPainter::start(const QString& text, int recordTotal) {
    total_ = recordTotal;
    form_.Lbl_registro->setText(text);
    form_.ProgressBar->setMaximum(qMax(1, recordTotal));
    form_.ProgressBar->setValue(0);
}

void MutualForm::FormPainter::setRecord(int done) {
    form_.ProgressBar->setValue(done);
    form_.Lbl_Total->setText(QString::number(done) + QStringLiteral("/") + QString::number(total_));
    QApplication::processEvents();
}

void MutualForm::FormPainter::setText(const QString& text) {
    form_.Lbl_registro->setText(text);
}

bool MutualForm::FormPainter::cancelled() const {
    QApplication::processEvents();
    return form_.bAbortar;
}

}  // namespace mutual_runs
