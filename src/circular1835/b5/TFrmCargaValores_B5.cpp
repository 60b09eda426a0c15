#include "circular1835/b5/TFrmCargaValores_B5.h"

#include <QPushButton>

#include "session/DM_Variables_Menu.h"

namespace circular1835::b5 {

namespace {

using Check = reports::DelimitedColumn::Check;

constexpr const char* kB5Values = " Datos Incorrectos Valores de B5 Acciones Ext. ";

constexpr reports::DelimitedColumn shareText(const char* heading, const char* column, const char* sample) {
    return reports::delimited::text(heading, column, 0, sample);
}

constexpr reports::DelimitedColumn shareNumber(const char* heading, const char* column, const char* label,
                                               const char* sample) {
    return reports::delimited::number(heading, column, {label, kB5Values}, sample);
}

constexpr reports::DelimitedColumn sharePercentage(const char* heading, const char* column, const char* label,
                                                   const char* sample) {
    reports::DelimitedColumn c = shareNumber(heading, column, label, sample);
    c.kind = session::reg::NumberKind::percentage();
    return c;
}

// Texts go to their columns uncut, as the file writes them.
const reports::DelimitedColumn kShareColumns[] = {
    reports::delimited::checked(Check::Portfolio, "CARTERA", "Cartera", 0,
                                {"Lectura Cartera ( Línea ", " Datos Incorrectos de Cartera "}, {}, "VIDA01"),
    reports::delimited::date("FECHA PROCESO", "Fecha_Proceso",
                             {"Lectura Fecha Proceso ( Línea ", " Datos Incorrectos de Fecha Proceso "},
                             "31/01/2024"),
    shareText("TIPO INSTRUMENTO", "Tipo_Instrumento", "C"),
    shareText("PAIS", "Pais", "US"),
    shareText("PAIS EQUIVALENTE", "Pais_Equiv", "US"),
    shareText("BOLSA", "Bolsa", "NASDAQ"),
    reports::delimited::checked(Check::Issuer, "EMISOR", "Emisor", 0,
                                {"Lectura Fecha Proceso ( Línea ", " Datos Incorrectos de Emisor "}, {},
                                "APPLE"),
    shareText("NOMBRE EMISOR", "Nombre_Emisor", "Apple Inc."),
    // The ticker is the row's key: a blank one would stand for no share at all.
    reports::delimited::checked(Check::Text, "NEMOTECNICO", "Nemotecnico", 0, {},
                                {"Lectura Nemotecnico ( Línea ", " Dato no puede ser Blanco "}, "AAPL"),
    shareText("USIN-CUSIP", "Isin_Cusip", "US0378331005"),
    shareText("MONEDA", "Moneda", "USD"),
    shareText("MONEDA EQUIVALENTE", "Moneda_Equiv", "US$"),
    shareNumber("UNIDADES", "Unidades", "Lectura Unidades ( Línea ", "500"),
    shareText("PRESENCIA BURSATIL", "Presencia_Bursatil", "100%"),
    shareNumber("VALOR BURSATIL UNI", "Valor_Bursatil_Uni", "Lectura Valor Bursatil Unitario ( Línea ",
                "175.92"),
    shareNumber("VALOR BURSATIL", "Valor_Bursatil", "Lectura Valor Bursatil ( Línea ", "87960.00"),
    shareNumber("COSTO HISTORICO", "Costo_Historico", "Lectura Costo Historico ( Línea ", "82716.05"),
    shareNumber("VALOR CUOTA", "Valor_Cuota", "Lectura Valor Cuota ( Línea ", "0"),
    shareNumber("VALOR MERCADO", "Valor_Mercado", "Lectura Valor Mercado( Línea ", "87960.00"),
    shareNumber("VALOR FINAL", "Valor_Final", "Lectura Valor Final ( Línea ", "87960.00"),
    shareText("PROHIBICION", "Prohibicion", "N"),
    shareText("ACTIVO MARGEN", "Activo_Margen", "N"),
    shareText("ACTIVO COMPRADO", "Activo_Comprado", "N"),
    shareText("TIPO FONDO", "Tipo_Fondo", "NA"),
    shareText("DESCRIPCION FONDO", "Descripcion_Fondo", "NO APLICA"),
    shareText("NOMBRE CARTERA", "Nombre_Cartera", "NO APLICA"),
    shareText("INGRESO", "INGRESO", "N"),
    shareText("RUT TXT", "RUT_TXT", "12345678"),
    shareText("DV RUT TXT", "DV_RUT_TXT", "5"),
    shareText("RUN TXT", "RUN_TXT", "7654321"),
    shareText("DV RUN TXT", "DV_RUN_TXT", "6"),
    shareText("SERIE", "SERIE", "UNICA"),
    shareText("CLASIFICACION RIESGO", "CLASIFICACION_RIESGO", "AA"),
    shareNumber("UNIDADES MARGEN", "UNIDADES_MARGEN", "Lectura Unidades en Margen ( Línea ", "0"),
    shareText("RELACIONADO", "RELACIONADO", "NR"),
    shareText("CLASIFICACION INVERSION", "CLASIFICACION_INVERSION", "1"),
    shareText("METODO VALORIZACION", "METOD_CLASIF_VALORIZ_EEFF", "VR"),
    shareText("MODELO VALORIZACION", "MODELO_VALORACION", "MP"),
    shareText("MODELO PROPIO DETERIORO", "MODELO_PROPIO_DETERIORO", "NO"),
    shareText("FILIAL COLIGADA", "FILIAL_COLIGADA", "NA"),
    shareText("PAIS MATRIZ", "PAIS_MATRIZ", "US"),
    shareNumber("RUT FONDO P", "RUT_FONDO_P", "Lectura Rut Fondo P ( Línea ", "7654321"),
    shareText("DV RUT FONDO P", "DV_RUT_FONDO_P", "6"),
    shareText("NOMBRE FONDO P", "NOMBRE_FONDO_P", "FONDO MATRIZ"),
    shareText("SEGMENTO FONDO P", "SEGMENTO_FONDO", "RF"),
    shareText("TIPO INMOBILIARIO", "TIPO_INMOBILIARIO", "NA"),
    shareText("SUBYACENTE", "SUBYACENTE", "NA"),
    shareNumber("CUOTAS SUSCRITAS", "CUOTAS_SUSCRITAS", "Lectura Cuotas Suscritas ( Línea ", "0"),
    sharePercentage("PORCENTAJE PARTICIPACION", "PORCENTAJE_PARTICIPACION",
                    "Lectura Porcentaje Participacion ( Línea ", "0"),
    shareText("EFECTO PATRIMONIO", "EFECTO_PATRIMONIO", "NO"),
    shareText("SIMULTANEA", "SIMULTANEA", "NO"),
};
static_assert(std::size(kShareColumns) == 51);

}  // namespace

TFrmCargaValores_B5::TFrmCargaValores_B5(QWidget* parent)
    : DelimitedLoadWindow(QStringLiteral("Carga de Acciones Extranjeras"), parent, 250,
                          QStringLiteral("YQ_SUP_1835_B5_3"), kShareColumns, core::kNullDate) {
    setObjectName(QStringLiteral("FrmCargaValores_B5"));
    // The refused lines are shown as the swaps load shows them, so that the user learns why.
    useModuleErrors(QStringLiteral("ERRORES EN LECTURA DE VALORES VIGENTES"));
    sampleRows = 1;
    storeFixed(QStringLiteral("EMPRESA"), DM_Variables_Menu().sEmpresa_Usuario);
    storeFixed(QStringLiteral("VALOR_LIBRO"), 0.0);
    replaceLineKey({QStringLiteral("EMPRESA"), QStringLiteral("Cartera"), QStringLiteral("Fecha_Proceso"),
                    QStringLiteral("Tipo_Instrumento"), QStringLiteral("Nemotecnico")});
    BTN_Salir->hide();
}

}  // namespace circular1835::b5
