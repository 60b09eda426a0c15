#pragma once
// Series descriptors and instrument definitions read from the database: the descriptor of a
// series (plain, or the version valid at a date for companies that keep versions), the
// definitions of instruments and tickers valued without descriptor, and cut-coupon counts.
//
// The descriptor loaders answer from the descriptor cache when it is loaded and holds the series.
// Failures come back as Result false with a title and a message; database errors other than the
// ones named reach the caller as DbError.

#include <QString>

#include "core/DateTime.h"
#include "records/SeriesDescriptor.h"

class DescriptorRoutines {
  public:
    // Overwrites the descriptor's database fields (FECHA_VIG and the engine's own fields stay).
    // Not found: Result false, "Lectura de Descriptor", "No existe descriptor para: E - I - S".
    void Carga_Descriptor(const QString& sEmisor, const QString& sInstrumento, const QString& sSerie,
                          TReg_descriptor& Registro, QString& Modulo_Err, QString& String_Err, bool& Result);
    // The version with the latest Fecha_Vig on or before the date (by calendar day), never one
    // whose par base rate is "TIX". Not found: the message ends in " - " and the date.
    void Carga_Descriptor_Vig(const QString& sEmisor, const QString& sInstrumento, const QString& sSerie,
                              TDateTime dFecha_Vig, TReg_descriptor& Registro, QString& Modulo_Err,
                              QString& String_Err, bool& Result);

    // An empty or single-blank code, or an unknown one, gives Result false and leaves the outputs.
    void Leer_Instrumento(const QString& sInstrumento, QString& sSi_No_Descriptor, QString& sTasa_Base_Par,
                          QString& sTasa_Base_Tir, QString& sFormula_Par, QString& sFormula_Tir,
                          bool& Result);
    void Leer_Nemotecnico_Sin_Descriptor(const QString& sNemotecnico, QString& sTasa_Base, QString& sFormula,
                                         QString& sEmisor, bool& Result);

    // 0 when the ticker has no row or no count.
    double Cupones_Cortados_Nemotecnico(const QString& sNemotecnico);
    double Cupones_Cortados_Nemotecnico_Vig(const QString& sNemotecnico, TDateTime dFecha_vig);
};
