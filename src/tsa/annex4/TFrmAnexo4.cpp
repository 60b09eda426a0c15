// unity-build: separate (its file-local names repeat those of a file beside it)
#include "tsa/annex4/TFrmAnexo4.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "reports/errors/ErrorListPreview.h"
#include "reports/export/GeneratedFiles.h"
#include "reports/export/RPreview.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"
#include "session/shell/RunningForm.h"
#include "tsa/annex4/TfrmAnexo4_reserva.h"
#include "tsa/params/WindowButtons.h"

namespace tsa::annex4 {

using params::namedButton;

namespace {

const QString kCaption = QStringLiteral("Anexo4 para T.S.A..");
const QString kCheckCaption = QStringLiteral("Creación de tabla Temporal Anexo 4");

// Where the files go: the session's folder, or the exports' folder when it names none.
const char* const kItems[] = {
    "Tabla 1A: Flujos de Activos Netos de Ajustes",
    "Tabla 1B: Flujos de Activos Netos Sin Castigos de ningún tipo",
    "Tabla 2: Flujos de Pasivos Netos de Ajustes",
    "Tabla 3: Suficiencia de Activos",
    "Tabla 5: Flujos de Instrumentos incluidos en el test según clasificación de riesgo.",
    "Instrumentos Utilizados para Tabla 1",
    "Instrumentos Utilizados para Tabla 5",
    "Archivo de Activos Incluidos en el Test ",
    "Reservas Tecnicas y Patrimonio Tabla 4",
};

}  // namespace

bool TFrmAnexo4::cbrMode() {
    return DM_Variables_Menu().sLlamado_Desde == QLatin1String("SUPERINTENDENCIA CBR");
}

TFrmAnexo4::TFrmAnexo4(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmAnexo4"));
    setWindowTitle(kCaption);
    auto* layout = new QVBoxLayout(this);
    Panel_Datos = new QFrame(this);
    Panel_Datos->setObjectName(QStringLiteral("Panel_Datos"));
    auto* datosLayout = new QGridLayout(Panel_Datos);
    EdfechaProceso =
        session::fields::dateField(this, QStringLiteral("EdfechaProceso"), QStringLiteral("Fecha Proceso"));
    Label_Proceso = new QLabel(QStringLiteral("Proceso :"), this);
    Label_Proceso->setObjectName(QStringLiteral("Label_Proceso"));
    ed_Cod_proceso = session::reg::lookupField(this, QStringLiteral("ed_Cod_proceso"));
    ed_Cod_proceso->lineEdit()->setMaxLength(10);
    session::reg::keepUpperCase(ed_Cod_proceso->lineEdit());
    datosLayout->addWidget(new QLabel(QStringLiteral("Fecha Proceso:"), this), 0, 0);
    datosLayout->addWidget(EdfechaProceso, 0, 1);
    datosLayout->addWidget(Label_Proceso, 1, 0);
    datosLayout->addWidget(ed_Cod_proceso, 1, 1);
    layout->addWidget(Panel_Datos);
    RadioGroup1 = new QButtonGroup(this);
    for (int i = 0; i < 9; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(kItems[i]), this);
        r->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        RadioGroup1->addButton(r, i);
        layout->addWidget(r);
    }
    Lbl_Registro = new QLabel(QStringLiteral("Tablas"), this);
    Lbl_Registro->setObjectName(QStringLiteral("Lbl_Registro"));
    layout->addWidget(Lbl_Registro);
    auto* buttons = new QHBoxLayout;
    Button4 = namedButton(this, "Button4", QStringLiteral("Datos"));
    Button3 = namedButton(this, "Button3", QStringLiteral("XML"));
    Button1 = namedButton(this, "Button1", QStringLiteral("Excel"));
    Button2 = namedButton(this, "Button2", QStringLiteral("Salir"));
    Button4->setEnabled(false);
    Button3->setEnabled(false);
    for (QPushButton* b : {Button4, Button3, Button1, Button2})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    try {
        session::reg::fillGeneralCodes(ed_Cod_proceso,
                                       cbrMode() ? QStringLiteral("PROCESCE") : QStringLiteral("ESCENARIO"));
        bexiste_reinversion = existeTasaReinversion(args().fuentes);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    datos.defineTabla3(bexiste_reinversion);
    const auto progreso = [this](const QString& text) {
        Lbl_Registro->setText(text);
        QCoreApplication::processEvents();
    };
    datos.progress = progreso;
    libro.progress = progreso;
    tablaClasificacion.progress = progreso;

    connect(ed_Cod_proceso, &QComboBox::editTextChanged, this, [this] { ed_Cod_procesoChange(); });
    connect(ed_Cod_proceso->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        const QString code = ed_Cod_proceso->currentText().trimmed();
        if (code.isEmpty() || ed_Cod_proceso->findText(code) >= 0)
            return;
        core::ui().information(QStringLiteral("Anexo4 para T.S.A."),
                               QStringLiteral("¡Código Escenario Incorrecto!"));
        ed_Cod_proceso->setEditText(QString());
    });
    connect(RadioGroup1, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button2, &QPushButton::clicked, this, &QWidget::close);
}

void TFrmAnexo4::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    QString defecto;
    bool existe = false;
    try {
        existe =
            DM_Comun().Busca_param_proceso(QStringLiteral("PROC-TSA"), QStringLiteral("P_DEFECTO"), defecto);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    if (!existe) {
        core::ui().information(
            windowTitle(),
            QStringLiteral("No existe proceso definido por defecto para TSA (PROC-TSA,P_DEFECTO)"));
        QTimer::singleShot(0, this, &QWidget::close);
    }
    DM_Global_Var().sTipo_Proceso_TSA = defecto.trimmed();
    sEscenario_Act = sEscenario_Pas = DM_Global_Var().sTipo_Proceso_TSA;
    sEmpresa_Auditora = DM_Variables_Menu().sEmpresa_Usuario;
}

Anexo4Args TFrmAnexo4::args() const {
    Anexo4Args a;
    a.fecha = session::reg::fieldDate(EdfechaProceso);
    a.item = RadioGroup1->checkedId();
    a.fuentes.cbr = cbrMode();
    a.fuentes.proceso = DM_Global_Var().sTipo_Proceso_TSA;
    a.escenarioAct = sEscenario_Act;
    a.escenarioPas = sEscenario_Pas;
    a.empresa = sEmpresa_Auditora.trimmed();
    a.codigoElegido = ed_Cod_proceso->currentText().trimmed();
    a.existeReinversion = bexiste_reinversion;
    return a;
}

void TFrmAnexo4::setItem(int item) {
    if (QAbstractButton* b = RadioGroup1->button(item))
        b->setChecked(true);
    RadioGroup1Click();
}

void TFrmAnexo4::ed_Cod_procesoChange() {
    const QString code = ed_Cod_proceso->currentText().trimmed();
    DM_Global_Var().sTipo_Proceso_TSA = code;
    if (!cbrMode()) {
        sEscenario_Act = sEscenario_Pas = code;
        return;
    }
    try {
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.prepare(
            QStringLiteral("SELECT ACTIVOS, PASIVOS FROM YQ_SUP_ESCENARIOS_TSA WHERE PROCESO = :PROCESO"
                           " AND FECHA_DESDE <= :FECHA AND (FECHA_HASTA >= :FECHA OR FECHA_HASTA IS NULL)"));
        q.bind(QStringLiteral(":PROCESO"), code);
        q.bindDate(QStringLiteral(":FECHA"), session::reg::fieldDate(EdfechaProceso));
        q.exec();
        // Without a scenario row the scenarios found before stay.
        if (q.next()) {
            sEscenario_Act = q.asString(0).trimmed();
            sEscenario_Pas = q.asString(1).trimmed();
        }
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrmAnexo4::RadioGroup1Click() {
    const int item = RadioGroup1->checkedId();
    Button3->setEnabled(tieneXml(item));
    Button1->setEnabled(item != 8);
    Button4->setEnabled(item == 8 && !cbrMode());
}

bool TFrmAnexo4::genera_datos(double flag) {
    try {
        return datos.genera_datos(flag, args());
    } catch (const core::DbError& error) {
        // A failed read ends the gathering: the caller must not go on with half a table.
        DM_Comun().ShowError(error);
        return true;
    }
}

void TFrmAnexo4::Button4Click() {
    if (session::reg::fieldDate(EdfechaProceso) == 0) {
        core::ui().information(QStringLiteral("Genera Anexo 4"), QStringLiteral("Fecha no valida"));
        return;
    }
    auto* reserva = new TfrmAnexo4_reserva(session::reg::fieldDate(EdfechaProceso), this);
    reserva->setWindowFlag(Qt::Window);
    reserva->setWindowModality(Qt::ApplicationModal);
    reserva->setAttribute(Qt::WA_DeleteOnClose);
    reserva->show();
}

void TFrmAnexo4::imprime_informe() {
    reports::previewErrorList(datos.T_Paradox, QStringLiteral("ERRORES EN GENERACION ARCHIVO"));
}

bool TFrmAnexo4::Button1Click() {
    if (!session::fields::checkFields(this, windowTitle()))
        return false;
    const Anexo4Args a = args();
    // The date's test must have run under the chosen process.
    try {
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        const bool porEmpresa = DM_Variables_Menu().sLlamado_Desde != QLatin1String("SUPERINTENDENCIA");
        q.prepare(QStringLiteral("SELECT PROCESO FROM YQ_TSA_PROCESOS WHERE FECHA_PROCESO = :FECHA") +
                  (porEmpresa ? QStringLiteral(" AND EMPRESA = :EMPRESA") : QString()));
        q.bindDate(QStringLiteral(":FECHA"), a.fecha);
        if (porEmpresa)
            q.bind(QStringLiteral(":EMPRESA"), a.empresa);
        q.exec();
        if (q.next() && q.asString(0).trimmed() != a.codigoElegido) {
            core::ui().information(
                kCheckCaption, QStringLiteral("TSA se generó bajo el proceso ") + q.asString(0).trimmed());
            return false;
        }
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return false;
    }

    const QString extension = reports::workbookExtension();
    if (DM_Variables_Menu().sDesplegar != QLatin1String("NO")) {
        sArchivo_Excel = reports::timedWorkbookPath(QStringLiteral("Anexo4_TSA_"), extension);
    } else {
        const QString elegido =
            core::ui().saveFileName(windowTitle(), QStringLiteral("Anexo4_TSA"),
                                    QStringLiteral("Archivos de EXCEL (*.%1)").arg(extension));
        if (elegido.isEmpty())
            return false;
        sArchivo_Excel = elegido + QLatin1Char('.') + extension;
    }

    const bool written = conDatos(0, [&] { return libro.escribeHoja(a.item, args(), sArchivo_Excel); });
    if (written)
        reports::OpenGeneratedFile(sArchivo_Excel);
    return written;
}

bool TFrmAnexo4::Button3Click() {
    if (!tieneXml(RadioGroup1->checkedId())) {
        core::ui().information(
            QStringLiteral("Genera Anexo 4"),
            QStringLiteral("La tabla elegida no se entrega en XML; genérela con el botón Excel."));
        return false;
    }
    if (!session::fields::checkFields(this, windowTitle()))
        return false;
    return conDatos(1, [this] {
        const Anexo4Args a = args();
        const QString sugerido = nombreArchivoXml(a.item, a.fecha, DM_Comun().fecha_hora_Servidor());
        const QString elegido =
            core::ui().saveFileName(windowTitle(), QDir(reports::ExcelFolder()).filePath(sugerido),
                                    QStringLiteral("Archivos XML (*.XML)"));
        return !elegido.isEmpty() && xml.escribe(a.item, a, elegido);
    });
}

bool TFrmAnexo4::conDatos(double flag, const std::function<bool()>& paso) {
    const session::RunningForm running(*this);
    if (!running)
        return false;
    Button1->setEnabled(false);
    Button3->setEnabled(false);
    QCoreApplication::processEvents();
    bool written = false;
    if (genera_datos(flag)) {
        // The XML file's gathering says in the error list why it stopped; a failed copy of Table 3
        // says it in its own boxes and may list nothing: an empty report is not opened.
        if (flag == 1 && !datos.T_Paradox.isEmpty())
            imprime_informe();
    } else {
        reports::runShowingFailure(windowTitle(), [&] { written = paso(); });
    }
    // As the chosen table allows: enabling both would offer "XML" for Table 1A and "Excel" for
    // Table 4, which have none.
    RadioGroup1Click();
    return written;
}

}  // namespace tsa::annex4
