#include "circular1835/b7/TFrmCargaForwards2007.h"

#include <QLineEdit>

#include "circular1835/b7/DerivativeLoadColumns.h"

namespace circular1835::b7 {

namespace {

constexpr const char* kForwardValues = " Datos Incorrectos Valores de Forwards ";
constexpr const char* kForwardCode = " Datos Incorrectos para Forward ";
constexpr const char* kAmountLabel = "Lectura Partida Monto ( Línea ";
constexpr const char* kNotNegative = " Dato no puede ser Negativo ";
constexpr const char* kNotBlankData = " No puede ser Blanco el Dato ";

constexpr reports::DelimitedColumn amount(const char* heading, const char* column, const char* sample,
                                          reports::LoadFailure negative = {}) {
    return number(heading, column, {kAmountLabel, kForwardValues}, sample, negative);
}

const reports::DelimitedColumn kForwardColumns[] = {
    loadCompany(),
    loadPortfolio(),
    loadProcessDate({"Lectura Fecha Proceso ( Línea ", " No Coincide con Fecha de Cierre (Master) "}),
    text("CONTRAPARTE ", "CONTRAPARTE", 10, "EMPRESA CONTRA "),
    text("OBJETIVO CONTRATO ", "OBJETIVO_CONTRATO", 5, "CBE "),
    text("TIPO OPERACION ", "TIPO_OPERACION", 5, "FWD "),
    loadFolio(kForwardValues, "2024 "),
    loadItem(kForwardValues, "1 ", "1"),
    loadOperationDate("16/01/2024 "),
    loadMaturityDate(),
    text("NOMBRE CONTRAPARTE ", "NOMBRE", 60, "BANCO CONTRAPARTE S.A. "),
    text("NACIONALIDAD ", "NACIONALIDAD", 2, "CL ", "US "),
    text("RELACIONADO ", "RELACIONADO", 2, "REO "),
    text("CLASIFICACION RIESGO ", "CLASIF_RIESGO", 15, "BB- "),
    text("ACTIVO RESPALDA RESERVA ", "ACT_RESPALDA_RES", 5, "OTRDG "),
    text("NOMBRE DEL FONDO ", "NOMBRE_DEL_FONDO", 30, "NO APLICA "),
    text("NOMBRE CARTERA ", "NOMBRE_CARTERA", 30, "DERIVADOS "),
    text("NOMBRE ACT OBJ POSICION LARGA ", "NOM_ACT_OBJ_POS_LAR", 30, "LIBOR 360 "),
    text("NOMBRE ACT OBJ POSICION CORTA ", "NOM_ACT_OBJ_POS_COR", 30, "LIBOR 360 "),
    amount("MONTO ACT OBJ POSICION LARGA ", "MON_ACT_OBJ_POS_LAR", "100.00 ", {kAmountLabel, kNotNegative}),
    amount("MONTO ACT OBJ POSICION CORTA ", "MON_ACT_OBJ_POS_COR", "100.00 ", {kAmountLabel, kNotNegative}),
    text("MONEDA ", "MONEDA", 15, "CLP ", "USD "),
    text("MONEDA EQUIVALENTE ", "MONEDA_EQUIV", 6, "CLP ", "USD "),
    amount("PRECIO FORWARD CONTRATO ", "PRECIO_FORWARD_CON", "100.52 ",
           {"Precio Forward  ( Línea ", " Dato no puede ser negativo "}),
    amount("VALOR MERCADO ACTIVO ", "VALOR_MERCADO_ACTIVO", "1000.00 "),
    amount("PRECIO SPOT ACTIVO ", "PRECIO_SPOT_ACTIVO", "100.50 ",
           {"Precio Spot ( Línea ", " Dato no puede ser negativo "}),
    amount("PRECIO FORWARD MERCADO ", "PRECIO_FORWARD_MER", "5241.00 "),
    amount("TASA DESCUENTO ", "TASA_DESCUENTO", "-10.00 "),
    amount("VALOR RAZONABLE ", "VALOR_RAZONABLE", "10000 "),
    text("ORIGEN INFORMACION ", "ORIGEN_INFORMACION", 30, "BOLSA DE COMERCIO "),
    amount("MONTO ACTIVO MARGEN ", "MONTO_ACTIVO_MARGEN", "10000 "),
    amount("MONTO ACTIVO ", "MONTO_ACTIVO", "1000 "),
    amount("MONTO PASIVO ", "MONTO_PASIVO", "10000 "),
    amount("EFECTOS RESULTADO ", "EFECTOS_RESULTADOS", "-10000 "),
    text("METODO VALORIZCION ", "METOD_CLASIF_VALORIZ_EEFF", 6, "CUI "),
    checked(Check::List, "TIPO CONTRATO ", "TIPO_CONTRATO", 2,
            {"Lectura Tipo de Contrato ( Línea ", kForwardCode},
            {"Lectura Tipo de Contrato ( Línea ", " No puede ser blanco el Dato "}, "01 ", nullptr,
            "TIPCONTRA"),
    checked(Check::Rut, "RUT CONTRAPARTE NACIONAL ", "RUT_CONTRAPARTE_NACIONAL", 20,
            {"Lectura Rut Contraparte Nac. ( Línea ", " Datos Incorrectos "}, {}, "12345678-5 ",
            "EXT-99887766 "),
    checked(Check::ForeignId, "LEI CONTRAPARTE EXTRANJERO ", "LEI_CONTRAPARTE_EXTRANJERA", 20,
            {"Lectura Lei Contraparte Ext. ( Línea ", " No puede ser Blanco "}, {}, " "),
    checked(Check::List, "TIPO CONTRAPARTE ", "TIPO_CONTRAPARTE", 2,
            {"Lectura Tipo de Contraparte ( Línea ", kForwardCode}, {}, "05 ", nullptr, "TIPCONPART"),
    checked(Check::SiNo, "CM COMPENSACION BILATERAL ", "CM_COMPENSACION_BILATERAL", 2,
            {"Lectura Compensacion Bilateral ( Línea ", " Datos Incorrectos para Forward (SI/NO) "},
            {"Lectura Compensacion Bilateral ( Línea ", kNotBlankData}, "NO "),
    checked(Check::List, "TIPO DOCUMENTACION ", "TIPO_DOCUMENTACION", 2,
            {"Lectura Tipo de Documentacion ( Línea ", kForwardCode},
            {"Lectura Tipo de Documentacion ( Línea ", kNotBlankData}, "02 ", nullptr, "TIPODOCUM"),
    checked(Check::List, "ANEXO GARANTIA ", "ANEXO_GARANTIA", 2,
            {"Lectura Anexo de Garantia ( Línea ", kForwardCode}, {}, "NA ", "NO", "ANEXOGARAN"),
    number("NOCIONAL POSICION LARGA  ", "NOCIONAL_POSICION_LARGA",
           {"Lectura Nocional Posicion Larga ( Línea ", kForwardValues}, "10000  ",
           {"Lectura Nocional Posicion Larga ( Línea ", kNotNegative}),
    number("NOCIONAL POSICION CORTA ", "NOCIONAL_POSICION_CORTA",
           {"Lectura Nocional Posicion Corta ( Línea ", kForwardValues}, "10000 ",
           {"Lectura Nocional Posicion Corta ( Línea ", kNotNegative}),
    number("VALOR RAZON FECHA INFORME EC ", "VALOR_RAZON_FECHA_INFORM_EC",
           {"Lectura Valor Razonable del Contrato a la fecha de Inf. EC ( Línea ", kForwardValues},
           "-10000 "),
    text("IDENTIFICADOR GARANTIA ", "IDENTIFICADOR_GARANTIA", 14, "202401GA000002"),
};
static_assert(std::size(kForwardColumns) == 46);

}  // namespace

TFrmCargaForwards2007::TFrmCargaForwards2007(TDateTime closingDate, QWidget* parent)
    : DelimitedLoadWindow(QStringLiteral("Carga de Forwards"), parent, 60, QStringLiteral("YQ_SUP_1835_B7_3"),
                          kForwardColumns, closingDate) {
    setObjectName(QStringLiteral("FrmCargaForwards2007"));
    useModuleErrors(QStringLiteral("ERRORES EN LECTURA DE VALORES VIGENTES (FORWARDS)"), false);
    replaceClosingDate();
    browseFilter = QStringLiteral("Archivos .Csv (*.csv);;Todos los archivos (*.*)");
    FilenameEdit1->setText(QStringLiteral("*.csv"));
}

// This template's heading line and second sample keep the separator after their last field too.
QStringList TFrmCargaForwards2007::separatedTemplate(const QString& separator) const {
    QStringList lines = DelimitedLoadWindow::separatedTemplate(separator);
    lines[0] += separator;
    lines[2] += separator;
    return lines;
}

}  // namespace circular1835::b7
