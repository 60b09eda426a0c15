#include "circular1835/b2/registers/B2EntryLists.h"

#include <QComboBox>
#include <QStringList>

#include "circular1835/b2/registers/TFrmIngresoB2.h"
#include "session/register/LookupField.h"

namespace circular1835 {

QStringList classificationNodes(const QString& clasificacion) {
    return session::reg::readCodes(QStringLiteral("SELECT DESCRIPCION_NODO FROM YQ_SYS_EST_CLA"
                                                  " WHERE CODIGO_OBJETO = :clasif AND NODO > 1 ORDER BY DESCRIPCION_NODO"),
                                   {{QStringLiteral(":clasif"), clasificacion}});
}

QStringList fundTypes() {
    QStringList types;
    for (const QString& node : classificationNodes(QStringLiteral("TIPFON2202"))) {
        const QString type = node.left(2);
        if (!types.contains(type)) types << type;
    }
    types.sort();
    return types;
}

void fillB2EntryLists(TFrmIngresoB2& d) {
    using session::reg::fillGeneralCodes;
    using session::reg::fillLookup;
    fillLookup(d.Ed_Nemotecnico, QStringLiteral("SELECT DISTINCT Codigo_Nemotecnico FROM YQ_FIN_NEM_RVARI ORDER BY 1"));
    fillLookup(d.Ed_Custodia, QStringLiteral("SELECT DISTINCT a.CODIGO_IDENTIDAD FROM YQ_SYS_ID_TIPO a, YQ_SYS_IDENTIDAD b"
                                             " WHERE a.CODIGO_IDENTIDAD = b.CODIGO_IDENTIDAD AND a.TIPO_EMPRESA = 'CUSTODIA'"
                                             " ORDER BY 1"));
    fillLookup(d.ed_Moneda, QStringLiteral("SELECT COD_MONEDA FROM YQ_SYS_MONEDAS ORDER BY COD_MONEDA"));
    fillLookup(d.edActivo_Respalda_Fondo, classificationNodes(QStringLiteral("CLAFON-132")));
    fillLookup(d.ed_TipoFondo, fundTypes());
    for (QComboBox* box : {d.Ed_Ajuste, d.Ed_Prohibicion, d.Ed_Margen, d.Ed_Prestamo, d.Ed_Susceptible, d.ed_TSA,
                           d.edModeloPropioDeter})
        fillGeneralCodes(box, QStringLiteral("SIONO"));
    fillGeneralCodes(d.edClasificacion_Riesgo, QStringLiteral("SERIES"));
    fillGeneralCodes(d.edMetodoValoriz, QStringLiteral("METVAL"));
    fillGeneralCodes(d.edCriterioValoriz, QStringLiteral("CRIVAL"));
    fillGeneralCodes(d.edModeloValoriz, QStringLiteral("MODVAL"));
    fillGeneralCodes(d.Ed_FilialColigada, QStringLiteral("FILIALCO"));
    fillGeneralCodes(d.Ed_Efecto_Patrimonio, QStringLiteral("SIONO2"));
    fillGeneralCodes(d.Ed_Subyacente, QStringLiteral("SUBYACB2"));
    fillGeneralCodes(d.Ed_Segmento_Fondo, QStringLiteral("SEGFONDO"));
    fillGeneralCodes(d.Ed_Tipo_Inmobiliario, QStringLiteral("TIPO-INMOB"));
    fillGeneralCodes(d.Ed_Desarrollo_Avance, QStringLiteral("DESAVANCE"));
    fillGeneralCodes(d.Ed_Tipo_Gestion, QStringLiteral("TIPGESTION"));
    fillGeneralCodes(d.Ed_Simultanea, QStringLiteral("SIMULTANEA"));
}

}  // namespace circular1835
