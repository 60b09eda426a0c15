#pragma once
// The read body of a file whose read step selects its rows in one statement over the run's
// portfolios and owns only the stored rows of origin 'PROCESO': the rows loaded or kept by hand are
// not the step's to replace.

#include "circular1835/WorkRowReadBody.h"
#include "core/DateTime.h"
#include "core/db/Query.h"
#include "session/dmBaseDatos.h"

namespace circular1835 {

template <class Row>
class ProcessRowsReadBody : public WorkRowReadBody<Row> {
  public:
    generator::Scope scope(const ReadRun& run, const QString& prefix, bool) override {
        generator::Scope s = generator::scopeOf(run, prefix);
        s.sql += QStringLiteral(" AND ") + prefix + QStringLiteral("ORIGEN = 'PROCESO'");
        return s;
    }
    // Only the rows of the run's portfolios: those are the rows the run deleted, so a repeated run
    // never leaves two rows of one item.
    void setUp(const ReadRun& run) override {
        fecha_ = run.form.fechaProceso;
        empresa_ = run.empresaUsuario;
        const generator::Scope s = generator::scopeOf(run, QStringLiteral("a."));
        sql_ = selection_(s);
        params_ = s.params;
    }
    int count(const ReadRun&) override {
        core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM (") + sql_ + QLatin1Char(')'));
        bind(q);
        q.exec();
        return q.next() ? q.asInt(0) : 0;
    }
    void open(const ReadRun&, core::Query& q) override {
        q.prepare(sql_);
        bind(q);
        q.exec();
    }

  protected:
    // selection: the statement of the rows within the scope, whose conditions are on "a.".
    explicit ProcessRowsReadBody(QString (*selection)(const generator::Scope& scope))
        : selection_(selection) {}
    // What the statement binds besides the scope's parameters.
    virtual void bindRun(core::Query& q) const = 0;

    TDateTime fecha_ = 0;
    QString empresa_;

  private:
    void bind(core::Query& q) const {
        q.bindAll(params_);
        bindRun(q);
    }

    QString (*selection_)(const generator::Scope& scope);
    QString sql_;
    core::Params params_;
};

}  // namespace circular1835
