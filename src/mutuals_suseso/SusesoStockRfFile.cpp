#include "mutuals_suseso/SusesoStockRfFile.h"

#include <QDir>

#include "reports/export/ExportDataSet.h"
#include "reports/export/RPreview.h"
#include "session/DM_Variables_Menu.h"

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

// The file's columns are typed, so that its dates come out as dates.
core::ColumnTypes tipos() {
    core::ColumnTypes t;
    for (const char* fecha :
         {"Fecha_Compra", "FECHA_PAGO", "FECHA_EMISION", "FECHA_PREPAGO", "FECHA_VENCIMIENTO"})
        t.insert(QString::fromLatin1(fecha), core::FieldType::Date);
    return t;
}

}  // namespace

QString writeSusesoStockRfFile(const QString& carpeta, TDateTime fechaCierre) {
    reports::ExportQuery qry =
        reports::OpenExportQuery(QStringLiteral("SELECT ") + kColumnas +
                                     QStringLiteral(" FROM YQ_SUS_STOCK_RF WHERE FECHA_PROCESO = :Fecha "
                                                    "ORDER BY TIPO_FONDO, FOLIO_INTERNO, ITEM_OMD"),
                                 {{QStringLiteral(":Fecha"), core::ToIsoText(fechaCierre)}}, tipos());
    const QString ruta = QDir(carpeta).filePath(
        QStringLiteral("SUSSTOCKRF") + core::ToQDate(fechaCierre).toString(QStringLiteral("yyMMdd")) +
        QStringLiteral(".TXT"));
    RPreview().QueryToTxtConParametros(ruta, QStringLiteral(";"), qry, true, false, QString(),
                                       QStringLiteral("YYYY-MM-DD"));
    return ruta;
}

void exportSusesoStockRf(TDateTime fechaCierre) {
    reports::ExportQuery qry =
        reports::OpenExportQuery(QStringLiteral("SELECT ") + kColumnas +
                                     QStringLiteral(" FROM YQ_SUS_STOCK_RF WHERE FECHA_PROCESO = :Fecha"),
                                 {{QStringLiteral(":Fecha"), core::ToIsoText(fechaCierre)}}, tipos());
    RPreview().Genera_Excel_Qry_Sin_Cabezera(qry, QStringLiteral("Stock R.F. (SUSESO) (") +
                                                      DM_Variables_Menu().sEmpresa_Usuario.trimmed() +
                                                      QStringLiteral(")"));
}

}  // namespace mutuals_suseso
