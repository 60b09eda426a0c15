// The identifiers of the ROLs: the window's checks and save, and the loads of new identifiers and
// drop dates, each a whole file or nothing.

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "RealEstateFixture.h"
#include "real_estate/book_value/TFrmDetalleROL.h"
#include "real_estate/book_value/TFrm_CargaDetalleRol.h"
#include "reports/export/GeneratedFiles.h"
#include "session/dialogs/ModalDialog.h"

using namespace Qt::Literals::StringLiterals;
using session::reg::click;
using session::reg::fill;

namespace {

class RolDetail : public test::RealEstateTest {
  protected:
    RolDetail() { DM_Variables_Menu().sArchivo_Ini = dir.filePath(u"xjv.ini"_s); }
    QString identifier(const QString& id) {
        return value(u"SELECT DESCRIPCION || '|' || ROL_AGRUPA || '|' || TIPO || '|' || FECHA_COMPRA || '|' ||"
                     " MONEDA_VALOR || '|' || VALOR_COMPRA || '|' || VIDA_UTIL_ASIGNADA || '|' ||"
                     " COALESCE(FECHA_BAJA, 'null') FROM YQ_BRAIZ WHERE IDENTIFICADOR = '"_s + id + u"'"_s);
    }
    QTemporaryDir dir;
    reports::ScopedFileOpener opener;
};

TEST_F(RolDetail, AnIdentifierIsCheckedSavedChangedAndDeleted) {
    real_estate::TFrmDetalleROL form;
    form.show();
    click(form, u"BTN_Insertar"_s);
    EXPECT_EQ(form.Ed_Moneda_Valores->currentText(), u"CLP"_s);
    fill(form, u"Ed_Identificador"_s, u"0045-ascensor"_s);
    fill(form, u"Ed_Descripcion"_s, u"ascensores"_s);
    fill(form, u"Ed_Rol_Agrupacion"_s, u"00123-00045"_s);
    // The ROL's purchase date and useful life are proposed.
    EXPECT_EQ(form.Ed_Fecha_Compra->text(), u"15/02/2020"_s);
    EXPECT_EQ(form.Ed_Vida_Util->text(), u"960"_s);
    fill(form, u"Ed_Tipo"_s, u"INST"_s);
    fill(form, u"Ed_Vida_Util"_s, u"240"_s);
    fill(form, u"Ed_Valor_Compra"_s, u"0"_s);
    click(form, u"BTN_Grabar"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Ingresar Valor Compra."_s);
    fill(form, u"Ed_Valor_Compra"_s, u"15000000"_s);
    click(form, u"BTN_Grabar"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Datos Grabados con Exito"_s);
    EXPECT_EQ(form.state(), real_estate::TFrmDetalleROL::State::Empty);
    EXPECT_EQ(identifier(u"0045-ASCENSOR"_s), u"ASCENSORES|00123-00045|INST|2020-02-15|CLP|15000000|240|null"_s);

    click(form, u"BTN_Insertar"_s);
    fill(form, u"Ed_Identificador"_s, u"0045-ASCENSOR"_s);
    click(form, u"BTN_Grabar"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Identificador ya existe."_s);
    click(form, u"BTN_Cancelar"_s);

    // Modified: a drop date set, then cleared again to null.
    ASSERT_TRUE(form.showIdentifier(u"0045-ASCENSOR"_s));
    click(form, u"BTN_Modificar"_s);
    EXPECT_FALSE(form.Ed_Valor_Compra->isEnabled());
    fill(form, u"Ed_Fecha_Baja"_s, u"30/06/2024"_s);
    click(form, u"BTN_Grabar"_s);
    EXPECT_TRUE(identifier(u"0045-ASCENSOR"_s).endsWith(u"|2024-06-30"_s));
    ASSERT_TRUE(form.showIdentifier(u"0045-ASCENSOR"_s));
    click(form, u"BTN_Modificar"_s);
    fill(form, u"Ed_Fecha_Baja"_s, QString());
    click(form, u"BTN_Grabar"_s);
    EXPECT_TRUE(identifier(u"0045-ASCENSOR"_s).endsWith(u"|null"_s));

    // A failing insert keeps the stored identifier whole.
    failWith(u"CREATE TRIGGER fail_id BEFORE INSERT ON YQ_BRAIZ BEGIN SELECT RAISE(ABORT, 'injected'); END"_s);
    ASSERT_TRUE(form.showIdentifier(u"0045-ASCENSOR"_s));
    click(form, u"BTN_Modificar"_s);
    fill(form, u"Ed_Descripcion"_s, u"OTRA"_s);
    click(form, u"BTN_Grabar"_s);
    EXPECT_TRUE(env.ui().contains(u"Error al Insertar Registro en Tabla YQ_BRAIZ"_s));
    EXPECT_TRUE(identifier(u"0045-ASCENSOR"_s).startsWith(u"ASCENSORES|"_s));
    EXPECT_FALSE(env.db().InTransaction());
    click(form, u"BTN_Cancelar"_s);

    // Deleting leaves its calculated rows.
    env.exec(u"INSERT INTO YQ_BRAIZ_VALORES (IDENTIFICADOR, FECHA) VALUES ('0045-ASCENSOR', '2024-03-31')"_s);
    ASSERT_TRUE(form.showIdentifier(u"0045-ASCENSOR"_s));
    env.ui().answerQuestion(true);
    click(form, u"BTN_Eliminar"_s);
    EXPECT_EQ(count(u"YQ_BRAIZ"_s, u"IDENTIFICADOR = '0045-ASCENSOR'"_s), 0);
    EXPECT_EQ(count(u"YQ_BRAIZ_VALORES"_s, u"IDENTIFICADOR = '0045-ASCENSOR'"_s), 1);
}

class RolDetailLoad : public RolDetail {
  protected:
    void run(real_estate::TFrm_CargaDetalleRol& load, const QByteArray& lines) {
        const QString path = dir.filePath(u"detalle.csv"_s);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(lines);
        f.close();
        fill(load, u"FilenameEdit1"_s, path);
        session::DialogScript script;
        script.then([](QDialog&) {});  // the error report, when there is one
        click(load, u"BitBtn1"_s);
        session::clearDialogDrivers();
    }
    static QStringList errors(const real_estate::TFrm_CargaDetalleRol& load) {
        QStringList out;
        for (int r : load.T_Paradox.rows()) out << load.T_Paradox.at(r, u"Error"_s).asString();
        return out;
    }
};

TEST_F(RolDetailLoad, NewIdentifiersAreTakenWholeOrNotAtAll) {
    real_estate::TFrm_CargaDetalleRol load(u"CARGAID"_s);
    EXPECT_EQ(load.windowTitle(), u"Carga Detalle Rol"_s);
    const QStringList templ = load.templateLines(u";"_s);
    EXPECT_EQ(templ.first(), u"IDENTIFICADOR;DESCRIPCION ;ROL_AGRUPA;TIPO;FECHA_COMPRA;MONEDA_VALOR;VALOR_COMPRA;VIDA_UTIL_ASIGNADA"_s);

    // The template as it is: every check of its first line fails, and nothing of the file stays.
    run(load, (templ.join(u" \r\n"_s)).toLatin1());
    ASSERT_FALSE(errors(load).isEmpty());
    EXPECT_EQ(errors(load).first(),
              u"ROL ROL_AGRUPA no existe en mantenedor de bienes raices (Línea 1), Revise que sea un dato valido."_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado con Errores"_s);
    EXPECT_EQ(count(u"YQ_BRAIZ"_s, u"IDENTIFICADOR IN ('123', '456', 'IDENTIFICADOR')"_s), 0);

    const QByteArray good = "X-1;ascensor;00123-00045;INST;01/08/2022;CLP;1000.5;24\r\n";
    run(load, good + "X-1;otro;00123-00045;INST;1/8/2022;XXX;0;abc\r\n");
    EXPECT_EQ(errors(load), (QStringList{
                                u"Identificador X-1 ya existe (Línea 2), Revise que sea un dato valido."_s,
                                u"Error al obtener Fecha Compra, (Línea 2), Revise que sea un dato valido."_s,
                                u"Error al obtener Moneda XXX (Línea 2), Revise que sea un dato valido."_s,
                                u"Error al obtener Valor Compra  0 (Línea 2), Revise que sea un dato valido."_s,
                                u"Error al obtener Vida Util Asignada abc (Línea 2), Revise que sea un dato valido."_s,
                            }));
    EXPECT_EQ(count(u"YQ_BRAIZ"_s, u"IDENTIFICADOR = 'X-1'"_s), 0) << errors(load).join(u"\n"_s).toStdString();

    run(load, good);
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado"_s) << env.ui().lastMessage().text.toStdString()
                                                                   << errors(load).join(u"\n"_s).toStdString();
    EXPECT_EQ(identifier(u"X-1"_s), u"ascensor|00123-00045|INST|2022-08-01|CLP|1000.5|24|null"_s);
}

// An identifier wider than its column of 30 is refused, not stored; a description wider than its
// column of 60 is cut to it.
TEST_F(RolDetailLoad, TextsWiderThanTheirColumnsAreNotStored) {
    real_estate::TFrm_CargaDetalleRol load(u"CARGAID"_s);
    const QByteArray rest = ";00123-00045;INST;01/08/2022;CLP;1000;24\r\n";
    run(load, QByteArray(31, 'W') + ";ascensor" + rest);
    EXPECT_EQ(errors(load), QStringList{u"Error al obtener Identificador "_s + QString(30, u'W') +
                                        u" (Línea 1), Revise que sea un dato valido."_s});
    EXPECT_EQ(count(u"YQ_BRAIZ"_s, u"IDENTIFICADOR LIKE 'W%'"_s), 0);

    run(load, QByteArray(30, 'W') + ";" + QByteArray(59, 'd') + "ef" + rest);
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado"_s);
    EXPECT_EQ(
        value(u"SELECT DESCRIPCION FROM YQ_BRAIZ WHERE IDENTIFICADOR = '"_s + QString(30, u'W') + u"'"_s),
        QString(59, u'd') + u'e');
}

TEST_F(RolDetailLoad, DropDatesAndAnAbortStoreNothingOfAFileWithAFault) {
    env.exec(u"INSERT INTO YQ_BRAIZ (IDENTIFICADOR, ROL_AGRUPA, FECHA_BAJA) VALUES ('P', '00123-00045', NULL),"
             " ('Q', '00123-00045', NULL), ('R', '00123-00045', '2023-01-01')"_s);
    real_estate::TFrm_CargaDetalleRol load(u"BAJAID"_s);
    EXPECT_EQ(load.windowTitle(), u"Actualiza Baja Rol"_s);
    run(load, "P;08/09/2023\r\nR;08/09/2023\r\nZ;31/02/2023\r\n");
    EXPECT_EQ(errors(load), (QStringList{
                                u"Identificador R Ya ha sido dado de baja (Línea 2), Revise que sea un dato valido."_s,
                                u"Identificador Z no existe (Línea 3), Revise que sea un dato valido."_s,
                                u"Error al obtener Fecha Compra, (Línea 3), Revise que sea un dato valido."_s,
                            }));
    EXPECT_EQ(count(u"YQ_BRAIZ"_s, u"FECHA_BAJA IS NOT NULL"_s), 1);

    load.beforeLine = [&](int line) { load.bAbortar = line == 2; };
    run(load, "P;08/09/2023\r\nQ;08/09/2023\r\n");
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Abortado por Usuario"_s);
    EXPECT_EQ(count(u"YQ_BRAIZ"_s, u"FECHA_BAJA IS NOT NULL"_s), 1);

    load.beforeLine = nullptr;
    run(load, "P;08/09/2023\r\nQ;10/09/2023\r\n");
    EXPECT_EQ(value(u"SELECT FECHA_BAJA FROM YQ_BRAIZ WHERE IDENTIFICADOR = 'Q'"_s), u"2023-09-10"_s);
    EXPECT_EQ(count(u"YQ_BRAIZ"_s, u"FECHA_BAJA IS NOT NULL"_s), 3);
}

}  // namespace
