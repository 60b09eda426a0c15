#include "limits/TFrmCalculoLimites.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHash>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>
#include <memory>
#include <optional>

#include "core/PacedProgress.h"
#include "core/Ui.h"
#include "caches/DM_FuncionesMemory.h"
#include "core/db/DbError.h"
#include "limits/LimitResults.h"
#include "limits/results/TFrmDatosLimites.h"
#include "reports/errors/TFrmReportErrores.h"
#include "reports/processlog/Registro_Log.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "session/dialogs/Frm_AyudaCierres.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/dialogs/RadioGroup.h"
#include "session/dmBaseDatos.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"
#include "session/shell/MenuDispatch.h"
#include "session/shell/RunningForm.h"
#include "session/startup/RunId.h"

namespace {

const QString kPrograma = QStringLiteral("XJV_SU_90_01");
const QString kFalloBaseDatos = QStringLiteral("Proceso Abortado por Error de Base de Datos");

QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QString& hint = {}) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    return b;
}

QLabel* label(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

const QString kBusqueda = QStringLiteral("Busqueda de Límites Calculados");

// The processes that work by closing dates, and the norm each follows.
QString normOf(const QString& proceso) {
    if (proceso == QLatin1String("SBS-1041")) return QStringLiteral("1041");
    if (proceso == QLatin1String("SBS-11052")) return QStringLiteral("11052");
    return {};
}

void showDate(QLineEdit* field, TDateTime date) {
    field->setText(date == 0 ? QString() : core::DateToStr(DM_Comun().solo_fecha(date)));
}

void setProcessCode(QComboBox* field, const QString& code) {
    const int index = field->findText(code);
    if (index >= 0) field->setCurrentIndex(index);
    field->setEditText(code);
}

// The run's portfolios behind a stored portfolio label: those classified under the node the label
// names (its start, or under "GRUPO" the whole description), or all of the company's for a
// consolidated run. They become the run id's selection. Throws DbError.
void selectLabelPortfolios(const QString& label, bool grupoNode) {
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    QString sql = QStringLiteral("SELECT c.COD_CARTERA FROM YQ_FIN_CARTERAS c WHERE c.COD_EMPRESA = :empresa");
    core::Params params{{QStringLiteral(":empresa"), empresa}};
    if (label.trimmed() != QLatin1String("CONSOLIDA")) {
        sql += QStringLiteral(" AND c.COD_CARTERA IN (SELECT o.Elemento FROM YQ_SYS_CLASIF_OBJ o JOIN YQ_SYS_EST_CLA n"
                              " ON n.Codigo_Objeto = o.Codigo_Clasif AND n.Nodo = o.Nodo WHERE o.Objeto = 'CARTERA' AND ") +
               (grupoNode ? QStringLiteral("o.Codigo_Clasif = 'GRUPO' AND n.Descripcion_Nodo = :label)")
                          : QStringLiteral("n.Descripcion_Nodo LIKE :label)"));
        params.append({QStringLiteral(":label"), grupoNode ? label.trimmed() : label.trimmed() + QLatin1Char('%')});
    }
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(sql + QStringLiteral(" ORDER BY c.COD_CARTERA"));
    q.bindAll(params);
    q.exec();
    QList<session::CompanyPortfolio> pairs;
    while (q.next()) pairs.append({empresa, q.asString(0).trimmed()});
    q.finish();
    session::storeRunPairs(pairs);
}

}  // namespace

TFrmCalculoLimites::TFrmCalculoLimites(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmCalculoLimites"));
    setWindowTitle(QStringLiteral("Cálculo Limites de Inversión"));
    auto* layout = new QVBoxLayout(this);
    auto* tools = new QHBoxLayout;
    BTN_Insertar = button(this, "BTN_Insertar", QStringLiteral("Insertar"));
    BTN_Eliminar = button(this, "BTN_Eliminar", QStringLiteral("Eliminar"));
    BTN_Confirmar = button(this, "BTN_Confirmar", QStringLiteral("Confirmar"));
    BTN_Cancelar = button(this, "BTN_Cancelar", QStringLiteral("Cancelar"));
    for (QPushButton* b : {BTN_Insertar, BTN_Eliminar, BTN_Confirmar, BTN_Cancelar}) {
        b->setVisible(false);
        b->setEnabled(false);
    }
    btnCC = button(this, "btnCC", QStringLiteral("Salir"));
    tools->addStretch();
    tools->addWidget(btnCC);
    layout->addLayout(tools);

    auto* form = new QFormLayout;
    Ed_Proceso = session::reg::lookupField(this, QStringLiteral("Ed_Proceso"));
    form->addRow(QStringLiteral("Proceso "), Ed_Proceso);
    auto* carteras = new QHBoxLayout;
    Chk_Carteras = new QCheckBox(QStringLiteral("Cartera"), this);
    Chk_Carteras->setObjectName(QStringLiteral("Chk_Carteras"));
    Combo_Cartera = new QComboBox(this);
    Combo_Cartera->setObjectName(QStringLiteral("Combo_Cartera"));
    Combo_Cartera->setEditable(true);
    // It shows the choice made through "Cartera", never a code typed in.
    Combo_Cartera->lineEdit()->setReadOnly(true);
    Combo_Cartera->setEnabled(false);
    carteras->addWidget(Chk_Carteras);
    carteras->addWidget(Combo_Cartera, 1);
    form->addRow(QStringLiteral("Cartera"), carteras);
    Ed_Fecha = session::fields::dateField(this, QStringLiteral("Ed_Fecha"), QStringLiteral("Fecha Proceso"));
    form->addRow(QStringLiteral("Fecha Proceso"), Ed_Fecha);
    layout->addLayout(form);

    addPresentationCurrency(this);
    rbMonedaNacional->setChecked(true);
    edMoneda = session::reg::lookupField(this, QStringLiteral("edMoneda"));
    edMoneda->setEnabled(false);
    if (edMoneda->lineEdit() != nullptr) edMoneda->lineEdit()->setMaxLength(10);
    auto* moneda = new QHBoxLayout;
    moneda->addWidget(Group_Moneda_Conversion);
    moneda->addWidget(edMoneda);
    layout->addLayout(moneda);

    Panel5 = new QWidget(this);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    {
        auto* closing = new QFormLayout(Panel5);
        auto readOnly = [&](const char* name, const QString& caption, bool date) {
            QLineEdit* edit = date ? session::fields::dateField(Panel5, QString::fromLatin1(name), caption)
                                   : new QLineEdit(Panel5);
            edit->setObjectName(QString::fromLatin1(name));
            edit->setReadOnly(true);
            closing->addRow(caption, edit);
            return edit;
        };
        edFecha_Cierre = readOnly("edFecha_Cierre", QStringLiteral("Fecha Cierre:"), true);
        edFecha_Cierre_Anterior = readOnly("edFecha_Cierre_Anterior", QStringLiteral("Fecha Cierre Anterior:"), true);
        edFecha_Inicio_Cierre_Anterior =
            readOnly("edFecha_Inicio_Cierre_Anterior", QStringLiteral("Fecha Inicio Cierre  Anterior:"), true);
        edTipo_Conversion = readOnly("edTipo_Conversion", QStringLiteral("Tipo Conversión:"), false);
        edMoneda_Conversion = readOnly("edMoneda_Conversion", QStringLiteral("Moneda Conversión:"), false);
        BtnBuscaFechaCierre = button(Panel5, "BtnBuscaFechaCierre", QStringLiteral("..."), QStringLiteral("Busca Cierres GAAP"));
        closing->addRow(QString(), BtnBuscaFechaCierre);
    }
    layout->addWidget(Panel5);
    Chk_SBS11052 = new QCheckBox(QStringLiteral("SBS 11052"), this);
    Chk_SBS11052->setObjectName(QStringLiteral("Chk_SBS11052"));
    Chk_SBS11052->setVisible(false);
    layout->addWidget(Chk_SBS11052);

    auto* buttons = new QHBoxLayout;
    BTN_Calculo = button(this, "BTN_Calculo", QStringLiteral("&Proceso"), QStringLiteral("Cálculo de Límites"));
    BTN_Gestion = button(this, "BTN_Gestion", QStringLiteral("&Gestión"), QStringLiteral("Gestión Límites"));
    BTN_Gestion->setEnabled(false);
    BTN_Imprimir = button(this, "BTN_Imprimir", QStringLiteral("&Errores"), QStringLiteral("Impresión de Errores en Proceso"));
    BTN_Calcelar = button(this, "BTN_Calcelar", QStringLiteral("&Abortar"));
    BTN_Calcelar->setEnabled(false);
    BTN_Calcelar->setShortcut(QKeySequence(Qt::Key_Escape));
    BTN_Buscar = button(this, "BTN_Buscar", QStringLiteral("Buscar Registros"));
    BTN_Buscar_Inver = button(this, "BTN_Buscar_Inver", QStringLiteral("Buscar Registros"));
    for (QPushButton* b : {BTN_Calculo, BTN_Gestion, BTN_Imprimir, BTN_Calcelar, BTN_Buscar, BTN_Buscar_Inver}) {
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    Lbl_Avance1 = label(this, "Lbl_Avance1");
    LabelPorcentaje1 = label(this, "LabelPorcentaje1");
    ProgressBar2 = new QProgressBar(this);
    ProgressBar2->setObjectName(QStringLiteral("ProgressBar2"));
    Lbl_Avance2 = label(this, "Lbl_Avance2");
    LabelPorcentaje2 = label(this, "LabelPorcentaje2");
    for (QWidget* w : std::initializer_list<QWidget*>{Lbl_Avance1, ProgressBar1, LabelPorcentaje1, Lbl_Avance2,
                                                       ProgressBar2, LabelPorcentaje2}) {
        layout->addWidget(w);
    }
    wwDBGrid1 = new QTableWidget(0, 1, this);
    wwDBGrid1->setObjectName(QStringLiteral("wwDBGrid1"));
    wwDBGrid1->setHorizontalHeaderLabels({QStringLiteral("Mensajes")});
    wwDBGrid1->horizontalHeader()->setStretchLastSection(true);
    wwDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    wwDBGrid1->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold; font-size: 9pt;"));
    layout->addWidget(wwDBGrid1, 1);

    connect(rbConversion, &QRadioButton::toggled, edMoneda, &QWidget::setEnabled);
    connect(Chk_Carteras, &QCheckBox::clicked, this, [this] { FrmConsolidaEmp::ConsolidaClick(Chk_Carteras, Combo_Cartera); });
    connect(BTN_Calculo, &QPushButton::clicked, this, [this] { BTN_CalculoClick(); });
    connect(BTN_Confirmar, &QPushButton::clicked, this, [this] { BTN_ConfirmarClick(); });
    connect(BTN_Calcelar, &QPushButton::clicked, this, [this] { bAbortar = true; });
    connect(BTN_Gestion, &QPushButton::clicked, this, &TFrmCalculoLimites::BTN_GestionClick);
    connect(BTN_Imprimir, &QPushButton::clicked, this, [this] { BTN_ImprimirClick(); });
    connect(BTN_Buscar, &QPushButton::clicked, this, [this] { BTN_BuscarClick(); });
    connect(BTN_Buscar_Inver, &QPushButton::clicked, this, [this] { BTN_Buscar_InverClick(); });
    connect(BtnBuscaFechaCierre, &QPushButton::clicked, this, [this] { BtnBuscaFechaCierreClick(); });
    // A combo box tells a new text more than once; the reaction follows each change once.
    connect(Ed_Proceso, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (text == shownProceso_) return;
        shownProceso_ = text;
        Ed_ProcesoChange();
    });
    connect(btnCC, &QPushButton::clicked, this, &QWidget::close);

    Run.Inserta_Errores = [this](const QString& m, const QString& t, const QString& e) { Inserta_Errores(m, t, e); };
    Run.progress = pacedProgress();
    Run.cancelled = core::pacedCancel([this] {
        QCoreApplication::processEvents();
        return bAbortar;
    });
    FormCreate();
}

TFrmCalculoLimites::~TFrmCalculoLimites() {
    if (FrmDatosLimites) FrmDatosLimites->close();
}

void TFrmCalculoLimites::FormCreate() {
    bMuestra = true;
    try {
        session::reg::fillLookup(Ed_Proceso, QStringLiteral("SELECT COD_DETAIL FROM YQ_SYS_COD_DET WHERE cod_general = "
                                                            "'PROCLIMITE' ORDER BY COD_DETAIL"));
        session::reg::fillLookup(edMoneda, QStringLiteral("SELECT cod_moneda FROM YQ_SYS_MONEDAS ORDER BY cod_moneda"));
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
    bSBS = DM_Comun().transaccion_implica(QStringLiteral("LIMITES"), QStringLiteral("SBS"));
    Chk_SBS11052->setVisible(bSBS);
    BTN_Buscar->setVisible(!bSBS);
    BTN_Buscar_Inver->setVisible(bSBS);
    Panel5->setEnabled(false);
    Panel5->setVisible(false);
    bAbortar = false;

    // The comparison column is optional in the schema.
    bComparacion = true;
    try {
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.exec(QStringLiteral("SELECT Valor_Comparacion FROM YQ_SUP_251_LIM"));
    } catch (const core::DbError&) {
        bComparacion = false;
    }
    bool ok = false;
    QString titulo, mensaje;
    DM_Comun().Existe_Tabla_en_Base_de_datos(DM_Variables_Menu().sDriver, QStringLiteral("YQ_RES_SENSIBILIZACION"), ok,
                                             bSensibilizacion, titulo, mensaje);
    if (!DM_Variables_Menu().bDesarrollo) {
        bool ejecuta = false, inserta = false, elimina = false, modifica = false;
        DM_Comun().valida_permiso(DM_Variables_Menu().sEmpresa_Usuario, DM_Variables_Menu().sperfil_usuario, kPrograma,
                                  ejecuta, inserta, elimina, modifica);
        BTN_Insertar->setEnabled(inserta);
        BTN_Eliminar->setEnabled(elimina);
        if (!inserta && !elimina) {
            BTN_Confirmar->setEnabled(false);
            BTN_Calculo->setEnabled(false);
        }
    }
    FrmReportErrores().T_Paradox.clear();
    showErrors();
}

void TFrmCalculoLimites::Habilita_Campos() {
    BTN_Calcelar->setEnabled(false);
    bAbortar = false;
    for (QWidget* w : std::initializer_list<QWidget*>{BTN_Calculo, BTN_Gestion, BTN_Imprimir, BTN_Insertar,
                                                       BTN_Eliminar, BTN_Confirmar, BTN_Cancelar,
                                                       Group_Moneda_Conversion, Chk_Carteras, Ed_Proceso, Ed_Fecha}) {
        w->setEnabled(true);
    }
    edMoneda->setEnabled(rbConversion->isChecked());
    (bSBS ? BTN_Buscar_Inver : BTN_Buscar)->setEnabled(true);
    Combo_Cartera->setEnabled(false);
}

void TFrmCalculoLimites::disableInputs() {
    for (QWidget* w : std::initializer_list<QWidget*>{BTN_Calculo, BTN_Gestion, BTN_Imprimir, BTN_Insertar,
                                                       BTN_Eliminar, BTN_Confirmar, BTN_Cancelar,
                                                       Group_Moneda_Conversion, Chk_Carteras, Ed_Proceso, Ed_Fecha,
                                                       edMoneda, BTN_Buscar, BTN_Buscar_Inver}) {
        w->setEnabled(false);
    }
    BTN_Calcelar->setEnabled(true);
}

bool TFrmCalculoLimites::valida_datos() {
    const QString caption = windowTitle();
    const QString proceso = Ed_Proceso->currentText().trimmed();
    if (proceso.isEmpty()) return session::reg::refuse(caption, QStringLiteral("Debe Ingresar Código de Proceso"), Ed_Proceso);
    if (Combo_Cartera->currentText().trimmed().isEmpty()) {
        return session::reg::refuse(caption, QStringLiteral("Debe Ingresar Cartera Válida"), Ed_Proceso);
    }
    if (!Chk_Carteras->isChecked()) return session::reg::refuse(caption, QStringLiteral("Debe Seleccionar Carteras"), Ed_Proceso);
    if (dFecha_Cierre == 0) {
        return session::reg::refuse(caption, QStringLiteral("Debe Ingresar Fecha de Cierre Válida"), Ed_Proceso);
    }
    if (proceso == QLatin1String("NORMATIVO")) {
        bool exists = false;
        try {
            core::Query q(dmBaseDatos().Conexion_BaseDatos);
            q.prepare(QStringLiteral("SELECT 1 FROM YQ_SUP_1835_B1 WHERE fecha_proceso = :fecha_proceso AND empresa = :empresa"));
            q.bindDate(QStringLiteral(":fecha_proceso"), dFecha_Cierre);
            q.bind(QStringLiteral(":empresa"), DM_Variables_Menu().sEmpresa_Usuario);
            q.exec();
            exists = q.next();
        } catch (const core::DbError& e) {
            DM_Comun().ShowError(e);
            return false;
        }
        if (!exists) {
            return session::reg::refuse(QStringLiteral("Procesos"), QStringLiteral("No Existe Proceso Normativo 1835"), Ed_Fecha);
        }
    }
    if (rbConversion->isChecked() && edMoneda->currentText().trimmed().isEmpty()) {
        return session::reg::refuse(caption, QStringLiteral("Debe Ingresar Moneda "), edMoneda);
    }
    if (rbConversion->isChecked()) {
        sMoneda_Nacional = edMoneda->currentText().trimmed().toUpper();
    } else {
        const QString pais = DM_Variables_Menu().sPais_Usuario;
        sMoneda_Nacional = DM_Comun().moneda_nacional_pais_Usuario(pais);
        if (sMoneda_Nacional == QLatin1String("NO DISPONIBLE")) {
            core::ui().error(QStringLiteral("Moneda Nacional"), QStringLiteral(" Pais Usuario : ") + pais + QLatin1Char('\r') +
                                                                  QStringLiteral(" Descripción Geográfica :") +
                                                                  DM_Variables_Menu().sCodigo_Div_Geo_Usuario);
            return true;
        }
    }
    sString_Carteras.clear();
    sString_Empresas.clear();
    return true;
}

bool TFrmCalculoLimites::carga_array() {
    TDM_Global_Var& g = DM_Global_Var();
    g.fPid = static_cast<double>(session::RunId());
    g.sPrograma = QStringLiteral("MD - Proceso Limites");
    g.dfecha_hora = DM_Comun().fecha_hora_Servidor();
    for (auto& entry : g.Array_Reg_Log) entry = TRegArrayLog{};
    int x = 0;
    auto add = [&](const QString& campo, const QString& valor) {
        ++x;
        TRegArrayLog& e = g.Array_Reg_Log[static_cast<size_t>(x)];
        e.Pid = g.fPid;
        e.Fecha_hora = g.dfecha_hora;
        e.Item = x;
        e.Campo = campo;
        e.Valor = valor;
    };
    add(QStringLiteral("Proceso Limite"), Ed_Proceso->currentText().trimmed());
    if (Chk_Carteras->isChecked()) {
        add(QStringLiteral("Carteras"), QStringLiteral("S"));
        Registro_Log::agrega_datosarray_cartera(x);
    } else {
        add(QStringLiteral("Carteras"), QStringLiteral("N"));
    }
    add(QStringLiteral("Fecha Proceso"), Ed_Fecha->text());
    add(QStringLiteral("Moneda"), rbConversion->isChecked() ? edMoneda->currentText() : QStringLiteral("Moneda Nacional"));
    return Registro_Log::Inserta_Log(true);
}

void TFrmCalculoLimites::Inserta_Errores(const QString& sModulo, const QString& sError, const QString& sEmisor) {
    if (sModulo == QLatin1String("Clasif.Grupo Emisor")) {
        if (errorGroupIssuers_.contains(sEmisor)) return;
        errorGroupIssuers_.insert(sEmisor);
    }
    core::MemTable& t = FrmReportErrores().T_Paradox;
    t.first();
    t.insert();
    t.field(QStringLiteral("Error")).setAsString(sError);
    t.field(QStringLiteral("Modulo")).setAsString(sModulo);
    t.post();
}

void TFrmCalculoLimites::showErrors() {
    const core::MemTable& t = FrmReportErrores().T_Paradox;
    wwDBGrid1->setRowCount(0);
    for (int row : t.rows()) {
        const int r = wwDBGrid1->rowCount();
        wwDBGrid1->insertRow(r);
        wwDBGrid1->setItem(r, 0, new QTableWidgetItem(t.at(row, QStringLiteral("Error")).asString()));
    }
}

void TFrmCalculoLimites::showProgress(int line, int position, int maximum, const QString& text) {
    QProgressBar* bar = line == 1 ? ProgressBar1 : ProgressBar2;
    QLabel* avance = line == 1 ? Lbl_Avance1 : Lbl_Avance2;
    QLabel* porcentaje = line == 1 ? LabelPorcentaje1 : LabelPorcentaje2;
    bar->setMaximum(qMax(maximum, 1));
    bar->setValue(position);
    avance->setText(text);
    porcentaje->setText(maximum > 0 ? QStringLiteral("%1 de %2 (%3%)").arg(position).arg(maximum).arg(
                                          qRound(100.0 * position / maximum))
                                    : QString());
}

std::function<void(int, int, int, const QString&)> TFrmCalculoLimites::pacedProgress() {
    auto texts = std::make_shared<std::array<QString, 2>>();
    std::array<std::function<void(int, int)>, 2> rows;
    for (int line : {1, 2})
        rows[line - 1] = core::pacedRecords([this, texts, line](int position, int maximum) {
            showProgress(line, position, maximum, (*texts)[line - 1]);
        });
    return [this, texts, rows](int line, int position, int maximum, const QString& text) {
        if (maximum <= 0) {
            showProgress(line, position, maximum, text);
            return;
        }
        (*texts)[line - 1] = text;
        rows[line - 1](position, maximum);
    };
}

limits::RunOutcome TFrmCalculoLimites::BTN_CalculoClick() {
    // Released before the window closes itself for a run without portfolio.
    std::optional<session::RunningForm> running;
    running.emplace(*this);
    if (!*running) return limits::RunOutcome::Refused;
    const QString caption = windowTitle();
    if (!session::fields::checkField(Ed_Fecha, caption)) return limits::RunOutcome::Cancelled;
    dFecha_Cierre = session::fields::dateOf(Ed_Fecha).value_or(0);
    if (!valida_datos()) return limits::RunOutcome::Cancelled;
    FrmReportErrores().T_Paradox.clear();
    errorGroupIssuers_.clear();
    // A run without its audit entry (another session's lock, a failed write: the error was shown)
    // stores nothing either.
    if (!carga_array()) {
        core::ui().error(caption, kFalloBaseDatos);
        return limits::RunOutcome::Failed;
    }
    dFecha_Ope = dFecha_Cierre;

    Run.in = {};
    Run.in.sProceso = Ed_Proceso->currentText().trimmed();
    Run.in.dFecha_Cierre = dFecha_Cierre;
    Run.in.sMoneda_Nacional = sMoneda_Nacional;
    Run.in.sNorma = sNorma;
    Run.in.bSBS = bSBS;
    Run.in.dFecha_Cierre_Anterior = dFecha_Cierre_Anterior;
    Run.in.dFecha_Inicio_Cierre_Anterior = dFecha_Inicio_Cierre_Anterior;
    Run.in.sTipo_Conversion = sTipo_Conversion;
    Run.in.sMoneda_Conversion = sMoneda_Conversion;
    Run.stamp.pid = DM_Global_Var().fPid;
    Run.caption = caption;
    Run.bConsolidado = Chk_Carteras->isChecked();
    Run.sCombo_Cartera = Combo_Cartera->currentText();
    Run.bComparacion = bComparacion;
    Run.bSensibilizacion = bSensibilizacion;
    limits::RunOutcome outcome = limits::RunOutcome::Failed;
    try {
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.prepare(QStringLiteral("SELECT DISTINCT Empresa, Cartera FROM YQ_SYS_PARAM_EMPRESA WHERE Pid = :Pid"));
        q.bind(QStringLiteral(":Pid"), Run.stamp.pid);
        q.exec();
        while (q.next()) {
            if (!Run.in.empresas.contains(q.asString(0))) Run.in.empresas << q.asString(0);
            Run.in.carteras << q.asString(1);
        }
        q.finish();
        core::Query p(dmBaseDatos().Conexion_BaseDatos);
        p.prepare(QStringLiteral("SELECT Valor FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = :Empresa AND Parametro = 'NO_ELEGIBL'"));
        p.bind(QStringLiteral(":Empresa"), DM_Variables_Menu().sEmpresa_Usuario);
        p.exec();
        Run.in.bValida_No_Elegible = p.next();
        if (Run.in.bValida_No_Elegible) Run.in.sClasif_Elegible = p.asString(0).trimmed();
        p.finish();
        bAbortar = false;
        disableInputs();
        outcome = Run.run();
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
    Habilita_Campos();
    showProgress(1, 0, 0, QString());
    showErrors();
    switch (outcome) {
        case limits::RunOutcome::Done:
            // A run without counted positions has nothing to store and still ended well.
            grabaResultados();
            if (!storeFailed_) {
                Registro_Log::carga_estado(1);
            } else {
                Registro_Log::carga_estado(3);
                outcome = limits::RunOutcome::Failed;
            }
            break;
        case limits::RunOutcome::Cancelled:
            Registro_Log::carga_estado(0);
            core::ui().information(caption, QStringLiteral("Proceso Abortado Por Usuario"));
            break;
        case limits::RunOutcome::Refused:
            if (Run.bCerrarForm) {
                running.reset();
                close();
            } else {
                Ed_Proceso->setFocus();
            }
            break;
        case limits::RunOutcome::Failed:
            Registro_Log::carga_estado(3);
            core::ui().error(caption, kFalloBaseDatos);
            break;
    }
    return outcome;
}

bool TFrmCalculoLimites::BTN_ConfirmarClick() {
    const session::RunningForm running(*this);
    return running && grabaResultados();
}

bool TFrmCalculoLimites::grabaResultados() {
    storeFailed_ = false;
    const QString caption = windowTitle();
    if (Ed_Proceso->currentText().trimmed().isEmpty()) {
        core::ui().error(caption, QStringLiteral("Debe ingresar Tipo Límite"));
        Ed_Proceso->setFocus();
        return false;
    }
    if (T_TmpDatosLimite.recordCount() == 0) {
        core::ui().error(caption, QStringLiteral(" NO EXISTEN Datos para Grabar"));
        return false;
    }
    limits::StoredRun stored;
    stored.empresa = DM_Variables_Menu().sEmpresa_Usuario;
    stored.cartera = Combo_Cartera->currentText();
    stored.proceso = Ed_Proceso->currentText().trimmed();
    stored.fechaProceso = dFecha_Cierre;
    stored.carteras = Run.in.carteras;
    stored.grupoCartera = DM_Variables_Menu().sGrupo_Cartera;
    stored.monedaInforme = sMoneda_Nacional;
    stored.bSBS = bSBS;
    stored.tipoConversion = Run.in.sTipo_Conversion;
    stored.monedaConversion = Run.in.sMoneda_Conversion;
    stored.cierreAnterior = Run.in.dFecha_Cierre_Anterior;
    stored.inicioCierreAnterior = Run.in.dFecha_Inicio_Cierre_Anterior;
    try {
        stored.mirror = DM_FuncionesMemory().transaccion_implica_Mem(stored.empresa, QStringLiteral("LIMTRASBS"));
        limits::storeResults(stored, T_TmpLimites, T_TmpDatosLimite,
                             [shown = pacedProgress(), events = core::pacedCancel([] {
                                  QCoreApplication::processEvents();
                                  return false;
                              })](int line, int position, int maximum, const QString& text) {
                                 shown(line, position, maximum, text);
                                 events();
                             });
    } catch (const core::DbError& e) {
        showProgress(1, 0, 0, QString());
        showProgress(2, 0, 0, QString());
        DM_Comun().ShowError(e);
        storeFailed_ = true;
        return false;
    }
    Run.T_TmpDatos.clear();
    T_TmpDatosLimite.clear();
    T_TmpLimites.clear();
    core::ui().information(caption, QStringLiteral(" Datos Grabados con Exito "));
    BTN_Gestion->setEnabled(true);
    showProgress(1, 0, 0, QString());
    showProgress(2, 0, 0, QString());
    return true;
}

void TFrmCalculoLimites::closeEvent(QCloseEvent* event) {
    if (unsavedResults() &&
        !core::ui().question(windowTitle(), QStringLiteral("¡No se ha grabado ultimo proceso!\n") + windowTitle() +
                                                QStringLiteral("\n¿Desea Salir y perder los datos?"), false)) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void TFrmCalculoLimites::BTN_GestionClick() {
    if (unsavedResults()) {
        core::ui().error(windowTitle(), QStringLiteral("¡No se ha grabado ultimo proceso!\n") + windowTitle() +
                                            QStringLiteral("\nNo se pueden Visualizar los Resultados!!"));
        return;
    }
    if (FrmDatosLimites) return;
    auto* viewer = new limits::TFrmDatosLimites(*this);
    FrmDatosLimites = viewer;
    const QSize size(1290, qMax(600, viewer->sizeHint().height()));
    if (QMdiArea* area = session::mdiAreaOf(this)) {
        session::showAsMdiChild(*area, viewer, size)->move(0, 20);
    } else {
        session::showBeside(this, viewer, size);
        viewer->move(0, 20);
    }
}

void TFrmCalculoLimites::setCarterasQuietly(bool checked) {
    const bool muestra = bMuestra;
    bMuestra = false;
    Chk_Carteras->setChecked(checked);
    bMuestra = muestra;
}

void TFrmCalculoLimites::showSearchButton() {
    BTN_Buscar->setVisible(!bSBS);
    BTN_Buscar_Inver->setVisible(bSBS);
}

void TFrmCalculoLimites::BTN_BuscarClick() {
    // The store that ends a run leaves the buttons on; a stored run read now would replace its rows.
    if (session::RunningForm::running(this)) return;
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    QList<limits::StoredRunKey> runs;
    try {
        runs = limits::storedRuns(empresa);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        return;
    }
    QList<QVariantList> rows;
    for (const limits::StoredRunKey& run : runs) rows.append({run.proceso, run.cartera, run.fechaProceso});
    const QString fecha = QStringLiteral("Fecha Proceso");
    const std::optional<int> chosen =
        session::chooseRow(kBusqueda, {QStringLiteral("Proceso"), QStringLiteral("Cartera"), fecha}, rows, {fecha});
    if (chosen.has_value()) {
        const limits::StoredRunKey& run = runs.at(*chosen);
        setCarterasQuietly(true);
        Combo_Cartera->setEditText(run.cartera);
        showDate(Ed_Fecha, run.fechaProceso);
        try {
            if (!limits::hasStoredOutcomes(empresa, run)) return;
        } catch (const core::DbError& e) {
            DM_Comun().ShowError(e);
            return;
        }
        setProcessCode(Ed_Proceso, run.proceso);
        BTN_Gestion->setEnabled(true);
        try {
            selectLabelPortfolios(Combo_Cartera->currentText(), false);
        } catch (const core::DbError& e) {
            DM_Comun().ShowError(e);
        }
    }
    dFecha_Cierre = session::fields::dateOf(Ed_Fecha).value_or(0);
    BTN_Gestion->setEnabled(true);
}

void TFrmCalculoLimites::BTN_Buscar_InverClick() {
    if (session::RunningForm::running(this)) return;
    BTN_CancelarClick();
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    QList<limits::StoredClosingRun> runs;
    try {
        runs = limits::storedClosingRuns(empresa);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        return;
    }
    QList<QVariantList> rows;
    for (limits::StoredClosingRun& run : runs) {
        // Only the supervisor's processes were converted against a previous closing.
        if (normOf(run.proceso).isEmpty()) {
            run.cierreAnterior = run.inicioAnterior = 0;
            run.tipoConversion.clear();
            run.monedaConversion.clear();
        }
        auto day = [](TDateTime d) { return d == 0 ? QVariant() : QVariant(d); };
        rows.append({run.proceso, run.grupoCartera, run.fechaCierre, day(run.cierreAnterior), day(run.inicioAnterior),
                     run.tipoConversion, run.monedaConversion});
    }
    const QStringList dates{QStringLiteral("Fecha Cierre"), QStringLiteral("Fecha Cierre Anterior"),
                            QStringLiteral("Fecha Inicio Anterior")};
    const std::optional<int> chosen = session::chooseRow(
        kBusqueda,
        {QStringLiteral("Proceso"), QStringLiteral("Grupo Cartera"), dates[0], dates[1], dates[2],
         QStringLiteral("Tipo Conversion"), QStringLiteral("Moneda Conversion")},
        rows, dates);
    if (chosen.has_value()) {
        const limits::StoredClosingRun& run = runs.at(*chosen);
        setCarterasQuietly(true);
        Combo_Cartera->setEditText(run.grupoCartera);
        showDate(edFecha_Cierre, run.fechaCierre);
        showDate(Ed_Fecha, run.fechaCierre);
        showDate(edFecha_Cierre_Anterior, run.cierreAnterior);
        showDate(edFecha_Inicio_Cierre_Anterior, run.inicioAnterior);
        edTipo_Conversion->setText(run.tipoConversion);
        edMoneda_Conversion->setText(run.monedaConversion);
        setProcessCode(Ed_Proceso, run.proceso);
        Chk_SBS11052->setEnabled(false);
        Chk_Carteras->setEnabled(false);
        try {
            if (run.monedaInforme != DM_Comun().moneda_nacional_pais_Usuario(DM_Variables_Menu().sPais_Usuario)) {
                rbConversion->setChecked(true);
                edMoneda->setEditText(run.monedaInforme);
            } else {
                rbMonedaNacional->setChecked(true);
            }
            dFecha_Cierre = session::fields::dateOf(edFecha_Cierre).value_or(0);
            dFecha_Cierre_Anterior = session::fields::dateOf(edFecha_Cierre_Anterior).value_or(0);
            dFecha_Inicio_Cierre_Anterior = session::fields::dateOf(edFecha_Inicio_Cierre_Anterior).value_or(0);
            sTipo_Conversion = edTipo_Conversion->text();
            sMoneda_Conversion = edMoneda_Conversion->text();
            const limits::StoredRunKey key{run.grupoCartera, run.proceso, {}, DM_Comun().solo_fecha(run.fechaCierre)};
            if (!limits::hasStoredOutcomes(empresa, key, &run.monedaInforme)) return;
            BTN_Gestion->setEnabled(true);
            selectLabelPortfolios(Combo_Cartera->currentText(), true);
        } catch (const core::DbError& e) {
            DM_Comun().ShowError(e);
        }
    }
    BTN_Gestion->setEnabled(true);
}

void TFrmCalculoLimites::BTN_CancelarClick() {
    Run.T_TmpDatos.clear();
    T_TmpDatosLimite.clear();
    T_TmpLimites.clear();
    FrmReportErrores().T_Paradox.clear();
    showErrors();
    Ed_Fecha->setEnabled(true);
    BTN_Buscar->setEnabled(true);
    Combo_Cartera->clearEditText();
    for (QLineEdit* field : {Ed_Fecha, edFecha_Cierre, edFecha_Cierre_Anterior, edFecha_Inicio_Cierre_Anterior,
                             edTipo_Conversion, edMoneda_Conversion}) {
        field->clear();
    }
    Ed_Proceso->setFocus();
    BTN_Gestion->setEnabled(false);
    bMuestra = false;
    Chk_Carteras->setChecked(false);
    Ed_Proceso->setCurrentIndex(-1);
    Ed_Proceso->clearEditText();
    edMoneda->clearEditText();
    for (QWidget* w : std::initializer_list<QWidget*>{Ed_Proceso, Chk_Carteras, Combo_Cartera}) w->setEnabled(true);
    BTN_Imprimir->setEnabled(false);
    bMuestra = true;
    showSearchButton();
}

void TFrmCalculoLimites::Ed_ProcesoChange() {
    if (!bMuestra) return;
    sProceso = Ed_Proceso->currentText();
    const QString proceso = sProceso.trimmed();
    if (proceso == QLatin1String("NORMATIVO")) {
        core::ui().information(QStringLiteral("Procesos"), QStringLiteral("Proceso Normativo Requiere Archivos B de SVS"));
    }
    sNorma.clear();
    bNoGrupo = false;
    if (Combo_Cartera->currentText().trimmed().isEmpty()) {
        setCarterasQuietly(false);
        Combo_Cartera->clearEditText();
    }
    Chk_Carteras->setEnabled(true);
    Combo_Cartera->setEnabled(true);
    try {
        bNoGrupo = DM_Comun().Existe_param_proceso(QStringLiteral("NOGRUPO"), DM_Variables_Menu().sEmpresa_Usuario, proceso);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }

    sNorma = normOf(proceso);
    const bool porCierre = !sNorma.isEmpty();
    Panel5->setEnabled(porCierre);
    Panel5->setVisible(porCierre);
    Ed_Fecha->setVisible(!porCierre);
    // The date's caption is the form row's label.
    for (QLabel* caption : findChildren<QLabel*>()) {
        if (caption->buddy() == Ed_Fecha) caption->setVisible(!porCierre);
    }
    if (porCierre) {
        BTN_Buscar->setVisible(false);
        BTN_Buscar_Inver->setVisible(true);
    } else {
        showSearchButton();
    }

    if (bNoGrupo) {
        setCarterasQuietly(true);
        Combo_Cartera->setEditText(QStringLiteral("CONSOLIDA"));
        Chk_Carteras->setEnabled(false);
        Combo_Cartera->setEnabled(false);
        DM_Comun().Llena_Carteras_Lim(proceso);
    }
}

void TFrmCalculoLimites::BtnBuscaFechaCierreClick() {
    if (!Frm_AyudaCierres::Leer_FechaCierreGAAP_Sin_Empresa(dFecha_Cierre, dFecha_Cierre_Anterior,
                                                            dFecha_Inicio_Cierre_Anterior, sTipo_Conversion,
                                                            sMoneda_Conversion, false, false, false, false, true, {})) {
        return;
    }
    showDate(edFecha_Cierre, dFecha_Cierre);
    showDate(edFecha_Cierre_Anterior, dFecha_Cierre_Anterior);
    showDate(edFecha_Inicio_Cierre_Anterior, dFecha_Inicio_Cierre_Anterior);
    showDate(Ed_Fecha, dFecha_Cierre);
    edMoneda_Conversion->setText(sMoneda_Conversion);
    static const QHash<QString, QString> inWords{{QStringLiteral("Moneda_Caja"), QStringLiteral("MONEDA CAJA")},
                                                 {QStringLiteral("Moneda_Conversion"), QStringLiteral("MONEDA CONVERSION")},
                                                 {QStringLiteral("Moneda_Origen"), QStringLiteral("MONEDA ORIGEN")},
                                                 {QStringLiteral("Moneda_Cartera"), QStringLiteral("MONEDA CARTERA")}};
    edTipo_Conversion->setText(inWords.value(sTipo_Conversion));
    if (sTipo_Conversion == QLatin1String("Moneda_Conversion")) edMoneda->setEditText(sMoneda_Conversion);
}

void TFrmCalculoLimites::BTN_ImprimirClick() {
    const QString title = QStringLiteral("Errores Limites de Inversión Cartera ") + Combo_Cartera->currentText() +
                          QStringLiteral(" al ") + Ed_Fecha->text();
    try {
        reports::previewLoadErrors(FrmReportErrores().T_Paradox, title);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}
