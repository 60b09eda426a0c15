#include "circular1835/MenuEntries.h"

#include "circular1835/auto/TFrmProcesoAutomatico1835.h"
#include "circular1835/b1/TFrmGeneracionb1.h"
#include "circular1835/b1/TfrmSeleccionVAR.h"
#include "circular1835/b1/management/TFrmGestion_B1.h"
#include "circular1835/b1/registers/TFrmClasifFondoOMD.h"
#include "circular1835/b1/registers/TFrmCoberturaDerivados.h"
#include "circular1835/b1/registers/TFrmMantSpread.h"
#include "circular1835/b1/registers/TFrmValoresProvisionB1.h"
#include "circular1835/b12_b14/TFrmGeneracionB12.h"
#include "circular1835/b12_b14/TFrmGeneracionB14.h"
#include "circular1835/b12_b14/TFrmValoresB12.h"
#include "circular1835/b13/TFrmGeneracionB13.h"
#include "circular1835/b2/TFrmGeneracionb2.h"
#include "circular1835/b2/registers/TFrmClasifFondoNemotecnico.h"
#include "circular1835/b2/registers/TFrmIngresoValoresB2.h"
#include "circular1835/b2/registers/TFrmValoresProvisionB2.h"
#include "circular1835/b3_b4_b6/TFrmGeneracionb3.h"
#include "circular1835/b3_b4_b6/TFrmgeneracionb4.h"
#include "circular1835/b3_b4_b6/TFrmgeneracionb6.h"
#include "circular1835/b3_b4_b6/TfrmSeleccionB4Roles.h"
#include "circular1835/b3_b4_b6/registers/TFrmValoresB3_2007.h"
#include "circular1835/b5/TFrmGeneracionb5.h"
#include "circular1835/b5/TfrmSeleccionB5VAR.h"
#include "circular1835/b7/TFrmGeneracionB7.h"
#include "circular1835/b8_b11/TFrmGeneracionB8.h"
#include "circular1835/b8_b11/TFrmGeneracionb10.h"
#include "circular1835/b8_b11/TFrmgeneracionb11.h"
#include "circular1835/other_investments/TFrmOtrasInversiones1835.h"
#include "session/shell/MenuCatalog.h"

namespace circular1835 {

void addMenuEntries() {
    const QStringList archivoB1{QStringLiteral("Circulares"), QStringLiteral("Circular 1835"),
                                QStringLiteral("Archivo B1")};

    session::MenuEntry generacion;
    generacion.name = QStringLiteral("XJV_SU_50_01");
    generacion.caption = QStringLiteral("Generación de Archivo");
    generacion.path = archivoB1;
    generacion.formName = QStringLiteral("FrmGeneracionb1");
    generacion.create = [] { return new TFrmGeneracionb1; };
    generacion.clearsCierre = true;
    session::MenuCatalog::add(std::move(generacion));

    session::MenuEntry coberturas;
    coberturas.name = QStringLiteral("XJV_SU_50_12_03");
    coberturas.caption = QStringLiteral("Operaciones Cubiertas por Derivados");
    coberturas.path = archivoB1;
    coberturas.formName = QStringLiteral("FrmCoberturaDerivados");
    coberturas.create = [] { return new TFrmCoberturaDerivados; };
    coberturas.size = QSize(785, 446);
    coberturas.placeWhenOpen = true;
    session::MenuCatalog::add(std::move(coberturas));

    session::MenuEntry clasifFondo;
    clasifFondo.name = QStringLiteral("XJV_SU_50_12_04");
    clasifFondo.caption = QStringLiteral("Asigna Clasif. Fondo por OMD");
    clasifFondo.path = archivoB1;
    clasifFondo.formName = QStringLiteral("FrmClasifFondoOMD");
    clasifFondo.create = [] { return new TFrmClasifFondoOMD; };
    clasifFondo.size = QSize(401, 190);
    clasifFondo.placeWhenOpen = true;
    session::MenuCatalog::add(std::move(clasifFondo));

    session::MenuEntry var;
    var.name = QStringLiteral("XJV_SU_50_12_01");
    var.caption = QStringLiteral("Seleccion de Activos VAR");
    var.path = archivoB1;
    var.formName = QStringLiteral("frmSeleccionVAR");
    var.create = [] { return new TfrmSeleccionVAR; };
    var.size = QSize(716, 481);
    var.placeWhenOpen = true;
    session::MenuCatalog::add(std::move(var));

    session::MenuEntry gestion;
    gestion.name = QStringLiteral("XJV_SU_50_13_02");
    gestion.caption = QStringLiteral("Gestión");
    gestion.path = archivoB1;
    gestion.formName = QStringLiteral("FrmGestion_B1");
    gestion.create = [] { return new TFrmGestion_B1; };
    gestion.size = QSize(783, 435);
    gestion.placeWhenOpen = true;
    session::MenuCatalog::add(std::move(gestion));

    session::MenuEntry provision;
    provision.name = QStringLiteral("XJV_SU_80_01");
    provision.caption = QStringLiteral("Carga Provision Adicional");
    provision.path = {QStringLiteral("Deterioros")};
    provision.formName = QStringLiteral("FrmValoresProvisionB1");
    provision.create = [] { return new TFrmValoresProvisionB1; };
    provision.mode = session::OpenMode::Modal;
    session::MenuCatalog::add(std::move(provision));

    session::MenuEntry spread;
    spread.name = QStringLiteral("XJV_SU_06_07");
    spread.caption = QStringLiteral("Mantenedor de Spread");
    spread.path = archivoB1;
    spread.formName = QStringLiteral("FrmMantSpread");
    spread.create = [] { return new TFrmMantSpread; };
    spread.size = QSize(386, 269);
    spread.placeWhenOpen = true;
    session::MenuCatalog::add(std::move(spread));

    session::MenuEntry generacionB2;
    generacionB2.name = QStringLiteral("XJV_SU_50_02");
    generacionB2.caption = QStringLiteral("Generación de Archivo");
    generacionB2.path = {QStringLiteral("Circulares"), QStringLiteral("Circular 1835"),
                         QStringLiteral("Archivo B2")};
    generacionB2.formName = QStringLiteral("FrmGeneracionb2");
    generacionB2.create = [] { return new TFrmGeneracionb2; };
    generacionB2.clearsCierre = true;
    session::MenuCatalog::add(std::move(generacionB2));

    session::MenuEntry generacionB3;
    generacionB3.name = QStringLiteral("XJV_SU_50_03");
    generacionB3.caption = QStringLiteral("Generación de Archivo");
    generacionB3.path = {QStringLiteral("Circulares"), QStringLiteral("Circular 1835"),
                         QStringLiteral("Archivo B3")};
    generacionB3.formName = QStringLiteral("FrmGeneracionb3");
    generacionB3.create = [] { return new TFrmGeneracionb3; };
    generacionB3.clearsCierre = true;
    session::MenuCatalog::add(std::move(generacionB3));

    const QStringList archivoB4{QStringLiteral("Circulares"), QStringLiteral("Circular 1835"),
                                QStringLiteral("Archivo B4")};
    session::MenuEntry generacionB4;
    generacionB4.name = QStringLiteral("XJV_SU_50_04");
    generacionB4.caption = QStringLiteral("Generación de Archivo");
    generacionB4.path = archivoB4;
    generacionB4.formName = QStringLiteral("Frmgeneracionb4");
    generacionB4.create = [] { return new TFrmgeneracionb4; };
    generacionB4.clearsCierre = true;
    session::MenuCatalog::add(std::move(generacionB4));

    session::MenuEntry rolesVar;
    rolesVar.name = QStringLiteral("XJV_SU_50_12_02");
    rolesVar.caption = QStringLiteral("Selección de Activos Var");
    rolesVar.path = archivoB4;
    rolesVar.formName = QStringLiteral("frmSeleccionB4VAR");
    rolesVar.create = [] { return new TfrmSeleccionB4VAR; };
    rolesVar.size = QSize(700, 400);
    rolesVar.placeWhenOpen = true;
    session::MenuCatalog::add(std::move(rolesVar));

    session::MenuEntry rolesTsa;
    rolesTsa.name = QStringLiteral("XJV_SU_50_04_03");
    rolesTsa.caption = QStringLiteral("Selección de Roles para TSA");
    rolesTsa.path = archivoB4;
    rolesTsa.formName = QStringLiteral("frmSeleccionB4TSA");
    rolesTsa.create = [] { return new TfrmSeleccionB4TSA; };
    rolesTsa.size = QSize(700, 400);
    rolesTsa.placeWhenOpen = true;
    session::MenuCatalog::add(std::move(rolesTsa));

    session::MenuEntry generacionB5;
    generacionB5.name = QStringLiteral("XJV_SU_50_05");
    generacionB5.caption = QStringLiteral("Generación de Archivo");
    generacionB5.path = {QStringLiteral("Circulares"), QStringLiteral("Circular 1835"),
                         QStringLiteral("Archivo B5")};
    generacionB5.formName = QStringLiteral("FrmGeneracionb5");
    generacionB5.create = [] { return new TFrmGeneracionb5; };
    generacionB5.clearsCierre = true;
    session::MenuCatalog::add(std::move(generacionB5));

    session::MenuEntry varB5;
    varB5.name = QStringLiteral("XJV_SU_50_12_05");
    varB5.caption = QStringLiteral("Seleccion de Activos VAR");
    varB5.path = {QStringLiteral("Circulares"), QStringLiteral("Circular 1835"),
                  QStringLiteral("Archivo B5")};
    varB5.formName = QStringLiteral("frmSeleccionB5VAR");
    varB5.create = [] { return new TfrmSeleccionB5VAR; };
    varB5.size = QSize(716, 481);
    varB5.placeWhenOpen = true;
    session::MenuCatalog::add(std::move(varB5));

    session::MenuEntry generacionB7;
    generacionB7.name = QStringLiteral("XJV_SU_50_07");
    generacionB7.caption = QStringLiteral("Generación de Archivo");
    generacionB7.path = {QStringLiteral("Circulares"), QStringLiteral("Circular 1835"),
                         QStringLiteral("Archivo B7")};
    generacionB7.formName = QStringLiteral("FrmGeneracionB7");
    generacionB7.create = [] { return new TFrmGeneracionB7; };
    generacionB7.clearsCierre = true;
    session::MenuCatalog::add(std::move(generacionB7));

    const QStringList archivoB6{QStringLiteral("Circulares"), QStringLiteral("Circular 1835"),
                                QStringLiteral("Archivo B6")};
    session::MenuEntry generacionB6;
    generacionB6.name = QStringLiteral("XJV_SU_50_06");
    generacionB6.caption = QStringLiteral("Generación de Archivo");
    generacionB6.path = archivoB6;
    generacionB6.formName = QStringLiteral("Frmgeneracionb6");
    generacionB6.create = [] { return new TFrmgeneracionb6; };
    generacionB6.clearsCierre = true;
    session::MenuCatalog::add(std::move(generacionB6));

    session::MenuEntry otrasInversiones;
    otrasInversiones.name = QStringLiteral("XJV_SU_50_06_01");
    otrasInversiones.caption = QStringLiteral("Mantención Otras Inversiones");
    otrasInversiones.path = archivoB6;
    otrasInversiones.formName = QStringLiteral("FrmOtrasInversiones1835");
    otrasInversiones.create = [] { return new other_investments::TFrmOtrasInversiones1835; };
    otrasInversiones.size = QSize(732, 328);
    session::MenuCatalog::add(std::move(otrasInversiones));

    session::MenuEntry generacionB8;
    generacionB8.name = QStringLiteral("XJV_SU_50_08");
    generacionB8.caption = QStringLiteral("Generación de Archivo");
    generacionB8.path = {QStringLiteral("Circulares"), QStringLiteral("Circular 1835"),
                         QStringLiteral("Archivo B8")};
    generacionB8.formName = QStringLiteral("FrmGeneracionB8");
    generacionB8.create = [] { return new TFrmGeneracionB8; };
    generacionB8.clearsCierre = true;
    session::MenuCatalog::add(std::move(generacionB8));

    session::MenuEntry generacionB9;
    generacionB9.name = QStringLiteral("XJV_SU_50_09");
    generacionB9.caption = QStringLiteral("Archivo B9 y B10");
    generacionB9.path = {QStringLiteral("Circulares"), QStringLiteral("Circular 1835")};
    generacionB9.formName = QStringLiteral("FrmGeneracionb10");
    generacionB9.create = [] { return new TFrmGeneracionb10; };
    generacionB9.clearsCierre = true;
    session::MenuCatalog::add(std::move(generacionB9));

    session::MenuEntry generacionB11;
    generacionB11.name = QStringLiteral("XJV_SU_50_11");
    generacionB11.caption = QStringLiteral("Archivo B11");
    generacionB11.path = {QStringLiteral("Circulares"), QStringLiteral("Circular 1835")};
    generacionB11.formName = QStringLiteral("Frmgeneracionb11");
    generacionB11.create = [] { return new TFrmgeneracionb11; };
    generacionB11.clearsCierre = true;
    session::MenuCatalog::add(std::move(generacionB11));

    session::MenuEntry automatico;
    automatico.name = QStringLiteral("XJV_SU_50_12");
    automatico.caption = QStringLiteral("Proceso Automatico");
    automatico.path = {QStringLiteral("Circulares"), QStringLiteral("Circular 1835")};
    automatico.formName = QStringLiteral("FrmProcesoAutomatico1835");
    automatico.create = [] { return new TFrmProcesoAutomatico1835; };
    automatico.size = QSize(391, 430);
    session::MenuCatalog::add(std::move(automatico));

    const QStringList archivoB2{QStringLiteral("Circulares"), QStringLiteral("Circular 1835"),
                                QStringLiteral("Archivo B2")};
    session::MenuEntry valoresB2;
    valoresB2.name = QStringLiteral("XJV_SU_50_02_01");
    valoresB2.caption = QStringLiteral("Mantención Valores");
    valoresB2.path = archivoB2;
    valoresB2.formName = QStringLiteral("FrmIngresoValoresB2");
    valoresB2.create = [] { return new TFrmIngresoValoresB2; };
    valoresB2.mode = session::OpenMode::Modal;
    session::MenuCatalog::add(std::move(valoresB2));

    session::MenuEntry provisionB2;
    provisionB2.name = QStringLiteral("XJV_SU_50_02_02");
    provisionB2.caption = QStringLiteral("Provisión");
    provisionB2.path = archivoB2;
    provisionB2.formName = QStringLiteral("FrmValoresProvisionB2");
    provisionB2.create = [] { return new TFrmValoresProvisionB2; };
    provisionB2.mode = session::OpenMode::Modal;
    session::MenuCatalog::add(std::move(provisionB2));

    session::MenuEntry clasifNemotecnico;
    clasifNemotecnico.name = QStringLiteral("XJV_SU_50_80");
    clasifNemotecnico.caption = QStringLiteral("Asigna Clasif. Fondo por Nemotecnico");
    clasifNemotecnico.path = archivoB2;
    clasifNemotecnico.formName = QStringLiteral("FrmClasifFondoNemotecnico");
    clasifNemotecnico.create = [] { return new TFrmClasifFondoNemotecnico; };
    clasifNemotecnico.size = QSize(401, 190);
    clasifNemotecnico.placeWhenOpen = true;
    session::MenuCatalog::add(std::move(clasifNemotecnico));

    session::MenuEntry valoresB3;
    valoresB3.name = QStringLiteral("XJV_SU_50_03_01");
    valoresB3.caption = QStringLiteral("Valores");
    valoresB3.path = {QStringLiteral("Circulares"), QStringLiteral("Circular 1835"),
                      QStringLiteral("Archivo B3")};
    valoresB3.formName = QStringLiteral("FrmValoresB3_2007");
    valoresB3.create = [] { return new TFrmValoresB3_2007; };
    valoresB3.mode = session::OpenMode::Modal;
    session::MenuCatalog::add(std::move(valoresB3));

    session::MenuEntry generacionB12;
    generacionB12.name = QStringLiteral("XJV_SU_50_B12");
    generacionB12.caption = QStringLiteral("Generación de Archivo");
    generacionB12.path = {QStringLiteral("Circulares"), QStringLiteral("Circular 1835"),
                          QStringLiteral("Archivo B12")};
    generacionB12.formName = QStringLiteral("FrmGeneracionB12");
    generacionB12.create = [] { return new TFrmGeneracionB12; };
    generacionB12.clearsCierre = true;
    session::MenuCatalog::add(std::move(generacionB12));

    session::MenuEntry generacionB13;
    generacionB13.name = QStringLiteral("XJV_SU_50_B13");
    generacionB13.caption = QStringLiteral("Generación de Archivo");
    generacionB13.path = {QStringLiteral("Circulares"), QStringLiteral("Circular 1835"),
                          QStringLiteral("Archivo B13")};
    generacionB13.formName = QStringLiteral("FrmGeneracionB13");
    generacionB13.create = [] { return new TFrmGeneracionB13; };
    generacionB13.clearsCierre = true;
    session::MenuCatalog::add(std::move(generacionB13));

    session::MenuEntry generacionB14;
    generacionB14.name = QStringLiteral("XJV_SU_50_B14");
    generacionB14.caption = QStringLiteral("Generación de Archivo");
    generacionB14.path = {QStringLiteral("Circulares"), QStringLiteral("Circular 1835"),
                          QStringLiteral("Archivo B14")};
    generacionB14.formName = QStringLiteral("FrmGeneracionB14");
    generacionB14.create = [] { return new TFrmGeneracionB14; };
    generacionB14.clearsCierre = true;
    session::MenuCatalog::add(std::move(generacionB14));

    session::MenuEntry prestamos;
    prestamos.name = QStringLiteral("XJV_SU_10_26");
    prestamos.caption = QStringLiteral("Prestamos");
    prestamos.path = {QStringLiteral("Mantención de Tablas")};
    prestamos.formName = QStringLiteral("FrmValoresB12");
    prestamos.create = [] { return new b12::TFrmValoresB12; };
    prestamos.size = QSize(1057, 675);
    prestamos.placeWhenOpen = true;
    session::MenuCatalog::add(std::move(prestamos));
}

}  // namespace circular1835
