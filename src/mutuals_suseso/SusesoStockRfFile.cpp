#include "mutuals_suseso/SusesoStockRfFile.h"

#include <QDir>

#include "core/Ui.h"
#include "reports/export/ExportDataSet.h"
#include "reports/export/ExportFailures.h"
#include "reports/export/RPreview.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/common/GeneralRoutines.h"

namespace mutuals_suseso {

namespace {

const QString kColumnas = QStringLiteral(
    "TIPO_FONDO, FOLIO_INTERNO AS FOLIO_INTERNO, ITEM_OMD AS ITEM_OMD, FECHA_OPERACION AS Fecha_Compra, "
    "FECHA_PAGO, RUT_EMISOR, "
    "INSTRUMENTO,"
    " NEMOTECNICO, SERIE, FECHA_EMISION, VALOR_NOMINAL, MONEDA_INSTRUM, PROHIBICION, INST_VENCIDO, "
    "OPCION_PREPAGO,"
    " FECHA_PREPAGO, CON_DESCRIPTOR, RELACIONADO, CLASIF_RIESGO, FECHA_VENCIMIENTO, TIPO_NOMINALES, "
    "TASA_EMISION,"
    " TASA_BASE, PORC_VALOR_PAR, VALOR_COMPRA_MC, TIR_COMPRA, VALOR_PTE_COMPRA_UM, VALOR_PTE_COMPRA_MC, "
    "TIR_LVA,"
    " TIR_RA, TASA_MERCADO AS TIR_VR, VALOR_PTE_MDO_MC AS VALOR_RAZONABLE, VALOR_CONTABLE_MC, CUSTODIA_INV,"
    " NOMBRE_CUSTODIO, SUSCEPTIBLE_CUSTODIA, DURATION, DURATION_MOD");

const QString kColumnasRv = QStringLiteral(
    "TIPO_FONDO, FOLIO_INTERNO, ITEM_OMD, FECHA_OPERACION AS Fecha_Compra, FECHA_PAGO, RUT_EMISOR, RUN_FONDO,"
    " INSTRUMENTO, NEMOTECNICO, SERIE, VALOR_NOMINAL, MONEDA_INSTRUM, PRECIO_MERCADO, VALOR_MERCADO_MC,"
    " VALOR_CONTABLE_MC, PROHIBICION, CUSTODIA_INV, NOMBRE_CUSTODIO, SUSCEPTIBLE_CUSTODIA, RELACIONADO,"
    " CLASIF_RIESGO, BETA");

const QString kColumnasDetalleRv = QStringLiteral(
    "TIPO_FONDO, FOLIO_INTERNO, ITEM_OMD, FECHA_OPERACION, TIPO_OPERACION, RUT_EMISOR, RUN_FONDO, "
    "INSTRUMENTO,"
    " NEMOTECNICO, SERIE, VALOR_NOMINAL, MONEDA_INSTRUM, VALOR_OPERACION_MC, PRECIO_UNITARIO, PROHIBICION,"
    " RELACIONADO, CLASIF_RIESGO");

const QString kColumnasDetalleRf = QStringLiteral(
    "TIPO_FONDO, FOLIO_INTERNO, ITEM_OMD, FECHA_OPERACION, TIPO_OPERACION, RUT_EMISOR, INSTRUMENTO, "
    "NEMOTECNICO,"
    " SERIE, FECHA_EMISION, VALOR_NOMINAL, MONEDA_INSTRUM, PROHIBICION, CON_DESCRIPTOR, RELACIONADO,"
    " CLASIF_RIESGO, PORC_VALOR_PAR, TIR_COMPRA, VALOR_PRESENTE_MC, VALOR_OPERACION_MC, FECHA_VENCIMIENTO,"
    " FECHA_PAGO, TIPO_NOMINALES, TASA_EMISION, TASA_BASE");

struct Stock {
    QString columnas, tabla, prefijo, titulo;
    QString orden = QStringLiteral(" ORDER BY TIPO_FONDO, FOLIO_INTERNO, ITEM_OMD");  // of the file
};

Stock stockOf(SusesoStock stock) {
    if (stock == SusesoStock::RentaFija)
        return {kColumnas, QStringLiteral("YQ_SUS_STOCK_RF"), QStringLiteral("SUSSTOCKRF"),
                QStringLiteral("Stock R.F. (SUSESO) (")};
    if (stock == SusesoStock::RentaVariable)
        return {kColumnasRv, QStringLiteral("YQ_SUS_STOCK_RV"), QStringLiteral("SUSSTOCKRV"),
                QStringLiteral("Stock R.V. (SUSESO) (")};
    if (stock == SusesoStock::DetalleRentaFija) {
        // The movement's own folio is reported only where the supervisor's file asks for it.
        const bool folioOrig =
            DM_Comun().transaccion_implica(QStringLiteral("SUSESO"), QStringLiteral("FOLIOORIG"));
        return {kColumnasDetalleRf + (folioOrig ? QStringLiteral(", FOLIO_INTERNO_ORIG") : QString()),
                QStringLiteral("YQ_SUS_DETALLE_RF"), QStringLiteral("SUSDETRF"),
                QStringLiteral("Detalle R.F. (SUSESO) ("),
                QStringLiteral(" ORDER BY TIPO_FONDO, FOLIO_INTERNO, ITEM_OMD, FECHA_OPERACION")};
    }
    // The movements go in the order the database returns them.
    return {kColumnasDetalleRv, QStringLiteral("YQ_SUS_DETALLE_RV"), QStringLiteral("SUSDETRV"),
            QStringLiteral("Detalle R.F. (SUSESO) ("), QString()};
}

// The file's columns are typed, so that its dates come out as dates.
core::ColumnTypes tipos() {
    core::ColumnTypes t;
    for (const char* fecha : {"Fecha_Compra", "FECHA_OPERACION", "FECHA_PAGO", "FECHA_EMISION",
                              "FECHA_PREPAGO", "FECHA_VENCIMIENTO"})
        t.insert(QString::fromLatin1(fecha), core::FieldType::Date);
    return t;
}

reports::ExportQuery rowsOf(const Stock& s, TDateTime fechaCierre, const QString& orden) {
    return reports::OpenExportQuery(QStringLiteral("SELECT ") + s.columnas + QStringLiteral(" FROM ") +
                                        s.tabla + QStringLiteral(" WHERE FECHA_PROCESO = :Fecha") + orden,
                                    {{QStringLiteral(":Fecha"), core::ToIsoText(fechaCierre)}}, tipos());
}

}  // namespace

QString writeSusesoStockFile(SusesoStock stock, const QString& carpeta, TDateTime fechaCierre) {
    const Stock s = stockOf(stock);
    reports::ExportQuery qry = rowsOf(s, fechaCierre, s.orden);
    const QString ruta = QDir(carpeta).filePath(
        s.prefijo + core::ToQDate(fechaCierre).toString(QStringLiteral("yyMMdd")) + QStringLiteral(".TXT"));
    RPreview().QueryToTxtConParametros(ruta, QStringLiteral(";"), qry, true, false, QString(),
                                       QStringLiteral("YYYY-MM-DD"));
    return ruta;
}

void exportSusesoStock(SusesoStock stock, TDateTime fechaCierre) {
    const Stock s = stockOf(stock);
    reports::ExportQuery qry = rowsOf(s, fechaCierre, QString());
    RPreview().Genera_Excel_Qry_Sin_Cabezera(
        qry, s.titulo + DM_Variables_Menu().sEmpresa_Usuario.trimmed() + QStringLiteral(")"));
}

void generaArchivoSuseso(SusesoStock stock, const QString& caption, const QString& carpeta, TDateTime fecha) {
    try {
        writeSusesoStockFile(stock, carpeta, fecha);
    } catch (const TextFileError& e) {
        core::ui().error(caption, e.message());
        return;
    }
    core::ui().information(caption, QStringLiteral("Archivo Generado"));
}

void generaExcelSuseso(SusesoStock stock, const QString& caption, TDateTime fecha) {
    // A workbook that could not be written was told by the export: nothing was generated.
    if (reports::exportWrote([&] { exportSusesoStock(stock, fecha); }))
        core::ui().information(caption, QStringLiteral("Archivo Generado"));
}

}  // namespace mutuals_suseso
