#include "generator/GeneratorWindow.h"

#include "generator/ProfilePortfolios.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ChildSignals.h"
#include "core/PacedProgress.h"
#include "core/Settings.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "reports/errors/TFrmReport_Errores.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "session/dmBaseDatos.h"
#include "session/fields/TypedField.h"
#include "session/lookups/DM_Identidad_Direccion.h"

namespace generator {

QStringList custodyNodes() {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.exec(QStringLiteral(
        "SELECT DESCRIPCION_NODO FROM YQ_SYS_EST_CLA WHERE Codigo_Objeto = 'CUSTODIA' ORDER BY NODO"));
    QStringList out;
    while (q.next()) out << q.asString(0).trimmed();
    return out;
}

GeneratorWindow::GeneratorWindow(const WindowFile& file, QWidget* parent)
    : QWidget(parent), T_Paradox(file.errorWidth), file_(file) {
    setObjectName(file.objectName);
    setWindowTitle(file.caption);
    grid_ = new QGridLayout(this);
    buttons_ = new QVBoxLayout;

    Combo_Cartera = new QComboBox(this);
    Combo_Cartera->setObjectName(QStringLiteral("Combo_Cartera"));
    Combo_Cartera->setEditable(true);
    Combo_Cartera->setInsertPolicy(QComboBox::NoInsert);
    Combo_Cartera->lineEdit()->setMaxLength(10);
    connect(Combo_Cartera->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& t) { Combo_Cartera->lineEdit()->setText(t.toUpper()); });
    connect(Combo_Cartera->lineEdit(), &QLineEdit::editingFinished, this, &GeneratorWindow::Combo_CarteraNotInList);
    CheckBoxConsolida = new QCheckBox(QStringLiteral("Consolida"), this);
    CheckBoxConsolida->setObjectName(QStringLiteral("CheckBoxConsolida"));
    connect(CheckBoxConsolida, &QCheckBox::clicked, this, &GeneratorWindow::CheckBoxConsolidaClick);
    addRow(QStringLiteral("Cartera :"), Combo_Cartera, CheckBoxConsolida);

    Fecha_Proceso = new QLineEdit(this);
    Fecha_Proceso->setObjectName(QStringLiteral("Fecha_Proceso"));
    Fecha_Proceso->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    session::fields::makeDate(Fecha_Proceso, QStringLiteral("Fecha Proceso"));
    addRow(QStringLiteral("Fecha Proceso :"), Fecha_Proceso);

    DirectoryEdit1 = new QLineEdit(this);
    DirectoryEdit1->setObjectName(QStringLiteral("DirectoryEdit1"));
    DirectoryEdit1->setReadOnly(true);
    addRow(QStringLiteral("Directorio Destino :"), DirectoryEdit1, folderButton(DirectoryEdit1));
}

GeneratorWindow::~GeneratorWindow() {
    // Closing with the focus in the portfolio box ends its editing: the check of the code must not
    // run on a window that is already gone, nor the file windows' own slots.
    core::disconnectChildrenFrom(this);
    // The button column joins the window's layout only when the window is finished.
    if (buttons_ != nullptr && buttons_->parent() == nullptr) delete buttons_;
}

void GeneratorWindow::addRow(const QString& label, QWidget* control, QWidget* companion) {
    auto* l = new QLabel(label, this);
    grid_->addWidget(l, row_, 0);
    grid_->addWidget(control, row_, 1);
    if (companion) grid_->addWidget(companion, row_, 2);
    ++row_;
}

void GeneratorWindow::addWide(QWidget* widget) { grid_->addWidget(widget, row_++, 0, 1, 3); }

QPushButton* GeneratorWindow::addButton(const char* name, const QString& text, bool stepControl) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    buttons_->addWidget(b);
    buttonList_ << b;
    if (stepControl) stepButtons_ << b;
    return b;
}

QString GeneratorWindow::finish() {
    if (!file_.custodyGroup.isEmpty()) {
        auto* custodia = new QGroupBox(file_.custodyGroup, this);
        auto* g = new QGridLayout(custodia);
        const auto nodo = [&](QComboBox*& box, const char* name, const QString& texto, int fila) {
            box = new QComboBox(custodia);
            box->setObjectName(QString::fromLatin1(name));
            box->setEditable(true);
            box->setInsertPolicy(QComboBox::NoInsert);
            g->addWidget(new QLabel(texto, custodia), fila, 0);
            g->addWidget(box, fila, 1);
        };
        nodo(Ed_Custodiable, "Ed_Custodiable", QStringLiteral("Custodiable :"), 0);
        nodo(Ed_Excepciones, "Ed_Excepciones", file_.excepcionLabel, 1);
        nodo(Ed_NoCustodiable, "Ed_NoCustodiable", QStringLiteral("No Custodiable :"), 2);
        addWide(custodia);
    }
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setValue(0);
    addWide(ProgressBar1);
    buttons_->addStretch();
    grid_->addLayout(buttons_, 0, 3, row_, 1);
    return FormCreate();
}

// The portfolios by the profile's consolidation level, the custody nodes, the output folder.
QString GeneratorWindow::FormCreate() {
    const TDM_Variables_Menu& menu = DM_Variables_Menu();
    const QString empresa = menu.sEmpresa_Usuario;
    QString holding;
    try {
        const ProfilePortfolios portfolios = profilePortfolios(empresa, menu.sperfil_usuario);
        if (!portfolios.listed) return QString();
        holding = portfolios.holding;
        QStringList carteras;
        for (const PortfolioChoice& c : portfolios.carteras) carteras << c.codigo;
        Combo_Cartera->addItems(carteras);
        Combo_Cartera->setCurrentIndex(-1);
        Combo_Cartera->setEditText(QString());

        if (Ed_Custodiable) {
            const QStringList nodos = custodyNodes();
            QComboBox* const cajas[] = {Ed_Custodiable, Ed_Excepciones, Ed_NoCustodiable};
            for (int i = 0; i < 3; ++i) {
                cajas[i]->addItems(nodos);
                QString guardado;
                DM_Comun().Busca_param_proceso(file_.custodyProcess, QStringLiteral("CUSTODIA%1").arg(i + 1), guardado);
                cajas[i]->setEditText(guardado);
            }
        }
    } catch (const core::DbError& e) {
        setUpReadFailed(e);
    }
    if (!file_.folderProcess.isEmpty()) {
        QString carpeta;
        try {
            DM_Comun().Busca_param_proceso(file_.folderProcess, QStringLiteral("DIRECTORIO"), carpeta);
        } catch (const core::DbError& e) {
            setUpReadFailed(e);
        }
        DirectoryEdit1->setText(carpeta.trimmed());
    } else if (!menu.sArchivo_Ini.isEmpty()) {
        DirectoryEdit1->setText(core::IniSettings(menu.sArchivo_Ini)
                                    .readString(QStringLiteral("SVS-1835"), QStringLiteral("Directorio_Destino"), QString()));
    }
    return holding;
}

void GeneratorWindow::setUpReadFailed(const core::DbError& e) {
    setUpFailed_ = true;
    DM_Comun().ShowError(e);
}

Inputs GeneratorWindow::inputs() const {
    Inputs in;
    in.cartera = Combo_Cartera->currentText().trimmed();
    in.consolida = CheckBoxConsolida->isChecked();
    in.fechaProceso = session::fields::dateOf(Fecha_Proceso).value_or(core::kNullDate);
    in.directorioDestino = DirectoryEdit1->text();
    in.pasos = &pasos_;
    in.errores = const_cast<ErrorList*>(&T_Paradox);  // the steps fill the window's own list
    if (Ed_Custodiable) {
        in.custodiable = Ed_Custodiable->currentText();
        in.excepcion = Ed_Excepciones->currentText();
        in.noCustodiable = Ed_NoCustodiable->currentText();
    }
    return in;
}

void GeneratorWindow::CheckBoxConsolidaClick() {
    if (DM_Global_Var().bCierre) return;
    consolidaClick(CheckBoxConsolida, Combo_Cartera);
}

void consolidaClick(QCheckBox* consolida, QComboBox* cartera) {
    FrmConsolidaEmp::ConsolidaClick(consolida, cartera);
}

QPushButton* folderButton(QLineEdit* carpeta) {
    auto* boton = new QPushButton(QStringLiteral("..."), carpeta->parentWidget());
    boton->setObjectName(QStringLiteral("BtnDirectorio"));
    QObject::connect(boton, &QPushButton::clicked, carpeta, [carpeta] {
        const QString folder = core::ui().folderName(QStringLiteral("Directorio Destino"), carpeta->text());
        if (!folder.isEmpty()) carpeta->setText(folder);
    });
    return boton;
}

void GeneratorWindow::Combo_CarteraNotInList() {
    const QString texto = Combo_Cartera->currentText().trimmed();
    if (texto.isEmpty() || !Combo_Cartera->isEnabled() || Combo_Cartera->findText(texto) >= 0) return;
    core::ui().error(QStringLiteral("carteras"), QStringLiteral("¡Código Cartera Incorrecto!"));
    Combo_Cartera->setEditText(QString());
}

QList<QWidget*> GeneratorWindow::stepControls() const {
    QList<QWidget*> controls;
    for (QPushButton* b : stepButtons_) controls << b;
    controls << Combo_Cartera << Fecha_Proceso << DirectoryEdit1 << CheckBoxConsolida;
    return controls;
}

void GeneratorWindow::enableStepControls(bool enabled) {
    for (QWidget* w : stepControls()) w->setEnabled(enabled);
    // A consolidated selection keeps the portfolio box locked on "CONSOLIDA".
    if (enabled && CheckBoxConsolida->isChecked()) Combo_Cartera->setEnabled(false);
    if (enabled) ProgressBar1->setValue(0);
}

// The runs process window events between rows, so a second click would start a run inside the
// first (or commit its transaction).
GeneratorWindow::Busy GeneratorWindow::busy() {
    Busy hold;
    hold.run_ = std::make_unique<session::RunningForm>(*this);
    if (!*hold.run_)
        return hold;
    QList<QPair<QPointer<QWidget>, bool>> before;
    for (QPushButton* w : buttonList_) {
        before.append({w, w->isEnabled()});
        w->setEnabled(false);
    }
    running_ = true;
    hold.release_ = [this, before] {
        running_ = false;
        for (const auto& [w, enabled] : before)
            if (!w.isNull()) w->setEnabled(enabled);
    };
    return hold;
}

GeneratorWindow::Busy::~Busy() {
    if (release_) release_();
    run_.reset();
}

bool GeneratorWindow::runStep(const std::function<bool()>& step, QPushButton* next) {
    bool ok = false;
    {
        const auto hold = busy();
        if (!hold) return false;
        if (!session::fields::checkFields(this, windowTitle())) return false;
        ok = step();
    }
    if (ok && next) next->setEnabled(true);
    return true;
}

bool GeneratorWindow::runWrite(const WriteHold& hold,
                               const std::function<bool(bool bCierre, core::Progress& progress)>& write) {
    return runStep(
        [&] {
            const bool bCierre = DM_Global_Var().bCierre;
            using Paso = WindowProgress::Paso;
            WindowProgress progress(hold.processWindow && !bCierre ? Paso::Lectura : Paso::Escritura, bCierre,
                                    ProgressBar1, hold.archivo);
            if (hold.locksInputs) enableStepControls(false);
            const bool ok = write(bCierre, progress);
            if (hold.locksInputs) enableStepControls(true);
            if (hold.barBackToZero) ProgressBar1->setValue(0);
            return ok;
        },
        hold.next);
}

void GeneratorWindow::focusOn(Control control) {
    switch (control) {
        case Control::Cartera: Combo_Cartera->setFocus(); break;
        case Control::FechaProceso: Fecha_Proceso->setFocus(); break;
        case Control::Ninguno: break;
    }
}

void GeneratorWindow::BtnErroresClick() {
    showErrorReport(T_Paradox.rows(), errorsTitle(), file_.erroresNombre);
}

void GeneratorWindow::showRunErrors() {
    const std::function<bool()> events = core::pacedCancel([] {
        QCoreApplication::processEvents();
        return false;
    });
    showErrorReport(T_Paradox.rows(), errorsTitle(), file_.erroresNombre, [&events] { events(); });
}

QString GeneratorWindow::errorsTitle() const {
    return file_.erroresFecha || file_.erroresTitulo.endsWith(QLatin1String(" AL "))
               ? file_.erroresTitulo + Fecha_Proceso->text()
               : file_.erroresTitulo;
}

void showErrorReport(const std::deque<ErrorRow>& rows, const QString& titulo, const QString& nombre,
                     const std::function<void()>& pass) {
    try {
        TFrmReport_Errores report;
        for (const ErrorRow& e : rows) {
            if (pass)
                pass();
            core::MemTable& t = report.T_Paradox;
            t.append();
            t.field(QStringLiteral("Error")).setAsString(e.error.left(60));
            t.field(QStringLiteral("Nemotecnico")).setAsString(e.nemotecnico);
            t.field(QStringLiteral("Emisor")).setAsString(e.emisor);
            t.field(QStringLiteral("Instrumento")).setAsString(e.instrumento);
            t.field(QStringLiteral("Serie")).setAsString(e.serie);
            t.field(QStringLiteral("Modulo")).setAsString(e.modulo);
            t.field(QStringLiteral("Modulo_Error")).setAsString(e.moduloError);
            t.post();
        }
        bool found = false;
        DM_Identidad_Direccion().Leer_Identidad_Direccion(DM_Variables_Menu().sEmpresa_Usuario,
                                                          DM_Variables_Menu().fItem_Dir_Usuario, report.Label_Razon_Social,
                                                          report.Label_Direccion, report.Label_Ubicacion, found);
        report.Lbl_Titulo = titulo;
        report.frxReport1.name = nombre;
        report.frxReport1.printDialog = true;
        report.exportRows = true;
        report.frxReport1.rowPass = pass;
        report.Preview();
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}

bool GeneratorWindow::FormCloseQuery() { return !running_; }

void GeneratorWindow::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

}  // namespace generator
