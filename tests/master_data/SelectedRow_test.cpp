// The master-data registers with a grid and an entry dialog: Edit and Delete act on the row the
// user clicked, not on the first one listed.

#include <QDialog>
#include <QLineEdit>

#include "MasterDataFixture.h"
#include "master_data/TFrmAccCuotas_Suscritas.h"
#include "master_data/TFrmAntecedentesEmisor.h"
#include "master_data/TFrmInscripciones.h"

using namespace Qt::Literals::StringLiterals;
using session::reg::click;
using session::reg::clickRow;
using session::reg::type;

namespace {

struct GridRegister {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> open;
    std::function<core::MemTable&(QWidget&)> list;
    QStringList key;  // the list's fields that name a record
    QString amount;   // the list's field the dialog's amount field edits
    QString field;    // that field in the entry dialog
};

template <class Window>
GridRegister gridRegister(const char* name, core::MemTable Window::*list, QStringList key, QString amount,
                          QString field) {
    return {name,
            [] { return std::unique_ptr<QWidget>(new Window); },
            [list](QWidget& w) -> core::MemTable& { return static_cast<Window&>(w).*list; },
            std::move(key),
            std::move(amount),
            std::move(field)};
}

QString keyAt(const core::MemTable& list, int stored, const QStringList& key) {
    QStringList parts;
    for (const QString& f : key)
        parts << list.at(stored, f).asString().trimmed();
    return parts.join(u'|');
}

// Each listed record's key, in grid order.
QStringList keys(const core::MemTable& list, const QStringList& key) {
    QStringList out;
    for (int stored : list.rows())
        out << keyAt(list, stored, key);
    return out;
}

double amountOf(const core::MemTable& list, const QStringList& key, const QString& wanted,
                const QString& amount) {
    for (int stored : list.rows())
        if (keyAt(list, stored, key) == wanted)
            return list.at(stored, amount).asFloat();
    return -1;
}

}  // namespace

class SelectedRow : public test::MasterDataTest {};

TEST_F(SelectedRow, EditAndDeleteActOnTheClickedRowOfEveryGridRegister) {
    for (const char* sql : {"INSERT INTO YQ_FIN_SUSCRITAS (Fecha_Vigencia, Nemotecnico, Monto_Suscrito) "
                            "VALUES ('2024-06-30', 'CMPC', 10)",
                            "INSERT INTO YQ_FIN_SUSCRITAS (Fecha_Vigencia, Nemotecnico, Monto_Suscrito) "
                            "VALUES ('2024-09-30', 'CMPC', 20)",
                            "INSERT INTO YQ_FIN_INSCRIPCION (Fecha_Vigencia, Codigo_Emisor, "
                            "Codigo_Instrumento, Serie, Nro_Inscripcion,"
                            " Fecha_Inscripcion, Monto_Inscripcion, Moneda_Inscripcion, Series) VALUES"
                            " ('2023-01-01', 'CMPC', 'BE', 'V', '846', '2017-03-15', 100, 'UF', 'V'),"
                            " ('2023-01-01', 'CMPC', 'BE', 'W', '847', '2017-03-15', 200, 'UF', 'W')"})
        env.db().execute(QString::fromLatin1(sql));
    const std::vector<GridRegister> registers{
        gridRegister("Antecedentes Emisor", &master_data::TFrmAntecedentesEmisor::Qry_Emisores,
                     {u"EMISOR"_s, u"FECHA_DESDE"_s}, u"PATRIMONIO"_s, u"Ed_Patrimonio"_s),
        gridRegister("Acciones/Cuotas Suscritas", &master_data::TFrmAccCuotas_Suscritas::Qry_Suscritas,
                     {u"NEMOTECNICO"_s, u"FECHA_VIGENCIA"_s}, u"MONTO_SUSCRITO"_s, u"edMonto"_s),
        gridRegister("Inscripciones Bursátiles", &master_data::TFrmInscripciones::Qry_Inscripcion,
                     {u"SERIE"_s, u"FECHA_VIGENCIA"_s}, u"MONTO_INSCRIPCION"_s, u"edMonto"_s),
    };
    for (const GridRegister& r : registers) {
        SCOPED_TRACE(r.name);
        std::unique_ptr<QWidget> window = r.open();
        window->show();
        core::MemTable& list = r.list(*window);
        const QStringList before = keys(list, r.key);
        ASSERT_GE(before.size(), 3);
        const QString first = before.at(0), third = before.at(2);
        const double firstAmount = amountOf(list, r.key, first, r.amount);

        clickRow(*window, u"Grid"_s, 2);
        dialogs.then([&r](QDialog& d) {
            type(d, r.field, u"999"_s);
            click(d, u"Btn_Aceptar"_s);
        });
        click(*window, u"BTN_Modificar"_s);
        EXPECT_EQ(amountOf(list, r.key, third, r.amount), 999);
        EXPECT_EQ(amountOf(list, r.key, first, r.amount), firstAmount);

        env.ui().answerQuestion(true);
        clickRow(*window, u"Grid"_s, 2);
        click(*window, u"BTN_Eliminar"_s);
        QStringList expected = before;
        expected.removeAt(2);
        EXPECT_EQ(keys(list, r.key), expected);
    }
}
