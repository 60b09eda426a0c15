#pragma once
// Fund class per equity ticker (YQ_TRA_OMD_NEM_CLAFON): one CLAFON code per (company, process
// date, ticker). Statements run on the program's connection and throw core::DbError.

#include <QList>
#include <QString>
#include <optional>

#include "core/DateTime.h"

namespace core {
class Database;
}

namespace circular1835 {

struct TickerFundClass {
    QString empresa;
    TDateTime fecha = 0;
    QString nemotecnico;
    QString claFon;
};

// Every company's rows, in the order the database gives them.
QList<TickerFundClass> tickerFundClasses();
std::optional<TickerFundClass> readTickerFundClass(const QString& empresa, TDateTime fecha, const QString& nemotecnico);

// The key's row deleted, then the row inserted: the caller runs both inside one transaction.
void deleteTickerFundClass(core::Database& db, const TickerFundClass& key);
void insertTickerFundClass(core::Database& db, const TickerFundClass& row);

}  // namespace circular1835
