#include "tsa/reports/BaseRate.h"

#include "caches/DM_FuncionesMemory.h"

namespace tsa {

BaseTasaTramos baseTasaDe(const QString& codigo) {
    BaseTasaTramos base;
    int mensual = 0, vigencia = 0, vigenciaMeses = 0;
    QString pais, modulo, texto, tipo, anualidad;
    double periodo = 0;
    bool ok = false;
    DM_FuncionesMemory().Obtener_Tasa_base_Mem(codigo, base.iBaseTasa, base.sTipoInteres, mensual,
                                               base.sTipoCalculoDias, vigencia, vigenciaMeses, pais, modulo,
                                               texto, ok);
    DM_FuncionesMemory().Obtener_Base_Conversion_Mem(codigo, tipo, periodo, anualidad, base.fBase_Porcen_Tasa,
                                                     modulo, texto, ok);
    return base;
}

}  // namespace tsa
