// The default write-off windows: what each offers for a new version, what it stores, and that the
// run's loaders read back what they save for a date in the version's validity.

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>

#include "ParamsFixture.h"
#include "session/dialogs/TwoListPicker.h"
#include "session/DM_Variables_Menu.h"
#include "session/fields/TypedField.h"
#include "support/FaultInjection.h"
#include "tsa/engine/WriteOffTables.h"
#include "tsa/params/DetailDialog.h"
#include "tsa/params/WriteOffWindows.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using session::reg::click;
using session::reg::fill;
using test::dmy;
using State = session::reg::RecordEditor::State;

class WriteOffMaintainers : public test::MatrixMaintainerTest {};

// The risk-based capital factors: debt/guarantee ranges of a scenario, each with its bands by months,
// read by the run; a version's delete takes its bands along.
TEST_F(WriteOffMaintainers, CapitalFactorsByDebtGuaranteeAndMonthsAreWhatTheRunReads) {
    DM_Variables_Menu().sLlamado_Desde = u"SUPERINTENDENCIA CBR"_s;
    tsa::params::TFrm_FactorCapitalMorosidadDeudaGarantia window;
    window.show();
    EXPECT_EQ(window.Label_Proceso->text(), u"Escenario:"_s);
    window.setCode(u"CBR-BASE"_s);
    click(window, u"BTN_Insertar"_s);
    fill(window, u"EdInstrumento"_s, u"MH"_s);
    fill(window, u"edFechaDesde"_s, u"01/01/2024"_s);
    ASSERT_TRUE(typeRow(window, {u"0"_s, u"60"_s}));
    ASSERT_TRUE(typeRow(window, {u"60"_s, u""_s}));  // open above: stored empty
    click(window, u"BTN_Confirma"_s);
    EXPECT_EQ(rows(u"SELECT PORC_CAMBIO_DESDE, COALESCE(PORC_CAMBIO_HASTA, 'null') FROM YQ_SUP_CBR_MRSDAD_DEUDA_GTIA"
                   " WHERE PROCESO = 'CBR-BASE' ORDER BY 1"_s),
              u"0|60,60|null"_s);
    // The open range has no bands until its upper bound is given.
    session::reg::clickRow(window, u"Grilla"_s, 1);
    window.MesesrestantesafechaMorosidado1Click();
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe ingresar porcentaje variación Hasta"_s);
    window.Grilla->setCurrentIndex(window.rowsModel()->index(0, 0));
    dialogs.then([](QDialog& d) {
        auto& detail = static_cast<tsa::params::TFrmDetalleMatriz&>(d);
        for (const QStringList& cells : {QStringList{u"0"_s, u"12"_s, u"10"_s}, QStringList{u"12"_s, u""_s, u"40"_s}}) {
            const int row = detail.model->appendRow();
            for (int c = 0; c < cells.size(); ++c) detail.model->setData(detail.model->index(row, c), cells[c]);
        }
        detail.accept();
    });
    window.MesesrestantesafechaMorosidado1Click();
    EXPECT_EQ(rows(u"SELECT PROCESO, INSTRUMENTO, PORC_CAMBIO_DESDE, PORC_CAMBIO_HASTA, MESES_DESDE,"
                   " COALESCE(MESES_HASTA, 'null'), PTJE_CASTIGO FROM YQ_SUP_CBR_MRSDAD_DEUDA_GTIA_D WHERE PROCESO = 'CBR-BASE'"
                   " ORDER BY MESES_DESDE"_s),
              u"CBR-BASE|MH|0|60|0|12|10,CBR-BASE|MH|0|60|12|null|40"_s);
    tsa::TCastigosMorosidadDeuGtia reg;
    tsa::Carga_Castigo_Factor_Capital_Morosidad_Deuda_Garantia(dmy(30, 6, 2024), u"CBR-BASE"_s, reg);
    EXPECT_EQ(reg.filas.size(), 2u);

    env.ui().answerQuestion(true);
    click(window, u"BTN_Eliminar"_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM YQ_SUP_CBR_MRSDAD_DEUDA_GTIA_D WHERE PROCESO = 'CBR-BASE'"_s), u"0"_s);
}

// The credit delinquency matrix has no process: a version is an instrument and a date; saving an
// empty grid deletes it.
TEST_F(WriteOffMaintainers, TheCreditDelinquencyMatrixIsKeptByInstrumentAndDate) {
    tsa::params::TFrm_MatrizMorosidadcreditosF251 window;
    window.show();
    EXPECT_FALSE(window.ed_Cod_proceso->isVisible());
    click(window, u"BTN_Insertar"_s);
    fill(window, u"edFechaDesde"_s, u"01/03/2024"_s);
    ASSERT_TRUE(typeRow(window, {u"0"_s, u"30"_s, u"1,5"_s}));
    click(window, u"BTN_Confirma"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Ingresar Instrumento\nNo se Grabará Registro"_s);
    fill(window, u"EdInstrumento"_s, u"MH"_s);
    ASSERT_TRUE(typeRow(window, {u"31"_s, u""_s, u"100"_s}));
    click(window, u"BTN_Confirma"_s);
    EXPECT_EQ(rows(u"SELECT INSTRUMENTO, FECHA, DIAS_DESDE, DIAS_HASTA, PORC_CASTIGO FROM YQ_SUP_MATRIZ_MOROSIDAD_CRED"
                   " ORDER BY DIAS_DESDE"_s),
              u"MH|2024-03-01|0|30|1.5,MH|2024-03-01|31|0|100"_s);

    // Found again and saved with no range left: the matrix is gone.
    click(window, u"BTN_Cancela"_s);
    pickVersion(0);
    click(window, u"BTN_Busca_Castigos"_s);
    EXPECT_EQ(window.currentKey().instrumento, u"MH"_s);
    ASSERT_EQ(window.rowsModel()->rowCount(), 2);
    click(window, u"BTN_Modificar"_s);
    for (int i = 0; i < 2; ++i) {
        window.Grilla->setCurrentIndex(window.rowsModel()->index(0, 0));
        env.ui().answerQuestion(true);
        window.Elimina1Click();
    }
    click(window, u"BTN_Confirma"_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM YQ_SUP_MATRIZ_MOROSIDAD_CRED"_s), u"0"_s);
}

QStringList items(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

TEST_F(WriteOffMaintainers, InstrumentsInGeneralDefaultRoundTripThroughTheRun) {
    tsa::params::TFrm_DefaultInstrumento window;
    window.setCode(u"ESC1"_s);  // a caller's code is not checked against the list
    window.show();
    click(window, u"BTN_Insertar"_s);
    EXPECT_FALSE(window.BTN_Busca->isEnabled());
    EXPECT_EQ(items(window.Listas->Lista_Disponibles), test::rowsOf(env, u"SELECT Cod_Instrumento FROM YQ_FIN_INSTRUM ORDER BY 1"_s));
    EXPECT_EQ(window.Listas->Lista_Seleccionados->count(), 0);
    fill(window, u"edFechaDesde"_s, u"01/07/2024"_s);
    window.Listas->choose({u"BE"_s, u"DPF"_s});
    click(window, u"BTN_Confirma"_s);
    EXPECT_TRUE(window.BTN_Busca->isEnabled());
    EXPECT_FALSE(window.Listas->BtnAgregar->isEnabled());
    EXPECT_EQ(rows(u"SELECT PROCESO, FECHA_DESDE, COALESCE(FECHA_HASTA, 'open'), INSTRUMENTO FROM YQ_SUP_CAST_DEFGEN_INST"
                   " WHERE PROCESO = 'ESC1' ORDER BY INSTRUMENTO"_s),
              u"ESC1|2024-07-01|open|BE,ESC1|2024-07-01|open|DPF"_s);

    // The run of a date inside the version reads its instruments with the rating matrix.
    env.exec(u"INSERT INTO YQ_SUP_CAS_CLARIESGO VALUES ('ESC1', '2024-01-01', NULL, 'L', 0, 99);"
             "INSERT INTO YQ_SUP_CAS_CLARIESGO_DET VALUES ('ESC1', '2024-01-01', 'L', 0, 'AA', 1.5)"_s);
    tsa::TCastigosClasif_DurationNew reg;
    tsa::Carga_Castigos_ClasifDuration_New(dmy(31, 7, 2024), u"ESC1"_s, reg);
    ASSERT_EQ(reg.filas.size(), 2u);
    EXPECT_EQ(reg.filas[0].Instrumento, u"BE"_s);
    EXPECT_EQ(reg.filas[1].Instrumento, u"DPF"_s);
    tsa::Carga_Castigos_ClasifDuration_New(dmy(30, 6, 2024), u"ESC1"_s, reg);
    EXPECT_TRUE(reg.filas.empty());

    // Found again, the chosen list holds the version's codes and the other list the rest.
    tsa::params::TFrm_DefaultInstrumento other;
    other.setCode(u"ESC1"_s);
    other.show();
    pickVersion(0);
    click(other, u"BTN_Busca"_s);
    EXPECT_EQ(items(other.Listas->Lista_Seleccionados), (QStringList{u"BE"_s, u"DPF"_s}));
    EXPECT_FALSE(items(other.Listas->Lista_Disponibles).contains(u"BE"_s));
    EXPECT_TRUE(items(other.Listas->Lista_Disponibles).contains(u"BB"_s));
    // An empty chosen list deletes the version.
    click(other, u"BTN_Modificar"_s);
    other.Listas->unchoose({u"BE"_s, u"DPF"_s});
    click(other, u"BTN_Confirma"_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM YQ_SUP_CAST_DEFGEN_INST WHERE PROCESO = 'ESC1'"_s), u"0"_s);
}

TEST_F(WriteOffMaintainers, DefaultByClassificationStartsFromEveryRatingAtZero) {
    tsa::params::TFrm_CastigoDefault window;
    window.setCode(u"ESC1"_s);
    window.show();
    click(window, u"BTN_Insertar"_s);
    EXPECT_TRUE(session::fields::isBlank(window.edFechaDesde));  // no start date offered
    const QStringList ratings = test::rowsOf(env, u"SELECT Cod_Detail FROM YQ_SYS_COD_DET WHERE Cod_General = 'SERIES' ORDER BY 1"_s);
    ASSERT_EQ(window.rowsModel()->rowCount(), ratings.size());
    EXPECT_EQ(cell(window, 0, 0), ratings[0]);
    EXPECT_EQ(cell(window, 0, 1), u"0"_s);
    EXPECT_FALSE(typeCell(window, 0, 0, u"ZZ"_s));  // the rating itself is not typed
    ASSERT_TRUE(typeCell(window, 1, 1, u"12,5"_s));
    fill(window, u"edFechaDesde"_s, u"01/01/2025"_s);
    click(window, u"BTN_Confirma"_s);
    // The zero rows are stored too.
    EXPECT_EQ(rows(u"SELECT COUNT(*), SUM(PTJE_CASTIGO) FROM YQ_SUP_CAS_DEFGEN WHERE PROCESO = 'ESC1'"_s),
              QString::number(ratings.size()) + u"|12.5"_s);

    // Deleted, the grid still shows the rows but the version can no longer be modified.
    env.ui().answerQuestion(true);
    click(window, u"BTN_Eliminar"_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM YQ_SUP_CAS_DEFGEN WHERE PROCESO = 'ESC1'"_s), u"0"_s);
    EXPECT_EQ(window.rowsModel()->rowCount(), ratings.size());
    click(window, u"BTN_Modificar"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Ingresar una Fecha Desde"_s);
    EXPECT_EQ(window.state(), State::Empty);
}

TEST_F(WriteOffMaintainers, MorosityRoundTripsThroughTheRunWithAnOpenTopRange) {
    tsa::params::TFrm_CastigoMorosidad window;
    window.show();
    click(window, u"BTN_Insertar"_s);
    fill(window, u"EdInstrumento"_s, u"BE"_s);
    fill(window, u"edFechaDesde"_s, u"01/01/2024"_s);
    ASSERT_TRUE(typeRow(window, {u"0"_s, u"3"_s, u"10"_s}));
    // A kind of value for the first flow takes the place of the percentage.
    ASSERT_TRUE(typeRow(window, {u"3"_s, u""_s, u"50"_s, u"compra"_s}));
    EXPECT_EQ(cell(window, 1, 2), u"0"_s);
    ASSERT_TRUE(typeCell(window, 1, 2, u"7"_s));  // typed afterwards, both are kept
    ASSERT_TRUE(typeCell(window, 0, 3, u"NOEXISTE"_s));
    EXPECT_EQ(env.ui().lastMessage().text, u"¡Código Incorrecto!"_s);
    EXPECT_EQ(env.ui().lastMessage().title, u"Tipo Valor"_s);
    EXPECT_EQ(cell(window, 0, 3), QString());
    click(window, u"BTN_Confirma"_s);
    EXPECT_EQ(rows(u"SELECT INSTRUMENTO, MESES_DESDE, COALESCE(MESES_HASTA, 'null'), PTJE_CASTIGO, VALOR_ASIGNA"
                   " FROM YQ_SUP_CAST_MOROSIDAD WHERE PROCESO = 'PROC-TSA' ORDER BY MESES_DESDE"_s),
              u"BE|0|3|10|,BE|3|null|7|COMPRA"_s);

    tsa::TCastigosMorosidad reg;
    tsa::Carga_Castigos_Por_Morosidad(dmy(30, 6, 2024), u"PROC-TSA"_s, reg);
    double castigo = 0;
    bool found = false;
    tsa::Busca_Castigos_Por_Morosidad(reg, u"BE"_s, 2, castigo, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(castigo, 10);
    QString valor;
    tsa::Busca_Valor_Por_Morosidad(reg, u"BE"_s, 40, valor, found);  // no upper bound: every month from 3 up
    EXPECT_TRUE(found);
    EXPECT_EQ(valor, u"COMPRA"_s);
}

TEST_F(WriteOffMaintainers, AFailedMorositySaveRollsBackWholeAndKeepsTheRows) {
    env.exec(u"INSERT INTO YQ_SUP_CAST_MOROSIDAD (PROCESO, FECHA_DESDE, FECHA_HASTA, INSTRUMENTO, MESES_DESDE, MESES_HASTA,"
             " VALOR_ASIGNA, PTJE_CASTIGO) VALUES ('PROC-TSA', '2024-01-01', NULL, 'BE', 0, NULL, NULL, 5)"_s);
    const test::TableSnapshot before(env, {u"YQ_SUP_CAST_MOROSIDAD"_s});
    test::inject(env, test::Fault::raise(u"YQ_SUP_CAST_MOROSIDAD"_s, 2));
    tsa::params::TFrm_CastigoMorosidad window;
    window.show();
    pickVersion(0);
    click(window, u"BTN_Busca"_s);
    ASSERT_EQ(window.currentKey().instrumento, u"BE"_s);
    click(window, u"BTN_Modificar"_s);
    EXPECT_FALSE(window.EdInstrumento->isEnabled());
    ASSERT_TRUE(typeRow(window, {u"6"_s, u"12"_s, u"20"_s}));
    click(window, u"BTN_Confirma"_s);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SUP_CAST_MOROSIDAD"_s}), before);
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_EQ(window.rowsModel()->rowCount(), 2);
}

}  // namespace
