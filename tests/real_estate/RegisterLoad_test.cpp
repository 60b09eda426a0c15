// The Chilean load of the property register from the panel's file: a file goes in whole or not
// at all, and its first rejected line is told.

#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <map>

#include "RealEstateFixture.h"
#include "caches/DM_FuncionesMemory.h"
#include "reports/export/GeneratedFiles.h"

using namespace Qt::Literals::StringLiterals;
using session::reg::click;
using session::reg::fill;

namespace {

class RegisterLoadTest : public test::RealEstateTest {
  protected:
    RegisterLoadTest() {
        DM_Variables_Menu().sArchivo_Ini = dir.filePath(u"xjv.ini"_s);  // the demo company loads its register
        DM_FuncionesMemory().clearAll();
        window = std::make_unique<real_estate::TFrmBienesRaices>();
        window->show();
    }
    // A direct office in force from 01/01/2025; changes replace fields by number.
    static QByteArray line(const QByteArray& rol, const std::map<int, QByteArray>& changes = {}) {
        QList<QByteArray> f = {"HABITACIONAL", "UR", "CORDILLERA"};
        for (int i = 0; i < 12; ++i) f << (i == 1 ? "S" : "N");
        f << rol << "a" << "cl" << "0" << "Huerfanos 1234" << "15/12/2024" << "n" << "Las Condes" << "Santiago" << "NR"
          << "N" << "" << "VIDA01" << "UF" << "60,5" << "" << "01/01/2025" << "0" << "" << "BRAIZ" << "" << ""
          << "0" << "" << "1000" << "240" << "I";
        for (const auto& [i, v] : changes) f[i] = v;
        return f.join(';') + "\r\n";
    }
    void load(const QByteArray& content) {
        const QString path = dir.filePath(u"bienes.csv"_s);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        f.close();
        fill(*window, u"FilenameEdit1"_s, path);
        click(*window, u"Btn_Carga"_s);
    }
    // The template the panel writes, split at its line feeds.
    QList<QByteArray> templateLines() {
        env.ui().answerFileName(dir.filePath(u"Bienes_Raices.csv"_s));
        click(*window, u"Btn_Estructura"_s);
        QFile f(dir.filePath(u"Bienes_Raices.csv"_s));
        return f.open(QIODevice::ReadOnly) ? f.readAll().split('\n') : QList<QByteArray>{};
    }
    int loaded() { return count(u"YQ_SUP_BRAIZ"_s, u"Rol LIKE '00777-%'"_s); }

    QTemporaryDir dir;
    reports::ScopedFileOpener opener;
};

TEST_F(RegisterLoadTest, AGoodFileIsLoadedWholeAndReplacesItsKeys) {
    for (int pass = 0; pass < 2; ++pass) {
        load(line("00777-00001") + line("00777-00002", {{0, "x"}, {1, "RURAL"}, {34, ""}}));
        EXPECT_EQ(env.ui().lastMessage().text, u"Carga Masiva de Bienes Raices Realizada"_s);
        EXPECT_EQ(loaded(), 2);
        const auto* bar = window->findChild<QProgressBar*>(u"ProgressBar1"_s);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->value(), 2) << "the bar ends on the file's last line";
    }
    EXPECT_EQ(value(u"SELECT Destino || Tipo_Inmueble || Oficina || Local || Uso || Pais || Comuna || Ciudad || Ubicacion"
                    " || Moneda_Braiz || Plazo_vida_util || Prohibicion_Gravamen || Tipo_Gestion || Fecha_Desde"
                    " || Fecha_de_Compra FROM YQ_SUP_BRAIZ WHERE Rol = '00777-00001'"_s),
              u"HAURSNACL13114131HUERFANOS 1234UF60.5NI2025-01-012024-12-15"_s);
    EXPECT_EQ(value(u"SELECT Destino || Tipo_Inmueble || Tipo_Instrumento FROM YQ_SUP_BRAIZ WHERE Rol = '00777-00002'"_s),
              u"NHNU"_s);
}

struct Rejection {
    std::map<int, QByteArray> changes;
    const char* message;
};

class RegisterLoadRejections : public RegisterLoadTest, public ::testing::WithParamInterface<Rejection> {};

TEST_P(RegisterLoadRejections, UndoTheWholeFile) {
    env.exec(u"INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Nom_Instrumento, Tipo_Instrumento) VALUES ('LEASE', 'x', 'BR')"_s);
    env.exec(u"INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Codigo_Equiv)"
             " VALUES ('SUPER', 'INSTRUM', 'LEASE', '2000-01-01', 'CLEAS')"_s);
    std::map<int, QByteArray> changes = GetParam().changes;
    load(line("00777-00001") + line(changes.count(15) ? changes[15] : QByteArray("00777-00002"), changes) +
         line("00777-00003"));
    EXPECT_EQ(env.ui().lastMessage().text, QString::fromUtf8(GetParam().message));
    EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Error);
    EXPECT_EQ(loaded(), 0);
    EXPECT_FALSE(env.db().InTransaction());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RegisterLoadRejections,
    ::testing::Values(Rejection{{{3, "s"}}, "Local no existe ...s"},
                      Rejection{{{31, "31/02/2025"}}, "Fecha Desde de vigencia invalida ...31/02/2025"},
                      Rejection{{{15, "00777-000021"}},
                                "ROL no puede superar los 11 caracteres. 00777-000021"},
                      Rejection{{{15, "00123-00045"}}, "ROL 00123-00045 ya existe."},
                      Rejection{{{16, "z"}}, "Uso no existe ...Z"},
                      Rejection{{{17, "PE"}}, "Pais No existe ..."},
                      Rejection{{{20, "1/1/2024"}}, "Fecha Compra invalida ...1/1/2024"},
                      Rejection{{{22, "Providencia"}}, "Comuna no existe ...PROVIDENCIA"},
                      Rejection{{{27, "NINGUNA"}}, "Empresa Archivo es distinta a Empresa Cartera ..."},
                      Rejection{{{28, "TIR"}}, "Moneda No existe ...TIR"},
                      Rejection{{{33, "X"}}, "Tipo de Deudor No existe :X"},
                      Rejection{{{34, "BCU"}}, "Tipo Instrumento No existe :BCU"},
                      Rejection{{{34, "LEASE"}, {35, "76086428-5"}, {36, "999"}}, "Folio No existe :999"},
                      Rejection{{{41, "Z"}}, "Tipo de Gestion No existe :Z"},
                      Rejection{{{19, "Huerfanos\x01 1234"}}, "Caracter de control en Campo 20, Linea 2"},
                      // Numbers no column can use: areas and a useful life beyond an amount's 15
                      // digits, a share beyond 100 %.
                      Rejection{{{39, "1e308"}}, "Numero no valido en Campo 40, Linea 2"},
                      Rejection{{{40, "1000000000000000"}}, "Numero no valido en Campo 41, Linea 2"},
                      Rejection{{{29, "-1e308"}}, "Numero no valido en Campo 30, Linea 2"},
                      // A share of own use beyond 0-100 %, with its line and field as every number.
                      Rejection{{{18, "150"}}, "Numero no valido en Campo 19, Linea 2"},
                      Rejection{{{18, "-1"}}, "Numero no valido en Campo 19, Linea 2"}));

// Useful life and both areas read "." or "," as the decimal mark and take 0 for what is no number:
// never an infinity, nor a NaN that the database would keep as NULL.
TEST_F(RegisterLoadTest, UnreadableNumbersAreZero) {
    const struct {
        QByteArray text;
        const char* stored;
    } cases[] = {{"inf", "0"},   {"NaN", "0"},  {"-Infinity", "0"},
                 {"1e999", "0"}, {"diez", "0"}, {"2.5", "2.5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        env.exec(u"DELETE FROM YQ_SUP_BRAIZ WHERE Rol LIKE '00777-%'"_s);
        load(line("00777-00001", {{29, c.text}, {39, c.text}, {40, c.text}}));
        ASSERT_EQ(loaded(), 1) << env.ui().lastMessage().text.toStdString();
        EXPECT_EQ(
            value(u"SELECT COALESCE(Plazo_vida_util, 'NULL') || '|' || COALESCE(Total_M2_Terreno, 'NULL') || "
                  u"'|' ||"
                  " COALESCE(Total_M2_Construccion, 'NULL') FROM YQ_SUP_BRAIZ WHERE Rol = '00777-00001'"_s),
            QString::fromLatin1(c.stored) + u'|' + QString::fromLatin1(c.stored) + u'|' +
                QString::fromLatin1(c.stored));
    }
}

TEST_F(RegisterLoadTest, AROLLoadedBeforeWithoutPeriodIsReloadedOnlyWhenTheUserAgrees) {
    env.exec(u"INSERT INTO YQ_SUP_BRAIZ (Empresa, Cartera, Rol, Fecha_Desde, Fecha_Hasta)"
             " VALUES ('CORDILLERA', 'VIDA01', '00777-00009', '1900-01-01', '1900-12-31')"_s);
    env.ui().answerQuestion(false);
    load(line("00777-00009") + line("00777-00001"));
    EXPECT_TRUE(env.ui().contains(u"Rol ya existe ... 00777-00009 Desea volver a cargarlo? "_s));
    EXPECT_EQ(count(u"YQ_SUP_BRAIZ"_s, u"Rol = '00777-00009'"_s), 1);
    EXPECT_EQ(count(u"YQ_SUP_BRAIZ"_s, u"Rol = '00777-00001'"_s), 1);
    env.ui().answerQuestion(true);
    load(line("00777-00009"));
    EXPECT_EQ(count(u"YQ_SUP_BRAIZ"_s, u"Rol = '00777-00009'"_s), 2);
}

TEST_F(RegisterLoadTest, TheTemplateHoldsTheTitlesAndTwoSamples) {
    const QList<QByteArray> lines = templateLines();
    ASSERT_EQ(lines.size(), 4);  // three lines, each ended
    EXPECT_TRUE(lines[0].startsWith("DESTINO;TIPO_INMUEBLE;EMPRESA;LOCAL;"));
    EXPECT_TRUE(lines[0].endsWith("SE DEBE ELIMINAR ESTA FILA DE LOS TITULOS; \r"));
    EXPECT_EQ(lines[1].count(';'), 42);
    // Loaded as it is, the title line is refused: "LOCAL" is no yes-or-no code.
    fill(*window, u"FilenameEdit1"_s, dir.filePath(u"Bienes_Raices.csv"_s));
    click(*window, u"Btn_Carga"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Local no existe ...LOCAL"_s);
}

// Without its title line the template loads on the demo as shipped. Both samples share one key, so
// the direct one replaces the leasing one; the leasing line alone is then stored as it reads.
TEST_F(RegisterLoadTest, TheTemplatesSamplesLoadOnTheDemo) {
    const QList<QByteArray> lines = templateLines();
    ASSERT_EQ(lines.size(), 4);
    const QString sampleKey = u"Cartera = 'VIDA' AND Rol = '00123-00045' AND Fecha_Desde = '2016-01-01'"_s;

    load(lines[1] + '\n' + lines[2] + '\n');
    EXPECT_EQ(env.ui().lastMessage().text, u"Carga Masiva de Bienes Raices Realizada"_s);
    EXPECT_EQ(count(u"YQ_SUP_BRAIZ"_s, sampleKey), 1);
    EXPECT_EQ(value(u"SELECT Uso || Bodega || Estacionamiento FROM YQ_SUP_BRAIZ WHERE "_s + sampleKey),
              u"ASS"_s);

    load(lines[1] + '\n');
    EXPECT_EQ(env.ui().lastMessage().text, u"Carga Masiva de Bienes Raices Realizada"_s);
    const std::pair<const char*, const char*> leasing[] = {{"Empresa", "CORDILLERA"},
                                                           {"Destino", "NH"},
                                                           {"Tipo_Inmueble", "UR"},
                                                           {"Terreno", "S"},
                                                           {"Bodega", "N"},
                                                           {"Uso", "L"},
                                                           {"Pais", "CL"},
                                                           {"Porcen_Uso_Propio", "0"},
                                                           {"Ubicacion", "AV. APOQUINDO 3000"},
                                                           {"Fecha_de_Compra", "2016-01-01"},
                                                           {"Prohibicion_Gravamen", "N"},
                                                           {"Comuna", "13114"},
                                                           {"Ciudad", "131"},
                                                           {"Relacion", "NR"},
                                                           {"Compra_Entidad_Rel", "N"},
                                                           {"Arrendatario", "COMERCIAL ANDINA SPA"},
                                                           {"Moneda_Braiz", "CLP"},
                                                           {"Plazo_vida_util", "90"},
                                                           {"REGULADOR", "96519830-K"},
                                                           {"Tipo_Deudor", "C"},
                                                           {"Tipo_Instrumento", "CLEAS"},
                                                           {"Credencial", "76086428-5"},
                                                           {"Transaccion", "C"},
                                                           {"Folio_Interno", "12345"},
                                                           {"Item_Omd", "1"},
                                                           {"Codigo_Externo", "3"},
                                                           {"Total_M2_Terreno", "1000"},
                                                           {"Total_M2_Construccion", "240"},
                                                           {"Tipo_Gestion", "B"}};
    for (const auto& [column, expected] : leasing)
        EXPECT_EQ(value(u"SELECT "_s + QLatin1String(column) + u" FROM YQ_SUP_BRAIZ WHERE "_s + sampleKey),
                  QLatin1String(expected))
            << column;
}

// ---- The Peruvian load ----------------------------------------------------------------------

class PeruvianLoadTest : public test::RealEstateTest {
  protected:
    PeruvianLoadTest() {
        DM_Variables_Menu().sArchivo_Ini = dir.filePath(u"xjv.ini"_s);
        // The Peruvian load in place of the demo company's own.
        env.exec(u"DELETE FROM YQ_SYS_TRAN_IMPLIC WHERE Codigo_Transaccion = 'CORDILLERA' AND Implicancia = 'CARGABRAIZ';"
                 "INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('CORDILLERA', 'BRAIZ')"_s);
        env.exec(u"UPDATE YQ_SYS_FOLIOS_DET SET Folio_Actual = 15 WHERE Codigo_Identidad = 'CORDILLERA' AND Transaccion = 'BRAIZ'"_s);
        env.exec(u"INSERT INTO YQ_SYS_COD_DEFAULT (Cod_General, Sistema, Transaccion, Cod_Detail) VALUES ('DESTINOBZ', 'FI', ' ', 'OF')"_s);
        DM_FuncionesMemory().clearAll();
        window = std::make_unique<real_estate::TFrmBienesRaices>();
        window->show();
    }
    // A local bought on 15/01/2024; changes replace fields by number.
    static QByteArray line(const std::map<int, QByteArray>& changes = {}) {
        QList<QByteArray> f = {"CORDILLERA", "VIDA01", "12345678901", "01", "LO", "A", "123456",
                               "Av. Javier Prado \xc3\xb1 4200 #1", "A", "20240115"};
        for (int i = 0; i < 7; ++i) f << "12345";
        f << "01/02/1980" << "TASADOR" << "N" << "IE" << "B) DEPOSITOS" << "0";
        for (const auto& [i, v] : changes) f[i] = v;
        return f.join(';') + "\r\n";
    }
    void load(const QByteArray& content) {
        const QString path = dir.filePath(u"peru.csv"_s);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        f.close();
        fill(*window, u"FilenameEdit1"_s, path);
        click(*window, u"Btn_Carga_Peru"_s);
    }
    QString counter() { return value(u"SELECT Folio_Actual FROM YQ_SYS_FOLIOS_DET"_s); }

    QTemporaryDir dir;
    reports::ScopedFileOpener opener;
};

TEST_F(PeruvianLoadTest, EveryLineTakesAFolioAndAddsARowFrom1900) {
    EXPECT_FALSE(window->Btn_Carga_Peru->isHidden());
    load(line() + line({{4, "lo"}, {22, "00888-00001"}}));
    EXPECT_EQ(env.ui().lastMessage().text, u"Carga Masiva de Bienes Raices Realizada"_s);
    // The same line again is a new row with a new automatic ROL; the ROL given by the file took a
    // folio too.
    load(line());
    EXPECT_EQ(counter(), u"18"_s);
    EXPECT_EQ(count(u"YQ_SUP_BRAIZ"_s, u"Rol IN ('15AUT', '17AUT')"_s), 2);
    EXPECT_EQ(count(u"YQ_SUP_BRAIZ"_s, u"Rol = '00888-00001'"_s), 1);
    EXPECT_EQ(value(u"SELECT Local || Otros || Destino || Porcen_Uso_Propio || Tipo_Instrumento || Moneda_Braiz || Pais ||"
                    " Comuna || Fecha_Desde || Fecha_de_Compra || Cuenta_Analitica || reg_publico || '|' || Ubicacion"
                    " FROM YQ_SUP_BRAIZ WHERE Rol = '15AUT'"_s),
              u"SNOF100BZCLPCLCL1900-01-012024-01-1512345678901123456|Av. Javier Prado n 4200 #1"_s);
    // The kind code is not upper-cased: "lo" is another kind.
    EXPECT_EQ(value(u"SELECT Local || Otros FROM YQ_SUP_BRAIZ WHERE Rol = '00888-00001'"_s),
              u"NS"_s);
}

TEST_F(PeruvianLoadTest, ARejectedLineUndoesTheFileAndItsFolios) {
    struct Case {
        std::map<int, QByteArray> changes;
        const char* message;
    };
    const Case cases[] = {
        {{{1, "VIDA02"}}, "Empresa Archivo es distinta a Empresa Cartera ..."},
        {{{3, "99"}}, "Tipo Inmueble no existe ..."},
        {{{5, "Z"}}, "Uso no existe ..."},
        {{{9, "01/01/1980"}}, "Fecha Compra invalida ...01/01/1980"},
        {{{19, "s"}}, "Prohibicion no existe ..."},
        {{{9, "19990101"}}, "Folio de Bien Raiz no Definido (BRAIZ)..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        load(line() + line(c.changes));
        EXPECT_EQ(env.ui().lastMessage().text, QString::fromUtf8(c.message));
        EXPECT_EQ(counter(), u"15"_s);
        EXPECT_EQ(count(u"YQ_SUP_BRAIZ"_s, u"Rol LIKE '%AUT'"_s), 0);
    }
}

}  // namespace
