// File B7 written from the demo closing and read back field by field against its work rows, the
// figures' forms on hand-made rows, and the file and its as-written repos left as they were when the
// write fails half way.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "circular1835/b7/B7WriteStep.h"
#include "circular1835/support/FileRecords.h"
#include "circular1835/support/FixedWidthFields.h"
#include "circular1835/support/RegisterChecks.h"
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

// One field of a record: its position and the characters expected there.
struct Piece {
    int pos;
    QString text;
};

class B7FileTest : public ::testing::Test {
  protected:
    B7FileTest() {
        test::startDemoUserSession();
        DM_Global_Var().bCierre = true;
        form.cartera = u"VIDA01"_s;
        form.fechaProceso = core::EncodeDate(2024, 6, 28);
        form.directorioDestino = dir.path();
    }
    generator::WriteOutcome write() {
        return circular1835::b7::generaArchivoB7(form, true, env.ui(), progress);
    }
    static QStringList records(const QString& path) { return test::fileRecords(path); }
    static QString detail(const QStringList& r, const QString& start) {
        for (const QString& line : r)
            if (line.startsWith(start))
                return line;
        return {};
    }
    // A text column of a work row, as the file pads it.
    QString text(const QString& table, double folio, const char* column, int width) {
        core::Query q = env.db().query();
        q.prepare(u"SELECT "_s + QString::fromLatin1(column) + u" FROM "_s + table +
                  u" WHERE Fecha_Proceso = '2024-06-28' AND Folio_Operacion = :f"_s);
        q.bind(u":f"_s, QString::number(folio, 'g', 15));
        q.exec();
        EXPECT_TRUE(q.next()) << column;
        return fx::text(q.asString(0).trimmed(), width);
    }
    // Every piece where it belongs, the pieces covering the record whole.
    static void expectRecord(const QString& line, const std::vector<Piece>& pieces) {
        ASSERT_EQ(line.size(), 587);
        int next = 1;
        for (const Piece& p : pieces) {
            EXPECT_EQ(p.pos, next) << "piece at " << p.pos;
            EXPECT_EQ(line.mid(p.pos - 1, p.text.size()), p.text) << "position " << p.pos;
            next = p.pos + static_cast<int>(p.text.size());
        }
        EXPECT_EQ(next, 588);
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    QTemporaryDir dir;
    core::NullProgress progress;
    generator::Inputs form;
};

const QString kBlank20 = QString(20, u' ');

TEST_F(B7FileTest, TheDemoFileReadsBackFieldByFieldAsItsWorkRows) {
    const auto out = write();
    ASSERT_TRUE(out.ok) << env.ui().lastMessage().text.toStdString();
    EXPECT_TRUE(QFileInfo(out.archivo).fileName().startsWith(u"P240628"_s));
    EXPECT_TRUE(QFileInfo(out.archivo).fileName().endsWith(u".TXT"_s));
    const QStringList r = records(out.archivo);
    // The option, the forward, the future, the swap and the two repos of the closing.
    ASSERT_EQ(r.size(), 8);
    EXPECT_EQ(out.registros, 6);
    EXPECT_TRUE(r[0].startsWith(u"1"_s));
    EXPECT_EQ(r[0].mid(71, 6), u"202406"_s);
    EXPECT_EQ(r[0].mid(77), QString(510, u' '));
    EXPECT_EQ(r[7], u"7000008"_s + QString(580, u' '));
    EXPECT_EQ(r[1].left(1), u"2"_s);
    EXPECT_EQ(r[2].left(1), u"3"_s);
    EXPECT_EQ(r[3].left(1), u"4"_s);
    EXPECT_EQ(r[4].left(1), u"5"_s);

    const QString b2 = u"YQ_SUP_1835_B7_2"_s;
    // ACTIVO_OBJETO 1000000.5, PRECIO_EJERCICIO 950.125, spot 942.3, premium 12500000.75: the integer
    // part, then 3 of the 6 decimals; VALOR_OPCION 8350.6 signed and truncated; the result -4150.4
    // signed by its integer part; TSA "S" written "SI".
    expectRecord(r[1], {{1, u"2"_s},
                        {2, text(b2, 9801, "OBJETIVO_CONTRATO", 3)},
                        {5, text(b2, 9801, "TIPO_OPERACION", 2)},
                        {7, text(b2, 9801, "TIPO_CONTRATO", 10)},
                        {17, u"0000009801"_s},
                        {27, u"001"_s},
                        {30, u"2024041520241015"_s},
                        {46, u"0970300007"_s},
                        {56, kBlank20},
                        {76, text(b2, 9801, "NOMBRE", 60)},
                        {136, u"CLNRBAS ISSI"_s},
                        {148, text(b2, 9801, "CLASIF_RIESGO", 15)},
                        {163, text(b2, 9801, "NOM_ACT_OBJ_POS_LAR", 30)},
                        {193, text(b2, 9801, "NOM_ACT_OBJ_POS_COR", 30)},
                        {223, u"0000001000000500"_s},
                        {239, u"US$   "_s},
                        {245, u"0000000950125"_s},
                        {258, u"0000000942300"_s},
                        {271, u"0000012500000750"_s},
                        {287, u"$$    "_s},
                        {293, u"0000000008350"_s},
                        {306, u"000010"_s},
                        {312, u"+000000008350"_s},
                        {325, text(b2, 9801, "ORIGEN_INFORMACION", 30)},
                        {355, u"GRAL "_s},
                        {360, text(b2, 9801, "NOMBRE_DEL_FONDO", 30)},
                        {390, text(b2, 9801, "NOMBRE_CARTERA", 30)},
                        {420, u"0000000001200"_s},
                        {433, text(b2, 9801, "IDENTIFICADOR_GARANTIA", 14)},
                        {447, u"00000000083500000000000150"_s},
                        {473, u"-0000000004150"_s},
                        {487, u"SIVR    "_s},
                        {495, QString(93, u' ')}});

    const QString b3 = u"YQ_SUP_1835_B7_3"_s;
    // Forward prices take 5 of 6 decimals; the discount rate 5.5 is signed, 3 of 3 decimals.
    expectRecord(r[2], {{1, u"3"_s},
                        {2, text(b3, 9601, "OBJETIVO_CONTRATO", 5)},
                        {7, text(b3, 9601, "TIPO_OPERACION", 10)},
                        {17, u"BI0000009601001"_s},
                        {32, u"2024060320241227"_s},
                        {48, u"0970300007"_s},
                        {58, kBlank20},
                        {78, text(b3, 9601, "NOMBRE", 60)},
                        {138, u"CLNRBAS CGNO"_s},
                        {150, text(b3, 9601, "CLASIF_RIESGO", 15)},
                        {165, u"GRAL "_s},
                        {170, text(b3, 9601, "NOMBRE_DEL_FONDO", 30)},
                        {200, text(b3, 9601, "NOMBRE_CARTERA", 30)},
                        {230, text(b3, 9601, "NOM_ACT_OBJ_POS_LAR", 30)},
                        {260, text(b3, 9601, "NOM_ACT_OBJ_POS_COR", 30)},
                        {290, u"0000001500000000"_s},
                        {306, u"0001395000000000"_s},
                        {322, u"00000015000000001395000000"_s},
                        {348, u"US$   "_s},
                        {354, u"000000093000000"_s},
                        {369, u"0001413450000000"_s},
                        {385, u"0000000942300"_s},
                        {398, u"000000095140000"_s},
                        {413, u"+0000000005500"_s},
                        {427, u"+0000000031750"_s},
                        {441, u"+0000000031750"_s},
                        {455, text(b3, 9601, "ORIGEN_INFORMACION", 30)},
                        {485, u"0000000000000"_s},
                        {498, QString(14, u' ')},
                        {512, u"00000000317500000000000000"_s},
                        {538, u"+0000000000000"_s},
                        {552, u"SIVR    "_s},
                        {560, QString(28, u' ')}});

    const QString b4 = u"YQ_SUP_1835_B7_4"_s;
    // No domestic tax id: zeros and a blank check character; TSA "N" written "NO".
    expectRecord(r[3], {{1, u"4"_s},
                        {2, text(b4, 9901, "OBJETIVO_CONTRATO", 3)},
                        {5, text(b4, 9901, "TIPO_OPERACION", 10)},
                        {15, u"CC0000009901002"_s},
                        {30, u"2024060320240920"_s},
                        {46, u"000000000 "_s},
                        {56, text(b4, 9901, "LEI_CONTRAPARTE_EXTRANJERA", 20)},
                        {76, text(b4, 9901, "NOMBRE", 60)},
                        {136, u"CLNROTN CGNO"_s},
                        {148, text(b4, 9901, "CLASIF_RIESGO", 15)},
                        {163, u"GRAL "_s},
                        {168, text(b4, 9901, "NOMBRE_DEL_FONDO", 30)},
                        {198, text(b4, 9901, "NOMBRE_CARTERA", 30)},
                        {228, text(b4, 9901, "NOM_ACT_OBJ_POS_LAR", 30)},
                        {258, text(b4, 9901, "NOM_ACT_OBJ_POS_COR", 30)},
                        {288, u"0000472500000000"_s},
                        {304, u"0000000500000250"_s},
                        {320, u"00004725000000000000500000"_s},
                        {346, u"US$   000005"_s},
                        {358, u"0000000003120"_s},
                        {371, u"000000094230000"_s},
                        {386, u"000000094512345"_s},
                        {401, u"000000093987654"_s},
                        {416, text(b4, 9901, "ORIGEN_INFORMACION", 30)},
                        {446, u"0000000045000"_s},
                        {459, QString(14, u' ')},
                        {473, u"00000000031200000000000000"_s},
                        {499, u"+0000000003120"_s},
                        {513, u"NOVR    "_s},
                        {521, QString(67, u' ')}});

    const QString b5 = u"YQ_SUP_1835_B7_5"_s;
    // The market rate 2.05 keeps its 050; the swap's TSA goes as stored.
    expectRecord(r[4], {{1, u"5"_s},
                        {2, text(b5, 9701, "OBJETIVO_CONTRATO", 5)},
                        {7, text(b5, 9701, "TIPO_OPERACION", 10)},
                        {17, u"BI0000009701001"_s},
                        {32, u"2024050220270531"_s},
                        {48, u"0970300007"_s},
                        {58, kBlank20},
                        {78, text(b5, 9701, "NOMBRE", 60)},
                        {138, u"CLNRBASIISSI"_s},
                        {150, text(b5, 9701, "CLASIF_RIESGO", 15)},
                        {165, u"00000000270000001000000000"_s},
                        {191, u"00000000270000000001000000000000"_s},
                        {223, u"UF    $$    "_s},
                        {235, text(b5, 9701, "TASA_FUTURO_POS_LAR", 30)},
                        {265, text(b5, 9701, "TASA_FUTURO_POS_COR", 30)},
                        {295, u"FIFI"_s},
                        {299, u"0000037037000"_s},
                        {312, u"0000000002050"_s},
                        {325, u"0000000005800"_s},
                        {338, u"0000037571000"_s},
                        {351, u"000000101820000000010084000000001018200"_s},
                        {390, u"+0000000009800+0000000009800"_s},
                        {418, text(b5, 9701, "ORIGEN_INFORMACION", 30)},
                        {448, u"GRAL "_s},
                        {453, text(b5, 9701, "NOMBRE_DEL_FONDO", 30)},
                        {483, text(b5, 9701, "NOMBRE_CARTERA", 30)},
                        {513, u"0000000000000"_s},
                        {526, text(b5, 9701, "IDENTIFICADOR_GARANTIA", 14)},
                        {540, u"00000000098000000000000000"_s},
                        {566, u"+0000000000000"_s},
                        {580, u"S VR    "_s}});

    const QString b6 = u"YQ_SUP_1835_B7_6"_s;
    // The repo's amount 498250000 goes in thousands; its rates signed with 3 of 3 decimals.
    expectRecord(detail(r, u"6CV        0000009501"_s), {{1, u"6"_s},
                                                         {2, text(b6, 9501, "TIPO_OPERACION", 10)},
                                                         {12, u"0000009501001"_s},
                                                         {25, u"2024062020240705"_s},
                                                         {41, u"0000000000480"_s},
                                                         {54, text(b6, 9501, "NOMBRE", 60)},
                                                         {114, u"CLNR"_s},
                                                         {118, text(b6, 9501, "ACTIVO_OBJETO_NOMBRE", 30)},
                                                         {148, text(b6, 9501, "SERIE_ACTIVO_OBJETO", 30)},
                                                         {178, u"0970290001"_s},
                                                         {188, u"0000500000000000"_s},
                                                         {204, u"+0000000005620+0000000006000"_s},
                                                         {232, u"0000000498250"_s},
                                                         {245, u"$$    "_s},
                                                         {251, u"+0000000005580"_s},
                                                         {265, u"0000000498250000"_s},
                                                         {281, u"0000498250000000"_s},
                                                         {297, u"0000499445800000"_s},
                                                         {313, u"000000057380000004988238000000000498824"_s},
                                                         {352, u"SICA    "_s},
                                                         {360, QString(228, u' ')}});
    EXPECT_FALSE(detail(r, u"6CV        0000009502"_s).isEmpty());

    // The repos as written: the amount in the thousands the file shows, the rest as stored.
    EXPECT_EQ(test::rowsOf(env,
                           u"SELECT TIPO, FOLIO_OPERACION, FECHA_OPERACION, ACTIVO_OBJETO_MONTO, TIR_COMPRA, "
                           u"TSA FROM YQ_SUP_1835_B7_6_PASO ORDER BY FOLIO_OPERACION"_s),
              "6|9501|2024-06-20|498250|5.62|SI\n6|9502|2024-06-25|198900|5.7|NO");
}

// The forms of the figures on rows made for them, at a date of their own.
TEST_F(B7FileTest, SignsDecimalsAndRoundingFollowTheirForms) {
    env.exec(
        u"INSERT INTO YQ_SUP_1835_B7_2 (EMPRESA, CARTERA, FECHA_PROCESO, TIPO_OPERACION, FOLIO_OPERACION, "
        u"ITEM_OPERACION, ACTIVO_OBJETO, PRECIO_EJERCICIO, VALOR_OPCION, EFECTOS_RESULTADOS, TSA, "
        u"RUT_CONTRAPARTE_NACIONAL) VALUES ('CORDILLERA', 'VIDA01', '2024-04-30', 'CC', 1, 1, 12.3456789, "
        u"0.9999996, -0.4, -0.4, 'SI', '')"_s);
    env.exec(
        u"INSERT INTO YQ_SUP_1835_B7_3 (EMPRESA, CARTERA, FECHA_PROCESO, TIPO_OPERACION, FOLIO_OPERACION, "
        u"ITEM_OPERACION, MON_ACT_OBJ_POS_LAR, MON_ACT_OBJ_POS_COR, MONTO_ACTIVO, PRECIO_FORWARD_CON, TSA) "
        u"VALUES ('CORDILLERA', 'VIDA01', '2024-04-30', 'C', 2, 1, 1.2346, 1.2349996, -31750.8, "
        u"949.999999999, 'X')"_s);
    env.exec(
        u"INSERT INTO YQ_SUP_1835_B7_5 (EMPRESA, CARTERA, FECHA_PROCESO, TIPO_OPERACION, FOLIO_OPERACION, "
        u"ITEM_OPERACION, VALOR_PTE_POS_LAR, VAL_RAZONABLE_ACT_OBJ, TSA) VALUES ('CORDILLERA', 'VIDA01', "
        u"'2024-04-30', 'CCS', 3, 1, 10.6, 10.6, 'SI')"_s);
    env.exec(
        u"INSERT INTO YQ_SUP_1835_B7_6 (EMPRESA, CARTERA, FECHA_PROCESO, TIPO_OPERACION, FOLIO_OPERACION, "
        u"ITEM_OPERACION, TIR_COMPRA, ACTIVO_OBJETO_MONTO, TASA_PACTO) VALUES ('CORDILLERA', 'VIDA01', "
        u"'2024-04-30', 'CV', '4', 1, -2.25, 1234567, 3.9996)"_s);
    form.fechaProceso = core::EncodeDate(2024, 4, 30);
    const auto out = write();
    ASSERT_TRUE(out.ok) << env.ui().lastMessage().text.toStdString();
    const QStringList r = records(out.archivo);
    ASSERT_EQ(r.size(), 6);
    const QString option = r[1], forward = r[2], swap = r[3], repo = r[4];
    // The whole value is rounded at the last of its places before the decimals are cut, so the
    // carry reaches the integer part. 12.3456789, 3 of 6: 12.345679, written 12 and 345; 0.9999996,
    // 3 of 6: 1.000000, written 1 and 000.
    EXPECT_EQ(option.mid(222, 16), u"0000000000012345"_s);
    EXPECT_EQ(option.mid(244, 13), u"0000000001000"_s);
    // The forward price 949.999999999, 5 of 6: 950.000000, written 950 and 00000.
    EXPECT_EQ(forward.mid(353, 15), u"000000095000000"_s);
    // The repo rate 3.9996, 3 of 3: 4.000, written 4 and 000.
    EXPECT_EQ(repo.mid(40, 13), u"0000000004000"_s);
    // An empty tax id writes zeros and a blank check character.
    EXPECT_EQ(option.mid(45, 10), u"000000000 "_s);
    // -0.4: the option's value takes the value's sign, the result the sign of its integer part.
    EXPECT_EQ(option.mid(311, 13), u"-000000000000"_s);
    EXPECT_EQ(option.mid(472, 14), u"+0000000000000"_s);
    // A stored "SI" of types 2 to 4 is a yes; anything but "S" and "SI" a no.
    EXPECT_EQ(option.mid(486, 2), u"SI"_s);
    EXPECT_EQ(forward.mid(551, 2), u"NO"_s);
    // Decimals cut after rounding at the sixth place: 1.2346 gives 234, 1.2349996 gives 235.
    EXPECT_EQ(forward.mid(289, 32), u"00000000000012340000000000001235"_s);
    // The forward's asset amount is written as its magnitude.
    EXPECT_EQ(forward.mid(511, 13), u"0000000031750"_s);
    // 10.6: the fair value of the underlying rounds to 11, the present value is cut to 10.
    EXPECT_EQ(swap.mid(350, 13), u"0000000000010"_s);
    EXPECT_EQ(swap.mid(376, 13), u"0000000000011"_s);
    // The repo's -2.25 writes -, 0000000002 and 250; 1234567 writes 1235 thousands.
    EXPECT_EQ(repo.mid(203, 14), u"-0000000002250"_s);
    EXPECT_EQ(repo.mid(231, 13), u"0000000001235"_s);
    EXPECT_EQ(test::rowsOf(env, u"SELECT ACTIVO_OBJETO_MONTO FROM YQ_SUP_1835_B7_6_PASO"_s), "1235");
}

TEST_F(B7FileTest, WithoutRowsTheFileHasItsFrameAndTheAsWrittenReposAreEmptied) {
    env.exec(u"INSERT INTO YQ_SUP_1835_B7_6_PASO (TIPO, FOLIO_OPERACION) VALUES ('6', '8001')"_s);
    form.fechaProceso = core::EncodeDate(2024, 3, 29);
    const auto out = write();
    ASSERT_TRUE(out.ok);
    const QStringList r = records(out.archivo);
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[1], u"7000002"_s + QString(580, u' '));
    EXPECT_EQ(test::rowsOf(env, u"SELECT COUNT(*) FROM YQ_SUP_1835_B7_6_PASO"_s), "0");
}

TEST_F(B7FileTest, MissingInputsAreRefusedByName) {
    form.cartera.clear();
    EXPECT_FALSE(write().ok);
    EXPECT_EQ(env.ui().lastMessage().text, u" Debe Seleccionar Cartera"_s);
    form.cartera = u"VIDA01"_s;
    form.fechaProceso = 0;
    EXPECT_FALSE(write().ok);
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Seleccionar Fecha Proceso"_s);
}

// A failure half way (a tax id or folio that is no number, a database error on the as-written
// repos) fails the run: the file of the last write and its as-written repos stay as they were.
TEST(B7FileFaults, AFailedWriteLeavesTheLastFileAndItsReposAsTheyWere) {
    const struct {
        const char* name;
        const char* spoil;  // a statement, or empty: the second as-written repo raises
        const char* shown;  // empty: a database error box
    } cases[] = {
        {"tax id with dots", "UPDATE YQ_SUP_1835_B7_5 SET RUT_CONTRAPARTE_NACIONAL = '97.030.000-7'",
         "El RUT de la contraparte \"97.030.000-7\""},
        {"repo folio", "UPDATE YQ_SUP_1835_B7_6 SET FOLIO_OPERACION = 'F9502' WHERE FOLIO_OPERACION = '9502'",
         "FOLIO_OPERACION"},
        {"second as-written repo", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestEnv env{test::TestEnv::WithDemoData};
        test::startDemoUserSession();
        DM_Global_Var().bCierre = true;
        QTemporaryDir dir;
        core::NullProgress progress;
        generator::Inputs form;
        form.cartera = u"VIDA01"_s;
        form.fechaProceso = core::EncodeDate(2024, 6, 28);
        form.directorioDestino = dir.path();
        const auto first = circular1835::b7::generaArchivoB7(form, true, env.ui(), progress);
        ASSERT_TRUE(first.ok);
        QFile file(first.archivo);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        file.close();
        const test::TableSnapshot before(env, {u"YQ_SUP_1835_B7_6_PASO"_s});

        if (*c.spoil)
            env.exec(QString::fromUtf8(c.spoil));
        else
            test::inject(env, test::Fault::raise(u"YQ_SUP_1835_B7_6_PASO"_s, 2));
        env.ui().clear();
        EXPECT_FALSE(circular1835::b7::generaArchivoB7(form, true, env.ui(), progress).ok);
        if (*c.shown)
            EXPECT_TRUE(env.ui().contains(QString::fromUtf8(c.shown)))
                << env.ui().lastMessage().text.toStdString();
        else
            EXPECT_GE(test::databaseErrorBoxes(env), 1);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), written);
        EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SUP_1835_B7_6_PASO"_s}), before);
    }
}

}  // namespace
