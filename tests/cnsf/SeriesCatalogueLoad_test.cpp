// The CNSF series catalogue load: a publication replaced by its file, the errors of every faulty
// line listed with nothing stored, and a load failing half way leaving the table as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "cnsf/catalogue/SeriesCatalogueLoad.h"
#include "cnsf/catalogue/TFrmCarga_Catalogo.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using session::reg::LoadOutcome;

namespace {

class CatalogueLoadTest : public ::testing::Test {
  protected:
    CatalogueLoadTest() {
        test::startDemoUserSession();
        env.exec(
            u"DELETE FROM YQ_CNSF_SERIES;"
            "INSERT INTO YQ_CNSF_SERIES VALUES ('2025-03-31', 'VIEJO', 'M', '300101');"
            "INSERT INTO YQ_CNSF_SERIES VALUES ('2025-02-28', 'FEB', 'M', '290101')"_s);
    }
    QString file(const QByteArray& bytes) {
        const QString path = QDir(dir.path()).filePath(u"catalogo.txt"_s);
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
        return path;
    }
    QString stored() {
        core::Query q = env.db().query();
        q.exec(
            u"SELECT FECHA_PUBLICACION || '|' || CLAVE_EMISOR || '|' || TIPO_VALOR || '|' || "
            u"SERIE_INSTRUMENTO"
            " FROM YQ_CNSF_SERIES ORDER BY 1"_s);
        QStringList rows;
        while (q.next())
            rows << q.asString(0);
        return rows.join(u'\n');
    }
    QStringList errorTexts() const {
        QStringList texts;
        for (int r : errors.T_Errores.rows()) {
            EXPECT_EQ(errors.T_Errores.at(r, u"Modulo"_s).asString(), u"Validando Carga Catalogo"_s);
            texts << errors.T_Errores.at(r, u"Error"_s).asString();
        }
        return texts;
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    QTemporaryDir dir;
    generator::RunErrorList errors;
};

TEST_F(CatalogueLoadTest, AFileReplacesTheRowsOfItsFirstDateAndAddsTheOthers) {
    // Quotes are dropped, a tab ends a field, further fields are ignored; the catalogue lists the
    // series before the type of value.
    const QString path = file(
        "31/03/2025|\"MBONO\"|311127|M|extra\r\n"
        "31/03/2025| CETES |250925\tBI\r\n"
        "28/02/2025|BACOMER|PRLV250630|I\r\n");
    EXPECT_EQ(cnsf::loadSeriesCatalogue(path, errors), LoadOutcome::Loaded);
    EXPECT_EQ(env.ui().lastMessage().text, u"Carga Catalogo Finalizada Exitosamente"_s);
    const QString once =
        u"2025-02-28|BACOMER|I|PRLV250630\n2025-02-28|FEB|M|290101\n2025-03-31|CETES|BI|250925\n"
        "2025-03-31|MBONO|M|311127"_s;
    EXPECT_EQ(stored(), once);
    EXPECT_TRUE(errors.empty());
    // Loaded again: one copy of the first date, the second date's line added again.
    EXPECT_EQ(cnsf::loadSeriesCatalogue(path, errors), LoadOutcome::Loaded);
    EXPECT_EQ(stored().count(u"MBONO"_s), 1);
    EXPECT_EQ(stored().count(u"BACOMER"_s), 2);
}

TEST_F(CatalogueLoadTest, EveryFaultyLineIsListedAndNothingIsStored) {
    const QString before = stored();
    const QString path = file(
        "31/03/2025|MBONO|311127|M\n"
        "31/03/2025|CETES\n"  // no series, no type
        "31/02/2024|X|Y|Z\n"  // no such day
        "xx/03/2025|X|Y|Z\n"  // the day is no number: the previous line's 31 stays
        "31/03/2025|BACOMER|PRLV|I\n");
    EXPECT_EQ(cnsf::loadSeriesCatalogue(path, errors), LoadOutcome::Refused);
    EXPECT_EQ(env.ui().lastMessage().text, u"Carga Catalogo Tiene Errores"_s);
    EXPECT_EQ(errorTexts(),
              (QStringList{u"Serie Instrumento no es Valido, ."_s, u"Tipo Valor no es Valido, ."_s,
                           u"Fecha Carga Catalogo no es Valida, 30/12/1899."_s,
                           u"Dia, Fecha Carga Catalogo no es Valida "_s}));
    EXPECT_EQ(stored(), before);
}

// A file without lines names no publication: it is refused as every load refuses one, never told
// as loaded.
TEST_F(CatalogueLoadTest, AnEmptyFileIsRefusedAndAMissingOneIsTold) {
    const QString before = stored();
    const QString empty = file("");
    EXPECT_EQ(cnsf::loadSeriesCatalogue(empty, errors), LoadOutcome::Failed);
    EXPECT_EQ(env.ui().lastMessage().title, u"Carga Catalogo"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"El archivo está vacío: "_s + empty);
    EXPECT_FALSE(env.ui().contains(u"Carga Catalogo Finalizada Exitosamente"_s));
    const QString missing = QDir(dir.path()).filePath(u"no.txt"_s);
    EXPECT_EQ(cnsf::loadSeriesCatalogue(missing, errors), LoadOutcome::Failed);
    // Told in an information box, as the catalogue's load tells it.
    EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Information);
    EXPECT_EQ(env.ui().lastMessage().title, u"Carga de Catalogo"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"No se encontro archivo: "_s + missing);
    EXPECT_EQ(cnsf::loadSeriesCatalogue(u"  "_s, errors), LoadOutcome::Failed);  // no name: nothing happens
    EXPECT_EQ(stored(), before);
}

TEST_F(CatalogueLoadTest, AnInsertFailingHalfWayLeavesTheTableAsItWas) {
    const test::TableSnapshot before(env, {u"YQ_CNSF_SERIES"_s});
    test::inject(env, test::Fault::raise(u"YQ_CNSF_SERIES"_s, 2));
    EXPECT_EQ(
        cnsf::loadSeriesCatalogue(file("31/03/2025|MBONO|311127|M\n31/03/2025|CETES|250925|BI\n"), errors),
        LoadOutcome::Failed);
    EXPECT_EQ(test::databaseErrorBoxes(env), 1);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_CNSF_SERIES"_s}), before);
}

TEST_F(CatalogueLoadTest, TheWindowLoadsTheFileNamed) {
    cnsf::TFrmCarga_Catalogo window;
    window.show();
    session::reg::fill(window, u"FilenameEdit"_s, file("31/03/2025|MBONO|311127|M\n"));
    EXPECT_EQ(window.BitBtn1Click(), LoadOutcome::Loaded);
    EXPECT_TRUE(stored().contains(u"2025-03-31|MBONO|M|311127"_s));
    EXPECT_FALSE(stored().contains(u"VIEJO"_s));
}

}  // namespace
