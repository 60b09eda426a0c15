#include "circular1835/b5/B5SetStore.h"

#include "core/db/Database.h"
#include "core/db/MemTable.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "session/dialogs/TFrmBusqueda.h"

namespace circular1835::b5 {

void defineB5Fields(const B5Table& table, core::MemTable& list) {
    session::reg::defineFields(list, table.stored.fields);
    session::reg::defineFields(list, table.shownOnly);
}

session::SearchQuery b5Sets(const B5Table& table) {
    return workTableSets(table.stored.table, QStringLiteral("Busqueda de Valores Archivo B5"), false);
}

bool readB5Set(const B5Table& table, const QString& empresa, const QString& cartera, TDateTime fecha,
               core::MemTable& list) {
    list.clear();
    const bool found = readCompanySet(table.stored, empresa, cartera, fecha, {},
                                      [&](const core::Query&) -> core::MemTable& { return list; });
    list.first();
    return found;
}

void deleteB5Set(const B5Table& table, core::Database& db, const QString& empresa, const QString& cartera,
                 TDateTime fecha) {
    deleteCompanySet(db, table.stored.table, empresa, cartera, fecha);
}

void replaceB5Set(const B5Table& table, core::Database& db, const QString& empresa, const QString& cartera,
                  TDateTime fecha, const core::MemTable& list) {
    deleteB5Set(table, db, empresa, cartera, fecha);
    core::Query q = db.query();
    q.prepare(table.stored.insertSql(
        {QStringLiteral("Empresa"), QStringLiteral("Cartera"), QStringLiteral("Fecha_Proceso")},
        {QStringLiteral(":Empresa"), QStringLiteral(":Cartera"), QStringLiteral(":Fecha_Proceso")}));
    const auto text = [&](const session::reg::Column& c, const QString& value) {
        const QString name = QString::fromLatin1(c.name);
        if (table.keptAsTyped && table.keptAsTyped(name))
            return value;
        const QString cleaned = DM_Comun().ValidaCaracteresCirculares(value);
        return c.size > 0 ? cleaned.left(c.size) : cleaned;
    };
    for (int row : list.rows()) {
        session::reg::bindColumns(q, list, row, table.stored.fields, text);
        q.bind(QStringLiteral(":Empresa"), empresa);
        q.bind(QStringLiteral(":Cartera"), cartera);
        q.bindDate(QStringLiteral(":Fecha_Proceso"), core::DateOf(fecha));
        if (table.bindMore)
            table.bindMore(q, list, row, empresa, cartera);
        q.exec();
    }
}

FundTexts fundTexts(const PortfolioFundClass& fondo) {
    const QString noAplica = QStringLiteral("NO APLICA");
    const QString descripcion = DM_Comun().ValidaCaracteresCirculares(fondo.descripcion);
    switch (fondo.found) {
        case PortfolioFundClass::Found::Clafon:
            return {descripcion, noAplica};
        case PortfolioFundClass::Found::Grupo:
            return {noAplica, fondo.tipoCartera == QLatin1String("SUBCAR") ? descripcion : noAplica};
        case PortfolioFundClass::Found::None:
            break;
    }
    return {};
}

}  // namespace circular1835::b5
