#include "mutuals_suseso/MenuEntries.h"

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

namespace {

template <class Form>
void add(const char* name, const QString& caption, const QStringList& path, const char* formName,
         QSize size) {
    session::MenuEntry entry;
    entry.name = QString::fromLatin1(name);
    entry.caption = caption;
    entry.path = path;
    entry.formName = QString::fromLatin1(formName);
    entry.create = [] { return new Form; };
    entry.size = size;
    session::MenuCatalog::add(std::move(entry));
}

}  // namespace

QStringList susesoMenuPath() {
    return {QStringLiteral("Circulares"), QStringLiteral("SUSESO")};
}

void addMenuEntries() {
    const QStringList suseso = susesoMenuPath();
    add<TFrmSusesoStockRf>("XJV_SUS_02_01", QStringLiteral("Stock Renta Fija"), suseso, "FrmSusesoStockRf",
                           QSize(484, 250));
    add<TFrmSuseso_DetalleRF>("XJV_SUS_02_02", QStringLiteral("Detalle Stock Renta Fija"), suseso,
                              "FrmSuseso_DetalleRF", QSize(472, 250));
    add<TFrmSusesoStockRV>("XJV_SUS_02_03", QStringLiteral("Stock Renta Variable"), suseso,
                           "FrmSusesoStockRV", QSize(487, 250));
    add<TFrmSuseso_DetalleRV>("XJV_SUS_02_04", QStringLiteral("Detalle Stock Renta Variable"), suseso,
                              "FrmSuseso_DetalleRV", QSize(472, 250));
    session::MenuCatalog::addMenu({QStringLiteral("XJV_SUS_01_01"), suseso});
    const QStringList ifrs = suseso + QStringList{QStringLiteral("IFRS")};
    add<TFrmNota73137CostoAmorizado>("XJV_SUS_02_05_01",
                                     QStringLiteral("Nota 7 Activos Financieros a Costo Amortizado"), ifrs,
                                     "FrmNota73137CostoAmorizado", QSize(458, 240));
    add<TFrmNota83137ValorRazonable>("XJV_SUS_02_05_02",
                                     QStringLiteral("Nota 8  Activos Financieros a Valor Razonable"), ifrs,
                                     "FrmNota83137ValorRazonable", QSize(455, 240));
    const QStringList mutual = {QStringLiteral("Circulares"), QStringLiteral("Mutual")};
    add<TFrmCuadro1>("XJV_SU_05_01", QStringLiteral("Cuadro Nro.1"), mutual, "FrmCuadro1", QSize(425, 170));
    add<TFrmCuadro2>("XJV_SU_05_02", QStringLiteral("Cuadro Nro.2"), mutual, "FrmCuadro2", QSize(430, 165));
    add<TFrmCuadro3>("XJV_SU_05_03", QStringLiteral("Cuadro Nro.3"), mutual, "FrmCuadro3", QSize(429, 185));
    add<TFrmCuadro4>("XJV_SU_05_04", QStringLiteral("Cuadro Nro.4"), mutual, "FrmCuadro4", QSize(435, 162));
    add<TFrmCuadro5>("XJV_SU_05_05", QStringLiteral("Cuadro Nro.5"), mutual, "FrmCuadro5", QSize(430, 164));
    add<TFrmCuadro6>("XJV_SU_05_06", QStringLiteral("Cuadro Nro.6"), mutual, "FrmCuadro6", QSize(547, 307));
    const QStringList mutualIfrs = {QStringLiteral("Circulares"), QStringLiteral("Mutual"),
                                    QStringLiteral("IFRS")};
    add<TFrmNota8CostoAmorizado>("XJV_SU_05_09_01",
                                 QStringLiteral("Nota 8 Activos Financieros a Costo Amortizado"), mutualIfrs,
                                 "FrmNota8CostoAmorizado", QSize(458, 198));
    add<TFrmNota9ValorRazonable>("XJV_SU_05_09_02",
                                 QStringLiteral("Nota 9  Activos Financieros a Valor Razonable"), mutualIfrs,
                                 "FrmNota9ValorRazonable", QSize(458, 198));
    add<TFrmArchivo25>("XJV_SU_05_07", QStringLiteral("Archivo de Texto Nro.25"), mutual, "FrmArchivo25",
                       QSize(416, 177));
    add<TFrmArchivo26>("XJV_SU_05_08", QStringLiteral("Archivo de Texto Nro.26"), mutual, "FrmArchivo26",
                       QSize(416, 177));
}

}  // namespace mutuals_suseso
