#include "circular1835/b7/TFrmIngOpciones2007.h"

#include <QComboBox>
#include <QLineEdit>

#include "core/db/MemTable.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

namespace circular1835::b7 {

using session::reg::refuse;

TFrmIngOpciones2007::TFrmIngOpciones2007(TDateTime fechaCierre, QWidget* parent)
    : DerivativeEntryDialog("FrmIngOpciones2007", QStringLiteral("Mantenedor Opciones Archivo B7 2007"),
                            fechaCierre,
                            {QStringLiteral("Objeto Contrato"), QStringLiteral("Tipo Operacion"),
                             QStringLiteral("TIPOPEOPC"), QStringLiteral("SIONO"), false},
                            parent) {
    Ed_Objetivo_Contrato->lineEdit()->setMaxLength(3);
    // An unlisted counterparty stays typed; only a choice from the list fills its name.
    refuseAs(Ed_Contraparte, QString());
    refuseAs(Ed_Clasif_Riesgo, QStringLiteral("Clasificacion de Riesgo"));
    refuseAs(Ed_Metodo_Valoriz, QStringLiteral("Metodo de Valorizacion"));

    Ed_Nom_Pos_Larga = upperText("Ed_Nom_Pos_Larga", 30);
    Ed_Nom_Pos_Corta = upperText("Ed_Nom_Pos_Corta", 30);
    Ed_Activo_Objeto = amount("Ed_Activo_Objeto", QStringLiteral("Activo Objeto"));
    Ed_Precio_Ejercicio = amount("Ed_Precio_Ejercicio", QStringLiteral("Precio Ejercicio"));
    Ed_Prima = amount("Ed_Prima", QStringLiteral("Prima"));
    Ed_Valor_Razonable = amount("Ed_Valor_Razonable", QStringLiteral("Valor Razonable M$"));
    Ed_Precio_Spot = amount("Ed_Precio_Spot", QStringLiteral("Precio Spot del Activo"));
    Ed_Valor_Opcion = amount("Ed_Valor_Opcion", QStringLiteral("Valor Opción M$"));
    Ed_Moneda = codeList("Ed_Moneda", QStringLiteral("Moneda"), 15);
    Ed_Moneda_Prima = codeList("Ed_Moneda_Prima", QStringLiteral("Moneda Prima"), 15);
    Ed_Numero_Contrato = amount("Ed_Numero_Contrato", QStringLiteral("Número Contrato"));

    arrange(
        {{"Activo Obj. Posicion Larga", Ed_Nom_Pos_Larga},
         {"Activo Obj. Posicion Corta", Ed_Nom_Pos_Corta},
         {"Activo Objeto", Ed_Activo_Objeto},
         {"Precio Ejercicio", Ed_Precio_Ejercicio},
         {"Prima", Ed_Prima},
         {"Valor Razonable M$", Ed_Valor_Razonable},
         {"Precio Spot del Activo", Ed_Precio_Spot},
         {"Valor Opción M$", Ed_Valor_Opcion}},
        {{"Moneda", Ed_Moneda}, {"Moneda Prima", Ed_Moneda_Prima}, {"Número Contrato", Ed_Numero_Contrato}},
        QStringLiteral("Datos Anexos Operacion"));

    const std::pair<const char*, QWidget*> bound[] = {
        {"NOM_ACT_OBJ_POS_LAR", Ed_Nom_Pos_Larga},
        {"NOM_ACT_OBJ_POS_COR", Ed_Nom_Pos_Corta},
        {"ACTIVO_OBJETO", Ed_Activo_Objeto},
        {"PRECIO_EJERCICIO", Ed_Precio_Ejercicio},
        {"PRIMA_OPCION", Ed_Prima},
        {"VALOR_RAZONABLE", Ed_Valor_Razonable},
        {"PRECIO_SPOT_ACTIVO", Ed_Precio_Spot},
        {"VALOR_OPCION", Ed_Valor_Opcion},
        {"MONEDA", Ed_Moneda},
        {"MONEDA_PRIMA", Ed_Moneda_Prima},
        {"NUMERO_CONTRATO", Ed_Numero_Contrato},
    };
    for (const auto& [column, control] : bound)
        campos_.add(QString::fromLatin1(column), control);
}

void TFrmIngOpciones2007::openLists() {
    DerivativeEntryDialog::openLists();
    const QStringList monedas =
        session::reg::readCodes(QStringLiteral("SELECT COD_MONEDA FROM YQ_SYS_MONEDAS ORDER BY COD_MONEDA"));
    session::reg::fillLookup(Ed_Moneda, monedas);
    session::reg::fillLookup(Ed_Moneda_Prima, monedas);
}

void TFrmIngOpciones2007::storeCodes(core::MemTable& row) const {
    row.field(QStringLiteral("MONEDA_EQUIV")).setAsString(sMoneda_Equiv);
    row.field(QStringLiteral("MONEDA_PRIMA_EQUIV")).setAsString(sMonedaPrima_Equiv);
}

bool TFrmIngOpciones2007::checks() {
    if (!operationChecks(true))
        return false;
    const QString title = windowTitle();
    if (!positionNameChecks(Ed_Nom_Pos_Larga, Ed_Nom_Pos_Corta))
        return false;
    if (zero(Ed_Activo_Objeto))
        return refuse(title, QStringLiteral(" Debe Ingresar Activo Objeto "), Ed_Activo_Objeto);
    if (!requiredCurrency(Ed_Moneda, sMoneda_Equiv))
        return false;
    if (zero(Ed_Precio_Ejercicio))
        return refuse(title, QStringLiteral(" Debe Ingresar Precio Ejercicio "), Ed_Precio_Ejercicio);
    if (zero(Ed_Precio_Spot))
        return refuse(title, QStringLiteral(" Debe Ingresar Precio Spot del Activo "), Ed_Precio_Spot);
    if (zero(Ed_Prima))
        return refuse(title, QStringLiteral(" Debe Ingresar Prima de la Opcion"), Ed_Prima);
    if (!requiredCurrency(Ed_Moneda_Prima, sMonedaPrima_Equiv))
        return false;
    if (zero(Ed_Valor_Razonable))
        return refuse(title, QStringLiteral(" Debe Ingresar el valor Razonable"), Ed_Valor_Razonable);
    if (zero(Ed_Numero_Contrato))
        return refuse(title, QStringLiteral(" Debe Ingresar Numero de Contrato"), Ed_Numero_Contrato);
    if (zero(Ed_Valor_Opcion))
        return refuse(title, QStringLiteral(" Debe Ingresar Valor de la Opción"), Ed_Valor_Opcion);
    if (text(Ed_Origen_Informacion).isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Origen de Información"), Ed_Origen_Informacion);
    if (text(Ed_Activo_Respalda).isEmpty())
        return refuse(title, QStringLiteral("Verifique Activo Respalda Reserva"));
    if (text(Ed_Nombre_Fondo).isEmpty())
        return refuse(title, QStringLiteral(" Verifique Nombre del Fondo"));
    if (!amountChecks())
        return false;
    return tsaAndRutChecks(true);
}

}  // namespace circular1835::b7
