#include "circular1835/b1/B1Caches.h"

#include "caches/B1IdentityCaches.h"
#include "caches/B1OperationCaches.h"
#include "caches/DM_FuncionesMemory.h"
#include "caches/SupervisorValuationCaches.h"

namespace circular1835 {

void cargaCachesB1(TDateTime fecha, B1IdentityCaches& delRun, const std::function<void(const QString&)>& anuncia) {
    TDM_FuncionesMemory& m = DM_FuncionesMemory();
    B1OperationCaches& op = DM_B1OperationCaches();
    const std::pair<const char*, std::function<void()>> cargas[] = {
        {"Carga_Valores_Monedas_Periodo_Mem", [&] { m.Carga_Valores_Monedas_Periodo_Mem(); }},
        {"Carga_UF_Mem", [&] { m.Carga_UF_Mem(fecha); }},
        {"Carga_IpcBR_Mem", [&] { m.Carga_IpcBR_Mem(fecha); }},
        {"Carga_Descriptores_Mem", [&] { m.Carga_Descriptores_Mem(fecha); }},
        {"Carga_Instrumentos_Unicos_Mem", [&] { m.Carga_Instrumentos_Unicos_Mem(); }},
        {"Carga_Valores_Redondeo_Monedas_Mem", [&] { m.Carga_Valores_Redondeo_Monedas_Mem(fecha); }},
        {"Carga_Nemotecnicos_Mem", [&] { m.Carga_Nemotecnicos_Mem(fecha); }},
        {"Carga_Excepcion_Cambiaria_Mem", [&] { m.Carga_Excepcion_Cambiaria_Mem(); }},
        {"Carga_Valores_Tasa_base_Mem", [&] { m.Carga_Valores_Tasa_base_Mem(); }},
        {"Carga_Valores_Equivalencia", [&] { m.Carga_Valores_Equivalencia(fecha); }},
        {"Carga_Tasaciones_Mem", [&] { op.Carga_Tasaciones_Mem(fecha); }},
        {"Carga_Folios_Impagos_Mem", [&] { m.Carga_Folios_Impagos_Mem(fecha); }},
        {"Carga_Codigo_Externo_Mem", [&] { op.Carga_Codigo_Externo_Mem(); }},
        {"Carga_Emisor_Pagador_Mem", [&] { m.Carga_Emisor_Pagador_Mem(fecha); }},
        {"Carga_Identidad_Credencial_Mem", [&] { m.Carga_Identidad_Credencial_Mem(); }},
        {"Carga_Prohibicion_Emisor_Nemotecnico", [&] { m.Carga_Prohibicion_Emisor_Nemotecnico(fecha); }},
        {"Carga_Prohibicion_Folios", [&] { m.Carga_Prohibicion_Folios(fecha); }},
        {"Carga_Nro_Clasif_Riesgo", [&] { m.Carga_Nro_Clasif_Riesgo(); }},
        {"Carga_Valores_Clasif_Riesgo_Mem", [&] { m.Carga_Valores_Clasif_Riesgo_Mem(fecha); }},
        {"Carga_Valores_Division_Geografica_Mem", [&] { m.Carga_Valores_Division_Geografica_Mem(); }},
        {"Carga_Item_Direccion_Identidad_Mem", [&] { m.Carga_Item_Direccion_Identidad_Mem(fecha); }},
        {"Carga_Custodias_Vigentes_Mem", [&] { delRun.Carga_Custodias_Vigentes_Mem(fecha); }},
        {"Carga_Flujos_Flotante_Mem", [&] { m.Carga_Flujos_Flotante_Mem(); }},
        {"Carga_Metodos_Valuacion_Super_Mem", [&] { DM_SupervisorValuationCaches().Carga_Metodos_Valuacion_Super_Mem(fecha); }},
    };
    // An earlier read of the session may have read this date's values before a correction.
    m.forgetExchangeValues();
    for (const auto& [nombre, carga] : cargas) {
        anuncia(QString::fromLatin1(nombre));
        carga();
    }
}

}  // namespace circular1835
