// Bracket sets: the chained end dates every reader takes from them, the rules of keeping them,
// and the two maintainers driven through their widgets.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <functional>
#include <memory>
#include <vector>

#include "circular1512/brackets/BracketSets.h"
#include "circular1512/forms/BracketInputDialogs.h"
#include "circular1512/forms/DialogRunner.h"
#include "circular1512/forms/TFrmDefTramosFechas.h"
#include "circular1512/forms/TfrmDefTramos.h"
#include "core/DateTime.h"
#include "session/lookups/DM_Comun_Gestion.h"
#include "session/shell/RunningForm.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"

namespace {

using circular1512::DateBracketSets;
using circular1512::TermBracketSets;

TDateTime day(int y, int m, int d) {
    return core::EncodeDate(y, m, d);
}

struct Bracket {
    const char* unit;
    int n;
};

struct ChainCase {
    const char* name;
    TDateTime reference;
    std::vector<Bracket> brackets;
    std::vector<TDateTime> ends;  // expected, worked by hand from the rules
};

TEST(BracketChain, EndDatesAreChainedFromTheReferenceDate) {
    const ChainCase cases[] = {
        // The worked example of the rules: a month-end start keeps ending on month ends.
        {"months then a year from 31 January", day(2023, 1, 31), {{"MES", 1}, {"MES", 1}, {"ANO", 1}},
         {day(2023, 2, 28), day(2023, 3, 31), day(2024, 3, 31)}},
        {"days add days", day(2024, 6, 28), {{"DIA", 30}, {"DIA", 1}}, {day(2024, 7, 28), day(2024, 7, 29)}},
        // Chained, not measured from the reference: 15/01 + 1 month, + 13 months.
        {"months carry into years", day(2024, 1, 15), {{"MES", 1}, {"MES", 13}}, {day(2024, 2, 15), day(2025, 3, 15)}},
        {"a day the month lacks becomes its last", day(2024, 3, 30), {{"MES", 11}}, {day(2025, 2, 28)}},
        {"29 February a year later", day(2024, 2, 29), {{"ANO", 1}, {"ANO", 4}}, {day(2025, 2, 28), day(2029, 2, 28)}},
        {"a month end after a short month", day(2023, 2, 28), {{"MES", 1}, {"MES", 1}}, {day(2023, 3, 31), day(2023, 4, 30)}},
    };
    for (const ChainCase& c : cases) {
        test::TestEnv env;
        TermBracketSets sets;
        ASSERT_TRUE(sets.insertSet(QStringLiteral("SET"), QStringLiteral("CASO")));
        for (const Bracket& b : c.brackets) {
            const int order = sets.proposedOrder(QStringLiteral("SET"));
            ASSERT_TRUE(sets.insertBracket(QStringLiteral("SET"), QStringLiteral("T%1").arg(order), order,
                                           QString::fromLatin1(b.unit), b.n));
        }
        std::vector<TDateTime> ends;
        int count = 0;
        DM_Comun_Gestion().Fechas_Tramificacion(QStringLiteral("SET"), c.reference, ends, count);
        ASSERT_EQ(count, static_cast<int>(c.ends.size())) << c.name;
        for (int k = 1; k <= count; ++k) {
            EXPECT_EQ(core::DateToStr(ends[k]), core::DateToStr(c.ends[k - 1])) << c.name << " bracket " << k;
        }
    }
}

TEST(BracketSetRules, BlankCodesInsertNothingAndCodesAreKeptAsTyped) {
    test::TestEnv env;
    TermBracketSets sets;
    EXPECT_FALSE(sets.insertSet(QStringLiteral("   "), QStringLiteral("X")));
    EXPECT_TRUE(sets.insertSet(QStringLiteral("ABC  "), QStringLiteral("X")));
    ASSERT_EQ(sets.sets().size(), 1);
    EXPECT_EQ(sets.sets().first().codigo, u"ABC  ");
    // A duplicate leaves the tables as they were, silently.
    EXPECT_TRUE(sets.insertSet(QStringLiteral("ABC  "), QStringLiteral("OTRA")));
    EXPECT_EQ(sets.sets().first().descripcion, u"X");
    EXPECT_TRUE(env.ui().messages().isEmpty());

    EXPECT_FALSE(sets.insertBracket(QStringLiteral("ABC  "), QStringLiteral("  "), 1, QStringLiteral("DIA"), 1));
    EXPECT_TRUE(sets.brackets(QStringLiteral("ABC  ")).isEmpty());
}

TEST(BracketSetRules, OrdersKeepTheirGapsAndADeletedSetTakesItsBrackets) {
    test::TestEnv env;
    TermBracketSets sets;
    sets.insertSet(QStringLiteral("S"), QString());
    EXPECT_EQ(sets.proposedOrder(QStringLiteral("S")), 1);
    for (int k = 1; k <= 3; ++k) {
        sets.insertBracket(QStringLiteral("S"), QStringLiteral("T%1").arg(k), sets.proposedOrder(QStringLiteral("S")),
                           QStringLiteral("MES"), k);
    }
    sets.deleteBracket(QStringLiteral("S"), QStringLiteral("T2"), 2);
    EXPECT_EQ(sets.proposedOrder(QStringLiteral("S")), 4);
    sets.deleteSet(QStringLiteral("S"));
    EXPECT_TRUE(sets.sets().isEmpty());
    EXPECT_EQ(env.db().scalar(QStringLiteral("SELECT COUNT(*) FROM YQ_FIN_DET_TRAMOS")).toInt(), 0);
}

TEST(BracketSetRules, AFailedBracketInsertIsShownAndSetsOfOtherModulesAreHidden) {
    test::TestEnv env;
    env.exec(QStringLiteral("INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES ('GEST', 'GESTION');"
                            "INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES ('SBS', 'SUPERSBS')"));
    TermBracketSets sets;
    for (const char* code : {"GEST", "SBS", "MIO"}) {
        sets.insertSet(QString::fromLatin1(code), QString());
    }
    ASSERT_EQ(sets.sets().size(), 1);
    EXPECT_EQ(sets.sets().first().codigo, u"MIO");

    ASSERT_TRUE(sets.insertBracket(QStringLiteral("MIO"), QStringLiteral("T1"), 1, QStringLiteral("DIA"), 5));
    EXPECT_FALSE(sets.insertBracket(QStringLiteral("MIO"), QStringLiteral("T9"), 1, QStringLiteral("DIA"), 5));
    EXPECT_EQ(env.ui().lastMessage().title, u"Error SQL");

    // A date bracket that is already there is told the same way.
    env.ui().clear();
    DateBracketSets dates;
    dates.insertSet(QStringLiteral("F1"), QString());
    ASSERT_TRUE(dates.insertBracket(QStringLiteral("F1"), QStringLiteral("T1"), 1, day(2024, 1, 1)));
    EXPECT_TRUE(env.ui().messages().isEmpty());
    EXPECT_FALSE(dates.insertBracket(QStringLiteral("F1"), QStringLiteral("T1"), 1, day(2024, 2, 1)));
    EXPECT_EQ(env.ui().lastMessage().title, u"Error SQL");
}

TEST(BracketSetRules, ADateBracketNeedsADateAndAnOrder) {
    EXPECT_EQ(DateBracketSets::checkBracket(0, 1), u"Fecha Desde Incorrecta");
    EXPECT_EQ(DateBracketSets::checkBracket(day(2024, 1, 1), 0), u"Orden Incorrecto");
    EXPECT_EQ(DateBracketSets::checkBracket(0, 0), u"Fecha Desde Incorrecta");
    EXPECT_EQ(DateBracketSets::checkBracket(day(2024, 1, 1), 2), u"");
}

// ---- The windows ------------------------------------------------------------------------------

// Answers each dialog with the next step of the script; unscripted dialogs are a test failure.
class DialogScript {
  public:
    using Step = std::function<int(QDialog&)>;
    DialogScript() {
        previous_ = circular1512::setDialogRunner([this](QDialog& dialog) {
            if (steps_.empty()) {
                ADD_FAILURE() << "Unscripted dialog " << dialog.windowTitle().toStdString();
                return int(QDialog::Rejected);
            }
            Step step = steps_.front();
            steps_.erase(steps_.begin());
            return step(dialog);
        });
    }
    ~DialogScript() {
        circular1512::setDialogRunner(previous_);
        EXPECT_TRUE(steps_.empty()) << "Dialogs left unused";
    }
    void then(Step step) { steps_.push_back(std::move(step)); }

  private:
    std::vector<Step> steps_;
    circular1512::DialogRunner previous_;
};

template <typename T>
T* child(QDialog& dialog, const char* name) {
    T* widget = dialog.findChild<T*>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

int typeSet(QDialog& d, const QString& code, const QString& description) {
    child<QLineEdit>(d, "EDCODIGO")->setText(code);
    child<QLineEdit>(d, "EDDESCRIPCION")->setText(description);
    return QDialog::Accepted;
}

// Presses "&Aceptar" as the user would; a dialog that refuses stays open and is then cancelled.
int pressAceptar(QDialog& d) {
    for (QPushButton* button : d.findChildren<QPushButton*>()) {
        if (button->text() == u"&Aceptar") {
            button->click();
            return d.result();
        }
    }
    ADD_FAILURE() << "No &Aceptar in " << d.windowTitle().toStdString();
    return QDialog::Rejected;
}

TEST(BracketWindows, TermBracketsAreKeptThroughTheWindow) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    env.exec(QStringLiteral("DELETE FROM YQ_FIN_DET_TRAMOS; DELETE FROM YQ_FIN_COD_TRAMOS"));
    DialogScript script;
    TfrmDefTramos form;
    EXPECT_EQ(form.objectName(), u"frmDefTramos");
    EXPECT_FALSE(form.SBInsertar->isEnabled());  // no set yet

    script.then([](QDialog& d) { return typeSet(d, QStringLiteral("CALCE"), QStringLiteral("MI SET")); });
    form.BTN_Insertar->click();
    EXPECT_TRUE(form.SBInsertar->isEnabled());
    EXPECT_EQ(form.currentSet(), u"CALCE");

    script.then([](QDialog& d) {
        EXPECT_EQ(child<QLineEdit>(d, "edItem")->text(), u"1");
        child<QLineEdit>(d, "edCodTramo")->setText(QStringLiteral(" TRAMO01 "));
        auto* units = child<QComboBox>(d, "edTipo_Unidad");
        units->setCurrentIndex(units->findText(QStringLiteral("MES")));
        child<QSpinBox>(d, "edCantidad")->setValue(6);
        return int(QDialog::Accepted);
    });
    form.SBInsertar->click();
    auto* grid = form.GridDetalle;
    ASSERT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), u"TRAMO01");
    EXPECT_EQ(grid->model()->index(0, 1).data().toString(), u"MES");
    EXPECT_EQ(grid->model()->index(0, 2).data().toString(), u"6");

    // Cancelled dialogs change nothing.
    script.then([](QDialog& d) {
        child<QSpinBox>(d, "edCantidad")->setValue(9);
        return int(QDialog::Rejected);
    });
    form.SBModificar->click();
    EXPECT_EQ(env.db().scalar(QStringLiteral("SELECT NRO_DE_VECES FROM YQ_FIN_DET_TRAMOS")).toInt(), 6);

    // Deleting asks first; "No" keeps the set, "Si" removes it with its brackets.
    env.ui().answerQuestion(false);
    form.BTN_Eliminar->click();
    EXPECT_EQ(env.db().scalar(QStringLiteral("SELECT COUNT(*) FROM YQ_FIN_DET_TRAMOS")).toInt(), 1);
    env.ui().answerQuestion(true);
    form.BTN_Eliminar->click();
    EXPECT_EQ(env.ui().lastMessage().text, u"Esta seguro de borrar el registro?");
    EXPECT_EQ(env.ui().lastMessage().title, u"Definición de Tramos");
    EXPECT_EQ(env.db().scalar(QStringLiteral("SELECT COUNT(*) FROM YQ_FIN_DET_TRAMOS")).toInt(), 0);
    EXPECT_EQ(form.GridTramos->model()->rowCount(), 0);
    EXPECT_FALSE(form.SBInsertar->isEnabled());
}

TEST(BracketWindows, ADateBracketWithoutDateIsRefusedWithItsMessage) {
    test::TestEnv env;
    env.exec(QStringLiteral("INSERT INTO YQ_FIN_CALCE_FECHA VALUES ('F1', 'FECHAS');"
                            "INSERT INTO YQ_FIN_CALCE_FECHA_DET VALUES ('F1', 'T1', 1, '2024-01-01')"));
    DialogScript script;
    TFrmDefTramosFechas form;
    ASSERT_EQ(form.GridDetalle->model()->rowCount(), 1);
    EXPECT_EQ(form.GridDetalle->model()->index(0, 2).data().toString(), u"01/01/2024");

    script.then([](QDialog& d) {
        child<QLineEdit>(d, "Ed_FechaDesde")->clear();
        return int(QDialog::Accepted);
    });
    form.SBModificar->click();
    EXPECT_EQ(env.ui().lastMessage().text, u"Fecha Desde Incorrecta");
    EXPECT_EQ(env.ui().lastMessage().title, u"Definición de Tramos para Calce Por Fechas");
    EXPECT_EQ(env.db().scalar(QStringLiteral("SELECT FECHA_DESDE FROM YQ_FIN_CALCE_FECHA_DET")).toString(),
              u"2024-01-01");

    script.then([](QDialog& d) {
        child<QLineEdit>(d, "EdItem")->setText(QStringLiteral("0"));
        return int(QDialog::Accepted);
    });
    form.SBModificar->click();
    EXPECT_EQ(env.ui().lastMessage().text, u"Orden Incorrecto");

    script.then([](QDialog& d) {
        child<QLineEdit>(d, "Ed_FechaDesde")->setText(QStringLiteral("15/03/2024"));
        return int(QDialog::Accepted);
    });
    form.SBModificar->click();
    EXPECT_EQ(env.db().scalar(QStringLiteral("SELECT FECHA_DESDE FROM YQ_FIN_CALCE_FECHA_DET")).toString(),
              u"2024-03-15");

    // A new bracket takes the proposed order whatever is typed into "Orden".
    script.then([](QDialog& d) {
        EXPECT_EQ(child<QLineEdit>(d, "EdItem")->text(), u"2");
        child<QLineEdit>(d, "EdItem")->setText(QStringLiteral("7"));
        child<QLineEdit>(d, "edCodTramo")->setText(QStringLiteral("T2"));
        child<QLineEdit>(d, "Ed_FechaDesde")->setText(QStringLiteral("01/07/2024"));
        return int(QDialog::Accepted);
    });
    form.SBInsertar->click();
    EXPECT_EQ(env.db().scalar(QStringLiteral("SELECT ORDEN FROM YQ_FIN_CALCE_FECHA_DET WHERE CODIGO_TRAMO = 'T2'"))
                  .toInt(),
              2);
}

TEST(BracketWindows, ADateBracketWhoseDateIsNoDateIsNotInserted) {
    test::TestEnv env;
    env.exec(QStringLiteral("INSERT INTO YQ_FIN_CALCE_FECHA VALUES ('F1', 'FECHAS')"));
    DialogScript script;
    TFrmDefTramosFechas form;
    const auto count = [&env] {
        return env.db().scalar(QStringLiteral("SELECT COUNT(*) FROM YQ_FIN_CALCE_FECHA_DET")).toInt();
    };
    for (const QString& typed : {QStringLiteral("31/02/2024"), QStringLiteral("15/0")}) {
        env.ui().clear();
        script.then([&](QDialog& d) {
            child<QLineEdit>(d, "edCodTramo")->setText(QStringLiteral("T1"));
            child<QLineEdit>(d, "Ed_FechaDesde")->setText(typed);
            const int answer = pressAceptar(d);
            EXPECT_NE(answer, QDialog::Accepted) << typed.toStdString();
            EXPECT_EQ(child<QLineEdit>(d, "edCodTramo")->text(), u"T1");  // kept for a correction
            return answer;
        });
        form.SBInsertar->click();
        EXPECT_EQ(count(), 0) << typed.toStdString();
        ASSERT_EQ(env.ui().messages().size(), 1) << typed.toStdString();
        EXPECT_EQ(env.ui().lastMessage().title, u"Definición de Tramos");
        EXPECT_TRUE(env.ui().lastMessage().text.startsWith(u"Fecha Desde: '")) << typed.toStdString();
    }

    // A real date passes, and so does none at all (the null date, as before).
    for (const QString& typed : {QStringLiteral("29/02/2024"), QString()}) {
        script.then([&](QDialog& d) {
            child<QLineEdit>(d, "edCodTramo")->setText(typed.isEmpty() ? QStringLiteral("T3") : QStringLiteral("T2"));
            child<QLineEdit>(d, "Ed_FechaDesde")->setText(typed);
            return pressAceptar(d);
        });
        form.SBInsertar->click();
    }
    EXPECT_EQ(env.db().scalar(QStringLiteral("SELECT FECHA_DESDE FROM YQ_FIN_CALCE_FECHA_DET WHERE CODIGO_TRAMO = 'T2'"))
                  .toString(),
              u"2024-02-29");
    EXPECT_EQ(env.db().scalar(QStringLiteral("SELECT FECHA_DESDE FROM YQ_FIN_CALCE_FECHA_DET WHERE CODIGO_TRAMO = 'T3'"))
                  .toString(),
              u"1899-12-30");
}

// A set of 14 brackets whose set row cannot be deleted: the failure is told and the whole delete
// undone, so the set keeps its 14 brackets and the window still shows it.
TEST(BracketWindows, AFailedSetDeleteIsToldAndUndoneWhole) {
    for (const bool dates : {false, true}) {
        SCOPED_TRACE(dates ? "date brackets" : "term brackets");
        test::TestEnv env;
        const QString setTable = dates ? u"YQ_FIN_CALCE_FECHA"_qs : u"YQ_FIN_COD_TRAMOS"_qs;
        const QString bracketTable = dates ? u"YQ_FIN_CALCE_FECHA_DET"_qs : u"YQ_FIN_DET_TRAMOS"_qs;
        env.exec(u"INSERT INTO %1 VALUES ('S14', 'CATORCE')"_qs.arg(setTable));
        for (int k = 1; k <= 14; ++k) {
            env.exec(dates ? u"INSERT INTO YQ_FIN_CALCE_FECHA_DET VALUES ('S14', 'T%1', %1, '2024-01-01')"_qs.arg(k)
                           : u"INSERT INTO YQ_FIN_DET_TRAMOS (Codigo_Tramifica, Item_Orden, Codigo_Tramo, Unidad_Medida,"
                             " Nro_De_Veces) VALUES ('S14', %1, 'T%1', 'MES', 1)"_qs.arg(k));
        }
        const test::TableSnapshot before(env, {setTable, bracketTable});
        test::inject(env, test::Fault::raise(setTable, 1, u"DELETE"_qs));
        std::unique_ptr<circular1512::BracketMaintainer> form;
        if (dates) {
            form = std::make_unique<TFrmDefTramosFechas>();
        } else {
            form = std::make_unique<TfrmDefTramos>();
        }
        env.ui().answerQuestion(true);
        form->BTN_Eliminar->click();
        EXPECT_EQ(test::databaseErrorBoxes(env), 1);
        EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
        EXPECT_EQ(test::TableSnapshot(env, {setTable, bracketTable}), before);
        EXPECT_EQ(form->currentSet(), u"S14");
        EXPECT_EQ(form->GridDetalle->model()->rowCount(), 14);
    }
}

// While another window's run holds the session, every write of both windows is refused with the
// guard's message before its dialog or question, whatever reaches it: a button, a grid's menu, a
// double click. Nothing is written (it would join the run's transaction).
TEST(BracketWindows, EveryWriteIsRefusedFirstWhileARunHoldsTheSession) {
    for (const bool dates : {false, true}) {
        SCOPED_TRACE(dates ? "date brackets" : "term brackets");
        test::TestEnv env;
        env.exec(dates ? u"INSERT INTO YQ_FIN_CALCE_FECHA VALUES ('S1', 'UNO');"
                         "INSERT INTO YQ_FIN_CALCE_FECHA_DET VALUES ('S1', 'T1', 1, '2024-01-01')"_qs
                       : u"INSERT INTO YQ_FIN_COD_TRAMOS VALUES ('S1', 'UNO');"
                         "INSERT INTO YQ_FIN_DET_TRAMOS (Codigo_Tramifica, Item_Orden, Codigo_Tramo, Unidad_Medida,"
                         " Nro_De_Veces) VALUES ('S1', 1, 'T1', 'MES', 1)"_qs);
        const QStringList tables = dates ? QStringList{u"YQ_FIN_CALCE_FECHA"_qs, u"YQ_FIN_CALCE_FECHA_DET"_qs}
                                         : QStringList{u"YQ_FIN_COD_TRAMOS"_qs, u"YQ_FIN_DET_TRAMOS"_qs};
        const test::TableSnapshot before(env, tables);
        DialogScript none;  // any dialog opened is a failure
        std::unique_ptr<circular1512::BracketMaintainer> form;
        if (dates) {
            form = std::make_unique<TFrmDefTramosFechas>();
        } else {
            form = std::make_unique<TfrmDefTramos>();
        }
        form->GridDetalle->setCurrentIndex(form->GridDetalle->model()->index(0, 0));
        QWidget load;
        load.setWindowTitle(u"Carga Flujos Pasivos"_qs);
        const session::RunningForm run(load);
        ASSERT_TRUE(run);

        const auto action = [](QTableView* grid, const char* name) {
            return [grid, name] { grid->findChild<QMenu*>()->findChild<QAction*>(QLatin1String(name))->trigger(); };
        };
        const struct {
            const char* way;
            std::function<void()> press;
        } ways[] = {
            {"set menu Insertar", action(form->GridTramos, "Insertar1")},
            {"set menu Modificar", action(form->GridTramos, "Modificar1")},
            {"set menu Eliminar", action(form->GridTramos, "Eliminar1")},
            {"bracket menu Insertar", action(form->GridDetalle, "Insertar1")},
            {"bracket menu Modificar", action(form->GridDetalle, "Modificar1")},
            {"bracket menu Eliminar", action(form->GridDetalle, "Eliminar1")},
            {"set double click", [&] { emit form->GridTramos->doubleClicked(form->GridTramos->currentIndex()); }},
            {"bracket double click",
             [&] { emit form->GridDetalle->doubleClicked(form->GridDetalle->currentIndex()); }},
            {"BTN_Eliminar", [&] { form->BTN_Eliminar->click(); }},
            {"SBEliminar", [&] { form->SBEliminar->click(); }},
        };
        for (const auto& w : ways) {
            SCOPED_TRACE(w.way);
            env.ui().clear();
            env.ui().answerQuestion(true);  // a question asked would be answered yes: the delete would go
            w.press();
            ASSERT_EQ(env.ui().messages().size(), 1);
            EXPECT_EQ(env.ui().lastMessage().text,
                      u"Hay un proceso en curso en «Carga Flujos Pasivos»: espere a que termine."_qs);
            EXPECT_EQ(env.ui().lastMessage().title, form->windowTitle());
            EXPECT_EQ(test::TableSnapshot(env, tables), before);
            EXPECT_EQ(form->currentSet(), u"S1");
            env.ui().clear();
        }
    }
}

}  // namespace

#include "circular1512/MenuEntries.h"
#include "session/shell/MenuCatalog.h"

namespace {

TEST(BracketMenuEntries, OpenTheirWindowsUnderTheRightsRule) {
    test::TestEnv env;
    circular1512::addMenuEntries();
    for (const auto& [name, form] : {std::pair{"XJV_SU_10_15", "frmDefTramos"}, std::pair{"XJV_SU_10_16", "FrmDefTramosFechas"}}) {
        const session::MenuEntry* entry = session::MenuCatalog::find(QLatin1String(name));
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(entry->path, QStringList{u"Mantención de Tablas"_qs});
        EXPECT_TRUE(entry->checkRights);
        EXPECT_EQ(entry->formName, QLatin1String(form));
        std::unique_ptr<QWidget> created(entry->create());
        EXPECT_EQ(created->objectName(), QLatin1String(form));
    }
    EXPECT_EQ(session::MenuCatalog::find(QStringLiteral("XJV_SU_10_15"))->caption, u"Definición de Tramos");
    EXPECT_EQ(session::MenuCatalog::find(QStringLiteral("XJV_SU_10_16"))->caption, u"Definición de Tramos Fechas");
    session::MenuCatalog::remove(QStringLiteral("XJV_SU_10_15"));
    session::MenuCatalog::remove(QStringLiteral("XJV_SU_10_16"));
}

}  // namespace
