// The "Excel" actions: workbook or HTML-as-Excel or separated text, the question on large results,
// the settings written back and the download audit of the first export of a run.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ExportFixture_test.h"
#include "caches/DM_FuncionesMemory.h"
#include "core/db/Query.h"
#include "reports/export/ConsultaGeneracionExcel.h"
#include "reports/export/ExportDataSet.h"
#include "reports/export/GeneratedFiles.h"
#include "reports/export/RPreview.h"
#include "session/DM_Variables_Menu.h"
#include "session/startup/RunId.h"

namespace {

using exports_test::ExportTest;

class ExcelActions : public ExportTest {
  protected:
    void SetUp() override {
        ExportTest::SetUp();
        QLocale::setDefault(QLocale::c());  // 1,234.5
        env.exec(
            "CREATE TABLE T_ACC (Codigo VARCHAR(10), Monto NUMERIC);"
            "INSERT INTO T_ACC VALUES ('A', 1.5);"
            "INSERT INTO T_ACC VALUES ('B', 0);"
            "INSERT INTO T_ACC VALUES ('C', 2);");
    }

    reports::ExportQuery rows(int count) {
        return reports::OpenExportQuery(
            QStringLiteral("SELECT Codigo, Monto FROM T_ACC ORDER BY Codigo LIMIT :n"),
            {{QStringLiteral(":n"), count}});
    }

    int count(const QString& table) {
        return env.db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
    }

    static core::MemTable Numbers(int count) {
        core::MemTable t;
        t.addField(QStringLiteral("N"), core::FieldType::Integer);
        for (int i = 1; i <= count; ++i) {
            t.append();
            t.setValue(QStringLiteral("N"), i);
            t.post();
        }
        return t;
    }

    QByteArray settings() { return readBytes(path(QStringLiteral("xjv.ini"))); }
};

TEST_F(ExcelActions, FirstExportOfTheRunIsAuditedAndCommitted) {
    // A transaction the caller has open (a run whose window lets an export through) takes the audit
    // rows and stays the caller's to end: the export never commits another's work.
    env.db().StartTransaction();
    reports::ExportQuery query = rows(3);
    RPreview().Genera_Excel_Qry(query, QStringLiteral("Renta Fija"));

    ASSERT_TRUE(env.db().InTransaction());
    env.db().Commit();
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Renta_Fija1020300.XLSX"))));
    EXPECT_TRUE(RPreview().bImprimeInvisible);
    core::Query log = env.db().query();
    log.exec(QStringLiteral(
        "SELECT Pid, Fecha_hora, Proceso, Usuario_XJV, Perfil_XJV, Tipo, Evento FROM YQ_SYS_LOG"));
    ASSERT_TRUE(log.next());
    EXPECT_EQ(log.asInt64(QStringLiteral("Pid")), session::RunId());
    EXPECT_EQ(log.asString(QStringLiteral("Fecha_hora")), QLatin1String(exports_test::kServerTime));
    EXPECT_EQ(log.asString(QStringLiteral("Proceso")), QStringLiteral("XJV - DESCARGAS DE DATOS"));
    EXPECT_EQ(log.asString(QStringLiteral("Usuario_XJV")), QStringLiteral("jperez"));
    EXPECT_EQ(log.asString(QStringLiteral("Perfil_XJV")), QStringLiteral("ADMIN"));
    EXPECT_EQ(log.asString(QStringLiteral("Tipo")), QStringLiteral("P"));
    EXPECT_EQ(log.asString(QStringLiteral("Evento")), QStringLiteral("Renta_Fija"));
    core::Query detail = env.db().query();
    detail.exec(QStringLiteral("SELECT Pid, Item, Campo, Valor FROM YQ_SYS_LOG_DET"));
    ASSERT_TRUE(detail.next());
    EXPECT_EQ(detail.asInt64(QStringLiteral("Pid")), session::RunId());
    EXPECT_EQ(detail.asInt(QStringLiteral("Item")), 1);
    EXPECT_EQ(detail.asString(QStringLiteral("Campo")), QStringLiteral("Renta_Fija"));
    EXPECT_EQ(detail.asString(QStringLiteral("Valor")), QStringLiteral("Registros Descargados: 3"));
    detail.finish();
    log.finish();

    // Later exports of the run, by any audited action, add no rows.
    core::MemTable table = Numbers(2);
    RPreview().Genera_Excel_Table(table, QStringLiteral("Otra"));
    reports::ExportQuery again = rows(1);
    RPreview().Genera_Excel_Qry_Con_Nombre(again, QStringLiteral("Tercera"), QStringLiteral("T"));
    EXPECT_EQ(count(QStringLiteral("YQ_SYS_LOG")), 1);
    EXPECT_EQ(count(QStringLiteral("YQ_SYS_LOG_DET")), 1);
    EXPECT_EQ(RPreview().snombre_descarga, QStringLiteral("Tercera"));
}

TEST_F(ExcelActions, WithoutTheWorkbookLargeResultsAskWhatToWrite) {
    DM_Global_Var().bExiste_Dll = false;  // the settings choose HTML
    const QByteArray initial = "[Excel]\r\nMaxRows=2\r\n";
    const QString html = path(QStringLiteral("Saldos--1020300.Html"));
    const QString text = path(QStringLiteral("saldos.txt"));
    struct Case {
        const char* name;
        int records;
        int choice;  // -1: the question is closed; -2: no question expected
        bool keepAsking;
        bool htmlWritten;
        bool textWritten;
        QByteArray settingsAfter;
    };
    const Case cases[] = {
        // MaxRows records are exported without a question; the defaults become explicit entries.
        {"at the limit", 2, -2, true, true, false, "[Excel]\r\nMaxRows=2\r\nConsulta=1\r\nSeparador=;\r\n"},
        // One more asks; unticking the box stores the answer.
        {"html chosen", 3, 0, false, true, false,
         "[Excel]\r\nMaxRows=2\r\nGeneraExcel=1\r\nConsulta=0\r\nSeparador=;\r\n"},
        {"text chosen", 3, 1, true, false, true, "[Excel]\r\nMaxRows=2\r\nConsulta=1\r\nSeparador=;\r\n"},
        // Closing the question ends the action: no file, settings untouched.
        {"closed", 3, -1, true, false, false, initial},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeSettings(initial);
        QFile::remove(html);
        QFile::remove(text);
        env.ui().clear();
        if (c.choice != -2) {
            env.ui().answerChoice(c.choice);
        }
        if (c.choice >= 0) {
            env.ui().answerQuestion(c.keepAsking);
        }
        if (c.textWritten) {
            env.ui().answerFileName(text);
        }
        reports::ExportQuery query = rows(c.records);
        RPreview().Genera_Excel_Qry(query, QStringLiteral("Saldos"));

        EXPECT_EQ(QFile::exists(html), c.htmlWritten);
        EXPECT_EQ(QFile::exists(text), c.textWritten);
        EXPECT_EQ(settings(), c.settingsAfter);
        if (c.choice != -2) {
            ASSERT_FALSE(env.ui().messages().isEmpty());
            EXPECT_EQ(env.ui().messages().first().title, QStringLiteral("Genera Excel"));
            EXPECT_TRUE(env.ui().messages().first().text.startsWith(
                QStringLiteral("El archivo a generar tiene mas de 2 registros.")));
        }
        if (c.htmlWritten) {
            EXPECT_EQ(opener.opened().last(), html);
            EXPECT_TRUE(readBytes(html).contains("colspan=\"2\" bgcolor=\"#D3D3D3\">Saldos\r\n"));
        }
        if (c.textWritten) {
            EXPECT_TRUE(readBytes(text).startsWith("Codigo;Monto;\r\nA;1.5;\r\n"));
        }
    }
}

TEST_F(ExcelActions, StandingTextAnswerGoesStraightToTheSaveDialogOrNowhere) {
    DM_Global_Var().bExiste_Dll = false;
    writeSettings("[Excel]\r\nConsulta=0\r\nGeneraExcel=0\r\n");
    reports::ExportQuery query = rows(1);
    env.ui().answerFileName(QString());  // cancelled
    RPreview().Genera_Excel_Qry(query, QStringLiteral("Saldos"));
    ASSERT_EQ(env.ui().messages().size(), 1);
    EXPECT_EQ(env.ui().messages().first().kind, core::UiMessageKind::SaveFileName);

    // These actions have no text choice: nothing is exported, even with the workbook present.
    DM_Global_Var().bExiste_Dll = true;
    RPreview().Genera_Excel_Qry_Sin_Ceros(query, QStringLiteral("Notas"));
    DM_Global_Var().bExiste_Dll = false;
    RPreview().Genera_Excel_Qry_Sin_Cabezera(query, QStringLiteral("Notas"));
    RPreview().Genera_Excel_Qry_Con_Nombre(query, QStringLiteral("Notas"), QStringLiteral("N"));
    EXPECT_EQ(files(QStringLiteral("*.*")), QStringList{QStringLiteral("xjv.ini")});
    EXPECT_EQ(env.ui().messages().size(), 1);
}

TEST_F(ExcelActions, ResultsOf65000RecordsTakeTheHtmlPath) {
    writeSettings("[Excel]\r\nConsulta=0\r\nGeneraExcel=1\r\n");
    core::MemTable below = Numbers(64999);
    RPreview().Genera_Excel_Table(below, QStringLiteral("Grande"));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Grande1020300.XLSX"))));

    core::MemTable at = Numbers(65000);
    RPreview().Genera_Excel_Table(at, QStringLiteral("Grande"));
    // "Libro", the run id, then 10 20 30 of the server's time.
    const QString html =
        path(QStringLiteral("Libro") + QString::number(session::RunId()) + QStringLiteral("102030.Html"));
    ASSERT_TRUE(QFile::exists(html));
    EXPECT_EQ(opener.opened().last(), html);
    EXPECT_TRUE(readBytes(html).contains("<TD class=xl24>65,000.00000000\r\n</TD >\r\n</tr>\r\n</TABLE>"));
}

TEST_F(ExcelActions, NamedActionReplacesTheBlanksOfTheWholePath) {
    DM_Global_Var().bExiste_Dll = false;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("con blancos")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("con_blancos")));
    DM_Variables_Menu().sDirExcel = path(QStringLiteral("con blancos")) + QLatin1Char('/');
    reports::ExportQuery query = rows(3);
    RPreview().Genera_Excel_Qry_Con_Nombre(query, QStringLiteral("Límites"), QStringLiteral(" Limites 1 "));
    const QString html = path(QStringLiteral("con_blancos/Limites_1102030.Html"));
    EXPECT_TRUE(QFile::exists(html));
    EXPECT_EQ(opener.opened(), QStringList{html});
}

// The session's output folder, not the temporary one, receives the named sheets.
TEST_F(ExcelActions, NamedSheetsGoToTheSessionsOutputFolder) {
    DM_Global_Var().bExiste_Dll = false;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("salida")));
    DM_Variables_Menu().sDirExcel = path(QStringLiteral("salida")) + QLatin1Char('/');
    reports::ExportQuery query = rows(3);
    RPreview().Genera_Excel_Qry_Con_Nombre(query, QStringLiteral("Límites"), QStringLiteral("Limites"));
    ASSERT_EQ(opener.opened().size(), 1);
    EXPECT_EQ(QFileInfo(opener.opened().first()).absolutePath(), QFileInfo(path(QStringLiteral("salida"))).absoluteFilePath());
    EXPECT_TRUE(QFile::exists(opener.opened().first()));
}

// With no program for the file the user learns where it is, and may open its folder.
TEST_F(ExcelActions, WithoutAProgramTheUserIsToldWhereTheFileIs) {
    const QString file = path(QStringLiteral("Libro1.Html"));
    for (int answer : {0, 1}) {
        env.ui().answerChoice(answer);
        QStringList folders;
        reports::ShowWhereTheFileIs(file, [&folders](const QString& folder) { folders << folder; });
        EXPECT_TRUE(env.ui().lastMessage().text.endsWith(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath())))
            << env.ui().lastMessage().text.toStdString();
        EXPECT_EQ(folders, answer == 0 ? QStringList{QFileInfo(file).absolutePath()} : QStringList{});
    }
}

TEST_F(ExcelActions, HeadlessActionWritesLabelsFirstAndResetsItsSwitch) {
    reports::ExportQuery query = rows(3);
    RPreview().Genera_Excel_Qry_Sin_Cabezera(query, QStringLiteral("Seguros"));
    EXPECT_FALSE(RPreview().bSincabezara);
    const QString file = path(QStringLiteral("Seguros1020300.XLSX"));
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(count(QStringLiteral("YQ_SYS_LOG")), 0);  // not audited
}

TEST_F(ExcelActions, TooLongOutputFolderIsRefused) {
    DM_Global_Var().bExiste_Dll = false;
    QString deep = dir.path();
    while (deep.size() + 20 <= 220) {
        deep += QStringLiteral("/carpeta_temporal_larga");
    }
    ASSERT_TRUE(QDir().mkpath(deep));
    DM_Variables_Menu().sDirExcel = deep + QLatin1Char('/');
    reports::ExportQuery query = rows(1);
    RPreview().Genera_Excel_Qry(query, QStringLiteral("Saldos"));
    EXPECT_EQ(env.ui().lastMessage().title, QStringLiteral("Excel"));
    EXPECT_EQ(env.ui().lastMessage().text,
              QStringLiteral("Path del Temp excede maximo de caracteres permitidos"));
    EXPECT_TRUE(QDir(deep).entryList(QDir::Files).isEmpty());
}

TEST_F(ExcelActions, QuestionDialogShowsItsTextAndHidesTheBoxForExcelCompanies) {
    TfrmConsultaGeneraExcel dialog(500);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Genera Excel"));
    EXPECT_EQ(
        dialog.memo()->toPlainText(),
        QStringLiteral("El archivo a generar tiene mas de 500 registros.\n\nEl proceso de traspaso a Excel "
                       "podria tomar mucho tiempo\npor lo cual es recomendable generar un archivo de texto\n"
                       "que puede ser importado posteriormente a Excel.\n\n¿Desea de todas formas realizar "
                       "el traspaso directo?"));
    EXPECT_TRUE(dialog.checkBox()->isVisible());
    EXPECT_TRUE(dialog.textButton()->isDefault());
    dialog.directButton()->click();
    EXPECT_EQ(dialog.result(), TfrmConsultaGeneraExcel::Directo);
    // Esc answers with the text button: it is the cancel button, not the close box.
    TfrmConsultaGeneraExcel escaped(500);
    escaped.show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&escaped, &escape);
    EXPECT_EQ(escaped.result(), TfrmConsultaGeneraExcel::Texto);

    // A company with the implication "EXCEL" is always asked: no box, and it stays ticked.
    env.exec("INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('CIA', 'EXCEL');");
    DM_FuncionesMemory().clearAll();  // the implications were cached by the first dialog
    TfrmConsultaGeneraExcel excel(500);
    excel.show();
    EXPECT_FALSE(excel.checkBox()->isVisible());
    EXPECT_TRUE(excel.siempreConsultar());
    env.ui().answerChoice(1);
    bool consulta = false;
    bool salir = true;
    EXPECT_FALSE(ConsultaGeneracionExcel::Consulta_Genera_Excel(500, consulta, salir));
    EXPECT_TRUE(consulta);
    EXPECT_FALSE(salir);
}

}  // namespace
