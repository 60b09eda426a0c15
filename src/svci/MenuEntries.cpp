#include "svci/MenuEntries.h"

#include "mutual_runs/SusesoMenu.h"
#include "session/shell/MenuCatalog.h"
#include "svci/TFrmDescriptorRf.h"
#include "svci/TFrmSVCIStockRf.h"
#include "svci/TFrmSVCIStockRf_Int.h"
#include "svci/TFrmSVCI_DetalleRF.h"
#include "svci/TFrmSusesoSVCIOperRv.h"
#include "svci/TFrmSusesoSVCIStockRv.h"
#include "svci/TFrmSusesoSVCIStockRvInt.h"
#include "svci/TFrmSusesoSVCITablaDesarrollo.h"

namespace svci {

void addMenuEntries() {
    using session::newForm;
    const QStringList rentaFija = mutual_runs::susesoMenuPath() << QStringLiteral("Renta Fija");
    const QStringList rentaVariable = mutual_runs::susesoMenuPath() << QStringLiteral("Renta Variable");
    const QStringList nacional{QStringLiteral("Mercado Nacional")};
    const QStringList internacional{QStringLiteral("Mercado Internacional")};
    // clang-format off
    session::MenuCatalog::addAll({
        {"XJV_SUS_02_09", "Archivo de Stock", rentaFija + nacional, "FrmSVCIStockRf",
         newForm<TFrmSVCIStockRf>},
        {"XJV_SUS_02_10", "Archivo de Stock", rentaFija + internacional, "FrmSVCIStockRf_Int",
         newForm<TFrmSVCIStockRf_Int>},
        {"XJV_SUS_02_21", "Archivo de Operaciones", rentaFija + nacional, "FrmSVCI_DetalleRF",
         newForm<TFrmSVCI_DetalleRF>},
        {"XJV_SUS_02_12", "Archivo de Descriptores", rentaFija + nacional, "FrmDescriptorRf",
         newForm<TFrmDescriptorRf>},
        {"XJV_SUS_02_13", "Tabla de Desarrollo", rentaFija, "FrmSusesoSVCITablaDesarrollo",
         newForm<TFrmSusesoSVCITablaDesarrollo>},
        {"XJV_SUS_02_18", "Archivo de Stock", rentaVariable + nacional, "FrmSusesoSVCIStockRv",
         newForm<TFrmSusesoSVCIStockRv>},
        {"XJV_SUS_02_19", "Archivo de Operaciones", rentaVariable + nacional, "FrmSusesoSVCIOperRv",
         newForm<TFrmSusesoSVCIOperRv>},
        {"XJV_SUS_02_20", "Archivo de Stock", rentaVariable + internacional, "FrmSusesoSVCIStockRvInt",
         newForm<TFrmSusesoSVCIStockRvInt>},
    });
    // clang-format on
}

}  // namespace svci
