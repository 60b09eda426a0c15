// The catalogue load's window closed from its frame while the load runs: it stays until the load
// ended (its own exit button stops the load instead).

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "cnsf/catalogue/TFrmCarga_Catalogo.h"
#include "session/dialogs/ModalDialog.h"
#include "support/DemoSession.h"
#include "support/LeavingMidRun.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(LoadWindowsClose, TheCatalogueLoadClosedFromItsFrameWhileItRunsStaysUntilTheLoadEnds) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(u"catalogo.txt"_s);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (int n = 0; n < 20; ++n)
        f.write("x|y|z|w\r\n");
    f.close();
    session::DialogScript report;
    report.then([](QDialog&) {});
    const test::LoadWindowCase catalogue{"Catalogue", [] { return new cnsf::TFrmCarga_Catalogo; }, "FilenameEdit",
                                         "BitBtn1", "BTN_Salir", u"Carga Catalogo Tiene Errores"_s};
    test::expectMdiChildOutlivesItsLoad(catalogue, path, test::Leave::FrameClose, env.ui());
}

}  // namespace
