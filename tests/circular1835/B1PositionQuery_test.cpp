// The B1 holdings of a closing: a small book with a series bond valued in two market rows, a derivative
// purchase, deposits maturing around the process date, matured recognition bonds in every state of
// collection, and holdings outside the run (another company, another run id).

#include <gtest/gtest.h>

#include <QMap>
#include <functional>
#include <utility>
#include <vector>

#include "circular1835/b1/B1PositionQuery.h"
#include "core/DateTime.h"
#include "core/db/Database.h"
#include "core/db/SqliteDirect.h"
#include "support/QueryPlans.h"
#include "support/TestEnv.h"

using circular1835::B1RunState;

namespace {

constexpr const char* kPid = "4242";

class B1PositionQuery : public ::testing::Test {
  protected:
    void SetUp() override {
        env.exec(QStringLiteral(
            "INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES ('CPA', 'COMPRA');"
            "INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES ('DER', 'COMPRA');"
            "INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES ('DER', 'DERIVADO');"
            "INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Tipo_Instrumento, Tip_Tas_Valor_PAR, Tip_Tas_Valor_PTE,"
            " COD_CALC_PTE_INS) VALUES ('BCU', 'RF', 'TIR', 'TIR', 'PTEFIJA');"
            "INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Tipo_Instrumento, Tip_Tas_Valor_PAR, Tip_Tas_Valor_PTE,"
            " COD_CALC_PTE_INS) VALUES ('DPF', 'IIF', 'S360', 'S365', 'PTEDPF');"
            "INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Tipo_Instrumento, Tip_Tas_Valor_PAR, Tip_Tas_Valor_PTE,"
            " COD_CALC_PTE_INS) VALUES ('BR', 'BR', 'TIR', 'TIR', 'PTEBR');"
            // The ticker and its descriptor each keep two versions: the one in force counts once.
            "INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Codigo_Identidad, Codigo_Instrumento, Serie)"
            " VALUES ('BONO1', '2020-01-01', 'ISS', 'BCU', 'A');"
            "INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Codigo_Identidad, Codigo_Instrumento, Serie)"
            " VALUES ('BONO1', '2023-01-01', 'ISS', 'BCU', 'A');"
            "INSERT INTO YQ_FIN_DESCRIPTOR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Unidad_Mon, Tasa_Emision,"
            " Tipo_Vencimiento, Base_Original, Cod_Calc_TIR_D, Tasa_Valor_PAR) VALUES ('ISS', 'BCU', 'A', '2020-01-01',"
            " 'UF', 5, 'SD', 100, 'OLD', 'TIR');"
            "INSERT INTO YQ_FIN_DESCRIPTOR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Unidad_Mon, Tasa_Emision,"
            " Tipo_Vencimiento, Base_Original, Cod_Calc_TIR_D, Tasa_Valor_PAR) VALUES ('ISS', 'BCU', 'A', '2024-01-01',"
            " 'UF', 5, 'SD', 100, 'PTEFIJA', 'TIR');"
            "INSERT INTO YQ_FIN_DESCRIPTOR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Unidad_Mon, Tasa_Emision,"
            " Tipo_Vencimiento, Base_Original, Cod_Calc_TIR_D, Tasa_Valor_PAR) VALUES ('ISS', 'BCU', 'A', '2025-01-01',"
            " 'UF', 5, 'SD', 100, 'LATER', 'TIR')"));

        // folio, company, transaction, portfolio, kind, issuer, instrument, maturity
        item("F1", "EMP", "CPA", "C1", "S", "ISS", "BCU", "2030-01-01");  // series, two market rows
        item("F2", "EMP", "DER", "C1", "S", "ISS", "BCU", "2030-01-01");  // derivative purchase
        item("F3", "EMP", "CPA", "C1", "N", "BAN", "DPF", "2024-06-28");  // deposit maturing on the date
        item("F4", "EMP", "CPA", "C2", "N", "BAN", "DPF", "2024-06-29");  // deposit alive
        item("F5", "EMP", "CPA", "C1", "R", "BAN", "DPF", "2024-12-31");  // kind R, never
        item("F6", "EMP2", "CPA", "C1", "N", "BAN", "DPF", "2024-12-31");  // another company
        market("F1", "EMP", "C1", 600, 6000);
        market("F1", "EMP", "C2", 400, 4000);
        market("F2", "EMP", "C1", 100, 1000);
        market("F3", "EMP", "C1", 100, 1000);
        market("F4", "EMP", "C2", 200, 2000);
        market("F5", "EMP", "C1", 100, 1000);
        market("F6", "EMP2", "C1", 100, 1000);
        // A row of another run's copy of the detail: never read.
        env.exec(QStringLiteral(
            "INSERT INTO YQ_TEMP_OMD_DET_RF (Pid, Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Tipo_Instrum,"
            " Emisor, Instrumento, Fecha_Vencimiento) VALUES ('999', 'EMP', 'CPA', 'F4', 2, 'C2', 'N', 'BAN', 'DPF',"
            " '2024-12-31');"
            "INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd,"
            " Valor_Nominal, Comprometido) VALUES ('2024-06-28', 'EMP', 'C2', 'CPA', 'F4', 2, 1, 'N')"));

        // Matured recognition bonds: folio, portfolio, collection date and amount collected, and the
        // treasury's instalment of 1100: its payment date and amount paid.
        recognition("B1", "C1", "'1900-01-01'", "0", "NULL", "NULL");  // not collected yet
        recognition("B2", "C1", "'2024-06-15'", "0", "'2024-06-15'", "0");  // collected before the date
        recognition("B3", "C1", "'2024-07-10'", "200", "'2024-07-10'", "1100");  // collected after the date
        recognition("B4", "C2", "NULL", "NULL", "NULL", "NULL");  // no collection recorded
        recognition("B5", "C1", "'2024-06-28'", "0", "'2024-06-28'", "1100");  // collected on the date
    }

    void item(const char* folio, const char* empresa, const char* transaccion, const char* cartera, const char* kind,
              const char* emisor, const char* instrumento, const char* vcto) {
        env.exec(QStringLiteral(
                     "INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte,"
                     " Moneda_Operacion, Fecha_De_Pago, Valor_Invertido_UM, Valor_Invertido_MC, Codigo_Bolsa)"
                     " VALUES ('%1', '%2', '%3', '2024-01-10', '%4', 'CTP', 'CLP', '2024-01-11', 40, 8000, 'BCS');"
                     "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera,"
                     " Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Vencimiento,"
                     " Valor_Nominal, Tasa_Mercado, Valor_Invertido_MC, Tasa_Financiera, Valor_Pactado_MC)"
                     " VALUES ('%1', '%2', '%3', 1, '%4', '%8', '%5', '%6', '%7', 'A', 'CLP', '%9', 1000, 3.5, 2000,"
                     " 2.5, 0)")
                     .arg(QLatin1String(empresa), QLatin1String(transaccion), QLatin1String(folio),
                          QLatin1String(cartera), QLatin1String(kind), QLatin1String(emisor),
                          QLatin1String(instrumento),
                          *kind == 'S' ? QStringLiteral("BONO1") : QLatin1String(folio))
                     .arg(QLatin1String(vcto)));
    }

    void market(const char* folio, const char* empresa, const char* cartera, double nominal, double valor) {
        env.exec(QStringLiteral(
                     "INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd,"
                     " Nemotecnico, Serie, Valor_Nominal, Valor_Pte_MC_Mdo, Valor_Final_SVS_MC, Tasa_Compra,"
                     " Tasa_Mercado_Mdo, Fecha_Vcto, Comprometido, Clasif_Riesgo, Tipo_Tasa_Precio_Mdo, Origen_Mdo)"
                     " SELECT '2024-06-28', '%1', '%2', Transaccion, Folio_Interno, 1, Nemotecnico, 'A', %4, %5, %5,"
                     " 4.1, 4.3, Fecha_Vencimiento, 'N', 'AA', 'NIVEL2', 'RISKAM'"
                     " FROM YQ_TRA_OMD_DET_RF WHERE Folio_Interno = '%3'")
                     .arg(QLatin1String(empresa), QLatin1String(cartera), QLatin1String(folio))
                     .arg(nominal)
                     .arg(valor));
    }

    void recognition(const char* folio, const char* cartera, const char* cobro, const char* cobrado,
                     const char* pago, const char* pagado) {
        env.exec(QStringLiteral(
                     "INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera,"
                     " Moneda_Operacion, Valor_Invertido_UM, Valor_Invertido_MC, Codigo_Bolsa)"
                     " VALUES ('EMP', 'CPA', '%1', '2010-01-10', '%2', 'CLP', 10, 0, 'BR-MOT');"
                     "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico,"
                     " Tipo_Instrum, Emisor, Instrumento, Serie, Fecha_Vencimiento, Valor_Nominal, Tasa_Mercado,"
                     " Valor_Invertido_MC) VALUES ('EMP', 'CPA', '%1', 1, '%2', 'AL%1', 'B', 'IPS', 'BR', '%1',"
                     " '2024-06-01', 500, 4, 900);"
                     "INSERT INTO YQ_TRA_OMD_DAT_ADI (Empresa, Transaccion, Folio_Interno, Item_Omd, Estado, Valor_Final,"
                     " Valor_Cobrado, Fecha_Cobro) VALUES ('EMP', 'CPA', '%1', 1, 'VN', 1000, %3, %4);"
                     "INSERT INTO YQ_TES_EGRING (Empresa, Transaccion, Folio_Interno_Omd, Transaccion_Omd, Item_Omd,"
                     " Fecha_Pago, Monto_MC_Movimiento, Monto_MC_Pagado) VALUES ('EMP', 'VCTO', '%1', 'CPA', 1, %5,"
                     " 1100, %6)")
                     .arg(QLatin1String(folio), QLatin1String(cartera), QLatin1String(cobrado), QLatin1String(cobro))
                     .arg(QLatin1String(pago), QLatin1String(pagado)));
    }

    static B1RunState singleRun(const char* cartera) {
        B1RunState run;
        run.pid = QString::fromLatin1(kPid).toLongLong();
        run.empresaUsuario = QStringLiteral("EMP");
        run.form.cartera = QString::fromLatin1(cartera);
        run.form.fechaProceso = core::EncodeDate(2024, 6, 28) + 0.75;  // a time of day is ignored
        run.empresas = QStringList{QStringLiteral("EMP")};
        run.carteras = QStringList{run.form.cartera};
        run.implicanciaCompra = QStringList{QStringLiteral("CPA"), QStringLiteral("DER")};
        return run;
    }

    static B1RunState consolidatedRun() {
        B1RunState run = singleRun("CONSOLIDA");
        run.form.consolida = true;
        run.carteras = QStringList{QStringLiteral("C1"), QStringLiteral("C2")};
        return run;
    }

    // Every column of the row but the count, by name, with its value's type.
    static QMap<QString, QString> valuesOf(const core::Query& q) {
        QMap<QString, QString> out;
        for (const QString& column : q.columnNames()) {
            if (column != circular1835::kB1TotalPosiciones) {
                const QVariant v = q.value(column);
                out[column] = QString::fromLatin1(v.typeName()) + QLatin1Char(':') + v.toString();
            }
        }
        return out;
    }

    // The folios listed, in the query's order; every row's count must agree with the rows. Read
    // straight from SQLite, the rows carry no count and are kept ahead: the same rows, in the same
    // order, every value alike.
    QStringList folios(const B1RunState& run) {
        core::Query q = env.db().query();
        circular1835::abrePosicionesB1(run, q);
        QStringList out;
        QList<int> totales;
        QList<QMap<QString, QString>> counted;
        while (q.next()) {
            out << q.asString("Folio_Interno");
            totales << q.asInt(circular1835::kB1TotalPosiciones);
            counted << valuesOf(q);
        }
        EXPECT_EQ(totales, QList<int>(out.size(), static_cast<int>(out.size())));
        core::Query ahead = env.db().query();
        ahead.setDirect(true);
        if (ahead.readsDirect()) {
            circular1835::abrePosicionesB1(run, ahead);
            EXPECT_EQ(ahead.keepRows(), out.size());
            QList<QMap<QString, QString>> kept;
            while (ahead.next())
                kept << valuesOf(ahead);
            EXPECT_EQ(kept, counted);
        }
        return out;
    }

    // The row of one folio, by column name.
    QMap<QString, QVariant> row(const B1RunState& run, const QString& folio) {
        core::Query q = env.db().query();
        circular1835::abrePosicionesB1(run, q);
        QMap<QString, QVariant> out;
        while (q.next()) {
            if (q.asString("Folio_Interno") == folio) {
                for (const QString& column : q.columnNames()) {
                    out[column] = q.value(column);
                }
            }
        }
        return out;
    }

    test::TestEnv env;
};

TEST_F(B1PositionQuery, ScopeKindsMaturitiesAndCollectionsDecideTheHoldings) {
    struct Case {
        const char* name;
        std::function<B1RunState()> run;
        QStringList expected;  // ordered by issuer, instrument, series
    };
    const Case cases[] = {
        // F2 is a derivative, F3 matures on the date, F5 is of kind R; B2 and B5 were collected by the date.
        {"portfolio C1", [] { return singleRun("C1"); }, {"B1", "B3", "F1"}},
        // The scope follows the market rows: F1's row valued in C2 is listed there too.
        {"portfolio C2", [] { return singleRun("C2"); }, {"F4", "B4", "F1"}},
        {"consolidated", [] { return consolidatedRun(); }, {"F4", "B1", "B3", "B4", "F1"}},
        {"issuer filter",
         [] {
             B1RunState r = consolidatedRun();
             r.form.filtroEmisores = true;
             r.emisores = QStringList{QStringLiteral("ISS"), QStringLiteral("IPS")};
             return r;
         },
         {"B1", "B3", "B4", "F1"}},
        {"instrument filter",
         [] {
             B1RunState r = consolidatedRun();
             r.form.filtroInstrumentos = true;
             r.instrumentos = QStringList{QStringLiteral("DPF"), QStringLiteral("BCU")};
             return r;
         },
         {"F4", "F1"}},
        {"filter ticked without a list, or a list without the tick: no filter",
         [] {
             B1RunState r = consolidatedRun();
             r.form.filtroEmisores = true;
             r.instrumentos = QStringList{QStringLiteral("BCU")};
             return r;
         },
         {"F4", "B1", "B3", "B4", "F1"}},
        // B2's instalment carries a payment date but no amount paid.
        {"the treasury's collections when the company says so",
         [] {
             B1RunState r = consolidatedRun();
             r.bImplicancia_BRVencidos = true;
             return r;
         },
         {"F4", "B1", "B2", "B3", "B4", "F1"}},
        {"no purchase transactions", [] {
             B1RunState r = consolidatedRun();
             r.implicanciaCompra.clear();
             return r;
         }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(folios(c.run()).join(QLatin1Char(' ')), c.expected.join(QLatin1Char(' ')));
    }
}

TEST_F(B1PositionQuery, SeriesRowSumsItsMarketRowsAndTakesTheDescriptorInForce) {
    const auto r = row(consolidatedRun(), QStringLiteral("F1"));
    ASSERT_FALSE(r.isEmpty());
    EXPECT_DOUBLE_EQ(r["Valor_Nominal"].toDouble(), 1000);  // 600 + 400, once despite two versions
    EXPECT_DOUBLE_EQ(r["Valor_Pte_MC_Mdo"].toDouble(), 10000);
    EXPECT_DOUBLE_EQ(r["VALOR_FINAL_SVS_MC"].toDouble(), 10000);
    EXPECT_EQ(r["Emisor"].toString(), QStringLiteral("ISS"));
    EXPECT_EQ(r["Moneda_Instrum"].toString(), QStringLiteral("UF"));
    EXPECT_EQ(r["Formula_Pte"].toString(), QStringLiteral("PTEFIJA"));
    EXPECT_EQ(r["Tipo_Vencimiento"].toString(), QStringLiteral("SD"));
    EXPECT_EQ(r["Estado"].toString(), QStringLiteral("XXXXXXXXXX"));
    EXPECT_EQ(r["Nivel"].toString(), QStringLiteral("NIVEL2"));
    EXPECT_DOUBLE_EQ(r["Tasa_Compra"].toDouble(), 4.1);
    EXPECT_DOUBLE_EQ(r["Tir_Mercado"].toDouble(), 4.3);
    EXPECT_DOUBLE_EQ(r["Tasa_Sin_Costo"].toDouble(), 2.5);
    EXPECT_EQ(r["MOTIVO_INV"].toString(), QString());
    // 40 UM invested for 8000 in the header, of which this item took 2000.
    EXPECT_DOUBLE_EQ(r["Valor_inicial_um"].toDouble(), 10);
}

// One version of the ticker and one of the descriptor are in force at the date (28/06/2024): the
// latest dated on or before it, else the one without date, else the earliest after it. Any other
// version joined would count the market rows again.
TEST_F(B1PositionQuery, EachMarketRowCountsOnceWhateverVersionsTheSeriesKeeps) {
    struct Case {
        const char* name;
        std::vector<const char*> tickerDates;                            // NULL: without date
        std::vector<std::pair<const char*, const char*>> descriptors;  // date, Cod_Calc_TIR_D
        const char* formula;
    };
    const Case cases[] = {
        {"a ticker without date beside dated ones", {"NULL", "'2020-01-01'", "'2023-01-01'"},
         {{"'2020-01-01'", "OLD"}, {"'2024-01-01'", "PTEFIJA"}},
         "PTEFIJA"},
        {"a descriptor without date beside dated ones", {"'2023-01-01'"},
         {{"NULL", "UNDATED"}, {"'2024-01-01'", "PTEFIJA"}, {"'2025-01-01'", "LATER"}},
         "PTEFIJA"},
        {"only dated ones, all after the date", {"'2025-01-01'", "'2026-01-01'"},
         {{"'2026-01-01'", "LATEST"}, {"'2025-01-01'", "LATER"}},
         "LATER"},
        {"one without date beside dated ones after the date", {"NULL", "'2025-01-01'"},
         {{"'2025-01-01'", "LATER"}, {"NULL", "UNDATED"}},
         "UNDATED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        env.exec(QStringLiteral("DELETE FROM YQ_FIN_NEM_RFIJA; DELETE FROM YQ_FIN_DESCRIPTOR"));
        for (const char* fecha : c.tickerDates)
            env.exec(QStringLiteral("INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Codigo_Identidad,"
                                    " Codigo_Instrumento, Serie) VALUES ('BONO1', %1, 'ISS', 'BCU', 'A')")
                         .arg(QLatin1String(fecha)));
        for (const auto& [fecha, formula] : c.descriptors)
            env.exec(QStringLiteral("INSERT INTO YQ_FIN_DESCRIPTOR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig,"
                                    " Unidad_Mon, Tasa_Emision, Tipo_Vencimiento, Base_Original, Cod_Calc_TIR_D,"
                                    " Tasa_Valor_PAR) VALUES ('ISS', 'BCU', 'A', %1, 'UF', 5, 'SD', 100, '%2', 'TIR')")
                         .arg(QLatin1String(fecha), QLatin1String(formula)));
        for (const B1RunState& run : {consolidatedRun(), singleRun("C1")}) {
            SCOPED_TRACE(run.form.consolida ? "consolidated" : "one portfolio");
            QStringList series;
            for (const QString& folio : folios(run))
                if (folio == QLatin1String("F1"))
                    series << folio;
            EXPECT_EQ(series.size(), 1);
            const auto r = row(run, QStringLiteral("F1"));
            ASSERT_FALSE(r.isEmpty());
            const double nominal = run.form.consolida ? 1000 : 600;  // the market rows of C1 and C2, or of C1
            EXPECT_DOUBLE_EQ(r["Valor_Nominal"].toDouble(), nominal);
            EXPECT_DOUBLE_EQ(r["VALOR_FINAL_SVS_MC"].toDouble(), nominal * 10);
            EXPECT_EQ(r["Formula_Pte"].toString().toStdString(), c.formula);
        }
    }
}

TEST_F(B1PositionQuery, TheItemsShareOfWholeAmountsKeepsItsFraction) {
    // 10 UM invested for 8000 in the header, of which F4's item took 2000: 10 * 2000 / 8000 = 2.5,
    // never the 2 of a division of whole numbers.
    env.exec(QStringLiteral("UPDATE YQ_TRA_OMD SET Valor_Invertido_UM = 10 WHERE Folio_Interno = 'F4'"));
    const auto r = row(singleRun("C2"), QStringLiteral("F4"));
    ASSERT_FALSE(r.isEmpty());
    EXPECT_DOUBLE_EQ(r["Valor_inicial_um"].toDouble(), 2.5);
}

TEST_F(B1PositionQuery, OtherInstrumentsTakeTheirOwnDataAndFixedTerms) {
    const auto r = row(singleRun("C2"), QStringLiteral("F4"));
    ASSERT_FALSE(r.isEmpty());
    EXPECT_EQ(r["Emisor"].toString(), QStringLiteral("BAN"));
    EXPECT_EQ(r["Tasa_Base_Par"].toString(), QStringLiteral("S360"));
    EXPECT_EQ(r["Formula_Pte"].toString(), QStringLiteral("PTEDPF"));
    EXPECT_DOUBLE_EQ(r["Base_Original"].toDouble(), 100);
    EXPECT_EQ(r["Tipo_Vencimiento"].toString(), QStringLiteral("XX"));
    EXPECT_DOUBLE_EQ(r["Valor_Nominal"].toDouble(), 200);
}

TEST_F(B1PositionQuery, MaturedRecognitionBondsCarryWhatIsLeftToCollect) {
    struct Case {
        const char* folio;
        bool treasury;
        double collectable, toCollect;
    };
    // Valor_Final 1000 of which B3 collected 200 (after the date); the treasury's instalment is 1100,
    // paid for B3 after the date, unpaid for B4. An amount collected left empty counts as nothing collected.
    const Case cases[] = {{"B1", false, 1000, 1000}, {"B3", false, 1000, 800}, {"B4", false, 1000, 1000},
                          {"B3", true, 1100, 0}, {"B4", true, 1100, 1100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folio);
        B1RunState run = consolidatedRun();
        run.bImplicancia_BRVencidos = c.treasury;
        const auto r = row(run, QString::fromLatin1(c.folio));
        ASSERT_FALSE(r.isEmpty());
        EXPECT_DOUBLE_EQ(r["Valor_Pte_MC_Mdo"].toDouble(), c.collectable);
        EXPECT_DOUBLE_EQ(r["Valor_Par_UM"].toDouble(), c.collectable);
        EXPECT_DOUBLE_EQ(r["VALOR_FINAL_SVS_UM"].toDouble(), c.toCollect);
        EXPECT_EQ(r["Estado"].toString(), QStringLiteral("VN"));
        EXPECT_EQ(r["Clasif_Riesgo"].toString(), QStringLiteral("AAA"));
        EXPECT_EQ(r["MOTIVO_INV"].toString(), QStringLiteral("BR-MOT"));
        EXPECT_DOUBLE_EQ(r["Tasa_Compra"].toDouble(), 4);
        EXPECT_DOUBLE_EQ(r["Valor_inicial_um"].toDouble(), 0);  // nothing invested in the header
    }
}

// A holding is one row however its rows repeat: the treasury's instalment of a matured bond recorded
// twice alike, or a series item valued in two portfolios of a consolidated run.
TEST_F(B1PositionQuery, AHoldingWhoseRowsRepeatIsListedOnce) {
    env.exec(QStringLiteral(
        "INSERT INTO YQ_TES_EGRING (Empresa, Transaccion, Folio_Interno_Omd, Transaccion_Omd, Item_Omd, Fecha_Pago,"
        " Monto_MC_Movimiento, Monto_MC_Pagado) VALUES ('EMP', 'VCTO', 'B4', 'CPA', 1, NULL, 1100, NULL)"));
    B1RunState run = consolidatedRun();
    run.bImplicancia_BRVencidos = true;
    EXPECT_EQ(folios(run).join(QLatin1Char(' ')).toStdString(), "F4 B1 B2 B3 B4 F1");
    const auto b4 = row(run, QStringLiteral("B4"));
    ASSERT_FALSE(b4.isEmpty());
    EXPECT_DOUBLE_EQ(b4["VALOR_FINAL_SVS_UM"].toDouble(), 1100);  // one instalment, never summed
}

// The matured bonds still to collect are found by kind, portfolio and maturity, not by reading every
// item the company bought; both forms of scope and both collection registers.
TEST_F(B1PositionQuery, MaturedBondsAreSearchedByKindPortfolioAndMaturity) {
    if (core::detail::sqliteHandle(env.db()) == nullptr)
        GTEST_SKIP() << "the plans are read on the embedded database only";
    QSet<QString> others;
    core::Query tablas = env.db().query();
    tablas.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    while (tablas.next())
        others.insert(tablas.asString(0).toUpper());
    const QSet<QString> vigiladas{QStringLiteral("YQ_TRA_OMD_DET_RF"), QStringLiteral("YQ_TES_EGRING")};
    others -= vigiladas;
    for (const bool consolidada : {false, true}) {
        for (const bool tesoreria : {false, true}) {
            SCOPED_TRACE(std::string(consolidada ? "consolidated" : "one portfolio") +
                         (tesoreria ? ", the treasury's collections" : ", the item's collections"));
            B1RunState run = consolidada ? consolidatedRun() : singleRun("C1");
            run.bImplicancia_BRVencidos = tesoreria;
            core::Query q = env.db().query();
            circular1835::abrePosicionesB1(run, q);
            // The matured bonds' SELECT, the first of the union, alone: its aliases name other
            // tables in the others.
            const QString vencidos = q.sql().section(QStringLiteral(" UNION "), 0, 0).section(QStringLiteral("FROM ("), 1);
            ASSERT_TRUE(vencidos.contains(QStringLiteral("YQ_TRA_OMD_DET_RF b"))) << vencidos.toStdString();
            QStringList lecturas;
            for (const test::FullScan& s : test::fullScans(env.db(), {vencidos}, others, &vigiladas))
                lecturas << s.table + QStringLiteral(" | ") + s.step +
                                (s.unsearched.isEmpty() ? QString()
                                                        : QStringLiteral(" | not searched: ") +
                                                              s.unsearched.join(QStringLiteral(", ")));
            EXPECT_TRUE(lecturas.isEmpty()) << lecturas.join(QLatin1Char('\n')).toStdString();
        }
    }
}

}  // namespace
