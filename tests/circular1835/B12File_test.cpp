// File B12 written by "&Generación": the demo loan read at its closing and its file read back field
// by field against its work row (the characters computed here from each field's rule), the rules
// that blank fields by the debtor's kind, the pension and the origin, a figure too wide for its
// field, a database failure half way, and the separated-text copy.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "circular1835/b12_b14/B12ReadStep.h"
#include "circular1835/b12_b14/B12WriteStep.h"
#include "circular1835/support/FileRecords.h"
#include "circular1835/support/FixedWidthFields.h"
#include "core/AnsiTextFile.h"
#include "core/Progress.h"
#include "core/db/Query.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
namespace fx = test::fixed;

namespace {

// The detail's fields 2 to 78 as the file's record table gives them: column, width, encoding
// (t text, c cleaned text, d date, n whole number, i integer part, sN split with N decimals).
struct Field {
    const char* column;
    int width;
    char kind;
    int decimals = 0;
};
const Field kFields[] = {
    {"CODIGO_PRESTAMO", 9, 't'},
    {"FECHA_PRESTAMO", 10, 'd'},
    {"FECHA_VENCIMIENTO", 10, 'd'},
    {"TIPO_DEUDOR", 1, 't'},
    {"CODIGO_ACTIVIDAD_ECONOMICA", 6, 'n'},
    {"PRESTAMOS_TRABAJADORES", 2, 't'},
    {"CLASE_DEUDOR", 1, 't'},
    {"RUT_DEUDOR", 9, 'n'},
    {"VER_DEUDOR", 1, 'c'},
    {"RAZON_SOCIAL_DEUDOR", 100, 'c'},
    {"NOMBRE_DEUDOR", 80, 'c'},
    {"PRIMER_APELLIDO_DEUDOR", 20, 'c'},
    {"SEGUNDO_APELLIDO_DEUDOR", 20, 'c'},
    {"PENSIONADO", 1, 't'},
    {"DESCUENTO_PENSION", 1, 't'},
    {"MONTO_PENSION", 8, 's', 5},
    {"TIPO_PRESTAMO", 2, 't'},
    {"MONTO_ASEGURADO", 9, 'i'},
    {"PRESTAMO_REPRESENTATIVO", 1, 't'},
    {"ORIGEN_PRESTAMO", 1, 't'},
    {"FECHA_ORIGINA_RENEGO_ANT", 10, 't'},
    {"CODIGO_RENEGOCIADO_MAYOR", 9, 'n'},
    {"CODIGO_RENEGOCIADO_2_ORDEN", 9, 'n'},
    {"CODIGO_RENEGOCIADO_3_ORDEN", 9, 'n'},
    {"RUT_VENDEDORA_PRESTAMO", 9, 'n'},
    {"VER_VENDEDORA_PRESTAMO", 1, 't'},
    {"CATEGORIA_RIESGO_VENDEDOR", 3, 't'},
    {"PORCENTAJE_PROVISION_VENDEDOR", 4, 's', 2},
    {"CATEGORIA_RIESGO_ADQUIRIDO", 2, 't'},
    {"PORCENTAJE_PROVISION_ADQUIRIDO", 4, 's', 2},
    {"CATEGORIA_RIESGO_OTORGADO", 3, 't'},
    {"PORCENTAJE_PROVISION_OTORGADO", 5, 's', 2},
    {"VENDEDORA_RELACIONADA", 1, 't'},
    {"CODIGO_PRESTAMO_ADQUIRIDO", 15, 't'},
    {"UNIDAD_REAJUSTE", 6, 't'},
    {"CUOTAS_IMPAGAS_UM", 17, 's', 4},
    {"CUOTAS_IMPAGAS_MC", 13, 'i'},
    {"SALDO_INSOLUTO_DEUDA_UM", 17, 's', 4},
    {"SALDO_INSOLUTO_DEUDA_MC", 13, 'i'},
    {"MONTO", 15, 's', 5},
    {"MONTO_PESOS", 10, 'i'},
    {"CUOTA", 15, 's', 5},
    {"PERIODO_PAGO_CUOTA", 2, 'i'},
    {"GARANTIAS", 2, 't'},
    {"PLAZO_PRESTAMO", 3, 'i'},
    {"PLAZO_GRACIA", 2, 'i'},
    {"TIPO_TASA", 1, 't'},
    {"TASA_FIJA_PACTADA", 6, 's', 4},
    {"TASA_FIJA_EFECTIVA", 6, 's', 4},
    {"TASA_VARIABLE_BASE", 2, 'i'},
    {"SPREAD_TASA_VARIABLE", 4, 'i'},
    {"VALOR_FINAL_B12", 10, 'i'},
    {"MONTO_PROVISION", 10, 'i'},
    {"MODELO_DETERIORO", 2, 't'},
    {"MOROSIDAD", 1, 't'},
    {"TIPO_TASA_MORA", 1, 't'},
    {"TASA_MORA", 6, 's', 4},
    {"COMISION_PREPAGO", 1, 't'},
    {"OTRO_PREPAGO", 50, 't'},
    {"SEG_DESGRAVAMEN", 1, 't'},
    {"SEG_INVALIDEZ", 1, 't'},
    {"SEG_CESANTIA", 1, 't'},
    {"SEG_INCENDIO", 1, 't'},
    {"SEG_TERREMOTO", 1, 't'},
    {"SEG_OTRO", 1, 't'},
    {"RUT_ASEG_DESGRAVAMEN", 9, 'i'},
    {"DV_ASEG_DESGRAVAMEN", 1, 't'},
    {"RUT_ASEG_INVALIDEZ", 9, 'i'},
    {"DV_ASEG_INVALIDEZ", 1, 't'},
    {"RUT_ASEG_CESANTIA", 9, 'i'},
    {"DV_ASEG_CESANTIA", 1, 't'},
    {"RUT_ASEG_INCENDIO", 9, 'i'},
    {"DV_ASEG_INCENDIO", 1, 't'},
    {"RUT_ASEG_TERREMOTO", 9, 'i'},
    {"DV_ASEG_TERREMOTO", 1, 't'},
    {"RUT_ASEG_OTRO", 9, 'i'},
    {"DV_ASEG_OTRO", 1, 't'},
};

class B12FileTest : public ::testing::Test {
  protected:
    B12FileTest() {
        test::startDemoUserSession();
        DM_Global_Var().bCierre = true;
        form.cartera = u"VIDA01"_s;
        form.fechaProceso = core::EncodeDate(2024, 6, 30);
        form.directorioDestino = dir.path();
    }
    generator::WriteOutcome write() {
        return circular1835::generaArchivoB12(form, true, env.ui(), progress);
    }
    QStringList records(const QString& path) { return test::fileRecords(path); }
    // A hand row of the date for the rule cases: a natural-person new loan, then the changes.
    void insertRow(const QString& codigo, const QList<QPair<QString, QVariant>>& changes) {
        QList<QPair<QString, QVariant>> v{{u"EMPRESA"_s, u"CORDILLERA"_s},
                                          {u"CARTERA"_s, u"VIDA01"_s},
                                          {u"FECHA_PROCESO"_s, u"2024-06-30"_s},
                                          {u"CODIGO_PRESTAMO"_s, codigo},
                                          {u"FECHA_PRESTAMO"_s, u"2024-01-15"_s},
                                          {u"FECHA_VENCIMIENTO"_s, u"2026-01-15"_s},
                                          {u"TIPO_DEUDOR"_s, u"N"_s},
                                          {u"PRIMER_APELLIDO_DEUDOR"_s, u"PÉREZ"_s},
                                          {u"SEGUNDO_APELLIDO_DEUDOR"_s, u"SOTO"_s},
                                          {u"PENSIONADO"_s, u"N"_s},
                                          {u"MONTO_PENSION"_s, 250000},
                                          {u"ORIGEN_PRESTAMO"_s, u"N"_s},
                                          {u"FECHA_ORIGINA_RENEGO_ANT"_s, u"2023-01-01"_s},
                                          {u"CODIGO_RENEGOCIADO_MAYOR"_s, 11},
                                          {u"CATEGORIA_RIESGO_ADQUIRIDO"_s, u"20"_s},
                                          {u"PORCENTAJE_PROVISION_ADQUIRIDO"_s, 1.5},
                                          {u"CATEGORIA_RIESGO_OTORGADO"_s, u"31"_s},
                                          {u"PORCENTAJE_PROVISION_OTORGADO"_s, 5.5},
                                          {u"VENDEDORA_RELACIONADA"_s, u"R"_s},
                                          {u"CODIGO_PRESTAMO_ADQUIRIDO"_s, u"V-77"_s},
                                          {u"COMISION_PREPAGO"_s, u"1"_s},
                                          {u"OTRO_PREPAGO"_s, u"Sin multa"_s},
                                          {u"PLAZO_PRESTAMO"_s, 24},
                                          {u"ORIGEN"_s, u"CARGA"_s}};
        for (const auto& [column, value] : changes) {
            bool found = false;
            for (auto& p : v) {
                if (p.first == column) {
                    p.second = value;
                    found = true;
                }
            }
            if (!found)
                v.append({column, value});
        }
        QStringList columns, marks;
        for (const auto& p : v) {
            columns << p.first;
            marks << u":"_s + p.first;
        }
        core::Query q = env.db().query();
        q.prepare(u"INSERT INTO YQ_SUP_1835_B12 ("_s + columns.join(u", "_s) + u") VALUES ("_s +
                  marks.join(u", "_s) + u")"_s);
        for (const auto& p : v)
            q.bind(u":"_s + p.first, p.second);
        q.exec();
    }
    // The detail of a loan in the file, by its code.
    QString detailOf(const QStringList& r, const QString& codigo) {
        for (const QString& line : r) {
            if (line.startsWith(u"2"_s + fx::text(codigo, 9)))
                return line;
        }
        return {};
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    QTemporaryDir dir;
    core::NullProgress progress;
    generator::Inputs form;
};

TEST_F(B12FileTest, TheDemoFileReadsBackFieldByFieldAsItsWorkRow) {
    generator::ErrorList errores{60};
    ASSERT_EQ(circular1835::ejecutaLecturaB12(form, errores).insertados, 1);
    const auto out = write();
    ASSERT_TRUE(out.ok) << env.ui().lastMessage().text.toStdString();
    EXPECT_TRUE(QFileInfo(out.archivo).fileName().startsWith(u"R240630"_s));
    const QStringList r = records(out.archivo);
    ASSERT_EQ(r.size(), 3);
    for (const QString& line : r)
        EXPECT_EQ(line.size(), 658);
    EXPECT_TRUE(r[0].startsWith(u"1"_s));
    EXPECT_EQ(r[0].mid(71, 6), u"202406"_s);
    EXPECT_EQ(r[0].mid(77), QString(581, u' '));
    EXPECT_EQ(r[2], u"3000003"_s + QString(651, u' '));

    core::Query w = env.db().query();
    w.exec(u"SELECT * FROM YQ_SUP_1835_B12"_s);
    ASSERT_TRUE(w.next());
    EXPECT_EQ(r[1].left(1), u"2"_s);
    int at = 1;
    for (const Field& f : kFields) {
        const QString c = QString::fromLatin1(f.column);
        QString expected;
        switch (f.kind) {
            case 't':
                expected += fx::text(w.asString(c).trimmed(), f.width);
                break;
            case 'c':
                expected += fx::text(w.asString(c).trimmed(), f.width);
                break;  // the demo's texts need no cleaning
            case 'd':
                expected += w.asString(c).left(10);
                break;
            case 'n':
                expected += fx::digits(w.asDouble(c), f.width);
                break;
            case 'i':
                expected += fx::padded(qint64(w.asDouble(c)), f.width);
                break;
            default:
                expected += fx::amount(w.asDouble(c), f.width - f.decimals, f.decimals);
                break;
        }
        // The demo loan is new ("N"): the acquired loan's category and related seller are not written.
        if (c == u"CATEGORIA_RIESGO_ADQUIRIDO"_s)
            expected = u"00"_s;
        if (c == u"VENDEDORA_RELACIONADA"_s)
            expected = u" "_s;
        EXPECT_EQ(r[1].mid(at, f.width).toStdString(), expected.toStdString()) << f.column;
        at += f.width;
    }
    EXPECT_EQ(r[1].mid(383, 17), u"00000000000170000"_s);  // 17 UF unpaid
    EXPECT_EQ(r[1].mid(533, 1), u"2"_s);                   // 46 days overdue
    EXPECT_EQ(r[1].mid(598, 10), u"0965712208"_s);         // the credit-life insurer

    core::Query kept = env.db().query();
    kept.exec(
        u"SELECT EMPRESA, CARTERA, FECHA_PROCESO, TIPO_REGISTRO, CODIGO_PRESTAMO, CUOTAS_IMPAGAS_UM,"
        " FOLIO_INTERNO, ITEM_OMD FROM YQ_SUPER_B12"_s);
    ASSERT_TRUE(kept.next());
    EXPECT_EQ(kept.asString(0) + u"|"_s + kept.asString(1) + u"|"_s + kept.asString(2) + u"|"_s +
                  kept.asString(3) + u"|"_s + kept.asString(4) + u"|"_s + kept.asString(5) + u"|"_s +
                  kept.asString(6) + u"|"_s + kept.asString(7),
              u"CORDILLERA|VIDA01|2024-06-30|2|PR2024001|17|9651|1"_s);
    EXPECT_FALSE(kept.next());
}

TEST_F(B12FileTest, FieldsAreBlankedByTheDebtorThePensionAndTheOrigin) {
    insertRow(u"NUEVO"_s, {});
    insertRow(u"JURIDICA"_s,
              {{u"TIPO_DEUDOR"_s, u"J"_s}, {u"PENSIONADO"_s, u"S"_s}, {u"MONTO_PENSION"_s, 12.345678}});
    insertRow(u"ADQUIRIDO"_s, {{u"ORIGEN_PRESTAMO"_s, u"A"_s}, {u"COMISION_PREPAGO"_s, u"3"_s}});
    insertRow(u"SINORIGEN"_s, {{u"ORIGEN_PRESTAMO"_s, u"S"_s}});
    const auto out = write();
    ASSERT_TRUE(out.ok) << env.ui().lastMessage().text.toStdString();
    const QStringList r = records(out.archivo);
    ASSERT_EQ(r.size(), 6);
    EXPECT_EQ(r[5].left(7), u"3000006"_s);

    const QString nuevo = detailOf(r, u"NUEVO"_s);
    EXPECT_EQ(nuevo.mid(230, 40), fx::text(u"PEREZ"_s, 20) + fx::text(u"SOTO"_s, 20));  // cleaned accent
    EXPECT_EQ(nuevo.mid(272, 8), u"00000000"_s);                                        // not a pensioner
    EXPECT_EQ(nuevo.mid(293, 10), u"2023-01-01"_s);
    EXPECT_EQ(nuevo.mid(303, 27), QString(27, u'0'));  // new: no renegotiated codes
    EXPECT_EQ(nuevo.mid(347, 6), u"000000"_s);         // not acquired
    EXPECT_EQ(nuevo.mid(353, 8), u"31 00550"_s);       // granted, 5.5 per cent
    EXPECT_EQ(nuevo.mid(361, 16), QString(16, u' '));
    EXPECT_EQ(nuevo.mid(542, 50), QString(50, u' '));  // no other prepayment
    EXPECT_EQ(nuevo.mid(487, 3), u"024"_s);

    const QString juridica = detailOf(r, u"JURIDICA"_s);
    EXPECT_EQ(juridica.mid(230, 40), QString(40, u' '));
    EXPECT_EQ(juridica.mid(272, 8), u"01234568"_s);

    const QString adquirido = detailOf(r, u"ADQUIRIDO"_s);
    EXPECT_EQ(adquirido.mid(303, 27), QString(27, u'0'));
    EXPECT_EQ(adquirido.mid(347, 6), u"200150"_s);
    EXPECT_EQ(adquirido.mid(353, 8), u"   00000"_s);
    EXPECT_EQ(adquirido.mid(361, 16), u"R"_s + fx::text(u"V-77"_s, 15));
    EXPECT_EQ(adquirido.mid(542, 50), fx::text(u"Sin multa"_s, 50));

    const QString sinOrigen = detailOf(r, u"SINORIGEN"_s);
    EXPECT_EQ(sinOrigen.mid(293, 10), QString(10, u' '));
    EXPECT_EQ(sinOrigen.mid(303, 9), u"000000011"_s);  // renegotiated codes kept

    // As written: the surnames of the legal person one blank each, the blanked figures 0.
    core::Query q = env.db().query();
    q.exec(
        u"SELECT CODIGO_PRESTAMO || '|' || PRIMER_APELLIDO_DEUDOR || '|' || MONTO_PENSION || '|' ||"
        " COALESCE(CATEGORIA_RIESGO_ADQUIRIDO, '') || '|' || PORCENTAJE_PROVISION_ADQUIRIDO || '|' ||"
        " COALESCE(CATEGORIA_RIESGO_OTORGADO, '') || '|' || OTRO_PREPAGO FROM YQ_SUPER_B12 ORDER BY CODIGO_PRESTAMO"_s);
    QStringList rows;
    while (q.next())
        rows << q.asString(0);
    EXPECT_EQ(rows, (QStringList{u"ADQUIRIDO|PÉREZ|0|20|1.5||Sin multa"_s, u"JURIDICA| |12.345678||0|31| "_s,
                                 u"NUEVO|PÉREZ|0||0|31| "_s, u"SINORIGEN|PÉREZ|0||0|| "_s}));
}

TEST_F(B12FileTest, NoRowsGiveHeaderAndTrailerAndEmptyTheAsWrittenTable) {
    env.exec(u"INSERT INTO YQ_SUPER_B12 (EMPRESA, CODIGO_PRESTAMO) VALUES ('OTRA', 'VIEJO')"_s);
    form.fechaProceso = core::EncodeDate(2024, 7, 31);
    const auto out = write();
    ASSERT_TRUE(out.ok);
    const QStringList r = records(out.archivo);
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[1], u"3000002"_s + QString(651, u' '));
    EXPECT_EQ(env.db().scalar(u"SELECT COUNT(*) FROM YQ_SUPER_B12"_s).toInt(), 0);
}

// A term of 1200 months does not fit three digits: the file is refused naming the field rather than
// written "120".
TEST_F(B12FileTest, AFigureTooWideForItsFieldFailsTheFileAndKeepsTheEarlierOne) {
    insertRow(u"LARGO"_s, {{u"PLAZO_PRESTAMO"_s, 1200}});
    const test::TableSnapshot before(env, {u"YQ_SUPER_B12"_s});
    const auto out = write();
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(env.ui().lastMessage().text.contains(u"PLAZO_PRESTAMO"_s));
    EXPECT_FALSE(QFile::exists(out.archivo));
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SUPER_B12"_s}), before);
}

TEST_F(B12FileTest, ADatabaseFailureHalfWayLeavesNeitherFileNorTable) {
    insertRow(u"UNO"_s, {});
    insertRow(u"DOS"_s, {});
    const test::TableSnapshot before(env, {u"YQ_SUPER_B12"_s});
    test::inject(env, test::Fault::raise(u"YQ_SUPER_B12"_s, 2));
    const auto out = write();
    EXPECT_FALSE(out.ok);
    EXPECT_FALSE(QFile::exists(out.archivo));
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SUPER_B12"_s}), before);
    EXPECT_GE(test::databaseErrorBoxes(env), 1);
}

TEST_F(B12FileTest, TheCsvCopyTakesTheLastFileOfItsDateOnly) {
    insertRow(u"UNO"_s, {});
    ASSERT_TRUE(write().ok);
    // Another date: nothing asked, nothing written.
    EXPECT_FALSE(circular1835::exportaArchivoB12Csv(core::EncodeDate(2024, 7, 31), env.ui()));
    EXPECT_EQ(env.ui().messages().size(), 0);
    const QString csv = dir.filePath(u"B12.csv"_s);
    env.ui().answerFileName(csv);
    EXPECT_TRUE(circular1835::exportaArchivoB12Csv(form.fechaProceso, env.ui()));
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(f.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), 2);  // the titles and the row
}

}  // namespace
