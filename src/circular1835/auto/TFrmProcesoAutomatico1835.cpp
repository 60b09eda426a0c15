#include "circular1835/auto/TFrmProcesoAutomatico1835.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <optional>

#include "generator/GeneratorWindow.h"
#include "generator/ProfilePortfolios.h"
#include "core/ChildSignals.h"
#include "core/PacedProgress.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/fields/TypedField.h"
#include "session/shell/RunningForm.h"

using circular1835::automatic::EntryResult;
using circular1835::automatic::kRunEntries;
using circular1835::automatic::Phase;
using circular1835::automatic::runEntries;
using circular1835::automatic::RunInputs;

namespace {

const QString kRunInputCaption = QStringLiteral("Ingreso de Datos");
const QString kRunEndCaption = QStringLiteral("Cierre Contable R.V.");
const QString kCustodyProcess = QStringLiteral("CIR1835");

// The run's own row about an entry, under the entry's prefix.
generator::ErrorRow entryError(const circular1835::automatic::RunEntry& entry, const QString& error) {
    generator::ErrorRow row;
    row.error = error;
    row.modulo = entry.prefijo + QStringLiteral("Proceso Automatico");
    row.moduloError = row.modulo + QStringLiteral(" : ") + row.error;
    return row;
}

// The run's own event pass, at most once an interval: on a large closing its error list holds hundreds
// of thousands of rows, which take seconds to copy and lay out.
std::function<void()> runEventPass() {
    std::function<bool()> events = core::pacedCancel([] {
        QCoreApplication::processEvents();
        return false;
    });
    return [events = std::move(events)] { events(); };
}

QComboBox* custodyPicker(QWidget* parent, const char* name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

}  // namespace

TFrmProcesoAutomatico1835::TFrmProcesoAutomatico1835(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmProcesoAutomatico1835"));
    setWindowTitle(QStringLiteral("Proceso Automatico Circular 1835"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);

    Combo_Cartera = new QComboBox(this);
    Combo_Cartera->setObjectName(QStringLiteral("Combo_Cartera"));
    Combo_Cartera->setEditable(true);
    Combo_Cartera->setInsertPolicy(QComboBox::NoInsert);
    Combo_Cartera->lineEdit()->setMaxLength(10);
    connect(Combo_Cartera->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& t) { Combo_Cartera->lineEdit()->setText(t.toUpper()); });
    connect(Combo_Cartera->lineEdit(), &QLineEdit::editingFinished, this,
            &TFrmProcesoAutomatico1835::Combo_CarteraNotInList);
    CheckBoxConsolida = new QCheckBox(QStringLiteral("Consolida"), this);
    CheckBoxConsolida->setObjectName(QStringLiteral("CheckBoxConsolida"));
    connect(CheckBoxConsolida, &QCheckBox::clicked, this, &TFrmProcesoAutomatico1835::CheckBoxConsolidaClick);
    grid->addWidget(new QLabel(QStringLiteral("Cartera :"), this), 0, 0);
    grid->addWidget(Combo_Cartera, 0, 1);
    grid->addWidget(CheckBoxConsolida, 0, 2);

    edFecha_Cierre =
        session::fields::dateField(this, QStringLiteral("edFecha_Cierre"), QStringLiteral("Fecha Proceso"));
    grid->addWidget(new QLabel(QStringLiteral("Fecha Proceso :"), this), 1, 0);
    grid->addWidget(edFecha_Cierre, 1, 1);

    DirectoryEdit1 = new QLineEdit(this);
    DirectoryEdit1->setObjectName(QStringLiteral("DirectoryEdit1"));
    DirectoryEdit1->setReadOnly(true);
    auto* carpeta = new QPushButton(QStringLiteral("..."), this);
    carpeta->setObjectName(QStringLiteral("BtnDirectorio"));
    connect(carpeta, &QPushButton::clicked, this, [this] {
        const QString folder =
            core::ui().folderName(QStringLiteral("Directorio Destino"), DirectoryEdit1->text());
        if (!folder.isEmpty())
            DirectoryEdit1->setText(folder);
    });
    grid->addWidget(new QLabel(QStringLiteral("Directorio Destino :"), this), 2, 0);
    grid->addWidget(DirectoryEdit1, 2, 1);
    grid->addWidget(carpeta, 2, 2);

    RG_Opciones = new QGroupBox(QStringLiteral("Opciones"), this);
    RG_Opciones->setObjectName(QStringLiteral("RG_Opciones"));
    auto* opciones = new QHBoxLayout(RG_Opciones);
    for (const QString& texto : {QStringLiteral("Proceso/Generacion"), QStringLiteral("Solo Proceso"),
                                 QStringLiteral("Solo Generacion")}) {
        auto* r = new QRadioButton(texto, RG_Opciones);
        opciones->addWidget(r);
        RG_OpcionesItems << r;
    }
    RG_OpcionesItems[0]->setChecked(true);
    layout->addWidget(RG_Opciones);

    auto* custodia = new QGroupBox(QStringLiteral("Paremetros Clasificacion Custodia"), this);
    auto* g = new QGridLayout(custodia);
    Ed_Custodiable = custodyPicker(custodia, "Ed_Custodiable");
    Ed_Excepciones = custodyPicker(custodia, "Ed_Excepciones");
    Ed_NoCustodiable = custodyPicker(custodia, "Ed_NoCustodiable");
    g->addWidget(new QLabel(QStringLiteral("Custodiable :"), custodia), 0, 0);
    g->addWidget(Ed_Custodiable, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Excepcion :"), custodia), 1, 0);
    g->addWidget(Ed_Excepciones, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("No Custodiable :"), custodia), 2, 0);
    g->addWidget(Ed_NoCustodiable, 2, 1);
    layout->addWidget(custodia);

    ListaInformes = new QListWidget(this);
    ListaInformes->setObjectName(QStringLiteral("ListaInformes"));
    for (const auto& entry : runEntries()) {
        auto* item = new QListWidgetItem(entry.texto, ListaInformes);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    layout->addWidget(ListaInformes, 1);
    Chk_Marca = new QCheckBox(QStringLiteral("Todos"), this);
    Chk_Marca->setObjectName(QStringLiteral("Chk_Marca"));
    connect(Chk_Marca, &QCheckBox::clicked, this, &TFrmProcesoAutomatico1835::Chk_MarcaClick);
    layout->addWidget(Chk_Marca);

    Label_Mensaje = new QLabel(QStringLiteral("Procesando : ..."), this);
    Label_Mensaje->setObjectName(QStringLiteral("Label_Mensaje"));
    layout->addWidget(Label_Mensaje);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setValue(0);
    layout->addWidget(ProgressBar1);

    auto* botones = new QHBoxLayout;
    const auto boton = [&](QPushButton*& b, const char* name, const QString& texto) {
        b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(name));
        botones->addWidget(b);
    };
    boton(Boton_Ejecutar, "Boton_Ejecutar", QStringLiteral("&Proceso"));
    boton(Boton_Abortar, "Boton_Abortar", QStringLiteral("Abortar"));
    boton(BTN_Error, "BTN_Error", QStringLiteral("Errores"));
    boton(BTN_Salir, "BTN_Salir", QStringLiteral("Salir"));
    layout->addLayout(botones);
    Boton_Abortar->setEnabled(false);
    BTN_Error->setEnabled(false);
    connect(Boton_Ejecutar, &QPushButton::clicked, this, &TFrmProcesoAutomatico1835::Boton_EjecutarClick);
    connect(Boton_Abortar, &QPushButton::clicked, this, &TFrmProcesoAutomatico1835::Boton_AbortarClick);
    connect(BTN_Error, &QPushButton::clicked, this, &TFrmProcesoAutomatico1835::BTN_ErrorClick);
    connect(BTN_Salir, &QPushButton::clicked, this, &TFrmProcesoAutomatico1835::BTN_SalirClick);

    muestraErrores = [this] { showRunErrors(); };
    FormShow();
}

TFrmProcesoAutomatico1835::~TFrmProcesoAutomatico1835() {
    // The portfolio box's editing ends while the window goes: its check must not run then.
    core::disconnectChildrenFrom(this);
}

void TFrmProcesoAutomatico1835::FormShow() {
    try {
        const auto portfolios = generator::profilePortfolios(
            DM_Variables_Menu().sEmpresa_Usuario, DM_Variables_Menu().sperfil_usuario);
        for (const auto& c : portfolios.carteras)
            Combo_Cartera->addItem(c.codigo);
        Combo_Cartera->setCurrentIndex(-1);
        Combo_Cartera->setEditText(QString());
        const QStringList nodos = generator::custodyNodes();
        QComboBox* const cajas[] = {Ed_Custodiable, Ed_Excepciones, Ed_NoCustodiable};
        for (int i = 0; i < 3; ++i) {
            cajas[i]->addItems(nodos);
            QString guardado;
            DM_Comun().Busca_param_proceso(kCustodyProcess, QStringLiteral("CUSTODIA%1").arg(i + 1),
                                           guardado);
            cajas[i]->setEditText(guardado);
        }
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}

int TFrmProcesoAutomatico1835::opcion() const {
    for (int i = 0; i < RG_OpcionesItems.size(); ++i)
        if (RG_OpcionesItems[i]->isChecked())
            return i;
    return 0;
}

void TFrmProcesoAutomatico1835::CheckBoxConsolidaClick() {
    generator::consolidaClick(CheckBoxConsolida, Combo_Cartera);
}

void TFrmProcesoAutomatico1835::Combo_CarteraNotInList() {
    const QString texto = Combo_Cartera->currentText().trimmed();
    if (texto.isEmpty() || !Combo_Cartera->isEnabled() || Combo_Cartera->findText(texto) >= 0)
        return;
    core::ui().error(QStringLiteral("Carteras"), QStringLiteral("¡Código Incorrecto!"));
    Combo_Cartera->setEditText(QString());
}

void TFrmProcesoAutomatico1835::Chk_MarcaClick() {
    const Qt::CheckState estado = Chk_Marca->isChecked() ? Qt::Checked : Qt::Unchecked;
    for (int i = 0; i < ListaInformes->count(); ++i)
        ListaInformes->item(i)->setCheckState(estado);
}

void TFrmProcesoAutomatico1835::Boton_AbortarClick() {
    bAbortar = true;
    Boton_Abortar->setEnabled(false);
    Label_Mensaje->setText(QStringLiteral("Procesando : Abortado..."));
}

QString TFrmProcesoAutomatico1835::errorsTitle() const {
    return QStringLiteral("ERRORES EN GENERACION CIRCULAR 1835 AL ") + edFecha_Cierre->text();
}

// Outside a run nothing lets events through while the list is copied: a run started then would
// change it under the copy.
void TFrmProcesoAutomatico1835::BTN_ErrorClick() {
    generator::showErrorReport(T_Errores, errorsTitle(), errorsTitle());
}

void TFrmProcesoAutomatico1835::showRunErrors() {
    generator::showErrorReport(T_Errores, errorsTitle(), errorsTitle(), runEventPass());
}

void TFrmProcesoAutomatico1835::BTN_SalirClick() {
    if (session::RunningForm::refuseWhileRunning(this))
        return;
    if (Boton_Ejecutar->isEnabled())
        close();
}

void TFrmProcesoAutomatico1835::Boton_EjecutarClick() {
    if (!Boton_Ejecutar->isEnabled())
        return;
    // The run writes its files one after the other: the window stays, and the session runs nothing
    // else, until the last is done.
    session::RunningForm run(*this);
    if (!run)
        return;
    const int op = opcion();
    if (!CheckBoxConsolida->isChecked()) {
        core::ui().information(
            kRunInputCaption,
            QStringLiteral("Para Procesar, Debe Seleccionar una o mas Carteras desde Consolida."));
        CheckBoxConsolida->setFocus();
        return;
    }
    const std::optional<TDateTime> fecha = session::fields::dateOf(edFecha_Cierre);
    if (!fecha || *fecha == 0) {
        core::ui().information(kRunInputCaption, QStringLiteral("Debe Ingresar Fecha de Cierre Válida"));
        edFecha_Cierre->setFocus();
        return;
    }
    if (op != 1 && DirectoryEdit1->text().trimmed().isEmpty()) {
        core::ui().information(kRunInputCaption,
                               QStringLiteral("Para Procesar, Debe ingrear directorio destino."));
        DirectoryEdit1->setFocus();
        return;
    }

    RunInputs in;
    in.fechaCierre = edFecha_Cierre->text();
    in.cartera = Combo_Cartera->currentText();
    in.directorio = DirectoryEdit1->text();
    in.custodiable = Ed_Custodiable->currentText();
    in.excepcion = Ed_Excepciones->currentText();
    in.noCustodiable = Ed_NoCustodiable->currentText();
    try {
        DM_Comun().Graba_param_proceso(kCustodyProcess, QStringLiteral("CUSTODIA1"), in.custodiable);
        DM_Comun().Graba_param_proceso(kCustodyProcess, QStringLiteral("CUSTODIA2"), in.excepcion);
        DM_Comun().Graba_param_proceso(kCustodyProcess, QStringLiteral("CUSTODIA3"), in.noCustodiable);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        return;
    }

    Boton_Ejecutar->setEnabled(false);
    Boton_Abortar->setEnabled(true);
    BTN_Error->setEnabled(false);
    bAbortar = false;
    bError = false;
    fallidos.clear();
    // Whatever ends the run, a window's exception included, the program leaves the run's mode.
    const auto reposo = qScopeGuard([this] {
        DM_Global_Var().bCierre = false;
        Boton_Ejecutar->setEnabled(true);
        Boton_Abortar->setEnabled(false);
    });
    ProgressBar1->setMaximum(op == 0 ? 2 * kRunEntries : kRunEntries);
    ProgressBar1->setValue(0);

    bool alguno = false;
    for (int i = 0; i < ListaInformes->count(); ++i)
        alguno = alguno || ListaInformes->item(i)->checkState() == Qt::Checked;
    if (!alguno) {
        core::ui().information(kRunInputCaption, QStringLiteral("Debe Seleccionar a lo menos un proceso "));
        CheckBoxConsolida->setFocus();
        return;
    }

    EntryStates estados;
    if (op == 0 || op == 1)
        runPhase(Phase::Lectura, in, estados);
    // The button waits for the run's report to close: pressed while the report is made, it would
    // open a second one inside the run's event pass.
    if (bError) {
        muestraErrores();
        BTN_Error->setEnabled(true);
    }
    if (op == 0 || op == 2)
        runPhase(Phase::Generacion, in, estados);

    for (int i = 0; i < kRunEntries; ++i)
        if (estados.fallo[static_cast<size_t>(i)])
            fallidos << runEntries()[static_cast<size_t>(i)].texto;
    if (!fallidos.isEmpty())
        BTN_Error->setEnabled(true);
    if (bAbortar) {
        core::ui().warning(kRunEndCaption, abortedMessage(op, estados));
        return;
    }
    if (!fallidos.isEmpty()) {
        // A file missing is no finished run, whatever the others did.
        Label_Mensaje->setText(QStringLiteral("Procesando : Fallido..."));
        core::ui().error(kRunEndCaption, QStringLiteral("Proceso Fallido, no se generaron: ") +
                                             fallidos.join(QStringLiteral(", ")));
    } else if (bError) {
        Label_Mensaje->setText(QStringLiteral("Procesando : Terminado con Errores..."));
        core::ui().information(kRunEndCaption, QStringLiteral("Proceso Finalizado con Errores"));
    } else {
        Label_Mensaje->setText(QStringLiteral("Procesando : Terminado..."));
        core::ui().information(kRunEndCaption, QStringLiteral("Proceso Finalizado"));
    }
}

// A file is this run's once its write step ended, or its read step for files that step writes; with
// reading alone, an entry is done once its read step ended.
QString TFrmProcesoAutomatico1835::abortedMessage(int opcion, const EntryStates& estados) const {
    const bool soloProceso = opcion == 1;
    QStringList hechos, pendientes;
    for (int i = 0; i < kRunEntries; ++i) {
        if (ListaInformes->item(i)->checkState() != Qt::Checked)
            continue;
        const auto e = static_cast<size_t>(i);
        const bool hecho = soloProceso ? estados.leido[e] : estados.escrito[e] || estados.escritoAlLeer[e];
        (hecho ? hechos : pendientes) << runEntries()[e].texto;
    }
    const QString verbo = soloProceso ? QStringLiteral("procesaron") : QStringLiteral("generaron");
    QString texto = QStringLiteral("Proceso Abortado");
    if (!hechos.isEmpty())
        texto += QStringLiteral(", se ") + verbo + QStringLiteral(": ") + hechos.join(QStringLiteral(", "));
    if (!pendientes.isEmpty())
        texto += (hechos.isEmpty() ? QStringLiteral(", no se ") : QStringLiteral("; no se ")) + verbo +
                 QStringLiteral(": ") + pendientes.join(QStringLiteral(", "));
    return texto;
}

// The entries of one phase in list order. An entry whose read step did not end is marked in
// 'fallo' and writes nothing: its file keeps what it held. So is an entry that reads the work rows
// of a file whose read step did not end: those rows are of an earlier run. Files that the read
// phase wrote stay this run's when their second writing fails: a failed replacement leaves the file
// it found.
void TFrmProcesoAutomatico1835::runPhase(Phase phase, const RunInputs& in, EntryStates& estados) {
    auto& fallo = estados.fallo;
    const QString verbo =
        phase == Phase::Lectura ? QStringLiteral("Procesando : ") : QStringLiteral("Generando : ");
    for (int i = 0; i < kRunEntries; ++i) {
        const auto& entry = runEntries()[static_cast<size_t>(i)];
        bool& falloEntrada = fallo[static_cast<size_t>(i)];
        const bool marcada = ListaInformes->item(i)->checkState() == Qt::Checked;
        if (marcada && !bAbortar && !falloEntrada && phase == Phase::Lectura) {
            for (int leida = 0; leida < i && !falloEntrada; ++leida) {
                if ((entry.leeFilasDe >> leida & 1u) && fallo[static_cast<size_t>(leida)]) {
                    falloEntrada = true;
                    bError = true;
                    T_Errores.push_back(entryError(
                        entry, QStringLiteral("Lee las filas de ") + runEntries()[static_cast<size_t>(leida)].texto +
                                   QStringLiteral(", cuya lectura no terminó: el archivo no se generó")));
                }
            }
        }
        if (marcada && !bAbortar && !falloEntrada) {
            Label_Mensaje->setText(verbo + entry.texto + QStringLiteral("..."));
            QApplication::processEvents();
            EntryResult r;
            try {
                r = circular1835::automatic::runEntry(i, phase, in, alAlimentar);
            } catch (const core::DbError& e) {
                DM_Comun().ShowError(e);
            } catch (const std::exception& e) {
                core::ui().error(kRunEndCaption, QString::fromLocal8Bit(e.what()));
            }
            const std::function<void()> pass = runEventPass();
            for (auto& row : r.errores) {
                bError = true;
                row.modulo = (entry.prefijo + row.modulo).left(60);
                T_Errores.push_back(std::move(row));
                pass();
            }
            if (r.terminado)
                (phase == Phase::Lectura ? estados.leido : estados.escrito)[static_cast<size_t>(i)] = true;
            if (r.terminado && phase == Phase::Lectura && entry.escribeAlLeer) {
                estados.escritoAlLeer[static_cast<size_t>(i)] = true;
            } else if (!r.terminado && phase == Phase::Generacion &&
                       estados.escritoAlLeer[static_cast<size_t>(i)]) {
                bError = true;
                T_Errores.push_back(entryError(
                    entry, QStringLiteral("Segunda generación no terminada: quedan los archivos que se "
                                          "generaron en la lectura de este proceso")));
            } else if (!r.terminado) {
                falloEntrada = true;
                bError = true;
                T_Errores.push_back(
                    entryError(entry, phase == Phase::Lectura
                                          ? QStringLiteral("Lectura no terminada: el archivo no se generó")
                                          : QStringLiteral("Generación no terminada: el archivo no se generó")));
            }
        }
        ProgressBar1->setValue(ProgressBar1->value() + 1);
    }
}
