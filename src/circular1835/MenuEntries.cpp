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
    using session::MenuRow;
    using session::newForm;
    const auto archivo = [](const char* file) {
        return QStringList{QStringLiteral("Circulares"), QStringLiteral("Circular 1835"),
                           QString::fromUtf8(file)};
    };
    const QStringList circular{QStringLiteral("Circulares"), QStringLiteral("Circular 1835")};
    const unsigned generator = MenuRow::ClearsCierre;
    const unsigned placed = MenuRow::PlaceWhenOpen;
    const unsigned modal = MenuRow::Modal;
    // clang-format off
    session::MenuCatalog::addAll({
        {"XJV_SU_50_01", "Generación de Archivo", archivo("Archivo B1"), "FrmGeneracionb1",
         newForm<TFrmGeneracionb1>, {}, generator},
        {"XJV_SU_50_12_03", "Operaciones Cubiertas por Derivados", archivo("Archivo B1"),
         "FrmCoberturaDerivados", newForm<TFrmCoberturaDerivados>, {785, 446}, placed},
        {"XJV_SU_50_12_04", "Asigna Clasif. Fondo por OMD", archivo("Archivo B1"), "FrmClasifFondoOMD",
         newForm<TFrmClasifFondoOMD>, {401, 190}, placed},
        {"XJV_SU_50_12_01", "Seleccion de Activos VAR", archivo("Archivo B1"), "frmSeleccionVAR",
         newForm<TfrmSeleccionVAR>, {716, 481}, placed},
        {"XJV_SU_50_13_02", "Gestión", archivo("Archivo B1"), "FrmGestion_B1", newForm<TFrmGestion_B1>,
         {783, 435}, placed},
        {"XJV_SU_80_01", "Carga Provision Adicional", {QStringLiteral("Deterioros")}, "FrmValoresProvisionB1",
         newForm<TFrmValoresProvisionB1>, {}, modal},
        {"XJV_SU_06_07", "Mantenedor de Spread", archivo("Archivo B1"), "FrmMantSpread",
         newForm<TFrmMantSpread>, {386, 269}, placed},
        {"XJV_SU_50_02", "Generación de Archivo", archivo("Archivo B2"), "FrmGeneracionb2",
         newForm<TFrmGeneracionb2>, {}, generator},
        {"XJV_SU_50_03", "Generación de Archivo", archivo("Archivo B3"), "FrmGeneracionb3",
         newForm<TFrmGeneracionb3>, {}, generator},
        {"XJV_SU_50_04", "Generación de Archivo", archivo("Archivo B4"), "Frmgeneracionb4",
         newForm<TFrmgeneracionb4>, {}, generator},
        {"XJV_SU_50_12_02", "Selección de Activos Var", archivo("Archivo B4"), "frmSeleccionB4VAR",
         newForm<TfrmSeleccionB4VAR>, {700, 400}, placed},
        {"XJV_SU_50_04_03", "Selección de Roles para TSA", archivo("Archivo B4"), "frmSeleccionB4TSA",
         newForm<TfrmSeleccionB4TSA>, {700, 400}, placed},
        {"XJV_SU_50_05", "Generación de Archivo", archivo("Archivo B5"), "FrmGeneracionb5",
         newForm<TFrmGeneracionb5>, {}, generator},
        {"XJV_SU_50_12_05", "Seleccion de Activos VAR", archivo("Archivo B5"), "frmSeleccionB5VAR",
         newForm<TfrmSeleccionB5VAR>, {716, 481}, placed},
        {"XJV_SU_50_07", "Generación de Archivo", archivo("Archivo B7"), "FrmGeneracionB7",
         newForm<TFrmGeneracionB7>, {}, generator},
        {"XJV_SU_50_06", "Generación de Archivo", archivo("Archivo B6"), "Frmgeneracionb6",
         newForm<TFrmgeneracionb6>, {}, generator},
        {"XJV_SU_50_06_01", "Mantención Otras Inversiones", archivo("Archivo B6"), "FrmOtrasInversiones1835",
         newForm<other_investments::TFrmOtrasInversiones1835>, {732, 328}},
        {"XJV_SU_50_08", "Generación de Archivo", archivo("Archivo B8"), "FrmGeneracionB8",
         newForm<TFrmGeneracionB8>, {}, generator},
        {"XJV_SU_50_09", "Archivo B9 y B10", circular, "FrmGeneracionb10", newForm<TFrmGeneracionb10>, {},
         generator},
        {"XJV_SU_50_11", "Archivo B11", circular, "Frmgeneracionb11", newForm<TFrmgeneracionb11>, {},
         generator},
        {"XJV_SU_50_12", "Proceso Automatico", circular, "FrmProcesoAutomatico1835",
         newForm<TFrmProcesoAutomatico1835>, {391, 430}},
        {"XJV_SU_50_02_01", "Mantención Valores", archivo("Archivo B2"), "FrmIngresoValoresB2",
         newForm<TFrmIngresoValoresB2>, {}, modal},
        {"XJV_SU_50_02_02", "Provisión", archivo("Archivo B2"), "FrmValoresProvisionB2",
         newForm<TFrmValoresProvisionB2>, {}, modal},
        {"XJV_SU_50_80", "Asigna Clasif. Fondo por Nemotecnico", archivo("Archivo B2"),
         "FrmClasifFondoNemotecnico", newForm<TFrmClasifFondoNemotecnico>, {401, 190}, placed},
        {"XJV_SU_50_03_01", "Valores", archivo("Archivo B3"), "FrmValoresB3_2007",
         newForm<TFrmValoresB3_2007>, {}, modal},
        {"XJV_SU_50_B12", "Generación de Archivo", archivo("Archivo B12"), "FrmGeneracionB12",
         newForm<TFrmGeneracionB12>, {}, generator},
        {"XJV_SU_50_B13", "Generación de Archivo", archivo("Archivo B13"), "FrmGeneracionB13",
         newForm<TFrmGeneracionB13>, {}, generator},
        {"XJV_SU_50_B14", "Generación de Archivo", archivo("Archivo B14"), "FrmGeneracionB14",
         newForm<TFrmGeneracionB14>, {}, generator},
        {"XJV_SU_10_26", "Prestamos", {QStringLiteral("Mantención de Tablas")}, "FrmValoresB12",
         newForm<b12::TFrmValoresB12>, {1057, 675}, placed},
    });
    // clang-format on
}

}  // namespace circular1835
