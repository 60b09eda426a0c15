// The mortgage loans' file loads: general data, appraisal and notary in one line; appraisals
// alone; the five supervisor fields from the annex window; the endorsement flags.

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "LoanFixture.h"
#include "mortgage_loans/loads/TFrmCargaCamposAdicionales.h"
#include "mortgage_loans/loads/TFrmCargaEndoso.h"
#include "mortgage_loans/loads/TFrmCargaSoloTasacionMH.h"
#include "mortgage_loans/loads/TFrmCargaTasacionMH.h"
#include "reports/export/GeneratedFiles.h"
#include "session/DM_Global_Var.h"
#include "session/dialogs/ModalDialog.h"
#include "support/FaultInjection.h"
#include "support/TemporaryFolder.h"

using namespace Qt::Literals::StringLiterals;
using session::reg::click;
using session::reg::fill;

namespace {

class LoanLoads : public test::LoanTest {
  protected:
    LoanLoads() {
        DM_Variables_Menu().sArchivo_Ini = dir.filePath(u"xjv.ini"_s);
        // Two purchased loans under the purchase transaction "C" the loads write (the demo implies it).
        env.exec(u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico,"
                 " Emisor, Instrumento, Serie, Moneda_Instrum) VALUES ('CORDILLERA', 'C', '9001', 1, 'VIDA01', 'MH-9001',"
                 " 'BESTADO', 'MH', '9001', 'UF');"
                 "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico,"
                 " Emisor, Instrumento, Serie, Moneda_Instrum) VALUES ('CORDILLERA', 'C', '9001', 2, 'VIDA01', 'MH-9002',"
                 " 'BESTADO', 'MH', '9001', 'UF')"_s);
    }
    QString file(const QByteArray& content, const QString& name = u"carga.csv"_s) {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return path;
    }
    // A good line of the general-data load for item 'item'; changes replace fields by number.
    static QByteArray line(int item, const std::map<int, QByteArray>& changes = {}) {
        QList<QByteArray> f{"OTRA",     "9001",     QByteArray::number(item), "MARIA SOTO", "12345678-5", "13114",
                            "APOQUINDO 3000",       "DEPTO",    "EXT-1",      "15032024",   "6000",       "UF",
                            "00412-0007 SOBRA",     "MH-9001",  "A",          "C",          "12032024",   "27",
                            "VIV",      "NOTARIA DE SANTIAGO",  "TASADOR UNO", "TASADOR DOS", "S",        "BESTADO",
                            "SIN CLASIF"};
        for (const auto& [i, v] : changes) f[i] = v;
        return f.join(';') + "\r\n";
    }
    template <typename Load>
    void run(Load& load, const QByteArray& content, int previews = 0, const QString& name = u"carga.csv"_s) {
        session::DialogScript script;
        for (int i = 0; i < previews; ++i) script.then([](QDialog& d) { d.reject(); });
        fill(load, u"FilenameEdit1"_s, file(content, name));
        click(load, u"BitBtn1"_s);
    }
    static QStringList modules(const core::MemTable& errors) {
        QStringList out;
        for (int r : errors.rows()) out << errors.at(r, u"Modulo_Error"_s).asString();
        return out;
    }
    // The template a load writes to the temporary folder, without its title line.
    template <typename Load>
    QByteArray sampleLines(Load& load, const QString& name) {
        click(load, u"BtnTXT"_s);
        QFile t(dir.filePath(name));
        if (!t.open(QIODevice::ReadOnly)) return {};
        QList<QByteArray> lines = t.readAll().split('\n');
        lines.removeFirst();
        return lines.join('\n');
    }
    QString key(int item) { return u"Transaccion = 'C' AND Folio_Interno = '9001' AND Item_Omd = %1"_s.arg(item); }

    QTemporaryDir dir;
    test::TemporaryFolder temporary{dir.path()};
    reports::ScopedFileOpener opener;
};

// The sample line describes the demo's loan bought under "C", with its dates as the load reads them.
TEST_F(LoanLoads, TheTemplateLoadedAsItIsRefusesOnlyItsTitles) {
    mortgage_loans::TFrmCargaTasacionMH load;
    click(load, u"BtnTXT"_s);
    const QString path = dir.filePath(u"Datos Grls., Tasaciones y Adicionales MH.csv"_s);
    QFile t(path);
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = t.readAll().split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("EMPRESA;FOLIO INTERNO;ITEM OMD;DEUDOR;"));
    EXPECT_TRUE(lines[0].endsWith("SE DEBE ELIMINAR ESTA FILA DE LOS TITULOS; \r"));
    t.close();

    fill(load, u"FilenameEdit1"_s, path);
    session::DialogScript script;
    script.then([](QDialog& d) { d.reject(); });
    click(load, u"BitBtn1"_s);
    EXPECT_EQ(modules(load.T_Paradox), QStringList{u"Lectura Item Omd ( Línea 1) :  Datos Incorrectos "_s});
    EXPECT_EQ(load.Label2->text(), u"Registros Grabados: 1    Registros con Errores: 1"_s);
}

// On the demo as shipped, the template without its title line (as the line itself says) loads
// the demo's loan bought under "C"; the loads without a template then take lines for that loan.
TEST_F(LoanLoads, TheDemoLoanTakesTheTemplateAndEveryLoad) {
    const QString demoLoan = u"Transaccion = 'C' AND Folio_Interno = '123456' AND Item_Omd = 999"_s;
    const QString none = u"Registros Grabados: 1    Registros con Errores: 0"_s;
    mortgage_loans::TFrmCargaTasacionMH general;
    run(general, sampleLines(general, u"Datos Grls., Tasaciones y Adicionales MH.csv"_s));
    EXPECT_EQ(general.Label2->text(), none);
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado"_s);
    EXPECT_EQ(
        value(u"SELECT Nombre_Deudor || '/' || Tipo_Deudor || Finalidad || '/' || Fecha_Escritura || '/' ||"
              " Correlativo_Anual || '/' || Tipo_Credito || '/' || Administradora || '/' || Grupo_Empresarial"
              " FROM YQ_TRA_OMD_DAT_BRAIZ WHERE "_s +
              demoLoan),
        u"JUAN PEREZ SOTO/AB/2021-06-30/144/FG/BESTADO/GRUPO_100"_s);
    EXPECT_EQ(
        value(
            u"SELECT Fecha_Desde || '/' || Tasacion_1 || '/' || Moneda_Tas FROM YQ_TRA_OMD_TAS_BRAIZ WHERE "_s +
            demoLoan),
        u"2020-12-31/6000/UF"_s);
    // The notary is cut to its column's width.
    EXPECT_EQ(value(u"SELECT Notaria FROM YQ_TRA_OMD_ADI_BRAIZ WHERE "_s + demoLoan), u"NOTARIA DE"_s);

    mortgage_loans::TFrmCargaSoloTasacionMH appraisal;
    run(appraisal, "CORDILLERA;123456;999;15062024;6100;5900;UF;UNO;DOS\r\n");
    EXPECT_EQ(appraisal.Label2->text(), none);
    EXPECT_EQ(value(u"SELECT Tasacion_1 || '/' || Tasacion_2 FROM YQ_TRA_OMD_TAS_BRAIZ"
                    " WHERE Fecha_Desde = '2024-06-15' AND "_s +
                    demoLoan),
              u"6100/5900"_s);
    mortgage_loans::TFrmCargaCamposAdicionales fields;
    run(fields, "CORDILLERA;C;123456;999;C;R;01072021;150;VIV\r\n");
    EXPECT_EQ(fields.Label2->text(), none);
    EXPECT_EQ(value(u"SELECT Tipo_Deudor || Finalidad || '/' || Correlativo_Anual || '/' || Tipo_Credito"
                    " FROM YQ_TRA_OMD_DAT_BRAIZ WHERE "_s +
                    demoLoan),
              u"CR/150/VIV"_s);
    mortgage_loans::TFrmCargaEndoso endorsement;
    run(endorsement, "CORDILLERA;123456;999;N;\r\n");
    EXPECT_EQ(endorsement.Label2->text(), none);
    EXPECT_EQ(value(u"SELECT Endoso FROM YQ_TRA_OMD_DAT_BRAIZ WHERE "_s + demoLoan), u"N"_s);
}

TEST_F(LoanLoads, ACapitalExtensionIsRefusedBeforeReading) {
    mortgage_loans::TFrmCargaTasacionMH load;
    run(load, line(1), 0, u"carga.CSV"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Formato de Archivo Incorrecto: "_s + dir.filePath(u"carga.CSV"_s));
    EXPECT_EQ(count(u"YQ_TRA_OMD_DAT_BRAIZ"_s, key(1)), 0);
}

// Each check in its order, with the first failure's texts; nothing of a refused line is written.
TEST_F(LoanLoads, EachCheckRefusesItsLine) {
    const std::vector<std::pair<std::map<int, QByteArray>, QString>> cases{
        {{{9, "31/12/2020"}}, u"Lectura Fecha Tasación ( Línea 1) :  Datos Incorrectos de Fecha Tasación "_s},
        {{{10, "seis mil"}}, u"Lectura Tasación ( Línea 1) :  Datos Incorrectos Valores de Tasación "_s},
        {{{11, "XYZ"}}, u"Lectura Moneda Tasación ( Línea 1) :  No existe Moneda XYZ"_s},
        {{{14, "Z"}}, u"NO Existe Tipo de Deudor ( Línea 1) :  Datos Incorrectos Valores Campos Adicionales MH "_s},
        {{{15, "Z"}}, u"NO Existe Finalidad ( Línea 1) :  Datos Incorrectos Valores Campos Adicionales MH "_s},
        {{{16, "31022024"}}, u"Lectura Fecha Escritura ( Línea 1) :  Datos Incorrectos de Fecha Escritura "_s},
        {{{17, "x"}}, u"Lectura Correlativo Anual ( Línea 1) :  Datos Incorrectos Valores Campos Adicionales MH "_s},
        {{{22, "s"}}, u"Lectura Endoso ( Línea 1) :  Debe ser S o N s"_s},
        {{{23, "CMPC"}}, u"Lectura Administradora ( Línea 1) :  Datos Incorrectos para Administradora CMPC"_s},
        {{{24, "NINGUNO"}}, u"NO Existe Grupo Empresarial ( Línea 1) :  Datos Incorrectos para Grupo Empresarial "_s},
        {{{18, "ZZ"}}, u"NO Existe Tipo de Credito ( Línea 1) :  Datos Incorrectos Valores Campos Adicionales MH "_s},
        // Two failures: the earlier check is told.
        {{{22, "s"}, {14, "Z"}}, u"NO Existe Tipo de Deudor ( Línea 1) :  Datos Incorrectos Valores Campos Adicionales MH "_s},
    };
    for (const auto& [changes, expected] : cases) {
        SCOPED_TRACE(expected.toStdString());
        mortgage_loans::TFrmCargaTasacionMH load;
        run(load, line(1, changes), 1);
        EXPECT_EQ(modules(load.T_Paradox), QStringList{expected});
        EXPECT_EQ(count(u"YQ_TRA_OMD_DAT_BRAIZ"_s, key(1)) + count(u"YQ_TRA_OMD_TAS_BRAIZ"_s, key(1)), 0);
    }
}

TEST_F(LoanLoads, TheTwoModesOfTheGeneralDataLoad) {
    // A loan with full additional data and a second appraised amount on the line's date.
    env.exec(u"INSERT INTO YQ_TRA_OMD_ADI_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd, Profesion, Notaria)"
             " VALUES ('CORDILLERA', 'C', '9001', 1, 'INGENIERA', 'VIEJA');"
             "INSERT INTO YQ_TRA_OMD_TAS_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Tasacion_1, Tasacion_2)"
             " VALUES ('CORDILLERA', 'C', '9001', 1, '2024-03-15', 1, 5500)"_s);
    mortgage_loans::TFrmCargaTasacionMH load;
    // Update and add: the same loan twice (the later line's data stay), a second appraisal date.
    run(load, line(1, {{3, "PRIMERO"}}) + line(1, {{9, "01062024"}}));
    EXPECT_EQ(load.Label2->text(), u"Registros Grabados: 2    Registros con Errores: 0"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado"_s);
    EXPECT_EQ(value(u"SELECT Nombre_Deudor || '/' || Empresa || '/' || Rol_Inscripcion || '/' || Fecha_Escritura || '/' ||"
                    " Correlativo_Anual || '/' || Endoso FROM YQ_TRA_OMD_DAT_BRAIZ WHERE "_s + key(1)),
              u"MARIA SOTO/CORDILLERA/00412-0007/2024-03-12/27/S"_s);
    EXPECT_EQ(count(u"YQ_TRA_OMD_TAS_BRAIZ"_s, key(1)), 2);
    EXPECT_EQ(value(u"SELECT Tasacion_1 || '/' || Tasacion_2 || '/' || Moneda_Tas || '/' || Observacion_2"
                    " FROM YQ_TRA_OMD_TAS_BRAIZ WHERE Fecha_Desde = '2024-03-15' AND "_s + key(1)),
              u"6000/5500/UF/TASADOR DOS"_s);
    EXPECT_EQ(value(u"SELECT Profesion || '/' || Notaria FROM YQ_TRA_OMD_ADI_BRAIZ WHERE "_s + key(1)),
              u"INGENIERA/NOTARIA DE"_s);

    // Delete and add, asked first: the second amount goes to 0 and only the notary stays.
    env.ui().answerQuestion(false);
    load.Radio_Borra->click();
    EXPECT_TRUE(load.Radio_Actualiza->isChecked());
    env.ui().answerQuestion(true);
    load.Radio_Borra->click();
    EXPECT_EQ(env.ui().lastMessage().text, u"¿Esta seguro de que desea borrar registros?"_s);
    ASSERT_TRUE(load.deletesFirst());
    run(load, line(1));
    EXPECT_EQ(value(u"SELECT Tasacion_2 FROM YQ_TRA_OMD_TAS_BRAIZ WHERE Fecha_Desde = '2024-03-15' AND "_s + key(1)), u"0"_s);
    EXPECT_EQ(value(u"SELECT COALESCE(Profesion, '-') || '/' || Notaria FROM YQ_TRA_OMD_ADI_BRAIZ WHERE "_s + key(1)),
              u"-/NOTARIA DE"_s);
    EXPECT_EQ(count(u"YQ_TRA_OMD_TAS_BRAIZ"_s, key(1)), 2);  // the other date's appraisal stays
}

TEST_F(LoanLoads, TheProcessParametersClassifyTheTicker) {
    mortgage_loans::TFrmCargaTasacionMH load;
    run(load, line(1));
    EXPECT_EQ(count(u"YQ_SYS_CLASIF_OBJ"_s, u"Elemento = 'MH-9001'"_s), 0);  // no parameters, no classification

    env.exec(u"INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, Descripcion_Nodo) VALUES ('TDEUDOR', 1, 'A - NATURAL');"
             "INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, Descripcion_Nodo) VALUES ('TCREDMH', 6, '1 VIVIENDA');"
             "INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('LIMITES', 'TIPODEUDOR', 'TDEUDOR');"
             "INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('LIMITES', 'TIPOCREDMH', 'TCREDMH')"_s);
    run(load, line(1));
    EXPECT_EQ(value(u"SELECT Empresa || '/' || Nodo FROM YQ_SYS_CLASIF_OBJ WHERE Elemento = 'MH-9001' AND Codigo_Clasif = 'TDEUDOR'"_s),
              u"X/1"_s);
    EXPECT_EQ(value(u"SELECT Nodo FROM YQ_SYS_CLASIF_OBJ WHERE Elemento = 'MH-9001' AND Codigo_Clasif = 'TCREDMH'"_s), u"6"_s);
}

// A database error ends the load as failed; the line it struck leaves nothing, earlier lines stay.
TEST_F(LoanLoads, ADatabaseErrorEndsTheLoadAsFailed) {
    test::inject(env, test::Fault::raise(u"YQ_TRA_OMD_ADI_BRAIZ"_s, 2));
    mortgage_loans::TFrmCargaTasacionMH load;
    run(load, line(1) + line(2) + line(1, {{3, "TERCERO"}}));
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Terminado por Error de Base de Datos"_s);
    EXPECT_EQ(count(u"YQ_TRA_OMD_DAT_BRAIZ"_s, key(1)), 1);
    EXPECT_EQ(count(u"YQ_TRA_OMD_DAT_BRAIZ"_s, key(2)) + count(u"YQ_TRA_OMD_TAS_BRAIZ"_s, key(2)), 0);
    EXPECT_EQ(value(u"SELECT Nombre_Deudor FROM YQ_TRA_OMD_DAT_BRAIZ WHERE "_s + key(1)), u"MARIA SOTO"_s);
}

TEST_F(LoanLoads, TheAppraisalLoad) {
    const auto appraisal = [](int item, const QByteArray& second = "0", const QByteArray& date = "15032024") {
        return "OTRA;9001;" + QByteArray::number(item) + ";" + date + ";6000;" + second + ";UF;UNO;DOS\r\n";
    };
    mortgage_loans::TFrmCargaSoloTasacionMH load;
    EXPECT_FALSE(load.findChild<QPushButton*>(u"BtnTXT"_s)->isVisibleTo(&load));
    // Update and add: a loan without general data is refused; an empty second amount is no number.
    run(load, appraisal(1) + appraisal(1, ""), 1);
    EXPECT_EQ(modules(load.T_Paradox),
              (QStringList{u"Lectura Tasación 2 ( Línea 2) :  Datos Incorrectos Valores de Tasación "_s,
                           u"Lectura Registro ( Línea 1) :  No existe registro en mantenedor de Datos Adicionales MH "_s}));
    // Delete and add writes it whatever the general data.
    load.Radio_Borra->click();
    run(load, appraisal(1, "5500"));
    EXPECT_EQ(value(u"SELECT Tasacion_1 || '/' || Tasacion_2 || '/' || Observacion_1 FROM YQ_TRA_OMD_TAS_BRAIZ WHERE "_s + key(1)),
              u"6000/5500/UNO"_s);
    // With general data, update and add replaces both amounts of the same date and adds a new date.
    mortgage_loans::TFrmCargaTasacionMH general;
    run(general, line(1, {{9, "01012020"}}));
    load.Radio_Actualiza->click();
    run(load, appraisal(1, "4000") + appraisal(1, "0", "01072024"));
    EXPECT_EQ(value(u"SELECT Tasacion_2 FROM YQ_TRA_OMD_TAS_BRAIZ WHERE Fecha_Desde = '2024-03-15' AND "_s + key(1)), u"4000"_s);
    EXPECT_EQ(count(u"YQ_TRA_OMD_TAS_BRAIZ"_s, key(1)), 3);
}

TEST_F(LoanLoads, TheAdditionalFieldsLoadUpdatesOnlyLoansWithGeneralData) {
    mortgage_loans::TFrmCargaTasacionMH general;
    run(general, line(1));
    mortgage_loans::TFrmCargaCamposAdicionales load;
    const QByteArray lines = "EMPRESA;TRANSACCION;FOLIO;ITEM;TIPO DEUDOR\r\n"
                             "X;C;9001;1;C;R;01122024;31;FGE\r\n"
                             "X;C;9001;2;C;R;01122024;31;FGE\r\n"  // no general data: nothing changes
                             "X;C;9001;1;C;R;31022024;31;FGE\r\n"
                             "X;C;9002;1;C;R;01122024;31;FGE\r\n";
    run(load, lines, 1);
    EXPECT_EQ(modules(load.T_Paradox),
              (QStringList{u"NO Existe Omd ( Línea 5) :  Datos Incorrectos Valores Campos Adicionales MH "_s,
                           u"Lectura Fecha Escritura ( Línea 4) :  Datos Incorrectos de Fecha Escritura "_s,
                           u"Lectura Item Omd ( Línea 1) :  Datos Incorrectos Valores Campos Adicionales MH "_s}));
    EXPECT_EQ(value(u"SELECT Tipo_Deudor || Finalidad || '/' || Fecha_Escritura || '/' || Correlativo_Anual || '/' ||"
                    " Tipo_Credito || '/' || Nombre_Deudor FROM YQ_TRA_OMD_DAT_BRAIZ WHERE "_s + key(1)),
              u"CR/2024-12-01/31/FGE/MARIA SOTO"_s);
    EXPECT_EQ(count(u"YQ_TRA_OMD_DAT_BRAIZ"_s, key(2)), 0);
}

TEST_F(LoanLoads, TheAnnexWindowOpensTheAdditionalFieldsLoad) {
    open();
    session::DialogScript script;
    bool opened = false;
    script.then([&](QDialog& d) {
        opened = d.objectName() == u"FrmCargaCamposAdicionales"_s;
        d.reject();
    });
    click(*window, u"Btn_Carga"_s);
    EXPECT_TRUE(opened);
}

TEST_F(LoanLoads, TheEndorsementLoadMarksAllThenTheListedOnes) {
    // The demo loan, a second company's loan and folio 9001 item 1 under two transactions.
    env.exec(u"INSERT INTO YQ_TRA_OMD_DAT_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd, Endoso) VALUES ('OTRA', 'C', '7', 1, 'N');"
             "INSERT INTO YQ_TRA_OMD_DAT_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd, Endoso) VALUES ('CORDILLERA', 'C', '9001', 1, 'S');"
             "INSERT INTO YQ_TRA_OMD_DAT_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd, Endoso) VALUES ('CORDILLERA', 'CRF', '9001', 1, 'S')"_s);
    mortgage_loans::TFrmCargaEndoso load;
    EXPECT_FALSE(load.BtnErrores->isEnabled());
    click(load, u"BtnTXT"_s);
    QFile t(dir.filePath(u"Datos Endoso.csv"_s));
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    EXPECT_EQ(t.readAll(), QByteArray("EMPRESA;FOLIO INTERNO;ITEM OMD;ENDOSO; \r\nVESPRA;2409;1;S; \r\nVESPRA;1967;1;N; \r\n"));

    const QString rows = u"YQ_TRA_OMD_DAT_BRAIZ"_s;
    const int loans = count(rows, u"1 = 1"_s);
    // Folio 4444 names no loan, and line 4 has a NUL inside its folio.
    fill(
        load, u"FilenameEdit1"_s,
        file(QByteArray("CORDILLERA;9001;1;N\r\nCORDILLERA;8505;1;\r\nCORDILLERA;4444;1;N\r\nCORDILLERA;9001")
                 .append('\0')
                 .append(";2;N\r\n")));
    click(load, u"BitBtn1"_s);
    EXPECT_EQ(count(rows, u"Endoso = 'N'"_s), 2);
    EXPECT_EQ(count(rows, u"Endoso = 'N' AND Folio_Interno = '9001'"_s), 2);
    EXPECT_EQ(value(u"SELECT Endoso FROM YQ_TRA_OMD_DAT_BRAIZ WHERE Empresa = 'OTRA'"_s), u"S"_s);
    EXPECT_EQ(count(rows, u"1 = 1"_s), loans);
    // Only the line whose update changed rows counts as recorded; the others are listed.
    EXPECT_EQ(load.Label2->text(), u"Registros Grabados: 1    Registros con Errores: 3"_s);
    QStringList listed;
    for (int r : load.T_Paradox.rows())
        listed << load.T_Paradox.at(r, u"Linea"_s).asString() + u'|' +
                      load.T_Paradox.at(r, u"Folio_Interno"_s).asString() + u'|' +
                      load.T_Paradox.at(r, u"Item_Omd"_s).asString() + u'|' +
                      load.T_Paradox.at(r, u"Error"_s).asString();
    EXPECT_EQ(listed,
              (QStringList{u"2|8505|1|Endoso no puede ser Blanco"_s, u"3|4444|1|No existe Folio-Item"_s,
                           u"4||0|Caracter de control en Campo 2"_s}));
    EXPECT_TRUE(load.BtnErrores->isEnabled());
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado"_s);

    // Unticked, nothing is marked first; the counters start again and the refused lines gather.
    load.Chck_Endoso->setChecked(false);
    fill(load, u"FilenameEdit1"_s, file("CORDILLERA;8505;1;\r\n"));
    click(load, u"BitBtn1"_s);
    EXPECT_EQ(count(rows, u"Endoso = 'N'"_s), 2);
    EXPECT_EQ(load.Label2->text(), u"Registros Grabados: 0    Registros con Errores: 1"_s);
    ASSERT_EQ(load.T_Paradox.recordCount(), 4);
    EXPECT_EQ(
        load.T_Paradox.at(3, u"Linea"_s).asString() + u' ' + load.T_Paradox.at(3, u"Error"_s).asString(),
        u"1 Endoso no puede ser Blanco"_s);

    // A missing file, the box ticked again, changes nothing: no flag, no counter, no listed line.
    load.Chck_Endoso->setChecked(true);
    const QString missing = dir.filePath(u"no_existe.csv"_s);
    fill(load, u"FilenameEdit1"_s, missing);
    click(load, u"BitBtn1"_s);
    EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Error);
    EXPECT_EQ(env.ui().lastMessage().title, u"Carga de Endosos"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"No se encontro archivo: "_s + missing);
    EXPECT_EQ(count(rows, u"Endoso = 'N'"_s), 2);
    EXPECT_EQ(load.Label2->text(), u"Registros Grabados: 0    Registros con Errores: 1"_s);
    EXPECT_EQ(load.T_Paradox.recordCount(), 4);
}

// The template's sample lines, without the title line, name the demo's two loans of VESPRA: the
// second is no longer endorsed and keeps its other data.
TEST_F(LoanLoads, TheEndorsementTemplateLoadsOnTheDemo) {
    mortgage_loans::TFrmCargaEndoso load;
    run(load, sampleLines(load, u"Datos Endoso.csv"_s));
    EXPECT_EQ(load.Label2->text(), u"Registros Grabados: 2    Registros con Errores: 0"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado"_s);
    EXPECT_EQ(
        value(
            u"SELECT Endoso FROM YQ_TRA_OMD_DAT_BRAIZ WHERE Empresa = 'VESPRA' AND Folio_Interno = '2409'"_s),
        u"S"_s);
    EXPECT_EQ(
        value(u"SELECT Transaccion || '/' || Item_Omd || '/' || Nombre_Deudor || '/' || Credencial || '/' ||"
              " Tipo_Credito || '/' || Tipo_Deudor || Finalidad || '/' || Fecha_Escritura || '/' ||"
              " Correlativo_Anual || '/' || Endoso FROM YQ_TRA_OMD_DAT_BRAIZ"
              " WHERE Empresa = 'VESPRA' AND Folio_Interno = '1967'"_s),
        u"C/1/PEDRO SOTO DIAZ/12345678-5/VIV/AC/2018-09-03/37/N"_s);
}

// "Errores" exports the list to a workbook whatever it holds; a failed download audit is shown and
// the window goes on.
TEST_F(LoanLoads, TheEndorsementErrorListIsExportedOrItsFailureShown) {
    DM_Variables_Menu().sDirExcel = dir.path() + u'/';
    DM_Variables_Menu().sDesplegar = u"SI"_s;
    DM_Variables_Menu().sExtencion = u"XLSX"_s;
    DM_Global_Var().bExiste_Dll = true;
    const auto books = [&] { return QDir(dir.path()).entryList({u"*.XLSX"_s}, QDir::Files); };
    mortgage_loans::TFrmCargaEndoso load;
    // A folio beyond a workbook cell's 32,767 characters.
    fill(load, u"FilenameEdit1"_s, file("CORDILLERA;" + QByteArray(40000, '9') + ";1;\r\n"));
    click(load, u"BitBtn1"_s);
    ASSERT_TRUE(load.BtnErrores->isEnabled());

    test::inject(env, test::Fault::raise(u"YQ_SYS_LOG"_s, 1));
    click(load, u"BitBtn2"_s);
    EXPECT_EQ(test::databaseErrorBoxes(env), 1);
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_TRUE(books().isEmpty());
    EXPECT_TRUE(load.BtnErrores->isEnabled());

    env.exec(u"DROP TRIGGER FAULT_YQ_SYS_LOG_INSERT"_s);
    click(load, u"BitBtn2"_s);
    EXPECT_EQ(books().size(), 1);
    EXPECT_EQ(test::databaseErrorBoxes(env), 1);
}

// The marking of all loans and the file's lines stand or fall together.
TEST_F(LoanLoads, AFailedEndorsementLineLeavesEveryFlagAsItWas) {
    env.exec(
        u"INSERT INTO YQ_TRA_OMD_DAT_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd, Endoso) VALUES "
        u"('OTRA', 'C', '7', 1, 'N');"
        "INSERT INTO YQ_TRA_OMD_DAT_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd, Endoso) VALUES ('CORDILLERA', 'C', '9001', 1, 'N')"_s);
    const test::TableSnapshot before(env, {u"YQ_TRA_OMD_DAT_BRAIZ"_s});
    // The marking updates every row; the first line's update is the one after them.
    test::inject(env, test::Fault::raise(u"YQ_TRA_OMD_DAT_BRAIZ"_s,
                                         count(u"YQ_TRA_OMD_DAT_BRAIZ"_s, u"1 = 1"_s) + 1, u"UPDATE"_s));
    mortgage_loans::TFrmCargaEndoso load;
    fill(load, u"FilenameEdit1"_s, file("CORDILLERA;9001;1;N\r\n"));
    click(load, u"BitBtn1"_s);
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Terminado por Error de Base de Datos"_s);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_TRA_OMD_DAT_BRAIZ"_s}), before);
    EXPECT_EQ(load.Label2->text(), u"Registros Grabados: 0    Registros con Errores: 0"_s);
}

}  // namespace
