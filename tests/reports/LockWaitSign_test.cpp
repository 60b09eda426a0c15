// The progress windows while their run waits for another session's write lock: the message line
// says so for as long as the wait lasts, and gives its own text back after.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTemporaryDir>

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/LockWait.h"
#include "reports/progress/TFrmMensajesProcesos.h"
#include "reports/progress/TfrmAvance_Proceso.h"
#include "session/DM_Global_Var.h"
#include "support/TestEnv.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using Wait = core::LockWaitListener::Wait;

struct Seen {
    bool visible = false;
    QString text;
};

// A write of this session while another holds the lock, failing after its short wait; what 'line'
// showed while it waited.
std::vector<Seen> waitUnderLock(QLabel* line) {
    QTemporaryDir dir;
    core::ConnectionParams params;
    params.driverKind = u"SQLITE"_s;
    params.database = dir.filePath(u"espera.sqlite"_s);
    params.createIfMissing = true;
    params.busyTimeoutMilliseconds = 200;
    core::Database db(u"esta_sesion"_s);
    db.open(params);
    db.execute(u"CREATE TABLE T (A INTEGER)"_s);
    core::Database other(u"otra_sesion"_s);
    params.createIfMissing = false;
    other.open(params);
    other.StartTransaction();
    other.execute(u"INSERT INTO T (A) VALUES (1)"_s);

    std::vector<Seen> seen;
    const core::LockWaitListener listener([&](Wait wait) {
        if (wait == Wait::Continues)
            seen.push_back({line->window()->isVisible(), line->text()});
    });
    EXPECT_THROW(db.execute(u"INSERT INTO T (A) VALUES (2)"_s), core::DbError);
    other.Rollback();
    return seen;
}

TEST(LockWaitSign, TheProcessWindowSaysTheRunWaitsAndThenWhatItSaidBefore) {
    test::TestEnv env;
    const struct {
        const char* name;
        bool shown;
        bool finished;
        bool says;
    } cases[] = {
        {"a window of a run under way", true, false, true},
        {"a window its run keeps hidden until the work begins", false, false, true},
        {"the window of a finished run", true, true, false},
    };
    for (const auto& c : cases) {
        auto* window = new TFrmMensajesProcesos;
        if (c.shown)
            window->show();
        if (c.finished)
            window->Termino_proceso();
        window->setPanelText(0, u"Leyendo posiciones"_s);
        QLabel* line = window->findChild<QLabel*>(u"Mensaje"_s);
        ASSERT_NE(line, nullptr);

        const std::vector<Seen> seen = waitUnderLock(line);
        ASSERT_FALSE(seen.empty()) << c.name;
        for (const Seen& s : seen) {
            EXPECT_EQ(s.visible, c.shown || c.says) << c.name;
            EXPECT_EQ(s.text, c.says ? core::lockWaitText() : u"Leyendo posiciones"_s) << c.name;
        }
        EXPECT_EQ(window->panelText(0), u"Leyendo posiciones"_s) << c.name;
        EXPECT_EQ(window->isVisible(), c.shown) << c.name;
        delete window;
    }
}

TEST(LockWaitSign, TheSmallProgressWindowSaysTheRunWaits) {
    test::TestEnv env;
    auto* window = new TfrmAvance_Proceso;
    window->show();
    // Its timer writes the line from the process globals.
    DM_Global_Var().sString_Avance_Informe = u"Leyendo posiciones"_s;
    window->Label_Avance->setText(u"Leyendo posiciones"_s);
    const std::vector<Seen> seen = waitUnderLock(window->Label_Avance);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().text, core::lockWaitText());
    EXPECT_EQ(window->Label_Avance->text(), u"Leyendo posiciones"_s);
    delete window;
}

}  // namespace
