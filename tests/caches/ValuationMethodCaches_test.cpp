// The valuation-method cache: loaded on first use, read again by its loader and by the bulk load
// of a valuation run.

#include <gtest/gtest.h>

#include <QString>

#include "caches/DM_FuncionesMemory.h"
#include "core/DateTime.h"
#include "records/ValuationRecords.h"
#include "support/TestEnv.h"

namespace {

using namespace Qt::Literals::StringLiterals;

class ValuationMethodCache : public ::testing::Test {
  protected:
    // The Central Bank bond of the demo's life reserves, valued by the market process.
    QString methodOf() {
        TRegistro_Valoriza_In in;
        in.Proceso_Valuacion = u"MERCADO"_s;
        in.Transaccion = u"CRF"_s;
        in.Cartera = u"VIDA01"_s;
        in.sEmisor = u"BCENTRAL"_s;
        in.sInstrumento = u"BCU"_s;
        in.sSerie = u"BCU0300130"_s;
        in.sUnidadMonetaria = u"UF"_s;
        in.dFechaCalculo = day;
        QString tipo, formula, monInd, origen, tasaBase, codigoFormula;
        double base = 0;
        bool found = false;
        m.Busca_Valuacion_Mem(in, tipo, formula, base, monInd, origen, tasaBase, codigoFormula, found);
        return found ? tipo : u"-"_s;
    }
    // A rule for the bond itself, more specific than the demo's rule for the whole portfolio.
    void addBondRule() {
        env.exec(
            u"INSERT INTO YQ_FIN_MET_VALUAC (Proceso, Cartera, Serie, Instrumento, Emisor, Moneda_Instrum, "
            "Fecha_Desde, TIPO_VALUAC) VALUES ('MERCADO', 'VIDA01', 'BCU0300130', 'BCU', 'BCENTRAL', 'UF', "
            "'2024-01-01', 'VALCPA')"_s);
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    TDM_FuncionesMemory& m = DM_FuncionesMemory();
    const TDateTime day = core::EncodeDate(2024, 6, 28);
};

TEST_F(ValuationMethodCache, TheLookUpLoadsOnceAndTheLoaderReadsAgain) {
    EXPECT_EQ(methodOf(), u"TIRK (C)"_s);
    addBondRule();
    EXPECT_EQ(methodOf(), u"TIRK (C)"_s);  // the rules loaded on first use
    m.Carga_Metodos_Valuacion_Mem();
    EXPECT_EQ(methodOf(), u"VALCPA"_s);
}

TEST_F(ValuationMethodCache, TheBulkLoadReadsTheRulesAgain) {
    EXPECT_EQ(methodOf(), u"TIRK (C)"_s);
    addBondRule();
    m.Carga_Valores_Memoria_Libros_Contables(day - 31, day, day, false, false, false, QString(), QString());
    EXPECT_EQ(methodOf(), u"VALCPA"_s);
}

}  // namespace
