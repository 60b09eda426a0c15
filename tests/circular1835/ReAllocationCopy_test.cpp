// unity-build: separate (its file-local names repeat those of a file beside it)
// The run's copy of the operation items after re-allocations, as the B1 and B3 read steps make it
// on the demo closing: only the items of the companies their selections join it on, and what B1's
// holdings take of a re-allocated folio.
#include <gtest/gtest.h>

#include <memory>

#include "circular1835/b1/B1PositionQuery.h"
#include "circular1835/b1/TFrmGeneracionb1.h"
#include "circular1835/support/B1DemoClosing.h"
#include "circular1835/support/B3DemoClosing.h"
#include "core/Progress.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList copiedCompanies(test::TestEnv& env) {
    core::Query q = env.db().query();
    q.exec(u"SELECT DISTINCT Empresa FROM YQ_TEMP_OMD_DET_RF ORDER BY Empresa"_s);
    QStringList out;
    while (q.next())
        out << q.asString(0).trimmed();
    return out;
}

// The copy as it stands when the run starts counting its rows: after it was made.
class CopyWatch : public core::NullProgress {
  public:
    CopyWatch(test::TestEnv& env, QStringList& seen) : env_(env), seen_(seen) {}
    void start(const QString& text, int recordTotal) override {
        seen_ = copiedCompanies(env_);
        core::NullProgress::start(text, recordTotal);
    }

  private:
    test::TestEnv& env_;
    QStringList& seen_;
};

const TDateTime kCierre = core::EncodeDate(2024, 6, 28);

TEST(ReAllocationCopy, TheB1AndB3RunsCopyTheirCompanysItemsOnly) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    DM_Variables_Menu().sperfil_usuario = u"INVERSIONES"_s;
    DM_Global_Var().dfecha_hora = kCierre + 0.5;
    // The demo holds live purchase items of another company at the closing: a copy of every item
    // would hold them.
    DM_Comun().Detalle_OMD_Re_Allocation(u"1=1"_s, true, false, false, true, false, kCierre);
    const QStringList todas = copiedCompanies(env);
    ASSERT_GT(todas.size(), 1) << todas.join(u", "_s).toStdString();
    ASSERT_TRUE(todas.contains(u"CORDILLERA"_s));
    DM_Comun().Borra_OMD_Re_Allocation(kCierre);

    QStringList b1;
    test::B1DemoClosing{env, [&](TFrmGeneracionb1& window) {
                            window.opcionesLectura.abreProgreso = [&](bool) {
                                return std::make_unique<CopyWatch>(env, b1);
                            };
                        }};
    EXPECT_EQ(b1.join(u", "_s).toStdString(), "CORDILLERA");

    QStringList b3;
    test::B3DemoClosing demo{env};
    demo.window->opcionesLectura.abreProgreso = [&](bool) { return std::make_unique<CopyWatch>(env, b3); };
    demo.read();
    EXPECT_EQ(b3.join(u", "_s).toStdString(), "CORDILLERA");
    // Each run drops its copy at its end.
    EXPECT_TRUE(copiedCompanies(env).isEmpty());
}

// The demo's folio 1001 bought 10,000 UF for 372,500,000 pesos in VIDA01; on 27 June 4,000 of them
// moved into its item 2 in PATRIM01 (149,000,000 pesos). Each of its items is a holding of the run
// as the copy mends it for the date, and only so: never also as the operation items hold it.
TEST(ReAllocationCopy, AB1RunTakesAReAllocatedFoliosItemsAsMendedForTheDate) {
    const QString despues = u"UPDATE YQ_TRA_OMD_TRAZA SET Fecha_Movimiento = '2024-07-01'"_s;
    const QString todo = u"UPDATE YQ_TRA_OMD_DET_RF SET Valor_Nominal = 10000 WHERE Folio_Interno = '1001'"
                         " AND Item_Omd = 2"_s;
    struct Case {
        const char* name;
        const char* cartera;
        QString cambio;
        const char* esperado;  // the folio's holdings: item, invested amount
    };
    const Case cases[] = {
        {"part moved out by the date: what is left", "VIDA01", QString(), "1/223500000"},
        {"the part moved in", "PATRIM01", QString(), "2/149000000"},
        {"moved after the date: the item whole", "VIDA01", despues, "1/372500000"},
        {"moved after the date: the new item not created yet", "PATRIM01", despues, ""},
        {"all moved out: nothing left", "VIDA01", todo, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestEnv env{test::TestEnv::WithDemoData};
        if (!c.cambio.isEmpty())
            env.exec(c.cambio);
        QStringList tenencias;
        bool seleccionadas = false;
        test::B1DemoClosing{env, [&](TFrmGeneracionb1& window) {
                                window.Combo_Cartera->setEditText(QString::fromLatin1(c.cartera));
                                window.opcionesLectura.abrePosiciones = [&](const circular1835::B1RunState& run,
                                                                            core::Query& q) {
                                    seleccionadas = true;
                                    core::Query vistas = env.db().query();
                                    circular1835::abrePosicionesB1(run, vistas);
                                    while (vistas.next()) {
                                        if (vistas.asString("Folio_Interno").trimmed() == u"1001"_s)
                                            tenencias << vistas.asString("Item_Omd") + u"/"_s +
                                                             QString::number(vistas.asDouble("Valor_Invertido_OMD"),
                                                                             'f', 0);
                                    }
                                    circular1835::abrePosicionesB1(run, q);
                                };
                            }};
        ASSERT_TRUE(seleccionadas) << "the run stopped before its holdings";
        EXPECT_EQ(tenencias.join(u", "_s).toStdString(), c.esperado);
    }
}

}  // namespace
