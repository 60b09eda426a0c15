#include "circular1835/b1/management/TFrmGestion_B1.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "circular1835/b1/management/TFrmInformeControl_B1.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "reports/progress/MemTableModel.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "session/dialogs/ModalDialog.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/lookups/DM_Carteras.h"
#include "session/register/RegisterChecks.h"
#include "session/startup/RunId.h"

namespace {

const QString kConsolidado = QStringLiteral(" Informe Consolidado");

struct Hourglass {
    Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QApplication::restoreOverrideCursor(); }
};

// The grid's columns: field, title ("~" starts its second line), decimals (-1: as read).
const struct {
    const char* field;
    const char* title;
    int decimals;
} kColumns[] = {
    {"Cartera", "Cartera", -1},
    {"Folio_interno", "Folio OMD", -1},
    {"Item_OMD", "Item", -1},
    {"Transaccion_txt", "Cód.~Ope.", -1},
    {"fecha_operacion", "Fecha ~Compra", -1},
    {"Rut_txt", "Rut~Emisor", -1},
    {"Dv_txt", "Dv", -1},
    {"Nemotecnico_txt", "Nemotécnico", -1},
    {"Emisor", "Emisor", -1},
    {"Instrumento_Equiv", "Instrumento~Equiv.", -1},
    {"Serie", "Serie", -1},
    {"Valor_Nominal", "Valor~Nominal", 0},
    {"Valor_Nominal_Vigente", "Valor Nominal~Vigente", 0},
    {"Prohibicion", "Prohibición", -1},
    {"Activo_Margen", "Activo Márgen", -1},
    {"Instrumento_Vencido", "Inst.~Vcto.", -1},
    {"Prepago_Rescate", "Prepago", -1},
    {"Fecha_Prepago", "Fecha~Prepago", -1},
    {"Fecha_Emision", "Fecha Emisión", -1},
    {"Fecha_Vencimiento", "F. Vcto.", -1},
    {"Tipo_Nominales", "Tipo~Nom.", -1},
    {"Tasa_Emision", "Tasa Emisión", -1},
    {"Moneda_Equiv", "Moneda~Inst.Equiv", -1},
    {"Valor_Pactado_MC", "Valor~Pactado MC", 0},
    {"Fecha_Vcto_Pacto", "Fecha~Vcto Pacto", -1},
    {"Tasa_Pacto", "Tasa~Pacto", -1},
    {"Moneda_Equiv_Pacto", "Moneda~Pacto Equiv", -1},
    {"Fecha_Primer_Dividendo", "Fecha 1er.~Dividendo", -1},
    {"Nro_Cuotas_Impagas", "Nro.Div.~Impagos", -1},
    {"Dividendo_Impago_UM", "Dividendo~Impago UM", 4},
    {"Dividendo_Impago_MC", "Dividendo~Impago MC", 0},
    {"Valor_Retasacion", "Valor~Retasación", 3},
    {"Por_Valor_Par_Cpa", "% Valor~Par", 4},
    {"Valor_Invertido_MC", "Valor~Invertido_MC", 0},
    {"Tasa_Mercado", "Tasa Mercado", 4},
    {"Valor_Pte_UM_Cpa", "Valor Pte~UM Cpa", 4},
    {"Valor_Pte_MC_Cpa", "Valor Pte~MC Cpa", 0},
    {"Provision_MC", "Provision MC", 0},
    {"Valor_Final_MC", "Valor~Final MC", 0},
};

}  // namespace

TFrmGestion_B1::TFrmGestion_B1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmGestion_B1"));
    setWindowTitle(QStringLiteral("Gestión Archivo B1 (1835)"));
    resize(783, 435);

    Combo_Cartera = new QComboBox(this);
    Combo_Cartera->setObjectName(QStringLiteral("Combo_Cartera"));
    Combo_Cartera->setEditable(true);
    Combo_Cartera->lineEdit()->setMaxLength(10);
    session::reg::keepUpperCase(Combo_Cartera->lineEdit());
    Chk_Carteras = new QCheckBox(QStringLiteral("Consolidación"), this);
    PanelMeses = new QWidget(this);
    EdFecha = new QLineEdit(PanelMeses);
    EdFecha->setObjectName(QStringLiteral("EdFecha"));
    session::fields::makeDate(EdFecha, QStringLiteral("Fecha Cierre"), QStringLiteral("! Debe Ingresar Periodo Válido !"));
    auto* fecha = new QHBoxLayout(PanelMeses);
    fecha->setContentsMargins(0, 0, 0, 0);
    fecha->addWidget(new QLabel(QStringLiteral("Fecha Cierre :"), PanelMeses));
    fecha->addWidget(EdFecha);
    // The issuer search looks at the issuers from the beginning.
    Filtros = new session::HoldingFilters(this, QStringLiteral("SELECT Cod_Moneda FROM YQ_SYS_MONEDAS ORDER BY Cod_Moneda"),
                                          [] { return core::EncodeDate(1980, 1, 1); });
    BTN_Seleccionar = new QPushButton(QStringLiteral("Ejecuta &Selección"), this);
    BTN_Seleccionar->setDefault(true);
    BotonInFormes = new QPushButton(QStringLiteral("&Informes"), this);
    BotonInFormes->setEnabled(false);
    BTN_Salir = new QPushButton(QStringLiteral("Salir"), this);
    DBGridDetalle = new QTableView(this);
    DBGridDetalle->setObjectName(QStringLiteral("DBGridDetalle"));
    // The grid shows its titles before the first selection.
    for (const auto& c : kColumns) rows_.addField(QString::fromLatin1(c.field), core::FieldType::String);
    model_ = new reports::MemTableModel(rows_, this);
    DBGridDetalle->setModel(model_);
    for (const auto& c : kColumns) model_->setColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.title), c.decimals);
    DBGridDetalle->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* parametros = new QGridLayout;
    parametros->addWidget(new QLabel(QStringLiteral("Cartera :"), this), 0, 0);
    parametros->addWidget(Combo_Cartera, 0, 1);
    parametros->addWidget(Chk_Carteras, 0, 2);
    parametros->addWidget(PanelMeses, 0, 3);
    auto* botones = new QVBoxLayout;
    botones->addWidget(BTN_Seleccionar);
    botones->addWidget(BotonInFormes);
    botones->addWidget(BTN_Salir);
    botones->addStretch();
    auto* arriba = new QHBoxLayout;
    auto* izquierda = new QVBoxLayout;
    izquierda->addLayout(parametros);
    izquierda->addLayout(Filtros->layout);
    arriba->addLayout(izquierda, 1);
    arriba->addLayout(botones);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(arriba);
    layout->addWidget(DBGridDetalle, 1);

    connect(Combo_Cartera, &QComboBox::activated, this, &TFrmGestion_B1::Combo_CarteraCloseUp);
    connect(Combo_Cartera->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (!Chk_Carteras->isChecked()) session::reg::lookupCode(Combo_Cartera, QString(), QStringLiteral("Carteras"));
    });
    connect(Chk_Carteras, &QCheckBox::clicked, this, &TFrmGestion_B1::Chk_CarterasClick);
    connect(BTN_Seleccionar, &QPushButton::clicked, this, &TFrmGestion_B1::BTN_SeleccionarClick);
    connect(BotonInFormes, &QPushButton::clicked, this, &TFrmGestion_B1::BotonInFormesClick);
    connect(BTN_Salir, &QPushButton::clicked, this, &QWidget::close);
}

void TFrmGestion_B1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shown_) return;
    shown_ = true;
    QStringList carteras;
    try {
        if (!circular1835::b1ManagementPortfolios(carteras)) return;
        EdFecha->setText(core::DateToStr(core::DateOf(DM_Comun().fecha_hora_Servidor())));
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        return;
    }
    Combo_Cartera->clear();
    Combo_Cartera->addItem(QString());
    Combo_Cartera->addItems(carteras);
    Combo_Cartera->setFocus();
}

void TFrmGestion_B1::Combo_CarteraCloseUp() {
    const QString cartera = Combo_Cartera->currentText().trimmed();
    if (cartera.isEmpty()) return;
    QString descripcion, cliente, moneda, prorrateo;
    bool found = false;
    try {
        DM_Carteras().Leer_Cartera(DM_Variables_Menu().sEmpresa_Usuario, cartera, descripcion, cliente, moneda, prorrateo,
                                   found);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        return;
    }
    if (!found) {
        core::ui().error(QStringLiteral("ERROR"), QStringLiteral("No se ha especificado Cartera válida"));
    } else if (moneda.trimmed().isEmpty()) {
        core::ui().error(QStringLiteral("ERROR"), QStringLiteral("Error en definición de Moneda para Cartera"));
    } else {
        PanelMeses->setEnabled(true);
        Filtros->setEnabled(true);
        BTN_Seleccionar->setEnabled(true);
    }
}

void TFrmGestion_B1::Chk_CarterasClick() {
    FrmConsolidaEmp::ConsolidaClick(Chk_Carteras, Combo_Cartera);
}

circular1835::B1ManagementSelection TFrmGestion_B1::seleccion() const {
    circular1835::B1ManagementSelection s;
    static_cast<session::HoldingFilterValues&>(s) = Filtros->values();
    s.empresa = DM_Variables_Menu().sEmpresa_Usuario;
    s.cartera = Combo_Cartera->currentText().trimmed();
    s.consolida = Chk_Carteras->isChecked();
    s.pid = session::RunId();
    s.fechaCierre = session::fields::dateOf(EdFecha).value_or(0);
    s.fechaTexto = EdFecha->text();
    return s;
}

void TFrmGestion_B1::BTN_SeleccionarClick() {
    if (Combo_Cartera->currentText().trimmed().isEmpty()) {
        core::ui().information(QStringLiteral(" Ingreso de Cartera"), QStringLiteral("! Debe Ingresar Cartera !"));
        Combo_Cartera->setFocus();
        return;
    }
    if (!session::fields::checkField(EdFecha, QStringLiteral(" Ingreso de Periodo"))) return;
    if (session::fields::dateOf(EdFecha).value_or(0) == 0) {
        core::ui().information(QStringLiteral(" Ingreso de Periodo"), QStringLiteral("! Debe Ingresar Periodo Válido !"));
        EdFecha->setFocus();
        return;
    }
    Hourglass busy;
    try {
        const bool chosen = circular1835::readB1Management(seleccion(), rows_);
        model_->refresh();
        for (const auto& c : kColumns)
            model_->setColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.title), c.decimals);
        for (int i = 0; i < rows_.fieldCount(); ++i) {
            const QString name = rows_.fieldName(i);
            bool shown = false;
            for (const auto& c : kColumns) shown = shown || name.compare(QLatin1String(c.field), Qt::CaseInsensitive) == 0;
            DBGridDetalle->setColumnHidden(i, !shown);
        }
        if (!chosen) {
            core::ui().information(kConsolidado, QStringLiteral("Faltan datos de Empresa, Cartera Para Informe Consolidado"));
            return;
        }
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        return;
    }
    BotonInFormes->setEnabled(true);
}

void TFrmGestion_B1::BotonInFormesClick() {
    TFrmInformeControl_B1 informes(this, this);
    session::execModal(informes);
}
