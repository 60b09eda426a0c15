#include "circular1835/b7/TFrmGeneracionB7.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <memory>

#include "circular1835/b7/B7Copies.h"
#include "circular1835/b7/B7ReadStep.h"
#include "circular1835/b7/B7WriteStep.h"
#include "circular1835/b7/TFrmForwards2007.h"
#include "circular1835/b7/TFrmFuturos2007.h"
#include "circular1835/b7/TFrmOpciones2007.h"
#include "circular1835/b7/TFrmPactos2007.h"
#include "circular1835/b7/TFrmSwaps2007.h"
#include "circular1835/b7/TfrmValorizacionForwards.h"
#include "core/PacedProgress.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "reports/errors/TFrmReportErrores.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/RadioGroup.h"
#include "session/fields/TypedField.h"

TFrmGeneracionB7* FrmGeneracionB7 = nullptr;

namespace {

generator::WindowFile windowFile() {
    generator::WindowFile f;
    f.objectName = QStringLiteral("FrmGeneracionB7");
    f.caption = QStringLiteral("Generación Archivo B7 (1835)");
    f.errorWidth = 60;
    f.erroresTitulo = QStringLiteral("ERRORES EN GENERACION ARCHIVO B7 (1835) AL ");
    f.erroresNombre = QStringLiteral("ERRORES EN GENERACION ARCHIVO B7 (1835)");
    return f;
}

}  // namespace

TFrmGeneracionB7::TFrmGeneracionB7(QWidget* parent) : GeneratorWindow(windowFile(), parent) {
    FrmGeneracionB7 = this;

    Fecha_TSA = session::fields::dateField(this, QStringLiteral("Fecha_TSA"), QStringLiteral("Fecha TSA"));
    addRow(QStringLiteral("Fecha TSA :"), Fecha_TSA);
    Chk_OTRCLA = new QCheckBox(QStringLiteral("OTRCLA para Método clasificación Valorizacion EEFF"), this);
    Chk_OTRCLA->setObjectName(QStringLiteral("Chk_OTRCLA"));
    Chk_OTRCLA->setToolTip(QStringLiteral("Cuando el total neto es negativo"));
    addWide(Chk_OTRCLA);

    RG_B7 =
        session::radioGroup(this, QStringLiteral("RG_B7"), QStringLiteral("Mantenedores"),
                            {QStringLiteral("Pactos"), QStringLiteral("Opciones"), QStringLiteral("Forwards"),
                             QStringLiteral("Futuros"), QStringLiteral("Swaps")},
                            RG_B7Items);
    addWide(RG_B7);

    BtnLectura = addButton("BtnLectura", QStringLiteral("&Proceso"));
    BtnLectura->setToolTip(QStringLiteral("Cálculo para Generación Archivo B7"));
    BtnErrores = addButton("BtnErrores", QStringLiteral("&Errores"), false);
    BtnErrores->setToolTip(QStringLiteral("Impresión de Errores Generados en Lectura"));
    BtnGenera = addButton("BtnGenera", QStringLiteral("&Generación"));
    BtnGenera->setToolTip(QStringLiteral("Generación de Archivo de Texto"));
    BTN_Datso = addButton("BTN_Datso", QString());
    BTN_Datso->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    BTN_Datso->setToolTip(QStringLiteral("Mantención de Datos Archivo B7"));
    BtnTXT = addButton("BtnTXT", QStringLiteral("Archivo .csv"));
    BtnTXT->setToolTip(QStringLiteral("Archivo .csv"));
    TransparentButton1 = addButton("TransparentButton1", QStringLiteral("Salir"), false);

    connect(BtnLectura, &QPushButton::clicked, this, &TFrmGeneracionB7::BtnLecturaClick);
    connect(BtnErrores, &QPushButton::clicked, this, &TFrmGeneracionB7::BtnErroresClick);
    connect(BtnGenera, &QPushButton::clicked, this, &TFrmGeneracionB7::BtnGeneraClick);
    connect(BTN_Datso, &QPushButton::clicked, this, &TFrmGeneracionB7::BTN_DatsoClick);
    connect(BtnTXT, &QPushButton::clicked, this, &TFrmGeneracionB7::BtnTXTClick);
    connect(TransparentButton1, &QPushButton::clicked, this, &QWidget::close);
    finish();
}

TFrmGeneracionB7::~TFrmGeneracionB7() {
    if (FrmGeneracionB7 == this)
        FrmGeneracionB7 = nullptr;
}

void TFrmGeneracionB7::BTN_DatsoClick() {
    if (running())
        return;
    try {
        std::unique_ptr<QDialog> registro;
        if (RG_B7Items[0]->isChecked())
            registro = std::make_unique<circular1835::b7::TFrmPactos2007>(this);
        else if (RG_B7Items[1]->isChecked())
            registro = std::make_unique<circular1835::b7::TFrmOpciones2007>(this);
        else if (RG_B7Items[2]->isChecked())
            registro = std::make_unique<circular1835::b7::TFrmForwards2007>(this);
        else if (RG_B7Items[3]->isChecked())
            registro = std::make_unique<circular1835::b7::TFrmFuturos2007>(this);
        else if (RG_B7Items[4]->isChecked())
            registro = std::make_unique<circular1835::b7::TFrmSwaps2007>(this);
        if (registro)
            session::execModal(*registro);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}

void TFrmGeneracionB7::BtnLecturaClick() {
    runStep([this] {
        circular1835::b7::B7ReadInputs in;
        in.form = inputs();
        in.fechaTSA = session::fields::dateOf(Fecha_TSA).value_or(core::kNullDate);
        in.otrcla = Chk_OTRCLA->isChecked();
        circular1835::b7::B7ReadOptions op;
        bindRead(op, QStringLiteral("B7"));
        // The valuation reports every contract; its window follows at the pace a user can read.
        op.abreValorizacion = [this]() -> std::unique_ptr<core::Progress> {
            auto ventana = std::make_unique<TfrmValorizacionForwards>(this);
            ventana->show();
            return std::make_unique<core::PacedProgress>(std::move(ventana));
        };
        op.muestraErroresValorizacion = [](const Valorizacion_Forwards::ForwardErrors& errores) {
            core::MemTable& t = FrmReportErrores().T_Paradox;
            t.clear();
            for (const auto& e : errores) {
                t.append();
                t.field(QStringLiteral("Modulo")).setAsString(e.Modulo);
                t.field(QStringLiteral("Error")).setAsString(e.Error);
                t.post();
            }
            reports::previewLoadErrors(t, QStringLiteral("Errores en Valorización"));
        };
        const auto fin = circular1835::b7::runB7ReadStep(in, T_Paradox, op);
        if (fin.fin == generator::ReadOutcome::Fin::Fallido)
            lecturaFallida_ = runKey();
        else if (fin.fin == generator::ReadOutcome::Fin::Terminado &&
                 lecturaFallida_ == runKey())
            lecturaFallida_.clear();
        focusOn(fin.foco);
        return true;
    });
}

QString TFrmGeneracionB7::runKey() const {
    const generator::Inputs in = inputs();
    return in.cartera + QLatin1Char('|') + QString::number(in.consolida) + QLatin1Char('|') +
           QString::number(in.fechaProceso, 'f', 0);
}

void TFrmGeneracionB7::BtnGeneraClick() {
    if (!running() && !lecturaFallida_.isEmpty() && lecturaFallida_ == runKey()) {
        core::ui().error(windowTitle(), QStringLiteral("La lectura de esta cartera y fecha terminó con error:"
                                                       " procese nuevamente antes de generar el archivo"));
        return;
    }
    WriteHold hold;
    hold.archivo = QStringLiteral("B7");
    hold.locksInputs = false;  // the writer locks only the buttons
    if (runWrite(hold, [this](bool bCierre, core::Progress& progress) {
            ultimaEscritura = circular1835::b7::generaArchivoB7(inputs(), bCierre, core::ui(), progress);
            return ultimaEscritura.ok;
        }))
        focusOn(ultimaEscritura.foco);
}

void TFrmGeneracionB7::BtnTXTClick() {
    const auto release = busy();
    if (!release) return;
    if (!session::fields::checkFields(this, windowTitle()))
        return;
    circular1835::b7::copyWorkTables(inputs(), windowTitle(), core::ui());
}
