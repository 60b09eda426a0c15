#include "svci/SvciDetalleRfDocuments.h"

#include <QXmlStreamWriter>

#include "svci/SvciDetalleRfRows.h"
#include "svci/SvciNumbers.h"
#include "svci/SvciOutputs.h"
#include "svci/SvciService.h"

namespace svci {

namespace {

const QString kMontoRf = QStringLiteral("############0.####");
const QString kTasaRf = QStringLiteral("##0.####");

void writeDetalleRf(QXmlStreamWriter& w, const SvciDetalleRfRow& r) {
    w.writeStartElement(QStringLiteral("Detalle"));
    writeText(w, QStringLiteral("FOLIO_OPERACION"), r.FOLIO_INTERNO);
    writeText(w, QStringLiteral("ITEM_OPERACION"), formatMask(r.ITEM_OMD, kMontoRf));
    writeDate(w, QStringLiteral("FECHA_OPERACION"), r.FECHA_OPERACION);
    writeText(w, QStringLiteral("TIPO_OPERACION"), r.TIPO_OPERACION);
    writeText(w, QStringLiteral("RUT_EMISOR"), r.RUT_EMISOR);
    writeText(w, QStringLiteral("TIPO_INSTRUMENTO"), r.INSTRUMENTO_EQUIV);
    writeText(w, QStringLiteral("NEMOTECNICO"), r.NEMOTECNICO);
    writeText(w, QStringLiteral("SERIE"), r.SERIE_EQUIV);
    writeDate(w, QStringLiteral("FECHA_EMISION"), r.FECHA_EMISION);
    writeText(w, QStringLiteral("UNIDADES_NOMINALES"), formatMask(r.VALOR_NOMINAL, kMontoRf));
    writeText(w, QStringLiteral("UNIDAD_MONETARIA"), r.MONEDA_INSTRUM);
    writeText(w, QStringLiteral("PROHIBICION"), r.PROHIBICION);
    writeText(w, QStringLiteral("CON_DESCRIPTOR"), r.CON_DESCRIPTOR);
    writeText(w, QStringLiteral("RELACIONADO"), r.RELACIONADO);
    writeText(w, QStringLiteral("CLASIFICACION_RIESGO"), r.CLASIF_RIESGO);
    writeText(w, QStringLiteral("PORCENTAJE_VALOR_PAR"), formatMask(r.PORC_VALOR_PAR, kTasaRf));
    writeText(w, QStringLiteral("TIR_OPERACION"), formatMask(r.TIR_COMPRA, kTasaRf));
    writeText(w, QStringLiteral("VALOR_PRESENTE"), formatMask(r.VALOR_PRESENTE_MC, kMontoRf));
    writeText(w, QStringLiteral("VALOR_OPERACION"), formatMask(r.VALOR_OPERACION_MC, kMontoRf));
    writeDate(w, QStringLiteral("FECHA_VENCIMIENTO"), r.FECHA_VENCIMIENTO);
    writeDate(w, QStringLiteral("FECHA_PAGO"), r.FECHA_PAGO);
    writeText(w, QStringLiteral("TIPO_NOMINALES"), r.TIPO_NOMINALES);
    writeText(w, QStringLiteral("TASA_EMISION"), formatMask(r.TASA_EMISION, kTasaRf));
    writeText(w, QStringLiteral("TASA_BASE"), r.TASA_BASE);
    writeText(w, QStringLiteral("GRUPO_EMPRESARIAL"), r.GRUPO_EMPRESARIAL_EQUIV);
    writeText(w, QStringLiteral("GRUPO_CIRCULAR"), r.GRUPO_CIRCULAR);
    w.writeEndElement();
}

const QString kDetalleRfSvciColumns = QStringLiteral(
    "b.CREDENCIAL AS RUT_INFORMA, b.RAZON_SOCIAL_PAT AS NOMBRE, a.FECHA_PROCESO AS PERIODO, a.TIPO_FONDO,"
    " a.FOLIO_INTERNO AS FOLIO_OPERACION, a.ITEM_OMD AS ITEM_OPERACION, a.FECHA_OPERACION, a.TIPO_OPERACION,"
    " a.RUT_EMISOR, a.INSTRUMENTO_EQUIV AS TIPO_INSTRUMENTO, a.NEMOTECNICO, a.SERIE_EQUIV, a.FECHA_EMISION,"
    " a.VALOR_NOMINAL AS UNIDADES_NOMINALES, a.MONEDA_INSTRUM AS UNIDAD_MONETARIA, a.PROHIBICION,"
    " a.CON_DESCRIPTOR, a.RELACIONADO, a.CLASIF_RIESGO AS CLASIFICACION_RIESGO,"
    " a.PORC_VALOR_PAR AS PORCENTAJE_VALOR_PAR, a.TIR_COMPRA AS TIR_OPERACION,"
    " a.VALOR_PRESENTE_MC AS VALOR_PRESENTE, a.VALOR_OPERACION_MC AS VALOR_OPERACION, a.FECHA_VENCIMIENTO,"
    " a.FECHA_PAGO, a.TIPO_NOMINALES, a.TASA_EMISION, a.TASA_BASE,"
    " a.GRUPO_EMPRESARIAL_EQUIV AS GRUPO_EMPRESARIAL, a.GRUPO_CIRCULAR");

}  // namespace

DataSet detalleRfSvciDataSet() {
    DataSet set;
    set.tabla = QStringLiteral("YQ_SVCI_DETALLE_RF");
    set.prefijo = QStringLiteral("OPERACIONESRF_");
    set.formatoPeriodo = QStringLiteral("yyyyMM");
    set.archivoLog = QStringLiteral("Web_Service_Oper_RF.txt");
    set.servicio = &service(QStringLiteral("IWsTransaccionRf1"));
    set.mensajeFinal = QStringLiteral("Archivos Generados ...");
    set.detalles = [](const DocumentRows& filas) {
        return detailsOf<SvciDetalleRfRow>(filas, writeDetalleRf);
    };
    return set;
}

void exportDetalleRfSvci(TDateTime fecha, bool formatoSvci, const QStringList& carteras) {
    exportRows(QStringLiteral("YQ_SVCI_DETALLE_RF"), kDetalleRfSvciColumns, formatoSvci, true, carteras, fecha,
               QStringLiteral("Detalle R.F. (SVCI) ("));
}

}  // namespace svci
