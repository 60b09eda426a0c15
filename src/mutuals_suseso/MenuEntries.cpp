#include "mutuals_suseso/MenuEntries.h"

#include "mutual_runs/SusesoMenu.h"
#include "mutuals_suseso/Circular3717NoteForm.h"
#include "mutuals_suseso/MutualFileForm.h"
#include "mutuals_suseso/TFrmCuadro1.h"
#include "mutuals_suseso/TFrmCuadro2.h"
#include "mutuals_suseso/TFrmCuadro3.h"
#include "mutuals_suseso/TFrmCuadrosLimites.h"
#include "mutuals_suseso/TFrmNotasMutual.h"
#include "mutuals_suseso/TFrmSusesoStockRf.h"
#include "mutuals_suseso/TFrmSuseso_DetalleRF.h"
#include "mutuals_suseso/TFrmSuseso_DetalleRV.h"
#include "session/shell/MenuCatalog.h"

namespace mutuals_suseso {

void addMenuEntries() {
    using session::newForm;
    const QStringList suseso = mutual_runs::susesoMenuPath();
    const QStringList ifrs = suseso + QStringList{QStringLiteral("IFRS")};
    const QStringList mutual = {QStringLiteral("Circulares"), QStringLiteral("Mutual")};
    const QStringList mutualIfrs = mutual + QStringList{QStringLiteral("IFRS")};
    // clang-format off
    session::MenuCatalog::addAll({
        {"XJV_SUS_02_01", "Stock Renta Fija", suseso, "FrmSusesoStockRf", newForm<TFrmSusesoStockRf>,
         {484, 250}},
        {"XJV_SUS_02_02", "Detalle Stock Renta Fija", suseso, "FrmSuseso_DetalleRF",
         newForm<TFrmSuseso_DetalleRF>, {472, 250}},
        {"XJV_SUS_02_03", "Stock Renta Variable", suseso, "FrmSusesoStockRV", newForm<TFrmSusesoStockRV>,
         {487, 250}},
        {"XJV_SUS_02_04", "Detalle Stock Renta Variable", suseso, "FrmSuseso_DetalleRV",
         newForm<TFrmSuseso_DetalleRV>, {472, 250}},
    });
    // clang-format on
    session::MenuCatalog::addMenu({QStringLiteral("XJV_SUS_01_01"), suseso});
    // clang-format off
    session::MenuCatalog::addAll({
        {"XJV_SUS_02_05_01", "Nota 7 Activos Financieros a Costo Amortizado", ifrs,
         "FrmNota73137CostoAmorizado", newForm<TFrmNota73137CostoAmorizado>, {458, 240}},
        {"XJV_SUS_02_05_02", "Nota 8  Activos Financieros a Valor Razonable", ifrs,
         "FrmNota83137ValorRazonable", newForm<TFrmNota83137ValorRazonable>, {455, 240}},
        {"XJV_SU_05_01", "Cuadro Nro.1", mutual, "FrmCuadro1", newForm<TFrmCuadro1>, {425, 170}},
        {"XJV_SU_05_02", "Cuadro Nro.2", mutual, "FrmCuadro2", newForm<TFrmCuadro2>, {430, 165}},
        {"XJV_SU_05_03", "Cuadro Nro.3", mutual, "FrmCuadro3", newForm<TFrmCuadro3>, {429, 185}},
        {"XJV_SU_05_04", "Cuadro Nro.4", mutual, "FrmCuadro4", newForm<TFrmCuadro4>, {435, 162}},
        {"XJV_SU_05_05", "Cuadro Nro.5", mutual, "FrmCuadro5", newForm<TFrmCuadro5>, {430, 164}},
        {"XJV_SU_05_06", "Cuadro Nro.6", mutual, "FrmCuadro6", newForm<TFrmCuadro6>, {547, 307}},
        {"XJV_SU_05_09_01", "Nota 8 Activos Financieros a Costo Amortizado", mutualIfrs,
         "FrmNota8CostoAmorizado", newForm<TFrmNota8CostoAmorizado>, {458, 198}},
        {"XJV_SU_05_09_02", "Nota 9  Activos Financieros a Valor Razonable", mutualIfrs,
         "FrmNota9ValorRazonable", newForm<TFrmNota9ValorRazonable>, {458, 198}},
        {"XJV_SU_05_07", "Archivo de Texto Nro.25", mutual, "FrmArchivo25", newForm<TFrmArchivo25>,
         {416, 177}},
        {"XJV_SU_05_08", "Archivo de Texto Nro.26", mutual, "FrmArchivo26", newForm<TFrmArchivo26>,
         {416, 177}},
    });
    // clang-format on
}

}  // namespace mutuals_suseso
