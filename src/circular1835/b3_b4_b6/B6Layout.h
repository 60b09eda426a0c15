#pragma once
// File B6 of circular 1835: its three record layouts and the values of a detail record, from a
// work row, beside the row of YQ_SUPER_B6 that keeps it as written.

#include <QHash>
#include <QStringList>
#include <functional>

#include "circular1835/b3_b4_b6/B6WorkRow.h"
#include "core/RecordLayout.h"

namespace circular1835 {

constexpr int kB6RecordLength = 510;

const core::RecordLayout& b6HeaderLayout();
const core::RecordLayout& b6DetailLayout();
const core::RecordLayout& b6TrailerLayout();

// The investment kinds whose cost (A), depreciation (B), and provision, final value and
// prohibition (C) the file reports; the other kinds write zeros there.
bool b6ReportsCost(const QString& tipoInversion);
bool b6ReportsDepreciation(const QString& tipoInversion);
bool b6ReportsFinalValue(const QString& tipoInversion);

struct B6Detail {
    core::RecordValues file;
    core::RecordValues asWritten;
};
// 'regulador': the name of an identity code, or the value itself when it is none.
B6Detail b6Detail(const B6WorkRow& row, const std::function<QString(const QString&)>& regulador);

// The regulator as the file names it: an identity code stands for its name; any other value is
// taken as it is. Each code is asked once.
class B6Regulators {
  public:
    QString operator()(const QString& codigo);  // throws DbError

  private:
    QHash<QString, QString> names_;
};

// The columns of YQ_SUPER_B6 in the order its rows are inserted.
const QStringList& b6AsWrittenColumns();

}  // namespace circular1835
