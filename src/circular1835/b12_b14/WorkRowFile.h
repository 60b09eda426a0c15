#pragma once
// What the write steps of files B12 to B14 share: the selection of the run's work rows of the date
// read back as the file's typed work row, the file's values of the write skeleton, and the
// separated-text copy of its as-written table.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "generator/GeneratorWriteStep.h"
#include "core/DateTime.h"
#include "core/db/WorkTable.h"
#include "session/dmBaseDatos.h"

namespace circular1835 {

// The work rows of the date and the run's portfolios, of both origins, in 'orderBy' (with the
// alias "a."); each read into row_ for write(), which a file gives.
template <class Row>
class WorkRowWriteBody : public generator::WriteBody {
  public:
    WorkRowWriteBody(QString orderBy, QString asWrittenTable, QStringList asWrittenColumns,
                     std::function<bool(const QString&)> isDate)
        : orderBy_(std::move(orderBy)),
          asWrittenTable_(std::move(asWrittenTable)),
          asWrittenColumns_(std::move(asWrittenColumns)),
          isDate_(std::move(isDate)) {}

    int count(const generator::WriteRun& run) override {
        const generator::Scope s = scope(run);
        return generator::countRows(sql(s), params(run, s));
    }
    void begin(const generator::WriteRun&) override {
        insert_ = std::make_unique<generator::AsWrittenInsert>(asWrittenTable_, asWrittenColumns_, isDate_);
    }
    void open(const generator::WriteRun& run) override {
        const generator::Scope s = scope(run);
        empresa_ = run.empresaUsuario;
        fecha_ = run.form.fechaProceso;
        reader_ =
            std::make_unique<core::WorkTableReader>(dmBaseDatos().Conexion_BaseDatos, sql(s), params(run, s));
    }
    bool next() override {
        if (!reader_->next())
            return false;
        reader_->read(row_);
        return true;
    }

  protected:
    QString empresa_;
    TDateTime fecha_ = 0;
    Row row_;
    std::unique_ptr<generator::AsWrittenInsert> insert_;

  private:
    static generator::Scope scope(const generator::WriteRun& run) {
        return generator::scopeOf(run, QStringLiteral("a."), QString());
    }
    QString sql(const generator::Scope& s) const {
        return QStringLiteral("SELECT ") + core::selectColumns(Row::table(), QStringLiteral("a.")) +
               QStringLiteral(" FROM ") + QLatin1String(Row::table().name) +
               QStringLiteral(" a WHERE a.FECHA_PROCESO = :fecha") + s.sql + QStringLiteral(" ORDER BY ") +
               orderBy_;
    }
    static core::Params params(const generator::WriteRun& run, const generator::Scope& s) {
        core::Params p{{QStringLiteral(":fecha"), core::ToQDate(run.form.fechaProceso)}};
        p << s.params;
        return p;
    }

    QString orderBy_;
    QString asWrittenTable_;
    QStringList asWrittenColumns_;
    std::function<bool(const QString&)> isDate_;
    std::unique_ptr<core::WorkTableReader> reader_;
};

// "No Existe Información para Código de Identidad" and the user's company.
QString missingIdentity();

// The file's values of the write skeleton: its letter, records, as-written table and messages.
generator::WriteFile workRowFile(const QString& caption, QChar letter, const core::RecordLayout& header,
                                 const core::RecordLayout& trailer, const QString& asWrittenTable);

// "Archivo .csv": the rows of the as-written table of the user's company and the date ("<archivo>.csv",
// titled "Archivo <archivo>"); nothing without a date or without rows.
bool exportAsWrittenCsv(const QString& asWrittenTable, const QString& archivo, const QString& caption,
                        TDateTime fechaProceso, core::Ui& ui);

}  // namespace circular1835
