#include "master_data/MenuEntries.h"

#include "master_data/TFrmAccCuotas_Suscritas.h"
#include "master_data/TFrmAntecedentesEmisor.h"
#include "master_data/TFrmDatosCompania.h"
#include "master_data/TFrmDefinicionLimite.h"
#include "master_data/TFrmEmisoresRelacionados.h"
#include "master_data/TFrmInscripciones.h"
#include "master_data/TFrmTipoLimites.h"
#include "master_data/TFrmValoresCpaMdo.h"
#include "session/shell/MenuCatalog.h"

namespace master_data {

void addMenuEntries() {
    using session::newForm;
    const QStringList tablas{QStringLiteral("Mantención de Tablas")};
    const QStringList limites = tablas + QStringList{QStringLiteral("Parámetros Límites")};
    // The table-maintenance windows open without a rights check.
    const unsigned maintenance = session::MenuRow::PlaceWhenOpen | session::MenuRow::NoRightsCheck;
    // clang-format off
    session::MenuCatalog::addAll({
        {"XJV_SU_10_01", "&Antecedentes Emisor", tablas, "FrmAntecedentesEmisor",
         newForm<TFrmAntecedentesEmisor>, {}, maintenance},
        {"XJV_SU_10_04", "&Grupos de Instrumentos", limites, "FrmTipoLimites", newForm<TFrmTipoLimites>, {},
         maintenance},
        {"XJV_SU_10_06", "&Códigos de Límites", limites, "FrmDefinicionLimite", newForm<TFrmDefinicionLimite>,
         {}, maintenance},
        {"XJV_SU_10_22", "Acciones/Cuotas Suscritas", tablas, "FrmAccCuotas_Suscritas",
         newForm<TFrmAccCuotas_Suscritas>, {}, maintenance},
        {"XJV_SU_10_09", "Tipo Valorización", tablas, "FrmValoresCpaMdo", newForm<TFrmValoresCpaMdo>, {},
         maintenance},
        {"XJV_SU_10_02", "&Inscripciónes Bursátiles", tablas, "FrmInscripciones", newForm<TFrmInscripciones>,
         {}, maintenance},
        {"XJV_SU_10_24", "Datos Adicionales de la Compañia", tablas, "FrmDatosCompania",
         newForm<TFrmDatosCompania>, {}, maintenance},
        {"XJV_SU_10_03", "&Empresas  Relacionadas", tablas, "FrmEmisoresRelacionados",
         newForm<TFrmEmisoresRelacionados>, {}, maintenance},
    });
    // clang-format on
}

}  // namespace master_data
