// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b7/B7Layout.h"

#include <vector>

#include "generator/GeneratorFile.h"

namespace circular1835::b7 {

namespace {

using core::FieldKind;
using core::RecordField;
using core::RecordLayout;
namespace rule = core::field_rule;

// The forms of the file's fields, as its record tables name them.
enum class Form {
    Type,  // the record type
    Text,  // left-justified, blank-padded
    Mask,  // rounded to a whole number, zero-padded
    MaskOfMagnitude,
    Integer,  // the integer part, truncated
    IntegerOfMagnitude,
    IntegerDecimals,       // rounded at 'm' decimals, then cut to 'd'
    SignIntegerDecimals,   // sign of the value, then its magnitude rounded at 'm' decimals, cut to 'd'
    SignInteger,           // sign of the value, then integer part of the magnitude
    SignOfIntegerInteger,  // sign of the truncated integer part, then integer part of the magnitude
    Date,                  // yyyymmdd
    RutNumber,             // the counterparty's tax id, split
    RutCheck,
    Blanks,
};

struct B7Field {
    int pos;
    int width;
    Form form;
    const char* source;
    int d = 0;
    int m = 0;
};

QString sourceOf(const char* source, QLatin1StringView suffix = {}) {
    return QString::fromLatin1(source) + suffix;
}

using B7Fields = std::vector<B7Field>;

B7Fields operator+(B7Fields a, const B7Fields& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The layout from its table: each form becomes the writer's fields.
RecordLayout layoutOf(const QString& name, const B7Fields& rows) {
    RecordLayout layout{name, kB7RecordLength, {}};
    auto& f = layout.fields;
    for (const B7Field& s : rows) {
        const QString source = sourceOf(s.source);
        switch (s.form) {
            case Form::Type:
                f.push_back({s.pos, s.width, FieldKind::Constant, source});
                break;
            case Form::Text:
                f.push_back({s.pos, s.width, FieldKind::Text, source});
                break;
            case Form::Mask:
                f.push_back({s.pos, s.width, FieldKind::Digits, source});
                break;
            case Form::MaskOfMagnitude:
                f.push_back({s.pos, s.width, FieldKind::Digits, source, 0, rule::Absolute});
                break;
            case Form::Integer:
                f.push_back({s.pos, s.width, FieldKind::Digits, source, 0, rule::IntegerPart});
                break;
            case Form::IntegerOfMagnitude:
                f.push_back(
                    {s.pos, s.width, FieldKind::Digits, source, 0, rule::IntegerPart | rule::Absolute});
                break;
            case Form::IntegerDecimals:
                f.push_back({s.pos, s.width, FieldKind::Amount, source, s.d, 0, s.m});
                break;
            case Form::SignIntegerDecimals:
                f.push_back({s.pos, s.width, FieldKind::Amount, source, s.d, rule::Signed, s.m});
                break;
            case Form::SignInteger:
                f.push_back({s.pos, 1, FieldKind::Sign, source});
                f.push_back({s.pos + 1, s.width - 1, FieldKind::Digits, source, 0,
                             rule::IntegerPart | rule::Absolute});
                break;
            case Form::SignOfIntegerInteger:
                f.push_back({s.pos, s.width, FieldKind::Digits, source, 0, rule::IntegerPart | rule::Signed});
                break;
            case Form::Date:
                f.push_back({s.pos, s.width, FieldKind::Date, source});
                break;
            case Form::RutNumber:
                f.push_back({s.pos, s.width, FieldKind::Digits, sourceOf(s.source, kRutNumberOf)});
                break;
            case Form::RutCheck:
                f.push_back({s.pos, s.width, FieldKind::Text, sourceOf(s.source, kRutCheckOf)});
                break;
            case Form::Blanks:
                f.push_back({s.pos, s.width, FieldKind::Blanks, source});
                break;
        }
    }
    return layout;
}

constexpr Form T = Form::Text;
constexpr Form M = Form::Mask;
constexpr Form MA = Form::MaskOfMagnitude;
constexpr Form I = Form::Integer;
constexpr Form IA = Form::IntegerOfMagnitude;
constexpr Form ID = Form::IntegerDecimals;
constexpr Form SID = Form::SignIntegerDecimals;
constexpr Form SI = Form::SignInteger;
constexpr Form STI = Form::SignOfIntegerInteger;
constexpr Form D = Form::Date;
constexpr Form B = Form::Blanks;

// The counterparty, from its tax id to its risk classification, as options, forwards, futures and
// swaps report it from 'pos' on.
B7Fields counterparty(int pos) {
    return {{pos, 9, Form::RutNumber, "RUT_CONTRAPARTE_NACIONAL"},
            {pos + 9, 1, Form::RutCheck, "RUT_CONTRAPARTE_NACIONAL"},
            {pos + 10, 20, T, "LEI_CONTRAPARTE_EXTRANJERA"},
            {pos + 30, 60, T, "NOMBRE"},
            {pos + 90, 2, T, "NACIONALIDAD"},
            {pos + 92, 2, T, "RELACIONADO"},
            {pos + 94, 2, T, "TIPO_CONTRAPARTE"},
            {pos + 96, 2, T, "CM_COMPENSACION_BILATERAL"},
            {pos + 98, 2, T, "TIPO_DOCUMENTACION"},
            {pos + 100, 2, T, "ANEXO_GARANTIA"},
            {pos + 102, 15, T, "CLASIF_RIESGO"}};
}

// The operation, its dates and its counterparty, as options, forwards, futures and swaps report them
// from 'pos' on.
B7Fields operation(int pos) {
    return B7Fields{{pos, 10, M, "FOLIO_OPERACION"},
                    {pos + 10, 3, M, "ITEM_OPERACION"},
                    {pos + 13, 8, D, "FECHA_OPERACION"},
                    {pos + 21, 8, D, "FECHA_VENCIMIENTO"}} +
           counterparty(pos + 29);
}

const RecordLayout kHeader = generator::headerLayout(QStringLiteral("B7 encabezado"), kB7RecordLength);
const RecordLayout kTrailer =
    generator::trailerLayout(QStringLiteral("B7 término"), kB7RecordLength, QLatin1Char('7'));

// pos, width, form, work-table column, then for decimals how many of how many places.
const RecordLayout kOptions = layoutOf(QStringLiteral("B7 tipo 2 opciones"),
                                       B7Fields{
                                           {1, 1, Form::Type, "2"},
                                           {2, 3, T, "OBJETIVO_CONTRATO"},
                                           {5, 2, T, "TIPO_OPERACION"},
                                           {7, 10, T, "TIPO_CONTRATO"},
                                       } + operation(17) +
                                           B7Fields{
                                               {163, 30, T, "NOM_ACT_OBJ_POS_LAR"},
                                               {193, 30, T, "NOM_ACT_OBJ_POS_COR"},
                                               {223, 16, ID, "ACTIVO_OBJETO", 3, 6},
                                               {239, 6, T, "MONEDA_EQUIV"},
                                               {245, 13, ID, "PRECIO_EJERCICIO", 3, 6},
                                               {258, 13, ID, "PRECIO_SPOT_ACTIVO", 3, 6},
                                               {271, 16, ID, "PRIMA_OPCION", 3, 6},
                                               {287, 6, T, "MONEDA_PRIMA_EQUIV"},
                                               {293, 13, I, "VALOR_RAZONABLE"},
                                               {306, 6, I, "NUMERO_CONTRATO"},
                                               {312, 13, SI, "VALOR_OPCION"},
                                               {325, 30, T, "ORIGEN_INFORMACION"},
                                               {355, 5, T, "ACT_RESPALDA_RES"},
                                               {360, 30, T, "NOMBRE_DEL_FONDO"},
                                               {390, 30, T, "NOMBRE_CARTERA"},
                                               {420, 13, I, "MONTO_ACTIVO_MARGEN"},
                                               {433, 14, T, "IDENTIFICADOR_GARANTIA"},
                                               {447, 13, I, "MONTO_ACTIVO"},
                                               {460, 13, I, "MONTO_PASIVO"},
                                               {473, 14, STI, "EFECTOS_RESULTADOS"},
                                               {487, 2, T, "TSA"},
                                               {489, 6, T, "METOD_CLASIF_VALORIZ_EEFF"},
                                               {495, 93, B, ""},
                                           });

const RecordLayout kForwards = layoutOf(QStringLiteral("B7 tipo 3 forwards"),
                                        B7Fields{
                                            {1, 1, Form::Type, "3"},
                                            {2, 5, T, "OBJETIVO_CONTRATO"},
                                            {7, 10, T, "TIPO_OPERACION"},
                                            {17, 2, T, "TIPO_CONTRATO"},
                                        } + operation(19) +
                                            B7Fields{
                                                {165, 5, T, "ACT_RESPALDA_RES"},
                                                {170, 30, T, "NOMBRE_DEL_FONDO"},
                                                {200, 30, T, "NOMBRE_CARTERA"},
                                                {230, 30, T, "NOM_ACT_OBJ_POS_LAR"},
                                                {260, 30, T, "NOM_ACT_OBJ_POS_COR"},
                                                {290, 16, ID, "MON_ACT_OBJ_POS_LAR", 3, 6},
                                                {306, 16, ID, "MON_ACT_OBJ_POS_COR", 3, 6},
                                                {322, 13, I, "NOCIONAL_POSICION_LARGA"},
                                                {335, 13, I, "NOCIONAL_POSICION_CORTA"},
                                                {348, 6, T, "MONEDA_EQUIV"},
                                                {354, 15, ID, "PRECIO_FORWARD_CON", 5, 6},
                                                {369, 16, ID, "VALOR_MERCADO_ACTIVO", 3, 6},
                                                {385, 13, ID, "PRECIO_SPOT_ACTIVO", 3, 6},
                                                {398, 15, ID, "PRECIO_FORWARD_MER", 5, 6},
                                                {413, 14, SID, "TASA_DESCUENTO", 3, 3},
                                                {427, 14, SI, "VALOR_RAZONABLE"},
                                                {441, 14, STI, "VALOR_RAZON_FECHA_INFORM_EC"},
                                                {455, 30, T, "ORIGEN_INFORMACION"},
                                                {485, 13, I, "MONTO_ACTIVO_MARGEN"},
                                                {498, 14, T, "IDENTIFICADOR_GARANTIA"},
                                                {512, 13, IA, "MONTO_ACTIVO"},
                                                {525, 13, I, "MONTO_PASIVO"},
                                                {538, 14, STI, "EFECTOS_RESULTADOS"},
                                                {552, 2, T, "TSA"},
                                                {554, 6, T, "METOD_CLASIF_VALORIZ_EEFF"},
                                                {560, 28, B, ""},
                                            });

const RecordLayout kFutures = layoutOf(QStringLiteral("B7 tipo 4 futuros"),
                                       B7Fields{
                                           {1, 1, Form::Type, "4"},
                                           {2, 3, T, "OBJETIVO_CONTRATO"},
                                           {5, 10, T, "TIPO_OPERACION"},
                                           {15, 2, T, "TIPO_CONTRATO"},
                                       } + operation(17) +
                                           B7Fields{
                                               {163, 5, T, "ACT_RESPALDA_RES"},
                                               {168, 30, T, "NOMBRE_DEL_FONDO"},
                                               {198, 30, T, "NOMBRE_CARTERA"},
                                               {228, 30, T, "NOM_ACT_OBJ_POS_LAR"},
                                               {258, 30, T, "NOM_ACT_OBJ_POS_COR"},
                                               {288, 16, ID, "MON_ACT_OBJ_POS_LAR", 3, 6},
                                               {304, 16, ID, "MON_ACT_OBJ_POS_COR", 3, 6},
                                               {320, 13, I, "NOCIONAL_POSICION_LARGA"},
                                               {333, 13, I, "NOCIONAL_POSICION_CORTA"},
                                               {346, 6, T, "MONEDA_EQUIV"},
                                               {352, 6, I, "NUMERO_CONTRATO"},
                                               {358, 13, I, "VALOR_MERCADO"},
                                               {371, 15, ID, "PRECIO_SPOT_ACTIVO", 5, 6},
                                               {386, 15, ID, "PRECIO_FUTURO_FECOPE", 5, 6},
                                               {401, 15, ID, "PRECIO_FUTURO_FECINF", 5, 6},
                                               {416, 30, T, "ORIGEN_INFORMACION"},
                                               {446, 13, I, "MONTO_ACTIVO_MARGEN"},
                                               {459, 14, T, "IDENTIFICADOR_GARANTIA"},
                                               {473, 13, I, "MONTO_ACTIVO"},
                                               {486, 13, I, "MONTO_PASIVO"},
                                               {499, 14, STI, "EFECTOS_RESULTADOS"},
                                               {513, 2, T, "TSA"},
                                               {515, 6, T, "METOD_CLASIF_VALORIZ_EEFF"},
                                               {521, 67, B, ""},
                                           });

const RecordLayout kSwaps = layoutOf(QStringLiteral("B7 tipo 5 swaps"),
                                     B7Fields{
                                         {1, 1, Form::Type, "5"},
                                         {2, 5, T, "OBJETIVO_CONTRATO"},
                                         {7, 10, T, "TIPO_OPERACION"},
                                         {17, 2, T, "TIPO_CONTRATO"},
                                     } + operation(19) +
                                         B7Fields{
                                             {165, 13, I, "NOCIONAL_POSICION_LARGA"},
                                             {178, 13, I, "NOCIONAL_POSICION_CORTA"},
                                             {191, 16, ID, "MON_ACT_OBJ_POS_LAR", 3, 6},
                                             {207, 16, ID, "MON_ACT_OBJ_POS_COR", 3, 6},
                                             {223, 6, T, "MONEDA_POS_LAR_EQUIV"},
                                             {229, 6, T, "MONEDA_POS_COR_EQUIV"},
                                             {235, 30, T, "TASA_FUTURO_POS_LAR"},
                                             {265, 30, T, "TASA_FUTURO_POS_COR"},
                                             {295, 2, T, "TASA_FUT_CONTRA_POS_LARGA_EC"},
                                             {297, 2, T, "TASA_FUT_CONTRA_POS_CORTA_EC"},
                                             {299, 13, ID, "TC_FUTURO", 3, 6},
                                             {312, 13, ID, "TASA_MERCADO_POS_LAR", 3, 6},
                                             {325, 13, ID, "TASA_MERCADO_POS_COR", 3, 6},
                                             {338, 13, ID, "TC_MERCADO", 3, 6},
                                             {351, 13, IA, "VALOR_PTE_POS_LAR"},
                                             {364, 13, IA, "VALOR_PTE_POS_COR"},
                                             {377, 13, MA, "VAL_RAZONABLE_ACT_OBJ"},
                                             {390, 14, STI, "VAL_RAZONABLE_CONTRATO"},
                                             {404, 14, STI, "VAL_RAZ_CONTRA_FEC_INFOR_EC"},
                                             {418, 30, T, "ORIGEN_INFORMACION"},
                                             {448, 5, T, "ACT_RESPALDA_RES"},
                                             {453, 30, T, "NOMBRE_DEL_FONDO"},
                                             {483, 30, T, "NOMBRE_CARTERA"},
                                             {513, 13, I, "MONTO_ACTIVO_MARGEN"},
                                             {526, 14, T, "IDENTIFICADOR_GARANTIA"},
                                             {540, 13, I, "MONTO_ACTIVO"},
                                             {553, 13, I, "MONTO_PASIVO"},
                                             {566, 14, STI, "EFECTOS_RESULTADOS"},
                                             {580, 2, T, "TSA"},
                                             {582, 6, T, "METOD_CLASIF_VALORIZ_EEFF"},
                                         });

// ACTIVO_OBJETO_MONTO comes already in thousands, rounded, as the as-written table keeps it.
const RecordLayout kRepos =
    layoutOf(QStringLiteral("B7 tipo 6 pactos"), B7Fields{
                                                     {1, 1, Form::Type, "6"},
                                                     {2, 10, T, "TIPO_OPERACION"},
                                                     {12, 10, M, "FOLIO_OPERACION"},
                                                     {22, 3, M, "ITEM_OPERACION"},
                                                     {25, 8, D, "FECHA_OPERACION"},
                                                     {33, 8, D, "FECHA_VENCIMIENTO"},
                                                     {41, 13, ID, "TASA_PACTO", 3, 3},
                                                     {54, 60, T, "NOMBRE"},
                                                     {114, 2, T, "NACIONALIDAD"},
                                                     {116, 2, T, "RELACIONADO"},
                                                     {118, 30, T, "ACTIVO_OBJETO_NOMBRE"},
                                                     {148, 30, T, "SERIE_ACTIVO_OBJETO"},
                                                     {178, 9, M, "NRO_RUT_ACTIVO_OBJETO"},
                                                     {187, 1, T, "DIG_RUT_ACTIVO_OBJETO"},
                                                     {188, 16, ID, "VALOR_NOMINAL", 3, 3},
                                                     {204, 14, SID, "TIR_COMPRA", 3, 3},
                                                     {218, 14, SID, "TASA_EMISION", 3, 3},
                                                     {232, 13, M, "ACTIVO_OBJETO_MONTO"},
                                                     {245, 6, T, "MONEDA"},
                                                     {251, 14, SID, "TASA_PRECIO_MERCADO", 3, 3},
                                                     {265, 16, ID, "VALOR_MERCADO_FEC_SUS", 3, 6},
                                                     {281, 16, ID, "VALOR_INICIAL", 3, 6},
                                                     {297, 16, ID, "VALOR_PACTADO", 3, 6},
                                                     {313, 13, M, "INTERES_DEVENGADO"},
                                                     {326, 13, M, "VALORIZACION_FECHA_CIERRE"},
                                                     {339, 13, M, "VALOR_MERCADO_FEC_INF"},
                                                     {352, 2, T, "TSA"},
                                                     {354, 6, T, "METOD_CLASIF_VALORIZ_EEFF"},
                                                     {360, 228, B, ""},
                                                 });

const bool kRegistered =
    generator::registerLayouts({&kHeader, &kTrailer, &kOptions, &kForwards, &kFutures, &kSwaps, &kRepos});

}  // namespace

const RecordLayout& b7HeaderLayout() {
    return kHeader;
}

const RecordLayout& b7TrailerLayout() {
    return kTrailer;
}

const RecordLayout& b7DetailLayout(int tipo) {
    switch (tipo) {
        case 2:
            return kOptions;
        case 3:
            return kForwards;
        case 4:
            return kFutures;
        case 5:
            return kSwaps;
        default:
            return kRepos;
    }
}

}  // namespace circular1835::b7
