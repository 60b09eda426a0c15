#pragma once
// What the tests of the circular's windows check alike: an entry of the menu opens its form and the
// demo profile holds its rights; a search window is answered by the row a user would pick; a
// database failure half way leaves the tables as they were and says no success; a table's rows
// read back as text.

#include <gtest/gtest.h>

#include <QScopeGuard>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>

#include "circular1835/MenuEntries.h"
#include "core/db/Query.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/shell/MenuCatalog.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"

namespace test {

inline void expectMenuEntriesOpen(TestEnv& env, std::initializer_list<const char*> names) {
    QStringList before;
    for (const session::MenuEntry& e : session::MenuCatalog::entries()) before << e.name;
    circular1835::addMenuEntries();
    // The catalogue outlives the test: what it added goes.
    const auto cleanup = qScopeGuard([&before] {
        for (const session::MenuEntry& e : QList<session::MenuEntry>(session::MenuCatalog::entries()))
            if (!before.contains(e.name)) session::MenuCatalog::remove(e.name);
    });
    for (const char* name : names) {
        const session::MenuEntry* entry = session::MenuCatalog::find(QString::fromLatin1(name));
        ASSERT_NE(entry, nullptr) << name;
        std::unique_ptr<QWidget> w(entry->create());
        EXPECT_EQ(w->objectName(), entry->formName) << name;
        EXPECT_TRUE(env.db().scalar(QStringLiteral("SELECT 1 FROM YQ_SYS_PERFIL_OPC WHERE cod_perfil = 'INVERSIONES'"
                                                   " AND nombre_programa = :p"),
                                    {{QStringLiteral(":p"), QString::fromLatin1(name)}})
                        .isValid())
            << name;
    }
}

// Picks the first row of the search window whose leading columns read texts; cancels when none does.
inline session::DialogDriver pickSearchRow(const QStringList& texts, QStringList* shown = nullptr) {
    return [texts, shown](QDialog& d) {
        auto& pick = static_cast<TFrmBusqueda&>(d);
        bool found = false;
        for (int r = 0; r < pick.visibleRowCount(); ++r) {
            bool same = true;
            QStringList row;
            for (int c = 0; c < texts.size(); ++c) {
                row << pick.visibleText(r, c);
                same = same && pick.visibleText(r, c) == texts[c];
            }
            if (shown) *shown << row.join(u' ');
            if (same && !found) {
                pick.setCurrentVisibleRow(r);
                found = true;
            }
        }
        if (!found) {
            pick.reject();
        } else {
            pick.accept();
        }
    };
}

// Injects the fault, runs the action and expects the tables as before, none of the success texts
// said and the database error shown.
inline void expectUnchangedAfterFault(TestEnv& env, const Fault& fault, const QStringList& tables,
                                      const std::function<void()>& act, const QStringList& successTexts) {
    SCOPED_TRACE(fault.name().toStdString());
    const TableSnapshot before(env, tables);
    inject(env, fault);
    env.ui().clear();
    act();
    EXPECT_EQ(TableSnapshot(env, tables), before);
    for (const QString& text : successTexts) EXPECT_FALSE(env.ui().contains(text)) << text.toStdString();
    EXPECT_GE(databaseErrorBoxes(env), 1);
}

// The statement's rows, their columns trimmed and joined by '|', the rows by line ends.
inline std::string rowsOf(TestEnv& env, const QString& sql, const core::Params& params = {}) {
    core::Query q = env.db().query();
    q.prepare(sql);
    q.bindAll(params);
    q.exec();
    QStringList rows;
    while (q.next()) {
        QStringList values;
        for (int c = 0; c < q.columnNames().size(); ++c) values << q.asString(c).trimmed();
        rows << values.join(u'|');
    }
    return rows.join(u'\n').toStdString();
}

}  // namespace test
