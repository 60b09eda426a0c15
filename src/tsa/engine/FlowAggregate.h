#pragma once
// The run's flows summed in memory: one row per company, portfolio, reported instrument, own
// instrument, rating and month bucket, kept in the order of first appearance, which is the order
// the run writes them in at its end.

#include <QString>
#include <unordered_map>
#include <vector>

#include "core/DateTime.h"

namespace tsa {

// What one developed flow adds to the aggregate; the flags say which write-offs and prepayments
// the flow's development applied.
struct TFlujoAgregable {
    QString sEmpresa;
    QString sCartera;
    QString sInstrumento;        // the holding's own instrument
    QString sInstrumento_equiv;  // the instrument as reported
    QString sClasif_Riesgo;
    QString sProceso;
    QString sOrigen;
    QString sTipo_Incorporacion;
    TDateTime dFecha_Proceso = 0;
    double ftramo = 0;
    double fvalor_flujo_original_um = 0;
    double fvalor_flujo_original_mc = 0;
    double fmonto_morosidad = 0;
    double fMonto_Prepago = 0;
    double fmonto_prepago_general = 0;
    double fmonto_prepago_salinsol = 0;
    double fmonto_prepago_promemi = 0;
    double fMonto_Prepago_Promprepag = 0;
    double fmonto_default_general = 0;
    double fflujo_ajustado = 0;
    bool bResult_castigo_Clasif = false;
    bool bResult_castigo_Morosidad = false;
    bool bResult_Prepago_General = false;
    bool bResult_Prepago_Delta_Tasas_Meses = false;
    bool bResult_Prepago_Saldo_Insoluto = false;
    bool bResult_Prepago_Promedio_Emision = false;
    bool bResult_Prepago_TasaSegunFuente = false;
};

// One row of the aggregate, as the aggregated-flow table takes it.
struct TDetalle_Flujos {
    QString EMPRESA;
    QString CARTERA;
    QString INSTRUMENTO;
    QString INSTRUMENTO_ORIGEN;
    QString PROCESO;
    TDateTime FECHA_PROCESO = 0;
    double VALOR_FLUJO_ORIGINAL_UM = 0;
    double VALOR_FLUJO_ORIGINAL_MC = 0;
    double TRAMO = 0;
    QString CLASIF_RIESGO;
    double MONTO_MOROSIDAD = 0;
    double MONTO_PREPAGO_GENERAL = 0;
    double MONTO_PREPAGO_SALINSOL = 0;
    double MONTO_PREPAGO_PROMEMI = 0;
    double FLUJO_AJUSTADO = 0;
    QString ORIGEN;
    double MONTO_PREPAGO_PROMPREPAG = 0;
    double MONTO_PREPAGO = 0;
    double MONTO_DEFAULT_GENERAL = 0;
    QString TIPO_INCORPORACION;  // of the row's first flow
};

// Grows as needed: a run is not limited to a fixed number of groups or rows.
class FlowAggregate {
  public:
    void clear();
    void add(const TFlujoAgregable& flujo);
    const std::vector<TDetalle_Flujos>& rows() const { return rows_; }
    int iUltima_Posicion() const { return static_cast<int>(rows_.size()); }

    // What groups a flow into a row; the bucket by its bits, as distinct buckets stay apart.
    struct Clave {
        QString empresa, cartera, instrumentoEquiv, instrumento, clasifRiesgo;
        quint64 tramo = 0;
        bool operator==(const Clave&) const = default;
    };
    struct HashClave {
        size_t operator()(const Clave& k) const noexcept;
    };

  private:
    std::vector<TDetalle_Flujos> rows_;
    std::unordered_map<Clave, int, HashClave> index_;  // the row's key -> its slot
};

}  // namespace tsa
