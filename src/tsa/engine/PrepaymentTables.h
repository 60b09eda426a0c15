#pragma once
// The prepayment matrices of the adequacy test, loaded per run for the prepayment scenario in the
// version valid at the process date and searched in memory (first match wins; no match gives 0
// and false). Spreads are the percentage change of present value: market minus issue rate, times
// modified duration, sign changed. Loaders let database errors through.

#include <QString>
#include <vector>

#include "core/DateTime.h"
#include "tsa/engine/RateTables.h"

namespace tsa {

// General matrix for every prepayable instrument; meses_desde/hasta bound the spread.
struct TPrepagoDuration {
    struct Fila {
        QString Instrumento;
        double meses_desde = 0, meses_hasta = 0, castigo = 0;
    };
    std::vector<Fila> filas;
};

// A prepayment matrix by instrument, years of issue (returned, never tested), spread and an amount:
// the outstanding balance, or the issuer's average issue amount.
struct TPrepagoMatrizMontos {
    struct Fila {
        QString Instrumento;
        TDateTime Fecha_Desde = 0;
        double Anos_Emi_Desde = 0, Anos_Emi_Hasta = 0, Ptje_Pte_Desde = 0, Ptje_Pte_Hasta = 0;
        double Monto_Desde = 0, Monto_Hasta = 0, Ptje_Castigo = 0;
    };
    std::vector<Fila> filas;
};
using TPrepagoSaldoInsoluto = TPrepagoMatrizMontos;
using TPrepagoPromedioEmision = TPrepagoMatrizMontos;

struct TPrepagoTasaSegunFuente {
    struct Fila {
        QString Fuente, Nemotecnico;
        TDateTime Fecha = 0;
        double Valor = 0;
    };
    std::vector<Fila> filas;
};

struct TPrepagoTasaEspeciales {
    struct Fila {
        TDateTime Fecha_Desde = 0, Fecha_Hasta = 0;
        QString Tipo_Clasificacion, Clasificacion;
        double Ptje_Castigo = 0;
        QString Nemotecnico;
        double anos_emi_desde = 0, anos_emi_hasta = 0;
    };
    std::vector<Fila> filas;
};

// PORC_CAMBIO bounds the spread (closed range); MESES bounds the months to the prepayment date.
struct TPrepagoDeltaTasas {
    struct Fila {
        QString Instrumento;
        double PORC_CAMBIO_DESDE = 0, PORC_CAMBIO_HASTA = 0, MESES_DESDE = 0, MESES_HASTA = 0,
               Ptje_Castigo = 0;
    };
    std::vector<Fila> filas;
};

void Carga_Prepagos_Por_Duration(TDateTime Fecha_Proceso, const QString& Proceso, TPrepagoDuration& Reg);
void Carga_Prepagos_Por_SaldoInsoluto(TDateTime Fecha_Proceso, const QString& Proceso,
                                      TPrepagoSaldoInsoluto& Reg);
void Carga_Prepagos_Por_PromedioEmision(TDateTime Fecha_Proceso, const QString& Proceso,
                                        TPrepagoPromedioEmision& Reg);
void Carga_Prepagos_Por_TasaEspeciales(TDateTime Fecha_Proceso, const QString& Proceso,
                                       TPrepagoTasaEspeciales& Reg);
// Rates of the process date itself.
void Carga_Prepagos_Por_TasaSegunFuent1(TDateTime Fecha_Proceso, const QString& Proceso,
                                        TPrepagoTasaSegunFuente& Reg);
// Rates of the table's latest date not after the process date, for the prepayable instruments' tickers.
void Carga_Prepagos_Por_TasaSegunFuente(TDateTime Fecha_Proceso, const QString& Proceso,
                                        TPrepagoTasaSegunFuente& Reg);
void Carga_Prepagos_Por_Delta_Tasa_Meses_al_Prepago(TDateTime Fecha_Proceso, const QString& Proceso,
                                                    TPrepagoDeltaTasas& Reg);

// On a match sRango_Castigo becomes " Desde " + desde + " Hasta " + hasta.
void Busca_Prepagos_Por_Duration(const TPrepagoDuration& Reg, const QString& Instrumento, double fDuration,
                                 double& castigo, bool& Result, QString& sRango_Castigo);
// The years columns are returned, never tested.
void Busca_Prepagos_Por_SaldoInsoluto(const TPrepagoSaldoInsoluto& Reg, const QString& sInstrumento,
                                      double sSpreadTasaEmi, double fSaldoInsoluto, double& fAnos_Emi_Desde,
                                      double& fAnos_Emi_Hasta, double& fPtje_Pte_Desde,
                                      double& fPtje_Pte_Hasta, double& fSaldo_Desde, double& fSaldo_Hasta,
                                      double& fPtje_Prepago, bool& Result);

// What the average-issue lookup reads besides its matrix.
struct ReferenciasPromedioEmision {
    const TNroClasifRiesgo& nros;
    const TTasaMercadoLetras& tasasLetras;
    const TMontoPromedioEmision& montos;
    RegistroErrores errores;
};
// At the instrument's first row: the market rate of mortgage letters for the rating and term gives
// the spread, the issuer's average amount the amount; a missing one writes an error row and ends
// false. With both found and no row in range the answer is true with 0 %.
void Busca_Prepagos_Por_PromedioEmision(
    const TPrepagoPromedioEmision& Reg, const ReferenciasPromedioEmision& ref, const QString& sInstrumento,
    const QString& sEmisor, const QString& sClasificacion, double fPlazo_al_vcto, double fTasa_Emision,
    double fDuration_mod_tasa_emi, double sSpreadTasaEmi, double& fMontoPromedio, double& fAnos_Emi_Desde,
    double& fAnos_Emi_Hasta, double& fPtje_Pte_Desde, double& fPtje_Pte_Hasta, double& fMontoemi_Desde,
    double& fMontoemi_Hasta, double& fPtje_Prepago, double& Tasa, bool& Result);
// The exact-date rate overrides the latest-date one; the special-rate table gives the years, and
// its percentage only when neither rate table has the ticker.
void Busca_Prepagos_Por_TasaSegunFuente(const TPrepagoTasaSegunFuente& Reg,
                                        const TPrepagoTasaEspeciales& Especiales,
                                        const TPrepagoTasaSegunFuente& Reg1, const QString& sFuente,
                                        const QString& sNemotecnico, double& fAnos_Emi_Desde,
                                        double& fAnos_Emi_Hasta, double& fValorTasa, bool& Result);
// On a match sRango_Castigo becomes "%DT:" + the spread range + " - " + the months range.
void Busca_Prepagos_Por_Delta_Tasa_Meses_al_Prepago(const TPrepagoDeltaTasas& Reg,
                                                    const QString& sInstrumento, double fDelta_Tasas,
                                                    double fMesesPara_Prepago, double& Ptje_Castigo,
                                                    bool& Result, QString& sRango_Castigo);

}  // namespace tsa
