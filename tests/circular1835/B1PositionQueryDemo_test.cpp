// The B1 holdings of the demo closing of 28 June 2024 in the life portfolio: one row per holding,
// with the values of the closing's valuation rows (demo/850_b1_closing.sql) or, for the matured
// recognition bond, its collection data.

#include <gtest/gtest.h>

#include <QMap>
#include <tuple>

#include "circular1835/b1/B1PositionQuery.h"
#include "core/DateTime.h"
#include "core/db/Database.h"
#include "session/DM_Comun.h"
#include "session/common/ReAllocationItems.h"
#include "session/startup/RunId.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"

using circular1835::B1RunState;

TEST(B1PositionQueryDemo, TheLifePortfolioOfTheDemoClosingGivesOneRowPerHolding) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    const TDateTime closing = core::EncodeDate(2024, 6, 28);
    // The run's copy: the re-allocated folio's items, mended; the selection reads every other item.
    DM_Comun().Detalle_OMD_Re_Allocation(QStringLiteral("b.Empresa = 'CORDILLERA' AND ") + session::reAllocatedItems(),
                                         true, false, false, true, false, closing);

    B1RunState run;
    run.pid = session::RunId();
    run.empresaUsuario = QStringLiteral("CORDILLERA");
    run.form.cartera = QStringLiteral("VIDA01");
    run.form.fechaProceso = closing;
    core::Query compras = env.db().query();
    compras.exec(QStringLiteral("SELECT Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC WHERE Implicancia = 'COMPRA'"));
    while (compras.next()) {
        run.implicanciaCompra << compras.asString(0);
    }

    // folio -> issuer, instrument, series, kind, currency, state, nominal and market value in pesos
    const QMap<QString, QString> expected{
        {"1001", "BCENTRAL BCU BCU0300130 S UF XXXXXXXXXX 6000 233161983"},  // 4,000 moved to PATRIM01
        {"8501", "BESTADO BB D S CLP XXXXXXXXXX 200000000 193840000"},
        {"8502", "CMPC BE H S UF XXXXXXXXXX 5000 181022651"},  // two descriptor versions, one row
        {"8503", "BESTADO BB F S CLP XXXXXXXXXX 100000000 100080000"},
        {"8504", "BCENTRAL BCU BCU0300130 S UF XXXXXXXXXX 3000 116580991"},
        {"8505", "BESTADO MH 8505 N UF XXXXXXXXXX 2500 95131742"},
        {"8506", "CMPC LE 8506 N UF XXXXXXXXXX 12000 450862474"},
        {"8507", "IPS BR AL65150330 B UF XXXXXXXXXX 1500 50655539"},
        {"8508", "IPS BR AL60150524 B UF VN 800 30052000"},  // matured in May, not collected
    };

    core::Query q = env.db().query();
    circular1835::abrePosicionesB1(run, q);
    QMap<QString, QString> rows;
    std::tuple<QString, QString, QString> previous;
    while (q.next()) {
        const std::tuple<QString, QString, QString> key{q.asString("Emisor"), q.asString("Instrumento"),
                                                        q.asString("Serie")};
        EXPECT_LE(previous, key) << "ordered by issuer, instrument and series";
        previous = key;
        EXPECT_FALSE(rows.contains(q.asString("Folio_Interno"))) << q.asString("Folio_Interno").toStdString();
        rows[q.asString("Folio_Interno")] =
            QStringList{q.asString("Emisor"), q.asString("Instrumento"), q.asString("Serie"),
                        q.asString("Tipo_Instrum"), q.asString("Moneda_Instrum"), q.asString("Estado"),
                        QString::number(q.asDouble("Valor_Nominal"), 'f', 0),
                        QString::number(q.asDouble("Valor_Pte_MC_Mdo"), 'f', 0)}
                .join(QLatin1Char(' '));
        EXPECT_EQ(q.asInt(circular1835::kB1TotalPosiciones), expected.size());
        if (q.asString("Folio_Interno") == QLatin1String("8504")) {
            EXPECT_EQ(q.asString("Moneda_Pacto"), QStringLiteral("CLP"));
            EXPECT_DOUBLE_EQ(q.asDouble("Tasa_pacto"), 0.45);
            EXPECT_EQ(q.asDate("Fecha_Vcto_Pacto"), core::EncodeDate(2024, 7, 15));
        }
    }
    EXPECT_EQ(rows, expected);

    // Read straight from SQLite, as the read step reads it, the rows are kept ahead and carry no
    // count: the same holdings in the same order, every column the same value of the same type.
    const auto listed = [&run](core::Query& query) {
        circular1835::abrePosicionesB1(run, query);
        const int kept = query.keepRows();
        QStringList out;
        while (query.next()) {
            QStringList columns;
            for (const QString& name : query.columnNames()) {
                if (name == circular1835::kB1TotalPosiciones)
                    continue;
                const QVariant v = query.value(name);
                columns << name + QLatin1Char('=') + QLatin1String(v.typeName()) + QLatin1Char(':') + v.toString();
            }
            columns.sort();
            out << columns.join(QLatin1Char(' '));
        }
        return std::make_pair(kept, out);
    };
    core::Query counted = env.db().query();
    core::Query ahead = env.db().query();
    ahead.setDirect(true);
    if (ahead.readsDirect()) {
        const auto [notKept, countedRows] = listed(counted);
        const auto [kept, keptRows] = listed(ahead);
        EXPECT_EQ(notKept, -1);
        EXPECT_EQ(kept, expected.size());
        EXPECT_EQ(keptRows, countedRows);
    }
}
