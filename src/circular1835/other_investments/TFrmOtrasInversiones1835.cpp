#include "circular1835/other_investments/TFrmOtrasInversiones1835.h"

#include <QAction>
#include <algorithm>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>


#include "circular1835/other_investments/TfrmArchivoInversiones1835.h"
#include "circular1835/other_investments/TfrmOtrasInversionesDet1835.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "reports/progress/MemTableModel.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/fields/NumberText.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

namespace circular1835::other_investments {

namespace {

using State = session::reg::RecordEditor::State;

QPushButton* button(QWidget* parent, const char* name, const QString& text, const QString& hint) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    return b;
}

QString empresa() { return DM_Variables_Menu().sEmpresa_Usuario.trimmed(); }

}  // namespace

TFrmOtrasInversiones1835::TFrmOtrasInversiones1835(QWidget* parent)
    : QWidget(parent), TblOtrasInversiones1835(QStringLiteral("TblOtrasInversiones1835")) {
    setObjectName(QStringLiteral("FrmOtrasInversiones1835"));
    setWindowTitle(QStringLiteral("Mantención Otras Inversiones (1835)"));
    session::reg::defineFields(TblOtrasInversiones1835, detailColumns());

    using session::reg::lookupField;
    Combo_Cartera = lookupField(this, QStringLiteral("Combo_Cartera"), QStringLiteral("Cartera"), QStringLiteral("Carteras"));
    EdCodigoInversion = new QLineEdit(this);
    EdCodigoInversion->setObjectName(QStringLiteral("EdCodigoInversion"));
    EdCodigoInversion->setMaxLength(20);
    session::reg::keepUpperCase(EdCodigoInversion);
    BuscaProhibicionOmd = button(this, "BuscaProhibicionOmd", QStringLiteral("..."), QStringLiteral("Busca Folios"));
    Combo_TipoInversion = lookupField(this, QStringLiteral("Combo_TipoInversion"), QStringLiteral("Tipo Inversión"),
                                      QStringLiteral("Tipo Inversión"));
    edUnidad_Monetaria = lookupField(this, QStringLiteral("edUnidad_Monetaria"), QStringLiteral("Moneda"),
                                     QStringLiteral("Monedas"));
    EdItemOrden = new QLineEdit(this);
    EdItemOrden->setObjectName(QStringLiteral("EdItemOrden"));
    EdItemOrden->setMaxLength(10);
    session::fields::makeNumber(EdItemOrden, QStringLiteral("Item Orden"));
    EdCustodia = lookupField(this, QStringLiteral("EdCustodia"), QStringLiteral("Custodia"), QStringLiteral("Custodia"));

    wwDBGrid1 = new QTableView(this);
    wwDBGrid1->setObjectName(QStringLiteral("wwDBGrid1"));
    wwDBGrid1->setToolTip(QStringLiteral("Click Derecho Insertar, Modificar, Eliminar Detalle"));
    wwDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    wwDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    wwDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    model_ = new reports::MemTableModel(TblOtrasInversiones1835, this);
    const QHash<QString, QString> titulos{
        {"Fecha_Proceso", "Fecha ~Proceso"},
        {"Costo_Acumulado", "Costo~Acumulado"},
        {"Depreciacion_Acum", "Depreciación~Acumulada"},
        {"Provision_Voluntaria", "Provisión~ Voluntaria"},
        {"Valor_Final", "Valor Final"},
        {"Custodia_INV", "Custodia~Super"},
        {"Descripcion_Custodia", "Descripción~Custodia"},
        {"Susceptibles_de_Custodia", "Susceptibles~de Custodia"},
        {"METOD_CLASIF_VALORIZ_EEFF", "METODO~VALORIZACION"},
        {"MODELO_VALORACION", "MODELO~VALORACION"},
        {"MODELO_PROPIO_DETERIORO", "MODELO PROPIO~DETERIORO"},
        {"Fecha_Informe", "FEC.INFORME"},
        {"DESCRIPCION_ACTIVOS", "DESCRIPCION ACTIVOS"},
        {"CLASIF_RIESGO_PAIS", "C.RIESGO PAIS"},
        {"TIPO_ACTIVO", "TIPO ACTIVO"},
    };
    for (const session::reg::Column& c : detailColumns()) {
        const QString name = QLatin1String(c.name);
        const bool monto = name == QLatin1String("Costo_Acumulado") || name == QLatin1String("Depreciacion_Acum") ||
                           name == QLatin1String("Provision_Voluntaria") || name == QLatin1String("Valor_Final");
        model_->setColumn(name, titulos.value(name, name), monto ? 0 : -1);
    }
    wwDBGrid1->setModel(model_);
    Inserta1 = new QAction(QStringLiteral("Inserta"), wwDBGrid1);
    Inserta1->setObjectName(QStringLiteral("Inserta1"));
    Modifica1 = new QAction(QStringLiteral("Modifica"), wwDBGrid1);
    Modifica1->setObjectName(QStringLiteral("Modifica1"));
    Elimina1 = new QAction(QStringLiteral("Elimina"), wwDBGrid1);
    Elimina1->setObjectName(QStringLiteral("Elimina1"));
    wwDBGrid1->addActions({Inserta1, Modifica1, Elimina1});
    wwDBGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);

    BTN_Insertar = button(this, "BTN_Insertar", QStringLiteral("Insertar"), QStringLiteral("Insertar | Inserta nuevo registro en la tabla"));
    BTN_Modificar = button(this, "BTN_Modificar", QStringLiteral("Modificar"), QStringLiteral("Editar | Modifica Registro activo"));
    BTN_Confirmar = button(this, "BTN_Confirmar", QStringLiteral("Confirmar"), QStringLiteral("Confirnar | Confirma modificación realizada"));
    BTN_Cancelar = button(this, "BTN_Cancelar", QStringLiteral("Cancelar"), QStringLiteral("Cancelar | Cancela Modo Insertar o Editar"));
    BTN_Eliminar = button(this, "BTN_Eliminar", QStringLiteral("Eliminar"), QStringLiteral("Eliminar |Elimina Registros de la tabla"));
    BTN_Cargar = button(this, "BTN_Cargar", QStringLiteral("Cargar"), QStringLiteral("Cargar Datos desde un Archivo"));
    BTN_Salir = button(this, "BTN_Salir", QStringLiteral("Salir"), QString());

    auto* toolbar = new QHBoxLayout;
    for (QPushButton* b : {BTN_Insertar, BTN_Modificar, BTN_Confirmar, BTN_Cancelar, BTN_Eliminar, BTN_Cargar, BTN_Salir})
        toolbar->addWidget(b);
    toolbar->addStretch();
    auto* head = new QGridLayout;
    head->addWidget(new QLabel(QStringLiteral("Cartera"), this), 0, 0);
    head->addWidget(Combo_Cartera, 0, 1);
    head->addWidget(new QLabel(QStringLiteral("Código Inversión"), this), 0, 2);
    head->addWidget(EdCodigoInversion, 0, 3);
    head->addWidget(BuscaProhibicionOmd, 0, 4);
    head->addWidget(new QLabel(QStringLiteral("Tipo Inversión"), this), 1, 0);
    head->addWidget(Combo_TipoInversion, 1, 1);
    head->addWidget(new QLabel(QStringLiteral("Unidad Monetaria"), this), 1, 2);
    head->addWidget(edUnidad_Monetaria, 1, 3);
    head->addWidget(new QLabel(QStringLiteral("Item Orden"), this), 2, 0);
    head->addWidget(EdItemOrden, 2, 1);
    head->addWidget(new QLabel(QStringLiteral("Custodia"), this), 2, 2);
    head->addWidget(EdCustodia, 2, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(toolbar);
    layout->addLayout(head);
    layout->addWidget(wwDBGrid1);

    editor.show = [this](State s) { showState(s); };
    editor.clear = [this] { clearScreen(); };
    editor.validate = [this] { return valida_Datos(); };

    connect(BTN_Insertar, &QPushButton::clicked, this, &TFrmOtrasInversiones1835::BTN_InsertarClick);
    connect(BTN_Modificar, &QPushButton::clicked, this, &TFrmOtrasInversiones1835::BTN_ModificarClick);
    connect(BTN_Confirmar, &QPushButton::clicked, this, &TFrmOtrasInversiones1835::BTN_ConfirmarClick);
    connect(BTN_Cancelar, &QPushButton::clicked, this, &TFrmOtrasInversiones1835::BTN_CancelarClick);
    connect(BTN_Eliminar, &QPushButton::clicked, this, &TFrmOtrasInversiones1835::BTN_EliminarClick);
    connect(BTN_Cargar, &QPushButton::clicked, this, &TFrmOtrasInversiones1835::BTN_CargarClick);
    connect(BTN_Salir, &QPushButton::clicked, this, &QWidget::close);
    connect(BuscaProhibicionOmd, &QPushButton::clicked, this, &TFrmOtrasInversiones1835::BuscaProhibicionOmdClick);
    connect(Combo_TipoInversion->lineEdit(), &QLineEdit::editingFinished, this,
            &TFrmOtrasInversiones1835::Combo_TipoInversionExit);
    connect(Inserta1, &QAction::triggered, this, &TFrmOtrasInversiones1835::Inserta1Click);
    connect(Modifica1, &QAction::triggered, this, &TFrmOtrasInversiones1835::Modifica1Click);
    connect(Elimina1, &QAction::triggered, this, &TFrmOtrasInversiones1835::Elimina1Click);
    connect(wwDBGrid1, &QTableView::doubleClicked, this, [this] {
        if (Modifica1->isEnabled()) Modifica1Click();
    });

    try {
        using session::reg::fillLookup;
        fillLookup(Combo_Cartera, QStringLiteral("SELECT Cod_Cartera FROM YQ_FIN_CARTERAS WHERE Cod_Empresa = :empresa"
                                                 " ORDER BY Cod_Cartera"),
                   {{QStringLiteral(":empresa"), empresa()}});
        session::reg::fillGeneralCodes(Combo_TipoInversion, QStringLiteral("TIPINVER2"));
        fillLookup(edUnidad_Monetaria, QStringLiteral("SELECT COD_MONEDA FROM YQ_SYS_MONEDAS ORDER BY COD_MONEDA"));
        fillLookup(EdCustodia, QStringLiteral("SELECT a.Codigo_Identidad FROM YQ_SYS_ID_TIPO a JOIN YQ_SYS_IDENTIDAD b"
                                              " ON b.Codigo_Identidad = a.Codigo_Identidad"
                                              " WHERE a.TIPO_EMPRESA = 'CUSTODIA' ORDER BY a.Codigo_Identidad"));
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
    clearScreen();
    showState(State::Empty);
}

InvestmentKey TFrmOtrasInversiones1835::keyOnScreen() const {
    return InvestmentKey{empresa(),
                         Combo_Cartera->currentText().trimmed(),
                         EdCodigoInversion->text().trimmed(),
                         Combo_TipoInversion->currentText().trimmed(),
                         edUnidad_Monetaria->currentText().trimmed(),
                         EdCustodia->currentText().trimmed()};
}

// Idle: the head open and empty; a shown or saved investment: its head locked; a new one: the head
// open; an edited one: the head locked. The list is changed only in a new or edited investment.
void TFrmOtrasInversiones1835::showState(State s) {
    const bool open = s == State::Inserting || s == State::Editing;
    const bool headOpen = s == State::Empty || s == State::Inserting;
    for (QWidget* w : std::initializer_list<QWidget*>{Combo_Cartera, EdCodigoInversion, Combo_TipoInversion,
                                                      edUnidad_Monetaria, EdItemOrden, EdCustodia})
        w->setEnabled(headOpen);
    BuscaProhibicionOmd->setEnabled(!open);
    for (QAction* a : {Inserta1, Modifica1, Elimina1}) a->setEnabled(open);
    model_->refresh();
}

void TFrmOtrasInversiones1835::clearScreen() {
    for (QComboBox* c : {Combo_Cartera, Combo_TipoInversion, edUnidad_Monetaria, EdCustodia}) c->setEditText(QString());
    EdCodigoInversion->clear();
    EdItemOrden->setText(QStringLiteral("0"));
    TblOtrasInversiones1835.emptyDataSet();
    model_->refresh();
}

void TFrmOtrasInversiones1835::BTN_InsertarClick() { editor.beginInsert(); }

void TFrmOtrasInversiones1835::BTN_ModificarClick() {
    const InvestmentKey k = keyOnScreen();
    if (k.cartera.isEmpty() || k.codigo.isEmpty() || k.tipo.isEmpty() || k.moneda.isEmpty() || k.custodia.isEmpty())
        return;
    editor.beginEdit();
}

void TFrmOtrasInversiones1835::BTN_CancelarClick() { editor.cancel(); }

bool TFrmOtrasInversiones1835::valida_Datos() {
    using session::reg::refuse;
    const QString t = windowTitle();
    if (!session::fields::checkFields(this, t)) return false;
    const InvestmentKey k = keyOnScreen();
    if (k.cartera.isEmpty()) return refuse(t, QStringLiteral("¡Debe ingresar Cartera.!"), Combo_Cartera);
    if (k.codigo.isEmpty()) return refuse(t, QStringLiteral("¡Debe ingresar Código Inversión.!"), EdCodigoInversion);
    if (k.tipo.isEmpty()) return refuse(t, QStringLiteral("¡Debe ingresar Tipo de Inversión.!"), Combo_TipoInversion);
    if (k.moneda.isEmpty()) return refuse(t, QStringLiteral("¡Debe ingresar Unidad Monetaria.!"), edUnidad_Monetaria);
    if (session::fields::numberOf(EdItemOrden).value_or(0) == 0)
        return refuse(t, QStringLiteral("¡Debe ingresar Item Orden.!"), EdItemOrden);
    bool sinFecha = TblOtrasInversiones1835.isEmpty();
    for (int row : TblOtrasInversiones1835.rows())
        sinFecha |= TblOtrasInversiones1835.at(row, QStringLiteral("Fecha_Proceso")).asDate() == 0;
    if (sinFecha) return refuse(t, QStringLiteral("¡Debe ingresar Detalles de Inversión.!"), wwDBGrid1);
    return true;
}

// The investment, head and every date of its list, in place of the stored one. Its custody is
// derived at the latest date of the list.
bool TFrmOtrasInversiones1835::BTN_ConfirmarClick() {
    if (!editor.open()) return false;
    if (!valida_Datos()) return false;
    const InvestmentKey k = keyOnScreen();
    TDateTime ultima = 0;
    for (int row : TblOtrasInversiones1835.rows())
        ultima = std::max(ultima, TblOtrasInversiones1835.at(row, QStringLiteral("Fecha_Proceso")).asDate());
    Custody custodia;
    try {
        custodia = custodyOf(k.custodia, k.tipo, ultima);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        return false;
    }
    if (custodia.sinNombre)
        return session::reg::refuse(windowTitle(), QStringLiteral("No existe Razón Social Para Custodia ") + k.custodia);
    if (custodia.codigo.size() > 3)
        return session::reg::refuse(windowTitle(), QStringLiteral("Equivalencia mayor a tres caracteres Para Custodia ") +
                                                       k.custodia);
    const double item = session::fields::numberOf(EdItemOrden).value_or(0);
    const bool saved = editor.save(
        [&](core::Database& db) { replaceInvestment(db, k, item, TblOtrasInversiones1835, custodia); });
    if (saved) core::ui().information(windowTitle(), QStringLiteral(" Datos Grabados con Exito "));
    return saved;
}

void TFrmOtrasInversiones1835::BTN_CargarClick() {
    // The list on screen is not refreshed: the investment shown may be one the file replaced.
    TfrmArchivoInversiones1835 dialog(this);
    session::execModal(dialog);
}

bool TFrmOtrasInversiones1835::BTN_EliminarClick() {
    const InvestmentKey k = keyOnScreen();
    if (k.cartera.isEmpty() || k.codigo.isEmpty() || TblOtrasInversiones1835.isEmpty()) return false;
    const bool removed = editor.remove(windowTitle(), QStringLiteral("¿Confirma eliminación del registro?"),
                                       [&k](core::Database& db) { deleteInvestment(db, k); }, false,
                                       session::reg::RecordEditor::DeleteFrom::AnyState);
    return removed;
}

void TFrmOtrasInversiones1835::BuscaProhibicionOmdClick() {
    session::SearchQuery search;
    search.caption = QStringLiteral("Busca Inversiones");
    search.sql = QStringLiteral(
        "SELECT CARTERA AS \"CARTERA\", CODIGO_INVERSION AS \"CODIGO INVERSION\", EMPRESA AS \"EMPRESA\","
        " TIPO_INSTRUMENTO AS \"TIPO INSTRUMENTO\", TIPO_INVERSION AS \"TIPO INVERSION\", CUSTODIA AS \"CUSTODIA\","
        " UNIDAD_MONETARIA AS \"MONEDA\", ITEM_ORDEN FROM YQ_SUP_OTRASINV1835 WHERE EMPRESA = :empresa"
        " ORDER BY CARTERA, CODIGO_INVERSION");
    search.params = {{QStringLiteral(":empresa"), empresa()}};
    const std::optional<QVariantList> row = session::searchRow(search);
    if (row) {
        Combo_Cartera->setEditText(row->value(0).toString().trimmed());
        EdCodigoInversion->setText(row->value(1).toString().trimmed());
        Combo_TipoInversion->setEditText(row->value(4).toString().trimmed());
        EdCustodia->setEditText(row->value(5).toString().trimmed());
        edUnidad_Monetaria->setEditText(row->value(6).toString().trimmed());
        EdItemOrden->setText(session::fields::numberText(row->value(7).toDouble()));
        try {
            readDetails(keyOnScreen(), TblOtrasInversiones1835);
        } catch (const core::DbError& e) {
            DM_Comun().ShowError(e);
        }
    }
    if (!TblOtrasInversiones1835.isEmpty()) editor.browse();
    model_->refresh();
}

void TFrmOtrasInversiones1835::Combo_TipoInversionExit() {
    if (editor.state() != State::Inserting && editor.state() != State::Empty) return;
    const InvestmentKey k = keyOnScreen();
    if (k.tipo.isEmpty()) return;
    try {
        if (investmentExists(k)) {
            core::ui().error(windowTitle(), QStringLiteral("¡ Registro ya existe !"));
            Combo_TipoInversion->setEditText(QString());
            EdCodigoInversion->clear();
            EdItemOrden->setText(QStringLiteral("0"));
            return;
        }
        if (const std::optional<double> item = kindOrderItem(k.tipo)) EdItemOrden->setText(session::fields::numberText(*item));
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}

bool TFrmOtrasInversiones1835::editDetail(bool nuevo) {
    const InvestmentKey k = keyOnScreen();
    TfrmOtrasInversionesDet1835 dialog(k.tipo, TblOtrasInversiones1835, nuevo, this);
    if (!nuevo) dialog.showRow(TblOtrasInversiones1835);
    if (session::execModal(dialog) != QDialog::Accepted) return false;
    const TDateTime fecha = nuevo ? session::fields::dateOf(dialog.Fecha_Proceso).value_or(0)
                                  : TblOtrasInversiones1835.asDate(QStringLiteral("Fecha_Proceso"));
    Custody custodia;
    try {
        custodia = custodyOf(k.custodia, k.tipo, fecha);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        return false;
    }
    if (custodia.sinNombre) {
        return session::reg::refuse(dialog.windowTitle(), QStringLiteral("No existe Razón Social Para Custodia ") +
                                                              k.custodia);
    }
    if (nuevo) {
        TblOtrasInversiones1835.append();
    } else {
        TblOtrasInversiones1835.edit();
    }
    dialog.storeRow(TblOtrasInversiones1835);
    if (!nuevo) TblOtrasInversiones1835.setValue(QStringLiteral("Fecha_Proceso"), fecha);
    TblOtrasInversiones1835.setValue(QStringLiteral("Custodia"), k.custodia);
    TblOtrasInversiones1835.setValue(QStringLiteral("Custodia_INV"), custodia.codigo);
    TblOtrasInversiones1835.setValue(QStringLiteral("Descripcion_Custodia"), custodia.nombre);
    TblOtrasInversiones1835.post();
    model_->refresh();
    return true;
}

void TFrmOtrasInversiones1835::Inserta1Click() {
    const InvestmentKey k = keyOnScreen();
    if (!editor.open() || k.cartera.isEmpty() || k.codigo.isEmpty() || k.moneda.isEmpty() || k.tipo.isEmpty()) return;
    editDetail(true);
}

void TFrmOtrasInversiones1835::Modifica1Click() {
    const InvestmentKey k = keyOnScreen();
    if (!editor.open() || k.cartera.isEmpty() || k.codigo.isEmpty() || k.moneda.isEmpty() || k.tipo.isEmpty()) return;
    const QModelIndex current = wwDBGrid1->currentIndex();
    if (TblOtrasInversiones1835.isEmpty()) return;
    if (current.isValid()) TblOtrasInversiones1835.setRecNo(current.row() + 1);
    const QString custodia = TblOtrasInversiones1835.asString(QStringLiteral("Custodia")).trimmed();
    if (!custodia.isEmpty()) EdCustodia->setEditText(custodia);
    editDetail(false);
}

void TFrmOtrasInversiones1835::Elimina1Click() {
    const InvestmentKey k = keyOnScreen();
    if (!editor.open() || k.cartera.isEmpty() || k.codigo.isEmpty() || k.moneda.isEmpty() || k.tipo.isEmpty() ||
        k.custodia.isEmpty() || TblOtrasInversiones1835.isEmpty())
        return;
    if (!core::ui().question(windowTitle(), QStringLiteral("¿Confirma eliminación del registro?"), false)) return;
    const QModelIndex current = wwDBGrid1->currentIndex();
    if (current.isValid()) TblOtrasInversiones1835.setRecNo(current.row() + 1);
    TblOtrasInversiones1835.deleteRow();
    model_->refresh();
}

}  // namespace circular1835::other_investments
