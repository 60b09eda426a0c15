#include "circular1835/b7/TFrmIngFuturos2007.h"

#include <QComboBox>
#include <QLineEdit>

#include "core/db/MemTable.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

namespace circular1835::b7 {

using session::reg::refuse;

TFrmIngFuturos2007::TFrmIngFuturos2007(TDateTime fechaCierre, QWidget* parent)
    : DerivativeEntryDialog("FrmIngFuturos2007", QStringLiteral("Mantenedor Futuros Archivo B7 2007"),
                            fechaCierre,
                            {QString(), QStringLiteral("Tipo Operacion"), QStringLiteral("TIPOFUTURO"),
                             QStringLiteral("SIONO")},
                            parent) {
    Ed_Objetivo_Contrato->lineEdit()->setMaxLength(3);
    refuseAs(Ed_Clasif_Riesgo, QStringLiteral("Clasificacion de Riesgo"));
    refuseAs(Ed_Metodo_Valoriz, QStringLiteral("Metodo Valorizacion"));

    Ed_Nom_Pos_Larga = upperText("Ed_Nom_Pos_Larga", 30);
    Ed_Nom_Pos_Corta = upperText("Ed_Nom_Pos_Corta", 30);
    Ed_Mon_Pos_Larga = amount("Ed_Mon_Pos_Larga", QStringLiteral("Unidad Activo Posicion Larga"));
    Ed_Mon_Pos_Corta = amount("Ed_Mon_Pos_Corta", QStringLiteral("Unidad Activo Posicion Corta"));
    Ed_Valor_Mercado = amount("Ed_Valor_Mercado", QStringLiteral("Valor Mercado M$"));
    Ed_Precio_Spot = amount("Ed_Precio_Spot", QStringLiteral("Precio Spot Activo"));
    Ed_Precio_Futuro_Ope = amount("Ed_Precio_Futuro_Ope", QStringLiteral("Precio Futuro Operación"));
    Ed_Precio_Futuro_Inf = amount("Ed_Precio_Futuro_Inf", QStringLiteral("Precio Futuro Información"));
    Ed_Moneda = codeList("Ed_Moneda", QStringLiteral("Moneda"), 15);
    Ed_Numero_Contrato = amount("Ed_Numero_Contrato", QStringLiteral("Número Contrato"));

    arrange({{"Unidad Activo Posicion Corta", Ed_Mon_Pos_Corta},
             {"Unidad Activo Posicion Larga", Ed_Mon_Pos_Larga},
             {"Valor Mercado M$", Ed_Valor_Mercado},
             {"Precio Futuro Operación", Ed_Precio_Futuro_Ope},
             {"Precio Spot Activo", Ed_Precio_Spot},
             {"Precio Futuro Información", Ed_Precio_Futuro_Inf}},
            {{"Activo Obj. Posicion Larga", Ed_Nom_Pos_Larga},
             {"Activo Obj. Posicion Corta", Ed_Nom_Pos_Corta},
             {"Número Contrato", Ed_Numero_Contrato},
             {"Moneda", Ed_Moneda}},
            QStringLiteral("Datos Anexos Operacion"));

    const std::pair<const char*, QWidget*> bound[] = {
        {"NOM_ACT_OBJ_POS_LAR", Ed_Nom_Pos_Larga},
        {"NOM_ACT_OBJ_POS_COR", Ed_Nom_Pos_Corta},
        {"MON_ACT_OBJ_POS_LAR", Ed_Mon_Pos_Larga},
        {"MON_ACT_OBJ_POS_COR", Ed_Mon_Pos_Corta},
        {"VALOR_MERCADO", Ed_Valor_Mercado},
        {"PRECIO_SPOT_ACTIVO", Ed_Precio_Spot},
        {"PRECIO_FUTURO_FECOPE", Ed_Precio_Futuro_Ope},
        {"PRECIO_FUTURO_FECINF", Ed_Precio_Futuro_Inf},
        {"MONEDA", Ed_Moneda},
        {"NUMERO_CONTRATO", Ed_Numero_Contrato},
    };
    for (const auto& [column, control] : bound)
        campos_.add(QString::fromLatin1(column), control);
}

void TFrmIngFuturos2007::openLists() {
    DerivativeEntryDialog::openLists();
    session::reg::fillLookup(Ed_Moneda,
                             QStringLiteral("SELECT COD_MONEDA FROM YQ_SYS_MONEDAS ORDER BY COD_MONEDA"));
}

void TFrmIngFuturos2007::storeCodes(core::MemTable& row) const {
    row.field(QStringLiteral("MONEDA_EQUIV")).setAsString(sMoneda_Equiv);
}

bool TFrmIngFuturos2007::checks() {
    if (!operationChecks(true))
        return false;
    const QString title = windowTitle();
    if (!positionNameChecks(Ed_Nom_Pos_Larga, Ed_Nom_Pos_Corta) ||
        !positionAmountChecks(Ed_Mon_Pos_Larga, Ed_Mon_Pos_Corta))
        return false;
    if (!requiredCurrency(Ed_Moneda, sMoneda_Equiv))
        return false;
    if (!noneZero({{Ed_Numero_Contrato, " Debe Ingresar Numero de Contrato"},
                   {Ed_Valor_Mercado, " Debe Ingresar Valor Mercado"},
                   {Ed_Precio_Spot, " Debe Ingresar Precio Spot Activo"},
                   {Ed_Precio_Futuro_Ope, " Debe Ingresar Precio Fecha Operación"},
                   {Ed_Precio_Futuro_Inf, " Debe Ingresar Precio Fecha Información"}}))
        return false;
    if (text(Ed_Origen_Informacion).isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Origen de Información"), Ed_Origen_Informacion);
    if (!amountChecks())
        return false;
    return tsaAndRutChecks(true);
}

}  // namespace circular1835::b7
