#pragma once
// The asset flows of a closing date by tranche: the projected flows summed into the consecutive
// tranches of a bracket set, in a result currency, stored in YQ_RES_FLU_ANUAL (or one row per flow
// in YQ_RES_FLU_DET_ANUAL for the detailed variant), then printed as the annual flows report or
// written to the period file FL1<yy><mm>.TXT with one column per period.

#include <QString>
#include <functional>
#include <optional>

#include "core/DateTime.h"
#include "core/db/Query.h"

namespace reports {
class Report;
}

namespace asset_flows {

enum class TipoCalce { AfectosACalce = 0, NoElegibles = 1, FlujosFuturos = 2 };
enum class TipoInforme { Resumido = 0, PorInstrumento = 1, PorEquivalencia = 2, Detallado = 3 };

struct Parametros {
    TDateTime dFecha_Cierre = 0;
    QString sFecha_Cierre;  // as typed, dd/mm/yyyy: the report's title and the file's name
    QString sCartera;       // "CONSOLIDA" for the run id's chosen portfolios
    bool bConsolida = false;
    QString sTramo;
    QString sInstrumento;
    bool bInstrumentoPatron = false;  // the instrument as a LIKE pattern of the report and the file
    QString sMoneda;
    TipoCalce calce = TipoCalce::AfectosACalce;
    TipoInforme informe = TipoInforme::Resumido;
    QString sDirectorio;  // of the detailed variant's file
};

// Replaces the sums of the run's key (closing date, company, bracket set, portfolio) with those of
// every tranche, or, for the detailed variant, the detail table with the run's flows; all in one
// transaction. progreso(done, of) follows each tranche's rows. False after a failure was shown:
// nothing of the run is kept.
bool Graba_Tramos(const Parametros& p, const std::function<void(int, int)>& progreso = {});

// The annual flows report over the stored sums (not shown). Throws core::DbError.
void Prepara_Informe(const Parametros& p, reports::Report& report, QString& sql, core::Params& params);

// folder + "/FL1" + yy + mm + ".TXT" from the closing date as typed.
QString Nombre_Archivo(const QString& sDirectorio, const QString& sFecha_Cierre);

// Writes the period file of the detailed rows; false after a failure was shown (no file left).
// progreso as above, by holding. Throws core::DbError.
bool Genera_Archivo(const Parametros& p, const QString& sArchivo, const std::function<void(int, int)>& progreso = {});

}  // namespace asset_flows
