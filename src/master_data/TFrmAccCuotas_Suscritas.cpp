#include "master_data/TFrmAccCuotas_Suscritas.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "master_data/TFrmInputAccCuotas.h"
#include "master_data/WindowControls.h"
#include "reports/export/QueryExports.h"
#include "reports/export/RPreview.h"
#include "reports/export/TemplateFile.h"
#include "reports/progress/MemTableModel.h"
#include "session/DM_Comun.h"
#include "session/dialogs/ModalDialog.h"
#include "session/fields/TypedField.h"
#include "session/lookups/DM_Ayuda_Nemotecnicos.h"
#include "session/register/GridCursor.h"
#include "session/register/LoadRun.h"
#include "session/register/RegisterChecks.h"
#include "session/shell/RunningForm.h"

namespace master_data {

using session::reg::defineFields;
using session::reg::exportParams;

namespace {

const QString kTitulo = QStringLiteral("Acciones / Cuotas Suscritas");

}  // namespace

TFrmAccCuotas_Suscritas::TFrmAccCuotas_Suscritas(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmAccCuotas_Suscritas"));
    setWindowTitle(kTitulo);
    resize(771, 349);
    auto* layout = new QVBoxLayout(this);
    auto* toolbar = new QHBoxLayout;
    addRecordButtons(this, toolbar);
    BTN_Excel = namedButton(this, toolbar, "BTN_Excel", QStringLiteral("&Excel"));
    BTN_Cargar = namedButton(this, toolbar, "BTN_Cargar", QStringLiteral("Cargar"),
                             QStringLiteral("Cargar | Carga Registros Desde un Archivo"));
    BTN_Estructura = namedButton(this, toolbar, "BTN_Estructura", QStringLiteral("Estructura Carga"));
    BTN_Salir = namedButton(this, toolbar, "BTN_Salir", QStringLiteral("Salir"));
    toolbar->addStretch();
    layout->addLayout(toolbar);

    auto* filters = new QFormLayout;
    edNemotecnico = upperField(this, "edNemotecnico", 10);
    edNemotecnicoCHK = filterTick(this, edNemotecnico, "edNemotecnicoCHK");
    Btn_Nemotecnico = namedButton(this, nullptr, "Btn_Nemotecnico", QStringLiteral("..."));
    filters->addRow(QStringLiteral("Nemotecnico :"),
                    filterRow(edNemotecnico, edNemotecnicoCHK, Btn_Nemotecnico));
    validityFilters(this, filters, EdFecha_Desde, edFInicialCHK, EdFecha_Hasta, edFFinalCHK, BTN_Seleccionar);
    layout->addLayout(filters);
    for (QCheckBox* tick : {edNemotecnicoCHK, edFInicialCHK, edFFinalCHK}) tick->setChecked(false);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    layout->addWidget(ProgressBar1);

    Qry_Suscritas.setName(QStringLiteral("Qry_Suscritas"));
    defineFields(Qry_Suscritas, kSuscritasColumns);
    Grid = new QTableView(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    model_ = new reports::MemTableModel(Qry_Suscritas, this);
    model_->setColumn(QStringLiteral("FECHA_VIGENCIA"), QStringLiteral("Fecha~Vigencia"));
    model_->setColumn(QStringLiteral("NEMOTECNICO"), QStringLiteral("Nemotecnico"));
    model_->setColumn(QStringLiteral("MONTO_SUSCRITO"), QStringLiteral("Monto~Suscrito"), 2);
    Grid->setModel(model_);
    session::reg::followCurrentRow(Grid, Qry_Suscritas);
    layout->addWidget(Grid);

    T_Paradox.setName(QStringLiteral("T_Paradox"));
    T_Paradox.addField(QStringLiteral("Modulo"), core::FieldType::String, 60);
    T_Paradox.addField(QStringLiteral("Error"), core::FieldType::String, 200);

    FrmInputAccCuotas = new TFrmInputAccCuotas(this);

    connect(Btn_Nemotecnico, &QPushButton::clicked, this, [this] {
        QString nemotecnico = edNemotecnico->text();
        bool found = false;
        DM_Ayuda_Nemotecnicos().Ayuda_Nemotecnico4(nemotecnico, QString(), found);
        if (found) edNemotecnico->setText(nemotecnico.trimmed());
    });
    connect(BTN_Seleccionar, &QPushButton::clicked, this, &TFrmAccCuotas_Suscritas::refresh);
    connect(BTN_Insertar, &QPushButton::clicked, this, &TFrmAccCuotas_Suscritas::insertRow);
    connect(BTN_Modificar, &QPushButton::clicked, this, &TFrmAccCuotas_Suscritas::modifyRow);
    connect(Grid, &QTableView::doubleClicked, this, &TFrmAccCuotas_Suscritas::modifyRow);
    connect(BTN_Eliminar, &QPushButton::clicked, this, &TFrmAccCuotas_Suscritas::deleteRow);
    connect(BTN_Imprimir, &QPushButton::clicked, this, &TFrmAccCuotas_Suscritas::exportList);
    connect(BTN_Excel, &QPushButton::clicked, this, &TFrmAccCuotas_Suscritas::exportList);
    connect(BTN_Estructura, &QPushButton::clicked, this, &TFrmAccCuotas_Suscritas::writeTemplate);
    connect(BTN_Cargar, &QPushButton::clicked, this, &TFrmAccCuotas_Suscritas::load);
    connect(BTN_Salir, &QPushButton::clicked, this, &QWidget::close);
    refresh();
}

TFrmAccCuotas_Suscritas::~TFrmAccCuotas_Suscritas() {
    // The grid reads the list, which goes before the widgets do.
    delete Grid;
    delete model_;
}

std::optional<SuscritasFilter> TFrmAccCuotas_Suscritas::filter() {
    const std::optional<ValidityRange> vigencia =
        tickedValidityRange(edFInicialCHK, EdFecha_Desde, edFFinalCHK, EdFecha_Hasta, windowTitle());
    if (!vigencia) return std::nullopt;
    SuscritasFilter f;
    f.vigencia = *vigencia;
    if (edNemotecnicoCHK->isChecked()) f.nemotecnico = edNemotecnico->text().trimmed();
    return f;
}

bool TFrmAccCuotas_Suscritas::refresh() {
    const std::optional<SuscritasFilter> f = filter();
    if (!f) return false;
    reloadList(Qry_Suscritas, kSuscritasColumns, suscritasSelection(*f), *model_);
    return true;
}

std::optional<Suscrita> TFrmAccCuotas_Suscritas::currentRow() const {
    if (Qry_Suscritas.isEmpty() || Qry_Suscritas.field(QStringLiteral("NEMOTECNICO")).asString().trimmed().isEmpty())
        return std::nullopt;
    Suscrita r;
    r.FECHA_VIGENCIA = Qry_Suscritas.field(QStringLiteral("FECHA_VIGENCIA")).asDate();
    r.NEMOTECNICO = Qry_Suscritas.field(QStringLiteral("NEMOTECNICO")).asString().trimmed();
    r.MONTO_SUSCRITO = Qry_Suscritas.field(QStringLiteral("MONTO_SUSCRITO")).asFloat();
    return r;
}

void TFrmAccCuotas_Suscritas::insertRow() {
    FrmInputAccCuotas->prepareInsert();
    if (session::execModal(*FrmInputAccCuotas) == QDialog::Accepted) {
        const Suscrita row = FrmInputAccCuotas->row();
        // The earlier figure of the key stays unless the new one is stored.
        session::reg::saveAtomically([&row](core::Database& db) { replaceSuscrita(db, row); });
    }
    refresh();
}

void TFrmAccCuotas_Suscritas::modifyRow() {
    const std::optional<Suscrita> shown = currentRow();
    // A double click reaches it too: refused before the dialog while a run holds the session.
    if (!shown || !session::reg::mayWrite(this)) return;
    FrmInputAccCuotas->prepareModify(*shown);
    if (session::execModal(*FrmInputAccCuotas) == QDialog::Accepted) {
        Suscrita row = FrmInputAccCuotas->row();
        row.FECHA_VIGENCIA = shown->FECHA_VIGENCIA;
        row.NEMOTECNICO = shown->NEMOTECNICO;
        session::reg::saveAtomically([&row](core::Database& db) { updateMontoSuscrito(db, row); });
    }
    refresh();
}

void TFrmAccCuotas_Suscritas::deleteRow() {
    const std::optional<Suscrita> shown = currentRow();
    if (!shown) return;
    if (!core::ui().question(windowTitle(), QStringLiteral("Esta Seguro de borrar el Registro?"), false)) return;
    session::reg::saveAtomically(
        [&shown](core::Database& db) { deleteSuscrita(db, shown->FECHA_VIGENCIA, shown->NEMOTECNICO); });
    refresh();
}

void TFrmAccCuotas_Suscritas::exportList() {
    // The export lets the window's events through: the window stays until it ends.
    const session::RunningForm run(*this);
    if (!run)
        return;
    // A fresh selection of the filters, exported; the grid stays as it is.
    const std::optional<SuscritasFilter> f = filter();
    if (!f) return;
    const FilteredSql s = suscritasSelection(*f);
    reports::exportQueryRows(s.sql, exportParams(s), kTitulo);
}

void TFrmAccCuotas_Suscritas::writeTemplate() {
    const QString sep = reports::exportSeparator();
    const QString path = core::ui().saveFileNameAskedByCaller(QStringLiteral("Acciones Suscritas"),
                                                              QStringLiteral(" Estructura Acc Suscritas.csv"),
                                                              QStringLiteral("Archivos CSV (*.csv)"));
    if (path.isEmpty()) return;
    const QStringList lines{QStringLiteral("FECHA VIGENCIA") + sep + QStringLiteral("NEMOTECNICO") + sep +
                                QStringLiteral("MONTO SUSCRITO") + sep +
                                QStringLiteral("**** SE DEBE ELIMINAR ESTA FILA DE LOS TITULOS **** "),
                            QStringLiteral("31/12/1900") + sep + QStringLiteral("SVS-1835") + sep + QStringLiteral("123456") + sep +
                                QLatin1Char(' ')};
    reports::writeTemplateFile(windowTitle(), path, lines, true, QFileInfo(path).fileName(), false);
}

void TFrmAccCuotas_Suscritas::Inserta_Errores(const QString& text) {
    T_Paradox.append();
    T_Paradox.setValue(QStringLiteral("Modulo"), QStringLiteral("Carga Acciones Suscritas").left(60));
    T_Paradox.setValue(QStringLiteral("Error"), DM_Comun().StrTran(text, QStringLiteral("\n"), QStringLiteral(" ")).left(200));
    T_Paradox.post();
}

void TFrmAccCuotas_Suscritas::load() {
    const session::RunningForm running(*this);
    if (!running)
        return;
    sSeparador = reports::exportSeparator();
    cSeparador = sSeparador.at(0);
    const QString fileName =
        core::ui().openFileName(QStringLiteral("Archivo de carga"), QString(), QStringLiteral("Archivos CSV (*.csv)"));
    if (fileName.isEmpty()) return;
    ProgressBar1->show();
    // The file is one transaction: every good line is stored, or after a database error none.
    session::reg::LoadRun run(windowTitle(), session::reg::LoadTransaction::PerLine);
    run.separator = cSeparador;
    run.fieldCount = 3;
    run.started = [this](int total) {
        T_Paradox.clear();
        ProgressBar1->setMaximum(qMax(total, 1));
        ProgressBar1->setValue(0);
    };
    run.paint = [this](int done, int) {
        ProgressBar1->setValue(done);
        QCoreApplication::processEvents();
    };
    const session::reg::LoadOutcome outcome = run.run(fileName, [this](const session::reg::LoadLine& line, core::Database& db) {
        Suscrita row;
        const QStringList errors = readSuscritaLine(line.fields, line.number, row);
        for (const QString& e : errors) Inserta_Errores(e);
        if (!errors.isEmpty()) return errors.first();
        replaceSuscrita(db, row);
        return QString();
    });
    if (outcome == session::reg::LoadOutcome::Loaded) {
        if (T_Paradox.isEmpty())
            core::ui().information(QStringLiteral("Finalizacion"), QStringLiteral("Carga Finalizada sin Errores. "));
        else
            reports::runShowingFailure(windowTitle(), [this] {
                RPreview().Genera_Excel_Table(T_Paradox,
                                              QStringLiteral("Errores en Carga de Acciones Suscritas"));
            });
    }
    ProgressBar1->hide();
}

}  // namespace master_data
