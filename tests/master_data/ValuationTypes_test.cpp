// The valuation type per holding: what the window stores is what the valuation caches find, a
// modification replaces the row found, a delete takes only the row shown, and a failed save leaves
// the stored rows as they were.

#include <QComboBox>
#include <QDialog>

#include "MasterDataFixture.h"
#include "caches/SupervisorValuationCaches.h"
#include "master_data/TFrmValoresCpaMdo.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "support/FaultInjection.h"

using namespace Qt::Literals::StringLiterals;
using master_data::TFrmValoresCpaMdo;
using master_data::ValuationType;
using session::reg::click;
using session::reg::fill;

namespace {

class ValuationTypesTest : public test::MasterDataTest {
  protected:
    ValuationTypesTest() { window.show(); }

    void enter(const QString& instrumento, const QString& serie, const QString& motivo, const QString& valorizacion) {
        click(window, u"BTN_Insertar"_s);
        fill(window, u"edProceso"_s, u"SVS"_s);
        fill(window, u"edEmpresa"_s, u"CORDILLERA"_s);
        fill(window, u"EdInstrumento"_s, instrumento);
        fill(window, u"edSerie"_s, serie);
        fill(window, u"EdMotivo"_s, motivo);
        fill(window, u"EdTipoValuacion"_s, valorizacion);
        fill(window, u"Ed_Desde"_s, u"01/01/2024"_s);
        click(window, u"BTN_Confirma"_s);
    }

    QString valuationOf(const QString& instrumento, const QString& motivo) {
        SupervisorValuationCaches caches;
        caches.Carga_Metodos_Valuacion_Super_Mem(core::EncodeDate(2024, 6, 28));
        QString valorizacion;
        caches.Busca_Valor_Super_Mem(u"SVS"_s, u"CORDILLERA"_s, QString(), QString(), u"CMPC"_s, instrumento, u"H"_s, motivo,
                                     valorizacion);
        return valorizacion;
    }

    QString stored() {
        return rows(u"SELECT Instrumento, Motivo, Valorizacion FROM YQ_SUP_VALUAC WHERE Fecha_Desde = '2024-01-01'"
                    " ORDER BY Instrumento, Motivo, Valorizacion"_s);
    }

    TFrmValoresCpaMdo window;
};

TEST_F(ValuationTypesTest, ARowWithOnlyAnInstrumentIsFoundByTheValuationCaches) {
    enter(u"BE"_s, QString(), QString(), u"MERCADO"_s);
    EXPECT_EQ(window.state(), TFrmValoresCpaMdo::State::Browse);
    EXPECT_EQ(stored(), u"BE||MERCADO"_s);
    EXPECT_EQ(valuationOf(u"BE"_s, QString()), u"MERCADO"_s);
    // Saving the same identifying columns again replaces the row, its end date too.
    enter(u"BE"_s, QString(), QString(), u"MERCADO"_s);
    EXPECT_EQ(count(u"YQ_SUP_VALUAC"_s, u"Instrumento = 'BE'"_s), 1);
}

TEST_F(ValuationTypesTest, TheChecksRunInOrderAndASeriesAloneDoesNotNarrow) {
    click(window, u"BTN_Insertar"_s);
    const auto said = [this] { return env.ui().lastMessage().text; };
    click(window, u"BTN_Confirma"_s);
    EXPECT_EQ(said(), u"Debe ingresar Empresa \nNo se Grabará Registro"_s);
    fill(window, u"edEmpresa"_s, u"CORDILLERA"_s);
    click(window, u"BTN_Confirma"_s);
    EXPECT_EQ(said(), u"Debe ingresar Tipo Proceso\nNo se Grabará Registro"_s);
    fill(window, u"edProceso"_s, u"SVS"_s);
    click(window, u"BTN_Confirma"_s);
    EXPECT_EQ(said(), u"Debe ingresar Fecha Desde\nNo se Grabará Registro"_s);
    fill(window, u"Ed_Desde"_s, u"01/01/2024"_s);
    click(window, u"BTN_Confirma"_s);
    EXPECT_EQ(said(), u"Debe ingresar Tipo Valorización\nNo se Grabará Registro"_s);
    fill(window, u"EdTipoValuacion"_s, u"COMPRA"_s);
    fill(window, u"edSerie"_s, u"H"_s);
    click(window, u"BTN_Confirma"_s);
    EXPECT_EQ(said(), u"Debe ingresar a lo menos Cartera, Pais, Emisor, Instrumento o Motivo\nNo se Grabará Registro"_s);
    EXPECT_EQ(stored(), QString());

    // Closing with the unsaved row is refused.
    EXPECT_FALSE(window.close());
    EXPECT_EQ(said(), u"No se han confirmado los cambios"_s);
}

TEST_F(ValuationTypesTest, ModifyingTheRowFoundReplacesItAndAFailedInsertKeepsIt) {
    enter(u"BE"_s, QString(), QString(), u"MERCADO"_s);
    click(window, u"BTN_Cancela"_s);
    // The search lists every row; the one of instrument BE is taken.
    dialogs.then([](QDialog& d) {
        auto& search = static_cast<TFrmBusqueda&>(d);
        for (int r = 0; r < search.visibleRowCount(); ++r)
            if (search.visibleText(r, 5) == u"BE"_s) search.setCurrentVisibleRow(r);
        d.accept();
    });
    click(window, u"BTN_Buscar"_s);
    ASSERT_EQ(window.rowOnScreen().Instrumento, u"BE"_s);
    click(window, u"BTN_Modificar"_s);
    fill(window, u"EdTipoValuacion"_s, u"COMPRA"_s);
    click(window, u"BTN_Confirma"_s);
    EXPECT_EQ(stored(), u"BE||COMPRA"_s);

    test::inject(env, test::Fault::raise(u"YQ_SUP_VALUAC"_s, 1));
    click(window, u"BTN_Modificar"_s);
    fill(window, u"EdMotivo"_s, u"NEGOC"_s);
    click(window, u"BTN_Confirma"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Error al Insertar Registro en Tabla YQ_SUP_VALUAC"_s);
    EXPECT_EQ(env.ui().lastMessage().title, u"ERROR de BASE de DATOS"_s);
    EXPECT_EQ(stored(), u"BE||COMPRA"_s);
}

TEST_F(ValuationTypesTest, DeletingTakesOnlyTheRowShown) {
    enter(u"BE"_s, QString(), u"VENCIM"_s, u"COMPRA"_s);
    enter(u"BE"_s, QString(), u"NEGOC"_s, u"MERCADO"_s);
    EXPECT_EQ(valuationOf(u"BE"_s, u"NEGOC"_s), u"MERCADO"_s);
    env.ui().answerQuestion(true);
    click(window, u"BTN_Eliminar"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"¿Está seguro de borrar el registro?"_s);
    EXPECT_EQ(stored(), u"BE|VENCIM|COMPRA"_s);
    EXPECT_EQ(window.state(), TFrmValoresCpaMdo::State::Empty);
}

TEST_F(ValuationTypesTest, AConsolidatingProfileOffersThePortfoliosOfTheWholeHoldingUntilACompanyIsChosen) {
    const auto offered = [](const TFrmValoresCpaMdo& w, const QString& cartera) { return w.edCartera->findText(cartera) >= 0; };
    EXPECT_FALSE(offered(window, u"GENERAL01"_s));
    env.db().execute(u"UPDATE YQ_SYS_PERFIL SET CONSOLIDA = 'HOLDING' WHERE COD_PERFIL = 'INVERSIONES'"_s);
    TFrmValoresCpaMdo holding;
    EXPECT_TRUE(offered(holding, u"GENERAL01"_s));
    EXPECT_TRUE(offered(holding, u"VIDA01"_s));
    click(holding, u"BTN_Insertar"_s);
    fill(holding, u"edEmpresa"_s, u"CORDGEN"_s);
    EXPECT_TRUE(offered(holding, u"GENERAL01"_s));
    EXPECT_FALSE(offered(holding, u"VIDA01"_s));
}

}  // namespace
