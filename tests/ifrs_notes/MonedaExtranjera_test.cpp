// Note 44.1 over a closing of 31/12/2025 with the currencies USD and UF: holdings by node (two
// nodes of one description on one line), the national currency in no column, another foreign
// currency counted once however many units convert to it, the unclassified line, the total, and
// the refusals of the frame.

#include <gtest/gtest.h>

#include <QPushButton>

#include <QComboBox>
#include <QLineEdit>

#include "NoteTestSupport.h"
#include "ifrs_notes/Frm_ActivosPasivosMonedaExtranjera.h"

using namespace Qt::Literals::StringLiterals;
using ifrs_notes::NoteRunOutcome;

namespace {

class MonedaExtranjeraTest : public test::NoteWindowTest<TFrmActivosPasivosMonedaExtranjera> {
  protected:
    void SetUp() override {
        env.exec(
            u"INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Descripcion_Moneda, Tipo_Moneda, Unidad_Conversion)"
            " VALUES ('EUR', 'Euro', 'M', 'EUR');"
            "INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Descripcion_Moneda, Tipo_Moneda, Unidad_Conversion)"
            " VALUES ('EURI', 'Euro indexado', 'I', 'EUR');"
            "INSERT INTO YQ_SYS_CLASIFICA (Codigo_Objeto, Descripcion_Objeto) VALUES ('MONEX', 'Monedas');"
            "INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo) VALUES ('MONEX', 1, "
            "0, 'ACTIVOS');"
            "INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo) VALUES ('MONEX', 2, "
            "1, 'RENTA FIJA');"
            "INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo) VALUES ('MONEX', 3, "
            "1, 'OTROS');"
            "INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo) VALUES ('MONEX', 4, "
            "1, 'RENTA FIJA');"
            "INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('INSTRUM', "
            "'BMX1', 'MONEX', 2);"
            "INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('INSTRUM', "
            "'BMX2', 'MONEX', 4);"
            "INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('INSTRUM', 'BMX3', 'MONEX', 3)"_s);
        open({u"VIDA01"_s});
        window->Ed_Fecha->setText(u"31/12/2025"_s);
        window->edCod_Clasif->setEditText(u"MONEX"_s);
        window->Ed_Moneda1->setEditText(u"USD"_s);
        window->Ed_Moneda2->setEditText(u"UF"_s);
    }

    void holding(const char* folio, const char* instrumento, const char* moneda, double valor,
                 const char* cartera = "VIDA01") {
        env.exec(
            u"INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, "
            u"Item_Omd,"
            " Instrumento, Moneda_Instrum, Valor_Pte_MC_Mdo) VALUES ('2025-12-31', 'CORDILLERA', '%1', 'CRF',"
            " '%2', 1, '%3', '%4', %5)"_s
                .arg(QLatin1String(cartera), QLatin1String(folio), QLatin1String(instrumento),
                     QLatin1String(moneda))
                .arg(valor));
    }

    QStringList note() const {
        QStringList out;
        const core::MemTable& t = window->Qry_Reporte;
        for (int r : t.rows())
            out << u"%1: %2 %3 %4 %5"_s.arg(t.at(r, 0).asString())
                       .arg(t.at(r, 1).asFloat())
                       .arg(t.at(r, 2).asFloat())
                       .arg(t.at(r, 3).asFloat())
                       .arg(t.at(r, 4).asFloat());
        return out;
    }
};

TEST_F(MonedaExtranjeraTest, HoldingsByNodeAndCurrencyInThousands) {
    holding("MX1", "BMX1", "USD", 1000);
    holding("MX2", "BMX1", "UF", 3000);
    holding("MX3", "BMX2", "USD", 5000);
    holding("MX4", "BMX3", "CLP", 7000);            // national: no column
    holding("MX5", "BMX3", "EUR", 4000);            // other: once, though EUR and EURI convert to it
    holding("MX6", "BMX9", "USD", 2000);            // unclassified
    holding("MX7", "BMX1", "USD", 9000, "VIDA02");  // another portfolio
    EXPECT_EQ(run(), NoteRunOutcome::Done);
    EXPECT_EQ(note(),
              (QStringList{u" INVERSIONES :: 0 0 0 0"_s, u"OTROS: 0 0 4 4"_s, u"RENTA FIJA: 6 3 0 9"_s,
                           u"SIN CLASIFICACION: 2 0 0 2"_s, u"TOTAL ACTIVOS :: 8 3 4 15"_s}));
    EXPECT_EQ(opener.opened().size(), 1);  // the export
}

TEST_F(MonedaExtranjeraTest, NoHoldingsGiveTheZeroLinesAndNoUnclassifiedLine) {
    EXPECT_EQ(run(), NoteRunOutcome::Done);
    EXPECT_EQ(note(), (QStringList{u" INVERSIONES :: 0 0 0 0"_s, u"OTROS: 0 0 0 0"_s,
                                   u"RENTA FIJA: 0 0 0 0"_s, u"TOTAL ACTIVOS :: 0 0 0 0"_s}));
}

TEST_F(MonedaExtranjeraTest, RefusesMissingInputs) {
    struct Case {
        QString fecha, clasif;
        bool carteras;
        QString message;
    };
    const Case cases[] = {
        {u"31/13/2025"_s, u"MONEX"_s, true, u"Fecha de Cierre no Válida"_s},
        {u"31/12/2025"_s, u"MONEX"_s, false, u"Debe Seleccionar Cartera"_s},
        {u"31/12/2025"_s, u""_s, true, u"Debe Ingresar Clasificación"_s},
    };
    for (const Case& c : cases) {
        window->Ed_Fecha->setText(c.fecha);
        window->edCod_Clasif->setEditText(c.clasif);
        window->Chk_Carteras->setChecked(c.carteras);
        EXPECT_EQ(run(), NoteRunOutcome::Refused);
        EXPECT_EQ(env.ui().lastMessage().text, c.message);
        EXPECT_EQ(env.ui().lastMessage().title,
                  u"Nota 44.1 Posicion de Activos y Pasivos en Moneda Extranjera"_s);
    }
}

}  // namespace

// A folder that refuses the export (full, or without rights) fails the run with a message naming
// the file; the window stays usable.
TEST_F(MonedaExtranjeraTest, AnExportTheFolderRefusesFailsTheRunWithAMessage) {
    holding("MX1", "BMX1", "USD", 1000);
    const test::RefusingFolder folder(files.path());
    EXPECT_EQ(run(), NoteRunOutcome::Failed);
    EXPECT_TRUE(env.ui().contains(folder.path())) << env.ui().lastMessage().text.toStdString();
    EXPECT_TRUE(window->BTN_Excel->isEnabled());
}
