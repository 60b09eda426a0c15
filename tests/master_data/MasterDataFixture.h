#pragma once
// The master-data windows on the demo database, for the demo user, with helpers that read the
// tables back and make the database refuse a statement half way.

#include <gtest/gtest.h>

#include <QString>

#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "support/FormDriver.h"
#include "support/DemoSession.h"
#include "support/TableRows.h"
#include "support/TestEnv.h"

namespace test {

class MasterDataTest : public ::testing::Test {
  protected:
    MasterDataTest() {
        startDemoUserSession();
        DM_Variables_Menu().sperfil_usuario = QStringLiteral("INVERSIONES");
    }

    int count(const QString& table, const QString& where = QStringLiteral("1 = 1")) {
        core::Query q = env.db().query();
        q.exec(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where));
        return q.next() ? q.asInt(0) : -1;
    }

    // The rows of a statement, columns joined by '|' and rows by ',' (NULL as "null").
    QString rows(const QString& sql) { return tableRows(env, sql); }

    // A trigger that aborts the insert into the table (a trigger body holds ';', which exec splits on).
    void refuseInsertsInto(const QString& table) {
        core::Query q = env.db().query();
        q.exec(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                   .arg(table));
    }

    TestEnv env{TestEnv::WithDemoData};
    session::DialogScript dialogs;
};

}  // namespace test
