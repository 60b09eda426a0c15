#include "circular1743/files/PositionFileLayouts.h"

#include "generator/GeneratorFile.h"
#include "generator/LayoutShorthand.h"

namespace circular1743 {

namespace {

using namespace generator::layout;

constexpr unsigned kAbs = rule::Absolute;
constexpr unsigned kSigned = rule::Signed;
// Both files report the company's name as its identity holds it.
constexpr auto kNameAsStored = generator::HeaderName::AsStored;

QString s(const char* text) {
    return QString::fromLatin1(text);
}

// The leading fields, then the following ones.
std::vector<RecordField> followedBy(std::vector<RecordField> lead, std::initializer_list<RecordField> own) {
    lead.insert(lead.end(), own.begin(), own.end());
    return lead;
}

// The type's leading fields, then its own.
RecordLayout layout(const char* name, int length, std::vector<RecordField> lead,
                    std::initializer_list<RecordField> own) {
    return {s(name), length, followedBy(std::move(lead), own)};
}

// ---- File B16 -------------------------------------------------------------------------------------

constexpr int kB16Length = 468;
constexpr int kB16Detail = 438;

// Positions 1 to 109 of every type: the type, its instrument (the repos: their kind of operation),
// the operation and its counterparty.
std::vector<RecordField> b16Operation(const char* tipo, const char* instrumento) {
    return {
        {1, 1, C, s(tipo)},
        {2, 10, T, s(instrumento)},
        {12, 10, N, s("FOLIO_OPERACION")},
        {22, 3, N, s("ITEM_OPERACION")},
        {25, 8, D, s("FECHA_COMPRA")},
        {33, 8, D, s("FECHA_VENCIMIENTO")},
        {41, 5, N, s("PLAZO")},
        {46, 60, T, s("NOMBRE_CONTRAPARTE")},
        {106, 2, T, s("NACIONALIDAD")},
        {108, 2, T, s("RELACIONADO")},
    };
}

// Positions 1 to 124 of the types 2 to 6.
std::vector<RecordField> b16Lead(const char* tipo) {
    return followedBy(b16Operation(tipo, "INSTRUMENTO"), {{110, 15, T, s("CLASIF_RIESGO")}});
}

// Positions 1 to 212 of the forwards of rates and of shares: the fund, the underlying asset, its
// amount and currency.
std::vector<RecordField> b16ForwardLead(const char* tipo) {
    return followedBy(b16Lead(tipo), {
                                         {125, 5, T, s("ACTIVO_RESERVA_FONDO")},
                                         {130, 30, T, kFundName},
                                         {160, 30, T, s("ACTIVO_OBJETO")},
                                         {190, 17, A, s("MONTO_ACTIVO_OBJETO"), 2},
                                         {207, 6, T, s("MONEDA")},
                                     });
}

const RecordLayout kB16Header =
    generator::headerLayout(s("B16 encabezado"), kB16Length, kNameAsStored);
const RecordLayout kB16Trailer =
    generator::trailerLayout(QStringLiteral("B16 término"), kB16Length, QLatin1Char('8'), 7);

const RecordLayout kB16Tipo2 = layout("B16 opciones", kB16Detail, b16Lead("2"),
                                      {
                                          {125, 30, T, s("NEMOTECNICO_POSLARGA")},
                                          {155, 30, T, s("NEMOTECNICO_POSCORTA")},
                                          {185, 17, A, s("MONTO_ACTIVO_POSLARGA"), 2},
                                          {202, 1, C, s("-")},
                                          {203, 17, A, s("MONTO_ACTIVO_POSCORTA"), 2, kAbs},
                                          {220, 10, N, s("NOMINALES")},
                                          {230, 6, T, s("MONEDA_DERIVADO")},
                                          {236, 14, A, s("PRECIO_EJERCICIO"), 4},
                                          {250, 14, A, s("PRECIO_SPOT"), 4},
                                          {264, 5, A, s("DELTA_OPCION"), 4},
                                          {269, 5, A, s("BETA_ACTIVOSUB"), 2, kSigned},
                                          {274, 10, T, s("NOMBRE_VERTICE")},
                                          {284, 12, A, s("MONTO_VERTICE"), 2},
                                          {296, 12, A, s("MONTO_VERTICE_UFUS"), 2},
                                          {308, 12, A, s("MONTO_VERTICE_UF"), 2},
                                          {320, 15, A, s("MONTO_PRIMA_OPCION"), 2},
                                          {335, 6, T, s("MONEDA_PRIMA_OPCION")},
                                          {341, 17, A, s("VALOR_MERCADO"), 2},
                                          {358, 6, N, s("NRO_CONTRATOS")},
                                          {364, 5, T, s("ACTIVO_RESERVA_FONDO")},
                                          {369, 30, T, kFundName},
                                          {399, 40, B, QString()},
                                      });

// The currency forwards' record is two characters longer than the others.
const RecordLayout kB16Tipo3 = layout("B16 forwards de moneda", 440, b16Lead("3"),
                                      {
                                          {125, 5, T, s("ACTIVO_RESERVA_FONDO")},
                                          {130, 30, T, kFundName},
                                          {160, 6, T, s("ACTIVOOBJ_POSLARGA")},
                                          {166, 6, T, s("ACTIVOOBJ_POSCORTA")},
                                          {172, 17, A, s("MONTO_ACTIVO_POSLARGA"), 2},
                                          {189, 1, C, s("-")},
                                          {190, 17, A, s("MONTO_ACTIVO_POSCORTA"), 2, kAbs},
                                          {207, 8, A, s("TC_FUTURO_CONTRATO"), 2},
                                          {215, 8, A, s("TC_FUTURO"), 2},
                                          {223, 8, A, s("TC_EXT_DOLAR_FUTURO"), 2},
                                          {231, 8, A, s("TC_DOLAR_FUTURO"), 2},
                                          {239, 8, A, s("TC_DOLAR_OBSERVADO"), 2},
                                          {247, 12, A, s("MONTO_VERTICE_UFUS"), 2},
                                          {259, 12, A, s("MONTO_VERTICE_UF"), 2},
                                          {271, 170, B, QString()},
                                      });

const RecordLayout kB16Tipo4 = layout("B16 forwards de tasa", kB16Detail, b16ForwardLead("4"),
                                      {
                                          {213, 30, T, s("TASA_FUTURO_CONTRATO")},
                                          {243, 30, T, s("TASA_FUTURO")},
                                          {273, 8, A, s("TC_EXT_DOLAR_FUTURO"), 2},
                                          {281, 8, A, s("TC_DOLAR_OBSERVADO"), 2},
                                          {289, 10, T, s("VERTICE")},
                                          {299, 12, A, s("MONTO_VERTICE"), 2},
                                          {311, 12, A, s("MONTO_VERTICE_UFUS"), 2},
                                          {323, 12, A, s("MONTO_VERTICE_UF"), 2},
                                          {335, 104, B, QString()},
                                      });

const RecordLayout kB16Tipo5 = layout("B16 forwards de acciones", kB16Detail, b16ForwardLead("5"),
                                      {
                                          {213, 12, A, s("PRECIOACC_FUTURO_CONTRATO"), 2},
                                          {225, 12, A, s("PRECIOACC_FUTURO"), 2},
                                          {237, 8, A, s("TC_EXT_DOLAR_FUTURO"), 2},
                                          {245, 8, A, s("TC_DOLAR_OBSERVADO"), 2},
                                          {253, 10, T, s("VERTICE_ACC")},
                                          {263, 12, A, s("MONTO_VERTICE_ACC"), 2},
                                          {275, 12, A, s("MONTO_VERTICE_UFUS"), 2},
                                          {287, 12, A, s("MONTO_VERTICE_UF"), 2},
                                          {299, 140, B, QString()},
                                      });

const RecordLayout kB16Tipo6 = layout("B16 swaps", kB16Detail, b16Lead("6"),
                                      {
                                          {125, 30, T, s("ACTIVO_OBJETO_POSLARGA")},
                                          {155, 30, T, s("ACTIVO_OBJETO_POSCORTA")},
                                          {185, 17, A, s("MONTO_ACTIVO_OBJ_POSLARGA"), 2},
                                          {202, 1, C, s("-")},
                                          {203, 17, A, s("MONTO_ACTIVO_OBJ_POSCORTA"), 2, kAbs},
                                          {220, 6, T, s("MONEDA_POSLARGA")},
                                          {226, 6, T, s("MONEDA_POSCORTA")},
                                          {232, 30, T, s("TASA_FUTURO_CONT_POSLARGA")},
                                          {262, 30, T, s("TASA_FUTURO_CONT_POSCORTA")},
                                          {292, 8, A, s("TC_FUTURO_CONTRATO"), 2},
                                          {300, 6, A, s("TC_FUTURO_POSLARGA"), 4},
                                          {306, 6, A, s("TC_FUTURO_POSCORTA"), 4},
                                          {312, 8, A, s("TC_FUTURO"), 2},
                                          {320, 8, A, s("TC_EXT_DOLAR_FUTURO"), 2},
                                          {328, 8, A, s("TC_DOLAR_OBSERVADO"), 2},
                                          {336, 10, T, s("VERTICE_RF_POSLARGA")},
                                          {346, 10, T, s("VERTICE_RF_POSCORTA")},
                                          {356, 12, A, s("VERTICE_RF_PACT_POSLARGA"), 2},
                                          {368, 12, A, s("VERTICE_RF_PACT_POSCORTA"), 2},
                                          {380, 12, A, s("MONTO_VERTICE_UFUS"), 2},
                                          {392, 12, A, s("MONTO_VERTICE_UF"), 2},
                                          {404, 5, T, s("ACTIVO_RESERVA_FONDO")},
                                          {409, 30, T, kFundName},
                                      });

const RecordLayout kB16Tipo7 = layout("B16 pactos", kB16Detail, b16Operation("7", "TIPO_OPERACION"),
                                      {
                                          {110, 30, T, s("ACTIVO_OBJETO_NOMBRE")},
                                          {140, 17, A, s("ACTIVO_OBJETO_MONTO"), 2},
                                          {157, 6, T, s("MONEDA_INST")},
                                          {163, 30, T, s("SERIE")},
                                          {193, 9, N, s("NRO_RUT")},
                                          {202, 1, T, s("NRO_RUT_DV")},
                                          {203, 15, A, s("NOMINALES"), 4},
                                          {218, 6, A, s("TIR_COMPRA"), 4},
                                          {224, 6, A, s("TASA_EMISION"), 4},
                                          {230, 14, A, s("TASA_FUTURO_CONTRATO"), 4},
                                          {244, 14, A, s("TASA_O_PRECIO_MDO"), 4},
                                          {258, 8, A, s("TC_EXT_DOLAR"), 2},
                                          {266, 8, A, s("TC_DOLAR_OBSERVADO"), 2},
                                          {274, 10, T, s("VERTICE_RF_NOMBRE")},
                                          {284, 12, A, s("VERTICE_RF_MONTO"), 2},
                                          {296, 12, A, s("VERTICE_UF_US"), 2},
                                          {308, 12, A, s("VERTICE_UF"), 2},
                                          {320, 14, N, s("VALOR_MERCADO")},
                                          {334, 4, T, s("MONEDA_MDO")},
                                          {338, 12, N, s("VALOR_PACTO")},
                                          {350, 89, B, QString()},
                                      });

// ---- File DP --------------------------------------------------------------------------------------

constexpr int kDpLength = 413;

// Positions 1 to 101 of every type, as in file B16.
std::vector<RecordField> dpOperation(const char* tipo, const char* instrumento) {
    return {
        {1, 1, C, s(tipo)},
        {2, 5, T, s(instrumento)},
        {7, 8, N, s("FOLIO_OPERACION")},
        {15, 2, N, s("ITEM_OPERACION")},
        {17, 8, D, s("FECHA_COMPRA")},
        {25, 8, D, s("FECHA_VENCIMIENTO")},
        {33, 5, N, s("PLAZO")},
        {38, 60, T, s("NOMBRE_CONTRAPARTE")},
        {98, 2, T, s("NACIONALIDAD")},
        {100, 2, T, s("RELACIONADO")},
    };
}

// Positions 1 to 106 of the types 2 to 6.
std::vector<RecordField> dpLead(const char* tipo) {
    return followedBy(dpOperation(tipo, "INSTRUMENTO"), {{102, 5, T, s("CLASIF_RIESGO")}});
}

// Positions 1 to 189 of the forwards of rates and of shares.
std::vector<RecordField> dpForwardLead(const char* tipo) {
    return followedBy(dpLead(tipo), {
                                        {107, 2, T, s("ACTIVO_RESERVA_FONDO")},
                                        {109, 30, T, kFundName},
                                        {139, 30, T, s("ACTIVO_OBJETO")},
                                        {169, 17, A, s("MONTO_ACTIVO_OBJETO"), 2},
                                        {186, 4, T, s("MONEDA")},
                                    });
}

const RecordLayout kDpHeader =
    generator::headerLayout(s("DP encabezado"), kDpLength, kNameAsStored);
const RecordLayout kDpTrailer =
    generator::trailerLayout(QStringLiteral("DP término"), kDpLength, QLatin1Char('8'), 7);

const RecordLayout kDpTipo2 = layout("DP opciones", kDpLength, dpLead("2"),
                                     {
                                         {107, 30, T, s("NEMOTECNICO_POSLARGA")},
                                         {137, 30, T, s("NEMOTECNICO_POSCORTA")},
                                         {167, 17, A, s("MONTO_ACTIVO_POSLARGA"), 2},
                                         {184, 1, C, s("-")},
                                         {185, 17, A, s("MONTO_ACTIVO_POSCORTA"), 2, kAbs},
                                         {202, 10, N, s("NOMINALES")},
                                         {212, 4, T, s("MONEDA_DERIVADO")},
                                         {216, 14, A, s("PRECIO_EJERCICIO"), 4},
                                         {230, 14, A, s("PRECIO_SPOT"), 4},
                                         {244, 5, A, s("DELTA_OPCION"), 4},
                                         {249, 4, A, s("BETA_ACTIVOSUB"), 2},
                                         {253, 10, T, s("NOMBRE_VERTICE")},
                                         {263, 12, A, s("MONTO_VERTICE"), 2},
                                         {275, 12, A, s("MONTO_VERTICE_UFUS"), 2},
                                         {287, 12, A, s("MONTO_VERTICE_UF"), 2},
                                         {299, 13, N, s("MONTO_PRIMA_OPCION")},
                                         {312, 4, T, s("MONEDA_PRIMA_OPCION")},
                                         {316, 17, A, s("VALOR_MERCADO"), 2},
                                         {333, 6, N, s("NRO_CONTRATOS")},
                                         {339, 2, T, s("ACTIVO_RESERVA_FONDO")},
                                         {341, 30, T, kFundName},
                                         {371, 43, B, QString()},
                                     });

const RecordLayout kDpTipo3 = layout("DP forwards de moneda", kDpLength, dpLead("3"),
                                     {
                                         {107, 2, T, s("ACTIVO_RESERVA_FONDO")},
                                         {109, 30, T, kFundName},
                                         {139, 4, T, s("ACTIVOOBJ_POSLARGA")},
                                         {143, 4, T, s("ACTIVOOBJ_POSCORTA")},
                                         {147, 17, A, s("MONTO_ACTIVO_POSLARGA"), 2},
                                         {164, 1, C, s("-")},
                                         {165, 17, A, s("MONTO_ACTIVO_POSCORTA"), 2, kAbs},
                                         {182, 8, A, s("TC_FUTURO_CONTRATO"), 2},
                                         {190, 8, A, s("TC_FUTURO"), 2},
                                         {198, 8, A, s("TC_EXT_DOLAR_FUTURO"), 2},
                                         {206, 6, A, s("TC_DOLAR_FUTURO"), 2},
                                         {212, 8, A, s("TC_DOLAR_OBSERVADO"), 2},
                                         {220, 12, A, s("MONTO_VERTICE_UFUS"), 2},
                                         {232, 12, A, s("MONTO_VERTICE_UF"), 2},
                                         {244, 170, B, QString()},
                                     });

const RecordLayout kDpTipo4 = layout("DP forwards de tasa", kDpLength, dpForwardLead("4"),
                                     {
                                         {190, 30, T, s("TASA_FUTURO_CONTRATO")},
                                         {220, 30, T, s("TASA_FUTURO")},
                                         {250, 8, A, s("TC_EXT_DOLAR_FUTURO"), 2},
                                         {258, 8, A, s("TC_DOLAR_OBSERVADO"), 2},
                                         {266, 10, T, s("VERTICE")},
                                         {276, 12, A, s("MONTO_VERTICE"), 2},
                                         {288, 12, A, s("MONTO_VERTICE_UFUS"), 2},
                                         {300, 12, A, s("MONTO_VERTICE_UF"), 2},
                                         {312, 102, B, QString()},
                                     });

const RecordLayout kDpTipo5 = layout("DP forwards de acciones", kDpLength, dpForwardLead("5"),
                                     {
                                         {190, 12, A, s("PRECIOACC_FUTURO_CONTRATO"), 2},
                                         {202, 12, A, s("PRECIOACC_FUTURO"), 2},
                                         {214, 8, A, s("TC_EXT_DOLAR_FUTURO"), 2},
                                         {222, 8, A, s("TC_DOLAR_OBSERVADO"), 2},
                                         {230, 10, T, s("VERTICE_ACC")},
                                         {240, 12, A, s("MONTO_VERTICE_ACC"), 2},
                                         {252, 12, A, s("MONTO_VERTICE_UFUS"), 2},
                                         {264, 12, A, s("MONTO_VERTICE_UF"), 2},
                                         {276, 138, B, QString()},
                                     });

const RecordLayout kDpTipo6 = layout("DP swaps", kDpLength, dpLead("6"),
                                     {
                                         {107, 30, T, s("ACTIVO_OBJETO_POSLARGA")},
                                         {137, 30, T, s("ACTIVO_OBJETO_POSCORTA")},
                                         {167, 17, A, s("MONTO_ACTIVO_OBJ_POSLARGA"), 2},
                                         {184, 1, C, s("-")},
                                         {185, 17, A, s("MONTO_ACTIVO_OBJ_POSCORTA"), 2, kAbs},
                                         {202, 4, T, s("MONEDA_POSLARGA")},
                                         {206, 4, T, s("MONEDA_POSCORTA")},
                                         {210, 30, T, s("TASA_FUTURO_CONT_POSLARGA")},
                                         {240, 30, T, s("TASA_FUTURO_CONT_POSCORTA")},
                                         {270, 8, A, s("TC_FUTURO_CONTRATO"), 2},
                                         {278, 6, A, s("TC_FUTURO_POSLARGA"), 4},
                                         {284, 6, A, s("TC_FUTURO_POSCORTA"), 4},
                                         {290, 8, A, s("TC_FUTURO"), 2},
                                         {298, 8, A, s("TC_EXT_DOLAR_FUTURO"), 2},
                                         {306, 8, A, s("TC_DOLAR_OBSERVADO"), 2},
                                         {314, 10, T, s("VERTICE_RF_POSLARGA")},
                                         {324, 10, T, s("VERTICE_RF_POSCORTA")},
                                         {334, 12, A, s("VERTICE_RF_PACT_POSLARGA"), 2},
                                         {346, 12, A, s("VERTICE_RF_PACT_POSCORTA"), 2},
                                         {358, 12, A, s("MONTO_VERTICE_UFUS"), 2},
                                         {370, 12, A, s("MONTO_VERTICE_UF"), 2},
                                         {382, 2, T, s("ACTIVO_RESERVA_FONDO")},
                                         {384, 30, T, kFundName},
                                     });

const RecordLayout kDpTipo7 = layout("DP pactos", kDpLength, dpOperation("7", "TIPO_OPERACION"),
                                     {
                                         {102, 30, T, s("ACTIVO_OBJETO_NOMBRE")},
                                         {132, 17, A, s("ACTIVO_OBJETO_MONTO"), 2},
                                         {149, 4, T, s("MONEDA_INST")},
                                         {153, 30, T, s("SERIE")},
                                         {183, 9, N, s("NRO_RUT")},
                                         {192, 1, T, s("NRO_RUT_DV")},
                                         {193, 15, A, s("NOMINALES"), 4},
                                         {208, 6, A, s("TIR_COMPRA"), 4},
                                         {214, 6, A, s("TASA_EMISION"), 4},
                                         {220, 14, A, s("TASA_FUTURO_CONTRATO"), 4},
                                         {234, 14, A, s("TASA_O_PRECIO_MDO"), 4},
                                         {248, 8, A, s("TC_EXT_DOLAR"), 2},
                                         {256, 8, A, s("TC_DOLAR_OBSERVADO"), 2},
                                         {264, 10, T, s("VERTICE_RF_NOMBRE")},
                                         {274, 12, A, s("VERTICE_RF_MONTO"), 2},
                                         {286, 12, A, s("VERTICE_UF_US"), 2},
                                         {298, 12, A, s("VERTICE_UF"), 2},
                                         {310, 14, N, s("VALOR_MERCADO")},
                                         {324, 4, T, s("MONEDA_MDO")},
                                         {328, 12, N, s("VALOR_PACTO")},
                                         {340, 74, B, QString()},
                                     });

const bool kRegistered = [] {
    for (const RecordLayout* l :
         {&kB16Header, &kB16Tipo2, &kB16Tipo3, &kB16Tipo4, &kB16Tipo5, &kB16Tipo6, &kB16Tipo7, &kB16Trailer,
          &kDpHeader, &kDpTipo2, &kDpTipo3, &kDpTipo4, &kDpTipo5, &kDpTipo6, &kDpTipo7, &kDpTrailer})
        core::registerLayout(l);
    return true;
}();

}  // namespace

const PositionFileLayouts& b16Layouts() {
    static const PositionFileLayouts l{
        &kB16Header, &kB16Trailer, {&kB16Tipo2, &kB16Tipo3, &kB16Tipo4, &kB16Tipo5, &kB16Tipo6, &kB16Tipo7}};
    return l;
}

const PositionFileLayouts& dpLayouts() {
    static const PositionFileLayouts l{
        &kDpHeader, &kDpTrailer, {&kDpTipo2, &kDpTipo3, &kDpTipo4, &kDpTipo5, &kDpTipo6, &kDpTipo7}};
    return l;
}

}  // namespace circular1743
