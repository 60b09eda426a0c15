#include "circular1743/files/PositionFileWindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "circular1743/files/PositionCopies.h"
#include "circular1743/registers/CurrencyForwardsRegister.h"
#include "circular1743/registers/EquityForwardsRegister.h"
#include "circular1743/registers/OptionsRegister.h"
#include "circular1743/registers/RateForwardsRegister.h"
#include "circular1743/registers/RepoRegister.h"
#include "circular1743/registers/SwapsRegister.h"
#include "generator/WindowProgress.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/RadioGroup.h"

namespace circular1743 {

namespace gen = generator;

PositionFileWindow::PositionFileWindow(PositionFile file, const gen::WindowFile& window,
                                       const QString& txtCaption, const QString& txtHint, QWidget* parent)
    : GeneratorWindow(window, parent), file_(file) {
    RG_Mant = session::radioGroup(
        this, QStringLiteral("RG_Mant"), QStringLiteral("Mantenedores"),
        {QStringLiteral("Opciones"), QStringLiteral("Forwards y Futuros de Moneda"),
         QStringLiteral("Forwards y Futuros de Tasa o R.F."),
         QStringLiteral("Forwards y Futuros de Acciones"), QStringLiteral("Swaps"), QStringLiteral("Pactos")},
        RG_MantItems);
    BTN_Datso = new QPushButton(this);
    BTN_Datso->setObjectName(QStringLiteral("BTN_Datso"));
    BTN_Datso->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    BTN_Datso->setToolTip(QStringLiteral("Mantención de Datos Archivo B7"));
    addRow(QString(), RG_Mant, BTN_Datso);

    BtnGenera = addButton("BtnGenera", QStringLiteral("&Generación"));
    BtnGenera->setToolTip(QStringLiteral("Generación de Archivo de Texto"));
    BtnErrores = addButton("BtnErrores", QStringLiteral("&Errores"));
    BtnErrores->setToolTip(QStringLiteral("Impresión de Errores Generados en Lectura"));
    BtnTXT = addButton("BtnTXT", txtCaption);
    BtnTXT->setToolTip(txtHint);
    // The copies follow a file: none before the window's first.
    BtnTXT->setEnabled(false);
    BTN_Salir = addButton("BTN_Salir", QStringLiteral("Salir"), false);

    connect(BtnGenera, &QPushButton::clicked, this, &PositionFileWindow::BtnGeneraClick);
    connect(BtnErrores, &QPushButton::clicked, this, &PositionFileWindow::BtnErroresClick);
    connect(BtnTXT, &QPushButton::clicked, this, &PositionFileWindow::BtnTXTClick);
    connect(BTN_Datso, &QPushButton::clicked, this, &PositionFileWindow::BTN_DatsoClick);
    connect(BTN_Salir, &QPushButton::clicked, this, &QWidget::close);
    finish();
}

void PositionFileWindow::BtnGeneraClick() {
    const bool bCierre = DM_Global_Var().bCierre;
    gen::WriteOutcome outcome;
    {
        const auto release = busy();
        if (!release)
            return;
        enableStepControls(false);
        gen::WindowProgress progress(
            gen::WindowProgress::Paso::Lectura, bCierre, ProgressBar1,
            file_ == PositionFile::B16 ? QStringLiteral("B16") : QStringLiteral("DP"));
        outcome = writePositionFile(file_, inputs(), T_Paradox, core::ui(), progress);
        enableStepControls(true);
    }
    if (outcome.ok)
        BtnTXT->setEnabled(true);
    focusOn(outcome.foco);
    if (outcome.ok && !bCierre && !T_Paradox.empty())
        BtnErroresClick();
}

void PositionFileWindow::BtnTXTClick() {
    const bool txt = BtnTXT->isEnabled();
    {
        const auto release = busy();
        if (!release)
            return;
        enableStepControls(false);
        copyPositionTables(file_, inputs(), core::ui());
        enableStepControls(true);
    }
    BtnTXT->setEnabled(txt);
}

std::unique_ptr<QDialog> PositionFileWindow::registerWindow(int tipo, QWidget* parent) {
    switch (tipo) {
        case 2:
            return std::make_unique<TFrmPosMensual1743Tip2>(parent);
        case 3:
            return std::make_unique<TFrmPosMensual1743Tip3>(parent);
        case 4:
            return std::make_unique<TFrmPosMensual1743Tip4>(parent);
        case 5:
            return std::make_unique<TFrmPosMensual1743Tip5>(parent);
        case 6:
            return std::make_unique<TFrmPosMensual1743Tip6>(parent);
        case 7:
            return std::make_unique<TFrmPosMensual1743Tip7>(parent);
        default:
            return nullptr;
    }
}

void PositionFileWindow::BTN_DatsoClick() {
    if (running())
        return;
    for (int i = 0; i < RG_MantItems.size(); ++i) {
        if (!RG_MantItems[i]->isChecked())
            continue;
        try {
            const std::unique_ptr<QDialog> registro = registerWindow(i + 2, this);
            if (registro)
                session::execModal(*registro);
        } catch (const core::DbError& e) {
            DM_Comun().ShowError(e);
        }
        return;
    }
}

}  // namespace circular1743
