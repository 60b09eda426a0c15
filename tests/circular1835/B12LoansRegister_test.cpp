// The loans register: its loads from separated text (every check of a line listed, nothing written
// once the window's error list holds a row, the file one transaction), the insurance load, the
// templates, and the window's save and delete, each all or nothing.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include "circular1835/b12_b14/LoanLoads.h"
#include "circular1835/b12_b14/TFrmValoresB12.h"
#include "core/AnsiTextFile.h"
#include "core/ScriptedUi.h"
#include "core/db/Query.h"
#include "reports/export/GeneratedFiles.h"
#include "session/DM_Variables_Menu.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "support/LocaleGuard.h"
#include "support/TemporaryFolder.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using circular1835::b12::LoanLoads;
using circular1835::b12::TFrmValoresB12;
using session::reg::LoadOutcome;

namespace {

const QString kCaption = u"Mantenedor de  Prestamos"_s;

// A good loans line of the demo company; fields replaced by position (from 0).
QString loanLine(const QString& codigo, std::initializer_list<std::pair<int, QString>> changes = {}) {
    QStringList f{u"CORDILLERA"_s,
                  u"VIDA01"_s,
                  codigo,
                  u"15/01/2024"_s,
                  u"15/01/2026"_s,
                  u"N"_s,
                  u"202020"_s,
                  u"SI"_s,
                  u"1"_s,
                  u"12345678-5"_s,
                  u"JUAN PEREZ SOTO"_s,
                  u"JUAN"_s,
                  u"PEREZ"_s,
                  u"SOTO"_s,
                  u"S"_s,
                  u"S"_s,
                  u"250000"_s,
                  u"01"_s,
                  u"5000"_s,
                  u"R"_s,
                  u"N"_s,
                  u"2024-01-15"_s,
                  u"0"_s,
                  u"0"_s,
                  u"0"_s,
                  u"76543210-3"_s,
                  u"200"_s,
                  u"0"_s,
                  u"20"_s,
                  u"0"_s,
                  u"31"_s,
                  u"100"_s,
                  u"R"_s,
                  u""_s,
                  u"01"_s,
                  u"GP"_s,
                  u"2"_s,
                  u"1"_s,
                  u"3"_s,
                  u"1"_s,
                  u""_s,
                  u""_s,
                  u"0"_s};
    for (const auto& [i, value] : changes)
        f[i] = value;
    return f.join(u';');
}

QString insuranceLine(const QString& codigo, const QString& seguro, const QString& desde,
                      const QString& aseguradora) {
    return QStringList{u"CORDILLERA"_s, codigo, seguro, desde, u"31/12/2024"_s, aseguradora, u"96571220-8"_s}
        .join(u';');
}

class B12LoansRegisterTest : public ::testing::Test {
  protected:
    B12LoansRegisterTest() {
        test::startDemoUserSession();
        DM_Variables_Menu().sArchivo_Ini = dir.filePath(u"xjv.ini"_s);
    }

    QString fileOf(const QStringList& lines, const QString& name = u"prestamos.csv"_s) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write((lines.join(u"\r\n"_s) + u"\r\n"_s).toLatin1());
        return path;
    }

    QStringList loans() {
        core::Query q = env.db().query();
        q.exec(
            u"SELECT CODIGO_PRESTAMO || '|' || MONTO_ASEGURADO FROM YQ_SUP_PRESTAMOS"
            " WHERE CODIGO_PRESTAMO LIKE 'T%' ORDER BY CODIGO_PRESTAMO"_s);
        QStringList rows;
        while (q.next())
            rows << q.asString(0);
        return rows;
    }

    QStringList errors(const LoanLoads& loads) {
        QStringList rows;
        for (int r : loads.Tbl_Errores.rows())
            rows << loads.Tbl_Errores.at(r, u"Linea"_s).asString() + u": "_s +
                        loads.Tbl_Errores.at(r, u"Error"_s).asString();
        return rows;
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    QTemporaryDir dir;
    test::TemporaryFolder temp{dir.path()};
    reports::ScopedFileOpener opener;
};

TEST_F(B12LoansRegisterTest, AFailedCheckStopsTheWritingOfThatLineAndEveryLaterOneEvenInALaterLoad) {
    LoanLoads loads(kCaption);
    const QString path = fileOf({loanLine(u"T1"_s), loanLine(u"T2"_s),
                                 loanLine(u"T3"_s, {{5, u"X"_s}, {8, u"9"_s}}), loanLine(u"T4"_s)});
    EXPECT_EQ(loads.cargaPrestamos(path), LoadOutcome::Loaded);
    EXPECT_EQ(loans(), (QStringList{u"T1|5000"_s, u"T2|5000"_s}));
    // Both failures of line 3 are listed; line 4 is clean but not written.
    EXPECT_EQ(errors(loads), (QStringList{u"3: Codigo de Tipo Deudor es incorrecto X"_s,
                                          u"3: Codigo de Clase de Deudor es incorrecto 9"_s}));
    EXPECT_EQ(loads.resumen, u"Registros Grabados: 2    Registros con Errores: 2"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado Con Erropres"_s);

    // A clean file in the same window writes nothing and reports the earlier errors again.
    EXPECT_EQ(loads.cargaPrestamos(fileOf({loanLine(u"T5"_s)}, u"limpio.csv"_s)), LoadOutcome::Loaded);
    EXPECT_EQ(loans(), (QStringList{u"T1|5000"_s, u"T2|5000"_s}));
    EXPECT_EQ(loads.resumen, u"Registros Grabados: 0    Registros con Errores: 0"_s);
}

TEST_F(B12LoansRegisterTest, EachCheckOfALoansLineNamesWhatIsWrong) {
    const struct {
        const char* name;
        std::initializer_list<std::pair<int, QString>> changes;
        QString error;  // empty: the line is written
    } cases[] = {
        {"seller's tax id 0 passes", {{25, u"0"_s}}, {}},
        {"empty seller's tax id", {{25, u""_s}}, u"Rut de Vendedora es incorrecto "_s},
        {"wrong debtor's check digit", {{9, u"12345678-4"_s}}, u"Rut de Deudor es incorrecto 12345678-4"_s},
        {"portfolio of another company",
         {{1, u"NOEXISTE"_s}},
         u" Datos Incorrectos de Cartera o Empresa CORDILLERA NOEXISTE"_s},
        {"unknown operation", {{41, u"F-NO"_s}, {42, u"1"_s}}, u"Folio Interno  es incorrecto F-NO"_s},
        {"no date", {{3, u"31/02/2024"_s}}, u"Fecha incorrecta en FECHA_PRESTAMO 31/02/2024"_s},
        {"no number", {{18, u"cinco"_s}}, u"Numero incorrecto en MONTO_ASEGURADO cinco"_s},
        {"blank number", {{38, u""_s}}, u"Numero incorrecto en TASA_MORA "_s},
        {"a number too large for a double",
         {{18, u"1e999"_s}},
         u"Numero incorrecto en MONTO_ASEGURADO 1e999"_s},
        {"a NUL inside the loan's code",
         {{2, u"T1"_s + QChar(u'\0')}},
         u"Caracter de control en CODIGO_PRESTAMO"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        env.exec(u"DELETE FROM YQ_SUP_PRESTAMOS WHERE CODIGO_PRESTAMO LIKE 'T%'"_s);
        LoanLoads loads(kCaption);
        loads.cargaPrestamos(fileOf({loanLine(u"T1"_s, c.changes)}));
        if (c.error.isEmpty()) {
            EXPECT_EQ(errors(loads), QStringList{});
            EXPECT_EQ(loans(), QStringList{u"T1|5000"_s});
        } else {
            EXPECT_EQ(errors(loads), QStringList{u"1: "_s + c.error});
            EXPECT_EQ(loans(), QStringList{});
        }
    }
}

TEST_F(B12LoansRegisterTest, ALoadedLoanReplacesTheStoredOneOfItsKey) {
    LoanLoads loads(kCaption);
    loads.cargaPrestamos(fileOf({loanLine(u"T1"_s), loanLine(u"T1"_s, {{18, u"7000"_s}})}));
    EXPECT_EQ(loans(), QStringList{u"T1|7000"_s});
    EXPECT_EQ(loads.fCont_Grabados, 2);
}

TEST_F(B12LoansRegisterTest, ADatabaseErrorHalfWayUndoesTheWholeLoansFile) {
    const test::TableSnapshot before(env, {u"YQ_SUP_PRESTAMOS"_s});
    test::inject(env, test::Fault::raise(u"YQ_SUP_PRESTAMOS"_s, 2));
    LoanLoads loads(kCaption);
    EXPECT_EQ(loads.cargaPrestamos(fileOf({loanLine(u"T1"_s), loanLine(u"T2"_s), loanLine(u"T3"_s)})),
              LoadOutcome::Failed);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SUP_PRESTAMOS"_s}), before);
    EXPECT_FALSE(env.ui().contains(u"Proceso Finalizado"_s));
    EXPECT_GE(test::databaseErrorBoxes(env), 1);
}

TEST_F(B12LoansRegisterTest, AnInsuranceKindOutsideItsListIsWrittenButStopsTheNextLoansLoad) {
    LoanLoads loads(kCaption);
    const QString path = fileOf({insuranceLine(u"T1"_s, u"DESGRAVA"_s, u"01/01/2024"_s, u"PRIMERA"_s),
                                 insuranceLine(u"T1"_s, u"DESGRAVA"_s, u"01/01/2024"_s, u"REEMPLAZO"_s),
                                 insuranceLine(u"T1"_s, u"VIAJE"_s, u"01/01/2024"_s, u"OTRA"_s)},
                                u"seguros.csv"_s);
    EXPECT_EQ(loads.cargaSeguros(path), LoadOutcome::Loaded);
    core::Query q = env.db().query();
    q.exec(
        u"SELECT SEGURO || '|' || FECHA_DESDE || '|' || FECHA_HASTA || '|' || ASEGURADORA FROM "
        u"YQ_SUP_PRESTAMOS_SEGUROS"
        " WHERE CODIGO_PRESTAMO = 'T1' ORDER BY SEGURO"_s);
    QStringList rows;
    while (q.next())
        rows << q.asString(0);
    EXPECT_EQ(rows, (QStringList{u"DESGRAVA|2024-01-01|2024-12-31|REEMPLAZO"_s,
                                 u"VIAJE|2024-01-01|2024-12-31|OTRA"_s}));
    EXPECT_EQ(errors(loads), QStringList{u"3: Codigo de Seguro es incorrecto VIAJE"_s});

    loads.cargaPrestamos(fileOf({loanLine(u"T1"_s)}));
    EXPECT_EQ(loans(), QStringList{});
}

TEST_F(B12LoansRegisterTest, TheLoansTemplateHoldsTheHeadingsAndTheSampleWithoutALastLineEnd) {
    LoanLoads loads(kCaption);
    ASSERT_TRUE(loads.estructuraPrestamos(dir.path()));
    QFile f(dir.filePath(u"Valores B12 Prestamos.csv"_s));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(f.readAll());
    const QStringList lines = text.split(u"\r\n"_s);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(u"EMPRESA ;CARTERA ;CODIGO_PRESTAMO ;"_s));
    EXPECT_TRUE(lines[0].endsWith(u";FOLIO INTERNO ;ITEM OMD "_s));
    EXPECT_EQ(lines[0].count(u';'), 42);
    EXPECT_TRUE(lines[1].startsWith(u"CORDILLERA;VIDA;202400515 ;15/01/2024 ;"_s));
    EXPECT_TRUE(lines[1].endsWith(u"; ; ;0; "_s)) << lines[1].right(20).toStdString();
    EXPECT_EQ(lines[1].count(u';'), 43);
}

// The template made under either decimal separator loads its sample back under the same one (the
// demo's portfolio in place of the sample's).
TEST_F(B12LoansRegisterTest, TheLoansTemplatesSampleLoadsUnderEitherDecimalSeparator) {
    const QString path = dir.filePath(u"Valores B12 Prestamos.csv"_s);
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Spanish, QLocale::Chile)}) {
        SCOPED_TRACE(locale.name().toStdString());
        const test::LocaleGuard guard(locale);
        env.exec(u"DELETE FROM YQ_SUP_PRESTAMOS WHERE CODIGO_PRESTAMO = '202400515'"_s);
        QFile::remove(path);
        LoanLoads loads(kCaption);
        ASSERT_TRUE(loads.estructuraPrestamos(dir.path()));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList sample = core::fromWindows1252(f.readAll()).split(u"\r\n"_s).value(1).split(u';');
        ASSERT_GT(sample.size(), 1);
        sample[1] = u"VIDA01"_s;
        loads.cargaPrestamos(fileOf({sample.join(u';')}));
        EXPECT_EQ(errors(loads), QStringList{});
        EXPECT_EQ(env.db()
                      .scalar(u"SELECT TASA_MORA FROM YQ_SUP_PRESTAMOS WHERE CODIGO_PRESTAMO = '202400515'"_s)
                      .toDouble(),
                  3.2);
    }
}

// The window: the loan typed in its fields, its insurance in the grid.
class B12LoansWindowTest : public B12LoansRegisterTest {
  protected:
    void typeLoan(TFrmValoresB12& w, const QString& codigo, const QString& fecha,
                  const QString& vencimiento) {
        w.BTN_InsertarClick();
        w.Ed_Cartera->setEditText(u"VIDA01"_s);
        w.Ed_Codigo_Prestamo->setText(codigo);
        w.Ed_Fecha_Prestamo->setText(fecha);
        w.Ed_Fecha_Vencimiento->setText(vencimiento);
        w.setText(u"RUT_DEUDOR"_s, u"12345678-5"_s);
        w.setText(u"RUT_VENDEDORA_PRESTAMO"_s, u"76543210-3"_s);
        w.setText(u"MONTO_ASEGURADO"_s, u"5000"_s);
        qobject_cast<QComboBox*>(w.Grid_Seguros->cellWidget(0, 0))->setEditText(u"DESGRAVA"_s);
        w.Grid_Seguros->item(0, 1)->setText(u"01/01/2024"_s);
    }
    int count(const QString& table) {
        return env.db()
            .scalar(u"SELECT COUNT(*) FROM "_s + table + u" WHERE CODIGO_PRESTAMO LIKE 'T%'"_s)
            .toInt();
    }
};

TEST_F(B12LoansWindowTest, TheMaturityMayEqualTheLoanDateButNotPrecedeIt) {
    TFrmValoresB12 w;
    typeLoan(w, u"T1"_s, u"15/01/2024"_s, u"14/01/2024"_s);
    EXPECT_FALSE(w.BTN_ConfirmaClick());
    EXPECT_EQ(env.ui().lastMessage().text, u"Fecha Vencimiento es Menor a Fecha Prestamo"_s);
    EXPECT_EQ(env.ui().lastMessage().title, u"ERROR AL GRABAR"_s);
    w.Ed_Fecha_Vencimiento->setText(u"15/01/2024"_s);
    EXPECT_TRUE(w.BTN_ConfirmaClick());
    EXPECT_EQ(env.ui().lastMessage().text, u"Datos Grabados con Exito"_s);
    EXPECT_EQ(count(u"YQ_SUP_PRESTAMOS"_s), 1);
    EXPECT_EQ(count(u"YQ_SUP_PRESTAMOS_SEGUROS"_s), 1);
}

TEST_F(B12LoansWindowTest, ASaveRefusesBadInputAndIsAllOrNothing) {
    {
        TFrmValoresB12 w;
        typeLoan(w, u"T1"_s, u"15/01/2024"_s, u"15/01/2026"_s);
        w.setText(u"RUT_VENDEDORA_PRESTAMO"_s, QString());
        EXPECT_FALSE(w.BTN_ConfirmaClick());
        EXPECT_EQ(env.ui().lastMessage().text, u"Rut Vendedora de Prestamo Incorrecto"_s);
        w.setText(u"RUT_VENDEDORA_PRESTAMO"_s, u"76543210-3"_s);
        w.setText(u"TASA_MORA"_s, u"tres"_s);
        EXPECT_FALSE(w.BTN_ConfirmaClick());
        w.setText(u"TASA_MORA"_s, u"3"_s);
        w.Grid_Seguros->item(0, 1)->setText(u"99/99/2024"_s);
        EXPECT_FALSE(w.BTN_ConfirmaClick());
        EXPECT_EQ(env.ui().lastMessage().text, u"Fecha Desde Incorrecta (fila 1)"_s);
        EXPECT_EQ(count(u"YQ_SUP_PRESTAMOS"_s), 0);
    }
    // The insurance insert fails after the loan's: neither stays.
    test::inject(env, test::Fault::raise(u"YQ_SUP_PRESTAMOS_SEGUROS"_s, 1));
    TFrmValoresB12 w;
    typeLoan(w, u"T1"_s, u"15/01/2024"_s, u"15/01/2026"_s);
    EXPECT_FALSE(w.BTN_ConfirmaClick());
    EXPECT_EQ(count(u"YQ_SUP_PRESTAMOS"_s), 0);
    EXPECT_FALSE(env.ui().contains(u"Datos Grabados con Exito"_s));
}

TEST_F(B12LoansWindowTest, PensionAmountIsZeroedUnlessPensionado) {
    TFrmValoresB12 w;
    typeLoan(w, u"T1"_s, u"15/01/2024"_s, u"15/01/2026"_s);
    w.setText(u"MONTO_PENSION"_s, u"250000"_s);
    w.setText(u"PENSIONADO"_s, u"N"_s);
    w.Ed_PensionadoExit();
    EXPECT_EQ(w.text(u"MONTO_PENSION"_s), u"0"_s);
}

TEST_F(B12LoansWindowTest, ShowingALoanTakesItsLatestPeriodAndDeleteTakesEveryPeriod) {
    env.exec(
        u"INSERT INTO YQ_SUP_PRESTAMOS (EMPRESA, CARTERA, CODIGO_PRESTAMO, FECHA_PRESTAMO, FECHA_VENCIMIENTO,"
        " RUT_DEUDOR, RUT_VENDEDORA_PRESTAMO) VALUES ('CORDILLERA', 'VIDA01', 'T1', '2024-01-15', "
        "'2026-01-15',"
        " '12345678-5', '76543210-3');"
        "INSERT INTO YQ_SUP_PRESTAMOS_SEGUROS (EMPRESA, CODIGO_PRESTAMO, SEGURO, FECHA_DESDE, FECHA_HASTA,"
        " ASEGURADORA) VALUES ('CORDILLERA', 'T1', 'DESGRAVA', '2024-01-01', '2024-02-01', 'VIEJA');"
        "INSERT INTO YQ_SUP_PRESTAMOS_SEGUROS (EMPRESA, CODIGO_PRESTAMO, SEGURO, FECHA_DESDE, FECHA_HASTA,"
        " ASEGURADORA) VALUES ('CORDILLERA', 'T1', 'DESGRAVA', '2024-02-01', '2024-03-01', 'NUEVA')"_s);
    TFrmValoresB12 w;
    w.showLoan(u"T1"_s);
    ASSERT_EQ(w.Grid_Seguros->rowCount(), 1);
    EXPECT_EQ(w.Grid_Seguros->item(0, 3)->text(), u"NUEVA"_s);
    EXPECT_EQ(w.Ed_Fecha_Prestamo->text(), u"15/01/2024"_s);

    env.ui().answerQuestion(true);
    EXPECT_TRUE(w.BTN_EliminarClick());
    EXPECT_EQ(count(u"YQ_SUP_PRESTAMOS"_s), 0);
    EXPECT_EQ(count(u"YQ_SUP_PRESTAMOS_SEGUROS"_s), 0);
}

TEST_F(B12LoansWindowTest, TheChosenFilesDriveBothLoadsAndACancelledChoiceKeepsTheField) {
    TFrmValoresB12 w;
    auto* buscarPrestamos = w.findChild<QPushButton*>(u"Btn_Archivo1"_s);
    auto* buscarSeguros = w.findChild<QPushButton*>(u"Btn_Archivo2"_s);
    ASSERT_TRUE(buscarPrestamos && buscarSeguros);
    const QString prestamos = fileOf({loanLine(u"T1"_s)});
    const QString seguros =
        fileOf({insuranceLine(u"T1"_s, u"DESGRAVA"_s, u"01/01/2024"_s, u"PRIMERA"_s)}, u"seguros.csv"_s);

    env.ui().answerFileName(prestamos);
    buscarPrestamos->click();
    EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::OpenFileName);
    EXPECT_EQ(env.ui().lastMessage().title, kCaption);
    env.ui().answerFileName(seguros);
    buscarSeguros->click();
    EXPECT_EQ(w.FilenameEdit1->text(), prestamos);
    EXPECT_EQ(w.FilenameEdit2->text(), seguros);

    // The next dialog starts at the chosen file; cancelling it leaves the choice.
    env.ui().answerFileName(QString());
    buscarPrestamos->click();
    EXPECT_EQ(env.ui().lastMessage().text, prestamos);
    EXPECT_EQ(w.FilenameEdit1->text(), prestamos);

    w.BitBtn1->click();
    EXPECT_EQ(loans(), QStringList{u"T1|5000"_s});
    w.BitBtn4->click();
    EXPECT_EQ(count(u"YQ_SUP_PRESTAMOS_SEGUROS"_s), 1);
    EXPECT_FALSE(env.ui().hasPendingAnswers());
}

}  // namespace
