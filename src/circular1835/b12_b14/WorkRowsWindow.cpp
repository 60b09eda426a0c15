#include "circular1835/b12_b14/WorkRowsWindow.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <memory>

#include "generator/GeneratorWriteStep.h"
#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/WorkTable.h"
#include "reports/export/ExportDataSet.h"
#include "reports/export/RPreview.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/fields/TypedField.h"
#include "session/register/RegisterChecks.h"
#include "session/shell/RunningForm.h"

namespace circular1835 {

namespace {

core::FieldType fieldType(core::WorkColumnKind kind) {
    switch (kind) {
        case core::WorkColumnKind::Number:
            return core::FieldType::Float;
        case core::WorkColumnKind::Date:
            return core::FieldType::Date;
        case core::WorkColumnKind::Text:
            break;
    }
    return core::FieldType::String;
}

}  // namespace

WorkRowsWindow::WorkRowsWindow(const Form& form, QWidget* parent)
    : WorkTableSetWindow(form.objectName, form.caption, form.listName, parent), form_(form) {
    byDate_ = true;
    for (const core::WorkColumn& c : form.table->columns) {
        columns_.push_back({c.name, fieldType(c.kind), c.width});
        grid_.push_back({c.name, c.name});
    }
    session::reg::defineFields(lista_, columns_);
    BTN_Insertar = registerButton(this, "BTN_Insertar", QStringLiteral("Insertar"),
                                  QStringLiteral("Insertar | Inserta nuevo registro en la tabla"));
    BTN_Eliminar = registerButton(this, "BTN_Eliminar", QStringLiteral("Eliminar"),
                                  QStringLiteral("Eliminar |Elimina Registros de la tabla"));
    BTN_Excel1 = registerButton(this, "BTN_Excel1", QStringLiteral("Excel"));
    Btn_Carga = registerButton(this, "Btn_Carga", QStringLiteral("Carga Automatica"),
                               QStringLiteral("Estructura de Archivo"));
    buildLayout(form.grid.empty() ? std::span<const GridColumn>(grid_) : form.grid,
                {BTN_Insertar, BTN_Eliminar, BTN_Excel1, Btn_Carga});
    EditarCia->setObjectName(QStringLiteral("BTN_Editar"));
    SpeedButton1->setObjectName(QStringLiteral("BTN_Confirme"));
    SpeedButton1->setToolTip(QStringLiteral("Grabar Datos"));
    BTN_Buscar->setToolTip(QStringLiteral("Buscar Registros"));
    Eliminar1 = gridPopup(wwDBGrid1, "Eliminar1", QStringLiteral("Eliminar"));
    TotalRegistros = gridPopup(wwDBGrid1, form.totalAction, QStringLiteral("Total Registros"));
    setEditing(false);
    connect(BTN_Insertar, &QPushButton::clicked, this, &WorkRowsWindow::BTN_InsertarClick);
    connect(BTN_Eliminar, &QPushButton::clicked, this, &WorkRowsWindow::BTN_EliminarClick);
    connect(BTN_Excel1, &QPushButton::clicked, this, &WorkRowsWindow::BTN_Excel1Click);
    connect(Btn_Carga, &QPushButton::clicked, this, &WorkRowsWindow::Btn_CargaClick);
    connect(Eliminar1, &QAction::triggered, this, &WorkRowsWindow::Eliminar1Click);
    connect(TotalRegistros, &QAction::triggered, this, &WorkRowsWindow::TotalRegistrosClick);
}

int WorkRowsWindow::columnIndex(const char* name) const {
    const auto& columns = form_.table->columns;
    for (int i = 0; i < static_cast<int>(columns.size()); ++i)
        if (qstrcmp(columns[i].name, name) == 0)
            return i;
    return -1;
}

session::SearchQuery WorkRowsWindow::sets() const {
    session::SearchQuery search;
    search.caption = form_.searchCaption;
    // The table is the window's own work table, never a typed name.
    search.sql =
        QStringLiteral("SELECT DISTINCT Fecha_Proceso AS \"Fecha Proceso\" FROM %1 ORDER BY Fecha_Proceso")
            .arg(QLatin1String(form_.table->name));
    search.dateColumns = {QStringLiteral("Fecha Proceso")};
    return search;
}

bool WorkRowsWindow::readSet(const QString& empresa, const QString&, TDateTime fecha) {
    session::reg::FilteredSql s;
    s.sql = QStringLiteral("SELECT ") + session::reg::columnNames(columns_).join(QStringLiteral(", ")) +
            QStringLiteral(" FROM ") + QLatin1String(form_.table->name) +
            QStringLiteral(" WHERE EMPRESA = :empresa AND FECHA_PROCESO = :fecha ORDER BY ") + form_.orderBy;
    s.params = {{QStringLiteral(":empresa"), empresa}};
    s.days = {{QStringLiteral(":fecha"), core::DateOf(fecha)}};
    session::reg::readRows(lista_, columns_, s);
    return !lista_.isEmpty();
}

void WorkRowsWindow::insertRow(core::WorkTableWriter& writer, int row,
                               const std::function<void(core::WorkTableWriter&)>& adjust) const {
    for (int c = 0; c < static_cast<int>(columns_.size()); ++c) {
        const core::ConstFieldRef value = lista_.at(row, QLatin1String(columns_[c].name));
        if (value.isNull())
            writer.null(c);
        else if (columns_[c].type == core::FieldType::String)
            writer.text(c, value.asString().trimmed().left(columns_[c].size));
        else if (columns_[c].type == core::FieldType::Date)
            writer.date(c, value.asDate());
        else
            writer.number(c, value.asFloat());
    }
    if (adjust)
        adjust(writer);
    writer.exec();
}

bool WorkRowsWindow::enterRow(int row) {
    auto dialog = std::make_unique<WorkRowEntry>("FrmIngresoDatos", form_.entryCaption, *form_.table,
                                                 form_.entryColumns, form_.lookups, form_.refusalTitle, this);
    dialog->openLists();
    if (row >= 0) {
        lista_.setRecNo(row + 1);
        dialog->campos().show(lista_);
        dialog->markShown();
        dialog->lock(form_.keyColumns);
    }
    if (session::execModal(*dialog) != QDialog::Accepted)
        return false;
    if (row < 0) {
        lista_.append();
        lista_.field(QStringLiteral("EMPRESA")).setAsString(DM_Variables_Menu().sEmpresa_Usuario.left(10));
        lista_.field(QStringLiteral("FECHA_PROCESO")).setAsDate(core::DateOf(fechaProceso()));
    } else {
        lista_.setRecNo(row + 1);
        lista_.edit();
    }
    dialog->campos().store(lista_);
    fitTextsToWidths(lista_);
    lista_.post();
    return true;
}

bool WorkRowsWindow::changeRow(int row) {
    return enterRow(row);
}

void WorkRowsWindow::BTN_InsertarClick() {
    if (EdFecha->text().trimmed().isEmpty() || !session::fields::dateOf(EdFecha))
        return;
    setEditing(true);
    BTN_Buscar->setEnabled(false);
    insertThroughDialog([this] { return enterRow(-1); });
}

void WorkRowsWindow::BTN_EliminarClick() {
    const int row = gridRow(wwDBGrid1, lista_);
    if (row < 0 || editing_)
        return;
    deleteShownSet(
        form_.deleteTitle, form_.deleteQuestion,
        [&](core::Database& db, const QString&, const QString&, TDateTime) {
            // The date's deletion names the table it failed on, as the users know it.
            session::reg::refuseOnError(
                QStringLiteral("ERROR de BASE de DATOS"),
                QStringLiteral("Error al Borrar Registro de Tabla ") + QLatin1String(form_.table->name),
                [&] { deleteRows(db, row); });
        },
        false);
}

void WorkRowsWindow::Eliminar1Click() {
    deleteGridRow(QStringLiteral("EMPRESA"));
}

void WorkRowsWindow::deleteRows(core::Database& db, int row) {
    core::Query del = db.query();
    del.prepare(QStringLiteral("DELETE FROM ") + QLatin1String(form_.table->name) +
                QStringLiteral(" WHERE EMPRESA = :empresa AND FECHA_PROCESO = :fecha"));
    del.bind(QStringLiteral(":empresa"), lista_.at(row, QStringLiteral("EMPRESA")).asString().trimmed());
    del.bindDate(QStringLiteral(":fecha"), lista_.at(row, QStringLiteral("FECHA_PROCESO")).asDate());
    del.exec();
}

int WorkRowsWindow::confirmedRowToRemove() {
    const int row = gridRow(wwDBGrid1, lista_);
    if (row < 0 || lista_.at(row, QStringLiteral("EMPRESA")).asString().trimmed().isEmpty())
        return -1;
    // The removal writes at once: while a run holds the session it is refused before the question.
    if (!session::reg::mayWrite(this))
        return -1;
    if (!core::ui().question(windowTitle(), QStringLiteral("Esta Seguro de borrar el Registro?"), false))
        return -1;
    return row;
}

void WorkRowsWindow::TotalRegistrosClick() {
    core::ui().information(form_.refusalTitle, QStringLiteral("Total Registros: %1").arg(lista_.rowCount()));
}

void WorkRowsWindow::BTN_Excel1Click() {
    // The export lets the window's events through: the window stays until it ends.
    const session::RunningForm run(*this);
    if (!run)
        return;
    const TDateTime fecha = fechaProceso();
    if (fecha == core::kNullDate)
        return;
    reports::runShowingFailure(windowTitle(), [&] {
        const QString sql = QStringLiteral("SELECT * FROM ") + QLatin1String(form_.table->name) +
                            QStringLiteral(" WHERE EMPRESA = :empresa AND FECHA_PROCESO = :fecha");
        const core::Params params{{QStringLiteral(":empresa"), DM_Variables_Menu().sEmpresa_Usuario},
                                  {QStringLiteral(":fecha"), core::ToQDate(fecha)}};
        if (generator::countRows(sql, params) == 0)
            return;
        reports::ExportQuery q = reports::OpenExportQuery(sql, params);
        RPreview().Genera_Excel_Qry(q, form_.excelTitle + EdFecha->text());
    });
}

void WorkRowsWindow::Btn_CargaClick() {
    const TDateTime fecha = fechaProceso();
    if (fecha == core::kNullDate) {
        core::ui().error(form_.loadTitle, QStringLiteral("Debe seleccionar Fecha de Cierre’"));
        return;
    }
    form_.openLoad(fecha, this);
}

}  // namespace circular1835
