#include "reports/progress/TfrmAvance_Proceso.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "reports/progress/Genera_Informe_Super.h"
#include "reports/progress/LockWaitSign.h"
#include "reports/progress/ProgressOwner.h"
#include "reports/progress/ProgressTexts.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/ModuleRegistry.h"

namespace {

bool runForWeb(const TDM_Global_Var& globals) {
    return globals.sQuienPide == QStringLiteral("WEB");
}

}  // namespace

TfrmAvance_Proceso::TfrmAvance_Proceso(QWidget* parent)
    : QDialog(parent ? parent : reports::progressOwner(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmAvance_Proceso"));
    setWindowTitle(QStringLiteral("Procesando"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    Label_Procesando = new QLabel(QStringLiteral("Procesando :"), this);
    Label_Procesando->setObjectName(QStringLiteral("Label_Procesando"));
    Label_Procesados = new QLabel(this);
    Label_Procesados->setObjectName(QStringLiteral("Label_Procesados"));
    Label_Avance = new QLabel(this);
    Label_Avance->setObjectName(QStringLiteral("Label_Avance"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 50);
    ProgressBar1->setValue(0);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    ProgressBar2 = new QProgressBar(this);
    ProgressBar2->setObjectName(QStringLiteral("ProgressBar2"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label_Procesando);
    layout->addWidget(Label_Avance);
    layout->addWidget(ProgressBar1);
    layout->addWidget(Label_Procesados);
    layout->addWidget(Label2);
    layout->addWidget(ProgressBar2);
    layout->addStretch();
    setFixedWidth(420);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &TfrmAvance_Proceso::Timer1Timer);
    // A window kept hidden (a run for the web front end) stays so.
    lockWaitSign_ = std::make_unique<reports::LockWaitSign>(Label_Avance, nullptr, false);
}

TfrmAvance_Proceso::~TfrmAvance_Proceso() = default;

void TfrmAvance_Proceso::Timer1Timer() {
    // A window left open after the session's modules are gone has nothing left to show.
    if (!session::ModuleRegistry::has<TDM_Global_Var>()) {
        Timer1->stop();
        return;
    }
    const TDM_Global_Var& globals = DM_Global_Var();
    Label_Avance->setText(globals.sString_Avance_Informe);
    if (globals.iMax_Num_Regs != 0) {
        ProgressBar1->setMaximum(globals.iMax_Num_Regs);
        ProgressBar1->setValue(
            std::clamp(globals.iNum_Reg, ProgressBar1->minimum(), ProgressBar1->maximum()));
        Label_Procesados->setText(reports::processedText(globals.iNum_Reg, globals.iMax_Num_Regs));
        if (runForWeb(globals)) {
            writeWebProgress(reports::webProgressLine(Genera_Informe_Super::xTitulo,
                                                      globals.sString_Avance_Informe, globals.iNum_Reg,
                                                      globals.iMax_Num_Regs));
        }
        return;
    }
    // No total given: the bar only shows that the process is alive, one phase per full bar.
    ProgressBar1->setValue(std::min(ProgressBar1->value() + 1, ProgressBar1->maximum()));
    if (ProgressBar1->value() >= ProgressBar1->maximum()) {
        ++Genera_Informe_Super::iFase;
        Label_Procesando->setText(Genera_Informe_Super::xTitulo +
                                  QStringLiteral(" (Fase %1)").arg(Genera_Informe_Super::iFase));
        ProgressBar1->setValue(1);
        if (runForWeb(globals)) {
            writeWebProgress(reports::webProgressLine(Genera_Informe_Super::xTitulo, QString(), 0, 0));
        }
    }
}

// The front end polls the file while the run writes it twice a second: a write that fails now is
// simply made again at the next tick, without a message box on every tick.
void TfrmAvance_Proceso::writeWebProgress(const QString& line) {
    try {
        DM_Comun().Graba_Archivo_Texto(DM_Global_Var().sArchivoAvancesGaap, line);
    } catch (const TextFileError& error) {
        qWarning("%s", qPrintable(error.message()));
    }
}

void TfrmAvance_Proceso::closeEvent(QCloseEvent* event) {
    Timer1->stop();
    event->accept();
}
