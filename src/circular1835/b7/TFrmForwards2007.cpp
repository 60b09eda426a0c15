#include "circular1835/b7/TFrmForwards2007.h"

#include <QPushButton>

#include "circular1835/b7/TFrmCargaForwards2007.h"
#include "circular1835/b7/TFrmIngForwards2007.h"
#include "core/Ui.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"

namespace circular1835::b7 {

namespace {

const GridColumn kGrid[] = {
    {"EMPRESA", "EMPRESA"},
    {"CARTERA", "CARTERA"},
    {"TIPO_OPERACION", "Tipo\nOperación"},
    {"FOLIO_OPERACION", "FOLIO_OPERACION", 0},
    {"ITEM_OPERACION", "ITEM_OPERACION", 0},
    {"FECHA_PROCESO", "FECHA_PROCESO"},
    {"CONTRAPARTE", "CONTRAPARTE"},
    {"OBJETIVO_CONTRATO", "OBJETIVO_CONTRATO"},
    {"FECHA_OPERACION", "FECHA_OPERACION"},
    {"FECHA_VENCIMIENTO", "FECHA_VENCIMIENTO"},
    {"NOMBRE", "NOMBRE"},
    {"NACIONALIDAD", "NACIONALIDAD"},
    {"RELACIONADO", "RELACIONADO"},
    {"CLASIF_RIESGO", "CLASIF_RIESGO"},
    {"ACT_RESPALDA_RES", "ACT_RESPALDA_RES"},
    {"NOMBRE_DEL_FONDO", "NOMBRE_DEL_FONDO"},
    {"NOM_ACT_OBJ_POS_LAR", "NOM_ACT_OBJ_POS_LAR"},
    {"NOM_ACT_OBJ_POS_COR", "NOM_ACT_OBJ_POS_COR"},
    {"MON_ACT_OBJ_POS_LAR", "MON_ACT_OBJ_POS_LAR", 2},
    {"MON_ACT_OBJ_POS_COR", "MON_ACT_OBJ_POS_COR", 2},
    {"MONEDA", "MONEDA"},
    {"MONEDA_EQUIV", "MONEDA_EQUIV"},
    {"PRECIO_FORWARD_CON", "PRECIO_FORWARD_CON", 2},
    {"VALOR_MERCADO_ACTIVO", "VALOR_MERCADO_ACTIVO", 2},
    {"PRECIO_SPOT_ACTIVO", "PRECIO_SPOT_ACTIVO", 2},
    {"PRECIO_FORWARD_MER", "PRECIO_FORWARD_MER", 2},
    {"TASA_DESCUENTO", "TASA_DESCUENTO", 2},
    {"VALOR_RAZONABLE", "VALOR_RAZONABLE", 2},
    {"ORIGEN_INFORMACION", "ORIGEN_INFORMACION"},
    {"MONTO_ACTIVO_MARGEN", "MONTO_ACTIVO_MARGEN", 2},
    {"MONTO_ACTIVO", "MONTO_ACTIVO", 2},
    {"MONTO_PASIVO", "MONTO_PASIVO", 2},
    {"EFECTOS_RESULTADOS", "EFECTOS_RESULTADOS", 2},
    {"NOMBRE_CARTERA", "NOMBRE_CARTERA"},
    {"TSA", "TSA"},
    {"METOD_CLASIF_VALORIZ_EEFF", "METOD_CLASIF_VALORIZ_EEFF"},
};

}  // namespace

TFrmForwards2007::TFrmForwards2007(QWidget* parent)
    : DerivativeSetWindow("FrmForwards2007", QStringLiteral("Mantención de Forwards Archivo B7 (1835)"),
                          QStringLiteral("T_TmpDatosB7_3"), forwardsTable(), kGrid, parent),
      T_TmpDatosB7_3(lista_) {
    BTN_Carga->setEnabled(true);
}

std::unique_ptr<QDialog> TFrmForwards2007::makeLoad(TDateTime closingDate) {
    return std::make_unique<TFrmCargaForwards2007>(closingDate, this);
}

std::unique_ptr<DerivativeEntryDialog> TFrmForwards2007::makeDialog() {
    return std::make_unique<TFrmIngForwards2007>(fechaProceso(), this);
}

// The read step's rule: a life or unit-linked fund class names the reserve as it stands.
bool TFrmForwards2007::fundTexts(FundTexts& texts) {
    const PortfolioFundClass fondo = portfolioFundClass(DM_Variables_Menu().sEmpresa_Usuario, cartera());
    const QString noAplica = QStringLiteral("NO APLICA");
    const QString descripcion = DM_Comun().ValidaCaracteresCirculares(fondo.descripcion);
    switch (fondo.found) {
        case PortfolioFundClass::Found::Clafon:
            texts = {fondo.nodo, descripcion, noAplica};
            return true;
        case PortfolioFundClass::Found::Grupo:
            texts = {fondo.nodo == QLatin1String("VIDA") ? QStringLiteral("VIDA") : QStringLiteral("GRAL"),
                     noAplica, fondo.tipoCartera == QLatin1String("SUBCAR") ? descripcion : noAplica};
            return true;
        case PortfolioFundClass::Found::None:
            break;
    }
    core::ui().information(QStringLiteral(" Mantencion de Forwards"),
                           QStringLiteral("No Existe Clasificacion de Cartera (CLAFON-132/GRUPO) :"));
    return false;
}

}  // namespace circular1835::b7
