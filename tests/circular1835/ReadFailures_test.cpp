// unity-build: separate (its file-local names repeat those of other files)
// Reads that fail part way through the circular's runs on the demo closing (VIDA01, 28/06/2024):
// the read steps of B1 and B4 and their per-holding look-ups and caches, the write steps, the
// separated-text copy and the automatic run end as when one of their writes fails.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <memory>

#include "circular1835/auto/TFrmProcesoAutomatico1835.h"
#include "circular1835/b1/TFrmGeneracionb1.h"
#include "circular1835/b3_b4_b6/TFrmgeneracionb4.h"
#include "circular1835/support/AutomaticRunDemo.h"
#include "core/Progress.h"
#include "core/db/Query.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/startup/RunId.h"
#include "support/DemoSession.h"
#include "support/ProgressWindows.h"
#include "support/ReadFailureCases.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using test::reads::Case;
using test::reads::Flow;
using test::reads::Row;
using test::reads::kBusy;
using test::reads::kCorrupt;

namespace {

void startSession() {
    test::startDemoUserSession();
    DM_Variables_Menu().sperfil_usuario = u"INVERSIONES"_s;
    DM_Global_Var().dfecha_hora = core::EncodeDate(2024, 6, 28) + 0.5;  // the floating bond's rates
}

template <class W>
void fill(W& w, const QString& folder) {
    w.Combo_Cartera->setEditText(u"VIDA01"_s);
    w.Fecha_Proceso->setText(u"28/06/2024"_s);
    w.DirectoryEdit1->setText(folder);
}

std::shared_ptr<TFrmGeneracionb1> b1Window(const QString& folder) {
    startSession();
    auto w = std::make_shared<TFrmGeneracionb1>();
    w->opcionesLectura.muestraErrores = [] {};
    fill(*w, folder);
    return w;
}

void readB1(test::TestEnv& env, TFrmGeneracionb1& w) {
    env.ui().answerQuestion(true);  // no projection exists: go on
    w.BtnLecturaClick();
    DM_Global_Var().bCierre = false;
}

std::shared_ptr<TFrmgeneracionb4> b4Window(const QString& folder) {
    startSession();
    auto w = std::make_shared<TFrmgeneracionb4>();
    w->opcionesLectura.muestraErrores = [] {};
    w->opcionesLectura.abreProgreso = [](bool) { return std::make_unique<core::NullProgress>(); };
    fill(*w, folder);
    w->Fecha_TSA->setText(u"28/06/2024"_s);
    return w;
}

void readB4(TFrmgeneracionb4& w) {
    w.BtnLecturaClick();
    DM_Global_Var().bCierre = false;
}

template <class W>
void write(W& w) {
    w.BtnGeneraClick();
    test::closeProgressWindows();
}

const QStringList kReadEnds = {u"Proceso Finalizado"_s, u"Proceso Terminado"_s};

const Flow b1Read{"B1 read step",
                  [](test::TestEnv& env, const QString& folder) -> std::function<void()> {
                      auto w = b1Window(folder);
                      return [w, &env] { readB1(env, *w); };
                  },
                  {u"YQ_SUP_1835_B1"_s},
                  kReadEnds};

const Flow b1Write{"B1 write step",
                   [](test::TestEnv& env, const QString& folder) -> std::function<void()> {
                       auto w = b1Window(folder);
                       readB1(env, *w);
                       return [w] { write(*w); };
                   },
                   {u"YQ_SUPER_B1"_s},
                   {u"exitósamente"_s}};

const Flow b4Read{"B4 read step",
                  [](test::TestEnv&, const QString& folder) -> std::function<void()> {
                      auto w = b4Window(folder);
                      return [w] { readB4(*w); };
                  },
                  {u"YQ_SUP_1835_B4"_s},
                  kReadEnds};

const Flow b4Write{"B4 write step",
                   [](test::TestEnv&, const QString& folder) -> std::function<void()> {
                       auto w = b4Window(folder);
                       readB4(*w);
                       return [w] { write(*w); };
                   },
                   {u"YQ_SUPER_B4"_s},
                   {u"exitósamente"_s}};

// The separated-text copy of file B4 as written.
const Flow b4Copy{"B4 separated-text copy",
                  [](test::TestEnv& env, const QString& folder) -> std::function<void()> {
                      auto w = b4Window(folder);
                      readB4(*w);
                      write(*w);
                      return [w, &env, folder] {
                          env.ui().answerFileName(QDir(folder).filePath(u"B4.csv"_s));
                          w->BtnTXTClick();
                      };
                  },
                  {},
                  {u"exitosamente"_s}};

// The automatic run reading and writing the files ticked. A file's read step and its write step
// each keep or undo their own rows, as when one of their writes fails.
test::reads::Prepare automatic(std::vector<int> ticked) {
    return [ticked](test::TestEnv& env, const QString& folder) -> std::function<void()> {
        test::startConsolidatedDemoRun(env);
        auto w = std::make_shared<TFrmProcesoAutomatico1835>();
        w->muestraErrores = [] {};
        test::chooseConsolidatedDemoClosing(*w);
        w->DirectoryEdit1->setText(folder);
        for (int i = 0; i < w->ListaInformes->count(); ++i)
            w->ListaInformes->item(i)->setCheckState(Qt::Unchecked);
        for (int i : ticked)
            w->ListaInformes->item(i)->setCheckState(Qt::Checked);
        return [w] {
            w->Boton_EjecutarClick();
            test::closeProgressWindows();
        };
    };
}

const Flow automaticB4{"automatic run of B4",
                       automatic({3}),
                       {u"YQ_SUP_1835_B4"_s, u"YQ_SUPER_B4"_s},
                       {u"Proceso Finalizado"_s}};

// Its write step fails: the rows its read step wrote stay.
const Flow automaticB4Write{"automatic run of B4, its write step",
                       automatic({3}),
                       {u"YQ_SUPER_B4"_s},
                       {u"Proceso Finalizado"_s}};

const Flow automaticB8{"automatic run of B8",
                       automatic({7}),
                       {u"YQ_SUPER_B8"_s},
                       {u"Proceso Finalizado"_s}};

}  // namespace

TEST(ReadFailures, TheCircularsRunsEndFailedAndKeepNothing) {
    const Case cases[] = {
        // A per-holding look-up: one series' coupon table.
        {&b1Read, "FROM YQ_FIN_DESARR a", Row::Second},
        {&b1Read, "FROM YQ_FIN_DESARR a", Row::Last},
        // Caches loaded before the holdings: identities, company types.
        {&b1Read, "FROM YQ_SYS_IDENTIDAD ORDER BY", Row::Second},
        {&b1Read, "FROM YQ_SYS_IDENTIDAD ORDER BY", Row::Last},
        {&b1Read, "FROM YQ_SYS_ID_TIPO WHERE", Row::Second},
        // Whether the equivalences' register has rows (its first row answers): never taken for an
        // empty one.
        {&b1Read, "SELECT 1 FROM YQ_SYS_EQUIV_INST", Row::First},
        // The valuation's caches, loaded with the first holding that needs them: holidays, base-rate
        // definitions and formulas, payment-day rules, discounts.
        {&b1Read, "FROM YQ_SYS_FERIADOS ORDER BY", Row::Second},
        {&b1Read, "FROM YQ_SYS_FERIADOS ORDER BY", Row::Last},
        {&b1Read, "FROM YQ_FIN_TASA_BASE_VARIABLE ORDER BY", Row::Second},
        {&b1Read, "FROM YQ_FIN_TASA_FORMULA ORDER BY", Row::Second},
        {&b1Read, "FROM YQ_FIN_DIAS_EFEC_PAGO ORDER BY", Row::Second},
        {&b1Read, "FROM YQ_FIN_DESAGIO ORDER BY", Row::Second},
        {&b1Write, "FROM YQ_SUP_1835_B1", Row::Second},
        {&b1Write, "FROM YQ_SUP_1835_B1", Row::Last},
        {&b4Read, "FROM YQ_SUP_BRAIZ a", Row::Second},
        {&b4Read, "FROM YQ_SUP_BRAIZ a", Row::Last},
        {&b4Write, "FROM YQ_SUP_1835_B4 a", Row::Second},
        {&b4Write, "FROM YQ_SUP_1835_B4 a", Row::Last},
        {&b4Copy, "FROM YQ_SUPER_B4 a", Row::Second},
        {&b4Copy, "FROM YQ_SUPER_B4 a", Row::Last},
        // The copy's column list, read for the columns' declared types on the embedded database.
        {&b4Copy, "table_info", Row::Second, test::reads::kIoErr, false},
        {&b4Copy, "table_info", Row::Last, test::reads::kIoErr, false},
        {&automaticB4, "FROM YQ_SUP_BRAIZ a", Row::Second},
        // The file's window reads its portfolios and B4's options before its step.
        {&automaticB4, "FROM YQ_FIN_CARTERAS WHERE COD_EMPRESA", Row::Second},
        {&automaticB4, "FROM YQ_FIN_CARTERAS WHERE COD_EMPRESA", Row::Last},
        {&automaticB4, "FROM YQ_SYS_TRAN_IMPLIC ORDER BY", Row::Last},
        {&automaticB4, "FROM YQ_SUP_BRAIZ a", Row::Last},
        {&automaticB4Write, "FROM YQ_SUP_1835_B4 a", Row::Second},
        {&automaticB4Write, "FROM YQ_SUP_1835_B4 a", Row::Last},
        {&automaticB8, "FROM YQ_SUP_1835_B8 a", Row::Second},
        {&automaticB8, "FROM YQ_SUP_1835_B8 a", Row::Last},
    };
    for (const Case& c : cases)
        test::reads::expectToldAndNothingKept(c);
}

TEST(ReadFailures, ABusyOrCorruptDatabaseIsToldTheSameWay) {
    const Case cases[] = {
        {&b1Read, "FROM YQ_FIN_DESARR a", Row::Second, kBusy},
        {&b1Read, "FROM YQ_SYS_FERIADOS ORDER BY", Row::Last, kCorrupt},
        {&b4Write, "FROM YQ_SUP_1835_B4 a", Row::Second, kCorrupt},
        {&b4Copy, "FROM YQ_SUPER_B4 a", Row::Last, kBusy},
        {&automaticB4Write, "FROM YQ_SUP_1835_B4 a", Row::Last, kCorrupt},
        {&automaticB4, "FROM YQ_FIN_CARTERAS WHERE COD_EMPRESA", Row::Second, kBusy},
    };
    for (const Case& c : cases)
        test::reads::expectToldAndNothingKept(c);
}

