#include "ifrs_notes/Clasificacion_de_Riesgo_por_Instrumento.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/Ui.h"
#include "core/db/DbError.h"
#include "ifrs_notes/FormButtons.h"
#include "ifrs_notes/frm_DatosAdicionalesClasif.h"
#include "reports/preview/TFrmRPreview.h"
#include "reports/progress/MemTableModel.h"
#include "reports/progress/TFrmMensajesProcesos.h"
#include "reports/progress/WindowProgress.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/RadioGroup.h"
#include "session/fields/TypedField.h"
#include "session/lookups/DM_Ayuda_Nemotecnicos.h"
#include "session/lookups/DM_Ayuda_Tipo_Empresas.h"
#include "session/lookups/DM_Carteras.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"
#include "session/shell/RunningForm.h"

using namespace ifrs_notes;

namespace {

const QString kRiskCaption = QStringLiteral("Clasificacion de Riesgo por Instrumento");
const QString kRiskWrongCode = QStringLiteral("¡Código Incorrecto!");

QLineEdit* riskUpperText(QWidget* parent, const QString& name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(10);
    session::reg::keepUpperCase(edit);
    return edit;
}

QComboBox* riskLookup(QWidget* parent, const QString& name, const QString& title) {
    QComboBox* field = session::reg::lookupFieldRefusing(parent, name, kRiskWrongCode, title);
    field->lineEdit()->setMaxLength(10);
    session::reg::keepUpperCase(field->lineEdit());
    return field;
}

QCheckBox* riskFilterBox(QWidget* parent, const QString& name) {
    auto* box = new QCheckBox(parent);
    box->setObjectName(name);
    return box;
}

}  // namespace

TfrmInforme_Clasificacion_de_Riesgo_por_Instrumento::TfrmInforme_Clasificacion_de_Riesgo_por_Instrumento(
    QWidget* parent)
    : QWidget(parent), TableTmp(QStringLiteral("TableTmp")) {
    setObjectName(QStringLiteral("frmInforme_Clasificacion_de_Riesgo_por_Instrumento"));
    setWindowTitle(kRiskCaption);
    auto* layout = new QVBoxLayout(this);
    const auto [searchEmisor, searchNemo] = buildFilters(layout);
    buildButtons(layout);
    buildGrids(layout);
    connectFilters(searchEmisor, searchNemo);
    frmDatosAdicionalesClasif = new TfrmDatosAdicionalesClasif(
        [this] {
            return FlowKey{DM_Variables_Menu().sEmpresa_Usuario, Combo_Cartera->currentText(),
                           session::fields::dateOf(edFecha_Cierre).value_or(0)};
        },
        new TfrmDatosAdicionalesClasifDlg(this), this);
    connect(CheckBoxConsolida, &QCheckBox::clicked, this, [this] { CheckBoxConsolidaClick(); });
    connect(CheckBoxDatosAdicionales, &QCheckBox::clicked, this, [this] { CheckBoxDatosAdicionalesClick(); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(BTN_Imprimir, &QPushButton::clicked, this, [this] { BTN_ImprimirClick(); });
    connect(BTN_Salir, &QPushButton::clicked, this, &QWidget::close);

    fillLookups();
}

// The portfolio, the date, the filters with their marks and searches, and the unit of the amounts;
// the search buttons of the issuer and the ticker.
std::pair<QToolButton*, QToolButton*> TfrmInforme_Clasificacion_de_Riesgo_por_Instrumento::buildFilters(
    QVBoxLayout* layout) {
    auto* grid = new QGridLayout;
    layout->addLayout(grid);

    Combo_Cartera = riskLookup(this, QStringLiteral("Combo_Cartera"), QStringLiteral("Carteras"));
    CheckBoxConsolida = new QCheckBox(QStringLiteral("Consolidación"), this);
    CheckBoxConsolida->setObjectName(QStringLiteral("CheckBoxConsolida"));
    edFecha_Cierre =
        session::fields::dateField(this, QStringLiteral("edFecha_Cierre"), QStringLiteral("Fecha Cierre"));
    edEmisor = riskUpperText(this, QStringLiteral("edEmisor"));
    edInstrumento = riskLookup(this, QStringLiteral("edInstrumento"), QStringLiteral("Instrumentos"));
    edNemotecnico = riskUpperText(this, QStringLiteral("edNemotecnico"));
    edMoneda = riskLookup(this, QStringLiteral("edMoneda"), QStringLiteral("Monedas"));
    edEmisorCHK = riskFilterBox(this, QStringLiteral("edEmisorCHK"));
    edInstrumentoCHK = riskFilterBox(this, QStringLiteral("edInstrumentoCHK"));
    edNemotecnicoCHK = riskFilterBox(this, QStringLiteral("edNemotecnicoCHK"));
    edMonedaChk = riskFilterBox(this, QStringLiteral("edMonedaChk"));
    auto* searchEmisor = new QToolButton(this);
    searchEmisor->setObjectName(QStringLiteral("edEmisorSearch"));
    searchEmisor->setText(QStringLiteral("..."));
    auto* searchNemo = new QToolButton(this);
    searchNemo->setObjectName(QStringLiteral("edNemotecnicoSearch"));
    searchNemo->setText(QStringLiteral("..."));

    int row = 0;
    grid->addWidget(new QLabel(QStringLiteral("Cartera :"), this), row, 0);
    grid->addWidget(Combo_Cartera, row, 1);
    grid->addWidget(CheckBoxConsolida, row, 2, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Fecha Cierre :"), this), ++row, 0);
    grid->addWidget(edFecha_Cierre, row, 1);
    const auto filterRow = [&](const QString& label, QWidget* field, QCheckBox* box, QWidget* search) {
        grid->addWidget(new QLabel(label, this), ++row, 0);
        grid->addWidget(field, row, 1);
        if (search)
            grid->addWidget(search, row, 2);
        grid->addWidget(box, row, 3);
    };
    filterRow(QStringLiteral("Emisor :"), edEmisor, edEmisorCHK, searchEmisor);
    filterRow(QStringLiteral("Instrumento :"), edInstrumento, edInstrumentoCHK, nullptr);
    filterRow(QStringLiteral("Nemotécnico :"), edNemotecnico, edNemotecnicoCHK, searchNemo);
    filterRow(QStringLiteral("Moneda :"), edMoneda, edMonedaChk, nullptr);

    CheckBoxDatosAdicionales = new QCheckBox(QStringLiteral("Datos Adicionales"), this);
    CheckBoxDatosAdicionales->setObjectName(QStringLiteral("CheckBoxDatosAdicionales"));
    grid->addWidget(CheckBoxDatosAdicionales, ++row, 0, 1, 2);
    Group_Resultados = session::radioGroup(
        this, QStringLiteral("Group_Resultados"), QStringLiteral("Resultados En :"),
        {QStringLiteral("Millones"), QStringLiteral("Miles"), QStringLiteral("Normal")}, unitButtons);
    unitButtons[2]->setChecked(true);
    grid->addWidget(Group_Resultados, 0, 4, 4, 1);
    return {searchEmisor, searchNemo};
}

void TfrmInforme_Clasificacion_de_Riesgo_por_Instrumento::buildButtons(QVBoxLayout* layout) {
    auto* buttons = new QHBoxLayout;
    SpeedButton1 = ifrs_notes::rowButton(this, buttons, "SpeedButton1", QStringLiteral("Seleccionar"));
    BTN_Imprimir = ifrs_notes::rowButton(this, buttons, "BTN_Imprimir", QStringLiteral("Imprimir"));
    buttons->addStretch();
    BTN_Salir = ifrs_notes::rowButton(this, buttons, "BTN_Salir", QStringLiteral("Salir"));
    layout->addLayout(buttons);
}

void TfrmInforme_Clasificacion_de_Riesgo_por_Instrumento::buildGrids(QVBoxLayout* layout) {
    TabSheet = new QTabWidget(this);
    TabSheet->setObjectName(QStringLiteral("TabSheet"));
    DBGridInstrumentos = new QTableView(TabSheet);
    DBGridInstrumentos->setObjectName(QStringLiteral("DBGridInstrumentos"));
    DBGridDetalle = new QTableView(TabSheet);
    DBGridDetalle->setObjectName(QStringLiteral("DBGridDetalle"));
    TabSheet->addTab(DBGridInstrumentos, QStringLiteral("Instrumentos"));
    TabSheet->addTab(DBGridDetalle, QStringLiteral("Detalle"));
    TabSheet->setCurrentIndex(1);
    layout->addWidget(TabSheet, 1);
    instrumentModel_ = new reports::MemTableModel(QRY_Instrumentos, this);
    detailModel_ = new reports::MemTableModel(QRY_Detalle, this);
    DBGridInstrumentos->setModel(instrumentModel_);
    DBGridDetalle->setModel(detailModel_);
    DBGridInstrumentos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridDetalle->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// Typing in a filter marks it; the searches fill the issuer and the ticker.
void TfrmInforme_Clasificacion_de_Riesgo_por_Instrumento::connectFilters(QToolButton* searchEmisor,
                                                                         QToolButton* searchNemo) {
    connect(edEmisor, &QLineEdit::textEdited, edEmisorCHK, [this] { edEmisorCHK->setChecked(true); });
    connect(edInstrumento->lineEdit(), &QLineEdit::textEdited, edInstrumentoCHK,
            [this] { edInstrumentoCHK->setChecked(true); });
    connect(edNemotecnico, &QLineEdit::textEdited, edNemotecnicoCHK,
            [this] { edNemotecnicoCHK->setChecked(true); });
    connect(edMoneda->lineEdit(), &QLineEdit::textEdited, edMonedaChk,
            [this] { edMonedaChk->setChecked(true); });
    connect(searchEmisor, &QToolButton::clicked, this, [this] {
        QString code = edEmisor->text();
        bool ok = false;
        DM_Ayuda_Tipo_Empresas().Ayuda_Tipo_Empresa(code, QStringLiteral("EMI"), ok,
                                                    core::EncodeDate(1980, 1, 1));
        if (ok)
            edEmisor->setText(code);
    });
    connect(searchNemo, &QToolButton::clicked, this, [this] {
        QString code = edNemotecnico->text();
        bool ok = false;
        DM_Ayuda_Nemotecnicos().Ayuda_Nemotecnico(
            code, edEmisorCHK->isChecked() ? edEmisor->text() : QStringLiteral(" "), ok);
        if (ok)
            edNemotecnico->setText(code);
    });
}

void TfrmInforme_Clasificacion_de_Riesgo_por_Instrumento::fillLookups() {
    try {
        edFecha_Cierre->setText(core::DateToStr(std::floor(DM_Comun().fecha_hora_Servidor())));
        session::reg::fillLookup(
            Combo_Cartera,
            QStringLiteral("SELECT DISTINCT Cod_Cartera FROM YQ_FIN_CARTERAS ORDER BY Cod_Cartera"));
        session::reg::fillLookup(
            edInstrumento,
            QStringLiteral("SELECT Cod_Instrumento FROM YQ_FIN_INSTRUM ORDER BY Cod_Instrumento"));
        session::reg::fillLookup(edMoneda,
                                 QStringLiteral("SELECT Cod_Moneda FROM YQ_SYS_MONEDAS WHERE Tipo_Moneda"
                                                " IN ('M', 'I') ORDER BY Cod_Moneda"));
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}

TfrmInforme_Clasificacion_de_Riesgo_por_Instrumento::~TfrmInforme_Clasificacion_de_Riesgo_por_Instrumento() =
    default;

AmountUnit TfrmInforme_Clasificacion_de_Riesgo_por_Instrumento::unit() const {
    if (unitButtons[0]->isChecked())
        return AmountUnit::Millones;
    if (unitButtons[1]->isChecked())
        return AmountUnit::Miles;
    return AmountUnit::Normal;
}

RiskInputs TfrmInforme_Clasificacion_de_Riesgo_por_Instrumento::inputs() const {
    RiskInputs in;
    in.closing = session::fields::dateOf(edFecha_Cierre).value_or(0);
    in.company = DM_Variables_Menu().sEmpresa_Usuario;
    in.cartera = Combo_Cartera->currentText();
    in.consolidated = CheckBoxConsolida->isChecked();
    in.emisor = {edEmisorCHK->isChecked(), edEmisor->text()};
    in.instrumento = {edInstrumentoCHK->isChecked(), edInstrumento->currentText()};
    in.nemotecnico = {edNemotecnicoCHK->isChecked(), edNemotecnico->text()};
    in.moneda = {edMonedaChk->isChecked(), edMoneda->currentText()};
    in.datosAdicionales = CheckBoxDatosAdicionales->isChecked();
    return in;
}

bool TfrmInforme_Clasificacion_de_Riesgo_por_Instrumento::valida_parametros() {
    if (Combo_Cartera->currentText().trimmed().isEmpty()) {
        core::ui().error(QStringLiteral("ERROR"), QStringLiteral("! Debe Ingresar Cartera !"));
        Combo_Cartera->setFocus();
        return false;
    }
    if (session::fields::isBlank(edFecha_Cierre)) {
        core::ui().information(kRiskCaption, QStringLiteral("Debe ingresar fecha desde y fecha hasta"));
        return false;
    }
    const std::optional<TDateTime> date = session::fields::dateOf(edFecha_Cierre);
    if (!date || *date == 0) {
        core::ui().information(kRiskCaption, QStringLiteral("No ha ingresado fecha desde valida"));
        return false;
    }
    return true;
}

bool TfrmInforme_Clasificacion_de_Riesgo_por_Instrumento::llenar_titulos_Grilla() {
    const RiskClassification work(inputs());
    if (work.consolidatedPairsMissing()) {
        core::ui().information(QStringLiteral(" Informe Consolidado"),
                               QStringLiteral("Faltan datos de Empresa, Cartera Para Informe Consolidado"));
        return false;
    }
    RiskClassification::titleColumns(work.ratings());
    return true;
}

void TfrmInforme_Clasificacion_de_Riesgo_por_Instrumento::SpeedButton1Click() {
    const session::RunningForm running(*this);
    if (!running)
        return;
    if (!valida_parametros())
        return;
    try {
        if (!llenar_titulos_Grilla())
            return;
        RiskClassification work(inputs());
        auto* ventana = new TFrmMensajesProcesos(this);
        ventana->setAttribute(Qt::WA_DeleteOnClose);
        ventana->setWindowTitle(windowTitle());
        reports::ProcessWindowProgress progress(ventana);
        ventana->show();
        const bool terminado = work.run(&progress);
        progress.finish();
        ventana->close();
        if (!terminado)
            return;
        TableTmp.copyFrom(work.TableTmp);
        QRY_Instrumentos = RiskClassification::instruments(TableTmp, unit());
        QRY_Detalle = work.detail(unit());
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        return;
    }
    showGrids();
}

void TfrmInforme_Clasificacion_de_Riesgo_por_Instrumento::showGrids() {
    instrumentModel_->refresh();
    detailModel_->refresh();
    const RiskTitles& titles = riskTitles();
    instrumentModel_->setColumn(QStringLiteral("instrumento"), QStringLiteral("Instrumento"));
    for (int i = 0; i < kRiskColumns; ++i) {
        instrumentModel_->setColumn(QStringLiteral("valor%1").arg(i + 1), titles.Titulo_Valor[i], 2);
        // Columns 1 to 12 stay whatever the number of ratings.
        DBGridInstrumentos->setColumnHidden(2 + i, i >= 12 && i + 1 >= titles.ImaxClasif);
    }
    instrumentModel_->setColumn(QStringLiteral("no_credits"), QStringLiteral("No Credits~Rating"), 2);
    instrumentModel_->setColumn(QStringLiteral("Total"), QStringLiteral("Total"), 2);
    DBGridInstrumentos->setColumnHidden(0, true);
}

void TfrmInforme_Clasificacion_de_Riesgo_por_Instrumento::CheckBoxConsolidaClick() {
    FrmConsolidaEmp::ConsolidaClick(CheckBoxConsolida, Combo_Cartera);
}

void TfrmInforme_Clasificacion_de_Riesgo_por_Instrumento::CheckBoxDatosAdicionalesClick() {
    if (!valida_parametros()) {
        CheckBoxDatosAdicionales->setChecked(false);
        return;
    }
    if (CheckBoxDatosAdicionales->isChecked())
        session::execModal(*frmDatosAdicionalesClasif);
}

QString TfrmInforme_Clasificacion_de_Riesgo_por_Instrumento::labelFechas() const {
    const QDate d = core::ToQDate(session::fields::dateOf(edFecha_Cierre).value_or(0));
    return QStringLiteral("Realizadas al %1 de %2 de %3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(QLocale(QLocale::Spanish).monthName(d.month(), QLocale::LongFormat))
        .arg(d.year(), 4, 10, QLatin1Char('0'));
}

QString TfrmInforme_Clasificacion_de_Riesgo_por_Instrumento::labelCartera(const QString& cartera) const {
    QString text = QStringLiteral("Cartera: ") + Combo_Cartera->currentText();
    QString descripcion, identidad, moneda, prorrateo;
    bool found = false;
    DM_Carteras().Leer_Cartera(DM_Variables_Menu().sEmpresa_Usuario, cartera, descripcion, identidad, moneda,
                               prorrateo, found);
    if (found)
        text += QStringLiteral(" - ") + descripcion;
    return text;
}

reports::Report TfrmInforme_Clasificacion_de_Riesgo_por_Instrumento::instrumentReport(int part) {
    reports::Report report(kRiskCaption);
    report.pageLayout = QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                                    QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    report.orientationFixed = true;
    report.title = QStringLiteral("CLASIFICACION DE RIESGO POR INSTRUMENTO");
    report.subtitles = {labelFechas(), labelCartera(QStringLiteral(" "))};
    const RiskTitles& titles = riskTitles();
    report.addColumn(QStringLiteral("instrumento"), QStringLiteral("Instrumento"), 10);
    QStringList labels;
    for (int i = 0; i < 12; ++i) {
        const QString title = titles.Titulo_Valor[part * 12 + i];
        labels << title;
        report
            .addColumn(QStringLiteral("valor%1").arg(part * 12 + i + 1),
                       QStringLiteral("Categorias\n") + title, 12, reports::ColumnFormat::Number, 2)
            .setTotal();
    }
    labels << QStringLiteral("No Credit") << QStringLiteral("Total");
    report
        .addColumn(QStringLiteral("no_credits"), QStringLiteral("No Credit\nRating"), 12,
                   reports::ColumnFormat::Number, 2)
        .setTotal();
    report.addColumn(QStringLiteral("Total"), QStringLiteral("Total"), 12, reports::ColumnFormat::Number, 2)
        .setTotal();
    report.totalLabel = QStringLiteral("TOTAL  :");
    const std::vector<double> porcen = RiskClassification::percentages(TableTmp, part);
    QStringList shares;
    for (int i = 0; i < 14; ++i) {
        if (!labels[i].trimmed().isEmpty())
            shares << labels[i] + QStringLiteral(" ") + QString::number(porcen[i], 'f', 2);
    }
    report.notes = {QStringLiteral("PORCENTAJES"), shares.join(QStringLiteral("    "))};
    report.setRows(QRY_Instrumentos);
    return report;
}

reports::Report TfrmInforme_Clasificacion_de_Riesgo_por_Instrumento::detailReport() {
    reports::Report report(kRiskCaption);
    report.pageLayout = QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                                    QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    report.orientationFixed = true;
    report.title = QStringLiteral("CLASIFICACION DE RIESGO (Detalle)");
    QRY_Detalle.first();
    report.subtitles = {labelFechas(), labelCartera(QRY_Detalle.asString(QStringLiteral("CARTERA")))};
    report.addGroup(QStringLiteral("CLASIF_RIESGO"), QStringLiteral("%1"), QStringLiteral("TOTAL  RIESGO :"));
    const auto text = [&](const char* field, const QString& label, double width) {
        report.addColumn(QString::fromLatin1(field), label, width);
    };
    const auto number = [&](const char* field, const QString& label, bool total) {
        report.addColumn(QString::fromLatin1(field), label, 11, reports::ColumnFormat::Number, 2)
            .setTotal(total);
    };
    text("INSTRUMENTO", QStringLiteral("Instrumento"), 9);
    text("NEMOTECNICO", QStringLiteral("Nemotécnico"), 12);
    text("MONEDA_INSTRUM", QStringLiteral("Moneda\nInstrum"), 6);
    text("MONEDA_INDICE", QStringLiteral("Moneda\nIndice"), 6);
    text("MONEDA_OPERACION", QStringLiteral("Moneda\nOperación"), 6);
    number("VALOR_NOMINAL", QStringLiteral("Valor\nNominal"), true);
    number("VALOR_PTE_MC_CPA", QStringLiteral("Valor\nPresente"), true);
    number("TASA_COMPRA", QStringLiteral("Tasa Prom.\nCompra"), false);
    number("DURATION", QStringLiteral("Duration"), false);
    number("TASA_MERCADO_MDO", QStringLiteral("Precio\nMercado"), false);
    number("VALOR_PTE_MC_MDO", QStringLiteral("Valuación"), true);
    number("ANOS_MESES", QStringLiteral("Años\nMeses"), false);
    number("DIFERENCIA", QStringLiteral("Diferencia"), true);
    number("TASA_EMISION", QStringLiteral("Tasa\nEmisión"), false);
    number("VALORIZACION_MIXTA", QStringLiteral("Valorización\nMixta"), true);
    number("PRECIO_MIXTO", QStringLiteral("Precio\nMixto"), false);
    text("MOTIVO_INV", QStringLiteral("Motivo\nInversión"), 7);
    report.totalLabel = QStringLiteral("TOTAL  :");
    report.setRows(QRY_Detalle);
    return report;
}

std::vector<reports::Report> TfrmInforme_Clasificacion_de_Riesgo_por_Instrumento::printedReports() {
    std::vector<reports::Report> printed;
    if (!valida_parametros())
        return printed;
    if (TabSheet->currentIndex() == 0) {
        if (QRY_Instrumentos.isEmpty()) {
            core::ui().information(windowTitle(), QStringLiteral("No existe información para el Reporte..."));
            return printed;
        }
        printed.push_back(instrumentReport(0));
        // A second report for the ratings after the twelfth.
        if (riskTitles().ImaxClasif > 13) {
            printed.push_back(instrumentReport(1));
            printed.back().name = QStringLiteral("Clasificacion de Riesgo por Instrumento (Parte2)");
        }
        return printed;
    }
    if (QRY_Detalle.isEmpty()) {
        core::ui().information(kRiskCaption, QStringLiteral("No existen Registros para generar informe "));
        return printed;
    }
    printed.push_back(detailReport());
    return printed;
}

void TfrmInforme_Clasificacion_de_Riesgo_por_Instrumento::BTN_ImprimirClick() {
    try {
        std::vector<reports::Report> printed = printedReports();
        const core::MemTable& data = TabSheet->currentIndex() == 0 ? QRY_Instrumentos : QRY_Detalle;
        for (reports::Report& report : printed) {
            TFrmRPreview preview(this);
            preview.Table_Qry = 1;
            preview.Table_Excel.copyFrom(data);
            preview.ShowReport(report);
        }
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}
