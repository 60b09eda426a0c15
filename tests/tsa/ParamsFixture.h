#pragma once
// The matrix maintainers on the demo database, for the demo user in the TSA branch, with helpers
// that type into the grid as a user would, pick a stored version in the search window and read the
// tables back.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTableView>

#include "core/db/MemTable.h"
#include "core/db/Query.h"
#include "reports/export/GeneratedFiles.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/register/RegisterChecks.h"
#include "support/Dates.h"
#include "support/LocaleGuard.h"
#include "support/DemoSession.h"
#include "support/FormDriver.h"
#include "support/TableRows.h"
#include "support/TemporaryFolder.h"
#include "support/TestEnv.h"
#include "tsa/params/MatrixRowsModel.h"
#include "tsa/params/TFrmMatrizVersion.h"

// Failed comparisons of texts show the texts.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace test {

// The first column of a statement's rows, trimmed.
inline QStringList rowsOf(TestEnv& env, const QString& sql) {
    core::Query q = env.db().query();
    q.exec(sql);
    QStringList out;
    while (q.next()) out << q.asString(0).trimmed();
    return out;
}

class MatrixMaintainerTest : public ::testing::Test {
  protected:
    MatrixMaintainerTest() {
        startDemoUserSession();
        DM_Variables_Menu().sperfil_usuario = QStringLiteral("INVERSIONES");
        DM_Variables_Menu().sLlamado_Desde = QStringLiteral("NCG188");
    }

    // The rows of a statement, columns joined by '|' and rows by ',' (NULL as "null").
    QString rows(const QString& sql) { return tableRows(env, sql); }

    // Types the texts of one new row at the end of the grid; false when a cell refused its text.
    static bool typeRow(tsa::params::TFrmMatrizVersion& w, const QStringList& cells) {
        tsa::params::MatrixRowsModel* m = w.rowsModel();
        const int row = m->appendRow();
        bool all = true;
        for (int c = 0; c < cells.size(); ++c) all = m->setData(m->index(row, c), cells[c]) && all;
        return all;
    }
    static bool typeCell(tsa::params::TFrmMatrizVersion& w, int row, int column, const QString& text) {
        return w.rowsModel()->setData(w.rowsModel()->index(row, column), text);
    }
    static QString cell(tsa::params::TFrmMatrizVersion& w, int row, int column) {
        return w.rowsModel()->index(row, column).data(Qt::EditRole).toString();
    }

    // The search window takes the row of the given position (newest first unless the table says).
    void pickVersion(int row) {
        dialogs.then([row](QDialog& d) {
            auto& search = static_cast<TFrmBusqueda&>(d);
            search.setCurrentVisibleRow(row);
            search.accept();
        });
    }

    LocaleGuard locale{QLocale(QLocale::Spanish, QLocale::Chile)};
    TestEnv env{TestEnv::WithDemoData};
    session::DialogScript dialogs;
};

// A maintainer with a file load: the files written to a temporary folder that is also the session's
// output folder, and nothing opened on the desktop.
class MatrixLoadTest : public MatrixMaintainerTest {
  protected:
    MatrixLoadTest() : folder(temp.path()) {}
    QString file(const QByteArray& content) {
        const QString path = temp.filePath(QStringLiteral("carga.csv"));
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(content);
        return path;
    }
    // The texts of a load's error list, joined by '|'.
    static QString errors(const core::MemTable& list) {
        QStringList out;
        for (int r : list.rows()) out << list.at(r, QStringLiteral("Error")).asString();
        return out.join(u'|');
    }

    QTemporaryDir temp;
    test::TemporaryFolder folder;
    reports::ScopedFileOpener opener;
};

}  // namespace test
