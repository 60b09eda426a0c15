#include "tsa/selection/TFrmSeleccionActivos.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Strings.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "reports/export/RPreview.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "session/dmBaseDatos.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/lookups/DM_Ayuda_Nemotecnicos.h"
#include "session/lookups/DM_Ayuda_Tipo_Empresas.h"
#include "session/register/RegisterChecks.h"
#include "session/startup/RunId.h"
#include "tsa/selection/MarkedListModel.h"
#include "tsa/selection/TFrmCargaIncluyeTSA.h"

using tsa::AssetPage;
using tsa::MarkedListModel;

namespace {

const QString kConsolida = QStringLiteral("CONSOLIDA");

QString importe(double v) { return core::FormatFixedThousands(v, 2, u',', u'.'); }

QList<MarkedListModel::Column> columnas(AssetPage p) {
    switch (p) {
    case AssetPage::RentaFija:
        return {{"Folio_Interno", "Folio", -1},          {"Item_Omd", "Item", 0},
                {"Checked", "Checked", -1},              {"Detalle", "Inc.\nDetalle", -1},
                {"Nemotecnico", "Nemotecnico", -1},      {"Instrumento", "Instrumento", -1},
                {"Emisor", "Emisor", -1},                {"Fecha_Compra", "Fecha\nCompra", -2},
                {"Moneda_Instrum", "Moneda\nInstrumento", -1}, {"Valor_Nominal", "Valor\nNominal", 2},
                {"Clasif_Riesgo", "Clasificación\nRiesgo", -1}, {"Cupones_Impagos", "Cupones\nImpagos", 0},
                {"Valor_Final_SVS_MC", "Valor\nFinal", 2}, {"Empresa", "Empresa", -1},
                {"Transaccion", "Transaccion", -1}};
    case AssetPage::Swap:
        return {{"Folio_Interno", "Folio", -1},          {"Item_Omd", "Item", 0},
                {"Checked", "Checked", -1},              {"Detalle", "Inc.\nDetalle", -1},
                {"Nemotecnico", "Nemotecnico", -1},      {"Emisor", "Emisor", -1},
                {"Instrumento", "Instrumento", -1},      {"Moneda_Instrum", "Moneda\nInstrumento", -1},
                {"Valor_Nominal", "Valor\nNominal", 2},  {"Clasif_Riesgo", "Clasificación\nRiesgo", -1},
                {"Cupones_Impagos", "Cupones\nImpagos", 0}, {"Valor_Final_SVS_MC", "Valor\nFinal", 2}};
    case AssetPage::RentaVariable:
        return {{"Nemotecnico", "Nemotecnico", -1},      {"Cartera", "Cartera", -1},
                {"Checked", "Checked", -1},              {"Detalle", "Inc.\nDetalle", -1},
                {"Empresa", "Empresa", -1},              {"Transaccion", "Transaccion", -1},
                {"Emisor", "Emisor", -1},                {"Instrumento", "Instrumento", -1},
                {"Moneda_Instrum", "Moneda\nInstrumento", -1}, {"Valor_Mercado_UM", "Valor\nMercado UM", 2},
                {"Valor_Mercado_MC", "Valor\nMercado MC", 2}, {"Porcen_Asignado", "%\nAsignado", 0},
                {"Valor_Asignado", "Valor\nAsignado", 2}};
    case AssetPage::BienesRaices:
        return {{"Rol", "Rol", -1},                      {"Checked", "Checked", -1},
                {"Detalle", "Inc.\nDetalle", -1},        {"Ubicacion", "Ubicacion", -1},
                {"Ciudad", "Ciudad", -1},                {"Comuna", "Comuna", -1},
                {"Pais", "Pais", -1},                    {"Moneda_BRaiz", "Moneda\nBRaiz", -1},
                {"Valor_Tasacion", "Valor\nTasacion", 2}, {"Empresa", "Empresa", -1},
                {"Transaccion", "Transaccion", -1}};
    case AssetPage::OtrosFlujos:
        return {{"Checked", "Checked", -1}, {"Origen_Flujo", "Origen\nFlujo", -1},
                {"Codigo_Flujo", "Codigo\nFlujo", -1}, {"Monto_Asignado", "Monto\nAsignado", 2}};
    }
    return {};
}

}  // namespace

TFrmSeleccionActivos::TFrmSeleccionActivos(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Frm_Seleccion_Activos"));
    const auto named = [this](auto* w, const char* name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    const auto filtro = [&](const char* name) {
        auto* e = named(new QLineEdit(this), name);
        e->setMaxLength(10);
        session::reg::keepUpperCase(e);
        return e;
    };
    Cbo_Cartera = named(new QComboBox(this), "Cbo_Cartera");
    Cbo_Cartera->setEditable(true);
    Cbo_Cartera->setMaxVisibleItems(6);
    Cbo_Cartera->lineEdit()->setMaxLength(10);
    session::reg::keepUpperCase(Cbo_Cartera->lineEdit());
    CheckBoxConsolida = named(new QCheckBox(QStringLiteral("Consolida"), this), "CheckBoxConsolida");
    Ed_Fecha_Cierre = session::fields::dateField(this, QStringLiteral("Ed_Fecha_Cierre"), QStringLiteral("Fecha Cierre"));
    edEmisor = filtro("edEmisor");
    edInstrumento = filtro("edInstrumento");
    edSerie = filtro("edSerie");
    edNemotecnico = filtro("edNemotecnico");
    edMoneda = filtro("edMoneda");
    edEmisorBtn = named(new QToolButton(this), "edEmisorBtn");
    edEmisorBtn->setText(QStringLiteral("..."));
    edNemotecnicoBtn = named(new QToolButton(this), "edNemotecnicoBtn");
    edNemotecnicoBtn->setText(QStringLiteral("..."));
    edEmisorCHK = named(new QCheckBox(this), "edEmisorCHK");
    edInstrumentoCHK = named(new QCheckBox(this), "edInstrumentoCHK");
    edSerieCHK = named(new QCheckBox(this), "edSerieCHK");
    edNemotecnicoCHK = named(new QCheckBox(this), "edNemotecnicoCHK");
    edMonedaCHK = named(new QCheckBox(this), "edMonedaCHK");
    BTN_Seleccionar = named(new QPushButton(QStringLiteral("&Seleccionar"), this), "BTN_Seleccionar");
    BTN_Seleccionar->setDefault(true);
    BTN_Copia_Marca = named(new QPushButton(QStringLiteral("Copia &Marca Anterior"), this), "BTN_Copia_Marca");
    CheckBox_SoloMarcados = named(new QCheckBox(QStringLiteral("Solo Marcados"), this), "CheckBox_SoloMarcados");
    BTN_Marca = named(new QPushButton(QStringLiteral("Aceptar"), this), "BTN_Marca");
    BTN_Cancela = named(new QPushButton(QStringLiteral("Cancelar"), this), "BTN_Cancela");
    CheckBox1 = named(new QCheckBox(QStringLiteral("Marcar / Desmarcar todo"), this), "CheckBox1");
    CheckBox2 = named(new QCheckBox(QStringLiteral("Marcar / Desmarcar incluye en detalle"), this), "CheckBox2");
    BitBtn2 = named(new QPushButton(QStringLiteral("Carga &Archivo CSV"), this), "BitBtn2");
    btnCC = named(new QPushButton(QStringLiteral("Salir"), this), "btnCC");
    const auto total = [&](const char* name) {
        auto* e = named(new QLineEdit(QStringLiteral("0"), this), name);
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    EdReserva = total("EdReserva");
    EdTotal = total("EdTotal");
    const char* totales[] = {"EdTotal_RF", "EdTotal_Swap", "EdTotal_RV", "EdTotal_BRaiz", "EdTotal_OtrosFlujosAct"};
    const char* grillas[] = {"Grilla_Renta_Fija", "Grilla_Swap", "Grilla_Renta_Variable", "Grilla_BRaices", "wwDBGrid1"};
    const char* titulos[] = {"Renta Fija", "Swap", "Renta Variable", "Bienes Raices", "Otros Flujos de Activos"};
    ProgressBar1 = named(new QProgressBar(this), "ProgressBar1");
    ProgressBar1->setValue(0);
    // The bar moves while a page fills.
    seleccion_.rowLoaded = [this](int hechos, int total) {
        ProgressBar1->setMaximum(total);
        ProgressBar1->setValue(hechos);
        QCoreApplication::processEvents();
    };

    PageControl = named(new QTabWidget(this), "PageControl");
    for (AssetPage p : tsa::kAssetPages) {
        const int i = static_cast<int>(p);
        auto* pagina = new QWidget(PageControl);
        auto* lp = new QVBoxLayout(pagina);
        MarkedListModel::Rules reglas;
        reglas.checked = [this, p](int fila, bool marcada) { seleccion_.setChecked(p, fila, marcada); };
        if (p != AssetPage::OtrosFlujos)
            reglas.detail = [this, p](int fila, bool detalle) { seleccion_.setDetail(p, fila, detalle); };
        if (p == AssetPage::RentaVariable)
            reglas.percentage = [this](int fila, double porcentaje) {
                seleccion_.setPercentage(fila, porcentaje, core::ui(), QStringLiteral("Incluye OMD."));
            };
        modelos_[i] = new MarkedListModel(seleccion_.table(p), columnas(p), reglas, this);
        Grillas[i] = named(new QTableView(pagina), grillas[i]);
        Grillas[i]->setModel(modelos_[i]);
        Grillas[i]->verticalHeader()->hide();
        lp->addWidget(Grillas[i]);
        // The position pages export through their pop-up menu; the other flows have none.
        if (p != AssetPage::OtrosFlujos) {
            auto* excel = new QAction(QStringLiteral("Excel"), Grillas[i]);
            excel->setObjectName(QStringLiteral("Excel1"));
            Grillas[i]->addAction(excel);
            Grillas[i]->setContextMenuPolicy(Qt::ActionsContextMenu);
            connect(excel, &QAction::triggered, this, [this, p] { exportaExcel(p); });
        }
        auto* pie = new QHBoxLayout;
        pie->addStretch();
        pie->addWidget(new QLabel(QStringLiteral("Total Seleccionado"), pagina));
        EdTotales[i] = total(totales[i]);
        pie->addWidget(EdTotales[i]);
        lp->addLayout(pie);
        PageControl->addTab(pagina, QLatin1String(titulos[i]));
        connect(modelos_[i], &MarkedListModel::marksChanged, this, &TFrmSeleccionActivos::muestraTotales);
    }

    auto* parametros = new QGridLayout;
    parametros->addWidget(new QLabel(QStringLiteral("Cartera :"), this), 0, 0);
    parametros->addWidget(Cbo_Cartera, 0, 1);
    parametros->addWidget(CheckBoxConsolida, 0, 2);
    parametros->addWidget(new QLabel(QStringLiteral("Fecha Cierre :"), this), 1, 0);
    parametros->addWidget(Ed_Fecha_Cierre, 1, 1);
    parametros->addWidget(new QLabel(QStringLiteral("Reserva Técnica"), this), 2, 0);
    parametros->addWidget(EdReserva, 2, 1);
    int fila = 0;
    auto* filtros = new QGridLayout;
    const auto agrega = [&](const char* etiqueta, QLineEdit* e, QToolButton* b, QCheckBox* c) {
        filtros->addWidget(new QLabel(QString::fromUtf8(etiqueta), this), fila, 0);
        filtros->addWidget(e, fila, 1);
        if (b) filtros->addWidget(b, fila, 2);
        filtros->addWidget(c, fila, 3);
        ++fila;
        connect(e, &QLineEdit::textEdited, c, [c] { c->setChecked(true); });
    };
    agrega("Emisor :", edEmisor, edEmisorBtn, edEmisorCHK);
    agrega("Instrumento :", edInstrumento, nullptr, edInstrumentoCHK);
    agrega("Serie :", edSerie, nullptr, edSerieCHK);
    agrega("Nemotécnico :", edNemotecnico, edNemotecnicoBtn, edNemotecnicoCHK);
    agrega("Moneda :", edMoneda, nullptr, edMonedaCHK);
    auto* botones = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{BTN_Seleccionar, BTN_Copia_Marca, CheckBox_SoloMarcados, btnCC})
        botones->addWidget(w);
    auto* arriba = new QHBoxLayout;
    arriba->addLayout(parametros);
    arriba->addLayout(filtros);
    arriba->addLayout(botones);
    auto* abajo = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBox1, CheckBox2, BitBtn2, ProgressBar1}) abajo->addWidget(w);
    abajo->addStretch();
    abajo->addWidget(new QLabel(QStringLiteral("Total Seleccionado"), this));
    abajo->addWidget(EdTotal);
    abajo->addWidget(BTN_Marca);
    abajo->addWidget(BTN_Cancela);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(arriba);
    raiz->addWidget(PageControl, 1);
    raiz->addLayout(abajo);

    connect(edEmisorCHK, &QCheckBox::clicked, this, [this] { BTN_Seleccionar->setEnabled(true); });
    connect(BTN_Seleccionar, &QPushButton::clicked, this, &TFrmSeleccionActivos::BTN_SeleccionarClick);
    connect(BTN_Copia_Marca, &QPushButton::clicked, this, &TFrmSeleccionActivos::BTN_Copia_MarcaClick);
    connect(CheckBox_SoloMarcados, &QCheckBox::toggled, this, &TFrmSeleccionActivos::BTN_SeleccionarClick);
    connect(BTN_Marca, &QPushButton::clicked, this, &TFrmSeleccionActivos::BTN_MarcaClick);
    connect(BTN_Cancela, &QPushButton::clicked, this, &TFrmSeleccionActivos::BTN_CancelaClick);
    connect(CheckBox1, &QCheckBox::clicked, this, &TFrmSeleccionActivos::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &TFrmSeleccionActivos::CheckBox2Click);
    connect(CheckBoxConsolida, &QCheckBox::clicked, this, &TFrmSeleccionActivos::CheckBoxConsolidaClick);
    connect(BitBtn2, &QPushButton::clicked, this, &TFrmSeleccionActivos::BitBtn2Click);
    connect(btnCC, &QPushButton::clicked, this, &QWidget::close);
    connect(edMoneda, &QLineEdit::editingFinished, this, [this] {
        const QString codigo = edMoneda->text().trimmed();
        if (codigo.isEmpty()) return;
        try {
            core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
            q.prepare(QStringLiteral("SELECT 1 FROM YQ_SYS_MONEDAS WHERE Cod_Moneda = :m AND"
                                     " (Tipo_Moneda <> 'T' OR Tipo_Moneda IS NULL)"));
            q.bind(QStringLiteral(":m"), codigo);
            q.exec();
            if (q.next()) return;
        } catch (const core::DbError& e) {
            DM_Comun().ShowError(e);
            return;
        }
        core::ui().information(QStringLiteral("Incluye OMD"), QStringLiteral("¡Código Moneda Incorrecto!"));
        edMoneda->clear();
    });
    connect(edEmisorBtn, &QToolButton::clicked, this, [this] {
        QString codigo = edEmisor->text();
        const TDateTime fecha = session::fields::dateOf(Ed_Fecha_Cierre).value_or(core::kNullDate);
        if (DM_Ayuda_Tipo_Empresas().Ayuda_Tipo_Empresa(codigo, QStringLiteral("EMI"), fecha)) {
            edEmisor->setText(codigo);
            edEmisorCHK->setChecked(true);
        }
    });
    connect(edNemotecnicoBtn, &QToolButton::clicked, this, [this] {
        QString nemo = edNemotecnico->text();
        const QString emisor = edEmisorCHK->isChecked() ? edEmisor->text() : QStringLiteral(" ");
        if (DM_Ayuda_Nemotecnicos().Ayuda_Nemotecnico(nemo, emisor)) {
            edNemotecnico->setText(nemo);
            edNemotecnicoCHK->setChecked(true);
        }
    });

    caption_ = QStringLiteral("Incluye OMD. (Proceso: ") + proceso() + QLatin1Char(')');
    setWindowTitle(caption_);
    PageControl->setCurrentIndex(0);
    bloquea(false);
    reservaTecnica();
    FormActivate();
}

QString TFrmSeleccionActivos::proceso() const {
    QString codigo = DM_Global_Var().sTipo_Proceso_TSA.trimmed();
    // Opened from the menu, before any process window: the default process of the test.
    if (codigo.isEmpty()) {
        try {
            DM_Comun().Busca_param_proceso(QStringLiteral("PROC-TSA"), QStringLiteral("P_DEFECTO"), codigo);
        } catch (const core::DbError&) {
        }
    }
    return codigo.trimmed();
}

AssetPage TFrmSeleccionActivos::paginaActiva() const { return static_cast<AssetPage>(PageControl->currentIndex()); }

bool TFrmSeleccionActivos::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) FormActivate();
    return QWidget::event(e);
}

void TFrmSeleccionActivos::FormActivate() {
    const QString cartera = DM_Global_Var().sCarteraTSA.trimmed();
    const TDateTime fecha = DM_Global_Var().dFechaCierreTSA;
    // While a selection is shown its parameters stay as loaded.
    if (!BTN_Seleccionar->isEnabled()) return;
    Cbo_Cartera->clear();
    if (!cartera.isEmpty() && cartera != kConsolida) {
        Cbo_Cartera->setEditText(cartera);
        Cbo_Cartera->setEnabled(false);
    } else {
        try {
            Cbo_Cartera->addItems(session::reg::readCodes(
                QStringLiteral("SELECT Cod_Cartera FROM YQ_FIN_CARTERAS WHERE Cod_Cartera IN"
                               " (SELECT Cartera FROM YQ_SYS_PARAM_EMPRESA WHERE Pid = :pid) ORDER BY Cod_Cartera"),
                {{QStringLiteral(":pid"), session::RunId()}}));
        } catch (const core::DbError& e) {
            DM_Comun().ShowError(e);
        }
        Cbo_Cartera->setCurrentIndex(-1);
        Cbo_Cartera->setEditText(CheckBoxConsolida->isChecked() ? kConsolida : QString());
        Cbo_Cartera->setEnabled(!CheckBoxConsolida->isChecked());
    }
    // The calling window fixes the date; opened without one, the user types it.
    Ed_Fecha_Cierre->setText(fecha == 0 ? Ed_Fecha_Cierre->text() : core::DateToStr(fecha));
    Ed_Fecha_Cierre->setReadOnly(fecha != 0);
}

void TFrmSeleccionActivos::reservaTecnica() {
    try {
        core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
        q.prepare(QStringLiteral("SELECT RT_TSA FROM YQ_SUP_TSA_RESTECPAT WHERE Empresa = :e AND Periodo = :f"));
        q.bind(QStringLiteral(":e"), DM_Variables_Menu().sEmpresa_Usuario);
        q.bindDate(QStringLiteral(":f"), DM_Global_Var().dFechaCierreTSA);
        q.exec();
        if (!q.next()) return;
        double resultado = 0;
        QString modulo, texto;
        bool ok = false;
        // No rate: 0 is shown and the conversion's message is not.
        DM_Leer_Valor_Cambio().conversion_unidad_mon(QStringLiteral("UF"), DM_Comun().moneda_nacional(),
                                                     QStringLiteral("BC"), DM_Global_Var().dFechaCierreTSA,
                                                     q.asDouble(0), resultado, modulo, texto, ok);
        EdReserva->setText(importe(ok ? resultado : 0));
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}

tsa::AssetSelectionScope TFrmSeleccionActivos::alcance() const {
    tsa::AssetSelectionScope s;
    s.empresa = DM_Variables_Menu().sEmpresa_Usuario;
    s.cartera = Cbo_Cartera->currentText().trimmed();
    s.consolida = CheckBoxConsolida->isChecked();
    s.pid = session::RunId();
    s.fechaCierre = session::fields::dateOf(Ed_Fecha_Cierre).value_or(core::kNullDate);
    s.proceso = proceso();
    s.emisor = {edEmisorCHK->isChecked(), edEmisor->text()};
    s.instrumento = {edInstrumentoCHK->isChecked(), edInstrumento->text()};
    s.serie = {edSerieCHK->isChecked(), edSerie->text()};
    s.nemotecnico = {edNemotecnicoCHK->isChecked(), edNemotecnico->text()};
    s.moneda = {edMonedaCHK->isChecked(), edMoneda->text()};
    s.soloMarcados = CheckBox_SoloMarcados->isChecked();
    return s;
}

bool TFrmSeleccionActivos::validaParametros(bool fechaPrimero) {
    if (!session::fields::checkField(Ed_Fecha_Cierre, windowTitle())) return false;
    const auto sinCartera = [this] {
        if (!Cbo_Cartera->currentText().trimmed().isEmpty()) return false;
        core::ui().information(windowTitle(), QStringLiteral("Debe Ingresar Cartera "));
        Cbo_Cartera->setFocus();
        return true;
    };
    const auto sinFecha = [this] {
        if (session::fields::dateOf(Ed_Fecha_Cierre).value_or(core::kNullDate) != 0) return false;
        core::ui().information(windowTitle(), QStringLiteral("Debe Ingresar Fecha Cierre "));
        Ed_Fecha_Cierre->setFocus();
        return true;
    };
    return fechaPrimero ? !sinFecha() && !sinCartera() : !sinCartera() && !sinFecha();
}

void TFrmSeleccionActivos::cargaPaginas(TDateTime fechaMarcas) {
    tsa::AssetSelectionScope s = alcance();
    s.fechaMarcas = fechaMarcas;
    try {
        seleccion_.loadAll(s, core::ui());
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
    for (MarkedListModel* m : modelos_) m->refresh();
    ProgressBar1->setMaximum(100);
    ProgressBar1->setValue(0);
    bloquea(seleccion_.shown());
    muestraTotales();
}

void TFrmSeleccionActivos::BTN_SeleccionarClick() {
    if (!validaParametros(false)) return;
    cargaPaginas(session::fields::dateOf(Ed_Fecha_Cierre).value_or(core::kNullDate));
}

void TFrmSeleccionActivos::BTN_Copia_MarcaClick() {
    if (!validaParametros(true)) return;
    const TDateTime fecha = *session::fields::dateOf(Ed_Fecha_Cierre);
    TDateTime anterior = 0;
    try {
        if (tsa::AssetSelection::hasMarks(fecha, proceso()) &&
            !core::ui().question(windowTitle(),
                                 QStringLiteral("Existen Activos Seleccionados al ") + Ed_Fecha_Cierre->text() +
                                     QStringLiteral(", ¿Desea remplazarlos por los del proceso anterior?"),
                                 false))
            return;
        anterior = tsa::AssetSelection::previousMarksDate(fecha, proceso());
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        return;
    }
    cargaPaginas(anterior);
}

void TFrmSeleccionActivos::bloquea(bool shown) {
    for (QWidget* w : std::initializer_list<QWidget*>{BTN_Seleccionar, BTN_Copia_Marca, Ed_Fecha_Cierre, edEmisor,
                                                      edInstrumento, edSerie, edNemotecnico, edMoneda})
        w->setEnabled(!shown);
    const QString cartera = DM_Global_Var().sCarteraTSA.trimmed();
    const bool fija = !cartera.isEmpty() && cartera != kConsolida;
    Cbo_Cartera->setEnabled(!shown && !fija && !CheckBoxConsolida->isChecked());
    BTN_Marca->setEnabled(shown);
    BTN_Cancela->setEnabled(shown);
}

void TFrmSeleccionActivos::muestraTotales() {
    for (AssetPage p : tsa::kAssetPages) EdTotales[static_cast<int>(p)]->setText(importe(seleccion_.total(p)));
    EdTotal->setText(importe(seleccion_.grandTotal()));
}

void TFrmSeleccionActivos::BTN_MarcaClick() {
    const auto progreso = [this](int hechos, int total) {
        ProgressBar1->setMaximum(total);
        ProgressBar1->setValue(hechos);
    };
    try {
        if (!seleccion_.save(alcance(), core::ui(), windowTitle(), progreso)) return;
    } catch (const core::DbError& e) {
        // Nothing stored: the pages stay for another try.
        DM_Comun().ShowError(e);
        ProgressBar1->setValue(0);
        return;
    }
    const double otros = seleccion_.total(AssetPage::OtrosFlujos);
    seleccion_.cancel();
    seleccion_.table(AssetPage::OtrosFlujos).clear();
    BTN_CancelaClick();
    EdTotales[static_cast<int>(AssetPage::OtrosFlujos)]->setText(importe(otros));
}

void TFrmSeleccionActivos::BTN_CancelaClick() {
    seleccion_.cancel();
    CheckBox1->setChecked(false);
    for (MarkedListModel* m : modelos_) m->refresh();
    bloquea(false);
    muestraTotales();
    EdTotal->setText(importe(0));
    ProgressBar1->setValue(0);
}

void TFrmSeleccionActivos::CheckBox1Click() {
    seleccion_.markAll(paginaActiva(), CheckBox1->isChecked());
    modelos_[PageControl->currentIndex()]->refresh();
    muestraTotales();
}

void TFrmSeleccionActivos::CheckBox2Click() {
    if (paginaActiva() == AssetPage::OtrosFlujos) {
        CheckBox2->setChecked(false);
        return;
    }
    seleccion_.detailAll(paginaActiva(), CheckBox2->isChecked());
    modelos_[PageControl->currentIndex()]->refresh();
}

void TFrmSeleccionActivos::CheckBoxConsolidaClick() {
    if (CheckBoxConsolida->isChecked()) {
        bool ok = false;
        try {
            ok = FrmConsolidaEmp::ParametrosEmpresas(DM_Variables_Menu().sperfil_usuario, DM_Variables_Menu().sEmpresa_Usuario);
        } catch (const core::DbError& e) {
            DM_Comun().ShowError(e);
        }
        if (ok) {
            Cbo_Cartera->setEditText(kConsolida);
            Cbo_Cartera->setEnabled(false);
            return;
        }
        CheckBoxConsolida->setChecked(false);
    }
    Cbo_Cartera->setEditText(QString());
    Cbo_Cartera->setEnabled(true);
    Cbo_Cartera->setFocus();
}

void TFrmSeleccionActivos::exportaExcel(AssetPage pagina) {
    core::MemTable tabla = seleccion_.exportTable(pagina);
    try {
        RPreview().Genera_Excel_Table(tabla, tsa::AssetSelection::exportTitle(pagina));
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}

void TFrmSeleccionActivos::BitBtn2Click() {
    if (paginaActiva() == AssetPage::RentaFija) TFrmCargaIncluyeTSA::Carga_Incluye_TSA(QStringLiteral("Renta Fija"));
    if (paginaActiva() == AssetPage::RentaVariable) TFrmCargaIncluyeTSA::Carga_Incluye_TSA(QStringLiteral("Renta Variable"));
}
