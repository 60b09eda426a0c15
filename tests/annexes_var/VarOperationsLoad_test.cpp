// The load of the supervisor's VaR operation files: the operation lines under their header, the
// fields that stop the load and those that take 0, several files with a stop in the second, a
// database failure, the expected end time, and the window.

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "annexes_var/operations/TfrmCargaOperacionesVaR.h"
#include "annexes_var/operations/VarOperationsLoad.h"
#include "core/Progress.h"
#include "core/ScriptedUi.h"
#include "core/Settings.h"
#include "core/db/Query.h"
#include "session/DM_Variables_Menu.h"
#include "support/FaultInjection.h"
#include "support/LeavingMidRun.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using annexes_var::VarLoadOutcome;

namespace {

QString padded(const QString& text, int width) {
    return text.leftJustified(width, u' ', true);
}

// An operation line of 280 characters, field by field as the supervisor's record lists them.
QString operationLine(const QString& folio = u"001234"_s) {
    const QString line = u"2"_s + padded(u"VIDA01"_s, 10) + u"CPS"_s + folio + u"01"_s + u"00000000"_s +
                         u"000000"_s + u"00"_s + u"20240615"_s + u"097030000"_s + u"7"_s +
                         padded(u"BEST-D"_s, 30) + padded(u"D"_s, 30) + padded(u"BB"_s, 10) + u"S"_s +
                         u"000000000125000"_s      // 12.5: eleven integer digits, four decimals
                         + u"0041500"_s            // 4.15
                         + u"00000001000123456"_s  // 1000.123456
                         + u"20210901"_s + u"20310901"_s + u"I"_s + u"0045000"_s + padded(u"TIR"_s, 10) +
                         padded(u"CLP"_s, 15) + u"20220301"_s + u"00000000000000000"_s + u"00000000"_s +
                         u"0000000"_s + padded(QString(), 10) + padded(QString(), 15);
    return line;
}

QString headerLine(const QString& rut, const QString& dv, const QString& periodo) {
    return u"1"_s + rut + dv + padded(u"Compañía de Seguros"_s, 60) + periodo;
}

// Puts 'text' at the 1-based position of the line.
QString with(QString line, int pos, const QString& text) {
    return line.replace(pos - 1, text.size(), text);
}

// Stops the load once it has read a given line of a given file.
class StopAtLine : public core::NullProgress {
  public:
    StopAtLine(int archivo, int linea) : archivo_(archivo), linea_(linea) {}
    void start(const QString& text, int total) override {
        NullProgress::start(text, total);
        ++archivos_;
    }
    bool cancelled() const override { return archivos_ == archivo_ && record() >= linea_; }

  private:
    int archivo_, linea_, archivos_ = 0;
};

class VarOperationsLoad : public ::testing::Test {
  protected:
    QString file(const QString& name, const QStringList& lines) {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(lines.join(u"\r\n"_s).toLatin1() + "\r\n");
        return path;
    }
    QString value(const QString& sql) {
        core::Query q(env.db());
        q.exec(sql);
        return q.next() ? q.asString(0) : QString();
    }
    int rows() { return value(u"SELECT COUNT(*) FROM VAR_DET_OPE"_s).toInt(); }
    test::TestEnv env;
    QTemporaryDir dir;
    core::NullProgress progress;
};

}  // namespace

TEST_F(VarOperationsLoad, StoresEachOperationLineWithTheHeaderAboveIt) {
    const QString path =
        file(u"ops.txt"_s, {operationLine(u"000001"_s), headerLine(u"096123456"_s, u"K"_s, u"202406"_s),
                            operationLine(u"000002"_s), u"3 a line of another kind"_s, QString(),
                            headerLine(u"076000111"_s, u"1"_s, u"202407"_s), operationLine(u"000003"_s)});
    const VarLoadOutcome out = annexes_var::loadVarOperations({path}, progress);
    ASSERT_EQ(out.fin, VarLoadOutcome::Fin::Terminado) << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(out.filas, 3);
    EXPECT_EQ(progress.recordTotal(), 7);  // every line counts for the progress
    // Before any header: period and tax id 0, no check digit.
    EXPECT_EQ(value(u"SELECT GROUP_CONCAT(Folio_Operacion || ':' || Periodo || '/' || Rut_Cia || '-' ||"
                    u" DV_Rut_Cia, ' ') FROM (SELECT * FROM VAR_DET_OPE ORDER BY Folio_Operacion)"_s),
              u"1:0/0- 2:202406/96123456-K 3:202407/76000111-1"_s);
    // One row whole, in the table's column order.
    EXPECT_EQ(value(u"SELECT Cartera || '|' || Codigo_Operacion || '|' || Item_Operacion || '|' ||"
                    u" Fecha_Anulacion || '|' || Folio_Operacion_Rel || '|' || Item_Operacion_Rel || '|' ||"
                    u" Fecha_Operacion || '|' || Nro_Rut_Emisor || '|' || DV_Rut_Emisor || '|' || Nemotecnico"
                    u" || '|' || Serie || '|' || Tipo_Instrumento || '|' || Con_descriptor || '|' ||"
                    u" Valor_Nominal || '|' || Tir_Compra || '|' || Valor_Unitario || '|' || Fecha_Emision ||"
                    u" '|' || Fecha_Vencimiento || '|' || Tipo_Nominales || '|' || Tasa_Emision || '|' ||"
                    u" Tasa_Base || '|' || Unidad_Monetaria || '|' || Fecha_Primer_dividendo || '|' ||"
                    u" Valor_Pactado || '|' || Fecha_Venc_Pacto || '|' || Tasa_Pacto || '|' ||"
                    u" Tasa_Base_Pacto || '|' || Unidad_Monetaria_Pacto || '|' || Tipo_Archivo"
                    u" FROM VAR_DET_OPE WHERE Folio_Operacion = 2"_s),
              u"VIDA01|CPS|1|0|0|0|20240615|97030000|7|BEST-D|D|BB|S|12.5|4.15|1000.123456|20210901|20310901"
              u"|I|4.5|TIR|CLP|20220301|0|0|0|||PI"_s);
}

TEST_F(VarOperationsLoad, AnUnreadableFieldStopsTheLoadAtItsLineOrTakesZero) {
    struct Case {
        const char* caso;
        int pos;
        const char* texto;
        const char* campo;  // the field that stops the load; empty: the line loads
        const char* columna;
        const char* guardado;
    };
    const Case cases[] = {
        {"relation folio of blanks", 31, "      ", "", "Folio_Operacion_Rel", "0"},
        {"operation date of blanks", 39, "        ", "", "Fecha_Operacion", "0"},
        {"agreed value of letters", 224, "ABCDEFGHIJKLMNOPQ", "", "Valor_Pactado", "0"},
        {"purchase rate of blanks", 143, "       ", "Tir_Compra", "", ""},
        {"folio with a letter", 15, "12A456", "Folio_Operacion", "", ""},
        {"annulment date of blanks", 23, "        ", "Fecha_Anulacion", "", ""},
        {"issue rate of letters", 184, "ABC1234", "Tasa_Emision", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caso);
        env.exec(u"DELETE FROM VAR_DET_OPE"_s);
        env.ui().clear();
        const QString bad = with(operationLine(u"000002"_s), c.pos, QString::fromLatin1(c.texto));
        const QString first = file(u"a.txt"_s, {headerLine(u"096123456"_s, u"K"_s, u"202406"_s),
                                                operationLine(u"000001"_s), bad, operationLine(u"000003"_s)});
        const QString second = file(u"b.txt"_s, {operationLine(u"000004"_s)});
        const VarLoadOutcome out = annexes_var::loadVarOperations({first, second}, progress);
        if (*c.campo == '\0') {
            ASSERT_EQ(out.fin, VarLoadOutcome::Fin::Terminado) << env.ui().lastMessage().text.toStdString();
            EXPECT_EQ(rows(), 4);
            EXPECT_EQ(value(u"SELECT "_s + QLatin1String(c.columna) +
                            u" FROM VAR_DET_OPE WHERE Folio_Operacion = 2"_s),
                      QLatin1String(c.guardado));
            continue;
        }
        EXPECT_EQ(out.fin, VarLoadOutcome::Fin::Rechazado);
        // The line before stays; the bad one, those after it and the next file are not stored.
        EXPECT_EQ(value(u"SELECT GROUP_CONCAT(Folio_Operacion) FROM VAR_DET_OPE"_s), u"1"_s);
        EXPECT_EQ(out.archivos, 0);
        EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Error);
        EXPECT_TRUE(env.ui().lastMessage().text.startsWith(u"Archivo "_s + first + u", línea 3: "_s +
                                                           QLatin1String(c.campo)))
            << env.ui().lastMessage().text.toStdString();
    }
    // A header whose period is no number stops the load before the lines under it.
    env.exec(u"DELETE FROM VAR_DET_OPE"_s);
    const QString cabecera =
        file(u"c.txt"_s, {operationLine(), headerLine(u"096123456"_s, u"K"_s, u"20AB06"_s), operationLine()});
    EXPECT_EQ(annexes_var::loadVarOperations({cabecera}, progress).fin, VarLoadOutcome::Fin::Rechazado);
    EXPECT_TRUE(env.ui().lastMessage().text.contains(u"línea 2: Periodo"_s));
    EXPECT_EQ(rows(), 1);
}

TEST_F(VarOperationsLoad, FilesLoadInTurnAndAStopKeepsWhatWasRead) {
    const QStringList archivos = {file(u"1.txt"_s, {operationLine(u"000001"_s), operationLine(u"000002"_s)}),
                                  file(u"2.txt"_s, {operationLine(u"000011"_s), operationLine(u"000012"_s),
                                                    operationLine(u"000013"_s)}),
                                  file(u"3.txt"_s, {operationLine(u"000021"_s)})};
    QStringList vistos;
    const auto visto = [&](const QString& path, int n, int total) {
        vistos << QStringLiteral("%1 %2 de %3").arg(path.section(u'/', -1)).arg(n).arg(total);
    };
    const VarLoadOutcome todo = annexes_var::loadVarOperations(archivos, progress, visto);
    EXPECT_EQ(todo.fin, VarLoadOutcome::Fin::Terminado);
    EXPECT_EQ(todo.archivos, 3);
    EXPECT_EQ(vistos, QStringList({u"1.txt 1 de 3"_s, u"2.txt 2 de 3"_s, u"3.txt 3 de 3"_s}));
    EXPECT_EQ(rows(), 6);

    // Stopped after the second line of the second file.
    env.exec(u"DELETE FROM VAR_DET_OPE"_s);
    StopAtLine alto(2, 2);
    const VarLoadOutcome out = annexes_var::loadVarOperations(archivos, alto);
    EXPECT_EQ(out.fin, VarLoadOutcome::Fin::Abortado);
    EXPECT_EQ(out.archivos, 1);
    EXPECT_EQ(value(u"SELECT GROUP_CONCAT(Folio_Operacion) FROM (SELECT Folio_Operacion FROM VAR_DET_OPE"
                    u" ORDER BY 1)"_s),
              u"1,2,11,12"_s);
}

TEST_F(VarOperationsLoad, ADatabaseErrorEndsTheLoadKeepingTheLinesBefore) {
    const QString path = file(
        u"ops.txt"_s, {operationLine(u"000001"_s), operationLine(u"000002"_s), operationLine(u"000003"_s)});
    test::inject(env, test::Fault::raise(u"VAR_DET_OPE"_s, 2));
    const VarLoadOutcome out = annexes_var::loadVarOperations({path}, progress);
    EXPECT_EQ(out.fin, VarLoadOutcome::Fin::Fallido);
    EXPECT_EQ(out.filas, 1);
    EXPECT_EQ(value(u"SELECT GROUP_CONCAT(Folio_Operacion) FROM VAR_DET_OPE"_s), u"1"_s);
    EXPECT_EQ(env.ui().lastMessage().title, u"Error SQL"_s);
}

TEST(VarOperationsEnd, TheEndIsTheStartPlusTheWholeFilesTime) {
    // A quarter of the lines in one minute: the file takes four minutes from its start.
    EXPECT_EQ(annexes_var::estimatedEnd(QTime(10, 0), QTime(10, 1), 25, 100), QTime(10, 4));
    EXPECT_EQ(annexes_var::estimatedEnd(QTime(10, 0), QTime(10, 0, 30), 50, 50), QTime(10, 0, 30));
}

TEST_F(VarOperationsLoad, TheWindowKeepsItsFolderAndLoadsTheChosenFiles) {
    DM_Variables_Menu().sArchivo_Ini = dir.filePath(u"xjv.ini"_s);
    core::IniSettings(DM_Variables_Menu().sArchivo_Ini)
        .writeString(u"Traspasos"_s, u"DirInput"_s, u"/datos/var"_s);
    annexes_var::TfrmCargaOperacionesVaR form;
    EXPECT_EQ(form.windowTitle(), u"Carga de Operaciones "_s);
    EXPECT_TRUE(form.BTN_Abortar->isHidden());

    // Cancelled before any choice: nothing chosen, nothing loaded, the folder kept.
    env.ui().answerFileNames({});
    form.Btn_Buscar->click();
    EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::OpenFileNames);
    EXPECT_EQ(env.ui().lastMessage().title, u"Archivos"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"/datos/var"_s);
    EXPECT_EQ(form.FilenameEdit1->text(), QString());
    form.Btn_CargarClick();
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Warning);
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe ingresar Archivo de Lectura"_s);
    EXPECT_EQ(core::IniSettings(DM_Variables_Menu().sArchivo_Ini).readString(u"Traspasos"_s, u"DirInput"_s),
              u"/datos/var"_s);

    const QString uno = file(u"uno.txt"_s, {operationLine(u"000001"_s)});
    const QString dos = file(u"dos.txt"_s, {operationLine(u"000002"_s), operationLine(u"000003"_s)});
    env.ui().answerFileNames({uno, dos});
    form.Btn_Buscar->click();
    const QString elegidos = form.FilenameEdit1->text();
    EXPECT_TRUE(elegidos.contains(u"uno.txt"_s) && elegidos.contains(u"dos.txt"_s)) << elegidos.toStdString();
    // A later cancelled dialog starts in the chosen files' folder and keeps the choice.
    env.ui().answerFileNames({});
    form.Btn_Buscar->click();
    EXPECT_EQ(env.ui().lastMessage().text, dir.path());
    EXPECT_EQ(form.FilenameEdit1->text(), elegidos);

    form.Btn_CargarClick();
    EXPECT_EQ(rows(), 3);
    EXPECT_EQ(form.Label_Archivos->text(), u"Archivo 2 de 2"_s);
    EXPECT_TRUE(form.Label3->text().endsWith(u"dos.txt"_s));
    EXPECT_EQ(core::IniSettings(DM_Variables_Menu().sArchivo_Ini).readString(u"Traspasos"_s, u"DirInput"_s),
              dir.path());
    // Ready for the next load.
    EXPECT_TRUE(form.Btn_Cargar->isEnabled());
    EXPECT_FALSE(form.Procesando);
}

// While the load lets the window's events through, "..." chooses no other files under it (the
// load reads the chosen list), "&Cargar" starts no second load, and neither Esc nor a close takes
// the window away; once the load ended the window closes as before.
TEST_F(VarOperationsLoad, TheWindowKeepsItsFilesAndStaysWhileItLoads) {
    QStringList lineas;
    for (int n = 1; n <= 300; ++n)
        lineas << operationLine(QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')));
    const QString elegido = file(u"elegido.txt"_s, lineas);
    const QString otro = file(u"otro.txt"_s, {operationLine(u"999999"_s)});
    annexes_var::TfrmCargaOperacionesVaR form;
    form.show();
    env.ui().answerFileNames({elegido});
    form.Btn_Buscar->click();
    const QString mostrado = form.FilenameEdit1->text();
    env.ui().clear();

    env.ui().answerFileNames({otro});
    const bool enLaCarga = test::leaveMidRun(form, [&] { form.Btn_Cargar->click(); }, [&] {
        form.Btn_Buscar->click();
        form.Btn_CargarClick();
        test::pressEscape(form);
        form.close();
    });
    ASSERT_TRUE(enLaCarga);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(env.ui().hasPendingAnswers());  // no file dialog opened under the load
    env.ui().clear();
    EXPECT_EQ(form.FilenameEdit1->text(), mostrado);
    EXPECT_EQ(rows(), 300);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM VAR_DET_OPE WHERE Folio_Operacion = 999999"_s), u"0"_s);
    EXPECT_FALSE(form.Procesando);
    EXPECT_TRUE(form.Btn_Cargar->isEnabled());

    test::pressEscape(form);
    EXPECT_FALSE(form.isVisible());
}
