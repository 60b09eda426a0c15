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

namespace {

void addWindow(const char* name, const QString& caption, const QStringList& path, const char* formName,
               std::function<QWidget*()> create) {
    session::MenuEntry entry;
    entry.name = QString::fromLatin1(name);
    entry.caption = caption;
    entry.path = path;
    entry.formName = QString::fromLatin1(formName);
    entry.create = std::move(create);
    entry.placeWhenOpen = true;
    // The table-maintenance windows open without a rights check.
    entry.checkRights = false;
    session::MenuCatalog::add(std::move(entry));
}

}  // namespace

void addMenuEntries() {
    const QStringList tablas{QStringLiteral("Mantención de Tablas")};
    const QStringList limites{QStringLiteral("Mantención de Tablas"), QStringLiteral("Parámetros Límites")};
    addWindow("XJV_SU_10_01", QStringLiteral("&Antecedentes Emisor"), tablas, "FrmAntecedentesEmisor",
              [] { return new TFrmAntecedentesEmisor; });
    addWindow("XJV_SU_10_04", QStringLiteral("&Grupos de Instrumentos"), limites, "FrmTipoLimites",
              [] { return new TFrmTipoLimites; });
    addWindow("XJV_SU_10_06", QStringLiteral("&Códigos de Límites"), limites, "FrmDefinicionLimite",
              [] { return new TFrmDefinicionLimite; });
    addWindow("XJV_SU_10_22", QStringLiteral("Acciones/Cuotas Suscritas"), tablas, "FrmAccCuotas_Suscritas",
              [] { return new TFrmAccCuotas_Suscritas; });
    addWindow("XJV_SU_10_09", QStringLiteral("Tipo Valorización"), tablas, "FrmValoresCpaMdo",
              [] { return new TFrmValoresCpaMdo; });
    addWindow("XJV_SU_10_02", QStringLiteral("&Inscripciónes Bursátiles"), tablas, "FrmInscripciones",
              [] { return new TFrmInscripciones; });
    addWindow("XJV_SU_10_24", QStringLiteral("Datos Adicionales de la Compañia"), tablas, "FrmDatosCompania",
              [] { return new TFrmDatosCompania; });
    addWindow("XJV_SU_10_03", QStringLiteral("&Empresas  Relacionadas"), tablas, "FrmEmisoresRelacionados",
              [] { return new TFrmEmisoresRelacionados; });
}

}  // namespace master_data
