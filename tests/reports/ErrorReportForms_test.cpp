#include <gtest/gtest.h>

#include "reports/errors/TFrmReportErrores.h"
#include "reports/errors/TFrmReport_Errores.h"
#include "reports/errors/TFrm_Lista_Errores.h"
#include "reports/errors/TReport_ErroresValStock.h"
#include "reports/errors/TfrmErrores.h"
#include "reports/progress/ProcessErrorList.h"
#include "core/AnsiTextFile.h"
#include "core/DateTime.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/common/GeneralRoutines.h"
#include "session/DM_Comun.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "reports/preview/TFrmRPreview.h"
#include "session/dialogs/ModalDialog.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList columnOf(const core::MemTable& table, const QString& field) {
    QStringList values;
    for (int r : table.rows()) {
        values.append(table.at(r, field).asString());
    }
    return values;
}

TEST(ErrorReportForms, TwoColumnListOrderedByModuleThenErrorUnderTheCallersHeading) {
    test::TestEnv env;
    TFrmReportErrores& form = FrmReportErrores();
    const QString rows[][2] = {{u"sin precio"_s, u"B2"_s}, {u"sin tasa"_s, u"B1"_s}, {u"falta emisor"_s, u"B2"_s}};
    for (const auto& row : rows) {
        form.T_Paradox.append();
        form.T_Paradox.setValue(u"Error"_s, row[0]);
        form.T_Paradox.setValue(u"Modulo"_s, row[1]);
        form.T_Paradox.post();
    }
    form.Lbl_Titulo = u"Errores Nota 5"_s;
    form.Label_Razon_Social = u"Seguros Cordillera S.A."_s;
    form.Label_Direccion = u"Av. Apoquindo 3000"_s;
    form.Label_Ubicacion = u"Santiago - Chile"_s;

    session::DialogScript script;
    QList<int> titlePages, companyPages;
    script.then([&](QDialog& d) {
        auto& preview = static_cast<TFrmRPreview&>(d);
        titlePages = preview.report()->prepared().pagesContaining(u"Errores Nota 5"_s);
        companyPages = preview.report()->prepared().pagesContaining(u"Seguros Cordillera"_s);
        preview.close();
    });
    form.Preview();
    EXPECT_EQ(titlePages, QList<int>{0});
    EXPECT_EQ(companyPages, QList<int>{0});
    const core::MemTable& shown = form.Report_Errores.rows();
    EXPECT_EQ(columnOf(shown, u"Modulo"_s), (QStringList{u"B1"_s, u"B2"_s, u"B2"_s}));
    EXPECT_EQ(columnOf(shown, u"Error"_s), (QStringList{u"sin tasa"_s, u"falta emisor"_s, u"sin precio"_s}));
    EXPECT_EQ(columnOf(form.T_Paradox, u"Modulo"_s), (QStringList{u"B2"_s, u"B1"_s, u"B2"_s}));  // the caller's list stays
}

TEST(ErrorReportForms, SevenFieldReportWithTheCallersLabels) {
    test::TestEnv env;
    TFrmReport_Errores form;
    EXPECT_EQ(form.T_Paradox.fieldNames(),
              (QStringList{u"Error"_s, u"Nemotecnico"_s, u"Emisor"_s, u"Instrumento"_s, u"Serie"_s, u"Modulo"_s,
                           u"Modulo_Error"_s}));
    form.T_Paradox.append();
    form.T_Paradox.setValue(u"Error"_s, u"Sin Tabla de Desarrollo"_s);
    form.T_Paradox.setValue(u"Nemotecnico"_s, u"BCU0500"_s);
    form.T_Paradox.post();
    form.Lbl_Titulo = u"Errores Valorización"_s;
    form.Lbl_Nemotecnico = u"Código"_s;
    reports::Report& report = form.prepareReport();
    report.prepare();
    EXPECT_EQ(report.prepared().pagesContaining(u"Sin Tabla de Desarrollo"_s), QList<int>{0});
    EXPECT_EQ(report.prepared().pagesContaining(u"Código"_s), QList<int>{0});
    EXPECT_EQ(report.title, u"Errores Valorización"_s);
}

// A run's own error report (its pass set) gives events a turn while its rows are copied for the
// export and, once its window closes, while its rows and pages are freed: on a large closing each
// takes seconds. The export still holds the whole list, and nothing of it is kept afterwards.
TEST(ErrorReportForms, ARunsReportPassesEventsWhileItsRowsAreCopiedAndFreed) {
    test::TestEnv env;
    TFrmReport_Errores form;
    constexpr int kRows = 300;
    QStringList errores;
    for (int i = 0; i < kRows; ++i) {
        errores << u"error %1"_s.arg(i);
        form.T_Paradox.append();
        form.T_Paradox.setValue(u"Error"_s, errores.last());
        form.T_Paradox.setValue(u"Serie"_s, u"S%1"_s.arg(i));
        form.T_Paradox.post();
    }
    form.exportRows = true;
    int antesDeAbrir = 0;
    int alCerrar = 0;
    bool cerrada = false;
    form.frxReport1.rowPass = [&] { ++(cerrada ? alCerrar : antesDeAbrir); };
    QStringList exportadas;
    int pasosAlAbrir = -1;
    session::DialogScript script;
    script.then([&](QDialog& d) {
        exportadas = columnOf(static_cast<TFrmRPreview&>(d).Table_Excel, u"Error"_s);
        pasosAlAbrir = antesDeAbrir;
        cerrada = true;
        d.close();
    });
    form.Preview();
    EXPECT_EQ(exportadas, errores);
    // Once a row while the export's copy is made, once while the rows are laid out.
    EXPECT_GE(pasosAlAbrir, 2 * kRows);
    // Once a row of the export's copy and of the report's own rows as they go.
    EXPECT_GE(alCerrar, 2 * kRows);
    EXPECT_EQ(form.frxReport1.rows().recordCount(), 0);
    EXPECT_TRUE(form.frxReport1.prepared().isEmpty());
}

// The temporary folder of a test: where "Errores.txt" goes.
class TemporaryFolder {
  public:
    TemporaryFolder() : previous_(qgetenv("TMPDIR")) { qputenv("TMPDIR", QFile::encodeName(dir.path())); }
    ~TemporaryFolder() {
        if (previous_.isNull()) {
            qunsetenv("TMPDIR");
        } else {
            qputenv("TMPDIR", previous_);
        }
    }
    QByteArray read(const QString& name) const {
        QFile f(QDir(dir.path()).filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;

  private:
    QByteArray previous_;
};

void AddLogError(const QString& folio, const QString& mensaje) {
    core::MemTable& table = frmErrores().YQ_Errores;
    table.append();
    table.setValue(u"Fecha"_s, core::FromQDateTime(QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30))));
    table.setValue(u"Folio"_s, folio);
    table.setValue(u"Transaccion"_s, u"CRF"_s);
    table.setValue(u"Item_Omd"_s, 1);
    table.setValue(u"Mensaje"_s, mensaje);
    table.setValue(u"Modulo"_s, u"Valoriza"_s);
    table.post();
}

TEST(ErrorReportForms, WithoutCollectedErrorsNothingIsShown) {
    test::TestEnv env;
    TemporaryFolder temp;
    AddLogError(u"1"_s, u"sin precio"_s);
    DM_Global_Var().bError_Informe = false;
    EXPECT_FALSE(DM_Errorres().Imprime_Errores(u"Nota 5"_s));  // a dialog here would throw UndrivenDialog
    EXPECT_TRUE(temp.read(u"Errores.txt"_s).isEmpty());
}

TEST(ErrorReportForms, CollectedErrorsArePreviewedOnceEachAndListedInTheTextFile) {
    test::TestEnv env;
    TemporaryFolder temp;
    env.exec(
        "INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat, Nombre_Fanta_Mat) "
        "VALUES ('CIA', 'J', 'Compañía de Seguros Andes S.A.', 'Seguros Andes');"
        "INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Descripcion, Codigo_Geo, Fecha_Desde) "
        "VALUES ('CIA', 1, 'Av. Apoquindo 3500', '13114', '2000-01-01');"
        "INSERT INTO YQ_SYS_DESC_GEO (Cod_Pais, Cod_Desc_Division, IN__COD_DESC_DIVIS, Descripcion) "
        "VALUES ('CL', '13114', 'CL', 'Las Condes');"
        "INSERT INTO YQ_SYS_DESC_GEO (Cod_Pais, Cod_Desc_Division, IN__COD_DESC_DIVIS, Descripcion) "
        "VALUES ('CL', 'CL', 'TOP', 'Chile');");
    DM_Variables_Menu().sEmpresa_Usuario = u"CIA"_s;
    DM_Global_Var().dFechaCierre = core::FromQDate(QDate(2024, 3, 31));
    DM_Global_Var().dFechaCierreAnterior = core::FromQDate(QDate(2024, 2, 29));
    DM_Global_Var().bError_Informe = true;
    AddLogError(u"7"_s, u"sin precio"_s);
    AddLogError(u"7"_s, u"sin precio"_s);  // the same error twice shows once
    AddLogError(u"8"_s, u"A\nB"_s);

    session::DialogScript script;
    int rowsShown = -1;
    QString fechaShown;
    QList<int> titlePages;
    QString caption;
    script.then([&](QDialog& d) {
        auto& preview = static_cast<TFrmRPreview&>(d);
        rowsShown = preview.report()->rows().recordCount();
        fechaShown = preview.report()->rows().at(0, u"Fecha"_s).asString();
        titlePages = preview.report()->prepared().pagesContaining(u"Informe de Errores en ReporteNota 5"_s);
        caption = preview.report()->name;
        preview.close();
    });
    EXPECT_TRUE(DM_Errorres().Imprime_Errores(u"Nota 5"_s));
    EXPECT_EQ(rowsShown, 2);
    EXPECT_EQ(fechaShown, u"15/03/2024 10:20:30"_s);
    EXPECT_EQ(titlePages, QList<int>{0});
    EXPECT_EQ(caption, u"INFORME DE ERRORES EN REPORTES U.S. GAAP"_s);
    const TfrmErrores& form = frmErrores();
    EXPECT_EQ(form.Label_Razon_Social, u"Seguros Andes (Chile)"_s);
    EXPECT_EQ(form.Label_Fechas, u"Fecha Cierre : 31/03/2024 Fecha Cierre Anterior : 29/02/2024"_s);
    EXPECT_TRUE(form.QRLabel6.startsWith(u"Process ID: "_s));

    // Windows-1252, CR LF; the message's line feed becomes a comma.
    const QByteArray text = temp.read(u"Errores.txt"_s);
    QList<QByteArray> lines = text.split('\n');
    ASSERT_EQ(lines.size(), 4) << text.toStdString();
    EXPECT_EQ(lines[0], "Informe de Errores en Reporte: Nota 5\r");
    EXPECT_EQ(QList<QByteArray>({lines[1], lines[2]}).contains("A,B\r"), true);
    EXPECT_EQ(QList<QByteArray>({lines[1], lines[2]}).contains("sin precio\r"), true);
    EXPECT_EQ(lines[3], "");
}

TEST(ErrorReportForms, StrTranReplacesSingleCharactersOnly) {
    const struct {
        const char* text;
        const char* search;
        const char* replace;
        const char* expected;
    } cases[] = {{"A\nB\nC", "\n", ",", "A,B,C"}, {"abc", "bc", "x", "abc"}, {"abc", "b", "xy", "axc"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Informe_Errores::StrTran(QString::fromUtf8(c.text), QString::fromUtf8(c.search),
                                           QString::fromUtf8(c.replace)),
                  QString::fromUtf8(c.expected))
            << c.text;
    }
}

TEST(ErrorReportForms, ValuationErrorsOfTheProgressWindowArePreviewedCut) {
    test::TestEnv env;
    reports::ProcessErrorList errors;
    errors.Insertar_Registro_Errores(u"CIA"_s, u"VALORIZACION"_s, core::FromQDate(QDate(2024, 3, 15)), u"jperez"_s,
                                     u"BCU0500"_s, u"Valoriza_Registro"_s, QString(200, u'x'), false);
    session::DialogScript script;
    int rowsShown = -1;
    QString description;
    QList<int> titlePages;
    script.then([&](QDialog& d) {
        auto& preview = static_cast<TFrmRPreview&>(d);
        const core::MemTable& rows = preview.report()->rows();
        rowsShown = rows.recordCount();
        description = rowsShown > 0 ? rows.at(0, u"DESCRIPCION"_s).asString() : QString();
        titlePages = preview.report()->prepared().pagesContaining(u"ERRORES EN PROCESO DE VALORIZACION"_s);
        preview.close();
    });
    TReport_ErroresValStock::muestra_val_errores(errors);
    EXPECT_EQ(rowsShown, 1);
    EXPECT_EQ(description, QString(120, u'x'));
    EXPECT_EQ(titlePages, QList<int>{0});

    // After a run without errors the report is empty, and still shown.
    reports::ProcessErrorList none;
    session::DialogScript again;
    again.then([&](QDialog& d) {
        rowsShown = static_cast<TFrmRPreview&>(d).report()->rows().recordCount();
        d.close();
    });
    TReport_ErroresValStock::muestra_val_errores(none);
    EXPECT_EQ(rowsShown, 0);
}

TEST(ErrorReportForms, PostingErrorLinesAreListedAndCut) {
    test::TestEnv env;
    Inf_Lista_Errores::Insert_Error_Conta(u"Cuenta 1101 sin equivalencia"_s);
    Inf_Lista_Errores::Insert_Error_Conta(QString(300, u'y'));
    TFrm_Lista_Errores& form = Frm_Lista_Errores();
    EXPECT_EQ(form.T_Paradox.recordCount(), 2);
    EXPECT_EQ(form.T_Paradox.at(1, u"Linea"_s).asString(), QString(250, u'y'));
    reports::Report& report = form.prepareReport();
    report.prepare();
    EXPECT_EQ(report.prepared().pagesContaining(u"Cuenta 1101 sin equivalencia"_s), QList<int>{0});
    EXPECT_EQ(report.prepared().pagesContaining(u"Listado de Errores"_s), QList<int>{0});
}

}  // namespace
