#include "circular1835/b1/TfrmSeleccionVAR.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "circular1835/b1/MarkingSelection.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "session/dmBaseDatos.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/shell/RunningForm.h"
#include "session/startup/RunId.h"
#include "core/QtUi.h"

using circular1835::B1VarSelection;
using circular1835::VarCandidate;

namespace {

enum Column { Checked, Folio, Item, Nemo, TasaCpa, VpCpa, TasaMdo, VpMdo, Empresa, Transaccion, ColumnCount };

std::optional<double> numberFilter(const QCheckBox* tick, const QLineEdit* edit) {
    if (!tick->isChecked()) {
        return std::nullopt;
    }
    // Read once the window's check has refused what is no number.
    return session::fields::numberOf(edit).value_or(0);
}

QString amountText(double value) {
    return QLocale(QLocale::Spanish, QLocale::Chile).toString(value, 'f', 2);
}

}  // namespace

TfrmSeleccionVAR::TfrmSeleccionVAR(QWidget* parent) : TfrmSeleccionVAR(circular1835::b1VarKind(), parent) {}

TfrmSeleccionVAR::TfrmSeleccionVAR(const circular1835::VarSelectionKind& kind, QWidget* parent)
    : QWidget(parent), seleccion_(kind) {
    setObjectName(QStringLiteral("frmSeleccionVAR"));
    setWindowTitle(kind.caption);
    resize(716, 481);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(parametros());
    layout->addLayout(botones(&kind == &circular1835::b1VarKind()));
    grilla();
    layout->addWidget(Grilla, 1);
    layout->addLayout(totales());

    cargaCarteras();
    modoMarcado(false);
    muestraTotales();
}

// The portfolio, the date, the holding filters and the ranges of term and rates.
QGroupBox* TfrmSeleccionVAR::parametros() {
    auto* params = new QGroupBox(QStringLiteral("PARAMETROS DE SELECCION"));
    auto* grid = new QGridLayout(params);
    Combo_Cartera = new QComboBox;
    Combo_Cartera->setEditable(true);
    Combo_Cartera->lineEdit()->setMaxLength(10);
    CheckBoxConsolida = new QCheckBox(QStringLiteral("Consolida"));
    Fecha_Cierre = new QLineEdit;
    session::fields::makeDate(Fecha_Cierre, QStringLiteral("Fecha Cierre"));
    Filtros = new session::HoldingFilters(
        this,
        QStringLiteral("SELECT Cod_Moneda FROM YQ_SYS_MONEDAS WHERE Tipo_Moneda IS NULL OR Tipo_Moneda <> 'T' ORDER BY Cod_Moneda"),
        [this] { return filtros().fechaCierre; });

    int row = 0;
    grid->addWidget(new QLabel(QStringLiteral("Cartera :")), row, 0);
    grid->addWidget(Combo_Cartera, row, 1);
    grid->addWidget(CheckBoxConsolida, row, 2);
    grid->addWidget(new QLabel(QStringLiteral("Fecha Cierre :")), row, 3);
    grid->addWidget(Fecha_Cierre, row, 4);
    grid->addLayout(Filtros->layout, 1, 0, 5, 3);
    auto numberEdit = [](const QString& mask) {
        auto* e = new QLineEdit;
        e->setPlaceholderText(mask);
        return e;
    };
    PlazoMayor = numberEdit(QStringLiteral("#,###.##"));
    PlazoMenor = numberEdit(QStringLiteral("#,###.##"));
    TasaEmiMayor = numberEdit(QStringLiteral("###.####"));
    TasaEmiMenor = numberEdit(QStringLiteral("###.####"));
    TasaCpaMayor = numberEdit(QStringLiteral("###.####"));
    TasaCpaMenor = numberEdit(QStringLiteral("###.####"));
    for (const auto& [number, label] :
         {std::pair{PlazoMayor, "Plazo Mayor que"}, {PlazoMenor, "Plazo Menor que"}, {TasaEmiMayor, "Tasa Emisión Mayor que"},
          {TasaEmiMenor, "Tasa Emisión Menor que"}, {TasaCpaMayor, "Tasa Compra Mayor que"}, {TasaCpaMenor, "Tasa Compra Menor que"}})
        session::fields::makeNumber(number, QString::fromUtf8(label));
    ChkPlazoMayor = new QCheckBox(QStringLiteral("Mayor que"));
    ChkPlazoMenor = new QCheckBox(QStringLiteral("Menor que"));
    ChkTasaEmiMayor = new QCheckBox(QStringLiteral("Mayor que"));
    ChkTasaEmiMenor = new QCheckBox(QStringLiteral("Menor que"));
    ChkTasaCpaMayor = new QCheckBox(QStringLiteral("Mayor que"));
    ChkTasaCpaMenor = new QCheckBox(QStringLiteral("Menor que"));
    const std::tuple<const char*, QCheckBox*, QLineEdit*, QCheckBox*, QLineEdit*> ranges[] = {
        {"Plazo al Vencimiento", ChkPlazoMayor, PlazoMayor, ChkPlazoMenor, PlazoMenor},
        {"Tasa Emisión", ChkTasaEmiMayor, TasaEmiMayor, ChkTasaEmiMenor, TasaEmiMenor},
        {"Tasa Compra", ChkTasaCpaMayor, TasaCpaMayor, ChkTasaCpaMenor, TasaCpaMenor}};
    int rangeRow = 0;
    for (const auto& [label, tickMayor, mayor, tickMenor, menor] : ranges) {
        ++rangeRow;
        auto* box = new QGroupBox(QString::fromUtf8(label));
        auto* h = new QHBoxLayout(box);
        h->addWidget(tickMayor);
        h->addWidget(mayor);
        h->addWidget(tickMenor);
        h->addWidget(menor);
        grid->addWidget(box, rangeRow, 3, 1, 2);
        for (auto [tick, edit] : {std::pair{tickMayor, mayor}, std::pair{tickMenor, menor}}) {
            connect(edit, &QLineEdit::textEdited, tick, [tick = tick] { tick->setChecked(true); });
        }
    }
    connect(Combo_Cartera->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (!CheckBoxConsolida->isChecked()) {
            session::reg::lookupCode(Combo_Cartera, QString(), QStringLiteral("Carteras"));
        }
    });
    connect(Filtros->edEmisorCHK, &QCheckBox::clicked, this, [this] { BTN_Seleccionar->setEnabled(true); });
    return params;
}

void TfrmSeleccionVAR::grilla() {
    Grilla = new QTableWidget(0, ColumnCount);
    Grilla->setHorizontalHeaderLabels({QStringLiteral("Checked"), QStringLiteral("Folio"), QStringLiteral("Item"),
                                       QStringLiteral("Nemotecnico"), QStringLiteral("Tasa Compra"),
                                       QStringLiteral("Valor Pte. Compra"), QStringLiteral("Tasa Mercado"),
                                       QStringLiteral("Valor Pte. Mercado"), QStringLiteral("Empresa"),
                                       QStringLiteral("Transaccion")});
    Grilla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grilla->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(Grilla, &QTableWidget::cellChanged, this, &TfrmSeleccionVAR::cambioMarca);
}

// "&Excel" only for file B1's selection.
QHBoxLayout* TfrmSeleccionVAR::botones(bool conExcel) {
    BTN_Seleccionar = new QPushButton(QStringLiteral("&Seleccionar"));
    BTN_Auto = new QPushButton(QStringLiteral("&Marca Automatica"));
    BTN_Excel = new QPushButton(QStringLiteral("&Excel"));
    BTN_Marca = new QPushButton(QStringLiteral("Aceptar"));
    BTN_Cancela = new QPushButton(QStringLiteral("Cancelar"));
    BTN_Salir = new QPushButton(QStringLiteral("Salir"));
    CheckBox1 = new QCheckBox(QStringLiteral("Marcar Todo"));
    connect(BTN_Seleccionar, &QPushButton::clicked, this, &TfrmSeleccionVAR::BTN_SeleccionarClick);
    connect(BTN_Auto, &QPushButton::clicked, this, &TfrmSeleccionVAR::BTN_AutoClick);
    connect(BTN_Excel, &QPushButton::clicked, this, &TfrmSeleccionVAR::BTN_ExcelClick);
    connect(BTN_Marca, &QPushButton::clicked, this, &TfrmSeleccionVAR::BTN_MarcaClick);
    connect(BTN_Cancela, &QPushButton::clicked, this, &TfrmSeleccionVAR::BTN_CancelaClick);
    connect(BTN_Salir, &QPushButton::clicked, this, &QWidget::close);
    connect(CheckBox1, &QCheckBox::clicked, this, &TfrmSeleccionVAR::CheckBox1Click);
    connect(CheckBoxConsolida, &QCheckBox::clicked, this, &TfrmSeleccionVAR::CheckBoxConsolidaClick);

    auto* buttons = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{BTN_Seleccionar, BTN_Auto, BTN_Excel, CheckBox1, BTN_Marca,
                                                      BTN_Cancela, BTN_Salir}) {
        buttons->addWidget(w);
    }
    if (!conExcel)
        BTN_Excel->hide();
    return buttons;
}

QHBoxLayout* TfrmSeleccionVAR::totales() {
    TotalCompra = new QLineEdit;
    TotalMercado = new QLineEdit;
    for (QLineEdit* total : {TotalCompra, TotalMercado}) {
        total->setReadOnly(true);
        total->setAlignment(Qt::AlignRight);
    }
    auto* totals = new QHBoxLayout;
    totals->addWidget(new QLabel(QStringLiteral("Total Seleccionado")));
    totals->addWidget(new QLabel(QStringLiteral("Valor Pte. Compra")));
    totals->addWidget(TotalCompra);
    totals->addWidget(new QLabel(QStringLiteral("Valor Pte. Mercado")));
    totals->addWidget(TotalMercado);
    return totals;
}

void TfrmSeleccionVAR::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Combo_Cartera->setFocus();
}

void TfrmSeleccionVAR::cargaCarteras() {
    const QStringList carteras = circular1835::profilePortfolios();
    Combo_Cartera->clear();
    Combo_Cartera->addItem(QString());
    Combo_Cartera->addItems(carteras);
}

circular1835::VarSelectionFilters TfrmSeleccionVAR::filtros() const {
    circular1835::VarSelectionFilters f;
    f.cartera = Combo_Cartera->currentText().trimmed().toUpper();
    f.consolida = CheckBoxConsolida->isChecked();
    f.pid = session::RunId();
    TDateTime fecha = 0;
    f.fechaCierre = core::TryStrToDate(Fecha_Cierre->text(), fecha) ? fecha : 0;
    static_cast<session::HoldingFilterValues&>(f) = Filtros->values();
    f.plazoMayor = numberFilter(ChkPlazoMayor, PlazoMayor);
    f.plazoMenor = numberFilter(ChkPlazoMenor, PlazoMenor);
    f.tasaEmisionMayor = numberFilter(ChkTasaEmiMayor, TasaEmiMayor);
    f.tasaEmisionMenor = numberFilter(ChkTasaEmiMenor, TasaEmiMenor);
    f.tasaCompraMayor = numberFilter(ChkTasaCpaMayor, TasaCpaMayor);
    f.tasaCompraMenor = numberFilter(ChkTasaCpaMenor, TasaCpaMenor);
    return f;
}

void TfrmSeleccionVAR::modoMarcado(bool marking) {
    for (QWidget* w : std::initializer_list<QWidget*>{BTN_Seleccionar, BTN_Auto, Combo_Cartera, Fecha_Cierre}) {
        w->setEnabled(!marking);
    }
    Filtros->setEnabled(!marking);
    BTN_Marca->setEnabled(marking);
    BTN_Cancela->setEnabled(marking);
}

void TfrmSeleccionVAR::cargaLista() {
    loading_ = true;
    const auto& rows = seleccion_.candidatos();
    Grilla->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const VarCandidate& v = rows[size_t(r)];
        Grilla->setItem(r, Checked, circular1835::markCell(v.checked));
        const QString texts[] = {v.folioInterno,
                                 QString::number(v.itemOmd),
                                 v.nemotecnico,
                                 QString::number(v.tasaCompra, 'f', 4),
                                 amountText(v.valorPteMcCpa),
                                 QString::number(v.tasaMercadoMdo, 'f', 4),
                                 amountText(v.valorPteMcMdo),
                                 v.empresa,
                                 v.transaccion};
        for (int c = Folio; c < ColumnCount; ++c) {
            Grilla->setItem(r, c, new QTableWidgetItem(texts[c - Folio]));
        }
    }
    loading_ = false;
}

void TfrmSeleccionVAR::muestraTotales() {
    const circular1835::VarTotals t = seleccion_.totales();
    TotalCompra->setText(amountText(t.valorPteCompra));
    TotalMercado->setText(amountText(t.valorPteMercado));
}

void TfrmSeleccionVAR::cambioMarca(int row, int column) {
    if (loading_ || column != Checked || row < 0 || row >= int(seleccion_.candidatos().size())) {
        return;
    }
    seleccion_.candidatos()[size_t(row)].checked = Grilla->item(row, Checked)->checkState() == Qt::Checked;
    muestraTotales();
}

void TfrmSeleccionVAR::BTN_SeleccionarClick() {
    if (!session::fields::checkFields(this, windowTitle())) return;
    const auto f = filtros();
    try {
        const bool found = seleccion_.seleccionar(f, core::ui());
        cargaLista();
        muestraTotales();
        if (found) {
            modoMarcado(true);
        } else if (f.cartera.isEmpty()) {
            Combo_Cartera->setFocus();
        } else if (f.fechaCierre == 0) {
            Fecha_Cierre->setFocus();
        }
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}

void TfrmSeleccionVAR::CheckBox1Click() {
    seleccion_.marcarTodo(CheckBox1->isChecked());
    cargaLista();
    muestraTotales();
}

void TfrmSeleccionVAR::BTN_MarcaClick() {
    if (circular1835::storeMarks(seleccion_, filtros().fechaCierre))
        BTN_CancelaClick();
}

void TfrmSeleccionVAR::BTN_CancelaClick() {
    seleccion_.cancelar();
    CheckBox1->setChecked(false);
    cargaLista();
    muestraTotales();
    modoMarcado(false);
}

void TfrmSeleccionVAR::CheckBoxConsolidaClick() {
    FrmConsolidaEmp::ConsolidaClick(CheckBoxConsolida, Combo_Cartera);
    if (!CheckBoxConsolida->isChecked()) Combo_Cartera->setFocus();
}
void TfrmSeleccionVAR::BTN_AutoClick() {
    const auto f = filtros();
    if (f.fechaCierre == 0) {
        core::ui().error(seleccion_.kind().caption, QStringLiteral("Debe Ingresar Fecha Cierre "));
        Fecha_Cierre->setFocus();
        return;
    }
    const QString path = core::ui().openFileName(QStringLiteral("Seleccion  Archivo para Marca Automatica"), QString(),
                                                 QStringLiteral("Archivo Plano (TXT) (*.txt)"));
    if (path.isEmpty()) {
        return;
    }
    try {
        // The lines that could not be stored are listed whether the marks were replaced or not.
        B1VarSelection::marcaAutomatica(path, DM_Variables_Menu().sEmpresa_Usuario, f.fechaCierre,
                                        erroresMarca_, core::ui(), seleccion_.kind());
        muestraErroresMarca();
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}

void TfrmSeleccionVAR::muestraErroresMarca() {
    if (erroresMarca_.empty() || !isVisible()) {
        return;
    }
    QDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Errores Marca Automatica"));
    auto* table = new QTableWidget(int(erroresMarca_.size()), 3, &dialog);
    table->setHorizontalHeaderLabels({QStringLiteral("Línea"), QStringLiteral("Texto"), QStringLiteral("Error")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int r = 0; r < int(erroresMarca_.size()); ++r) {
        const auto& e = erroresMarca_[size_t(r)];
        table->setItem(r, 0, new QTableWidgetItem(QString::number(e.line)));
        table->setItem(r, 1, new QTableWidgetItem(e.text));
        table->setItem(r, 2, new QTableWidgetItem(e.error));
    }
    table->horizontalHeader()->setStretchLastSection(true);
    auto* close = new QPushButton(QStringLiteral("Cerrar"), &dialog);
    connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(table);
    layout->addWidget(close);
    dialog.resize(600, 300);
    if (core::refusedDuringRun())
        return;
    dialog.exec();
}

void TfrmSeleccionVAR::BTN_ExcelClick() {
    // The export lets the window's events through: the window stays until it ends.
    const session::RunningForm run(*this);
    if (!run)
        return;
    try {
        B1VarSelection::exportaExcel(filtros(), core::ui());
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    } catch (const std::exception& e) {
        core::ui().error(B1VarSelection::caption(), QString::fromLocal8Bit(e.what()));
    }
}
