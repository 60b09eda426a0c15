#include "circular1835/b3_b4_b6/TfrmSeleccionB4Roles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

#include "circular1835/b1/MarkingSelection.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "session/fields/TypedField.h"
#include "session/lookups/DM_Ayuda_Nemotecnicos.h"
#include "session/register/RegisterChecks.h"
#include "session/startup/RunId.h"

using circular1835::RollCandidate;

namespace {

enum Column { Checked, Empresa, Rol, TipoInmueble, Destino, Uso, Instrumento, Folio, Item, Nemo, FechaCompra, Moneda, Count };

QLineEdit* upperEdit(int maxLength) {
    auto* edit = new QLineEdit;
    edit->setMaxLength(maxLength);
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        if (text != text.toUpper()) {
            const int cursor = edit->cursorPosition();
            edit->setText(text.toUpper());
            edit->setCursorPosition(cursor);
        }
    });
    return edit;
}

}  // namespace

TfrmSeleccionB4Roles::TfrmSeleccionB4Roles(circular1835::RollTable table, QWidget* parent)
    : QWidget(parent), seleccion_(table) {
    setWindowTitle(seleccion_.caption());
    resize(700, 400);

    Cbo_Cartera = new QComboBox;
    Cbo_Cartera->setObjectName(QStringLiteral("Cbo_Cartera"));
    Cbo_Cartera->setEditable(true);
    Cbo_Cartera->setInsertPolicy(QComboBox::NoInsert);
    Cbo_Cartera->lineEdit()->setMaxLength(10);
    connect(Cbo_Cartera->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& t) { Cbo_Cartera->lineEdit()->setText(t.toUpper()); });
    connect(Cbo_Cartera->lineEdit(), &QLineEdit::editingFinished, this, &TfrmSeleccionB4Roles::Cbo_CarteraNotInList);
    CheckBoxConsolida = new QCheckBox(QStringLiteral("Consolida"));
    CheckBoxConsolida->setObjectName(QStringLiteral("CheckBoxConsolida"));
    connect(CheckBoxConsolida, &QCheckBox::clicked, this, &TfrmSeleccionB4Roles::CheckBoxConsolidaClick);
    Ed_Fecha_Cierre = new QLineEdit;
    Ed_Fecha_Cierre->setObjectName(QStringLiteral("Ed_Fecha_Cierre"));
    Ed_Fecha_Cierre->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    session::fields::makeDate(Ed_Fecha_Cierre, QStringLiteral("Fecha Cierre"));

    edRol = upperEdit(11);
    edRol->setObjectName(QStringLiteral("edRol"));
    edRolCHK = new QCheckBox;
    edRolCHK->setObjectName(QStringLiteral("edRolCHK"));
    edFolio = upperEdit(10);
    edFolio->setObjectName(QStringLiteral("edFolio"));
    edItem = new QLineEdit;
    edItem->setObjectName(QStringLiteral("edItem"));
    edItem->setMaxLength(3);
    // A whole number: letters cannot be typed.
    edItem->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), edItem));
    edFolioCHK = new QCheckBox;
    edFolioCHK->setObjectName(QStringLiteral("edFolioCHK"));
    edNemotecnico = upperEdit(30);
    edNemotecnico->setObjectName(QStringLiteral("edNemotecnico"));
    edNemotecnicoBtn = new QPushButton(QStringLiteral("..."));
    edNemotecnicoBtn->setObjectName(QStringLiteral("edNemotecnicoBtn"));
    edNemotecnicoBtn->setFixedWidth(28);
    edNemotecnicoCHK = new QCheckBox;
    edNemotecnicoCHK->setObjectName(QStringLiteral("edNemotecnicoCHK"));
    connect(edRol, &QLineEdit::textEdited, edRolCHK, [this] { edRolCHK->setChecked(true); });
    connect(edFolio, &QLineEdit::textEdited, edFolioCHK, [this] { edFolioCHK->setChecked(true); });
    connect(edItem, &QLineEdit::textEdited, edFolioCHK, [this] { edFolioCHK->setChecked(true); });
    connect(edNemotecnico, &QLineEdit::textEdited, edNemotecnicoCHK, [this] { edNemotecnicoCHK->setChecked(true); });
    connect(edNemotecnicoBtn, &QPushButton::clicked, this, &TfrmSeleccionB4Roles::edNemotecnicoBtnClick);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Cartera :")), 0, 0);
    grid->addWidget(Cbo_Cartera, 0, 1);
    grid->addWidget(CheckBoxConsolida, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Fecha Cierre :")), 0, 3);
    grid->addWidget(Ed_Fecha_Cierre, 0, 4);
    grid->addWidget(new QLabel(QStringLiteral("ROL :")), 1, 0);
    grid->addWidget(edRol, 1, 1);
    grid->addWidget(edRolCHK, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Folio OMD :")), 2, 0);
    auto* folio = new QHBoxLayout;
    folio->addWidget(edFolio);
    folio->addWidget(new QLabel(QStringLiteral("-")));
    folio->addWidget(edItem);
    grid->addLayout(folio, 2, 1);
    grid->addWidget(edFolioCHK, 2, 2);
    grid->addWidget(new QLabel(QStringLiteral("Nemotécnico :")), 3, 0);
    auto* nemo = new QHBoxLayout;
    nemo->addWidget(edNemotecnico);
    nemo->addWidget(edNemotecnicoBtn);
    grid->addLayout(nemo, 3, 1);
    grid->addWidget(edNemotecnicoCHK, 3, 2);

    wwDBGrid1 = new QTableWidget(0, Count);
    wwDBGrid1->setObjectName(QStringLiteral("wwDBGrid1"));
    wwDBGrid1->setHorizontalHeaderLabels({QStringLiteral("Checked"), QStringLiteral("Empresa"), QStringLiteral("Rol"),
                                          QStringLiteral("Tipo Inmueble"), QStringLiteral("Destino"), QStringLiteral("Uso"),
                                          QStringLiteral("Instrumento"), QStringLiteral("Folio "), QStringLiteral("Item"),
                                          QStringLiteral("Nemotecnico"), QStringLiteral("Fecha Compra"),
                                          QStringLiteral("Moneda")});
    // Only the marks change.
    wwDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    wwDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(wwDBGrid1, &QTableWidget::cellChanged, this, &TfrmSeleccionB4Roles::cambioMarca);

    BTN_Seleccionar = new QPushButton(QStringLiteral("&Seleccionar"));
    BTN_Seleccionar->setObjectName(QStringLiteral("BTN_Seleccionar"));
    BTN_Seleccionar->setDefault(true);
    CheckBox1 = new QCheckBox(QStringLiteral("Chk"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    BTN_Marca = new QPushButton(QStringLiteral("Aceptar"));
    BTN_Marca->setObjectName(QStringLiteral("BTN_Marca"));
    BTN_Cancela = new QPushButton(QStringLiteral("Cancelar"));
    BTN_Cancela->setObjectName(QStringLiteral("BTN_Cancela"));
    BTN_Salir = new QPushButton(QStringLiteral("Salir"));
    BTN_Salir->setObjectName(QStringLiteral("BTN_Salir"));
    connect(BTN_Seleccionar, &QPushButton::clicked, this, &TfrmSeleccionB4Roles::BTN_SeleccionarClick);
    connect(CheckBox1, &QCheckBox::clicked, this, &TfrmSeleccionB4Roles::CheckBox1Click);
    connect(BTN_Marca, &QPushButton::clicked, this, &TfrmSeleccionB4Roles::BTN_MarcaClick);
    connect(BTN_Cancela, &QPushButton::clicked, this, &TfrmSeleccionB4Roles::BTN_CancelaClick);
    connect(BTN_Salir, &QPushButton::clicked, this, &QWidget::close);
    grid->addWidget(BTN_Seleccionar, 1, 4);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(CheckBox1);
    bottom->addStretch();
    bottom->addWidget(BTN_Marca);
    bottom->addWidget(BTN_Cancela);
    bottom->addWidget(BTN_Salir);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(wwDBGrid1, 1);
    layout->addLayout(bottom);

    cargaCarteras();
    modoMarcado(false);
}

void TfrmSeleccionB4Roles::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Cbo_Cartera->setFocus();
}

void TfrmSeleccionB4Roles::cargaCarteras() {
    Cbo_Cartera->addItems(circular1835::profilePortfolios());
    Cbo_Cartera->setCurrentIndex(-1);
    Cbo_Cartera->setEditText(QString());
}

circular1835::RollFilters TfrmSeleccionB4Roles::filtros() const {
    circular1835::RollFilters f;
    f.cartera = Cbo_Cartera->currentText().trimmed().toUpper();
    f.consolida = CheckBoxConsolida->isChecked();
    f.pid = session::RunId();
    f.fechaCierre = session::fields::dateOf(Ed_Fecha_Cierre).value_or(core::kNullDate);
    if (edRolCHK->isChecked()) f.rol = edRol->text();
    if (edFolioCHK->isChecked()) {
        f.folio = edFolio->text();
        f.item = edItem->text().toInt();  // digits only, 0 when empty
    }
    if (edNemotecnicoCHK->isChecked()) f.nemotecnico = edNemotecnico->text();
    return f;
}

// Marking: the portfolio, the date and the selection are locked, so the marks belong to the list.
void TfrmSeleccionB4Roles::modoMarcado(bool marking) {
    BTN_Seleccionar->setEnabled(!marking);
    Cbo_Cartera->setEnabled(!marking && !CheckBoxConsolida->isChecked());
    Ed_Fecha_Cierre->setEnabled(!marking);
    BTN_Marca->setEnabled(marking);
    BTN_Cancela->setEnabled(marking);
}

void TfrmSeleccionB4Roles::cargaLista() {
    loading_ = true;
    const auto& rows = seleccion_.candidatos();
    wwDBGrid1->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const RollCandidate& c = rows[size_t(r)];
        wwDBGrid1->setItem(r, Checked, circular1835::markCell(c.checked));
        const QString texts[] = {c.empresa,  c.rol,         c.tipoInmueble,         c.destino,
                                 c.uso,      c.tipoInstrumento, c.folioInterno, QString::number(c.itemOmd),
                                 c.nemotecnico, core::DateToStr(c.fechaCompra), c.monedaBraiz};
        for (int col = Empresa; col < Count; ++col) wwDBGrid1->setItem(r, col, new QTableWidgetItem(texts[col - Empresa]));
    }
    if (!rows.empty()) wwDBGrid1->setCurrentCell(0, Checked);
    loading_ = false;
}

void TfrmSeleccionB4Roles::cambioMarca(int row, int column) {
    if (loading_ || column != Checked || row < 0 || row >= int(seleccion_.candidatos().size())) return;
    seleccion_.candidatos()[size_t(row)].checked = wwDBGrid1->item(row, Checked)->checkState() == Qt::Checked;
}

void TfrmSeleccionB4Roles::BTN_SeleccionarClick() {
    if (!session::fields::checkFields(this, windowTitle())) return;
    const circular1835::RollFilters f = filtros();
    bool found = false;
    try {
        found = seleccion_.seleccionar(f, core::ui());
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
    cargaLista();
    if (found) {
        modoMarcado(true);
    } else if (f.cartera.isEmpty()) {
        Cbo_Cartera->setFocus();
    } else if (f.fechaCierre == 0) {
        Ed_Fecha_Cierre->setFocus();
    }
}

void TfrmSeleccionB4Roles::CheckBox1Click() {
    seleccion_.marcarTodo(CheckBox1->isChecked());
    cargaLista();
}

void TfrmSeleccionB4Roles::BTN_MarcaClick() {
    if (circular1835::storeMarks(seleccion_, filtros().fechaCierre))
        BTN_CancelaClick();
}

void TfrmSeleccionB4Roles::BTN_CancelaClick() {
    seleccion_.cancelar();
    CheckBox1->setChecked(false);
    cargaLista();
    modoMarcado(false);
}

void TfrmSeleccionB4Roles::CheckBoxConsolidaClick() {
    // Refused during a run, the tick is undone and the portfolio typed stays.
    if (CheckBoxConsolida->isChecked() && !session::reg::mayWrite(CheckBoxConsolida)) {
        CheckBoxConsolida->setChecked(false);
        return;
    }
    if (CheckBoxConsolida->isChecked()) {
        bool ok = false;
        try {
            ok = FrmConsolidaEmp::ParametrosEmpresas(DM_Variables_Menu().sperfil_usuario,
                                                     DM_Variables_Menu().sEmpresa_Usuario);
        } catch (const core::DbError& e) {
            DM_Comun().ShowError(e);
        }
        if (ok) {
            Cbo_Cartera->setEditText(QStringLiteral("CONSOLIDA"));
            Cbo_Cartera->setEnabled(false);
            return;
        }
        CheckBoxConsolida->setChecked(false);
    }
    Cbo_Cartera->setEditText(QString());
    Cbo_Cartera->setEnabled(true);
    Cbo_Cartera->setFocus();
}

void TfrmSeleccionB4Roles::Cbo_CarteraNotInList() {
    const QString texto = Cbo_Cartera->currentText().trimmed();
    if (texto.isEmpty() || !Cbo_Cartera->isEnabled() || Cbo_Cartera->findText(texto) >= 0) return;
    core::ui().error(QStringLiteral("Carteras"), QStringLiteral("¡Código Incorrecto!"));
    Cbo_Cartera->setEditText(QString());
}

void TfrmSeleccionB4Roles::edNemotecnicoBtnClick() {
    QString nemotecnico = edNemotecnico->text();
    if (DM_Ayuda_Nemotecnicos().Ayuda_Nemotecnico(nemotecnico, QStringLiteral(" "))) {
        edNemotecnico->setText(nemotecnico);
        edNemotecnicoCHK->setChecked(true);
    }
}

TfrmSeleccionB4VAR::TfrmSeleccionB4VAR(QWidget* parent) : TfrmSeleccionB4Roles(circular1835::RollTable::Var, parent) {
    setObjectName(QStringLiteral("frmSeleccionB4VAR"));
}

TfrmSeleccionB4TSA::TfrmSeleccionB4TSA(QWidget* parent) : TfrmSeleccionB4Roles(circular1835::RollTable::Tsa, parent) {
    setObjectName(QStringLiteral("frmSeleccionB4TSA"));
}
