#include "circular1512/MenuEntries.h"

#include "circular1512/coupons/TFrm_CalculoVctoCupones.h"
#include "circular1512/flows/TFrmFlujosActivos1285.h"
#include "circular1512/forms/TFrmDefTramosFechas.h"
#include "circular1512/forms/TFrmGenProyVctos.h"
#include "circular1512/forms/TfrmDefTramos.h"
#include "circular1512/matching/forms/TFrmGrupoAnalisis.h"
#include "circular1512/matching/forms/Tfrm_Mant_Indices_de_calce.h"
#include "session/shell/MenuCatalog.h"
#include "session/shell/MenuDispatch.h"

namespace circular1512 {

void addMenuEntries() {
    const QStringList mantencion{QStringLiteral("Mantención de Tablas")};

    session::MenuEntry tramos;
    tramos.name = QStringLiteral("XJV_SU_10_15");
    tramos.caption = QStringLiteral("Definición de Tramos");
    tramos.path = mantencion;
    tramos.formName = QStringLiteral("frmDefTramos");
    tramos.create = [] { return new TfrmDefTramos; };
    tramos.placeWhenOpen = true;
    session::MenuCatalog::add(std::move(tramos));

    session::MenuEntry fechas;
    fechas.name = QStringLiteral("XJV_SU_10_16");
    fechas.caption = QStringLiteral("Definición de Tramos Fechas");
    fechas.path = mantencion;
    fechas.formName = QStringLiteral("FrmDefTramosFechas");
    fechas.create = [] { return new TFrmDefTramosFechas; };
    fechas.placeWhenOpen = true;
    session::MenuCatalog::add(std::move(fechas));

    session::MenuEntry proyeccion;
    proyeccion.name = QStringLiteral("XJV_SU_30_01");
    proyeccion.caption = QStringLiteral("Cálculo de Flujos Futuros");
    proyeccion.path = QStringList{QStringLiteral("Circulares"), QStringLiteral("Circular 1512")};
    proyeccion.formName = QStringLiteral("FrmGenProyVctos");
    proyeccion.create = [] { return new TFrmGenProyVctos; };
    proyeccion.size = QSize(404, 350);
    proyeccion.placeWhenOpen = true;
    session::MenuCatalog::add(std::move(proyeccion));

    session::MenuEntry calce;
    calce.name = QStringLiteral("XJV_SU_12_02");
    calce.caption = QStringLiteral("Indices de Calce");
    calce.path = QStringList{QStringLiteral("Circulares"), QStringLiteral("Circular 1512")};
    calce.formName = QStringLiteral("frm_Mant_Indices_de_calce");
    calce.create = [] { return new Tfrm_Mant_Indices_de_calce; };
    calce.size = QSize(768, 513);
    calce.placeWhenOpen = true;
    session::MenuCatalog::add(std::move(calce));

    session::MenuEntry cupones;
    cupones.name = QStringLiteral("XJV_SU_12_04");
    cupones.caption = QStringLiteral("Cálculo Cupones y Vencimientos");
    cupones.path = QStringList{QStringLiteral("Circulares"), QStringLiteral("Circular 1512")};
    cupones.formName = QStringLiteral("Frm_CalculoVctoCupones");
    cupones.create = [] { return new TFrm_CalculoVctoCupones; };
    cupones.size = QSize(316, 152);
    cupones.placeWhenOpen = true;
    session::MenuCatalog::add(std::move(cupones));

    session::MenuEntry flujos;
    flujos.name = QStringLiteral("XJV_SU_12_03");
    flujos.caption = QStringLiteral("Flujos de Activos");
    flujos.path = QStringList{QStringLiteral("Circulares"), QStringLiteral("Circular 1512")};
    flujos.formName = QStringLiteral("FrmFlujosActivos1285");
    flujos.create = [] { return new TFrmFlujosActivos1285; };
    flujos.size = QSize(387, 261);
    flujos.placeWhenOpen = true;
    session::MenuCatalog::add(std::move(flujos));
}

QWidget* openGrupoAnalisis(QMdiArea& area) {
    session::MenuEntry entry;
    entry.name = QStringLiteral("FrmGrupoAnalisis");
    entry.caption = QStringLiteral("Grupos de Análisis para Calce");
    entry.formName = QStringLiteral("FrmGrupoAnalisis");
    entry.size = QSize(518, 252);
    entry.placeWhenOpen = true;
    entry.create = [] { return new TFrmGrupoAnalisis; };
    return session::openMenuEntry(area, entry);
}

}  // namespace circular1512
