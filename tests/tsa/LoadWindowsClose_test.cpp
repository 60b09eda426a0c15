// Load windows of the adequacy test left while their load runs (exit button, frame's close, Esc).

#include <functional>

#include "ParamsFixture.h"
#include "session/DM_Global_Var.h"
#include "support/LeavingMidRun.h"
#include "tsa/params/ExternalFlowLoads.h"
#include "tsa/params/RateWindows.h"
#include "tsa/params/RatesByTicker.h"
#include "tsa/selection/TFrmCargaIncluyeTSA.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using test::Leave;

struct Case {
    test::LoadWindowCase window;
    std::function<QByteArray(int)> line;  // line n (from 1); each is loaded or listed, and the load goes on
};

const Case kCases[] = {
    // The flow loads' own frame.
    {{"FlowLoadWindow", [] { return new tsa::params::TFrm_CargaDatosPasivos; }, "FilenameEdit", "BtnGenera", "btnCC",
      u"Proceso Finalizado"_s},
     [](int n) { return "NCG209;31/12/2005;PASIVOS;PASIVOS;" + QByteArray::number(n) + ";1;0;0;1"; }},
    // The matrix windows' shared load with an error list.
    {{"SeparatedLoad", [] { return new tsa::params::TFrm_TasaPromedioOtorgamiento; }, "FilenameEdit", "BtnGenera",
      "btnCC", u"Proceso Finalizado"_s},
     [](int) { return QByteArray("LH;31/12/2005;0;15;0;10;uno;SUPER"); }},
    // A register whose whole file is one load; only its frame closes it.
    {{"TickerRates", [] { return new tsa::params::TFrm_PrecioTasaPorNemotecnico; }, "FilenameEdit", "BTN_Carga",
      nullptr, u"Carga Masiva de Tasas por nemotenicos Realizada"_s},
     [](int n) { return "TASAPREPAG;BCMPC-H;28062024;" + QByteArray::number(n); }},
    // A matrix version replaced by its file, asked for when the load starts.
    {{"ReinvestmentRates", [] { return new tsa::params::TfrmTasa_Reinversion_Anos; }, nullptr,
      "BTN_Cargar_Archivo", "btnCC", u"Carga archivo finalizada"_s, 1},
     [](int n) { return "SUPER;01/01/2024;" + QByteArray::number(n - 1) + ";" + QByteArray::number(n) + ";3,5"; }},
};

class LoadWindowsClose : public test::MatrixLoadTest {
  protected:
    LoadWindowsClose() {
        env.exec(u"INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPPROC', 'SUPER', 'Otro')"_s);
    }
    QString lines(const std::function<QByteArray(int)>& line) {
        QByteArray content;
        for (int n = 1; n <= 20; ++n)
            content += line(n) + "\r\n";
        return file(content);
    }
};

TEST_F(LoadWindowsClose, AnMdiChildLeftWhileItsLoadRunsStaysUntilTheLoadEndsThenCloses) {
    for (const Case& c : kCases)
        for (const Leave leave : {Leave::ExitButton, Leave::FrameClose})
            if (leave != Leave::ExitButton || c.window.exitButton != nullptr)
                test::expectMdiChildOutlivesItsLoad(c.window, lines(c.line), leave, env.ui());
}

TEST_F(LoadWindowsClose, TheInclusionDialogLeftWhileItsLoadRunsStaysShownUntilTheLoadEnds) {
    DM_Global_Var().dFechaCierreTSA = test::dmy(28, 6, 2024);
    DM_Global_Var().sTipo_Proceso_TSA = u"PROC-TSA"_s;
    const test::LoadWindowCase inclusion{"InclusionLoad", [] { return new TFrmCargaIncluyeTSA(u"Renta Fija"_s); },
                                         "FilenameEdit1", "BitBtn1", "btnCC", u"Proceso Finalizado"_s};
    for (const Leave leave : {Leave::ExitButton, Leave::Escape})
        test::expectDialogOutlivesItsLoad(inclusion, lines([](int) { return QByteArray("CRF;8501;1"); }), leave,
                                          env.ui());
    DM_Global_Var().dFechaCierreTSA = 0;
    DM_Global_Var().sTipo_Proceso_TSA.clear();
}

}  // namespace
