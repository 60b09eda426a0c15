// Note 13.6 over a closing of 31/12/2025 of the fund VIDA01: two tickers of one identifier added up,
// a fund bought on the first day of the month and sold on the closing date and no longer held,
// a cancelled purchase and one of the month before left out, the general total, and the messages.

#include <gtest/gtest.h>

#include <QPushButton>

#include <QComboBox>
#include <QLineEdit>

#include "NoteTestSupport.h"
#include "ifrs_notes/Frm_Inv_Asegurados.h"

using namespace Qt::Literals::StringLiterals;
using ifrs_notes::NoteRunOutcome;

namespace {

class InvAseguradosTest : public test::NoteWindowTest<TFrmInv_Asegurados> {
  protected:
    void SetUp() override {
        env.exec(
            u"INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('CPF6', 'COMPRA');"
            "INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('VTF6', 'VENTA')"_s);
        for (const char* nemo : {"CFI6A", "CFI6B", "CFI6C"}) {
            const QString run = QLatin1String(nemo) == u"CFI6C"_s ? u"8888-2"_s : u"9999-1"_s;
            env.exec(
                u"INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('NEMO', '%1',"
                " 'FND6', 1);"
                "INSERT INTO YQ_FIN_NEM_RVARI (Codigo_Nemotecnico, Fecha_Desde, Run) VALUES ('%1', "
                "'2020-01-01', '%2');"
                "INSERT INTO YQ_FIN_NEM_RVARI (Codigo_Nemotecnico, Fecha_Desde, Run) VALUES ('%1', '2024-01-01', '%2')"_s
                    .arg(QLatin1String(nemo), run));
        }
        env.exec(
            u"INSERT INTO YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Transaccion, Nemotecnico,"
            " Cantidad, Precio_Mdo, Total_Final) VALUES ('CORDILLERA', 'VIDA01', '2025-12-31', 'CPF6', "
            "'CFI6A',"
            " 10, 100, 1000);"
            "INSERT INTO YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Transaccion, Nemotecnico,"
            " Cantidad, Precio_Mdo, Total_Final) VALUES ('CORDILLERA', 'VIDA01', '2025-12-31', 'CPF6', "
            "'CFI6B',"
            " 5, 50, 250)"_s);
        operation("CPF6", "F601", "2025-12-01", 300);
        operation("VTF6", "F602", "2025-12-31", 200);
        operation("CPF6", "F603", "2025-12-15", 500);  // cancelled
        operation("CPF6", "F604", "2025-11-30", 700);  // the month before
        env.exec(
            u"INSERT INTO YQ_CTR_ANULACION (Empresa, Transaccion, Folio) VALUES ('CORDILLERA', 'CPF6', 'F603')"_s);
        open({u"VIDA01"_s});
        window->Ed_Fecha->setText(u"31/12/2025"_s);
        window->edClasificacion->setEditText(u"FND6"_s);
    }

    void operation(const char* transaccion, const char* folio, const char* fecha, double valor) {
        env.exec(
            u"INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Cartera, Fecha_Operacion) VALUES"
            " ('CORDILLERA', '%1', '%2', 'VIDA01', '%3');"
            "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, "
            "Nemotecnico,"
            " Tipo_Instrum, Valor_Invertido_MC) VALUES ('CORDILLERA', '%1', '%2', 1, 'VIDA01', 'CFI6C', 'R', %4)"_s
                .arg(QLatin1String(transaccion), QLatin1String(folio), QLatin1String(fecha))
                .arg(valor));
    }

    QStringList note() const {
        QStringList out;
        const core::MemTable& t = window->Qry_Reporte;
        for (int r : t.rows()) {
            QStringList values;
            for (int c = 2; c < t.fieldCount(); ++c)
                values << QString::number(t.at(r, c).asFloat());
            out << t.at(r, 0).asString() + u" "_s + t.at(r, 1).asString() + u": "_s + values.join(u' ');
        }
        return out;
    }
};

TEST_F(InvAseguradosTest, FundsByIdentifierWithTheMonthsPurchasesAndSales) {
    EXPECT_EQ(run(), NoteRunOutcome::Done);
    EXPECT_EQ(window->Qry_Reporte.fieldName(3), u"VALOR_CUOTA_AL_31_12_2025"_s);
    EXPECT_EQ(note(),
              (QStringList{u"TOTAL GENERAL : 0 0 1250 300 200 0 0"_s, u"VIDA01 8888-2: 0 0 0 300 200 0 0"_s,
                           u"VIDA01 9999-1: 15 150 1250 0 0 0 0"_s}));
    EXPECT_EQ(opener.opened().size(), 1);
}

TEST_F(InvAseguradosTest, Messages) {
    window->edClasificacion->setEditText(u"NADA6"_s);
    EXPECT_EQ(run(), NoteRunOutcome::Refused);
    EXPECT_EQ(env.ui().lastMessage().text, u"No existen instrumentos para Clasificacion"_s);

    window->edClasificacion->setEditText(u"FND6"_s);
    window->Ed_Fecha->setText(u"31/12/2023"_s);
    EXPECT_EQ(run(), NoteRunOutcome::Done);
    EXPECT_EQ(env.ui().lastMessage().text, u"No existen datos para Generar la Nota"_s);
    EXPECT_TRUE(opener.opened().isEmpty());

    window->Chk_Carteras->setChecked(false);
    EXPECT_EQ(run(), NoteRunOutcome::Refused);
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Seleccionar Cartera"_s);
}

}  // namespace

// A folder that refuses the export (full, or without rights) fails the run with a message naming
// the file; the window stays usable.
TEST_F(InvAseguradosTest, AnExportTheFolderRefusesFailsTheRunWithAMessage) {
    const test::RefusingFolder folder(files.path());
    EXPECT_EQ(run(), NoteRunOutcome::Failed);
    EXPECT_TRUE(env.ui().contains(folder.path())) << env.ui().lastMessage().text.toStdString();
    EXPECT_TRUE(window->BTN_Excel->isEnabled());
}
