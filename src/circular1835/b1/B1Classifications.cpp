#include "circular1835/b1/B1HoldingPhases.h"

#include "core/db/Query.h"

namespace circular1835 {

// Ratings, terms, fund class and the amortisation type come with a later version; the dates and
// figures of the position row are kept as they come.
bool b1ValoresYDescriptor(B1Holding& h) {
    const core::Query& p = h.posicion;
    h.row.setNumber(QStringLiteral("Valor_Nominal"), p.asDouble(QStringLiteral("Valor_Nominal")));
    h.row.setDate(QStringLiteral("FECHA_COMPRA"), p.asDate(QStringLiteral("Fecha_Operacion")));
    h.row.setDate(QStringLiteral("FECHA_EMISION"), p.asDate(QStringLiteral("Fecha_Emision")));
    h.row.setDate(QStringLiteral("FECHA_VENCIMIENTO"), p.asDate(QStringLiteral("Fecha_Vencimiento")));
    h.row.setDate(QStringLiteral("Fecha_Pago"), p.asDate(QStringLiteral("Fecha_de_Pago")));
    h.row.setText(QStringLiteral("TIPO_VENCIMIENTO"), p.asString(QStringLiteral("Tipo_Vencimiento")));
    h.row.setNumber(QStringLiteral("PORCEN_VALOR_PAR"), p.asDouble(QStringLiteral("Por_Valor_Par_Cpa")));
    h.row.setNumber(QStringLiteral("DURACION"), p.asDouble(QStringLiteral("DURATION_MOD_TASA_EMI")));
    // Without a TSA date no holding is reported as part of the asset sufficiency test.
    if (!h.run.bProceso_TSA) {
        h.row.setText(QStringLiteral("TSA"), QStringLiteral("NO"));
    }
    return true;
}

bool b1Clasificaciones(B1Holding&) { return true; }
bool b1ClasifRiesgoReconocimiento(B1Holding&) { return true; }
bool b1ActivoCalce(B1Holding&) { return true; }

}  // namespace circular1835
