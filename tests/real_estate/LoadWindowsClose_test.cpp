// The role detail load left while it runs (exit button, frame's close): it stays until its load ended.

#include <QFile>
#include <QTemporaryDir>

#include "real_estate/book_value/TFrm_CargaDetalleRol.h"
#include "session/dialogs/ModalDialog.h"
#include "support/DemoSession.h"
#include "support/LeavingMidRun.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using test::Leave;

namespace {

TEST(LoadWindowsClose, TheRoleDetailLoadLeftWhileItRunsStaysUntilTheLoadEnds) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    QTemporaryDir dir;
    const QString path = dir.filePath(u"detalle.csv"_s);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (int n = 0; n < 20; ++n)
        f.write("x;y;z\r\n");
    f.close();
    const test::LoadWindowCase detail{"RoleDetail", [] { return new real_estate::TFrm_CargaDetalleRol(u"CARGAID"_s); },
                                      "FilenameEdit1", "BitBtn1", "btnCC", u"Proceso Finalizado con Errores"_s};
    for (const Leave leave : {Leave::ExitButton, Leave::FrameClose}) {
        session::DialogScript report;
        report.then([](QDialog&) {});
        test::expectMdiChildOutlivesItsLoad(detail, path, leave, env.ui());
    }
}

}  // namespace
