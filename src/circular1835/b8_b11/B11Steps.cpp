#include "circular1835/b8_b11/B11Steps.h"

#include <array>
#include <memory>
#include <vector>

#include "caches/DM_FuncionesMemory.h"
#include "circular1835/CountedSelection.h"
#include "circular1835/WorkRowReadBody.h"
#include "circular1835/b8_b11/B11Layout.h"
#include "circular1835/b8_b11/B11WorkRow.h"
#include "circular1835/b8_b11/B8Selection.h"
#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/InList.h"
#include "core/db/Query.h"
#include "core/db/WorkTable.h"
#include "session/dmBaseDatos.h"
#include "session/startup/RunId.h"

namespace circular1835 {

namespace {

core::Database& db() {
    return dmBaseDatos().Conexion_BaseDatos;
}

int periodOf(TDateTime fecha) {
    int y = 0, m = 0, d = 0;
    core::DecodeDate(fecha, y, m, d);
    return y * 100 + m;
}

generator::Scope b11Scope(bool consolida, const QString& empresaUsuario, const QString& cartera,
                          const QString& prefix) {
    if (!consolida)
        return generator::scopeOf(false, empresaUsuario, cartera, {}, {}, prefix, QString());
    const B11Lists lists = b11Lists(session::RunId(), empresaUsuario, cartera);
    return generator::scopeOf(true, empresaUsuario, cartera, lists.empresas, lists.carteras, prefix,
                              QString());
}

class B11ReadBody : public WorkRowReadBody<B11WorkRow> {
  public:
    // The step replaces its rows without a question: the question's scope holds none.
    generator::Scope scope(const ReadRun& run, const QString& prefix, bool deleting) override {
        if (!deleting)
            return {QStringLiteral(" AND 1 = 0"), {}};
        return b11Scope(run.form.consolida, run.empresaUsuario, run.form.cartera.trimmed(), prefix);
    }
    void setUp(const ReadRun& run) override {
        empresa_ = run.empresaUsuario;
        cartera_ = run.form.cartera.trimmed();
        fecha_ = run.form.fechaProceso;
        // The company's own matching, also in a consolidated run: its portfolios are the run's.
        const core::InList carteras = core::makeInList(
            QStringLiteral("car_"), run.form.consolida ? run.carteras : QStringList{cartera_});
        sql_ = QStringLiteral(
                   "SELECT 'C' AS ORIGEN, d.Cartera, d.Codigo_Tramo, d.Instrumento_Equiv, d.Activos"
                   " FROM YQ_FIN_IND_CALCE_DET d WHERE d.Empresa = :empresa AND d.Fecha_Cierre = :fecha"
                   " AND d.Codigo_Tramifica = 'TRAMOSSVS' AND d.Moneda = 'UF' AND d.Cartera IN ") +
               carteras.sql;
        params_ = carteras.params;
        params_.append({QStringLiteral(":empresa"), empresa_});
        params_.append({QStringLiteral(":fecha"), core::ToQDate(fecha_)});
        if (DM_FuncionesMemory().transaccion_implica_Mem(empresa_, QStringLiteral("CARGAEXT"))) {
            // One work row per tranche of each external row, added to the matching's rows.
            for (int n = 1; n <= kB11Tramos; ++n) {
                sql_ += QStringLiteral(
                            " UNION ALL SELECT 'E', '', 'TRAMO%1', e.TIPO_INSTRUMENTO, e.TRAMO_%2 FROM "
                            "YQ_EXTERNA_B11 e"
                            " WHERE e.PERIODO = :periodo")
                            .arg(n, 2, 10, QLatin1Char('0'))
                            .arg(n);
            }
            params_.append({QStringLiteral(":periodo"), periodOf(fecha_)});
        }
    }
    int count(const ReadRun&) override { return filas_.open(sql_, params_); }
    void open(const ReadRun&, core::Query& q) override { filas_.handTo(q); }
    bool nextRow(const ReadRun&, core::Query& q) override { return filas_.nextIn(q); }
    void tearDown(const ReadRun&) override { filas_.close(); }
    bool derive(const core::Query& r, ErrorList& errores) override {
        row_.reset();
        const QString codigo = r.asString(2).trimmed();
        errores.setHolding(QString(), QString(), r.asString(3), QString());
        const int tramo = b11Tramo(codigo);
        if (tramo == 0) {
            errores.Inserta_Errores(QStringLiteral("Tramo"),
                                    QStringLiteral("Código de tramo fuera de los tramos 1 a 10: ") + codigo);
            return false;
        }
        row_.EMPRESA = empresa_;
        row_.CARTERA = r.asString(0) == QLatin1String("E") ? cartera_ : r.asString(1);
        row_.FECHA_PROCESO = fecha_;
        row_.INSTRUMENTO = r.asString(3);
        row_.VALOR_VENCIMIENTO = r.asDouble(4);
        row_.MONEDA = QStringLiteral("UF");
        row_.TRAMO = tramo;
        return true;
    }

  private:
    QString empresa_, cartera_;
    TDateTime fecha_ = 0;
    QString sql_;
    core::Params params_;
    CountedSelection filas_;
};

class B11WriteBody : public generator::WriteBody {
  public:
    bool prepare(const generator::WriteRun& run, core::Ui& ui) override {
        const generator::Scope scope =
            b11Scope(run.form.consolida, run.empresaUsuario, run.form.cartera.trimmed(), QString());
        core::Query q = db().query();
        q.prepare(QStringLiteral("SELECT INSTRUMENTO, TRAMO, ") + b8Sum(QStringLiteral("VALOR_VENCIMIENTO")) +
                  QStringLiteral(" FROM YQ_SUP_1835_B11 WHERE FECHA_PROCESO = :fecha") + scope.sql +
                  QStringLiteral(" GROUP BY INSTRUMENTO, TRAMO ORDER BY INSTRUMENTO, TRAMO"));
        q.bindAll(scope.params);
        q.bind(QStringLiteral(":fecha"), core::ToQDate(run.form.fechaProceso));
        q.exec();
        while (q.next()) {
            const QString instrumento = q.asString(0).trimmed();
            const double tramo = q.asDouble(1);
            if (tramo < 1 || tramo > kB11Tramos || tramo != static_cast<int>(tramo)) {
                ui.error(kCaptionGeneracionB11, QStringLiteral("Instrumento ") + instrumento +
                                                    QStringLiteral(": el tramo ") + QString::number(tramo) +
                                                    QStringLiteral(" no es un tramo de 1 a 10"));
                return false;
            }
            if (entries_.empty() || entries_.back().instrumento != instrumento)
                entries_.push_back({instrumento, {}});
            entries_.back().tramos[static_cast<size_t>(tramo) - 1] += q.asDouble(2);
        }
        return true;
    }
    int count(const generator::WriteRun&) override { return static_cast<int>(entries_.size()); }
    void open(const generator::WriteRun&) override { next_ = 0; }
    bool next() override { return next_++ < entries_.size(); }
    bool write(const std::function<void(const QString&)>& line, QString& error) override {
        const Entry& e = entries_[next_ - 1];
        core::RecordValues values{{QStringLiteral("INSTRUMENTO"), e.instrumento}};
        for (int n = 1; n <= kB11Tramos; ++n)
            values.insert(QStringLiteral("TRAMO_%1").arg(n), e.tramos[static_cast<size_t>(n) - 1]);
        QString record;
        if (!core::renderRecord(b11DetailLayout(), values, record, &error)) {
            error = QStringLiteral("Instrumento ") + e.instrumento + QStringLiteral(": ") + error;
            return false;
        }
        line(record);
        return true;
    }

  private:
    struct Entry {
        QString instrumento;
        std::array<double, kB11Tramos> tramos{};
    };
    std::vector<Entry> entries_;  // in instrument order, as the sums come
    size_t next_ = 0;
};

}  // namespace

B11Lists b11Lists(qint64 pid, const QString& empresaUsuario, const QString& cartera) {
    B11Lists lists;
    core::Query q = db().query();
    q.prepare(
        QStringLiteral("SELECT DISTINCT Valor FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = :proceso AND "
                       "Parametro = 'EMPRESA'"));
    q.bind(QStringLiteral(":proceso"), QString::number(pid));
    q.exec();
    while (q.next())
        lists.empresas << q.asString(0).trimmed();
    q.finish();
    if (lists.empresas.isEmpty())
        lists.empresas << empresaUsuario;
    const core::InList empresas = core::makeInList(QStringLiteral("emp_"), lists.empresas);
    core::Query c = db().query();
    c.prepare(
        QStringLiteral("SELECT DISTINCT Cartera FROM YQ_SYS_PARAM_EMPRESA WHERE Pid = :pid AND Empresa IN ") +
        empresas.sql);
    c.bind(QStringLiteral(":pid"), pid);
    c.bindAll(empresas.params);
    c.exec();
    while (c.next())
        lists.carteras << c.asString(0).trimmed();
    lists.carteras << cartera.trimmed();
    return lists;
}

generator::ReadOutcome ejecutaLecturaB11(const generator::Inputs& form, generator::ErrorList& errores,
                                         const generator::ReadOptions& opciones) {
    static const generator::ReadFile file = [] {
        generator::ReadFile f;
        f.archivo = QStringLiteral("B11");
        f.caption = kCaptionGeneracionB11;
        f.workTable = QStringLiteral("YQ_SUP_1835_B11");
        f.missingPortfolio = QStringLiteral(" Debe Seleccionar una Cartera");
        f.finished = QStringLiteral("Proceso terminado");
        f.folderProcess = QStringLiteral("SVS-1835");
        f.consolidatesCompanies = true;
        return f;
    }();
    B11ReadBody body;
    return generator::runReadStep(file, form, errores, body, opciones);
}

generator::WriteOutcome generaArchivoB11(const generator::Inputs& form, bool bCierre, core::Ui& ui,
                                         core::Progress& progress) {
    generator::WriteFile file;
    file.caption = kCaptionGeneracionB11;
    file.letter = QLatin1Char('E');
    file.header = &b11HeaderLayout();
    file.trailer = &b11TrailerLayout();
    file.missingPortfolio = QStringLiteral(" Debe Seleccionar una Cartera");
    file.missingFolder = QStringLiteral("Seleccione Directorio Destino");
    file.missingIdentity = QStringLiteral("No Existe Información para Código de Identidad");
    B11WriteBody body;
    return generator::runWriteStep(file, form, bCierre, body, ui, progress);
}

}  // namespace circular1835
