// unity-build: separate (its file-local names repeat those of a file beside it)
// The register of swaps: its checks (no risk classification; the fund's default name before the
// refusals), its plain-text currencies cut to the row's width, and the carrying forward of the
// latest earlier register, with its question, its keys and a deletion failing half way.
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "circular1743/PositionFixture.h"
#include "circular1743/registers/SwapsRegister.h"
#include "support/FaultInjection.h"

using namespace Qt::Literals::StringLiterals;
using circular1743::TFrmPosMensual1743Tip6;
using session::reg::fill;

namespace {

const QString kTable = u"YQ_SUP_1743_TIPO6"_s;

void fillSwap(QDialog& d) {
    fill(d, u"Ed_Instrumento"_s, u"SWT"_s);
    fill(d, u"ed_Folio_Interno"_s, u"7404"_s);
    fill(d, u"ed_Item_omd"_s, u"1"_s);
    fill(d, u"Ed_FechaCompra"_s, u"03/06/2024"_s);
    fill(d, u"Ed_FechaVcto"_s, u"03/06/2027"_s);
    fill(d, u"Ed_Plazo"_s, u"1.095"_s);
    fill(d, u"Ed_Contraparte"_s, u"BESTADO"_s);
    fill(d, u"Ed_Relacionado"_s, u"NR"_s);
    fill(d, u"ed_MonedaPosLarga"_s, u"DOLAR"_s);
    fill(d, u"ed_MonedaPosCorta"_s, u"CLP"_s);
    fill(d, u"ed_TasaFuturoCPosLarga"_s, u"LIBOR+1,5 AÑO"_s);
    fill(d, u"ed_TasaFuturoPosLarga"_s, u"5,25"_s);
}

class SwapsTest : public test::PositionFixture<TFrmPosMensual1743Tip6> {
  protected:
    // The window's messages from the first one on.
    QStringList said() {
        QStringList texts;
        for (const auto& m : env.ui().messages())
            texts << m.text;
        return texts;
    }
};

TEST_F(SwapsTest, NoRiskClassificationIsAskedAndTheCurrenciesKeepFourCharacters) {
    env.exec(
        u"INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Nom_Instrumento) VALUES ('SWX', 'Sin equivalencia')"_s);
    startRegister(u"PATRIM01"_s, u"28/06/2024"_s);
    // A refused instrument still leaves the fund's default name.
    QString fundName;
    session::DialogScript refused;
    refused.then([&](QDialog& d) {
        fillSwap(d);
        fill(d, u"Ed_Instrumento"_s, u"SWX"_s);
        session::reg::click(d, u"BitBtn1"_s);
        fundName = d.findChild<QLineEdit*>(u"ed_NombreCartera"_s)->text();
    });
    window->Insertar1Click();
    EXPECT_EQ(env.ui().lastMessage().text,
              u"No existe Código de Equivalencia(SUPER) Para Instrumento :SWX"_s);
    EXPECT_EQ(env.ui().lastMessage().title, u"Mantención Swaps"_s);
    EXPECT_EQ(fundName, u"CARTERA PROPIA"_s);

    ASSERT_TRUE(addRow(fillSwap)) << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(window->rows().at(0, u"MONEDA_POSLARGA"_s).asString(), u"DOLA"_s);
    window->wwDBGrid1->setCurrentIndex(window->wwDBGrid1->model()->index(0, 0));
    ASSERT_TRUE(window->SpeedButton1Click());
    EXPECT_EQ(stored(kTable,
                     u"Clasif_Riesgo, Moneda_Poslarga, Moneda_Poscorta, Tasa_Futuro_Cont_Poslarga,"
                     " Tc_Futuro_Poslarga, Plazo, Nombre_Fondo"_s,
                     u"Cartera = 'PATRIM01'"_s),
              u"|DOLA|CLP|LIBOR+1,5 ANO|5.25|1095|CARTERA PROPIA"_s);
}

TEST_F(SwapsTest, TheLatestEarlierRegisterIsCarriedWithItsTermsAndTheStoredOneGoesAtOnce) {
    openRegister();
    ASSERT_EQ(window->rows().recordCount(), 2);
    env.ui().answerQuestion(true);
    window->Button1Click();
    EXPECT_EQ(said(), (QStringList{u"Esta Seguro de borrar Valores Para Parte 6  con Fecha 28/06/2024"_s,
                                   u" Valores Cargados "_s}));
    EXPECT_EQ(stored(kTable, u"Folio_Operacion"_s, u"Fecha_Proceso = '2024-06-28'"_s), QString());
    // The searched rows stay; the register of 31 May follows without the swap that matured the day
    // before the closing; the one maturing on it is carried, and each keeps its term.
    QStringList shown;
    for (int row : window->rows().rows())
        shown << QStringLiteral("%1/%2")
                     .arg(window->rows().at(row, u"FOLIO_OPERACION"_s).asFloat())
                     .arg(window->rows().at(row, u"PLAZO"_s).asFloat());
    EXPECT_EQ(shown, (QStringList{u"7401/366"_s, u"7403/731"_s, u"7401/366"_s, u"7403/731"_s}));

    window->wwDBGrid1->setCurrentIndex(window->wwDBGrid1->model()->index(0, 0));
    ASSERT_TRUE(window->SpeedButton1Click());
    EXPECT_EQ(stored(kTable, u"Folio_Operacion"_s, u"Fecha_Proceso = '2024-06-28'"_s),
              u"7401,7401,7403,7403"_s);
}

TEST_F(SwapsTest, TheCarryNeedsItsKeyAndMayFindNothingEarlier) {
    window->Button1Click();
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Ingresar Cartera"_s);
    EXPECT_EQ(env.ui().lastMessage().title, u"Carga Automática"_s);
    startRegister(u"VIDA01"_s, QString());
    window->Button1Click();
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Ingresar Fecha Cierre"_s);

    // Cancel deletes and carries nothing.
    session::reg::fill(*window, u"EdFecha"_s, u"28/06/2024"_s);
    env.ui().clear();
    env.ui().answerQuestion(false);
    window->Button1Click();
    EXPECT_EQ(said().size(), 1);
    EXPECT_EQ(stored(kTable, u"Folio_Operacion"_s, u"Fecha_Proceso = '2024-06-28'"_s), u"7401,7403"_s);

    session::reg::fill(*window, u"EdFecha"_s, u"30/04/2024"_s);
    env.ui().answerQuestion(true);
    window->Button1Click();
    EXPECT_EQ(env.ui().lastMessage().text, u" Valores Cargados "_s);
    EXPECT_EQ(window->rows().recordCount(), 0);
}

TEST_F(SwapsTest, ADeletionFailingEndsTheCarryWithTheStoredRegisterKept) {
    test::inject(env, test::Fault::raise(kTable, 1, u"DELETE"_s));
    startRegister(u"VIDA01"_s, u"28/06/2024"_s);
    env.ui().answerQuestion(true);
    window->Button1Click();
    EXPECT_EQ(test::databaseErrorBoxes(env), 1);
    EXPECT_NE(env.ui().lastMessage().text, u" Valores Cargados "_s);
    EXPECT_EQ(window->rows().recordCount(), 0);
    EXPECT_EQ(stored(kTable, u"Folio_Operacion"_s, u"Fecha_Proceso = '2024-06-28'"_s), u"7401,7403"_s);
}

}  // namespace
