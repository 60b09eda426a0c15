// unity-build: separate (its file-local names repeat those of a file beside it)
// The matching reports' data: the tranche filter of the detail, what the non-eligible report lists,
// the summary's nominals counted once per holding, the report of tranches 9 and 10, and the refusal
// without a projection at the date.

#include <gtest/gtest.h>

#include "MatchingSupport.h"
#include "circular1512/matching/MatchingReports.h"
#include "circular1512/matching/Tdm_calculo_indices_calce.h"
#include "core/Progress.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/Frm_SeleccionDatos.h"
#include "support/DemoSession.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using namespace circular1512;
using matching_test::kCierre;
using matching_test::kUfEnClp;

class MatchingReports : public ::testing::Test {
  protected:
    void SetUp() override {
        test::startDemoUserSession();
        DM_Variables_Menu().sDriver = u"SQLITE"_s;
        matching_test::insertaProyeccion(env);
        for (const char* folio : {"2001", "2002", "2003", "2004", "2005"}) {
            env.exec(u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Serie,"
                     " Fecha_Emision) VALUES ('CORDILLERA', 'CRF', '%1', 1, 'S-%1', '2020-01-02')"_s.arg(
                         QString::fromLatin1(folio)));
        }
    }
    MatchingReportInputs entradas(std::optional<OpcionesInforme> opciones = OpcionesInforme{}) const {
        MatchingReportInputs in;
        in.clave.sEmpresa = u"CORDILLERA"_s;
        in.clave.sCartera = u"VIDA01"_s;
        in.clave.dFecha_Cierre = kCierre;
        in.clave.sMoneda = u"CLP"_s;
        in.sCarteraTexto = u"VIDA01"_s;
        in.sFechaTexto = u"28/06/2024"_s;
        in.pideOpciones = [opciones] { return opciones; };
        return in;
    }
    // The rows as "field=value" texts of the named fields, one text per row.
    static QStringList filas(const reports::Report& r, const QStringList& campos) {
        QStringList out;
        const core::MemTable& t = r.rows();
        for (int row : t.rows()) {
            QStringList partes;
            for (const QString& c : campos) {
                partes << c + u'=' + t.at(row, c).asString();
            }
            out << partes.join(u' ');
        }
        return out;
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
};

TEST_F(MatchingReports, WithoutAProjectionAtTheDateNothingIsPrinted) {
    env.exec(u"DELETE FROM YQ_RES_PROY_VCTOS"_s);
    for (int item : {ResumenPorInstrumento, DetalleCalce, NoElegibles, InversionesTramos9y10}) {
        env.ui().clear();
        EXPECT_FALSE(informeCalce(item, entradas()).has_value()) << item;
        EXPECT_EQ(env.ui().lastMessage().text, kNoExisteProyeccion) << item;
    }
}

TEST_F(MatchingReports, TheMatchingTableShowsTheStoredTranches) {
    core::NullProgress progress;
    MatchingRunInputs in;
    in.Reg_Parametros.sEmpresa = u"CORDILLERA"_s;
    in.Reg_Parametros.sCartera = u"VIDA01"_s;
    in.Reg_Parametros.dFecha_Cierre = kCierre;
    in.sMoneda = u"CLP"_s;
    ASSERT_EQ(calculaIndicesDeCalce(in, progress).fin, MatchingRunOutcome::Fin::Terminado);
    const auto r = informeCalce(TotalPasivosActivos, entradas());
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->title, u"INDICES DE CALCE CARTERA VIDA01 AL 28/06/2024"_s);
    EXPECT_EQ(r->rows().recordCount(), 10);
    EXPECT_DOUBLE_EQ(r->rows().at(8, u"Activos"_s).asFloat(), 800);
}

TEST_F(MatchingReports, TheSummaryCountsAHoldingsNominalsOnce) {
    const auto r = informeCalce(ResumenPorInstrumento, entradas());
    ASSERT_TRUE(r.has_value());
    // BCU: holding 2001 (two flows in tranche 1) and 2003 (tranches 9 and 10); the non-eligible
    // 2004 is left out. BTU: 10 UF in tranche 2.
    EXPECT_EQ(filas(*r, {u"Instrumento"_s, u"Moneda_Instrum"_s, u"Nominales"_s, u"Tramo_1"_s, u"Tramo_9"_s,
                         u"Tramo_10"_s}),
              (QStringList{u"Instrumento=BCU Moneda_Instrum=CLP Nominales=2000 Tramo_1=300 Tramo_9=800 Tramo_10=300"_s,
                           u"Instrumento=BTU Moneda_Instrum=UF Nominales=1000 Tramo_1=0 Tramo_9=0 Tramo_10=0"_s}));
    EXPECT_NEAR(r->rows().at(1, u"Tramo_2"_s).asFloat(), 10 * kUfEnClp, 1e-6);
}

TEST_F(MatchingReports, TheDetailWithTheTrancheFilterListsOnlyTheChosenTranches) {
    session::replaceProcessValues(session::runProcessKey(), u"INDCAL_TRA"_s, {u"TRAMO09"_s});
    OpcionesInforme o;
    o.bTramos = true;
    const auto r = informeCalce(DetalleCalce, entradas(o));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(filas(*r, {u"Folio_Interno"_s, u"Serie"_s, u"Tramo_9"_s, u"Tramo_10"_s}),
              QStringList{u"Folio_Interno=2003 Serie=S-2003 Tramo_9=800 Tramo_10=0"_s});

    // Cancelled options print nothing.
    EXPECT_FALSE(informeCalce(DetalleCalce, entradas(std::nullopt)).has_value());
}

TEST_F(MatchingReports, TheNonEligibleReportListsWhatMatchingLeavesOut) {
    const auto r = informeCalce(NoElegibles, entradas());
    ASSERT_TRUE(r.has_value());
    // 2001 (eligible, tranche 1 only) is not there; 2003 shows what its matching value leaves out
    // of tranches 9 and 10; 2004 has only non-eligible flows.
    EXPECT_EQ(filas(*r, {u"Elegible"_s, u"Folio_Interno"_s, u"Tramo_2"_s, u"Tramo_9"_s, u"Tramo_10"_s}),
              (QStringList{u"Elegible=T Folio_Interno=2003 Tramo_2=0 Tramo_9=200 Tramo_10=200"_s,
                           u"Elegible=T Folio_Interno=2004 Tramo_2=9999 Tramo_9=0 Tramo_10=0"_s}));
    EXPECT_EQ(r->title, u"INDICES DE CALCE (NO ELEGIBLES) CARTERA VIDA01 AL 28/06/2024"_s);
}

TEST_F(MatchingReports, TranchesNineAndTenListTheBookValueOnceAndNothingWithoutSuchFlows) {
    env.exec(u"INSERT INTO YQ_SUP_1318_B1 (FECHA_PROCESO, EMPRESA, TRANSACCION, FOLIO_INTERNO, ITEM_OMD,"
             " VALOR_PTE_MC_CPA) VALUES ('2024-06-28', 'CORDILLERA', 'CRF', '2003', 1, 950)"_s);
    const auto r = informeCalce(InversionesTramos9y10, entradas());
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(filas(*r, {u"Instrumento"_s, u"Nominales"_s, u"Valor_Contable"_s, u"Tramo_9"_s, u"Tramo_10"_s}),
              QStringList{u"Instrumento=BCU Nominales=1000 Valor_Contable=950 Tramo_9=800 Tramo_10=300"_s});

    env.exec(u"DELETE FROM YQ_RES_PROY_VCTOS WHERE FOLIO_INTERNO = '2003'"_s);
    EXPECT_FALSE(informeCalce(InversionesTramos9y10, entradas()).has_value());
}

}  // namespace
