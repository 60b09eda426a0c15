// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b3_b4_b6/TFrmgeneracionb4.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "caches/DM_FuncionesMemory.h"
#include "circular1835/b3_b4_b6/B4ReadStep.h"
#include "generator/WorkTableReport.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "reports/preview/Report.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/fields/TypedField.h"

TFrmgeneracionb4* Frmgeneracionb4 = nullptr;

namespace {

generator::WindowFile windowFile() {
    generator::WindowFile f;
    f.objectName = QStringLiteral("Frmgeneracionb4");
    f.caption = circular1835::kCaptionGeneracionB4;
    f.errorWidth = 250;
    f.erroresTitulo = QStringLiteral("ERRORES EN GENERACION ARCHIVO B4 AL ");
    f.erroresNombre = QStringLiteral("ERRORES EN GENERACION ARCHIVO B4");
    return f;
}

}  // namespace

TFrmgeneracionb4::TFrmgeneracionb4(QWidget* parent) : StepsWindow(windowFile(), parent) {
    Frmgeneracionb4 = this;

    Fecha_TSA = new QLineEdit(this);
    Fecha_TSA->setObjectName(QStringLiteral("Fecha_TSA"));
    Fecha_TSA->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    session::fields::makeDate(Fecha_TSA, QStringLiteral("Fecha TSA"));
    addRow(QStringLiteral("Fecha TSA :"), Fecha_TSA);
    Chk_Obras_en_Construccion =
        new QCheckBox(QStringLiteral("Incluir Obras en construccion a lectura de Tasaciones"), this);
    Chk_Obras_en_Construccion->setObjectName(QStringLiteral("Chk_Obras_en_Construccion"));
    Chk_Obras_en_Construccion->setToolTip(
        QStringLiteral("Incluye tasaciones de BBRR que tienen la marca de obra en construccion"));
    addWide(Chk_Obras_en_Construccion);

    BtnLectura = addButton("BtnLectura", QStringLiteral("&Proceso"));
    BtnLectura->setToolTip(QStringLiteral("Cálculo para Generación Archivo B4"));
    BtnGenera = addButton("BtnGenera", QStringLiteral("&SVS"));
    BtnVar = addButton("BtnVar", QStringLiteral("&VAR"));
    BtnTXT = addButton("BtnTXT", QStringLiteral("Archivo .csv"));
    BtnErrores = addButton("BtnErrores", QStringLiteral("&Errores"));
    BtnInforme = addButton("BtnInforme", QStringLiteral("&Informe"));
    TransparentButton1 = addButton("TransparentButton1", QStringLiteral("Salir"), false);
    connect(BtnLectura, &QPushButton::clicked, this, &TFrmgeneracionb4::BtnLecturaClick);
    connect(BtnGenera, &QPushButton::clicked, this, &TFrmgeneracionb4::BtnGeneraClick);
    connect(BtnVar, &QPushButton::clicked, this, &TFrmgeneracionb4::BtnVarClick);
    connect(BtnTXT, &QPushButton::clicked, this, &TFrmgeneracionb4::BtnTXTClick);
    connect(BtnErrores, &QPushButton::clicked, this, &TFrmgeneracionb4::BtnErroresClick);
    connect(BtnInforme, &QPushButton::clicked, this, &TFrmgeneracionb4::BtnInformeClick);
    connect(TransparentButton1, &QPushButton::clicked, this, &QWidget::close);

    bindRead(opcionesLectura, QStringLiteral("B4"));

    finish();
    try {
        Chk_Obras_en_Construccion->setChecked(circular1835::b4MarcaObrasEnConstruccion());
        bCarga_Externa = DM_FuncionesMemory().transaccion_implica_Mem(DM_Variables_Menu().sEmpresa_Usuario,
                                                                      QStringLiteral("CARGAEXT"));
    } catch (const core::DbError& e) {
        setUpReadFailed(e);
    }
}

TFrmgeneracionb4::~TFrmgeneracionb4() {
    if (Frmgeneracionb4 == this) Frmgeneracionb4 = nullptr;
}

void TFrmgeneracionb4::BtnLecturaClick() {
    runStep([this] {
        circular1835::B4Inputs b4;
        b4.fechaTsa = session::fields::dateOf(Fecha_TSA).value_or(core::kNullDate);
        b4.obrasEnConstruccion = Chk_Obras_en_Construccion->isChecked();
        ultimaLectura = circular1835::ejecutaLecturaB4(inputs(), b4, T_Paradox, opcionesLectura);
        focusOn(ultimaLectura.foco);
        return true;
    });
}

void TFrmgeneracionb4::BtnGeneraClick() {
    circular1835::B4WriteOptions options;
    options.bSel_Var = bSel_Var;
    options.bCarga_Externa = bCarga_Externa;
    bSel_Var = false;  // one write only, whatever its end
    WriteHold hold;
    hold.archivo = QStringLiteral("B4");
    runWrite(hold, [&](bool bCierre, core::Progress& progress) {
        ultimaEscritura = circular1835::generaArchivoB4(inputs(), options, bCierre, core::ui(), progress);
        return ultimaEscritura.ok;
    });
}

void TFrmgeneracionb4::BtnVarClick() {
    bSel_Var = true;
    BtnGeneraClick();
}

void TFrmgeneracionb4::BtnTXTClick() {
    const auto release = busy();
    if (!release) return;
    circular1835::exportaArchivoB4Csv(DirectoryEdit1->text(), core::ui());
}

void TFrmgeneracionb4::BtnInformeClick() {
    const auto release = busy();
    if (!release) return;
    if (!session::fields::checkFields(this, windowTitle())) return;
    const generator::Inputs in = inputs();
    generator::WorkTableReport report;
    report.workTable = QStringLiteral("YQ_SUP_1835_B4");
    report.order = QStringLiteral("Fecha_Proceso, EMPRESA, CARTERA");
    report.name = QStringLiteral("INFORME BIENES RAICES B4");
    report.title = QStringLiteral("INFORME BIENES RAICES B4 AL ") + Fecha_Proceso->text();
    report.layout = [](reports::Report& r) {
        using reports::ColumnFormat;
        r.addGroup(QStringLiteral("CARTERA"), QStringLiteral("Cartera : %1"));
        r.addColumn(QStringLiteral("ROL"), QStringLiteral("Rol"), 8);
        r.addColumn(QStringLiteral("TIPO_INMUEBLE"), QStringLiteral("Tipo\nInmueble"), 4);
        r.addColumn(QStringLiteral("DESTINO"), QStringLiteral("Destino"), 4);
        r.addColumn(QStringLiteral("USO"), QStringLiteral("Uso"), 3);
        r.addColumn(QStringLiteral("TIPO_INSTRUMENTO"), QStringLiteral("Instrumento"), 6);
        r.addColumn(QStringLiteral("UBICACION"), QStringLiteral("Ubicación"), 14);
        r.addColumn(QStringLiteral("COMUNA"), QStringLiteral("Comuna"), 5);
        r.addColumn(QStringLiteral("CIUDAD"), QStringLiteral("Ciudad"), 8);
        r.addColumn(QStringLiteral("COSTO_ACTUALIZADO"), QStringLiteral("Costo\nActualizado"), 8, ColumnFormat::Number);
        r.addColumn(QStringLiteral("DEPRECIACION_ACUMU"), QStringLiteral("Depreciación\nAcumulada"), 8,
                    ColumnFormat::Number);
        r.addColumn(QStringLiteral("VALOR_CONTABLE"), QStringLiteral("Valor\nContable"), 8, ColumnFormat::Number);
        r.addColumn(QStringLiteral("PROVISION"), QStringLiteral("Provisión"), 7, ColumnFormat::Number);
        r.addColumn(QStringLiteral("VALOR_FINAL"), QStringLiteral("Valor\nFinal"), 8, ColumnFormat::Number);
        r.addColumn(QStringLiteral("TASACION_1"), QStringLiteral("Tasación 1"), 8, ColumnFormat::Number);
        r.addColumn(QStringLiteral("TASACION_2"), QStringLiteral("Tasación 2"), 8, ColumnFormat::Number);
    };
    generator::showWorkTableReport(report, in, windowTitle(), QStringLiteral(" Debe Seleccionar una Cartera"),
                                                 core::ui());
}
