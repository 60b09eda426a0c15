#pragma once
// The run's flows summed into 1,501 monthly buckets (bucket n: n months after the process month),
// with each bucket's reinvestment rate, the flows available after reinvesting the accumulated
// surplus, the sufficiency (sum of the discounted differences) and the internal rate of return of
// the differences. The present value and duration of a filled array serve the summary report too.

#include <QString>
#include <utility>
#include <vector>

#include "core/DateTime.h"
#include "tsa/engine/RateTables.h"

namespace tsa {

struct TReg_Resumen {
    TDateTime Fecha = 0;
    int tramo = 0;  // 0: no flow fell into the bucket
    double activo = 0;
    double pasivo = 0;
    double diferencia = 0;
    double Acumulado = 0;
    double FlujosDisponibles = 0;
    double Porcentaje = 0;
    double Capitalizado = 0;
    double Suficiencia = 0;  // bucket 1 only
    double Tir = 0;          // bucket 1 only, percent
    double interes = 0;
    double dias = 0;
    double Tasa_Reinversion = 0;
};

constexpr int kTramos = 1501;
using TArray_Resumen = std::vector<TReg_Resumen>;  // kTramos records, 0 .. 1500

// The base rate the buckets are discounted and grown with, and who asks.
struct BaseTasaTramos {
    int iBaseTasa = 365;
    QString sTipoInteres = QStringLiteral("C");  // "C" compound, anything else simple
    QString sTipoCalculoDias = QStringLiteral("EXACTOS");
    double fBase_Porcen_Tasa = 100;
};

// Bucket n's date: the last day (the first, for companies dated at the month's start) of the
// month n months after the process month.
void ObtieneFechaPorTramo(TDateTime dFecha_Proceso, int fTramo, TDateTime& dFecha_Tramo);

class Tramificacion {
  public:
    Tramificacion(TDateTime fecha_Proceso, BaseTasaTramos base, const TTasa_Reinversion_Anos& tasasAnos);

    // Per-bucket values, the sufficiency and the rate of return of the array's assets and liabilities.
    void Tasa_Reinversion(double fPorcentaje_TSA, bool bCastigo_Adicional,
                          TArray_Resumen& Array_Resumen) const;
    // Present value of the differences at ftasa.
    void Calcula_Tasa_reinversion(const TArray_Resumen& Array_Resumen, double ftasa,
                                  double& fDescuento) const;
    // Duration of the asset flows at fTir_Mdo, always compound; 0 without assets.
    void Calcula_Duration_Tsa(const TArray_Resumen& Array_Resumen, double fTir_Mdo, double& fDuration) const;

    // The rate within the test's range (-99 to 50 unless one is kept for it) at which the amounts,
    // each discounted over its days, add up to nothing at the given decimals: the highest such
    // rate when there are several. Whether the sum rises or falls with the rate depends on where
    // the surpluses lie, so the search follows changes of sign, and turns of the sum between
    // samples for roots that lie close together; kSinTasa when the sum never reaches zero.
    double tasaQueAnula(const std::vector<std::pair<double, double>>& diasYMontos, int decimales) const;
    static constexpr double kSinTasa = -99;

    TDateTime inicio() const { return inicio_; }
    double dias(TDateTime desde, TDateTime hasta, double* anos = nullptr) const;
    double factor(double tasa, double d) const;
    double factorProtegido(double tasa, double d) const;  // a zero factor counts as 1

  private:
    TDateTime fecha_;
    TDateTime inicio_;
    BaseTasaTramos base_;
    const TTasa_Reinversion_Anos& tasasAnos_;
};

// Sums the date's flows of the run's aggregated table into the array, computes it and replaces the
// summary rows of the date (and process). Rows of buckets outside 0 .. 1500 go to the error list.
void Tramifica_Flujos(TDateTime fecha_Proceso, const QString& sModulo_Ejecutado,
                      TArray_Resumen& Array_Resumen, double fPorcentaje_TSA, const QString& sTasa_Base_TSA,
                      const QString& sProceso, bool bEjecuta_Proceso, bool bCastigo_Adicional,
                      const BaseTasaTramos& base, const TTasa_Reinversion_Anos& tasasAnos,
                      const RegistroErrores& errores);

}  // namespace tsa
