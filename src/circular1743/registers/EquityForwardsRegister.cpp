// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1743/registers/EquityForwardsRegister.h"

namespace circular1743 {

namespace {

using core::FieldType;
using Kind = EntryField::Kind;

const std::vector<session::reg::Column> kFields = positionFields({
    {"ACTIVO_OBJETO", FieldType::String, 30},
    {"MONTO_ACTIVO_OBJETO", FieldType::Float},
    {"MONEDA", FieldType::String, 4},
    {"PRECIOACC_FUTURO_CONTRATO", FieldType::Float},
    {"PRECIOACC_FUTURO", FieldType::Float},
    {"TC_EXT_DOLAR_FUTURO", FieldType::Float},
    {"TC_DOLAR_OBSERVADO", FieldType::Float},
    {"VERTICE_ACC", FieldType::String, 10},
    {"MONTO_VERTICE_ACC", FieldType::Float},
    {"MONTO_VERTICE_UFUS", FieldType::Float},
    {"MONTO_VERTICE_UF", FieldType::Float},
});

const std::vector<PositionGridColumn> kGrid = forwardGrid({
    {"ACTIVO_OBJETO", "Activo Objeto"},
    {"MONTO_ACTIVO_OBJETO", "Monto Activo Objeto"},
    {"MONEDA", "Moneda"},
    {"PRECIOACC_FUTURO_CONTRATO", "Precio Accion~Futuro Contrato"},
    {"PRECIOACC_FUTURO", "Precio Accion~Futuro"},
    {"TC_EXT_DOLAR_FUTURO", "Tipo de Cambio Extranjera~Dolar Futuro"},
    {"TC_DOLAR_OBSERVADO", "Tipo de Cambio~Dolar Observado"},
    {"VERTICE_ACC", "Vertice~Accion"},
    {"MONTO_VERTICE_ACC", "Monto Vertice~Accion"},
    {"MONTO_VERTICE_UFUS", "Monto Vertice~UF/US"},
    {"MONTO_VERTICE_UF", "Monto Vertice~UF"},
});

const EntryField kEntry[] = {
    {"ed_ActivoObjeto", "Nombre Activo Objeto", "ACTIVO_OBJETO", Kind::Text, 30},
    {"Ed_MontoActivoObjeto", "Monto Activo Objeto", "MONTO_ACTIVO_OBJETO", Kind::Number},
    {"ed_Moneda", "Moneda", "MONEDA", Kind::Currency, 4},
    {"Ed_PrecioAcc_Futuro_Contrato", "Precio Acc. a Futuro Contrato", "PRECIOACC_FUTURO_CONTRATO",
     Kind::Number},
    {"Ed_PrecioAcc_Futuro", "Precio Acc. a Futuro", "PRECIOACC_FUTURO", Kind::Number},
    {"Ed_Tc_ExtDolar_Futuro", "T.C. Externa Dolar", "TC_EXT_DOLAR_FUTURO", Kind::Number},
    {"Ed_Tc_Dolar_Observado", "Tipo Cambio Dolar Observado", "TC_DOLAR_OBSERVADO", Kind::Number},
    {"ed_VerticeAcc", "Vertice Accion", "VERTICE_ACC", Kind::Text, 10},
    {"ed_MontoVerticeAcc", "Monto Vertice Accion", "MONTO_VERTICE_ACC", Kind::Number},
    {"ed_VerticeUFUS", "Vertice UF/US$", "MONTO_VERTICE_UFUS", Kind::Number},
    {"ed_VerticeUF", "Vertice", "MONTO_VERTICE_UF", Kind::Number},
};

const PositionType kType{5,
                         "FrmPosMensual1743Tip5",
                         "Forwards y Futuros de Acciones",
                         "YQ_SUP_1743_TIPO5",
                         "T_TmpDatos1743Tip5",
                         kFields,
                         kGrid,
                         {QStringLiteral("INSTRUMENTO"), QStringLiteral("NOMBRE_FONDO")},
                         QStringLiteral("INSTRUMENTO"),
                         {}};

const UnderlyingForm kForm{"FrmIngPosMensual1743Tip5", "Forwards y Futuros de Acciones", kEntry};

}  // namespace

TFrmPosMensual1743Tip5::TFrmPosMensual1743Tip5(QWidget* parent)
    : UnderlyingRegisterWindow(kType, kForm, parent) {}

}  // namespace circular1743
