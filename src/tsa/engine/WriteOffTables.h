#pragma once
// The write-off matrices of the adequacy test, loaded once per run in the version valid at the
// process date and searched in memory: the first row of the load order that matches wins. No
// match gives 0 and false. The loaders let database errors through to the run.

#include <QString>
#include <vector>

#include "core/DateTime.h"

namespace tsa {

// Default write-off by rating type, modified-duration range and rating, for every listed instrument.
struct TCastigosClasif_DurationNew {
    struct Fila {
        QString Instrumento;
        QString Tipo_Clasif;
        double Duration_Desde = 0;
        double Duration_Hasta = 0;
        QString Clasificacion;
        double Ptje_Castigo = 0;
    };
    std::vector<Fila> filas;
};

// Write-off by instrument and range of unpaid coupons (an empty top is open).
struct TCastigosMorosidad {
    struct Fila {
        QString Instrumento;
        double mes_desde = 0;
        double mes_hasta = 0;
        double castigo = 0;
        QString valor_asigna;
    };
    std::vector<Fila> filas;
};

// Capital factor of the risk-based capital run by instrument, debt-to-guarantee ratio and months.
struct TCastigosMorosidadDeuGtia {
    struct Fila {
        QString Instrumento;
        double PORC_CAMBIO_DESDE = 0;
        double PORC_CAMBIO_HASTA = 0;
        double MESES_DESDE = 0;
        double MESES_HASTA = 0;
        double Ptje_Castigo = 0;
    };
    std::vector<Fila> filas;
};

void Carga_Castigos_ClasifDuration_New(TDateTime Fecha_Proceso, const QString& sProceso,
                                       TCastigosClasif_DurationNew& Reg_CastClasif_Duration_New);
void Carga_Castigos_Por_Morosidad(TDateTime Fecha_Proceso, const QString& sProceso,
                                  TCastigosMorosidad& Reg_CastigosMorosidad);
void Carga_Castigo_Factor_Capital_Morosidad_Deuda_Garantia(
    TDateTime Fecha_Proceso, const QString& sProceso,
    TCastigosMorosidadDeuGtia& Reg_CastigosMorosidadDeuGtia);

// An empty, "E" or "S/C" rating is looked up as "CCC"; an empty rating type as "L".
void Busca_Castigos_ClasifDuration_New(const TCastigosClasif_DurationNew& Reg, const QString& Instrumento,
                                       const QString& tipo_Clasif, const QString& Clasificacion,
                                       double fDuration_TasaEmi, double& castigo, bool& Result);
void Busca_Castigos_Por_Morosidad(const TCastigosMorosidad& Reg, const QString& Instrumento,
                                  double fCupones_Impagos, double& castigo, bool& Result);
void Busca_Valor_Por_Morosidad(const TCastigosMorosidad& Reg, const QString& Instrumento,
                               double fCupones_Impagos, QString& valor_asigna, bool& Result);
// On a match sRango_Castigo becomes "%DT:" + the ratio range + " - " + the months range.
void Busca_Castigo_Factor_Capital_Morosidad_Deuda_Garantia(const TCastigosMorosidadDeuGtia& Reg,
                                                           const QString& sInstrumento, double fDelta_Tasas,
                                                           double fMesesPara_Castigo, double& Ptje_Castigo,
                                                           bool& Result, QString& sRango_Castigo);
// Any version valid at the date lists the instrument.
void Existe_Instrumento_Morosidad_Deuda_Garantia(const QString& sProceso, const QString& sInstrumento,
                                                 TDateTime Fecha_Proceso, bool& Result);

}  // namespace tsa
