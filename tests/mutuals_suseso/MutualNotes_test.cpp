// Notes 8 and 9 of the mutual over a small valuation of the tests' own portfolio: the summary per
// instrument name at both dates, the detail lines with their weighted rates and days, the matured
// items not yet paid, and the windows' checks and remembered dates.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <map>

#include "core/db/Query.h"
#include "mutuals_suseso/MutualNotes.h"
#include "mutuals_suseso/TFrmNotasMutual.h"
#include "session/DM_Comun.h"
#include "session/dialogs/ModalDialog.h"
#include "support/DemoSession.h"
#include "support/FormDriver.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using mutuals_suseso::NotaMutual;

namespace {

const TDateTime kCierreNota = core::EncodeDate(2024, 6, 28);
const TDateTime kAnteriorNota = core::EncodeDate(2023, 12, 29);
const QString kCarteraNota = u"MUTN"_s;

struct Valorizacion {
    TDateTime fecha;
    const char* folio;
    const char* instrumento;
    const char* moneda;
    double tasaCpa, tasaMdo, plazo, plazoNoCorr, capC, capN, intC, intN, cpaC, cpaN, cpaT, mdoC, mdoN;
};

void insertValuation(test::TestEnv& env, const Valorizacion& v) {
    core::Query q(env.db());
    q.prepare(
        u"INSERT INTO YQ_RES_VALORIZA_CORRIENTE (FECHA_CIERRE, EMPRESA, CARTERA, TRANSACCION, FOLIO_INTERNO,"
        " ITEM_OMD, INSTRUMENTO, MONEDA, TASA_CPA, TASA_MDO, PLAZO_AL_VCTO, PLAZO_AL_VCTO_NOCORR,"
        " CAPITAL_RESIDUAL_CORR, CAPITAL_RESIDUAL_NOCORR, INTERES_DEVENGADO_CORR, INTERES_DEVENGADO_NOCORR,"
        " VALOR_PTE_CPA_ACT_CORR, VALOR_PTE_CPA_ACT_NOCORR, VALOR_PTE_CPA_TOTAL, VALOR_PTE_MDO_ACT_CORR,"
        " VALOR_PTE_MDO_ACT_NOCORR) VALUES (:f, 'CORDILLERA', :c, 'CRF', :folio, 1, :i, :m, :v0, :v1, :v2,"
        " :v3, :v4, :v5, :v6, :v7, :v8, :v9, :v10, :v11, :v12)"_s);
    q.bindDate(u":f"_s, v.fecha);
    q.bind(u":c"_s, kCarteraNota);
    q.bind(u":folio"_s, v.folio);
    q.bind(u":i"_s, v.instrumento);
    q.bind(u":m"_s, v.moneda);
    const double valores[] = {v.tasaCpa, v.tasaMdo, v.plazo, v.plazoNoCorr, v.capC, v.capN, v.intC,
                              v.intN,    v.cpaC,    v.cpaN,  v.cpaT,        v.mdoC, v.mdoN};
    for (int i = 0; i < 13; ++i)
        q.bind(u":v%1"_s.arg(i), valores[i]);
    q.exec();
}

// A coupon of the demo's UF bond (1001/1, bought at 2.35 %) matured on 20/06/2024; 'pago' empty
// while unpaid.
void insertMatured(test::TestEnv& env, const QString& folio, const QString& pago) {
    core::Query q(env.db());
    q.prepare(
        u"INSERT INTO YQ_TES_EGRING (Empresa, Transaccion, Folio_Interno, Cartera, Transaccion_Omd,"
        " Folio_Interno_Omd, Item_Omd, Fecha_Mov, Fecha_Pago, Monto_UM_Movimiento, Monto_MC_Movimiento,"
        " Amortizacion_UM, Intereses_UM) VALUES ('CORDILLERA', 'VCTO', :f, :c, 'CRF', '1001', 1,"
        " '2024-06-20', :p, 100, 3700000, 90, 10)"_s);
    q.bind(u":f"_s, folio);
    q.bind(u":c"_s, kCarteraNota);
    q.bind(u":p"_s, pago.isEmpty() ? QVariant() : QVariant(pago));
    q.exec();
}

class MutualNotes : public ::testing::Test {
  protected:
    MutualNotes() {
        test::startDemoUserSession();
        const Valorizacion filas[] = {
            {kCierreNota, "N1", "BCU", "UF", 2, 3, 100, 400, 10, 90, 1, 2, 300, 700, 1000, 330, 660},
            {kCierreNota, "N2", "BCU", "UF", 4, 5, 200, 0, 50, 0, 5, 0, 1000, 0, 1000, 900, 0},
            {kCierreNota, "N3", "BB", "CLP", 6, 6, 10, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0},
            {kAnteriorNota, "N4", "DPF", "CLP", 7, 7, 30, 0, 1900, 0, 100, 0, 2000, 0, 2000, 2100, 0},
        };
        for (const Valorizacion& v : filas)
            insertValuation(env, v);
        insertMatured(env, u"V1"_s, QString());
        insertMatured(env, u"V2"_s, u"2024-06-25"_s);  // paid before the closing
        listas.empresas = {u"CORDILLERA"_s};
        listas.carteras = {kCarteraNota};
    }
    // The line of 'tipo' and 'detalle' at 'fecha' in a detail table; -1 when missing.
    static int line(const core::MemTable& t, const QString& tipo, const QString& detalle, TDateTime fecha) {
        for (int r : t.rows())
            if (t.at(r, u"Tipo"_s).asString() == tipo && t.at(r, u"Detalle"_s).asString() == detalle &&
                t.at(r, u"Fecha_Cierre"_s).asDate() == fecha)
                return r;
        return -1;
    }
    test::TestEnv env{test::TestEnv::WithDemoData};
    mutual_runs::ConsolidatedLists listas;
};

}  // namespace

TEST_F(MutualNotes, TheSummaryPutsEachInstrumentNameAtBothDates) {
    const core::MemTable t =
        mutuals_suseso::notaMutualResumen(NotaMutual::Nota8, listas, kCierreNota, kAnteriorNota);
    ASSERT_EQ(t.recordCount(), 3);
    std::map<QString, std::array<double, 4>> lineas;
    for (int r : t.rows())
        lineas[t.at(r, u"Detalle"_s).asString()] = {
            t.at(r, u"Valor_Corriente_1"_s).asFloat(), t.at(r, u"Valor_NoCorriente_1"_s).asFloat(),
            t.at(r, u"Valor_Corriente_0"_s).asFloat(), t.at(r, u"Valor_NoCorriente_0"_s).asFloat()};
    EXPECT_EQ(lineas.at(u"Bonos del Banco Central en UF"_s), (std::array<double, 4>{1300, 700, 0, 0}));
    // Held only at the previous closing: zeros at the closing date.
    EXPECT_EQ(lineas.at(u"Depósitos a Plazo Fijo"_s), (std::array<double, 4>{0, 0, 2000, 0}));
    EXPECT_EQ(lineas.at(u"Bonos Bancarios"_s), (std::array<double, 4>{0, 0, 0, 0}));

    // Note 9 sums the market values; its report prints the current ones only, in thousands.
    const core::MemTable nueve =
        mutuals_suseso::notaMutualResumen(NotaMutual::Nota9, listas, kCierreNota, kAnteriorNota);
    reports::Report r =
        mutuals_suseso::notaMutualResumenReport(NotaMutual::Nota9, nueve, u"28/06/2024"_s, u"29/12/2023"_s);
    r.prepare();
    const core::MemTable& filas = r.rows();
    EXPECT_EQ(filas.fieldIndex(u"Valor_NoCorriente_1"_s), -1);
    ASSERT_EQ(filas.recordCount(), 3);
    EXPECT_EQ(filas.at(1, u"Detalle"_s).asString(), u"Bonos del Banco Central en UF"_s);
    EXPECT_DOUBLE_EQ(filas.at(1, u"Valor_Corriente_1"_s).asFloat(), 1.23);
    EXPECT_DOUBLE_EQ(filas.at(2, u"Valor_Corriente_0"_s).asFloat(), 2.1);
}

TEST_F(MutualNotes, TheDetailAveragesRatesAndDaysOverTheValuesTheyWeigh) {
    const core::MemTable ocho =
        mutuals_suseso::notaMutualDetalle(NotaMutual::Nota8, listas, kCierreNota, kAnteriorNota);
    const core::MemTable nueve =
        mutuals_suseso::notaMutualDetalle(NotaMutual::Nota9, listas, kCierreNota, kAnteriorNota);
    const QString bcu = u"Bonos del Banco Central en UF"_s;
    struct Case {
        const char* nombre;
        const core::MemTable* t;
        QString tipo, detalle, campo;
        double esperado;
    };
    const Case cases[] = {
        // Note 8: purchase rate weighted by the total book value (2x1000 + 4x1000) / 2000, on both sides.
        {"8 rate", &ocho, u"IF"_s, bcu, u"Tasa_Anual_Corr"_s, 3},
        {"8 rate non-current", &ocho, u"IF"_s, bcu, u"Tasa_Anual_NoCorr"_s, 3},
        // Days by the current book value: (100x300 + 200x1000) / 1300.
        {"8 days", &ocho, u"IF"_s, bcu, u"Dias_Vcto_Corr"_s, 230000.0 / 1300},
        {"8 days non-current", &ocho, u"IF"_s, bcu, u"Dias_Vcto_NoCorr"_s, 400},
        {"8 capital", &ocho, u"IF"_s, bcu, u"Capital_Corr"_s, 60},
        {"8 interest non-current", &ocho, u"IF"_s, bcu, u"Intereses_NoCorr"_s, 2},
        {"8 book value", &ocho, u"IF"_s, bcu, u"Valor_Contable_Corr"_s, 1300},
        // No book value: rate and days 0.
        {"8 without value", &ocho, u"IF"_s, u"Bonos Bancarios"_s, u"Tasa_Anual_Corr"_s, 0},
        {"8 without value, days", &ocho, u"IF"_s, u"Bonos Bancarios"_s, u"Dias_Vcto_Corr"_s, 0},
        // Note 9: market rate and days by the market value of the side: (3x330 + 5x900) / 1230.
        {"9 rate", &nueve, u"IF"_s, bcu, u"Tasa_Anual_Corr"_s, 5490.0 / 1230},
        {"9 days", &nueve, u"IF"_s, bcu, u"Dias_Vcto_Corr"_s, 213000.0 / 1230},
        {"9 rate non-current", &nueve, u"IF"_s, bcu, u"Tasa_Anual_NoCorr"_s, 3},
        {"9 fair value", &nueve, u"IF"_s, bcu, u"Valor_Razonable_Corr"_s, 1230},
        // The unpaid coupon: its unit amounts, its rate weighted by its peso amount on both notes
        // (a rate divided by the 100 UF would read 86950 %).
        {"8 matured rate", &ocho, u"IV"_s, bcu, u"Tasa_Anual_Corr"_s, 2.35},
        {"9 matured rate", &nueve, u"IV"_s, bcu, u"Tasa_Anual_Corr"_s, 2.35},
        {"9 matured capital", &nueve, u"IV"_s, bcu, u"Capital_Corr"_s, 90},
        {"9 matured interest", &nueve, u"IV"_s, bcu, u"Intereses_Corr"_s, 10},
        {"8 matured value", &ocho, u"IV"_s, bcu, u"Valor_Contable_Corr"_s, 100},
        {"8 matured non-current", &ocho, u"IV"_s, bcu, u"Valor_Contable_NoCorr"_s, 0},
    };
    for (const Case& c : cases) {
        const int r = line(*c.t, c.tipo, c.detalle, kCierreNota);
        ASSERT_GE(r, 0) << c.nombre;
        EXPECT_NEAR(c.t->at(r, c.campo).asFloat(), c.esperado, 1e-9) << c.nombre;
    }
    // The paid coupon is not there; at the previous closing the coupon had not matured yet.
    int vencidas = 0;
    for (int r : ocho.rows())
        vencidas += ocho.at(r, u"Tipo"_s).asString() == u"IV"_s;
    EXPECT_EQ(vencidas, 1);
    EXPECT_GE(line(ocho, u"IF"_s, u"Depósitos a Plazo Fijo"_s, kAnteriorNota), 0);
    EXPECT_EQ(ocho.at(line(ocho, u"IV"_s, bcu, kCierreNota), u"Clave"_s).asString(), u"IVMUTN28/06/2024"_s);

    // One page per kind of line, portfolio and date; note 9 shows the current side only.
    reports::Report r = mutuals_suseso::notaMutualDetalleReport(NotaMutual::Nota9, nueve);
    r.prepare();
    EXPECT_EQ(r.rows().fieldIndex(u"Valor_Razonable_NoCorr"_s), -1);
    EXPECT_EQ(r.rows().at(0, u"Subtitulo"_s).asString(), u"Inversiones Financieras MUTN al 28/06/2024"_s);
}

TEST(MutualNoteWindows, TheButtonsCheckTheirInputsAndKeepTheDatesOfTheSharedProcess) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    mutuals_suseso::TFrmNota8CostoAmorizado ocho;
    session::DialogScript script;
    QStringList titulos;
    script.then([&titulos](QDialog& d) {
        titulos << d.windowTitle();
        d.reject();
    });
    session::reg::click(ocho, u"BTN_Informe"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Seleccionar Cartera"_s);
    session::reg::fill(ocho, u"Combo_Cartera"_s, u"VIDA01"_s);
    ocho.EdFecha_Cierre->setText(u"28/06/2024"_s);
    ocho.EdFecha_Cierre_Ant->setText(u"31/02/2023"_s);
    session::reg::click(ocho, u"BTN_Detalle"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Fecha de Cierre no Válida"_s);
    ocho.EdFecha_Cierre_Ant->setText(u"29/12/2023"_s);
    session::reg::click(ocho, u"BTN_Informe"_s);
    EXPECT_TRUE(titulos.join(u","_s).contains(u"INFORME NOTA 8 ACTIVOS A COSTO AMORTIZADO"_s))
        << titulos.join(u","_s).toStdString();
    // Kept under "NOTA8", which the Circular 3717 note 7 shares.
    QString valor;
    DM_Comun().Busca_param_proceso(u"NOTA8"_s, u"FECHCIEANT"_s, valor);
    EXPECT_EQ(valor.trimmed(), u"29/12/2023"_s);
    mutuals_suseso::TFrmNota9ValorRazonable nueve;
    EXPECT_EQ(nueve.BTN_Excel, nullptr);
}
