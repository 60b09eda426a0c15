// Identity data, contacts and the issuer facts of the regulators' files, each found, not found and
// through its fallbacks.

#include <gtest/gtest.h>

#include "investments/DM_ComunInversiones.h"
#include "support/Dates.h"
#include "support/TestEnv.h"

namespace {

using test::dmy;

class IdentityIssuerFacts : public test::DbTest {
  protected:
    TdmComunInversiones& dm = DM_ComunInversiones();
};

TEST_F(IdentityIssuerFacts, NameAndTaxNumber) {
    env.exec(QStringLiteral(
        "INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Razon_Social_Pat, Credencial) VALUES ('CORD', 'Cordillera', '96812370-K');"
        "INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Razon_Social_Pat, Credencial) VALUES ('SINGUION', 'Sin guion', '968123705');"
        "INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Razon_Social_Pat, Credencial) VALUES ('LETRAS', 'Letras', '96A12-3');"
        "INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Razon_Social_Pat, Credencial) VALUES ('NULA', 'Nula', NULL)"));
    struct Case {
        const char* identity;
        bool found;
        double rut;
        QString digit;
        QString name;
    } cases[] = {
        {"CORD", true, 96812370, QStringLiteral("K"), QStringLiteral("Cordillera")},
        {"SINGUION", false, 0, QString(), QStringLiteral("Sin guion")},  // the name stays
        {"LETRAS", false, 0, QString(), QStringLiteral("Letras")},
        {"NULA", false, 0, QString(), QStringLiteral("Nula")},
        {"NADIE", false, 0, QString(), QString()},
    };
    for (const Case& c : cases) {
        double rut = -1;
        QString digit = QStringLiteral("x"), name = QStringLiteral("x");
        EXPECT_EQ(dm.Valores_Identidad(QString::fromLatin1(c.identity), rut, digit, name), c.found) << c.identity;
        EXPECT_EQ(rut, c.rut) << c.identity;
        EXPECT_EQ(digit, c.digit) << c.identity;
        EXPECT_EQ(name, c.name) << c.identity;
    }
}

TEST_F(IdentityIssuerFacts, ContactOfAnAddress) {
    env.exec(QStringLiteral(
        "INSERT INTO YQ_SYS_ID_CONTACTO VALUES ('CORD', 1, 1, 'INV', 'Ana Rojas', 'Gerente', '2020-01-01', NULL);"
        "INSERT INTO YQ_SYS_ID_CONTACTO VALUES ('CORD', 1, 2, 'INV', 'Luis Soto', 'Analista', '2020-01-01', '2030-12-31');"
        "INSERT INTO YQ_SYS_ID_CONTACTO VALUES ('CORD', 1, 3, 'LEG', 'Eva Díaz', 'Abogada', '2020-01-01', '2023-12-31');"
        "INSERT INTO YQ_SYS_ID_CONTACTO VALUES ('CORD', 2, 4, 'INV', 'Sucursal', 'Jefe', '2020-01-01', NULL)"));
    struct Case {
        double itemDir;
        const char* type;
        double exclude;
        QString contact;
        double item;
        QString position;
    } cases[] = {
        {1, "INV", 0, QStringLiteral("Ana Rojas"), 1, QStringLiteral("Gerente")},
        {1, "INV", 1, QStringLiteral("Luis Soto"), 2, QStringLiteral("Analista")},  // the one asked to skip
        {2, "INV", 0, QStringLiteral("Sucursal"), 4, QStringLiteral("Jefe")},
        {1, "LEG", 0, QString(), -1, QStringLiteral("kept")},  // ended before the date
        {3, "INV", 0, QString(), -1, QStringLiteral("kept")},
    };
    for (const Case& c : cases) {
        QString contact = QStringLiteral("old"), position = QStringLiteral("kept");
        double item = -1;
        dm.Leer_Contacto(QStringLiteral("CORD"), c.itemDir, dmy(28, 6, 2024), QString::fromLatin1(c.type), c.exclude,
                         contact, item, position);
        EXPECT_EQ(contact, c.contact) << c.itemDir << c.type;
        EXPECT_EQ(item, c.item) << c.itemDir << c.type;
        EXPECT_EQ(position, c.position) << c.itemDir << c.type;
    }
}

TEST_F(IdentityIssuerFacts, RegulatorCodeOfAnIssuer) {
    env.exec(QStringLiteral(
        "INSERT INTO YQ_FIN_EMISOR_REGULADOR VALUES ('BESTADO', 'DPF', 'BEST-D', '2020-01-01', NULL);"
        "INSERT INTO YQ_FIN_EMISOR_REGULADOR VALUES ('CMPC', 'ACC', 'CMPC-R', '2020-01-01', NULL);"
        "INSERT INTO YQ_FIN_EMISOR_REGULADOR VALUES ('CMPC', 'BE', 'CMPC-B', '2020-01-01', '2022-12-31');"
        "INSERT INTO YQ_FIN_EMISOR_REGULADOR VALUES ('BCENTRAL', 'BCU', 'BCCH', '2025-01-01', NULL)"));
    struct Case {
        const char* issuer;
        const char* instrument;
        QString code;
    } cases[] = {
        {"BESTADO", "DPF", QStringLiteral("BEST-D")},
        {"CMPC", "BE", QStringLiteral("CMPC-R")},  // the instrument's row ended: the issuer's row in force
        {"CMPC", "BONO", QStringLiteral("CMPC-R")},
        {"BCENTRAL", "BCU", QString()},  // not yet in force
        {"NADIE", "DPF", QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dm.leer_regulador(QString::fromLatin1(c.issuer), QString::fromLatin1(c.instrument), dmy(28, 6, 2024)),
                  c.code)
            << c.issuer << " " << c.instrument;
    }
}

TEST_F(IdentityIssuerFacts, RelatedIssuersAndProhibitions) {
    env.exec(QStringLiteral(
        "INSERT INTO YQ_SUP_EMISOR_REL VALUES ('CORD', 'BESTADO', '2020-01-01', NULL);"
        "INSERT INTO YQ_SUP_EMISOR_REL VALUES ('CORD', 'CMPC', '2020-01-01', '2023-12-31');"
        "INSERT INTO YQ_FIN_PROHIBICION_EMI VALUES ('EMIA', 'NEMA', '2020-01-01', NULL);"
        "INSERT INTO YQ_FIN_PROHIBICION_EMI VALUES ('EMIB', NULL, '2020-01-01', NULL);"
        "INSERT INTO YQ_FIN_PROHIBICION_EMI VALUES (NULL, 'NEMC', '2020-01-01', NULL);"
        "INSERT INTO YQ_FIN_PROHIBICION_EMI VALUES ('EMID', 'NEMD', '2020-01-01', '2024-06-27')"));
    const TDateTime day = dmy(28, 6, 2024);
    EXPECT_TRUE(dm.Emisores_Relacionado_Cia(QStringLiteral("CORD"), QStringLiteral("BESTADO"), day));
    EXPECT_FALSE(dm.Emisores_Relacionado_Cia(QStringLiteral("CORD"), QStringLiteral("CMPC"), day));
    EXPECT_TRUE(dm.Emisores_Relacionado_Cia(QStringLiteral("CORD"), QStringLiteral("CMPC"), dmy(31, 12, 2023)));
    EXPECT_FALSE(dm.Emisores_Relacionado_Cia(QStringLiteral("OTRA"), QStringLiteral("BESTADO"), day));

    struct Case {
        const char* issuer;
        const char* ticker;
        bool prohibited;
    } cases[] = {
        {"EMIA", "NEMA", true},   // issuer and ticker
        {"EMIA", "OTRO", true},   // the issuer's row holds whatever its ticker
        {"EMIB", "OTRO", true},   // issuer alone
        {"OTRO", "NEMC", true},   // ticker alone
        {"OTRO", "NEMA", true},   // the ticker's row holds whatever its issuer
        {"EMID", "NEMD", false},  // ended the day before
        {"OTRO", "OTRO", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dm.Busca_Prohibicion_Emisor_Nemotecnico(QString::fromLatin1(c.issuer), QString::fromLatin1(c.ticker), day),
                  c.prohibited)
            << c.issuer << " " << c.ticker;
    }
}

TEST_F(IdentityIssuerFacts, LowestRtprCodeOfAnInstrument) {
    env.exec(QStringLiteral("INSERT INTO YQ_SUP_251_RTPR_DET (Instrumento, CODIGO_RTPR) VALUES ('BCU', 'R20');"
                            "INSERT INTO YQ_SUP_251_RTPR_DET (Instrumento, CODIGO_RTPR) VALUES ('BCU', 'R10');"
                            "INSERT INTO YQ_SUP_251_RTPR_DET (Instrumento, CODIGO_RTPR) VALUES ('DPF', 'R30')"));
    QString code = QStringLiteral("kept");
    EXPECT_TRUE(dm.Tipo_Instrumento_RTPR(QStringLiteral("BCU"), code));
    EXPECT_EQ(code, QStringLiteral("R10"));
    code = QStringLiteral("kept");
    EXPECT_FALSE(dm.Tipo_Instrumento_RTPR(QStringLiteral("ACC"), code));
    EXPECT_EQ(code, QStringLiteral("kept"));
}

}  // namespace
