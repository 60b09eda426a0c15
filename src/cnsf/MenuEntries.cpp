#include "cnsf/MenuEntries.h"

#include "cnsf/catalogue/TFrmCarga_Catalogo.h"
#include "cnsf/ci/TFrmGeneracion_Archivos_VAR_CI.h"
#include "cnsf/registers/TFrmEquiv_Emisor_CNSF.h"
#include "cnsf/registers/TFrmNemotecnico_Porc_Calce.h"
#include "cnsf/ri/TFrmGeneracion_Archivos_VAR_RI.h"
#include "session/shell/MenuCatalog.h"

namespace cnsf {

void addMenuEntries() {
    using session::newForm;
    const QStringList mexico{QStringLiteral("Circulares"), QStringLiteral("Mexico")};
    const unsigned placed = session::MenuRow::PlaceWhenOpen;
    // clang-format off
    session::MenuCatalog::addAll({
        {"XJV_SU_95_02", "Archivo RI", mexico, "FrmGeneracion_Archivos_VAR_RI",
         newForm<TFrmGeneracion_Archivos_VAR_RI>, {}, placed},
        {"XJV_SU_95_03", "Archivo CI", mexico, "FrmGeneracion_Archivos_VAR_CI",
         newForm<TFrmGeneracion_Archivos_VAR_CI>, {}, placed},
        {"XJV_SU_95_04", "Emisores CNSF", mexico, "FrmEquiv_Emisor_CNSF", newForm<TFrmEquiv_Emisor_CNSF>,
         {462, 233}, placed},
        {"XJV_SU_95_05", "Porcentaje Calce", mexico, "FrmNemotecnico_Porc_Calce",
         newForm<TFrmNemotecnico_Porc_Calce>, {462, 210}, placed},
        {"XJV_SU_95_06", "Carga Catalogo Series CNSF", mexico, "FrmCarga_Catalogo",
         newForm<TFrmCarga_Catalogo>, {472, 193}, placed},
    });
    // clang-format on
}

}  // namespace cnsf
