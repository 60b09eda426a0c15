// The valuation methods of the demo company's positions, from the database and from the cache.

#include <gtest/gtest.h>

#include <QString>

#include "caches/DM_FuncionesMemory.h"
#include "core/DateTime.h"
#include "investments/DM_ComunInversiones.h"
#include "records/ValuationRecords.h"
#include "support/TestEnv.h"

namespace {

using namespace Qt::Literals::StringLiterals;

TEST(ValuationMethodDemo, EachPortfolioAndBondGetsItsMethod) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    struct Case {
        const char* what;
        const char* proceso;
        const char* cartera;
        const char* emisor;
        const char* instrumento;
        const char* serie;
        const char* moneda;
        TDateTime fecha;
        // The rule of demo/740_valuation_methods.sql that applies; an empty type is "not found".
        const char* tipo;
        const char* formula;
        double base;
        const char* monInd;
        const char* origen;
    };
    const TDateTime day = core::EncodeDate(2024, 6, 28);
    const Case cases[] = {
        {"life reserves: every position at the purchase rate", "MERCADO", "VIDA01", "BCENTRAL", "BCU",
         "BCU0300130", "UF", day, "TIRK (C)", "", 0, "", ""},
        {"unit-linked: at the market rate of any source", "MERCADO", "CUI01", "BESTADO", "DPF",
         "FNBES-160125", "CLP", day, "TASAMERC", "", 0, "", "MUL-ORIGEN"},
        {"Central Bank UF bond from 2023: the exchange's rate", "MERCADO", "PATRIM01", "BCENTRAL", "BCU",
         "BCU0300130", "UF", day, "TASAMERC", "", 0, "", "BOLSA"},
        {"the same bond in 2022: a percentage of par", "MERCADO", "PATRIM01", "BCENTRAL", "BCU", "BCU0300130",
         "UF", core::EncodeDate(2022, 6, 30), "PORCPAR", "", 100, "", "BOLSA"},
        {"CMPC's dollar bond: the risk vendor's price", "MERCADO", "PATRIM01", "CMPC", "BE", "U", "USD", day,
         "PRECMERC", "", 100, "USD", "RISKAM"},
        {"BancoEstado's bank bond: present value with the margin formula", "MERCADO", "PATRIM01", "BESTADO",
         "BB", "D", "CLP", day, "PRESENTE", "PTEMARG", 0, "", ""},
        {"CMPC's UF bond: the general rule", "MERCADO", "PATRIM01", "CMPC", "BE", "H", "UF", day, "TASAMERC",
         "", 0, "", "MUL-ORIGEN"},
        {"CMPC's shares: the closing price in pesos", "MERCADO", "PATRIM01", "CMPC", "ACC", "UNICA", "CLP",
         day, "PRECTITULO", "", 1, "CLP", "CIERRE"},
        {"the present-value process", "PRESENTE", "VIDA01", "BCENTRAL", "BCU", "BCU0300130", "UF", day,
         "PRESENTE", "", 0, "", ""},
        {"a process without rules", "OMD_TASA", "VIDA01", "BCENTRAL", "BCU", "BCU0300130", "UF", day, "", "",
         0, "", ""},
    };
    for (const Case& c : cases) {
        TRegistro_Valoriza_In in;
        in.Proceso_Valuacion = QString::fromUtf8(c.proceso);
        in.Transaccion = u"CRF"_s;
        in.Cartera = QString::fromUtf8(c.cartera);
        in.Pais_Titulo = u"CL"_s;
        in.sEmisor = QString::fromUtf8(c.emisor);
        in.sInstrumento = QString::fromUtf8(c.instrumento);
        in.sSerie = QString::fromUtf8(c.serie);
        in.sUnidadMonetaria = QString::fromUtf8(c.moneda);
        in.dFechaCalculo = c.fecha;
        for (bool cache : {false, true}) {
            QString tipo, formula, monInd, origen, tasaBase, codigoFormula;
            double base = 0;
            bool found = false;
            if (cache) {
                DM_FuncionesMemory().Busca_Valuacion_Mem(in, tipo, formula, base, monInd, origen, tasaBase,
                                                         codigoFormula, found);
            } else {
                DM_ComunInversiones().Busca_Valuacion(in, tipo, formula, base, monInd, origen, tasaBase,
                                                      codigoFormula, found);
            }
            const std::string where = std::string(c.what) + (cache ? " (cache)" : " (database)");
            EXPECT_EQ(found, *c.tipo != '\0') << where;
            EXPECT_EQ(tipo, QString::fromUtf8(c.tipo)) << where;
            EXPECT_EQ(formula, QString::fromUtf8(c.formula)) << where;
            EXPECT_EQ(base, c.base) << where;
            EXPECT_EQ(monInd, QString::fromUtf8(c.monInd)) << where;
            EXPECT_EQ(origen, QString::fromUtf8(c.origen)) << where;
        }
    }
}

}  // namespace
