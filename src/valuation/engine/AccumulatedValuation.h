#pragma once
// The value of an instrument without descriptor accumulated day by day from its issue date: a
// daily rate (a published rate plus a spread, or the spread alone) compounded on the amount, net
// of the instrument's tax. The rate's published values are read once per call and handed to the
// day loop; the holidays and the rest it needs are read once per call into DM_Global_Var()
// (Array_CodigoDivision and the holiday arrays, Reg_Tratam, sCodigo_Impuesto_Instrumento) and
// left there afterwards.
//
// With DM_Variables_Menu().sDebug_Txt "VALACUM" every day is traced to accumulatedTracePath().

#include <QString>
#include <QVariantList>

#include "core/DateTime.h"
#include "records/SeriesDescriptor.h"
#include "records/ValuationRecords.h"

namespace Funciones_Valorizacion {

// fValor_Acumulado is in the position's unit, rounded by the rate code's currency rule; the tax of
// every day is added to acc_impuesto. sLLamado_Por "TIR" fixes the rate from the purchase date on.
void Valorizacion_Acumulada_Sin_Descriptor(const QString& sTasa_Base_Spread, const QString& sCodigo_Tasa,
                                           const QString& sTratamiento, const QString& sSpread_Operacion,
                                           double fSpread_Factor, const QString& sSpread_Variable,
                                           const QString& sDias_Habiles, double fNominales,
                                           const TRegistro_Fechas& Registro_Fechas,
                                           const TReg_descriptor& RegDes, const QString& sLLamado_Por,
                                           double& fValor_Acumulado, double& acc_impuesto,
                                           QString& sModulo_Err, QString& sString_Err, bool& Result);

// The "BC" values of a code between two dates, in date order, one spare entry at the end.
struct PublishedRateValues {
    QVariantList ArrayFechas;
    QVariantList ArrayValores;
};
PublishedRateValues readPublishedValues(const QString& sCodigo_Tasa, TDateTime dFecha_Inicial,
                                        TDateTime dFecha_Final);

// The same values into DM_Global_Var().ArrayFechas and ArrayValores.
void Carga_Valores_Tasa_Memory(const QString& sCodigo_Tasa, TDateTime dFecha_Inicial, TDateTime dFecha_Final);

// The value of the first entry dated dFecha_Tasa; false when none is.
bool Busca_Valor(const QVariantList& ArrayFechas, const QVariantList& ArrayValores, TDateTime dFecha_Tasa,
                 double& dValor_Tasa);

// Whether the date is a holiday of the division loaded by the accumulated valuation (a row of its
// day and month in its year or in every year, 0). False for an empty division.
bool Feriado_Memory(const QString& sCodigo_Division, TDateTime dFecha);

// Where the daily trace goes: Valacum.txt in the system's temporary folder.
QString accumulatedTracePath();

}  // namespace Funciones_Valorizacion
