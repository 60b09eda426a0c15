// unity-build: separate (its file-local names repeat those of a file beside it)
#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "session/lookups/DMAce.h"
#include "session/lookups/DM_Ayuda_Custodios.h"
#include "session/lookups/DM_Ayuda_Identidades.h"
#include "session/lookups/DM_Ayuda_Monedas.h"
#include "session/lookups/DM_Ayuda_Nemotecnicos.h"
#include "session/lookups/DM_Ayuda_Tipo_Empresas.h"
#include "session/lookups/DM_Ayuda_Transacciones.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TDateTime day(int year, int month, int dayOfMonth) {
    return core::EncodeDate(year, month, dayOfMonth);
}

TEST(ObtieneNroCuenta, AccountInForceAndServingThePortfolio) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    const TDateTime june = day(2024, 6, 30);
    struct Case {
        QString type, portfolio, holder, currency;
        TDateTime date;
        QString account;
    };
    const Case cases[] = {
        {u"BCO"_s, u"VIDA01"_s, u"BESTADO"_s, u"CLP"_s, june, u"000123456789"_s},
        {u"BCO"_s, QString(), u"BESTADO"_s, u"CLP"_s, june, u"000123456789"_s},
        {u"BCO"_s, u"PATRIM01"_s, u"BESTADO"_s, u"CLP"_s, june, QString()},  // not served
        {u"BCO"_s, u"VIDA01"_s, u"BESTADO"_s, u"USD"_s, june, QString()},
        {u"BCO"_s, u"VIDA01"_s, u"BESTADO"_s, u"CLP"_s, day(2014, 12, 31), QString()},  // not yet open
        {u"CUSTODIA"_s, u" "_s, u"DCV"_s, u"CLP"_s, june, u"DCV-4521"_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DM_Ayuda_Custodios().Obtiene_Nro_Cuenta(u"CORDILLERA"_s, c.type, c.portfolio, c.holder,
                                                          c.currency, c.date),
                  c.account)
            << (c.type + u"/"_s + c.portfolio + u"/"_s + c.currency).toStdString();
    }
}

TEST(AyudaIdentidades, ByCodeAndByCredential) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    EXPECT_TRUE(DM_Ayuda_Identidades().Leer_Identidades(u"CORDILLERA"_s, u"J"_s));
    EXPECT_FALSE(DM_Ayuda_Identidades().Leer_Identidades(u"CORDILLERA"_s, u"N"_s));
    EXPECT_TRUE(DM_Ayuda_Identidades().Leer_Identidades(u"JPEREZ"_s, u" "_s));
    EXPECT_FALSE(DM_Ayuda_Identidades().Leer_Identidades(QString(), u"J"_s));
    EXPECT_FALSE(DM_Ayuda_Identidades().Leer_Identidades(u"NADIE"_s, u"J"_s));

    QString code = u"stale"_s;
    EXPECT_TRUE(DM_Ayuda_Identidades().Leer_Identidades2(u"97029000-1"_s, u"J"_s, code));
    EXPECT_EQ(code, u"BCENTRAL"_s);
    code = u"stale"_s;
    EXPECT_FALSE(DM_Ayuda_Identidades().Leer_Identidades2(u"97029000-1"_s, u"N"_s, code));
    EXPECT_FALSE(DM_Ayuda_Identidades().Leer_Identidades2(u" "_s, u"J"_s, code));
    EXPECT_EQ(code, u"stale"_s);
}

TEST(AyudaMonedas, ExistsWithItsTypeAndData) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    struct Case {
        QString code, type;
        bool exists;
    };
    const Case cases[] = {
        {u"CLP"_s, u"M"_s, true},   {u"UF"_s, u"I"_s, true},    {u"UF"_s, u"M"_s, false},
        {u"CLP "_s, u"M"_s, false}, {QString(), u"M"_s, false}, {u"EUR"_s, u"M"_s, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DM_Ayuda_Monedas().Existe_moneda(c.code, c.type), c.exists)
            << (u"'"_s + c.code + u"'/"_s + c.type).toStdString();
    }

    QString type, description, unit;
    EXPECT_TRUE(DM_Ayuda_Monedas().Datos_Moneda(u"UF"_s, type, description, unit));
    EXPECT_EQ(type, u"I"_s);
    EXPECT_EQ(description, u"Unidad de Fomento"_s);
    EXPECT_EQ(unit, u"CLP"_s);
    EXPECT_FALSE(DM_Ayuda_Monedas().Datos_Moneda(u"EUR"_s, type, description, unit));
    EXPECT_TRUE(type.isEmpty() && description.isEmpty() && unit.isEmpty());
}

TEST(AyudaNemotecnicos, ExistenceInTickersOrOperations) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    struct Case {
        QString ticker, issuer;
        bool fixedIncome, equity;
    };
    const Case cases[] = {
        {u"BCU0300130"_s, u" "_s, true, false},
        {u" BCU0300130 "_s, u"BCENTRAL"_s, true, false},
        {u"BCU0300130"_s, u"BESTADO"_s, false, false},
        // Matured deposit: only its operation knows it.
        {u"FNBES-150124"_s, u"BESTADO"_s, true, false},
        // Shares bought in 2023: their operations know them too.
        {u"CMPC"_s, QString(), true, true},
        {u"CMPC"_s, u"CMPC"_s, true, true},
        {u"CMPC"_s, u"BESTADO"_s, false, false},
        {QString(), QString(), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DM_Ayuda_Nemotecnicos().Existe_Nemotecnico(c.ticker, c.issuer), c.fixedIncome)
            << (c.ticker + u"/"_s + c.issuer).toStdString();
        EXPECT_EQ(DM_Ayuda_Nemotecnicos().Existe_Nemotecnico_RV(c.ticker, c.issuer), c.equity)
            << (c.ticker + u"/"_s + c.issuer).toStdString();
    }
}

TEST(AyudaNemotecnicos, LatestVersionOfTheTickerWithItsImplicitIssueFlag) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    env.exec(
        uR"(
        INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Codigo_Identidad, Codigo_Instrumento, Serie, Fecha_Emision, Emision_Implicita)
            VALUES ('BCU0300130', '2024-01-01', 'BCENTRAL', 'BCU', 'BCU0300130B', '2020-01-01', NULL);
        INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Codigo_Identidad, Codigo_Instrumento, Serie)
            VALUES ('SINEMISOR', '2024-01-01', NULL, 'BCU', 'X');
    )"_s);
    TDateTime issued = 0;
    QString issuer, instrument, series, implicit;
    ASSERT_TRUE(DM_Ayuda_Nemotecnicos().Leer_Nemotecnico_Emision_Implicita(
        u"BCU0300130"_s, u" "_s, issued, issuer, instrument, series, implicit));
    EXPECT_EQ(series, u"BCU0300130B"_s);  // the 2024 version, not the 2020 one
    EXPECT_EQ(implicit, u"N"_s);          // null flag
    EXPECT_EQ(issuer, u"BCENTRAL"_s);
    EXPECT_EQ(instrument, u"BCU"_s);
    EXPECT_EQ(issued, day(2020, 1, 1));

    ASSERT_TRUE(DM_Ayuda_Nemotecnicos().Leer_Nemotecnico_Emision_Implicita(
        u"FNBES-160125"_s, u"BESTADO"_s, issued, issuer, instrument, series, implicit));
    EXPECT_EQ(implicit, u"S"_s);
    EXPECT_EQ(issued, day(2024, 5, 10));
    EXPECT_FALSE(DM_Ayuda_Nemotecnicos().Leer_Nemotecnico_Emision_Implicita(
        u"FNBES-160125"_s, u"BCENTRAL"_s, issued, issuer, instrument, series, implicit));
    EXPECT_FALSE(DM_Ayuda_Nemotecnicos().Leer_Nemotecnico_Emision_Implicita(
        u"SINEMISOR"_s, u" "_s, issued, issuer, instrument, series, implicit));
    EXPECT_FALSE(DM_Ayuda_Nemotecnicos().Leer_Nemotecnico_Emision_Implicita(u" "_s, u" "_s, issued, issuer,
                                                                            instrument, series, implicit));

    bool found = false;
    DM_Ayuda_Nemotecnicos().Leer_Nemotecnico(u"FNBES-160125"_s, QString(), found, issuer, instrument, series,
                                             issued);
    EXPECT_TRUE(found);
    EXPECT_EQ(instrument, u"DPF"_s);
    DM_Ayuda_Nemotecnicos().Leer_Nemotecnico(u"NINGUNO"_s, QString(), found, issuer, instrument, series,
                                             issued);
    EXPECT_FALSE(found);
}

TEST(DefaultTipEmp, ClimbsTheAddressTreeUntilAnItemHasTheType) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    env.exec(
        uR"(
        INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Descripcion, Item_Dir_Padre) VALUES ('CORDILLERA', 3, 'Sucursal Sur', 2);
        INSERT INTO YQ_SYS_DFLT_TIPEMP (Codigo_Identidad, Item_Dir, Tipo_Empresa, Empresa) VALUES ('CORDILLERA', 2, 'CUSTODIA', 'BESTADO');
        INSERT INTO YQ_SYS_DFLT_TIPEMP (Codigo_Identidad, Item_Dir, Tipo_Empresa, Empresa) VALUES ('CORDILLERA', 3, 'AGENCIACLA', ' ');
        INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Item_Dir_Padre) VALUES ('LOOP', 1, 2);
        INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Item_Dir_Padre) VALUES ('LOOP', 2, 1);
    )"_s);
    struct Case {
        QString identity;
        double item;
        QString type, company;
    };
    const Case cases[] = {
        {u"CORDILLERA"_s, 1, u"AGENCIACLA"_s, u"FELLERRATE"_s},  // the head office's own
        {u"CORDILLERA"_s, 2, u"AGENCIACLA"_s, u"FELLERRATE"_s},  // branch 2 > head office 1
        {u"CORDILLERA"_s, 3, u"AGENCIACLA"_s, u"FELLERRATE"_s},  // blank at 3 > nothing at 2 > 1
        {u"CORDILLERA"_s, 3, u"CUSTODIA"_s, u"BESTADO"_s},       // the nearest item wins
        {u"CORDILLERA"_s, 1, u"CUSTODIA"_s, u"DCV"_s},
        {u"CORDILLERA"_s, 2, u"BCO"_s, u" "_s},         // no item up the tree has one
        {u"CORDILLERA"_s, 9, u"AGENCIACLA"_s, u" "_s},  // unknown item: no parent to climb to
        {u"LOOP"_s, 1, u"AGENCIACLA"_s, u" "_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DM_Ayuda_Tipo_Empresas().Default_TipEmp(c.identity, c.item, c.type), c.company)
            << (c.identity + u" "_s + QString::number(c.item) + u" "_s + c.type).toStdString();
    }
}

TEST(LeerTipoEmpresa, TypeInForceAtTheDay) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    env.exec(
        u"INSERT INTO YQ_SYS_ID_TIPO (Codigo_Identidad, Tipo_Empresa, Fecha_Desde, Fecha_Hasta) VALUES ('CMPC', 'BCO', '2020-01-01', '2020-12-31');"_s);
    EXPECT_TRUE(DM_Ayuda_Tipo_Empresas().Leer_Tipo_Empresa(u"BESTADO"_s, u"BCO"_s, day(2024, 6, 30)));
    EXPECT_FALSE(DM_Ayuda_Tipo_Empresas().Leer_Tipo_Empresa(u"BESTADO"_s, u"BCO"_s, day(1999, 12, 31)));
    EXPECT_TRUE(DM_Ayuda_Tipo_Empresas().Leer_Tipo_Empresa(u"CMPC"_s, u"BCO"_s, day(2020, 12, 31)));
    EXPECT_FALSE(DM_Ayuda_Tipo_Empresas().Leer_Tipo_Empresa(u"CMPC"_s, u"BCO"_s, day(2021, 1, 1)));
    EXPECT_FALSE(DM_Ayuda_Tipo_Empresas().Leer_Tipo_Empresa(u"CMPC"_s, u"AGENCIACLA"_s, day(2024, 6, 30)));
    EXPECT_FALSE(DM_Ayuda_Tipo_Empresas().Leer_Tipo_Empresa(QString(), u"BCO"_s, day(2024, 6, 30)));
}

TEST(ExisteOperacion, ByCompanyTransactionAndFolio) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    EXPECT_TRUE(DM_Ayuda_Transacciones().Existe_Operacion(u"CORDILLERA"_s, u"CRF"_s, u"1001"_s));
    EXPECT_FALSE(DM_Ayuda_Transacciones().Existe_Operacion(u"CORDGEN"_s, u"CRF"_s, u"1001"_s));
    EXPECT_FALSE(DM_Ayuda_Transacciones().Existe_Operacion(u"CORDILLERA"_s, u"VRF"_s, u"1001"_s));
    EXPECT_FALSE(DM_Ayuda_Transacciones().Existe_Operacion(u"CORDILLERA"_s, u"CRF"_s, u" "_s));
}

TEST(NomInstrumento, NameOrTheMissingInformationMark) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    env.exec(u"INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Nom_Instrumento) VALUES ('SINNOM', NULL);"_s);
    EXPECT_EQ(DMAce().Nom_Instrumento(u"BCU"_s), u"Bonos del Banco Central en UF"_s);
    EXPECT_EQ(DMAce().Nom_Instrumento(u"SINNOM"_s), u"SINNOM *SIN INFORMACION*"_s);
    EXPECT_EQ(DMAce().Nom_Instrumento(u"XYZ"_s), u"XYZ *SIN INFORMACION*"_s);
    EXPECT_TRUE(env.ui().messages().isEmpty());

    env.exec(u"DROP TABLE YQ_FIN_INSTRUM"_s);
    EXPECT_EQ(DMAce().Nom_Instrumento(u"BCU"_s), u"*SIN INFORMACION*"_s);
    EXPECT_EQ(env.ui().lastMessage().title, u"Error SQL"_s);
}

TEST(LargoPlazo, LaterThanOneCalendarYear) {
    test::TestEnv env;
    struct Case {
        TDateTime first, second;
        bool longTerm;
    };
    const Case cases[] = {
        {day(2024, 6, 30), day(2025, 6, 30), false},  // exactly one year is not after it
        {day(2024, 6, 30), day(2025, 7, 1), true},
        {day(2024, 2, 29), day(2025, 2, 28), false},  // one year from 29 Feb is 28 Feb
        {day(2024, 2, 29), day(2025, 3, 1), true},
        {day(2024, 6, 30), day(2024, 6, 30), false},
        {day(2024, 6, 30), day(2023, 1, 1), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DMAce().Largo_Plazo(c.first, c.second), c.longTerm)
            << core::DateToStr(c.first).toStdString() << " " << core::DateToStr(c.second).toStdString();
    }
}

}  // namespace
