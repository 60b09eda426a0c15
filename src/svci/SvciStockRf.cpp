#include "svci/SvciStockRf.h"

#include <QXmlStreamWriter>

#include "core/db/InList.h"
#include "core/db/WorkTable.h"
#include "investments/DM_ComunInversiones.h"
#include "mutual_runs/StockRfRows.h"
#include "reports/export/ExportDataSet.h"
#include "reports/export/RPreview.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "svci/SvciNumbers.h"
#include "svci/SvciOutputs.h"
#include "svci/SvciService.h"

namespace svci {

namespace {

using mutual_runs::SvciStockRfRow;

const QString kMonto = QStringLiteral("############0.####");
const QString kTasa = QStringLiteral("##0.####");
const QString kTasaOrigen = QStringLiteral("###.####");

// The children of one "Detalle", in the service's order.
void writeDetalle(QXmlStreamWriter& w, const SvciStockRfRow& r) {
    w.writeStartElement(QStringLiteral("Detalle"));
    writeText(w, QStringLiteral("FOLIO_OPERACION"), r.Folio_interno);
    writeText(w, QStringLiteral("ITEM_OPERACION"), formatMask(r.Item_OMD, kMonto));
    writeDate(w, QStringLiteral("FECHA_COMPRA"), r.FECHA_OPERACION);
    writeDate(w, QStringLiteral("FECHA_DE_PAGO"), r.FECHA_PAGO);
    writeText(w, QStringLiteral("RUT_EMISOR"), r.RUT_EMISOR);
    writeText(w, QStringLiteral("TIPO_INSTRUMENTO"), r.INSTRUMENTO_EQUIV);
    writeText(w, QStringLiteral("NEMOTECNICO"), r.NEMOTECNICO);
    writeText(w, QStringLiteral("SERIE"), r.SERIE_EQUIV);
    writeDate(w, QStringLiteral("FECHA_EMISION"), r.FECHA_EMISION);
    writeText(w, QStringLiteral("VALOR_NOMINAL"), formatMask(r.VALOR_NOMINAL, kMonto));
    writeText(w, QStringLiteral("UNIDAD_MONETARIA"), r.MONEDA_INSTRUM);
    writeText(w, QStringLiteral("PROHIBICION_O_GRAVAMEN"), r.PROHIBICION);
    writeText(w, QStringLiteral("INSTRUMENTO_VENCIDO"), r.INST_VENCIDO);
    writeText(w, QStringLiteral("OPCION_DE_PREPAGO_O_RESCATE"), r.OPCION_PREPAGO);
    writeDate(w, QStringLiteral("FECHA_DE_PREPAGO"), r.FECHA_PREPAGO);
    writeText(w, QStringLiteral("CON_DESCRIPTOR"), r.CON_DESCRIPTOR);
    writeText(w, QStringLiteral("RELACIONADO"), r.RELACIONADO);
    writeText(w, QStringLiteral("CLASIFICACION_RIESGO"), r.CLASIF_RIESGO);
    writeDate(w, QStringLiteral("FECHA_VENCIMIENTO"), r.FECHA_VENCIMIENTO);
    writeText(w, QStringLiteral("TIPO_NOMINALES"), r.TIPO_NOMINALES);
    writeText(w, QStringLiteral("TASA_EMISION"), formatMask(r.TASA_EMISION, kTasa));
    writeText(w, QStringLiteral("TASA_BASE"), r.TASA_BASE);
    writeText(w, QStringLiteral("PORCENTAJE_VALOR_PAR"), formatMask(r.PORC_VALOR_PAR, kTasa));
    writeText(w, QStringLiteral("VALOR_COMPRA"), formatMask(r.VALOR_COMPRA_MC, kMonto));
    writeText(w, QStringLiteral("TIR_COMPRA"), formatMask(r.TIR_COMPRA, QStringLiteral("##0.############")));
    writeText(w, QStringLiteral("VALOR_PRESENTE_A_TIR_COMPRA_UM"), formatMask(r.VALOR_PTE_COMPRA_UM, kMonto));
    writeText(w, QStringLiteral("VALOR_PRESENTE_A_TIR_COMPRA_MC"), formatMask(r.VALOR_PTE_COMPRA_MC, kMonto));
    writeText(w, QStringLiteral("TIR_LVA"), formatMask(r.TIR_LVA, kTasaOrigen));
    writeText(w, QStringLiteral("TIR_RA"), formatMask(r.TIR_RA, kTasaOrigen));
    writeText(w, QStringLiteral("TIR_MERCADO"), formatMask(r.TASA_MERCADO, kTasaOrigen));
    writeText(w, QStringLiteral("VALOR_RAZONABLE_MC"), formatMask(r.VALOR_PTE_MDO_MC, kMonto));
    writeText(w, QStringLiteral("VALOR_CONTABLE"), formatMask(r.VALOR_CONTABLE_MC, kMonto));
    writeText(w, QStringLiteral("CUSTODIA_INV"), r.CUSTODIA_INV);
    writeText(w, QStringLiteral("NOMBRE_CUSTODIO"), r.NOMBRE_CUSTODIO);
    writeText(w, QStringLiteral("SUSCEPTIBLES_DE_CUSTODIA"), r.SUSCEPTIBLE_CUSTODIA);
    writeText(w, QStringLiteral("DURACION"), formatMask(r.DURATION, kTasa));
    writeText(w, QStringLiteral("DURACION_MODIFICADA"), formatMask(r.DURATION_MOD, kTasa));
    writeText(w, QStringLiteral("GRUPO_EMPRESARIAL"), r.GRUPO_EMPRESARIAL_EQUIV);
    writeText(w, QStringLiteral("GRUPO_CIRCULAR"), r.GRUPO_CIRCULAR);
    w.writeEndElement();
}

const QString kFormatoSvci = QStringLiteral(
    "b.CREDENCIAL AS RUT_INFORMA, b.RAZON_SOCIAL_PAT AS NOMBRE, a.FECHA_PROCESO AS PERIODO, a.TIPO_FONDO,"
    " a.FOLIO_INTERNO AS FOLIO_OPERACION, a.ITEM_OMD AS ITEM_OPERACION, a.FECHA_OPERACION AS FECHA_COMPRA,"
    " a.FECHA_PAGO AS FECHA_DE_PAGO, a.RUT_EMISOR, a.INSTRUMENTO_EQUIV AS TIPO_INSTRUMENTO, a.NEMOTECNICO,"
    " a.SERIE_EQUIV, a.FECHA_EMISION, a.VALOR_NOMINAL, a.MONEDA_INSTRUM AS UNIDAD_MONETARIA,"
    " a.PROHIBICION AS PROHIBICION_O_GRAVAMEN, a.INST_VENCIDO AS INSTRUMENTO_VENCIDO,"
    " a.OPCION_PREPAGO AS OPCION_DE_PREPAGO_O_RESCATE, a.FECHA_PREPAGO AS FECHA_DE_PREPAGO, a.CON_DESCRIPTOR,"
    " a.RELACIONADO, a.CLASIF_RIESGO AS CLASIFICACION_RIESGO, a.FECHA_VENCIMIENTO, a.TIPO_NOMINALES,"
    " a.TASA_EMISION, a.TASA_BASE, a.PORC_VALOR_PAR AS PORCENTAJE_VALOR_PAR, a.VALOR_COMPRA_MC AS "
    "VALOR_COMPRA,"
    " a.TIR_COMPRA, a.VALOR_PTE_COMPRA_MC AS VALOR_PRESENTE_A_TIR_COMPRA_MC,"
    " a.VALOR_PTE_COMPRA_UM AS VALOR_PRESENTE_A_TIR_COMPRA_UM, a.TIR_LVA, a.TIR_RA, a.TASA_MERCADO AS "
    "TIR_MERCADO,"
    " a.VALOR_PTE_MDO_MC AS VALOR_RAZONABLE_MC, a.VALOR_CONTABLE_MC AS VALOR_CONTABLE, a.CUSTODIA_INV,"
    " a.NOMBRE_CUSTODIO, a.SUSCEPTIBLE_CUSTODIA, a.DURATION, a.DURATION_MOD AS DURACION_MODIFICADA,"
    " a.GRUPO_EMPRESARIAL_EQUIV AS GRUPO_EMPRESARIAL, a.GRUPO_CIRCULAR");

}  // namespace

DataSet stockRfDataSet() {
    DataSet set;
    set.tabla = QStringLiteral("YQ_SVCI_STOCK_RF");
    set.prefijo = QStringLiteral("STOCKRF_");
    set.formatoPeriodo = QStringLiteral("yyyy-MM");
    set.archivoLog = QStringLiteral("Web_Service_Stock_RF.txt");
    set.servicio = &stockRfService();
    set.mensajeFinal = QStringLiteral("Archivos Generados ...");
    set.mensajeConExclamacion = true;
    set.detalles = [](const DocumentRows& filas) { return detailsOf<SvciStockRfRow>(filas, writeDetalle); };
    return set;
}

void exportStockRf(TDateTime fecha, bool formatoSvci, const QStringList& carteras) {
    exportRows(QStringLiteral("YQ_SVCI_STOCK_RF"), kFormatoSvci, formatoSvci, true, carteras, fecha,
               QStringLiteral("Stock R.F. (SVCI) ("));
}

}  // namespace svci
