#include "circular1743/registers/CurrencyForwardsRegister.h"

#include <QComboBox>

namespace circular1743 {

namespace {

using core::FieldType;
using Kind = EntryField::Kind;

const std::vector<session::reg::Column> kFields = positionFields({
    {"ACTIVOOBJ_POSLARGA", FieldType::String, 4},
    {"ACTIVOOBJ_POSCORTA", FieldType::String, 4},
    {"MONTO_ACTIVO_POSLARGA", FieldType::Float},
    {"MONTO_ACTIVO_POSCORTA", FieldType::Float},
    {"TC_FUTURO_CONTRATO", FieldType::Float},
    {"TC_FUTURO", FieldType::Float},
    {"TC_EXT_DOLAR_FUTURO", FieldType::Float},
    {"TC_DOLAR_FUTURO", FieldType::Float},
    {"TC_DOLAR_OBSERVADO", FieldType::Float},
    {"MONTO_VERTICE_UFUS", FieldType::Float},
    {"MONTO_VERTICE_UF", FieldType::Float},
});

const std::vector<PositionGridColumn> kGrid = forwardGrid({
    {"ACTIVOOBJ_POSLARGA", "Activo Objeto~Posicion Larga"},
    {"ACTIVOOBJ_POSCORTA", "Activo Objeto~Posicion Corta"},
    {"MONTO_ACTIVO_POSLARGA", "Monto Activo Objeto~Posición Larga"},
    {"MONTO_ACTIVO_POSCORTA", "Monto Activo Objeto~Posición Corta"},
    {"TC_FUTURO_CONTRATO", "Tipo de Cambio~Futuro Contrato"},
    {"TC_FUTURO", "Tipo de Cambio~Futuro"},
    {"TC_EXT_DOLAR_FUTURO", "Tipo de Cambio Extranjera~Dolar Futuro"},
    {"TC_DOLAR_FUTURO", "Tipo de Cambio~Dolar Futuro"},
    {"TC_DOLAR_OBSERVADO", "Tipo de Cambio~Dolar Observado"},
    {"MONTO_VERTICE_UF", "Monto Vertice~UF"},
    {"MONTO_VERTICE_UFUS", "Monto Vertice~UF/US"},
});

const EntryField kEntry[] = {
    {"ed_ActivoObjPosLarga", "Nombre Activo Objeto Pos. Larga", "ACTIVOOBJ_POSLARGA", Kind::Currency, 4},
    {"ed_ActivoObjPosCorta", "Nombre Activo Objeto Pos. Corta", "ACTIVOOBJ_POSCORTA", Kind::Currency, 4},
    {"Ed_MontoPosLarga", "Monto Activo Objeto Pos. Larga", "MONTO_ACTIVO_POSLARGA", Kind::Number},
    {"Ed_MontoPosCorta", "Monto Activo Objeto Pos. Corta", "MONTO_ACTIVO_POSCORTA", Kind::Number},
    {"Ed_Tc_Futuro_Contrato", "T.C. Futuro Contrato", "TC_FUTURO_CONTRATO", Kind::Number},
    {"Ed_Tc_Futuro", "Tipo Cambio Futuro", "TC_FUTURO", Kind::Number},
    {"Ed_Tc_ExtDolar_Futuro", "T.C. Externa Dolar Futuro", "TC_EXT_DOLAR_FUTURO", Kind::Number},
    {"Ed_Tc_Dolar_Futuro", "Tipo Cambio Dolar a Futuro", "TC_DOLAR_FUTURO", Kind::Number},
    {"Ed_Tc_Dolar_Observado", "Tipo Cambio Dolar Observado", "TC_DOLAR_OBSERVADO", Kind::Number},
    {"ed_VerticeUFUS", "Vertice UF/US$", "MONTO_VERTICE_UFUS", Kind::Number},
    {"ed_VerticeUF", "Vertice UF", "MONTO_VERTICE_UF", Kind::Number},
};

const PositionType kType{3,
                         "FrmPosMensual1743Tip3",
                         "Forwards y Futuros de Moneda",
                         "YQ_SUP_1743_TIPO3",
                         "T_TmpDatos1743Tip3",
                         kFields,
                         kGrid,
                         {QStringLiteral("NOMBRE_FONDO")},
                         QStringLiteral("INSTRUMENTO"),
                         {}};

}  // namespace

TFrmIngPosMensual1743Tip3::TFrmIngPosMensual1743Tip3(TDateTime fechaProceso, QWidget* parent)
    : PositionEntryDialog("FrmIngPosMensual1743Tip3",
                          QStringLiteral("Mantención Forwards y Futuros de Moneda"), fechaProceso, kEntry,
                          parent) {}

bool TFrmIngPosMensual1743Tip3::checks() {
    if (!commonChecks())
        return false;
    // The fund's default name is set before the remaining checks, which may still refuse.
    ownPortfolioName();
    return instrumentEquivalence() &&
           currencyEquivalence(
               own<QComboBox>("ed_ActivoObjPosLarga"),
               QStringLiteral("No existe Código de Equivalencia(SUPER) Para Activo Obj. Posicion Larga :")) &&
           currencyEquivalence(
               own<QComboBox>("ed_ActivoObjPosCorta"),
               QStringLiteral("No existe Código de Equivalencia(SUPER) Para Activo Obj. Posicion Corta :")) &&
           counterpartyCountry(false);
}

TFrmPosMensual1743Tip3::TFrmPosMensual1743Tip3(QWidget* parent) : PositionRegisterWindow(kType, parent) {}

std::unique_ptr<PositionEntryDialog> TFrmPosMensual1743Tip3::entryDialog() {
    return std::make_unique<TFrmIngPosMensual1743Tip3>(fechaProceso(), this);
}

}  // namespace circular1743
