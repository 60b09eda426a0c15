// The coupon and maturity calculation on the demo company's valuation of 28/06/2024. Expected flows
// come from the demo's development tables (per conversion base, times the item's nominal), read
// independently of the engine.

#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "caches/DM_FuncionesMemory.h"
#include "circular1512/coupons/TFrm_CalculoVctoCupones.h"
#include "circular1512/coupons/Tdm_Calculo_Vctos_Cupones.h"
#include "core/DateTime.h"
#include "core/db/Query.h"
#include "reports/preview/TFrmRPreview.h"
#include "reports/progress/Mensajes_Procesos.h"
#include "reports/progress/TFrmMensajesProcesos.h"
#include "support/ProgressWindows.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "support/Dates.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "support/TestEnv.h"
#include "valuation/DemoBondFlows.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using test::dmy;

const TDateTime kCorte = dmy(28, 6, 2024);

struct Flujo {
    int nro;
    int total;
    TDateTime fecha;
    double valor;
    double nominales;
    QString tipo;
    TDateTime proceso;
};

class CouponCalculation : public ::testing::Test {
  protected:
    void SetUp() override {
        test::startDemoUserSession();
        DM_Variables_Menu().sDriver = u"SQLITE"_s;
    }
    void TearDown() override { test::closeProgressWindows(); }

    void corre(TDateTime corte = kCorte) {
        delete Mensajes_Procesos::FrmMensajesProcesos.data();
        Tdm_Calculo_Vctos_Cupones dm;
        dm.Proyeccion_Cupones(corte, false, false, false, QString(), u"PROYECCION_VENCIMIENTOS"_s, TParametros{});
        fallido = dm.bFallido;
    }

    // The rows of one purchase item (its sale rows when folioVenta is given), by coupon.
    std::vector<Flujo> flujos(const QString& folio, double item, const QString& folioVenta = u"               "_s) {
        core::Query q(env.db());
        q.prepare(u"SELECT NRO_CUPON, TOTAL_CUPONES, FECHA_VENCIMIENTO, VALOR_VENCIMIENTO, NOMINALES, TIPO_VCTO,"
                  " FECHA_PROCESO FROM YQ_RES_VCTO_CUPONES WHERE EMPRESA = 'CORDILLERA' AND FOLIO_INTERNO = :folio"
                  " AND ITEM_OMD = :item AND FOLIO_INTERNO_VTA = :venta ORDER BY NRO_CUPON"_s);
        q.bind(u":folio"_s, folio);
        q.bind(u":item"_s, item);
        q.bind(u":venta"_s, folioVenta);
        q.exec();
        std::vector<Flujo> r;
        while (q.next()) {
            r.push_back({q.asInt(0), q.asInt(1), q.asDate(2), q.asDouble(3), q.asDouble(4), q.asString(5), q.asDate(6)});
        }
        return r;
    }

    int filas() { return env.db().scalar(u"SELECT COUNT(*) FROM YQ_RES_VCTO_CUPONES"_s).toInt(); }

    QStringList errores() {
        QStringList r;
        if (TFrmMensajesProcesos* w = Mensajes_Procesos::FrmMensajesProcesos) {
            for (int i : w->T_Errores.rows()) {
                r << w->T_Errores.at(i, "REGISTRO").asString() + u" | "_s + w->T_Errores.at(i, "DESCRIPCION").asString();
            }
        }
        return r;
    }

    // The coupons of a series still to be paid after the cut-off (one falling due on it is paid).
    static std::vector<demo_bonds::Coupon> porPagar(const demo_bonds::Bond& b, TDateTime corte, int& primero) {
        std::vector<demo_bonds::Coupon> r;
        primero = 0;
        for (size_t k = 0; k < b.coupons.size(); ++k) {
            if (b.coupons[k].paid > corte) {
                if (r.empty()) {
                    primero = static_cast<int>(k) + 1;
                }
                r.push_back(b.coupons[k]);
            }
        }
        return r;
    }

    void esperaFlujos(const std::vector<Flujo>& filas, const demo_bonds::Bond& b, double nominal, const char* caso) {
        int primero = 0;
        const auto cupones = porPagar(b, kCorte, primero);
        ASSERT_EQ(filas.size(), cupones.size()) << caso;
        for (size_t k = 0; k < cupones.size(); ++k) {
            const double esperado = cupones[k].flow * nominal / b.baseConversion;
            EXPECT_EQ(filas[k].nro, primero + static_cast<int>(k)) << caso;
            EXPECT_EQ(filas[k].total, static_cast<int>(b.coupons.size())) << caso;
            EXPECT_EQ(filas[k].fecha, cupones[k].paid) << caso << " coupon " << filas[k].nro;
            EXPECT_NEAR(filas[k].valor, esperado, 1e-6 * std::abs(esperado) + 1e-9) << caso << " coupon " << filas[k].nro;
            EXPECT_DOUBLE_EQ(filas[k].nominales, nominal) << caso;
        }
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    bool fallido = false;
};

TEST_F(CouponCalculation, HeldSeriesFlowsAgreeWithTheirCouponTables) {
    corre();
    EXPECT_FALSE(fallido);
    EXPECT_TRUE(env.ui().contains(u"Proyección de Vencimientos Finalizado"_s));
    struct Caso {
        const char* folio;
        const char* emisor;
        const char* instrumento;
        const char* serie;
        double nominal;  // the purchase item's own nominal: sales become rows of their own
    } casos[] = {{"1001", "BCENTRAL", "BCU", "BCU0300130", 10000},
                 {"8501", "BESTADO", "BB", "D", 200000000},
                 {"8502", "CMPC", "BE", "H", 5000}};
    for (const Caso& c : casos) {
        const demo_bonds::Bond b = demo_bonds::readBond(env.db(), QString::fromLatin1(c.emisor),
                                                        QString::fromLatin1(c.instrumento),
                                                        QString::fromLatin1(c.serie), kCorte);
        const auto filasCaso = flujos(QString::fromLatin1(c.folio), 1);
        esperaFlujos(filasCaso, b, c.nominal, c.folio);
        for (const Flujo& f : filasCaso) {
            EXPECT_EQ(f.tipo, u"F"_s) << c.folio;
            EXPECT_EQ(f.proceso, kCorte) << c.folio;
        }
    }
    // Another company's holding is not the user's.
    EXPECT_TRUE(flujos(u"2001"_s, 1).empty());

    // The same date again finds every item stored and writes nothing.
    const int primera = filas();
    ASSERT_GT(primera, 0);
    corre();
    EXPECT_FALSE(fallido);
    EXPECT_EQ(filas(), primera);
}

// A sale of part of a held purchase: rows of its own under the purchase's keys, negative, so that
// the purchase's rows sum per coupon to the flows of what is left.
TEST_F(CouponCalculation, ASaleAddsNegativeRowsUnderThePurchase) {
    env.exec(u"INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte,"
             " Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago, Tipo_De_Pago)"
             " VALUES ('CORDILLERA', 'VRF', '1201', '2024-06-20', 'VIDA01', 'BESTADO', 'CLP', 'P-1201', '2024-06-20', 'PH');"
             "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico,"
             " Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, Valor_Nominal,"
             " Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Empresa_Rel, Transaccion_Rel, Folio_Interno_Rel, Item_Omd_Rel)"
             " VALUES ('CORDILLERA', 'VRF', '1201', 1, 'VIDA01', 'BCU0300130', 'S', 'BCENTRAL', 'BCU', 'BCU0300130', 'UF',"
             " '2020-01-01', '2030-01-01', 2500, 2.4, 3.0, 'F', 'CORDILLERA', 'CRF', '1001', 1)"_s);
    corre();
    EXPECT_FALSE(fallido);
    const demo_bonds::Bond b = demo_bonds::readBond(env.db(), u"BCENTRAL"_s, u"BCU"_s, u"BCU0300130"_s, kCorte);
    const auto compra = flujos(u"1001"_s, 1);
    const auto venta = flujos(u"1001"_s, 1, u"1201"_s);
    esperaFlujos(venta, b, -2500, "sale");
    ASSERT_EQ(compra.size(), venta.size());
    int primero = 0;
    const auto cupones = porPagar(b, kCorte, primero);
    for (size_t k = 0; k < compra.size(); ++k) {
        const double queda = cupones[k].flow * (10000 - 2500) / b.baseConversion;
        EXPECT_NEAR(compra[k].valor + venta[k].valor, queda, 1e-6 * queda) << "coupon " << compra[k].nro;
    }
    EXPECT_EQ(env.db().scalar(u"SELECT COUNT(*) FROM YQ_RES_VCTO_CUPONES WHERE TRANSACCION_VTA = 'VRF'"
                              " AND ITEM_OMD_VTA = 1 AND FECHA_OPERACION = '2024-06-20'"_s)
                  .toInt(),
              static_cast<int>(venta.size()));
}

// Stored variable flows of another date are calculated again at the new one; fixed flows stay as
// first calculated, whatever their date.
TEST_F(CouponCalculation, VariableFlowsOfAnotherDateAreRecalculatedFixedOnesKept) {
    corre();
    const int antes = filas();
    env.exec(u"UPDATE YQ_RES_VCTO_CUPONES SET TIPO_VCTO = 'V', FECHA_PROCESO = '2024-05-31', VALOR_VENCIMIENTO = -1"
             " WHERE FOLIO_INTERNO = '8502';"
             "UPDATE YQ_RES_VCTO_CUPONES SET FECHA_PROCESO = '2024-05-31', VALOR_VENCIMIENTO = -1"
             " WHERE FOLIO_INTERNO = '8501'"_s);
    corre();
    EXPECT_FALSE(fallido);
    EXPECT_EQ(filas(), antes);
    for (const Flujo& f : flujos(u"8502"_s, 1)) {
        EXPECT_EQ(f.proceso, kCorte);
        EXPECT_GT(f.valor, 0);
    }
    for (const Flujo& f : flujos(u"8501"_s, 1)) {
        EXPECT_EQ(f.proceso, dmy(31, 5, 2024));
        EXPECT_EQ(f.valor, -1);
    }
}

// A fixing corrected between two runs of the session counts when the floating bond's flows are
// calculated again: its current coupon takes the TAB 30 of 28 May as corrected from 5.90 % to 6.50 %,
// as a session that had read nothing before does.
TEST_F(CouponCalculation, ARecalculationTakesAFixingAsCorrectedSinceTheLastRun) {
    DM_Global_Var().dfecha_hora = dmy(1, 7, 2024) + 0.5;  // the fixings up to the cut-off are published
    env.exec(u"INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda)"
             " VALUES ('TAB30', 'BC', 'TAB30', '2024-05-28', 5.90);"
             // The coupons not yet fixed carry the rate of the coupon before.
             "INSERT INTO YQ_FIN_MET_SINTREF (Cod_Formula, Fecha_Desde, Metodo_Sin_T_Ref)"
             " VALUES ('PARFIJA', '2020-01-01', 'ULTIMOVCTO')"_s);
    // The variable flows stored at another date are calculated again.
    const auto recalcula = [&] {
        env.exec(u"UPDATE YQ_RES_VCTO_CUPONES SET FECHA_PROCESO = '2024-05-31' WHERE FOLIO_INTERNO = '8503'"_s);
        corre();
        return flujos(u"8503"_s, 1);
    };
    corre();
    const auto antes = flujos(u"8503"_s, 1);
    ASSERT_FALSE(antes.empty()) << errores().join(u'\n').toStdString();
    EXPECT_EQ(antes[0].tipo, u"V"_s);
    env.exec(u"UPDATE YQ_SYS_VAL_CAMBIO SET Valor_Moneda = 6.50 WHERE Cod_Moneda = 'TAB30' AND Fecha_Paridad = '2024-05-28'"_s);
    const auto despues = recalcula();
    DM_FuncionesMemory().clearAll();
    const auto fresca = recalcula();
    ASSERT_EQ(despues.size(), antes.size());
    ASSERT_EQ(fresca.size(), antes.size());
    EXPECT_EQ(despues[0].proceso, kCorte);
    EXPECT_GT(despues[0].valor, antes[0].valor);
    for (size_t k = 0; k < antes.size(); ++k) {
        EXPECT_DOUBLE_EQ(despues[k].valor, fresca[k].valor) << "coupon " << antes[k].nro;
    }
}

// Items that cannot be developed are listed with their reason and write nothing; the others go on.
TEST_F(CouponCalculation, AnItemThatCannotBeDevelopedIsListedAndSkipped) {
    env.exec(u"UPDATE YQ_RES_MERCADO SET FECHA_VCTO = NULL WHERE FOLIO_INTERNO = '8502';"
             "UPDATE YQ_FIN_NEM_RFIJA SET EMISION_IMPLICITA = 'N' WHERE CODIGO_NEMOTECNICO = 'BCMPC-H';"
             "UPDATE YQ_SYS_EQUIVALEN SET CODIGO_SISTEMA = 'BBX' WHERE CODIGO_PROCESO = 'SVS-1835'"
             " AND CODIGO_OBJETO = 'INSTRUM' AND CODIGO_SISTEMA = 'BB'"_s);
    corre();
    EXPECT_FALSE(fallido);
    const QStringList lista = errores();
    for (const QString& esperado : {u"(8502-1) | Error en definición fecha de vencimiento"_s,
                                    u"(8501-1) | No existe Equivalencia(SVS-1835) Para Instrumento :BB"_s}) {
        EXPECT_TRUE(std::any_of(lista.begin(), lista.end(), [&](const QString& e) { return e.contains(esperado); }))
            << esperado.toStdString() << "\n" << lista.join(u'\n').toStdString();
    }
    EXPECT_TRUE(flujos(u"8502"_s, 1).empty());
    EXPECT_TRUE(flujos(u"8501"_s, 1).empty());
    EXPECT_FALSE(flujos(u"1001"_s, 1).empty());
}

TEST_F(CouponCalculation, AUserWithoutCountryProcessesNothing) {
    DM_Variables_Menu().sCodigo_Div_Geo_Usuario.clear();
    corre();
    EXPECT_EQ(filas(), 0);
    EXPECT_TRUE(env.ui().contains(u"Proyección de Vencimientos Abortado"_s));
    EXPECT_TRUE(errores().join(u'\n').contains(u"Error en definición de pais del usuario"_s));
}

TEST_F(CouponCalculation, ACancelBeforeTheLoopProcessesNoItem) {
    QTimer::singleShot(0, [] {
        if (Mensajes_Procesos::FrmMensajesProcesos) {
            Mensajes_Procesos::FrmMensajesProcesos->bCancelar = true;
        }
    });
    Tdm_Calculo_Vctos_Cupones dm;
    dm.Proyeccion_Cupones(kCorte, false, false, false, QString(), u"PROYECCION_VENCIMIENTOS"_s, TParametros{});
    EXPECT_FALSE(dm.bFallido);
    EXPECT_EQ(filas(), 0);
    EXPECT_TRUE(env.ui().contains(u"Proyección de Vencimientos Abortado"_s));
}

// ---- The window ---------------------------------------------------------------------------------

class CouponCalculationForm : public CouponCalculation {
  protected:
    // Runs the window's button; the registers of the error preview, when one opens.
    QStringList pulsa(TFrm_CalculoVctoCupones& form, const QString& fecha) {
        QStringList registros;
        session::DialogScript script;
        script.then([&](QDialog& d) {
            auto& preview = static_cast<TFrmRPreview&>(d);
            const auto& rows = preview.report()->rows();
            for (int i = 0; i < rows.recordCount(); ++i) {
                registros << rows.at(i, "REGISTRO").asString();
            }
            preview.close();
        });
        session::reg::fill(form, u"edFecha_Proceso"_s, fecha);
        session::reg::click(form, u"BTN_Proceso"_s);
        return registros;
    }
};

TEST_F(CouponCalculationForm, ADateThatDoesNotParseStartsNoRun) {
    TFrm_CalculoVctoCupones form;
    form.show();
    for (const QString& fecha : {u"31/02/2024"_s, u"ab/06/2024"_s, u""_s}) {
        env.ui().clear();
        pulsa(form, fecha);
        EXPECT_TRUE(env.ui().contains(u"Fecha no valida"_s)) << fecha.toStdString();
        EXPECT_FALSE(form.Btn_Errores->isEnabled());
        EXPECT_TRUE(form.BTN_Proceso->isEnabled());
    }
    EXPECT_EQ(filas(), 0);
    EXPECT_TRUE(Mensajes_Procesos::FrmMensajesProcesos.isNull());
}

// Every run's errors are kept and printed together: the second run lists the first one's too.
TEST_F(CouponCalculationForm, TheErrorReportKeepsTheErrorsOfEveryRun) {
    TFrm_CalculoVctoCupones form;
    form.show();
    const QStringList primera = pulsa(form, u"28/06/2024"_s);
    ASSERT_FALSE(primera.isEmpty());
    EXPECT_TRUE(form.Btn_Errores->isEnabled());
    env.exec(u"DELETE FROM YQ_RES_VCTO_CUPONES"_s);
    const QStringList segunda = pulsa(form, u"28/06/2024"_s);
    EXPECT_EQ(segunda.size(), 2 * primera.size());
    EXPECT_GT(filas(), 0);
}

// The database fails under a run: it fails with one error box, says nothing of an end, and the
// table keeps what it held, the variable flows the run would delete included.
class CouponCalculationFaults : public CouponCalculationForm, public ::testing::WithParamInterface<test::Fault> {};

TEST_P(CouponCalculationFaults, FailTheRunAndKeepTheTable) {
    const test::Fault& fault = GetParam();
    corre();
    env.exec(u"UPDATE YQ_RES_VCTO_CUPONES SET TIPO_VCTO = 'V', FECHA_PROCESO = '2024-05-31' WHERE FOLIO_INTERNO = '8502';"
             "DELETE FROM YQ_RES_VCTO_CUPONES WHERE FOLIO_INTERNO = '1001'"_s);
    const test::TableSnapshot antes(env, {u"YQ_RES_VCTO_CUPONES"_s});
    env.ui().clear();
    test::inject(env, fault);

    TFrm_CalculoVctoCupones form;
    form.show();
    const QStringList registros = pulsa(form, u"28/06/2024"_s);
    EXPECT_EQ(test::databaseErrorBoxes(env), 1);
    EXPECT_TRUE(env.ui().contains(fault.shownText()));
    EXPECT_FALSE(env.ui().contains(u"Finalizado"_s));
    EXPECT_FALSE(env.ui().contains(u"Abortado"_s));
    EXPECT_EQ(test::runEndShown(), u"Proceso Fallido"_s);
    EXPECT_TRUE(test::TableSnapshot(env, {u"YQ_RES_VCTO_CUPONES"_s}) == antes);
    EXPECT_FALSE(env.db().InTransaction());
    EXPECT_FALSE(registros.isEmpty());
    // The failure belongs to no holding: its row names none, nor the statement in its place.
    EXPECT_TRUE(registros.contains(QString()));
    for (const QString& registro : registros)
        EXPECT_FALSE(registro.contains(u"YQ_"_s)) << registro.toStdString();
    EXPECT_TRUE(form.BTN_Proceso->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CouponCalculationFaults,
    ::testing::Values(test::Fault::raise(u"YQ_RES_VCTO_CUPONES"_s, 3),               // a flow row mid-run
                      test::Fault::raise(u"YQ_RES_VCTO_CUPONES"_s, 1, u"DELETE"_s),  // the variable flows' deletion
                      test::Fault::failCommit(u"YQ_RES_VCTO_CUPONES"_s),             // the run's commit
                      test::Fault::renameColumn(u"YQ_TEMP_CUPONES_FIRST"_s, u"NEMOTECNICO"_s)));  // the selection

}  // namespace
