#include "circular1835/b12_b14/TFrmDatos_B12.h"

#include "circular1835/b12_b14/B12WorkRow.h"
#include "circular1835/b12_b14/TFrmCargaB12.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/WorkTable.h"

namespace circular1835 {

namespace {

const EntryLookup kLookups[] = {
    {"TIPO_DEUDOR", "Ed_Tipo_Deudor", "TIPODEUDOR", "¡Código Tipo Deudor Incorrecto!"},
    {"CLASE_DEUDOR", "Ed_Clase_Deudor", "CLASDEUDOR", "¡Código Clase Deudor Incorrecto!"},
    {"DESCUENTO_PENSION", "Ed_descuento_Pension", "SIONO", "¡Código Descuento Pension Incorrecto!"},
    {"TIPO_PRESTAMO", "Ed_Tipo_Prestamo", "TIPPRESTA", "¡Código Tipo Prestamo Incorrecto!"},
    {"PRESTAMO_REPRESENTATIVO", "Ed_Prestamo_Representativo", "PRESTREPRE",
     "¡Código Prestamo Representativo Incorrecto!"},
    {"ORIGEN_PRESTAMO", "Ed_Origen_Prestamo", "ORIGPRESTA", "¡Código Origen Prestamo Incorrecto!"},
    {"TIPO_TASA", "Ed_Tipo_Tasa", "TIPOTASA", "¡Código Tipo Tasa Incorrecto!"},
    {"VENDEDORA_RELACIONADA", "Ed_Vendedor_Relacionada", "VENRELAC",
     "¡Código Vendedor Relacionador Incorrecto!"},
    {"UNIDAD_REAJUSTE", "Ed_Unidad_Reajuste", "", "¡Código Unidad Reajuste Incorrecto!"},
    {"TIPO_TASA_MORA", "Ed_Tipo_Tasa_Mora", "TIPTASMO", "¡Código Tipo Tasa Mora Incorrecto!"},
    {"COMISION_PREPAGO", "Ed_Condicion_Prepago", "COMPREPA", "¡Código Condicion Prepago Incorrecto!"},
    {"GARANTIAS", "Ed_Garantia", "GARANTIAS", "¡Código Garantia Incorrecto!"},
    {"MODELO_DETERIORO", "Ed_Modelo_Deterioro", "SIONO2", "¡Código Modelo Deterioro Incorrecto!", false},
    {"MOROSIDAD", "Ed_Morosidad", "MOROSIDAD", "¡Código Morosidad Incorrecto!", false},
    {"PRESTAMOS_TRABAJADORES", "Ed_Prestamo_Trabajador", "SIONO2", "¡Código Prestamo Trabajador Incorrecto!"},
    {"PENSIONADO", "Ed_Pensionado", "SIONO2", "¡Código Pensionado Incorrecto!", false},
    {"SEG_DESGRAVAMEN", "Ed_Siono_Desgravamen", "SIONO2", "¡Código Ingresado Incorrecto!", false},
    {"SEG_INVALIDEZ", "Ed_Siono_Invalidez", "SIONO2", "¡Código Ingresado Incorrecto!", false},
    {"SEG_CESANTIA", "Ed_Siono_Cesantia", "SIONO2", "¡Código Ingresado Incorrecto!", false},
    {"SEG_INCENDIO", "Ed_Siono_Incendio", "SIONO2", "¡Código Ingresado Incorrecto!", false},
    {"SEG_TERREMOTO", "Ed_Siono_Terremoto", "SIONO2", "¡Código Ingresado Incorrecto!", false},
    {"SEG_OTRO", "Ed_Siono_Otro", "SIONO2", "¡Código Ingresado Incorrecto!", false},
    {"PERIODO_PAGO_CUOTA", "Ed_Periodo_Pago_Cuotas", "PERIPACUOT"},
    {"CATEGORIA_RIESGO_ADQUIRIDO", "Ed_Cat_Ries_Adquirido", "CATRIEADQU", nullptr, false},
    {"CATEGORIA_RIESGO_OTORGADO", "Ed_Cat_Ries_Otorgado", "SERIES", nullptr, false},
    {"CARTERA", "Ed_Cbo_Cartera", "*", nullptr, false},
};

// The columns the user keeps: all but the company, the date and where the row came from.
QStringList entryColumns() {
    QStringList columns;
    for (const core::WorkColumn& c : B12WorkRow::table().columns) {
        const QString name = QString::fromLatin1(c.name);
        if (!QStringList{QStringLiteral("EMPRESA"), QStringLiteral("FECHA_PROCESO"), QStringLiteral("ORIGEN"),
                         QStringLiteral("FOLIO_INTERNO"), QStringLiteral("ITEM_OMD")}
                 .contains(name))
            columns << name;
    }
    return columns;
}

WorkRowsWindow::Form form() {
    WorkRowsWindow::Form f;
    f.objectName = "FrmDatos_B12";
    f.caption = QStringLiteral("Mantención de Valores Archivo B12 (1835)");
    f.listName = QStringLiteral("T_MemDatosB12");
    f.table = &B12WorkRow::table();
    f.orderBy = QStringLiteral("CODIGO_PRESTAMO");
    f.entryColumns = entryColumns();
    f.lookups = kLookups;
    f.keyColumns = {QStringLiteral("CODIGO_PRESTAMO")};
    f.entryCaption = QStringLiteral("Datos B12");
    f.refusalTitle = QStringLiteral("Datos B12");
    f.searchCaption = QStringLiteral("Busqueda de Valores Archivo B12");
    f.deleteTitle = QStringLiteral("Mantenedor Prestamo");
    f.deleteQuestion = QStringLiteral("Está seguro de borrar Valores para Archivo B12? con Fecha ");
    f.loadTitle = QStringLiteral("Mantencion de Valores B12");
    f.openLoad = &WorkRowsWindow::openLoadWindow<TFrmCargaB12>;
    f.excelTitle = QStringLiteral("Circular 1835 Archivo B12 a la fecha: ");
    f.totalAction = "ota1";
    return f;
}

}  // namespace

TFrmDatos_B12::TFrmDatos_B12(QWidget* parent) : WorkRowsWindow(form(), parent), T_MemDatosB12(lista_) {}

void TFrmDatos_B12::writeSet(core::Database& db, const QString&, const QString&, TDateTime) {
    core::Query del = db.query();
    del.prepare(
        QStringLiteral("DELETE FROM YQ_SUP_1835_B12 WHERE EMPRESA = :empresa AND FECHA_PROCESO = :fecha"
                       " AND CODIGO_PRESTAMO = :codigo"));
    core::WorkTableWriter insert(db, B12WorkRow::table());
    const int pensionado = columnIndex("PENSIONADO");
    const int origen = columnIndex("ORIGEN");
    const int folio = columnIndex("FOLIO_INTERNO");
    const int item = columnIndex("ITEM_OMD");
    for (int row : lista_.rows()) {
        // Each loan of the grid replaces the date's stored row of its code, whatever its origin.
        del.bind(QStringLiteral(":empresa"), lista_.at(row, QStringLiteral("EMPRESA")).asString().trimmed());
        del.bindDate(QStringLiteral(":fecha"), lista_.at(row, QStringLiteral("FECHA_PROCESO")).asDate());
        del.bind(QStringLiteral(":codigo"),
                 lista_.at(row, QStringLiteral("CODIGO_PRESTAMO")).asString().trimmed());
        del.exec();
        const bool esPensionado =
            lista_.at(row, QStringLiteral("PENSIONADO")).asString().trimmed() == QStringLiteral("S");
        insertRow(insert, row, [&](core::WorkTableWriter& w) {
            w.text(pensionado, esPensionado ? QStringLiteral("S") : QStringLiteral("N"));
            w.text(origen, QStringLiteral("CARGA"));
            w.null(folio);
            w.null(item);
        });
    }
}

}  // namespace circular1835
