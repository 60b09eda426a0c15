// The scenarios of a risk-based capital process: a row saved in the window is the one the adequacy
// test resolves its inputs from, and the checks of the save refuse what the run could not use.

#include <QComboBox>
#include <QLineEdit>

#include "ParamsFixture.h"
#include "support/FaultInjection.h"
#include "tsa/engine/ParameterTable.h"
#include "tsa/params/ProcessScenarios.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using session::reg::click;
using session::reg::fill;
using test::dmy;
using tsa::params::TFrmEscenariosProcesosTSA;
using State = session::reg::RecordEditor::State;

class ProcessScenarios : public test::MatrixMaintainerTest {
  protected:
    ProcessScenarios() { w.show(); }
    // The code lists are read when the window is built.
    TFrmEscenariosProcesosTSA* create() {
        env.exec(u"INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('ESCENARIO', 'ESC-ACT', 'Activos');"
                 "INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('ESCENARIO', 'ESC-PAS', 'Pasivos');"
                 "INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('PROCESCE', 'CBR-ALT', 'Alternativo')"_s);
        return new TFrmEscenariosProcesosTSA;
    }
    void fillRow(const QString& proceso, const QString& desde) {
        fill(w, u"ed_Cod_proceso"_s, proceso);
        fill(w, u"edFechaDesde"_s, desde);
        const QStringList codes{u"ESC-ACT"_s, u"PROC-TSA"_s, u"PROC-TSA"_s, u"ESC-PAS"_s, u"PROC-TSA"_s, u"FELLERRATE"_s, u"RISKAM"_s};
        const QStringList names{u"Ed_Activos"_s, u"Ed_Riesgo_Credito"_s, u"Ed_Riesgo_Prepago"_s, u"Ed_Pasivos"_s,
                                u"Ed_Tasa_Reinversion"_s, u"Ed_Clasificadora"_s, u"Ed_Origen_Tasa_Mercado"_s};
        for (int i = 0; i < codes.size(); ++i) fill(w, names[i], codes[i]);
    }
    std::string stored() {
        return test::tableRows(env, u"SELECT PROCESO, FECHA_DESDE, COALESCE(FECHA_HASTA, 'null'), ACTIVOS, PASIVOS"
                                    " FROM YQ_SUP_ESCENARIOS_TSA WHERE PROCESO = 'CBR-ALT' ORDER BY FECHA_DESDE"_s)
            .toStdString();
    }
    std::unique_ptr<TFrmEscenariosProcesosTSA> window{create()};
    TFrmEscenariosProcesosTSA& w{*window};
};

TEST_F(ProcessScenarios, ASavedRowIsWhereTheRunResolvesItsInputCodes) {
    click(w, u"BTN_Insertar"_s);
    EXPECT_FALSE(w.BTN_Busca->isEnabled());
    fillRow(u"CBR-ALT"_s, u"01/01/2024"_s);
    EXPECT_TRUE(w.BTN_ConfirmaClick());
    // Saved, the window shows nothing until a new search.
    EXPECT_EQ(w.state(), State::Empty);
    EXPECT_TRUE(w.ed_Cod_proceso->currentText().isEmpty());
    EXPECT_TRUE(w.BTN_Busca->isEnabled());

    tsa::EscenarioTsa e;
    ASSERT_TRUE(tsa::Lee_Escenario(u"CBR-ALT"_s, dmy(28, 6, 2024), e));
    EXPECT_EQ(e.Act.toStdString(), "ESC-ACT");
    EXPECT_EQ(e.Pas.toStdString(), "ESC-PAS");
    EXPECT_EQ(e.Cla.toStdString(), "FELLERRATE");
    EXPECT_EQ(e.Ori.toStdString(), "RISKAM");
    EXPECT_FALSE(tsa::Lee_Escenario(u"CBR-ALT"_s, dmy(31, 12, 2023), e));

    // Modified: only the end date and the codes change.
    ASSERT_TRUE(w.showRow(u"CBR-ALT"_s, dmy(1, 1, 2024)));
    click(w, u"BTN_Modificar"_s);
    EXPECT_TRUE(w.edFechaDesde->isReadOnly());
    fill(w, u"edFechaHasta"_s, u"30/06/2024"_s);
    fill(w, u"Ed_Pasivos"_s, u"PROC-TSA"_s);
    EXPECT_TRUE(w.BTN_ConfirmaClick());
    EXPECT_EQ(stored(), "CBR-ALT|2024-01-01|2024-06-30|ESC-ACT|PROC-TSA");
    EXPECT_FALSE(tsa::Lee_Escenario(u"CBR-ALT"_s, dmy(1, 7, 2024), e));
}

TEST_F(ProcessScenarios, TheSaveRefusesAMissingCodeAndAStartInsideAStoredPeriod) {
    env.exec(u"INSERT INTO YQ_SUP_ESCENARIOS_TSA (PROCESO, FECHA_DESDE, FECHA_HASTA, ACTIVOS, PASIVOS)"
             " VALUES ('CBR-ALT', '2024-01-01', NULL, 'PROC-TSA', 'PROC-TSA')"_s);
    click(w, u"BTN_Insertar"_s);
    fillRow(u"CBR-ALT"_s, u"01/03/2024"_s);
    fill(w, u"Ed_Pasivos"_s, QString());
    EXPECT_FALSE(w.BTN_ConfirmaClick());
    EXPECT_EQ(env.ui().lastMessage().title.toStdString(), "ERROR AL GRABAR");
    EXPECT_EQ(env.ui().lastMessage().text.toStdString(), "Debe ingresar Codigo Pasivos");
    EXPECT_EQ(w.state(), State::Inserting);
    fill(w, u"Ed_Pasivos"_s, u"ESC-PAS"_s);
    EXPECT_FALSE(w.BTN_ConfirmaClick());
    EXPECT_EQ(env.ui().lastMessage().text.toStdString(), "Codigo proceso ya existe.");
    // A start before the stored one is taken, even though its open period overlaps that row.
    fill(w, u"edFechaDesde"_s, u"01/06/2023"_s);
    EXPECT_TRUE(w.BTN_ConfirmaClick());
    EXPECT_EQ(stored(), "CBR-ALT|2023-06-01|null|ESC-ACT|ESC-PAS,CBR-ALT|2024-01-01|null|PROC-TSA|PROC-TSA");
    // Letters typed as a date are refused, never stored as no date.
    click(w, u"BTN_Insertar"_s);
    fillRow(u"CBR-ALT"_s, u"01/01/2025"_s);
    w.edFechaHasta->setText(u"ab/cd/efgh"_s);
    EXPECT_FALSE(w.BTN_ConfirmaClick());
    click(w, u"BTN_Cancela"_s);

    // Deleted after the question.
    ASSERT_TRUE(w.showRow(u"CBR-ALT"_s, dmy(1, 6, 2023)));
    env.ui().answerQuestion(true);
    EXPECT_TRUE(w.BTN_EliminarClick());
    EXPECT_EQ(stored(), "CBR-ALT|2024-01-01|null|PROC-TSA|PROC-TSA");
}

TEST_F(ProcessScenarios, AFailedSaveWritesNothing) {
    test::inject(env, test::Fault::raise(u"YQ_SUP_ESCENARIOS_TSA"_s, 1));
    click(w, u"BTN_Insertar"_s);
    fillRow(u"CBR-ALT"_s, u"01/01/2024"_s);
    EXPECT_FALSE(w.BTN_ConfirmaClick());
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_EQ(stored(), "");
    EXPECT_EQ(w.state(), State::Inserting);
}

}  // namespace
