// The other-investments load as a user runs it from the register: a file whose title line and bad
// lines are listed one error each while the good lines replace the register's rows of their key; a
// database error undoes the whole file; the template the dialog writes.
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include "circular1835/other_investments/TfrmArchivoInversiones1835.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "support/TemporaryFolder.h"
#include "circular1835/support/Pinned.h"
#include "support/TableRows.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using circular1835::other_investments::TfrmArchivoInversiones1835;
using session::reg::click;
using session::reg::fill;

namespace {

// A good line of the demo company; fields replaced by position (from 0) where a case needs it.
QString lineWith(std::initializer_list<std::pair<int, QString>> changes = {}) {
    QStringList f{u"CORDILLERA"_s, u"VIDA01"_s, u"CXC-NUEVA"_s, u"CT"_s, u"AFROIND"_s, u"CLP"_s, u"3"_s, u"NEMO-1"_s,
                  u"CL"_s, u"31/05/2024"_s, u"2512,25"_s, u""_s, u"-"_s, u"25254"_s, u"N"_s, u"AA"_s, u"DCV"_s, u"S"_s,
                  u"5241.36"_s, u"CRF"_s, u"VR"_s, u"NO"_s, u"NO"_s, u""_s, u"Cuenta por cobrar"_s, u"AA-"_s,
                  u"Cuentas"_s, u"CMF"_s, u"CA"_s, u"S"_s};
    for (const auto& [i, value] : changes) f[i] = value;
    return f.join(u';');
}

class OtherInvestmentsLoadTest : public ::testing::Test {
  protected:
    OtherInvestmentsLoadTest() {
        test::startDemoUserSession();
        DM_Variables_Menu().sArchivo_Ini = dir.filePath(u"xjv.ini"_s);
        // Custodians: one with its equivalence, one whose equivalence is too long, one without
        // equivalence, one without name.
        env.exec(u"INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat)"
                 " VALUES ('BANCOX', 'J', 'Banco Custodio X S.A.');"
                 "INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat)"
                 " VALUES ('LARGO', 'J', 'Custodio Largo');"
                 "INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat)"
                 " VALUES ('SINEQUIV', 'J', 'Custodio sin equivalencia');"
                 "INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat)"
                 " VALUES ('SINNOMBRE', 'J', '');"
                 "INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta,"
                 " Codigo_Equiv) VALUES ('SVS-1835', 'CUSTODIA', 'BANCOX', '2020-01-01', NULL, 'BX');"
                 "INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta,"
                 " Codigo_Equiv) VALUES ('SVS-1835', 'CUSTODIA', 'LARGO', '2020-01-01', NULL, 'LARG');"
                 "INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta,"
                 " Codigo_Equiv) VALUES ('SVS-1835', 'CUSTODIA', 'SINNOMBRE', '2020-01-01', NULL, 'SN')"_s);
    }

    QString fileOf(const QStringList& lines) {
        const QString path = dir.filePath(u"inversiones.csv"_s);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write((lines.join(u"\r\n"_s) + u"\r\n"_s).toLatin1());
        return path;
    }

    // Loads the file; the error rows' module and error, newest first.
    QStringList load(const QString& path) {
        TfrmArchivoInversiones1835 dialog;
        fill(dialog, u"FilenameEdit"_s, path);
        session::DialogScript report;
        report.then([](QDialog& preview) { preview.reject(); });
        click(dialog, u"BTN_Cargar"_s);
        QStringList errors;
        for (int r : dialog.T_Paradox.rows()) errors << dialog.T_Paradox.at(r, u"Modulo_Error"_s).asString();
        return errors;
    }

    QString stored(const QString& codigo = u"CXC-NUEVA"_s) {
        core::Query q = env.db().query();
        q.prepare(u"SELECT h.CARTERA || '|' || h.TIPO_INSTRUMENTO || '|' || h.CUSTODIA || '|' || h.ITEM_ORDEN || '|' ||"
                  " d.PAIS || '|' || d.FECHA_PROCESO || '|' || d.COSTO_ACUMULADO || '|' || d.DEPRECIACION_ACUM || '|' ||"
                  " d.PROVISION_VOLUNTARIA || '|' || d.VALOR_FINAL || '|' || d.VALOR_MERCADO || '|' || d.CUSTODIA_INV"
                  " || '|' || d.DESCRIPCION_CUSTODIA || '|' || d.FECHA_INFORME || '|' || d.NEMOTECNICO || '|' ||"
                  " COALESCE(d.TSA, 'null') FROM YQ_SUP_OTRASINV1835 h JOIN YQ_SUP_OTRASINV_DET1835 d"
                  " ON d.EMPRESA = h.EMPRESA AND d.CARTERA = h.CARTERA AND d.CODIGO_INVERSION = h.CODIGO_INVERSION"
                  " AND d.TIPO_INVERSION = h.TIPO_INVERSION AND d.UNIDAD_MONETARIA = h.UNIDAD_MONETARIA"
                  " WHERE h.CODIGO_INVERSION = :codigo ORDER BY d.FECHA_PROCESO, d.PAIS"_s);
        q.bind(u":codigo"_s, codigo);
        q.exec();
        QStringList rows;
        while (q.next()) rows << q.asString(0);
        return rows.join(u'\n');
    }

    int heads(const QString& codigo = u"CXC-NUEVA"_s) {
        return env.db()
            .scalar(u"SELECT COUNT(*) FROM YQ_SUP_OTRASINV1835 WHERE CODIGO_INVERSION = :c"_s, {{u":c"_s, codigo}})
            .toInt();
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    QTemporaryDir dir;
};

TEST_F(OtherInvestmentsLoadTest, TheTitleLineIsListedAndTheGoodLinesReplaceTheirKeysRows) {
    TfrmArchivoInversiones1835 probe;
    const QString titles = u"EMPRESA;CARTERA ;CODIGO INVERSION ;TIPO INVERSION ;TIPO INSTRUMENTO ;UNIDAD MONEDA ;"
                           "ITEM ORDEN ;NEMOTECNICO ;PAIS ;FECHA PROCESO ;COSTO ACUMULADO ;DEPRECIACION ACUMULADO ;"
                           "PROVISION VOLUNTARIA ;VALOR FINAL ;PROHIBICION ;CLASIFICACION RIESGO ;CUSTODIA ;"
                           "SUSCEPTIBLE A CUSTODIA ;VALOR MERCADO ;TRANSACCION ;METODO VALORIZACION ;"
                           "MODELO VALORIZACION ;MODELO PROPIO DETERIORO ;FECHA INFORME ;DESCRIPCION ACTIVOS ;"
                           "CLASIFICACION RIESGO PAIS ;TIPO ACTIVO ;REGULADOR ;CRITERIO VALORIZACION ;"
                           "COLIGADA FILIAL INMOB. "_s;
    const QString path = fileOf({titles,
                                 // replaced by the next line (same key, country and date)
                                 lineWith({{10, u"1"_s}}),
                                 lineWith({{6, u" 4 "_s}, {16, u"BANCOX"_s}, {29, u"N;extra;fields"_s}}),
                                 // same head, another date: a second detail row
                                 lineWith({{9, u"30/06/2024"_s}, {23, u"15/07/2024"_s}})});
    const QStringList errors = load(path);
    EXPECT_EQ(errors, QStringList{u"Lectura Archivo B6 ( Línea 1) :  Datos Incorrectos Empresa "_s});
    EXPECT_EQ(heads(), 1);
    EXPECT_EQ(stored(),
              u"VIDA01|AFROIND|DCV|3|CL|2024-05-31|2512.25|0|0|25254|5241.36|BX|Banco Custodio X S.A.|1899-12-31|NEMO-1|null\n"
              "VIDA01|AFROIND|DCV|3|CL|2024-06-30|2512.25|0|0|25254|5241.36|DCV|"_s +
                  env.db().scalar(u"SELECT RAZON_SOCIAL_PAT FROM YQ_SYS_IDENTIDAD WHERE Codigo_Identidad = 'DCV'"_s)
                      .toString() +
                  u"|2024-07-15|NEMO-1|null"_s);
    EXPECT_EQ(env.ui().lastMessage().title, u"Lectura"_s);
    // Every column of both tables, the line's fields where the load puts them.
    test::expectPinned(test::tableRows(env, u"SELECT * FROM YQ_SUP_OTRASINV1835 WHERE CODIGO_INVERSION = 'CXC-NUEVA'"_s) +
                           u"\n"_s +
                           test::tableRows(env, u"SELECT * FROM YQ_SUP_OTRASINV_DET1835 WHERE CODIGO_INVERSION ="
                                                " 'CXC-NUEVA' ORDER BY FECHA_PROCESO"_s),
                       u"OtherInvestmentsLoad_stored"_s);
}

TEST_F(OtherInvestmentsLoadTest, EachBadLineIsListedWithItsFirstFailingCheckAndWritesNothing) {
    const QString thousands = u", Revise que este y otros valores numericos, NO contengan formatos con separador de miles "_s;
    const QString key = u"Codigo Objeto : CUSTODIA, Codigo Proceso : SVS-1835, Codigo Sistema :"_s;
    const struct {
        QString line;
        QString error;
    } cases[] = {
        {lineWith({{0, u"CORDGEN"_s}}), u"Lectura Archivo B6 ( Línea %1) :  Datos Incorrectos Empresa "_s},
        {lineWith({{1, u"NOEXISTE"_s}}), u"Lectura Archivo B6 ( Línea %1) :  Datos Incorrectos Cartera "_s},
        {lineWith({{3, u""_s}}), u"Lectura Archivo B6 ( Línea %1) :  Datos Incorrectos Tipo de Inversion "_s},
        {lineWith({{5, u"XXX"_s}}),
         u"Lectura Archivo B6 ( Línea %1) :  Datos Incorrectos Unidad Monetaria No Existe "_s},
        {lineWith({{6, u"1 A"_s}}), u"Lectura Item Orden ( Línea %1) :  Datos Incorrectos Item Orden "_s},
        {lineWith({{8, u"ZZ"_s}}), u"Lectura Archivo B6 ( Línea %1) :  Datos Incorrectos No Existe Pais "_s},
        {lineWith({{9, u"31/02/2024"_s}}), u"Lectura Fecha Proceso ( Línea %1) :  Datos Incorrectos Fecha Proceso "_s},
        {lineWith({{10, u"1.234,5"_s}}),
         u"Lectura Costo Acumulado ( Línea %1) :  Datos Incorrectos Costo Acumulado"_s + thousands},
        {lineWith({{13, u"1,234,5"_s}}), u"Lectura Valor Final ( Línea %1) :  Datos Incorrectos Valor Final"_s + thousands},
        {lineWith({{14, u"X"_s}}),
         u"Lectura Prohibicion ( Línea %1) :  Datos Incorrectos Prohibicion, No existe codigo "_s},
        {lineWith({{15, u"ZZZ"_s}}),
         u"Lectura Clasificacion de Riesgo ( Línea %1) :  Datos Incorrectos Clasificacion de Riesgo, No existe codigo "_s},
        {lineWith({{16, u"NADIE"_s}}),
         u"Lectura Custodia ( Línea %1) :  Datos Incorrectos Custodia, No existe codigo en Identidades "_s},
        {lineWith({{16, u"LARGO"_s}}),
         u"Lectura Custodia ( Línea %1) :  Datos Incorrectos Custodia de Inversion, Equivalencia es mayor a tres"
         " caracteres para  "_s + key + u"LARGO"_s},
        {lineWith({{16, u"SINEQUIV"_s}}),
         u"Lectura Custodia ( Línea %1) :  Datos Incorrectos Custodia de Inversion, Debe crear Equivalencia para "_s +
             key + u"SINEQUIV"_s},
        {lineWith({{16, u"SINNOMBRE"_s}}),
         u"Lectura Razon social ( Línea %1) :  Datos Incorrectos Razon Social para Custodia SINNOMBRE"_s},
        {lineWith({{17, u"X"_s}}),
         u"Lectura Susceptibles de Custodia ( Línea %1) :  Datos Incorrectos Susceptibles de Custodia"_s},
        {lineWith({{18, u"abc"_s}}),
         u"Lectura Valor Mercado ( Línea %1) :  Datos Incorrectos Valor Mercado"_s + thousands},
        {lineWith({{19, u"NOTRAN"_s}}),
         u"Lectura Transaccion ( Línea %1) :  Datos Incorrectos Transaccion, No existe codigo"_s},
        {lineWith({{23, u"99/99/2024"_s}}), u"Lectura Fecha Informe ( Línea %1) :  Datos Incorrectos Fecha Informe "_s},
        {lineWith({{29, u"X"_s}}),
         u"Lectura Coligada Filial Inmob. ( Línea %1) :  Datos Incorrectos Coligada Filial Inmob."_s},
    };
    QStringList lines;
    QStringList expected;
    for (const auto& c : cases) {
        lines << c.line;
        expected.prepend(c.error.arg(lines.size()));
    }
    EXPECT_EQ(load(fileOf(lines)), expected);
    EXPECT_EQ(heads(), 0);
    EXPECT_EQ(stored(), QString());
}

TEST_F(OtherInvestmentsLoadTest, ADatabaseErrorUndoesTheWholeFile) {
    const QString before = stored(u"EQUIPOS-01"_s);
    test::inject(env, test::Fault::raise(u"YQ_SUP_OTRASINV_DET1835"_s, 2));
    load(fileOf({lineWith({{2, u"EQUIPOS-01"_s}, {3, u"IMEQ"_s}, {9, u"28/06/2024"_s}}), lineWith()}));
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Terminado por Error de Base de Datos"_s);
    EXPECT_EQ(stored(u"EQUIPOS-01"_s), before);
    EXPECT_EQ(heads(), 0);
    EXPECT_FALSE(env.db().InTransaction());
}

TEST_F(OtherInvestmentsLoadTest, TheFileNameIsCheckedBeforeAnythingIsRead) {
    TfrmArchivoInversiones1835 dialog;
    fill(dialog, u"FilenameEdit"_s, u"  "_s);
    click(dialog, u"BTN_Cargar"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe ingresar Archivo de Lectura"_s);
    const QString path = fileOf({lineWith()});
    fill(dialog, u"FilenameEdit"_s, u"\""_s + path + u"\""_s);
    click(dialog, u"BTN_Cargar"_s);
    EXPECT_EQ(dialog.FilenameEdit1->text(), path);
    EXPECT_EQ(heads(), 1);
    fill(dialog, u"FilenameEdit"_s, dir.filePath(u"no.csv"_s));
    click(dialog, u"BTN_Cargar"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Archivo de Lectura no Existe"_s);
}

TEST_F(OtherInvestmentsLoadTest, TheTemplateHoldsTheTitlesAndAnExampleOfTheUsersCompany) {
    const test::TemporaryFolder temp(dir.path());
    TfrmArchivoInversiones1835 dialog;
    click(dialog, u"Btn_Estructura"_s);
    QFile f(DM_Comun().directorio_temp() + u"OtrasInversiones.csv"_s);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(f.readAll()).split(u"\r\n"_s);
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(u"EMPRESA;CARTERA ;CODIGO INVERSION ;"_s));
    EXPECT_TRUE(lines[0].endsWith(u"COLIGADA FILIAL INMOB.  "_s));
    EXPECT_EQ(lines[0].count(u';'), 29);
    EXPECT_TRUE(lines[1].startsWith(u"CORDILLERA;VIDA ;OTROS7 ;CT ;AFROIND ;CLP ;1 ;"_s));
    EXPECT_TRUE(lines[1].endsWith(u";CA ;S  "_s));
}

}  // namespace
