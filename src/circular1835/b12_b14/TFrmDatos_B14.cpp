// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b12_b14/TFrmDatos_B14.h"

#include <QTableView>

#include "circular1835/b12_b14/B14WorkRow.h"
#include "circular1835/b12_b14/TFrmCargaB14.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/WorkTable.h"
#include "session/DM_Variables_Menu.h"
#include "session/register/RegisterChecks.h"

namespace circular1835 {

namespace {

constexpr GridColumn kGrid[] = {
    {"EMPRESA", "Empresa"},
    {"FECHA_PROCESO", "Fecha proceso"},
    {"CARTERA", "CARTERA"},
    {"RUT_CONTRAPARTE_NACIONAL", "Rut Contraparte Nac.", 0},
    {"DV_CONTRAPARTE_NACIONAL", "DV Contraparte Nac."},
    {"LEI_CONTRAPARTE_EXTRANJERA", "Lei Contraparte Ext."},
    {"NOMBRE_CONTRAPARTE_GARANTIA", "Nombre Contraparte"},
    {"NACION_CONTRAPARTE_GARANTIA", "Nacion Contraparte"},
    {"RELACIONADO", "Relacionado"},
    {"POSICION_COMPANIA", "Posicion Compañia"},
    {"TIPO_GARANTIA", "Tipo de Garantia"},
    {"IDENTIFICADOR_GARANTIA", "Identificador Garantia"},
    {"TIPO_ACTIVO_EN_GARANTIA", "Tipo Act. en Garantia"},
    {"FOLIO_INSTRU_GARANTIA", "Folio Instr. en Garantia", 0},
    {"ITEM_INSTRU_GARANTIA", "Item Instr. en Garantia", 0},
    {"VALOR_NOMINAL_INSTRU_GARANTIA", "Valor Nominal Instr. Garantia"},
    {"CODIGO_IDENTI_INSTRU_GARANTIA", "Codigo Iden.  Instr. Garantia"},
    {"MONEDA_DENOMI_ACTIVO_GARANTIA", "Monedas Act. en Garantia"},
    {"CLASIF_RIESGO_PAIS", "Calsif. Riesgo Pais"},
    {"VALOR_CONTAB_ACTIVO_GARAN_UM", "Valor Contab Act. Garantia UM"},
    {"VALOR_CONTAB_ACTIVO_GARAN_MC", "Valor Contab Act. Garantia MC"},
    {"VALOR_RAZO_ACTIVO_GARAN_UM", "Valor Raz. Act. Garantia UM"},
    {"VALOR_RAZO_ACTIVO_GARAN_MC", "Valor Raz. Act. Garantia MC"},
    {"CUENTA_EEFF_REGISTRO_GARANTIA", "Cta. EEFF Registro Garantia", 0},
};

const EntryLookup kLookups[] = {
    {"RELACIONADO", "Ed_Relacionado", "RELACION", "¡Código Relacionado  Incorrecto!", true, "Relacionadoo"},
    {"POSICION_COMPANIA", "Ed_Posicion_Compania", "POSCIAB14", "¡Código Posicion Compañia  Incorrecto!", true,
     "Posicion Compañia"},
    {"TIPO_GARANTIA", "Ed_Tipo_Garantia", "TIPGARAB14", "¡Código Tipo Garantia  Incorrecto!", true,
     "Tipo Garantia"},
    {"CLASIF_RIESGO_PAIS", "Ed_Clasif_Riesgo_Pais", "SERIES"},
};

WorkRowsWindow::Form form() {
    WorkRowsWindow::Form f;
    f.objectName = "FrmDatos_B14";
    f.caption = QStringLiteral("Mantención de Valores Archivo B14 (1835)");
    f.listName = QStringLiteral("T_MemDatosB14");
    f.table = &B14WorkRow::table();
    f.orderBy = QStringLiteral("CARTERA, FOLIO_INSTRU_GARANTIA, ITEM_INSTRU_GARANTIA");
    f.grid = kGrid;
    // The grid's fields but the company and the date.
    for (const GridColumn& c : kGrid)
        if (qstrcmp(c.field, "EMPRESA") != 0 && qstrcmp(c.field, "FECHA_PROCESO") != 0)
            f.entryColumns << QString::fromLatin1(c.field);
    f.lookups = kLookups;
    f.keyColumns = {QStringLiteral("CARTERA")};
    f.entryCaption = QStringLiteral("Datos B14");
    f.refusalTitle = QStringLiteral("Datos B14");
    f.searchCaption = QStringLiteral("Busqueda de Valores Archivo B14");
    f.deleteTitle = QStringLiteral("Mantenedor Garantias");
    f.deleteQuestion = QStringLiteral("Está seguro de borrar Valores para Archivo B14? con Fecha ");
    f.loadTitle = QStringLiteral("Mantencion de Valores B14");
    f.openLoad = &WorkRowsWindow::openLoadWindow<TFrmCargaB14>;
    f.excelTitle = QStringLiteral("Circular 1835 Archivo B14 a la fecha: ");
    f.totalAction = "otalRegistros1";
    return f;
}

}  // namespace

TFrmDatos_B14::TFrmDatos_B14(QWidget* parent) : WorkRowsWindow(form(), parent), T_MemDatosB14(lista_) {}

void TFrmDatos_B14::writeSet(core::Database& db, const QString& empresa, const QString&, TDateTime fecha) {
    writeRows(db, empresa, fecha, -1);
}

void TFrmDatos_B14::writeRows(core::Database& db, const QString& empresa, TDateTime fecha, int leftOut) {
    core::Query del = db.query();
    del.prepare(
        QStringLiteral("DELETE FROM YQ_SUP_1835_B14 WHERE EMPRESA = :empresa AND FECHA_PROCESO = :fecha"));
    del.bind(QStringLiteral(":empresa"), empresa.left(10));
    del.bindDate(QStringLiteral(":fecha"), core::DateOf(fecha));
    del.exec();
    core::WorkTableWriter insert(db, B14WorkRow::table());
    const int origen = columnIndex("ORIGEN");
    for (int row : lista_.rows())
        if (row != leftOut)
            insertRow(insert, row, [&](core::WorkTableWriter& w) { w.text(origen, QStringLiteral("CARGA")); });
}

void TFrmDatos_B14::deleteRows(core::Database& db, int row) {
    core::Query del = db.query();
    del.prepare(
        QStringLiteral("DELETE FROM YQ_SUP_1835_B14 WHERE EMPRESA = :empresa AND FECHA_PROCESO = :fecha"
                       " AND COALESCE(CARTERA, '') = :cartera"));
    del.bind(QStringLiteral(":empresa"), lista_.at(row, QStringLiteral("EMPRESA")).asString().trimmed());
    del.bindDate(QStringLiteral(":fecha"), lista_.at(row, QStringLiteral("FECHA_PROCESO")).asDate());
    del.bind(QStringLiteral(":cartera"), lista_.at(row, QStringLiteral("CARTERA")).asString().trimmed());
    del.exec();
}

void TFrmDatos_B14::Eliminar1Click() {
    const int row = confirmedRowToRemove();
    if (row < 0)
        return;
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    const TDateTime fecha = fechaProceso();
    // The date's stored rows become the grid's without the row, the last row's removal too; the row
    // leaves the screen only then, so that a refused or failed write leaves screen and table alike.
    if (!session::reg::saveAtomically([&](core::Database& db) { writeRows(db, empresa, fecha, row); }))
        return;
    lista_.setRecNo(row + 1);
    lista_.deleteRow();
    unsaved_ = false;
    refreshGrid(wwDBGrid1);
    setEditing(false);
}

}  // namespace circular1835
