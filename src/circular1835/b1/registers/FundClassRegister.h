#pragma once
// Fund class per operation (YQ_TRA_OMD_CLAFON): the fund classification of one purchase operation
// item, at most one row per (company, transaction, folio, item). Statements run on the program's
// connection and throw core::DbError.

#include <QList>
#include <QString>
#include <optional>

namespace core {
class Database;
}

namespace circular1835 {

struct FundClass {
    QString empresa;
    QString transaccion;
    QString folio;  // number form
    double item = 0;
    QString claFon;
};

// Every company's assignments whose operation item still exists.
QList<FundClass> fundClassesOfExistingItems();
std::optional<FundClass> readFundClass(const QString& empresa, const QString& transaccion, const QString& folio,
                                       double item);

// The transaction of the operation item when it is a purchase ('COMPRA') and not a repo ('PACTO');
// an item of the company comes before one of another company with the same folio.
std::optional<QString> purchaseTransaction(const QString& empresa, const QString& folio, double item);

// The key's row deleted, then inserted: the caller runs both inside one transaction.
void deleteFundClass(core::Database& db, const FundClass& key);
void insertFundClass(core::Database& db, const FundClass& row);

}  // namespace circular1835
