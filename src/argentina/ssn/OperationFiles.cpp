#include "argentina/ssn/OperationFiles.h"

#include "argentina/ssn/OperationRows.h"
#include "argentina/ssn/SsnDataSetFiles.h"
#include "argentina/ssn/SsnJsonFile.h"
#include "session/DM_Comun.h"
#include "session/common/GeneralRoutines.h"

namespace argentina::ssn {

namespace {

const DataSetOutputs& comprasOutputs() {
    static const DataSetOutputs outputs{
        QStringLiteral("Compras_"), QStringLiteral("Generación de archivo Compras SSN Finalizado"),
        QStringLiteral("Archivo Compras SSN Formato Excel "),
        QStringLiteral("Detalle Archivo Compras SSN Formato Excel "), QStringLiteral("Compras-SSN-")};
    return outputs;
}

DataSetQuery comprasReport(const GaapClosing& closing) {
    return companyQuery(
        QStringLiteral("TIPO_DE_OPERACION, TIPO_DE_ESPECIE, CODIGO_SSN, CANTIDAD_ESPECIES,"
                       " CODIGO_AFECTACION, TIPO_VALUACION, FECHA_DE_MOVIMIENTO, PRECIO_COMPRA,"
                       " FECHA_LIQUIDACION"),
        "YQ_SSN_COMPRAS", closing,
        {QStringLiteral("FECHA_DE_MOVIMIENTO"), QStringLiteral("FECHA_LIQUIDACION")});
}

const DataSetOutputs& ventasOutputs() {
    static const DataSetOutputs outputs{
        QStringLiteral("Ventas_"), QStringLiteral("Generación de archivo Ventas SSN Finalizado"),
        QStringLiteral("Archivo Ventas SSN Formato Excel "),
        QStringLiteral("Detalle Archivo Ventas SSN Formato Excel "), QStringLiteral("Ventas-SSN-")};
    return outputs;
}

DataSetQuery ventasReport(const GaapClosing& closing) {
    return companyQuery(
        QStringLiteral("TIPO_DE_OPERACION, TIPO_DE_ESPECIE, CODIGO_SSN, CANTIDAD_ESPECIES,"
                       " CODIGO_AFECTACION, TIPO_VALUACION, FECHA_DE_MOVIMIENTO, FECHA_PASE_VT,"
                       " PRECIO_PASE_VT, FECHA_LIQUIDACION, PRECIO_VENTA"),
        "YQ_SSN_VENTAS", closing,
        {QStringLiteral("FECHA_DE_MOVIMIENTO"), QStringLiteral("FECHA_PASE_VT"),
         QStringLiteral("FECHA_LIQUIDACION")});
}

// The first members, which a purchase and a sale carry alike.
template <class Row>
Json operationItem(const Row& r) {
    return members({{"tipoOperacion", r.TIPO_DE_OPERACION.str()},
                    {"tipoEspecie", r.TIPO_DE_ESPECIE.str()},
                    {"codigoEspecie", r.CODIGO_SSN.str()},
                    {"cantEspecies", generalNumber(DM_Comun().RoundD(6, r.CANTIDAD_ESPECIES))},
                    {"codigoAfectacion", r.CODIGO_AFECTACION.str()},
                    {"tipoValuacion", r.TIPO_VALUACION.str()},
                    {"fechaMovimiento", ddmmyyyy(r.FECHA_DE_MOVIMIENTO)}});
}

}  // namespace

double storedPrice(const QString& precio) {
    if (precio.trimmed().isEmpty())
        return 0;
    try {
        return DM_Comun().Redondeo(2, DM_Comun().Convierte_a_punto(precio));
    } catch (const NumberConversionError&) {
        return 0;
    }
}

Json compraItems(const GaapClosing& closing) {
    return storedItems<CompraRow>(closing, [](const CompraRow& r) {
        Json item = operationItem(r);
        addMembers(item, {{"fechaLiquidacion", ddmmyyyy(r.FECHA_LIQUIDACION)},
                          {"precioCompra", generalNumber(storedPrice(r.PRECIO_COMPRA))}});
        return item;
    });
}

void writeComprasJson(const GaapClosing& closing, const QString& caption) {
    writeDataSetFile(comprasOutputs().textWord, EnvelopeOrder::PeriodCompanyDelivery, Delivery::Semanal,
                     compraItems(closing), closing.cierre, caption);
}

bool writeComprasText(const GaapClosing& closing, const QString& caption) {
    return writeTextReport(comprasOutputs(), closing.cierre, comprasReport(closing), caption);
}

void exportComprasExcel(const GaapClosing& closing, const QString& caption) {
    exportDataSetExcel(comprasOutputs(), closing.cierre, comprasReport(closing),
                       companyQuery(QStringLiteral("*"), "YQ_SSN_COMPRAS", closing, {}), caption);
}

Json ventaItems(const GaapClosing& closing) {
    return storedItems<VentaRow>(closing, [](const VentaRow& r) {
        Json item = operationItem(r);
        addMembers(item,
                   {{"fechaPaseVT", r.FECHA_PASE_VT == 0 ? QString() : ddmmyyyy(r.FECHA_PASE_VT)},
                    {"precioPaseVT",
                     r.PRECIO_PASE_VT.isEmpty() ? QString() : generalNumber(storedPrice(r.PRECIO_PASE_VT))},
                    {"precioVenta", generalNumber(DM_Comun().Redondeo(2, r.PRECIO_VENTA))},
                    {"fechaLiquidacion", ddmmyyyy(r.FECHA_LIQUIDACION)}});
        return item;
    });
}

void writeVentasJson(const GaapClosing& closing, const QString& caption) {
    writeDataSetFile(ventasOutputs().textWord, EnvelopeOrder::CompanyPeriodDelivery, Delivery::Semanal,
                     ventaItems(closing), closing.cierre, caption);
}

bool writeVentasText(const GaapClosing& closing, const QString& caption) {
    return writeTextReport(ventasOutputs(), closing.cierre, ventasReport(closing), caption);
}

void exportVentasExcel(const GaapClosing& closing, const QString& caption) {
    exportDataSetExcel(ventasOutputs(), closing.cierre, ventasReport(closing),
                       companyQuery(QStringLiteral("*"), "YQ_SSN_VENTAS", closing, {}), caption);
}

}  // namespace argentina::ssn
