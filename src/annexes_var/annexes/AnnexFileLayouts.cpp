#include "annexes_var/annexes/AnnexFileLayouts.h"

#include "generator/GeneratorFile.h"

namespace annexes_var {

namespace {

using core::FieldKind;
using core::RecordField;
using core::RecordLayout;

constexpr FieldKind kLayConst = FieldKind::Constant;
constexpr FieldKind kLayBlank = FieldKind::Blanks;
constexpr FieldKind kLayText = FieldKind::Text;
constexpr FieldKind kLayNum = FieldKind::Digits;
constexpr FieldKind kLayAmount = FieldKind::Amount;  // whole part and 2 decimals, rounded as a whole
constexpr FieldKind kLayDate = FieldKind::Date;
constexpr unsigned kLaySign = core::field_rule::Signed;
// The annexes report the company's name as its identity holds it.
constexpr auto kNameAsStored = generator::HeaderName::AsStored;

QString layoutKey(const char* key) {
    return QString::fromLatin1(key);
}

// Positions 1 to 40 of every detail: type, account, issuer, instrument type and ticker.
std::vector<RecordField> detailLead() {
    using namespace annex_key;
    return {
        {1, 1, kLayConst, layoutKey("2")},
        {2, 7, kLayNum, layoutKey("Cuenta_Fecu")},
        {9, 9, kLayNum, layoutKey("Rut_txt")},
        {18, 1, kLayText, layoutKey("Dv_txt")},
        {19, 2, kLayNum, Tipo},
        {21, 20, kLayText, layoutKey("Nemotecnico")},
    };
}

// The debt details from the invested amount to the investment class, starting at 'at'.
std::vector<RecordField> debtAmounts(int at) {
    using namespace annex_key;
    return {
        {at + 0, 12, kLayNum, layoutKey("Valor_Invertido_MC")},
        {at + 12, 1, kLayText, layoutKey("Tir_Cpa_Signo")},
        {at + 13, 5, kLayAmount, layoutKey("Tir_Cpa"), 2, core::field_rule::Absolute},
        {at + 18, 12, kLayNum, layoutKey("Valor_Pte_MC_Cpa")},
        {at + 30, 13, kLayNum, Ajuste, 0, kLaySign},
        {at + 43, 1, kLayText, layoutKey("Tir_Mdo_Signo")},
        {at + 44, 5, kLayAmount, layoutKey("Tir_Mdo"), 2, core::field_rule::Absolute},
        {at + 49, 12, kLayNum, layoutKey("Valor_Pte_MC_Mdo")},
        {at + 61, 12, kLayNum, Valor},
        {at + 73, 1, kLayText, layoutKey("Prohibicion")},
        {at + 74, 3, kLayText, layoutKey("Clasif_Riesgo_Cpa")},
        {at + 77, 3, kLayText, layoutKey("Clasif_Riesgo_Cierre")},
        {at + 80, 1, kLayText, layoutKey("Sujeto_Pacto")},
        {at + 81, 1, kLayText, layoutKey("Clasif_Inv")},
    };
}

RecordLayout joined(const char* name, int length, std::initializer_list<std::vector<RecordField>> parts) {
    RecordLayout l{layoutKey(name), length, {}};
    for (const std::vector<RecordField>& part : parts)
        l.fields.insert(l.fields.end(), part.begin(), part.end());
    return l;
}

RecordLayout annex1Detail(const char* name) {
    using namespace annex_key;
    return joined(name, 178,
                  {detailLead(),
                   {
                       {41, 6, kLayText, layoutKey("Serie")},
                       {47, 8, kLayDate, layoutKey("Fecha_Emision")},
                       {55, 8, kLayDate, layoutKey("Fecha_Compra")},
                       {63, 4, kLayAmount, layoutKey("Plazo_Vcto"), 2},
                       {67, 14, kLayAmount, layoutKey("Valor_Nominal"), 2},
                       {81, 2, kLayText, layoutKey("Moneda_Equiv")},
                   },
                   debtAmounts(83),
                   {
                       {165, 14, kLayAmount, layoutKey("Nominal_Vigente"), 2},
                   }});
}

RecordLayout annex2Detail(const char* name) {
    using namespace annex_key;
    return joined(name, 160,
                  {detailLead(),
                   {
                       {41, 8, kLayDate, layoutKey("Fecha_Emision")},
                       {49, 8, kLayDate, layoutKey("Fecha_Compra")},
                       {57, 6, kLayNum, layoutKey("Plazo_Vcto")},
                       {63, 14, kLayAmount, layoutKey("Valor_Nominal"), 2},
                       {77, 2, kLayText, layoutKey("Moneda_Equiv")},
                   },
                   debtAmounts(79)});
}

RecordLayout annex3Detail(const char* name) {
    using namespace annex_key;
    return joined(name, 122,
                  {detailLead(),
                   {
                       {41, 10, kLayNum, layoutKey("Unidades")},
                       {51, 5, kLayAmount, layoutKey("Pres_Bursatil"), 2},
                       {56, 12, kLayNum, layoutKey("Valor_Costo")},
                       {68, 12, kLayNum, layoutKey("Valor_Libro")},
                       {80, 12, kLayNum, layoutKey("Valor_Bursatil")},
                       {92, 13, kLayNum, Provision, 0, kLaySign},
                       {105, 12, kLayNum, Valor},
                       {117, 1, kLayText, layoutKey("Prohibicion")},
                       {118, 1, kLayText, layoutKey("Clasif_Riesgo_Cpa")},
                       {119, 1, kLayText, layoutKey("Clasif_Riesgo_Cierre")},
                       {120, 3, kLayText, layoutKey("Serie")},
                   }});
}

// Annexes 1 and 2 share their trailer's fields; the filler makes up the record's length.
RecordLayout debtTrailer(const char* name, int length) {
    using namespace annex_key;
    return {layoutKey(name),
            length,
            {
                {1, 1, kLayConst, layoutKey("3")},
                {2, 13, kLayNum, SumaCpa},
                {15, 14, kLayNum, SumaAjuste, 0, kLaySign},
                {29, 13, kLayNum, SumaMdo},
                {42, 13, kLayNum, SumaFinal},
                {55, 6, kLayNum, layoutKey("registros")},
                {61, length - 60, kLayBlank, QString()},
            }};
}

RecordLayout equityTrailer(const char* name) {
    using namespace annex_key;
    return {layoutKey(name),
            122,
            {
                {1, 1, kLayConst, layoutKey("3")},
                {2, 13, kLayNum, SumaCosto},
                {15, 13, kLayNum, SumaLibro},
                {28, 13, kLayNum, SumaBursatil},
                {41, 14, kLayNum, SumaProvision, 0, kLaySign},
                {55, 13, kLayNum, SumaFinal},
                {68, 6, kLayNum, layoutKey("registros")},
                {74, 49, kLayBlank, QString()},
            }};
}

const RecordLayout kA1Header =
    generator::headerLayout(layoutKey("A1 encabezado"), 178, kNameAsStored);
const RecordLayout kA2Header =
    generator::headerLayout(layoutKey("A2 encabezado"), 160, kNameAsStored);
const RecordLayout kA3Header =
    generator::headerLayout(layoutKey("A3 encabezado"), 122, kNameAsStored);
const RecordLayout kA1Detail = annex1Detail("A1 detalle");
const RecordLayout kA2Detail = annex2Detail("A2 detalle");
const RecordLayout kA3Detail = annex3Detail("A3 detalle");
const RecordLayout kA1VarDetail = annex1Detail("A1 VAR detalle");
const RecordLayout kA2VarDetail = annex2Detail("A2 VAR detalle");
const RecordLayout kA3VarDetail = annex3Detail("A3 VAR detalle");
const RecordLayout kA1Trailer = debtTrailer("A1 término", 178);
const RecordLayout kA2Trailer = debtTrailer("A2 término", 160);
const RecordLayout kA3Trailer = equityTrailer("A3 término");

const bool kRegistered = [] {
    for (const RecordLayout* l :
         {&kA1Header, &kA2Header, &kA3Header, &kA1Detail, &kA2Detail, &kA3Detail, &kA1VarDetail,
          &kA2VarDetail, &kA3VarDetail, &kA1Trailer, &kA2Trailer, &kA3Trailer}) {
        core::registerLayout(l);
    }
    return true;
}();

}  // namespace

const AnnexFileLayouts& annexFileLayouts(AnnexFileKind kind) {
    static const AnnexFileLayouts kLayouts[] = {
        {&kA1Header, &kA1Detail, &kA1Trailer},    {&kA2Header, &kA2Detail, &kA2Trailer},
        {&kA3Header, &kA3Detail, &kA3Trailer},    {&kA1Header, &kA1VarDetail, &kA1Trailer},
        {&kA2Header, &kA2VarDetail, &kA2Trailer}, {&kA3Header, &kA3VarDetail, &kA3Trailer},
    };
    (void)kRegistered;
    return kLayouts[static_cast<int>(kind)];
}

}  // namespace annexes_var
