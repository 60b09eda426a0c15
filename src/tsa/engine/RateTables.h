#pragma once
// The rate and reference tables the adequacy test consults besides its write-off and prepayment
// matrices: average granting rate, rank of each rating, market rate of mortgage letters, issuers'
// average issue amount, reinvestment rate by years, rate by delinquency and debt/guarantee ratio,
// and the reinvestment parameters of a risk-based capital scenario. Lookups return the first row
// that matches, 0 and false when none does. Loaders let database errors through, except the
// reinvestment-by-years loader, whose table is then empty.

#include <QString>
#include <vector>

#include "core/DateTime.h"

namespace tsa {

// A rate by instrument and two ranges, both with open tops: the average granting rate by term in
// years and outstanding balance, and the rate by days of delinquency and debt/guarantee ratio (%).
struct TTasaDosRangos {
    struct Fila {
        QString Instrumento;
        TDateTime Fecha = 0;
        double Desde1 = 0, Hasta1 = 0, Desde2 = 0, Hasta2 = 0, Tasa = 0;
    };
    std::vector<Fila> filas;
};
using TTasaPromedioOtorgamiento = TTasaDosRangos;
using TTasaDeudaGarantia = TTasaDosRangos;

struct TNroClasifRiesgo {
    struct Fila {
        QString Clasificacion;
        double Numero = 0;
    };
    std::vector<Fila> filas;
};

struct TTasaMercadoLetras {
    struct Fila {
        QString Instrumento;
        TDateTime Fecha = 0;
        QString Clasificacion;
        double Nro_Clasificacion = 0;
        QString Operacion;  // "<", "<=", ">", ">=" or "=" against the rank asked for
        double Anos_Desde = 0, Anos_Hasta = 0, Tasa = 0;
    };
    std::vector<Fila> filas;
};

struct TMontoPromedioEmision {
    struct Fila {
        QString Emisor;
        double Promedio_Credito = 0;     // millions of the issuer's equity currency
        double Promedio_Convertido = 0;  // units of the process currency
    };
    std::vector<Fila> filas;
};

struct TTasa_Reinversion_Anos {
    struct Fila {
        double Anos_Desde = 0, Anos_Hasta = 0, Tasa = 0;
    };
    std::vector<Fila> filas;
    bool cargada = false;  // a table never loaded leaves the caller's rate alone
};

// Who error rows of a loader are written for.
struct RegistroErrores {
    QString sModulo_Ejecutado;
    TDateTime dFecha_Hora_Servidor = 0;
};
void InsertaError(const RegistroErrores& r, const QString& sRegistro, const QString& sModulo,
                  const QString& sDescripcion);

void Carga_Tasa_Promedio_Otorgamiento(TDateTime Fecha_Proceso, const QString& Proceso,
                                      TTasaPromedioOtorgamiento& Reg);
void Carga_Nro_Clasificacion_Riesgo(TDateTime Fecha_Proceso, TNroClasifRiesgo& Reg);
// The ranks come from Reg_Nro, loaded before.
void Carga_TasaMercado_Letras(TDateTime Fecha_Proceso, const QString& Proceso,
                              const TNroClasifRiesgo& Reg_Nro, TTasaMercadoLetras& Reg);
// An issuer whose equity currency cannot be converted keeps 0 and gets an error row.
void Carga_MontoPromedioEmision(TDateTime Fecha_Proceso, const QString& sMon_Proces,
                                const RegistroErrores& errores, TMontoPromedioEmision& Reg);
void Carga_Tasa_Reinversion_Anos(const QString& sOrigen_Llamada, TDateTime Fecha_Proceso,
                                 const QString& Proceso, TTasa_Reinversion_Anos& Reg);
void Carga_Tasa_Deuda_Garantia(TDateTime Fecha_Proceso, const QString& Proceso, TTasaDeudaGarantia& Reg);

void Busca_Tasa_Promedio_Otorgamiento(const TTasaPromedioOtorgamiento& Reg, const QString& sInstrumento,
                                      double fPlazo_en_anos, double fSaldoInsoluto, double& Anos_Desde,
                                      double& Anos_Hasta, double& Valor_Desde, double& Valor_Hasta,
                                      double& Tasa, bool& Result);
void Busca_Nro_Clasificacion_Riesgo(const TNroClasifRiesgo& Reg, const QString& Clasificacion,
                                    double& fNroClasif, bool& Result);
// Once a row of the instrument passes its rank test, later rows are tried on their years alone.
void Busca_TasaMercado_por_Clasificacion_de_Riesgo(const TTasaMercadoLetras& Reg, const QString& Instrumento,
                                                   double NroClasif, double fPlazo_al_vcto,
                                                   double& fValorTasa, bool& Result);
void Busca_MontoPromedioEmision(const TMontoPromedioEmision& Reg, const QString& sEmisor,
                                double& fMontoPromedio, bool& Result);
// Ranges are (desde, hasta]. A loaded table without a bracket for fAnos gives rate 0.
void Busca_Tasa_Reinversion_Anos(const TTasa_Reinversion_Anos& Reg, double fAnos, double& fTasa_Reinversion,
                                 bool& bExisteTasa);
void Busca_Tasa_Deuda_Garantia(const TTasaDeudaGarantia& Reg, const QString& sInstrumento,
                               double fDias_Morosidad, double fSaldoInsoluto, double& Dias_Desde,
                               double& Dias_Hasta, double& Valor_Desde, double& Valor_Hasta, double& Tasa,
                               bool& Result);
// "0" and an empty base unless the scenario's row names a base rate.
void obtiene_tasa_reinversion_cbr(const QString& sEscenario_TRe, TDateTime dfecha_Proceso,
                                  QString& sPorcentaje_TSA, QString& sTasa_Base_TSA);

}  // namespace tsa
