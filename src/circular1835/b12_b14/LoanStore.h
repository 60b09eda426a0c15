#pragma once
// The loans register: YQ_SUP_PRESTAMOS, one row per loan of a company, and the insurance of each loan
// by period in YQ_SUP_PRESTAMOS_SEGUROS. The window and the loads write a loan through the same
// replace-by-key statements.

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <span>

#include "core/DateTime.h"

namespace core {
class Database;
}

namespace circular1835::b12 {

enum class LoanKind { Text, Number, Date };

// A column of YQ_SUP_PRESTAMOS in the order the window and the loads write it.
struct LoanColumn {
    const char* name;
    LoanKind kind;
    int width = 0;  // texts
};

std::span<const LoanColumn> loanColumns();  // the 43, EMPRESA first

// A loan's values by column name: texts as QString, numbers as double, dates as TDateTime.
using LoanValues = QMap<QString, QVariant>;

struct InsurancePeriodRow {
    QString seguro;
    TDateTime fechaDesde = 0;
    TDateTime fechaHasta = 0;  // 0: open-ended
    QString aseguradora;
    QString rutAseguradora;
};

// The loan's row; empty when there is none. Throws DbError.
LoanValues readLoan(const QString& empresa, const QString& codigo);
// The loan's insurance rows of its latest period (greatest FECHA_DESDE). Throws DbError.
QList<InsurancePeriodRow> readLatestInsurance(const QString& empresa, const QString& codigo);
// The rows of one period: that start, and that end when it is given. Throws DbError.
QList<InsurancePeriodRow> readInsurancePeriod(const QString& empresa, const QString& codigo, TDateTime desde,
                                              TDateTime hasta);

// The loan in place of the stored one of its company and code. Throws DbError.
void replaceLoan(core::Database& db, const LoanValues& loan);
// Each row in place of the stored one of its key (company, loan, kind, start). Throws DbError.
void replaceInsurance(core::Database& db, const QString& empresa, const QString& codigo,
                      const InsurancePeriodRow& row);
// The loan and all its insurance; a database error refuses with the message of the table concerned.
void deleteLoan(core::Database& db, const QString& empresa, const QString& codigo);

}  // namespace circular1835::b12
