// Load windows of three families left while their load runs (exit button, Esc, frame's close).
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "LoanFixture.h"
#include "circular1835/b12_b14/TFrmValoresB12.h"
#include "circular1835/b1/registers/TFrm_CargaSpread.h"
#include "mortgage_loans/loads/TFrmCargaEndoso.h"
#include "session/dialogs/ModalDialog.h"
#include "support/LeavingMidRun.h"
#include "support/TemporaryFolder.h"

using namespace Qt::Literals::StringLiterals;
using test::Leave;

namespace {

struct Case {
    test::LoadWindowCase window;
    QByteArray line;  // repeated; each line is loaded or listed, and the load goes on
    bool dialog;
};

const Case kCases[] = {
    // The shared frame of the file loads, its exit wired to accept.
    {{"FileLoadWindow", [] { return new mortgage_loans::TFrmCargaEndoso; }, "FilenameEdit1", "BitBtn1",
      "BTN_Salir", u"Proceso Finalizado"_s},
     "CORDILLERA;8505;1;N", true},
    // A dialog with its own loop, its exit wired to accept; the refused lines' report is closed.
    {{"OwnLoopDialog", [] { return new circular1835::TFrm_CargaSpread; }, "Ed_Archivo", "Btn_Carga", "btnCC",
      u"Carga Finalizo con Errores!"_s},
     "x;y;z", true},
    // A register window (no dialog) whose load is one of its buttons; its exit is off while it loads.
    {{"RegisterWindow", [] { return new circular1835::b12::TFrmValoresB12; }, "FilenameEdit2", "BitBtn4",
      "BTN_Salir", u"Proceso Finalizado"_s},
     "x;y;z;w;v;u;t", false},
};

class LoadWindowsClose : public test::LoanTest {
  protected:
    LoadWindowsClose() {
        DM_Variables_Menu().sArchivo_Ini = dir.filePath(u"xjv.ini"_s);
        env.exec(u"UPDATE YQ_TRA_OMD_DAT_BRAIZ SET Endoso = 'N'"_s);
    }

    QString file(const QByteArray& line) {
        const QString path = dir.filePath(u"carga.csv"_s);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (int i = 0; i < 20; ++i)
            f.write(line + "\r\n");
        return path;
    }

    QTemporaryDir dir;
    test::TemporaryFolder temporary{dir.path()};
};

TEST_F(LoadWindowsClose, AnMdiChildLeftWhileItsLoadRunsStaysUntilTheLoadEndsThenCloses) {
    for (const Case& c : kCases)
        for (const Leave leave : {Leave::ExitButton, Leave::Escape, Leave::FrameClose}) {
            session::DialogScript report;
            report.then([](QDialog&) {});
            test::expectMdiChildOutlivesItsLoad(c.window, file(c.line), leave, env.ui());
        }
}

TEST_F(LoadWindowsClose, ADialogOnItsOwnLeftWhileItsLoadRunsStaysShownUntilTheLoadEnds) {
    for (const Case& c : kCases)
        for (const Leave leave : {Leave::ExitButton, Leave::Escape})
            if (c.dialog) {
                session::DialogScript report;
                report.then([](QDialog&) {});
                test::expectDialogOutlivesItsLoad(c.window, file(c.line), leave, env.ui());
            }
}

}  // namespace
