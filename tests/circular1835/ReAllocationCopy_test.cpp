// unity-build: separate (its file-local names repeat those of a file beside it)
// The run's copy of the operation items after re-allocations, as the B1 and B3 read steps make it
// on the demo closing: only the items of the companies their selections join it on.
#include <gtest/gtest.h>

#include <memory>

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

}  // namespace
