#pragma once
// A limits run: for the process and closing date the run's bases and totals are prepared, every
// group used by a limit in force is rebuilt in the working tables through the builder that suits
// the process, its rows are filtered one by one (country, nation, ratings, classifications,
// motive, debt/guarantee ratio, eligibility) and the admitted ones, valued in the report
// currency, are appended to T_TmpDatos; then every limit in force is applied to them, writing
// its counted positions to T_TmpDatosLimite and its outcome rows to T_TmpLimites. Problems of a
// position go to the error list and skip it; a database error fails the run. A run that fails or
// is cancelled leaves neither working-table rows nor positions nor outcome behind.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

#include "core/DateTime.h"
#include "core/db/MemTable.h"
#include "limits/LimitData.h"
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

// Refused: the run ended with a message before it started (nothing to apply, no bases).
enum class RunOutcome { Done, Cancelled, Failed, Refused };

// The positions table of a run, with the fields the limits read.
void definePositions(core::MemTable& table);
// The outcome rows of a run and the positions each limit counted.
void defineOutcome(core::MemTable& table);
void defineCountedPositions(core::MemTable& table);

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
    core::MemTable T_TmpLimites;
    core::MemTable T_TmpDatosLimite;
    limits::LimitData data;

    // What the window adds: its caption for the messages, the consolidation box and the portfolio
    // it shows, the optional comparison column and the sensitivity results.
    QString caption;
    bool bConsolidado = false;
    QString sCombo_Cartera;
    bool bComparacion = true;
    bool bSensibilizacion = false;
    QString sEstrategia;    // the strategy data type of the company
    bool bCerrarForm = false;  // the run found no portfolio: the window closes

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

    // Bases, limits and groups with their totals, positions and the keys found in them; Resultado
    // false when it stopped (its message shown). Database errors are not caught.
    void Prepara_DatoCalculo(const QString& sString_LimPor, bool& Resultado);
    // The issuer when it is the parent of some issuer at the closing date, else empty.
    QString Emisor_Matriz(const QString& sEmisor);

    void llenar_T_TmpDatos(bool& bResultado);
    // false when a database error ended it.
    bool Seleccion_RTPT(const QStringList& sString_Instrumento, const limits::Group& group,
                        const limits::Combination& combination, const QHash<QString, int>& meses);

    bool stop();
    void error(const QString& modulo, const QString& texto, const QString& emisor = {});

  private:
    void refuse(const QString& message);  // the run's stop with its message
    bool hasLimitsInForce();
    void loadSensitivities();
    // The preparation runs its phases in order (kPreparationPhases) until one returns false.
    struct Preparation;
    bool reportCurrencyAndEntity(Preparation& p);
    bool runPortfolios(Preparation& p);
    bool balanceBases(Preparation& p);
    bool limitsAndGroups(Preparation& p);
    bool listValuePercentages(Preparation& p);
    bool portfolioValue(Preparation& p);
    bool runIssuers(Preparation& p);
    bool positionsAndKeys(Preparation& p);
    using PreparationPhase = bool (TCalculoLimitesRun::*)(Preparation&);
    static const PreparationPhase kPreparationPhases[];
    void portfolioTotals();
    void positionKeys();
    // A row of a group's selection passes its phases in order (kAdmissionPhases); a phase's false
    // leaves it out.
    struct Candidate;
    // The row as a position of the run when it passes.
    void admitPosition(const core::Query& row, const limits::Group& group,
                       const limits::Combination& combination, const QHash<QString, int>& meses);
    bool admit(Candidate& c);
    bool issuerCountry(Candidate& c);
    bool issuerNation(Candidate& c);
    bool issuerRating(Candidate& c);
    bool positionRating(Candidate& c);
    bool issuerNode(Candidate& c);
    bool tickerNodes(Candidate& c);
    bool investmentMotive(Candidate& c);
    bool debtGuaranteeRatio(Candidate& c);
    bool eligibility(Candidate& c);
    bool effectiveIssuer(Candidate& c);
    bool issuerGroupAndClass(Candidate& c);
    bool reportCurrency(Candidate& c);
    using AdmissionPhase = bool (TCalculoLimitesRun::*)(Candidate&);
    static const AdmissionPhase kAdmissionPhases[];
    QString addressCountry(const Candidate& c);
    bool unratedAdmitted(const QString& grupo);
    void appendPosition(const Candidate& c);
    bool stopped_ = false;
    bool refused_ = false;
};
