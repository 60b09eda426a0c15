// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b8_b11/TFrmGeneracionb10.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "core/Ui.h"
#include "session/DM_Global_Var.h"
#include "session/fields/TypedField.h"

TFrmGeneracionb10* FrmGeneracionb10 = nullptr;

namespace {

generator::WindowFile windowFile() {
    generator::WindowFile f;
    f.objectName = QStringLiteral("FrmGeneracionb10");
    f.caption = circular1835::kCaptionGeneracionB9B10;
    f.erroresTitulo = QStringLiteral("ERRORES EN GENERACION ARCHIVO B9,B10 (1835) AL ");
    f.erroresNombre = QStringLiteral("ERRORES EN GENERACION ARCHIVO B9,B10 (1835)");
    return f;
}

}  // namespace

TFrmGeneracionb10::TFrmGeneracionb10(QWidget* parent) : GeneratorWindow(windowFile(), parent) {
    FrmGeneracionb10 = this;
    Ed_FechaInicial =
        session::fields::dateField(this, QStringLiteral("Ed_FechaInicial"), QStringLiteral("Fecha Inicial"));
    Ed_FechaInicial->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    addRow(QStringLiteral("Fecha Inicial :"), Ed_FechaInicial);
    Chk_MHCleas = new QCheckBox(QStringLiteral("Incluye MH Y CLEAS"), this);
    Chk_MHCleas->setObjectName(QStringLiteral("Chk_MHCleas"));
    addWide(Chk_MHCleas);
    Chk_INV = new QCheckBox(QStringLiteral("Incluye Inversión Extranjera"), this);
    Chk_INV->setObjectName(QStringLiteral("Chk_INV"));
    addWide(Chk_INV);
    Lbl_Registros = new QLabel(this);
    Lbl_Registros->setObjectName(QStringLiteral("Lbl_Registros"));
    addWide(Lbl_Registros);

    BtnGenera = addButton("BtnGenera", QStringLiteral("&Generacion"));
    BtnGenera->setToolTip(QStringLiteral("Generación de Archivo de Texto"));
    BtnErrores = addButton("BtnErrores", QStringLiteral("&Errores"));
    TransparentButton1 = addButton("TransparentButton1", QStringLiteral("Salir"), false);
    connect(BtnGenera, &QPushButton::clicked, this, &TFrmGeneracionb10::BtnGeneraClick);
    connect(BtnErrores, &QPushButton::clicked, this, &TFrmGeneracionb10::BtnErroresClick);
    connect(TransparentButton1, &QPushButton::clicked, this, &QWidget::close);
    finish();
}

TFrmGeneracionb10::~TFrmGeneracionb10() {
    if (FrmGeneracionb10 == this)
        FrmGeneracionb10 = nullptr;
}

void TFrmGeneracionb10::BtnGeneraClick() {
    using circular1835::B9Outcome;
    WriteHold hold;
    hold.archivo = QStringLiteral("B9 y B10");
    // The step reads as it writes: a user's run gets the process window, whose button cancels it.
    hold.processWindow = true;
    bool bCierre = false;  // as the step started: it clears the flag when it found errors
    const bool ran = runWrite(hold, [&](bool cierre, core::Progress& progress) {
        bCierre = cierre;
        circular1835::B9Inputs in;
        in.form = inputs();
        in.fechaInicial = session::fields::dateOf(Ed_FechaInicial).value_or(core::kNullDate);
        in.mhCleas = Chk_MHCleas->isChecked();
        in.inversionExtranjera = Chk_INV->isChecked();
        ultimaEscritura =
            circular1835::generaArchivosB9B10(in, bCierre, T_Paradox, T_TmpDescB9, core::ui(), progress);
        return ultimaEscritura.fin == B9Outcome::Fin::Terminado;
    });
    if (!ran)
        return;
    Lbl_Registros->setText(QStringLiteral("..."));
    switch (ultimaEscritura.foco) {
        case B9Outcome::Foco::Cartera:
            Combo_Cartera->setFocus();
            break;
        case B9Outcome::Foco::FechaInicial:
            Ed_FechaInicial->setFocus();
            break;
        case B9Outcome::Foco::FechaProceso:
            Fecha_Proceso->setFocus();
            break;
        case B9Outcome::Foco::Directorio:
            DirectoryEdit1->setFocus();
            break;
        case B9Outcome::Foco::MHCleas:
            Chk_MHCleas->setFocus();
            break;
        case B9Outcome::Foco::Ninguno:
            break;
    }
    if (ultimaEscritura.fin == B9Outcome::Fin::Terminado && !T_Paradox.empty() && !bCierre)
        BtnErroresClick();
}
