// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b13/TFrmDatos_B13.h"

#include <QTableView>

#include "circular1835/b13/B13WorkRow.h"
#include "circular1835/b13/TFrmCargaB13.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/WorkTable.h"
#include "session/register/RegisterChecks.h"

namespace circular1835 {

namespace {

constexpr GridColumn kGrid[] = {
    {"EMPRESA", "EMPRESA"},
    {"FECHA_PROCESO", "FECHA PROCESO"},
    {"TIPO_INSTRUMENTO", "TIPO INSTRUMENTO"},
    {"ROL", "ROL"},
    {"COMUNA", "COMUNA"},
    {"NOMBRE_ARREN_DEUDOR", "NOMBRE ARREN.DEUDOR"},
    {"RUT_ARREN_DEUDOR", "RUT ARREN.DEUDOR", 0},
    {"DV_ARREN_DEUDOR", "DV ARREN.DEUDOR"},
    {"CODIGO_ACT_ECONOMIC", "CODIGO ACT. ECONOMIC", 0},
    {"RELACION", "RELACION"},
    {"FECHA_VCTO_CONTRATO", "FECHA VCTO. CONTRATO"},
    {"CODIGO_IDENTIFICACION", "CODIGO IDENTIFICACION"},
    {"FACTURACION_MES", "FACTURACION MES"},
    {"RECAUDACION_MES_ACTUAL", "RECAUDACION MES ACTUAL"},
    {"RECAUDACION_MESES_ANT", "RECAUDACION MESES ANT."},
    {"RECAUDACION_MES_TOTAL", "RECAUDACION MES TOTAL"},
    {"MONTO_SIN_MOROSIDAD", "MONTO SIN MOROSIDAD"},
    {"MOROSIDAD_MENOR_30_DIAS", "MOROSIDAD MENOR a 30 DIAS"},
    {"MOROSIDAD_ENTRE_30_60_DIAS", "MOROSIDAD_ENTRE 30 y 60_ DIAS"},
    {"MOROSIDAD_ENTRE_60_90_DIAS", "MOROSIDAD ENTRE 60 y 90 DIAS"},
    {"MOROSIDAD_ENTRE_90_180_DIAS", "MOROSIDAD ENTRE 90 y 180 DIAS"},
    {"MOROSIDAD_ENTRE_180_1_ANO", "MOROSIDAD ENTRE 180 y 1 ANO"},
    {"MOROSIDAD_MAYOR_A_1_2_ANOS", "MOROSIDAD MAYOR A 1 y 2 ANOS"},
    {"MOROSIDAD_MAYOR_A_2_3_ANOS", "MOROSIDAD MAYOR A 2 y 3 ANOS"},
    {"MOROSIDAD_MAYOR_A_3_4_ANOS", "MOROSIDAD MAYOR A 3y 4 ANOS"},
    {"MOROSIDAD_MAYOR_A_4_ANOS", "MOROSIDAD MAYOR A 4_ANOS"},
    {"MOROSIDAD_TOTAL", "MOROSIDAD TOTAL"},
    {"PROVISION_INCOBRABILIDAD", "PROVISION INCOBRABILIDAD"},
    {"TIPO_BIEN_RAIZ", "TIPO BIEN RAIZ"},
    {"NUMERO_CUOTAS_VENCIDAS", "NUMERO CUOTAS VENCIDAS", 0},
    {"CARACTE_REPROGRAMACION", "CARACTERISTICAS REPROGRAMACION"},
    {"MONTO_TOTAL_REPROGRAMACION", "MONTO TOTAL REPROGRAMACION"},
    {"TOTAL_M2_DISPONIBLES_ARRIENDO", "TOTAL M2 DISPONIBLES ARRIENDO"},
    {"TOTAL_M2_EN_ARRIENDO", "TOTAL M2 EN ARRIENDO"},
    {"TOTAL_M2_NO_ARRENDADOS", "TOTAL M2 NO ARRENDADOS"},
    {"TIPO_CONTRATO", "TIPO CONTRATO"},
    {"VALOR_M2_ARRIENDO", "VALOR_M2_ARRIENDO"},
    {"VALOR_M2_ESPERADO", "VALOR M2 ESPERADO"},
    {"DEUDA_CAPITAL_INT_DEVEN_UM", "DEUDA CAPITAL INTERESES DEVENGADOS UM"},
    {"DEUDA_CAPITAL_INT_DEVEN_MC", "DEUDA CAPITAL INTERESES DEVENGADOS MC"},
};

// The lists offer their codes and refuse none.
const EntryLookup kLookups[] = {
    {"RELACION", "Ed_Relacion", "RELACION"},
    {"TIPO_BIEN_RAIZ", "Ed_Tipo_Bien_Raiz", "TIPOBRAIZ"},
    {"CARACTE_REPROGRAMACION", "Ed_Caracte_Reprogramacion", "TIPCAARR"},
    {"TIPO_CONTRATO", "Ed_Tipo_Contrato", "TIPCONB13"},
};

WorkRowsWindow::Form form() {
    WorkRowsWindow::Form f;
    f.objectName = "FrmDatos_B13";
    f.caption = QStringLiteral("Mantención de Valores Archivo B13 (1835)");
    f.listName = QStringLiteral("T_MemDatosB13");
    f.table = &B13WorkRow::table();
    f.orderBy = QStringLiteral("TIPO_INSTRUMENTO, ROL, COMUNA, CODIGO_IDENTIFICACION");
    f.grid = kGrid;
    for (const GridColumn& c : kGrid)
        if (qstrcmp(c.field, "EMPRESA") != 0 && qstrcmp(c.field, "FECHA_PROCESO") != 0)
            f.entryColumns << QString::fromLatin1(c.field);
    f.lookups = kLookups;
    f.entryCaption = QStringLiteral("Datos B13");
    f.refusalTitle = QStringLiteral("Datos B13");
    f.searchCaption = QStringLiteral("Busqueda de Valores Archivo B13");
    f.deleteTitle = QStringLiteral("Mantenedor Bienes Raices");
    f.deleteQuestion = QStringLiteral("Está seguro de borrar Valores para Archivo B13? con Fecha ");
    f.loadTitle = QStringLiteral("Mantencion de Valores B13");
    f.openLoad = &WorkRowsWindow::openLoadWindow<TFrmCargaB13>;
    f.excelTitle = QStringLiteral("Circular 1835 Archivo B13 a la fecha: ");
    f.totalAction = "otalRegistros1";
    return f;
}

// The stored row of a grid row: its company, date, roll, commune and kind.
const QString kDeleteByKey = QStringLiteral(
    "DELETE FROM YQ_SUP_1835_B13 WHERE EMPRESA = :empresa AND FECHA_PROCESO = :fecha"
    " AND COALESCE(ROL, '') = :rol AND COALESCE(COMUNA, '') = :comuna"
    " AND COALESCE(TIPO_INSTRUMENTO, '') = :tipo");

void bindKey(core::Query& del, const core::MemTable& rows, int row) {
    const auto text = [&](const char* column) {
        return rows.at(row, QLatin1String(column)).asString().trimmed();
    };
    del.bind(QStringLiteral(":empresa"), text("EMPRESA"));
    del.bindDate(QStringLiteral(":fecha"), rows.at(row, QStringLiteral("FECHA_PROCESO")).asDate());
    del.bind(QStringLiteral(":rol"), text("ROL"));
    del.bind(QStringLiteral(":comuna"), text("COMUNA"));
    del.bind(QStringLiteral(":tipo"), text("TIPO_INSTRUMENTO"));
}

}  // namespace

TFrmDatos_B13::TFrmDatos_B13(QWidget* parent) : WorkRowsWindow(form(), parent), T_MemDatosB13(lista_) {}

void TFrmDatos_B13::writeSet(core::Database& db, const QString&, const QString&, TDateTime) {
    core::Query del = db.query();
    del.prepare(kDeleteByKey);
    core::WorkTableWriter insert(db, B13WorkRow::table());
    for (int row : lista_.rows()) {
        bindKey(del, lista_, row);
        del.exec();
        insertRow(insert, row, {});
    }
}

void TFrmDatos_B13::Eliminar1Click() {
    const int row = confirmedRowToRemove();
    if (row < 0)
        return;
    if (!session::reg::saveAtomically([&](core::Database& db) {
            core::Query del = db.query();
            del.prepare(kDeleteByKey);
            bindKey(del, lista_, row);
            del.exec();
        }))
        return;
    lista_.setRecNo(row + 1);
    lista_.deleteRow();
    refreshGrid(wwDBGrid1);
    setEditing(false);
}

}  // namespace circular1835
