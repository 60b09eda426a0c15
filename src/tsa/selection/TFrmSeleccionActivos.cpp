#include "tsa/selection/TFrmSeleccionActivos.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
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
#include <QVBoxLayout>

#include "core/PacedProgress.h"
#include "core/Strings.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "reports/export/RPreview.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/fields/NumberCellDelegate.h"
#include "session/fields/TypedField.h"
#include "session/shell/RunningForm.h"
#include "tsa/selection/MarkedListModel.h"
#include "tsa/selection/SelectionParameters.h"
#include "tsa/selection/TFrmCargaIncluyeTSA.h"

using tsa::AssetPage;
using tsa::MarkedListModel;
using tsa::named;

namespace {

QString importe(double v) {
    return core::FormatFixedThousands(v, 2, u',', u'.');
}

QList<MarkedListModel::Column> columnas(AssetPage p) {
    switch (p) {
        case AssetPage::RentaFija:
            return {{"Folio_Interno", "Folio", -1},
                    {"Item_Omd", "Item", 0},
                    {"Checked", "Checked", -1},
                    {"Detalle", "Inc.\nDetalle", -1},
                    {"Nemotecnico", "Nemotecnico", -1},
                    {"Instrumento", "Instrumento", -1},
                    {"Emisor", "Emisor", -1},
                    {"Fecha_Compra", "Fecha\nCompra", -2},
                    {"Moneda_Instrum", "Moneda\nInstrumento", -1},
                    {"Valor_Nominal", "Valor\nNominal", 2},
                    {"Clasif_Riesgo", "Clasificación\nRiesgo", -1},
                    {"Cupones_Impagos", "Cupones\nImpagos", 0},
                    {"Valor_Final_SVS_MC", "Valor\nFinal", 2},
                    {"Empresa", "Empresa", -1},
                    {"Transaccion", "Transaccion", -1}};
        case AssetPage::Swap:
            return {{"Folio_Interno", "Folio", -1},
                    {"Item_Omd", "Item", 0},
                    {"Checked", "Checked", -1},
                    {"Detalle", "Inc.\nDetalle", -1},
                    {"Nemotecnico", "Nemotecnico", -1},
                    {"Emisor", "Emisor", -1},
                    {"Instrumento", "Instrumento", -1},
                    {"Moneda_Instrum", "Moneda\nInstrumento", -1},
                    {"Valor_Nominal", "Valor\nNominal", 2},
                    {"Clasif_Riesgo", "Clasificación\nRiesgo", -1},
                    {"Cupones_Impagos", "Cupones\nImpagos", 0},
                    {"Valor_Final_SVS_MC", "Valor\nFinal", 2}};
        case AssetPage::RentaVariable:
            return {{"Nemotecnico", "Nemotecnico", -1},
                    {"Cartera", "Cartera", -1},
                    {"Checked", "Checked", -1},
                    {"Detalle", "Inc.\nDetalle", -1},
                    {"Empresa", "Empresa", -1},
                    {"Transaccion", "Transaccion", -1},
                    {"Emisor", "Emisor", -1},
                    {"Instrumento", "Instrumento", -1},
                    {"Moneda_Instrum", "Moneda\nInstrumento", -1},
                    {"Valor_Mercado_UM", "Valor\nMercado UM", 2},
                    {"Valor_Mercado_MC", "Valor\nMercado MC", 2},
                    {"Porcen_Asignado", "%\nAsignado", 0},
                    {"Valor_Asignado", "Valor\nAsignado", 2}};
        case AssetPage::BienesRaices:
            return {{"Rol", "Rol", -1},
                    {"Checked", "Checked", -1},
                    {"Detalle", "Inc.\nDetalle", -1},
                    {"Ubicacion", "Ubicacion", -1},
                    {"Ciudad", "Ciudad", -1},
                    {"Comuna", "Comuna", -1},
                    {"Pais", "Pais", -1},
                    {"Moneda_BRaiz", "Moneda\nBRaiz", -1},
                    {"Valor_Tasacion", "Valor\nTasacion", 2},
                    {"Empresa", "Empresa", -1},
                    {"Transaccion", "Transaccion", -1}};
        case AssetPage::OtrosFlujos:
            return {{"Checked", "Checked", -1},
                    {"Origen_Flujo", "Origen\nFlujo", -1},
                    {"Codigo_Flujo", "Codigo\nFlujo", -1},
                    {"Monto_Asignado", "Monto\nAsignado", 2}};
    }
    return {};
}

// A read-only total, right aligned.
QLineEdit* totalField(QWidget* parent, const char* name) {
    auto* e = named(new QLineEdit(QStringLiteral("0"), parent), name);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    return e;
}

}  // namespace

TFrmSeleccionActivos::TFrmSeleccionActivos(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Frm_Seleccion_Activos"));
    parametros_ = new tsa::SelectionParameters(this, QStringLiteral("Incluye OMD"));
    Cbo_Cartera = parametros_->Cbo_Cartera;
    CheckBoxConsolida = parametros_->CheckBoxConsolida;
    Ed_Fecha_Cierre = parametros_->Ed_Fecha_Cierre;
    edEmisor = parametros_->edEmisor;
    edInstrumento = parametros_->edInstrumento;
    edSerie = parametros_->edSerie;
    edNemotecnico = parametros_->edNemotecnico;
    edMoneda = parametros_->edMoneda;
    CheckBox_SoloMarcados = parametros_->CheckBox_SoloMarcados;
    BTN_Seleccionar = named(new QPushButton(QStringLiteral("&Seleccionar"), this), "BTN_Seleccionar");
    BTN_Seleccionar->setDefault(true);
    BTN_Copia_Marca =
        named(new QPushButton(QStringLiteral("Copia &Marca Anterior"), this), "BTN_Copia_Marca");
    BTN_Marca = named(new QPushButton(QStringLiteral("Aceptar"), this), "BTN_Marca");
    BTN_Cancela = named(new QPushButton(QStringLiteral("Cancelar"), this), "BTN_Cancela");
    CheckBox1 = named(new QCheckBox(QStringLiteral("Marcar / Desmarcar todo"), this), "CheckBox1");
    CheckBox2 =
        named(new QCheckBox(QStringLiteral("Marcar / Desmarcar incluye en detalle"), this), "CheckBox2");
    BitBtn2 = named(new QPushButton(QStringLiteral("Carga &Archivo CSV"), this), "BitBtn2");
    btnCC = named(new QPushButton(QStringLiteral("Salir"), this), "btnCC");
    EdReserva = totalField(this, "EdReserva");
    EdTotal = totalField(this, "EdTotal");
    ProgressBar1 = named(new QProgressBar(this), "ProgressBar1");
    ProgressBar1->setValue(0);
    // The bar moves while a page fills.
    seleccion_.rowLoaded = core::pacedRecords([this](int hechos, int total) {
        ProgressBar1->setMaximum(total);
        ProgressBar1->setValue(hechos);
        QCoreApplication::processEvents();
    });

    PageControl = named(new QTabWidget(this), "PageControl");
    for (AssetPage p : tsa::kAssetPages)
        agregaPagina(p);
    disponeVentana();
    connect(parametros_, &tsa::SelectionParameters::emisorTicked, this,
            [this] { BTN_Seleccionar->setEnabled(true); });
    connect(BTN_Seleccionar, &QPushButton::clicked, this, &TFrmSeleccionActivos::BTN_SeleccionarClick);
    connect(BTN_Copia_Marca, &QPushButton::clicked, this, &TFrmSeleccionActivos::BTN_Copia_MarcaClick);
    connect(CheckBox_SoloMarcados, &QCheckBox::toggled, this, &TFrmSeleccionActivos::BTN_SeleccionarClick);
    connect(BTN_Marca, &QPushButton::clicked, this, &TFrmSeleccionActivos::BTN_MarcaClick);
    connect(BTN_Cancela, &QPushButton::clicked, this, &TFrmSeleccionActivos::BTN_CancelaClick);
    connect(CheckBox1, &QCheckBox::clicked, this, &TFrmSeleccionActivos::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &TFrmSeleccionActivos::CheckBox2Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFrmSeleccionActivos::BitBtn2Click);
    connect(btnCC, &QPushButton::clicked, this, &QWidget::close);
    caption_ = QStringLiteral("Incluye OMD. (Proceso: ") + proceso() + QLatin1Char(')');
    setWindowTitle(caption_);
    PageControl->setCurrentIndex(0);
    bloquea(false);
    reservaTecnica();
    FormActivate();
}

// A page of the selection: its grid with its marking rules and export, and its total.
void TFrmSeleccionActivos::agregaPagina(AssetPage p) {
    static const char* const totales[] = {"EdTotal_RF", "EdTotal_Swap", "EdTotal_RV", "EdTotal_BRaiz",
                                          "EdTotal_OtrosFlujosAct"};
    static const char* const grillas[] = {"Grilla_Renta_Fija", "Grilla_Swap", "Grilla_Renta_Variable",
                                          "Grilla_BRaices", "wwDBGrid1"};
    static const char* const titulos[] = {"Renta Fija", "Swap", "Renta Variable", "Bienes Raices",
                                          "Otros Flujos de Activos"};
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
    Grillas[i]->setItemDelegate(new session::fields::NumberCellDelegate(Grillas[i]));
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
    EdTotales[i] = totalField(this, totales[i]);
    pie->addWidget(EdTotales[i]);
    lp->addLayout(pie);
    PageControl->addTab(pagina, QLatin1String(titulos[i]));
    connect(modelos_[i], &MarkedListModel::marksChanged, this, &TFrmSeleccionActivos::muestraTotales);
}

// Parameters, filters and actions above the pages; marks, load and totals below.
void TFrmSeleccionActivos::disponeVentana() {
    auto* parametros = parametros_->parametros;
    parametros->addWidget(new QLabel(QStringLiteral("Reserva Técnica"), this), 2, 0);
    parametros->addWidget(EdReserva, 2, 1);
    auto* filtros = parametros_->filtros;
    auto* botones = new QVBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{BTN_Seleccionar, BTN_Copia_Marca, CheckBox_SoloMarcados, btnCC})
        botones->addWidget(w);
    auto* arriba = new QHBoxLayout;
    arriba->addLayout(parametros);
    arriba->addLayout(filtros);
    arriba->addLayout(botones);
    auto* abajo = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBox1, CheckBox2, BitBtn2, ProgressBar1})
        abajo->addWidget(w);
    abajo->addStretch();
    abajo->addWidget(new QLabel(QStringLiteral("Total Seleccionado"), this));
    abajo->addWidget(EdTotal);
    abajo->addWidget(BTN_Marca);
    abajo->addWidget(BTN_Cancela);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(arriba);
    raiz->addWidget(PageControl, 1);
    raiz->addLayout(abajo);
}

QString TFrmSeleccionActivos::proceso() const {
    return tsa::SelectionParameters::proceso();
}

AssetPage TFrmSeleccionActivos::paginaActiva() const {
    return static_cast<AssetPage>(PageControl->currentIndex());
}

bool TFrmSeleccionActivos::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(e);
}

void TFrmSeleccionActivos::FormActivate() {
    // While a selection is shown its parameters stay as loaded.
    if (BTN_Seleccionar->isEnabled())
        parametros_->activate(false);
}

void TFrmSeleccionActivos::reservaTecnica() {
    try {
        core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
        q.prepare(
            QStringLiteral("SELECT RT_TSA FROM YQ_SUP_TSA_RESTECPAT WHERE Empresa = :e AND Periodo = :f"));
        q.bind(QStringLiteral(":e"), DM_Variables_Menu().sEmpresa_Usuario);
        q.bindDate(QStringLiteral(":f"), DM_Global_Var().dFechaCierreTSA);
        q.exec();
        if (!q.next())
            return;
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
    return parametros_->scope();
}

bool TFrmSeleccionActivos::validaParametros(bool fechaPrimero) {
    return parametros_->validate(windowTitle(), fechaPrimero);
}

void TFrmSeleccionActivos::cargaPaginas(TDateTime fechaMarcas) {
    // The pages' rows let the window's events through while they fill.
    const session::RunningForm running(*this);
    if (!running)
        return;
    tsa::AssetSelectionScope s = alcance();
    s.fechaMarcas = fechaMarcas;
    try {
        seleccion_.loadAll(s, core::ui());
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
    for (MarkedListModel* m : modelos_)
        m->refresh();
    ProgressBar1->setMaximum(100);
    ProgressBar1->setValue(0);
    bloquea(seleccion_.shown());
    muestraTotales();
}

void TFrmSeleccionActivos::BTN_SeleccionarClick() {
    if (!validaParametros(false))
        return;
    cargaPaginas(session::fields::dateOf(Ed_Fecha_Cierre).value_or(core::kNullDate));
}

void TFrmSeleccionActivos::BTN_Copia_MarcaClick() {
    if (!validaParametros(true))
        return;
    const TDateTime fecha = *session::fields::dateOf(Ed_Fecha_Cierre);
    TDateTime anterior = 0;
    try {
        if (tsa::AssetSelection::hasMarks(fecha, proceso()) &&
            !core::ui().question(windowTitle(),
                                 QStringLiteral("Existen Activos Seleccionados al ") +
                                     Ed_Fecha_Cierre->text() +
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
    BTN_Seleccionar->setEnabled(!shown);
    BTN_Copia_Marca->setEnabled(!shown);
    parametros_->lock(shown);
    BTN_Marca->setEnabled(shown);
    BTN_Cancela->setEnabled(shown);
}

void TFrmSeleccionActivos::muestraTotales() {
    for (AssetPage p : tsa::kAssetPages)
        EdTotales[static_cast<int>(p)]->setText(importe(seleccion_.total(p)));
    EdTotal->setText(importe(seleccion_.grandTotal()));
}

void TFrmSeleccionActivos::BTN_MarcaClick() {
    const auto progreso = [this](int hechos, int total) {
        ProgressBar1->setMaximum(total);
        ProgressBar1->setValue(hechos);
    };
    try {
        if (!seleccion_.save(alcance(), core::ui(), windowTitle(), progreso))
            return;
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
    for (MarkedListModel* m : modelos_)
        m->refresh();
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

void TFrmSeleccionActivos::exportaExcel(AssetPage pagina) {
    // The export lets the window's events through: the window stays until it ends.
    const session::RunningForm run(*this);
    if (!run)
        return;
    core::MemTable tabla = seleccion_.exportTable(pagina);
    reports::runShowingFailure(windowTitle(), [&] {
        RPreview().Genera_Excel_Table(tabla, tsa::AssetSelection::exportTitle(pagina));
    });
}

void TFrmSeleccionActivos::BitBtn2Click() {
    if (paginaActiva() == AssetPage::RentaFija)
        TFrmCargaIncluyeTSA::Carga_Incluye_TSA(QStringLiteral("Renta Fija"));
    if (paginaActiva() == AssetPage::RentaVariable)
        TFrmCargaIncluyeTSA::Carga_Incluye_TSA(QStringLiteral("Renta Variable"));
}
