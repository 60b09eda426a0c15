#include "circular1835/b7/TFrmIngSwaps2007.h"

#include <QComboBox>
#include <QLineEdit>

#include "core/db/MemTable.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

namespace circular1835::b7 {

using session::reg::refuse;

TFrmIngSwaps2007::TFrmIngSwaps2007(TDateTime fechaCierre, QWidget* parent)
    : DerivativeEntryDialog("FrmIngSwaps2007", QStringLiteral("Mantenedor Swaps Archivo B7 2007"),
                            fechaCierre,
                            {QStringLiteral("Objeto Contrato"), QStringLiteral("Tipo Operación"),
                             QStringLiteral("TIPOSW"), QStringLiteral("SIONO2")},
                            parent) {
    Ed_Mon_Pos_Larga = amount("Ed_Mon_Pos_Larga", QStringLiteral("Activo Objeto Posicion Larga"));
    Ed_Mon_Pos_Corta = amount("Ed_Mon_Pos_Corta", QStringLiteral("Activo Objeto Posicion Corta"));
    Ed_Moneda_Larga = codeList("Ed_Moneda_Larga", QStringLiteral("Moneda Posición Larga"));
    Ed_Moneda_Corta = codeList("Ed_Moneda_Corta", QStringLiteral("Moneda Posición Corta"));
    Ed_Tasa_Futuro_Larga = upperText("Ed_Tasa_Futuro_Larga", 30);
    Ed_Tasa_Futuro_Corta = upperText("Ed_Tasa_Futuro_Corta", 30);
    Ed_TC_Futuro = amount("Ed_TC_Futuro", QStringLiteral("T.C. Futuro Contrato"));
    Ed_Tasa_Mercado_Larga = amount("Ed_Tasa_Mercado_Larga", QStringLiteral("Tasa Mercado Posición Larga"));
    Ed_Tasa_Mercado_Corta = amount("Ed_Tasa_Mercado_Corta", QStringLiteral("Tasa Mercado Posición Corta"));
    Ed_TC_Mercado = amount("Ed_TC_Mercado", QStringLiteral("T.C. Mercado"));
    Ed_Valor_Pte_Larga = amount("Ed_Valor_Pte_Larga", QStringLiteral("Presente Posición Larga (M$)"));
    Ed_Valor_Pte_Corta = amount("Ed_Valor_Pte_Corta", QStringLiteral("Presente Posición Corta (M$)"));
    Ed_Val_Razonable_Act =
        amount("Ed_Val_Razonable_Act", QStringLiteral("Valor Razonable Activo Objeto (M$)"));
    Ed_Val_Razonable_Contrato =
        amount("Ed_Val_Razonable_Contrato", QStringLiteral("Valor Razonable Contrato (M$)"));
    Ed_Tasa_Fut_Larga_EC = codeList("Ed_Tasa_Fut_Larga_EC", QStringLiteral("Tasa Futuro Pos Larga"));
    Ed_Tasa_Fut_Corta_EC = codeList("Ed_Tasa_Fut_Corta_EC", QStringLiteral("Tasa Futuro Pos Corta"));
    Ed_Valor_Razon_EC = amount("Ed_Valor_Razon_EC", QStringLiteral("Valor Razon. Contrato Fecha Inf. EC"));

    arrange({{"Moneda Posición Larga", Ed_Moneda_Larga},
             {"Moneda Posición Corta", Ed_Moneda_Corta},
             {"Tasa Futuro Posición Larga", Ed_Tasa_Futuro_Larga},
             {"Tasa Futuro Posición Corta", Ed_Tasa_Futuro_Corta},
             {"Activo Objeto Posicion Larga", Ed_Mon_Pos_Larga},
             {"Activo Objeto Posicion Corta", Ed_Mon_Pos_Corta},
             {"Tasa Mercado Posición Larga", Ed_Tasa_Mercado_Larga},
             {"Tasa Mercado Posición Corta", Ed_Tasa_Mercado_Corta},
             {"T.C. Futuro Contrato", Ed_TC_Futuro},
             {"T.C. Mercado", Ed_TC_Mercado},
             {"Presente Posición Larga (M$)", Ed_Valor_Pte_Larga},
             {"Presente Posición Corta (M$)", Ed_Valor_Pte_Corta},
             {"Valor Razonable Activo Objeto (M$)", Ed_Val_Razonable_Act},
             {"Valor Razonable Contrato (M$)", Ed_Val_Razonable_Contrato},
             {"Tasa Futuro Contra Pos. Larga EC", Ed_Tasa_Fut_Larga_EC},
             {"Tasa Futuro Contra Pos. Corta EC", Ed_Tasa_Fut_Corta_EC},
             {"Valor Razon. Contrato Fecha Inf. EC", Ed_Valor_Razon_EC}},
            {}, QStringLiteral("Datos Anexos Operacion"));

    const std::pair<const char*, QWidget*> bound[] = {
        {"MON_ACT_OBJ_POS_LAR", Ed_Mon_Pos_Larga},
        {"MON_ACT_OBJ_POS_COR", Ed_Mon_Pos_Corta},
        {"MONEDA_POS_LAR", Ed_Moneda_Larga},
        {"MONEDA_POS_COR", Ed_Moneda_Corta},
        {"TASA_FUTURO_POS_LAR", Ed_Tasa_Futuro_Larga},
        {"TASA_FUTURO_POS_COR", Ed_Tasa_Futuro_Corta},
        {"TC_FUTURO", Ed_TC_Futuro},
        {"TASA_MERCADO_POS_LAR", Ed_Tasa_Mercado_Larga},
        {"TASA_MERCADO_POS_COR", Ed_Tasa_Mercado_Corta},
        {"TC_MERCADO", Ed_TC_Mercado},
        {"VALOR_PTE_POS_LAR", Ed_Valor_Pte_Larga},
        {"VALOR_PTE_POS_COR", Ed_Valor_Pte_Corta},
        {"VAL_RAZONABLE_ACT_OBJ", Ed_Val_Razonable_Act},
        {"VAL_RAZONABLE_CONTRATO", Ed_Val_Razonable_Contrato},
        {"TASA_FUT_CONTRA_POS_LARGA_EC", Ed_Tasa_Fut_Larga_EC},
        {"TASA_FUT_CONTRA_POS_CORTA_EC", Ed_Tasa_Fut_Corta_EC},
        {"VAL_RAZ_CONTRA_FEC_INFOR_EC", Ed_Valor_Razon_EC},
    };
    for (const auto& [column, control] : bound)
        campos_.add(QString::fromLatin1(column), control);
}

void TFrmIngSwaps2007::openLists() {
    DerivativeEntryDialog::openLists();
    const QStringList monedas =
        session::reg::readCodes(QStringLiteral("SELECT COD_MONEDA FROM YQ_SYS_MONEDAS ORDER BY COD_MONEDA"));
    session::reg::fillLookup(Ed_Moneda_Larga, monedas);
    session::reg::fillLookup(Ed_Moneda_Corta, monedas);
    session::reg::fillGeneralCodes(Ed_Tasa_Fut_Larga_EC, QStringLiteral("TASFUTB7"));
    session::reg::fillGeneralCodes(Ed_Tasa_Fut_Corta_EC, QStringLiteral("TASFUTB7"));
}

void TFrmIngSwaps2007::storeCodes(core::MemTable& row) const {
    row.field(QStringLiteral("MONEDA_POS_LAR_EQUIV")).setAsString(sMonedaLarga_Equiv);
    row.field(QStringLiteral("MONEDA_POS_COR_EQUIV")).setAsString(sMonedaCorta_Equiv);
}

bool TFrmIngSwaps2007::checks() {
    if (!operationChecks())
        return false;
    const QString title = windowTitle();
    if (!positionAmountChecks(Ed_Mon_Pos_Larga, Ed_Mon_Pos_Corta))
        return false;
    if (!requiredCurrency(Ed_Moneda_Larga, sMonedaLarga_Equiv) ||
        !requiredCurrency(Ed_Moneda_Corta, sMonedaCorta_Equiv))
        return false;
    if (text(Ed_Tasa_Futuro_Larga).isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Tasa Futuro Posición Larga"),
                      Ed_Tasa_Futuro_Larga);
    if (text(Ed_Tasa_Futuro_Corta).isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Tasa Futuro Posición Corta"),
                      Ed_Tasa_Futuro_Corta);
    if (!noneZero({{Ed_Tasa_Mercado_Larga, " Debe Ingresar Tasa Mercado Posición Larga"},
                   {Ed_Tasa_Mercado_Corta, " Debe Ingresar Debe Ingresar Tasa Mercado Posición Corta"},
                   {Ed_TC_Mercado, " Debe Ingresar Tipo Cambio Mercado"},
                   {Ed_Valor_Pte_Larga, " Debe Ingresar Valor Presente Posición Larga"},
                   {Ed_Valor_Pte_Corta, " Debe Ingresar Valor Presente Posición Corta"},
                   {Ed_Val_Razonable_Act, " Debe Ingresar Valor Razonable Activo Objeto"},
                   {Ed_Val_Razonable_Contrato, " Debe Ingresar Valor Razonable Contrato"}}))
        return false;
    if (text(Ed_Origen_Informacion).isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Origen Información"), Ed_Origen_Informacion);
    if (text(Ed_Activo_Respalda).isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Activo Respalda Reserva"));
    if (text(Ed_Nombre_Fondo).isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Nombre de Fondo"));
    return tsaAndRutChecks();
}

}  // namespace circular1835::b7
