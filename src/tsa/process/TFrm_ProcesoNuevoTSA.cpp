// unity-build: separate (its file-local names repeat those of a file beside it)
#include "tsa/process/TFrm_ProcesoNuevoTSA.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "caches/DM_FuncionesMemory.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/InList.h"
#include "core/db/Query.h"
#include "investments/comun/RunSelectionRoutines.h"
#include "reports/errors/TFrmReportErrores.h"
#include "reports/errors/TReport_ErroresValStock.h"
#include "reports/export/RPreview.h"
#include "reports/progress/Mensajes_Procesos.h"
#include "reports/progress/TFrmMensajesProcesos.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "session/dialogs/Frm_SeleccionDatos.h"
#include "session/dmBaseDatos.h"
#include "session/fields/NumberText.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/shell/MenuDispatch.h"
#include "session/shell/RunningForm.h"
#include "session/startup/RunId.h"
#include "tsa/engine/ParameterTable.h"
#include "tsa/engine/Tdm_calcula_tsa.h"
#include "tsa/params/ProcessScenarios.h"
#include "tsa/process/ContributionViews.h"
#include "tsa/process/IncludedOperations.h"
#include "tsa/process/ResultGrid.h"
#include "tsa/process/RunErrors.h"
#include "tsa/process/SufficiencyViews.h"
#include "tsa/process/TFrm_ParamTasaConver.h"

namespace {

const QString kCbr = QStringLiteral("SUPERINTENDENCIA CBR");

core::Database& db() {
    return dmBaseDatos().Conexion_BaseDatos;
}

QString pidText() {
    return QString::number(session::RunId());
}

}  // namespace

TFrm_ProcesoNuevoTSA::TFrm_ProcesoNuevoTSA(QWidget* parent)
    : QWidget(parent),
      Report_Errores(std::make_unique<TReport_ErroresValStock>()),
      T_ErroresValida(QStringLiteral("T_ErroresValida")) {
    setObjectName(QStringLiteral("Frm_ProcesoNuevoTsa"));
    setWindowTitle(QStringLiteral("Proceso TSA."));
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(construyeBarra());
    PageControl = new QTabWidget(this);
    construyePaginaProceso();
    Piezas piezas;
    construyeResultados(piezas);
    construyeAporte(piezas);
    construyeAbridores();
    raiz->addWidget(PageControl);
    conectaResultados(piezas);

    T_ErroresValida.addField(QStringLiteral("Modulo"), core::FieldType::String, 60);
    T_ErroresValida.addField(QStringLiteral("Error"), core::FieldType::String, 200);

    conectaProceso();
    leeProcesoPorDefecto();
}

// The closing date, the process code and the exit above the pages.
QHBoxLayout* TFrm_ProcesoNuevoTSA::construyeBarra() {
    auto* barra = new QHBoxLayout;
    barra->addWidget(new QLabel(QStringLiteral("Fecha de Cierre"), this));
    Fecha_Proceso =
        session::fields::dateField(this, QStringLiteral("Fecha_Proceso"), QStringLiteral("Fecha de Cierre"));
    barra->addWidget(Fecha_Proceso);
    Label_Proceso = new QLabel(QStringLiteral("Proceso"), this);
    Label_Proceso->setObjectName(QStringLiteral("Label_Proceso"));
    barra->addWidget(Label_Proceso);
    ed_Cod_proceso = session::reg::lookupField(this, QStringLiteral("ed_Cod_proceso"));
    barra->addWidget(ed_Cod_proceso, 1);
    BTN_Salir = new QPushButton(QStringLiteral("Salir"), this);
    BTN_Salir->setObjectName(QStringLiteral("BTN_Salir"));
    barra->addWidget(BTN_Salir);
    return barra;
}

namespace {

QCheckBox* marca(QWidget* padre, const QString& nombre, const QString& texto, bool marcada) {
    auto* c = new QCheckBox(texto, padre);
    c->setObjectName(nombre);
    c->setChecked(marcada);
    return c;
}

QPushButton* boton(QWidget* padre, const QString& nombre, const QString& texto) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    return b;
}

}  // namespace

// "Proceso": the selections, the run and its checks in a column of buttons; the parts of the run beside.
void TFrm_ProcesoNuevoTSA::construyePaginaProceso() {
    auto* proceso = new QWidget(PageControl);
    auto* grid = new QGridLayout(proceso);
    const struct {
        QPushButton** destino;
        const char* nombre;
        const char* texto;
    } botones[] = {
        {&Btn_Carteras, "Btn_Carteras", "Carteras"},
        {&Btn_Instrumentos, "Btn_Instrumentos", "Instrumentos"},
        {&Btn_Parametros, "Btn_Parametros", "Parametros Proceso"},
        {&BTN_Proceso, "BTN_Proceso", "Procesar"},
        {&Btn_Errores, "Btn_Errores", "&Errores"},
        {&Btn_Escenario, "Btn_Escenario", "Proceso/Escenario"},
        {&Btn_Validar, "Btn_Validar", "Validar Datos Proceso"},
    };
    int fila = 0;
    for (const auto& b : botones) {
        *b.destino = boton(proceso, QString::fromUtf8(b.nombre), QString::fromUtf8(b.texto));
        grid->addWidget(*b.destino, fila++, 0);
    }
    Btn_Errores->setToolTip(QStringLiteral("Impresión de Errores Generados en Proceso"));
    Btn_Escenario->setVisible(false);
    Chk_Flujos_Folio =
        marca(proceso, QStringLiteral("Chk_Flujos_Folio"), QStringLiteral("Generar Flujos por Folio"), false);
    Chk_Aporte = marca(proceso, QStringLiteral("Chk_Aporte"), QStringLiteral("Generar Aporte"), false);
    grid->addWidget(Chk_Flujos_Folio, 0, 1);
    grid->addWidget(Chk_Aporte, 1, 1);
    auto* ejecucion = new QGroupBox(QStringLiteral("Ejecución"), proceso);
    auto* le = new QVBoxLayout(ejecucion);
    const struct {
        QCheckBox** destino;
        const char* nombre;
        const char* texto;
    } partesDeCorrida[] = {
        {&Chk_Proceso_Completo, "Chk_Proceso_Completo", "Proceso Completo"},
        {&Chk_Castigo_Default, "Chk_Castigo_Default", "Actualiza Castigos Default"},
        {&Chk_Castigo_Prepago, "Chk_Castigo_Prepago", "Actualiza Castigos Prepago"},
        {&Chk_Flujos_Externos, "Chk_Flujos_Externos", "Incorporación de Flujos Externos."},
        {&Chk_Renta_Variable, "Chk_Renta_Variable", "Incorporación de Renta Variable."},
        {&Chk_Suficiencia, "Chk_Suficiencia", "Calculo de Suficiencia / Insuficiencia "},
    };
    for (const auto& p : partesDeCorrida)
        *p.destino = marca(ejecucion, QString::fromUtf8(p.nombre), QString::fromUtf8(p.texto), true);
    le->addWidget(Chk_Proceso_Completo);
    for (QCheckBox* c : partes()) {
        c->setEnabled(false);
        le->addWidget(c);
    }
    grid->addWidget(ejecucion, 2, 1, 5, 1);
    PageControl->addTab(proceso, QStringLiteral("Proceso"));
}

// One page of sufficiency results: its grid by month and its four totals below.
TFrm_ProcesoNuevoTSA::PaginaResultados TFrm_ProcesoNuevoTSA::paginaSuficiencia(QWidget* pagina) {
    static const QStringList titulos{QStringLiteral("Mes"),
                                     QStringLiteral("Monto\nPasivo"),
                                     QStringLiteral("Monto\nActivo"),
                                     QStringLiteral("Monto\nActivo Castigado"),
                                     QStringLiteral("Diferencia"),
                                     QStringLiteral("Monto\nAcumulado"),
                                     QStringLiteral("Flujos\nDisponibles"),
                                     QStringLiteral("Tasa\nDescuento"),
                                     QStringLiteral("Valor Presente\nPasivo"),
                                     QStringLiteral("Valor Presente\nActivo")};
    auto* lp = new QVBoxLayout(pagina);
    PaginaResultados r;
    r.grilla = new QTableWidget(0, titulos.size(), pagina);
    r.grilla->setHorizontalHeaderLabels(titulos);
    r.grilla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lp->addWidget(r.grilla);
    auto* totales = new QGridLayout;
    const auto etiqueta = [&](const QString& texto, int columna) {
        totales->addWidget(new QLabel(texto, pagina), 0, columna);
        auto* valor = new QLabel(pagina);
        totales->addWidget(valor, 1, columna);
        return valor;
    };
    r.vpActivos = etiqueta(QStringLiteral("VP Total Activos"), 0);
    r.vpPasivos = etiqueta(QStringLiteral("VP Total Pasivos"), 1);
    r.suficiencia = etiqueta(QStringLiteral("Monto Suficiencia"), 2);
    r.tir = etiqueta(QStringLiteral("TIR"), 3);
    lp->addLayout(totales);
    return r;
}

// "Resultados": the sufficiency pages with their export, then the asset flows' pages.
void TFrm_ProcesoNuevoTSA::construyeResultados(Piezas& piezas) {
    piezas.resultados = new QWidget(PageControl);
    auto* lres = new QVBoxLayout(piezas.resultados);
    Paginas_Resultados = new QTabWidget(piezas.resultados);
    Paginas_Resultados->setObjectName(QStringLiteral("PageControl5"));
    lres->addWidget(Paginas_Resultados);
    auto* suficiencia = new QWidget(Paginas_Resultados);
    auto* lr = new QVBoxLayout(suficiencia);
    Paginas_Suficiencia = new QTabWidget(suficiencia);
    for (const QString& nombre :
         {QStringLiteral("Normativo"), QStringLiteral("Sin Castigos"),
          QStringLiteral("Solo Castigo por Default"), QStringLiteral("Solo Castigo por Prepago")}) {
        auto* pagina = new QWidget(Paginas_Suficiencia);
        Resultados << paginaSuficiencia(pagina);
        Paginas_Suficiencia->addTab(pagina, nombre);
    }
    lr->addWidget(Paginas_Suficiencia);
    auto* acciones = new QHBoxLayout;
    acciones->addStretch();
    piezas.excelSuficiencia =
        boton(suficiencia, QStringLiteral("Btn_Excel_Suficiencia"), QStringLiteral("Excel"));
    piezas.copiaSuficiencia =
        boton(suficiencia, QStringLiteral("Btn_Copiar_Suficiencia"), QStringLiteral("Copiar"));
    acciones->addWidget(piezas.excelSuficiencia);
    acciones->addWidget(piezas.copiaSuficiencia);
    lr->addLayout(acciones);
    Paginas_Resultados->addTab(suficiencia, QStringLiteral("Suficiencia de Activos"));
    construyeFlujos();
    PageControl->addTab(piezas.resultados, QStringLiteral("Resultados"));
}

// "Aporte": each operation's contribution, and the totals beside those of an earlier date.
void TFrm_ProcesoNuevoTSA::construyeAporte(Piezas& piezas) {
    auto* aporte = new QWidget(Paginas_Resultados);
    auto* la = new QVBoxLayout(aporte);
    Paginas_Aporte = new QTabWidget(aporte);
    Grilla_AporteDet = new QTableWidget(Paginas_Aporte);
    Grilla_AporteDet->setObjectName(QStringLiteral("Grilla_AporteDet"));
    Grilla_AporteDet->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Paginas_Aporte->addTab(Grilla_AporteDet, QStringLiteral("Detallado por OMD"));
    auto* comparativo = new QWidget(Paginas_Aporte);
    auto* lc = new QHBoxLayout(comparativo);
    Grilla_AporteRes = new QTableWidget(comparativo);
    Grilla_AporteRes->setObjectName(QStringLiteral("Grilla_AporteRes"));
    Grilla_AporteRes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lc->addWidget(Grilla_AporteRes, 1);
    lc->addLayout(construyeComparativo(comparativo));
    Paginas_Aporte->addTab(comparativo, QStringLiteral("Resumen Comparativo"));
    la->addWidget(Paginas_Aporte);
    auto* accionesAporte = new QHBoxLayout;
    accionesAporte->addStretch();
    piezas.excelAporte = boton(aporte, QStringLiteral("Btn_Excel_Aporte"), QStringLiteral("Excel"));
    accionesAporte->addWidget(piezas.excelAporte);
    la->addLayout(accionesAporte);
    Paginas_Resultados->addTab(aporte, QStringLiteral("Aporte"));
}

// The comparison's panel: the earlier date and this one, each with its four totals.
QGridLayout* TFrm_ProcesoNuevoTSA::construyeComparativo(QWidget* comparativo) {
    auto* panel = new QGridLayout;
    panel->addWidget(new QLabel(QStringLiteral("Valores al"), comparativo), 0, 0);
    Ed_Fecha_Ant =
        session::fields::dateField(comparativo, QStringLiteral("Ed_Fecha_Ant"), QStringLiteral("Valores al"));
    panel->addWidget(Ed_Fecha_Ant, 0, 1);
    Lb_Mes_Actual = new QLabel(QStringLiteral("Valores al"), comparativo);
    Lb_Mes_Actual->setObjectName(QStringLiteral("Lb_Mes_Actual"));
    panel->addWidget(Lb_Mes_Actual, 0, 2);
    QLabel** anterior[] = {&Totales_Anterior.vpActivos, &Totales_Anterior.vpPasivos,
                           &Totales_Anterior.suficiencia, &Totales_Anterior.tir};
    QLabel** actual[] = {&Totales_Actual.vpActivos, &Totales_Actual.vpPasivos, &Totales_Actual.suficiencia,
                         &Totales_Actual.tir};
    int fila = 0;
    for (const QString& texto : {QStringLiteral("VP Total Activos"), QStringLiteral("VP Total Pasivos"),
                                 QStringLiteral("Monto Suficiencia"), QStringLiteral("TIR")}) {
        panel->addWidget(new QLabel(texto, comparativo), fila + 1, 0);
        *anterior[fila] = new QLabel(comparativo);
        *actual[fila] = new QLabel(comparativo);
        panel->addWidget(*anterior[fila], fila + 1, 1);
        panel->addWidget(*actual[fila], fila + 1, 2);
        ++fila;
    }
    return panel;
}

// Made once every page is in place: adding the first pages signals a change of page.
void TFrm_ProcesoNuevoTSA::conectaResultados(const Piezas& piezas) {
    connect(piezas.excelAporte, &QPushButton::clicked, this, &TFrm_ProcesoNuevoTSA::exportaAporte);
    connect(Ed_Fecha_Ant, &QLineEdit::editingFinished, this, [this] { PageControl5Change(true); });
    connect(Paginas_Resultados, &QTabWidget::currentChanged, this, [this](int) { PageControl5Change(); });
    connect(piezas.excelSuficiencia, &QPushButton::clicked, this, &TFrm_ProcesoNuevoTSA::exportaSuficiencia);
    connect(piezas.copiaSuficiencia, &QPushButton::clicked, this, &TFrm_ProcesoNuevoTSA::copiaSuficiencia);
    QWidget* resultados = piezas.resultados;
    connect(PageControl, &QTabWidget::currentChanged, this, [this, resultados](int) {
        if (PageControl->currentWidget() == resultados)
            PageControl5Change();
    });
}

void TFrm_ProcesoNuevoTSA::conectaProceso() {
    connect(Fecha_Proceso, &QLineEdit::editingFinished, this, [this] { ed_Cod_procesoChange(true); });
    connect(ed_Cod_proceso, &QComboBox::currentTextChanged, this, [this] { ed_Cod_procesoChange(false); });
    connect(Chk_Proceso_Completo, &QCheckBox::clicked, this,
            &TFrm_ProcesoNuevoTSA::Chk_Proceso_CompletoClick);
    connect(Btn_Carteras, &QPushButton::clicked, this, &TFrm_ProcesoNuevoTSA::Btn_CarterasClick);
    connect(Btn_Instrumentos, &QPushButton::clicked, this, &TFrm_ProcesoNuevoTSA::Btn_InstrumentosClick);
    connect(Btn_Parametros, &QPushButton::clicked, this, &TFrm_ProcesoNuevoTSA::Btn_ParametrosClick);
    connect(BTN_Proceso, &QPushButton::clicked, this, &TFrm_ProcesoNuevoTSA::BTN_ProcesoClick);
    connect(Btn_Validar, &QPushButton::clicked, this, &TFrm_ProcesoNuevoTSA::Btn_ValidarClick);
    connect(Btn_Errores, &QPushButton::clicked, this, &TFrm_ProcesoNuevoTSA::Btn_ErroresClick);
    connect(BTN_Salir, &QPushButton::clicked, this, &QWidget::close);
    connect(Btn_Escenario, &QPushButton::clicked, this,
            [this] { muestra(new tsa::params::TFrmEscenariosProcesosTSA, QSize(446, 380)); });
    runEngine = [](const tsa::ArgumentosTSA& a) {
        tsa::Tdm_calcula_tsa dm;
        dm.Calcula_TSA(a);
    };
}

// The error report's right, the process codes and the default one; without a default the window
// closes once shown.
void TFrm_ProcesoNuevoTSA::leeProcesoPorDefecto() {
    try {
        Btn_Errores->setEnabled(
            DM_Comun().transaccion_implica(DM_Variables_Menu().sEmpresa_Usuario, QStringLiteral("ERRORTSA")));
        session::reg::fillGeneralCodes(ed_Cod_proceso, QStringLiteral("ESCENARIO"));
        QString defecto;
        if (DM_Comun().Busca_param_proceso(QStringLiteral("PROC-TSA"), QStringLiteral("P_DEFECTO"),
                                           defecto)) {
            ed_Cod_proceso->setEditText(defecto.trimmed());
        } else {
            core::ui().information(
                windowTitle(),
                QStringLiteral("No existe proceso definido por defecto para TSA (PROC-TSA,P_DEFECTO)"));
            cerrarAlMostrar = true;
        }
        leeColumnasAnexo4();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

TFrm_ProcesoNuevoTSA::~TFrm_ProcesoNuevoTSA() = default;

QList<QCheckBox*> TFrm_ProcesoNuevoTSA::partes() const {
    return {Chk_Castigo_Default, Chk_Castigo_Prepago, Chk_Flujos_Externos, Chk_Renta_Variable,
            Chk_Suficiencia};
}

QList<QWidget*> TFrm_ProcesoNuevoTSA::controlesDeCorrida() const {
    QList<QWidget*> c{Chk_Proceso_Completo, Chk_Flujos_Folio, Chk_Aporte,    Fecha_Proceso,    ed_Cod_proceso,
                      Btn_Carteras,         Btn_Parametros,   Btn_Escenario, Btn_Instrumentos, BTN_Proceso};
    for (QCheckBox* p : partes())
        c << p;
    return c;
}

bool TFrm_ProcesoNuevoTSA::esCbr() const {
    return DM_Variables_Menu().sLlamado_Desde == kCbr;
}

void TFrm_ProcesoNuevoTSA::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    FormShow();
    if (cerrarAlMostrar)
        QTimer::singleShot(0, this, &QWidget::close);
}

void TFrm_ProcesoNuevoTSA::FormShow() {
    T_ErroresValida.clear();
    try {
        if (esCbr()) {
            setWindowTitle(QStringLiteral("Proceso CBR."));
            Label_Proceso->setText(QStringLiteral("Proceso "));
            const QSignalBlocker quieto(ed_Cod_proceso);
            session::reg::fillGeneralCodes(ed_Cod_proceso, QStringLiteral("PROCESCE"));
            ed_Cod_proceso->setEditText(QString());
            Btn_Escenario->setVisible(true);
        }
        if (DM_FuncionesMemory().transaccion_implica_Mem(QStringLiteral("TSA"),
                                                         QStringLiteral("SIN-APORTE"))) {
            Chk_Aporte->setChecked(false);
            Chk_Aporte->setVisible(false);
        }
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrm_ProcesoNuevoTSA::ed_Cod_procesoChange(bool /*desdeFecha*/) {
    Fecha_ProcesoChange();
    const auto fecha = session::fields::dateOf(Fecha_Proceso);
    const QString codigo = ed_Cod_proceso->currentText().trimmed();
    if (!fecha || *fecha == 0 || codigo.isEmpty())
        return;
    if (esCbr()) {
        try {
            tsa::EscenarioTsa e;
            if (!tsa::Lee_Escenario(codigo, *fecha, e)) {
                core::ui().information(
                    windowTitle(), QStringLiteral("No se encontraron escenarios para proceso '") + codigo +
                                       QLatin1Char('\''));
                return;
            }
            tsa::keepScenario(e, *this);
        } catch (const core::DbError& error) {
            DM_Comun().ShowError(error);
            return;
        }
    } else {
        sEscenario_Act = sEscenario_Cre = sEscenario_Pre = sEscenario_Pas = sEscenario_TRe = sEscenario_Cla =
            codigo;
    }
    DM_Global_Var().sTipo_Proceso_TSA = sEscenario_Act.trimmed();
}

void TFrm_ProcesoNuevoTSA::Chk_Proceso_CompletoClick() {
    const bool completo = Chk_Proceso_Completo->isChecked();
    for (QCheckBox* c : partes()) {
        c->setChecked(completo);
        c->setEnabled(!completo);
    }
}

void TFrm_ProcesoNuevoTSA::Btn_CarterasClick() {
    try {
        FrmConsolidaEmp::ParametrosEmpresas(DM_Variables_Menu().sperfil_usuario,
                                            DM_Variables_Menu().sEmpresa_Usuario);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrm_ProcesoNuevoTSA::Btn_InstrumentosClick() {
    try {
        Frm_SeleccionDatos::SeleccionParametros(QStringLiteral("YQ_FIN_INSTRUM"),
                                                QStringLiteral("COD_INSTRUMENTO"), QString(),
                                                QStringLiteral("STK_INST"));
        core::Query q(db());
        q.prepare(QStringLiteral(
            "SELECT 1 FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = :p AND Parametro = 'STK_INST'"));
        q.bind(QStringLiteral(":p"), pidText());
        q.exec();
        Reg_Parametros.bInstrumentos = q.next();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrm_ProcesoNuevoTSA::Btn_ParametrosClick() {
    muestra(new TFrm_ParamTasaConver, QSize(567, 443));
}

bool TFrm_ProcesoNuevoTSA::fechaYCodigo(TDateTime& fecha) {
    if (!session::fields::checkField(Fecha_Proceso, windowTitle()))
        return false;
    const auto f = session::fields::dateOf(Fecha_Proceso);
    if (!f || *f == 0) {
        core::ui().information(windowTitle(), QStringLiteral("Fecha no valida"));
        return false;
    }
    if (ed_Cod_proceso->currentText().trimmed().isEmpty()) {
        core::ui().plain(windowTitle(), QStringLiteral("Debe indicar código ") + Label_Proceso->text());
        return false;
    }
    fecha = *f;
    return true;
}

void TFrm_ProcesoNuevoTSA::BTN_ProcesoClick() {
    // Closing mid-run would also empty the flows the run is writing.
    const session::RunningForm running(*this);
    if (!running)
        return;
    TDateTime fecha = 0;
    if (!fechaYCodigo(fecha))
        return;
    QStringList carteras;
    try {
        carteras = RunSelectionRoutines().Carteras();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return;
    }
    if (carteras.isEmpty()) {
        core::ui().information(windowTitle(), QStringLiteral("Se debe ingresar cartera"));
        return;
    }
    Btn_Errores->setEnabled(false);
    const QList<QCheckBox*> p = partes();
    if (std::none_of(p.begin(), p.end(), [](QCheckBox* c) { return c->isChecked(); })) {
        core::ui().information(windowTitle(), QStringLiteral("Se debe ingresar proceso a ejecutar"));
        return;
    }
    DM_Variables_Menu().Abortar = false;
    try {
        if (tsa::includedOperations(fecha, sEscenario_Act, DM_Variables_Menu().sEmpresa_Usuario, carteras) ==
            0) {
            core::ui().information(windowTitle(), QStringLiteral("No se indicaron OMDs a incluir"));
            return;
        }
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return;
    }
    Reg_Parametros.bCarteras = true;
    Reg_Parametros.sCartera = QStringLiteral("CONSOLIDA");
    const QList<QWidget*> controles = controlesDeCorrida();
    for (QWidget* w : controles)
        w->setEnabled(false);
    Btn_Errores->setEnabled(false);

    tsa::ArgumentosTSA a;
    a.sOrigen_Llamada = esCbr() ? QStringLiteral("TSA_CBR") : QStringLiteral("TSA_COMPANIAS_NEW");
    a.dFecha_Cierre = fecha;
    a.sCartera = Reg_Parametros.sCartera;
    a.bInstrumentos = Reg_Parametros.bInstrumentos;
    a.Castigo_Default = Chk_Castigo_Default->isChecked();
    a.Castigo_Prepago = Chk_Castigo_Prepago->isChecked();
    a.Incorpora_Flujos_Externos = Chk_Flujos_Externos->isChecked();
    a.Incorpora_RV = Chk_Renta_Variable->isChecked();
    a.CalculoSuficienciaInSuficiencia = Chk_Suficiencia->isChecked();
    a.bEjecuta_Proceso = esCbr();
    a.sProceso = ed_Cod_proceso->currentText();
    a.bDetalle_Flujos = Chk_Flujos_Folio->isChecked();
    a.bAporte = Chk_Aporte->isChecked() && Chk_Aporte->isVisible();
    runEngine(a);

    for (QWidget* w : controles)
        w->setEnabled(true);
    Fecha_ProcesoChange();
    if (tsa::takeRunErrors(*Report_Errores, Btn_Errores))
        Btn_ErroresClick();
}

void TFrm_ProcesoNuevoTSA::Btn_ValidarClick() {
    TDateTime fecha = 0;
    if (!fechaYCodigo(fecha))
        return;
    const QString codigo = ed_Cod_proceso->currentText();
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    struct Prueba {
        QString sql;
        bool conEmpresa;
        QString modulo;
        QString texto;
    };
    const QString alFecha = QStringLiteral("No se encontraron datos al ") + Fecha_Proceso->text();
    const QList<Prueba> pruebas{
        {QStringLiteral("SELECT 1 FROM YQ_SUP_TSA_RESTECPAT WHERE Periodo = :f AND Empresa = :e"), true,
         QStringLiteral("Reserva Técnica / Patrimonio de Riesgo"), alFecha},
        {QStringLiteral(
             "SELECT 1 FROM YQ_SUP_TSA_INCLUYE WHERE Fecha_Cierre = :f AND Proceso = :p AND Empresa = :e"),
         true, QStringLiteral("Seleccion de Activos"), alFecha},
        {QStringLiteral("SELECT 1 FROM YQ_SUP_TSA_FLUJOS_BRAIZ WHERE Fecha_Proceso = :f AND Proceso = :p"),
         false, QStringLiteral("Flujos de Activos"), alFecha},
        {QStringLiteral("SELECT 1 FROM YQ_SUP_TSA_FLUJOS_PASIVOS WHERE Fecha_Proceso = :f AND Proceso = :p"),
         false, QStringLiteral("Flujos de Pasivos"), alFecha},
        {QStringLiteral("SELECT 1 FROM YQ_SUP_CAST_TASA_REINVERSION WHERE Fecha_Desde = :f AND Proceso = :p"),
         false, QStringLiteral("Tasa Reinversión"), alFecha},
        {QStringLiteral("SELECT 1 FROM YQ_FIN_TASA_DURATION WHERE Fecha = :f AND Proceso = :p"), false,
         QStringLiteral("Tasa Mercado LH"), alFecha},
        {QStringLiteral("SELECT 1 FROM YQ_FIN_TASA_VALOR_PROMEDIO WHERE Fecha = :f AND Proceso = :p"), false,
         QStringLiteral("Tasa Mercado MH"), alFecha},
        {QStringLiteral("SELECT 1 FROM YQ_FIN_TASA_SEGUN_FUENTE WHERE Fecha = :f AND Fuente = 'TASAPREPAG'"
                        " AND Proceso = :p"),
         false, QStringLiteral("Tasa Clausula de Prepago"),
         QStringLiteral("No se encontraron datos fuente TASAPREPAG al ") + Fecha_Proceso->text()}};
    T_ErroresValida.clear();
    try {
        for (const Prueba& p : pruebas) {
            core::Query q(db());
            q.prepare(p.sql);
            q.bindDate(QStringLiteral(":f"), fecha);
            if (p.sql.contains(QLatin1String(":p")))
                q.bind(QStringLiteral(":p"), codigo);
            if (p.conEmpresa)
                q.bind(QStringLiteral(":e"), empresa);
            q.exec();
            if (q.next())
                continue;
            T_ErroresValida.append();
            T_ErroresValida.setValue(QStringLiteral("Modulo"), p.modulo);
            QString texto = p.texto;
            T_ErroresValida.setValue(QStringLiteral("Error"),
                                     texto.replace(QLatin1Char('\n'), QLatin1Char(' ')));
            T_ErroresValida.post();
        }
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return;
    }
    if (T_ErroresValida.recordCount() == 0) {
        DM_Comun().MensajeBox(windowTitle(),
                              QStringLiteral("No se encontraron errores en la validacion de datos proceso"));
        return;
    }
    try {
        reports::previewLoadErrors(T_ErroresValida, QStringLiteral("VALIDACION DATOS PROCESO"),
                                   QStringLiteral("Mantenedor"));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrm_ProcesoNuevoTSA::Btn_ErroresClick() {
    Report_Errores->frxReport1.name = QStringLiteral("Errores Proceso de Valorización");
    try {
        Report_Errores->preview(this);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrm_ProcesoNuevoTSA::Seleccion_Suficiencia_de_Activos() {
    const auto fecha = session::fields::dateOf(Fecha_Proceso);
    const auto cifra = [](double v, int decimales) { return session::fields::figureText(v, decimales); };
    const QList<tsa::PaginaSuficiencia> paginas{
        tsa::PaginaSuficiencia::Normativo, tsa::PaginaSuficiencia::SinCastigos,
        tsa::PaginaSuficiencia::CastigoDefault, tsa::PaginaSuficiencia::CastigoPrepago};
    try {
        for (int p = 0; p < paginas.size(); ++p) {
            PaginaResultados& r = Resultados[p];
            r.grilla->setRowCount(0);
            tsa::VistaSuficiencia v;
            if (fecha && *fecha != 0) {
                v = tsa::Seleccion_Suficiencia(paginas[p], *fecha, esCbr(), ed_Cod_proceso->currentText());
            }
            for (const tsa::FilaSuficiencia& f : v.filas) {
                const int fila = r.grilla->rowCount();
                r.grilla->insertRow(fila);
                const QStringList valores{cifra(f.Mes, 0),
                                          cifra(f.Monto_Pasivo, 2),
                                          cifra(f.Monto_Activo, 2),
                                          cifra(f.Monto_Activo_Castigado, 2),
                                          cifra(f.Diferencia, 2),
                                          cifra(f.Monto_Acumulado, 2),
                                          cifra(f.Flujos_Disponibles, 2),
                                          cifra(f.tasa_descuento, 4),
                                          cifra(f.Valor_Presente_Pasivo, 2),
                                          cifra(f.Valor_Presente_Activo, 2)};
                for (int c = 0; c < valores.size(); ++c) {
                    auto* item = new QTableWidgetItem(valores[c]);
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                    r.grilla->setItem(fila, c, item);
                }
            }
            r.vpActivos->setText(cifra(v.vpActivos, 2));
            r.vpPasivos->setText(cifra(v.vpPasivos, 2));
            r.suficiencia->setText(cifra(v.suficiencia, 2));
            r.tir->setText(cifra(v.tir, 4));
        }
        // An empty "Normativo" is read again each time its page is shown.
        resultadosLeidos_ = Resultados[0].grilla->rowCount() > 0;
        if (!resultadosLeidos_ && fecha && *fecha != 0)
            avisaSinDatos(QStringLiteral("resultados de suficiencia"));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrm_ProcesoNuevoTSA::exportaSuficiencia() {
    // The export lets the window's events through: the window stays until it ends.
    const session::RunningForm run(*this);
    if (!run)
        return;
    const int p = Paginas_Suficiencia->currentIndex();
    core::MemTable t = tsa::tablaDeGrilla(*Resultados[p].grilla, QStringLiteral("Suficiencia"));
    const QList<tsa::PaginaSuficiencia> paginas{
        tsa::PaginaSuficiencia::Normativo, tsa::PaginaSuficiencia::SinCastigos,
        tsa::PaginaSuficiencia::CastigoDefault, tsa::PaginaSuficiencia::CastigoPrepago};
    reports::runShowingFailure(windowTitle(),
                               [&] { RPreview().Genera_Excel_Table(t, tsa::tituloSuficiencia(paginas[p])); });
}

void TFrm_ProcesoNuevoTSA::copiaSuficiencia() {
    const QTableWidget& g = *Resultados[Paginas_Suficiencia->currentIndex()].grilla;
    QString texto;
    for (int c = 0; c < g.columnCount(); ++c)
        texto += g.horizontalHeaderItem(c)->text().replace(QLatin1Char('\n'), QLatin1Char(' ')) +
                 QLatin1Char('\t');
    texto += QLatin1Char('\n');
    for (int r = 0; r < g.rowCount(); ++r) {
        for (int c = 0; c < g.columnCount(); ++c)
            texto += g.item(r, c)->text() + QLatin1Char('\t');
        texto += QLatin1Char('\n');
    }
    QGuiApplication::clipboard()->setText(texto);
}

namespace {

void muestraTotales(TFrm_ProcesoNuevoTSA::PaginaResultados& p, const tsa::TotalesSuficiencia& t) {
    using session::fields::figureText;
    p.vpActivos->setText(figureText(t.vpActivos, 2));
    p.vpPasivos->setText(figureText(t.vpPasivos, 2));
    p.suficiencia->setText(figureText(t.suficiencia, 2));
    p.tir->setText(figureText(t.tir, 4));
}

}  // namespace

void TFrm_ProcesoNuevoTSA::Seleccion_Aporte_Detallado() {
    const auto fecha = session::fields::dateOf(Fecha_Proceso);
    if (!fecha || *fecha == 0)
        return;
    try {
        tsa::llenaGrilla(*Grilla_AporteDet,
                         tsa::Seleccion_Aporte_Detallado(*fecha, esCbr(), ed_Cod_proceso->currentText()),
                         {QStringLiteral("Empresa"),
                          QStringLiteral("Cartera"),
                          QStringLiteral("Origen"),
                          QStringLiteral("Transacción"),
                          QStringLiteral("Folio Interno"),
                          QStringLiteral("Item OMD"),
                          QStringLiteral("Emisor"),
                          QStringLiteral("Instrumento"),
                          QStringLiteral("Serie"),
                          QStringLiteral("Nemotécnico"),
                          QStringLiteral("Fecha\nProceso"),
                          QStringLiteral("Nominales"),
                          QStringLiteral("Moneda\nInstrumento"),
                          QStringLiteral("Total\nCupones"),
                          QStringLiteral("Prepagable"),
                          QStringLiteral("Clasificacion\nRiesgo"),
                          QStringLiteral("Ptje. Default\nGeneral"),
                          QStringLiteral("MMonto Default\nGeneral"),
                          QStringLiteral("Cupones\nImpagos"),
                          QStringLiteral("Ptje.\nMorosidad"),
                          QStringLiteral("Duration Mod.\nTasa Emision"),
                          QStringLiteral("Ptje. Prepago\nGeneral"),
                          QStringLiteral("Formula TSA"),
                          QStringLiteral("Tasa\nEmision"),
                          QStringLiteral("Tasa\nCompra"),
                          QStringLiteral("Tasa\nMercado"),
                          QStringLiteral("Tasa\nSustitucion"),
                          QStringLiteral("Saldo\nInsoluto"),
                          QStringLiteral("Valor\nMercado UM"),
                          QStringLiteral("Valor\nPresente TC"),
                          QStringLiteral("Aporte"),
                          QStringLiteral("Valor\nPresente TSA"),
                          QStringLiteral("Tasa\nAjustada")},
                         [](int c) { return c == 13 || c == 18 ? 0 : 2; });  // the coupon counts are whole
        aporteDetLeido_ = true;
        if (Grilla_AporteDet->rowCount() == 0)
            avisaSinDatos(QStringLiteral("aportes calculados"),
                          QStringLiteral("procese con \"Generar Aporte\""));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrm_ProcesoNuevoTSA::avisaSinDatos(const QString& que, const QString& como) {
    core::ui().information(windowTitle(), QStringLiteral("No existen ") + que + QStringLiteral(" al ") +
                                              Fecha_Proceso->text() + QStringLiteral(", ") + como);
}

void TFrm_ProcesoNuevoTSA::Seleccion_Aporte_Resumido() {
    const auto fecha = session::fields::dateOf(Fecha_Proceso);
    const auto anterior = session::fields::dateOf(Ed_Fecha_Ant);
    if (!fecha || *fecha == 0 || !anterior || *anterior == 0)
        return;
    try {
        const QString proceso = ed_Cod_proceso->currentText();
        tsa::llenaGrilla(*Grilla_AporteRes,
                         tsa::Seleccion_Aporte_Resumido(*fecha, *anterior, esCbr(), proceso),
                         {QStringLiteral("Instrumento"), QStringLiteral("Aporte Mes\n(Mes Anterior)"),
                          QStringLiteral("Aporte Mes\n(Mes Actual)"), QStringLiteral("Diferencia"),
                          QStringLiteral("% Variacion")},
                         [](int c) { return c == 4 ? 4 : 2; });
        muestraTotales(Totales_Anterior, tsa::totalesDelResumen(*anterior, esCbr(), proceso));
        Lb_Mes_Actual->setText(QStringLiteral("Valores al ") + Fecha_Proceso->text());
        muestraTotales(Totales_Actual, tsa::totalesDelResumen(*fecha, esCbr(), proceso));
        aporteResLeido_ = true;
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrm_ProcesoNuevoTSA::exportaAporte() {
    // The export lets the window's events through: the window stays until it ends.
    const session::RunningForm run(*this);
    if (!run)
        return;
    const bool detalle = Paginas_Aporte->currentIndex() == 0;
    core::MemTable t =
        tsa::tablaDeGrilla(detalle ? *Grilla_AporteDet : *Grilla_AporteRes, QStringLiteral("Aporte"));
    reports::runShowingFailure(windowTitle(), [&] {
        RPreview().Genera_Excel_Table(t, detalle ? QStringLiteral("Aporte Detalle por OMD")
                                                 : QStringLiteral("Aporte Resumen Comparativo"));
    });
}
