#include "circular1835/b5/TFrmGeneracionb5.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <memory>

#include "circular1835/b5/TFrmFijaVariable_B5.h"
#include "circular1835/b5/TFrmFilial_B5.h"
#include "circular1835/b5/TFrmValores_B5.h"
#include "circular1835/generator/WindowProgress.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/RadioGroup.h"
#include "session/fields/TypedField.h"

TFrmGeneracionb5* FrmGeneracionb5 = nullptr;

namespace {

const QString kPrograma_VaR = QStringLiteral("XJV_SU_50_12_06");

circular1835::generator::WindowFile windowFile() {
    circular1835::generator::WindowFile f;
    f.objectName = QStringLiteral("FrmGeneracionb5");
    f.caption = QStringLiteral("Generación Archivo B5 (1835)");
    f.errorWidth = 80;
    f.erroresTitulo = QStringLiteral("ERRORES EN GENERACION ARCHIVO B5 (1835) AL ");
    f.erroresNombre = QStringLiteral("ERRORES EN GENERACION ARCHIVO B5 (1835)");
    return f;
}

}  // namespace

TFrmGeneracionb5::TFrmGeneracionb5(QWidget* parent) : GeneratorWindow(windowFile(), parent) {
    FrmGeneracionb5 = this;

    auto* tsa = new QGroupBox(QStringLiteral("TSA"), this);
    tsa->setObjectName(QStringLiteral("GroupTSA"));
    auto* tsaRow = new QHBoxLayout(tsa);
    Fecha_TSA =
        session::fields::dateField(tsa, QStringLiteral("Fecha_TSA"), QStringLiteral("Fecha  ult. TSA"));
    Fecha_TSA->setToolTip(QStringLiteral("Fecha de último proceso informado a S.V.S."));
    Chk_TSA_CFM = new QCheckBox(QStringLiteral("Incluye CFM desde R.V."), tsa);
    Chk_TSA_CFM->setObjectName(QStringLiteral("Chk_TSA_CFM"));
    Chk_TSA_CFM->setToolTip(QStringLiteral("Incluye Cuotas de Fondos desde Renta Variable"));
    tsaRow->addWidget(new QLabel(QStringLiteral("Fecha  ult. TSA :"), tsa));
    tsaRow->addWidget(Fecha_TSA);
    tsaRow->addWidget(Chk_TSA_CFM);
    addWide(tsa);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setPlainText(QStringLiteral(
        "[*] Considerar ingreso de \nparametro % participación\nextranjera  según \ncorresponda"));
    Memo1->setMaximumHeight(Memo1->fontMetrics().lineSpacing() * 5);
    addWide(Memo1);

    RG_B5 =
        session::radioGroup(this, QStringLiteral("RG_B5"), QStringLiteral("Mantenedores"),
                            {QStringLiteral("Renta Fija y Variable"), QStringLiteral("Acciones Extranjeras"),
                             QStringLiteral("Filiales Extranjeras")},
                            RG_B5Items);
    addWide(RG_B5);

    BtnLectura = addButton("BtnLectura", QStringLiteral("&Proceso"));
    BtnLectura->setToolTip(QStringLiteral("Cálculo para Generación Archivo B5"));
    BtnErrores = addButton("BtnErrores", QStringLiteral("&Errores"), false);
    BtnErrores->setToolTip(QStringLiteral("Impresión de Errores Generados en Lectura"));
    BtnGenera = addButton("BtnGenera", QStringLiteral("&Genera SVS"));
    BtnGenera->setToolTip(QStringLiteral("Generación de Archivo de Texto"));
    XJV_SU_50_12_06 = addButton("XJV_SU_50_12_06", QStringLiteral("Genera &VaR"));
    XJV_SU_50_12_06->setToolTip(QStringLiteral("Generación de Archivo de Texto  VaR"));
    BtnTXT = addButton("BtnTXT", QStringLiteral("Genera Excel"));
    BtnTXT->setToolTip(QStringLiteral("Informe Resumido por Instrumento"));
    BtnInforme = addButton("BtnInforme", QString());
    BtnInforme->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    BtnInforme->setToolTip(QStringLiteral("Mantención de Datos Archivo B5"));
    TransparentButton1 = addButton("TransparentButton1", QStringLiteral("Salir"), false);
    // The write steps and the copies of what was written are not part of this window yet.
    for (QPushButton* b : {BtnGenera, BtnTXT})
        b->setEnabled(false);
    XJV_SU_50_12_06->setEnabled(false);

    connect(BtnLectura, &QPushButton::clicked, this, &TFrmGeneracionb5::BtnLecturaClick);
    connect(BtnErrores, &QPushButton::clicked, this, &TFrmGeneracionb5::BtnErroresClick);
    connect(BtnInforme, &QPushButton::clicked, this, &TFrmGeneracionb5::BtnInformeClick);
    connect(TransparentButton1, &QPushButton::clicked, this, &QWidget::close);

    opcionesLectura.habilitaControles = [this](bool enabled) { enableBuiltControls(enabled); };
    opcionesLectura.muestraErrores = [this] { BtnErroresClick(); };
    opcionesLectura.abreProgreso = [this](bool bCierre) {
        using circular1835::generator::WindowProgress;
        return std::make_unique<WindowProgress>(WindowProgress::Paso::Lectura, bCierre, ProgressBar1,
                                                QStringLiteral("B5"));
    };

    finish();
    bool ejecuta = false, inserta = false, elimina = false, modifica = false;
    try {
        DM_Comun().valida_permiso(DM_Variables_Menu().sEmpresa_Usuario, DM_Variables_Menu().sperfil_usuario,
                                  kPrograma_VaR, ejecuta, inserta, elimina, modifica);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
    XJV_SU_50_12_06->setVisible(ejecuta);
}

TFrmGeneracionb5::~TFrmGeneracionb5() {
    if (FrmGeneracionb5 == this)
        FrmGeneracionb5 = nullptr;
}

void TFrmGeneracionb5::enableBuiltControls(bool enabled) {
    enableStepControls(enabled);
    for (QPushButton* b : {BtnGenera, BtnTXT, XJV_SU_50_12_06})
        b->setEnabled(false);
}

void TFrmGeneracionb5::BtnLecturaClick() {
    if (running())
        return;
    const auto release = busy();
    if (!session::fields::checkFields(this, windowTitle()))
        return;
    circular1835::b5::B5Inputs b5;
    b5.fechaTsa = session::fields::dateOf(Fecha_TSA).value_or(core::kNullDate);
    b5.tsaCfm = Chk_TSA_CFM->isChecked();
    ultimaLectura = circular1835::b5::ejecutaLecturaB5(inputs(), b5, T_Paradox, opcionesLectura);
    focusOn(ultimaLectura.foco);
}

void TFrmGeneracionb5::BtnInformeClick() {
    if (running())
        return;
    try {
        std::unique_ptr<QDialog> registro;
        if (RG_B5Items[0]->isChecked())
            registro = std::make_unique<circular1835::b5::TFrmFijaVariable_B5>(this);
        else if (RG_B5Items[1]->isChecked())
            registro = std::make_unique<circular1835::b5::TFrmValores_B5>(this);
        else if (RG_B5Items[2]->isChecked())
            registro = std::make_unique<circular1835::b5::TFrmFilial_B5>(this);
        if (registro)
            session::execModal(*registro);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}
