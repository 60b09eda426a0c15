#include "circular1512/lists/HoldingListWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "circular1512/forms/BracketInputDialogs.h"
#include "circular1512/lists/HoldingListModel.h"
#include "core/PacedProgress.h"
#include "core/Progress.h"
#include "core/Strings.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Ayuda_Nemotecnicos.h"
#include "session/lookups/DM_Ayuda_Tipo_Empresas.h"
#include "session/register/RegisterChecks.h"
#include "session/startup/RunId.h"

namespace circular1512 {

namespace {

const QString kConsolida = QStringLiteral("CONSOLIDA");

QString formatTotal(double value) {
    return core::FormatFixedThousands(value, 2, u',', u'.');
}

QStringList readCodes(const QString& sql, const core::Params& params = {}) {
    QStringList codes;
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(sql);
    q.bindAll(params);
    q.exec();
    while (q.next()) {
        codes << q.asString(0);
    }
    return codes;
}

// The progress bar of the window as the work's progress.
class BarProgress : public core::Progress {
  public:
    explicit BarProgress(QProgressBar* bar) : bar_(bar) {}
    void start(const QString&, int total) override { bar_->setMaximum(total); }
    void setRecord(int done) override { bar_->setValue(done); }
    void setText(const QString&) override {}
    void setDays(TDateTime, TDateTime, TDateTime) override {}
    bool cancelled() const override { return false; }
    void cancel() override {}
    void finish() override {}

  private:
    QProgressBar* bar_;
};

QCheckBox* tick(QWidget* parent, const char* name) {
    auto* box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

}  // namespace

HoldingListWindow::HoldingListWindow(HoldingListKind kind, const QString& caption, const QString& opening,
                                     TDateTime fechaCierre, QWidget* parent)
    : QWidget(parent), list_(kind), caption_(caption), fechaCierre_(fechaCierre) {
    setWindowTitle(caption);
    HoldingList::defineWorkingTable(table_);
    table_.setName(kind == HoldingListKind::Exclusion ? QStringLiteral("T_Paradox")
                                                      : QStringLiteral("T_Paradox1"));
    buildWidgets();
    reset(false);
    // A portfolio the caller fixed is locked until the first list has been accepted or cancelled.
    loadLookups(opening);
    Ed_Fecha_Cierre->setText(fechaCierre_ == 0 ? QString() : core::DateToStr(fechaCierre_));
}

HoldingListWindow::~HoldingListWindow() = default;

void HoldingListWindow::buildWidgets() {
    auto named = [this](auto* widget, const char* name) {
        widget->setObjectName(QLatin1String(name));
        return widget;
    };
    Cbo_Cartera = named(new QComboBox(this), "Cbo_Cartera");
    Cbo_Cartera->setEditable(true);
    Cbo_Cartera->lineEdit()->setMaxLength(10);
    session::reg::keepUpperCase(Cbo_Cartera->lineEdit());
    Ed_Fecha_Cierre = named(new QLineEdit(this), "Ed_Fecha_Cierre");
    Ed_Fecha_Cierre->setReadOnly(true);
    CheckBox1 = named(new QCheckBox(QStringLiteral("Marcar / Desmarcar todo"), this), "CheckBox1");

    edEmisor = named(new QLineEdit(this), "edEmisor");
    edEmisor->setMaxLength(10);
    session::reg::keepUpperCase(edEmisor);
    edInstrumento = named(new QComboBox(this), "edInstrumento");
    edInstrumento->setEditable(true);
    edSerie = named(new QLineEdit(this), "edSerie");
    edNemotecnico = named(new QLineEdit(this), "edNemotecnico");
    edMoneda = named(new QComboBox(this), "edMoneda");
    edMoneda->setEditable(true);
    edEmisorCHK = tick(this, "edEmisorCHK");
    edInstrumentoCHK = tick(this, "edInstrumentoCHK");
    edSerieCHK = tick(this, "edSerieCHK");
    edNemotecnicoCHK = tick(this, "edNemotecnicoCHK");
    edMonedaCHK = tick(this, "edMonedaCHK");
    BTN_BuscaEmisor = named(new QToolButton(this), "BTN_BuscaEmisor");
    BTN_BuscaEmisor->setText(QStringLiteral("..."));
    BTN_BuscaNemotecnico = named(new QToolButton(this), "BTN_BuscaNemotecnico");
    BTN_BuscaNemotecnico->setText(QStringLiteral("..."));
    CheckBox_SoloMarcados =
        named(new QCheckBox(QStringLiteral("Solo Marcados"), this), "CheckBox_SoloMarcados");
    BTN_Seleccionar = named(new QPushButton(QStringLiteral("&Seleccionar"), this), "BTN_Seleccionar");
    BTN_Salir = named(new QPushButton(QStringLiteral("Salir"), this), "BTN_Salir");

    model_ = new HoldingListModel(table_, this);
    wwDBGrid1 = named(new QTableView(this), "wwDBGrid1");
    wwDBGrid1->setModel(model_);
    wwDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    wwDBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    wwDBGrid1->verticalHeader()->hide();

    Label16 = named(new QLabel(QStringLiteral("Total Seleccionado "), this), "Label16");
    EdTotal = named(new QLineEdit(this), "EdTotal");
    EdTotal->setReadOnly(true);
    EdTotal->setAlignment(Qt::AlignRight);
    EdTotal2 = named(new QLineEdit(this), "EdTotal2");
    EdTotal2->setReadOnly(true);
    EdTotal2->setAlignment(Qt::AlignRight);
    BTN_Marca = named(new QPushButton(QStringLiteral("Aceptar"), this), "BTN_Marca");
    BTN_Cancela = named(new QPushButton(QStringLiteral("Cancelar"), this), "BTN_Cancela");
    ProgressBar1 = named(new QProgressBar(this), "ProgressBar1");
    ProgressBar1->setValue(0);

    auto* parametros = new QGroupBox(QStringLiteral("PARAMETROS DE SELECCION"), this);
    auto* p = new QGridLayout(parametros);
    p->addWidget(new QLabel(QStringLiteral("Cartera :")), 0, 0);
    p->addWidget(Cbo_Cartera, 0, 1);
    p->addWidget(new QLabel(QStringLiteral("Fecha Cierre :")), 1, 0);
    p->addWidget(Ed_Fecha_Cierre, 1, 1);
    p->addWidget(CheckBox1, 2, 0, 1, 2);

    auto* filtros = new QGroupBox(this);
    auto* f = new QGridLayout(filtros);
    int row = 0;
    auto addFilter = [&](const QString& label, QWidget* field, QCheckBox* box, QToolButton* search) {
        f->addWidget(new QLabel(label), row, 0);
        f->addWidget(field, row, 1);
        if (search != nullptr) {
            f->addWidget(search, row, 2);
        }
        f->addWidget(box, row, 3);
        ++row;
    };
    addFilter(QStringLiteral("Emisor :"), edEmisor, edEmisorCHK, BTN_BuscaEmisor);
    addFilter(QStringLiteral("Instrumento :"), edInstrumento, edInstrumentoCHK, nullptr);
    addFilter(QStringLiteral("Serie :"), edSerie, edSerieCHK, nullptr);
    addFilter(QStringLiteral("Nemotécnico :"), edNemotecnico, edNemotecnicoCHK, BTN_BuscaNemotecnico);
    addFilter(QStringLiteral("Moneda :"), edMoneda, edMonedaCHK, nullptr);
    if (list_.kind() == HoldingListKind::Inclusion) {
        edFolio = named(new QLineEdit(QStringLiteral("0"), this), "edFolio");
        edFolio->setValidator(new QIntValidator(0, 999999999, edFolio));
        f->addWidget(new QLabel(QStringLiteral("Folio: ")), row, 0);
        f->addWidget(edFolio, row, 1);
        ++row;
    }
    f->addWidget(CheckBox_SoloMarcados, row, 0, 1, 2);
    auto* botones = new QHBoxLayout;
    botones->addWidget(BTN_Seleccionar);
    botones->addWidget(BTN_Salir);
    f->addLayout(botones, row + 1, 0, 1, 4);

    auto* top = new QHBoxLayout;
    top->addWidget(parametros);
    top->addWidget(filtros);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Label16);
    bottom->addWidget(new QLabel(QStringLiteral("Valor Pte. Compra")));
    bottom->addWidget(EdTotal);
    bottom->addWidget(new QLabel(QStringLiteral("Valor Pte. Mercado")));
    bottom->addWidget(EdTotal2);
    bottom->addWidget(BTN_Marca);
    bottom->addWidget(BTN_Cancela);
    bottom->addWidget(ProgressBar1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(top);
    outer->addWidget(wwDBGrid1);
    outer->addLayout(bottom);
    resize(760, 428);

    // Typing into a filter ticks its box; the user may untick it.
    connect(edEmisor, &QLineEdit::textEdited, edEmisorCHK, [this] { edEmisorCHK->setChecked(true); });
    connect(edInstrumento, &QComboBox::editTextChanged, this, [this] { edInstrumentoCHK->setChecked(true); });
    connect(edSerie, &QLineEdit::textEdited, this, [this] { edSerieCHK->setChecked(true); });
    connect(edNemotecnico, &QLineEdit::textEdited, this, [this] { edNemotecnicoCHK->setChecked(true); });
    connect(edMoneda, &QComboBox::editTextChanged, this, [this] { edMonedaCHK->setChecked(true); });
    connect(edEmisorCHK, &QCheckBox::clicked, this, [this] { BTN_Seleccionar->setEnabled(true); });
    connect(BTN_BuscaEmisor, &QToolButton::clicked, this, [this] { searchIssuer(); });
    connect(BTN_BuscaNemotecnico, &QToolButton::clicked, this, [this] { searchTicker(); });
    connect(BTN_Seleccionar, &QPushButton::clicked, this, [this] { BTN_SeleccionarClick(); });
    connect(BTN_Salir, &QPushButton::clicked, this, [this] { close(); });
    connect(BTN_Marca, &QPushButton::clicked, this, [this] { BTN_MarcaClick(); });
    connect(BTN_Cancela, &QPushButton::clicked, this, [this] { BTN_CancelaClick(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(CheckBox_SoloMarcados, &QCheckBox::clicked, this, [this] { CheckBox_SoloMarcadosClick(); });
    connect(model_, &HoldingListModel::markChanged, this, [this](int r, bool marked) {
        if (bulkMarking_ || !listLoaded()) {
            return;
        }
        const double sign = marked ? 1.0 : -1.0;
        totalCompra_ += sign * table_.at(r, QStringLiteral("Valor_Pte_Mc_Cpa")).asFloat();
        totalMercado_ += sign * table_.at(r, QStringLiteral("Valor_Pte_Mc_Mdo")).asFloat();
        showTotals();
    });
}

void HoldingListWindow::loadLookups(const QString& opening) {
    edInstrumento->addItems(
        readCodes(QStringLiteral("SELECT Cod_Instrumento FROM YQ_FIN_INSTRUM ORDER BY Cod_Instrumento")));
    edMoneda->addItems(
        readCodes(QStringLiteral("SELECT cod_moneda FROM YQ_SYS_MONEDAS WHERE tipo_moneda <> 'T' OR "
                                 "tipo_moneda IS NULL ORDER BY cod_moneda")));
    edInstrumento->setCurrentIndex(-1);
    edMoneda->setCurrentIndex(-1);
    edInstrumentoCHK->setChecked(false);
    edMonedaCHK->setChecked(false);

    if (opening == kConsolida) {
        Cbo_Cartera->addItems(readCodes(
            QStringLiteral(
                "SELECT COD_CARTERA FROM YQ_FIN_CARTERAS WHERE COD_CARTERA IN"
                " (SELECT cartera FROM YQ_SYS_PARAM_EMPRESA WHERE pid = :fpid) ORDER BY COD_CARTERA"),
            {{QStringLiteral(":fpid"), QString::number(session::RunId())}}));
        // The exclusion list starts empty; the inclusion list keeps showing "CONSOLIDA".
        Cbo_Cartera->setEditText(list_.kind() == HoldingListKind::Inclusion ? kConsolida : QString());
        Cbo_Cartera->setEnabled(true);
    } else {
        Cbo_Cartera->setEditText(opening);
        Cbo_Cartera->setEnabled(false);
    }
}

bool HoldingListWindow::listLoaded() const {
    return !BTN_Seleccionar->isEnabled();
}

HoldingListSelection HoldingListWindow::gatherSelection() const {
    HoldingListSelection s;
    s.empresa = DM_Variables_Menu().sEmpresa_Usuario;
    s.cartera = Cbo_Cartera->currentText();
    s.fechaCierre = fechaCierre_;
    s.emisor = {edEmisorCHK->isChecked(), edEmisor->text()};
    s.instrumento = {edInstrumentoCHK->isChecked(), edInstrumento->currentText()};
    s.serie = {edSerieCHK->isChecked(), edSerie->text()};
    s.nemotecnico = {edNemotecnicoCHK->isChecked(), edNemotecnico->text()};
    s.moneda = {edMonedaCHK->isChecked(), edMoneda->currentText()};
    s.folio = edFolio != nullptr ? edFolio->text().toDouble() : 0;
    s.soloMarcados = CheckBox_SoloMarcados->isChecked();
    return s;
}

void HoldingListWindow::beforeSelection(HoldingListSelection&) {}

void HoldingListWindow::BTN_SeleccionarClick() {
    status(QStringLiteral("Validacion de Campos ..."));
    if (Cbo_Cartera->currentText().isEmpty()) {
        core::ui().information(caption_, QStringLiteral("Debe Ingresar Cartera "));
        Cbo_Cartera->setFocus();
        status(QStringLiteral("Total Seleccionado  ..."));
        return;
    }
    if (fechaCierre_ == 0) {
        core::ui().information(caption_, QStringLiteral("Debe Ingresar Fecha Cierre "));
        Ed_Fecha_Cierre->setFocus();
        status(QStringLiteral("Total Seleccionado  ..."));
        return;
    }
    runSelection();
}

void HoldingListWindow::runSelection() {
    HoldingListSelection selection = gatherSelection();
    try {
        beforeSelection(selection);
        status(QStringLiteral("Eliminando registros ..."));
        table_.clear();
        model_->refresh();
        status(QStringLiteral("Seleccionando datos ..."));
        list_.select(selection, table_);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        return;
    }
    model_->refresh();
    recomputeTotals();
    if (edFolio != nullptr) {
        edFolio->setText(QStringLiteral("0"));
    }
    if (table_.rowCount() == 0) {
        core::ui().information(QStringLiteral("Seleccion"),
                               QStringLiteral("No se Encontraron Datos, seleccione nuevamente "));
        status(QStringLiteral("Total Seleccionado  ..."));
        return;
    }
    status(QStringLiteral("Deshabilitando campos ..."));
    setLoaded(true);
    status(QStringLiteral("Total Seleccionado  ..."));
}

void HoldingListWindow::setLoaded(bool loaded) {
    BTN_Seleccionar->setEnabled(!loaded);
    Ed_Fecha_Cierre->setEnabled(!loaded);
    for (QWidget* w :
         std::initializer_list<QWidget*>{edEmisor, edInstrumento, edSerie, edNemotecnico, edMoneda}) {
        w->setEnabled(!loaded);
    }
    if (loaded) {
        Cbo_Cartera->setEnabled(false);
    }
    BTN_Marca->setEnabled(loaded);
    BTN_Cancela->setEnabled(loaded);
    model_->setMarksEditable(loaded);
}

void HoldingListWindow::reset(bool keepPreviousMonth) {
    status(QStringLiteral("Habilitando campos ..."));
    table_.clear();
    model_->refresh();
    setLoaded(false);
    Cbo_Cartera->setEnabled(true);
    CheckBox1->setChecked(false);
    totalCompra_ = 0;
    totalMercado_ = 0;
    showTotals();
    ProgressBar1->setValue(0);
    if (!keepPreviousMonth) {
        bCarga_Mes_Anterior = false;
    }
    status(QStringLiteral("Total Seleccionado  ..."));
}

void HoldingListWindow::showTotals() {
    EdTotal->setText(formatTotal(totalCompra_));
    EdTotal2->setText(formatTotal(totalMercado_));
}

void HoldingListWindow::recomputeTotals() {
    totalCompra_ = 0;
    totalMercado_ = 0;
    for (int r : table_.rows()) {
        if (model_->isMarked(r)) {
            totalCompra_ += table_.at(r, QStringLiteral("Valor_Pte_Mc_Cpa")).asFloat();
            totalMercado_ += table_.at(r, QStringLiteral("Valor_Pte_Mc_Mdo")).asFloat();
        }
    }
    showTotals();
}

void HoldingListWindow::CheckBox1Click() {
    bulkMarking_ = true;
    for (int r = 0; r < table_.rowCount(); ++r) {
        model_->setMark(r, CheckBox1->isChecked());
    }
    bulkMarking_ = false;
    recomputeTotals();
}

void HoldingListWindow::CheckBox_SoloMarcadosClick() {
    table_.clear();
    model_->refresh();
    BTN_SeleccionarClick();
}

void HoldingListWindow::BTN_MarcaClick() {
    BarProgress shown(ProgressBar1);
    core::PacedProgress progress(shown);
    try {
        list_.accept(table_, fechaCierre_, &progress);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        return;
    }
    reset(false);
}

void HoldingListWindow::BTN_CancelaClick() {
    reset(true);
}

void HoldingListWindow::searchIssuer() {
    QString code = edEmisor->text();
    if (DM_Ayuda_Tipo_Empresas().Ayuda_Tipo_Empresa(code, QStringLiteral("EMI"), fechaCierre_)) {
        edEmisor->setText(code);
        edEmisorCHK->setChecked(true);
    }
}

void HoldingListWindow::searchTicker() {
    QString ticker = edNemotecnico->text();
    const QString issuer = edEmisorCHK->isChecked() ? edEmisor->text() : QStringLiteral(" ");
    if (DM_Ayuda_Nemotecnicos().Ayuda_Nemotecnico(ticker, issuer)) {
        edNemotecnico->setText(ticker);
        edNemotecnicoCHK->setChecked(true);
    }
}

}  // namespace circular1512

// ---- The two windows ----------------------------------------------------------------------------

using circular1512::HoldingListKind;

TFrm_SeleccionExcluyePVctos::TFrm_SeleccionExcluyePVctos(QWidget* parent)
    : HoldingListWindow(HoldingListKind::Exclusion, QStringLiteral("Excluye OMD."),
                        DM_Global_Var().sCarteraPYV, DM_Global_Var().dFechaCierrePYV, parent) {
    setObjectName(QStringLiteral("Frm_SeleccionExcluyePVctos"));
}

void TFrm_SeleccionExcluyePVctos::beforeSelection(circular1512::HoldingListSelection& selection) {
    const circular1512::HoldingList list(HoldingListKind::Exclusion);
    if (!list.hasPreselection(selection.empresa, selection.fechaCierre, selection.cartera)) {
        bCarga_Mes_Anterior = core::ui().question(
            QStringLiteral("Excluye OMD"),
            QStringLiteral("No existen registros preseleccionados, desea cargar mes anterior ?"), false);
    }
    selection.cargaMesAnterior = bCarga_Mes_Anterior;
    selection.fechaMesAnterior = circular1512::HoldingList::previousMonthEnd(selection.fechaCierre);
}

TFrm_SeleccionIncluyePVctos::TFrm_SeleccionIncluyePVctos(QWidget* parent)
    : HoldingListWindow(HoldingListKind::Inclusion, QStringLiteral("Incluye OMD Proyección de Vencimientos."),
                        DM_Global_Var().sCarteraTSA, DM_Global_Var().dFechaCierreTSA, parent) {
    setObjectName(QStringLiteral("Frm_SeleccionIncluyePVctos"));
}

void TFrm_SeleccionIncluyePVctos::status(const QString& text) {
    Label16->setText(text);
}
