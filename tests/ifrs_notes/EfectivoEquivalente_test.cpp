// Note 7 over a closing of 31/12/2025 with the currencies USD, UF and CLP: cash and banks from the
// register of other investments, cash equivalents by motive, by the equity classification and as
// deposits maturing within 90 days (an indexed unit of USD in column 1), two sources of equal sums
// both counted, and the switch that leaves the deposits out.

#include <gtest/gtest.h>

#include <QPushButton>

#include <QComboBox>
#include <QLineEdit>

#include "NoteTestSupport.h"
#include "ifrs_notes/Frm_EfectivoEquivalente.h"

using namespace Qt::Literals::StringLiterals;
using ifrs_notes::NoteRunOutcome;

namespace {

class EfectivoEquivalenteTest : public test::NoteWindowTest<TFrmEfectivoEquivalente> {
  protected:
    void SetUp() override {
        env.exec(
            u"INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Descripcion_Moneda, Tipo_Moneda, Unidad_Conversion)"
            " VALUES ('USDI', 'Dolar indexado', 'I', 'USD');"
            "INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, "
            "Codigo_Equiv)"
            " VALUES ('SVS-1835', 'INSTRUM', 'DP7', '2020-01-01', 'DPC');"
            "INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('INSTRUM', "
            "'ACC7', 'RV7', 1);"
            "INSERT INTO YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Transaccion, Nemotecnico, "
            "Instrumento,"
            " Moneda_Precio_Mdo, Total_Final) VALUES ('CORDILLERA', 'VIDA01', '2025-12-31', 'CPA', 'ACC7-N', "
            "'ACC7',"
            " 'CLP', 8000)"_s);
        const auto cash = [this](const char* codigo, const char* tipo, const char* moneda, double valor) {
            env.exec(
                u"INSERT INTO YQ_SUP_OTRASINV1835 (EMPRESA, CARTERA, CODIGO_INVERSION, TIPO_INVERSION,"
                " UNIDAD_MONETARIA) VALUES ('CORDILLERA', 'VIDA01', '%1', '%2', '%3');"
                "INSERT INTO YQ_SUP_OTRASINV_DET1835 (EMPRESA, CARTERA, CODIGO_INVERSION, TIPO_INVERSION,"
                " UNIDAD_MONETARIA, FECHA_PROCESO, VALOR_FINAL) VALUES ('CORDILLERA', 'VIDA01', '%1', '%2', "
                "'%3',"
                " '2025-12-31', %4)"_s.arg(QLatin1String(codigo), QLatin1String(tipo), QLatin1String(moneda))
                    .arg(valor));
        };
        cash("CAJA7", "CJ", "CLP", 1234.4);
        cash("BCO7", "CT", "USD", 700);
        holding("E701", "BN7", "USD", "EFEQ", "2030-01-01", 5000);   // the motive
        holding("E702", "DP7", "USD", "OTRO", "2026-02-15", 5000);   // a deposit within 90 days, equal sum
        holding("E703", "DP7", "USD", "OTRO", "2026-04-15", 9000);   // 105 days: left out
        holding("E704", "DP7", "USDI", "OTRO", "2026-01-15", 3000);  // indexed to USD: column 1
        open({u"VIDA01"_s});
        window->Ed_Fecha->setText(u"31/12/2025"_s);
        window->Ed_Moneda1->setEditText(u"USD"_s);
        window->Ed_Moneda2->setEditText(u"UF"_s);
        window->Ed_Moneda3->setEditText(u"CLP"_s);
        window->Ed_Motivo->setEditText(u"EFEQ"_s);
        window->Ed_ObjetoClasificado->setEditText(u"RV7"_s);
    }

    void holding(const char* folio, const char* instrumento, const char* moneda, const char* motivo,
                 const char* vcto, double valor) {
        env.exec(
            u"INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, "
            u"Item_Omd,"
            " Instrumento, Moneda_Instrum, Motivo_Inv, Fecha_Vcto, Valor_Final_SVS_MC) VALUES ('2025-12-31',"
            " 'CORDILLERA', 'VIDA01', 'CRF', '%1', 1, '%2', '%3', '%4', '%5', %6)"_s
                .arg(QLatin1String(folio), QLatin1String(instrumento), QLatin1String(moneda),
                     QLatin1String(motivo), QLatin1String(vcto))
                .arg(valor));
    }

    QStringList note() const {
        QStringList out;
        const core::MemTable& t = window->Qry_Reporte;
        for (int r : t.rows()) {
            QStringList values;
            for (int c = 1; c < 6; ++c)
                values << QString::number(t.at(r, c).asFloat());
            out << t.at(r, 0).asString() + u": "_s + values.join(u' ');
        }
        return out;
    }
};

TEST_F(EfectivoEquivalenteTest, CashBanksAndEquivalentsByCurrency) {
    EXPECT_EQ(run(), NoteRunOutcome::Done);
    EXPECT_EQ(note(), (QStringList{u" EFECTIVO EN CAJA      : 0 0 1234 0 1234"_s,
                                   u"BANCOS                 : 700 0 0 0 700"_s,
                                   u"EQUIVALENTE AL EFECTIVO: 13 0 8 0 21"_s,
                                   u"TOTAL EFECTIVO Y EFECTIVO EQUIVALENTE: 713 0 1242 0 1955"_s}));
    EXPECT_EQ(opener.opened().size(), 1);
}

TEST_F(EfectivoEquivalenteTest, SwitchLeavesTheDepositsOutAndNoClassificationTheEquities) {
    env.exec(
        u"INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('SUPERB1', 'EFECTEQUIV', 'N')"_s);
    window->Ed_ObjetoClasificado->setEditText(QString());
    EXPECT_EQ(run(), NoteRunOutcome::Done);
    EXPECT_EQ(note()[2], u"EQUIVALENTE AL EFECTIVO: 5 0 0 0 5"_s);
}

TEST_F(EfectivoEquivalenteTest, RefusesMissingInputs) {
    window->Chk_Carteras->setChecked(false);
    EXPECT_EQ(run(), NoteRunOutcome::Refused);
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Seleccionar Cartera"_s);
    window->Ed_Fecha->setText(u"99/99/2025"_s);
    EXPECT_EQ(run(), NoteRunOutcome::Refused);
    EXPECT_EQ(env.ui().lastMessage().text, u"Fecha de Cierre no Válida"_s);
}

}  // namespace

// A folder that refuses the export (full, or without rights) fails the run with a message naming
// the file; the window stays usable.
TEST_F(EfectivoEquivalenteTest, AnExportTheFolderRefusesFailsTheRunWithAMessage) {
    const test::RefusingFolder folder(files.path());
    EXPECT_EQ(run(), NoteRunOutcome::Failed);
    EXPECT_TRUE(env.ui().contains(folder.path())) << env.ui().lastMessage().text.toStdString();
    EXPECT_TRUE(window->BTN_Excel->isEnabled());
}
