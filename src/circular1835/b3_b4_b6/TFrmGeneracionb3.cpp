#include "circular1835/b3_b4_b6/TFrmGeneracionb3.h"

#include "circular1835/b3_b4_b6/registers/TFrmValoresB3_2007.h"
#include "session/dialogs/ModalDialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "circular1835/b3_b4_b6/B3ReadStep.h"
#include "circular1835/b3_b4_b6/B3WriteStep.h"
#include "generator/WorkTableReport.h"
#include "core/Ui.h"
#include "reports/preview/Report.h"
#include "session/DM_Global_Var.h"
#include "session/fields/TypedField.h"

TFrmGeneracionb3* FrmGeneracionb3 = nullptr;

namespace {

generator::WindowFile windowFile() {
    generator::WindowFile f;
    f.objectName = QStringLiteral("FrmGeneracionb3");
    f.caption = circular1835::kCaptionGeneracionB3;
    f.custodyGroup = QStringLiteral("Parametros Clasificacion Custodia");
    f.custodyProcess = QStringLiteral("SUPERB3");
    f.excepcionLabel = QStringLiteral("Excepcion :");
    f.errorWidth = 250;
    f.erroresTitulo = QStringLiteral("ERRORES EN GENERACION ARCHIVO B3 (1835) AL ");
    f.erroresNombre = QStringLiteral("ERRORES EN GENERACION ARCHIVO B3 (1835)");
    return f;
}

}  // namespace

TFrmGeneracionb3::TFrmGeneracionb3(QWidget* parent) : GeneratorWindow(windowFile(), parent) {
    FrmGeneracionb3 = this;

    auto* tsa = new QGroupBox(QStringLiteral("TSA"), this);
    auto* tsaLayout = new QHBoxLayout(tsa);
    Fecha_TSA = new QLineEdit(tsa);
    Fecha_TSA->setObjectName(QStringLiteral("Fecha_TSA"));
    Fecha_TSA->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    Fecha_TSA->setToolTip(QStringLiteral("Fecha de último proceso informado a S.V.S."));
    session::fields::makeDate(Fecha_TSA, QStringLiteral("Fecha TSA"));
    Chk_TSA_CFM = new QCheckBox(QStringLiteral("Incluye CFM desde R.V."), tsa);
    Chk_TSA_CFM->setObjectName(QStringLiteral("Chk_TSA_CFM"));
    tsaLayout->addWidget(new QLabel(QStringLiteral("Fecha  ult. TSA :"), tsa));
    tsaLayout->addWidget(Fecha_TSA);
    tsaLayout->addWidget(Chk_TSA_CFM);
    addWide(tsa);

    BTNLectura = addButton("BTNLectura", QStringLiteral("&Proceso"));
    BtnGenera = addButton("BtnGenera", QStringLiteral("&Generacion"));
    BtnTXT = addButton("BtnTXT", QStringLiteral("Archivo .csv"));
    BtnErrores = addButton("BtnErrores", QStringLiteral("&Errores"));
    BtnInforme = addButton("BtnInforme", QStringLiteral("&Informe"));
    BTN_Mantenedor = addButton("BTN_Mantenedor", QStringLiteral("&Valores"));
    TransparentButton1 = addButton("TransparentButton1", QStringLiteral("Salir"), false);
    BtnTXT->setEnabled(false);  // until a file is written
    connect(BTNLectura, &QPushButton::clicked, this, &TFrmGeneracionb3::BTN_CalculoClick);
    connect(BtnGenera, &QPushButton::clicked, this, &TFrmGeneracionb3::BtnGeneraClick);
    connect(BtnTXT, &QPushButton::clicked, this, &TFrmGeneracionb3::BtnTXTClick);
    connect(BtnErrores, &QPushButton::clicked, this, &TFrmGeneracionb3::BtnErroresClick);
    connect(BtnInforme, &QPushButton::clicked, this, &TFrmGeneracionb3::BtnInformeClick);
    connect(BTN_Mantenedor, &QPushButton::clicked, this, &TFrmGeneracionb3::BTN_MantenedorClick);
    connect(TransparentButton1, &QPushButton::clicked, this, &QWidget::close);

    bindRead(opcionesLectura, QStringLiteral("B3"));

    finish();
}

TFrmGeneracionb3::~TFrmGeneracionb3() {
    if (FrmGeneracionb3 == this) FrmGeneracionb3 = nullptr;
}

void TFrmGeneracionb3::BTN_CalculoClick() {
    runStep([this] {
        circular1835::B3Tsa tsa;
        tsa.fechaTsa = session::fields::dateOf(Fecha_TSA).value_or(core::kNullDate);
        tsa.incluyeCfm = Chk_TSA_CFM->isChecked();
        ultimaLectura = circular1835::ejecutaLecturaB3(inputs(), tsa, T_Paradox, opcionesLectura);
        bProceso_TSA = tsa.bProceso_TSA;
        sProceso_TSA = tsa.sProceso_TSA;
        focusOn(ultimaLectura.foco);
        return true;
    });
}

void TFrmGeneracionb3::BtnGeneraClick() {
    WriteHold hold;
    hold.archivo = QStringLiteral("B3");
    hold.locksInputs = false;  // the writer locks only the buttons
    hold.next = BtnTXT;
    runWrite(hold, [this](bool bCierre, core::Progress& progress) {
        return circular1835::generaArchivoB3(inputs(), bCierre, core::ui(), progress).ok;
    });
}

void TFrmGeneracionb3::BtnTXTClick() {
    const auto release = busy();
    if (!release) return;
    circular1835::exportaArchivoB3Csv(DirectoryEdit1->text(), core::ui());
}

void TFrmGeneracionb3::BtnInformeClick() {
    const auto release = busy();
    if (!release) return;
    if (!session::fields::checkFields(this, windowTitle())) return;
    const generator::Inputs in = inputs();
    generator::WorkTableReport report;
    report.workTable = QStringLiteral("YQ_SUP_1835_B3");
    report.order = QStringLiteral("FECHA_PROCESO, EMPRESA, CARTERA");
    report.name = QStringLiteral("INFORME ARCHIVO B3 CARTERA ") + in.cartera + QStringLiteral(" AL ") + Fecha_Proceso->text();
    report.title = report.name;
    report.layout = [](reports::Report& r) {
        using reports::ColumnFormat;
        r.addGroup(QStringLiteral("CARTERA"), QStringLiteral("Cartera : %1"), QStringLiteral("TOTALES :"));
        r.addColumn(QStringLiteral("RUN"), QStringLiteral("RUN"), 7);
        r.addColumn(QStringLiteral("DIG_RUN"), QStringLiteral("DV"), 2);
        r.addColumn(QStringLiteral("TIPO_INSTRUMENTO"), QStringLiteral("Tipo\nInstrumento"), 7);
        r.addColumn(QStringLiteral("NEMOTECNICO"), QStringLiteral("Nemotécnico"), 9);
        r.addColumn(QStringLiteral("UNIDADES"), QStringLiteral("Unidades"), 10, ColumnFormat::Number, 2).setTotal();
        r.addColumn(QStringLiteral("VALOR_CUOTA"), QStringLiteral("Valor\nCuota"), 9, ColumnFormat::Number, 4);
        r.addColumn(QStringLiteral("VALOR_INVERSION_ACTUALIZADO"), QStringLiteral("Valor Inversión\nActualizado"), 11,
                    ColumnFormat::Number, 2);
        r.addColumn(QStringLiteral("VALOR_TOTAL"), QStringLiteral("Valor\nTotal"), 11, ColumnFormat::Number, 2).setTotal();
        r.addColumn(QStringLiteral("PROVISION"), QStringLiteral("Provisión"), 8, ColumnFormat::Number, 2);
        r.addColumn(QStringLiteral("PROVISION_VOLUNTARIA"), QStringLiteral("Provisión\nVoluntaria"), 8,
                    ColumnFormat::Number, 2);
        r.addColumn(QStringLiteral("VALOR_FINAL"), QStringLiteral("Valor\nFinal"), 9, ColumnFormat::Number);
        r.addColumn(QStringLiteral("PROHIBICION"), QStringLiteral("Prohib."), 4);
        r.addColumn(QStringLiteral("CLASIFICACION_DE_RIESGO"), QStringLiteral("Clasificación\nde Riesgo"), 8);
        r.totalLabel = QStringLiteral("TOTALES :");
    };
    generator::showWorkTableReport(report, in, windowTitle(), QStringLiteral("Seleccione una Cartera"),
                                                 core::ui());
}

void TFrmGeneracionb3::BTN_MantenedorClick() {
    circular1835::TFrmValoresB3_2007 registro;
    session::execModal(registro);
}
