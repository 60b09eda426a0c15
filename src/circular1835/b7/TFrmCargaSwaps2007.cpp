#include "circular1835/b7/TFrmCargaSwaps2007.h"

#include <QPushButton>

#include "circular1835/b7/DerivativeLoadColumns.h"

namespace circular1835::b7 {

namespace {

constexpr const char* kSwapValues = " Datos Incorrectos Valores de Swaps ";
constexpr const char* kEcValues = " Datos Incorrectos Valores de Forwards ";
constexpr const char* kSwapCode = " Datos Incorrectos para Opciones ";
constexpr const char* kNegative = " Dato no puede ser Negativo ";
constexpr const char* kNotBlank = " Dato no puede ser Blanco ";
constexpr const char* kFairValueLabel =
    "Valor Razonable del Activo Objeto a la Fecha de Presentacion ( Línea ";

constexpr reports::DelimitedColumn swapAmount(const char* heading, const char* column, const char* label,
                                              const char* sample) {
    return number(heading, column, {label, kSwapValues}, sample);
}

// A code of a list written as digits: checked as a number, stored as the file writes it.
constexpr reports::DelimitedColumn rateCode(const char* heading, const char* column, const char* label,
                                            const char* sample) {
    reports::DelimitedColumn c = number(heading, column, {label, kEcValues}, sample);
    c.cut = 2;
    c.storedAsWritten = true;
    return c;
}

const reports::DelimitedColumn kSwapColumns[] = {
    loadCompany(),
    loadPortfolio(),
    loadProcessDate(),
    text("CONTRAPARTE ", "CONTRAPARTE", 10, "BESTADO "),
    text("OBJETIVO CONTRATO ", "OBJETIVO_CONTRATO", 5, "INV "),
    text("TIPO OPERACION ", "TIPO_OPERACION", 10, "S "),
    loadFolio(kSwapValues, "1000 "),
    loadItem(kSwapValues, "2 "),
    loadOperationDate("04/01/2024 "),
    loadMaturityDate(),
    text("NOMBRE ", "NOMBRE", 60, "JUAN PEREZ SOTO "),
    text("NACIONALIDAD ", "NACIONALIDAD", 2, "CL "),
    text("RELACIONADO ", "RELACIONADO", 2, "RE "),
    text("CLASIRFICACION RIESGO ", "CLASIF_RIESGO", 15, "AA+ "),
    swapAmount("ACTIVO OBJETO POS LARGA ", "MON_ACT_OBJ_POS_LAR", "Lectura ACTIVO OBJETO POS LARGA ( Línea ",
               "1000.00 "),
    swapAmount("ACTIVO OBJETO POS CORTA ", "MON_ACT_OBJ_POS_COR", "Lectura ACTIVO OBJETO POS CORTA ( Línea ",
               "15000.00 "),
    text("MONEDA POS LARGA ", "MONEDA_POS_LAR", 15, "CLP "),
    text("MONEDA EQUIV POS LARGA ", "MONEDA_POS_LAR_EQUIV", 6, "CLP "),
    text("MONEDA POS CORTA ", "MONEDA_POS_COR", 15, "USD "),
    text("MONEDA EQUIV POS CORTA ", "MONEDA_POS_COR_EQUIV", 6, "USD "),
    text("TASA A FUTURO POS LARGA ", "TASA_FUTURO_POS_LAR", 30, "LIBOR "),
    text("TASA A FUTURO POS CORTA ", "TASA_FUTURO_POS_COR", 30, "FIJA 8.5% "),
    swapAmount("T.C. FUTURO CONTRATO ", "TC_FUTURO", "Lectura T.C. FUTURO CONTRATO ( Línea ", "998.56 "),
    swapAmount("TASA MERCADO POS LARGA ", "TASA_MERCADO_POS_LAR", "Lectura TASA MERCADO POS LARGA ( Línea ",
               "100.00 "),
    swapAmount("TASA MERCADO POS CORTA ", "TASA_MERCADO_POS_COR", "Lectura TASA MERCADO POS CORTA ( Línea ",
               "100.00 "),
    swapAmount("T.C. MERCADO ", "TC_MERCADO", "Lectura T.C. MERCADO  ( Línea ", "1051.22 "),
    swapAmount("VALOR PTE POS LARGA ", "VALOR_PTE_POS_LAR", "Lectura VALOR PTE POS LARGA ( Línea ", "10000 "),
    swapAmount("VALOR PTE POS CORTA ", "VALOR_PTE_POS_COR", "Lectura VALOR PTE POS CORTA  ( Línea ",
               "100000 "),
    swapAmount("VALOR RAZONABLE ACT OBJ ", "VAL_RAZONABLE_ACT_OBJ",
               "Lectura VALOR RAZONABLE ACT OBJ  ( Línea ", "10000 "),
    swapAmount("VALOR RAZONABLE CONTRATO ", "VAL_RAZONABLE_CONTRATO",
               "Lectura VALOR RAZONABLE CONTRATO  ( Línea ", "-10000 "),
    text("ORIGEN INFORMACION ", "ORIGEN_INFORMACION", 30, "BOLSA DE COMERCIO "),
    text("ACTIVO RESPALDA RESERVA FONDO ", "ACT_RESPALDA_RES", 5, "OTRGC "),
    text("NOMBRE DEL FONDO ", "NOMBRE_DEL_FONDO", 30, "NO APLICA "),
    text("NOMBRE CARTERA ", "NOMBRE_CARTERA", 30, "DERIVADOS "),
    swapAmount("MONTO ACTIVO MARGEN ", "MONTO_ACTIVO_MARGEN", "Lectura MONTO ACTIVO MARGEN ( Línea ", "1000"),
    swapAmount("MONTO ACTIVO ", "MONTO_ACTIVO", "Lectura MONTO ACTIVO  ( Línea ", "1000 "),
    swapAmount("MONTO PASIVO ", "MONTO_PASIVO", "Lectura MONTO PASIVO  ( Línea ", "1000 "),
    swapAmount("EFECTOS RESULTADOS ", "EFECTOS_RESULTADOS", "Lectura Efecto Resultados ( Línea ", "-1000 "),
    text("METODO VALORIZACION ", "METOD_CLASIF_VALORIZ_EEFF", 6, "METODO VALORIZACION "),
    checked(Check::List, "TIPO CONTRATO ", "TIPO_CONTRATO", 2,
            {"Lectura Tipo de Contrato ( Línea ", kSwapCode},
            {"Lectura Tipo Contrato ( Línea ", " Datos no puede ser Blanco "}, "01", nullptr, "TIPCONTRA"),
    checked(Check::Rut, "RUT CONTRAPARTE NACIONAL ", "RUT_CONTRAPARTE_NACIONAL", 20,
            {"Lectura Rut Contraparte Nac. ( Línea ", " Datos Incorrectos "}, {}, " ", "12345678-5 "),
    text("LEI CONTRAPATE EXTRANJERA ", "LEI_CONTRAPARTE_EXTRANJERA", 20, "254900ABCDEFGHIJKL12", " "),
    checked(Check::List, "TIPO CONTRAPARTE ", "TIPO_CONTRAPARTE", 2,
            {"Lectura Tipo de Contraparte ( Línea ", kSwapCode},
            {"Lectura Tipo Contraparte. ( Línea ", kNotBlank}, "02", nullptr, "TIPCONPART"),
    checked(Check::SiNo, "CM COMPENSACION BILATERAL ", "CM_COMPENSACION_BILATERAL", 2,
            {"Lectura Compensacion Bilateral ( Línea ", " Datos Incorrectos para Opciones (SI/NO) "},
            {"Lectura Compensacion Bilateral ( Línea ", kNotBlank}, "SI "),
    checked(Check::List, "TIPO DOCUMENTACION ", "TIPO_DOCUMENTACION", 2,
            {"Lectura Tipo de Documentacion ( Línea ", kSwapCode}, {}, "02", nullptr, "TIPODOCUM"),
    checked(Check::List, "ANEXO GARANTIA ", "ANEXO_GARANTIA", 2,
            {"Lectura Anexo de Garantia ( Línea ", kSwapCode},
            {"Lectura Anexo de Garantia ( Línea ", kNotBlank}, "SI", nullptr, "ANEXOGARAN"),
    number("NOCIONAL POS LARGA ", "NOCIONAL_POSICION_LARGA",
           {"Lectura Nocional Posicion Larga ( Línea ", kEcValues}, "1000 ",
           {"Lectura Nocional Posicion Larga ( Línea ", kNegative}),
    number("NOCIONAL POS CORTA ", "NOCIONAL_POSICION_CORTA",
           {"Lectura Nocional Posicion Corta ( Línea ", kEcValues}, "1000 ",
           {"Lectura Nocional Posicion Corta ( Línea ", kNegative}),
    rateCode("TASA FUTURO CONTRA POS LARGA EC ", "TASA_FUT_CONTRA_POS_LARGA_EC",
             "Lectura Tasa a Futuro Contrato Pos. Larga EC ( Línea ", "01"),
    rateCode("TASA FUTURO CONTRA POS CORTA EC ", "TASA_FUT_CONTRA_POS_CORTA_EC",
             "Lectura Tasa a Futuro Contrato Pos. Corta EC ( Línea ", "02"),
    number("VALOR RAZO ACT OBJ FECHA INFORMACION ", nullptr, {kFairValueLabel, kEcValues}, "1000 "),
    number("VALOR RAZO CONTRATO FECHA INFORMACION EC ", "VAL_RAZ_CONTRA_FEC_INFOR_EC",
           {kFairValueLabel, kEcValues}, "-1000 "),
    text("IDENTIFICADOR DE GARANTIA ", "IDENTIFICADOR_GARANTIA", 14, "202401GA000001"),
};
static_assert(std::size(kSwapColumns) == 53);

}  // namespace

TFrmCargaSwaps2007::TFrmCargaSwaps2007(TDateTime closingDate, QWidget* parent)
    : DelimitedLoadWindow(QStringLiteral("Carga de Swaps 2007"), parent, 60,
                          QStringLiteral("YQ_SUP_1835_B7_5"), kSwapColumns, closingDate) {
    setObjectName(QStringLiteral("FrmCargaSwaps2007"));
    useModuleErrors(QStringLiteral("ERRORES EN LECTURA DE VALORES VIGENTES"));
    replaceClosingDate();
    Btn_Estru_Csv->setToolTip(QStringLiteral("Formato para vigencia de Roles BBRR (Chile)"));
    BTN_Salir->hide();
}

}  // namespace circular1835::b7
