// unity-build: separate (its file-local names repeat those of a file beside it)
// The annual matching flows files: the yearly brackets, the risk-weighted and prepayable rule of
// the late years, one line per instrument whatever its currencies and one per holding and
// currency, and the two files written from the window's button.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "MatchingSupport.h"
#include "circular1512/matching/AnnualMatchingFlows.h"
#include "reports/export/ExportValueText.h"
#include "session/DM_Variables_Menu.h"
#include "support/DemoSession.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using namespace circular1512;
using matching_test::kCierre;
using matching_test::kUfEnClp;
using test::dmy;

TEST(AnnualMatchingYears, AYearEndsOneCalendarYearAfterTheOneBefore) {
    test::TestEnv env;
    struct Caso {
        TDateTime cierre, vencimiento;
        int ano;
    } casos[] = {
        {dmy(28, 6, 2024), dmy(28, 6, 2024), 1},   // the closing date itself
        {dmy(28, 6, 2024), dmy(28, 6, 2025), 1},   // exactly one year later
        {dmy(28, 6, 2024), dmy(29, 6, 2025), 2},
        {dmy(28, 6, 2024), dmy(27, 6, 2024), 0},   // before the closing date: no year
        {dmy(28, 6, 2024), dmy(28, 6, 2053), 29},
        {dmy(28, 6, 2024), dmy(29, 6, 2053), 30},  // the last year is open
        {dmy(28, 6, 2024), dmy(1, 1, 2090), 30},
        {dmy(29, 2, 2024), dmy(28, 2, 2025), 1},   // 29 February ends its year on the last day of February
        {dmy(29, 2, 2024), dmy(1, 3, 2025), 2},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(anoDeFlujo(finesDeAno(c.cierre), c.cierre, c.vencimiento), c.ano)
            << core::DateToStr(c.cierre).toStdString() << " " << core::DateToStr(c.vencimiento).toStdString();
    }
}

class AnnualMatchingFlows : public ::testing::Test {
  protected:
    void SetUp() override {
        test::startDemoUserSession();
        DM_Variables_Menu().sDriver = u"SQLITE"_s;
        const matching_test::Flujo flujos[] = {
            // BCU in two currencies: one line by instrument, two by holding.
            {"VIDA01", "3001", 1, "2024-12-02", "BCU", "CLP", 1000, 1000, "E"},
            {"VIDA01", "3002", 1, "2025-12-01", "BCU", "UF", 2.5, 2.5, "E", 1, "N", 500},
            // Years 22 on weigh by the risk factor and leave the prepayable flows out.
            {"VIDA01", "3001", 2, "2047-01-02", "BCU", "CLP", 1000, 1000, "E", 0.5},
            {"VIDA01", "3003", 1, "2049-01-04", "BTU", "CLP", 400, 400, "E", 1, "V"},
            {"VIDA01", "3003", 2, "2029-01-04", "BTU", "CLP", 400, 400, "E", 1, "V"},
            {"VIDA01", "3004", 1, "2025-01-06", "BTU", "CLP", 999, 999, "N"},
        };
        for (const auto& f : flujos) {
            matching_test::insertaFlujo(env, f);
        }
    }
    MatchingKey clave() const {
        MatchingKey k;
        k.sEmpresa = u"CORDILLERA"_s;
        k.sCartera = u"VIDA01"_s;
        k.dFecha_Cierre = kCierre;
        k.sMoneda = u"CLP"_s;
        return k;
    }
    QString monto(double v) const {
        const QString d = QString::number(std::abs(v), 'f', 4).rightJustified(18, u'0');
        return (v < 0 ? u"-"_s : QString()) + d.left(13) + reports::SessionDecimalSeparator() + d.right(4);
    }
    QString anos(const std::map<int, double>& valores, bool separadorFinal) const {
        QString r;
        for (int a = 1; a <= 30; ++a) {
            const auto it = valores.find(a);
            const QString m = monto(it == valores.end() ? 0 : it->second);
            r += separadorFinal ? m + u';' : u';' + m;
        }
        return r;
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
};

TEST_F(AnnualMatchingFlows, OneLinePerInstrumentAndOnePerHoldingAndCurrency) {
    const FlujosAnuales f = leeFlujosAnuales(clave(), false);
    const QStringList porInstrumento = lineasPorInstrumento(f);
    // Year 1: 1,000 CLP; year 2: 2.5 UF; year 23: half of 1,000; the BTU counts only its year-5 flow.
    ASSERT_EQ(porInstrumento.size(), 2);
    EXPECT_EQ(porInstrumento[0], u"VIDA01    ;BCU       "_s + anos({{1, 1000}, {2, 2.5 * kUfEnClp}, {23, 500}}, false));
    EXPECT_EQ(porInstrumento[1], u"VIDA01    ;BTU       "_s + anos({{5, 400}}, false));

    const QStringList detalle = lineasDetalle(f);
    ASSERT_EQ(detalle.size(), 3);
    EXPECT_EQ(detalle[0], u"VIDA01    ;3001      ;00001;BCU       ;NEM-3001                      ;CLP            ;"_s +
                              anos({{1, 1000}, {23, 500}}, true));
    EXPECT_EQ(detalle[1], u"VIDA01    ;3002      ;00001;BCU       ;NEM-3002                      ;UF             ;"_s +
                              anos({{2, 2.5 * kUfEnClp}}, true));
    EXPECT_TRUE(detalle[2].startsWith(u"VIDA01    ;3003      ;00001;BTU"_s));
}

TEST_F(AnnualMatchingFlows, TheButtonWritesBothFilesOrNone) {
    QTemporaryDir dir;
    const QString uno = dir.filePath(u"FLUJOS_CALCE.TXT"_s);
    const QString dos = dir.filePath(u"FLUJOS_CALCE_DETALLE.TXT"_s);
    AnnualFlowsInputs in;
    in.validar = [] { return true; };
    in.clave = [this] { return clave(); };
    in.bConsolida = [] { return false; };
    in.caption = u"Indices de Calce"_s;

    // The second name cancelled: nothing is written.
    env.ui().answerFileName(uno);
    env.ui().answerFileName(QString());
    generaFlujosAnuales(in);
    EXPECT_FALSE(QFile::exists(uno));

    env.ui().answerFileName(uno);
    env.ui().answerFileName(dos);
    generaFlujosAnuales(in);
    EXPECT_EQ(env.ui().lastMessage().text, u"Archivos de Texto Generados"_s);
    QFile f1(uno);
    QFile f2(dos);
    ASSERT_TRUE(f1.open(QIODevice::ReadOnly));
    ASSERT_TRUE(f2.open(QIODevice::ReadOnly));
    const QByteArray a = f1.readAll();
    const QByteArray b = f2.readAll();
    EXPECT_EQ(a.count("\r\n"), 2);
    EXPECT_EQ(b.count("\r\n"), 3);
    EXPECT_TRUE(a.startsWith("VIDA01    ;BCU       ;"));

    // A window that does not validate writes nothing.
    const QString tres = dir.filePath(u"OTRO.TXT"_s);
    in.validar = [] { return false; };
    env.ui().answerFileName(tres);
    env.ui().answerFileName(dir.filePath(u"OTRO2.TXT"_s));
    generaFlujosAnuales(in);
    EXPECT_FALSE(QFile::exists(tres));
}

}  // namespace
