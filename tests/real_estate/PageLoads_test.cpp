// The loads of appraisals, lease contracts and rent collection from files: their checks in order,
// what a good line writes, and what a load does with existing rows.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "RealEstateFixture.h"
#include "core/DateTime.h"
#include "real_estate/loads/TFrmCargaContratoArriendo_CSV.h"
#include "real_estate/loads/TFrmCargaDAvance.h"
#include "real_estate/loads/TFrmCargaRecaudacionArriendo.h"
#include "real_estate/loads/TFrmCargaTasacionBZCSV.h"
#include "real_estate/loads/TFrnCargaValoresVigentes.h"
#include "real_estate/loads/TFrmcargareprogramacionBRaiz.h"
#include "reports/export/GeneratedFiles.h"
#include "session/DM_Global_Var.h"
#include "support/PinnedOutput.h"
#include "support/TemporaryFolder.h"

using namespace Qt::Literals::StringLiterals;
using session::reg::click;
using session::reg::fill;

namespace {

class PageLoads : public test::RealEstateTest {
  protected:
    PageLoads() {
        DM_Variables_Menu().sArchivo_Ini = dir.filePath(u"xjv.ini"_s);
        DM_Variables_Menu().sDirExcel = dir.path() + u'/';
        DM_Variables_Menu().sDesplegar = u"SI"_s;
        DM_Global_Var().dfecha_hora = core::EncodeDate(2026, 6, 30) + 0.5;
    }

    // Runs the load's button over a file of these lines.
    void run(reports::FileLoadWindow& load, const QString& button, const QByteArray& lines) {
        const QString path = dir.filePath(u"carga.txt"_s);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(lines);
        f.close();
        fill(load, u"FilenameEdit1"_s, path);
        click(load, button);
    }
    static QStringList errors(const reports::FileLoadWindow& load) {
        QStringList out;
        for (int r : load.T_Paradox.rows()) out << load.T_Paradox.at(r, u"Error"_s).asString();
        return out;
    }
    QString readTemplate(const QString& name) {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    int questions(const QString& title) {
        int n = 0;
        for (const core::UiMessage& m : env.ui().messages())
            if (m.kind == core::UiMessageKind::Question && m.title == title) ++n;
        return n;
    }

    QTemporaryDir dir;
    test::TemporaryFolder temporary{dir.path()};
    reports::ScopedFileOpener opener;
};

// ---- Appraisals ----------------------------------------------------------------------------

TEST_F(PageLoads, AppraisalsSeparated) {
    real_estate::TFrmCargaTasacionBZCSV load;
    click(load, u"BtnTXT"_s);
    const QString templ = readTemplate(u"BBRR Tasaciones BRAIZ.csv"_s);
    EXPECT_TRUE(templ.startsWith(u"EMPRESA;CARTERA;ROL;FEC.DESDE;FEC.HASTA;TASACION 1;"_s)) << templ.toStdString();
    EXPECT_TRUE(templ.endsWith(u" \r\n"_s));

    const QByteArray lines = templ.section(u'\n', 0, 0).toLatin1() + "\n" +
                             "CORDILLERA;VIDA01;00123-00045;01/01/2026;;5000;4800;ANA ROJAS;LUIS SOTO;15/12/2025;\r\n"
                             "CORDILLERA;VIDA01;00123-00045;01/02/2026;31/01/2026;5000;4800;A;B;15/12/2025;\r\n"
                             "CORDILLERA;VIDA01;00123-00045;01/02/2026;;x;4800;A;B;15/12/2025;\r\n"
                             "CORDILLERA;VIDA01;00123-00045;01/02/2026;;5000;;A;B;15/12/2025;\r\n"
                             "CORDILLERA;VIDA01;00123-00045;01/02/2026;;5000;4800;A;B;31/11/2025;\r\n"
                             "CORDILLERA;VIDA01;99999-00001;01/02/2026;;5000;4800;A;B;15/12/2025;\r\n"
                             ";VIDA01;00123-00045;01/02/2026;;5000;4800;A;B;15/12/2025;\r\n"
                             "CORDILLERA;VIDA01;00456-00012;01/03/2026;99/99/2026;7000;0;PEDRO DIAZ;;10/02/2026;20/02/2026\r\n";
    for (int pass = 0; pass < 2; ++pass) {  // loading the file again leaves the same rows
        SCOPED_TRACE(pass);
        run(load, u"BitBtn1"_s, lines);
        EXPECT_EQ(errors(load), (QStringList{
                                    u" Linea: 1 Fecha Tasacion Desde invalida \"FEC.DESDE\""_s,
                                    u" Linea: 3 ROL Se detectó Fecha Desde Mayor a Fecha Hasta"_s,
                                    u" Linea: 4 Monto Tasacion 1  invalido \"x\""_s,
                                    u" Linea: 5 Monto Tasacion 2  invalido \"\""_s,
                                    u" Linea: 6 Fecha Tasacion Tasacion 1 invalida \"31/11/2025\""_s,
                                    u" Linea: 7 ROL No vigente para la fecha de carga"_s,
                                    u"Linea: 8 Datos en Blanco"_s,
                                }));
        EXPECT_EQ(load.Label2->text(), u"Registros Grabados: 2    Registros con Errores: 7"_s);
        // Absent optional dates leave their columns empty; the row links to the property's start.
        EXPECT_EQ(count(u"YQ_SUP_BRAIZ_TAS"_s,
                        u"Rol = '00123-00045' AND Fecha_Desde = '2026-01-01' AND Fecha_Desde_Master = '2020-03-01'"
                        " AND Fecha_Hasta IS NULL AND Fecha_Tasacion_2 IS NULL AND Tasacion_1 = 5000"
                        " AND Nombre_Tasador_2 = 'LUIS SOTO' AND Fecha_Tasacion_1 = '2025-12-15'"_s),
                  1);
        EXPECT_EQ(count(u"YQ_SUP_BRAIZ_TAS"_s,
                        u"Rol = '00456-00012' AND Fecha_Desde = '2026-03-01' AND Fecha_Desde_Master = '2021-07-01'"
                        " AND Fecha_Hasta IS NULL AND Fecha_Tasacion_2 = '2026-02-20'"_s),
                  1);
        EXPECT_EQ(count(u"YQ_SUP_BRAIZ_TAS"_s, u"Fecha_Desde >= '2026-01-01'"_s), 2);
        EXPECT_TRUE(load.BtnErrores->isEnabled());
        EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado"_s);
    }
}

TEST_F(PageLoads, AppraisalsFixedWidth) {
    real_estate::TFrmCargaTasacionBZCSV load;
    env.ui().answerFileName(dir.filePath(u"t.txt"_s));
    click(load, u"BitBtn3"_s);
    const QStringList templ = readTemplate(u"t.txt"_s).split(u"\r\n"_s);
    ASSERT_EQ(templ.size(), 2);
    EXPECT_EQ(templ[1].size(), 165);

    const QByteArray name = QByteArray("ANA ROJAS").leftJustified(40);
    const QByteArray good = QByteArray("CORDILLERA") + "VIDA01    " + "00123-00045" + "01012026" + "31122026" +
                            "00000005000" + "00000000000" + name + QByteArray(40, ' ') + "15122025" + "        ";
    ASSERT_EQ(good.size(), 165);
    QByteArray backwards = good;
    backwards.replace(39, 8, "31122025");
    QByteArray unknown = good;
    unknown.replace(20, 11, "99999-00001");
    QByteArray badAmount = good;
    badAmount.replace(47, 11, "0000000500x");
    run(load, u"BitBtn2"_s, good + "\r\n" + backwards + "\r\n" + unknown + "\r\n" + badAmount + "\r\n");
    EXPECT_EQ(errors(load),
              (QStringList{u"Lectura ROL ( Línea 2) Se detectó Fecha Desde 01/01/2026 Mayor a Fecha Hasta 31/12/2025"
                           " ROL :00123-00045 Empresa :CORDILLERA Cartera :VIDA01 Fecha Desde (Master) :01/03/2020"_s,
                           u"Lectura ROL ( Línea 3) ROL :99999-00001 No vigente para la fecha de carga  Empresa :CORDILLERA"
                           " Cartera :VIDA01 Fecha Desde :01/01/2026"_s,
                           u"Lectura Tasacion 1 ( Línea 4) Datos Incorrectos Valores de Tasación "_s}));
    EXPECT_EQ(count(u"YQ_SUP_BRAIZ_TAS"_s, u"Rol = '00123-00045' AND Fecha_Desde = '2026-01-01'"
                                          " AND Fecha_Hasta = '2026-12-31' AND Nombre_Tasador_1 = 'ANA ROJAS'"_s),
              1);
}

TEST_F(PageLoads, ALaterAppraisalAsksOnceAndCancelStopsTheWriting) {
    env.exec(u"INSERT INTO YQ_SUP_BRAIZ_TAS (Cartera, Rol, Fecha_Desde_Master, Fecha_Desde, Tasacion_1)"
             " VALUES ('VIDA01', '00123-00045', '2020-03-01', '2026-03-01', 1)"_s);
    const QString title = u"Tasaciones (Bien Raiz)"_s;
    real_estate::TFrmCargaTasacionBZCSV load;
    // The same start as the later appraisal asks nothing; the first earlier line asks.
    const QByteArray lines = "CORDILLERA;VIDA01;00123-00045;01/03/2026;;2;0;A;;15/02/2026;\r\n"
                             "CORDILLERA;VIDA01;00123-00045;01/01/2026;;3;0;A;;15/12/2025;\r\n"
                             "CORDILLERA;VIDA01;00456-00012;01/01/2026;;4;0;A;;15/12/2025;\r\n"
                             "CORDILLERA;VIDA01;00123-00045;01/01/2026;;x;0;A;;15/12/2025;\r\n";
    env.ui().answerQuestion(false);
    run(load, u"BitBtn1"_s, lines);
    EXPECT_EQ(questions(title), 1);
    EXPECT_EQ(count(u"YQ_SUP_BRAIZ_TAS"_s, u"Fecha_Desde = '2026-03-01' AND Tasacion_1 = 2"_s), 1);
    EXPECT_EQ(count(u"YQ_SUP_BRAIZ_TAS"_s, u"Fecha_Desde = '2026-01-01'"_s), 0);
    EXPECT_EQ(errors(load), QStringList{u" Linea: 4 Monto Tasacion 1  invalido \"x\""_s});
    EXPECT_EQ(load.Label2->text(), u"Registros Grabados: 1    Registros con Errores: 1"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado"_s);

    // OK lets every later line through without asking again.
    env.ui().clear();
    env.ui().answerQuestion(true);
    run(load, u"BitBtn1"_s, lines + "CORDILLERA;VIDA01;00123-00045;01/02/2026;;5;0;A;;15/12/2025;\r\n");
    EXPECT_EQ(questions(title), 1);
    EXPECT_TRUE(env.ui().unexpected().isEmpty());
    EXPECT_EQ(count(u"YQ_SUP_BRAIZ_TAS"_s, u"Fecha_Desde IN ('2026-01-01', '2026-02-01')"_s), 3);
}

// ---- Lease contracts -----------------------------------------------------------------------

TEST_F(PageLoads, ContractTemplatesAreWrittenWhole) {
    real_estate::TFrmCargaContratoArriendo_CSV load;
    click(load, u"BtnTXT"_s);
    env.ui().answerFileName(dir.filePath(u"BBRR Contratos.txt"_s));
    click(load, u"BitBtn3"_s);
    QStringList files;
    for (const QFileInfo& f : QDir(dir.path()).entryInfoList({u"BBRR Contratos*"_s}, QDir::Files, QDir::Name))
        files << f.fileName() + u":\n"_s + readTemplate(f.fileName()).replace(u"\r\n"_s, u"<CR LF>\n"_s);
    test::pinned::expect(files.join(u"\n"_s), u"real_estate/data/pins/ContractTemplates.txt"_s);
}

TEST_F(PageLoads, ContractsSeparated) {
    real_estate::TFrmCargaContratoArriendo_CSV load;
    click(load, u"BtnTXT"_s);
    EXPECT_TRUE(readTemplate(u"BBRR Contratos BRAIZ.csv"_s).startsWith(u"EMPRESA   ;CARTERA   ;ROL;Unidad;FEC.DESD;"_s));

    const QByteArray lines =
        "CORDILLERA;VIDA01;00123-00045;Local 2;01/01/2026;;1500;UF;TIENDA UNO;76086428-5;AR;0;nr\r\n"
        "CORDILLERA;VIDA01;00123-00045;Local 2;01/02/2026;;1500;UF;TIENDA DOS;76086428-4;AR;6810;NR\r\n"
        "CORDILLERA;VIDA01;00123-00045;Local 2;01/02/2026;;1500;TIR;TIENDA DOS;76086428-5;AR;6810;NR\r\n"
        "CORDILLERA;VIDA01;00123-00045;Local 2;01/02/2026;;1500;UF;TIENDA DOS;76086428-5;XX;6810;NR\r\n"
        "CORDILLERA;VIDA01;00123-00045;Local 3;01/02/2026;31/12/2030;1500;;TIENDA TRES;760864285;LE;6810;NR\r\n"
        "CORDILLERA;VIDA01;00123-00045;Local 3;01/02/2026;31/12/2030;1500;;TIENDA TRES;76086428-5;LE;9999;NR\r\n"
        "CORDILLERA;VIDA01;00123-00045;Local 3;01/02/2026;31/12/2030;1500;;TIENDA TRES;76086428-5;LE;6810;zz\r\n"
        "CORDILLERA;VIDA01;00123-00045;Local 3;01/02/2026;31/12/2025;1500;;TIENDA TRES;76086428-5;LE;6810;NR\r\n"
        "CORDILLERA;VIDA01;99999-00001;Local 3;01/02/2026;31/12/2030;1500;;TIENDA TRES;76086428-5;LE;6810;NR\r\n"
        "CORDILLERA;VIDA01;00123-00045;Local 3;01/02/2026;31/12/2030;x;;TIENDA TRES;76086428-5;LE;6810;NR\r\n"
        "CORDILLERA;VIDA01;00123-00045;Local 3;1/02/2026;31/12/2030;1;;TIENDA TRES;76086428-5;LE;6810;NR\r\n"
        "CORDILLERA;VIDA01;00456-00012;Local 3;01/02/2026;31/12/2030;1500;CLP;TIENDA TRES;76086428-5;LE;6810;NR\r\n"
        "CORDILLERA;VIDA01;00123-00045;Local 2;01/01/2026; ;1700;UF;TIENDA UNO;76086428-5;AR;0;nr\r\n";
    run(load, u"BitBtn1"_s, lines);
    EXPECT_EQ(errors(load),
              (QStringList{
                  u" Linea: 2 Rut Arrendador  invalido para Arrendador \"TIENDA DOS\""_s,
                  u" Linea: 3 Codigo de Moneda  invalido \"TIR\""_s,
                  u" Linea: 4 Codigo de Tipo de Contrato no Existe \"XX\""_s,
                  u" Linea: 5 Rut Arrendador  invalido para Arrendador \"TIENDA TRES\""_s,
                  u" Linea: 6 Codigo Actividad Economica no Existe \"9999\""_s,
                  u" Linea: 7 Codigo Relacion no Existe \"ZZ\""_s,
                  u" Linea: 8 Se detecto Fecha_Desde  mayor a Fecha Hasta "_s,
                  u" Linea: 9 No vigente para la fecha de carga  \"99999-00001\""_s,
                  u" Linea: 10 Monto Total Contrato  invalido \"x\""_s,
                  u" Linea: 11 Fecha Desde invalida \"1/02/2026\""_s,
              }));
    // The wrong RUTs were also reported by the RUT check itself.
    EXPECT_TRUE(env.ui().contains(u"Dígito Verificador incorrecto...!"_s));
    EXPECT_TRUE(env.ui().contains(u"falta Dígito Verificador...!"_s));
    // An empty end is stored as the null date; the later line of a unit and start replaced the first.
    EXPECT_EQ(count(u"YQ_SUP_BRAIZ_CONTRATO"_s,
                    u"Rol = '00123-00045' AND Unidad = 'Local 2' AND Fecha_Desde = '2020-03-01'"
                    " AND Fecha_Desde_Con = '2026-01-01'"_s),
              1);
    EXPECT_EQ(value(u"SELECT Monto_Contrato || '|' || Fecha_Hasta_Con || '|' || Relacion || '|' || Codigo_Actividad_Economica"
                    " FROM YQ_SUP_BRAIZ_CONTRATO WHERE Unidad = 'Local 2'"_s),
              u"1700|1899-12-30|NR|0"_s);
    EXPECT_EQ(count(u"YQ_SUP_BRAIZ_CONTRATO"_s,
                    u"Rol = '00456-00012' AND Unidad = 'Local 3' AND Fecha_Desde = '2021-07-01' AND Moneda = 'CLP'"_s),
              1);
    EXPECT_EQ(load.Label2->text(), u"Registros Grabados: 3    Registros con Errores: 10"_s);
    // The separated load keeps the start of the last property it checked.
    EXPECT_EQ(load.dFecha_Desde_Master, core::EncodeDate(2020, 3, 1));
}

TEST_F(PageLoads, ContractsFixedWidth) {
    real_estate::TFrmCargaContratoArriendo_CSV load;
    const auto line = [](const QByteArray& unit, const QByteArray& hasta, const QByteArray& activity) {
        return QByteArray("CORDILLERA") + "VIDA01    " + "00123-00045" + unit.leftJustified(30) + "01012026" + hasta +
               "00000001500" + QByteArray("uf").leftJustified(15) + QByteArray("tienda uno").leftJustified(60) +
               QByteArray("sin rut").leftJustified(20) + "ar" + activity.leftJustified(6) + "nr";
    };
    ASSERT_EQ(line("L1", "31122027", "6810").size(), 193);
    run(load, u"BitBtn2"_s,
        line("L1", "31122027", "6810") + "\r\n" + line("L2", "        ", "6810") + "\r\n" + line("", "31122027", "6810") +
            "\r\n" + line("L3", "31122027", "0") + "\r\n" + line("L4", "31122025", "6810") + "\r\n");
    EXPECT_EQ(errors(load),
              (QStringList{u"Lectura Fecha Hasta ( Línea 2) Datos Incorrectos de Fecha Contrato "_s,
                           u"Lectura Unidad ( Línea 3) Datos no pueden ser Blanco "_s,
                           u" Linea: 4 Codigo Actividad Economica no Existe \"0\""_s,
                           u"Lectura ROL ( Línea 5) Se detectó Fecha Desde 01/01/2026 Mayor a Fecha Hasta 31/12/2025"
                           " ROL :00123-00045 Empresa :CORDILLERA Cartera :VIDA01 Fecha Desde (Master) :01/03/2020"_s}));
    // Texts upper-cased and the RUT stored unchecked.
    EXPECT_EQ(value(u"SELECT Unidad || Moneda || Nombre_Arrendatario_Deudor || Rut_Arrendatario_Deudor || Tipo_Contrato"
                    " || Relacion FROM YQ_SUP_BRAIZ_CONTRATO WHERE Fecha_Desde_Con = '2026-01-01'"_s),
              u"L1UFTIENDA UNOSIN RUTARNR"_s);
    EXPECT_EQ(load.dFecha_Desde_Master, core::kNullDate);
}

// ---- Rent collection -----------------------------------------------------------------------

QByteArray rentLine(const QByteArray& head, const QByteArray& figure12 = "12", const QByteArray& total = "99") {
    QByteArray line = head;
    for (int field = 5; field <= 26; ++field)
        line += ';' + (field == 12 ? figure12 : field == 19 ? total : QByteArray::number(field));
    return line + "\r\n";
}

TEST_F(PageLoads, RentCollection) {
    env.exec(u"INSERT INTO YQ_SUP_BRAIZ (Empresa, Cartera, Rol, Fecha_Desde) VALUES ('OTRA', 'VIDA01', '77777-00001', '2020-01-01')"_s);
    env.exec(u"INSERT INTO YQ_SUP_BRAIZ (Empresa, Cartera, Rol, Fecha_Desde, Fecha_Hasta)"
             " VALUES ('CORDILLERA', 'VIDA01', '88888-00001', '2020-01-01', '2022-12-31')"_s);
    real_estate::TFrmCargaRecaudacionArriendo load;
    load.sCartera_Registro = u"VIDA01"_s;
    click(load, u"BtnTXT"_s);
    const QString templ = readTemplate(u"Recaudacion Arriendo BRAIZ.csv"_s);
    EXPECT_TRUE(templ.startsWith(u"ROL;FECHA_DESDE;UNIDAD;FECHA_PAGO;FACTURACION_MES;"_s));
    EXPECT_TRUE(templ.contains(u"VALOR_M2_ESPERADO \r\n123-4567; ;LOCAL 1;01/01/2024;900000;"_s)) << templ.toStdString();

    const QByteArray lines = rentLine("00123-00045; ;local 9;15/02/2024") +
                             rentLine("00123-00045;;LOCAL 9;01/02/2024", "120") +
                             rentLine("00123-00045;31/02/2020;LOCAL 9;01/03/2024") +
                             rentLine("77777-00001;;LOCAL 9;01/03/2024", "x") +
                             rentLine("00123-00045;;LOCAL 9;01/03/2024", "1,2,3") +
                             rentLine(";;LOCAL 9;01/03/2024") + rentLine("00123-00045;;LOCAL 9;2024-03-01") +
                             rentLine("88888-00001;01/01/2020;LOCAL 9;01/03/2024");
    run(load, u"BitBtn1"_s, lines);
    EXPECT_EQ(DM_Global_Var().sCartera, u"VIDA01"_s);
    EXPECT_EQ(errors(load),
              (QStringList{
                  u" Linea: 3 Fecha Desde invalida 31/02/2020"_s,
                  u" Linea: 4 Rol no Existe en Maestro 77777-00001"_s,
                  u" Linea: 5 Monto Morosidad mas de 60 Dias y menor de 90 dias invalido 1,2,3"_s,
                  u"Linea: 6 Datos en Blanco"_s,
                  u" Linea: 7 Fecha invalida 2024-03-01"_s,
                  u"Lectura ROL ( Linea 8) No existe ROL :88888-00001 Empresa :CORDILLERA Cartera :VIDA01"
                  " Fecha Desde :01/01/2020"_s,
              }));
    // Both February lines land on the month's last day: the second replaced the first; the
    // delinquency figures are kept though they do not add up.
    EXPECT_EQ(value(u"SELECT FECHA_DESDE || '|' || MOROSIDAD_ENTRE_60_90_DIAS || '|' || MOROSIDAD_TOTAL || '|' ||"
                    " VALOR_M2_ESPERADO FROM YQ_SUP_BRAIZ_ARRIENDO WHERE ROL = '00123-00045' AND UNIDAD = 'LOCAL 9'"
                    " AND FECHA_PAGO = '2024-02-29'"_s),
              u"2020-03-01|120|99|26"_s);
    EXPECT_EQ(count(u"YQ_SUP_BRAIZ_ARRIENDO"_s, u"UNIDAD = 'LOCAL 9'"_s), 1);
    EXPECT_EQ(load.Label2->text(), u"Registros Grabados: 2    Registros con Errores: 6"_s);
}

// ---- Injected failures ---------------------------------------------------------------------

// A line whose key is stored, loaded again with its insert made to fail after the delete of that
// key: the stored row stays, nothing is left open and the run ends as failed, never "Proceso
// Finalizado" with its 0 and 0.
TEST_F(PageLoads, AnInsertFailingAfterItsDeleteKeepsTheStoredRowAndFailsTheRun) {
    struct Case {
        const char* table;
        std::function<std::unique_ptr<reports::FileLoadWindow>()> window;
        const char* button;
        QByteArray line;
        const char* where;
    };
    const Case cases[] = {
        {"YQ_SUP_BRAIZ_DAT", [] { return std::make_unique<real_estate::TFrnCargaValoresVigentes>(); }, "Btn_Carga_Csv",
         "CORDILLERA;VIDA01;00123-00045;31/01/2026;1000;200;800;50;10;760;0;N\r\n",
         "Rol = '00123-00045' AND Fecha_Vigencia = '2026-01-31'"},
        {"YQ_SUP_BRAIZ_TAS", [] { return std::make_unique<real_estate::TFrmCargaTasacionBZCSV>(); }, "BitBtn1",
         "CORDILLERA;VIDA01;00123-00045;01/01/2026;;5000;4800;ANA ROJAS;LUIS SOTO;15/12/2025;\r\n",
         "Rol = '00123-00045' AND Fecha_Desde = '2026-01-01'"},
        {"YQ_SUP_BRAIZ_CONTRATO", [] { return std::make_unique<real_estate::TFrmCargaContratoArriendo_CSV>(); }, "BitBtn1",
         "CORDILLERA;VIDA01;00123-00045;Local 2;01/01/2026;;1500;UF;TIENDA UNO;76086428-5;AR;0;nr\r\n",
         "Unidad = 'Local 2' AND Fecha_Desde_Con = '2026-01-01'"},
        {"YQ_SUP_BRAIZ_ARRIENDO",
         [] {
             auto load = std::make_unique<real_estate::TFrmCargaRecaudacionArriendo>();
             load->sCartera_Registro = u"VIDA01"_s;
             return load;
         },
         "BitBtn1", rentLine("00123-00045;;LOCAL 9;01/02/2024"), "UNIDAD = 'LOCAL 9'"},
        {"YQ_SUP_BRAIZ_DAVANCE", [] { return std::make_unique<real_estate::TFrmCargaDAvance>(); }, "Btn_Carga",
         "CORDILLERA;VIDA01;00123-00045;;13114;01/03/2020;;TE\r\n", "Rol = '00123-00045' AND Fecha_Desde = '2020-03-01'"},
        {"YQ_SUP_BRAIZ_REPROGRAMACION",
         [] {
             auto load = std::make_unique<real_estate::TFrmcargareprogramacionBRaiz>();
             load->sCartera_Registro = u"VIDA01"_s;
             return load;
         },
         "BitBtn1", "00456-00012;;;15/03/2024;PDC;5000\r\n", "ROL = '00456-00012' AND FECHA_PAGO = '2024-03-31'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const QString table = QString::fromLatin1(c.table);
        const QString where = QString::fromLatin1(c.where);
        std::unique_ptr<reports::FileLoadWindow> load = c.window();
        run(*load, QString::fromLatin1(c.button), c.line);
        ASSERT_EQ(count(table, where), 1);
        EXPECT_TRUE(env.ui().contains(u"Proceso Finalizado"_s));

        failWith(u"CREATE TRIGGER fail_ins BEFORE INSERT ON "_s + table + u" BEGIN SELECT RAISE(ABORT, 'injected'); END"_s);
        env.ui().clear();
        run(*load, QString::fromLatin1(c.button), c.line);
        EXPECT_EQ(count(table, where), 1);
        EXPECT_TRUE(env.ui().contains(u"injected"_s));
        EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Terminado por Error de Base de Datos"_s);
        EXPECT_FALSE(env.ui().contains(u"Proceso Finalizado"_s));
        EXPECT_EQ(load->Label2->text(), u"Registros Grabados: 0    Registros con Errores: 0"_s);
        EXPECT_TRUE(load->Btn_Carga_Csv->isEnabled());
        EXPECT_FALSE(env.db().InTransaction());
        env.db().query().exec(u"DROP TRIGGER fail_ins"_s);
    }
}

}  // namespace
