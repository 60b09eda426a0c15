#include "svci/SvciOperRvDocuments.h"

#include <QXmlStreamWriter>

#include "svci/SvciNumbers.h"
#include "svci/SvciOperRvRows.h"
#include "svci/SvciOutputs.h"
#include "svci/SvciService.h"

namespace svci {

namespace {

const QString kDecimales = QStringLiteral("############0.####");

void writeOperacion(QXmlStreamWriter& w, const SvciOperacionRvRow& r) {
    w.writeStartElement(QStringLiteral("Detalle"));
    writeText(w, QStringLiteral("FOLIO_OPERACION"), r.FOLIO_INTERNO_COMPRA);
    writeText(w, QStringLiteral("ITEM_OPERACION"), formatMask(r.ITEM_OMD_COMPRA, kDecimales));
    writeDate(w, QStringLiteral("FECHA_OPERACION"), r.FECHA_OPERACION);
    writeText(w, QStringLiteral("TIPO_OPERACION"), r.TIPO_OPERACION);
    writeDate(w, QStringLiteral("FECHA_PAGO"), r.FECHA_PAGO);
    writeText(w, QStringLiteral("RUT_EMISOR"), r.RUT_EMISOR);
    writeText(w, QStringLiteral("RUN_FONDO"), r.RUN_FONDO);
    writeText(w, QStringLiteral("TIPO_INSTRUMENTO"), r.INSTRUMENTO_EQUIV);
    writeText(w, QStringLiteral("NEMOTECNICO"), r.NEMOTECNICO_EQUIV);
    writeText(w, QStringLiteral("SERIE"), r.SERIE_EQUIV);
    writeText(w, QStringLiteral("UNIDADES"), formatMask(r.VALOR_NOMINAL_COMPRA, kDecimales));
    writeText(w, QStringLiteral("UNIDAD_MONETARIA"), r.MONEDA_INSTRUM);
    writeText(w, QStringLiteral("VALOR_OPERACION"),
              formatMask(r.VALOR_OPERACION_PROPOR, QStringLiteral("############0")));
    writeText(w, QStringLiteral("PRECIO_UNITARIO"), formatMask(r.PRECIO_UNITARIO, kDecimales));
    writeText(w, QStringLiteral("PROHIBICION"), r.PROHIBICION);
    writeText(w, QStringLiteral("RELACIONADO"), r.RELACIONADO);
    writeText(w, QStringLiteral("CLASIFICACION_RIESGO"), r.CLASIF_RIESGO);
    writeText(w, QStringLiteral("GRUPO_EMPRESARIAL"), r.GRUPO_EMPRESARIAL_EQUIV);
    writeText(w, QStringLiteral("GRUPO_CIRCULAR"), r.GRUPO_CIRCULAR);
    w.writeEndElement();
}

const QString kOperRvSvciColumns = QStringLiteral(
    "b.CREDENCIAL AS RUT, b.RAZON_SOCIAL_PAT AS RAZON_SOCIAL, a.FECHA_PROCESO AS PERIODO, a.TIPO_FONDO,"
    " a.FOLIO_INTERNO_COMPRA AS FOLIO_OPERACION, a.ITEM_OMD_COMPRA AS ITEM_OPERACION,"
    " a.FECHA_OPERACION AS FECHA_DE_OPERACION, a.TIPO_OPERACION, a.FECHA_PAGO AS FECHA_DE_PAGO,"
    " a.RUT_EMISOR, a.RUN_FONDO, a.INSTRUMENTO_EQUIV AS TIPO_INSTRUMENTO, a.NEMOTECNICO_EQUIV AS NEMOTECNICO,"
    " a.SERIE_EQUIV AS SERIE, a.VALOR_NOMINAL_COMPRA AS UNIDADES, a.MONEDA_INSTRUM AS UNIDAD_MONETARIA,"
    " a.VALOR_OPERACION_PROPOR AS VALOR_OPERACION, a.PRECIO_UNITARIO, a.PROHIBICION, a.RELACIONADO,"
    " a.CLASIF_RIESGO AS CLASIFICACION_RIESGO, a.GRUPO_EMPRESARIAL_EQUIV AS Grupo_Empresarial,"
    " a.GRUPO_CIRCULAR AS Grupo_Circular");

}  // namespace

DataSet operRvDataSet() {
    DataSet set;
    set.tabla = QStringLiteral("YQ_SVCI_OPERACION_RV");
    set.prefijo = QStringLiteral("OPEVARIABLE_");
    set.formatoPeriodo = QStringLiteral("yyyy-MM");
    set.archivoLog = QStringLiteral("Respuesta_Web_Service_Oper_RV.txt");
    set.servicio = &service(QStringLiteral("IWsTransaccionRv1"));
    set.mensajeFinal = QStringLiteral("Informes Generados y enviados");
    set.detalles = [](const DocumentRows& filas) {
        DocumentRows conUnidades = filas;
        conUnidades.condicion += QStringLiteral(" AND a.VALOR_NOMINAL_COMPRA >= 0.00009");
        return detailsOf<SvciOperacionRvRow>(conUnidades, writeOperacion);
    };
    return set;
}

void exportOperRv(TDateTime fecha, bool formatoSvci, const QStringList& carteras) {
    exportRows(QStringLiteral("YQ_SVCI_OPERACION_RV"), kOperRvSvciColumns, formatoSvci, true, carteras, fecha,
               QStringLiteral("Operaciones de R.V. (SUSESO) ("));
}

}  // namespace svci
