#include "circular1743/files/AnnexFileWindow.h"

#include <QPushButton>

#include "generator/WindowProgress.h"
#include "core/Ui.h"
#include "session/DM_Global_Var.h"

namespace circular1743 {

namespace gen = generator;

AnnexFileWindow::AnnexFileWindow(const gen::WindowFile& window, const AnnexButton& button, AnnexWrite write,
                                 QWidget* parent)
    : GeneratorWindow(window, parent), archivo_(button.archivo), write_(std::move(write)) {
    writeButton_ = addButton(button.name, button.caption);
    writeButton_->setToolTip(button.hint);
    BtnErrores = addButton("BtnErrores", QStringLiteral("&Errores"));
    BtnErrores->setToolTip(QStringLiteral("Impresión de Errores Generados en Lectura"));
    BTN_Salir = addButton("BTN_Salir", QStringLiteral("Salir"), false);
    connect(writeButton_, &QPushButton::clicked, this, &AnnexFileWindow::writeFile);
    connect(BtnErrores, &QPushButton::clicked, this, &AnnexFileWindow::BtnErroresClick);
    connect(BTN_Salir, &QPushButton::clicked, this, &QWidget::close);
    finish();
}

void AnnexFileWindow::writeFile() {
    const bool bCierre = DM_Global_Var().bCierre;
    gen::WriteOutcome outcome;
    {
        const auto release = busy();
        if (!release)
            return;
        enableStepControls(false);
        gen::WindowProgress progress(gen::WindowProgress::Paso::Escritura, bCierre, ProgressBar1, archivo_);
        outcome = write_(inputs(), T_Paradox, core::ui(), progress);
        enableStepControls(true);
    }
    focusOn(outcome.foco);
    if (outcome.ok && !bCierre && !T_Paradox.empty())
        BtnErroresClick();
}

}  // namespace circular1743
