// Windows of the maturity tools shown in the main window's area of a 1366 x 768 screen: what the
// user must reach shows without scrolling.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QScrollArea>

#include "circular1512/flows/TFrmFlujosActivos1285.h"
#include "circular1512/forms/TfrmDefTramos.h"
#include "session/shell/MenuDispatch.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class WindowSizes : public ::testing::Test {
  protected:
    void SetUp() override {
        area.resize(1366, 700);
        area.show();
    }
    // Whether the form's control lies wholly inside what its frame shows.
    bool shown(QWidget* form, const char* name) {
        QCoreApplication::processEvents();
        const auto* frame = qobject_cast<QScrollArea*>(sub_->widget());
        const auto* w = form->findChild<QWidget*>(QString::fromLatin1(name));
        const QRect rect(w->mapTo(frame->viewport(), QPoint(0, 0)), w->size());
        return w->isVisible() && frame->viewport()->rect().contains(rect);
    }
    QMdiSubWindow* open(QWidget* form, QSize size = {}) {
        return sub_ = session::showAsMdiChild(area, form, size);
    }

    test::TestEnv env;
    QMdiArea area;
    QMdiSubWindow* sub_ = nullptr;
};

// A window of a fixed size gets a frame that holds it whole: its exit button on the right is seen.
TEST_F(WindowSizes, TheBracketsWindowOfAFixedSizeShowsItsExitButton) {
    auto* form = new TfrmDefTramos;
    open(form);
    EXPECT_TRUE(shown(form, "BTN_Salir"));
    EXPECT_TRUE(shown(form, "SBModificar"));
}

// "Detallado" adds the folder and the progress rows: the window grows to show them and its buttons,
// and gives the room back for another kind of report.
TEST_F(WindowSizes, TheDetailedFlowReportsRowsShowWithoutScrolling) {
    auto* form = new TFrmFlujosActivos1285;
    QMdiSubWindow* sub = open(form, QSize(387, 261));
    form->findChild<QRadioButton*>(u"RG_TipoInforme_3"_s)->click();
    EXPECT_TRUE(shown(form, "DirectoryEdit1"));
    EXPECT_TRUE(shown(form, "BTN_Directorio"));
    EXPECT_TRUE(shown(form, "BTN_Salir"));
    const int detailed = sub->height();
    form->findChild<QRadioButton*>(u"RG_TipoInforme_0"_s)->click();
    EXPECT_TRUE(shown(form, "BTN_Salir"));
    EXPECT_LT(sub->height(), detailed);
}

}  // namespace
