#include <QDialog>
#include <QFile>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>

#include "MasterDataFixture.h"
#include "core/DateTime.h"
#include "master_data/IssuerFinancialData.h"
#include "master_data/TFrmAntecedentesEmisor.h"
#include "reports/export/GeneratedFiles.h"
#include "reports/preview/TFrmRPreview.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "support/FaultInjection.h"
#include "support/TemporaryFolder.h"

using namespace Qt::Literals::StringLiterals;
using master_data::TFrmAntecedentesEmisor;
using session::reg::click;
using session::reg::fill;
using session::reg::focusedName;
using test::TableSnapshot;

namespace {

class IssuerFinancialDataTest : public test::MasterDataTest {
  protected:
    IssuerFinancialDataTest() { window.show(); }

    // A valid entry for the issuer and start; the test then spoils or completes it.
    static void fillEntry(QDialog& d, const QString& emisor, const QString& desde) {
        fill(d, u"Ed_Emisor"_s, emisor);
        fill(d, u"Ed_FechaDesde"_s, desde);
        fill(d, u"Ed_Grupo"_s, u"ESTADO"_s);
        fill(d, u"Ed_Moneda"_s, u"CLP"_s);
        fill(d, u"Ed_Patrimonio"_s, u"3.200.000"_s);
    }

    // Finds the listed row without moving the list, then picks it in the grid as a user does.
    int rowOf(const QString& emisor, TDateTime desde) {
        int r = 0;
        for (int stored : window.Qry_Emisores.rows()) {
            if (window.Qry_Emisores.at(stored, u"EMISOR"_s).asString() == emisor &&
                window.Qry_Emisores.at(stored, u"FECHA_DESDE"_s).asDate() == desde) {
                session::reg::clickRow(window, u"Grid"_s, r);
                return r;
            }
            ++r;
        }
        return -1;
    }

    TFrmAntecedentesEmisor window;
};

TEST_F(IssuerFinancialDataTest, DataIsKeptPerPeriodAndAStartAlreadyStoredIsReplaced) {
    dialogs.then([](QDialog& d) {
        fillEntry(d, u"BESTADO"_s, u"01/07/2024"_s);
        click(d, u"Btn_Aceptar"_s);
    });
    click(window, u"BTN_Insertar"_s);
    dialogs.then([](QDialog& d) {
        fillEntry(d, u"BESTADO"_s, u"01/07/2024"_s);
        fill(d, u"Ed_Patrimonio"_s, u"3.250.000"_s);
        fill(d, u"Ed_FechaHasta"_s, u"31/12/2024"_s);
        click(d, u"Btn_Aceptar"_s);
    });
    click(window, u"BTN_Insertar"_s);
    EXPECT_EQ(rows(u"SELECT FECHA_DESDE, COALESCE(FECHA_HASTA, 'open'), CAST(PATRIMONIO AS INTEGER) FROM YQ_FIN_ESTADO_EMI"
                   " WHERE EMISOR = 'BESTADO' ORDER BY FECHA_DESDE"_s),
              u"2024-01-01|open|3150000000,2024-07-01|2024-12-31|3250000"_s);

    // Each date reads the row of its period.
    struct Case {
        TDateTime date;
        double patrimonio;
    } cases[] = {{core::EncodeDate(2024, 6, 30), 3150000000.0}, {core::EncodeDate(2024, 7, 1), 3250000.0},
                 {core::EncodeDate(2025, 1, 1), 3150000000.0}};
    for (const Case& c : cases) {
        const auto row = master_data::estadoEmisorInForce(u"BESTADO"_s, c.date);
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->PATRIMONIO, c.patrimonio) << core::DateToStr(c.date).toStdString();
    }

    // Modify clears the end date back to null and keeps the key.
    window.refresh();
    ASSERT_GE(rowOf(u"BESTADO"_s, core::EncodeDate(2024, 7, 1)), 0);
    dialogs.then([](QDialog& d) {
        EXPECT_FALSE(d.findChild<QLineEdit*>(u"Ed_FechaDesde"_s)->isEnabled());
        fill(d, u"Ed_FechaHasta"_s, QString());
        click(d, u"Btn_Aceptar"_s);
    });
    click(window, u"BTN_Modificar"_s);
    EXPECT_EQ(rows(u"SELECT COALESCE(FECHA_HASTA, 'open') FROM YQ_FIN_ESTADO_EMI WHERE EMISOR = 'BESTADO' AND FECHA_DESDE = '2024-07-01'"_s),
              u"open"_s);

    env.ui().answerQuestion(true);
    ASSERT_GE(rowOf(u"BESTADO"_s, core::EncodeDate(2024, 7, 1)), 0);
    click(window, u"BTN_Eliminar"_s);
    EXPECT_EQ(count(u"YQ_FIN_ESTADO_EMI"_s, u"EMISOR = 'BESTADO'"_s), 1);
}

TEST_F(IssuerFinancialDataTest, TheEntryChecksReportEveryFaultOnceTheDateIsValid) {
    struct Case {
        const char* desde;
        const char* emisor;
        const char* grupo;
        const char* moneda;
        QStringList messages;
        const char* focus;
    } cases[] = {
        {"", "", "", "", {u"Debe Ingresar Fecha Desde Válida"_s}, "Ed_FechaDesde"},
        {"31/02/2024", "BESTADO", "ESTADO", "CLP", {u"Debe Ingresar Fecha Desde Válida"_s}, "Ed_FechaDesde"},
        {"01/07/2024", "", "", "", {u"Debe Ingresar Emisor Válido"_s, u"Debe Ingresar Grupo Válido"_s, u"Debe Ingresar Moneda Patrimonio "_s},
         "Ed_Moneda"},
        {"01/07/2024", "BESTADO", "NOEXISTE", "CLP", {u"Debe Ingresar Grupo Empresarial Valido"_s}, "Ed_Grupo"},
    };
    for (const Case& c : cases) {
        QStringList messages;
        QString focus;
        dialogs.then([&](QDialog& d) {
            fill(d, u"Ed_Emisor"_s, QString::fromLatin1(c.emisor));
            fill(d, u"Ed_FechaDesde"_s, QString::fromLatin1(c.desde));
            d.findChild<QComboBox*>(u"Ed_Grupo"_s)->setEditText(QString::fromLatin1(c.grupo));
            d.findChild<QComboBox*>(u"Ed_Moneda"_s)->setEditText(QString::fromLatin1(c.moneda));
            env.ui().clear();
            click(d, u"Btn_Aceptar"_s);
            for (const core::UiMessage& m : env.ui().messages()) messages << m.text;
            focus = focusedName(d);
            click(d, u"Btn_Cancelar"_s);
        });
        const int before = count(u"YQ_FIN_ESTADO_EMI"_s);
        click(window, u"BTN_Insertar"_s);
        EXPECT_EQ(messages, c.messages) << c.desde << c.emisor;
        EXPECT_EQ(focus, QString::fromLatin1(c.focus));
        EXPECT_EQ(count(u"YQ_FIN_ESTADO_EMI"_s), before);
    }
}

TEST_F(IssuerFinancialDataTest, TheAverageCreditMustMatchTheTotalOverTheNumber) {
    struct Case {
        const char* total;
        const char* numero;
        const char* promedio;
        bool refused;
    } cases[] = {{"1000", "3", "333,33", false},  // rounded to two decimals
                 {"1000", "3", "333,34", true},
                 {"1000", "3", "0", false},  // an average of 0 is never checked
                 {"1000", "0", "5", true}};  // no credit: 0 is expected
    for (const Case& c : cases) {
        QString message;
        dialogs.then([&](QDialog& d) {
            fillEntry(d, u"BESTADO"_s, u"01/07/2024"_s);
            fill(d, u"Ed_MontoCredito"_s, QString::fromLatin1(c.total));
            fill(d, u"Ed_NumeroCredito"_s, QString::fromLatin1(c.numero));
            fill(d, u"Ed_MontoPromedioCredito"_s, QString::fromLatin1(c.promedio));
            env.ui().clear();
            click(d, u"Btn_Aceptar"_s);
            message = env.ui().messages().isEmpty() ? QString() : env.ui().messages().first().text;
            if (d.isVisible()) click(d, u"Btn_Cancelar"_s);
        });
        click(window, u"BTN_Insertar"_s);
        EXPECT_EQ(message, c.refused ? u"Monto Promedio no corresponde, verifique el monto y numero de crédito "_s : QString())
            << c.total << "/" << c.numero << "=" << c.promedio;
        env.exec(u"DELETE FROM YQ_FIN_ESTADO_EMI WHERE EMISOR = 'BESTADO' AND FECHA_DESDE = '2024-07-01'"_s);
    }
}

TEST_F(IssuerFinancialDataTest, FilteringByEndDateHidesOpenRows) {
    fill(window, u"Ed_FechaHAsta"_s, u"31/12/2024"_s);
    QStringList listed;
    for (int r : window.Qry_Emisores.rows()) listed << window.Qry_Emisores.at(r, u"EMISOR"_s).asString();
    EXPECT_EQ(listed, QStringList{u"BCENTRAL"_s});
}

// Each change of the register meets a fault half way or at its commit: the stored rows stay as
// they were, the database's error is shown and no transaction is left open.
enum class Change { Replace, Modify, Delete };

struct ChangeFault {
    Change change;
    test::Fault fault;
};

void PrintTo(const ChangeFault& c, std::ostream* os) {
    static const char* const names[] = {"replace", "modify", "delete"};
    *os << names[static_cast<int>(c.change)] << ": " << c.fault.name().toStdString();
}

class IssuerFinancialDataFaults : public IssuerFinancialDataTest, public ::testing::WithParamInterface<ChangeFault> {};

TEST_P(IssuerFinancialDataFaults, AChangeMeetingAFaultLeavesTheRowsAsTheyWere) {
    const QStringList tables{u"YQ_FIN_ESTADO_EMI"_s};
    const TableSnapshot before(env, tables);
    const test::Fault& fault = GetParam().fault;
    // The fault comes once the entry is accepted, so that it meets the write and not the reading
    // of the row being changed.
    const auto acceptUnderFault = [&](QDialog& d) {
        test::inject(env, fault);
        click(d, u"Btn_Aceptar"_s);
    };
    // A change or delete works on BESTADO's 2024 row, selected in the list.
    if (GetParam().change != Change::Replace) {
        ASSERT_GE(rowOf(u"BESTADO"_s, core::EncodeDate(2024, 1, 1)), 0);
    }
    switch (GetParam().change) {
        case Change::Replace:  // CMPC's 2024 start is stored: deleted, then inserted again
            dialogs.then([&](QDialog& d) {
                fillEntry(d, u"CMPC"_s, u"01/01/2024"_s);
                acceptUnderFault(d);
            });
            click(window, u"BTN_Insertar"_s);
            break;
        case Change::Modify:
            dialogs.then([&](QDialog& d) {
                fill(d, u"Ed_Patrimonio"_s, u"1"_s);
                fill(d, u"Ed_FechaHasta"_s, u"31/12/2024"_s);
                acceptUnderFault(d);
            });
            click(window, u"BTN_Modificar"_s);
            break;
        case Change::Delete:
            test::inject(env, fault);
            env.ui().answerQuestion(true);
            click(window, u"BTN_Eliminar"_s);
            break;
    }
    EXPECT_EQ(TableSnapshot(env, tables), before);
    EXPECT_TRUE(env.ui().contains(fault.shownText()));
    EXPECT_GE(test::databaseErrorBoxes(env), 1);
    EXPECT_FALSE(env.db().InTransaction());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, IssuerFinancialDataFaults,
    ::testing::Values(ChangeFault{Change::Replace, test::Fault::raise(u"YQ_FIN_ESTADO_EMI"_s, 1)},
                      ChangeFault{Change::Replace, test::Fault::raise(u"YQ_FIN_ESTADO_EMI"_s, 1, u"DELETE"_s)},
                      ChangeFault{Change::Replace, test::Fault::failCommit(u"YQ_FIN_ESTADO_EMI"_s)},
                      ChangeFault{Change::Replace, test::Fault::renameColumn(u"YQ_FIN_ESTADO_EMI"_s, u"PATRIMONIO"_s)},
                      ChangeFault{Change::Modify, test::Fault::raise(u"YQ_FIN_ESTADO_EMI"_s, 1, u"UPDATE"_s)},
                      ChangeFault{Change::Modify, test::Fault::renameColumn(u"YQ_FIN_ESTADO_EMI"_s, u"FECHA_HASTA"_s)},
                      ChangeFault{Change::Delete, test::Fault::raise(u"YQ_FIN_ESTADO_EMI"_s, 1, u"DELETE"_s)},
                      ChangeFault{Change::Delete, test::Fault::renameColumn(u"YQ_FIN_ESTADO_EMI"_s, u"FECHA_DESDE"_s)}));

TEST_F(IssuerFinancialDataTest, TheTemplateHoldsTheLoadColumnsAndASample) {
    reports::ScopedFileOpener opener;
    QFile::remove(DM_Comun().directorio_temp() + u"/Datos Antecedentes Emisor.csv"_s);
    const QString path = window.writeTemplate();
    ASSERT_FALSE(path.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(),
              QByteArray("DATOS ANTECEDENTES EMISOR\r\n"
                         "EMISOR;FECHA DESDE;FECHA HASTA;PATRIMONIO;PATRIMONIO CON;ACC SUSCRITAS;MONEDA PATRIMONIO;DEP Y CAP;"
                         "LH DE CREDITO;CUOTAS SUSCRITAS;GRUPO EMISOR;MATRIZ;MONTO CREDITOS;NUMERO CREDITOS;PROMEDIO CREDITOS \r\n"
                         "EMISOR1;01/01/1900;          ;123;456;789;CLP;258;369;741;GRUPO EMISOR1;MATRIZ1;852;963;357 \r\n"));
    EXPECT_EQ(env.ui().lastMessage().text, u"El Archivo se Genero exitosamente"_s);
    QFile::remove(path);
}

// The grid titles its columns as the window does, in the window's order, and writes figures as
// the printed reports do ("." thousands, "," decimals on a bare system).
TEST_F(IssuerFinancialDataTest, TheGridShowsTheWindowsTitlesAndFiguresInTheReportsFormat) {
    const QAbstractItemModel* model = window.Grid->model();
    const auto column = [this](const QString& field) { return window.Qry_Emisores.fieldIndex(field); };
    EXPECT_EQ(model->headerData(column(u"EMISOR"_s), Qt::Horizontal).toString(), u"Emisor"_s);
    EXPECT_EQ(model->headerData(column(u"PATRIMONIO_CON"_s), Qt::Horizontal).toString(),
              u"Patrimonio\nConsolidado (M$)"_s);
    EXPECT_EQ(window.Grid->horizontalHeader()->logicalIndex(3), column(u"FECHA_DESDE"_s));
    const int row = rowOf(u"BESTADO"_s, core::EncodeDate(2024, 1, 1));
    ASSERT_GE(row, 0);
    EXPECT_EQ(model->index(row, column(u"PATRIMONIO"_s)).data().toString(), u"3.150.000.000,00"_s);
}

// "Informe Grupos Empresariales" hands its own rows to the preview's data export.
TEST_F(IssuerFinancialDataTest, ThePrintedReportExportsTheRowsItShows) {
    QTemporaryDir temp;
    const test::TemporaryFolder folder(temp.path());
    reports::ScopedFileOpener opener;
    DM_Global_Var().bExiste_Dll = false;  // the HTML sheet: readable as text
    dialogs.then([](QDialog& d) { static_cast<TFrmRPreview&>(d).Btn_ExcelClick(); });
    click(window, u"BTN_Imprimir"_s);
    ASSERT_EQ(opener.opened().size(), 1);
    QFile file(opener.opened().first());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString sheet = QString::fromLatin1(file.readAll());
    EXPECT_TRUE(sheet.contains(u"BESTADO"_s)) << sheet.left(2000).toStdString();
    EXPECT_TRUE(sheet.contains(u"BCENTRAL"_s));
}

}  // namespace
