// Whether the descriptor and coupon table held in a valuation output may serve the next position.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "caches/DM_FuncionesMemory.h"
#include "investments/DM_ComunInversiones.h"
#include "records/ValuationRecords.h"
#include "session/DM_Variables_Menu.h"
#include "support/Dates.h"
#include "support/TestEnv.h"

namespace {

using namespace Qt::Literals::StringLiterals;

using test::dmy;

// The output holds the fixed-rate series CMPC BE H of ticker BCMPC-H; the next position is of
// the same series.
struct Held {
    TRegistro_Valoriza_In in;
    TRegistro_Valoriza_Out out;
    QString ticker = u"BCMPC-H"_s;
    QString type = u"S"_s;

    Held() {
        out.Nemotecnico = u"BCMPC-H"_s;
        out.RegDes.CODIGO_EMISOR = u"CMPC"_s;
        out.RegDes.CODIGO_INSTRUMENTO = u"BE"_s;
        out.RegDes.SERIE = u"H"_s;
        out.RegDes.TASA_FLOTANTE = u"N"_s;
        out.RegDes.Codigo_Emisor_Old = u"OLD"_s;
        out.RegDes.Codigo_Instrumento_Old = u"OLD"_s;
        out.RegDes.Serie_Old = u"OLD"_s;
        in.sEmisor = u"CMPC"_s;
        in.sInstrumento = u"BE"_s;
        in.sSerie = u"H"_s;
        in.dFechaCalculo = dmy(28, 6, 2024);
        in.Descriptor_Cargado = u"SI"_s;
    }

    void validate() {
        DM_ComunInversiones().Valida_Descriptor_Flujos_Cargados(in, out, ticker, u"CMPC"_s, u"BE"_s, u"H"_s,
                                                                type, u"CPA"_s);
    }
};

void insertTicker(test::TestEnv& env, const QString& ticker, const QString& version, int cutCoupons) {
    env.exec(
        u"INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Codigo_Identidad, "
        u"Codigo_Instrumento, Serie, Fecha_Emision, Fecha_Vencimiento, Emision_Implicita, Cupones_Cortados) "
        u"VALUES ('%1', '%2', 'CMPC', 'BE', 'H', '2019-04-01', '2029-04-01', 'N', %3);"_s.arg(ticker, version)
            .arg(cutCoupons));
}

struct ReuseCase {
    const char* name;
    std::function<void(Held&)> change;
    bool reusable;
};

// Each case once reading the database (company implication NOMEM) and once the tickers cache.
class ValidaDescriptorFlujosCargados : public test::DbTest {
  protected:
    void SetUp() override {
        insertTicker(env, u"BCMPC-H"_s, u"2019-04-01"_s, 0);
        insertTicker(env, u"BCMPC-X"_s, u"2019-04-01"_s, 0);
        insertTicker(env, u"BCMPC-C"_s, u"2019-04-01"_s, 2);  // two coupons cut
    }

    void check(const std::vector<ReuseCase>& cases) {
        for (const char* mode : {"S", "N"}) {
            DM_Variables_Menu().sImplica_NOMEM = QString::fromLatin1(mode);
            DM_FuncionesMemory().Carga_Nemotecnicos_Mem(dmy(28, 6, 2024));
            for (const ReuseCase& c : cases) {
                SCOPED_TRACE(std::string(c.name) + (mode[0] == 'S' ? " (database)" : " (cache)"));
                Held held;
                c.change(held);
                held.validate();
                EXPECT_EQ(held.in.Descriptor_Cargado, u"NO"_s);
                if (c.reusable) {
                    EXPECT_EQ(held.in.Tabla_Desarr_Cargada, u"SI"_s);
                    EXPECT_EQ(held.out.RegDes.Codigo_Emisor_Old, u"CMPC"_s);
                    EXPECT_EQ(held.out.RegDes.Codigo_Instrumento_Old, u"BE"_s);
                    EXPECT_EQ(held.out.RegDes.Serie_Old, u"H"_s);
                } else {
                    EXPECT_EQ(held.in.Tabla_Desarr_Cargada, u"NO"_s);
                    EXPECT_TRUE(held.out.RegDes.Codigo_Emisor_Old.isEmpty());
                    EXPECT_TRUE(held.out.RegDes.Codigo_Instrumento_Old.isEmpty());
                    EXPECT_TRUE(held.out.RegDes.Serie_Old.isEmpty());
                }
            }
        }
    }
};

TEST_F(ValidaDescriptorFlujosCargados, OnlyTheSameFixedRateSeriesWithoutCutCouponsIsReused) {
    check({
        {"same ticker and series", [](Held&) {}, true},
        {"another ticker held", [](Held& h) { h.out.Nemotecnico = u"BCMPC-X"_s; }, false},
        {"type other than S", [](Held& h) { h.type = u"U"_s; }, false},
        {"another issuer", [](Held& h) { h.in.sEmisor = u"BESTADO"_s; }, false},
        {"another instrument", [](Held& h) { h.in.sInstrumento = u"BB"_s; }, false},
        {"another series", [](Held& h) { h.in.sSerie = u"U"_s; }, false},
        {"floating rate", [](Held& h) { h.out.RegDes.TASA_FLOTANTE = u"S"_s; }, false},
        {"rate kind not stated", [](Held& h) { h.out.RegDes.TASA_FLOTANTE.clear(); }, false},
        {"cut coupons",
         [](Held& h) {
             h.ticker = u"BCMPC-C"_s;
             h.out.Nemotecnico = u"BCMPC-C"_s;
         },
         false},
        {"cut coupons of the original ticker", [](Held& h) { h.in.Nemotecnico_Original = u"BCMPC-C"_s; },
         false},
        {"an original ticker without cut coupons", [](Held& h) { h.in.Nemotecnico_Original = u"BCMPC-X"_s; },
         true},
    });
}

// Companies that keep versions count the cut coupons of the ticker's version at the position's
// date, from the database in both modes.
TEST_F(ValidaDescriptorFlujosCargados, WithVersionsTheCountIsTheOneValidAtThePositionsDate) {
    env.exec(
        u"INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('EMP1', 'FECHAVIG');"_s);
    DM_Variables_Menu().sEmpresa_Usuario = u"EMP1"_s;
    insertTicker(env, u"BCMPC-H"_s, u"2024-10-01"_s, 1);  // a coupon cut from October
    check({
        {"before the cut", [](Held& h) { h.in.dFechaCalculo = dmy(30, 9, 2024); }, true},
        {"on the day of the new version", [](Held& h) { h.in.dFechaCalculo = dmy(1, 10, 2024); }, false},
    });
}

}  // namespace
