#include "limits/results/TFrmDatosLimites.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/db/DbError.h"
#include "limits/TFrmCalculoLimites.h"
#include "limits/results/ResultGrid.h"
#include "limits/results/ResultLists.h"
#include "limits/results/TFrmReportLimitesDetalle.h"
#include "reports/export/ExportDataSet.h"
#include "reports/preview/TFrmRPreview.h"
#include "session/DM_Comun.h"
#include "session/dialogs/HoldingFilters.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"
#include "session/shell/RunningForm.h"

namespace limits {

namespace {

const GridColumn kUpperGrid[] = {
    {"CODIGO_LIMITE", 30, "Codigo~Limite"},
    {"TIPO_LIMITE", 15, "Tipo~Limite"},
    {"EMISOR", 10, "Emisor"},
    {"INSTRUMENTO", 10, "Instrumento"},
    {"NEMOTECNICO", 20, "Nemotecnico"},
    {"GRUPO_EMISOR", 10, "Grupo~Emisor"},
    {"MATRIZ", 10, "Matriz~Holding"},
    {"PORCENTAJE_MIN", 10, "% Limite~Minimo"},
    {"PORCENTAJE", 10, "% Limite~Maximo"},
    {"VALOR_PTE_CARTERA", 15, "Valor cartera/~Nominales Vigentes"},
    {"MINIMO_PERMITIDO", 17, "Minimo~Permitido"},
    {"MAXIMO_PERMITIDO", 17, "Maximo~Permitido"},
    {"SERIES_INSCRITAS", 60, "Series Inscritas por Emisor"},
    {"MARGEN", 15, "Margen~Por Invertir"},
    {"CREDENCIAL_DEUDOR", 20, "Credencial~Deudor"},
    {"NOMBRE_DEUDOR", 60, "Nombre Deudor"},
    {"ID_CREDITO", 30, "ID_CREDITO"},
};

const GridColumn kLowerGrid[] = {
    {"CARTERA", 12, "Cartera"},
    {"FOLIO_INTERNO", 10, "Folio"},
    {"ITEM_OMD", 5, "Item"},
    {"TRANSACCION", 5, "Ope."},
    {"EMISOR", 12, "Emisor"},
    {"INSTRUMENTO", 12, "Instrumento"},
    {"SERIE", 20, "Serie"},
    {"NEMOTECNICO", 20, "Nemotecnico"},
    {"MONEDA_INSTRUM", 10, "Mon.~Inst."},
    {"VALOR_NOMINAL", 18, "Valor~Nominal"},
    {"VALOR_PTE_MC_CPA", 19, "Valor Pte. Cpa."},
    {"CLASIF_RIESGO", 17, "Clasificación~de Riesgo"},
    {"CLASIF_LIMITE", 10, "Clasificación~Permitida"},
    {"CODIGO_RTPR", 17, "R.T. P.R."},
    {"CODIGO_LIMITE", 30, "Código~Límite"},
};

// The boxes of the group "Excel", in the order of ReportChoice's members.
const std::array<std::pair<const char*, const char*>, 11> kExcelBoxes{{
    {"Chk_Detallado", "Detallado"},
    {"Chk_TipoInversion", "Por Tipo de Inversión"},
    {"Chk_GrupoEmpresarial", "Grupo Empresariales"},
    {"Chk_Conjunto", "Emisor - Instrumento (CONJUNTO)"},
    {"Chk_EmisionValorPresente", "Emisor - Instrumento (EMISION/ Valor Presente)"},
    {"Chk_EmisionNominales", "Emisor - Instrumento (EMISION/ Nominales)"},
    {"Chk_TodoDetalle", "Todos los registros del detalle"},
    {"Chk_SoloExcesos", "Detallado - Solo Excesos"},
    {"Chk_SoloExcel", "Solo Excel"},
    {"Chk_UnSoloLibro", "Un Solo Libro (Excel)"},
    {"Chk_Valorizados", "Limites en Nominales, Valorizados "},
}};

QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QString& hint = {}) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    return b;
}

QCheckBox* tick(QWidget* parent, const char* name, const QString& caption = {}) {
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(QLatin1String(name));
    return c;
}

// A code list whose codes come in capitals, at most ten of them typed.
QComboBox* codeField(QWidget* parent, const char* name, const QString& title) {
    QComboBox* field = session::reg::lookupField(parent, QLatin1String(name), QString(), title);
    field->lineEdit()->setMaxLength(10);
    session::reg::keepUpperCase(field->lineEdit());
    return field;
}

QTableView* grid(QWidget* parent, const char* name) {
    auto* g = new QTableView(parent);
    g->setObjectName(QLatin1String(name));
    g->verticalHeader()->setVisible(false);
    return g;
}

}  // namespace

TFrmDatosLimites::TFrmDatosLimites(TFrmCalculoLimites& calculo, QWidget* parent)
    : QWidget(parent), calculo_(&calculo) {
    setObjectName(QStringLiteral("FrmDatosLimites"));
    setWindowTitle(QStringLiteral("Valores de Limites"));
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Límites :"), this));
    Ed_TipoLimite = codeField(this, "Ed_TipoLimite", QStringLiteral("Tipo Límite"));
    Chk_TipoLimites = tick(this, "Chk_TipoLimites");
    BitBtn2 = button(this, "BitBtn2", QStringLiteral("&Selección"), QStringLiteral("Selección de Información"));
    top->addWidget(Ed_TipoLimite);
    top->addWidget(Chk_TipoLimites);
    top->addWidget(BitBtn2);
    top->addStretch();
    BTN_Salir = button(this, "BTN_Salir", QStringLiteral("Salir"));
    top->addWidget(BTN_Salir);
    layout->addLayout(top);

    Grid_Limite = grid(this, "Grid_Limite");
    Grid_Limite->setToolTip(QStringLiteral("Doble Click para Seleccionar Detalle"));
    layout->addWidget(Grid_Limite, 1);

    auto* middle = new QHBoxLayout;
    Filtros = new session::HoldingFilters(
        this, QStringLiteral("SELECT COD_MONEDA FROM YQ_SYS_MONEDAS ORDER BY cod_moneda"),
        [] { return core::EncodeDate(1980, 1, 1); });
    Filtros->edSerie->setMaxLength(30);
    Filtros->edNemotecnico->setMaxLength(10);
    Filtros->edInstrumento->lineEdit()->setMaxLength(10);
    Filtros->edMoneda->lineEdit()->setMaxLength(10);
    // The ticker filter is ticked by hand only: typing or choosing a ticker leaves its box as it is.
    disconnect(Filtros->edNemotecnico, &QLineEdit::textEdited, Filtros->edNemotecnicoCHK, nullptr);
    disconnect(Filtros->edNemotecnicoBtn, &QToolButton::clicked, Filtros, nullptr);
    connect(Filtros->edNemotecnicoBtn, &QToolButton::clicked, this, [this] {
        const bool ticked = Filtros->edNemotecnicoCHK->isChecked();
        Filtros->buscaNemotecnico();
        Filtros->edNemotecnicoCHK->setChecked(ticked);
    });
    edClasificacion = codeField(this, "edClasificacion", QStringLiteral("Clasificación de Riesgo"));
    Chk_Clasif = tick(this, "Chk_Clasif");
    const int row = Filtros->layout->rowCount();
    Filtros->layout->addWidget(new QLabel(QStringLiteral("Clasificación de Riesgo :"), this), row, 0);
    Filtros->layout->addWidget(edClasificacion, row, 1);
    Filtros->layout->addWidget(Chk_Clasif, row, 3);
    middle->addLayout(Filtros->layout);

    auto* buttons = new QVBoxLayout;
    BTN_Seleccionar = button(this, "BTN_Seleccionar", QStringLiteral("&Selección"), QStringLiteral("Selección de Detalle"));
    BTN_Seleccionar->setDefault(true);
    BitBtn1 = button(this, "BitBtn1", QStringLiteral("&Detalle"), QStringLiteral("Informe Detalle de OMD"));
    BTN_Imprimir = button(this, "BTN_Imprimir", QStringLiteral("&Reportes"));
    BTN_Imprimir->setEnabled(false);
    for (QPushButton* b : {BTN_Seleccionar, BitBtn1, BTN_Imprimir}) buttons->addWidget(b);
    buttons->addStretch();
    middle->addLayout(buttons);

    Group_Excel = new QGroupBox(QStringLiteral("Excel"), this);
    Group_Excel->setObjectName(QStringLiteral("Group_Excel"));
    auto* excel = new QGridLayout(Group_Excel);
    for (size_t i = 0; i < kExcelBoxes.size(); ++i) {
        Chk_Excel[i] = tick(Group_Excel, kExcelBoxes[i].first, QString::fromUtf8(kExcelBoxes[i].second));
        excel->addWidget(Chk_Excel[i], static_cast<int>(i % 6), static_cast<int>(i / 6));
    }
    Chk_MarcarTodo = tick(Group_Excel, "Chk_MarcarTodo", QStringLiteral("Marcar/Desmarcar Todo"));
    excel->addWidget(Chk_MarcarTodo, 5, 1);
    middle->addWidget(Group_Excel);
    layout->addLayout(middle);

    Grid_Limite_Det = grid(this, "Grid_Limite_Det");
    layout->addWidget(Grid_Limite_Det, 1);

    session::reg::defineFields(Qry_Limite, kUpperListColumns);
    session::reg::defineFields(Qry_Limite_Det, kLowerListColumns);
    upperModel_ = new ResultGridModel(Qry_Limite, kUpperGrid, this);
    upperModel_->setMarginField(QStringLiteral("MARGEN"));
    lowerModel_ = new ResultGridModel(Qry_Limite_Det, kLowerGrid, this);
    setUpResultGrid(Grid_Limite, upperModel_);
    setUpResultGrid(Grid_Limite_Det, lowerModel_);

    connect(Ed_TipoLimite, &QComboBox::currentTextChanged, Chk_TipoLimites, [this](const QString& text) {
        if (!text.trimmed().isEmpty()) Chk_TipoLimites->setChecked(true);
    });
    connect(edClasificacion, &QComboBox::currentTextChanged, Chk_Clasif, [this] { Chk_Clasif->setChecked(true); });
    connect(Chk_MarcarTodo, &QCheckBox::toggled, this, [this](bool on) {
        for (QCheckBox* box : Chk_Excel) box->setChecked(on);
    });
    connect(Grid_Limite->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!settingRows_ && !bImprimir) selectLower();
    });
    connect(Grid_Limite, &QTableView::doubleClicked, this, [this] { selectLower(); });
    connect(BitBtn2, &QPushButton::clicked, this, &TFrmDatosLimites::BitBtn2Click);
    connect(BTN_Seleccionar, &QPushButton::clicked, this, [this] { selectLower(); });
    connect(BitBtn1, &QPushButton::clicked, this, &TFrmDatosLimites::BitBtn1Click);
    connect(BTN_Imprimir, &QPushButton::clicked, this, &TFrmDatosLimites::BTN_ImprimirClick);
    connect(BTN_Salir, &QPushButton::clicked, this, &QWidget::close);
}

TFrmDatosLimites::~TFrmDatosLimites() = default;

void TFrmDatosLimites::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shown_) return;
    shown_ = true;
    FormShow();
}

void TFrmDatosLimites::FormShow() {
    try {
        session::reg::fillGeneralCodes(edClasificacion, QStringLiteral("SERIES"));
        session::reg::fillGeneralCodes(Ed_TipoLimite, QStringLiteral("TIPLIMITES"));
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
    // Filling the lists is no choice of the user's.
    Chk_Clasif->setChecked(false);
    Chk_TipoLimites->setChecked(false);
    if (calculo_) dFecha_Proceso = calculo_->dFecha_Cierre;
    bSBS = DM_Comun().transaccion_implica(QStringLiteral("LIMITES"), QStringLiteral("SBS"));
    selectUpper();
    bImprimir = false;
    selectLower();
}

ResultsContext TFrmDatosLimites::context() const {
    ResultsContext ctx;
    if (calculo_) ctx = contextOf(*calculo_);
    ctx.fechaProceso = dFecha_Proceso;
    return ctx;
}

HoldingFilter TFrmDatosLimites::filter() const {
    HoldingFilter f;
    f.holdings = Filtros->values();
    if (Chk_Clasif->isChecked()) f.clasifRiesgo = edClasificacion->currentText();
    return f;
}

ReportChoice TFrmDatosLimites::reportChoice() const {
    ReportChoice c;
    bool* members[] = {&c.detallado,  &c.porTipoInversion, &c.gruposEmpresariales, &c.conjunto,
                       &c.emisionValorPresente, &c.emisionNominales, &c.todoDetalle, &c.soloExcesos,
                       &c.soloExcel, &c.unSoloLibro, &c.valorizados};
    for (size_t i = 0; i < Chk_Excel.size(); ++i) *members[i] = Chk_Excel[i]->isChecked();
    return c;
}

int TFrmDatosLimites::currentUpperRow() const {
    return upperModel_->tableRow(Grid_Limite->currentIndex().row());
}

void TFrmDatosLimites::moveUpperToFirst() {
    settingRows_ = true;
    if (upperModel_->rowCount() > 0) {
        Grid_Limite->setCurrentIndex(upperModel_->index(0, 0));
    }
    settingRows_ = false;
}

bool TFrmDatosLimites::selectUpper() {
    bool ok = true;
    settingRows_ = true;
    try {
        session::reg::readRows(Qry_Limite, kUpperListColumns, upperListStatement(context()));
    } catch (const core::DbError& e) {
        Qry_Limite.clear();
        DM_Comun().ShowError(e);
        ok = false;
    }
    upperModel_->refresh();
    settingRows_ = false;
    moveUpperToFirst();
    return ok;
}

bool TFrmDatosLimites::selectLower() {
    const ResultsContext ctx = context();
    try {
        const ConsolidatedLists lists = ctx.consolida ? consolidatedLists(ctx) : ConsolidatedLists{};
        const OutcomeKey key = OutcomeKey::ofRow(Qry_Limite, currentUpperRow());
        lastLower_ = lowerListSelect(ctx, lists, key, filter());
        session::reg::readRows(Qry_Limite_Det, kLowerListColumns, lastLower_);
    } catch (const core::DbError& e) {
        Qry_Limite_Det.clear();
        lowerModel_->refresh();
        DM_Comun().ShowError(e);
        return false;
    }
    lowerModel_->refresh();
    BTN_Imprimir->setEnabled(true);
    return true;
}

void TFrmDatosLimites::BitBtn2Click() {
    Qry_Limite.clearFilter();
    if (Chk_TipoLimites->isChecked()) {
        const QString tipo = Ed_TipoLimite->currentText().trimmed();
        Qry_Limite.setFilter([tipo](const core::MemTable& t, int row) {
            return t.at(row, QStringLiteral("TIPO_LIMITE")).asString().trimmed() == tipo;
        });
    }
    selectUpper();
    selectLower();
    bImprimir = false;
}

void TFrmDatosLimites::BitBtn1Click() {
    const ResultsContext ctx = context();
    TFrmReportLimitesDetalle report;
    report.Lbl_Titulo = QStringLiteral("DETALLE OMD LIMITES DE INVERSION AL ") + core::DateToStr(ctx.fechaProceso) +
                        QStringLiteral(" CARTERA ") + ctx.cartera;
    TFrmRPreview preview(this);
    try {
        const reports::ReportHeading heading = reports::ReportHeading::ofUserCompany();
        report.Label_Razon_Social = heading.company;
        report.Label_Direccion = heading.address;
        report.Label_Ubicacion = heading.place;
        // The preview's Excel button exports the list's statement, titled as the grid shows it.
        if (!lastLower_.sql.isEmpty()) {
            preview.Qry_excel = reports::OpenExportQuery(lastLower_.sql, session::reg::exportParams(lastLower_));
        }
        for (int c = 0; c < lowerModel_->columnCount(); ++c) {
            const QString field = lowerModel_->fieldOf(c);
            if (c < lowerModel_->shownColumns()) {
                preview.Qry_excel.display.setLabel(field, lowerModel_->headerData(c, Qt::Horizontal).toString());
            } else {
                preview.Qry_excel.display.setVisible(field, false);
            }
        }
        report.prepareReport(Qry_Limite_Det);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        return;
    }
    preview.Table_Qry = 2;
    report.ReportLimites.printDialog = true;
    preview.ShowReport(report.ReportLimites);
}

void TFrmDatosLimites::BTN_ImprimirClick() {
    // The reports' exports let the window's events through: the window stays until they end.
    const session::RunningForm run(*this);
    if (!run)
        return;
    ViewerHooks hooks;
    hooks.upperList = upperModel_;
    hooks.beginWalk = [this] {
        Grid_Limite->setUpdatesEnabled(false);
        Grid_Limite_Det->setUpdatesEnabled(false);
        bImprimir = true;
    };
    hooks.endWalk = [this] {
        Grid_Limite->setUpdatesEnabled(true);
        Grid_Limite_Det->setUpdatesEnabled(true);
        bImprimir = false;
        moveUpperToFirst();
        selectLower();
    };
    produceReports(this, context(), reportChoice(), hooks);
}

}  // namespace limits
