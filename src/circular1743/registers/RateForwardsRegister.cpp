// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1743/registers/RateForwardsRegister.h"

namespace circular1743 {

namespace {

using core::FieldType;
using Kind = EntryField::Kind;

const std::vector<session::reg::Column> kFields = positionFields({
    {"ACTIVO_OBJETO", FieldType::String, 30},
    {"MONTO_ACTIVO_OBJETO", FieldType::Float},
    {"MONEDA", FieldType::String, 4},
    {"TASA_FUTURO_CONTRATO", FieldType::String, 30},
    {"TASA_FUTURO", FieldType::String, 30},
    {"TC_EXT_DOLAR_FUTURO", FieldType::Float},
    {"TC_DOLAR_OBSERVADO", FieldType::Float},
    {"VERTICE", FieldType::String, 10},
    {"MONTO_VERTICE", FieldType::Float},
    {"MONTO_VERTICE_UFUS", FieldType::Float},
    {"MONTO_VERTICE_UF", FieldType::Float},
});

const std::vector<PositionGridColumn> kGrid = forwardGrid({
    {"ACTIVO_OBJETO", "Activo Objeto"},
    {"MONTO_ACTIVO_OBJETO", "Monto Activo Objeto"},
    {"MONEDA", "Moneda"},
    {"TASA_FUTURO_CONTRATO", "Tasa a~Futuro Contrato"},
    {"TASA_FUTURO", "Tasa a~Futuro"},
    {"TC_EXT_DOLAR_FUTURO", "Tipo de Cambio Extranjera~Dolar Futuro"},
    {"TC_DOLAR_OBSERVADO", "Tipo de Cambio~Dolar Observado"},
    {"VERTICE", "Vertice"},
    {"MONTO_VERTICE", "Monto Vertice"},
    {"MONTO_VERTICE_UFUS", "Monto Vertice~UF/US"},
    {"MONTO_VERTICE_UF", "Monto Vertice~UF"},
});

const EntryField kEntry[] = {
    {"ed_ActivoObjeto", "Nombre Activo Objeto", "ACTIVO_OBJETO", Kind::Text, 30},
    {"Ed_MontoActivoObjeto", "Monto Activo Objeto", "MONTO_ACTIVO_OBJETO", Kind::Number},
    {"ed_Moneda", "Moneda", "MONEDA", Kind::Currency, 4},
    {"Ed_Tasa_Futuro_Contrato", "Tasa a Futuro Contrato", "TASA_FUTURO_CONTRATO", Kind::Text, 30},
    {"Ed_Tasa_Futuro", "Tasa a Futuro", "TASA_FUTURO", Kind::Text, 30},
    {"Ed_Tc_ExtDolar_Futuro", "T.C. Externa Dolar", "TC_EXT_DOLAR_FUTURO", Kind::Number},
    {"Ed_Tc_Dolar_Observado", "Tipo Cambio Dolar Observado", "TC_DOLAR_OBSERVADO", Kind::Number},
    {"ed_Vertice", "Vertice", "VERTICE", Kind::Text, 10},
    {"ed_MontoVertice", "Monto Vertice", "MONTO_VERTICE", Kind::Number},
    {"ed_VerticeUFUS", "Vertice UF/US$", "MONTO_VERTICE_UFUS", Kind::Number},
    {"ed_VerticeUF", "Vertice UF", "MONTO_VERTICE_UF", Kind::Number},
};

const PositionType kType{4,
                         "FrmPosMensual1743Tip4",
                         "Forwards y Futuros de Tasa o R.F.",
                         "YQ_SUP_1743_TIPO4",
                         "T_TmpDatos1743Tip4",
                         kFields,
                         kGrid,
                         {QStringLiteral("INSTRUMENTO"), QStringLiteral("NOMBRE_FONDO")},
                         QStringLiteral("INSTRUMENTO"),
                         {QStringLiteral("TASA_FUTURO_CONTRATO"), QStringLiteral("TASA_FUTURO")}};

const UnderlyingForm kForm{"FrmIngPosMensual1743Tip4", "Forwards y Futuros de Tasa o R.F.", kEntry};

}  // namespace

TFrmPosMensual1743Tip4::TFrmPosMensual1743Tip4(QWidget* parent)
    : UnderlyingRegisterWindow(kType, kForm, parent) {}

}  // namespace circular1743
