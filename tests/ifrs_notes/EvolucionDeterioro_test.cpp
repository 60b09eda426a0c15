// unity-build: separate (its file-local names repeat those of a file beside it)
// The impairment evolution over a year of a few operation items: the balances from provisions and
// impairments, the exchange effect by currency kind, the items left out, the workbook read back and
// a run that fails half way.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "NoteTestSupport.h"
#include "core/db/Query.h"
#include "ifrs_notes/EvolucionDeterioro.h"
#include "ifrs_notes/Frm_Evolucion_Deterioro.h"
#include "reports/export/GeneratedFiles.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "support/FaultInjection.h"
#include "support/LocaleGuard.h"
#include "support/PinnedOutput.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using ifrs_notes::NoteRunOutcome;

namespace {

struct Item {
    const char *folio, *moneda, *instrumento;
};
// E1 in UF; E2 and E6 with impairments at the close; E3 held at market; E5 in no node of NOTA9.
const Item kItems[] = {{"E1", "UF", "DPF"},
                       {"E2", "CLP", "DPF"},
                       {"E3", "CLP", "DPF"},
                       {"E5", "CLP", "LH"},
                       {"E6", "CLP", "DPF"}};

const char* const kFixture[] = {
    "INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, "
    "Valor_Moneda) VALUES ('UF', 'BC', 'CLP', '2023-12-31', 30000)",
    "INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, "
    "Valor_Moneda) VALUES ('UF', 'BC', 'CLP', '2024-12-31', 31000)",
    "INSERT INTO YQ_RES_PROVISION (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, "
    "PROVISION_UM, PROVISION_MC) VALUES ('2023-12-31', 'CORDILLERA', 'VIDA01', 'CRF', 'E1', 1, 10, 300000)",
    "INSERT INTO YQ_RES_PROVISION (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, "
    "PROVISION_UM, PROVISION_MC) VALUES ('2024-12-31', 'CORDILLERA', 'VIDA01', 'CRF', 'E1', 1, 0, 320000)",
    "INSERT INTO YQ_RES_PROVISION (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, "
    "PROVISION_UM, PROVISION_MC) VALUES ('2024-12-31', 'CORDILLERA', 'VIDA01', 'CRF', 'E2', 1, 100, 100)",
    "INSERT INTO YQ_RES_PROVISION (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, "
    "PROVISION_UM, PROVISION_MC) VALUES ('2024-12-31', 'CORDILLERA', 'VIDA01', 'CRF', 'E3', 1, 50, 50)",
    "INSERT INTO YQ_RES_PROVISION (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, "
    "PROVISION_UM, PROVISION_MC) VALUES ('2024-12-31', 'CORDILLERA', 'VIDA01', 'CRF', 'E5', 1, 40, 40)",
    "INSERT INTO YQ_RES_PROVISION (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, "
    "PROVISION_UM, PROVISION_MC) VALUES ('2024-12-31', 'CORDILLERA', 'VIDA01', 'CRF', 'E6', 1, 100, 100)",
    "INSERT INTO YQ_RES_PROV_IMPAIRMENT (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, "
    "Codigo_Proceso, Moneda, Valor) VALUES ('CORDILLERA', 'CRF', 'E2', 1, '2024-12-31', 'DET_ADIC', 'CLP', "
    "20)",
    "INSERT INTO YQ_RES_PROV_IMPAIRMENT (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, "
    "Codigo_Proceso, Moneda, Valor) VALUES ('CORDILLERA', 'CRF', 'E6', 1, '2024-12-31', 'DET_TOTAL', 'CLP', "
    "150)",
    "INSERT INTO YQ_TRA_OMD_MOTIVO (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Cod_Motivo) "
    "VALUES ('CORDILLERA', 'CRF', 'E3', 1, '2023-01-01', 'NEGOC')",
};

double sum(const QString& column) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.exec(u"SELECT SUM(%1) FROM YQ_EVOLUCION_DETERIORO WHERE Fecha_Cierre = '2024-12-31'"_s.arg(column));
    return q.next() ? q.asDouble(0) : -1;
}

class EvolucionDeterioroTest : public test::NoteWindowTest<TFrmEvolucion_Deterioro> {
  protected:
    void SetUp() override {
        for (const Item& i : kItems) {
            env.exec(
                u"INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion) VALUES"
                " ('CORDILLERA', 'CRF', '%1', '2023-05-02')"_s.arg(QString::fromLatin1(i.folio)));
            env.exec(
                u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera,"
                " Moneda_Instrum, Tipo_Instrum, Instrumento, Serie, Emisor, Nemotecnico) VALUES "
                "('CORDILLERA',"
                " 'CRF', '%1', 1, 'VIDA01', '%2', 'U', '%3', 'S', 'BESTADO', 'N-%1')"_s.arg(
                    QString::fromLatin1(i.folio), QString::fromLatin1(i.moneda),
                    QString::fromLatin1(i.instrumento)));
        }
        for (const char* sql : kFixture)
            env.exec(QString::fromUtf8(sql));
        open({u"VIDA01"_s});
    }
};

}  // namespace

TEST_F(EvolucionDeterioroTest, TheBalancesGiveTheMovementOfTheYear) {
    EXPECT_EQ(window->Ed_Fecha->text(), u"31/12/2024"_s);
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    // E1: opening 10 UF = 300,000, closing 320,000; the UF rose from 30,000 to 31,000, so 10,000 of
    // the movement is the indexation (Otros). E2: 100 + 20 added; E6: the larger of 100 and 150.
    EXPECT_EQ(sum(u"Saldo_Inicial_MC"_s), 300000);
    EXPECT_EQ(sum(u"Saldo_Final_MC"_s), 320000 + 120 + 150);
    EXPECT_EQ(sum(u"Otros"_s), 10000);
    EXPECT_EQ(sum(u"Variacion"_s), 0);
    EXPECT_EQ(sum(u"Disminucion_Aumento"_s), 320270 - 300000 - 10000);
    // E1 has an opening and a closing row; the item at market and the unclassified one are out.
    EXPECT_EQ(test::countOf(u"SELECT COUNT(*) FROM YQ_EVOLUCION_DETERIORO WHERE Folio_Interno = 'E1'"_s), 2);
    EXPECT_EQ(
        test::countOf(u"SELECT COUNT(*) FROM YQ_EVOLUCION_DETERIORO WHERE Folio_Interno IN ('E3', 'E5')"_s),
        0);
    test::pinned::expect(test::pinned::rows(env,
                                            u"SELECT * FROM YQ_EVOLUCION_DETERIORO"
                                            " ORDER BY Folio_Interno, Item_Omd, Fecha_Cierre"_s),
                         u"ifrs_notes/data/evolucion_deterioro.txt"_s);
    const QStringList errors = test::errorRows(*window);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(
        errors[0].startsWith(u"Generación de Archivo Excel Evolucion Deterioro | Instrumento SVS "_s));
    EXPECT_TRUE(errors[0].endsWith(u" no esta clasificado (NOTA9), en equivalencia"_s))
        << errors[0].toStdString();
    EXPECT_TRUE(window->BTN_Error->isEnabled());

    ASSERT_EQ(opener.opened().size(), 1);
    const std::vector<QStringList> rows = test::readNoteRows(opener.opened().first());
    const std::vector<std::pair<QString, double>> expected = {
        {u"Saldo Inicial al 31/12/2023"_s, 300000},
        {u"Disminución y Aumento de la Provisión por Deterioro (+/-)"_s, 10270},
        {u"Castigo de Inversiones (+)"_s, 0},
        {u"Variación por Efecto Tipo de Cambio (+/-)"_s, 0},
        {u"Otros"_s, 10000},
        {u"TOTAL"_s, 320270},
    };
    ASSERT_EQ(rows.size(), 2u + expected.size());
    EXPECT_EQ(rows[0], QStringList({u"EVOLUCION DE DETERIORO"_s}));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(rows[2 + i].size(), 2) << i;
        EXPECT_EQ(rows[2 + i][0], expected[i].first);
        EXPECT_EQ(test::noteCellValue(rows[2 + i][1]), expected[i].second) << expected[i].first.toStdString();
    }
    EXPECT_EQ(env.ui().lastMessage().text.contains(u"Archivo Excel Generado"_s), false);
}

TEST_F(EvolucionDeterioroTest, TheOpeningDateIsTheEndOfThePreviousYear) {
    EXPECT_EQ(ifrs_notes::openingDate(core::EncodeDate(2024, 3, 15)), core::EncodeDate(2023, 12, 31));
    EXPECT_EQ(ifrs_notes::openingDate(core::EncodeDate(2024, 12, 31)), core::EncodeDate(2023, 12, 31));
}

TEST_F(EvolucionDeterioroTest, ARunThatFailsHalfWayKeepsThePreviousRows) {
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    const test::TableSnapshot before(env, {u"YQ_EVOLUCION_DETERIORO"_s});
    test::inject(env, test::Fault::raise(u"YQ_EVOLUCION_DETERIORO"_s, 2));
    EXPECT_EQ(window->BTN_ExcelClick(), NoteRunOutcome::Failed);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_EVOLUCION_DETERIORO"_s}), before);
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
}
