// Master-data load windows left while their load runs (exit button, Esc, frame's close).

#include <QFile>
#include <QTemporaryDir>

#include "MasterDataFixture.h"
#include "master_data/TFrmAccCuotas_Suscritas.h"
#include "master_data/TFrm_CargaEstadoEmi.h"
#include "reports/export/GeneratedFiles.h"
#include "support/LeavingMidRun.h"
#include "support/TemporaryFolder.h"

using namespace Qt::Literals::StringLiterals;
using test::Leave;

namespace {

class LoadWindowsClose : public test::MasterDataTest {
  protected:
    LoadWindowsClose() : folder(temp.path()) {}

    QString file(const std::function<QByteArray(int)>& line) {
        const QString path = temp.filePath(u"carga.csv"_s);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (int n = 1; n <= 20; ++n)
            f.write(line(n) + "\r\n");
        return path;
    }

    QTemporaryDir temp;
    test::TemporaryFolder folder;
    reports::ScopedFileOpener opener;
};

// The step-coded loads' frame, a dialog opened from its register (exit wired to accept).
TEST_F(LoadWindowsClose, AStepLoadDialogLeftWhileItsLoadRunsStaysShownUntilTheLoadEnds) {
    const test::LoadWindowCase step{"StepLoadWindow", [] { return new master_data::TFrm_CargaEstadoEmi; },
                                    "FilenameEdit1", "Btn_Carga", "btnCC", u"Carga Finalizo con Errores!"_s};
    for (const Leave leave : {Leave::ExitButton, Leave::Escape}) {
        dialogs.then([](QDialog&) {});  // the refused lines' report
        test::expectDialogOutlivesItsLoad(step, file([](int) { return QByteArray("x;y;z"); }), leave, env.ui());
    }
}

// A register window whose load asks for its file.
TEST_F(LoadWindowsClose, TheSubscribedSharesRegisterLeftWhileItsLoadRunsStaysUntilTheLoadEnds) {
    const test::LoadWindowCase shares{"RegisterLoad", [] { return new master_data::TFrmAccCuotas_Suscritas; },
                                      nullptr, "BTN_Cargar", "BTN_Salir", u"Carga Finalizada sin Errores. "_s};
    const auto line = [](int n) { return QByteArray::number(n).rightJustified(2, '0') + "/01/2020;CMPC;10"; };
    for (const Leave leave : {Leave::ExitButton, Leave::FrameClose})
        test::expectMdiChildOutlivesItsLoad(shares, file(line), leave, env.ui());
}

}  // namespace
