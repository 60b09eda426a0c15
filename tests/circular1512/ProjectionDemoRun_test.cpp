// unity-build: separate (its file-local names repeat those of a file beside it)
// The projection run from its window on the demo company, positions rebuilt from the operations:
// the demo bond's future flows for the nominal left after a re-allocation and a repo, holdings that fail
// listed in the error preview, and a second run that replaces the first. Expected flows come from
// the demo's development tables, read independently of the engine.

#include <gtest/gtest.h>

#include <algorithm>

#include <QDialog>

#include "circular1512/Tdm_Proyeccion_Vctos.h"
#include "circular1512/forms/TFrmGenProyVctos.h"
#include "core/DateTime.h"
#include "core/db/Query.h"
#include "reports/preview/TFrmRPreview.h"
#include "reports/progress/Mensajes_Procesos.h"
#include "reports/progress/TFrmMensajesProcesos.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "session/startup/RunId.h"
#include "support/FormDriver.h"
#include "support/Dates.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/ProgressWindows.h"
#include "support/TestEnv.h"
#include "valuation/DemoBondFlows.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using test::dmy;

const TDateTime kCorte = dmy(28, 6, 2024);

class ProjectionDemoRun : public ::testing::Test {
  protected:
    void SetUp() override {
        test::startDemoUserSession();
        DM_Variables_Menu().sDriver = u"SQLITE"_s;
        // 500 of purchase 1001/1 (10,000 BCU, 4,000 of them re-allocated to item 2 on 27/06) sold
        // under a repurchase agreement that matures after the cut-off.
        env.exec(u"INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('VTP', 'PACTO')"_s);
        env.exec(u"INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte,"
                 " Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago, Fecha_Vcto_Pacto, Tipo_De_Pago)"
                 " VALUES ('CORDILLERA', 'VTP', '1102', '2024-06-10', 'VIDA01', 'BESTADO', 'CLP', 'P-1102',"
                 " '2024-06-10', '2024-07-31', 'PH')"_s);
        env.exec(u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera,"
                 " Valor_Nominal, Empresa_Rel, Transaccion_Rel, Folio_Interno_Rel, Item_Omd_Rel)"
                 " VALUES ('CORDILLERA', 'VTP', '1102', 1, 'VIDA01', 500, 'CORDILLERA', 'CRF', '1001', 1)"_s);
        // A unique instrument the supervisor's equivalences do not know.
        env.exec(u"INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Nom_Instrumento, Tipo_Instrumento, SI_NO_DESCRIPTOR)"
                 " VALUES ('XX', 'Sin equivalencia', 'U', 'N')"_s);
        env.exec(u"INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte,"
                 " Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago, Fecha_Vcto_Pacto, Tipo_De_Pago)"
                 " VALUES ('CORDILLERA', 'CRF', '1105', '2024-05-02', 'VIDA01', 'BESTADO', 'CLP', 'P-1105',"
                 " '2024-05-02', NULL, 'PH')"_s);
        env.exec(u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico,"
                 " Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento,"
                 " Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC)"
                 " VALUES ('CORDILLERA', 'CRF', '1105', 1, 'VIDA01', 'XX-1105', 'U', 'BESTADO', 'XX', ' ', 'UF',"
                 " '2024-05-02', '2025-05-02', 1000, 4, 4, 'F', 37000000)"_s);
    }
    void TearDown() override { delete Mensajes_Procesos::FrmMensajesProcesos.data(); }

    // Runs the window at the cut-off; the registers of the error preview, if one opens.
    QStringList corre() {
        auto form = std::make_unique<TFrmGenProyVctos>();
        form->show();
        QStringList registros;
        session::DialogScript script;
        script.then([&](QDialog& d) {
            auto& preview = static_cast<TFrmRPreview&>(d);
            const auto& rows = preview.report()->rows();
            for (int i = 0; i < rows.recordCount(); ++i) {
                registros << rows.at(i, "REGISTRO").asString() + u" | "_s + rows.at(i, "DESCRIPCION").asString();
            }
            preview.close();
        });
        session::reg::fill(*form, u"edFecha_Proceso"_s, u"28/06/2024"_s);
        session::reg::click(*form, u"BTN_Proceso"_s);
        return registros;
    }

    struct Flujo {
        TDateTime fecha;
        double valor;
    };
    std::vector<Flujo> flujos(const char* folio, double item, double& nominales) {
        core::Query q(env.db());
        q.prepare(u"SELECT FECHA_VENCIMIENTO, VALOR_VENCIMIENTO, NOMINALES FROM YQ_RES_PROY_VCTOS"
                  " WHERE EMPRESA = 'CORDILLERA' AND FECHA_PROCESO = :corte AND FOLIO_INTERNO = :folio"
                  " AND ITEM_OMD = :item ORDER BY NRO_CUPON"_s);
        q.bindDate(u":corte"_s, kCorte);
        q.bind(u":folio"_s, QString::fromLatin1(folio));
        q.bind(u":item"_s, item);
        q.exec();
        std::vector<Flujo> r;
        while (q.next()) {
            r.push_back({q.asDate(0), q.asDouble(1)});
            nominales = q.asDouble(2);
        }
        return r;
    }

    int filas() { return env.db().scalar(u"SELECT COUNT(*) FROM YQ_RES_PROY_VCTOS"_s).toInt(); }
    // The valuation's committed position of 1001/1 at the cut-off, 6,050 UF, alone in the day's
    // valuation rows, and no additional currency: the parameters of an adjusted-flow run over it.
    TParametros oneUfHoldingOnly() {
        env.exec(u"DELETE FROM YQ_RES_MERCADO WHERE Empresa = 'CORDILLERA' AND Fecha_Cierre = '2024-06-28'"_s);
        env.exec(u"DELETE FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = 'CIR-188' AND Parametro = 'MON_ADIC'"_s);
        env.exec(u"INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd,"
                 " Valor_Nominal, Nemotecnico, Instrumento, Fecha_Emision, Fecha_Vcto, Comprometido, Valor_Pte_UM_Mdo)"
                 " VALUES ('2024-06-28', 'CORDILLERA', 'VIDA01', 'CRF', '1001', 1, 6000, 'BCU0300130', 'BCU', '2020-01-01',"
                 " '2030-01-01', 'T', 6050)"_s);
        TParametros p;
        p.sEmpresa = u"CORDILLERA"_s;
        p.sTipo_de_Proceso = u"A"_s;
        return p;
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
};

TEST_F(ProjectionDemoRun, TheWindowRewritesTheCompanysFlowsForTheNominalLeft) {
    const QStringList errores = corre();
    // The holdings that cannot be developed are listed, each with its reason: the instrument without
    // equivalence added here, and what the demo itself lacks (the forward's equivalence, a floating
    // bond's TAB30 fixing of May, the recognition bond's descriptor).
    const QStringList esperados{
        u"(8503-1) | No se encontro Valor para TAB30. Con Fecha :28/05/2024"_s,
        u"(1103-1) | No existe Equivalencia(SVS-1835) Para Instrumento :FW-USDCLP"_s,
        u"(1105-1) | No existe Equivalencia(SVS-1835) Para Instrumento :XX"_s,
        u"(8507-1) | No existe descriptor para: IPS - BR - BR"_s,
    };
    ASSERT_EQ(errores.size(), esperados.size()) << errores.join(u'\n').toStdString();
    for (const QString& e : esperados) {
        EXPECT_TRUE(std::any_of(errores.begin(), errores.end(), [&](const QString& r) { return r.contains(e); }))
            << e.toStdString() << "\n" << errores.join(u'\n').toStdString();
    }

    const demo_bonds::Bond bcu = demo_bonds::readBond(env.db(), u"BCENTRAL"_s, u"BCU"_s, u"BCU0300130"_s, kCorte);
    struct Caso {
        const char* folio;
        double item;
        double nominal;  // held after the re-allocation, less what the repo commits
    } casos[] = {{"1001", 1, 10000 - 4000 - 500}, {"1001", 2, 4000}};
    for (const Caso& c : casos) {
        double nominales = 0;
        const auto filasCaso = flujos(c.folio, c.item, nominales);
        std::vector<demo_bonds::Coupon> esperados;
        for (const auto& cupon : bcu.coupons) {
            if (cupon.paid > kCorte) {
                esperados.push_back(cupon);
            }
        }
        ASSERT_EQ(filasCaso.size(), esperados.size()) << c.folio << "-" << c.item;
        EXPECT_DOUBLE_EQ(nominales, c.nominal) << c.folio << "-" << c.item;
        double suma = 0, sumaEsperada = 0;
        for (size_t i = 0; i < esperados.size(); ++i) {
            EXPECT_EQ(filasCaso[i].fecha, esperados[i].paid) << c.folio << " flow " << i;
            suma += filasCaso[i].valor;
            sumaEsperada += esperados[i].flow * c.nominal / 100;  // the BCU's conversion base
        }
        EXPECT_NEAR(suma, sumaEsperada, 1e-6 * sumaEsperada) << c.folio << "-" << c.item;
    }
    // Another company's holding is not the user's; the matured, the annulled and the failing ones
    // write nothing.
    for (const char* folio : {"2001", "1003", "1004", "1105"}) {
        double nominales = 0;
        EXPECT_TRUE(flujos(folio, 1, nominales).empty()) << folio;
    }

    // A second run clears the company's rows of the date first, a row no longer held included.
    const int primera = filas();
    env.exec(u"UPDATE YQ_RES_PROY_VCTOS SET FOLIO_INTERNO = '9999' WHERE FOLIO_INTERNO = '1001' AND ITEM_OMD = 2"_s);
    delete Mensajes_Procesos::FrmMensajesProcesos.data();
    EXPECT_EQ(corre().size(), esperados.size());
    EXPECT_EQ(filas(), primera);
    EXPECT_EQ(env.db().scalar(u"SELECT COUNT(*) FROM YQ_RES_PROY_VCTOS WHERE FOLIO_INTERNO = '9999'"_s).toInt(), 0);
}

// The database fails under a second run: the run fails with one error box and a row in its error
// list, says nothing of an end, and the first run's rows stay as they were (a row it would delete
// included).
class ProjectionDemoRunFaults : public ProjectionDemoRun, public ::testing::WithParamInterface<test::Fault> {};

TEST_P(ProjectionDemoRunFaults, FailTheRunAndKeepTheEarlierResults) {
    const test::Fault& fault = GetParam();
    corre();
    ASSERT_GT(filas(), 2);
    env.exec(u"UPDATE YQ_RES_PROY_VCTOS SET FOLIO_INTERNO = '9999' WHERE FOLIO_INTERNO = '1001' AND ITEM_OMD = 2"_s);
    const test::TableSnapshot antes(env, {u"YQ_RES_PROY_VCTOS"_s});
    delete Mensajes_Procesos::FrmMensajesProcesos.data();
    env.ui().clear();
    test::inject(env, fault);

    const QStringList errores = corre();
    EXPECT_EQ(test::databaseErrorBoxes(env), 1);
    EXPECT_TRUE(env.ui().contains(fault.shownText()));
    EXPECT_FALSE(env.ui().contains(u"Finalizado"_s));
    EXPECT_FALSE(env.ui().contains(u"Abortado"_s));
    EXPECT_EQ(test::runEndShown(), u"Proceso Fallido"_s);
    EXPECT_TRUE(test::TableSnapshot(env, {u"YQ_RES_PROY_VCTOS"_s}) == antes);
    EXPECT_FALSE(env.db().InTransaction());
    EXPECT_FALSE(errores.isEmpty());
    // A failure that belongs to no holding names none, nor the statement in its place.
    for (const QString& e : errores)
        EXPECT_FALSE(e.section(u" | "_s, 0, 0).contains(u"YQ_"_s)) << e.toStdString();
    EXPECT_EQ(env.db().scalar(u"SELECT COUNT(*) FROM YQ_TEMP_PROYVCTO_SUPER2"_s).toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ProjectionDemoRunFaults,
    ::testing::Values(test::Fault::raise(u"YQ_RES_PROY_VCTOS"_s, 2),               // a flow row mid-run
                      test::Fault::raise(u"YQ_RES_PROY_VCTOS"_s, 1, u"DELETE"_s),  // the earlier results' deletion
                      test::Fault::failCommit(u"YQ_RES_PROY_VCTOS"_s),             // the run's commit
                      test::Fault::raise(u"YQ_TEMP_PROYVCTO_SUPER2"_s, 1, u"DELETE"_s),  // the end's clean-up
                      test::Fault::renameColumn(u"YQ_TEMP_PROYVCTO_SUPER2"_s, u"Nemotecnico"_s)));  // the selection

// An instrument selection deletes what it selects: the earlier rows of a chosen instrument whose
// supervisor's code is "MH" are replaced, not left in the way of the new ones; the instruments not
// chosen keep theirs.
TEST_F(ProjectionDemoRun, AnInstrumentSelectionDeletesTheInstrumentsItSelects) {
    env.exec(u"UPDATE YQ_SYS_EQUIVALEN SET Codigo_Equiv = 'MH' WHERE Codigo_Proceso = 'SVS-1835'"
             " AND Codigo_Objeto = 'INSTRUM' AND Codigo_Sistema = 'BCU'"_s);
    // An earlier flow with the key the run writes again, and another instrument's flow.
    const struct {
        const char* folio;
        const char* instrumento;
    } anteriores[] = {{"1001", "BCU"}, {"7777", "BB"}};
    for (const auto& f : anteriores) {
        env.exec(u"INSERT INTO YQ_RES_PROY_VCTOS (EMPRESA, CARTERA, TRANSACCION, EMISOR, FOLIO_INTERNO, ITEM_OMD,"
                 " NRO_CUPON, FECHA_PROCESO, INSTRUMENTO, VALOR_VENCIMIENTO) VALUES ('CORDILLERA', 'VIDA01', 'CRF',"
                 " 'BCENTRAL', '%1', 1, 1, '2024-06-28', '%2', -1)"_s.arg(QString::fromLatin1(f.folio), QString::fromLatin1(f.instrumento)));
    }
    env.exec(u"INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('%1', 'STK_INST', 'BCU')"_s.arg(
        session::RunId()));
    TParametros p;
    p.sEmpresa = u"CORDILLERA"_s;
    p.sTipo_de_Proceso = u"A"_s;
    p.bRecalcula_Posicion = true;
    p.bInstrumentos = true;
    Tdm_Proyeccion_Vctos dm;
    dm.Proyeccion_Vencimientos(kCorte, false, false, false, QString(), u"PROYECCION_VENCIMIENTOS"_s, p);
    EXPECT_FALSE(dm.bFallido);
    EXPECT_EQ(test::databaseErrorBoxes(env), 0);
    EXPECT_EQ(env.db().scalar(u"SELECT COUNT(*) FROM YQ_RES_PROY_VCTOS WHERE INSTRUMENTO = 'BCU' AND VALOR_VENCIMIENTO = -1"_s).toInt(), 0);
    EXPECT_EQ(env.db().scalar(u"SELECT COUNT(*) FROM YQ_RES_PROY_VCTOS WHERE INSTRUMENTO = 'BB' AND VALOR_VENCIMIENTO = -1"_s).toInt(), 1);
}

TEST_F(ProjectionDemoRun, AnAdjustedFlowRunWritesProcessFlowsAndNoProjectionRow) {
    // The valuation's committed position of 1001/1 at the cut-off, in UF: outside the adequacy
    // test's process currency (CLP), so it gives the single value row of the holding. It replaces the
    // demo closing's valuation rows of the day. The demo's adequacy test also develops UF flows: this
    // run has no additional currency.
    const TParametros p = oneUfHoldingOnly();
    Tdm_Proyeccion_Vctos dm;
    dm.Proyeccion_Vencimientos(kCorte, false, true, true, u"TSA01"_s, u"FLUJOS_AJUSTADOS"_s, p);
    EXPECT_EQ(filas(), 0);
    core::Query q(env.db());
    q.exec(u"SELECT PROCESO, FOLIO_INTERNO, ITEM_OMD, NRO_CUPON, FLUJO_AJUSTADO FROM YQ_RES_FLUJOS_PROCDET"_s);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.asString(0), u"TSA01"_s);
    EXPECT_EQ(q.asString(1), u"1001"_s);
    EXPECT_EQ(q.asDouble(2), 1);
    EXPECT_EQ(q.asInt(3), 0);                // the value row
    // The holding's market value stands for its flows, in pesos at the demo's UF of the cut-off.
    EXPECT_NEAR(q.asDouble(4), 6050 * 37564.36, 0.5);
    EXPECT_FALSE(q.next());
}

// A UF corrected between two runs of the session counts in the second: the holding's 6,050 UF at
// 40,000 are 242,000,000 pesos.
TEST_F(ProjectionDemoRun, ARerunTakesTheUfAsCorrectedSinceTheLastRun) {
    const TParametros p = oneUfHoldingOnly();
    const auto flujo = [&] {
        Tdm_Proyeccion_Vctos dm;
        dm.Proyeccion_Vencimientos(kCorte, false, true, true, u"TSA01"_s, u"FLUJOS_AJUSTADOS"_s, p);
        return env.db().scalar(u"SELECT FLUJO_AJUSTADO FROM YQ_RES_FLUJOS_PROCDET WHERE FOLIO_INTERNO = '1001'"_s).toDouble();
    };
    ASSERT_NEAR(flujo(), 6050 * 37564.36, 0.5);
    env.exec(u"UPDATE YQ_SYS_VAL_CAMBIO SET Valor_Moneda = 40000"
             " WHERE Cod_Moneda = 'UF' AND Fecha_Paridad = '2024-06-28'"_s);
    EXPECT_NEAR(flujo(), 242000000, 0.5);
}

}  // namespace
