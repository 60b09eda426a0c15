// A run reports every record; the window behind the paced progress hears of it at the pace a user
// can follow, and still of the phase's start, the last record and the end at once.

#include <gtest/gtest.h>

#include <QThread>

#include "core/PacedProgress.h"

namespace {

// The window: counts what reaches it and says "cancelled" once told to.
class CountingWindow : public core::NullProgress {
  public:
    void setRecord(int done) override {
        ++records;
        NullProgress::setRecord(done);
    }
    void setText(const QString& text) override {
        ++texts;
        NullProgress::setText(text);
    }
    bool cancelled() const override {
        ++polls;
        return userCancelled || NullProgress::cancelled();
    }

    int records = 0;
    int texts = 0;
    mutable int polls = 0;
    bool userCancelled = false;
};

void waitOneInterval() { QThread::msleep(core::PacedProgress::kIntervalMs + 10); }

TEST(PacedProgress, AFastRunReachesTheWindowAFewTimesAndItsLastRecordAndTextAtOnce) {
    CountingWindow window;
    core::PacedProgress progress(window);
    const int total = 20000;
    progress.start(QStringLiteral("Leyendo"), total);
    EXPECT_EQ(window.text(), QStringLiteral("Leyendo"));
    for (int done = 1; done <= total; ++done) {
        progress.setText(QStringLiteral("Registro %1").arg(done));
        progress.setRecord(done);
        ASSERT_FALSE(progress.cancelled());
    }
    // The run takes a few milliseconds: the first record, the passes of its intervals and the last.
    EXPECT_LT(window.records, 200);
    EXPECT_LT(window.polls, 200);
    EXPECT_GE(window.records, 2);
    EXPECT_EQ(window.record(), total);  // the last record of a known total shows at once
    EXPECT_EQ(window.text(), QStringLiteral("Registro 20000"));  // and what waited with it
    progress.setText(QStringLiteral("Grabando"));
    EXPECT_EQ(window.text(), QStringLiteral("Registro 20000"));  // a text waits for its interval
    progress.finish();
    EXPECT_EQ(window.text(), QStringLiteral("Grabando"));
    EXPECT_TRUE(window.finished());

    // Without a total the last count comes with the end; a new phase takes the text left behind.
    progress.start(QStringLiteral("Otra fase"), 0);
    for (int done = 1; done <= 1000; ++done)
        progress.setRecord(done);
    progress.setText(QStringLiteral("Quedó sin mostrar"));
    progress.start(QStringLiteral("Tercera fase"), 5);
    EXPECT_EQ(window.record(), 0);
    EXPECT_EQ(window.text(), QStringLiteral("Tercera fase"));
}

TEST(PacedProgress, ACancelIsSeenAtTheNextEventPassAndAnOwnCancelAtOnce) {
    CountingWindow window;
    core::PacedProgress progress(window);
    progress.start(QStringLiteral("Leyendo"), 0);
    EXPECT_FALSE(progress.cancelled());  // a phase's first poll asks the window
    window.userCancelled = true;
    waitOneInterval();
    EXPECT_TRUE(progress.cancelled());
    EXPECT_TRUE(progress.cancelled());

    CountingWindow second;
    core::PacedProgress own(second);
    own.start(QStringLiteral("Leyendo"), 0);
    EXPECT_FALSE(own.cancelled());
    own.cancel();  // the program's own request needs no event pass
    EXPECT_TRUE(own.cancelled());
    EXPECT_TRUE(second.NullProgress::cancelled());
}

// A loop's own callbacks behind the same pace: a record callback hears of the first record, a few
// more and the last; a cancel poll is asked a few times and its "yes" at once.
TEST(PacedProgress, ALoopsOwnCallbacksGoAtThePaceToo) {
    int calls = 0;
    int lastDone = -1;
    const auto records = core::pacedRecords([&](int done, int) {
        ++calls;
        lastDone = done;
    });
    for (int done = 0; done <= 20000; ++done)
        records(done, 20000);
    EXPECT_LT(calls, 200);
    EXPECT_EQ(lastDone, 20000);

    int polls = 0;
    bool stop = false;
    const auto cancelled = core::pacedCancel([&] {
        ++polls;
        return stop;
    });
    for (int i = 0; i < 20000; ++i)
        ASSERT_FALSE(cancelled());
    EXPECT_LT(polls, 200);
    stop = true;
    waitOneInterval();
    EXPECT_TRUE(cancelled());
    stop = false;  // the window's next run
    EXPECT_FALSE(cancelled());
}

}  // namespace

