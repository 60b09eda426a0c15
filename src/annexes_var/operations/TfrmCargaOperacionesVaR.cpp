#include "annexes_var/operations/TfrmCargaOperacionesVaR.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "annexes_var/operations/VarOperationsLoad.h"
#include "core/PacedProgress.h"
#include "core/Progress.h"
#include "core/Settings.h"
#include "core/Ui.h"
#include "session/DM_Variables_Menu.h"
#include "session/shell/RunningForm.h"

namespace annexes_var {

namespace {

const QString kTraspasos = QStringLiteral("Traspasos");
const QString kDirInput = QStringLiteral("DirInput");

// The window's labels and bar as the load's progress (paced by the caller); its event passes are
// when a click on "&Abortar" is seen.
class VarLoadProgress : public core::Progress {
  public:
    explicit VarLoadProgress(TfrmCargaOperacionesVaR& w) : w_(w) {}
    void start(const QString& text, int recordTotal) override {
        total_ = recordTotal;
        w_.Label2->setText(text);
        w_.Label1->setText(QStringLiteral("Procesando Registros"));
        w_.ProgressBar1->setMaximum(qMax(recordTotal, 1));
        w_.ProgressBar1->setValue(0);
        w_.ProgressBar1->show();
        w_.Label_Count->clear();
        w_.Label_Count->show();
        w_.BTN_Abortar->show();
        inicio_ = QTime::currentTime();
        QCoreApplication::processEvents();
    }
    void setRecord(int done) override {
        w_.ProgressBar1->setValue(done);
        w_.Label_Count->setText(QStringLiteral("Procesados %1 de %2").arg(done).arg(total_));
        w_.Label2->setText(
            QStringLiteral("Hora término: ") +
            estimatedEnd(inicio_, QTime::currentTime(), done, total_).toString(QStringLiteral("HH:mm:ss")));
        QCoreApplication::processEvents();
    }
    void setText(const QString& text) override {
        w_.Label2->setText(text);
        QCoreApplication::processEvents();
    }
    void setDays(TDateTime, TDateTime, TDateTime) override {}
    bool cancelled() const override { return w_.bAbortar; }
    void cancel() override { w_.bAbortar = true; }
    void finish() override {}

  private:
    TfrmCargaOperacionesVaR& w_;
    int total_ = 0;
    QTime inicio_;
};

}  // namespace

TfrmCargaOperacionesVaR::TfrmCargaOperacionesVaR(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCargaOperacionesVaR"));
    setWindowTitle(kVarOperationsCaption);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Archivo de Origen :"), this), 0, 0);
    FilenameEdit1 = new QLineEdit(this);
    FilenameEdit1->setObjectName(QStringLiteral("FilenameEdit1"));
    FilenameEdit1->setReadOnly(true);
    grid->addWidget(FilenameEdit1, 0, 1);
    Btn_Buscar = new QPushButton(QStringLiteral("..."), this);
    Btn_Buscar->setObjectName(QStringLiteral("Btn_Buscar"));
    grid->addWidget(Btn_Buscar, 0, 2);

    Label3 = new QLabel(QStringLiteral("Archivo:"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    grid->addWidget(Label3, 1, 0, 1, 3);
    const auto label = [this, grid](QLabel*& l, const char* name, int row) {
        l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        grid->addWidget(l, row, 0, 1, 3);
    };
    label(Label_Archivos, "Label_Archivos", 2);
    label(Label1, "Label1", 3);
    label(Label2, "Label2", 4);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    grid->addWidget(ProgressBar1, 5, 0, 1, 3);
    label(Label_Count, "Label_Count", 6);

    auto* botones = new QHBoxLayout;
    Btn_Cargar = new QPushButton(QStringLiteral("&Cargar"), this);
    Btn_Cargar->setObjectName(QStringLiteral("Btn_Cargar"));
    BTN_Abortar = new QPushButton(QStringLiteral("&Abortar"), this);
    BTN_Abortar->setObjectName(QStringLiteral("BTN_Abortar"));
    botones->addStretch();
    botones->addWidget(Btn_Cargar);
    botones->addWidget(BTN_Abortar);
    grid->addLayout(botones, 7, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    connect(Btn_Buscar, &QPushButton::clicked, this, &TfrmCargaOperacionesVaR::browse);
    connect(Btn_Cargar, &QPushButton::clicked, this, &TfrmCargaOperacionesVaR::Btn_CargarClick);
    connect(BTN_Abortar, &QPushButton::clicked, this, &TfrmCargaOperacionesVaR::BTN_AbortarClick);

    const QString ini = DM_Variables_Menu().sArchivo_Ini;
    if (!ini.isEmpty())
        carpeta_ = core::IniSettings(ini).readString(kTraspasos, kDirInput);
    Cierra_Progreso();
    resize(520, 230);
}

void TfrmCargaOperacionesVaR::browse() {
    // The running load reads the chosen list: a new choice waits for its end.
    if (session::RunningForm::refuseWhileRunning(this))
        return;
    const QStringList archivos = core::ui().openFileNames(QStringLiteral("Archivos"), carpeta_, QString());
    if (!archivos.isEmpty())
        chooseFiles(archivos, QFileInfo(archivos.constFirst()).absolutePath());
}

void TfrmCargaOperacionesVaR::chooseFiles(const QStringList& archivos, const QString& carpeta) {
    archivos_ = archivos;
    carpeta_ = carpeta;
    QStringList nombres;
    for (const QString& a : archivos)
        nombres << QLatin1Char('"') + QDir::toNativeSeparators(a) + QLatin1Char('"');
    FilenameEdit1->setText(nombres.join(QLatin1Char(' ')));
}

void TfrmCargaOperacionesVaR::Btn_CargarClick() {
    // The load lets the window's events through: the window stays, and starts no second load, until
    // it ends.
    const session::RunningForm run(*this);
    if (!run)
        return;
    const QString ini = DM_Variables_Menu().sArchivo_Ini;
    if (!ini.isEmpty())
        core::IniSettings(ini).writeString(kTraspasos, kDirInput, carpeta_);
    if (archivos_.isEmpty()) {
        // Without a word the button would seem broken: it says what it needs.
        core::ui().warning(windowTitle(), QStringLiteral("Debe ingresar Archivo de Lectura"));
        Btn_Buscar->setFocus();
        return;
    }
    Procesando = true;
    bAbortar = false;
    Btn_Cargar->setEnabled(false);
    VarLoadProgress shown(*this);
    core::PacedProgress progress(shown);
    loadVarOperations(archivos_, progress, [this](const QString& path, int n, int total) {
        Label3->setText(QStringLiteral("Archivo: ") + QDir::toNativeSeparators(path));
        Label_Archivos->setText(QStringLiteral("Archivo %1 de %2").arg(n).arg(total));
        QCoreApplication::processEvents();
    });
    // Whatever ended the load, the window is ready for the next one.
    Cierra_Progreso();
}

void TfrmCargaOperacionesVaR::BTN_AbortarClick() {
    if (core::ui().question(QStringLiteral("Traspaso de Archivos"),
                            QStringLiteral("Desea Interrumpir Ejecución del Programa"), false)) {
        bAbortar = true;
    }
}

void TfrmCargaOperacionesVaR::Cierra_Progreso() {
    Label_Count->hide();
    ProgressBar1->hide();
    Label1->clear();
    Label2->clear();
    Procesando = false;
    Btn_Cargar->setEnabled(true);
    BTN_Abortar->hide();
}

}  // namespace annexes_var
