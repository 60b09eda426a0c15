// The book value of the ROL identifiers: the year-to-date depreciation and monetary correction
// checked against a hand computation, the roll-up into the values in force, a run that fails half
// way, and the reports of a date's results.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "RealEstateFixture.h"
#include "core/DateTime.h"
#include "real_estate/book_value/BookValueCalculation.h"
#include "real_estate/book_value/BookValueReports.h"
#include "real_estate/book_value/TFrm_InformeCalculoBRaiz.h"
#include "real_estate/book_value/TFrm_ProcesoCalculoBRaiz.h"
#include "session/dialogs/ModalDialog.h"
#include "support/FaultInjection.h"

using namespace Qt::Literals::StringLiterals;
using session::reg::click;
using session::reg::fill;

namespace {

// The hand computation below runs on these rows alone: index 100 at the base of the opening set
// (30/11/2023), 101 at the ends of December and January (a monthly index read at a date gives the
// value of the month before) and 103 at the end of February 2024.
class BookValue : public test::RealEstateTest {
  protected:
    BookValue() {
        env.exec(u"DELETE FROM YQ_BRAIZ"_s);
        env.exec(u"DELETE FROM YQ_BRAIZ_VALORES"_s);
        env.exec(u"DELETE FROM YQ_SYS_VAL_CAMBIO WHERE Cod_Moneda = 'IPC'"_s);
        for (const auto& [fecha, valor] : {std::pair{"2023-11-30", 100}, {"2023-12-31", 101}, {"2024-01-31", 101}, {"2024-02-29", 103}})
            env.exec(QStringLiteral("INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad,"
                                    " Valor_Moneda) VALUES ('IPC', 'BC', 'IPC', '%1', %2)")
                         .arg(QString::fromLatin1(fecha))
                         .arg(valor));
        const char* identifiers[] = {
            // held at the opening, depreciated and corrected
            "('A', 'OFICINAS', '00123-00045', 'EDIF', '2020-01-15', 1200000, 120, NULL)",
            // land: its type is not depreciated ("NO DEPRECI") but is corrected
            "('B', 'TERRENO', '00123-00045', 'TERIN', '2020-01-15', 500000, 120, NULL)",
            // bought in the year: indexed from the end of its purchase month
            "('C', 'CLIMA', '00456-00012', 'INST', '2024-01-20', 240000, 24, NULL)",
            // held at the opening without its opening row
            "('D', 'SIN APERTURA', '00456-00012', 'EDIF', '2022-05-01', 1000, 12, NULL)",
            // dropped on the process date: not processed
            "('E', 'DADO DE BAJA', '00456-00012', 'EDIF', '2020-01-15', 1000, 12, '2024-03-31')",
        };
        for (const char* row : identifiers)
            env.exec(u"INSERT INTO YQ_BRAIZ (IDENTIFICADOR, DESCRIPCION, ROL_AGRUPA, TIPO, FECHA_COMPRA, VALOR_COMPRA,"
                     " VIDA_UTIL_ASIGNADA, FECHA_BAJA) VALUES "_s + QString::fromLatin1(row));
        env.exec(u"INSERT INTO YQ_BRAIZ_VALORES (IDENTIFICADOR, FECHA, DEPRECIACION_ACUMULADA, CORMON_ACUM,"
                 " CORMON_ACUM_DEPRECIACION, VIDA_UTIL_POR_USAR) VALUES ('A', '2023-12-31', 480000, 100000, 20000, 72),"
                 " ('B', '2023-12-31', 0, 50000, 0, 72)"_s);
        // The values in force of the second ROL exist at the date: they are updated, not duplicated.
        env.exec(u"INSERT INTO YQ_SUP_BRAIZ_DAT (Cartera, Rol, Fecha_Vigencia, Costo_Actualizado, Depreciacion_Acumu,"
                 " Valor_Contable, Provision, Valor_Final, Copropietaria, Prohibicion_Gravamen, Fecha_Desde, Iva_Credito)"
                 " VALUES ('VIDA01', '00456-00012', '2024-03-31', 1, 1, 0, 7, 0, 0, 'S', '2021-07-01', 3)"_s);
    }

    real_estate::BookValueCalculation::Outcome run(TDateTime fecha = core::EncodeDate(2024, 3, 31), bool actualiza = true) {
        real_estate::BookValueCalculation calculation;
        calculation.fechaProceso = fecha;
        calculation.actualizaBR = actualiza;
        calculation.module = u"Proceso de Cálculo"_s;
        const auto outcome = calculation.run();
        errors.clear();
        for (int r : calculation.errors.rows()) errors << calculation.errors.at(r, u"Error"_s).asString();
        return outcome;
    }
    QString result(const char* id) {
        return value(u"SELECT DEPRECIACION_EJERCICIO || '|' || DEPRECIACION_ACUMULADA || '|' || CORMON_EJERCICIO || '|' ||"
                     " CORMON_ACUM || '|' || CORMON_EJERCICIO_DEPRECIACION || '|' || CORMON_DEPRECIACION_EJERCICIO || '|' ||"
                     " CORMON_ACUM_DEPRECIACION || '|' || VALOR_NETO_CONTABLE || '|' || VIDA_UTIL_UTILIZADA || '|' ||"
                     " VIDA_UTIL_UTILIZADA_PERIODO || '|' || VIDA_UTIL_POR_USAR || '|' || VARIACION_IPC_PERIODO"
                     " FROM YQ_BRAIZ_VALORES WHERE FECHA = '2024-03-31' AND IDENTIFICADOR = '"_s +
                     QString::fromLatin1(id) + u"'"_s);
    }
    QString valuesInForce(const QString& rol) {
        return value(u"SELECT Cartera || '|' || Fecha_Desde || '|' || Costo_Actualizado || '|' || Depreciacion_Acumu || '|' ||"
                     " Valor_Contable || '|' || Valor_Final || '|' || Provision || '|' || Prohibicion_Gravamen || '|' ||"
                     " Iva_Credito FROM YQ_SUP_BRAIZ_DAT WHERE Fecha_Vigencia = '2024-03-31' AND Rol = '"_s + rol + u"'"_s);
    }
    QStringList errors;
};

TEST_F(BookValue, TheRunsDatesComeFromTheProcessDate) {
    struct Case {
        TDateTime proceso, periodoAnt, ipcAnt, ipc;
    };
    const Case cases[] = {
        {core::EncodeDate(2023, 1, 1), core::EncodeDate(2022, 12, 31), core::EncodeDate(2022, 11, 30),
         core::EncodeDate(2022, 12, 31)},
        // a leap February
        {core::EncodeDate(2024, 3, 31), core::EncodeDate(2023, 12, 31), core::EncodeDate(2023, 11, 30),
         core::EncodeDate(2024, 2, 29)},
    };
    for (const Case& c : cases) {
        const auto dates = real_estate::BookValueDates::of(c.proceso);
        EXPECT_EQ(dates.periodoAnt, c.periodoAnt);
        EXPECT_EQ(dates.ipcAnt, c.ipcAnt);
        EXPECT_EQ(dates.ipc, c.ipc);
    }
    // Days are ignored: 15 March to 31 December is 9 months.
    EXPECT_EQ(real_estate::monthDifference(core::EncodeDate(2023, 3, 15), core::EncodeDate(2023, 12, 31)), 9);
}

// By hand, at 31/03/2024 (3 months of the year, variation 103 / 100 - 1 = 0.03):
//  A: monthly (1,200,000 + 100,000 - 20,000 - 480,000) / 72 = 11,111.11 -> 11,111; x 3 = 33,333;
//     accumulated 513,333; correction of cost 1,300,000 x 0.03 = 39,000 (accumulated 139,000), of the
//     opening depreciation 500,000 x 0.03 = 15,000, of the year's 33,333 x 0.03 = 1,000 (accumulated
//     20,000 + 15,000 + 1,000 = 36,000); net 1,200,000 + 139,000 - 513,333 - 36,000 = 789,667;
//     51 months used (January 2020 to March 2024, plus one), 69 left.
//  B: not depreciated; corrected 550,000 x 0.03 = 16,500 (accumulated 66,500); net 566,500.
//  C: base 101 (end of January), variation 103 / 101 - 1 = 0.0198; 240,000 / 24 = 10,000 a month x 3
//     months used = 30,000; correction 240,000 x 0.0198 = 4,752 and 30,000 x 0.0198 = 594; net
//     240,000 + 4,752 - 30,000 - 594 = 214,158.
// Roll-up in thousands: ROL 00123-00045 cost (1,339,000 + 566,500) / 1000 = 1,905.5 -> 1,906,
// depreciation 549,333 / 1000 -> 549; ROL 00456-00012 cost 244.752 -> 245, depreciation 30.594 -> 31.
TEST_F(BookValue, ResultsMatchTheHandComputationAndRollUpIntoTheValuesInForce) {
    EXPECT_EQ(run(), real_estate::BookValueCalculation::Outcome::DoneWithErrors);
    EXPECT_EQ(result("A"), u"33333|513333|39000|139000|15000|1000|36000|789667|51|3|69|0.03"_s);
    EXPECT_EQ(result("B"), u"0|0|16500|66500|0|0|0|566500|51|3|69|0.03"_s);
    EXPECT_EQ(result("C"), u"30000|30000|4752|4752|0|594|594|214158|3|3|21|0.0198"_s);
    EXPECT_EQ(errors, QStringList{u"Identificador: D, No se encontro Informacion del Periodo Anterior"_s});
    EXPECT_EQ(count(u"YQ_BRAIZ_VALORES"_s, u"FECHA = '2024-03-31'"_s), 3);

    EXPECT_EQ(valuesInForce(u"00123-00045"_s), u"VIDA01|2020-03-01|1906|549|1357|1357|0|N|0"_s);
    EXPECT_EQ(valuesInForce(u"00456-00012"_s), u"VIDA01|2021-07-01|245|31|214|214|7|S|3"_s);

    // A second run of the date replaces the first: the values in force stay as they are.
    env.ui().answerQuestion(true);
    EXPECT_EQ(run(), real_estate::BookValueCalculation::Outcome::DoneWithErrors);
    EXPECT_EQ(env.ui().lastMessage().text, u"Existe informacion al 31/03/2024, Reemplaza Datos? "_s);
    EXPECT_EQ(count(u"YQ_BRAIZ_VALORES"_s, u"FECHA = '2024-03-31'"_s), 3);
    EXPECT_EQ(count(u"YQ_SUP_BRAIZ_DAT"_s, u"Fecha_Vigencia = '2024-03-31'"_s), 2);
    EXPECT_EQ(valuesInForce(u"00123-00045"_s), u"VIDA01|2020-03-01|1906|549|1357|1357|0|N|0"_s);
}

TEST_F(BookValue, LifeEndsAndLandAreCorrectedByTheirRules) {
    env.exec(u"DELETE FROM YQ_BRAIZ WHERE IDENTIFICADOR IN ('A', 'B', 'C', 'D', 'E')"_s);
    // F: 12 months of life from 15/03/2023, 3 left at the opening; its life ends in February 2024.
    // The end-of-life rows: one month left at 31/01/2024, none at 29/02/2024.
    // G: "TERINL" without life: nothing used or left, no depreciation, corrected as land.
    env.exec(u"INSERT INTO YQ_BRAIZ (IDENTIFICADOR, DESCRIPCION, ROL_AGRUPA, TIPO, FECHA_COMPRA, VALOR_COMPRA,"
             " VIDA_UTIL_ASIGNADA) VALUES ('F', 'EQUIPO', '00456-00012', 'INST', '2023-03-15', 12000, 12),"
             " ('G', 'TERRENO LEASING', '00456-00012', 'TERINL', '2020-01-15', 100000, 0)"_s);
    env.exec(u"INSERT INTO YQ_BRAIZ_VALORES (IDENTIFICADOR, FECHA, DEPRECIACION_ACUMULADA, CORMON_ACUM,"
             " CORMON_ACUM_DEPRECIACION, VIDA_UTIL_POR_USAR) VALUES ('F', '2023-12-31', 9000, 0, 0, 3),"
             " ('F', '2024-01-31', 10000, 0, 0, 1), ('F', '2024-02-29', 11000, 0, 0, 0),"
             " ('G', '2023-12-31', 0, 10000, 0, 0)"_s);
    EXPECT_EQ(run(core::EncodeDate(2024, 3, 31), false), real_estate::BookValueCalculation::Outcome::Done);
    // F: 13 months used > 12: the year ran 0 months; its depreciation runs from 31/12/2023 to the end
    // of life (29/02/2024: 2 months) at (12,000 - 9,000) / 3 = 1,000 a month: 2,000 accumulated
    // into 11,000 but not stored as the year's. Its correction runs to the month with one month left
    // (31/01/2024, index 101): 1 % of 12,000 = 120 and of 9,000 = 90, and of the 2,000 = 20, which
    // counts in the accumulated correction but is stored as 0.
    EXPECT_EQ(result("F"), u"0|11000|0|120|0|0|110|1010|12|0|0|0.03"_s);
    // G: corrected 110,000 x 0.03 = 3,300.
    EXPECT_EQ(result("G"), u"0|0|3300|13300|0|0|0|113300|0|0|0|0.03"_s);
    // Without the roll-up the values in force are not touched.
    EXPECT_EQ(count(u"YQ_SUP_BRAIZ_DAT"_s, u"Fecha_Vigencia = '2024-03-31'"_s), 1);
}

// A database error half way (the roll-up's insert) leaves the date's earlier results and the
// values in force as they were, and the run ends as failed.
TEST_F(BookValue, AFailureHalfWayKeepsTheEarlierRun) {
    ASSERT_EQ(run(), real_estate::BookValueCalculation::Outcome::DoneWithErrors);
    env.exec(u"UPDATE YQ_BRAIZ SET VALOR_COMPRA = 2400000 WHERE IDENTIFICADOR = 'A'"_s);
    env.exec(u"DELETE FROM YQ_SUP_BRAIZ_DAT WHERE Rol = '00123-00045' AND Fecha_Vigencia = '2024-03-31'"_s);
    const QStringList tables{u"YQ_BRAIZ_VALORES"_s, u"YQ_SUP_BRAIZ_DAT"_s};
    const test::TableSnapshot before(env, tables);
    test::inject(env, test::Fault::raise(u"YQ_SUP_BRAIZ_DAT"_s, 1));
    env.ui().answerQuestion(true);
    EXPECT_EQ(run(), real_estate::BookValueCalculation::Outcome::Failed);
    EXPECT_EQ(test::TableSnapshot(env, tables), before);
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_FALSE(env.db().InTransaction());
}

TEST_F(BookValue, TheWindowGuardsItsDateAndReportsTheIdentifiersLeftOut) {
    real_estate::TFrm_ProcesoCalculoBRaiz form;
    form.show();
    click(form, u"Btn_Proceso"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Seleccione Fecha Proceso"_s);
    fill(form, u"Fecha_Proceso"_s, u"31/12/2022"_s);
    click(form, u"Btn_Proceso"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Fecha Proceso debe ser mayor al 31-12-2022"_s);
    EXPECT_EQ(count(u"YQ_BRAIZ_VALORES"_s, u"FECHA = '2022-12-31'"_s), 0);

    session::DialogScript script;
    script.then([](QDialog&) {});  // the error report, closed
    fill(form, u"Fecha_Proceso"_s, u"31/03/2024"_s);
    click(form, u"Btn_Proceso"_s);
    EXPECT_TRUE(env.ui().contains(u"Proceso Finalizado con Errores. "_s));
    EXPECT_EQ(form.StatusBar1->text(), u"Proceso Finalizado con Errores."_s);
    EXPECT_TRUE(form.BTN_Error->isEnabled());
    EXPECT_EQ(form.T_Errores.rowCount(), 1);
    EXPECT_EQ(form.ProgressBar1->value(), form.ProgressBar1->maximum());
    EXPECT_EQ(form.ProgressBar1->maximum(), 4 + 2);
}

// The detailed report leaves out identifiers dropped by the date; the grouped rows add up per ROL
// and kind (a type ending in "L" is leasing).
TEST_F(BookValue, TheReportsOfADate) {
    env.exec(u"UPDATE YQ_BRAIZ SET TIPO = 'EDIFL' WHERE IDENTIFICADOR = 'B'"_s);
    ASSERT_EQ(run(), real_estate::BookValueCalculation::Outcome::DoneWithErrors);
    env.exec(u"UPDATE YQ_BRAIZ SET FECHA_BAJA = '2024-03-15' WHERE IDENTIFICADOR = 'C'"_s);

    real_estate::TFrm_InformeCalculoBRaiz form;
    fill(form, u"Fecha_Proceso"_s, u"31/03/2024"_s);
    reports::Report report;
    ASSERT_TRUE(form.prepareDetail(report));
    EXPECT_EQ(report.title, u"INFORME BIENES RAICES VIGENTES AL 31/03/2024"_s);
    ASSERT_EQ(report.rows().rowCount(), 2);
    QStringList shown;
    for (int r = 0; r < 2; ++r) {
        shown << report.rows().at(r, u"IDENTIFICADOR"_s).asString().trimmed();
        EXPECT_DOUBLE_EQ(report.rows().at(r, u"VARIACION_IPC_PERIODO"_s).asFloat(), 3);
    }
    shown.sort();
    EXPECT_EQ(shown, (QStringList{u"A"_s, u"B"_s}));

    const auto grouped = real_estate::bookValueGroupedStatement(core::EncodeDate(2024, 3, 31));
    core::Query q = env.db().query();
    q.prepare(grouped.sql);
    q.bindAll(grouped.params);
    q.exec();
    QStringList rows;
    while (q.next())
        rows << q.asString(0) + u'|' + q.asString(1).trimmed() + u'|' +
                    QString::number(q.asDouble(u"VALOR_COMPRA"_s), 'f', 0) + u'|' +
                    QString::number(q.asDouble(u"VIDA_UTIL_POR_USAR"_s), 'f', 0);
    EXPECT_EQ(rows, (QStringList{u"BZ|00123-00045|1200000|69"_s, u"LEASING|00123-00045|500000|69"_s}));

    fill(form, u"Fecha_Proceso"_s, u"30/04/2024"_s);
    ASSERT_TRUE(form.prepareDetail(report));
    EXPECT_EQ(report.rows().rowCount(), 0);
}

}  // namespace
