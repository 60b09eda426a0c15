#include "circular1835/b1/B1HoldingPhases.h"

#include "core/db/Query.h"
#include "session/DM_Comun.h"

namespace circular1835 {

// The issuer's identity and the regulator's codes come with a later version; the keys of the
// holding come straight from its position row.
bool b1Identidades(B1Holding& h) {
    const core::Query& p = h.posicion;
    h.row.setText(QStringLiteral("Empresa"), DM_Comun().ValidaCaracteresCirculares(h.run.empresaUsuario));
    h.row.setText(QStringLiteral("Cartera"), p.asString(QStringLiteral("Cartera")));
    h.row.setDate(QStringLiteral("FECHA_PROCESO"), h.run.form.fechaProceso);
    h.row.setText(QStringLiteral("Transaccion"), p.asString(QStringLiteral("Transaccion")));
    h.row.setText(QStringLiteral("Folio_interno"), p.asString(QStringLiteral("Folio_Interno")));
    h.row.setNumber(QStringLiteral("Item_OMD"), p.asDouble(QStringLiteral("Item_Omd")));
    h.row.setText(QStringLiteral("Nemotecnico"), p.asString(QStringLiteral("Nemotecnico")));
    h.row.setText(QStringLiteral("EMISOR"), p.asString(QStringLiteral("Emisor")));
    h.row.setText(QStringLiteral("INSTRUMENTO"), p.asString(QStringLiteral("Instrumento")));
    return true;
}

}  // namespace circular1835
