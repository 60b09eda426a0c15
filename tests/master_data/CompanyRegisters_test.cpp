// The company's related issuers and technical reserves: what the windows store is what the
// investment routines and the limit definitions read, with the windows' checks and deletes.

#include <QComboBox>
#include <QLineEdit>

#include "MasterDataFixture.h"
#include "investments/DM_ComunInversiones.h"
#include "master_data/TFrmDatosCompania.h"
#include "master_data/TFrmDefinicionLimite.h"
#include "master_data/TFrmEmisoresRelacionados.h"

using namespace Qt::Literals::StringLiterals;
using master_data::TFrmDatosCompania;
using master_data::TFrmEmisoresRelacionados;
using session::reg::click;
using session::reg::fill;

namespace {

class RelatedIssuersTest : public test::MasterDataTest {
  protected:
    RelatedIssuersTest() { window.show(); }

    bool related(const QString& emisor, TDateTime date) {
        return DM_ComunInversiones().Emisores_Relacionado_Cia(u"CORDILLERA"_s, emisor, date);
    }

    TFrmEmisoresRelacionados window;
};

TEST_F(RelatedIssuersTest, ARelationWithoutEndIsOpenAndItsEndDateIsAllAModifyChanges) {
    click(window, u"BTN_Insertar"_s);
    click(window, u"BTN_Insertar"_s);  // while inserting: nothing
    fill(window, u"Ed_Empresa"_s, u"CORDILLERA"_s);
    fill(window, u"EdFechaDesde"_s, u"01/03/2024"_s);
    fill(window, u"Ed_Emisor"_s, u"CMPC"_s);
    click(window, u"SpeedButton12"_s);
    EXPECT_EQ(rows(u"SELECT Fecha_Desde, COALESCE(Fecha_Hasta, 'open') FROM YQ_SUP_EMISOR_REL WHERE Emisor = 'CMPC'"_s),
              u"2024-03-01|open"_s);
    EXPECT_TRUE(related(u"CMPC"_s, core::EncodeDate(2030, 1, 1)));
    EXPECT_FALSE(related(u"CMPC"_s, core::EncodeDate(2024, 2, 29)));

    click(window, u"BTN_Modificar"_s);
    EXPECT_FALSE(window.Ed_Empresa->isEnabled());
    EXPECT_FALSE(window.EdFechaDesde->isEnabled());
    fill(window, u"Ed_FechaHasta"_s, u"30/06/2024"_s);
    click(window, u"SpeedButton12"_s);
    EXPECT_TRUE(related(u"CMPC"_s, core::EncodeDate(2024, 6, 30)));
    EXPECT_FALSE(related(u"CMPC"_s, core::EncodeDate(2024, 7, 1)));

    env.ui().answerQuestion(true);
    click(window, u"BTN_Eliminar"_s);
    EXPECT_EQ(count(u"YQ_SUP_EMISOR_REL"_s, u"Emisor = 'CMPC'"_s), 0);
    EXPECT_TRUE(related(u"BESTADO"_s, core::EncodeDate(2024, 6, 30)));  // the demo's relation stays
}

TEST_F(RelatedIssuersTest, AnEmptyCompanyIsTheOnlyMessageEvenWithoutAnIssuer) {
    click(window, u"BTN_Insertar"_s);
    fill(window, u"EdFechaDesde"_s, u"01/03/2024"_s);
    click(window, u"SpeedButton12"_s);
    EXPECT_EQ(env.ui().messages().size(), 1);
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe ingresar Empresa Válida"_s);
    EXPECT_EQ(window.state(), TFrmEmisoresRelacionados::State::Inserting);
}

class CompanyDataTest : public test::MasterDataTest {
  protected:
    CompanyDataTest() { window.show(); }
    TFrmDatosCompania window;
};

TEST_F(CompanyDataTest, EveryMissingValueIsNamedAndAValueOfZeroIsRefused) {
    click(window, u"BTN_Insertar"_s);
    fill(window, u"edValor"_s, u"0"_s);
    click(window, u"BTN_Confirmar"_s);
    QStringList said;
    for (const core::UiMessage& m : env.ui().messages()) said << m.text;
    EXPECT_EQ(said, (QStringList{u"¡No existe Empresa, debe Ingresarla!"_s, u"¡No existe Reserva Técnica, debe Ingresarla!"_s,
                                 u"¡No existe Fecha, debe Ingresarla!"_s, u"¡No existe Moneda, debe Ingresarla!"_s,
                                 u"Valor Reserva Técnica debe ser mayor a Cero"_s}));
    EXPECT_EQ(count(u"YQ_FIN_DATADIC_EMPRESA"_s), 1);
}

TEST_F(CompanyDataTest, AReserveSavedIsOfferedByTheLimitDefinitionsAndReplacesItsKey) {
    env.db().execute(u"INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('RESERVATEC', 'RPREV', 'Previsional')"_s);
    window.restart();
    for (const char* valor : {"1000", "2500"}) {
        click(window, u"BTN_Insertar"_s);
        fill(window, u"edEmpresa"_s, u"CORDILLERA"_s);
        fill(window, u"edCodigo"_s, u"RPREV"_s);
        fill(window, u"ed_desde"_s, u"31/12/2024"_s);
        fill(window, u"edMoneda"_s, u"CLP"_s);
        fill(window, u"edValor"_s, QString::fromLatin1(valor));
        click(window, u"BTN_Confirmar"_s);
    }
    EXPECT_EQ(rows(u"SELECT FECHA, COALESCE(CARTERA, 'null'), MONEDA, VALOR FROM YQ_FIN_DATADIC_EMPRESA WHERE CODIGO = 'RPREV'"_s),
              u"2024-12-31|null|CLP|2500"_s);
    master_data::TFrmDefinicionLimite limits;
    EXPECT_GE(limits.Cbo_Tipo_Reserva->findText(u"RPREV"_s), 0);

    env.ui().answerQuestion(true);
    click(window, u"BTN_Eliminar"_s);
    EXPECT_EQ(count(u"YQ_FIN_DATADIC_EMPRESA"_s, u"CODIGO = 'RPREV'"_s), 0);
}

}  // namespace
