// The projection run from its window on the demo company, positions rebuilt from the operations:
// the demo bonds' future flows for the nominal left after a sale and a repo, a holding that fails
// listed in the error preview, and a second run that replaces the first. Expected flows come from
// the demo's development tables, read independently of the engine.

#include <gtest/gtest.h>

#include <QDialog>

#include "circular1512/forms/TFrmGenProyVctos.h"
#include "core/DateTime.h"
#include "core/db/Query.h"
#include "reports/preview/TFrmRPreview.h"
#include "reports/progress/Mensajes_Procesos.h"
#include "reports/progress/TFrmMensajesProcesos.h"
#include "session/dialogs/ModalDialog.h"
#include "session/register/FormDriver.h"
#include "support/Dates.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"
#include "valuation/DemoBondFlows.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using test::dmy;

const TDateTime kCorte = dmy(28, 6, 2024);

class ProjectionDemoRun : public ::testing::Test {
  protected:
    void SetUp() override {
        test::startDemoUserSession();
        // 1,000 of purchase 1001/1 (10,000 BCU) sold before the cut-off; 500 of purchase 1004/1
        // (2,000 BCU) sold under a repurchase agreement that matures after it.
        env.exec(u"INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('VTP', 'PACTO')"_s);
        env.exec(u"INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte,"
                 " Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago, Fecha_Vcto_Pacto, Tipo_De_Pago)"
                 " VALUES ('CORDILLERA', 'VRF', '1101', '2024-06-03', 'VIDA01', 'BESTADO', 'CLP', 'P-1101',"
                 " '2024-06-03', NULL, 'PH')"_s);
        env.exec(u"INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte,"
                 " Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago, Fecha_Vcto_Pacto, Tipo_De_Pago)"
                 " VALUES ('CORDILLERA', 'VTP', '1102', '2024-06-10', 'VIDA01', 'BESTADO', 'CLP', 'P-1102',"
                 " '2024-06-10', '2024-07-31', 'PH')"_s);
        for (const char* leg : {"('CORDILLERA', 'VRF', '1101', 1, 'VIDA01', 1000, 'CORDILLERA', 'CRF', '1001', 1)",
                                "('CORDILLERA', 'VTP', '1102', 1, 'VIDA01', 500, 'CORDILLERA', 'CRF', '1004', 1)"}) {
            env.exec(u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera,"
                     " Valor_Nominal, Empresa_Rel, Transaccion_Rel, Folio_Interno_Rel, Item_Omd_Rel) VALUES "_s +
                     QString::fromLatin1(leg));
        }
        // A unique instrument the supervisor's equivalences do not know.
        env.exec(u"INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Nom_Instrumento, Tipo_Instrumento, SI_NO_DESCRIPTOR)"
                 " VALUES ('XX', 'Sin equivalencia', 'U', 'N')"_s);
        env.exec(u"INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte,"
                 " Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago, Fecha_Vcto_Pacto, Tipo_De_Pago)"
                 " VALUES ('CORDILLERA', 'CRF', '1105', '2024-05-02', 'VIDA01', 'BESTADO', 'CLP', 'P-1105',"
                 " '2024-05-02', NULL, 'PH')"_s);
        env.exec(u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico,"
                 " Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento,"
                 " Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC)"
                 " VALUES ('CORDILLERA', 'CRF', '1105', 1, 'VIDA01', 'XX-1105', 'U', 'BESTADO', 'XX', ' ', 'UF',"
                 " '2024-05-02', '2025-05-02', 1000, 4, 4, 'F', 37000000)"_s);
    }
    void TearDown() override { delete Mensajes_Procesos::FrmMensajesProcesos.data(); }

    // Runs the window at the cut-off; the registers of the error preview, if one opens.
    QStringList corre() {
        auto form = std::make_unique<TFrmGenProyVctos>();
        form->show();
        QStringList registros;
        session::DialogScript script;
        script.then([&](QDialog& d) {
            auto& preview = static_cast<TFrmRPreview&>(d);
            const auto& rows = preview.report()->rows();
            for (int i = 0; i < rows.recordCount(); ++i) {
                registros << rows.at(i, "REGISTRO").asString() + u" | "_s + rows.at(i, "DESCRIPCION").asString();
            }
            preview.close();
        });
        session::reg::fill(*form, u"edFecha_Proceso"_s, core::DateToStr(kCorte));
        session::reg::click(*form, u"BTN_Proceso"_s);
        return registros;
    }

    struct Flujo {
        TDateTime fecha;
        double valor;
    };
    std::vector<Flujo> flujos(const char* folio, double item, double& nominales) {
        core::Query q(env.db());
        q.prepare(u"SELECT FECHA_VENCIMIENTO, VALOR_VENCIMIENTO, NOMINALES FROM YQ_RES_PROY_VCTOS"
                  " WHERE EMPRESA = 'CORDILLERA' AND FECHA_PROCESO = :corte AND FOLIO_INTERNO = :folio"
                  " AND ITEM_OMD = :item ORDER BY NRO_CUPON"_s);
        q.bindDate(u":corte"_s, kCorte);
        q.bind(u":folio"_s, QString::fromLatin1(folio));
        q.bind(u":item"_s, item);
        q.exec();
        std::vector<Flujo> r;
        while (q.next()) {
            r.push_back({q.asDate(0), q.asDouble(1)});
            nominales = q.asDouble(2);
        }
        return r;
    }

    int filas() { return env.db().scalar(u"SELECT COUNT(*) FROM YQ_RES_PROY_VCTOS"_s).toInt(); }

    test::TestEnv env{test::TestEnv::WithDemoData};
};

TEST_F(ProjectionDemoRun, TheWindowRewritesTheCompanysFlowsForTheNominalLeft) {
    const QStringList errores = corre();
    // The holding without equivalence is listed, and only it.
    ASSERT_EQ(errores.size(), 1) << errores.join(u'\n').toStdString();
    EXPECT_TRUE(errores[0].contains(u"(1105-1)"_s)) << errores[0].toStdString();
    EXPECT_TRUE(errores[0].contains(u"No existe Equivalencia(SVS-1835) Para Instrumento :XX"_s))
        << errores[0].toStdString();

    const demo_bonds::Bond bcu = demo_bonds::readBond(env.db(), u"BCENTRAL"_s, u"BCU"_s, u"BCU0300130"_s, kCorte);
    struct Caso {
        const char* folio;
        double item;
        double nominal;  // bought, less sold, less committed in the repo
    } casos[] = {{"1001", 1, 10000 - 1000}, {"1001", 2, 4000}, {"1004", 1, 2000 - 500}};
    for (const Caso& c : casos) {
        double nominales = 0;
        const auto filasCaso = flujos(c.folio, c.item, nominales);
        std::vector<demo_bonds::Coupon> esperados;
        for (const auto& cupon : bcu.coupons) {
            if (cupon.paid > kCorte) {
                esperados.push_back(cupon);
            }
        }
        ASSERT_EQ(filasCaso.size(), esperados.size()) << c.folio << "-" << c.item;
        EXPECT_DOUBLE_EQ(nominales, c.nominal) << c.folio << "-" << c.item;
        double suma = 0, sumaEsperada = 0;
        for (size_t i = 0; i < esperados.size(); ++i) {
            EXPECT_EQ(filasCaso[i].fecha, esperados[i].paid) << c.folio << " flow " << i;
            suma += filasCaso[i].valor;
            sumaEsperada += esperados[i].flow * c.nominal / 100;  // the BCU's conversion base
        }
        EXPECT_NEAR(suma, sumaEsperada, 1e-6 * sumaEsperada) << c.folio << "-" << c.item;
    }
    // Another company's holding is not the user's; the matured and the failing ones write nothing.
    for (const char* folio : {"2001", "1003", "1105"}) {
        double nominales = 0;
        EXPECT_TRUE(flujos(folio, 1, nominales).empty()) << folio;
    }

    // A second run clears the company's rows of the date first, a row no longer held included.
    const int primera = filas();
    env.exec(u"UPDATE YQ_RES_PROY_VCTOS SET FOLIO_INTERNO = '9999' WHERE FOLIO_INTERNO = '1001' AND ITEM_OMD = 2"_s);
    delete Mensajes_Procesos::FrmMensajesProcesos.data();
    EXPECT_EQ(corre().size(), 1);
    EXPECT_EQ(filas(), primera);
    EXPECT_EQ(env.db().scalar(u"SELECT COUNT(*) FROM YQ_RES_PROY_VCTOS WHERE FOLIO_INTERNO = '9999'"_s).toInt(), 0);
}

}  // namespace
