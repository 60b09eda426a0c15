#pragma once
// The database side of the look-ups whose database routines belong to the investment routines,
// written here from their descriptions so a test can ask the database the same question it asks
// the cache. Each runs the routine's own query on the program's connection.

#include <QString>
#include <initializer_list>

#include "core/DateTime.h"

namespace test {

// A unit of YQ_SYS_MONEDAS whose period is ("TIEMPO", Unidad_Medida).
struct PeriodicUnit {
    const char* Cod_Moneda;
    const char* Tipo_Moneda;
    const char* Unidad_Conversion;
    const char* Unidad_Medida;
};

// The INSERT statements of the units, each ending in ';', for TestEnv::exec.
QString periodicUnits(std::initializer_list<PeriodicUnit> units);

// Codigo_Equiv of the row of the key in force at the date with the latest start; empty when none.
QString dbEquivalencia(const QString& proceso, const QString& objeto, const QString& sistema,
                       TDateTime fecha);

// Instrument and ticker, then the ticker with a NULL or blank instrument, then the instrument with
// a NULL or blank ticker; bounds untouched when none.
void dbRangoTasaMercado(const QString& instrumento, const QString& nemotecnico, TDateTime fecha,
                        double& inferior, double& superior);

// The rate of the instrument's curve (latest curve date on or before the calculation date that has
// bands, band unit "DIA") for the days to maturity; 0 when none. The last matching band wins.
double dbTasaInstrumento(const QString& instrumento, TDateTime calculo, TDateTime vencimiento,
                         const QString& origen, QString& tipo);

// TIR MRA rate of a recognition bond for a maturity at the curve of the calculation date's month
// end rule; 0 when none. The first matching band in the order of the band start wins.
double dbTirMra(const QString& codigo, TDateTime vencimiento, TDateTime calculo, QString& origen,
                QString& tipo);

// The market rate of the ticker at exactly the date, of the origin or of any ("MUL-ORIGEN", the
// lowest origin code first); false when none.
bool dbTasaMercado(const QString& nemotecnico, TDateTime fecha, QString& origen, double& tasa);

// Cantidad, Unidad, Antes_Despues of the first row of the process type.
bool dbProyPrecio(const QString& tipoProceso, double& cantidad, QString& unidad, QString& antesDespues);

// Metodo_Sin_T_Ref of the formula in force at the date; empty when none.
QString dbMetodoSinTasaReferencia(const QString& formula, TDateTime fecha);

// The base-rate definition: day base, interest type and country; false when the code is missing.
bool dbTasaBase(const QString& codigo, int& diasBase, QString& tipoInteres, QString& pais);

// The value of a daily currency in the parity currency at the date, or 1 / the reversed pair.
bool dbValorCambioDiario(const QString& moneda, const QString& paridad, const QString& tipoParidad,
                         TDateTime fecha, double& valor);

}  // namespace test
