#include "circular1835/b1/registers/TFrmCoberturaDerivados.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <memory>
#include <utility>

#include "circular1835/b1/MarkingSelection.h"
#include "circular1835/b1/registers/RegisterInputs.h"
#include "circular1835/b1/registers/TFrmDetalleCobertura.h"
#include "circular1835/b1/registers/TFrm_InformeCobertura.h"
#include "core/Strings.h"
#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "reports/preview/TFrmRPreview.h"
#include "reports/progress/MemTableModel.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Ayuda_Nemotecnicos.h"
#include "session/lookups/DM_Identidad_Direccion.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"
#include "session/startup/RunId.h"

namespace circular1835 {

namespace {

// Grid titles by field; '~' separates the title lines.
const char* const kFields[] = {"Empresa",         "Cartera_Ori",        "Folio_Interno_Ori", "Item_Omd_Ori",
                               "Emisor_Ori",      "Nemotecnico_Ori",    "Moneda_Instrum_Ori", "Cartera_Cob",
                               "Folio_Interno_Cob", "Item_Omd_Cob",     "Emisor_Cob",        "Nemotecnico_Cob",
                               "Moneda_Instrum_Cob", "Activo_Calce"};
const int kSizes[] = {10, 10, 15, 0, 10, 30, 15, 10, 15, 0, 10, 30, 15, 3};
const char* const kTitles[] = {"",
                               "Cartera~~(OMD Original)",
                               "Folio Interno~~(OMD Original)",
                               "Item~~(OMD Original)",
                               "Emisor~~(OMD Original)",
                               "Nemotecnico~~(OMD Original)",
                               "Moneda~Instrumento~(OMD Original)",
                               "Cartera~~(OMD Cobertura)",
                               "Folio Interno~~(OMD Cobertura)",
                               "Item~~(OMD Cobertura)",
                               "Emisor~~(OMD Cobertura)",
                               "Nemotecnico~~(OMD Cobertura)",
                               "Moneda~Instrumento~(OMD Cobertura)",
                               "Activo~Calce"};

QLineEdit* line(QWidget* parent, const char* name, int maxLength) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(maxLength);
    return e;
}

QCheckBox* check(QWidget* parent, const char* name, const QString& caption = {}) {
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

}  // namespace

class HedgeGridModel : public reports::MemTableModel {
  public:
    using reports::MemTableModel::MemTableModel;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 14)
            return QString::fromUtf8(kTitles[section]).replace(QLatin1Char('~'), QLatin1Char('\n'));
        return reports::MemTableModel::headerData(section, orientation, role);
    }
};

TFrmCoberturaDerivados::TFrmCoberturaDerivados(QWidget* parent) : QWidget(parent), T_Tmp_Cobertura(QStringLiteral("T_Tmp_Cobertura")) {
    setObjectName(QStringLiteral("FrmCoberturaDerivados"));
    setWindowTitle(QStringLiteral("Mantenedor de Operaciones Cubiertas por Derivados"));
    for (int i = 0; i < 14; ++i) {
        const bool item = kSizes[i] == 0;
        T_Tmp_Cobertura.addField(QString::fromLatin1(kFields[i]), item ? core::FieldType::Float : core::FieldType::String,
                                 kSizes[i]);
    }
    buildLayout();
    openLists();
}

void TFrmCoberturaDerivados::buildLayout() {
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filtros());

    BTN_Seleccion = namedButton(this, "BTN_Seleccion", QStringLiteral("&Selección"));
    BTN_Imprimir = namedButton(this, "BTN_Imprimir", QStringLiteral("&Informe"));
    BTN_Salir = namedButton(this, "BTN_Salir", QStringLiteral("Salir"));
    auto* bar = new QHBoxLayout;
    bar->addWidget(BTN_Seleccion);
    bar->addWidget(BTN_Imprimir);
    bar->addStretch();
    bar->addWidget(BTN_Salir);
    layout->addLayout(bar);

    Grid_Detalle = new QTableView(this);
    Grid_Detalle->setObjectName(QStringLiteral("Grid_Detalle"));
    model_ = new HedgeGridModel(T_Tmp_Cobertura, Grid_Detalle);
    Grid_Detalle->setModel(model_);
    Grid_Detalle->setColumnHidden(0, true);
    Grid_Detalle->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid_Detalle->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid_Detalle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid_Detalle->setContextMenuPolicy(Qt::ActionsContextMenu);
    Insertar1 = new QAction(QStringLiteral("Insertar"), Grid_Detalle);
    Insertar1->setObjectName(QStringLiteral("Insertar1"));
    Modificar1 = new QAction(QStringLiteral("Modificar"), Grid_Detalle);
    Modificar1->setObjectName(QStringLiteral("Modificar1"));
    Eliminar1 = new QAction(QStringLiteral("Eliminar"), Grid_Detalle);
    Eliminar1->setObjectName(QStringLiteral("Eliminar1"));
    Grid_Detalle->addActions({Insertar1, Modificar1, Eliminar1});
    layout->addWidget(Grid_Detalle, 1);

    conecta();
}

// The two groups of filters, of the original operation and of its hedge.
QHBoxLayout* TFrmCoberturaDerivados::filtros() {
    Cbo_Cartera_Ori = codeBox(this, QStringLiteral("Cbo_Cartera_Ori"), QStringLiteral("Carteras"), 10);
    CheckBoxConsolida_Ori = check(this, "CheckBoxConsolida_Ori", QStringLiteral("Consolida"));
    edFolio_Ori = line(this, "edFolio_Ori", 10);
    edItem_Ori = line(this, "edItem_Ori", 2);
    Chk_Folio_Ori = check(this, "Chk_Folio_Ori");
    Cbo_Emisor_Ori = line(this, "Cbo_Emisor_Ori", 10);
    Btn_Emisor_Ori = namedButton(this, "Btn_Emisor_Ori", QStringLiteral("..."));
    Chk_Emisor_Ori = check(this, "Chk_Emisor_Ori");
    edNemotecnico_Ori = line(this, "edNemotecnico_Ori", 10);
    Btn_Nemotecnico_Ori = namedButton(this, "Btn_Nemotecnico_Ori", QStringLiteral("..."));
    edNemotecnicoCHK_Ori = check(this, "edNemotecnicoCHK_Ori");
    Ed_Moneda_Ori = codeBox(this, QStringLiteral("Ed_Moneda_Ori"), QStringLiteral("Monedas"), 15);
    Chk_Moneda_Ori = check(this, "Chk_Moneda_Ori");

    Cbo_Cartera = codeBox(this, QStringLiteral("Cbo_Cartera"), QStringLiteral("Carteras"), 10);
    CheckBoxConsolida = check(this, "CheckBoxConsolida", QStringLiteral("Consolida"));
    CheckBoxConsolida->setVisible(false);
    edFolio = line(this, "edFolio", 10);
    edItem = line(this, "edItem", 2);
    Chk_Folio = check(this, "Chk_Folio");
    Cbo_Emisor = line(this, "Cbo_Emisor", 10);
    Btn_Emisor = namedButton(this, "Btn_Emisor", QStringLiteral("..."));
    Chk_Emisor = check(this, "Chk_Emisor");
    edNemotecnico = line(this, "edNemotecnico", 10);
    Btn_Nemotecnico = namedButton(this, "Btn_Nemotecnico", QStringLiteral("..."));
    edNemotecnicoCHK = check(this, "edNemotecnicoCHK");
    Ed_Moneda = codeBox(this, QStringLiteral("Ed_Moneda"), QStringLiteral("Monedas"), 15);
    Chk_Moneda = check(this, "Chk_Moneda");

    for (QLineEdit* item : {edItem_Ori, edItem}) item->setValidator(new QIntValidator(0, 99, item));

    auto* filters = new QHBoxLayout;
    auto group = [this, filters](const QString& title, QComboBox* cartera, QCheckBox* consolida, QLineEdit* folio,
                                 QLineEdit* item, QCheckBox* byFolio, QLineEdit* emisor, QPushButton* searchEmisor,
                                 QCheckBox* byEmisor, QLineEdit* nemo, QPushButton* searchNemo, QCheckBox* byNemo,
                                 QComboBox* moneda, QCheckBox* byMoneda) {
        auto* box = new QGroupBox(title, this);
        auto* grid = new QGridLayout(box);
        grid->addWidget(new QLabel(QStringLiteral("Cartera :"), box), 0, 0);
        grid->addWidget(cartera, 0, 1);
        grid->addWidget(consolida, 0, 2);
        grid->addWidget(new QLabel(QStringLiteral("Folio / Item :"), box), 1, 0);
        auto* folioItem = new QHBoxLayout;
        folioItem->addWidget(folio);
        folioItem->addWidget(item);
        grid->addLayout(folioItem, 1, 1);
        grid->addWidget(byFolio, 1, 2);
        grid->addWidget(new QLabel(QStringLiteral("Emisor :"), box), 2, 0);
        auto* em = new QHBoxLayout;
        em->addWidget(emisor);
        em->addWidget(searchEmisor);
        grid->addLayout(em, 2, 1);
        grid->addWidget(byEmisor, 2, 2);
        grid->addWidget(new QLabel(QStringLiteral("Nemotécnico :"), box), 3, 0);
        auto* ne = new QHBoxLayout;
        ne->addWidget(nemo);
        ne->addWidget(searchNemo);
        grid->addLayout(ne, 3, 1);
        grid->addWidget(byNemo, 3, 2);
        grid->addWidget(new QLabel(QStringLiteral("Moneda :"), box), 4, 0);
        grid->addWidget(moneda, 4, 1);
        grid->addWidget(byMoneda, 4, 2);
        filters->addWidget(box);
    };
    group(QStringLiteral("Filtros OMD Original"), Cbo_Cartera_Ori, CheckBoxConsolida_Ori, edFolio_Ori, edItem_Ori,
          Chk_Folio_Ori, Cbo_Emisor_Ori, Btn_Emisor_Ori, Chk_Emisor_Ori, edNemotecnico_Ori, Btn_Nemotecnico_Ori,
          edNemotecnicoCHK_Ori, Ed_Moneda_Ori, Chk_Moneda_Ori);
    group(QStringLiteral("Filtros OMD de Cobertura"), Cbo_Cartera, CheckBoxConsolida, edFolio, edItem, Chk_Folio,
          Cbo_Emisor, Btn_Emisor, Chk_Emisor, edNemotecnico, Btn_Nemotecnico, edNemotecnicoCHK, Ed_Moneda, Chk_Moneda);
    return filters;
}

void TFrmCoberturaDerivados::conecta() {
    // Changing a filter ticks its box.
    auto ticks = [this](QLineEdit* e, QCheckBox* c) { connect(e, &QLineEdit::textChanged, c, [c] { c->setChecked(true); }); };
    ticks(edFolio_Ori, Chk_Folio_Ori);
    ticks(edItem_Ori, Chk_Folio_Ori);
    ticks(Cbo_Emisor_Ori, Chk_Emisor_Ori);
    ticks(edNemotecnico_Ori, edNemotecnicoCHK_Ori);
    ticks(edFolio, Chk_Folio);
    ticks(edItem, Chk_Folio);
    ticks(Cbo_Emisor, Chk_Emisor);
    ticks(edNemotecnico, edNemotecnicoCHK);
    for (auto [box, tick] : {std::pair{Ed_Moneda_Ori, Chk_Moneda_Ori}, std::pair{Ed_Moneda, Chk_Moneda}}) {
        QCheckBox* c = tick;
        connect(box, &QComboBox::editTextChanged, c, [c] { c->setChecked(true); });
    }
    connect(CheckBoxConsolida_Ori, &QCheckBox::toggled, this, [this] { consolidaClick(CheckBoxConsolida_Ori, Cbo_Cartera_Ori); });
    connect(CheckBoxConsolida, &QCheckBox::toggled, this, [this] { consolidaClick(CheckBoxConsolida, Cbo_Cartera); });
    connect(Btn_Emisor_Ori, &QPushButton::clicked, this, [this] { searchIssuer(Cbo_Emisor_Ori); });
    connect(Btn_Emisor, &QPushButton::clicked, this, [this] { searchIssuer(Cbo_Emisor); });
    connect(Btn_Nemotecnico_Ori, &QPushButton::clicked, this, [this] { searchTicker(edNemotecnico_Ori); });
    connect(Btn_Nemotecnico, &QPushButton::clicked, this, [this] { searchTicker(edNemotecnico); });
    connect(BTN_Seleccion, &QPushButton::clicked, this, [this] { BTN_SeleccionClick(); });
    connect(BTN_Imprimir, &QPushButton::clicked, this, &TFrmCoberturaDerivados::BTN_ImprimirClick);
    connect(BTN_Salir, &QPushButton::clicked, this, &QWidget::close);
    connect(Insertar1, &QAction::triggered, this, &TFrmCoberturaDerivados::Insertar1Click);
    connect(Modificar1, &QAction::triggered, this, &TFrmCoberturaDerivados::Modificar1Click);
    connect(Eliminar1, &QAction::triggered, this, &TFrmCoberturaDerivados::Eliminar1Click);
    connect(Grid_Detalle, &QTableView::doubleClicked, this, &TFrmCoberturaDerivados::Modificar1Click);
}

void TFrmCoberturaDerivados::openLists() {
    try {
        session::reg::fillLookup(Ed_Moneda_Ori, QStringLiteral("SELECT Cod_Moneda FROM YQ_SYS_MONEDAS"
                                                               " WHERE Tipo_Moneda IN ('M', 'I') ORDER BY Cod_Moneda"));
        Ed_Moneda->addItems([this] {
            QStringList codes;
            for (int i = 0; i < Ed_Moneda_Ori->count(); ++i) codes << Ed_Moneda_Ori->itemText(i);
            return codes;
        }());
        // Without a consolidation level (told to the user) the portfolio lists stay empty.
        const QStringList carteras = profilePortfolios();
        session::reg::fillLookup(Cbo_Cartera_Ori, carteras);
        session::reg::fillLookup(Cbo_Cartera, carteras);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    for (QComboBox* box : {Cbo_Cartera_Ori, Cbo_Cartera, Ed_Moneda_Ori, Ed_Moneda}) {
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }
    for (QCheckBox* c : {Chk_Moneda_Ori, Chk_Moneda}) c->setChecked(false);
}

void TFrmCoberturaDerivados::consolidaClick(QCheckBox* box, QComboBox* cartera) {
    auto release = [cartera] {
        cartera->setEditText(QString());
        cartera->setEnabled(true);
    };
    if (!box->isChecked()) {
        release();
        return;
    }
    // Refused during a run, the tick is undone and the portfolio typed stays.
    if (!session::reg::mayWrite(box)) {
        const QSignalBlocker blocker(box);
        box->setChecked(false);
        return;
    }
    if (FrmConsolidaEmp::ParametrosEmpresas(DM_Variables_Menu().sperfil_usuario, DM_Variables_Menu().sEmpresa_Usuario)) {
        cartera->setEditText(QStringLiteral("CONSOLIDA"));
        cartera->setEnabled(false);
        return;
    }
    release();
    cartera->setFocus(Qt::OtherFocusReason);
    const QSignalBlocker blocker(box);
    box->setChecked(false);
}

void TFrmCoberturaDerivados::searchIssuer(QLineEdit* emisor) {
    QString table = QStringLiteral("YQ_SYS_ID_TIPO");
    if (DM_Variables_Menu().sDriver == QLatin1String("MSSQL") && !DM_Comun().pone_owner_MSSQL(table)) {
        DM_Comun().MensajeBox(QStringLiteral("Sistema"), QStringLiteral("Error en definición de tabla ") + table);
        return;
    }
    QList<QVariantList> rows;
    try {
        core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
        q.prepare(QStringLiteral("SELECT DISTINCT a.Codigo_Identidad, b.Razon_Social_Pat FROM YQ_SYS_ID_TIPO a, YQ_SYS_IDENTIDAD b"
                                 " WHERE a.Tipo_Empresa = 'EMI' AND b.Codigo_Identidad = a.Codigo_Identidad"
                                 " AND b.Juridico_Natural = 'J' ORDER BY a.Codigo_Identidad"));
        q.exec();
        while (q.next()) rows.append({q.asString(0).trimmed(), q.asString(1).trimmed()});
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return;
    }
    TFrmBusqueda dialog(this);
    dialog.setWindowTitle(QStringLiteral("Emisores"));
    dialog.setRows({QStringLiteral("Código"), QStringLiteral("Razón Social")}, rows);
    dialog.locate(emisor->text());
    if (session::execModal(dialog) != QDialog::Accepted) return;
    QString code = emisor->text();
    if (session::takeCode(dialog.chosenRow(), code)) emisor->setText(code);
}

void TFrmCoberturaDerivados::searchTicker(QLineEdit* nemotecnico) {
    QString ticker = nemotecnico->text();
    if (DM_Ayuda_Nemotecnicos().Ayuda_Nemotecnico(ticker, QString())) nemotecnico->setText(ticker);
}

std::optional<HedgeSideFilter> TFrmCoberturaDerivados::sideFilter(QComboBox* cartera, QCheckBox* consolida,
                                                                  QCheckBox* byFolio, QLineEdit* folio, QLineEdit* item,
                                                                  QCheckBox* byEmisor, QLineEdit* emisor,
                                                                  QCheckBox* byNemotecnico, QLineEdit* nemotecnico,
                                                                  QCheckBox* byMoneda, QComboBox* moneda) {
    HedgeSideFilter f;
    f.cartera = codeOf(cartera);
    f.consolida = consolida->isChecked();
    f.byFolio = byFolio->isChecked();
    if (f.byFolio) {
        // Folios are stored in number form: 00123 finds 123.
        f.folio = canonicalFolio(folio->text()).value_or(folio->text().trimmed());
        const std::optional<double> number = numberOrRefuse(item->text().trimmed(), windowTitle(), item);
        if (!number) return std::nullopt;
        f.item = *number;
    }
    f.byEmisor = byEmisor->isChecked();
    f.emisor = emisor->text().trimmed();
    f.byNemotecnico = byNemotecnico->isChecked();
    f.nemotecnico = nemotecnico->text().trimmed();
    f.byMoneda = byMoneda->isChecked();
    f.moneda = moneda->currentText().trimmed();
    return f;
}

bool TFrmCoberturaDerivados::BTN_SeleccionClick() {
    const std::optional<HedgeSideFilter> ori =
        sideFilter(Cbo_Cartera_Ori, CheckBoxConsolida_Ori, Chk_Folio_Ori, edFolio_Ori, edItem_Ori, Chk_Emisor_Ori,
                   Cbo_Emisor_Ori, edNemotecnicoCHK_Ori, edNemotecnico_Ori, Chk_Moneda_Ori, Ed_Moneda_Ori);
    if (!ori) return false;
    const std::optional<HedgeSideFilter> cob = sideFilter(Cbo_Cartera, CheckBoxConsolida, Chk_Folio, edFolio, edItem,
                                                          Chk_Emisor, Cbo_Emisor, edNemotecnicoCHK, edNemotecnico,
                                                          Chk_Moneda, Ed_Moneda);
    if (!cob) return false;
    QList<HedgePair> pairs;
    try {
        pairs = selectHedges(DM_Variables_Menu().sEmpresa_Usuario, {*ori, *cob}, session::RunId());
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return false;
    }
    T_Tmp_Cobertura.clear();
    for (const HedgePair& p : pairs) {
        T_Tmp_Cobertura.append();
        const QVariantList values{p.empresa,     p.ori.cartera, p.ori.folio,       p.ori.item,  p.ori.emisor,
                                  p.ori.nemotecnico, p.ori.moneda, p.cob.cartera, p.cob.folio, p.cob.item,
                                  p.cob.emisor,  p.cob.nemotecnico, p.cob.moneda,  p.activoCalce};
        for (int i = 0; i < 14; ++i) T_Tmp_Cobertura.field(QString::fromLatin1(kFields[i])).setValue(values[i]);
        T_Tmp_Cobertura.post();
    }
    T_Tmp_Cobertura.first();
    model_->refresh();
    if (model_->rowCount() > 0) Grid_Detalle->setCurrentIndex(model_->index(0, 1));
    return true;
}

std::optional<HedgePair> TFrmCoberturaDerivados::currentPair() const {
    const QModelIndex index = Grid_Detalle->currentIndex();
    if (!index.isValid() || index.row() >= T_Tmp_Cobertura.rowCount()) return std::nullopt;
    const int row = index.row();
    auto text = [&](const char* field) { return T_Tmp_Cobertura.at(row, QString::fromLatin1(field)).asString(); };
    auto number = [&](const char* field) { return T_Tmp_Cobertura.at(row, QString::fromLatin1(field)).asFloat(); };
    HedgePair p;
    p.empresa = text("Empresa");
    p.ori = {text("Cartera_Ori"), text("Folio_Interno_Ori"), number("Item_Omd_Ori"),
             text("Emisor_Ori"), text("Nemotecnico_Ori"), text("Moneda_Instrum_Ori")};
    p.cob = {text("Cartera_Cob"), text("Folio_Interno_Cob"), number("Item_Omd_Cob"),
             text("Emisor_Cob"), text("Nemotecnico_Cob"), text("Moneda_Instrum_Cob")};
    p.activoCalce = text("Activo_Calce");
    return p;
}

void TFrmCoberturaDerivados::editInDialog(const std::optional<HedgePair>& old) {
    auto dialog = std::make_unique<TFrmDetalleCobertura>(this);
    try {
        dialog->openLists();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return;
    }
    dialog->clearFields();
    if (old) dialog->showPair(*old);
    const bool accepted = session::execModal(*dialog) == QDialog::Accepted;
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    const std::optional<HedgePair> entered = accepted ? dialog->enteredPair(empresa) : std::nullopt;
    dialog.reset();
    if (!entered) {
        BTN_SeleccionClick();
        return;
    }
    // A database error ends the action where it stands.
    const bool saved = session::reg::saveAtomically([&](core::Database& db) {
        if (old) {
            HedgePair identity = *old;
            identity.empresa = empresa;
            replaceHedge(db, identity, *entered);
        } else {
            insertHedge(db, *entered);
        }
    });
    if (saved) BTN_SeleccionClick();
}

// The grid's menu and double click write: refused before the dialog or question while a run holds
// the session.
void TFrmCoberturaDerivados::Insertar1Click() {
    if (session::reg::mayWrite(this)) editInDialog(std::nullopt);
}

void TFrmCoberturaDerivados::Modificar1Click() {
    // Without a current row the dialog opens empty and its pair is simply added.
    if (session::reg::mayWrite(this)) editInDialog(currentPair().value_or(HedgePair{}));
}

void TFrmCoberturaDerivados::Eliminar1Click() {
    const std::optional<HedgePair> current = currentPair();
    if (!current || current->ori.cartera.isEmpty() || !session::reg::mayWrite(this)) return;
    if (!core::ui().question(windowTitle(), QStringLiteral("Esta Seguro de borrar el Registro?"), false)) return;
    HedgePair identity = *current;
    identity.empresa = DM_Variables_Menu().sEmpresa_Usuario;
    if (session::reg::saveAtomically([&](core::Database& db) { deleteHedge(db, identity); })) BTN_SeleccionClick();
}

void TFrmCoberturaDerivados::BTN_ImprimirClick() {
    try {
        TFrm_InformeCobertura report;
        bool found = false;
        DM_Identidad_Direccion().Leer_Identidad_Direccion(DM_Variables_Menu().sEmpresa_Usuario,
                                                          DM_Variables_Menu().fItem_Dir_Usuario, report.Label_Razon_Social,
                                                          report.Label_Direccion, report.Label_Ubicacion, found);
        TFrmRPreview preview(this);
        preview.Table_Excel.copyFrom(T_Tmp_Cobertura);
        preview.Table_Qry = 1;
        preview.ShowReport(report.prepareReport(T_Tmp_Cobertura));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

}  // namespace circular1835
