#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "MasterDataFixture.h"
#include "support/FaultInjection.h"
#include "core/DateTime.h"
#include "master_data/LimitStore.h"
#include "master_data/TFrmDefinicionLimite.h"
#include "session/fields/TypedField.h"
#include "session/register/TreeLookup.h"
#include "session/startup/RunId.h"

using namespace Qt::Literals::StringLiterals;
using master_data::LimitKey;
using master_data::TFrmDefinicionLimite;
using session::reg::click;
using session::reg::fill;
using session::reg::focusedName;

namespace {

const TDateTime kJuly = core::EncodeDate(2024, 7, 1);

class LimitDefinitionsTest : public test::MasterDataTest {
  protected:
    LimitDefinitionsTest() { window.show(); }

    void fillNewLimit() {
        click(window, u"InsertCia"_s);
        fill(window, u"Cbo_Proceso"_s, u"LIM-INV"_s);
        fill(window, u"Ed_Codigo_Limite"_s, u"lim09"_s);
        fill(window, u"Ed_Descripcion"_s, u"Emisores bancarios"_s);
        fill(window, u"Cbo_Tipo_Limite"_s, u"EMISOR"_s);
        fill(window, u"Ed_Fecha_Desde"_s, u"01/07/2024"_s);
        fill(window, u"Cbo_Tipo_Def_Limite"_s, u"PORCENTAJE"_s);
        fill(window, u"Cbo_Aplica_Min"_s, u"MIN_LISTA"_s);
        fill(window, u"Cbo_Aplica_Max"_s, u"MAX_LISTA"_s);
        fill(window, u"Cbo_Suma_Inversion"_s, u"EMIINSTRUM"_s);
    }

    // Adds a row to the list dialog that the next Lista button opens.
    static void listRows(QDialog& d, const QList<QPair<QString, QString>>& rows) {
        for (const auto& [value, base] : rows) {
            fill(d, u"Ed_Porcentaje"_s, value);
            fill(d, u"Cbo_Codigo_Aplica"_s, base);
            fill(d, u"Cbo_Moneda_Monto"_s, u"CLP"_s);
            click(d, u"Btn_Agregar"_s);
        }
        click(d, u"Btn_Aceptar"_s);
    }

    void chooseRunPortfolios(const QStringList& carteras) {
        for (const QString& c : carteras)
            env.exec(u"INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES (%1, 'CORDILLERA', '%2')"_s
                         .arg(session::RunId())
                         .arg(c));
    }

    TFrmDefinicionLimite window;
};

// The detail grid titles its columns as the detail row's dialog names them, not by column name.
TEST_F(LimitDefinitionsTest, TheDetailGridShowsTheDialogsTitles) {
    QStringList titles;
    for (int column = 0; column < window.Grid->model()->columnCount(); ++column) {
        if (!window.Grid->isColumnHidden(column))
            titles << window.Grid->model()->headerData(column, Qt::Horizontal).toString();
    }
    EXPECT_EQ(titles.join(u'|').toStdString(),
              "RT y PR|Acciones Sin Presencia Bursátil|Clasificación de Riesgo|Operación|Presencia Bursátil"
              "|Aplicada sobre Equivalencia de Clasif.Riesgo|Incluye Sin Clasif.Riesgo|Tipo Clasificacion"
              "|Nación Emisor|Emisor|Operador Motivo|Codigo Motivo|Operador Duration|Valor Duration"
              "|Años al Vcto.|Fecha Referencia|Operación|Clasificadora|Estrategia|Clasificación");
    // Each title is read whole: its column is as wide as the title needs.
    const QHeaderView& header = *window.Grid->horizontalHeader();
    for (int column = 0; column < window.Grid->model()->columnCount(); ++column) {
        if (!window.Grid->isColumnHidden(column))
            EXPECT_GE(header.sectionSize(column), header.sectionSizeHint(column))
                << window.Grid->model()->headerData(column, Qt::Horizontal).toString().toStdString();
    }
}

TEST_F(LimitDefinitionsTest, ALimitIsSavedFoundByDateChangedAndDeleted) {
    fillNewLimit();
    click(window, u"SpeedButton12"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Datos grabados con exito"_s);
    EXPECT_EQ(rows(u"SELECT Codigo_Limite, Descripcion, Tipo_Limite, Codigo_Porcentaje_Min, Codigo_Porcentaje, Nodo,"
                   " COALESCE(Fecha_Hasta, 'open') FROM YQ_SUP_251_LIM WHERE Codigo_Limite = 'LIM09'"_s),
              u"LIM09|EMISORES BANCARIOS|EMISOR|MIN_LISTA|MAX_LISTA|0|open"_s);

    // Groups, tickers and lists are added through Edit once the header is stored.
    click(window, u"EditarCia"_s);
    dialogs.then([this](QDialog& d) {
        fill(d, u"Cbo_Codigo_RTPR"_s, u"BANCARIO"_s);
        fill(d, u"Cbo_Clasificadora_Riesgo"_s, u"FELLERRATE"_s);
        fill(d, u"Cbo_Clasif_Riesgo"_s, u"AA"_s);
        fill(d, u"Cbo_Operacion"_s, u">="_s);
        fill(d, u"Ed_Emisor"_s, u"BESTADO"_s);
        // What the ticker selection leaves for the run.
        env.exec(u"INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('%1', 'NEMOTEC', 'FNBES-160125')"_s
                     .arg(session::RunId()));
        click(d, u"Btn_Aceptar"_s);
    });
    click(window, u"BTN_InsertDet"_s);
    dialogs.then([](QDialog& d) { listRows(d, {{u"5"_s, u"VP"_s}, {u"2,5"_s, u"RT"_s}}); });
    click(window, u"Btn_Min"_s);
    dialogs.then([](QDialog& d) { listRows(d, {{u"30"_s, u"VP"_s}}); });
    click(window, u"Btn_Max"_s);
    click(window, u"SpeedButton12"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Datos grabados con exito"_s);
    EXPECT_EQ(rows(u"SELECT Codigo_RTPR, Clasif_Riesgo, Operacion, Clasificadora_Riesgo, Emisor, Nacion FROM YQ_SUP_251_LIM_DET"
                   " WHERE Codigo_Limite = 'LIM09'"_s),
              u"BANCARIO|AA|>=|FELLERRATE|BESTADO|"_s);
    EXPECT_EQ(rows(u"SELECT Codigo_RTPR, Codigo_Nemotecnico FROM YQ_SUP_251_LIM_NEMO WHERE Codigo_Limite = 'LIM09'"_s),
              u"BANCARIO|FNBES-160125"_s);
    // Both lists share one numbering, in the order the rows were entered.
    EXPECT_EQ(rows(u"SELECT ORIGEN_APLICA_SOBRE, ITEM_ORDEN, PORCENTAJE, CODIGO_APLICA FROM YQ_SUP_251_LIM_LISTAVAL"
                   " WHERE CODIGO_LIMITE = 'LIM09' ORDER BY ITEM_ORDEN"_s),
              u"1|1|5|VP,1|2|2.5|RT,2|3|30|VP"_s);
    EXPECT_EQ(count(u"YQ_SYS_PARAM_PROCESO"_s, u"Parametro = 'NEMOTEC'"_s), 0);

    // Found again by date and shown whole.
    EXPECT_FALSE(master_data::limitVersionInForce(u"LIM-INV"_s, u"LIM09"_s, core::EncodeDate(2024, 6, 30)).has_value());
    ASSERT_EQ(master_data::limitVersionInForce(u"LIM-INV"_s, u"LIM09"_s, core::EncodeDate(2025, 1, 1)).value_or(0), kJuly);
    TFrmDefinicionLimite other;
    ASSERT_TRUE(other.loadLimit({u"LIM-INV"_s, u"LIM09"_s, kJuly}));
    EXPECT_EQ(other.tables.detail.recordCount(), 1);
    EXPECT_EQ(other.tables.nemo.recordCount(), 1);
    EXPECT_EQ(other.tables.lista.recordCount(), 3);
    EXPECT_TRUE(other.Rb_Carteras->isChecked());  // no portfolio group

    env.ui().answerQuestion(true);
    click(other, u"Deletecia"_s);
    for (const QString& table : {u"YQ_SUP_251_LIM"_s, u"YQ_SUP_251_LIM_DET"_s, u"YQ_SUP_251_LIM_NEMO"_s, u"YQ_SUP_251_LIM_LISTAVAL"_s})
        EXPECT_EQ(count(table, u"Codigo_Limite = 'LIM09'"_s), 0) << table.toStdString();
    EXPECT_EQ(other.state(), TFrmDefinicionLimite::State::Empty);
}

TEST_F(LimitDefinitionsTest, AnUnchangedSaveKeepsTheVersionAndItsPortfolios) {
    const QString before = rows(u"SELECT * FROM YQ_SUP_251_LIM_DET WHERE Codigo_Limite = 'LIM02'"_s) + u"/"_s +
                           rows(u"SELECT * FROM YQ_SUP_251_LIM_LISTAVAL WHERE CODIGO_LIMITE = 'LIM02' ORDER BY ITEM_ORDEN"_s) +
                           u"/"_s + rows(u"SELECT * FROM YQ_SUP_251_LIM_CARTERA WHERE Codigo_Limite = 'LIM02' ORDER BY Cartera"_s);
    ASSERT_TRUE(window.loadLimit({u"LIM-INV"_s, u"LIM02"_s, core::EncodeDate(2024, 1, 1)}));
    click(window, u"EditarCia"_s);
    click(window, u"SpeedButton12"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Datos grabados con exito"_s);
    EXPECT_EQ(rows(u"SELECT * FROM YQ_SUP_251_LIM_DET WHERE Codigo_Limite = 'LIM02'"_s) + u"/"_s +
                  rows(u"SELECT * FROM YQ_SUP_251_LIM_LISTAVAL WHERE CODIGO_LIMITE = 'LIM02' ORDER BY ITEM_ORDEN"_s) + u"/"_s +
                  rows(u"SELECT * FROM YQ_SUP_251_LIM_CARTERA WHERE Codigo_Limite = 'LIM02' ORDER BY Cartera"_s),
              before);
}

TEST_F(LimitDefinitionsTest, TheRunsPortfolioChoiceReplacesTheStoredOnes) {
    struct Case {
        bool carteras;
        const char* expected;
    } cases[] = {{true, "CUI01,PATRIM01,VIDA01"}, {false, ""}};
    for (const Case& c : cases) {
        env.exec(u"DELETE FROM YQ_SYS_PARAM_EMPRESA"_s);
        chooseRunPortfolios({u"VIDA01"_s, u"CUI01"_s, u"PATRIM01"_s, u"NOEXISTE"_s});
        ASSERT_TRUE(window.loadLimit({u"LIM-INV"_s, u"LIM01"_s, core::EncodeDate(2024, 1, 1)}));
        click(window, u"EditarCia"_s);
        click(window, c.carteras ? u"Rb_Carteras"_s : u"Rb_Grupo_Cartera"_s);
        click(window, u"SpeedButton12"_s);
        EXPECT_EQ(rows(u"SELECT Cartera FROM YQ_SUP_251_LIM_CARTERA WHERE Codigo_Limite = 'LIM01' ORDER BY Cartera"_s),
                  QString::fromLatin1(c.expected));
    }
}

struct HeaderSpoil {
    const char* field;
    const char* message;
};

class HeaderChecks : public LimitDefinitionsTest, public ::testing::WithParamInterface<HeaderSpoil> {};

TEST_P(HeaderChecks, RefuseWithTheirMessageAndWriteNothing) {
    fillNewLimit();
    QWidget* field = window.findChild<QWidget*>(QString::fromLatin1(GetParam().field));
    if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->clear();
    if (auto* combo = qobject_cast<QComboBox*>(field)) combo->setEditText(QString());
    const int before = count(u"YQ_SUP_251_LIM"_s);
    click(window, u"SpeedButton12"_s);
    EXPECT_EQ(env.ui().lastMessage().text, QString::fromUtf8(GetParam().message));
    EXPECT_EQ(count(u"YQ_SUP_251_LIM"_s), before);
}

INSTANTIATE_TEST_SUITE_P(Header, HeaderChecks,
                         ::testing::Values(HeaderSpoil{"Cbo_Proceso", "Debe ingresar Proceso"},
                                           HeaderSpoil{"Ed_Codigo_Limite", "Debe ingresar Código de Límite"},
                                           HeaderSpoil{"Cbo_Tipo_Limite", "Debe ingresar Tipo Límite"},
                                           HeaderSpoil{"Ed_Fecha_Desde", "Debe ingresar Fecha Desde"}));

struct DetailSpoil {
    const char* rtpr;
    const char* clasif;
    const char* operacion;
    const char* agencia;
    bool sinClasif;
    const char* message;  // "" when the row is taken
    const char* focus;
};

class DetailChecks : public LimitDefinitionsTest, public ::testing::WithParamInterface<DetailSpoil> {};

TEST_P(DetailChecks, AskForWhatIsMissingInOrder) {
    const DetailSpoil spoil = GetParam();
    ASSERT_TRUE(window.loadLimit({u"LIM-INV"_s, u"LIM01"_s, core::EncodeDate(2024, 1, 1)}));
    click(window, u"EditarCia"_s);
    QString message;
    QString focus;
    dialogs.then([&](QDialog& d) {
        fill(d, u"Cbo_Codigo_RTPR"_s, QString::fromLatin1(spoil.rtpr));
        fill(d, u"Cbo_Clasificadora_Riesgo"_s, QString::fromLatin1(spoil.agencia));
        fill(d, u"Cbo_Clasif_Riesgo"_s, QString::fromLatin1(spoil.clasif));
        fill(d, u"Cbo_Operacion"_s, QString::fromLatin1(spoil.operacion));
        fill(d, u"Chk_Incluye_Sin_Clasif"_s, spoil.sinClasif ? u"S"_s : u"N"_s);
        env.ui().clear();
        click(d, u"Btn_Aceptar"_s);
        message = env.ui().lastMessage().text;
        focus = focusedName(d);
        if (d.isVisible()) click(d, u"Btn_Cancelar"_s);
    });
    click(window, u"BTN_InsertDet"_s);
    EXPECT_EQ(message, QString::fromUtf8(spoil.message));
    if (*spoil.message) {
        EXPECT_EQ(focus, QString::fromLatin1(spoil.focus));
    }
    EXPECT_EQ(window.tables.detail.recordCount(), *spoil.message ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(
    Detail, DetailChecks,
    ::testing::Values(DetailSpoil{"", "", "", "", false, " Debe Ingresar Código de RT. PR.", "Cbo_Codigo_RTPR"},
                      DetailSpoil{"BANCARIO", "", "", "", false, "", ""},  // no rating asks for no agency
                      DetailSpoil{"BANCARIO", "AA", "", "", false, " Debe Ingresar Operación Sobre Clasificación de Riesgo ",
                                  "Cbo_Operacion"},
                      DetailSpoil{"BANCARIO", "AA", ">=", "", false, " Debe Ingresar Clasificadora de Riesgo ",
                                  "Cbo_Clasificadora_Riesgo"},
                      DetailSpoil{"BANCARIO", "", "", "", true, " Debe Ingresar Clasificación de Riesgo ", "Cbo_Clasif_Riesgo"}));

TEST_F(LimitDefinitionsTest, AGroupAlreadyStoredInTheVersionIsRefused) {
    ASSERT_TRUE(window.loadLimit({u"LIM-INV"_s, u"LIM01"_s, core::EncodeDate(2024, 1, 1)}));
    click(window, u"EditarCia"_s);
    dialogs.then([](QDialog& d) {
        fill(d, u"Cbo_Codigo_RTPR"_s, u"ESTATAL"_s);
        click(d, u"Btn_Aceptar"_s);
    });
    click(window, u"BTN_InsertDet"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u" Código de Rt.PR. ya Ingresado "_s);
    EXPECT_EQ(window.tables.detail.recordCount(), 1);
}

TEST_F(LimitDefinitionsTest, ListRowsNeedAPositiveValueAndAKnownBaseAndAreViewOnlyOutsideEditing) {
    ASSERT_TRUE(window.loadLimit({u"LIM-INV"_s, u"LIM02"_s, core::EncodeDate(2024, 1, 1)}));
    bool editable = true;
    dialogs.then([&](QDialog& d) {
        editable = d.findChild<QPushButton*>(u"Btn_Agregar"_s)->isEnabled();
        click(d, u"Btn_Aceptar"_s);
    });
    click(window, u"Btn_Min"_s);
    EXPECT_FALSE(editable);

    click(window, u"EditarCia"_s);
    struct Case {
        const char* value;
        const char* base;
        const char* message;
    } cases[] = {{"0", "VP", "Porcentaje debe ser mayor que cero"},
                 {"-1", "VP", "Porcentaje debe ser mayor que cero"},
                 {"3", "", "Código Aplica no puede ser nulo o vacio"}};
    for (const Case& c : cases) {
        dialogs.then([&](QDialog& d) {
            fill(d, u"Ed_Porcentaje"_s, QString::fromLatin1(c.value));
            fill(d, u"Cbo_Codigo_Aplica"_s, QString::fromLatin1(c.base));
            click(d, u"Btn_Agregar"_s);
            click(d, u"Btn_Aceptar"_s);
        });
        click(window, u"Btn_Min"_s);
        EXPECT_EQ(env.ui().lastMessage().text, QString::fromUtf8(c.message)) << c.value << c.base;
    }
    EXPECT_EQ(window.tables.lista.recordCount(), 2);
}

TEST_F(LimitDefinitionsTest, ANewVersionCannotStartWhileAnotherStillRuns) {
    env.exec(u"UPDATE YQ_SUP_251_LIM SET Fecha_Hasta = '2024-12-31' WHERE Codigo_Limite = 'LIM01'"_s);
    struct Case {
        const char* codigo;
        const char* desde;
        bool refused;
    } cases[] = {{"LIM01", "31/12/2024", true}, {"LIM01", "01/01/2025", false}, {"LIM02", "01/07/2024", false}};
    for (const Case& c : cases) {
        click(window, u"BTN_Cancelar"_s);
        click(window, u"InsertCia"_s);
        fill(window, u"Cbo_Proceso"_s, u"LIM-INV"_s);
        fill(window, u"Ed_Codigo_Limite"_s, QString::fromLatin1(c.codigo));
        env.ui().clear();
        fill(window, u"Ed_Fecha_Desde"_s, QString::fromLatin1(c.desde));
        EXPECT_EQ(env.ui().lastMessage().text, c.refused ? u"¡Código Limite Aun Vigente!"_s : QString()) << c.codigo << c.desde;
        EXPECT_EQ(session::fields::isBlank(window.Ed_Fecha_Desde), c.refused);
    }
}

TEST_F(LimitDefinitionsTest, ASaveFailingHalfWayLeavesTheVersionAsItWas) {
    const QString before = rows(u"SELECT l.Descripcion, v.ITEM_ORDEN, d.Codigo_RTPR FROM YQ_SUP_251_LIM l"
                                " JOIN YQ_SUP_251_LIM_LISTAVAL v ON v.CODIGO_LIMITE = l.Codigo_Limite"
                                " JOIN YQ_SUP_251_LIM_DET d ON d.Codigo_Limite = l.Codigo_Limite"
                                " WHERE l.Codigo_Limite = 'LIM02' ORDER BY v.ITEM_ORDEN"_s);
    ASSERT_TRUE(window.loadLimit({u"LIM-INV"_s, u"LIM02"_s, core::EncodeDate(2024, 1, 1)}));
    click(window, u"EditarCia"_s);
    fill(window, u"Ed_Descripcion"_s, u"Otra descripcion"_s);
    refuseInsertsInto(u"YQ_SUP_251_LIM_LISTAVAL"_s);
    click(window, u"SpeedButton12"_s);
    EXPECT_NE(env.ui().lastMessage().text, u"Datos grabados con exito"_s);
    EXPECT_EQ(rows(u"SELECT l.Descripcion, v.ITEM_ORDEN, d.Codigo_RTPR FROM YQ_SUP_251_LIM l"
                   " JOIN YQ_SUP_251_LIM_LISTAVAL v ON v.CODIGO_LIMITE = l.Codigo_Limite"
                   " JOIN YQ_SUP_251_LIM_DET d ON d.Codigo_Limite = l.Codigo_Limite"
                   " WHERE l.Codigo_Limite = 'LIM02' ORDER BY v.ITEM_ORDEN"_s),
              before);
    EXPECT_EQ(before, u"DEPOSITOS BANCARIOS|1|BANCARIO,DEPOSITOS BANCARIOS|2|BANCARIO"_s);
}

// A change meets each fault a save can meet half way or at its commit: the limit's tables stay as
// they were and no success is told.
class LimitDefinitionFaults : public LimitDefinitionsTest, public ::testing::WithParamInterface<test::Fault> {};

TEST_P(LimitDefinitionFaults, AChangeMeetingAFaultLeavesTheVersionAsItWas) {
    const QStringList tables{u"YQ_SUP_251_LIM"_s, u"YQ_SUP_251_LIM_LISTAVAL"_s, u"YQ_SUP_251_LIM_DET"_s};
    ASSERT_TRUE(window.loadLimit({u"LIM-INV"_s, u"LIM02"_s, core::EncodeDate(2024, 1, 1)}));
    click(window, u"EditarCia"_s);
    fill(window, u"Ed_Descripcion"_s, u"Otra descripcion"_s);
    const test::TableSnapshot before(env, tables);
    test::inject(env, GetParam());
    click(window, u"SpeedButton12"_s);
    EXPECT_EQ(test::TableSnapshot(env, tables), before);
    EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Error);
    EXPECT_FALSE(env.db().InTransaction());
}

INSTANTIATE_TEST_SUITE_P(Faults, LimitDefinitionFaults,
                         ::testing::Values(test::Fault::raise(u"YQ_SUP_251_LIM_LISTAVAL"_s, 1),
                                           test::Fault::raise(u"YQ_SUP_251_LIM_DET"_s, 1),
                                           test::Fault::failCommit(u"YQ_SUP_251_LIM_LISTAVAL"_s),
                                           test::Fault::renameColumn(u"YQ_SUP_251_LIM_LISTAVAL"_s, u"ITEM_ORDEN"_s)));

}  // namespace

namespace {

class LimitRulesTest : public test::MasterDataTest {};

TEST_F(LimitRulesTest, WithoutTheOptionalColumnsTheyAreNeitherShownNorWritten) {
    env.exec(u"ALTER TABLE YQ_SUP_251_LIM DROP COLUMN Valor_Comparacion"_s);
    env.exec(u"ALTER TABLE YQ_SUP_251_LIM DROP COLUMN Moneda"_s);
    TFrmDefinicionLimite window;
    window.show();
    EXPECT_FALSE(window.bComparacion);
    EXPECT_TRUE(window.Cbo_Moneda->isHidden());
    EXPECT_TRUE(window.Cbo_Valor_Comparacion->isHidden());
    ASSERT_TRUE(window.loadLimit({u"LIM-INV"_s, u"LIM03"_s, core::EncodeDate(2024, 1, 1)}));
    click(window, u"EditarCia"_s);
    fill(window, u"Ed_Descripcion"_s, u"UF del estado"_s);
    click(window, u"SpeedButton12"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Datos grabados con exito"_s);
    EXPECT_EQ(rows(u"SELECT Descripcion, Tipo_Def_Limite FROM YQ_SUP_251_LIM WHERE Codigo_Limite = 'LIM03'"_s),
              u"UF DEL ESTADO|MONTO_FIJO"_s);
}

TEST_F(LimitRulesTest, AProcessWithoutPortfolioGroupsTakesOnlyAListOfPortfolios) {
    env.exec(u"INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('NOGRUPO', 'CORDILLERA', 'LIM-INV')"_s);
    TFrmDefinicionLimite window;
    window.show();
    click(window, u"InsertCia"_s);
    fill(window, u"Cbo_Proceso"_s, u"LIM-INV"_s);
    EXPECT_TRUE(window.Rb_Carteras->isChecked());
    EXPECT_FALSE(window.Rb_Grupo_Cartera->isEnabled());
    EXPECT_FALSE(window.Tree_Cartera->isEnabled());
    EXPECT_TRUE(window.BTN_Cartera->isEnabled());
}

TEST_F(LimitRulesTest, TheReserveIsShownAndLoadedOnlyForAReserveBase) {
    struct Case {
        const char* base;
        bool shown;
        const char* reserva;
    } cases[] = {{"MONTORESER", true, "RVITAL"}, {"VP", false, ""}};
    for (const Case& c : cases) {
        env.exec(u"UPDATE YQ_SUP_251_LIM SET Codigo_Porcentaje = '%1', Tipo_Reserva = 'RVITAL' WHERE Codigo_Limite = 'LIM01'"_s
                     .arg(QString::fromLatin1(c.base)));
        TFrmDefinicionLimite window;
        window.show();
        ASSERT_TRUE(window.loadLimit({u"LIM-INV"_s, u"LIM01"_s, core::EncodeDate(2024, 1, 1)}));
        EXPECT_EQ(window.Cbo_Tipo_Reserva->isVisible(), c.shown) << c.base;
        EXPECT_EQ(window.Cbo_Tipo_Reserva->currentText(), QString::fromLatin1(c.reserva)) << c.base;
    }
}

}  // namespace
