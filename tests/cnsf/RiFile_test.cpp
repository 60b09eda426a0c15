// The RI file of the Mexican company's closing of 31 March 2025: every field of its records read
// back, the row errors with their placeholders, the rows left out, and a run that fails half way.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include "cnsf/ri/RiRun.h"
#include "core/AnsiTextFile.h"
#include "core/Progress.h"
#include "mutual_runs/PinnedOutput.h"
#include "session/DM_Comun.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class RiFileTest : public ::testing::Test {
  protected:
    RiFileTest() {
        test::startDemoUserSession();
        DM_Variables_Menu().sEmpresa_Usuario = u"MEXVIDA"_s;
        in.closing.cierre = core::EncodeDate(2025, 3, 31);
        in.closing.anterior = core::EncodeDate(2025, 2, 28);
        in.closing.inicioAnterior = core::EncodeDate(2025, 2, 1);
        in.closing.tipoConversion = u"Moneda_Cartera"_s;
        in.closing.monedaConversion = u"MXN"_s;
        in.carpeta = folder.path();
    }

    QString path() const { return QDir(folder.path()).filePath(u"RI04213103.25S"_s); }
    QStringList lines() const {
        QFile file(path());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QString all = core::fromWindows1252(file.readAll());
        EXPECT_TRUE(all.isEmpty() || all.endsWith(u"\r\n"_s));
        all.chop(2);
        return all.isEmpty() ? QStringList() : all.split(u"\r\n"_s);
    }
    QString stored(const QString& sql) {
        core::Query q = env.db().query();
        q.exec(sql);
        QStringList rows;
        while (q.next())
            rows << q.asString(0);
        return rows.join(u'\n');
    }
    QStringList errors() {
        QStringList texts;
        core::MemTable& log = DM_Comun().Tabla_Log;
        for (int r : log.rows())
            texts << log.at(r, u"Mensaje"_s).asString() + u" ["_s + log.at(r, u"Modulo"_s).asString() +
                         u"]"_s;
        return texts;
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    QTemporaryDir folder;
    cnsf::RiInputs in;
    core::NullProgress progress;
};

// The demo's three positions, each field checked by hand: the codes from the equivalences, the
// titles from the nominal (no titles recorded), the price as the exposure over the titles
// (953200.45 / 1000000 = 0.95320045), the rate of the single coupon (the issue rate), the cost in
// the column its "AFECTO A" names, the term "L" beyond a year, the M bond's matching percentage.
TEST_F(RiFileTest, TheDemoClosingGivesOneRecordPerPositionReadBackFieldByField) {
    EXPECT_EQ(cnsf::Generacion_Var_Mexico_RI(in, progress), cnsf::FileRunOutcome::Done);
    const QStringList expected = {
        u"S|0421|31/03/2025|1101|01|1|CETES|BI|250925|2|001|C|CONTRATO-77|1000000|1|D|0.00|0.953200450000|"
        "02/10/"
        "2024|10.1500|951800.00|0.00|0.00|953200.45|0.00|0.00|0.00|0.00|0.00|0.00|0|C|0|C|0|0|0|0.00|0.00||"
        "0.00||||0|0|001|S|0|;"_s,
        u"S|0421|31/03/"
        u"2025|1102|01|1|BACOMER|I|PRLV250630|2|001|C|CONTRATO-77|5000000|1|D|0.00|1.025277778000|"
        "02/01/"
        "2025|10.4000|0.00|0.00|5126388.89|5126388.89|0.00|0.00|0.00|0.00|0.00|0.00|0|C|0|C|0|0|0|0.00|0.00||"
        "0.00||||0|0|002|S|0|;"_s,
        u"S|0421|31/03/2025|1101|01|1|MBONO|M|311127|2|001|L|CONTRATO-77|2000000|1|D|52458.33|0.925200250000|"
        "17/07/"
        "2024|7.7500|0.00|1879500.20|0.00|1850400.50|0.00|0.00|0.00|0.00|0.00|0.00|0|L|0|L|0|0|0|0.00|75.50||"
        "0.00||||0|0|003|S|0|;"_s,
    };
    const QStringList written = lines();
    ASSERT_EQ(written.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const QStringList got = written[i].split(u'|');
        const QStringList want = expected[i].split(u'|');
        ASSERT_EQ(got.size(), 50);
        for (int f = 0; f < want.size(); ++f)
            EXPECT_EQ(got[f], want[f]) << "record " << i + 1 << ", field " << f + 1;
    }
    EXPECT_TRUE(errors().isEmpty()) << errors().join(u'\n').toStdString();
    // The table keeps the full values and the record numbers.
    EXPECT_EQ(
        stored(u"SELECT Nemotecnico || '|' || Consecutivo_RI || '|' || Precio_Unitario || '|' || "
               u"Identificador_XJV"
               " FROM YQ_MEXICO_VAR_RI ORDER BY Consecutivo_RI"_s),
        u"CETES250925|1|0.95320045|MEXVIDA-CRF-MX-1001-1\nPRLVBBVA25|2|1.025277778|MEXVIDA-CRF-MX-1002-1\n"
        "MBONO2031|3|0.92520025|MEXVIDA-CRF-MX-1003-1"_s);
}

TEST_F(RiFileTest, MissingCodesBecomeRowErrorsAndASkippedPositionTakesNoNumber) {
    env.exec(
        u"DELETE FROM YQ_SYS_EQUIVALEN WHERE Codigo_Proceso = 'TIPOMONEDA';"
        "UPDATE YQ_GAAP_DPART1 SET MOTIVO = 'RESMX' WHERE Folio_Interno = 'MX-1003';"
        // A series whose descriptor does not exist: left out.
        "UPDATE YQ_TRA_OMD_DET_RF SET Tipo_Instrum = 'S' WHERE Folio_Interno = 'MX-1002';"
        // A key of fewer than five characters: a shorter name and company key.
        "UPDATE YQ_SYS_IDENTIDAD SET Credencial = 'S12' WHERE Codigo_Identidad = 'MEXVIDA'"_s);
    EXPECT_EQ(cnsf::Generacion_Var_Mexico_RI(in, progress), cnsf::FileRunOutcome::Done);
    QFile file(QDir(folder.path()).filePath(u"RI123103.25S"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList written = core::fromWindows1252(file.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);
    ASSERT_EQ(written.size(), 2);
    const QStringList cetes = written[0].split(u'|');
    const QStringList mbono = written[1].split(u'|');
    EXPECT_EQ(cetes[1], u"12"_s);
    EXPECT_EQ(cetes[5], u"XX"_s);   // the placeholder cut to the field
    EXPECT_EQ(cetes[14], u"XX"_s);  // the base currency follows it
    EXPECT_EQ(mbono[23], u"0.00"_s);
    EXPECT_EQ(cetes[46], u"001"_s);
    EXPECT_EQ(mbono[46], u"002"_s);
    const QStringList e = errors();
    EXPECT_TRUE(
        e.contains(u"CETES250925 : Equivalencia TIPOMONEDA no existe para moneda 'MXN' [Archivo RI]"_s))
        << e.join(u'\n').toStdString();
    EXPECT_TRUE(e.contains(
        u"MBONO2031 : No existe definición de columna cotización total para motivo (RESMX) [Archivo RI]"_s));
    EXPECT_TRUE(
        std::any_of(e.begin(), e.end(), [](const QString& t) { return t.startsWith(u"PRLVBBVA25 : "_s); }));
    EXPECT_EQ(stored(u"SELECT COUNT(*) FROM YQ_MEXICO_VAR_RI"_s), u"2"_s);
}

// Every column the run stores, its file and its errors, on the demo closing and with the problems
// above.
TEST_F(RiFileTest, TheRunKeepsItsWholeOutput) {
    const auto pin = [&](const QString& archivo) {
        QFile file(QDir(folder.path()).filePath(archivo));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return u"[file]\n"_s + core::fromWindows1252(file.readAll()).trimmed() + u"\n[YQ_MEXICO_VAR_RI]\n"_s +
               test::pinnedRows(env, u"SELECT * FROM YQ_MEXICO_VAR_RI ORDER BY Consecutivo_RI"_s) +
               u"\n[errors]\n"_s + errors().join(u'\n') + u"\n"_s;
    };
    ASSERT_EQ(cnsf::Generacion_Var_Mexico_RI(in, progress), cnsf::FileRunOutcome::Done);
    QString texto = pin(u"RI04213103.25S"_s);
    env.exec(
        u"DELETE FROM YQ_SYS_EQUIVALEN WHERE Codigo_Proceso IN ('TIPOMONEDA', 'CLAVEORGAN');"
        "UPDATE YQ_GAAP_DPART1 SET MOTIVO = 'RESMX' WHERE Folio_Interno = 'MX-1003';"
        "UPDATE YQ_TRA_OMD_DET_RF SET Tipo_Instrum = 'S' WHERE Folio_Interno = 'MX-1002';"
        "INSERT INTO YQ_TRA_OMD_DATADI_UNI (Empresa, Transaccion, Folio_Interno, Item_Omd, Tipo_Dato, "
        "Fecha_Desde, Fecha_Hasta, Valor) VALUES "
        "('MEXVIDA', 'CRF', 'MX-1001', 1, 'PORCEN RT', '2024-10-01', NULL, 'treinta');"
        "UPDATE YQ_TRA_OMD_DATADI_UNI SET Valor = 'OTROS' WHERE Folio_Interno = 'MX-1001' AND Tipo_Dato = 'AFECTO A'"_s);
    DM_Comun().Tabla_Log.clear();
    env.ui().answerQuestion(true);
    ASSERT_EQ(cnsf::Generacion_Var_Mexico_RI(in, progress), cnsf::FileRunOutcome::Done);
    texto += pin(u"RI04213103.25S"_s);
    test::expectPinned(texto, u"tests/cnsf/data/RiRun.txt"_s);
}

// Additional data read as numbers: a recorded number is written, a text that is no number is a row
// error naming the series and the datum (the field keeps 0, but never silently).
TEST_F(RiFileTest, AnAdditionalDatumThatIsNoNumberIsARowErrorNamingTheSeries) {
    env.exec(
        u"INSERT INTO YQ_TRA_OMD_DATADI_UNI (Empresa, Transaccion, Folio_Interno, Item_Omd, Tipo_Dato, "
        "Fecha_Desde, Fecha_Hasta, Valor) VALUES "
        "('MEXVIDA', 'CRF', 'MX-1001', 1, 'PORCEN RT', '2024-10-01', NULL, 'treinta'),"
        "('MEXVIDA', 'CRF', 'MX-1001', 1, 'PORCEN CMG', '2024-10-01', NULL, '15'),"
        "('MEXVIDA', 'CRF', 'MX-1003', 1, 'PORCEN CMG', '2024-07-15', NULL, '2,5,0')"_s);
    EXPECT_EQ(cnsf::Generacion_Var_Mexico_RI(in, progress), cnsf::FileRunOutcome::Done);
    const QStringList written = lines();
    ASSERT_EQ(written.size(), 3);
    const QStringList cetes = written[0].split(u'|');
    const QStringList mbono = written[2].split(u'|');
    EXPECT_EQ(cetes[34], u"0"_s);  // the degradation percentages, fields 35 and 36
    EXPECT_EQ(cetes[35], u"15"_s);
    EXPECT_EQ(mbono[35], u"0"_s);
    EXPECT_EQ(
        errors(),
        (QStringList{u"CETES250925 : El dato adicional PORCEN RT no es numérico: 'treinta' [Archivo RI]"_s,
                     u"MBONO2031 : El dato adicional PORCEN CMG no es numérico: '2,5,0' [Archivo RI]"_s}));
}

// A database error half way, a declined replacement and a stop each leave the previous run's
// rows and file as they were.
TEST_F(RiFileTest, ARunEndedHalfWayKeepsThePreviousRowsAndFile) {
    ASSERT_EQ(cnsf::Generacion_Var_Mexico_RI(in, progress), cnsf::FileRunOutcome::Done);
    const QStringList before = lines();
    const test::TableSnapshot rows(env, {u"YQ_MEXICO_VAR_RI"_s});
    env.exec(u"UPDATE YQ_GAAP_DPART1 SET Market_Value = 1 WHERE Empresa = 'MEXVIDA'"_s);

    env.ui().answerQuestion(false);
    EXPECT_EQ(cnsf::Generacion_Var_Mexico_RI(in, progress), cnsf::FileRunOutcome::Declined);
    EXPECT_EQ(env.ui().lastMessage().text, u"El archivo : RI04213103.25S ya existe.\n¿Desea Reemplazarlo?"_s);

    core::NullProgress stopped;
    stopped.cancel();
    env.ui().answerQuestion(true);
    EXPECT_EQ(cnsf::Generacion_Var_Mexico_RI(in, stopped), cnsf::FileRunOutcome::Stopped);

    test::inject(env, test::Fault::raise(u"YQ_MEXICO_VAR_RI"_s, 2));
    env.ui().answerQuestion(true);
    EXPECT_EQ(cnsf::Generacion_Var_Mexico_RI(in, progress), cnsf::FileRunOutcome::Failed);
    EXPECT_EQ(test::databaseErrorBoxes(env), 1);

    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_MEXICO_VAR_RI"_s}), rows);
    EXPECT_EQ(lines(), before);
}

TEST(RiMatchingPercentage, TheLatestStartDecidesAndMustBeInForce) {
    test::TestEnv env;
    env.exec(
        u"INSERT INTO YQ_MEXICO_NEMOTECNICO_PCALCE VALUES ('A', '2024-01-01', 40, NULL);"
        "INSERT INTO YQ_MEXICO_NEMOTECNICO_PCALCE VALUES ('A', '2025-01-01', 60, '2025-06-30');"
        "INSERT INTO YQ_MEXICO_NEMOTECNICO_PCALCE VALUES ('B', '2024-01-01', NULL, NULL)"_s);
    const struct {
        const char* ticker;
        TDateTime date;
        double percentage;
    } cases[] = {
        {"A", core::EncodeDate(2025, 3, 31), 60}, {"A", core::EncodeDate(2025, 6, 30), 60},
        {"A", core::EncodeDate(2025, 7, 1), 0},    // the latest row has ended: the older one is not used
        {"A", core::EncodeDate(2024, 12, 31), 0},  // the latest row has not started
        {"B", core::EncodeDate(2025, 3, 31), 0},   // no value
        {"C", core::EncodeDate(2025, 3, 31), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cnsf::Busca_Porcen_Calce(QString::fromLatin1(c.ticker), c.date), c.percentage)
            << c.ticker << " " << core::DateToStr(c.date).toStdString();
}

}  // namespace
