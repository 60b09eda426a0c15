#include "cnsf/MenuEntries.h"

#include "cnsf/catalogue/TFrmCarga_Catalogo.h"
#include "cnsf/ci/TFrmGeneracion_Archivos_VAR_CI.h"
#include "cnsf/registers/TFrmEquiv_Emisor_CNSF.h"
#include "cnsf/registers/TFrmNemotecnico_Porc_Calce.h"
#include "cnsf/ri/TFrmGeneracion_Archivos_VAR_RI.h"
#include "session/shell/MenuCatalog.h"

namespace cnsf {

namespace {

const QStringList kMexico = {QStringLiteral("Circulares"), QStringLiteral("Mexico")};

void addWindow(const char* name, const QString& caption, const QString& formName, QSize size,
               std::function<QWidget*()> create) {
    session::MenuEntry entry;
    entry.name = QString::fromLatin1(name);
    entry.caption = caption;
    entry.path = kMexico;
    entry.formName = formName;
    entry.create = std::move(create);
    entry.size = size;
    entry.placeWhenOpen = true;
    session::MenuCatalog::add(std::move(entry));
}

}  // namespace

void addMenuEntries() {
    addWindow("XJV_SU_95_02", QStringLiteral("Archivo RI"), QStringLiteral("FrmGeneracion_Archivos_VAR_RI"),
              QSize(), [] { return new TFrmGeneracion_Archivos_VAR_RI; });
    addWindow("XJV_SU_95_03", QStringLiteral("Archivo CI"), QStringLiteral("FrmGeneracion_Archivos_VAR_CI"),
              QSize(), [] { return new TFrmGeneracion_Archivos_VAR_CI; });
    addWindow("XJV_SU_95_04", QStringLiteral("Emisores CNSF"), QStringLiteral("FrmEquiv_Emisor_CNSF"),
              QSize(462, 233), [] { return new TFrmEquiv_Emisor_CNSF; });
    addWindow("XJV_SU_95_05", QStringLiteral("Porcentaje Calce"), QStringLiteral("FrmNemotecnico_Porc_Calce"),
              QSize(462, 210), [] { return new TFrmNemotecnico_Porc_Calce; });
    addWindow("XJV_SU_95_06", QStringLiteral("Carga Catalogo Series CNSF"),
              QStringLiteral("FrmCarga_Catalogo"), QSize(472, 193), [] { return new TFrmCarga_Catalogo; });
}

}  // namespace cnsf
