// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b2/TFrmGeneracionb2.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "circular1835/b2/B2ReadStep.h"
#include "circular1835/b2/B2WriteStep.h"
#include "circular1835/b2/registers/TFrmIngresoValoresB2.h"
#include "circular1835/b2/registers/TFrmValoresProvisionB2.h"
#include "core/Ui.h"
#include "session/DM_Global_Var.h"
#include "session/dialogs/ModalDialog.h"
#include "session/fields/TypedField.h"

TFrmGeneracionb2* FrmGeneracionb2 = nullptr;

namespace {

generator::WindowFile windowFile() {
    generator::WindowFile f;
    f.objectName = QStringLiteral("FrmGeneracionb2");
    f.caption = circular1835::kCaptionGeneracionB2;
    f.custodyGroup = QStringLiteral("Parámetros Clasificación Custodia");
    f.custodyProcess = QStringLiteral("SUPERB2");
    f.errorWidth = 60;
    f.erroresTitulo = QStringLiteral("ERRORES EN GENERACION ARCHIVO B2 (1835)");
    f.erroresNombre = QStringLiteral("ERRORES EN GENERACION ARCHIVO B2 (1835)");
    return f;
}

}  // namespace

TFrmGeneracionb2::TFrmGeneracionb2(QWidget* parent) : GeneratorWindow(windowFile(), parent) {
    FrmGeneracionb2 = this;

    Chk_Incluye_Tsa = new QCheckBox(QStringLiteral("Incluye TSA"), this);
    Chk_Incluye_Tsa->setObjectName(QStringLiteral("Chk_Incluye_Tsa"));
    auto* tsa = new QWidget(this);
    auto* tsaLayout = new QHBoxLayout(tsa);
    tsaLayout->setContentsMargins(0, 0, 0, 0);
    Label7 = new QLabel(QStringLiteral("Fecha  TSA :"), tsa);
    Label7->setObjectName(QStringLiteral("Label7"));
    Fecha_TSA = new QLineEdit(tsa);
    Fecha_TSA->setObjectName(QStringLiteral("Fecha_TSA"));
    Fecha_TSA->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    session::fields::makeDate(Fecha_TSA, QStringLiteral("Fecha TSA"));
    tsaLayout->addWidget(Chk_Incluye_Tsa);
    tsaLayout->addWidget(Label7);
    tsaLayout->addWidget(Fecha_TSA);
    addWide(tsa);
    Label7->setVisible(false);
    Fecha_TSA->setVisible(false);
    connect(Chk_Incluye_Tsa, &QCheckBox::clicked, this, &TFrmGeneracionb2::Chk_Incluye_TsaClick);

    BtnLectura = addButton("BtnLectura", QStringLiteral("&Proceso"));
    BtnGenera = addButton("BtnGenera", QStringLiteral("&Generacion"));
    BtnTXT = addButton("BtnTXT", QStringLiteral("Archivo .csv"));
    BtnErrores = addButton("BtnErrores", QStringLiteral("&Errores"));
    Btn_Datos = addButton("Btn_Datos", QStringLiteral("&Mantención Valores"));
    BitBtn1 = addButton("BitBtn1", QStringLiteral("&Provisión"));
    BTN_Salir = addButton("BTN_Salir", QStringLiteral("Salir"), false);
    BtnTXT->setEnabled(false);  // until a file is written
    connect(BtnLectura, &QPushButton::clicked, this, &TFrmGeneracionb2::BtnLecturaClick);
    connect(BtnGenera, &QPushButton::clicked, this, &TFrmGeneracionb2::BtnGeneraClick);
    connect(BtnTXT, &QPushButton::clicked, this, &TFrmGeneracionb2::BtnTXTClick);
    connect(BtnErrores, &QPushButton::clicked, this, &TFrmGeneracionb2::BtnErroresClick);
    connect(Btn_Datos, &QPushButton::clicked, this, &TFrmGeneracionb2::Btn_DatosClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TFrmGeneracionb2::BitBtn1Click);
    connect(BTN_Salir, &QPushButton::clicked, this, &QWidget::close);

    bindRead(opcionesLectura, QStringLiteral("B2"));

    sHolding = finish();
}

TFrmGeneracionb2::~TFrmGeneracionb2() {
    if (FrmGeneracionb2 == this) FrmGeneracionb2 = nullptr;
}

void TFrmGeneracionb2::Chk_Incluye_TsaClick() {
    const bool visible = Chk_Incluye_Tsa->isChecked();
    Label7->setVisible(visible);
    Fecha_TSA->setVisible(visible);
}

void TFrmGeneracionb2::BtnLecturaClick() {
    runStep([this] {
        ultimaLectura = circular1835::ejecutaLecturaB2(inputs(), sHolding, T_Paradox, opcionesLectura);
        focusOn(ultimaLectura.foco);
        return true;
    });
}

void TFrmGeneracionb2::BtnGeneraClick() {
    WriteHold hold;
    hold.archivo = QStringLiteral("B2");
    hold.next = BtnTXT;
    runWrite(hold, [this](bool bCierre, core::Progress& progress) {
        const bool tsa = Chk_Incluye_Tsa->isChecked();
        return circular1835::generaArchivoB2(inputs(), tsa, bCierre, core::ui(), progress).ok;
    });
}

void TFrmGeneracionb2::BtnTXTClick() {
    const auto release = busy();
    if (!release) return;
    circular1835::exportaArchivoB2Csv(DirectoryEdit1->text(), Chk_Incluye_Tsa->isChecked(), core::ui());
}

void TFrmGeneracionb2::Btn_DatosClick() {
    circular1835::TFrmIngresoValoresB2 registro;
    session::execModal(registro);
}

void TFrmGeneracionb2::BitBtn1Click() {
    circular1835::TFrmValoresProvisionB2 registro;
    session::execModal(registro);
}
