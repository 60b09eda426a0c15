#include "master_data/StepLoadWindow.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "core/Ui.h"
#include "core/db/Database.h"
#include "master_data/WindowControls.h"
#include "reports/errors/TFrmReportErrores.h"
#include "session/DM_Comun.h"
#include "session/register/LoadRun.h"
#include "session/shell/RunningForm.h"

namespace master_data {

std::optional<TDateTime> loadFileDate(const QString& field) {
    TDateTime date = core::kNullDate;
    if (!core::TryStrToDate(field, date) || date == core::kNullDate) return std::nullopt;
    return date;
}

StepLoadWindow::StepLoadWindow(const QString& caption, const QString& objectName, QWidget* parent) : QDialog(parent) {
    setObjectName(objectName);
    setWindowTitle(caption);
    T_Errores.setName(QStringLiteral("T_Errores"));
    T_Errores.addField(QStringLiteral("Modulo"), core::FieldType::String, 60);
    T_Errores.addField(QStringLiteral("Error"), core::FieldType::String, 200);

    auto* layout = new QVBoxLayout(this);
    auto* file = new QHBoxLayout;
    file->addWidget(new QLabel(QStringLiteral("Archivo Texto"), this));
    FilenameEdit1 = new QLineEdit(this);
    FilenameEdit1->setObjectName(QStringLiteral("FilenameEdit1"));
    file->addWidget(FilenameEdit1, 1);
    Btn_Buscar_Archivo = namedButton(this, file, "Btn_Buscar_Archivo", QStringLiteral("..."));
    layout->addLayout(file);
    auto* buttons = new QHBoxLayout;
    Btn_Carga = namedButton(this, buttons, "Btn_Carga", QStringLiteral("&Cargar"));
    Btn_Errores = namedButton(this, buttons, "Btn_Errores", QStringLiteral("&Errores"),
                              QStringLiteral("Informe Errores en Carga de Nemotecnico"));
    buttons->addStretch();
    btnCC = namedButton(this, buttons, "btnCC", QStringLiteral("Salir"));
    layout->addLayout(buttons);
    Lbl_Proceso = new QLabel(this);
    Lbl_Proceso->setObjectName(QStringLiteral("Lbl_Proceso"));
    layout->addWidget(Lbl_Proceso);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    layout->addWidget(Label2);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setValue(0);
    layout->addWidget(ProgressBar1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    Mensajes = new QLabel(QStringLiteral("Mensajes"), StatusBar1);
    Mensajes->setObjectName(QStringLiteral("Mensajes"));
    StatusBar1->addWidget(Mensajes, 1);
    layout->addWidget(StatusBar1);

    connect(Btn_Buscar_Archivo, &QPushButton::clicked, this, [this] {
        const QString name = core::ui().openFileName(windowTitle(), QFileInfo(FilenameEdit1->text().trimmed()).path(),
                                                     QStringLiteral("CSV (delimitado por punto y coma) (*.csv);;All files (*.*)"));
        if (!name.isEmpty()) FilenameEdit1->setText(name);
    });
    connect(Btn_Carga, &QPushButton::clicked, this, &StepLoadWindow::load);
    connect(Btn_Errores, &QPushButton::clicked, this, &StepLoadWindow::showErrors);
    // Accepting hides the window without a close: not while a load runs.
    connect(btnCC, &QPushButton::clicked, this, [this] {
        if (!session::RunningForm::refuseWhileRunning(this)) accept();
    });
}

void StepLoadWindow::load() {
    const session::RunningForm running(*this);
    if (!running)
        return;
    const QString name = FilenameEdit1->text();
    if (name.trimmed().isEmpty()) {
        core::ui().warning(windowTitle(), QStringLiteral("Debe Ingresar Ubicacion de archivo de texto"));
        return;
    }
    T_Errores.clear();
    fCont_Grabados = 0;
    fCont_Errores = 0;
    session::reg::LoadRun run(windowTitle(), session::reg::LoadTransaction::PerRecord);
    run.separator = QLatin1Char(';');
    run.fieldCount = fieldCount;
    int total = 0;
    run.started = [&](int lines) {
        total = lines;
        Mensajes->setText(statusText());
        ProgressBar1->setMaximum(qMax(1, lines));
        ProgressBar1->setValue(0);
    };
    run.paint = [this](int done, int) {
        ProgressBar1->setValue(done);
        QCoreApplication::processEvents();
    };
    run.refused = [this](int, const QString& error) {
        T_Errores.append();
        T_Errores.setValue(QStringLiteral("Modulo"), modulo());
        T_Errores.setValue(QStringLiteral("Error"), DM_Comun().StrTran(error, QStringLiteral("\n"), QStringLiteral(" ")).left(200));
        T_Errores.post();
        fCont_Errores += 1;
    };
    const session::reg::LoadOutcome outcome = run.run(name, [&](const session::reg::LoadLine& line, core::Database& db) {
        Lbl_Proceso->setText(QStringLiteral("Regsitros Procesador: %1 de un Total de: %2").arg(line.number).arg(total));
        const std::optional<StepError> error = loadLine(line.fields, db);
        if (error)
            return QStringLiteral("Error %1 al procesar registro Nº %2 : %3").arg(error->step).arg(line.number).arg(error->message);
        fCont_Grabados += 1;
        return QString();
    });
    if (outcome == session::reg::LoadOutcome::Failed && total == 0) return;  // the file's checks told the user
    Label2->setText(QStringLiteral("Registros Grabados: %1    Registros con Errores: %2")
                        .arg(qRound64(fCont_Grabados))
                        .arg(qRound64(fCont_Errores)));
    ProgressBar1->setValue(0);
    if (outcome != session::reg::LoadOutcome::Loaded) return;
    core::ui().information(windowTitle(), T_Errores.isEmpty() ? QStringLiteral("Carga Finalizada Existosamente!")
                                                              : QStringLiteral("Carga Finalizo con Errores!"));
    if (!T_Errores.isEmpty()) showErrors();
}

void StepLoadWindow::showErrors() { reports::previewLoadErrors(T_Errores, errorTitle()); }

}  // namespace master_data
