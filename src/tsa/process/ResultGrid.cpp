#include "tsa/process/ResultGrid.h"

#include <QTableWidget>

#include "core/DateTime.h"
#include "session/fields/NumberText.h"

namespace tsa {

void llenaGrilla(QTableWidget& grilla, const core::MemTable& t, const QStringList& titulos,
                 const std::function<int(int columna)>& decimales) {
    grilla.clear();
    grilla.setColumnCount(t.fieldCount());
    QStringList encabezados = titulos;
    for (int c = static_cast<int>(encabezados.size()); c < t.fieldCount(); ++c)
        encabezados << t.fieldName(c);
    grilla.setHorizontalHeaderLabels(encabezados);
    grilla.setRowCount(0);
    for (int r : t.rows()) {
        const int fila = grilla.rowCount();
        grilla.insertRow(fila);
        for (int c = 0; c < t.fieldCount(); ++c) {
            const QVariant v = t.at(r, c).value();
            const core::FieldType tipo = t.fieldType(c);
            const bool numero = tipo == core::FieldType::Float || tipo == core::FieldType::Integer;
            QString texto;
            if (v.isNull()) {
            } else if (tipo == core::FieldType::Date) {
                texto = core::DateToStr(v.toDouble());
            } else if (numero) {
                const int d = decimales ? decimales(c) : 2;
                texto = session::fields::figureText(v.toDouble(), d);
            } else {
                texto = v.toString().trimmed();
            }
            auto* item = new QTableWidgetItem(texto);
            if (numero)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grilla.setItem(fila, c, item);
        }
    }
}

core::MemTable tablaDeGrilla(const QTableWidget& grilla, const QString& nombre) {
    core::MemTable t(nombre);
    for (int c = 0; c < grilla.columnCount(); ++c) {
        t.addField(grilla.horizontalHeaderItem(c)->text().replace(QLatin1Char('\n'), QLatin1Char(' ')),
                   core::FieldType::String, 30);
    }
    for (int r = 0; r < grilla.rowCount(); ++r) {
        t.append();
        for (int c = 0; c < grilla.columnCount(); ++c)
            t.setValue(t.fieldName(c), grilla.item(r, c)->text());
        t.post();
    }
    return t;
}

}  // namespace tsa
