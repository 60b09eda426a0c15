// The small progress windows of the automatic 1835 run, as the user sees them: one per step of each
// file, shown where it belongs under its step's caption, and painted while its step runs, whatever
// the step spends its time on (a file of no rows included).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>
#include <map>
#include <vector>

#include "circular1835/auto/TFrmProcesoAutomatico1835.h"
#include "circular1835/support/AutomaticRunDemo.h"
#include "reports/progress/TfrmAvance_Proceso.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/startup/RunId.h"
#include "support/DemoSession.h"
#include "support/FormDriver.h"
#include "support/ProgressWindows.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Every window shown while it lives: its class, its caption and place as it shows, and its paints
// before it hides with the caption it last painted.
class ShownWindows : public QObject {
  public:
    struct Shown {
        QString clase;
        QString captionAtShow;
        QRect placeAtShow;
        int paints = 0;  // while shown
        QString captionPainted;
    };
    ShownWindows() { qApp->installEventFilter(this); }
    ~ShownWindows() override { qApp->removeEventFilter(this); }
    std::vector<Shown> windows;

    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w)
            return false;
        if (e->type() == QEvent::Show && w->isWindow() && !seen_.count(w)) {
            seen_[w] = windows.size();
            windows.push_back({QString::fromLatin1(w->metaObject()->className()), w->windowTitle(), w->geometry()});
        } else if (e->type() == QEvent::Hide && w->isWindow() && seen_.count(w)) {
            seen_.erase(w);  // its address may serve a later window
        } else if (e->type() == QEvent::Paint && seen_.count(w->window())) {
            Shown& s = windows[seen_[w->window()]];
            ++s.paints;
            s.captionPainted = w->window()->windowTitle();
        }
        return false;
    }

  private:
    std::map<QObject*, size_t> seen_;  // the windows shown now
};

TEST(AutomaticRunWindows, EachStepsWindowShowsInPlaceUnderItsCaptionAndIsPainted) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    QTemporaryDir dir;
    test::startConsolidatedDemoRun(env);
    TFrmProcesoAutomatico1835 window;
    window.muestraErrores = [] {};
    window.CheckBoxConsolida->setChecked(true);
    window.Combo_Cartera->setEditText(u"CONSOLIDA"_s);
    session::reg::fill(window, u"edFecha_Cierre"_s, u"28/06/2024"_s);
    session::reg::fill(window, u"DirectoryEdit1"_s, dir.path());
    for (int i = 0; i < window.ListaInformes->count(); ++i)
        window.ListaInformes->item(i)->setCheckState(Qt::Checked);
    window.setGeometry(100, 80, 600, 450);
    window.show();
    QApplication::setActiveWindow(&window);

    std::vector<ShownWindows::Shown> shown;
    {
        ShownWindows watch;
        session::reg::click(window, u"Boton_Ejecutar"_s);
        shown = watch.windows;
    }
    test::closeProgressWindows();
    QApplication::setActiveWindow(nullptr);

    // Read then write, each file's step in its own window, and no other window.
    QStringList expected;
    for (const char* b : {"B1", "B2", "B3", "B4", "B5", "B6", "B7", "B8", "B9 y B10", "B11"})
        expected << u"Procesando Archivo %1 (1835)"_s.arg(QLatin1String(b));
    for (const char* letter : {"I", "A", "F", "B", "X", "O", "P", "C", "T", "E"})
        expected << u"Generando Archivo "_s + QDir(dir.path()).filePath(QLatin1String(letter) + u"240628S.TXT"_s);
    QStringList captions;
    for (const auto& s : shown)
        captions << s.clase + u" "_s + s.captionPainted;
    ASSERT_EQ(shown.size(), size_t(expected.size())) << captions.join(u'\n').toStdString();
    const QPoint centre = window.geometry().center();
    for (size_t i = 0; i < shown.size(); ++i) {
        const ShownWindows::Shown& s = shown[i];
        const QString& caption = expected[qsizetype(i)];
        SCOPED_TRACE(caption.toStdString());
        EXPECT_EQ(s.clase, u"TfrmAvance_Proceso"_s);
        EXPECT_GT(s.paints, 0);
        // B9 and B10's step adds the phase it is in to its caption.
        EXPECT_TRUE(s.captionPainted.startsWith(caption)) << s.captionPainted.toStdString();
        // Named and placed before it shows: centred on the run's window, 110 pixels to the right. A
        // write step names its window when it starts, as B9 and B10's step does.
        if (i < 8 || i == 9)
            EXPECT_EQ(s.captionAtShow, caption);
        const QPoint at = s.placeAtShow.center() - QPoint(110, 0);
        EXPECT_LE((at - centre).manhattanLength(), 2) << at.x() << "," << at.y();
    }
}

}  // namespace
