#include "tsa/engine/FlowAggregate.h"

#include <QHashFunctions>
#include <cstring>

namespace tsa {

namespace {

FlowAggregate::Clave clave(const TFlujoAgregable& f) {
    FlowAggregate::Clave k{f.sEmpresa, f.sCartera, f.sInstrumento_equiv, f.sInstrumento, f.sClasif_Riesgo, 0};
    std::memcpy(&k.tramo, &f.ftramo, sizeof k.tramo);
    return k;
}

// What each amount column takes from the flow: its value when the development applied it, 0 otherwise.
void suma(TDetalle_Flujos& r, const TFlujoAgregable& f) {
    r.VALOR_FLUJO_ORIGINAL_UM += f.fvalor_flujo_original_um;
    r.VALOR_FLUJO_ORIGINAL_MC += f.fvalor_flujo_original_mc;
    if (f.bResult_castigo_Morosidad) {
        r.MONTO_MOROSIDAD += f.fmonto_morosidad;
    }
    r.MONTO_PREPAGO += f.fMonto_Prepago;
    if (f.bResult_Prepago_General || f.bResult_Prepago_Delta_Tasas_Meses) {
        r.MONTO_PREPAGO_GENERAL += f.fmonto_prepago_general;
    }
    if (f.bResult_Prepago_Saldo_Insoluto) {
        r.MONTO_PREPAGO_SALINSOL += f.fmonto_prepago_salinsol;
    }
    if (f.bResult_Prepago_Promedio_Emision) {
        r.MONTO_PREPAGO_PROMEMI += f.fmonto_prepago_promemi;
    }
    if (f.bResult_Prepago_TasaSegunFuente) {
        r.MONTO_PREPAGO_PROMPREPAG += f.fMonto_Prepago_Promprepag;
    }
    if (f.bResult_castigo_Clasif) {
        r.MONTO_DEFAULT_GENERAL += f.fmonto_default_general;
    }
    // Only positive adjusted flows count: a write-off never makes the bucket owe.
    if (f.fflujo_ajustado > 0) {
        r.FLUJO_AJUSTADO += f.fflujo_ajustado;
    }
}

}  // namespace

size_t FlowAggregate::HashClave::operator()(const Clave& k) const noexcept {
    return qHashMulti(0, k.empresa, k.cartera, k.instrumentoEquiv, k.instrumento, k.clasifRiesgo, k.tramo);
}

void FlowAggregate::clear() {
    rows_.clear();
    index_.clear();
}

void FlowAggregate::add(const TFlujoAgregable& f) {
    const auto [it, nueva] = index_.try_emplace(clave(f), static_cast<int>(rows_.size()));
    if (nueva) {
        TDetalle_Flujos r;
        r.EMPRESA = f.sEmpresa;
        r.CARTERA = f.sCartera;
        r.PROCESO = f.sProceso;
        r.FECHA_PROCESO = f.dFecha_Proceso;
        r.INSTRUMENTO = f.sInstrumento_equiv;
        r.INSTRUMENTO_ORIGEN = f.sInstrumento;
        r.CLASIF_RIESGO = f.sClasif_Riesgo;
        r.TRAMO = f.ftramo;
        r.ORIGEN = f.sOrigen;
        r.TIPO_INCORPORACION = f.sTipo_Incorporacion;
        rows_.push_back(std::move(r));
    }
    suma(rows_[static_cast<std::size_t>(it->second)], f);
}

}  // namespace tsa
