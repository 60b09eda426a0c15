// The equity ticker look-up: a ticker in force at a date (validity ends, capitals, instrument), and
// the search window's list (currencies left out, validity only for a date given, issuer filter).
#include <gtest/gtest.h>

#include "circular1835/b2/registers/DM_Ayuda_Nemotecnicos_RVari.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TDateTime day(int y, int m, int d) { return core::FromQDate(QDate(y, m, d)); }

class EquityTickerLookupTest : public ::testing::Test {
  protected:
    EquityTickerLookupTest() {
        env.exec(u"INSERT INTO YQ_FIN_NEM_RVARI (Codigo_Nemotecnico, Fecha_Desde, Fecha_Hasta, Codigo_Identidad, Codigo_Instrumento, Descripcion)"
                 " VALUES ('CERRADA', '2020-01-01', '2024-06-27', 'EMI1', 'ACC', 'Cerrada');"
                 "INSERT INTO YQ_FIN_NEM_RVARI (Codigo_Nemotecnico, Fecha_Desde, Fecha_Hasta, Codigo_Identidad, Codigo_Instrumento, Descripcion)"
                 " VALUES ('ABIERTA', '2020-01-01', NULL, 'EMI2', 'ACC', 'Abierta');"
                 "INSERT INTO YQ_FIN_NEM_RVARI (Codigo_Nemotecnico, Fecha_Desde, Fecha_Hasta, Codigo_Identidad, Codigo_Instrumento, Descripcion)"
                 " VALUES ('DOLAR', '2020-01-01', NULL, 'EMI2', 'USDX', 'Divisa');"
                 "INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('USDX', 'DIVISA')"_s);
    }

    QStringList listed(const QString& emisor, TDateTime fecha, QString* caption = nullptr) {
        QStringList rows;
        session::DialogScript script;
        script.then([&](QDialog& d) {
            auto& pick = static_cast<TFrmBusqueda&>(d);
            if (caption) *caption = d.windowTitle();
            for (int r = 0; r < pick.visibleRowCount(); ++r) rows << pick.visibleText(r, 0);
            pick.reject();
        });
        QString nemo = u"SIN CAMBIO"_s;
        bool acepto = true;
        dmAyuda_Nemotecnicos_RVari().Ayuda_Nemotecnico_RVari(nemo, emisor, acepto, fecha);
        EXPECT_FALSE(acepto);
        EXPECT_EQ(nemo, u"SIN CAMBIO"_s);
        return rows;
    }

    test::TestEnv env;
};

TEST_F(EquityTickerLookupTest, ATickerIsFoundOnlyWhileInForceAndWithItsOwnCapitals) {
    const struct {
        const char* instrumento;
        const char* nemotecnico;
        TDateTime fecha;
        const char* descripcion;  // nullptr: not found
    } cases[] = {
        {"", "ABIERTA", day(2030, 1, 1), "Abierta"},   // an open end is in force from its start on
        {"", " ABIERTA ", day(2024, 6, 28), "Abierta"},
        {"", "abierta", day(2024, 6, 28), nullptr},    // other capitals
        {"", "CERRADA", day(2024, 6, 27), "Cerrada"},
        {"", "CERRADA", day(2024, 6, 28), nullptr},    // ended the day before
        {"", "ABIERTA", day(2019, 12, 31), nullptr},   // not yet
        {"", "ABIERTA", core::kNullDate, nullptr},     // a zero date finds nothing
        {"ACC", "ABIERTA", day(2024, 6, 28), "Abierta"},
        {"CFI", "ABIERTA", day(2024, 6, 28), nullptr},
        {"", "", day(2024, 6, 28), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nemotecnico);
        QString descripcion = u"previa"_s;
        bool found = true;
        dmAyuda_Nemotecnicos_RVari().Leer_Nemotecnico_RVari(QString::fromLatin1(c.instrumento),
                                                            QString::fromLatin1(c.nemotecnico), descripcion, c.fecha, found);
        EXPECT_EQ(found, c.descripcion != nullptr);
        EXPECT_EQ(descripcion, c.descripcion ? QString::fromLatin1(c.descripcion) : QString());
    }
}

TEST_F(EquityTickerLookupTest, TheSearchLeavesCurrenciesOutAndFiltersByDateAndIssuer) {
    QString caption;
    EXPECT_EQ(listed(QString(), core::kNullDate, &caption), (QStringList{u"ABIERTA"_s, u"CERRADA"_s}));
    EXPECT_EQ(caption, u"Nemotécnicos"_s);
    EXPECT_EQ(listed(u" "_s, day(2024, 6, 28)), (QStringList{u"ABIERTA"_s}));
    EXPECT_EQ(listed(u"EMI1"_s, core::kNullDate, &caption), (QStringList{u"CERRADA"_s}));
    EXPECT_EQ(caption, u"Nemotécnicos de: EMI1"_s);
}

TEST_F(EquityTickerLookupTest, AnAcceptedChoiceReplacesTheTicker) {
    session::DialogScript script;
    script.then([](QDialog& d) {
        auto& pick = static_cast<TFrmBusqueda&>(d);
        pick.setCurrentVisibleRow(1);
        pick.accept();
    });
    QString nemo;
    bool acepto = false;
    dmAyuda_Nemotecnicos_RVari().Ayuda_Nemotecnico_RVari(nemo, QString(), acepto, day(2024, 6, 27));
    EXPECT_TRUE(acepto);
    EXPECT_EQ(nemo, u"CERRADA"_s);
}

}  // namespace
