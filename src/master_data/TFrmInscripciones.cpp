#include "master_data/TFrmInscripciones.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "master_data/TFrmInputSeries.h"
#include "master_data/TFrm_CargaInscripcionBursatil.h"
#include "master_data/WindowControls.h"
#include "reports/export/ExportDataSet.h"
#include "reports/export/QueryExports.h"
#include "reports/export/TemplateFile.h"
#include "reports/preview/Report.h"
#include "reports/preview/TFrmRPreview.h"
#include "reports/progress/MemTableModel.h"
#include "session/DM_Comun.h"
#include "session/dialogs/ModalDialog.h"
#include "session/fields/TypedField.h"
#include "session/lookups/DM_Ayuda_Tipo_Empresas.h"
#include "session/register/GridCursor.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"
#include "session/shell/RunningForm.h"

namespace master_data {

using session::reg::defineFields;
using session::reg::exportParams;

TFrmInscripciones::TFrmInscripciones(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmInscripciones"));
    setWindowTitle(QStringLiteral("Inscripciones Bursátiles"));
    auto* layout = new QVBoxLayout(this);
    auto* toolbar = new QHBoxLayout;
    addRecordButtons(this, toolbar);
    BtnExcel = namedButton(this, toolbar, "BtnExcel", QStringLiteral("&Exportar a Excel"));
    BtnTXT = namedButton(this, toolbar, "BtnTXT", QStringLiteral("&Estructura"));
    Btn_Carga = namedButton(this, toolbar, "Btn_Carga", QStringLiteral("&Carga"));
    BTN_Salir = namedButton(this, toolbar, "BTN_Salir", QStringLiteral("Salir"));
    toolbar->addStretch();
    layout->addLayout(toolbar);

    auto* filters = new QFormLayout;
    edEmisor = upperField(this, "edEmisor", 10);
    edEmisorCHK = filterTick(this, edEmisor, "edEmisorCHK");
    Btn_Emisor = namedButton(this, nullptr, "Btn_Emisor", QStringLiteral("..."));
    filters->addRow(QStringLiteral("Emisor :"), filterRow(edEmisor, edEmisorCHK, Btn_Emisor));
    edInstrumento = session::reg::lookupField(this, QStringLiteral("edInstrumento"), QStringLiteral("Instrumento"),
                                              QStringLiteral("Instrumento"));
    edInstrumentoCHK = filterTick(this, edInstrumento->lineEdit(), "edInstrumentoCHK");
    filters->addRow(QStringLiteral("Instrumento :"), filterRow(edInstrumento, edInstrumentoCHK));
    edSerie = upperField(this, "edSerie", 30);
    edSerieCHK = filterTick(this, edSerie, "edSerieCHK");
    filters->addRow(QStringLiteral("Serie :"), filterRow(edSerie, edSerieCHK));
    edMoneda = session::reg::lookupField(this, QStringLiteral("edMoneda"), QStringLiteral("Moneda"), QStringLiteral("Monedas"));
    edMonedaChk = filterTick(this, edMoneda->lineEdit(), "edMonedaChk");
    filters->addRow(QStringLiteral("Moneda :"), filterRow(edMoneda, edMonedaChk));
    validityFilters(this, filters, EdFecha_Desde, edFInicialCHK, EdFecha_Hasta, edFFinalCHK, BTN_Seleccionar);
    layout->addLayout(filters);

    Qry_Inscripcion.setName(QStringLiteral("Qry_Inscripcion"));
    defineFields(Qry_Inscripcion, kInscripcionColumns);
    Grid = new QTableView(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    model_ = new reports::MemTableModel(Qry_Inscripcion, this);
    const std::pair<const char*, const char*> titles[] = {
        {"FECHA_VIGENCIA", "Fecha~Vigencia"},     {"CODIGO_EMISOR", "Emisor"},
        {"CODIGO_INSTRUMENTO", "Instrumento"},    {"SERIE", "Serie /~Nemotecnico"},
        {"NRO_INSCRIPCION", "Nro.~Inscripción"},  {"FECHA_INSCRIPCION", "Fecha~Inscripción"},
        {"MONTO_INSCRIPCION", "Monto~Inscripción"}, {"MONEDA_INSCRIPCION", "Moneda~Inscripción"},
        {"SERIES", "Series"}};
    for (const auto& [field, title] : titles) {
        const QString name = QString::fromLatin1(field);
        model_->setColumn(name, QString::fromUtf8(title),
                          name == QLatin1String("MONTO_INSCRIPCION") ? 2 : (name == QLatin1String("NRO_INSCRIPCION") ? 0 : -1));
    }
    Grid->setModel(model_);
    session::reg::followCurrentRow(Grid, Qry_Inscripcion);
    layout->addWidget(Grid);

    FrmInputSeries = new TFrmInputSeries(this);

    try {
        session::reg::fillLookup(edInstrumento,
                                 QStringLiteral("SELECT Cod_Instrumento FROM YQ_FIN_INSTRUM ORDER BY Cod_Instrumento"));
        session::reg::fillLookup(edMoneda, QStringLiteral("SELECT Cod_Moneda FROM YQ_SYS_MONEDAS WHERE Tipo_Moneda IN ('M', 'I')"
                                                          " ORDER BY Cod_Moneda"));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    for (QCheckBox* tick : {edEmisorCHK, edInstrumentoCHK, edSerieCHK, edMonedaChk, edFInicialCHK, edFFinalCHK})
        tick->setChecked(false);

    connect(Btn_Emisor, &QPushButton::clicked, this, [this] {
        QString codigo = edEmisor->text();
        if (DM_Ayuda_Tipo_Empresas().Ayuda_Tipo_Empresa(codigo, QStringLiteral("EMI"), DM_Comun().fecha_hora_Servidor()))
            edEmisor->setText(codigo.trimmed());
    });
    connect(BTN_Seleccionar, &QPushButton::clicked, this, &TFrmInscripciones::refresh);
    connect(BTN_Insertar, &QPushButton::clicked, this, &TFrmInscripciones::insertRow);
    connect(BTN_Modificar, &QPushButton::clicked, this, &TFrmInscripciones::modifyRow);
    connect(Grid, &QTableView::doubleClicked, this, &TFrmInscripciones::modifyRow);
    connect(BTN_Eliminar, &QPushButton::clicked, this, &TFrmInscripciones::deleteRow);
    connect(BTN_Imprimir, &QPushButton::clicked, this, &TFrmInscripciones::print);
    connect(BtnExcel, &QPushButton::clicked, this, &TFrmInscripciones::exportList);
    connect(BtnTXT, &QPushButton::clicked, this, &TFrmInscripciones::writeTemplate);
    connect(Btn_Carga, &QPushButton::clicked, this, &TFrmInscripciones::openLoad);
    connect(BTN_Salir, &QPushButton::clicked, this, &QWidget::close);
    refresh();
}

TFrmInscripciones::~TFrmInscripciones() {
    // The grid reads the list, which goes before the widgets do.
    delete Grid;
    delete model_;
}

std::optional<InscripcionFilter> TFrmInscripciones::filter() {
    const std::optional<ValidityRange> vigencia =
        tickedValidityRange(edFInicialCHK, EdFecha_Desde, edFFinalCHK, EdFecha_Hasta, windowTitle());
    if (!vigencia) return std::nullopt;
    InscripcionFilter f;
    f.vigencia = *vigencia;
    if (edEmisorCHK->isChecked()) f.emisor = edEmisor->text().trimmed();
    if (edInstrumentoCHK->isChecked()) f.instrumento = edInstrumento->currentText().trimmed();
    if (edSerieCHK->isChecked()) f.serie = edSerie->text().trimmed();
    if (edMonedaChk->isChecked()) f.moneda = edMoneda->currentText().trimmed();
    return f;
}

bool TFrmInscripciones::refresh() {
    const std::optional<InscripcionFilter> f = filter();
    if (!f) return false;
    shown_ = *f;
    reloadList(Qry_Inscripcion, kInscripcionColumns, inscripcionesSelection(*f), *model_);
    return true;
}

std::optional<Inscripcion> TFrmInscripciones::currentRow() const {
    if (Qry_Inscripcion.isEmpty() || Qry_Inscripcion.field(QStringLiteral("SERIE")).asString().trimmed().isEmpty())
        return std::nullopt;
    const auto text = [this](const char* name) { return Qry_Inscripcion.field(QString::fromLatin1(name)).asString().trimmed(); };
    const auto date = [this](const char* name) {
        const core::ConstFieldRef f = Qry_Inscripcion.field(QString::fromLatin1(name));
        return f.isNull() ? core::kNullDate : f.asDate();
    };
    Inscripcion r;
    r.FECHA_VIGENCIA = date("FECHA_VIGENCIA");
    r.CODIGO_EMISOR = text("CODIGO_EMISOR");
    r.CODIGO_INSTRUMENTO = text("CODIGO_INSTRUMENTO");
    r.SERIE = text("SERIE");
    r.NRO_INSCRIPCION = Qry_Inscripcion.field(QStringLiteral("NRO_INSCRIPCION")).asFloat();
    r.FECHA_INSCRIPCION = date("FECHA_INSCRIPCION");
    r.MONTO_INSCRIPCION = Qry_Inscripcion.field(QStringLiteral("MONTO_INSCRIPCION")).asFloat();
    r.MONEDA_INSCRIPCION = text("MONEDA_INSCRIPCION");
    r.SERIES = text("SERIES");
    return r;
}

void TFrmInscripciones::insertRow() {
    FrmInputSeries->prepareInsert();
    if (session::execModal(*FrmInputSeries) == QDialog::Accepted) {
        const Inscripcion row = FrmInputSeries->row();
        // The earlier registration of the key stays unless the new one is stored.
        if (!session::reg::saveAtomically([&row](core::Database& db) { replaceInscripcion(db, row); })) return;
    }
    refresh();
}

void TFrmInscripciones::modifyRow() {
    const std::optional<Inscripcion> shown = currentRow();
    // A double click reaches it too: refused before the dialog while a run holds the session.
    if (!shown || !session::reg::mayWrite(this)) return;
    FrmInputSeries->prepareModify(*shown);
    if (session::execModal(*FrmInputSeries) == QDialog::Accepted) {
        Inscripcion row = FrmInputSeries->row();
        row.FECHA_VIGENCIA = shown->FECHA_VIGENCIA;
        row.CODIGO_EMISOR = shown->CODIGO_EMISOR;
        row.CODIGO_INSTRUMENTO = shown->CODIGO_INSTRUMENTO;
        row.SERIE = shown->SERIE;
        session::reg::saveAtomically([&row](core::Database& db) { updateInscripcion(db, row); });
    }
    refresh();
}

void TFrmInscripciones::deleteRow() {
    const std::optional<Inscripcion> shown = currentRow();
    if (!shown) return;
    if (!core::ui().question(windowTitle(), QStringLiteral("Esta Seguro de borrar el Registro?"), false)) return;
    session::reg::saveAtomically([&shown](core::Database& db) { deleteInscripcion(db, *shown); });
    refresh();
}

void TFrmInscripciones::print() {
    reports::Report report(QStringLiteral("Informe Inscripciones de Series"));
    report.title = QStringLiteral("INFORME DE INSCRIPCIONES");
    report.addColumn(QStringLiteral("FECHA_VIGENCIA"), QStringLiteral("FECHA\nVIGENCIA"), 9, reports::ColumnFormat::Date);
    report.addColumn(QStringLiteral("CODIGO_EMISOR"), QStringLiteral("EMISOR"), 10);
    report.addColumn(QStringLiteral("CODIGO_INSTRUMENTO"), QStringLiteral("INSTRUMENTO"), 10);
    report.addColumn(QStringLiteral("SERIE"), QStringLiteral("SERIE"), 12);
    report.addColumn(QStringLiteral("NRO_INSCRIPCION"), QStringLiteral("NRO.\nINSCRIPCION"), 10);
    report.addColumn(QStringLiteral("FECHA_INSCRIPCION"), QStringLiteral("FECHA\nINSCRIPCION"), 9, reports::ColumnFormat::Date);
    report.addColumn(QStringLiteral("MONTO_INSCRIPCION"), QStringLiteral("MONTO\nINSCRIPCION"), 12, reports::ColumnFormat::Number, 0);
    report.addColumn(QStringLiteral("MONEDA_INSCRIPCION"), QStringLiteral("MONEDA\nINSCRIPCION"), 8);
    report.addColumn(QStringLiteral("SERIES"), QStringLiteral("SERIES"), 20);
    const FilteredSql s = inscripcionesSelection(shown_);
    const core::Params params = exportParams(s);
    const QHash<QString, core::FieldType> dates{{QStringLiteral("FECHA_VIGENCIA"), core::FieldType::Date},
                                                {QStringLiteral("FECHA_INSCRIPCION"), core::FieldType::Date}};
    TFrmRPreview preview(this);
    try {
        report.setRowsFromSql(s.sql, params, dates);
        preview.Qry_excel = reports::OpenExportQuery(s.sql, params, dates);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return;
    }
    preview.Table_Qry = 2;
    preview.ShowReport(report);
}

void TFrmInscripciones::exportList() {
    // The export lets the window's events through: the window stays until it ends.
    const session::RunningForm run(*this);
    if (!run)
        return;
    if (Qry_Inscripcion.isEmpty()) return;
    const FilteredSql s = inscripcionesSelection(shown_);
    reports::exportQueryRows(s.sql, exportParams(s), QStringLiteral("Inscripciones Bursatiles"));
}

void TFrmInscripciones::writeTemplate() {
    const QString sep = reports::exportSeparator();
    const QString path = core::ui().saveFileNameAskedByCaller(QStringLiteral("Inscripciones Bursatiles"),
                                                              QStringLiteral("Inscripciones Bursatiles.csv"),
                                                              QStringLiteral("Archivos CSV (*.csv)"));
    if (path.isEmpty()) return;
    const QStringList names{QStringLiteral("FECHA VIGENCIA"),     QStringLiteral("CODIGO EMISOR"),     QStringLiteral("CODIGO INSTRUMENTO"),
                            QStringLiteral("SERIE"),              QStringLiteral("NUMERO INSCRIPCION"), QStringLiteral("FECHA INSCRIPCION"),
                            QStringLiteral("MONTO INSCRIPCION"),  QStringLiteral("MONEDA INSCRIPCION"), QStringLiteral("SERIES")};
    const QStringList sample{QStringLiteral("31/12/2020"), QStringLiteral("EMISOR1"),   QStringLiteral("BCP"),
                             QStringLiteral("SERIE1"),     QStringLiteral("123"),       QStringLiteral("15/06/2020"),
                             QStringLiteral("1000000"),    QStringLiteral("UF"),        QStringLiteral("SERIE1,SERIE2")};
    const QStringList lines{QStringLiteral("INSCRIPCIONES BURSATILES"), names.join(sep) + QLatin1Char(' '), sample.join(sep)};
    reports::writeTemplateFile(windowTitle(), path, lines, false, QFileInfo(path).fileName(), false);
}

TFrm_CargaInscripcionBursatil* TFrmInscripciones::openLoad() {
    auto* load = new TFrm_CargaInscripcionBursatil(this);
    load->setWindowFlag(Qt::Window);
    load->show();
    return load;
}

}  // namespace master_data
