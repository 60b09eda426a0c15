#include <gtest/gtest.h>

#include <QMap>

#include "core/DateTime.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/startup/RunId.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TDateTime day(int year, int month, int dayOfMonth) {
    return core::EncodeDate(year, month, dayOfMonth);
}

QString runId() {
    return QString::number(session::RunId());
}

TEST(DireccionPadre, ParentItemOrNone) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    env.exec(
        uR"(
        INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Item_Dir_Padre) VALUES ('A', 1, 0);
        INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Item_Dir_Padre) VALUES ('A', 2, 2);
    )"_s);
    struct Case {
        QString identity;
        double item;
        bool found;
        double after;
    };
    const Case cases[] = {
        {u"CORDILLERA"_s, 2, true, 1},  {u"CORDILLERA"_s, 1, false, 1},  // head office: no parent
        {u"A"_s, 1, false, 1},                                           // parent 0
        {u"A"_s, 2, false, 2},                                           // its own parent
        {u"CORDILLERA"_s, 7, false, 7},                                  // unknown item
    };
    for (const Case& c : cases) {
        double item = c.item;
        bool found = !c.found;
        DM_Comun().Direccion_Padre(c.identity, item, found);
        EXPECT_EQ(found, c.found) << c.identity.toStdString() << " " << c.item;
        EXPECT_EQ(item, c.after) << c.identity.toStdString() << " " << c.item;
    }
}

TEST(BuscaCarteraClasif, FirstElementThatIsAPortfolio) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    EXPECT_EQ(DM_Comun().Busca_Cartera_Clasif(u"CARTERA"_s, u"SVS-1835B1"_s), u"VIDA01"_s);
    // "AAA" sorts first but is no portfolio.
    env.exec(
        u"INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CARTERA', 'AAA', 'SVS-1835B1', 1);"_s);
    EXPECT_EQ(DM_Comun().Busca_Cartera_Clasif(u"CARTERA"_s, u"SVS-1835B1"_s), u"VIDA01"_s);
    EXPECT_EQ(DM_Comun().Busca_Cartera_Clasif(u"CARTERA"_s, u"GRUPO"_s), u"CUI01"_s);
    EXPECT_EQ(DM_Comun().Busca_Cartera_Clasif(u"INSTRUM"_s, u"TIPO_INST"_s), QString());
    EXPECT_EQ(DM_Comun().Busca_Cartera_Clasif(u"CARTERA"_s, u"NINGUNA"_s), QString());
}

TEST(BuscaDatosUniversales, ValueInForceAtTheDay) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    env.exec(
        uR"(
        INSERT INTO YQ_TRA_OMD_DATADI_UNI (Empresa, Transaccion, Folio_Interno, Item_Omd, Tipo_Dato, Fecha_Desde, Fecha_Hasta, Valor)
            VALUES ('CORDILLERA', 'CRF', '1002', 1, 'TIPOCOB', '2024-05-10', '2024-06-15', 'SFWV');
        INSERT INTO YQ_TRA_OMD_DATADI_UNI (Empresa, Transaccion, Folio_Interno, Item_Omd, Tipo_Dato, Fecha_Desde, Fecha_Hasta, Valor)
            VALUES ('CORDILLERA', 'CRF', '1002', 1, 'TIPOCOB', '2024-06-16', NULL, 'N');
    )"_s);
    struct Case {
        QString folio;
        double item;
        QString type;
        TDateTime date;
        QString value;
    };
    const Case cases[] = {
        {u"1001"_s, 1, u"PAIS"_s, day(2024, 6, 30), u"CL"_s},
        {u"1001"_s, 1, u"PAIS"_s, day(2024, 3, 14), QString()},  // before it was recorded
        {u"1001"_s, 2, u"PAIS"_s, day(2024, 6, 30), QString()},  // another item
        {u"1002"_s, 1, u"TIPOCOB"_s, day(2024, 6, 15), u"SFWV"_s},
        {u"1002"_s, 1, u"TIPOCOB"_s, day(2024, 6, 16), u"N"_s},
        {u"1001"_s, 1, u"CDF"_s, day(2024, 6, 30), QString()},
    };
    for (const Case& c : cases) {
        QString value = u"stale"_s;
        DM_Comun().Busca_Datos_Universales(u"CORDILLERA"_s, u"CRF"_s, c.folio, c.date, c.type, c.item, value);
        EXPECT_EQ(value, c.value) << c.folio.toStdString() << " " << c.type.toStdString() << " "
                                  << core::DateToStr(c.date).toStdString();
    }
}

QStringList runPortfolios(test::TestEnv& env, const QString& pid) {
    core::Query query = env.db().query();
    query.prepare(u"SELECT Empresa, Cartera FROM YQ_SYS_PARAM_EMPRESA WHERE Pid = :Pid ORDER BY Cartera"_s);
    query.bind(u":Pid"_s, pid.toLongLong());
    query.exec();
    QStringList pairs;
    while (query.next()) {
        pairs << query.asString(0) + u"/"_s + query.asString(1);
    }
    return pairs;
}

TEST(LlenaCarterasLim, RunPairsBecomeThePortfoliosOfTheLimits) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    DM_Variables_Menu().sEmpresa_Usuario = u"CORDILLERA"_s;
    env.exec(
        u"INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES (%1, 'CORDILLERA', 'CUI01');"_s.arg(
            runId()));
    env.exec(
        u"INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES (1, 'CORDGEN', 'GENERAL01');"_s);

    DM_Comun().Llena_Carteras_Lim(u"LIM-INV"_s);
    // VIDA01 is named by two limits and counts once.
    EXPECT_EQ(runPortfolios(env, runId()), (QStringList{u"CORDILLERA/PATRIM01"_s, u"CORDILLERA/VIDA01"_s}));
    EXPECT_EQ(runPortfolios(env, u"1"_s), QStringList{u"CORDGEN/GENERAL01"_s});  // another run's pairs

    DM_Comun().Llena_Carteras_Lim(u"NINGUNO"_s);
    EXPECT_TRUE(runPortfolios(env, runId()).isEmpty());
    EXPECT_TRUE(env.ui().messages().isEmpty());
}

TEST(LlenaCarterasLim, AnErrorIsShownAndKeepsThePreviousPairs) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    DM_Variables_Menu().sEmpresa_Usuario = u"CORDILLERA"_s;
    env.exec(
        u"INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES (%1, 'CORDILLERA', 'CUI01');"_s.arg(
            runId()));
    env.exec(u"DROP TABLE YQ_SUP_251_LIM_CARTERA"_s);
    DM_Comun().Llena_Carteras_Lim(u"LIM-INV"_s);
    EXPECT_EQ(env.ui().lastMessage().title, u"Error SQL"_s);
    EXPECT_EQ(runPortfolios(env, runId()), QStringList{u"CORDILLERA/CUI01"_s});
    EXPECT_FALSE(env.db().InTransaction());
}

// The run's set as "folio/item portfolio nominal invested".
QMap<QString, QString> runItems(test::TestEnv& env, const QString& pid) {
    core::Query query = env.db().query();
    query.prepare(
        u"SELECT Empresa, Folio_Interno, Item_Omd, Cartera, Valor_Nominal, Valor_Invertido_MC, "
        u"Valor_Invertido_UM "
        u"FROM YQ_TEMP_OMD_DET_RF WHERE Pid = :Pid"_s);
    query.bind(u":Pid"_s, pid);
    query.exec();
    QMap<QString, QString> items;
    while (query.next()) {
        items.insert(query.asString(1) + u"/"_s + QString::number(query.asDouble(2)),
                     query.asString(3) + u" "_s + QString::number(query.asDouble(4), 'f', 2) + u" "_s +
                         QString::number(query.asDouble(5), 'f', 0) + u" "_s +
                         QString::number(query.asDouble(6), 'f', 2));
    }
    return items;
}

TEST(DetalleOmdReAllocation, ItemsHeldPerPortfolioAtTheDay) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    // Folio 1001: 10,000 bought for VIDA01 on 15 March; 4,000 of them moved to PATRIM01 (item 2)
    // on 27 June. Invested amounts of the remaining 6,000: 372,500,000 x 0.6 and 9,950 x 0.6.
    const QString vida1001 = u"VIDA01 10000.00 372500000 9950.00"_s;
    const QString vida1001After = u"VIDA01 6000.00 223500000 5970.00"_s;
    const QString patrim1001 = u"PATRIM01 4000.00 149000000 3980.00"_s;
    const QString cui1002 = u"CUI01 150000000.00 150000000 150000000.00"_s;
    const QString general2001 = u"GENERAL01 5000.00 186600000 4985.00"_s;
    const QString vida1003 = u"VIDA01 80000000.00 80000000 80000000.00"_s;
    // The method holdings of PATRIM01: eleven items of folio 1101 bought on 2 January, the
    // deposit of folio 1102 (10 May) and the forward of folio 1103 (3 June).
    const auto withMethodHoldings = [](QMap<QString, QString> items, bool afterMay) {
        for (int i = 1; i <= 11; ++i) {
            items.insert(u"1101/"_s + QString::number(i), u"PATRIM01 1000.00 35933400 978.20"_s);
        }
        if (afterMay) {
            items.insert(u"1102/1"_s, u"PATRIM01 50000000.00 50000000 50000000.00"_s);
            items.insert(u"1103/1"_s, u"PATRIM01 100000.00 0 0.00"_s);
        }
        return items;
    };
    // The B1 closing's purchases of April to June, and its recognition bond that matured on 15 May.
    const QMap<QString, QString> b1Closing{{u"8501/1"_s, u"VIDA01 200000000.00 193400000 193400000.00"_s},
                                           {u"8502/1"_s, u"VIDA01 5000.00 179900000 4790.50"_s},
                                           {u"8503/1"_s, u"VIDA01 100000000.00 100150000 100150000.00"_s},
                                           {u"8504/1"_s, u"VIDA01 3000.00 116500000 3102.10"_s},
                                           {u"8505/1"_s, u"VIDA01 2500.00 93400000 2489.60"_s},
                                           {u"8506/1"_s, u"VIDA01 12000.00 450500000 12000.00"_s},
                                           {u"8507/1"_s, u"VIDA01 1500.00 49850000 1330.20"_s}};
    const QString matured8508 = u"VIDA01 800.00 26100000 820.40"_s;
    // The B3 closing's fund units of PATRIM01: one bought as fixed income in May, two as equities
    // in June.
    const QMap<QString, QString> b3Closing{{u"8751/1"_s, u"PATRIM01 1234.57 1950000 1234.57"_s},
                                           {u"8752/1"_s, u"PATRIM01 20000.00 29800000 0.00"_s},
                                           {u"8752/2"_s, u"PATRIM01 5000.00 6100000 0.00"_s}};
    const auto with = [](QMap<QString, QString> items, const QMap<QString, QString>& more) {
        items.insert(more);
        return items;
    };
    struct Case {
        const char* what;
        TDateTime date;
        bool includeMatured;
        QMap<QString, QString> expected;
    };
    const Case cases[] = {
        {"before the re-allocation",
         day(2024, 6, 26),
         false,
         with(with(withMethodHoldings({{u"1001/1"_s, vida1001}, {u"1002/1"_s, cui1002}, {u"2001/1"_s, general2001}}, true),
                   b1Closing),
              b3Closing)},
        {"on the day of the re-allocation",
         day(2024, 6, 27),
         false,
         with(withMethodHoldings({{u"1001/1"_s, vida1001After},
                                  {u"1001/2"_s, patrim1001},
                                  {u"1002/1"_s, cui1002},
                                  {u"2001/1"_s, general2001}},
                                 true),
              with(b1Closing, b3Closing))},
        {"matured deposit included",
         day(2024, 6, 28),
         true,
         with(withMethodHoldings({{u"1001/1"_s, vida1001After},
                                  {u"1001/2"_s, patrim1001},
                                  {u"1002/1"_s, cui1002},
                                  {u"1003/1"_s, vida1003},
                                  {u"2001/1"_s, general2001},
                                  {u"8508/1"_s, matured8508}},
                                 true),
              with(b1Closing, b3Closing))},
        // Only the bonds were bought by then; the deposit of folio 1003 matured in January; the
        // recognition bond 8508, bought in 2019, is held until May.
        {"before the later purchases",
         day(2024, 4, 1),
         false,
         withMethodHoldings({{u"1001/1"_s, vida1001}, {u"8508/1"_s, matured8508}}, false)},
        {"the day the deposit matured still holds it",
         day(2024, 1, 15),
         false,
         withMethodHoldings({{u"1003/1"_s, vida1003}, {u"8508/1"_s, matured8508}}, false)},
    };
    // The CMPC shares VIDA01 bought in March and June 2023 (and partly sold in September) are held
    // on every one of these days.
    const QMap<QString, QString> cmpc2023{{u"9221/1"_s, u"VIDA01 1000.00 1750000 1750000.00"_s},
                                          {u"9222/1"_s, u"VIDA01 500.00 900000 900000.00"_s}};
    for (const Case& c : cases) {
        DM_Comun().Detalle_OMD_Re_Allocation(u"1=1"_s, true, false, false, true, c.includeMatured, c.date);
        EXPECT_EQ(runItems(env, runId()), with(c.expected, cmpc2023)) << c.what;
    }
    EXPECT_FALSE(env.db().InTransaction());
}

TEST(DetalleOmdReAllocation, PurchaseSwitchesAndExtraCondition) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    env.exec(
        uR"(
        INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion) VALUES ('CORDILLERA', 'FWD', '3001', '2024-06-03');
        INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Valor_Nominal) VALUES ('CORDILLERA', 'FWD', '3001', 1, 'VIDA01', 1000000);
        INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion) VALUES ('CORDILLERA', 'VRF', '4001', '2024-06-10');
        INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Valor_Nominal) VALUES ('CORDILLERA', 'VRF', '4001', 1, 'CUI01', 500);
    )"_s);
    const auto folios = [&] {
        QStringList keys = runItems(env, runId()).keys();
        return keys.join(u" "_s);
    };
    const TDateTime june = day(2024, 6, 28);
    // Folio 1101's eleven items, as the keys sort.
    const QString f1101 = u"1101/1 1101/10 1101/11 1101/2 1101/3 1101/4 1101/5 1101/6 1101/7 1101/8 1101/9"_s;
    DM_Comun().Detalle_OMD_Re_Allocation(u"1=1"_s, true, true, false, false, false, june);
    EXPECT_EQ(folios(), u"1001/1 1001/2 1002/1 "_s + f1101 + u" 1102/1 2001/1 8501/1 8502/1 8503/1 8504/1 8505/1 8506/1 8507/1 8751/1 8752/1 8752/2 9221/1 9222/1"_s);  // purchases only
    DM_Comun().Detalle_OMD_Re_Allocation(u"1=1"_s, true, false, false, false, false, june);
    EXPECT_EQ(folios(), u"1001/1 1001/2 1002/1 "_s + f1101 + u" 1102/1 1103/1 2001/1 3001/1 8501/1 8502/1 8503/1 8504/1 8505/1 8506/1 8507/1 8751/1 8752/1 8752/2 9221/1 9222/1"_s);  // and derivatives
    DM_Comun().Detalle_OMD_Re_Allocation(u"1=1"_s, false, false, false, false, false, june);
    EXPECT_EQ(folios(),
              u"1001/1 1001/2 1002/1 "_s + f1101 + u" 1102/1 1103/1 2001/1 3001/1 4001/1 8501/1 8502/1 8503/1 8504/1 8505/1 8506/1 8507/1"
              " 8701/1 8701/2 8701/3 8701/4 8702/1 8702/2 8703/1 8704/1 8751/1 8752/1 8752/2 9221/1 9222/1 9223/1"
              " 9661/1 9662/1"_s);  // every transaction (equities and margin calls included)
    DM_Comun().Detalle_OMD_Re_Allocation(u"b.Cartera = 'VIDA01' AND a.Empresa = 'CORDILLERA'"_s, true, false,
                                         false, false, false, june);
    EXPECT_EQ(folios(), u"1001/1 3001/1 8501/1 8502/1 8503/1 8504/1 8505/1 8506/1 8507/1 9221/1 9222/1"_s);
}

TEST(DetalleOmdReAllocation, WholeItemMovedAndChainedMovements) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    // Folio 5001: item 1 (100) moved whole to item 2 on 10 June, item 2 moved whole to item 3 on
    // 20 June.
    env.exec(
        uR"(
        INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion) VALUES ('CORDILLERA', 'CRF', '5001', '2024-06-03');
        INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Valor_Nominal) VALUES ('CORDILLERA', 'CRF', '5001', 1, 'VIDA01', 100);
        INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Valor_Nominal) VALUES ('CORDILLERA', 'CRF', '5001', 2, 'PATRIM01', 100);
        INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Valor_Nominal) VALUES ('CORDILLERA', 'CRF', '5001', 3, 'CUI01', 100);
        INSERT INTO YQ_TRA_OMD_TRAZA (Empresa_Omd, Transaccion_Omd, Folio_Interno_Omd, Item_Omd, Item_Movimiento, Fecha_Movimiento) VALUES ('CORDILLERA', 'CRF', '5001', 2, 1, '2024-06-10');
        INSERT INTO YQ_TRA_OMD_TRAZA (Empresa_Omd, Transaccion_Omd, Folio_Interno_Omd, Item_Omd, Item_Movimiento, Fecha_Movimiento) VALUES ('CORDILLERA', 'CRF', '5001', 3, 2, '2024-06-20');
    )"_s);
    const auto holder = [&](TDateTime date) {
        DM_Comun().Detalle_OMD_Re_Allocation(u"a.Folio_Interno = '5001'"_s, true, true, false, false, false,
                                             date);
        return runItems(env, runId());
    };
    EXPECT_EQ(holder(day(2024, 6, 5)), (QMap<QString, QString>{{u"5001/1"_s, u"VIDA01 100.00 0 0.00"_s}}));
    EXPECT_EQ(holder(day(2024, 6, 15)), (QMap<QString, QString>{{u"5001/2"_s, u"PATRIM01 100.00 0 0.00"_s}}));
    EXPECT_EQ(holder(day(2024, 6, 30)), (QMap<QString, QString>{{u"5001/3"_s, u"CUI01 100.00 0 0.00"_s}}));
}

// An item part of which moved out keeps its missing amounts missing: only those it has follow the
// nominal kept.
TEST(DetalleOmdReAllocation, AMendedItemKeepsItsMissingAmountsMissing) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    // Folio 5002: item 1 (400, a repo's amounts in pesos only) gives 100 to item 2 on 10 June.
    env.exec(
        uR"(
        INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion) VALUES ('CORDILLERA', 'CRF', '5002', '2024-06-03');
        INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Valor_Nominal, Valor_Invertido_MC, Valor_Pactado_MC) VALUES ('CORDILLERA', 'CRF', '5002', 1, 'VIDA01', 400, 1000, 1010);
        INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Valor_Nominal, Valor_Invertido_MC, Valor_Pactado_MC) VALUES ('CORDILLERA', 'CRF', '5002', 2, 'PATRIM01', 100, 250, 252.5);
        INSERT INTO YQ_TRA_OMD_TRAZA (Empresa_Omd, Transaccion_Omd, Folio_Interno_Omd, Item_Omd, Item_Movimiento, Fecha_Movimiento) VALUES ('CORDILLERA', 'CRF', '5002', 2, 1, '2024-06-10');
    )"_s);
    DM_Comun().Detalle_OMD_Re_Allocation(u"a.Folio_Interno = '5002'"_s, true, true, false, false, false,
                                         day(2024, 6, 28));
    core::Query query = env.db().query();
    query.prepare(
        u"SELECT Item_Omd, Valor_Nominal, Valor_Invertido_MC, Valor_Invertido_UM, Valor_Pactado_UM, "
        u"Valor_Pactado_MC FROM YQ_TEMP_OMD_DET_RF WHERE Pid = :Pid ORDER BY Item_Omd"_s);
    query.bind(u":Pid"_s, runId());
    query.exec();
    QStringList rows;
    while (query.next()) {
        QStringList row{QString::number(query.asDouble(0))};
        for (int column = 1; column <= 5; ++column)
            row << (query.isNull(column) ? u"-"_s : QString::number(query.asDouble(column)));
        rows << row.join(u" "_s);
    }
    EXPECT_EQ(rows, (QStringList{u"1 300 750 - - 757.5"_s, u"2 100 250 - - 252.5"_s}));
}

TEST(DetalleOmdReAllocation, RunsInTheCallersTransactionAndKeepsOtherRuns) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    env.exec(
        u"INSERT INTO YQ_TEMP_OMD_DET_RF (Pid, Fecha_Creacion, Empresa, Transaccion, Folio_Interno, Item_Omd) VALUES ('1', datetime('now', 'localtime'), 'X', 'CRF', '9', 1);"_s);
    env.db().StartTransaction();
    DM_Comun().Detalle_OMD_Re_Allocation(u"1=1"_s, true, true, false, false, false, day(2024, 6, 28));
    EXPECT_TRUE(env.db().InTransaction());
    // Four of the bond and deposits, twelve of the methods, seven of the B1 closing, three of the B3
    // closing, two of the 2023 shares.
    EXPECT_EQ(runItems(env, runId()).size(), 28);
    env.db().Rollback();
    EXPECT_TRUE(runItems(env, runId()).isEmpty());
    EXPECT_EQ(runItems(env, u"1"_s).size(), 1);
}

TEST(BorraOmdReAllocation, ClearsTheRunAndWhatOlderRunsLeft) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    DM_Comun().Detalle_OMD_Re_Allocation(u"1=1"_s, true, true, false, false, false, day(2024, 6, 28));
    env.exec(
        uR"(
        INSERT INTO YQ_TEMP_OMD_DET_RF (Pid, Fecha_Creacion, Empresa, Transaccion, Folio_Interno, Item_Omd)
            VALUES ('1', datetime('now', 'localtime', '-3 days'), 'X', 'CRF', '9', 1);
        INSERT INTO YQ_TEMP_OMD_DET_RF (Pid, Fecha_Creacion, Empresa, Transaccion, Folio_Interno, Item_Omd)
            VALUES ('2', datetime('now', 'localtime', '-2 hours'), 'X', 'CRF', '9', 1);
    )"_s);
    ASSERT_EQ(runItems(env, runId()).size(), 28);
    DM_Comun().Borra_OMD_Re_Allocation(day(2024, 6, 28));
    EXPECT_TRUE(runItems(env, runId()).isEmpty());
    EXPECT_TRUE(runItems(env, u"1"_s).isEmpty());  // left three days ago
    EXPECT_EQ(runItems(env, u"2"_s).size(), 1);    // another run still working
}

}  // namespace
