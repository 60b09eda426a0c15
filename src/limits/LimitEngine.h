#pragma once
// The limits of a process applied one after the other to the positions a run prepared: each limit
// walks the positions of its instrument groups, counts those that meet its conditions with the
// amount its base asks for, sums them by its kind (one total, per issuer, parent company, group,
// class, ticker, currency, debtor, credit or issue), works out its permitted minimum and maximum
// and writes its outcome rows. Data problems go to the run's error list; database errors are not
// caught here (they fail the run).

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>
#include <optional>

#include "core/DateTime.h"
#include "limits/LimitData.h"

class TCalculoLimitesRun;

namespace core {
class MemTable;
}

namespace limits {

class LimitEngine {
  public:
    explicit LimitEngine(TCalculoLimitesRun& run);

    // The registrations of issues in force at the closing date, for the issue limits.
    void Carga_Serie_Vigentes();
    // Every limit of the process in force, in code order, until the end or a stop.
    void applyLimits();
    void applyLimit(const LimitDef& limit);

    // The registered amount of a series in the given currency, with its registration's list.
    void Determina_Inscripcion(const QString& sEmisor, const QString& sInstrumento, double& fMonto,
                               QString& sSeries, const QString& sMoneda, const QString& sSerie);
    double Monto_ReservaNva(const QString& sCodigo, TDateTime dFecha);
    bool Implica_BienesRaices(const LimitDef& limit);
    bool Existen_Valores_Instrum(const QString& sTipo, const QString& sCodigo_Limite, const QString& sEmisor);
    double Nominales_Nemotecnico(const QString& sCodigo_Limite, const QString& sEmisor, const QString& sNemotecnico,
                                 const QString& sEquivalencia);

  private:
    // Position selection
    // A position of a limit's group passes its phases in order (kCountingPhases); a phase's false
    // leaves it uncounted.
    struct Counted;
    void countPosition(const LimitDef& limit, const LimitDetail& detail, int row);
    bool baseAmount(Counted& c);
    bool sensitivityAmount(Counted& c);
    bool conditionsMet(Counted& c);
    bool firstCount(Counted& c);
    bool issueRegistration(Counted& c);
    bool sumByIssuer(Counted& c);
    bool sumByTicker(Counted& c);
    bool sumByOtherKeys(Counted& c);
    bool recordCounted(Counted& c);
    using CountingPhase = bool (LimitEngine::*)(Counted&);
    static const CountingPhase kCountingPhases[];
    bool meetsConditions(const LimitDef& limit, const LimitDetail& detail, int row);
    bool issueAmount(const LimitDef& limit, int row);
    void addTo(QList<KeyTotal>& list, const QString& key, double amount);
    const QStringList& listOf(QHash<QString, QStringList>& cache, const QString& key, const QString& sql,
                              const LimitDef& limit, const QString& rtpr = {});
    bool inPortfolioList(const LimitDef& limit, const QString& cartera);
    bool inTickerList(const LimitDef& limit, const QString& rtpr, const QString& nemotecnico);

    // Permitted amounts and the outcome rows of the kinds without issuer data
    bool permittedAmounts(const LimitDef& limit);
    double baseOf(const QString& code, const LimitDef& limit, bool maximum);
    double round(double value, const QString& moneda = {}) const;
    bool exchange(const QString& from, double& rate);
    void outcome(const LimitDef& limit, const QList<std::pair<const char*, QVariant>>& keys, double held,
                 double minimo, double maximo, std::optional<double> margen);
    // What is left under the maximum (negative: the excess); none without a maximum.
    static std::optional<double> marginOf(double maximo, double held);
    void totalRow(const LimitDef& limit);
    void debtorRows(const LimitDef& limit);
    void tickerRows(const LimitDef& limit);
    void classRows(const LimitDef& limit, bool group);
    void creditRows(const LimitDef& limit);
    void currencyRows(const LimitDef& limit);

    // Issuer, parent-company, share and fund-unit limits
    void issuerRows(const LimitDef& limit);
    void Calculo_Filiales(const LimitDef& limit, double fBase, double fBase_Min);
    void shareRows(const LimitDef& limit);
    void removeCounted(const QString& codigo, const QString& emisor, const QString& nemotecnico = {});

    // Issue limits
    void Calculo_Emisiones(const LimitDef& limit, bool converted);

    TCalculoLimitesRun& run_;
    LimitData& data_;
    TDateTime fecha_;

    double fTotal_Porcentaje = 0, fTotal_Porcentaje_Min = 0;
    double fPorcentaje_Limite = 0, fPorcentaje_Limite_Min = 0;
    double fValor_Pte_Limite = 0, fValor_Pte_Limite_Min = 0;
    double fValor_Pte_MC_Cpa = 0;
    bool included_ = false;
    QString sInstrumentos;
    QString sSeries_Inscritas;
    QString sClasificacion_Riesgo;
    QString sMoneda_Redondeo;  // set by the related-issuer weighting
    QList<LimitDetail> details_;       // of the limit being applied
    // Groups of one limit may select the same position: rows counted per position key for the
    // limit being applied, and rows of each key met so far in the group being counted.
    QHash<QString, int> countedPositions_, groupPositions_;
    QHash<QString, QStringList> portfolioLists_, tickerLists_;
};

}  // namespace limits
