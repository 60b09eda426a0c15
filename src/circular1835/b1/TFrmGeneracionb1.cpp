#include "circular1835/b1/TFrmGeneracionb1.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

#include "circular1835/b1/B1WriteStep.h"
#include "circular1835/b1/registers/TFrmValoresProvisionB1.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/dialogs/Frm_SeleccionDatos.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dmBaseDatos.h"
#include "session/fields/TypedField.h"
#include "session/startup/RunId.h"

TFrmGeneracionb1* FrmGeneracionb1 = nullptr;

using circular1835::kCaptionGeneracionB1;

namespace {

generator::WindowFile windowFile() {
    generator::WindowFile f;
    f.objectName = QStringLiteral("FrmGeneracionb1");
    f.caption = kCaptionGeneracionB1;
    f.custodyGroup = QStringLiteral("Paremetros Clasificacion Custodia");
    f.custodyProcess = QStringLiteral("SUPERB1");
    f.excepcionLabel = QStringLiteral("Excepcion :");
    f.erroresTitulo = QStringLiteral("ERRORES EN GENERACION ARCHIVO B1 AL ");
    f.erroresNombre = QStringLiteral("ERRORES EN GENERACION ARCHIVO B1");
    return f;
}

}  // namespace

TFrmGeneracionb1::TFrmGeneracionb1(QWidget* parent) : GeneratorWindow(windowFile(), parent) {
    FrmGeneracionb1 = this;

    Fecha_TSA = new QLineEdit(this);
    Fecha_TSA->setObjectName(QStringLiteral("Fecha_TSA"));
    Fecha_TSA->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    session::fields::makeDate(Fecha_TSA, QStringLiteral("Fecha TSA"));
    addRow(QStringLiteral("Fecha TSA :"), Fecha_TSA);

    auto* filtros = new QGroupBox(QStringLiteral("Filtros"), this);
    auto* filtrosLayout = new QHBoxLayout(filtros);
    Chk_Emisores = new QCheckBox(QStringLiteral("Emisores"), filtros);
    Chk_Emisores->setObjectName(QStringLiteral("Chk_Emisores"));
    Chk_Instrumentos = new QCheckBox(QStringLiteral("Instrumentos"), filtros);
    Chk_Instrumentos->setObjectName(QStringLiteral("Chk_Instrumentos"));
    filtrosLayout->addWidget(Chk_Emisores);
    filtrosLayout->addWidget(Chk_Instrumentos);
    addWide(filtros);

    BtnLectura = addButton("BtnLectura", QStringLiteral("&Proceso"));
    BtnGenera = addButton("BtnGenera", QStringLiteral("Genera &SVS"));
    BtnGeneraVaR = addButton("BtnGeneraVaR", QStringLiteral("Genera &VaR"));
    BtnTXT = addButton("BtnTXT", QStringLiteral("Archivo .csv"));
    BtnErrores = addButton("BtnErrores", QStringLiteral("&Errores"));
    Btn_Datos = addButton("Btn_Datos", QStringLiteral("&Provisión"), false);
    TransparentButton1 = addButton("TransparentButton1", QStringLiteral("Salir"), false);

    connect(Chk_Emisores, &QCheckBox::clicked, this, &TFrmGeneracionb1::Chk_EmisoresClick);
    connect(Chk_Instrumentos, &QCheckBox::clicked, this, &TFrmGeneracionb1::Chk_InstrumentosClick);
    connect(BtnLectura, &QPushButton::clicked, this, &TFrmGeneracionb1::BtnLecturaClick);
    connect(BtnGenera, &QPushButton::clicked, this, &TFrmGeneracionb1::BtnGeneraClick);
    connect(BtnGeneraVaR, &QPushButton::clicked, this, &TFrmGeneracionb1::BtnGeneraVaRClick);
    connect(BtnTXT, &QPushButton::clicked, this, &TFrmGeneracionb1::BtnTXTClick);
    connect(BtnErrores, &QPushButton::clicked, this, &TFrmGeneracionb1::BtnErroresClick);
    connect(Btn_Datos, &QPushButton::clicked, this, &TFrmGeneracionb1::Btn_DatosClick);
    connect(TransparentButton1, &QPushButton::clicked, this, &QWidget::close);

    bindRead(opcionesLectura, QStringLiteral("B1"));

    finish();
    bGenera_Var = false;
}

TFrmGeneracionb1::~TFrmGeneracionb1() {
    if (FrmGeneracionb1 == this)
        FrmGeneracionb1 = nullptr;
}

circular1835::B1FormInputs TFrmGeneracionb1::entradas() const {
    circular1835::B1FormInputs in;
    static_cast<generator::Inputs&>(in) = inputs();
    in.fechaTsa = session::fields::dateOf(Fecha_TSA).value_or(core::kNullDate);
    in.filtroEmisores = Chk_Emisores->isChecked();
    in.filtroInstrumentos = Chk_Instrumentos->isChecked();
    return in;
}

void TFrmGeneracionb1::filtroExit(QCheckBox* box, const QString& parametro) {
    bool hay = false;
    try {
        core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
        q.prepare(QStringLiteral(
            "SELECT valor FROM YQ_SYS_PARAM_PROCESO WHERE proceso = :proceso AND parametro = :parametro"));
        q.bind(QStringLiteral(":proceso"), QString::number(session::RunId()));
        q.bind(QStringLiteral(":parametro"), parametro);
        q.exec();
        hay = q.next();
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
    if (!hay)
        box->setChecked(false);
}

void TFrmGeneracionb1::Chk_EmisoresClick() {
    if (Chk_Emisores->isChecked()) {
        try {
            Frm_SeleccionDatos::SeleccionParametros(
                QStringLiteral("YQ_SYS_ID_TIPO"), QStringLiteral("CODIGO_IDENTIDAD"),
                QStringLiteral(" TIPO_EMPRESA = 'EMI'"), QStringLiteral("B1_EMISOR"));
        } catch (const core::DbError& e) {
            DM_Comun().ShowError(e);
        }
    }
    Chk_EmisoresExit();
}

void TFrmGeneracionb1::Chk_EmisoresExit() {
    filtroExit(Chk_Emisores, QStringLiteral("B1_EMISOR"));
}

void TFrmGeneracionb1::Chk_InstrumentosClick() {
    if (Chk_Instrumentos->isChecked()) {
        try {
            Frm_SeleccionDatos::SeleccionParametros(QStringLiteral("YQ_FIN_INSTRUM"),
                                                    QStringLiteral("COD_INSTRUMENTO"), QString(),
                                                    QStringLiteral("B1_INST"));
        } catch (const core::DbError& e) {
            DM_Comun().ShowError(e);
        }
    }
    Chk_InstrumentosExit();
}

void TFrmGeneracionb1::Chk_InstrumentosExit() {
    filtroExit(Chk_Instrumentos, QStringLiteral("B1_INST"));
}

void TFrmGeneracionb1::BtnLecturaClick() {
    runStep([this] {
        bGenera_Var = false;
        ultimaLectura = circular1835::ejecutaLecturaB1(entradas(), T_Paradox, opcionesLectura);
        focusOn(ultimaLectura.foco);
        return true;
    });
}

void TFrmGeneracionb1::BtnGeneraClick() {
    WriteHold hold;
    hold.archivo = QStringLiteral("B1");
    // The buttons hold the window while it writes; the bar stays on the rows written.
    hold.locksInputs = false;
    hold.barBackToZero = false;
    runWrite(hold, [this](bool bCierre, core::Progress& progress) {
        return circular1835::generaArchivoB1(entradas(), bGenera_Var, bCierre, core::ui(), progress).ok;
    });
}

void TFrmGeneracionb1::BtnGeneraVaRClick() {
    if (running())
        return;
    // Only this run writes the VaR variant: a later "Genera &SVS" writes the whole file again.
    bGenera_Var = true;
    const auto restaura = qScopeGuard([this] { bGenera_Var = false; });
    BtnGeneraClick();
}

void TFrmGeneracionb1::BtnTXTClick() {
    const auto libera = busy();
    if (!libera) return;
    if (session::fields::checkFields(this, windowTitle()))
        circular1835::exportaArchivoB1Csv(entradas(), core::ui());
}

void TFrmGeneracionb1::Btn_DatosClick() {
    circular1835::TFrmValoresProvisionB1 provisiones(this);
    session::execModal(provisiones);
}

bool TFrmGeneracionb1::FormCloseQuery() {
    return !running() && BtnLectura->isEnabled();
}

void TFrmGeneracionb1::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    DM_Global_Var().sValorizacion_Proceso = QStringLiteral("NO");
    GeneratorWindow::closeEvent(event);
}
