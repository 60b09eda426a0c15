// Table 5 of the Annex 4 window over the demo run of 28/06/2024: one sheet per risk classification
// group of the demo's definition, the last group with the sums and adjustments of every group up to
// it, and the copy the demo company keeps for its views.

#include <QLineEdit>
#include <QComboBox>
#include <QPushButton>

#include "../reports/WorkbookReader_test.h"
#include "Anexo4Run.h"
#include "support/FaultInjection.h"
#include "support/LocaleGuard.h"
#include "tsa/annex4/TFrmAnexo4.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using tsa::annex4::TFrmAnexo4;

class Anexo4Tabla5 : public tsa_test::Anexo4Form {
  protected:
    void SetUp() override {
        Anexo4Form::SetUp();
        w->setItem(4);
    }
    // A month's original flows of the run, summed over the instrument's rows.
    double original(const QString& instrumento, int mes) {
        return test::tableRows(env, u"SELECT SUM(VALOR_FLUJO_ORIGINAL_MC) FROM YQ_SUP_TSA_FLUJOS_DET_NEW WHERE INSTRUMENTO = '%1'"
                                    " AND TRAMO = %2"_s.arg(instrumento).arg(mes))
            .toDouble();
    }
    std::vector<exports_test::Sheet> sheets() {
        std::vector<exports_test::Sheet> out;
        for (int i = 1; i <= exports_test::SheetNames(w->sArchivo_Excel).size(); ++i)
            out.push_back(exports_test::ReadSheet(w->sArchivo_Excel, i));
        return out;
    }
};

// Columns of the sheets: A the month, B to O "BB (3)" to "Otros Nac. y Ext. (16)" (K the State's,
// N the leases'), P "Total (17)"; the last group adds Q and R. Months start on row 9.
TEST_F(Anexo4Tabla5, EachGroupGetsItsSheetAndTheLastOneTheSumsAndPositiveAdjustmentsSoFar) {
    const test::LocaleGuard chile(QLocale(QLocale::Spanish, QLocale::Chile));
    env.exec(u"UPDATE YQ_SUP_TSA_FLUJOS_DET_NEW SET MONTO_DEFAULT_GENERAL = 1000 WHERE INSTRUMENTO = 'BCU' AND CARTERA = 'VIDA01' AND TRAMO = 2;"
             "UPDATE YQ_SUP_TSA_FLUJOS_DET_NEW SET MONTO_DEFAULT_GENERAL = -400 WHERE INSTRUMENTO = 'BCU' AND CARTERA = 'PATRIM01' AND TRAMO = 2;"
             "UPDATE YQ_SUP_TSA_FLUJOS_DET_NEW SET MONTO_DEFAULT_GENERAL = -250 WHERE INSTRUMENTO = 'ARRIENDO';"
             "INSERT INTO YQ_ANEXO4_TABLA5 (Fecha_Proceso, Empresa, PERIODO, CLASIF_RIESGO) VALUES ('2024-06-28', 'CORDILLERA', 1, 'OLD')"_s);
    const double bono2 = original(u"BCU"_s, 2), bono8 = original(u"BCU"_s, 8), renta = original(u"ARRIENDO"_s, 2);
    ASSERT_GT(bono2, 0);
    ASSERT_EQ(renta, 5000000);

    for (int vez = 0; vez < 2; ++vez) {  // a second press starts the sums from zero again
        ASSERT_TRUE(w->Button1Click());
        const std::vector<exports_test::Sheet> s = sheets();
        ASSERT_EQ(s.size(), 2u);
        EXPECT_EQ(s[0].text("A7").toStdString(),
                  "Tabla 5: Flujos de instrumentos incluidos en el Test segun Clasificación de Riesgo y Ajustes de Default General"
                  " (AAA-Categoria AA)");
        EXPECT_EQ(s[0].text("A8").toStdString(), "PERIODO (1)");
        EXPECT_EQ(s[0].text("K8").toStdString(), "Estado (12)");
        EXPECT_EQ(s[0].text("P8").toStdString(), "Total (17)");
        EXPECT_EQ(s[0].at("Q8").kind.toStdString(), "none");
        // Every month has its row, flows or not; the rated bond fills the State's column.
        EXPECT_EQ(s[0].text("A9").toStdString(), "1");
        EXPECT_EQ(s[0].text("K9").toStdString(), "0");
        EXPECT_DOUBLE_EQ(s[0].text("K10").toDouble(), bono2);
        EXPECT_DOUBLE_EQ(s[0].text("P10").toDouble(), bono2);
        EXPECT_EQ(s[0].text("N10").toStdString(), "0");
        EXPECT_EQ(s[0].text("A1508").toStdString(), "1500");

        // The rent has no rating: marked, it falls in the last group, which sums both groups.
        EXPECT_EQ(s[1].text("Q8").toStdString(), "Total sin Ajustes (17)");
        EXPECT_EQ(s[1].text("R8").toStdString(), "Ajustes (18)");
        EXPECT_DOUBLE_EQ(s[1].text("N10").toDouble(), renta);
        EXPECT_DOUBLE_EQ(s[1].text("P10").toDouble(), renta);
        EXPECT_DOUBLE_EQ(s[1].text("Q10").toDouble(), bono2 + renta);
        // The bond's month sums its portfolios' 1000 and -400; the rent's negative one is left out.
        EXPECT_EQ(s[1].text("R10").toStdString(), "600");
        EXPECT_DOUBLE_EQ(s[1].text("Q16").toDouble(), bono8);
        EXPECT_EQ(s[1].text("R16").toStdString(), "0");
        EXPECT_EQ(s[1].text("Q9").toStdString(), "0");
    }
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM YQ_SUP_TSA_FLUJOS_DET_NEW WHERE CLASIF_RIESGO IS NULL OR CLASIF_RIESGO = ''"_s), "0");
    EXPECT_EQ(rows(u"SELECT INSTRUMENTO FROM YQ_SUP_TSA_FLUJOS_DET_NEW WHERE CLASIF_RIESGO = 'SINCLA' AND ORIGEN = 'BRAIZ'"_s), "ARRIENDO");

    // The copy: the date's rows replaced, 1,500 per group, amounts as the session writes numbers.
    EXPECT_EQ(rows(u"SELECT CLASIF_RIESGO, COUNT(*), MIN(PERIODO), MAX(PERIODO) FROM YQ_ANEXO4_TABLA5 WHERE Fecha_Proceso = '2024-06-28'"
                   " AND Empresa = 'CORDILLERA' GROUP BY CLASIF_RIESGO ORDER BY 1"_s),
              "Categoria AA|1500|1|1500,Sin Clasificacion|1500|1|1500");
    EXPECT_EQ(rows(u"SELECT COD_INST10, COD_INST13 FROM YQ_ANEXO4_TABLA5 WHERE PERIODO = 2 ORDER BY CLASIF_RIESGO"_s),
              "5592957,5604|,|5000000");
    EXPECT_DOUBLE_EQ(test::tableRows(env, u"SELECT Total FROM YQ_ANEXO4_TABLA5 WHERE PERIODO = 2 AND CLASIF_RIESGO = 'Categoria AA'"_s)
                         .toDouble(),
                     bono2);
}

TEST_F(Anexo4Tabla5, AFailedCopyKeepsTheDatesOldRowsAndEndsAtItsGroup) {
    env.exec(u"INSERT INTO YQ_ANEXO4_TABLA5 (Fecha_Proceso, Empresa, PERIODO, CLASIF_RIESGO) VALUES ('2024-06-28', 'CORDILLERA', 1, 'OLD')"_s);
    const test::TableSnapshot before(env, {u"YQ_ANEXO4_TABLA5"_s});
    test::inject(env, test::Fault::raise(u"YQ_ANEXO4_TABLA5"_s, 1501));  // the second group's first month
    // The first group's sheet is written and shown; the second is not.
    ASSERT_TRUE(w->Button1Click());
    EXPECT_EQ(exports_test::SheetNames(w->sArchivo_Excel).size(), 1);
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_TRUE(env.ui().contains(u"Error al Insertar Registro en Tabla YQ_ANEXO4_TABLA5"_s));
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_ANEXO4_TABLA5"_s}), before);
    EXPECT_TRUE(w->Button1->isEnabled());
    EXPECT_TRUE(w->Button3->isEnabled());
}

TEST_F(Anexo4Tabla5, AFailedDeleteOfTheOldCopyWritesNoSheet) {
    env.exec(u"INSERT INTO YQ_ANEXO4_TABLA5 (Fecha_Proceso, Empresa, PERIODO, CLASIF_RIESGO) VALUES ('2024-06-28', 'CORDILLERA', 1, 'OLD')"_s);
    test::inject(env, test::Fault::raise(u"YQ_ANEXO4_TABLA5"_s, 1, u"DELETE"_s));
    EXPECT_FALSE(w->Button1Click());
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_EQ(w->datos.T_Paradox.asString(u"Error"_s).toStdString(), "Error al Eliminar Registros en Tabla YQ_ANEXO4_TABLA5");
    EXPECT_TRUE(opener.opened().isEmpty());
    EXPECT_EQ(rows(u"SELECT CLASIF_RIESGO FROM YQ_ANEXO4_TABLA5"_s), "OLD");
}

TEST_F(Anexo4Tabla5, WithoutItsDefinitionsNoSheetIsWritten) {
    const struct {
        const char* borrar;
        const char* mensaje;
    } casos[] = {
        {"Parametro LIKE 'CUADRO%'", "No existe definición de parametros para proceso: CIR-188T5 en YQ_SYS_PARAM_PROCESO"},
        {"Parametro LIKE 'COL_%' OR Parametro LIKE 'TITCOL_%'", "No existe definición de columnas para anexo 4 Tabla 5 en YQ_SYS_PARAM_PROCESO"},
        // The copy needs every column it takes.
        {"Parametro = 'TITCOL_3'", "No existe la columna \"BB (3)\" en la definición de columnas de CIR-188T5"},
    };
    env.exec(u"INSERT INTO YQ_ANEXO4_TABLA5 (Fecha_Proceso, Empresa, PERIODO, CLASIF_RIESGO) VALUES ('2024-06-28', 'CORDILLERA', 1, 'OLD')"_s);
    for (const auto& c : casos) {
        env.exec(u"CREATE TEMP TABLE P AS SELECT * FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = 'CIR-188T5'"_s);
        env.exec(u"DELETE FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = 'CIR-188T5' AND (%1)"_s.arg(QString::fromUtf8(c.borrar)));
        env.ui().clear();
        EXPECT_FALSE(w->Button1Click()) << c.borrar;
        EXPECT_EQ(env.ui().lastMessage().text.toStdString(), c.mensaje);
        EXPECT_TRUE(opener.opened().isEmpty());
        EXPECT_EQ(rows(u"SELECT CLASIF_RIESGO FROM YQ_ANEXO4_TABLA5"_s), "OLD") << c.borrar;
        env.exec(u"DELETE FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = 'CIR-188T5'; INSERT INTO YQ_SYS_PARAM_PROCESO SELECT * FROM P;"
                 " DROP TABLE P"_s);
    }
}

}  // namespace
