#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

#include "MasterDataFixture.h"
#include "support/FaultInjection.h"
#include "core/DateTime.h"
#include "master_data/InstrumentGroupStore.h"
#include "master_data/TFrmTipoLimites.h"
#include "session/fields/TypedField.h"

using namespace Qt::Literals::StringLiterals;
using master_data::TFrmTipoLimites;
using session::reg::click;
using session::reg::fill;
using session::reg::focusedName;

namespace {

class InstrumentGroupsTest : public test::MasterDataTest {
  protected:
    InstrumentGroupsTest() { window.show(); }
    TFrmTipoLimites window;
};

TEST_F(InstrumentGroupsTest, AGroupIsSavedFoundByDateChangedAndDeleted) {
    const QString description = QString(250, u'a') + QString(50, u'b');
    click(window, u"InsertCia"_s);
    fill(window, u"Ed_Codigo"_s, u"rfnac"_s);
    fill(window, u"Memo_Descripcion"_s, description);
    fill(window, u"Ed_Fecha_Desde"_s, u"01/07/2024"_s);
    click(window, u"Btn_Confirmar"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Datos Grabados Con Exito"_s);
    // Without a nation the column keeps one blank; a description of 300 characters is split 250 + 50.
    EXPECT_EQ(rows(u"SELECT Codigo_RTPR, LENGTH(Descripcion), LENGTH(Descripcion2), '[' || Nacion || ']', Tipo_Grupo,"
                   " Fecha_Desde, COALESCE(Fecha_Hasta, 'open') FROM YQ_SUP_251_RTPR WHERE Codigo_RTPR = 'RFNAC'"_s),
              u"RFNAC|250|50|[ ]|INSTRUMENT|2024-07-01|open"_s);

    // Members are added through Edit once the header is stored.
    click(window, u"EditarCia"_s);
    dialogs.then([](QDialog& d) {
        fill(d, u"Cbo_Instrumento"_s, u"BCU"_s);
        EXPECT_EQ(d.findChild<QLabel*>(u"Lbl_Descripcion"_s)->text(), u"Bonos del Banco Central en UF"_s);
        fill(d, u"Cbo_Clasif_Riesgo"_s, u"AA"_s);
        fill(d, u"Cbo_Operacion"_s, u">="_s);
        fill(d, u"Chk_Incluye_Sin_Clasif"_s, u"S"_s);
        click(d, u"Btn_Aceptar"_s);
    });
    click(window, u"BTN_InsertDet"_s);
    click(window, u"Btn_Confirmar"_s);
    EXPECT_EQ(rows(u"SELECT Instrumento, Fecha_Desde, Clasif_Riesgo, Operacion, Incluye_Sin_Clasif, Incluye_No_Elegibles"
                   " FROM YQ_SUP_251_RTPR_DET WHERE Codigo_RTPR = 'RFNAC'"_s),
              u"BCU|2024-07-01|AA|>=|S|N"_s);

    // Found again through the version in force at a date.
    EXPECT_FALSE(master_data::rtprVersionInForce(u"RFNAC"_s, core::EncodeDate(2024, 6, 30)).has_value());
    const auto version = master_data::rtprVersionInForce(u"RFNAC"_s, core::EncodeDate(2025, 3, 1));
    ASSERT_TRUE(version.has_value());
    TFrmTipoLimites other;
    ASSERT_TRUE(other.loadGroup(u"RFNAC"_s, *version));
    EXPECT_EQ(other.Memo_Descripcion->text(), description);
    EXPECT_EQ(other.T_TmpRTPRDet.recordCount(), 1);

    env.ui().answerQuestion(true);
    click(other, u"Deletecia"_s);
    EXPECT_EQ(count(u"YQ_SUP_251_RTPR"_s, u"Codigo_RTPR = 'RFNAC'"_s), 0);
    EXPECT_EQ(count(u"YQ_SUP_251_RTPR_DET"_s, u"Codigo_RTPR = 'RFNAC'"_s), 0);
    EXPECT_EQ(other.state(), TFrmTipoLimites::State::Empty);
}

// The member grid shows the designed titles in their order, never the table's column names.
TEST_F(InstrumentGroupsTest, TheMemberGridShowsItsTitles) {
    const auto titles = [this] {
        QStringList shown;
        const QHeaderView* header = window.Grid->horizontalHeader();
        for (int visual = 0; visual < header->count(); ++visual) {
            const int column = header->logicalIndex(visual);
            if (!window.Grid->isColumnHidden(column))
                shown << window.Grid->model()
                             ->headerData(column, Qt::Horizontal)
                             .toString()
                             .replace(u'\n', u'~');
        }
        return shown.join(u'|');
    };
    const QString rest =
        u"|Operacion~Sobre Clasif.Riesgo|Clasificación~de Riesgo|Incluye Sin~Clasif.Riesgo|Origen~Posición"
        "|Porcentaje~Maximo|Base~Relación|Destino|Uso|Relacionada|Operador~Motivo|Motivo~Inversión|meses"_s;
    EXPECT_EQ(titles(), u"Instrumento"_s + rest);
    window.Rb_Transaccion->setChecked(true);
    EXPECT_EQ(titles(), u"Transacción"_s + rest);
}

TEST_F(InstrumentGroupsTest, TheLatestVersionInForceIsTaken) {
    env.exec(u"INSERT INTO YQ_SUP_251_RTPR (Codigo_RTPR, Fecha_Desde, Fecha_Hasta, Tipo_Grupo) VALUES ('ESTATAL', '2025-01-01', NULL, '')"_s);
    env.exec(u"INSERT INTO YQ_SUP_251_RTPR (Codigo_RTPR, Fecha_Desde, Fecha_Hasta, Tipo_Grupo) VALUES ('ESTATAL', '2026-01-01', '2026-06-30', '')"_s);
    struct Case {
        TDateTime date;
        TDateTime expected;
    } cases[] = {
        {core::EncodeDate(2024, 6, 28), core::EncodeDate(2024, 1, 1)},
        {core::EncodeDate(2025, 1, 1), core::EncodeDate(2025, 1, 1)},
        {core::EncodeDate(2026, 6, 30), core::EncodeDate(2026, 1, 1)},
        {core::EncodeDate(2026, 7, 1), core::EncodeDate(2025, 1, 1)},  // the closed version has ended
    };
    for (const Case& c : cases) {
        EXPECT_EQ(master_data::rtprVersionInForce(u"ESTATAL"_s, c.date).value_or(-1), c.expected) << core::DateToStr(c.date).toStdString();
    }
    // A stored empty group type opens as an instrument group.
    ASSERT_TRUE(window.loadGroup(u"ESTATAL"_s, core::EncodeDate(2025, 1, 1)));
    EXPECT_TRUE(window.Rb_Instrumento->isChecked());
}

struct MemberSpoil {
    const char* field;
    const char* text;
    const char* message;
    const char* focus;
};

class MemberChecks : public InstrumentGroupsTest, public ::testing::WithParamInterface<MemberSpoil> {};

TEST_P(MemberChecks, KeepTheDialogOpenWithTheirMessage) {
    const MemberSpoil spoil = GetParam();
    ASSERT_TRUE(window.loadGroup(u"ESTATAL"_s, core::EncodeDate(2024, 1, 1)));
    click(window, u"EditarCia"_s);
    QString focus;
    bool stillOpen = false;
    dialogs.then([&](QDialog& d) {
        fill(d, u"Cbo_Instrumento"_s, u"DPF"_s);
        if (*spoil.field) fill(d, QString::fromLatin1(spoil.field), QString::fromUtf8(spoil.text));
        env.ui().clear();
        click(d, u"Btn_Aceptar"_s);
        stillOpen = d.isVisible() && d.result() != QDialog::Accepted;
        focus = focusedName(d);
        click(d, u"Btn_Cancelar"_s);
    });
    click(window, u"BTN_InsertDet"_s);
    EXPECT_EQ(env.ui().lastMessage().text, QString::fromUtf8(spoil.message));
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(focus, QString::fromLatin1(spoil.focus));
    EXPECT_EQ(window.T_TmpRTPRDet.recordCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Members, MemberChecks,
    ::testing::Values(MemberSpoil{"Cbo_Instrumento", "", " Código de Instrumento no Válido ", "Cbo_Instrumento"},
                      MemberSpoil{"Cbo_Operacion", ">=", " Debe Ingresar Clasificación de Riesgo ", "Cbo_Clasif_Riesgo"},
                      MemberSpoil{"Cbo_Clasif_Riesgo", "AA", " Debe Ingresar Operación Sobre Clasificación de Riesgo ",
                                  "Cbo_Operacion"},
                      MemberSpoil{"Chk_Incluye_Sin_Clasif", "S", " Debe Ingresar Clasificación de Riesgo ", "Cbo_Clasif_Riesgo"},
                      MemberSpoil{"Cbo_Codigo_Objeto", "NOEXISTE", "Clasificación de Nemotécnico (Incluye) Incorrecta",
                                  "Cbo_Codigo_Objeto"}));

TEST_F(InstrumentGroupsTest, AnInstrumentAlreadyStoredInTheGroupIsRefused) {
    ASSERT_TRUE(window.loadGroup(u"ESTATAL"_s, core::EncodeDate(2024, 1, 1)));
    click(window, u"EditarCia"_s);
    dialogs.then([](QDialog& d) {
        fill(d, u"Cbo_Instrumento"_s, u"BCU"_s);
        click(d, u"Btn_Aceptar"_s);
    });
    click(window, u"BTN_InsertDet"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u" Instrumento ya Ingresado "_s);
    EXPECT_EQ(window.T_TmpRTPRDet.recordCount(), 1);
}

TEST_F(InstrumentGroupsTest, ANewVersionCannotStartWhileAnotherStillRuns) {
    env.exec(u"UPDATE YQ_SUP_251_RTPR SET Fecha_Hasta = '2024-12-31' WHERE Codigo_RTPR = 'ESTATAL'"_s);
    click(window, u"InsertCia"_s);
    fill(window, u"Ed_Codigo"_s, u"ESTATAL"_s);
    fill(window, u"Ed_Fecha_Desde"_s, u"31/12/2024"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"¡Código Grupo Instrumento / Transacción aun vigente!"_s);
    EXPECT_TRUE(session::fields::isBlank(window.Ed_Fecha_Desde));
    env.ui().clear();
    fill(window, u"Ed_Fecha_Desde"_s, u"01/01/2025"_s);
    EXPECT_TRUE(env.ui().messages().isEmpty());
    // An open version never blocks a later start.
    click(window, u"BTN_Cancelar"_s);
    click(window, u"InsertCia"_s);
    fill(window, u"Ed_Codigo"_s, u"BANCARIO"_s);
    fill(window, u"Ed_Fecha_Desde"_s, u"01/01/2025"_s);
    EXPECT_EQ(window.Ed_Fecha_Desde->text(), u"01/01/2025"_s);
}

TEST_F(InstrumentGroupsTest, ASaveWithoutCodeWritesNothing) {
    const int before = count(u"YQ_SUP_251_RTPR"_s);
    click(window, u"InsertCia"_s);
    fill(window, u"Ed_Fecha_Desde"_s, u"01/07/2024"_s);
    click(window, u"Btn_Confirmar"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe ingresar Código de RT Y PR"_s);
    EXPECT_EQ(count(u"YQ_SUP_251_RTPR"_s), before);
}

TEST_F(InstrumentGroupsTest, ASaveFailingHalfWayLeavesTheGroupAsItWas) {
    ASSERT_TRUE(window.loadGroup(u"ESTATAL"_s, core::EncodeDate(2024, 1, 1)));
    click(window, u"EditarCia"_s);
    fill(window, u"Memo_Descripcion"_s, u"Otra descripción"_s);
    refuseInsertsInto(u"YQ_SUP_251_RTPR_DET"_s);
    click(window, u"Btn_Confirmar"_s);
    EXPECT_NE(env.ui().lastMessage().text, u"Datos Grabados Con Exito"_s);
    EXPECT_EQ(rows(u"SELECT r.Descripcion, d.Instrumento FROM YQ_SUP_251_RTPR r JOIN YQ_SUP_251_RTPR_DET d"
                   " ON d.Codigo_RTPR = r.Codigo_RTPR AND d.Fecha_Desde = r.Fecha_Desde WHERE r.Codigo_RTPR = 'ESTATAL'"_s),
              u"Instrumentos del Estado y del Banco Central|BCU"_s);
}

// A change meets each fault a save can meet half way or at its commit: the group's tables stay as
// they were and no success is told.
class InstrumentGroupFaults : public InstrumentGroupsTest, public ::testing::WithParamInterface<test::Fault> {};

TEST_P(InstrumentGroupFaults, AChangeMeetingAFaultLeavesTheGroupAsItWas) {
    const QStringList tables{u"YQ_SUP_251_RTPR"_s, u"YQ_SUP_251_RTPR_DET"_s};
    ASSERT_TRUE(window.loadGroup(u"ESTATAL"_s, core::EncodeDate(2024, 1, 1)));
    click(window, u"EditarCia"_s);
    fill(window, u"Memo_Descripcion"_s, u"Otra descripción"_s);
    const test::TableSnapshot before(env, tables);
    test::inject(env, GetParam());
    click(window, u"Btn_Confirmar"_s);
    EXPECT_EQ(test::TableSnapshot(env, tables), before);
    EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Error);
    EXPECT_FALSE(env.db().InTransaction());
}

INSTANTIATE_TEST_SUITE_P(Faults, InstrumentGroupFaults,
                         ::testing::Values(test::Fault::raise(u"YQ_SUP_251_RTPR_DET"_s, 1),
                                           test::Fault::failCommit(u"YQ_SUP_251_RTPR_DET"_s),
                                           test::Fault::renameColumn(u"YQ_SUP_251_RTPR_DET"_s, u"Instrumento"_s)));

}  // namespace
