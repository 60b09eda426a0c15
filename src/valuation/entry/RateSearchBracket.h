#pragma once
// What the rate searches share: the bracket that picks each trial rate, the allowed range of an
// instrument's rates and the message of a search that found no rate. Private to the searches.

#include <QString>

#include "core/DateTime.h"

namespace rate_search {

// Trial rates within [lower, upper]. Every trial either converges (the caller stops) or tells which
// side the answer lies on, and the bracket shrinks to that side as in a bisection. Inside the
// bracket the next trial is the secant through the last two trials, which reaches the tolerance of
// a smooth value in a handful of rounds; the midpoint is taken instead whenever the secant leaves
// the bracket or has not halved it over the last two rounds, so the search never does worse than
// about a third of the speed of a bisection.
class Bracket {
  public:
    Bracket(double lower, double upper);
    double next();
    // gap: the trial's value minus the objective (NaN when it does not compare).
    void record(double rate, bool raiseRate, double gap);
    // The bracket can no longer be split: every further trial would repeat one already made.
    bool exhausted() const;
    // Trials fell on both sides of the objective, so it lies between two neighbouring rates: on a
    // large amount no double rate may meet an absolute tolerance, and the closest trial is the answer.
    bool straddled() const;
    double closest() const;

  private:
    double lower_;
    double upper_;
    double widths_[2];  // the bracket's width one and two trials ago
    int trials_ = 0;
    double rate0_ = 0, gap0_ = 0;  // the trial before the last
    double rate1_ = 0, gap1_ = 0;  // the last trial
    bool raisedOnce_ = false, loweredOnce_ = false;
    double closestRate_ = 0, closestGap_ = 0;
};

// Lower -29 % and upper 50 %, unless the instrument and ticker have an accepted market-rate range
// at the date (from the caches in a batch valuation, else from the database).
void allowedRange(const QString& sInstrumento, const QString& sNemotecnico, TDateTime dFecha_Calculo,
                  double& fLower, double& fUpper);

QString failureMessage(double fAmount, double fLower, double fUpper);

}  // namespace rate_search
