// The note windows of Circular 3717 on the demo closing: the run from the window with the
// positions it leaves out, the summary and detail lines the reports print, and the refused inputs.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "core/db/Query.h"
#include "mutuals_suseso/Circular3717NoteForm.h"
#include "mutuals_suseso/Circular3717Reports.h"
#include "session/dialogs/ModalDialog.h"
#include "support/DemoSession.h"
#include "support/FormDriver.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const TDateTime kCierre = core::EncodeDate(2024, 6, 28);
const TDateTime kAnterior = core::EncodeDate(2023, 12, 31);

// The line of 'tabla' whose 'campo' is 'valor'; -1 when none.
int line(const core::MemTable& tabla, const QString& campo, const QString& valor) {
    for (int r : tabla.rows())
        if (tabla.at(r, campo).asString() == valor)
            return r;
    return -1;
}

}  // namespace

// The demo's peso bank bond BEST-D of VIDA01 has its valuation of its purchase day; at the closing
// it is worth 193,020,000 at its purchase rate of 5.1% and 193,840,000 at its market rate of 5.02%.
TEST(Circular3717NoteWindows, NoteSevenRunsFromTheWindowAndSumsThePortfolio) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    mutuals_suseso::TFrmNota73137CostoAmorizado form;
    EXPECT_EQ(form.EdFecha_Cierre->text(), u"28/06/2024"_s);
    EXPECT_EQ(form.EdFecha_Cierre_Ant->text(), u"31/12/2023"_s);
    session::reg::fill(form, u"Combo_Cartera"_s, u"VIDA01"_s);
    session::DialogScript script;
    QString errores;
    script.then([&errores](QDialog& d) {
        errores = d.windowTitle();
        d.reject();
    });
    session::reg::click(form, u"BTN_Calculo"_s);
    // The positions without a valuation at the start of the year are listed.
    EXPECT_TRUE(form.BTN_Errores->isEnabled());
    EXPECT_GE(form.T_Errores.recordCount(), 1);
    core::Query q(env.db());
    q.exec(u"SELECT FOLIO_INTERNO FROM YQ_SUP_3717 WHERE NOTA = '7' ORDER BY FOLIO_INTERNO"_s);
    QStringList folios;
    while (q.next())
        folios << q.asString(0);
    QStringList textos;
    for (int r : form.T_Errores.rows())
        textos << form.T_Errores.at(r, u"DESCRIPCION"_s).asString();
    EXPECT_EQ(folios, QStringList{u"8501"_s}) << textos.join(u"; "_s).toStdString();

    const mutual_runs::ConsolidatedLists listas = mutual_runs::consolidatedLists(false, u"VIDA01"_s);
    const core::MemTable resumen = mutuals_suseso::nota7Resumen(listas, kCierre, kAnterior);
    ASSERT_EQ(resumen.recordCount(), 1);  // no note 7 at 31/12/2023: its columns stay 0
    EXPECT_DOUBLE_EQ(resumen.at(0, u"Valor_Corriente_1"_s).asFloat(), 193020000.0);
    EXPECT_DOUBLE_EQ(resumen.at(0, u"Total_Inversion_1"_s).asFloat(), 193020000.0);
    EXPECT_DOUBLE_EQ(resumen.at(0, u"Valor_Razonable_1"_s).asFloat(), 193840000.0);
    EXPECT_DOUBLE_EQ(resumen.at(0, u"Valor_Corriente_0"_s).asFloat(), 0);
    const reports::Report informe = mutuals_suseso::nota7ResumenReport(resumen, kCierre, kAnterior);
    EXPECT_DOUBLE_EQ(informe.rows().at(0, u"Valor_Corriente_1"_s).asFloat(), 193020.0);  // thousands

    // A bank bond in pesos: its detail line carries its rate.
    const core::MemTable detalle = mutuals_suseso::nota7Detalle(listas, kCierre);
    const int bancarios = line(detalle, u"Detalle"_s, u"Bonos Bancarios"_s);
    ASSERT_GE(bancarios, 0);
    EXPECT_EQ(detalle.at(bancarios, u"Clave"_s).asString(), u"IFVIDA0128/06/2024"_s);
    EXPECT_NEAR(detalle.at(bancarios, u"Tasa_Anual_Corr"_s).asFloat(), 5.1, 1e-9);
    // Its book value is the valuation's value at purchase rate less an impairment it has not.
    EXPECT_DOUBLE_EQ(detalle.at(bancarios, u"Total_Inversiones_Corr"_s).asFloat(), 193020000.0);
    EXPECT_DOUBLE_EQ(detalle.at(bancarios, u"Valor_Contable_Corr"_s).asFloat(), 193020000.0);
    EXPECT_DOUBLE_EQ(detalle.at(bancarios, u"Capital_NoCorr"_s).asFloat(), 0);

    session::DialogScript informes;
    QStringList titulos;
    const auto titulo = [&titulos](QDialog& d) {
        titulos << d.windowTitle();
        d.reject();
    };
    informes.then(titulo).then(titulo);
    session::reg::click(form, u"BTN_Informe"_s);
    session::reg::click(form, u"BTN_Detalle"_s);
    ASSERT_EQ(titulos.size(), 2);
    EXPECT_TRUE(titulos[0].contains(u"INFORME NOTA 7 ACTIVOS A COSTO AMORTIZADO"_s))
        << titulos[0].toStdString();
    EXPECT_TRUE(titulos[1].contains(u"INFORME NOTA 7 DETALLE"_s)) << titulos[1].toStdString();
}

TEST(Circular3717NoteWindows, NoteEightTakesEveryRowAsCurrentAndFillsItsTable) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    mutuals_suseso::TFrmNota83137ValorRazonable form;
    session::reg::fill(form, u"Combo_Cartera"_s, u"VIDA01"_s);
    session::DialogScript script;
    script.then([](QDialog& d) { d.reject(); });
    session::reg::click(form, u"BTN_Calculo"_s);
    core::Query q(env.db());
    q.exec(u"SELECT SUM(VALOR_PTE_ACT_CORR), SUM(VALOR_PTE_ACT_NOCORR) FROM YQ_SUP_3717 WHERE NOTA = '8'"_s);
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.asDouble(0), 193840000.0);
    EXPECT_DOUBLE_EQ(q.asDouble(1), 0);
    // The run listed errors, so the table is filled on the first report.
    EXPECT_TRUE(form.T_InformeNota9Det.isEmpty());
    ASSERT_TRUE(form.llenar_tabla());
    const int bancarios = line(form.T_InformeNota9Det, u"Detalle"_s, u"Bonos Bancarios"_s);
    ASSERT_GE(bancarios, 0);
    EXPECT_DOUBLE_EQ(form.T_InformeNota9Det.at(bancarios, u"Valor_Razonable_Corr"_s).asFloat(), 193840000.0);
    EXPECT_NEAR(form.T_InformeNota9Det.at(bancarios, u"Tasa_Anual_Corr"_s).asFloat(), 5.02, 1e-9);
}

TEST(Circular3717NoteWindows, MissingInputsAreRefused) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    mutuals_suseso::TFrmNota73137CostoAmorizado form;
    form.Combo_Cartera->setEditText(QString());
    session::reg::click(form, u"BTN_Calculo"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Seleccionar Cartera"_s);
    session::reg::fill(form, u"Combo_Cartera"_s, u"VIDA01"_s);
    form.EdFecha_Cierre->setText(u"31/02/2024"_s);
    form.EdFecha_Cierre_Ant->clear();
    session::reg::click(form, u"BTN_Calculo"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Fecha de Cierre no Válida"_s);
    core::Query q(env.db());
    q.exec(u"SELECT COUNT(*) FROM YQ_SUP_3717"_s);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.asInt(0), 0);
}
