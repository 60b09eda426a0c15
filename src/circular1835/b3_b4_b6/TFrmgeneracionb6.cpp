// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b3_b4_b6/TFrmgeneracionb6.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "circular1835/b3_b4_b6/B6ReadStep.h"
#include "generator/WorkTableReport.h"
#include "core/Settings.h"
#include "core/Ui.h"
#include "reports/preview/Report.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/fields/TypedField.h"

TFrmgeneracionb6* Frmgeneracionb6 = nullptr;

namespace {

generator::WindowFile windowFile() {
    generator::WindowFile f;
    f.objectName = QStringLiteral("Frmgeneracionb6");
    f.caption = circular1835::kCaptionGeneracionB6;
    f.errorWidth = 250;
    f.erroresTitulo = QStringLiteral("ERRORES EN GENERACION ARCHIVO B6 (1835) AL ");
    f.erroresNombre = QStringLiteral("ERRORES EN GENERACION ARCHIVO B6 (1835)");
    return f;
}

}  // namespace

TFrmgeneracionb6::TFrmgeneracionb6(QWidget* parent) : StepsWindow(windowFile(), parent) {
    Frmgeneracionb6 = this;

    BtnLectura = addButton("BtnLectura", QStringLiteral("&Proceso"));
    BtnLectura->setToolTip(QStringLiteral("Cálculo para Generación Archivo B6"));
    BtnGenera = addButton("BtnGenera", QStringLiteral("Generacion"));
    BtnTXT = addButton("BtnTXT", QStringLiteral("Archivo .csv"));
    // The error list stays open to the user while a step runs.
    BtnErrores = addButton("BtnErrores", QStringLiteral("&Errores"), false);
    BtnInforme = addButton("BtnInforme", QStringLiteral("Informe"));
    TransparentButton1 = addButton("TransparentButton1", QStringLiteral("Salir"), false);
    connect(BtnLectura, &QPushButton::clicked, this, &TFrmgeneracionb6::BtnLecturaClick);
    connect(BtnGenera, &QPushButton::clicked, this, &TFrmgeneracionb6::BtnGeneraClick);
    connect(BtnTXT, &QPushButton::clicked, this, &TFrmgeneracionb6::BtnTXTClick);
    connect(BtnErrores, &QPushButton::clicked, this, &TFrmgeneracionb6::BtnErroresClick);
    connect(BtnInforme, &QPushButton::clicked, this, &TFrmgeneracionb6::BtnInformeClick);
    connect(TransparentButton1, &QPushButton::clicked, this, &QWidget::close);

    bindRead(opcionesLectura, QStringLiteral("B6"));

    // The settings file may name the portfolio and the date the window starts with.
    const QString ini = DM_Variables_Menu().sArchivo_Ini;
    if (!ini.isEmpty()) {
        core::IniSettings settings(ini);
        const QString cartera = settings.readString(QStringLiteral("GeneraB6"), QStringLiteral("Cartera"), QString());
        if (cartera != QLatin1String("CONSOLIDA") && cartera != QLatin1String(" ") && !cartera.isEmpty()) {
            Combo_Cartera->setEditText(cartera);
        }
        const QString fecha = settings.readString(QStringLiteral("GeneraB6"), QStringLiteral("Fecha_Proceso"), QString());
        if (fecha != QLatin1String("  /  /    ") && !fecha.isEmpty()) Fecha_Proceso->setText(fecha);
    }
    finish();
}

TFrmgeneracionb6::~TFrmgeneracionb6() {
    if (Frmgeneracionb6 == this) Frmgeneracionb6 = nullptr;
}

void TFrmgeneracionb6::BtnLecturaClick() {
    runStep([this] {
        ultimaLectura = circular1835::ejecutaLecturaB6(inputs(), T_Paradox, opcionesLectura);
        focusOn(ultimaLectura.foco);
        return true;
    });
}

void TFrmgeneracionb6::BtnGeneraClick() {
    WriteHold hold;
    hold.archivo = QStringLiteral("B6");
    hold.locksInputs = false;  // the writer locks only the buttons
    runWrite(hold, [this](bool bCierre, core::Progress& progress) {
        ultimaEscritura = circular1835::generaArchivoB6(inputs(), bCierre, core::ui(), progress);
        return ultimaEscritura.ok;
    });
}

void TFrmgeneracionb6::BtnTXTClick() {
    const auto release = busy();
    if (!release) return;
    circular1835::exportaArchivoB6Csv(DirectoryEdit1->text(), core::ui());
}

void TFrmgeneracionb6::BtnInformeClick() {
    const auto release = busy();
    if (!release) return;
    if (!session::fields::checkFields(this, windowTitle())) return;
    generator::WorkTableReport report;
    report.workTable = QStringLiteral("YQ_SUP_1835_B6");
    report.order = QStringLiteral("FECHA_PROCESO, EMPRESA, CARTERA, ITEM_ORDEN");
    report.name = QStringLiteral(" ");
    report.title = QStringLiteral("INFORME ARCHIVO B6 (1835) AL ") + Fecha_Proceso->text();
    report.layout = [](reports::Report& r) {
        using reports::ColumnFormat;
        r.addGroup(QStringLiteral("CARTERA"), QStringLiteral("Cartera : %1"));
        r.addColumn(QStringLiteral("CODIGO_INVERSION"), QStringLiteral("Código\nInversión"), 9);
        r.addColumn(QStringLiteral("PAIS"), QStringLiteral("País"), 3);
        r.addColumn(QStringLiteral("TIPO_INVERSION"), QStringLiteral("Tipo\nInversión"), 6);
        r.addColumn(QStringLiteral("NEMOTECNICO"), QStringLiteral("Nemotécnico"), 10);
        r.addColumn(QStringLiteral("UNIDAD_MONETARIA"), QStringLiteral("Moneda"), 5);
        r.addColumn(QStringLiteral("FECHA_PROCESO"), QStringLiteral("Fecha\nProceso"), 8, ColumnFormat::Date);
        r.addColumn(QStringLiteral("COSTO_ACUMULADO"), QStringLiteral("Costo\nAcumulado"), 8, ColumnFormat::Number);
        r.addColumn(QStringLiteral("DEPRECIACION_ACUM"), QStringLiteral("Depreciación\nAcumulada"), 8,
                    ColumnFormat::Number);
        r.addColumn(QStringLiteral("PROVISION_VOLUNTARIA"), QStringLiteral("Provisión\nVoluntaria"), 8,
                    ColumnFormat::Number);
        r.addColumn(QStringLiteral("VALOR_FINAL"), QStringLiteral("Valor\nFinal"), 8, ColumnFormat::Number);
        r.addColumn(QStringLiteral("PROHIBICION"), QStringLiteral("Proh."), 3);
        r.addColumn(QStringLiteral("CLASIFICACION_RIESGO"), QStringLiteral("Clasif.\nRiesgo"), 5);
        r.addColumn(QStringLiteral("CUSTODIA"), QStringLiteral("Custodia"), 6);
        r.addColumn(QStringLiteral("DESCRIPCION_CUSTODIA"), QStringLiteral("Descripción\nCustodia"), 12);
    };
    generator::showWorkTableReport(report, inputs(), windowTitle(), QStringLiteral("Seleccione una Cartera"),
                                                 core::ui());
}
