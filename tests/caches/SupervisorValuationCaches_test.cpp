// The regulator's valuation method: the most specific key wins, blanks in a row are wildcards only
// through the fixed order of tries, and the keys nobody holds count as blank.
#include <gtest/gtest.h>

#include "caches/SupervisorValuationCaches.h"
#include "support/Dates.h"
#include "support/TestEnv.h"

using test::dmy;

TEST(SupervisorValuation, TheMostSpecificMethodInForceWins) {
    test::TestEnv env;
    env.exec(QStringLiteral(
        "INSERT INTO YQ_SUP_VALUAC (PROCESO, EMPRESA, CARTERA, PAIS, EMISOR, INSTRUMENTO, SERIE, MOTIVO,"
        " FECHA_DESDE, FECHA_HASTA, VALORIZACION) VALUES"
        // company-wide default, then narrower keys
        " ('SVS', 'EMP', 'VIDA01', 'CL', '', '', '', '', '2020-01-01', NULL, 'COMPRA'),"
        " ('SVS', 'EMP', 'VIDA01', 'CL', '', 'BE', '', '', '2020-01-01', NULL, 'MERCADO'),"
        " ('SVS', 'EMP', 'VIDA01', 'CL', 'CMPC', 'BE', 'H', '', '2020-01-01', NULL, 'COMPRA-DET'),"
        " ('SVS', 'EMP', 'VIDA01', 'CL', '', '', '', 'NEG', '2020-01-01', NULL, 'MERCADO'),"
        // a method for the series alone, in force only in 2023
        " ('SVS', 'EMP', 'VIDA01', 'CL', '', '', 'Z', '', '2023-01-01', '2023-12-31', 'MERCADO')"));
    const struct {
        const char* cartera;
        const char* pais;
        const char* emisor;
        const char* instrumento;
        const char* serie;
        const char* motivo;
        TDateTime fecha;
        const char* valorizacion;
    } casos[] = {
        {"VIDA01", "CL", "CMPC", "BE", "H", "", dmy(28, 6, 2024), "COMPRA-DET"},   // E I S -
        {"VIDA01", "CL", "CMPC", "BE", "", "", dmy(28, 6, 2024), "MERCADO"},       // - I - - (no series: E I S skipped)
        {"VIDA01", "CL", "CMPC", "BE", "H", "NEG", dmy(28, 6, 2024), "COMPRA-DET"},  // E I S - before - - - M
        {"VIDA01", "CL", "BESTADO", "BB", "D", "NEG", dmy(28, 6, 2024), "MERCADO"},  // - - - M
        {"VIDA01", "CL", "BESTADO", "BB", "D", "", dmy(28, 6, 2024), "COMPRA"},     // - - - -
        {"VIDA01", "AR", "BESTADO", "BB", "D", "", dmy(28, 6, 2024), ""},           // AR held by nobody: blank country
        {"OTRA", "CL", "BESTADO", "BB", "D", "", dmy(28, 6, 2024), ""},             // same for the portfolio
        {"VIDA01", "CL", "X", "BB", "Z", "", dmy(30, 6, 2023), "MERCADO"},          // - - S - in force
        {"VIDA01", "CL", "X", "BB", "Z", "", dmy(28, 6, 2024), "COMPRA"},           // expired: the default
        {"VIDA01", "CL", "X", "BB", "Z", "", dmy(31, 12, 2019), ""},                // nothing in force yet
    };
    SupervisorValuationCaches c;
    for (const auto& k : casos) {
        c.Carga_Metodos_Valuacion_Super_Mem(k.fecha);
        QString valorizacion = QStringLiteral("?");
        c.Busca_Valor_Super_Mem(QStringLiteral("SVS"), QStringLiteral("EMP"), QString::fromLatin1(k.cartera),
                                QString::fromLatin1(k.pais), QString::fromLatin1(k.emisor),
                                QString::fromLatin1(k.instrumento), QString::fromLatin1(k.serie),
                                QString::fromLatin1(k.motivo), valorizacion);
        SCOPED_TRACE(std::string(k.emisor) + " " + k.instrumento + " " + k.serie + " " + k.motivo + " " + k.pais);
        EXPECT_EQ(valorizacion, QString::fromLatin1(k.valorizacion));
        // The search prepared for the portfolio answers the same.
        const SupervisorValuationCaches::PreparedSearch busqueda = c.prepareSearch(
            QStringLiteral("SVS"), QStringLiteral("EMP"), QString::fromLatin1(k.cartera), QString::fromLatin1(k.pais));
        EXPECT_EQ(busqueda.method(QString::fromLatin1(k.emisor), QString::fromLatin1(k.instrumento),
                                        QString::fromLatin1(k.serie), QString::fromLatin1(k.motivo)),
                  QString::fromLatin1(k.valorizacion));
    }
}
