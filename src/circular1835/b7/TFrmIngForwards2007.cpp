#include "circular1835/b7/TFrmIngForwards2007.h"

#include <QComboBox>
#include <QLineEdit>

#include "core/db/MemTable.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

namespace circular1835::b7 {

using session::reg::refuse;

TFrmIngForwards2007::TFrmIngForwards2007(TDateTime fechaCierre, QWidget* parent)
    : DerivativeEntryDialog("FrmIngForwards2007", QStringLiteral("Mantenedor Forwards Archivo B7 2007"),
                            fechaCierre,
                            {QStringLiteral("Objetivo Contrato"), QStringLiteral("Tipo Operacion"),
                             QStringLiteral("TIPOFW"), QStringLiteral("SIONO")},
                            parent) {
    Ed_Nom_Pos_Larga = upperText("Ed_Nom_Pos_Larga", 30);
    Ed_Nom_Pos_Corta = upperText("Ed_Nom_Pos_Corta", 30);
    Ed_Mon_Pos_Larga = amount("Ed_Mon_Pos_Larga", QStringLiteral("Activo Objeto Posicion Larga"));
    Ed_Mon_Pos_Corta = amount("Ed_Mon_Pos_Corta", QStringLiteral("Activo Objeto Posicion Corta"));
    Ed_Precio_Forward = amount("Ed_Precio_Forward", QStringLiteral("Precio Forward Contrato"));
    Ed_Valor_Mercado = amount("Ed_Valor_Mercado", QStringLiteral("Mercado Activo Objeto "));
    Ed_Precio_Spot = amount("Ed_Precio_Spot", QStringLiteral("Precio Spot del Activo Subyacente"));
    Ed_Precio_Forward_Mer = amount("Ed_Precio_Forward_Mer", QStringLiteral("Precio Forward Mercado"));
    Ed_Tasa_Descuento = amount("Ed_Tasa_Descuento", QStringLiteral("Tasa Descuento Flujos"));
    Ed_Valor_Razonable = amount("Ed_Valor_Razonable", QStringLiteral("Valor Razonable del Contrato "));
    Ed_Valor_Razon_EC = amount("Ed_Valor_Razon_EC", QStringLiteral("Valor Razonab. Contrato Fecha Inf. EC"));
    Ed_Moneda = codeList("Ed_Moneda", QStringLiteral("Moneda"));

    arrange({{"Activo Objeto Posicion Larga", Ed_Nom_Pos_Larga},
             {"Activo Objeto Posicion Corta", Ed_Nom_Pos_Corta},
             {"Monto Activo Objeto Posicion Larga", Ed_Mon_Pos_Larga},
             {"Monto Activo Objeto Posicion Corta", Ed_Mon_Pos_Corta},
             {"Precio Forward Contrato", Ed_Precio_Forward},
             {"Mercado Activo Objeto ", Ed_Valor_Mercado},
             {"Precio Spot del Activo Subyacente", Ed_Precio_Spot},
             {"Precio Forward Mercado", Ed_Precio_Forward_Mer},
             {"Tasa Descuento Flujos", Ed_Tasa_Descuento},
             {"Valor Razonable del Contrato ", Ed_Valor_Razonable},
             {"Valor Razonab. Contrato Fecha Inf. EC", Ed_Valor_Razon_EC}},
            {{"Moneda", Ed_Moneda}}, QStringLiteral("Datos Anexo Operacion"));

    const std::pair<const char*, QWidget*> bound[] = {
        {"NOM_ACT_OBJ_POS_LAR", Ed_Nom_Pos_Larga},
        {"NOM_ACT_OBJ_POS_COR", Ed_Nom_Pos_Corta},
        {"MON_ACT_OBJ_POS_LAR", Ed_Mon_Pos_Larga},
        {"MON_ACT_OBJ_POS_COR", Ed_Mon_Pos_Corta},
        {"PRECIO_FORWARD_CON", Ed_Precio_Forward},
        {"VALOR_MERCADO_ACTIVO", Ed_Valor_Mercado},
        {"PRECIO_SPOT_ACTIVO", Ed_Precio_Spot},
        {"PRECIO_FORWARD_MER", Ed_Precio_Forward_Mer},
        {"TASA_DESCUENTO", Ed_Tasa_Descuento},
        {"VALOR_RAZONABLE", Ed_Valor_Razonable},
        {"VALOR_RAZON_FECHA_INFORM_EC", Ed_Valor_Razon_EC},
        {"MONEDA", Ed_Moneda},
    };
    for (const auto& [column, control] : bound)
        campos_.add(QString::fromLatin1(column), control);
}

void TFrmIngForwards2007::openLists() {
    DerivativeEntryDialog::openLists();
    session::reg::fillLookup(Ed_Moneda,
                             QStringLiteral("SELECT COD_MONEDA FROM YQ_SYS_MONEDAS ORDER BY COD_MONEDA"));
}

void TFrmIngForwards2007::storeCodes(core::MemTable& row) const {
    row.field(QStringLiteral("MONEDA_EQUIV")).setAsString(sMonedaDest_Equiv);
}

bool TFrmIngForwards2007::checks() {
    if (!operationChecks())
        return false;
    const QString title = windowTitle();
    if (text(Ed_Activo_Respalda).isEmpty())
        return refuse(title, QStringLiteral("Verifique Activo Respalda Reserva"));
    if (text(Ed_Nombre_Fondo).isEmpty())
        return refuse(title, QStringLiteral(" Verifique Nombre del Fondo"));
    if (!positionNameChecks(Ed_Nom_Pos_Larga, Ed_Nom_Pos_Corta) ||
        !positionAmountChecks(Ed_Mon_Pos_Larga, Ed_Mon_Pos_Corta))
        return false;
    if (!requiredCurrency(Ed_Moneda, sMonedaDest_Equiv))
        return false;
    if (!noneZero({{Ed_Precio_Forward, " Debe Ingresar Precio Forward "},
                   {Ed_Valor_Mercado, " Debe Ingresar Valor Mercado "},
                   {Ed_Precio_Spot, " Debe Ingresar Precio Spot del Activo "},
                   {Ed_Precio_Forward_Mer, " Debe Ingresar Precio Forward Mercado"},
                   {Ed_Tasa_Descuento, " Debe Ingresar Tasa de Descuento"}}))
        return false;
    if (text(Ed_Origen_Informacion).isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Origen de Información"), Ed_Origen_Informacion);
    if (code(Ed_TSA).isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar SI o NO en TSA"), Ed_TSA);
    return rutCheck();
}

}  // namespace circular1835::b7
