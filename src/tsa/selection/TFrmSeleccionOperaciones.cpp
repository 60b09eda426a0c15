// unity-build: separate (its file-local names repeat those of a file beside it)
#include "tsa/selection/TFrmSeleccionOperaciones.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Strings.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "tsa/selection/MarkedListModel.h"
#include "tsa/selection/SelectionParameters.h"
#include "tsa/selection/TFrmCargaIncluyeTSA.h"

using tsa::MarkedListModel;
using tsa::named;
using tsa::OperationListKind;

namespace {

QString importe(double v) {
    return core::FormatFixedThousands(v, 2, u',', u'.');
}

// The grid's columns: an inclusion list shows the detail mark.
QList<MarkedListModel::Column> columnasDe(bool incluye) {
    QList<MarkedListModel::Column> columnas;
    if (incluye)
        columnas = {{"Folio_Interno", "Folio", -1},
                    {"Checked", "Checked", -1},
                    {"Detalle", "Inc. Detalle", -1},
                    {"Item_Omd", "Item", 0}};
    else
        columnas = {{"Checked", "Checked", -1}, {"Folio_Interno", "FOLIO", -1}, {"Item_Omd", "ITEM", 0}};
    columnas += QList<MarkedListModel::Column>{{"Nemotecnico", "Nemotecnico", -1},
                                               {"Tasa_Compra", "Tasa Compra", 2},
                                               {"Valor_Pte_Mc_Cpa", "Valor Pte. Compra", 2},
                                               {"Tasa_Mercado_Mdo", "Tasa Mercado", 2},
                                               {"Valor_Pte_Mc_Mdo", "Valor Pte. Mercado", 2}};
    return columnas;
}

}  // namespace

TFrmSeleccionOperaciones::TFrmSeleccionOperaciones(OperationListKind kind, QWidget* parent)
    : QWidget(parent), lista_(kind) {
    const bool incluye = kind == OperationListKind::Incluye;
    const QString titulo = incluye ? QStringLiteral("Incluye OMD.") : QStringLiteral("Excluye OMD.");
    setWindowTitle(titulo + QStringLiteral(" (Proceso: ") + tsa::SelectionParameters::proceso() +
                   QLatin1Char(')'));
    parametros_ = new tsa::SelectionParameters(
        this, incluye ? QStringLiteral("Incluye OMD") : QStringLiteral("Excluye OMD"));
    Cbo_Cartera = parametros_->Cbo_Cartera;
    CheckBoxConsolida = parametros_->CheckBoxConsolida;
    CheckBoxConsolida->setVisible(incluye);
    Ed_Fecha_Cierre = parametros_->Ed_Fecha_Cierre;
    CheckBox_SoloMarcados = parametros_->CheckBox_SoloMarcados;
    CheckBox1 = named(new QCheckBox(QStringLiteral("Marcar / Desmarcar todo"), this), "CheckBox1");
    CheckBox2 =
        named(new QCheckBox(QStringLiteral("Marcar / Desmarcar incluye en detalle"), this), "CheckBox2");
    BTN_Seleccionar = named(new QPushButton(QStringLiteral("&Seleccionar"), this), "BTN_Seleccionar");
    BTN_Auto = named(new QPushButton(QStringLiteral("&Marca Automática "), this), "BTN_Auto");
    BitBtn2 = named(new QPushButton(QStringLiteral("Carga Archivo CSV"), this), "BitBtn2");
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBox2, BTN_Auto, BitBtn2})
        w->setVisible(incluye);
    BTN_Marca = named(new QPushButton(QStringLiteral("Aceptar"), this), "BTN_Marca");
    BTN_Cancela = named(new QPushButton(QStringLiteral("Cancelar"), this), "BTN_Cancela");
    btnCC = named(new QPushButton(QStringLiteral("Salir"), this), "btnCC");
    EdTotal = named(new QLineEdit(QStringLiteral("0"), this), "EdTotal");
    EdTotal2 = named(new QLineEdit(QStringLiteral("0"), this), "EdTotal2");
    for (QLineEdit* e : {EdTotal, EdTotal2}) {
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
    }
    Label16 = named(new QLabel(QStringLiteral("Total Seleccionado "), this), "Label16");
    ProgressBar1 = named(new QProgressBar(this), "ProgressBar1");
    ProgressBar1->setValue(0);

    creaGrilla(incluye);
    disponeVentana();
    connect(parametros_, &tsa::SelectionParameters::emisorTicked, this,
            [this] { BTN_Seleccionar->setEnabled(true); });
    connect(BTN_Seleccionar, &QPushButton::clicked, this, &TFrmSeleccionOperaciones::BTN_SeleccionarClick);
    connect(CheckBox_SoloMarcados, &QCheckBox::toggled, this, [this] {
        lista_.clear();
        modelo_->refresh();
        BTN_SeleccionarClick();
    });
    connect(BTN_Marca, &QPushButton::clicked, this, &TFrmSeleccionOperaciones::BTN_MarcaClick);
    connect(BTN_Cancela, &QPushButton::clicked, this, &TFrmSeleccionOperaciones::BTN_CancelaClick);
    connect(BTN_Auto, &QPushButton::clicked, this, &TFrmSeleccionOperaciones::BTN_AutoClick);
    connect(BitBtn2, &QPushButton::clicked, this,
            [] { TFrmCargaIncluyeTSA::Carga_Incluye_TSA(QStringLiteral("Renta Fija")); });
    connect(CheckBox1, &QCheckBox::clicked, this, &TFrmSeleccionOperaciones::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &TFrmSeleccionOperaciones::CheckBox2Click);
    connect(btnCC, &QPushButton::clicked, this, &QWidget::close);
    connect(modelo_, &MarkedListModel::marksChanged, this, &TFrmSeleccionOperaciones::muestraTotales);
    estado(false);
    FormActivate();
}

// The operations' grid: an inclusion list also marks the detail.
void TFrmSeleccionOperaciones::creaGrilla(bool incluye) {
    MarkedListModel::Rules reglas;
    reglas.checked = [this](int fila, bool marcada) { lista_.setChecked(fila, marcada); };
    if (incluye)
        reglas.detail = [this](int fila, bool detalle) { lista_.setDetail(fila, detalle); };
    modelo_ = new MarkedListModel(lista_.table(), columnasDe(incluye), reglas, this);
    wwDBGrid1 = named(new QTableView(this), "wwDBGrid1");
    wwDBGrid1->setModel(modelo_);
    wwDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    wwDBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    wwDBGrid1->verticalHeader()->hide();
}

void TFrmSeleccionOperaciones::disponeVentana() {
    auto* botones = new QVBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{BTN_Seleccionar, BTN_Auto, BitBtn2, CheckBox_SoloMarcados, btnCC})
        botones->addWidget(w);
    auto* arriba = new QHBoxLayout;
    auto* izquierda = new QVBoxLayout;
    izquierda->addLayout(parametros_->parametros);
    izquierda->addWidget(CheckBox1);
    izquierda->addWidget(CheckBox2);
    arriba->addLayout(izquierda);
    arriba->addLayout(parametros_->filtros);
    arriba->addLayout(botones);
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(Label16);
    abajo->addWidget(new QLabel(QStringLiteral("Valor Pte. Compra"), this));
    abajo->addWidget(EdTotal);
    abajo->addWidget(new QLabel(QStringLiteral("Valor Pte. Mercado"), this));
    abajo->addWidget(EdTotal2);
    abajo->addWidget(BTN_Marca);
    abajo->addWidget(BTN_Cancela);
    abajo->addWidget(ProgressBar1);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(arriba);
    raiz->addWidget(wwDBGrid1, 1);
    raiz->addLayout(abajo);
}

bool TFrmSeleccionOperaciones::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(e);
}

void TFrmSeleccionOperaciones::FormActivate() {
    if (BTN_Seleccionar->isEnabled())
        parametros_->activate(lista_.kind() == OperationListKind::Excluye);
}

void TFrmSeleccionOperaciones::status(const QString& texto) {
    Label16->setText(texto);
}

void TFrmSeleccionOperaciones::estado(bool cargada) {
    BTN_Seleccionar->setEnabled(!cargada);
    BTN_Auto->setEnabled(!cargada);
    parametros_->lock(cargada);
    modelo_->setMarksEditable(cargada);
    BTN_Marca->setEnabled(cargada);
    BTN_Cancela->setEnabled(cargada);
}

void TFrmSeleccionOperaciones::muestraTotales() {
    EdTotal->setText(importe(lista_.totalCompra()));
    EdTotal2->setText(importe(lista_.totalMercado()));
}

void TFrmSeleccionOperaciones::BTN_SeleccionarClick() {
    status(QStringLiteral("Validacion de Campos ..."));
    if (!parametros_->validate(windowTitle(), false)) {
        status(QStringLiteral("Total Seleccionado  ..."));
        return;
    }
    status(QStringLiteral("Seleccionando datos ..."));
    bool hay = false;
    try {
        hay = lista_.select(parametros_->scope(), core::ui());
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
    modelo_->refresh();
    muestraTotales();
    estado(hay);
    status(QStringLiteral("Total Seleccionado  ..."));
}

void TFrmSeleccionOperaciones::BTN_MarcaClick() {
    const auto progreso = [this](int hechos, int total) {
        ProgressBar1->setMaximum(total);
        ProgressBar1->setValue(hechos);
    };
    try {
        if (!lista_.save(parametros_->scope(), core::ui(), windowTitle(), progreso))
            return;
    } catch (const core::DbError& e) {
        // Nothing stored: the list stays for another try.
        DM_Comun().ShowError(e);
        ProgressBar1->setValue(0);
        return;
    }
    BTN_CancelaClick();
}

void TFrmSeleccionOperaciones::BTN_CancelaClick() {
    lista_.clear();
    modelo_->refresh();
    CheckBox1->setChecked(false);
    muestraTotales();
    ProgressBar1->setValue(0);
    estado(false);
}

void TFrmSeleccionOperaciones::CheckBox1Click() {
    lista_.markAll(CheckBox1->isChecked());
    modelo_->refresh();
    muestraTotales();
}

void TFrmSeleccionOperaciones::CheckBox2Click() {
    lista_.detailAll(CheckBox2->isChecked());
    modelo_->refresh();
}

void TFrmSeleccionOperaciones::BTN_AutoClick() {
    if (!parametros_->validate(windowTitle(), true)) {
        status(QStringLiteral("Total Seleccionado  ..."));
        return;
    }
    const QString archivo =
        core::ui().openFileName(QStringLiteral("Seleccion  Archivo para Marca Automatica"), QString(),
                                QStringLiteral("Archivo Plano (TXT) (*.txt)"));
    if (archivo.isEmpty())
        return;
    tsa::OperationList::marcaAutomatica(archivo, parametros_->scope(), windowTitle());
}

TFrm_SeleccionIncluye::TFrm_SeleccionIncluye(QWidget* parent)
    : TFrmSeleccionOperaciones(OperationListKind::Incluye, parent) {
    setObjectName(QStringLiteral("Frm_SeleccionIncluye"));
}

TFrm_SeleccionExcluye::TFrm_SeleccionExcluye(QWidget* parent)
    : TFrmSeleccionOperaciones(OperationListKind::Excluye, parent) {
    setObjectName(QStringLiteral("Frm_SeleccionExcluye"));
}
