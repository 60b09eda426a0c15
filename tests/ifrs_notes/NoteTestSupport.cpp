#include "NoteTestSupport.h"

#include <QDialog>

#include <gtest/gtest.h>

#include "core/AnsiTextFile.h"
#include "core/db/Query.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dmBaseDatos.h"
#include "support/DemoSession.h"

using namespace Qt::Literals::StringLiterals;

namespace test {

double noteCellValue(const QString& cell) {
    // Four decimals whatever the separators: the digits are the value times 10000.
    QString digits;
    for (QChar c : cell) {
        if (c.isDigit() || c == u'-')
            digits += c;
    }
    return digits.toDouble() / 10000.0;
}

std::vector<QStringList> readNoteRows(const QString& path) {
    QStringList all;
    EXPECT_TRUE(core::readAnsiLines(path, all)) << path.toStdString();
    std::vector<QStringList> rows;
    for (const QString& line : all) {
        if (line == u"<tr>"_s)
            rows.emplace_back();
        else if (!rows.empty() && (line.startsWith(u"<TH"_s) || line.startsWith(u"<TD"_s)))
            rows.back() << line.mid(line.indexOf(u'>') + 1);
    }
    return rows;
}

void startNoteSession(const QStringList& portfolios) {
    startDemoUserSession();
    DM_Variables_Menu().sperfil_usuario = u"INVERSIONES"_s;
    DM_Variables_Menu().sDesplegar = u"SI"_s;
    DM_Variables_Menu().sExtencion = u"XLS"_s;
    QList<session::CompanyPortfolio> pairs;
    for (const QString& portfolio : portfolios)
        pairs.append({u"CORDILLERA"_s, portfolio});
    session::storeRunPairs(pairs);
}

ifrs_notes::NoteRunOutcome runNote(ifrs_notes::TNoteForm& window, QString* reportTitle) {
    session::DialogScript script;
    script.then([reportTitle](QDialog& d) {
        if (reportTitle)
            *reportTitle = d.windowTitle();
    });
    return window.BTN_ExcelClick();
}

QStringList errorRows(const ifrs_notes::TNoteForm& window) {
    QStringList rows;
    for (int row : window.T_Paradox.rows())
        rows << window.T_Paradox.at(row, u"Modulo"_s).asString() + u" | "_s +
                    window.T_Paradox.at(row, u"Error"_s).asString();
    rows.sort();
    return rows;
}

NoteBook readNoteBook(const QString& path) {
    NoteBook book;
    EXPECT_TRUE(core::readAnsiLines(path, book.all)) << path.toStdString();
    QString current;
    for (const QString& line : book.all) {
        if (line.startsWith(u"<TH width=\"100%\" style=\"text-align:justify\""_s)) {
            current = line.mid(line.indexOf(u'>') + 1);
            book.order << current;
            book.lines[current] = {};
        } else if (line.startsWith(u"<TD class=xl24"_s) && !current.isEmpty()) {
            book.lines[current].values.push_back(noteCellValue(line.mid(line.lastIndexOf(u'>') + 1)));
            book.lines[current].subtotal.push_back(line.contains(u"bgcolor"_s));
        }
    }
    return book;
}

int countOf(const QString& sql) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.exec(sql);
    return q.next() ? q.asInt(0) : -1;
}

double amountOf(const QString& sql) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.exec(sql);
    return q.next() ? q.asDouble(0) : -1;
}

}  // namespace test
