// The CI file of the Mexican company's closing of 31 March 2025: the titles the supervisor's
// catalogue does not list, read back field by field; the catalogue chosen; a title held twice;
// the coupon data of a series with descriptor; and a run that fails half way.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "cnsf/ci/CiRun.h"
#include "core/AnsiTextFile.h"
#include "core/Progress.h"
#include "session/DM_Comun.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using cnsf::FileRunOutcome;

namespace {

class CiFileTest : public ::testing::Test {
  protected:
    CiFileTest() {
        test::startDemoUserSession();
        DM_Variables_Menu().sEmpresa_Usuario = u"MEXVIDA"_s;
        in.closing.cierre = core::EncodeDate(2025, 3, 31);
        in.closing.anterior = core::EncodeDate(2025, 2, 28);
        in.closing.inicioAnterior = core::EncodeDate(2025, 2, 1);
        in.closing.tipoConversion = u"Moneda_Cartera"_s;
        in.closing.monedaConversion = u"MXN"_s;
        in.carpeta = folder.path();
    }

    QString path() const { return QDir(folder.path()).filePath(u"CI04213103.25S"_s); }
    QStringList lines() const {
        QFile file(path());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return core::fromWindows1252(file.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);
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
            texts << log.at(r, u"Mensaje"_s).asString();
        return texts;
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    QTemporaryDir folder;
    cnsf::CiInputs in;
    core::NullProgress progress;
};

// The M bond is in the catalogue of 31/03/2025: left out without an error. The two titles without
// descriptor are model "1", coupon "01", last paid "00", term "0" and rates "000.0000".
TEST_F(CiFileTest, TheTitlesNotInTheCatalogueAreReadBackFieldByField) {
    EXPECT_EQ(cnsf::Generacion_Mexico_CI(in, progress), FileRunOutcome::Done);
    const QStringList expected = {
        u"S|0421|31/03/2025|BACOMER|I|PRLV250630|1|40|02/01/2025|30/06/2025|00000000000.00|1|000.0000|0|0|"
        "000.0000|01|000.0000|00|;"_s,
        u"S|0421|31/03/2025|CETES|BI|250925|1|1|26/09/2024|25/09/"
        u"2025|00000000000.00|1|000.0000|0|0|000.0000|01|"
        "000.0000|00|;"_s,
    };
    const QStringList written = lines();
    ASSERT_EQ(written.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const QStringList got = written[i].split(u'|');
        const QStringList want = expected[i].split(u'|');
        ASSERT_EQ(got.size(), 20);
        for (int f = 0; f < want.size(); ++f)
            EXPECT_EQ(got[f], want[f]) << "line " << i + 1 << ", field " << f + 1;
    }
    EXPECT_TRUE(errors().isEmpty()) << errors().join(u'\n').toStdString();
    EXPECT_EQ(stored(u"SELECT NENMOTECNMICO_XJV FROM YQ_MEXICO_CI ORDER BY 1"_s),
              u"CETES250925\nPRLVBBVA25"_s);
}

TEST_F(CiFileTest, TheLatestCatalogueNotAfterTheClosingIsUsedAndAnOlderOneIsAskedFor) {
    // A publication after the closing that lists the CETES is not used.
    env.exec(u"INSERT INTO YQ_CNSF_SERIES VALUES ('2025-04-30', 'CETES', 'BI', '250925')"_s);
    EXPECT_EQ(cnsf::Generacion_Mexico_CI(in, progress), FileRunOutcome::Done);
    EXPECT_EQ(lines().size(), 2);

    // Only an older one: asked; declined, nothing changes.
    env.exec(
        u"DELETE FROM YQ_CNSF_SERIES; INSERT INTO YQ_CNSF_SERIES VALUES ('2025-02-28', 'MBONO', 'M', '311127')"_s);
    const test::TableSnapshot before(env, {u"YQ_MEXICO_CI"_s});
    const QStringList file = lines();
    env.ui().answerQuestion(false);
    EXPECT_EQ(cnsf::Generacion_Mexico_CI(in, progress), FileRunOutcome::Declined);
    EXPECT_EQ(
        env.ui().lastMessage().text,
        u"El catalogo de series CNSF es de una fecha anterior (28/02/2025)\n¿Desea realizar el proceso con el?"_s);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_MEXICO_CI"_s}), before);
    EXPECT_EQ(lines(), file);

    env.exec(u"DELETE FROM YQ_CNSF_SERIES"_s);
    EXPECT_EQ(cnsf::Generacion_Mexico_CI(in, progress), FileRunOutcome::Declined);
    EXPECT_EQ(env.ui().lastMessage().title, u"Generación Archivo CI"_s);
    EXPECT_EQ(env.ui().lastMessage().text,
              u"No existe catalogo de series CNSF vigente cargado en el sistema"_s);
}

TEST_F(CiFileTest, TwoPositionsOfOneTitleGiveOneLineAndTwoRows) {
    env.exec(
        u"INSERT INTO YQ_GAAP_DPART1 (Empresa, Fecha_de_cierre, Fecha_cierre_anterior, Fecha_Inicio_anterior,"
        " Tipo_conversion, Moneda_conversion, Transaccion, Folio_Interno, Item_OMD, Cartera, Emisor, "
        "Instrumento,"
        " Serie, Nemotecnico, MONEDA_INSTRUM, FECHA_EMISION, FECHA_VENCIMIENTO, TASA_EMISION)"
        " SELECT Empresa, Fecha_de_cierre, Fecha_cierre_anterior, Fecha_Inicio_anterior, Tipo_conversion,"
        " Moneda_conversion, Transaccion, 'MX-1009', Item_OMD, Cartera, Emisor, Instrumento, Serie, "
        "Nemotecnico,"
        " MONEDA_INSTRUM, FECHA_EMISION, FECHA_VENCIMIENTO, TASA_EMISION FROM YQ_GAAP_DPART1"
        " WHERE Folio_Interno = 'MX-1001';"
        "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Nemotecnico, "
        "Tipo_Instrum,"
        " Emisor, Instrumento, Serie, Moneda_Instrum, Tipo_Nominales) SELECT Empresa, Transaccion, 'MX-1009',"
        " Item_Omd, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Tipo_Nominales"
        " FROM YQ_TRA_OMD_DET_RF WHERE Folio_Interno = 'MX-1001'"_s);
    EXPECT_EQ(cnsf::Generacion_Mexico_CI(in, progress), FileRunOutcome::Done);
    EXPECT_EQ(lines().size(), 2);
    EXPECT_EQ(stored(u"SELECT COUNT(*) FROM YQ_MEXICO_CI WHERE NENMOTECNMICO_XJV = 'CETES250925'"_s), u"2"_s);
}

// A series with descriptor in its first coupon: the 3.00 % coupon of BCU0300130, its term from the
// issue on 01/01/2020 to the first maturity on 01/07/2020 (31+29+31+30+31+30 = 182 days), fixed
// rate (model "2"), last paid coupon 1 when none was. The missing codes become placeholders.
TEST_F(CiFileTest, ASeriesWithDescriptorGivesItsCurrentCouponCountedFromTheIssue) {
    env.exec(
        u"INSERT INTO YQ_GAAP_DPART1 (Empresa, Fecha_de_cierre, Fecha_cierre_anterior, Fecha_Inicio_anterior,"
        " Tipo_conversion, Moneda_conversion, Transaccion, Folio_Interno, Item_OMD, Cartera, Emisor, "
        "Instrumento,"
        " Serie, Nemotecnico, MONEDA_INSTRUM, FECHA_EMISION, FECHA_VENCIMIENTO, TASA_EMISION)"
        " VALUES ('MEXVIDA', '2020-03-31', '2020-02-29', '2020-02-01', 'Moneda_Cartera', 'MXN', 'CRF', "
        "'MX-2001',"
        " 1, 'MXVIDA01', 'BCENTRAL', 'BCU', 'BCU0300130', 'BCU0300130', 'UF', '2020-01-01', '2030-01-01', 3);"
        "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Nemotecnico, "
        "Tipo_Instrum,"
        " Emisor, Instrumento, Serie, Moneda_Instrum, Tipo_Nominales) VALUES ('MEXVIDA', 'CRF', 'MX-2001', 1,"
        " 'BCU0300130', 'S', 'BCENTRAL', 'BCU', 'BCU0300130', 'UF', 'F');"
        "INSERT INTO YQ_CNSF_SERIES VALUES ('2020-03-31', 'X', 'X', 'X')"_s);
    in.closing.cierre = core::EncodeDate(2020, 3, 31);
    in.closing.anterior = core::EncodeDate(2020, 2, 29);
    in.closing.inicioAnterior = core::EncodeDate(2020, 2, 1);
    EXPECT_EQ(cnsf::Generacion_Mexico_CI(in, progress), FileRunOutcome::Done);
    QFile file(QDir(folder.path()).filePath(u"CI04213103.20S"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(core::fromWindows1252(file.readAll()),
              u"S|0421|31/03/2020|BCENTRAL|BCU|BCU0300130|XX|XX|01/01/2020|01/01/"
              u"2030|00000000000.00|2|003.0000|182|0|"
              "000.0000|01|003.0000|01|;\r\n"_s);
    EXPECT_EQ(errors(),
              (QStringList{u"Nemotécnico BCU0300130: Equivalencia TIPOMONEDA no existe para moneda 'UF'"_s,
                           u"Nemotécnico BCU0300130: No se encontro tipo emisor para 'BCENTRAL'"_s}));
}

TEST_F(CiFileTest, AnInsertFailingHalfWayKeepsThePreviousRowsAndFile) {
    ASSERT_EQ(cnsf::Generacion_Mexico_CI(in, progress), FileRunOutcome::Done);
    const QStringList before = lines();
    const test::TableSnapshot rows(env, {u"YQ_MEXICO_CI"_s});
    env.exec(u"DELETE FROM YQ_SYS_EQUIVALEN WHERE Codigo_Proceso = 'CLAVEEMI'"_s);
    test::inject(env, test::Fault::raise(u"YQ_MEXICO_CI"_s, 2));
    env.ui().answerQuestion(true);
    EXPECT_EQ(cnsf::Generacion_Mexico_CI(in, progress), FileRunOutcome::Failed);
    EXPECT_EQ(test::databaseErrorBoxes(env), 1);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_MEXICO_CI"_s}), rows);
    EXPECT_EQ(lines(), before);
}

}  // namespace
