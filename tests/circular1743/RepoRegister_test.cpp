// unity-build: separate (its file-local names repeat those of a file beside it)
// The register of repos and its load from the repo operations valued at the closing date: the
// demo's repo loaded with every looked-up column, the columns the load computes, the failure flag
// of a last position rejected, the error list, the question that keeps or empties the rows, the
// button that only a new register offers, the dialog that takes only the vertices and the market
// value, and a database error during the load leaving the rows as they were.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include "circular1743/PositionFixture.h"
#include "circular1743/registers/RepoRegister.h"
#include "support/FaultInjection.h"

using namespace Qt::Literals::StringLiterals;
using circular1743::TFrmPosMensual1743Tip7;
using session::reg::fill;

namespace {

const QString kTable = u"YQ_SUP_1743_TIPO7"_s;
const QString kNoLoad = u" No se pudo realizar carga de OMDs "_s;

class RepoRegisterTest : public test::PositionFixture<TFrmPosMensual1743Tip7> {
  protected:
    // A new register of the Vida portfolio at the demo closing, loaded; rowsKept answers the
    // question on the rows already shown.
    void load(const QString& cartera = u"VIDA01"_s, bool emptyFirst = true) {
        if (!window->Btn_Omd->isEnabled())
            startRegister(cartera, u"28/06/2024"_s);
        env.ui().clear();
        env.ui().answerQuestion(emptyFirst);
        window->Btn_OmdClick();
    }
    std::string row(int r, const QString& fields) {
        QStringList values;
        for (const QString& f : fields.split(u',', Qt::SkipEmptyParts))
            values << window->rows().at(r, f.trimmed()).asString();
        return values.join(u'|').toStdString();
    }
    std::string errors() {
        QStringList list;
        for (int r : window->T_Paradox_Pactos.rows())
            list << window->T_Paradox_Pactos.at(r, u"Modulo_Error"_s).asString();
        return list.join(u'\n').toStdString();
    }
    // A second repo like the demo's, of another folio, read after it.
    void copyRepo(const QString& folio) {
        for (const QString& table : {u"YQ_RES_MERCADO"_s, u"YQ_TRA_OMD_DET_RF"_s, u"YQ_TRA_OMD"_s})
            env.exec(
                QStringLiteral("CREATE TEMP TABLE Copia AS SELECT * FROM %1 WHERE Folio_Interno = '8504';"
                               "UPDATE Copia SET Folio_Interno = '%2';"
                               "INSERT INTO %1 SELECT * FROM Copia; DROP TABLE Copia")
                    .arg(table, folio));
        env.exec(
            QStringLiteral("UPDATE YQ_RES_MERCADO SET Nemotecnico = 'ZZPACTO' WHERE Folio_Interno = '%1'")
                .arg(folio));
    }
};

TEST_F(RepoRegisterTest, TheDemoRepoIsLoadedWithItsLookedUpColumnsAndSaved) {
    EXPECT_FALSE(window->Btn_Omd->isEnabled());
    load();
    EXPECT_EQ(env.ui().messages().size(), 1) << env.ui().lastMessage().text.toStdString();
    ASSERT_EQ(window->rows().recordCount(), 1);
    // The repo's maturity 15/07 is 17 days after the closing; the present value 116,186,565 is
    // 116186 thousands; the instrument has no supervisor's code, so the name is the ticker; the
    // counterparty is related to the company since January.
    EXPECT_EQ(
        row(0,
            u"TIPO_OPERACION, FOLIO_OPERACION, ITEM_OPERACION, FECHA_COMPRA, FECHA_VENCIMIENTO, PLAZO,"
            " CONTRAPARTE, NOMBRE_CONTRAPARTE, NACIONALIDAD, RELACIONADO, ACTIVO_OBJETO_NOMBRE,"
            " ACTIVO_OBJETO_MONTO, MONEDA_INST, SERIE, NRO_RUT, NRO_RUT_DV, NOMINALES, TIR_COMPRA,"
            " TASA_EMISION, TASA_FUTURO_CONTRATO, TASA_O_PRECIO_MDO, TC_DOLAR_OBSERVADO,"
            " VERTICE_RF_NOMBRE, VERTICE_RF_MONTO, VALOR_MERCADO, MONEDA_MDO, VALOR_PACTO"_s),
        "CPC|8504|1|14/06/2024|15/07/2024|17|BESTADO|Banco del Estado de Chile|CL|RE|BCU0300130|116500000|UF|"
        "BCU0300130|97029000|1|3000|2.4|3|0.45|2.33|943.17||0|0|CLP|116186");
    EXPECT_NEAR(window->rows().at(0, u"TC_EXT_DOLAR"_s).asFloat(), 1 / 943.17, 1e-9);
    EXPECT_EQ(errors(), " Equivalencia(SUPER):  : No existe Código de Equivalencia Para Instrumento ;BCU");
    EXPECT_EQ(window->T_Paradox_Pactos.at(0, u"Nemotecnico"_s).asString(), u"BCU0300130"_s);

    window->wwDBGrid1->setCurrentIndex(window->wwDBGrid1->model()->index(0, 0));
    ASSERT_TRUE(window->SpeedButton1Click());
    EXPECT_EQ(stored(kTable, u"Tipo_Operacion, Fecha_Compra, Plazo, Valor_Pacto"_s, u"Cartera = 'VIDA01'"_s),
              u"CPC|2024-06-14|17|116186"_s);
    // A load that was only saved leaves the key and the button open.
    EXPECT_TRUE(window->Btn_Omd->isEnabled());
    EXPECT_TRUE(window->Combo_Cartera->isEnabled());
    EXPECT_TRUE(window->EdFecha->isEnabled());
}

TEST_F(RepoRegisterTest, TheComputedColumnsFollowTheirRules) {
    // Each change on the demo's repo, then a fresh load.
    const struct {
        const char* change;
        const char* field;
        const char* expected;
    } cases[] = {
        // A dollar repo has no rate to the dollar.
        {"UPDATE YQ_TRA_OMD_DET_RF SET Moneda_Pacto = 'USD' WHERE Folio_Interno = '8504'", "TC_EXT_DOLAR",
         "0"},
        // The repo's value in thousands, cut toward zero.
        {"UPDATE YQ_RES_MERCADO SET Valor_Pte_MC_Cpa = 1234999.99 WHERE Folio_Interno = '8504'",
         "VALOR_PACTO", "1234"},
        {"UPDATE YQ_RES_MERCADO SET Valor_Pte_MC_Cpa = -1500.5 WHERE Folio_Interno = '8504'", "VALOR_PACTO",
         "-1"},
        // Any supervisor's code but "MH" and "CLEAS" names the underlying by its ticker.
        {"UPDATE YQ_RES_MERCADO SET Nemotecnico = 'PACTO-X' WHERE Folio_Interno = '8504'",
         "ACTIVO_OBJETO_NOMBRE", "PACTO-X"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        env.exec(QString::fromLatin1(c.change));
        load();
        ASSERT_EQ(window->rows().recordCount(), 1) << env.ui().lastMessage().text.toStdString();
        EXPECT_EQ(row(0, QString::fromLatin1(c.field)), c.expected);
    }
}

TEST_F(RepoRegisterTest, MortgageAndLeaseBondsGetTheirGeneratedNames) {
    env.exec(
        u"INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, "
        u"Codigo_Equiv)"
        " VALUES ('SUPER', 'IDENTIDAD', 'BCENTRAL', '2000-01-01', '97029000');"
        "INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, "
        "Codigo_Equiv)"
        " VALUES ('SUPER', 'IDENTIDAD', 'CORDILLERA', '2000-01-01', 'COR96812');"
        "INSERT INTO YQ_SUP_BRAIZ (Empresa, Cartera, Rol, Fecha_Desde, Transaccion, Folio_Interno, Item_Omd,"
        " Tipo_Instrumento, Codigo_Externo) VALUES ('CORDILLERA', 'VIDA01', 'R1', '2024-01-01', 'CPC', "
        "'8504', 1,"
        " 'BCU', '7')"_s);
    const struct {
        const char* code;
        const char* change;
        const char* name;
    } cases[] = {
        // The issuer's code, 20 coupons of 6 months, the rate 3.0000, January 2020, no grace.
        {"MH", "", "MH9702120030000012020 "},
        // The company's code, external code 7, March 2009, no unpaid dividends, prepayable.
        {"CLEAS",
         "UPDATE YQ_RES_MERCADO SET Fecha_Emision = '2009-03-15' WHERE Folio_Interno = '8504';"
         "UPDATE YQ_FIN_DESCRIPTOR SET Opcion_Prepago = 'S' WHERE Serie = 'BCU0300130'",
         "CLEASCOR0007032009SR     "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        env.exec(QStringLiteral(
                     "DELETE FROM YQ_SYS_EQUIVALEN WHERE Codigo_Proceso = 'SUPER' AND Codigo_Sistema = 'BCU';"
                     "INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema,"
                     " Fecha_Desde, Codigo_Equiv) VALUES ('SUPER', 'INSTRUM', 'BCU', '2000-01-01', '%1')")
                     .arg(QString::fromLatin1(c.code)));
        if (*c.change)
            env.exec(QString::fromLatin1(c.change));
        load();
        ASSERT_EQ(window->rows().recordCount(), 1) << env.ui().lastMessage().text.toStdString();
        EXPECT_EQ(row(0, u"ACTIVO_OBJETO_NOMBRE"_s), c.name);
        EXPECT_EQ(errors(), "");
    }
}

TEST_F(RepoRegisterTest, ALastPositionRejectedFailsTheLoadButKeepsTheEarlierOnes) {
    copyRepo(u"8505"_s);
    env.exec(u"UPDATE YQ_TRA_OMD SET Contraparte = 'NADIE' WHERE Folio_Interno = '8505'"_s);
    load();
    EXPECT_EQ(env.ui().lastMessage().text, kNoLoad);
    EXPECT_EQ(env.ui().lastMessage().title, u"Pactos"_s);
    EXPECT_EQ(window->rows().recordCount(), 1);
    // Newest first.
    EXPECT_EQ(errors(),
              "Datos Contraparte :  : No encontró Razón Social para Contraparte : NADIE\n"
              " Equivalencia(SUPER):  : No existe Código de Equivalencia Para Instrumento ;BCU");

    // A portfolio without repos loads nothing and succeeds; the error list starts again.
    window->BTN_CancelaClick();
    load(u"PATRIM01"_s);
    EXPECT_EQ(env.ui().messages().size(), 1);
    EXPECT_EQ(window->rows().recordCount(), 0);
    EXPECT_EQ(window->T_Paradox_Pactos.recordCount(), 0);
}

TEST_F(RepoRegisterTest, KeepingTheRowsAppendsTheLoadAfterThem) {
    load();
    load(u"VIDA01"_s, false);
    EXPECT_EQ(env.ui().messages()[0].text, u"Elimina los Datos Anteriores  con Fecha 28/06/2024"_s);
    EXPECT_EQ(window->rows().recordCount(), 2);
    load();
    EXPECT_EQ(window->rows().recordCount(), 1);
}

TEST_F(RepoRegisterTest, TheDialogTakesTheVerticesAndTheFirstRowByHandClosesTheLoad) {
    load();
    window->rows().setRecNo(1);
    window->rows().edit();
    window->rows().field(u"TIR_COMPRA"_s).setAsFloat(2.123456);
    window->rows().post();
    window->wwDBGrid1->setCurrentIndex(window->wwDBGrid1->model()->index(0, 0));
    bool codeShownOnly = false;
    session::DialogScript script;
    script.then([&](QDialog& d) {
        codeShownOnly = !d.findChild<QWidget*>(u"Ed_Instrumento"_s)->isEnabled() &&
                        !d.findChild<QWidget*>(u"Ed_TirCompra"_s)->isEnabled();
        fill(d, u"ed_VerticeRF_Nombre"_s, u"AÑO 1"_s);
        fill(d, u"ed_ValorMercado"_s, u"116.200.000,5"_s);
        session::reg::click(d, u"BitBtn1"_s);
    });
    window->Modificar1Click();
    EXPECT_TRUE(codeShownOnly);
    EXPECT_FALSE(window->Btn_Omd->isEnabled());
    EXPECT_EQ(row(0, u"TIPO_OPERACION, TIR_COMPRA, VERTICE_RF_NOMBRE, VALOR_MERCADO, VALOR_PACTO"_s),
              "CPC|2.1235|AÑO 1|116200000.5|116186");

    // A row typed by hand has only what the five fields give.
    ASSERT_TRUE(addRow([](QDialog& d) { fill(d, u"ed_Vertice_UF"_s, u"12,5"_s); }));
    EXPECT_EQ(row(1, u"TIPO_OPERACION, CONTRAPARTE, VERTICE_UF"_s), "||12.5");
    window->wwDBGrid1->setCurrentIndex(window->wwDBGrid1->model()->index(0, 0));
    ASSERT_TRUE(window->SpeedButton1Click());
    EXPECT_EQ(stored(kTable, u"Tipo_Operacion, Vertice_Rf_Nombre, Vertice_Uf"_s, u"Cartera = 'VIDA01'"_s),
              u"||12.5,CPC|ANO 1|0"_s);

    // A search closes the load until a new register is started.
    session::DialogScript pick;
    pick.then(test::pickRegister({u"VIDA01"_s, u"28/06/2024"_s}));
    window->BTN_BuscarClick();
    EXPECT_FALSE(window->Btn_Omd->isEnabled());
}

TEST_F(RepoRegisterTest, StoppingTheLoadAddsNothing) {
    load();
    copyRepo(u"8505"_s);
    // The button is pressed again while the load runs.
    QTimer::singleShot(0, window.get(), [this] { window->Btn_OmdClick(); });
    load(u"VIDA01"_s, false);
    EXPECT_EQ(env.ui().lastMessage().text, kNoLoad);
    EXPECT_EQ(window->rows().recordCount(), 1);
    EXPECT_EQ(window->Btn_Omd->text(), u"Carga OMD"_s);
}

TEST_F(RepoRegisterTest, ADatabaseErrorDuringTheLoadAddsNothing) {
    load();
    ASSERT_EQ(window->rows().recordCount(), 1);
    copyRepo(u"8505"_s);
    test::inject(env, test::Fault::dropTable(u"YQ_SYS_ID_DIR"_s));
    load(u"VIDA01"_s, false);
    EXPECT_EQ(test::databaseErrorBoxes(env), 1);
    EXPECT_EQ(env.ui().lastMessage().text, kNoLoad);
    EXPECT_EQ(window->rows().recordCount(), 1);
}

TEST_F(RepoRegisterTest, AnErrorIsCutToItsFieldsWidths) {
    const QString longError(70, u'E');
    window->Inserta_Errores_Pactos(u"NEMO"_s, u"EMISOR"_s, u"INSTR"_s, u"SERIE"_s, u"Modulo"_s, longError);
    EXPECT_EQ(window->T_Paradox_Pactos.at(0, u"Error"_s).asString(), longError.left(60));
    EXPECT_EQ(window->T_Paradox_Pactos.at(0, u"Modulo_Error"_s).asString(), u"Modulo : "_s + longError);
}

}  // namespace
