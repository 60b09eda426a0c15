// The special prepayment percentages by classification node: rows entered through their dialog,
// the node's current description on loading, and the tickers the run reads for a saved version.

#include <QComboBox>
#include <QLineEdit>
#include <stdexcept>

#include "ParamsFixture.h"
#include "session/register/TreeLookup.h"
#include "tsa/engine/PrepaymentTables.h"
#include "tsa/params/SpecialClassification.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using session::reg::click;
using session::reg::fill;
using test::dmy;
using tsa::params::TFrm_CastigoPorClasificacion;
using tsa::params::TFrm_CastigoPorClasificacionNemotecnico;

class SpecialClassification : public test::MatrixMaintainerTest {
  protected:
    SpecialClassification() {
        env.exec(u"INSERT INTO YQ_SYS_CLASIFICA VALUES ('PREPESP', 'Prepago especial');"
                 "INSERT INTO YQ_SYS_CLASIFICA VALUES ('OTRACL', 'Otra clasificación');"
                 "INSERT INTO YQ_SYS_EST_CLA VALUES ('PREPESP', 1, 1, 'Especiales', 1, 1);"
                 "INSERT INTO YQ_SYS_EST_CLA VALUES ('PREPESP', 2, 1, 'Hipotecarios', 1, 2);"
                 "INSERT INTO YQ_SYS_EST_CLA VALUES ('PREPESP', 3, 1, 'Leasing', 2, 2);"
                 "INSERT INTO YQ_SYS_EST_CLA VALUES ('OTRACL', 7, 7, 'Solo de la otra', 1, 1);"
                 "INSERT INTO YQ_SYS_CLASIF_OBJ VALUES (NULL, 'NEMOTECNIC', 'LHBCO1', 'PREPESP', 2);"
                 "INSERT INTO YQ_SYS_CLASIF_OBJ VALUES (NULL, 'NEMOTECNIC', 'LHBCO2', 'PREPESP', 2);"
                 "INSERT INTO YQ_SYS_CLASIF_OBJ VALUES (NULL, 'NEMOTECNIC', 'LHBCO3', 'PREPESP', 3)"_s);
    }
    // The dialog takes an object, a node and a percentage, and is accepted.
    void enter(const QString& object, const QString& node, const QString& percentage) {
        dialogs.then([=](QDialog& d) {
            fill(d, u"edCod_Clasif"_s, object);
            fill(d, u"edClasificacion"_s, node);
            fill(d, u"edCastigo"_s, percentage);
            d.accept();
        });
    }
    QString stored() {
        return rows(u"SELECT FECHA_DESDE, COALESCE(FECHA_HASTA, 'open'), TIPO_CLASIFICACION, CLASIFICACION, PTJE_CASTIGO,"
                    " ANOS_EMI_DESDE, ANOS_EMI_HASTA FROM YQ_SUP_PPAGO_CLASIF_NEMO ORDER BY FECHA_DESDE, FECHA_HASTA, CLASIFICACION"_s);
    }
};

TEST_F(SpecialClassification, NodesEnteredThroughTheDialogReachTheRunAsTickers) {
    TFrm_CastigoPorClasificacionNemotecnico window;
    window.show();
    click(window, u"BTN_Insertar"_s);
    enter(u"PREPESP"_s, u"2"_s, u"12,5"_s);
    window.Ingresa1Click();
    ASSERT_EQ(window.rowsModel()->rowCount(), 1);
    EXPECT_EQ(cell(window, 0, 0), u"PREPESP"_s);
    EXPECT_EQ(cell(window, 0, 1), u"Hipotecarios"_s);
    EXPECT_FALSE(window.rowsModel()->flags(window.rowsModel()->index(0, 2)) & Qt::ItemIsEditable);
    fill(window, u"edFechaDesde"_s, u"01/01/2024"_s);
    fill(window, u"edAnos_emi_desde"_s, u"1"_s);
    fill(window, u"edAnos_emi_hasta"_s, u"5"_s);
    click(window, u"BTN_Confirma"_s);
    EXPECT_EQ(stored(), u"2024-01-01|open|PREPESP|2|12.5|1|5"_s);

    tsa::TPrepagoTasaEspeciales reg;
    tsa::Carga_Prepagos_Por_TasaEspeciales(dmy(30, 6, 2024), u"PROC-TSA"_s, reg);
    ASSERT_EQ(reg.filas.size(), 2u);
    QStringList tickers{reg.filas[0].Nemotecnico, reg.filas[1].Nemotecnico};
    tickers.sort();
    EXPECT_EQ(tickers, (QStringList{u"LHBCO1"_s, u"LHBCO2"_s}));
    EXPECT_EQ(reg.filas[0].Ptje_Castigo, 12.5);
    EXPECT_EQ(reg.filas[0].anos_emi_hasta, 5);
}

TEST_F(SpecialClassification, TheDialogReloadsItsTreeAndACloseChangesNothing) {
    TFrm_CastigoPorClasificacionNemotecnico window;
    window.show();
    click(window, u"BTN_Insertar"_s);
    bool otherTree = false;
    dialogs.then([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), u"Ingreso de Castigos "_s);
        fill(d, u"edCod_Clasif"_s, u"PREPESP"_s);
        EXPECT_THROW(fill(d, u"edClasificacion"_s, u"7"_s), std::logic_error);
        fill(d, u"edCod_Clasif"_s, u"OTRACL"_s);
        fill(d, u"edClasificacion"_s, u"7"_s);
        otherTree = true;
        d.accept();
    });
    window.Ingresa1Click();
    EXPECT_TRUE(otherTree);
    // Closed without "Acepta", the dialog leaves the row as it was.
    window.Grilla->setCurrentIndex(window.rowsModel()->index(0, 0));
    dialogs.then([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), u"Modificacion de Castigos"_s);
        EXPECT_EQ(static_cast<TFrm_CastigoPorClasificacion&>(d).edClasificacion->currentText(), u"Solo de la otra"_s);
        fill(d, u"edCastigo"_s, u"99"_s);
        d.reject();
    });
    window.Modifica1Click();
    EXPECT_EQ(cell(window, 0, 2), u"0"_s);
    // The pop-up removal on an empty grid has nothing to remove.
    env.ui().answerQuestion(true);
    window.Elimina1Click();
    EXPECT_EQ(window.rowsModel()->rowCount(), 0);
    window.Elimina1Click();
    EXPECT_EQ(env.ui().lastMessage().text, u"No existe Item a Eliminar "_s);
}

TEST_F(SpecialClassification, AVersionShowsTheCurrentNodeAndItsSaveReplacesEveryEndOfItsStart) {
    env.exec(u"INSERT INTO YQ_SUP_PPAGO_CLASIF_NEMO VALUES ('PROC-TSA', '2024-01-01', '2024-06-30', 'PREPESP', 3, 4, 0, 2);"
             "INSERT INTO YQ_SUP_PPAGO_CLASIF_NEMO VALUES ('PROC-TSA', '2024-01-01', NULL, 'PREPESP', 2, 8, 0, 2);"
             "INSERT INTO YQ_SUP_PPAGO_CLASIF_NEMO VALUES ('PROC-TSA', '2025-01-01', NULL, 'PREPESP', 2, 1, 0, 2);"
             "DELETE FROM YQ_SYS_EST_CLA WHERE Codigo_Objeto = 'PREPESP' AND Nodo = 3"_s);
    TFrm_CastigoPorClasificacionNemotecnico window;
    window.show();
    pickVersion(0);  // oldest start first; of one start, the closed version before the open one
    click(window, u"BTN_Busca_Castigos"_s);
    EXPECT_EQ(window.edFechaDesde->text(), u"01/01/2024"_s);
    EXPECT_EQ(window.edFechaHasta->text(), u"30/06/2024"_s);
    ASSERT_EQ(window.rowsModel()->rowCount(), 1);
    EXPECT_EQ(cell(window, 0, 1), QString());  // its node was removed
    click(window, u"BTN_Modificar"_s);
    fill(window, u"edFechaHasta"_s, u"31/12/2024"_s);
    click(window, u"BTN_Confirma"_s);
    // The open version of that start went with it; the node is saved back by its number.
    EXPECT_EQ(stored(), u"2024-01-01|2024-12-31|PREPESP|3|4|0|2,2025-01-01|open|PREPESP|2|1|0|2"_s);
}

}  // namespace
