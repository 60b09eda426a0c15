#pragma once
// A limits run up to the positions of its instrument groups: for the process and closing date,
// every group used by a limit in force is rebuilt in the working tables through the builder that
// suits the process, its rows are filtered one by one (country, nation, ratings, classifications,
// motive, debt/guarantee ratio, eligibility) and the admitted ones, valued in the report
// currency, are appended to T_TmpDatos. Problems of a position go to the error list and skip it;
// a database error fails the run. A run that fails or is cancelled leaves neither working-table
// rows nor positions behind.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

#include "core/DateTime.h"
#include "core/db/MemTable.h"
#include "limits/WorkingTables.h"

namespace core {
class Query;
}

namespace limits {

struct LimitsInputs {
    QString sProceso;
    TDateTime dFecha_Cierre = 0;
    QStringList carteras;  // the run's portfolios and companies
    QStringList empresas;
    QString sMoneda_Nacional;  // report currency; blank: the first limit's currency
    QString sNorma;            // "11052", "1041" or empty
    QString sTipo_Conversion;
    QString sMoneda_Conversion;
    TDateTime dFecha_Cierre_Anterior = 0;
    TDateTime dFecha_Inicio_Cierre_Anterior = 0;
    bool bSBS = false;
    bool bValida_No_Elegible = false;
    QString sClasif_Elegible;
};

enum class RunOutcome { Done, Cancelled, Failed };

// The positions table of a run, with the fields the limits read.
void definePositions(core::MemTable& table);

// Until this date a mortgage's debt is its nominal value, from it on its outstanding balance: the
// issue date moved by the detail's months, the month shifted once past December; a day the month
// lacks falls on its last day. The null date for a null issue date.
TDateTime debtLimitDate(TDateTime fechaEmision, int meses);

struct Group {
    QString codigo, nacion, tipoGrupo;
    TDateTime fechaDesde = 0;
};

struct Combination {
    QString origenPosicion, clasificadoraEmisor, clasifRiesgoEmisor, operacClasifEmisor, clasifRiesgo, operacion;
};

}  // namespace limits

class TCalculoLimitesRun {
  public:
    TCalculoLimitesRun();

    limits::LimitsInputs in;
    limits::RunStamp stamp;  // run id; the creation time is taken when the run starts

    core::MemTable T_TmpDatos;

    // Run state the limits read after the selection.
    bool bImplica_Emision = false;
    bool bImplica_Emigrupo = false;
    bool bImplica_EmiClasif = false;
    QString sTipoClasif_Emisor;
    QString sPais, sNacion, sGrupo_Emisor, sCodigo_Geo_Emisor;
    double fItem_Dir_Emisor = 0;
    bool Result = true;
    QString sModulo_Error, sString_Error;

    // The error list: module, message, and the issuer it concerns.
    std::function<void(const QString& modulo, const QString& texto, const QString& emisor)> Inserta_Errores;
    // line 1: groups, line 2: positions of the group.
    std::function<void(int line, int position, int maximum, const QString& text)> progress;
    // Polled between groups and positions; lets the window breathe and answers whether to stop.
    std::function<bool()> cancelled;

    limits::RunOutcome run();

    void llenar_T_TmpDatos(bool& bResultado);
    // false when a database error ended it.
    bool Seleccion_RTPT(const QStringList& sString_Instrumento, const limits::Group& group,
                        const limits::Combination& combination, const QHash<QString, int>& meses);

  private:
    bool stop();
    void error(const QString& modulo, const QString& texto, const QString& emisor = {});
    bool admit(const core::Query& row, const limits::Group& group, const limits::Combination& combination,
               const QHash<QString, int>& meses, QString& rating, QString& emisor, double& grupoClasif,
               double& rate);
    bool unratedAdmitted(const QString& grupo);
    bool stopped_ = false;
};
