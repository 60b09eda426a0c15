#include "circular1512/matching/forms/Tfrm_Mant_Indices_de_calce.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "circular1512/Tdm_Proyeccion_Vctos.h"
#include "circular1512/matching/AnnualMatchingFlows.h"
#include "circular1512/matching/MatchingReports.h"
#include "circular1512/matching/Tdm_calculo_indices_calce.h"
#include "circular1512/matching/forms/GaugeProgress.h"
#include "circular1512/matching/forms/Tfrm_Input_Indices.h"
#include "core/PacedProgress.h"
#include "core/Strings.h"
#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "investments/comun/RunSelectionRoutines.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/RadioGroup.h"
#include "session/dmBaseDatos.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"
#include "session/shell/RunningForm.h"
#include "session/startup/RunId.h"

using namespace circular1512;

namespace {

const QString kCaption = QStringLiteral("Indices de Calce");

core::Database& db() { return dmBaseDatos().Conexion_BaseDatos; }

QString pidText() { return QString::number(session::RunId()); }

bool rechaza(const QString& texto) {
    DM_Comun().MensajeBox(kCaption, texto);
    return false;
}

QPushButton* boton(QWidget* parent, const QString& texto, const char* nombre, const QString& ayuda = {}) {
    auto* b = new QPushButton(texto, parent);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setToolTip(ayuda);
    return b;
}

QLineEdit* campoFecha(QWidget* parent, const char* nombre) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(nombre));
    e->setInputMask(QStringLiteral("99/99/9999"));
    return e;
}

QCheckBox* casilla(QWidget* parent, const QString& texto, const char* nombre) {
    auto* c = new QCheckBox(texto, parent);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

QComboBox* codigo(QWidget* parent, const char* nombre, const QString& lista) {
    return session::reg::lookupField(parent, QString::fromLatin1(nombre), QString(), lista);
}

// A code typed in the field: at most 10 characters, upper case.
void enMayusculas(QComboBox* c) {
    c->lineEdit()->setMaxLength(10);
    QObject::connect(c->lineEdit(), &QLineEdit::textEdited, c, [c](const QString& t) {
        if (t != t.toUpper()) {
            c->lineEdit()->setText(t.toUpper());
        }
    });
}

}  // namespace

Tfrm_Mant_Indices_de_calce::Tfrm_Mant_Indices_de_calce(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frm_Mant_Indices_de_calce"));
    setWindowTitle(kCaption);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(768, 513);

    auto* raiz = new QVBoxLayout(this);
    buildSelection(raiz);
    buildOptions(raiz);
    buildGrid(raiz);
    buildTotals(raiz);
    connectSignals();

    runProjection = [](Tdm_Proyeccion_Vctos& dm, TDateTime fecha, const TParametros& parametros) {
        dm.Proyeccion_Vencimientos(fecha, false, false, false, QString(), QStringLiteral("INDICES_CALCE"),
                                   parametros);
    };
    FormCreate();
    ed_tramos1->setEditText(QStringLiteral("TRAMOSSVS"));
}

// The key of the indices (fields by label) and the window's actions beside them.
void Tfrm_Mant_Indices_de_calce::buildSelection(QVBoxLayout* raiz) {
    auto* arriba = new QGridLayout;
    raiz->addLayout(arriba);

    Combo_Cartera = codigo(this, "Combo_Cartera", QStringLiteral("Carteras"));
    CheckBoxConsolida = casilla(this, QStringLiteral("Consolida"), "CheckBoxConsolida");
    edFecha_Cierre = campoFecha(this, "edFecha_Cierre");
    edInstrumento = codigo(this, "edInstrumento", QStringLiteral("Instrumentos"));
    edInstrumentoCHK = casilla(this, QString(), "edInstrumentoCHK");
    Combo_Moneda = codigo(this, "Combo_Moneda", QStringLiteral("Monedas"));
    ed_tramos1 = codigo(this, "ed_tramos1", QStringLiteral("Tramos"));
    ed_tramos1->setEnabled(false);
    Combo_Grupo = codigo(this, "Combo_Grupo", QStringLiteral("Grupos Pasivos"));
    for (QComboBox* c : {Combo_Cartera, edInstrumento, Combo_Moneda, Combo_Grupo}) {
        enMayusculas(c);
    }

    const struct {
        QString etiqueta;
        QWidget* campo;
        QWidget* extra;
    } filas[] = {
        {QStringLiteral("Cartera"), Combo_Cartera, CheckBoxConsolida},
        {QStringLiteral("Fecha Cierre"), edFecha_Cierre, nullptr},
        {QStringLiteral("Instrumento"), edInstrumento, edInstrumentoCHK},
        {QStringLiteral("Moneda/Indice"), Combo_Moneda, nullptr},
        {QStringLiteral("Tramos"), ed_tramos1, nullptr},
        {QStringLiteral("Grupo Pasivos"), Combo_Grupo, nullptr},
    };
    int fila = 0;
    for (const auto& f : filas) {
        arriba->addWidget(new QLabel(f.etiqueta, this), fila, 0);
        arriba->addWidget(f.campo, fila, 1);
        if (f.extra != nullptr) {
            arriba->addWidget(f.extra, fila, 2);
        }
        ++fila;
    }

    Boton_Ver = boton(this, QStringLiteral("Ver"), "Boton_Ver",
                      QStringLiteral("Ver Información de Indices de Calce"));
    Btn_Calcular = boton(this, QStringLiteral("Calcular"), "Btn_Calcular",
                         QStringLiteral("Cálculo de Indices de Calce"));
    Btn_Cancelar = boton(this, QStringLiteral("Cancelar"), "Btn_Cancelar");
    Btn_Cancelar->hide();
    Btn_Calce_Anual = boton(this, QStringLiteral("Flujos Anuales"), "Btn_Calce_Anual");
    BTN_Imprimir =
        boton(this, QStringLiteral("&Informe"), "BTN_Imprimir", QStringLiteral("Impresión de Reportes"));
    BTN_Imprimir->setEnabled(false);
    auto* botones = new QVBoxLayout;
    for (QPushButton* b : {Boton_Ver, Btn_Calcular, Btn_Cancelar, Btn_Calce_Anual, BTN_Imprimir}) {
        botones->addWidget(b);
    }
    arriba->addLayout(botones, 0, 3, fila, 1);
}

// The reports, the order of the not-eligible one and the projection run before a calculation.
void Tfrm_Mant_Indices_de_calce::buildOptions(QVBoxLayout* raiz) {
    RG_Informe = session::radioGroup(
        this, QStringLiteral("RG_Informe"), QStringLiteral("Informes"),
        {QStringLiteral("Total Pasivos/Activos"), QStringLiteral("Resumen por Instrumento "),
         QStringLiteral("Detalle Calce"), QStringLiteral("Instrumentos No Elegibles"),
         QStringLiteral("Inversiones Tramos 9 y 10")},
        informes);
    for (QRadioButton* rb : informes) {
        connect(rb, &QRadioButton::clicked, this, &Tfrm_Mant_Indices_de_calce::RG_InformeClick);
    }
    Ed_fechaDesde = campoFecha(this, "Ed_fechaDesde");
    Ed_fechaDesde->setToolTip(QStringLiteral("Fecha desde para Flujos NO Elegibles"));
    Ed_fechaDesde->hide();
    Ed_fechaDesde->setEnabled(false);
    QList<QRadioButton*> orden;
    Grupo_NOEleg = session::radioGroup(this, QStringLiteral("Grupo_NOEleg"),
                                       QStringLiteral("Orden Informe Instrumentos NO Elegibles"),
                                       {QStringLiteral("Folio OMD"), QStringLiteral("Fecha Vcto.")}, orden);
    ordenFolio = orden[0];
    ordenFecha = orden[1];
    Grupo_NOEleg->hide();

    Chk_Proy_Vctos =
        casilla(this, QStringLiteral("Procesa Antes Proyección de Flujos Futuros"), "Chk_Proy_Vctos");
    QList<QRadioButton*> posicion;
    RadioGroup1 = session::radioGroup(
        this, QStringLiteral("RadioGroup1"), QStringLiteral("Posición a la fecha (Flujos Futuros)"),
        {QStringLiteral("Recalcula Posición"), QStringLiteral("Utiliza posición generada por valorizador")},
        posicion);
    rbRecalcula = posicion[0];
    rbValorizador = posicion[1];
    RadioGroup1->setEnabled(false);

    auto* opciones = new QHBoxLayout;
    opciones->addWidget(RG_Informe);
    auto* noEleg = new QVBoxLayout;
    noEleg->addWidget(Ed_fechaDesde);
    noEleg->addWidget(Grupo_NOEleg);
    opciones->addLayout(noEleg);
    auto* proyeccionLayout = new QVBoxLayout;
    proyeccionLayout->addWidget(Chk_Proy_Vctos);
    proyeccionLayout->addWidget(RadioGroup1);
    opciones->addLayout(proyeccionLayout);
    raiz->addLayout(opciones);
}

// The progress bar of a calculation and the grid of tranches.
void Tfrm_Mant_Indices_de_calce::buildGrid(QVBoxLayout* raiz) {
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    raiz->addWidget(ProgressBar1);

    DBGrid1 = new QTableWidget(0, 6, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Tramo"), QStringLiteral("Pasivos"),
                                        QStringLiteral("Pasivos Financieros"), QStringLiteral("Activos"),
                                        QStringLiteral("Cak"), QStringLiteral("Cpk")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    raiz->addWidget(DBGrid1, 1);
}

// The grid's edit buttons, the gauge, the totals and the status bar.
void Tfrm_Mant_Indices_de_calce::buildTotals(QVBoxLayout* raiz) {
    auto* abajo = new QHBoxLayout;
    BTN_Insertar = boton(this, QStringLiteral("Insertar"), "BTN_Insertar");
    BTN_Eliminar = boton(this, QStringLiteral("Eliminar"), "BTN_Eliminar");
    BTN_Modificar = boton(this, QStringLiteral("Modificar"), "BTN_Modificar");
    for (QPushButton* b : {BTN_Insertar, BTN_Eliminar, BTN_Modificar}) {
        abajo->addWidget(b);
    }
    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->hide();
    abajo->addWidget(Gauge1, 1);
    auto total = [this, abajo](const char* nombre) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nombre));
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        abajo->addWidget(e);
        return e;
    };
    fSumatoria_Pas = total("fSumatoria_Pas");
    fSumatoria_PasFin = total("fSumatoria_PasFin");
    fSumatoria_Act = total("fSumatoria_Act");
    raiz->addLayout(abajo);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    raiz->addWidget(StatusBar1);
}

void Tfrm_Mant_Indices_de_calce::connectSignals() {
    connect(CheckBoxConsolida, &QCheckBox::clicked, this,
            &Tfrm_Mant_Indices_de_calce::CheckBoxConsolidaClick);
    connect(edInstrumento, &QComboBox::editTextChanged, edInstrumentoCHK,
            [this] { edInstrumentoCHK->setChecked(true); });
    // A group typed or picked runs "Ver" once per change.
    auto grupoCambiado = [this] {
        const QString grupo = Combo_Grupo->currentText().trimmed();
        if (grupo != grupoMostrado_) {
            grupoMostrado_ = grupo;
            Boton_VerClick();
        }
    };
    connect(Combo_Grupo->lineEdit(), &QLineEdit::editingFinished, this, grupoCambiado);
    connect(Combo_Grupo, &QComboBox::activated, this, grupoCambiado);
    connect(Boton_Ver, &QPushButton::clicked, this, &Tfrm_Mant_Indices_de_calce::Boton_VerClick);
    connect(Btn_Calcular, &QPushButton::clicked, this, &Tfrm_Mant_Indices_de_calce::Btn_CalcularClick);
    connect(Btn_Calce_Anual, &QPushButton::clicked, this, &Tfrm_Mant_Indices_de_calce::Btn_Calce_AnualClick);
    connect(BTN_Imprimir, &QPushButton::clicked, this, &Tfrm_Mant_Indices_de_calce::BTN_ImprimirClick);
    connect(BTN_Insertar, &QPushButton::clicked, this, &Tfrm_Mant_Indices_de_calce::BTN_InsertarClick);
    connect(BTN_Eliminar, &QPushButton::clicked, this, &Tfrm_Mant_Indices_de_calce::BTN_EliminarClick);
    connect(BTN_Modificar, &QPushButton::clicked, this, &Tfrm_Mant_Indices_de_calce::BTN_ModificarClick);
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, &Tfrm_Mant_Indices_de_calce::BTN_ModificarClick);
    connect(Chk_Proy_Vctos, &QCheckBox::clicked, this, &Tfrm_Mant_Indices_de_calce::Chk_Proy_VctosClick);
}

Tfrm_Mant_Indices_de_calce::~Tfrm_Mant_Indices_de_calce() = default;

// A calculation in progress keeps the window open: it reports into the window's gauge.
void Tfrm_Mant_Indices_de_calce::closeEvent(QCloseEvent* event) {
    if (!Btn_Calcular->isEnabled()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void Tfrm_Mant_Indices_de_calce::FormCreate() {
    try {
        QList<session::CompanyPortfolio> pares;
        if (!session::consolidationPairs(DM_Variables_Menu().sperfil_usuario, DM_Variables_Menu().sEmpresa_Usuario,
                                         pares)) {
            return;
        }
        QStringList carteras;
        for (const session::CompanyPortfolio& p : pares) {
            if (!carteras.contains(p.cartera.trimmed())) {
                carteras << p.cartera.trimmed();
            }
        }
        carteras.sort();
        session::reg::fillLookup(Combo_Cartera, carteras);
        session::reg::fillLookup(edInstrumento,
                                 QStringLiteral("SELECT COD_INSTRUMENTO FROM YQ_FIN_INSTRUM ORDER BY COD_INSTRUMENTO"));
        session::reg::fillLookup(Combo_Moneda, QStringLiteral("SELECT cod_moneda FROM YQ_SYS_MONEDAS"
                                                              " WHERE tipo_moneda <> 'T' ORDER BY cod_moneda"));
        session::reg::fillGeneralCodes(Combo_Grupo, QStringLiteral("GRUPPAS"));
        session::reg::fillLookup(
            ed_tramos1, QStringLiteral("SELECT CODIGO_TRAMIFICA FROM YQ_FIN_COD_TRAMOS t WHERE NOT EXISTS"
                                       " (SELECT 1 FROM YQ_SYS_TRAN_IMPLIC i WHERE i.Codigo_Transaccion ="
                                       " t.CODIGO_TRAMIFICA AND i.Implicancia = 'GESTION') ORDER BY CODIGO_TRAMIFICA"));
        edInstrumentoCHK->setChecked(false);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}

MatchingKey Tfrm_Mant_Indices_de_calce::clave() const {
    MatchingKey k;
    k.sEmpresa = DM_Variables_Menu().sEmpresa_Usuario;
    k.sCartera = CheckBoxConsolida->isChecked() ? QStringLiteral("CONSOLIDA") : sCartera;
    k.dFecha_Cierre = dFecha_Cierre;
    k.sCod_Tramifica = ed_tramos1->currentText().trimmed();
    k.sMoneda = sMoneda;
    k.sGrupo = sGrupo;
    return k;
}

int Tfrm_Mant_Indices_de_calce::informeElegido() const {
    for (int i = 0; i < informes.size(); ++i) {
        if (informes[i]->isChecked()) {
            return i;
        }
    }
    return 0;
}

bool Tfrm_Mant_Indices_de_calce::Validar_Datos_Iniciales() {
    const QString cartera = Combo_Cartera->currentText().trimmed();
    if (cartera.isEmpty()) {
        return rechaza(QStringLiteral("! Debe Seleccionar Cartera(s) !"));
    }
    sCartera = cartera;
    TDateTime fecha = 0;
    if (!core::TryStrToDate(edFecha_Cierre->text().trimmed(), fecha) || fecha == 0) {
        return rechaza(QStringLiteral("!Ingrese Fecha Cierre !"));
    }
    dFecha_Cierre = fecha;
    if (ed_tramos1->currentText().trimmed().isEmpty()) {
        return rechaza(QStringLiteral("! Debe Ingresar Tramos !"));
    }
    if (Combo_Moneda->currentText().trimmed().isEmpty()) {
        return rechaza(QStringLiteral("! Debe Ingresar Moneda !"));
    }
    sMoneda = Combo_Moneda->currentText().trimmed();
    sGrupo = Combo_Grupo->currentText().trimmed();
    if (CheckBoxConsolida->isChecked()) {
        core::Query q = db().query();
        q.prepare(QStringLiteral("SELECT COUNT(DISTINCT empresa) FROM YQ_SYS_PARAM_EMPRESA WHERE pid = :pid"
                                 " AND empresa <> 'GRUPO'"));
        q.bind(QStringLiteral(":pid"), session::RunId());
        q.exec();
        if (q.next() && q.asInt(0) > 1) {
            DM_Comun().MensajeBox(QStringLiteral("Generación de Archivos"),
                                  QStringLiteral("Para esta generación, solo se pueden consolidar Carteras, No empresas"));
            return false;
        }
    }
    return true;
}

void Tfrm_Mant_Indices_de_calce::CheckBoxConsolidaClick() {
    FrmConsolidaEmp::ConsolidaClick(CheckBoxConsolida, Combo_Cartera);
}

void Tfrm_Mant_Indices_de_calce::muestraTotales(const MatchingTotals& t) {
    fSumatoria_Pas->setText(textoImporte(t.pasivos));
    fSumatoria_PasFin->setText(textoImporte(t.pasivosFin));
    fSumatoria_Act->setText(textoImporte(t.activos));
}

void Tfrm_Mant_Indices_de_calce::recargaGrilla(const MatchingKey& k) {
    filas_ = filasDeCalce(k);
    DBGrid1->setRowCount(static_cast<int>(filas_.size()));
    for (int r = 0; r < filas_.size(); ++r) {
        const MatchingRow& f = filas_[r];
        const QString textos[] = {f.tramo,
                                  f.conPasivos ? textoImporte(f.pasivos) : QString(),
                                  f.conPasivos ? textoImporte(f.pasivosFin) : QString(),
                                  textoImporte(f.activos),
                                  f.conPasivos ? textoImporte(f.cak) : QString(),
                                  f.conPasivos ? textoImporte(f.cpk) : QString()};
        for (int c = 0; c < 6; ++c) {
            auto* item = new QTableWidgetItem(textos[c]);
            if (c > 0) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            DBGrid1->setItem(r, c, item);
        }
    }
}

void Tfrm_Mant_Indices_de_calce::Boton_VerClick() {
    StatusBar1->clearMessage();
    if (!Validar_Datos_Iniciales()) {
        return;
    }
    try {
        const MatchingKey k = clave();
        if (!recalculaIndices(k)) {
            return;
        }
        muestraTotales(totalesDeCalce(k));
        recargaGrilla(k);
        BTN_Imprimir->setEnabled(true);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}

void Tfrm_Mant_Indices_de_calce::Chk_Proy_VctosClick() {
    RadioGroup1->setEnabled(Chk_Proy_Vctos->isChecked());
}

void Tfrm_Mant_Indices_de_calce::RG_InformeClick() {
    const bool noElegibles = informeElegido() == 3;
    Ed_fechaDesde->setVisible(noElegibles);
    Ed_fechaDesde->setEnabled(noElegibles);
    Grupo_NOEleg->setVisible(noElegibles);
    if (noElegibles) {
        Ed_fechaDesde->setText(edFecha_Cierre->text());
    }
}

void Tfrm_Mant_Indices_de_calce::Btn_CalcularClick() {
    // The calculation lets the window's events through: the window stays until it ends.
    const session::RunningForm run(*this);
    if (!run)
        return;
    Btn_Calcular->setEnabled(false);
    if (!Validar_Datos_Iniciales()) {
        Btn_Calcular->setEnabled(true);
        return;
    }
    Reg_Parametros.dFecha_Cierre = dFecha_Cierre;
    Reg_Parametros.sCartera = sCartera;
    Reg_Parametros.sEmpresa = DM_Variables_Menu().sEmpresa_Usuario;
    Reg_Parametros.bCarteras = CheckBoxConsolida->isChecked();
    Reg_Parametros.bInstrumentos = edInstrumentoCHK->isChecked();
    try {
        if (Reg_Parametros.bInstrumentos) {
            DM_Comun().Graba_param_proceso(pidText(), QStringLiteral("STK_INST"), edInstrumento->currentText().trimmed());
        }
        if (Chk_Proy_Vctos->isChecked()) {
            Reg_Parametros.sTipo_de_Proceso = QStringLiteral("A");
            Reg_Parametros.bRecalcula_Posicion = rbRecalcula->isChecked();
            Tdm_Proyeccion_Vctos dm;
            dm.bImplica_LOG = false;
            RunSelectionRoutines().Graba_Empresas_param_proceso(pidText(), QStringLiteral("EMPRESA"));
            runProjection(dm, dFecha_Cierre, Reg_Parametros);
            // A failed projection kept the earlier flows: the indices would be worked from those.
            if (dm.bFallido) {
                StatusBar1->showMessage(QStringLiteral("Cálculo no realizado"));
                Btn_Calcular->setEnabled(true);
                return;
            }
        }
        core::Query existe = db().query();
        existe.prepare(QStringLiteral("SELECT COUNT(*) FROM YQ_RES_PROY_VCTOS WHERE fecha_proceso = :Fecha"
                                      " AND empresa = :Empresa"));
        existe.bindDate(QStringLiteral(":Fecha"), dFecha_Cierre);
        existe.bind(QStringLiteral(":Empresa"), Reg_Parametros.sEmpresa);
        existe.exec();
        if (!existe.next() || existe.asInt(0) == 0) {
            DM_Comun().MensajeBox(kCaption,
                                  QStringLiteral("! Calculo Flujos Futuros no esta generado a la fecha de proceso !"));
            Btn_Calcular->setEnabled(true);
            return;
        }
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        Btn_Calcular->setEnabled(true);
        return;
    }

    MatchingRunInputs in;
    in.Reg_Parametros = Reg_Parametros;
    in.sCod_Tramifica = ed_tramos1->currentText().trimmed();
    in.sInstrumento = edInstrumento->currentText().trimmed();
    in.sMoneda = sMoneda;
    in.sGrupo = sGrupo;
    GaugeProgress shown(Gauge1, StatusBar1);
    core::PacedProgress progress(shown);
    Btn_Cancelar->show();
    // The cancel button's click is seen at the next poll of the progress.
    QMetaObject::Connection cancela =
        connect(Btn_Cancelar, &QPushButton::clicked, this, [&progress] { progress.cancel(); });
    const MatchingRunOutcome r = calculaIndicesDeCalce(in, progress);
    disconnect(cancela);
    Btn_Cancelar->hide();

    if (r.fin == MatchingRunOutcome::Fin::Cancelado) {
        StatusBar1->showMessage(QStringLiteral("Cálculo cancelado"));
    } else if (r.fin == MatchingRunOutcome::Fin::Fallido) {
        StatusBar1->showMessage(QStringLiteral("Cálculo no realizado"));
    }
    if (r.fin == MatchingRunOutcome::Fin::Terminado) {
        muestraTotales(MatchingTotals{0, 0, r.fSumatoria});
    }
    try {
        MatchingKey k = clave();
        k.sCartera = Reg_Parametros.sCartera;
        k.sEmpresa = Reg_Parametros.sEmpresa;
        recargaGrilla(k);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
    Btn_Calcular->setEnabled(true);
}

void Tfrm_Mant_Indices_de_calce::editaTramo(bool modifica) {
    // Refused before anything is asked while the window's calculation goes.
    if (!session::reg::mayWrite()) {
        return;
    }
    if (!Validar_Datos_Iniciales()) {
        return;
    }
    const int actual = DBGrid1->currentRow();
    if (modifica && (actual < 0 || actual >= filas_.size())) {
        return;
    }
    Tfrm_Input_Indices dialogo(this);
    if (modifica) {
        dialogo.muestra(filas_[actual]);
    }
    if (session::execModal(dialogo) != QDialog::Accepted) {
        return;
    }
    const MatchingKey k = clave();
    guardaTramo(k, dialogo.fila());
    Boton_VerClick();
}

void Tfrm_Mant_Indices_de_calce::BTN_InsertarClick() { editaTramo(false); }

void Tfrm_Mant_Indices_de_calce::BTN_ModificarClick() { editaTramo(true); }

void Tfrm_Mant_Indices_de_calce::BTN_EliminarClick() {
    if (!session::reg::mayWrite()) {
        return;
    }
    if (!Validar_Datos_Iniciales()) {
        return;
    }
    const int actual = DBGrid1->currentRow();
    if (actual < 0 || actual >= filas_.size()) {
        return;
    }
    if (!core::ui().question(kCaption, QStringLiteral("Esta seguro de borrar el registro?"), false)) {
        return;
    }
    eliminaTramo(clave(), filas_[actual].tramo);
    Boton_VerClick();
}

void Tfrm_Mant_Indices_de_calce::BTN_ImprimirClick() {
    // The report's rows let the window's events through: the window stays until it is shown.
    const session::RunningForm run(*this);
    if (!run)
        return;
    if (!Validar_Datos_Iniciales()) {
        return;
    }
    MatchingReportInputs in;
    in.clave = clave();
    in.bConsolida = CheckBoxConsolida->isChecked();
    in.sCarteraTexto = Combo_Cartera->currentText().trimmed();
    in.sFechaTexto = edFecha_Cierre->text();
    in.bInstrumento = edInstrumentoCHK->isChecked();
    in.sInstrumento = edInstrumento->currentText().trimmed();
    in.ordenPorFecha = ordenFecha->isChecked();
    in.barra = ProgressBar1;
    in.owner = this;
    try {
        if (!muestraInformeCalce(informeElegido(), in)) {
            edFecha_Cierre->setFocus();
        }
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}

void Tfrm_Mant_Indices_de_calce::Btn_Calce_AnualClick() {
    // The yearly flows' file lets the window's events through: the window stays until it is written.
    const session::RunningForm run(*this);
    if (!run)
        return;
    AnnualFlowsInputs in;
    in.validar = [this] { return Validar_Datos_Iniciales(); };
    in.clave = [this] { return clave(); };
    in.bConsolida = [this] { return CheckBoxConsolida->isChecked(); };
    in.caption = windowTitle();
    in.gauge = Gauge1;
    generaFlujosAnuales(in);
}
