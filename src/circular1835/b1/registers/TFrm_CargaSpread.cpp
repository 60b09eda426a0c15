#include "circular1835/b1/registers/TFrm_CargaSpread.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "circular1835/b1/registers/RegisterInputs.h"
#include "circular1835/b1/registers/SpreadRegister.h"
#include "core/Strings.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "reports/errors/TFrmReportErrores.h"
#include "reports/preview/TFrmRPreview.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "session/lookups/DM_Identidad_Direccion.h"
#include "session/register/LoadRun.h"
#include "session/shell/RunningForm.h"

namespace circular1835 {

namespace {

const QString kTitulo = QStringLiteral("ERRORES EN CARGA DE SPREAD");

}  // namespace

TFrm_CargaSpread::TFrm_CargaSpread(QWidget* parent) : QDialog(parent), T_Errores(QStringLiteral("T_Errores")) {
    setObjectName(QStringLiteral("Frm_CargaSpread"));
    setWindowTitle(QStringLiteral("Carga Spread"));
    T_Errores.addField(QStringLiteral("Modulo"), core::FieldType::String, 60);
    T_Errores.addField(QStringLiteral("Error"), core::FieldType::String, 200);

    Ed_Archivo = new QLineEdit(this);
    Ed_Archivo->setObjectName(QStringLiteral("Ed_Archivo"));
    Btn_Buscar_Archivo = namedButton(this, "Btn_Buscar_Archivo", QStringLiteral("..."));
    Btn_Carga = namedButton(this, "Btn_Carga", QStringLiteral("&Cargar"));
    Btn_Errores = namedButton(this, "Btn_Errores", QStringLiteral("&Errores"));
    btnCC = namedButton(this, "btnCC", QStringLiteral("Salir"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setValue(0);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    Mensajes = new QLabel(QStringLiteral("Mensajes"), StatusBar1);
    Mensajes->setObjectName(QStringLiteral("Mensajes"));
    StatusBar1->addWidget(Mensajes, 1);

    auto* layout = new QVBoxLayout(this);
    auto* file = new QHBoxLayout;
    file->addWidget(new QLabel(QStringLiteral("Archivo Texto"), this));
    file->addWidget(Ed_Archivo, 1);
    file->addWidget(Btn_Buscar_Archivo);
    layout->addLayout(file);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Btn_Carga);
    buttons->addWidget(Btn_Errores);
    buttons->addStretch();
    buttons->addWidget(btnCC);
    layout->addLayout(buttons);
    layout->addWidget(ProgressBar1);
    layout->addWidget(StatusBar1);

    connect(Btn_Buscar_Archivo, &QPushButton::clicked, this, &TFrm_CargaSpread::Btn_Buscar_ArchivoClick);
    connect(Btn_Carga, &QPushButton::clicked, this, &TFrm_CargaSpread::Btn_CargaClick);
    connect(Btn_Errores, &QPushButton::clicked, this, &TFrm_CargaSpread::Btn_ErroresClick);
    connect(btnCC, &QPushButton::clicked, this, &TFrm_CargaSpread::btnCCClick);
}

void TFrm_CargaSpread::Btn_Buscar_ArchivoClick() {
    const QString name = core::ui().openFileName(
        windowTitle(), QFileInfo(Ed_Archivo->text().trimmed()).path(),
        QStringLiteral("CSV (delimitado por punto y coma) (*.csv);;All files (*.*)"));
    if (!name.isEmpty()) Ed_Archivo->setText(name);
}

void TFrm_CargaSpread::Inserta_Errores(const QString& sModulo, const QString& sError) {
    T_Errores.append();
    T_Errores.setValue(QStringLiteral("Modulo"), sModulo);
    T_Errores.setValue(QStringLiteral("Error"), core::ErrorListText(sError));
    T_Errores.post();
}

void TFrm_CargaSpread::Btn_CargaClick() {
    Carga_Spread();
}

void TFrm_CargaSpread::Carga_Spread() {
    const session::RunningForm running(*this);
    if (!running)
        return;
    const QString name = Ed_Archivo->text().trimmed();
    if (name.isEmpty()) {
        core::ui().warning(windowTitle(), QStringLiteral("Debe Ingresar Ubicacion de archivo de texto"));
        return;
    }
    T_Errores.clear();
    // Each record stands alone: a failed insert keeps its key's stored row, and the records before
    // it stay written.
    session::reg::LoadRun load(windowTitle(), session::reg::LoadTransaction::PerRecord);
    load.started = [this](int total) {
        Mensajes->setText(QStringLiteral("Cargando Spread "));
        ProgressBar1->setMaximum(qMax(1, total));
        ProgressBar1->setValue(0);
    };
    // The window stays responsive between lines; the bar counts every line read.
    load.paint = [this](int done, int) {
        ProgressBar1->setValue(done);
        QCoreApplication::processEvents();
    };
    load.refused = [this](int, const QString& error) { Inserta_Errores(QStringLiteral("Carga Spread"), error); };
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    const session::reg::LoadOutcome outcome =
        load.run(name, [&empresa](const session::reg::LoadLine& line, core::Database& db) {
            return loadSpreadLine(db, line.number, line.text, empresa);
        });
    ProgressBar1->setValue(0);
    if (outcome != session::reg::LoadOutcome::Loaded) return;
    if (T_Errores.isEmpty()) {
        core::ui().information(windowTitle(), QStringLiteral("Carga Finalizada Existosamente!"));
        return;
    }
    core::ui().information(windowTitle(), QStringLiteral("Carga Finalizo con Errores!"));
    Btn_ErroresClick();
}

void TFrm_CargaSpread::Btn_ErroresClick() {
    try {
        TFrmReportErrores form;
        form.T_Paradox.copyFrom(T_Errores);
        bool found = false;
        DM_Identidad_Direccion().Leer_Identidad_Direccion(DM_Variables_Menu().sEmpresa_Usuario,
                                                          DM_Variables_Menu().fItem_Dir_Usuario,
                                                          form.Label_Razon_Social, form.Label_Direccion,
                                                          form.Label_Ubicacion, found);
        form.Lbl_Titulo = kTitulo;
        form.Report_Errores.name = kTitulo;
        TFrmRPreview preview(this);
        preview.Table_Qry = 1;
        preview.Table_Excel.copyFrom(form.T_Paradox);
        preview.setReport(&form.prepareReport());
        session::execModal(preview);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrm_CargaSpread::btnCCClick() {
    // Accepting hides the window without a close: not while a load runs.
    if (!session::RunningForm::refuseWhileRunning(this)) accept();
}

}  // namespace circular1835
