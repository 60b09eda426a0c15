// Tickers whose characters 7 and 8 are wildcards, rewritten for the current coupon and the issue
// year.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "investments/DM_ComunInversiones.h"
#include "records/SeriesDescriptor.h"
#include "support/Dates.h"
#include "support/TestEnv.h"

namespace {

using namespace Qt::Literals::StringLiterals;

using test::dmy;

// Four semiannual coupons maturing 01/06/2024, 01/12/2024, 01/06/2025 and 01/12/2025.
TArray_Mem_Desarr fourCoupons(const std::set<int>& cut) {
    const TDateTime maturities[] = {dmy(1, 6, 2024), dmy(1, 12, 2024), dmy(1, 6, 2025), dmy(1, 12, 2025)};
    TArray_Mem_Desarr table(5);
    table.lastCoupon = 4;
    for (int n = 1; n <= 4; ++n) {
        table[n].Nro_Cupon = n;
        table[n].Fecha_Vcto = maturities[n - 1];
        table[n].Cupon_Cortado = cut.count(n) > 0;
    }
    return table;
}

TReg_descriptor series() {
    TReg_descriptor d;
    d.CODIGO_EMISOR = u"BESTADO"_s;
    d.CODIGO_INSTRUMENTO = u"LH"_s;
    d.SERIE = u"A"_s;
    d.NRO_CUPONES = 4;
    return d;
}

struct TickerCase {
    const char* name;
    QString ticker;
    TDateTime date;
    bool withCoupon;
    std::set<int> cut;
    QString expected;
};

class CambiaNemotecnico : public test::DbTest {};

TEST_F(CambiaNemotecnico, RewritesTheWildcardsForTheCurrentCoupon) {
    const TDateTime march = dmy(15, 3, 2024);  // coupon 1 current
    const std::vector<TickerCase> cases = {
        {"no wildcard, even past the last maturity", u"BCMPC-H"_s, dmy(1, 1, 2030), false, {}, u"BCMPC-H"_s},
        {"'&&' is no wildcard", u"LHBES-&&A1"_s, march, false, {}, u"LHBES-&&A1"_s},
        {"** on an uncut coupon", u"LHBES-**"_s, march, false, {}, u"LHBES-01"_s},
        {"** on a cut coupon whose successor is not cut", u"LHBES-**"_s, march, false, {1}, u"LHBES- *"_s},
        {"** when the successor is cut too", u"LHBES-**"_s, march, false, {1, 2}, u"LHBES-**"_s},
        {"' *' on an uncut coupon", u"LHBES- *"_s, march, false, {}, u"LHBES-01"_s},
        {"' *' on a cut coupon: the first '*' is not at 7", u"LHBES- *"_s, march, false, {1}, u"LHBES- *"_s},
        {"' &' takes 9 and 10 and the issue year", u"LHBES- &A1"_s, march, false, {}, u"LHBES-A119"_s},
        {"' &' on a cut coupon stays", u"LHBES- &A1"_s, march, false, {1}, u"LHBES- &A1"_s},
        {"' &' without characters 9 and 10", u"LHBES- &"_s, march, false, {}, u"LHBES-  19"_s},
        // On coupon 1's maturity (coupon 2 cut): without coupon the next one is current.
        {"maturity day without coupon", u"LHBES-**"_s, dmy(1, 6, 2024), false, {2}, u"LHBES- *"_s},
        {"maturity day with coupon", u"LHBES-**"_s, dmy(1, 6, 2024), true, {2}, u"LHBES-01"_s},
        {"maturity day with a cut coupon", u"LHBES-**"_s, dmy(1, 6, 2024), true, {1}, u"LHBES-01"_s},
        {"the day after a maturity", u"LHBES-**"_s, dmy(2, 6, 2024), true, {2}, u"LHBES- *"_s},
        // The last coupon's maturity never moves past the last coupon (cut, with nothing after it).
        {"last maturity without coupon", u"LHBES-**"_s, dmy(1, 12, 2025), false, {4}, u"LHBES- *"_s},
    };
    for (const TickerCase& c : cases) {
        SCOPED_TRACE(c.name);
        QString ticker = c.ticker;
        QString title = u"untouched"_s, message = u"untouched"_s;
        bool result = false;
        DM_ComunInversiones().Cambia_Nemotecnico(fourCoupons(c.cut), c.date, dmy(1, 6, 2019), c.withCoupon,
                                                 series(), ticker, title, message, result);
        EXPECT_TRUE(result);
        EXPECT_EQ(ticker, c.expected);
        EXPECT_EQ(message, u"untouched"_s);
    }
}

TEST_F(CambiaNemotecnico, ADatePastTheLastMaturityHasNoCurrentCoupon) {
    QString ticker = u"LHBES-**"_s;
    QString title, message;
    bool result = true;
    DM_ComunInversiones().Cambia_Nemotecnico(fourCoupons({}), dmy(2, 12, 2025), dmy(1, 6, 2019), true,
                                             series(), ticker, title, message, result);
    EXPECT_FALSE(result);
    EXPECT_EQ(title, u"Cupon vigente en Tabla de Desarrollo"_s);
    EXPECT_EQ(message,
              u"No se encontro cupon vigente con fecha:02/12/2025\n"
              u"Para Emisor      : BESTADO\n"
              u"     Instrumento : LH\n"
              u"     Serie       : A."_s);
    EXPECT_EQ(ticker, u"LHBES-**"_s);
}

TEST_F(CambiaNemotecnico, AnUndecodableIssueDateCannotGiveTheYear) {
    QString ticker = u"LHBES- &A1"_s;
    QString title, message;
    bool result = true;
    DM_ComunInversiones().Cambia_Nemotecnico(fourCoupons({}), dmy(15, 3, 2024), 3e6, false, series(), ticker,
                                             title, message, result);
    EXPECT_FALSE(result);
    EXPECT_EQ(message, u"Error en fecha de emisión al convertir Nemotecnico"_s);
    EXPECT_EQ(ticker, u"LHBES- &A1"_s);
}

}  // namespace
