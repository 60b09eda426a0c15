// Real-estate load windows left while their load runs (exit button, frame's close): each stays
// until its load ended.

#include <QFile>
#include <QTemporaryDir>

#include "real_estate/TFrmBienesRaices.h"
#include "real_estate/book_value/TFrm_CargaDetalleRol.h"
#include "reports/export/GeneratedFiles.h"
#include "session/DM_Variables_Menu.h"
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

// The register's own load panel; only its frame closes the window.
TEST(LoadWindowsClose, ThePropertyRegisterClosedFromItsFrameWhileItsLoadRunsStaysUntilTheLoadEnds) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    DM_Variables_Menu().sperfil_usuario = u"INVERSIONES"_s;
    reports::ScopedFileOpener opener;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"bienes.csv"_s);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (int n = 1; n <= 20; ++n) {
        QList<QByteArray> fields = {"HABITACIONAL", "UR", "CORDILLERA"};
        for (int i = 0; i < 12; ++i)
            fields << (i == 1 ? "S" : "N");
        fields << "00777-" + QByteArray::number(n).rightJustified(3, '0') << "a" << "cl" << "0" << "Huerfanos 1234"
               << "15/12/2024" << "n" << "Las Condes" << "Santiago" << "NR" << "N" << "" << "VIDA01" << "UF" << "60,5"
               << "" << "01/01/2025" << "0" << "" << "BRAIZ" << "" << "" << "0" << "" << "1000" << "240" << "I";
        f.write(fields.join(';') + "\r\n");
    }
    f.close();
    const test::LoadWindowCase property{"PropertyRegister", [] { return new real_estate::TFrmBienesRaices; },
                                        "FilenameEdit1", "Btn_Carga", nullptr,
                                        u"Carga Masiva de Bienes Raices Realizada"_s};
    test::expectMdiChildOutlivesItsLoad(property, path, Leave::FrameClose, env.ui());
}

}  // namespace
