#include "circular1835/b7/TFrmCargaForwards2007.h"

#include <QLineEdit>

namespace circular1835::b7 {

namespace {

using Check = reports::DelimitedColumn::Check;

constexpr const char* kForwardValues = " Datos Incorrectos Valores de Forwards ";
constexpr const char* kForwardCode = " Datos Incorrectos para Forward ";
constexpr const char* kAmountLabel = "Lectura Partida Monto ( Línea ";
constexpr const char* kNotNegative = " Dato no puede ser Negativo ";
constexpr const char* kNotBlank = " No puede ser blanco el Dato ";
constexpr const char* kNotBlankData = " No puede ser Blanco el Dato ";

constexpr reports::DelimitedColumn amount(const char* heading, const char* column, const char* sample,
                                          reports::LoadFailure negative = {}) {
    return {.heading = heading,
            .column = column,
            .check = Check::Number,
            .bad = {kAmountLabel, kForwardValues},
            .negative = negative,
            .sample = sample};
}

const reports::DelimitedColumn kForwardColumns[] = {
    {.heading = "EMPRESA", .column = "EMPRESA", .check = Check::Company, .cut = 10},
    {.heading = "CARTERA ",
     .column = "CARTERA",
     .check = Check::Portfolio,
     .cut = 10,
     .bad = {"Lectura Fecha Proceso ( Línea ", " Datos Incorrectos de Cartera "},
     .sample = "DERIVADOS "},
    {.heading = "FECHA PROCESO ",
     .column = "FECHA_PROCESO",
     .check = Check::Date,
     .bad = {"Lectura Fecha Proceso ( Línea ", " Datos Incorrectos de Fecha Proceso "},
     .otherDate = {"Lectura Fecha Proceso ( Línea ", " No Coincide con Fecha de Cierre (Master) "},
     .sample = "31/01/2024 "},
    {.heading = "CONTRAPARTE ", .column = "CONTRAPARTE", .cut = 10, .sample = "EMPRESA CONTRA "},
    {.heading = "OBJETIVO CONTRATO ", .column = "OBJETIVO_CONTRATO", .cut = 5, .sample = "CBE "},
    {.heading = "TIPO OPERACION ", .column = "TIPO_OPERACION", .cut = 5, .sample = "FWD "},
    // The folio and the item are numbers of the table: text there is refused with its line rather
    // than left to the database.
    {.heading = "FOLIO OPERACION ",
     .column = "FOLIO_OPERACION",
     .check = Check::Number,
     .bad = {"Lectura Folio Operacion ( Línea ", kForwardValues},
     .sample = "2024 "},
    {.heading = "ITEM OPERACION ",
     .column = "ITEM_OPERACION",
     .check = Check::Number,
     .bad = {"Lectura Item Operacion ( Línea ", kForwardValues},
     .sample = "1 ",
     .sample2 = "1"},
    {.heading = "FECHA OPERACION ",
     .column = "FECHA_OPERACION",
     .check = Check::Date,
     .bad = {"Lectura Fecha Operacion ( Línea ", " Datos Incorrectos de Fecha Operacion "},
     .sample = "16/01/2024 "},
    {.heading = "FECHA VENCIMIENTO ",
     .column = "FECHA_VENCIMIENTO",
     .check = Check::Date,
     .bad = {"Lectura Fecha Vencimiento ( Línea ", " Datos Incorrectos de Fecha Vencimiento "},
     .sample = "31/01/2025 "},
    {.heading = "NOMBRE CONTRAPARTE ", .column = "NOMBRE", .cut = 60, .sample = "BANCO CONTRAPARTE S.A. "},
    {.heading = "NACIONALIDAD ", .column = "NACIONALIDAD", .cut = 2, .sample = "CL ", .sample2 = "US "},
    {.heading = "RELACIONADO ", .column = "RELACIONADO", .cut = 2, .sample = "REO "},
    {.heading = "CLASIFICACION RIESGO ", .column = "CLASIF_RIESGO", .cut = 15, .sample = "BB- "},
    {.heading = "ACTIVO RESPALDA RESERVA ", .column = "ACT_RESPALDA_RES", .cut = 5, .sample = "OTRDG "},
    {.heading = "NOMBRE DEL FONDO ", .column = "NOMBRE_DEL_FONDO", .cut = 30, .sample = "NO APLICA "},
    {.heading = "NOMBRE CARTERA ", .column = "NOMBRE_CARTERA", .cut = 30, .sample = "DERIVADOS "},
    {.heading = "NOMBRE ACT OBJ POSICION LARGA ",
     .column = "NOM_ACT_OBJ_POS_LAR",
     .cut = 30,
     .sample = "LIBOR 360 "},
    {.heading = "NOMBRE ACT OBJ POSICION CORTA ",
     .column = "NOM_ACT_OBJ_POS_COR",
     .cut = 30,
     .sample = "LIBOR 360 "},
    amount("MONTO ACT OBJ POSICION LARGA ", "MON_ACT_OBJ_POS_LAR", "100.00 ", {kAmountLabel, kNotNegative}),
    amount("MONTO ACT OBJ POSICION CORTA ", "MON_ACT_OBJ_POS_COR", "100.00 ", {kAmountLabel, kNotNegative}),
    {.heading = "MONEDA ", .column = "MONEDA", .cut = 15, .sample = "CLP ", .sample2 = "USD "},
    {.heading = "MONEDA EQUIVALENTE ",
     .column = "MONEDA_EQUIV",
     .cut = 6,
     .sample = "CLP ",
     .sample2 = "USD "},
    amount("PRECIO FORWARD CONTRATO ", "PRECIO_FORWARD_CON", "100.52 ",
           {"Precio Forward  ( Línea ", " Dato no puede ser negativo "}),
    amount("VALOR MERCADO ACTIVO ", "VALOR_MERCADO_ACTIVO", "1000.00 "),
    amount("PRECIO SPOT ACTIVO ", "PRECIO_SPOT_ACTIVO", "100.50 ",
           {"Precio Spot ( Línea ", " Dato no puede ser negativo "}),
    amount("PRECIO FORWARD MERCADO ", "PRECIO_FORWARD_MER", "5241.00 "),
    amount("TASA DESCUENTO ", "TASA_DESCUENTO", "-10.00 "),
    amount("VALOR RAZONABLE ", "VALOR_RAZONABLE", "10000 "),
    {.heading = "ORIGEN INFORMACION ",
     .column = "ORIGEN_INFORMACION",
     .cut = 30,
     .sample = "BOLSA DE COMERCIO "},
    amount("MONTO ACTIVO MARGEN ", "MONTO_ACTIVO_MARGEN", "10000 "),
    amount("MONTO ACTIVO ", "MONTO_ACTIVO", "1000 "),
    amount("MONTO PASIVO ", "MONTO_PASIVO", "10000 "),
    amount("EFECTOS RESULTADO ", "EFECTOS_RESULTADOS", "-10000 "),
    {.heading = "METODO VALORIZCION ", .column = "METOD_CLASIF_VALORIZ_EEFF", .cut = 6, .sample = "CUI "},
    {.heading = "TIPO CONTRATO ",
     .column = "TIPO_CONTRATO",
     .check = Check::List,
     .cut = 2,
     .bad = {"Lectura Tipo de Contrato ( Línea ", kForwardCode},
     .blank = {"Lectura Tipo de Contrato ( Línea ", kNotBlank},
     .list = "TIPCONTRA",
     .sample = "01 "},
    {.heading = "RUT CONTRAPARTE NACIONAL ",
     .column = "RUT_CONTRAPARTE_NACIONAL",
     .check = Check::Rut,
     .cut = 20,
     .bad = {"Lectura Rut Contraparte Nac. ( Línea ", " Datos Incorrectos "},
     .sample = "12345678-5 ",
     .sample2 = "EXT-99887766 "},
    {.heading = "LEI CONTRAPARTE EXTRANJERO ",
     .column = "LEI_CONTRAPARTE_EXTRANJERA",
     .check = Check::ForeignId,
     .cut = 20,
     .bad = {"Lectura Lei Contraparte Ext. ( Línea ", " No puede ser Blanco "},
     .sample = " "},
    {.heading = "TIPO CONTRAPARTE ",
     .column = "TIPO_CONTRAPARTE",
     .check = Check::List,
     .cut = 2,
     .bad = {"Lectura Tipo de Contraparte ( Línea ", kForwardCode},
     .list = "TIPCONPART",
     .sample = "05 "},
    {.heading = "CM COMPENSACION BILATERAL ",
     .column = "CM_COMPENSACION_BILATERAL",
     .check = Check::SiNo,
     .cut = 2,
     .bad = {"Lectura Compensacion Bilateral ( Línea ", " Datos Incorrectos para Forward (SI/NO) "},
     .blank = {"Lectura Compensacion Bilateral ( Línea ", kNotBlankData},
     .sample = "NO "},
    {.heading = "TIPO DOCUMENTACION ",
     .column = "TIPO_DOCUMENTACION",
     .check = Check::List,
     .cut = 2,
     .bad = {"Lectura Tipo de Documentacion ( Línea ", kForwardCode},
     .blank = {"Lectura Tipo de Documentacion ( Línea ", kNotBlankData},
     .list = "TIPODOCUM",
     .sample = "02 "},
    {.heading = "ANEXO GARANTIA ",
     .column = "ANEXO_GARANTIA",
     .check = Check::List,
     .cut = 2,
     .bad = {"Lectura Anexo de Garantia ( Línea ", kForwardCode},
     .list = "ANEXOGARAN",
     .sample = "NA ",
     .sample2 = "NO"},
    {.heading = "NOCIONAL POSICION LARGA  ",
     .column = "NOCIONAL_POSICION_LARGA",
     .check = Check::Number,
     .bad = {"Lectura Nocional Posicion Larga ( Línea ", kForwardValues},
     .negative = {"Lectura Nocional Posicion Larga ( Línea ", kNotNegative},
     .sample = "10000  "},
    {.heading = "NOCIONAL POSICION CORTA ",
     .column = "NOCIONAL_POSICION_CORTA",
     .check = Check::Number,
     .bad = {"Lectura Nocional Posicion Corta ( Línea ", kForwardValues},
     .negative = {"Lectura Nocional Posicion Corta ( Línea ", kNotNegative},
     .sample = "10000 "},
    {.heading = "VALOR RAZON FECHA INFORME EC ",
     .column = "VALOR_RAZON_FECHA_INFORM_EC",
     .check = Check::Number,
     .bad = {"Lectura Valor Razonable del Contrato a la fecha de Inf. EC ( Línea ", kForwardValues},
     .sample = "-10000 "},
    {.heading = "IDENTIFICADOR GARANTIA ",
     .column = "IDENTIFICADOR_GARANTIA",
     .cut = 14,
     .sample = "202401GA000002"},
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
