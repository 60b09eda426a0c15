#include "cnsf/catalogue/TFrmCarga_Catalogo.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "cnsf/catalogue/SeriesCatalogueLoad.h"
#include "core/Ui.h"
#include "session/shell/RunningForm.h"

namespace cnsf {

TFrmCarga_Catalogo::TFrmCarga_Catalogo(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmCarga_Catalogo"));
    setWindowTitle(QStringLiteral("Carga Catalogo"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    const auto button = [&](QPushButton*& b, const char* name, const QString& text) {
        b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        bar->addWidget(b);
    };
    button(BitBtn1, "BitBtn1", QStringLiteral("&Cargar"));
    button(BTN_Error, "BTN_Error", QStringLiteral("&Error"));
    BTN_Error->setToolTip(QStringLiteral("Valida Tabla a Cargar"));
    bar->addStretch();
    button(BTN_Salir, "BTN_Salir", QStringLiteral("&Salir"));
    layout->addLayout(bar);

    auto* file = new QHBoxLayout;
    file->addWidget(new QLabel(QStringLiteral("Archivo:"), this));
    FilenameEdit = new QLineEdit(this);
    FilenameEdit->setObjectName(QStringLiteral("FilenameEdit"));
    file->addWidget(FilenameEdit, 1);
    BTN_Archivo = new QPushButton(QStringLiteral("..."), this);
    BTN_Archivo->setObjectName(QStringLiteral("BTN_Archivo"));
    file->addWidget(BTN_Archivo);
    layout->addLayout(file);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    layout->addWidget(ProgressBar1);
    StatusBar1 = new QLabel(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    layout->addWidget(StatusBar1);

    connect(BTN_Archivo, &QPushButton::clicked, this, [this] {
        const QString name = core::ui().openFileName(QStringLiteral("Archivo"), FilenameEdit->text(),
                                                     QStringLiteral("Archivos txt (*.txt);;All files (*.*)"));
        if (!name.isEmpty())
            FilenameEdit->setText(name);
    });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BTN_Error, &QPushButton::clicked, this, &TFrmCarga_Catalogo::BTN_ErrorClick);
    // During a load the exit button stops it, and says why the window stays until it has; the load
    // then leaves the table as it was.
    connect(BTN_Salir, &QPushButton::clicked, this, [this] {
        if (session::RunningForm::running(this)) {
            stop_ = true;
            session::RunningForm::refuse(this);
        } else {
            close();
        }
    });
}

session::reg::LoadOutcome TFrmCarga_Catalogo::BitBtn1Click() {
    const session::RunningForm running(*this);
    if (!running)
        return session::reg::LoadOutcome::Failed;
    StatusBar1->setText(QStringLiteral("Leyendo Archivo Plano"));
    stop_ = false;
    CatalogueLoadHooks hooks;
    hooks.progress = [this](int done, int total) {
        ProgressBar1->setMaximum(qMax(total, 1));
        ProgressBar1->setValue(done);
        if (done < total)
            StatusBar1->setText(QStringLiteral("Leyendo Registro %1").arg(done + 1));
        QApplication::processEvents();
    };
    hooks.cancelled = [this] { return stop_; };
    const session::reg::LoadOutcome outcome = loadSeriesCatalogue(FilenameEdit->text(), T_Errores, hooks);
    ProgressBar1->reset();
    StatusBar1->clear();
    if (outcome == session::reg::LoadOutcome::Refused)
        BTN_ErrorClick();
    return outcome;
}

void TFrmCarga_Catalogo::BTN_ErrorClick() {
    generator::previewErrors(T_Errores, generator::ErrorListing::AsListed,
                                  QStringLiteral("ERRORES EN EL PROCESO DE VALORIZACION"),
                                  QStringLiteral("ERRORES EN EL PROCESO DE VALORIZACION"));
}

}  // namespace cnsf
