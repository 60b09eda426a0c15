// The rating of a holding at a date: which pass answers, how a given agency or type restricts the
// rows and a blank one is filled in, the paying issuer's rating standing for the issuer's, and the
// factor of the rating code.
#include <gtest/gtest.h>

#include "caches/DM_FuncionesMemory.h"
#include "core/DateTime.h"
#include "support/Dates.h"
#include "support/TestEnv.h"

namespace {

using test::dmy;

struct Respuesta {
    QString clasificacion;
    QString origen;
    QString tipo;
    double factor = -1;
    QString pagador;
};

Respuesta busca(const char* emisor, const char* instrumento, const char* serie, const char* nemo, TDateTime fecha,
                const char* origen = "", const char* tipo = "", bool obliga = false) {
    Respuesta r;
    r.origen = QString::fromLatin1(origen);
    r.tipo = QString::fromLatin1(tipo);
    DM_FuncionesMemory().Busca_Clasif_Riesgo_Origen_Tipo_Mem(
        QString::fromLatin1(emisor), QString::fromLatin1(instrumento), QString::fromLatin1(serie),
        QString::fromLatin1(nemo), fecha, r.origen, r.tipo, obliga, r.clasificacion, r.factor, r.pagador);
    return r;
}

void clasificaciones(test::TestEnv& env) {
    env.exec(QStringLiteral(
        "INSERT INTO YQ_FIN_CL_RIESGOS (COD_EMP_SERIE, COD_INST_SERIE, SERIE_CLASIF, F_CLASIF_SERIE, ORIGEN,"
        " TIPO_CLASIF, NEMOTECNICO, CLASIF_SERIE)"
        " VALUES ('EMI', 'BE', 'A', '2024-01-10', 'FELLER', 'LP', NULL, 'AA'),"
        "        ('EMI', 'BE', 'A', '2024-05-10', 'FELLER', 'LP', NULL, 'AA-'),"
        "        ('EMI', 'BE', 'A', '2024-03-10', 'ICR', 'LP', NULL, 'A+'),"
        "        ('EMI', 'BE', ' ', '2024-01-10', 'FELLER', 'LP', NULL, 'A'),"
        "        ('EMI', ' ', ' ', '2024-01-10', 'FELLER', 'SOL', NULL, 'BBB'),"
        "        ('EMI', 'BE', 'T', '2024-01-10', 'FELLER', 'LP', 'BEMI-T', 'AAA'),"
        "        ('EMI', 'BE', 'Z', '2024-09-10', 'FELLER', 'LP', NULL, 'C'),"
        "        ('GAR', ' ', ' ', '2024-01-10', 'FELLER', 'SOL', NULL, 'AAA'),"
        "        ('CIC1', ' ', ' ', '2024-01-10', 'FELLER', 'SOL', NULL, 'B');"
        "INSERT INTO YQ_FIN_NRO_RIESGOS (Codigo, Nro_Riesgo, Factor) VALUES ('AA-', 4, 0.9), ('AAA', 1, 1);"
        "INSERT INTO YQ_FIN_EMISOR_PAGO (CODIGO_IDENTIDAD, EMISOR_PAGADOR, CODIGO_INSTRUMENTO, FECHA_DESDE, FECHA_HASTA)"
        " VALUES ('FIL', 'GAR', NULL, '2024-01-01', NULL),"
        "        ('CIC1', 'CIC2', NULL, '2024-01-01', NULL), ('CIC2', 'CIC1', NULL, '2024-01-01', NULL);"));
    DM_FuncionesMemory().Carga_Emisor_Pagador_Mem(dmy(28, 6, 2024));
}

}  // namespace

TEST(RiskRating, ThePassesInOrderAndTheAgencyAndTypeRule) {
    test::TestEnv env;
    clasificaciones(env);
    const TDateTime d = dmy(28, 6, 2024);
    struct Caso {
        const char* nombre;
        Respuesta r;
        const char* clasificacion;
        const char* origen;
        const char* tipo;
    } casos[] = {
        // The newest rating of the series on or before the date, whatever agency when none is given.
        {"series", busca("EMI", "BE", "A", "", d), "AA-", "FELLER", "LP"},
        {"series before May", busca("EMI", "BE", "A", "", dmy(1, 4, 2024)), "A+", "ICR", "LP"},
        {"agency given", busca("EMI", "BE", "A", "", d, "ICR"), "A+", "ICR", "LP"},
        // ICR rated only type LP: no pass admits type CP.
        {"type given, no row", busca("EMI", "BE", "A", "", d, "ICR", "CP"), "", "", ""},
        {"ticker first", busca("EMI", "BE", "A", "BEMI-T", d), "AAA", "FELLER", "LP"},
        {"instrument without series", busca("EMI", "BE", "Q", "", d), "A", "FELLER", "LP"},
        {"a rating of a later date", busca("EMI", "BE", "Z", "", d), "A", "FELLER", "LP"},
        {"issuer alone", busca("EMI", "DPF", "X", "", d), "BBB", "FELLER", "SOL"},
        {"nothing", busca("OTRO", "BE", "A", "", d), "", "", ""},
        {"the paying issuer's", busca("FIL", "BE", "A", "", d), "AAA", "FELLER", "SOL"},
        {"a cycle of paying issuers", busca("CIC1", "BE", "A", "", d), "  ", "", ""},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(c.r.clasificacion, QString::fromLatin1(c.clasificacion)) << c.nombre;
        if (*c.clasificacion != '\0' && *c.clasificacion != ' ') {
            EXPECT_EQ(c.r.origen, QString::fromLatin1(c.origen)) << c.nombre;
            EXPECT_EQ(c.r.tipo, QString::fromLatin1(c.tipo)) << c.nombre;
        }
    }
    // The factor of the rating code; a code without a row leaves it.
    EXPECT_DOUBLE_EQ(busca("EMI", "BE", "A", "", d).factor, 0.9);
    EXPECT_DOUBLE_EQ(busca("EMI", "BE", "A", "", d, "ICR").factor, -1);
    EXPECT_EQ(busca("FIL", "BE", "A", "", d).pagador, QStringLiteral("GAR"));
}

TEST(RiskRating, AnInstrumentRatingCanBeRequiredAndTheNewestOfAnySeriesWins) {
    test::TestEnv env;
    clasificaciones(env);
    // Loaded at the end of September, the cache holds series Z's rating of that month: the newest
    // of the instrument then, but not yet in force at the end of June.
    EXPECT_EQ(busca("EMI", "BE", "Q", "", dmy(30, 9, 2024), "FELLER", "", true).clasificacion, QStringLiteral("C"));
    EXPECT_EQ(busca("EMI", "BE", "Q", "", dmy(28, 6, 2024), "FELLER", "", true).clasificacion, QStringLiteral("AA-"));
}
