#include "circular1835/b5/TfrmSeleccionB5VAR.h"

namespace circular1835::b5 {

const VarSelectionKind& b5VarKind() {
    static const VarSelectionKind kind{
        QStringLiteral("Seleccion B5 VAR"), QStringLiteral("YQ_SUP_148_B5_FOLIOS"),
        QStringLiteral(
            " AND r.Comprometido = 'T' AND EXISTS (SELECT 1 FROM YQ_SUP_1835_B1 b WHERE b.EMPRESA = r.Empresa"
            " AND b.Cartera = r.Cartera AND b.Transaccion = r.Transaccion AND b.Folio_Interno = "
            "r.Folio_Interno"
            " AND b.Item_Omd = r.Item_Omd AND b.Fecha_Proceso = r.Fecha_Cierre AND b.Pais_Emisor <> 'CL'"
            " AND b.Instrumento_Equiv NOT IN (SELECT q.Codigo_Equiv FROM YQ_SYS_EQUIVALEN q"
            " WHERE q.Codigo_Proceso = 'SVS-1835' AND q.Codigo_Objeto = 'INSTRUM'"
            " AND q.Codigo_Equiv IN ('CFE', 'CFM', 'ETF')))"),
        2};
    return kind;
}

}  // namespace circular1835::b5

TfrmSeleccionB5VAR::TfrmSeleccionB5VAR(QWidget* parent)
    : TfrmSeleccionVAR(circular1835::b5::b5VarKind(), parent) {
    setObjectName(QStringLiteral("frmSeleccionB5VAR"));
}
