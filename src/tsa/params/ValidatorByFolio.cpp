#include "tsa/params/ValidatorByFolio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Ui.h"
#include "core/db/DbError.h"
#include "reports/export/ExportDataSet.h"
#include "reports/export/RPreview.h"
#include "reports/preview/Report.h"
#include "reports/preview/TFrmRPreview.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/dmBaseDatos.h"
#include "session/fields/TypedField.h"
#include "session/lookups/DM_Ayuda_Nemotecnicos.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"
#include "session/shell/RunningForm.h"

namespace tsa::params {

namespace {

const QString kTable = QStringLiteral("YQ_SUP_TSA_FLUJOS_DET");

struct Shown {
    const char* field;
    const char* heading;
    bool amount;
};
// The columns of the grid and the report, in order.
const Shown kShown[] = {{"TRAMO", "TRAMO", false},
                        {"VALOR_FLUJO_ORIGINAL_MC", "FLUJO ORIGINAL", true},
                        {"CASTIGO_DEFAULT", "CASTIGO DEFAULT", true},
                        {"CASTIGO_PREPAGO", "CASTIGO PREPAGO", true},
                        {"FLUJO_AJUSTADO", "FLUJO CASTIGADO", true},
                        {"MONTO_PREPAGO", "MONTO PREPAGO", true},
                        {"FLUJO_FINAL", "FLUJO AJUSTADO", true}};

QLineEdit* shownField(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    return e;
}

QString amountText(double value) {
    return QLocale().toString(value, 'f', 2);
}

}  // namespace

OperationFlows operationFlows(const FlowOperation& o, TDateTime fecha) {
    const QString sql = QStringLiteral(
        "SELECT a.*, -(COALESCE(a.MONTO_DEFAULT_GENERAL, 0) + COALESCE(a.MONTO_MOROSIDAD, 0)) AS "
        "CASTIGO_DEFAULT,"
        " -(COALESCE(a.MONTO_PREPAGO_GENERAL, 0) + COALESCE(a.MONTO_PREPAGO_SALINSOL, 0) + "
        "COALESCE(a.MONTO_PREPAGO_PROMEMI, 0)"
        "   + COALESCE(a.MONTO_PREPAGO_PROMPREPAG, 0)) AS CASTIGO_PREPAGO,"
        " COALESCE(a.FLUJO_AJUSTADO, 0) + COALESCE(a.MONTO_PREPAGO, 0) AS FLUJO_FINAL"
        " FROM YQ_SUP_TSA_FLUJOS_DET a WHERE a.EMPRESA = :empresa AND a.CARTERA = :cartera AND a.TRANSACCION "
        "= :transaccion"
        " AND a.FOLIO_INTERNO = :folio AND a.ITEM_OMD = :item AND a.FECHA_PROCESO = :fecha ORDER BY "
        "a.FECHA_FLUJO");
    return {sql,
            {{QStringLiteral(":empresa"), DM_Variables_Menu().sEmpresa_Usuario},
             {QStringLiteral(":cartera"), o.cartera},
             {QStringLiteral(":transaccion"), o.transaccion},
             {QStringLiteral(":folio"), o.folio},
             {QStringLiteral(":item"), o.item},
             {QStringLiteral(":fecha"), core::ToQDate(fecha)}}};
}

TFrmGestionTSA::TFrmGestionTSA(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmGestionTSA"));
    setWindowTitle(QStringLiteral("Gestion TSA"));
    auto* layout = new QVBoxLayout(this);
    QGridLayout* filters = buildFilters();
    addShownFields(filters);
    auto* top = new QHBoxLayout;
    top->addLayout(filters, 1);
    btnCC = new QToolButton(this);
    btnCC->setObjectName(QStringLiteral("btnCC"));
    btnCC->setText(QStringLiteral("X"));
    top->addWidget(btnCC, 0, Qt::AlignTop);
    layout->addLayout(top);

    BTN_Imprimir = new QPushButton(QStringLiteral("&Reporte"), this);
    BTN_Imprimir->setObjectName(QStringLiteral("BTN_Imprimir"));
    BTN_Imprimir->setEnabled(false);
    layout->addWidget(BTN_Imprimir, 0, Qt::AlignLeft);

    buildDetail(layout);
    connect(BTN_Buscar, &QPushButton::clicked, this, [this] { BTN_BuscarClick(); });
    connect(BTN_Seleccionar, &QPushButton::clicked, this, [this] { BTN_SeleccionarClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(BTN_Imprimir, &QPushButton::clicked, this, [this] { BTN_ImprimirClick(); });
    connect(btnCC, &QToolButton::clicked, this, &QWidget::close);
    connect(Ed_Instrumento, &QComboBox::currentTextChanged, this,
            [this] { Ed_Nemotecnico->setEditText(QString()); });
    connect(BtnNemotecnico, &QToolButton::clicked, this, [this] {
        QString ticker = Ed_Nemotecnico->currentText();
        const QString instrument = Ed_Instrumento->currentText();
        bool ok = false;
        if (instrument == QStringLiteral(" ")) {
            DM_Ayuda_Nemotecnicos().Ayuda_Nemotecnico2(ticker, QStringLiteral(" "), ok);
        } else {
            DM_Ayuda_Nemotecnicos().Ayuda_Nemotecnico_Instrumento(ticker, QStringLiteral(" "),
                                                                  instrument.trimmed(), ok);
        }
        if (ok)
            Ed_Nemotecnico->setEditText(ticker);
    });
}

// The date, instrument and ticker the folios are looked for by, and the buttons that look.
QGridLayout* TFrmGestionTSA::buildFilters() {
    auto* filters = new QGridLayout;
    EdFecha_Desde =
        session::fields::dateField(this, QStringLiteral("EdFecha_Desde"), QStringLiteral("Fecha Proceso"));
    BTN_Buscar = new QPushButton(QStringLiteral("..."), this);
    BTN_Buscar->setObjectName(QStringLiteral("BTN_Buscar"));
    BTN_Buscar->setToolTip(QStringLiteral("Busca Fechas Procesadas"));
    Ed_Instrumento = session::reg::lookupField(this, QStringLiteral("Ed_Instrumento"),
                                               QStringLiteral("Instrumento"), QStringLiteral("Instrumento"));
    Ed_Instrumento->lineEdit()->setMaxLength(10);
    session::reg::keepUpperCase(Ed_Instrumento->lineEdit());
    Ed_Nemotecnico = new QComboBox(this);
    Ed_Nemotecnico->setObjectName(QStringLiteral("Ed_Nemotecnico"));
    Ed_Nemotecnico->setEditable(true);
    Ed_Nemotecnico->lineEdit()->setMaxLength(10);
    session::reg::keepUpperCase(Ed_Nemotecnico->lineEdit());
    BtnNemotecnico = new QToolButton(this);
    BtnNemotecnico->setText(QStringLiteral("..."));
    Chk_Folios_Incluidos = new QCheckBox(QStringLiteral("Marcados"), this);
    Chk_Folios_Incluidos->setObjectName(QStringLiteral("Chk_Folios_Incluidos"));
    Chk_Folios_Incluidos->setToolTip(QStringLiteral("Incluye unicamente folios incluidos en el proceso"));
    BTN_Seleccionar = new QPushButton(QStringLiteral("Busca Folios ..."), this);
    BTN_Seleccionar->setObjectName(QStringLiteral("BTN_Seleccionar"));
    BTN_Seleccionar->setToolTip(QStringLiteral("Busca Folios a la Fecha de Proceso"));
    Button1 = new QPushButton(QStringLiteral("Excel Completo"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    filters->addWidget(new QLabel(QStringLiteral("Fecha Proceso :"), this), 0, 0);
    filters->addWidget(EdFecha_Desde, 0, 1);
    filters->addWidget(BTN_Buscar, 0, 2);
    filters->addWidget(new QLabel(QStringLiteral("Instrumento :"), this), 1, 0);
    filters->addWidget(Ed_Instrumento, 1, 1);
    filters->addWidget(new QLabel(QStringLiteral("Nemotecnico :"), this), 2, 0);
    filters->addWidget(Ed_Nemotecnico, 2, 1);
    filters->addWidget(BtnNemotecnico, 2, 2);
    filters->addWidget(Chk_Folios_Incluidos, 3, 1);
    filters->addWidget(BTN_Seleccionar, 4, 1);
    filters->addWidget(Button1, 4, 2);
    return filters;
}

// The chosen folio's data, read only, beside the filters.
void TFrmGestionTSA::addShownFields(QGridLayout* filters) {
    Ed_Cartera = shownField(this, "Ed_Cartera");
    EdTransaccion = shownField(this, "EdTransaccion");
    EdFolio = shownField(this, "EdFolio");
    EdItem = shownField(this, "EdItem");
    edEmisor = shownField(this, "edEmisor");
    edInstrumento = shownField(this, "edInstrumento");
    edSerie = shownField(this, "edSerie");
    edNemotecnico = shownField(this, "edNemotecnico");
    EdNominales = shownField(this, "EdNominales");
    const QList<QPair<QString, QLineEdit*>> shown{
        {QStringLiteral("Cartera :"), Ed_Cartera},   {QStringLiteral("Transaccion :"), EdTransaccion},
        {QStringLiteral("Folio :"), EdFolio},        {QStringLiteral("-"), EdItem},
        {QStringLiteral("Emisor :"), edEmisor},      {QStringLiteral("Instrumento :"), edInstrumento},
        {QStringLiteral("Serie :"), edSerie},        {QStringLiteral("Nemotécnico :"), edNemotecnico},
        {QStringLiteral("Nominales :"), EdNominales}};
    int row = 0;
    for (const auto& [label, field] : shown) {
        filters->addWidget(new QLabel(label, this), row, 3);
        filters->addWidget(field, row, 4);
        ++row;
    }
}

void TFrmGestionTSA::buildDetail(QVBoxLayout* layout) {
    auto* tabs = new QTabWidget(this);
    model_ = new QStandardItemModel(0, 7, this);
    QStringList headings;
    for (const Shown& s : kShown)
        headings << QString::fromLatin1(s.heading);
    model_->setHorizontalHeaderLabels(headings);
    DBGridDetalle = new QTableView(tabs);
    DBGridDetalle->setObjectName(QStringLiteral("DBGridDetalle"));
    DBGridDetalle->setModel(model_);
    DBGridDetalle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabs->addTab(DBGridDetalle, QStringLiteral("Detalle"));
    layout->addWidget(tabs, 1);
}

void TFrmGestionTSA::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (configured_)
        return;
    configured_ = true;
    try {
        core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
        q.exec(QStringLiteral("SELECT DISTINCT FECHA_PROCESO FROM YQ_SUP_TSA_FLUJOS_DET"));
        if (q.next())
            EdFecha_Desde->setText(session::reg::dateText(q.asDate(0)));
        q.finish();
        QString defecto;
        if (!DM_Comun().Busca_param_proceso(QStringLiteral("PROC-TSA"), QStringLiteral("P_DEFECTO"),
                                            defecto)) {
            core::ui().information(
                windowTitle(),
                QStringLiteral("No existe proceso definido por defecto para TSA (PROC-TSA,P_DEFECTO)"));
            QTimer::singleShot(0, this, &QWidget::close);
            return;
        }
        DM_Global_Var().sTipo_Proceso_TSA = defecto.trimmed();
        session::reg::fillLookup(
            Ed_Instrumento,
            QStringLiteral("SELECT COD_INSTRUMENTO FROM YQ_FIN_INSTRUM ORDER BY COD_INSTRUMENTO"));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrmGestionTSA::BTN_BuscarClick() {
    session::SearchQuery search;
    search.caption = QStringLiteral("Busca Datos");
    search.sql = QStringLiteral(
        "SELECT DISTINCT FECHA_PROCESO AS \"FECHA PROCESO\" FROM YQ_SUP_TSA_FLUJOS_DET WHERE EMPRESA = "
        ":empresa");
    search.params = {{QStringLiteral(":empresa"), DM_Variables_Menu().sEmpresa_Usuario}};
    search.dateColumns = {QStringLiteral("FECHA PROCESO")};
    const std::optional<QVariantList> chosen = session::searchRow(search);
    if (chosen && !chosen->value(0).isNull())
        EdFecha_Desde->setText(session::reg::dateText(chosen->value(0).toDouble()));
}

bool TFrmGestionTSA::BTN_SeleccionarClick() {
    const TDateTime fecha = session::reg::fieldDate(EdFecha_Desde);
    if (fecha == 0) {
        core::ui().error(QStringLiteral("ERROR"), QStringLiteral("Debe Ingresar Fecha Proceso Válida"));
        return false;
    }
    session::SearchQuery search;
    search.caption = QStringLiteral("Busca Datos");
    QString sql = QStringLiteral(
        "SELECT DISTINCT a.EMPRESA AS Empresa, a.CARTERA AS Cartera, a.TRANSACCION AS Transaccion, "
        "a.FOLIO_INTERNO AS \"Folio OMD\","
        " a.ITEM_OMD AS \"Item Omd\", a.NEMOTECNICO AS \"Nemotécnico\", a.EMISOR, a.INSTRUMENTO, a.SERIE, "
        "a.NOMINALES"
        " FROM YQ_SUP_TSA_FLUJOS_DET a WHERE a.EMPRESA = :empresa AND a.FECHA_PROCESO = :fecha");
    core::Params params{{QStringLiteral(":empresa"), DM_Variables_Menu().sEmpresa_Usuario}};
    search.days = {{QStringLiteral(":fecha"), fecha}};
    const QString instrument = Ed_Instrumento->currentText();
    if (!instrument.isEmpty() && instrument != QStringLiteral(" ")) {
        sql += QStringLiteral(" AND a.INSTRUMENTO_ORIGEN = :instrumento");
        params.append({QStringLiteral(":instrumento"), instrument.trimmed()});
    }
    const QString ticker = Ed_Nemotecnico->currentText();
    if (!ticker.isEmpty() && ticker != QStringLiteral(" ")) {
        sql += QStringLiteral(" AND a.NEMOTECNICO = :nemotecnico");
        params.append({QStringLiteral(":nemotecnico"), ticker});
    }
    if (Chk_Folios_Incluidos->isChecked()) {
        sql += QStringLiteral(
            " AND EXISTS (SELECT 1 FROM YQ_SUP_TSA_INCLUYE i WHERE i.FOLIO_INTERNO = a.FOLIO_INTERNO AND "
            "i.ITEM_OMD = a.ITEM_OMD"
            " AND i.EMPRESA = a.EMPRESA AND i.TRANSACCION = a.TRANSACCION AND i.FECHA_CIERRE = :fecha AND "
            "i.PROCESO = :proceso)");
        params.append({QStringLiteral(":proceso"), DM_Global_Var().sTipo_Proceso_TSA});
    }
    search.sql = sql + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5");
    search.params = params;
    const std::optional<QVariantList> chosen = session::searchRow(search);
    if (!chosen)
        return false;
    FlowOperation o;
    o.empresa = chosen->value(0).toString().trimmed();
    o.cartera = chosen->value(1).toString().trimmed();
    o.transaccion = chosen->value(2).toString().trimmed();
    o.folio = chosen->value(3).toString().trimmed();
    o.item = chosen->value(4).toDouble();
    o.nemotecnico = chosen->value(5).toString().trimmed();
    o.emisor = chosen->value(6).toString().trimmed();
    o.instrumento = chosen->value(7).toString().trimmed();
    o.serie = chosen->value(8).toString().trimmed();
    o.nominales = chosen->value(9).toDouble();
    showOperation(o);
    return true;
}

void TFrmGestionTSA::showOperation(const FlowOperation& o) {
    const TDateTime fecha = session::reg::fieldDate(EdFecha_Desde);
    model_->removeRows(0, model_->rowCount());
    try {
        const OperationFlows flows = operationFlows(o, fecha);
        core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
        q.prepare(flows.sql);
        q.bindAll(flows.params);
        q.exec();
        while (q.next()) {
            QList<QStandardItem*> cells;
            for (const Shown& s : kShown) {
                const double value = q.asDouble(QString::fromLatin1(s.field));
                auto* cell = new QStandardItem(s.amount ? amountText(value) : QString::number(value));
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                cells << cell;
            }
            model_->appendRow(cells);
        }
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return;
    }
    operation_ = o;
    Ed_Cartera->setText(o.cartera);
    EdTransaccion->setText(o.transaccion);
    EdFolio->setText(o.folio);
    EdItem->setText(QString::number(o.item));
    edEmisor->setText(o.emisor);
    edInstrumento->setText(o.instrumento);
    edSerie->setText(o.serie);
    edNemotecnico->setText(o.nemotecnico);
    EdNominales->setText(QLocale().toString(o.nominales, 'f', 4));
    BTN_Imprimir->setEnabled(true);
}

void TFrmGestionTSA::BTN_ImprimirClick() {
    const TDateTime fecha = session::reg::fieldDate(EdFecha_Desde);
    const OperationFlows flows = operationFlows(operation_, fecha);
    try {
        reports::Report report(QStringLiteral("Informe TSA"));
        report.title = QStringLiteral("INFORME TSA AL ") + EdFecha_Desde->text();
        report.subtitles = {
            QStringLiteral("CARTERA : %1   FOLIO INTERNO : %2   ITEM OMD : %3   TRANSACCION : %4")
                .arg(operation_.cartera, operation_.folio, QString::number(operation_.item),
                     operation_.transaccion),
            QStringLiteral("SERIE : %1   EMISOR : %2   INSTRUMENTO : %3   NEMOTECNICO : %4   NOMINALES : %5")
                .arg(operation_.serie, operation_.emisor, operation_.instrumento, operation_.nemotecnico,
                     EdNominales->text())};
        report.pageLayout = QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                        QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        report.orientationFixed = true;
        report.totalLabel = QStringLiteral("TOTAL");
        for (const Shown& s : kShown) {
            reports::ReportColumn& c =
                report.addColumn(QString::fromLatin1(s.field), QString::fromLatin1(s.heading), 10,
                                 reports::ColumnFormat::Number, s.amount ? 2 : 0);
            if (s.amount)
                c.setTotal();
        }
        report.setRowsFromSql(flows.sql, flows.params);
        TFrmRPreview preview;
        // The preview exports the operation's flows it shows.
        preview.Qry_excel = reports::OpenExportQuery(flows.sql, flows.params);
        preview.Table_Qry = 2;
        preview.ShowReport(report);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrmGestionTSA::Button1Click() {
    // The export lets the window's events through: the window stays until it ends.
    const session::RunningForm run(*this);
    if (!run)
        return;
    const TDateTime fecha = session::reg::fieldDate(EdFecha_Desde);
    reports::runShowingFailure(windowTitle(), [&] {
        reports::ExportQuery all = reports::OpenExportQuery(
            QStringLiteral(
                "SELECT * FROM YQ_SUP_TSA_FLUJOS_DET WHERE FECHA_PROCESO = :fecha ORDER BY FECHA_FLUJO"),
            {{QStringLiteral(":fecha"), core::ToQDate(fecha)}});
        if (all.rows.recordCount() == 0)
            return;
        RPreview().Genera_Excel_Qry(all, QStringLiteral("TABLA Completa ") + kTable);
    });
}

}  // namespace tsa::params
