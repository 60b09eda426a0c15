#include "svci/MenuEntries.h"

#include "mutuals_suseso/MenuEntries.h"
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
    const QStringList rentaFija = mutuals_suseso::susesoMenuPath() << QStringLiteral("Renta Fija");
    session::MenuEntry entry;
    entry.name = QStringLiteral("XJV_SUS_02_09");
    entry.caption = QStringLiteral("Archivo de Stock");
    entry.path = rentaFija + QStringList{QStringLiteral("Mercado Nacional")};
    entry.formName = QStringLiteral("FrmSVCIStockRf");
    entry.create = [] { return new TFrmSVCIStockRf; };
    session::MenuCatalog::add(std::move(entry));

    session::MenuEntry internacional;
    internacional.name = QStringLiteral("XJV_SUS_02_10");
    internacional.caption = QStringLiteral("Archivo de Stock");
    internacional.path = rentaFija + QStringList{QStringLiteral("Mercado Internacional")};
    internacional.formName = QStringLiteral("FrmSVCIStockRf_Int");
    internacional.create = [] { return new TFrmSVCIStockRf_Int; };
    session::MenuCatalog::add(std::move(internacional));

    session::MenuEntry detalleRf;
    detalleRf.name = QStringLiteral("XJV_SUS_02_21");
    detalleRf.caption = QStringLiteral("Archivo de Operaciones");
    detalleRf.path = rentaFija + QStringList{QStringLiteral("Mercado Nacional")};
    detalleRf.formName = QStringLiteral("FrmSVCI_DetalleRF");
    detalleRf.create = [] { return new TFrmSVCI_DetalleRF; };
    session::MenuCatalog::add(std::move(detalleRf));

    session::MenuEntry descriptores;
    descriptores.name = QStringLiteral("XJV_SUS_02_12");
    descriptores.caption = QStringLiteral("Archivo de Descriptores");
    descriptores.path = rentaFija + QStringList{QStringLiteral("Mercado Nacional")};
    descriptores.formName = QStringLiteral("FrmDescriptorRf");
    descriptores.create = [] { return new TFrmDescriptorRf; };
    session::MenuCatalog::add(std::move(descriptores));

    session::MenuEntry desarrollo;
    desarrollo.name = QStringLiteral("XJV_SUS_02_13");
    desarrollo.caption = QStringLiteral("Tabla de Desarrollo");
    desarrollo.path = rentaFija;
    desarrollo.formName = QStringLiteral("FrmSusesoSVCITablaDesarrollo");
    desarrollo.create = [] { return new TFrmSusesoSVCITablaDesarrollo; };
    session::MenuCatalog::add(std::move(desarrollo));

    const QStringList rentaVariable = mutuals_suseso::susesoMenuPath() << QStringLiteral("Renta Variable");
    session::MenuEntry stockRv;
    stockRv.name = QStringLiteral("XJV_SUS_02_18");
    stockRv.caption = QStringLiteral("Archivo de Stock");
    stockRv.path = rentaVariable + QStringList{QStringLiteral("Mercado Nacional")};
    stockRv.formName = QStringLiteral("FrmSusesoSVCIStockRv");
    stockRv.create = [] { return new TFrmSusesoSVCIStockRv; };
    session::MenuCatalog::add(std::move(stockRv));

    session::MenuEntry operRv;
    operRv.name = QStringLiteral("XJV_SUS_02_19");
    operRv.caption = QStringLiteral("Archivo de Operaciones");
    operRv.path = rentaVariable + QStringList{QStringLiteral("Mercado Nacional")};
    operRv.formName = QStringLiteral("FrmSusesoSVCIOperRv");
    operRv.create = [] { return new TFrmSusesoSVCIOperRv; };
    session::MenuCatalog::add(std::move(operRv));

    session::MenuEntry stockRvInt;
    stockRvInt.name = QStringLiteral("XJV_SUS_02_20");
    stockRvInt.caption = QStringLiteral("Archivo de Stock");
    stockRvInt.path = rentaVariable + QStringList{QStringLiteral("Mercado Internacional")};
    stockRvInt.formName = QStringLiteral("FrmSusesoSVCIStockRvInt");
    stockRvInt.create = [] { return new TFrmSusesoSVCIStockRvInt; };
    session::MenuCatalog::add(std::move(stockRvInt));
}

}  // namespace svci
