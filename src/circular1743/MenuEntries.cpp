#include "circular1743/MenuEntries.h"

#include "circular1743/files/TFrmGeneracionB16.h"
#include "circular1743/files/TFrmPICircular1743.h"
#include "circular1743/files/TFrmPosMensual1743.h"
#include "circular1743/files/TFrmVACircular1743.h"
#include "session/shell/MenuCatalog.h"

namespace circular1743 {

void addMenuEntries() {
    session::MenuEntry b16;
    b16.name = QStringLiteral("XJV_SU_16_01");
    b16.caption = QStringLiteral("Generación de Archivo");
    b16.path = {QStringLiteral("Circulares"), QStringLiteral("Circular 1835"), QStringLiteral("Archivo B16")};
    b16.formName = QStringLiteral("FrmGeneracionB16");
    b16.create = [] { return new TFrmGeneracionB16; };
    b16.clearsCierre = true;
    session::MenuCatalog::add(std::move(b16));

    session::MenuEntry dp;
    dp.name = QStringLiteral("XJV_SU_15_03");
    dp.caption = QStringLiteral("Archivo de Posición Mensual en Derivados");
    dp.path = {QStringLiteral("Circulares"), QStringLiteral("Circular 1743")};
    dp.formName = QStringLiteral("FrmPosMensual1743");
    dp.create = [] { return new TFrmPosMensual1743; };
    dp.clearsCierre = true;
    session::MenuCatalog::add(std::move(dp));

    session::MenuEntry pi;
    pi.name = QStringLiteral("XJV_SU_15_01");
    pi.caption = QStringLiteral("Posición Inicial Anexo Nro. 3");
    pi.path = {QStringLiteral("Circulares"), QStringLiteral("Circular 1743")};
    pi.formName = QStringLiteral("FrmPiCircular1743");
    pi.create = [] { return new TFrmPICircular1743; };
    pi.clearsCierre = true;
    session::MenuCatalog::add(std::move(pi));

    session::MenuEntry va;
    va.name = QStringLiteral("XJV_SU_15_02");
    va.caption = QStringLiteral("Identificación de Operaciones Anexo Nro. 4");
    va.path = {QStringLiteral("Circulares"), QStringLiteral("Circular 1743")};
    va.formName = QStringLiteral("FrmVACircular1743");
    va.create = [] { return new TFrmVACircular1743; };
    va.clearsCierre = true;
    session::MenuCatalog::add(std::move(va));
}

}  // namespace circular1743
