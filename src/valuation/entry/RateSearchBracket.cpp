#include "valuation/entry/RateSearchBracket.h"

#include <cmath>

#include "caches/DM_FuncionesMemory.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Global_Var.h"
#include "valuation/coupons/CouponTableText.h"

namespace rate_search {

Bracket::Bracket(double lower, double upper) : lower_(lower), upper_(upper), widths_{upper - lower, upper - lower} {}

double Bracket::next() {
    const double midpoint = (lower_ + upper_) / 2;
    if (trials_ < 2 || !std::isfinite(gap0_) || !std::isfinite(gap1_) || gap1_ == gap0_) {
        return midpoint;
    }
    // Halving the bracket every other round at least keeps a stubborn secant from crawling.
    if (upper_ - lower_ > widths_[1] / 2) {
        return midpoint;
    }
    const double secant = rate1_ - gap1_ * (rate1_ - rate0_) / (gap1_ - gap0_);
    return secant > lower_ && secant < upper_ ? secant : midpoint;
}

void Bracket::record(double rate, bool raiseRate, double gap) {
    widths_[1] = widths_[0];
    widths_[0] = upper_ - lower_;
    if (raiseRate) {
        lower_ = rate;
    } else {
        upper_ = rate;
    }
    rate0_ = rate1_;
    gap0_ = gap1_;
    rate1_ = rate;
    gap1_ = gap;
    ++trials_;
    if (std::isfinite(gap)) {
        if ((!raisedOnce_ && !loweredOnce_) || std::fabs(gap) < std::fabs(closestGap_)) {
            closestRate_ = rate;
            closestGap_ = gap;
        }
        (raiseRate ? raisedOnce_ : loweredOnce_) = true;
    }
    if (!std::isfinite(gap)) {
        trials_ = 0;  // a trial without a value gives the secant nothing to go on
    }
}

bool Bracket::exhausted() const {
    const double midpoint = (lower_ + upper_) / 2;
    return !(midpoint > lower_ && midpoint < upper_);
}

bool Bracket::straddled() const {
    return raisedOnce_ && loweredOnce_;
}

double Bracket::closest() const {
    return closestRate_;
}

void allowedRange(const QString& sInstrumento, const QString& sNemotecnico, TDateTime dFecha_Calculo,
                  double& fLower, double& fUpper) {
    fLower = -29.0;
    fUpper = 50.0;
    if (DM_Global_Var().sValorizacion_Proceso == QLatin1String("SI")) {
        DM_FuncionesMemory().Busca_Rango_Tasa_Mercado_Mem(sInstrumento, sNemotecnico, dFecha_Calculo, fLower, fUpper);
    } else {
        DM_ComunInversiones().Busca_Rango_Tasa_Mercado(sInstrumento, sNemotecnico, dFecha_Calculo, fLower, fUpper);
    }
}

QString failureMessage(double fAmount, double fLower, double fUpper) {
    return QStringLiteral("No se pudo determinar una tasa para obtener el valor: ") + coupons::FloatText(fAmount) +
           QStringLiteral("\nRango de Tasas utilizado para la busqueda \n     Limite Tasa Inferior: ") +
           coupons::FloatText(fLower) + QStringLiteral("\n     Limite Tasa Superior: ") + coupons::FloatText(fUpper);
}

}  // namespace rate_search
