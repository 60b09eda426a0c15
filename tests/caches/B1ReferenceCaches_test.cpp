// Credentials, prohibitions and paying issuers: what each look-up answers from its load, the
// validity at the load's day, and which row wins when several could answer.

#include <gtest/gtest.h>

#include "caches/DM_FuncionesMemory.h"
#include "core/DateTime.h"
#include "support/TestEnv.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using core::EncodeDate;

class B1ReferenceCachesTest : public test::DbTest {
  protected:
    TDM_FuncionesMemory& m = DM_FuncionesMemory();
};

TEST_F(B1ReferenceCachesTest, CredentialsAreFoundByTheTrimmedIdentity) {
    env.exec(u"INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Credencial) VALUES ('CMPC', ' 90222000-3 ');"
             "INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Credencial) VALUES ('BESTADO', NULL)"_s);
    m.Carga_Identidad_Credencial_Mem();
    const struct {
        QString identidad, credencial;
    } casos[] = {{u"CMPC"_s, u"90222000-3"_s}, {u" CMPC "_s, u"90222000-3"_s}, {u"BESTADO"_s, u""_s}, {u"OTRO"_s, u""_s}};
    for (const auto& c : casos) {
        QString credencial = u"antes"_s;
        m.Busca_Identidad_Credencial_Mem(c.identidad, credencial);
        EXPECT_EQ(credencial, c.credencial) << c.identidad.toStdString();
    }
}

TEST_F(B1ReferenceCachesTest, ProhibitionsOfIssuerOrTickerInForceAtTheDay) {
    env.exec(u"INSERT INTO YQ_FIN_PROHIBICION_EMI (Emisor, Nemotecnico, Fecha_Desde, Fecha_Hasta) VALUES ('CMPC', '', '2024-01-01', NULL);"
             "INSERT INTO YQ_FIN_PROHIBICION_EMI (Emisor, Nemotecnico, Fecha_Desde, Fecha_Hasta) VALUES ('', 'BEST-D', '2024-01-01', '2024-06-28');"
             "INSERT INTO YQ_FIN_PROHIBICION_EMI (Emisor, Nemotecnico, Fecha_Desde, Fecha_Hasta) VALUES ('BCENTRAL', '', '2024-07-01', NULL)"_s);
    const struct {
        TDateTime dia;
        QString emisor, nemo;
        bool prohibido;
    } casos[] = {
        {EncodeDate(2024, 6, 28), u"CMPC"_s, u"BCMPC-H"_s, true},      // the issuer's, any ticker
        {EncodeDate(2024, 6, 28), u"BESTADO"_s, u"BEST-D"_s, true},    // the ticker's, last day in force
        {EncodeDate(2024, 6, 28), u"BESTADO"_s, u""_s, false},         // no ticker asked: the issuer alone
        {EncodeDate(2024, 6, 29), u"BESTADO"_s, u"BEST-D"_s, false},   // ended the day before
        {EncodeDate(2024, 6, 28), u"BCENTRAL"_s, u""_s, false},        // not yet in force
        {EncodeDate(2024, 7, 1), u"BCENTRAL"_s, u""_s, true},
    };
    for (const auto& c : casos) {
        m.Carga_Prohibicion_Emisor_Nemotecnico(c.dia + 0.5);  // the day counts, not the time
        EXPECT_EQ(m.Busca_Prohibicion_Emisor_Nemotecnico_Mem(c.emisor, c.nemo), c.prohibido)
            << c.emisor.toStdString() << " " << c.nemo.toStdString() << " " << core::DateToStr(c.dia).toStdString();
    }
}

TEST_F(B1ReferenceCachesTest, EquityTickersAreFoundTrimmedWhateverTheirHistory) {
    env.exec(u"INSERT INTO YQ_FIN_NEM_RVARI (Codigo_Nemotecnico, Fecha_Desde, Fecha_Hasta) VALUES ('ZZTEST ', '2020-01-01', '2022-12-31');"
             "INSERT INTO YQ_FIN_NEM_RVARI (Codigo_Nemotecnico, Fecha_Desde) VALUES ('ZZTEST', '2023-01-01');"
             "INSERT INTO YQ_FIN_NEM_RVARI (Codigo_Nemotecnico, Fecha_Desde) VALUES ('AATEST', '2023-01-01')"_s);
    m.Carga_Nemotecnicos_RVari_Mem();
    for (const QString& nemo : {u"ZZTEST"_s, u" ZZTEST "_s, u"AATEST"_s}) {
        EXPECT_TRUE(m.Existe_Nemotecnico_RVari_Mem(nemo)) << nemo.toStdString();
    }
    EXPECT_FALSE(m.Existe_Nemotecnico_RVari_Mem(u"ZZTES"_s));
    EXPECT_FALSE(m.Existe_Nemotecnico_RVari_Mem(QString()));
}

TEST_F(B1ReferenceCachesTest, APledgedItemIsFoundByItsFullKeyWithTheFolioAsANumber) {
    env.exec(u"INSERT INTO YQ_TRA_PROHIBICION_OMD VALUES ('CORDILLERA', 'VIDA01', 'CPA', '000123', 2, '2024-01-01', NULL);"
             "INSERT INTO YQ_TRA_PROHIBICION_OMD VALUES ('CORDILLERA', 'VIDA01', 'CPA', '45', 1, '2024-01-01', '2024-03-31')"_s);
    m.Carga_Prohibicion_Folios(EncodeDate(2024, 6, 28));
    const struct {
        QString cartera, transaccion, folio;
        double item;
        bool prohibido;
    } casos[] = {
        {u"VIDA01"_s, u"CPA"_s, u"123"_s, 2, true},
        {u"VIDA01"_s, u"CPA"_s, u"00123"_s, 2, true},
        {u"VIDA01"_s, u"CPA"_s, u"123"_s, 1, false},
        {u"PATRIM01"_s, u"CPA"_s, u"123"_s, 2, false},
        {u"VIDA01"_s, u"VTA"_s, u"123"_s, 2, false},
        {u"VIDA01"_s, u"CPA"_s, u"45"_s, 1, false},  // no longer in force
    };
    for (const auto& c : casos) {
        EXPECT_EQ(m.Busca_Prohibicion_Folios_Mem(u"CORDILLERA"_s, c.cartera, c.transaccion, c.folio, c.item), c.prohibido)
            << c.cartera.toStdString() << " " << c.transaccion.toStdString() << " " << c.folio.toStdString();
    }
}

TEST_F(B1ReferenceCachesTest, PayingIssuerOfTheInstrumentBeforeTheIssuersOwn) {
    env.exec(u"INSERT INTO YQ_FIN_EMISOR_PAGO VALUES ('FILIAL', 'MATRIZ', '', '2020-01-01', NULL);"
             "INSERT INTO YQ_FIN_EMISOR_PAGO VALUES ('FILIAL', 'GARANTE', 'BE', '2023-01-01', NULL);"
             "INSERT INTO YQ_FIN_EMISOR_PAGO VALUES ('VIEJA', 'NADIE', '', '2020-01-01', '2021-12-31')"_s);
    m.Carga_Emisor_Pagador_Mem(EncodeDate(2024, 6, 28));
    const struct {
        QString emisor, instrumento;
        TDateTime dia;
        bool encontro;
        QString pagador;
    } casos[] = {
        {u"FILIAL"_s, u"BE"_s, EncodeDate(2024, 6, 28), true, u"GARANTE"_s},
        {u"FILIAL"_s, u"BB"_s, EncodeDate(2024, 6, 28), true, u"MATRIZ"_s},
        {u"FILIAL"_s, u"BE"_s, EncodeDate(2022, 6, 30), true, u"MATRIZ"_s},  // the instrument's payer starts later
        {u"VIEJA"_s, u""_s, EncodeDate(2024, 6, 28), false, u"sin cambio"_s},
        {u"OTRA"_s, u"BE"_s, EncodeDate(2024, 6, 28), false, u"sin cambio"_s},
    };
    for (const auto& c : casos) {
        QString pagador = u"sin cambio"_s;
        bool encontro = !c.encontro;
        m.Emisor_Pagador_Mem(c.emisor, c.instrumento, pagador, encontro, c.dia);
        EXPECT_EQ(encontro, c.encontro) << c.emisor.toStdString() << " " << c.instrumento.toStdString();
        EXPECT_EQ(pagador, c.pagador) << c.emisor.toStdString() << " " << c.instrumento.toStdString();
    }
    m.clearAll();
    bool encontro = true;
    QString pagador;
    env.exec(u"DELETE FROM YQ_FIN_EMISOR_PAGO"_s);
    env.db().execute(u"INSERT INTO YQ_SYS_COMANDOS (Driver, Comando, Texto_Comando) VALUES ('SQLITE', 'FECHAHORA',"
                     " 'SELECT datetime(''now'', ''localtime'') AS Fecha_Servidor')"_s);
    m.Emisor_Pagador_Mem(u"FILIAL"_s, u"BE"_s, pagador, encontro, EncodeDate(2024, 6, 28));  // loads again, now empty
    EXPECT_FALSE(encontro);
}

}  // namespace
