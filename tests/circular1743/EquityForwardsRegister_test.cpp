// The register of equity forwards and futures: its own fields entered, cleaned and stored, an
// untouched fund and an empty currency stored empty, and the deletion of its stored register.
#include <QLineEdit>
#include <QTableView>

#include "circular1743/PositionFixture.h"
#include "circular1743/registers/EquityForwardsRegister.h"

using namespace Qt::Literals::StringLiterals;
using circular1743::TFrmPosMensual1743Tip5;
using session::reg::fill;

namespace {

class EquityForwardsTest : public test::PositionFixture<TFrmPosMensual1743Tip5> {};

TEST_F(EquityForwardsTest, ItsFieldsAreStoredCleanedAndAnEmptyCurrencyPasses) {
    startRegister(u"PATRIM01"_s, u"28/06/2024"_s);
    ASSERT_TRUE(addRow([](QDialog& d) {
        fill(d, u"Ed_Instrumento"_s, u"FWA"_s);
        fill(d, u"ed_Folio_Interno"_s, u"7302"_s);
        fill(d, u"ed_Item_omd"_s, u"1"_s);
        fill(d, u"Ed_FechaCompra"_s, u"28/06/2024"_s);
        fill(d, u"Ed_FechaVcto"_s, u"28/06/2024"_s);
        fill(d, u"Ed_Plazo"_s, u"1"_s);
        fill(d, u"Ed_Contraparte"_s, u"BESTADO"_s);
        fill(d, u"Ed_Relacionado"_s, u"NR"_s);
        fill(d, u"Ed_ClasifRiesgo"_s, u"AA"_s);
        fill(d, u"ed_ActivoObjeto"_s, u"CAMPAÑA ÑUÑOA"_s);
        fill(d, u"Ed_MontoActivoObjeto"_s, u"1.500,25"_s);
        fill(d, u"Ed_PrecioAcc_Futuro_Contrato"_s, u"7.050,5"_s);
        fill(d, u"ed_VerticeAcc"_s, u"AÑO"_s);
        fill(d, u"ed_VerticeUF"_s, u"12,5"_s);
    })) << env.ui().lastMessage().text.toStdString();
    window->wwDBGrid1->setCurrentIndex(window->wwDBGrid1->model()->index(0, 0));
    ASSERT_TRUE(window->SpeedButton1Click());
    EXPECT_EQ(stored(u"YQ_SUP_1743_TIPO5"_s,
                     u"Instrumento, Fecha_Compra, Nacionalidad, Activo_Objeto, Monto_Activo_Objeto, Moneda,"
                     " PrecioAcc_Futuro_Contrato, Vertice_Acc, Monto_Vertice_UF, Fondo, Nombre_Fondo"_s,
                     u"Cartera = 'PATRIM01'"_s),
              u"FWA|2024-06-28|CL|CAMPANA NUNOA|1500.25||7050.5|ANO|12.5||"_s);
}

TEST_F(EquityForwardsTest, TheStoredRegisterIsFoundAndDeletedWhole) {
    openRegister();
    ASSERT_EQ(window->rows().recordCount(), 1);
    EXPECT_EQ(window->rows().at(0, u"ACTIVO_OBJETO"_s).asString(), u"COPEC"_s);
    EXPECT_EQ(window->rows().at(0, u"PRECIOACC_FUTURO"_s).asFloat(), 7120);
    env.ui().answerQuestion(true);
    window->BTN_EliminarClick();
    ASSERT_GE(env.ui().messages().size(), 2);
    EXPECT_EQ(env.ui().messages()[0].text,
              u"Esta Seguro de borrar Valores Para Parte 5  con Fecha 28/06/2024"_s);
    EXPECT_EQ(stored(u"YQ_SUP_1743_TIPO5"_s, u"Folio_Operacion"_s), QString());
}

}  // namespace
