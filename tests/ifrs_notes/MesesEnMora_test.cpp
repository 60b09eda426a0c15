// The months-in-arrears note over a closing of 31/12/2025 with the demo brackets 0-1, 1-3, 3-6,
// 6-12 and 12-999: the windows of whole months, the unpaid maturities aged and placed, the ones
// paid, cancelled or under impairment left out, an instrument without a node in the error list,
// the workbook's rows per node and bracket, and a run that fails half way.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "NoteTestSupport.h"
#include "core/db/Query.h"
#include "ifrs_notes/Frm_Meses_en_Mora.h"
#include "ifrs_notes/MesesEnMora.h"
#include "session/dmBaseDatos.h"
#include "support/FaultInjection.h"

using namespace Qt::Literals::StringLiterals;
using ifrs_notes::NoteRunOutcome;

namespace {

TEST(AgeingWindows, WholeMonthsBackFromTheClosingDate) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    const auto d = [](int y, int m, int day) { return core::EncodeDate(y, m, day); };
    // The worked example: closing 31 December, brackets 0-1, 1-3, 3-6, 6-12, 12-999.
    const auto w = ifrs_notes::ageingWindows(d(2025, 12, 31),
                                             {{1, 0, 1}, {2, 1, 3}, {3, 3, 6}, {4, 6, 12}, {5, 12, 999}});
    ASSERT_EQ(w.size(), 5u);
    EXPECT_EQ(w[0].desde + 1, d(2025, 12, 1));
    EXPECT_EQ(w[0].hasta, d(2025, 12, 31));
    EXPECT_EQ(w[1].desde + 1, d(2025, 10, 1));
    EXPECT_EQ(w[1].hasta, d(2025, 11, 30));
    EXPECT_EQ(w[2].desde + 1, d(2025, 7, 1));
    EXPECT_EQ(w[3].desde + 1, d(2025, 1, 1));
    EXPECT_EQ(w[3].hasta, d(2025, 6, 30));
    EXPECT_TRUE(w[4].open);
    EXPECT_EQ(w[4].hasta, d(2024, 12, 31));

    // A first bracket wider than 12 months takes everything; those after it end at the zero date.
    const auto wide = ifrs_notes::ageingWindows(d(2025, 12, 31), {{1, 0, 24}, {2, 24, 30}});
    EXPECT_TRUE(wide[0].open);
    EXPECT_EQ(wide[1].hasta, 0);
    // An empty upper month reads 0: a width below zero is taken as open, never a month past 12.
    const auto empty = ifrs_notes::ageingWindows(d(2025, 12, 31), {{1, 0, 1}, {2, 12, 0}});
    EXPECT_TRUE(empty[1].open);
    EXPECT_EQ(empty[1].hasta, d(2025, 11, 30));
}

class MesesEnMoraTest : public test::NoteWindowTest<TFrmMeses_en_Mora> {
  protected:
    void SetUp() override {
        env.exec(
            u"DELETE FROM YQ_TES_EGRING;"
            "INSERT INTO YQ_SYS_CLASIFICA (Codigo_Objeto, Descripcion_Objeto) VALUES ('MORA', 'Mora');"
            "INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo) VALUES ('MORA', 1, "
            "0, '1 ACTIVOS');"
            "INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo) VALUES ('MORA', 2, "
            "1, '1.1 BONOS');"
            "INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo) VALUES ('MORA', 3, "
            "1, '1.2 OTROS');"
            "INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('INSTRUM', "
            "'BMORA', 'MORA', 2);"
            "INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Codigo_Identidad, Codigo_Instrumento, Serie)"
            " VALUES ('BMORA-A', 'EMIMORA', 'BMORA', 'A');"
            "INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Codigo_Identidad, Codigo_Instrumento, Serie)"
            " VALUES ('XMORA-A', 'EMIMORA', 'XMORA', 'A')"_s);
        open({u"VIDA01"_s});
        window->Ed_Fecha->setText(u"31/12/2025"_s);
        window->edCod_Clasif->setEditText(u"MORA"_s);
    }

    void due(const char* folio, int item, const char* fecha, double monto, const char* pago = nullptr,
             const char* nemo = "BMORA-A") {
        env.exec(
            u"INSERT INTO YQ_TES_EGRING (Empresa, Transaccion, Folio_Interno, Cartera, Nemotecnico,"
            " Transaccion_Omd, Folio_Interno_Omd, Item_Omd, Fecha_Mov, Fecha_Pago, Monto_MC_Movimiento)"
            " VALUES ('CORDILLERA', 'VCTO', 'M%1', 'VIDA01', '%6', 'CRF', '%1', %2, '%3', %4, %5)"_s
                .arg(QLatin1String(folio))
                .arg(item)
                .arg(QLatin1String(fecha), pago ? u"'%1'"_s.arg(QLatin1String(pago)) : u"NULL"_s)
                .arg(monto)
                .arg(QLatin1String(nemo)));
    }

    static QString stored() {
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.exec(
            u"SELECT Folio_Interno, Meses_Desde, Meses_Hasta, Monto_Impago, Nodo FROM YQ_IFRS_MESES_EN_MORA"
            " WHERE Fecha_cierre = '2025-12-31' ORDER BY Folio_Interno"_s);
        QStringList out;
        while (q.next())
            out << u"%1 %2-%3 %4 n%5"_s.arg(q.asString(0))
                       .arg(q.asDouble(1))
                       .arg(q.asDouble(2))
                       .arg(q.asDouble(3))
                       .arg(q.asDouble(4));
        return out.join(u" | "_s);
    }
};

TEST_F(MesesEnMoraTest, AgesUnpaidMaturitiesByBracketAndNode) {
    due("MR01", 1, "2025-12-31", 100);                // due on the closing date: first bracket
    due("MR02", 1, "2025-11-15", 200, "2026-01-10");  // paid after the closing: still unpaid
    due("MR03", 1, "2025-06-30", 300);
    due("MR04", 1, "2024-12-31", 400);
    due("MR04", 1, "2023-05-31", 50);                       // the same item in the wide bracket: summed
    due("MR05", 1, "2025-12-10", 500, "2025-12-20");        // paid: left out
    due("MR06", 1, "2025-12-10", 600);                      // cancelled
    due("MR07", 1, "2025-12-10", 700);                      // under impairment at the closing
    due("MR08", 1, "2025-12-10", 800, nullptr, "XMORA-A");  // no node
    env.exec(
        u"INSERT INTO YQ_CTR_ANULACION (Empresa, Transaccion, Folio) VALUES ('CORDILLERA', 'CRF', 'MR06');"
        "INSERT INTO YQ_RES_PROV_IMPAIRMENT (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde,"
        " Fecha_Hasta, Codigo_Proceso) VALUES ('CORDILLERA', 'CRF', 'MR07', 1, '2025-12-31', '2025-12-31', 'IFRS9')"_s);

    EXPECT_EQ(run(), NoteRunOutcome::Done);
    EXPECT_EQ(stored(), u"MR01 0-1 100 n2 | MR02 1-3 200 n2 | MR03 6-12 300 n2 | MR04 12-999 450 n2"_s);
    EXPECT_EQ(
        test::errorRows(*window),
        (QStringList{u"Generación de Archivo Excel Meses en Mora | Instrumento SVS XMORA no esta clasificado"
                     " (MORA), en equivalencia"_s}));

    ASSERT_EQ(opener.opened().size(), 1);
    const std::vector<QStringList> rows = test::readNoteRows(opener.opened().first());
    // Title, headings, four brackets of BONOS and OTROS.
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0].first(), u"MESES EN MORA  AL 31/12/2025"_s);
    EXPECT_EQ(rows[2].size(), 4);  // the node's title, then the first bracket
    EXPECT_EQ(rows[2][0], u"BONOS"_s);
    EXPECT_EQ(test::noteCellValue(rows[2][3]), 100);
    EXPECT_EQ(test::noteCellValue(rows[5][1]), 12);
    EXPECT_EQ(test::noteCellValue(rows[5][3]), 450);
    EXPECT_EQ(rows[6][0], u"OTROS"_s);  // no amounts: three empty cells
    EXPECT_EQ(rows[6][1].trimmed(), QString());
}

TEST_F(MesesEnMoraTest, RefusesMissingInputsAndFailsWhole) {
    window->edCod_Clasif->setEditText(QString());
    EXPECT_EQ(run(), NoteRunOutcome::Refused);
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Ingresar Clasificación"_s);
    window->edCod_Clasif->setEditText(u"MORA"_s);

    due("MR01", 1, "2025-12-31", 100);
    due("MR02", 1, "2025-12-30", 200);
    EXPECT_EQ(run(), NoteRunOutcome::Done);
    const test::TableSnapshot before(env, {u"YQ_IFRS_MESES_EN_MORA"_s});
    test::inject(env, test::Fault::raise(u"YQ_IFRS_MESES_EN_MORA"_s, 2));
    EXPECT_EQ(run(), NoteRunOutcome::Failed);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_IFRS_MESES_EN_MORA"_s}), before);
}

}  // namespace
