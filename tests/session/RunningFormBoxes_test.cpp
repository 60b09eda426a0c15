// What another window's code opens while a run lets events through, in the program's own boxes:
// another window's input (a key, a double click, a field left, an entry of the frame) is handled
// inside the run's event pass, so a box that waited there in a loop of its own would stop the run
// until it is closed. A message shows and lets the code go on; a question, a choice, a file or
// folder dialog and a chooser are refused before they open, with the run's message, and answer as
// a cancel. What the run itself asks still waits for its answer.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QWheelEvent>
#include <functional>
#include <optional>

#include "core/Ui.h"
#include "session/dialogs/MensajesDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/register/LookupField.h"
#include "session/shell/MenuDispatch.h"
#include "session/shell/RunningForm.h"

namespace running_form_boxes {
namespace {

const QString kBusy = QStringLiteral("Hay un proceso en curso en «Carga Datos Pasivos»: espere a que termine.");

QList<QMessageBox*> boxesShown() {
    QList<QMessageBox*> shown;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(top); box != nullptr && box->isVisible())
            shown << box;
    return shown;
}

QStringList textsShown() {
    QStringList texts;
    for (QMessageBox* box : boxesShown())
        texts << box->windowTitle() + QStringLiteral(": ") + box->text();
    return texts;
}

void closeBoxes() {
    for (QMessageBox* box : boxesShown())
        box->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void key(QWidget& w, int k) {
    QKeyEvent down(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(&w, &down);
    QKeyEvent up(QEvent::KeyRelease, k, Qt::NoModifier);
    QApplication::sendEvent(&w, &up);
}

void mouse(QWidget& w, QEvent::Type type, QPoint at) {
    QMouseEvent event(type, QPointF(at), w.mapToGlobal(QPointF(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &event);
}

void doubleClick(QTableView& grid, int row) {
    const QPoint at = grid.visualRect(grid.model()->index(row, 0)).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease})
        mouse(*grid.viewport(), type, at);
}

// The other window of the frame: a code field checked when the user leaves it, a search line, a
// grid of codes and a list whose change says something.
struct OtherWindow {
    explicit OtherWindow(QMdiArea& area) {
        form = new QWidget;
        form->setWindowTitle(QStringLiteral("Archivo B2"));
        moneda = session::reg::lookupField(form, QStringLiteral("edMoneda"), QString(), QStringLiteral("Monedas"));
        session::reg::fillLookup(moneda, QStringList{QStringLiteral("CLP"), QStringLiteral("USD")});
        moneda->setGeometry(0, 0, 120, 24);
        search = new QLineEdit(form);
        search->setGeometry(0, 30, 120, 24);
        grid = new QTableView(form);
        auto* model = new QStandardItemModel(2, 1, grid);
        model->setItem(0, 0, new QStandardItem(QStringLiteral("CLP")));
        model->setItem(1, 0, new QStandardItem(QStringLiteral("USD")));
        grid->setModel(model);
        grid->setGeometry(0, 60, 200, 120);
        list = new QComboBox(form);
        list->addItems({QStringLiteral("Detalle"), QStringLiteral("Resumen")});
        list->setGeometry(0, 190, 120, 24);
        session::showAsMdiChild(area, form, QSize(300, 260));
    }
    QWidget* form = nullptr;
    QComboBox* moneda = nullptr;
    QLineEdit* search = nullptr;
    QTableView* grid = nullptr;
    QComboBox* list = nullptr;
};

class RunningFormBoxesTest : public ::testing::Test {
  protected:
    RunningFormBoxesTest() : previous(core::currentUi()) {
        core::setUi(nullptr);  // the program's own boxes
        frame.setWindowTitle(QStringLiteral("Menu"));
        frame.setCentralWidget(area = new QMdiArea);
        frame.resize(1000, 700);
        frame.show();
        loading = new QWidget;
        loading->setWindowTitle(QStringLiteral("Carga Datos Pasivos"));
        abort = new QPushButton(QStringLiteral("Cancelar"), loading);
        session::showAsMdiChild(*area, loading, QSize(300, 120));
        other = std::make_unique<OtherWindow>(*area);
        passes.setInterval(0);
        QObject::connect(&passes, &QTimer::timeout, [this] { passMade(); });
        passes.start();
    }
    ~RunningFormBoxesTest() override {
        passes.stop();
        closeBoxes();
        core::setUi(previous);
    }

    // Runs a window's code, counting the event passes made before it returns: a box with a loop of
    // its own makes them, and is answered there ("Sí", or closed) so that one that holds fails the
    // test instead of waiting for ever.
    void inside(const std::function<void()>& code) {
        loops = 0;
        running = true;
        code();
        running = false;
    }

    void passMade() {
        if (!running)
            return;
        ++loops;
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            for (QAbstractButton* b : box->buttons())
                if (b->text() == QStringLiteral("Sí")) {
                    b->click();
                    return;
                }
            box->close();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        }
    }

    core::Ui* previous;
    QMainWindow frame;
    QMdiArea* area = nullptr;
    QPointer<QWidget> loading;
    QPushButton* abort = nullptr;
    std::unique_ptr<OtherWindow> other;
    QTimer passes;
    bool running = false;
    int loops = 0;
};

// A message raised by another window's input shows and stays until "Aceptar"; the code that raised
// it goes on at once, and nothing waits inside the run's event pass.
TEST_F(RunningFormBoxesTest, AMessageOfAnotherWindowShowsWithoutHoldingTheRun) {
    auto* refresh = frame.addAction(QStringLiteral("Actualizar"));
    QObject::connect(refresh, &QAction::triggered, [] {
        core::ui().information(QStringLiteral("Menu"), QStringLiteral("Sin cambios."));
    });
    QObject::connect(other->grid, &QTableView::doubleClicked, [](const QModelIndex& index) {
        core::ui().warning(QStringLiteral("Archivo B2"), index.data().toString());
    });
    QObject::connect(other->list, &QComboBox::currentIndexChanged, [] {
        MensajesDialog::MyMessageDialog(QStringLiteral("Cambia el detalle."), QStringLiteral("Archivo B2"),
                                        mtInformation, mbOK);
    });
    struct Case {
        const char* name;
        std::function<void()> input;
        QString said;
    };
    const Case cases[] = {
        {"a code typed and Enter",
         [this] {
             other->moneda->setEditText(QStringLiteral("XXX"));
             key(*other->moneda->lineEdit(), Qt::Key_Return);
         },
         QStringLiteral("Monedas: ¡Código Incorrecto!")},
        {"a code typed and the field left",
         [this] {
             other->moneda->setEditText(QStringLiteral("XXX"));
             QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
             QApplication::sendEvent(other->moneda->lineEdit(), &out);
         },
         QStringLiteral("Monedas: ¡Código Incorrecto!")},
        {"a double click in a grid", [this] { doubleClick(*other->grid, 1); }, QStringLiteral("Archivo B2: USD")},
        {"a key in a list", [this] { key(*other->list, Qt::Key_Down); }, QStringLiteral("Archivo B2: Cambia el detalle.")},
        {"the mouse wheel on a list",
         [this] {
             const QPointF at(10, 10);
             QWheelEvent wheel(at, other->list->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                               Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(other->list, &wheel);
         },
         QStringLiteral("Archivo B2: Cambia el detalle.")},
        {"a shortcut of the frame",
         [refresh] {
             QShortcutEvent shortcut(QKeySequence(Qt::Key_F5), 0);
             QApplication::sendEvent(refresh, &shortcut);
         },
         QStringLiteral("Menu: Sin cambios.")},
    };
    session::RunningForm run(*loading);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            const QSignalBlocker quiet(other->list);
            other->list->setCurrentIndex(0);
        }
        inside(c.input);
        EXPECT_EQ(loops, 0) << "the message waited inside the run's event pass";
        EXPECT_EQ(textsShown(), QStringList{c.said});
        // It stays until the user answers it.
        QApplication::processEvents();
        ASSERT_EQ(boxesShown().size(), 1);
        boxesShown().front()->buttons().front()->click();
        QApplication::processEvents();
        EXPECT_TRUE(boxesShown().isEmpty());
    }
}

// What asks another window's user for an answer is refused before it opens, says the run's message
// under that window's caption, and answers as a cancel, so nothing the user chose is lost.
TEST_F(RunningFormBoxesTest, AQuestionOrChooserOfAnotherWindowIsRefusedAndAnswersAsACancel) {
    QString answer;
    struct Case {
        const char* name;
        std::function<QString()> asks;
        QString cancel;
    };
    const Case cases[] = {
        {"a question",
         [] { return core::ui().question(QStringLiteral("Archivo B2"), QStringLiteral("¿Desea Salir?")) ? QStringLiteral("Sí") : QStringLiteral("No"); },
         QStringLiteral("No")},
        {"a choice",
         [] {
             return QString::number(core::ui().choice(QStringLiteral("Archivo B2"), QStringLiteral("¿Cuál?"),
                                                      {QStringLiteral("Uno"), QStringLiteral("Dos")}));
         },
         QStringLiteral("-1")},
        {"a file dialog",
         [] { return core::ui().openFileName(QStringLiteral("Archivo"), QString(), QStringLiteral("Texto (*.txt)")); },
         QString()},
        {"a folder dialog", [] { return core::ui().folderName(QStringLiteral("Directorio Destino"), QString()); },
         QString()},
        {"a question of the program's own box",
         [] {
             return QString::number(MensajesDialog::MyMessageDialog(QStringLiteral("¿Desea grabar?"),
                                                                    QStringLiteral("Archivo B2"), mtConfirmation,
                                                                    mbYes | mbNo));
         },
         QString::number(mrCancel)},
        {"a code chooser",
         [] {
             const std::optional<int> row =
                 session::chooseRow(QStringLiteral("Monedas"), {QStringLiteral("Codigo")},
                                    {{QStringLiteral("CLP")}, {QStringLiteral("USD")}});
             return row ? QString::number(*row) : QStringLiteral("none");
         },
         QStringLiteral("none")},
    };
    session::RunningForm run(*loading);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Enter in the search line, and a double click in the grid, both of the other window.
        for (int way = 0; way < 2; ++way) {
            const QMetaObject::Connection asked =
                way == 0 ? QObject::connect(other->search, &QLineEdit::returnPressed, [&] { answer = c.asks(); })
                         : QObject::connect(other->grid, &QTableView::doubleClicked, [&] { answer = c.asks(); });
            answer = QStringLiteral("unanswered");
            inside([&] {
                if (way == 0)
                    key(*other->search, Qt::Key_Return);
                else
                    doubleClick(*other->grid, 0);
            });
            QObject::disconnect(asked);
            EXPECT_EQ(loops, 0) << "it waited inside the run's event pass";
            EXPECT_EQ(answer, c.cancel);
            EXPECT_EQ(textsShown(), QStringList{QStringLiteral("Archivo B2: ") + kBusy});
            closeBoxes();
        }
    }
}

// A window that asks before it loses what was typed, closed from its frame during the run: the
// question is refused and answers "No", so the window stays with what was typed.
class Unsaved : public QWidget {
  protected:
    void closeEvent(QCloseEvent* event) override {
        if (!core::ui().question(windowTitle(), QStringLiteral("¿Desea Salir y perder los datos?"), false))
            event->ignore();
    }
};

TEST_F(RunningFormBoxesTest, AnotherWindowClosedDuringTheRunStaysWithWhatWasTyped) {
    auto* limits = new Unsaved;
    limits->setWindowTitle(QStringLiteral("Cálculo de Límites"));
    QPointer<QMdiSubWindow> sub = session::showAsMdiChild(*area, limits, QSize(200, 100));
    session::RunningForm run(*loading);
    bool closed = true;
    inside([&] { closed = sub->close(); });
    EXPECT_EQ(loops, 0) << "the question waited inside the run's event pass";
    EXPECT_FALSE(closed);
    ASSERT_FALSE(sub.isNull());
    EXPECT_TRUE(sub->isVisible());
    EXPECT_EQ(textsShown(), QStringList{QStringLiteral("Cálculo de Límites: ") + kBusy});
}

// A window the frame's menu opens during the run (a modal window of the menu, with no parent) is
// not the run's: what it asks is refused and what it says shows, as for any other window. Enter
// in its field goes on to the dialog once the field is done with it, and leaves the box there.
TEST_F(RunningFormBoxesTest, AWindowOpenedByTheMenuDuringTheRunIsNotTheRuns) {
    QPointer<QDialog> opened;
    QLineEdit* asks = nullptr;
    QLineEdit* says = nullptr;
    auto* entry = frame.addAction(QStringLiteral("Registro Provisión"));
    QObject::connect(entry, &QAction::triggered, [&] {
        opened = new QDialog;
        opened->setAttribute(Qt::WA_DeleteOnClose);
        opened->setWindowTitle(QStringLiteral("Registro Provisión"));
        asks = new QLineEdit(opened);
        QObject::connect(asks, &QLineEdit::returnPressed, [] {
            core::ui().question(QStringLiteral("Registro Provisión"), QStringLiteral("¿Desea grabar?"));
        });
        says = new QLineEdit(opened);
        QObject::connect(says, &QLineEdit::returnPressed, [] {
            core::ui().error(QStringLiteral("Registro Provisión"), QStringLiteral("¡Fecha Incorrecta!"));
        });
        opened->setWindowModality(Qt::ApplicationModal);
        opened->show();
    });
    session::RunningForm run(*loading);
    QShortcutEvent shortcut(QKeySequence(Qt::Key_F6), 0);
    QApplication::sendEvent(entry, &shortcut);
    ASSERT_FALSE(opened.isNull());
    inside([&] { key(*asks, Qt::Key_Return); });
    EXPECT_EQ(loops, 0) << "the question waited inside the run's event pass";
    EXPECT_EQ(textsShown(), QStringList{QStringLiteral("Registro Provisión: ") + kBusy});
    closeBoxes();
    inside([&] { key(*says, Qt::Key_Return); });
    EXPECT_EQ(loops, 0) << "the message waited inside the run's event pass";
    EXPECT_EQ(textsShown(), QStringList{QStringLiteral("Registro Provisión: ¡Fecha Incorrecta!")});
    closeBoxes();
    delete opened.data();
}

// What the run asks (its own question, its abort button's, its progress window's) is the run
// waiting for its user: it waits for the answer, as it does with no run going.
TEST_F(RunningFormBoxesTest, WhatTheRunItselfAsksWaitsForItsAnswer) {
    QDialog progress;  // a window the run shows, over the frame
    progress.setWindowTitle(QStringLiteral("Avance Proceso"));
    auto* cancel = new QPushButton(QStringLiteral("Cancelar"), &progress);
    cancel->resize(80, 24);
    progress.show();
    bool answer = false;
    const auto ask = [&answer] {
        answer = core::ui().question(QStringLiteral("Carga Datos Pasivos"), QStringLiteral("¿Desea cancelar?"));
    };
    QObject::connect(abort, &QPushButton::clicked, ask);
    QObject::connect(cancel, &QPushButton::clicked, ask);
    struct Case {
        const char* name;
        std::function<void()> asks;
    };
    const Case cases[] = {
        {"the run's code", ask},
        {"its window's button", [this] { abort->click(); }},
        {"its button pressed", [this] { key(*abort, Qt::Key_Space); }},
        {"its progress window's button", [cancel] { key(*cancel, Qt::Key_Space); }},
    };
    session::RunningForm run(*loading);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answer = false;
        inside(c.asks);
        EXPECT_GT(loops, 0) << "the question did not wait";
        EXPECT_TRUE(answer);
        EXPECT_TRUE(boxesShown().isEmpty());
    }
}

// A widget that takes what its children leave: the press and the key reach it once, with or
// without a run, and the event counts as taken where it was taken.
class Panel : public QWidget {
  public:
    int presses = 0;
    int keys = 0;

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        ++presses;
        event->accept();
    }
    void keyPressEvent(QKeyEvent* event) override {
        ++keys;
        event->accept();
    }
};

TEST_F(RunningFormBoxesTest, AnotherWindowsInputReachesItsWidgetsAsWithoutARun) {
    auto* panel = new Panel;
    auto* label = new QLabel(QStringLiteral("Fecha"), panel);  // leaves the press and the key to its parent
    label->setGeometry(0, 0, 80, 24);
    session::showAsMdiChild(*area, panel, QSize(200, 100));
    for (bool during : {false, true}) {
        SCOPED_TRACE(during ? "during a run" : "with no run");
        std::optional<session::RunningForm> run;
        if (during)
            run.emplace(*loading);
        panel->presses = panel->keys = 0;
        QMouseEvent down(QEvent::MouseButtonPress, QPointF(5, 5), label->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(label, &down);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(label, &press);
        EXPECT_EQ(panel->presses, 1);
        EXPECT_EQ(panel->keys, 1);
        EXPECT_TRUE(down.isAccepted());
        EXPECT_TRUE(press.isAccepted());
    }
}

}  // namespace
}  // namespace running_form_boxes
