// The loads of the B12 and B14 work rows from separated text: each starts from its own template,
// loads its sample, refuses the bad lines with their numbers (warnings for values cut to their
// field), refuses a repeated key, replaces the earlier load, and keeps it whole when a load is
// aborted or fails half way.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include "circular1835/b12_b14/TFrmCargaB12.h"
#include "circular1835/b12_b14/TFrmCargaB14.h"
#include "circular1835/support/B12B14StoredRows.h"
#include "circular1835/support/LoadTemplateFiles.h"
#include "core/AnsiTextFile.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "support/TemporaryFolder.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using session::reg::click;
using session::reg::fill;

namespace {

class B12B14LoadsTest : public ::testing::Test {
  protected:
    B12B14LoadsTest() {
        test::startDemoUserSession();
        DM_Variables_Menu().sArchivo_Ini = dir.filePath(u"xjv.ini"_s);
    }
    // The template's lines (headings, samples), written by the window's "&Estructura".
    QStringList templateLines(QDialog& load, const QString& name) {
        return test::loadTemplateLines(load, name);
    }
    QString file(const QStringList& lines) {
        const QString path = dir.filePath(u"carga%1.csv"_s.arg(++files_));
        test::writeLoadFile(path, lines);
        return path;
    }
    static QString with(const QString& line, const QList<QPair<int, QString>>& fields) {
        return test::withFields(line, fields);
    }
    static QStringList errors(const reports::FileLoadWindow& load) {
        QStringList texts;
        for (int r : load.T_Paradox.rows())
            texts << load.T_Paradox.at(r, u"Error"_s).asString();
        return texts;
    }
    QStringList stored(const QString& sql) { return test::storedRows(env, sql); }

    test::TestEnv env{test::TestEnv::WithDemoData};
    QTemporaryDir dir;
    test::TemporaryFolder temp{dir.path()};
    int files_ = 0;
};

// 31/01/2024 and the demo's portfolio in place of the template's.
QString b12Sample(const QString& sample) {
    QStringList f = sample.trimmed().split(u';');
    f[4] = u"VIDA01"_s;
    return f.join(u';');
}

TEST_F(B12B14LoadsTest, B12TheTemplateLoadsAndEachBadLineIsRefusedWithItsNumber) {
    circular1835::TFrmCargaB12 load(core::EncodeDate(2024, 1, 31));
    const QStringList t = templateLines(load, u"CargaDatosB12.csv"_s);
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t[0].split(u';').size(), 79);
    EXPECT_TRUE(t[0].endsWith(u"DV_ASEG_OTRO "_s));
    const QString good = b12Sample(t[1]);
    fill(load, u"FilenameEdit1"_s,
         file({t[0].trimmed(), good,
               with(good, {{2, u"202400002"_s}, {16, u"SI"_s}, {17, QString()}, {19, u"2"_s}}), good,
               with(good, {{1, u"31/02/2024"_s}}), with(good, {{2, u"202400006"_s}, {42, QString()}}),
               QString(), with(good, {{2, u"202400008"_s}, {10, u"12a"_s}}),
               with(good, {{2, u"202400000009"_s}}),
               with(good, {{2, u"202400010"_s}, {19, u"123"_s}, {40, u"-"_s}}),
               with(good, {{1, u"31/01/2024"_s}, {2, u"202400011"_s}, {5, u"NOEXISTE"_s}})}));
    click(load, u"Btn_Carga"_s);
    const QString w =
        u" no cumple con el largo de campo (%1) se truncara la informacion, Linea de archivo: "_s;
    EXPECT_EQ(errors(load),
              (QStringList{
                  u"Fecha de Proceso Erronea FECHA_PROCESO, Linea de archivo: 1"_s,
                  u"ADVERTENCIA: Codigo Pensionado"_s + w.arg(1) + u"3"_s,
                  u"Registro  Duplicado, Codigo de Prestamo: 202400001 Linea de archivo: 4"_s,
                  u"Fecha de Proceso Erronea 31/02/2024, Linea de archivo: 5"_s,
                  u"Monto Total del Prestamo no puede ser Cero, Linea de archivo: 6"_s,
                  u"Datos en blanco, Linea de archivo: 7"_s,
                  u"Rut Deudor no es Numerico, Linea de archivo: 8"_s,
                  u"Codigo de Prestamo no cumple con el largo de campo (11), Linea de archivo: 9"_s,
                  u"ADVERTENCIA: Codigo Tipo Prestamo"_s + w.arg(2) + u"10"_s,
                  u"ADVERTENCIA: Saldo Insoluto Deuda UM fue cargado en  Cero, Linea de archivo: 10"_s,
                  u"Datos Incorrectos de Cartera NOEXISTE, Linea de Archivo: 11"_s,
              }))
        << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(load.Label2->text(), u"Registros Grabados: 3    Registros con Errores: 11"_s);
    // "2" becomes "02", "123" is cut to "12", "SI" to "S"; every row of origin "CARGA".
    EXPECT_EQ(
        stored(u"SELECT CODIGO_PRESTAMO, CARTERA, TIPO_PRESTAMO, PENSIONADO, DESCUENTO_PENSION, MONTO,"
               " SALDO_INSOLUTO_DEUDA_UM, ORIGEN FROM YQ_SUP_1835_B12 WHERE FECHA_PROCESO = '2024-01-31'"
               " ORDER BY CODIGO_PRESTAMO"_s),
        (QStringList{u"202400001|VIDA01|01|S|S|1000|300|CARGA"_s, u"202400002|VIDA01|02|S||1000|300|CARGA"_s,
                     u"202400010|VIDA01|12|S|S|1000|0|CARGA"_s}));
}

// Faults mended: the rows of the earlier load stay until a load ends well, so neither an abort nor
// a database failure half way leaves the date without its rows.
TEST_F(B12B14LoadsTest, B12ALoadReplacesTheEarlierOneWhichAnAbortOrAFailureKeeps) {
    circular1835::TFrmCargaB12 load(core::EncodeDate(2024, 1, 31));
    const QString good = b12Sample(templateLines(load, u"CargaDatosB12.csv"_s).value(1));
    const QString sql =
        u"SELECT CODIGO_PRESTAMO, ORIGEN FROM YQ_SUP_1835_B12 WHERE FECHA_PROCESO = '2024-01-31'"
        " ORDER BY CODIGO_PRESTAMO"_s;
    env.exec(
        u"INSERT INTO YQ_SUP_1835_B12 (EMPRESA, CARTERA, FECHA_PROCESO, CODIGO_PRESTAMO, ORIGEN)"
        " VALUES ('CORDILLERA', 'VIDA01', '2024-01-31', '202400099', 'PROCESO')"_s);
    fill(load, u"FilenameEdit1"_s, file({good, with(good, {{2, u"202400002"_s}})}));
    click(load, u"Btn_Carga"_s);
    fill(load, u"FilenameEdit1"_s, file({with(good, {{2, u"202400003"_s}})}));
    click(load, u"Btn_Carga"_s);
    const QStringList second{u"202400003|CARGA"_s, u"202400099|PROCESO"_s};
    EXPECT_EQ(stored(sql), second);

    const QString third = file({with(good, {{2, u"202400004"_s}}), with(good, {{2, u"202400005"_s}})});
    fill(load, u"FilenameEdit1"_s, third);
    load.beforeLine = [&](int line) {
        if (line == 2)
            load.bAbortar = true;
    };
    click(load, u"Btn_Carga"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Abortado por Usuario"_s);
    EXPECT_EQ(stored(sql), second);

    load.beforeLine = {};
    test::inject(env, test::Fault::raise(u"YQ_SUP_1835_B12"_s, 2));
    click(load, u"Btn_Carga"_s);
    EXPECT_GE(test::databaseErrorBoxes(env), 1);
    EXPECT_NE(env.ui().lastMessage().text, u"Proceso Finalizado"_s);
    EXPECT_EQ(stored(sql), second);
}

TEST_F(B12B14LoadsTest, B14TheTemplateLoadsAndEachBadLineIsRefusedWithItsNumber) {
    circular1835::TFrmCargaB14 load(core::EncodeDate(2024, 3, 29));
    const QStringList t = templateLines(load, u"CargaDatosB14.csv"_s);
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(t[0].split(u';').size(), 24);
    // The demo's portfolio, counterparties and classifications in place of the template's.
    const QString nacional = with(t[1].trimmed(), {{22, u"VIDA01"_s}, {23, u"BESTADO"_s}});
    const QString extranjera = with(t[2].trimmed(), {{22, u"VIDA01"_s}, {23, u"JPMCB"_s}, {24, u"AA"_s}});
    env.exec(
        u"INSERT INTO YQ_SUP_1835_B14 (EMPRESA, CARTERA, FECHA_PROCESO, IDENTIFICADOR_GARANTIA, "
        u"TIPO_GARANTIA,"
        " FOLIO_INSTRU_GARANTIA, ITEM_INSTRU_GARANTIA, MONEDA_DENOMI_ACTIVO_GARANTIA, ORIGEN) VALUES"
        " ('CORDILLERA', 'VIDA01', '2024-03-29', 'X1', 'MV', 1001, 1, 'UF', 'PROCESO')"_s);
    fill(load, u"FilenameEdit1"_s,
         file({t[0].trimmed(), nacional, extranjera, nacional, with(nacional, {{9, QString()}}),
               with(nacional, {{8, u"MV"_s}, {9, QString()}, {13, QString()}}),
               with(nacional, {{11, QString()}}), with(nacional, {{22, u"NOEXISTE"_s}}),
               with(nacional, {{9, u"X1"_s}, {8, u"MV"_s}, {11, u"1001"_s}, {12, u"1"_s}, {15, u"UF"_s}}),
               with(nacional, {{9, u"X2"_s}, {23, u"JPEREZ"_s}}),
               // A folio is a whole number of ten digits at most.
               with(nacional, {{11, u"1e308"_s}}), with(nacional, {{11, u"12345678901"_s}})}));
    click(load, u"Btn_Carga"_s);
    EXPECT_EQ(
        errors(load),
        (QStringList{
            u"Rut Contraparte Nacional no es Numerico, Linea de archivo: 1"_s,
            u"Registro  Duplicado, Codigo de Garantia: 202312CG000502 MI Linea de archivo: 4"_s,
            u"Por el Tipo de Garantia, Identificador de garantia  no puede se Blanco, Linea de archivo: 5"_s,
            u"Valor Folio Instrumento Garantia no es Numerico, Linea de archivo: 7"_s,
            u"Cartera No pertenece a Empresa, Linea de archivo: 8"_s,
            u"Registro  Duplicado, Codigo de Garantia: X1 MV Linea de archivo: 9"_s,
            u"Contraparte no Existe, Linea de archivo: 10"_s,
            u"Valor Folio Instrumento Garantia no es Numerico, Linea de archivo: 11"_s,
            u"Valor Folio Instrumento Garantia no es Numerico, Linea de archivo: 12"_s,
        }))
        << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(load.Label2->text(), u"Registros Grabados: 3    Registros con Errores: 9"_s);
    // The quote after the foreign line's account is dropped; a blank nominal is 0.
    EXPECT_EQ(stored(u"SELECT IDENTIFICADOR_GARANTIA, TIPO_GARANTIA, VALOR_NOMINAL_INSTRU_GARANTIA,"
                     " CUENTA_EEFF_REGISTRO_GARANTIA, CONTRAPARTE, ORIGEN FROM YQ_SUP_1835_B14"
                     " WHERE ORIGEN = 'CARGA' ORDER BY TIPO_GARANTIA, IDENTIFICADOR_GARANTIA"_s),
              (QStringList{u"202312CG000502|MI|0|5113000|BESTADO|CARGA"_s, u"|MV|0|5113000|BESTADO|CARGA"_s,
                           u"202312CG000501|MV|999988|5113000|JPMCB|CARGA"_s}));

    // Loaded again, the file's rows replace the earlier load's.
    click(load, u"Btn_Carga"_s);
    EXPECT_EQ(env.db().scalar(u"SELECT COUNT(*) FROM YQ_SUP_1835_B14 WHERE ORIGEN = 'CARGA'"_s).toInt(), 3);
}

// The deletion of the date's "CARGA" rows and the file's rows are one transaction: an abort or a
// database failure half way keeps the earlier load. A NUL inside a field refuses its line.
TEST_F(B12B14LoadsTest, B14AnAbortOrAFailureHalfWayKeepsTheEarlierLoad) {
    circular1835::TFrmCargaB14 load(core::EncodeDate(2024, 3, 29));
    const QString good = with(templateLines(load, u"CargaDatosB14.csv"_s).value(1).trimmed(),
                              {{22, u"VIDA01"_s}, {23, u"BESTADO"_s}});
    const auto guarantee = [&](const QString& id) { return with(good, {{9, id}}); };
    fill(load, u"FilenameEdit1"_s,
         file({guarantee(u"G1"_s), guarantee(u"G2"_s) + QChar(u'\0'),
               with(good, {{9, u"G3"_s}, {4, u"JUAN\x1bPEREZ"_s}})}));
    click(load, u"Btn_Carga"_s);
    EXPECT_EQ(errors(load), (QStringList{u"Caracter de control en Campo 24, Linea 2"_s,
                                         u"Caracter de control en Campo 4, Linea 3"_s}));
    const QString sql = u"SELECT IDENTIFICADOR_GARANTIA FROM YQ_SUP_1835_B14 WHERE ORIGEN = 'CARGA'"_s;
    ASSERT_EQ(stored(sql), QStringList{u"G1"_s});

    fill(load, u"FilenameEdit1"_s, file({guarantee(u"G4"_s), guarantee(u"G5"_s)}));
    load.beforeLine = [&](int line) {
        if (line == 2)
            load.bAbortar = true;
    };
    click(load, u"Btn_Carga"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Abortado por Usuario"_s);
    EXPECT_EQ(stored(sql), QStringList{u"G1"_s});

    load.beforeLine = {};
    test::inject(env, test::Fault::raise(u"YQ_SUP_1835_B14"_s, 2));
    click(load, u"Btn_Carga"_s);
    EXPECT_GE(test::databaseErrorBoxes(env), 1);
    EXPECT_NE(env.ui().lastMessage().text, u"Proceso Finalizado"_s);
    EXPECT_EQ(stored(sql), QStringList{u"G1"_s});
}

}  // namespace
