// The investment motive of a holding at a closing date: the latest start in force over all the
// ticker's live items, the highest folio read as a number among ties, annulled operations ignored.

#include <gtest/gtest.h>

#include "support/Dates.h"
#include "support/TestEnv.h"
#include "valuation/holdings/InvestmentMotive.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using test::dmy;

TEST(InvestmentMotive, MotiveInForceAtTheClosingDate) {
    test::TestEnv env;
    // CMPC in P1: folios 9 and 10 with motives from 01/01/2024 (9 also had OLD in 2023); folio 11
    // annulled with a later start; folio 12 with a motive from 01/07/2024. LTM's motive is NULL.
    env.exec(
        u"INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno) VALUES"
        " ('CIA', 'CRV', '9'), ('CIA', 'CRV', '10'), ('CIA', 'CRV', '11'), ('CIA', 'CRV', '12'),"
        " ('CIA', 'CRV', '20');"
        "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico) VALUES"
        " ('CIA', 'CRV', '9', 1, 'P1', 'CMPC'), ('CIA', 'CRV', '10', 1, 'P1', 'CMPC'),"
        " ('CIA', 'CRV', '11', 1, 'P1', 'CMPC'), ('CIA', 'CRV', '12', 1, 'P1', 'CMPC'),"
        " ('CIA', 'CRV', '20', 1, 'P1', 'LTM');"
        "INSERT INTO YQ_CTR_ANULACION (Empresa, Transaccion, Folio) VALUES ('CIA', 'CRV', '11');"
        "INSERT INTO YQ_TRA_OMD_MOTIVO (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta,"
        " Cod_Motivo) VALUES"
        " ('CIA', 'CRV', '9', 1, '2023-01-01', '2023-12-31', 'OLD'),"
        " ('CIA', 'CRV', '9', 1, '2024-01-01', NULL, 'M9'),"
        " ('CIA', 'CRV', '10', 1, '2024-01-01', NULL, 'M10'),"
        " ('CIA', 'CRV', '11', 1, '2024-03-01', NULL, 'M11'),"
        " ('CIA', 'CRV', '12', 1, '2024-07-01', NULL, 'M12'),"
        " ('CIA', 'CRV', '20', 1, '2024-01-01', NULL, NULL);"_s);
    const struct {
        const char* why;
        const char* ticker;
        const char* portfolio;
        TDateTime day;
        const char* motive;
    } cases[] = {
        // Folio 12's start after the date is not considered; folio 11's later one is annulled.
        {"folio 10 before folio 9 (by number, not as text)", "CMPC", "P1", dmy(30, 6, 2024), "M10"},
        {"the latest start over all items wins: the others started earlier", "CMPC", "P1", dmy(15, 7, 2024), "M12"},
        {"a closed motive in force at its date", "CMPC", "P1", dmy(30, 6, 2023), "OLD"},
        {"before any motive", "CMPC", "P1", dmy(31, 12, 2022), ""},
        {"another portfolio", "CMPC", "P2", dmy(30, 6, 2024), ""},
        {"a NULL motive", "LTM", "P1", dmy(30, 6, 2024), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Rutinas_Informes::Busca_Motivo_Inv_RV(u"CIA"_s, QString::fromLatin1(c.portfolio), u"CRV"_s,
                                                        QString::fromLatin1(c.ticker), c.day),
                  QString::fromLatin1(c.motive))
            << c.why;
    }
}

}  // namespace
