#include "circular1835/b1/B1VarSelection.h"

#include <QSet>

#include "core/AnsiTextFile.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/TransactionGuard.h"
#include "reports/export/RPreview.h"
#include "session/dmBaseDatos.h"

namespace circular1835 {

namespace {

const QString kConsolidado = QStringLiteral(" Informe Consolidado");

struct Condition {
    QString sql;
    core::Params params;
    QList<QPair<QString, double>> dates;
};

// The portfolio condition over YQ_RES_MERCADO r; false (after the message) when a consolidated
// choice is missing.
bool portfolioCondition(const VarSelectionFilters& f, Condition& c, core::Ui& ui) {
    if (!f.consolida) {
        c.sql += QStringLiteral(" AND r.Cartera = :cartera");
        c.params << qMakePair(QStringLiteral(":cartera"), QVariant(f.cartera));
        return true;
    }
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM YQ_SYS_PARAM_EMPRESA WHERE Pid = :pid"));
    q.bind(QStringLiteral(":pid"), f.pid);
    q.exec();
    if (!q.next() || q.asInt(0) == 0) {
        ui.information(kConsolidado, QStringLiteral("Faltan datos de Empresa, Cartera Para Informe Consolidado"));
        return false;
    }
    // Companies and portfolios are two separate conditions, not pairs.
    c.sql += QStringLiteral(
        " AND r.Empresa IN (SELECT Empresa FROM YQ_SYS_PARAM_EMPRESA WHERE Pid = :pid1)"
        " AND r.Cartera IN (SELECT Cartera FROM YQ_SYS_PARAM_EMPRESA WHERE Pid = :pid2)");
    c.params << qMakePair(QStringLiteral(":pid1"), QVariant(f.pid)) << qMakePair(QStringLiteral(":pid2"), QVariant(f.pid));
    return true;
}

void addFilters(const VarSelectionFilters& f, Condition& c) {
    f.appendLikes(c.sql, c.params, QStringLiteral("r"));
    const std::tuple<const std::optional<double>*, const char*, const char*> bounds[] = {
        {&f.plazoMenor, "Plazo_al_Vcto", "<"},   {&f.plazoMayor, "Plazo_al_Vcto", ">"},
        {&f.tasaEmisionMenor, "Tasa_Emision", "<"}, {&f.tasaEmisionMayor, "Tasa_Emision", ">"},
        {&f.tasaCompraMenor, "Tasa_Mercado", "<"},  {&f.tasaCompraMayor, "Tasa_Mercado", ">"}};
    int n = 0;
    for (const auto& [value, column, op] : bounds) {
        if (value->has_value()) {
            const QString name = QStringLiteral(":b%1").arg(n++);
            c.sql += QStringLiteral(" AND r.%1 %2 %3").arg(QLatin1String(column), QLatin1String(op), name);
            c.params << qMakePair(name, QVariant(**value));
        }
    }
}

void bindCondition(core::Query& q, const Condition& c) {
    q.bindAll(c.params);
    for (const auto& [name, date] : c.dates) {
        q.bindDate(name, date);
    }
}

bool readNumber(const QString& text, qint64& value) {
    bool ok = false;
    value = text.trimmed().toLongLong(&ok);
    return ok;
}

}  // namespace

const VarSelectionKind& b1VarKind() {
    static const VarSelectionKind kind{B1VarSelection::caption(), QStringLiteral("YQ_SUP_148_FOLIOS"),
                                       QString(), 3};
    return kind;
}

const QString& B1VarSelection::caption() {
    static const QString text = QStringLiteral("Seleccion VAR");
    return text;
}

bool B1VarSelection::seleccionar(const VarSelectionFilters& f, core::Ui& ui) {
    if (f.cartera.trimmed().isEmpty()) {
        ui.error(kind_->caption, QStringLiteral("Debe Ingresar Cartera "));
        return false;
    }
    if (f.fechaCierre == 0) {
        ui.error(kind_->caption, QStringLiteral("Debe Ingresar Fecha Cierre "));
        return false;
    }
    candidatos_.clear();
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    {
        core::Query q = db.query();
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Fecha_Cierre = :f").arg(kind_->foliosTable));
        q.bindDate(QStringLiteral(":f"), f.fechaCierre);
        q.exec();
        if (q.next() && q.asInt(0) > 0) {
            fechaReferencia_ = f.fechaCierre;
        } else {
            q.finish();
            core::Query latest = db.query();
            latest.prepare(QStringLiteral("SELECT MAX(Fecha_Cierre) FROM %1 WHERE Fecha_Cierre <= :f")
                               .arg(kind_->foliosTable));
            latest.bindDate(QStringLiteral(":f"), f.fechaCierre);
            latest.exec();
            fechaReferencia_ = latest.next() ? latest.asDate(0) : 0;
            ui.error(kind_->caption,
                     QStringLiteral(
                         "No existe Seleccion de Activos a esta Fecha, se obtendrá la última existente"));
        }
    }

    Condition c;
    c.sql = QStringLiteral(
                "SELECT CASE WHEN EXISTS (SELECT 1 FROM %1 e WHERE e.Empresa = r.Empresa"
                " AND e.Transaccion = r.Transaccion AND e.Folio_Interno = r.Folio_Interno AND e.Item_Omd = "
                "r.Item_Omd"
                " AND e.Fecha_Cierre = :referencia) THEN 'S' ELSE 'N' END AS Checked, r.Folio_Interno, "
                "r.Item_Omd,"
                " r.Nemotecnico, r.Tasa_Compra, r.Valor_Pte_Mc_Cpa, r.Tasa_Mercado_Mdo, r.Valor_Pte_Mc_Mdo, "
                "r.Empresa,"
                " r.Transaccion FROM YQ_RES_MERCADO r WHERE r.Fecha_Cierre = :cierre")
                .arg(kind_->foliosTable) +
            kind_->candidates;
    c.dates << qMakePair(QStringLiteral(":referencia"), double(fechaReferencia_))
            << qMakePair(QStringLiteral(":cierre"), double(f.fechaCierre));
    if (!portfolioCondition(f, c, ui)) {
        return false;
    }
    addFilters(f, c);
    core::Query q = db.query();
    q.prepare(c.sql + QStringLiteral(" ORDER BY r.Folio_Interno, r.Item_Omd"));
    bindCondition(q, c);
    q.exec();
    while (q.next()) {
        VarCandidate v;
        v.checked = q.asString(0) == QLatin1String("S");
        v.folioInterno = q.asString(1).trimmed();
        v.itemOmd = q.asDouble(2);
        v.nemotecnico = q.asString(3).trimmed();
        v.tasaCompra = q.asDouble(4);
        v.valorPteMcCpa = q.asDouble(5);
        v.tasaMercadoMdo = q.asDouble(6);
        v.valorPteMcMdo = q.asDouble(7);
        v.empresa = q.asString(8).trimmed();
        v.transaccion = q.asString(9).trimmed();
        candidatos_.push_back(v);
    }
    if (candidatos_.empty()) {
        ui.information(QStringLiteral("Seleccion"), QStringLiteral("No se Encontraron Datos, seleccione nuevamente "));
        return false;
    }
    return true;
}

VarTotals B1VarSelection::totales() const {
    VarTotals t;
    for (const VarCandidate& v : candidatos_) {
        if (v.checked) {
            t.valorPteCompra += v.valorPteMcCpa;
            t.valorPteMercado += v.valorPteMcMdo;
        }
    }
    return t;
}

void B1VarSelection::marcarTodo(bool checked) {
    for (VarCandidate& v : candidatos_) {
        v.checked = checked;
    }
}

void B1VarSelection::guardarMarcas(TDateTime fechaCierre) {
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    core::TransactionGuard guard(db);
    core::Query del = db.query();
    del.prepare(QStringLiteral("DELETE FROM %1 WHERE Empresa = :e AND Transaccion = :t AND Folio_Interno = :f"
                               " AND Item_Omd = :i AND Fecha_Cierre = :c")
                    .arg(kind_->foliosTable));
    core::Query ins = db.query();
    ins.prepare(QStringLiteral("INSERT INTO %1 VALUES (:e, :t, :f, :i, :c)").arg(kind_->foliosTable));
    for (core::Query* q : {&del, &ins}) {
        for (const VarCandidate& v : candidatos_) {
            if (q == &ins && !v.checked) {
                continue;
            }
            q->bind(QStringLiteral(":e"), v.empresa);
            q->bind(QStringLiteral(":t"), v.transaccion);
            q->bind(QStringLiteral(":f"), v.folioInterno);
            q->bind(QStringLiteral(":i"), v.itemOmd);
            q->bindDate(QStringLiteral(":c"), fechaCierre);
            q->exec();
        }
    }
    guard.commit();
    candidatos_.clear();
}

bool B1VarSelection::marcaAutomatica(const QString& path, const QString& empresa, TDateTime fechaCierre,
                                     std::vector<VarMarkingError>& errors, core::Ui& ui,
                                     const VarSelectionKind& kind) {
    errors.clear();
    if (fechaCierre == 0) {
        ui.error(kind.caption, QStringLiteral("Debe Ingresar Fecha Cierre "));
        return false;
    }
    QStringList lines;
    QString readError;
    if (!core::readAnsiLines(path, lines, &readError)) {
        ui.error(kind.caption, readError);
        return false;
    }
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    // The whole file is read and checked before any mark changes: a wrong file leaves the day's
    // marks as they were.
    struct Marca {
        QString transaccion;
        QString folio;
        qint64 item = 0;
    };
    std::vector<Marca> marcas;
    QSet<QString> vistas;
    core::Query find = db.query();
    find.prepare(QStringLiteral(
        "SELECT Transaccion FROM YQ_RES_MERCADO WHERE Empresa = :e AND Folio_Interno = :f AND Item_Omd = :i"
        " AND Fecha_Cierre = :c"));
    for (int n = 0; n < lines.size(); ++n) {
        const QString& line = lines[n];
        qint64 folio = 0, item = 0;
        if (!readNumber(line.mid(0, 6), folio) || !readNumber(line.mid(6, kind.itemWidth), item)) {
            errors.push_back({n + 1, line,
                              QStringLiteral("Folio (columnas 1 a 6) o ítem (columnas 7 a %1) no numérico")
                                  .arg(6 + kind.itemWidth)});
            continue;
        }
        // The folio is stored as the text of its number: leading zeros dropped.
        const QString folioText = QString::number(folio);
        find.bind(QStringLiteral(":e"), empresa);
        find.bind(QStringLiteral(":f"), folioText);
        find.bind(QStringLiteral(":i"), item);
        find.bindDate(QStringLiteral(":c"), fechaCierre);
        find.exec();
        if (!find.next()) {
            errors.push_back({n + 1, line, QStringLiteral("Sin valorización del folio %1 ítem %2 a la fecha").arg(folioText).arg(item)});
            continue;
        }
        const QString transaccion = find.asString(0);
        find.finish();
        // A holding listed twice is marked once.
        const QString clave = transaccion + QLatin1Char('|') + folioText + QLatin1Char('|') + QString::number(item);
        if (!vistas.contains(clave)) {
            vistas.insert(clave);
            marcas.push_back({transaccion, folioText, item});
        }
    }
    if (marcas.empty()) {
        ui.error(
            kind.caption,
            QStringLiteral(
                "El archivo no indica ningún folio valorizado a la fecha: no se modificaron las marcas"));
        return false;
    }

    // Then the day's marks are replaced in one transaction: a database error keeps the old ones.
    core::TransactionGuard guard(db);
    {
        core::Query del = db.query();
        del.prepare(
            QStringLiteral("DELETE FROM %1 WHERE Empresa = :e AND Fecha_Cierre = :c").arg(kind.foliosTable));
        del.bind(QStringLiteral(":e"), empresa);
        del.bindDate(QStringLiteral(":c"), fechaCierre);
        del.exec();
    }
    core::Query ins = db.query();
    ins.prepare(QStringLiteral("INSERT INTO %1 VALUES (:e, :t, :f, :i, :c)").arg(kind.foliosTable));
    for (const Marca& m : marcas) {
        ins.bind(QStringLiteral(":e"), empresa);
        ins.bind(QStringLiteral(":t"), m.transaccion);
        ins.bind(QStringLiteral(":f"), m.folio);
        ins.bind(QStringLiteral(":i"), m.item);
        ins.bindDate(QStringLiteral(":c"), fechaCierre);
        ins.exec();
    }
    guard.commit();
    ui.error(kind.caption, QStringLiteral("Finalizo Marca Automatica "));
    return true;
}

bool B1VarSelection::exportaExcel(const VarSelectionFilters& f, core::Ui& ui) {
    Condition c;
    c.sql = QStringLiteral(
        "SELECT r.Empresa, r.Transaccion, r.Folio_Interno, r.Item_Omd, r.Nemotecnico, r.Tasa_Compra,"
        " r.Valor_Pte_Mc_Cpa, r.Tasa_Mercado_Mdo, r.Valor_Pte_Mc_Mdo FROM YQ_RES_MERCADO r"
        " JOIN YQ_SUP_148_FOLIOS e ON e.Empresa = r.Empresa AND e.Transaccion = r.Transaccion"
        " AND e.Folio_Interno = r.Folio_Interno AND e.Item_Omd = r.Item_Omd AND e.Fecha_Cierre = r.Fecha_Cierre"
        " WHERE r.Fecha_Cierre = :cierre");
    if (!portfolioCondition(f, c, ui)) {
        return false;
    }
    core::Params params = c.params;
    params << qMakePair(QStringLiteral(":cierre"), QVariant(core::ToQDate(f.fechaCierre)));
    reports::ExportQuery query = reports::OpenExportQuery(c.sql + QStringLiteral(" ORDER BY r.Folio_Interno"), params);
    RPreview().Genera_Excel_Qry(query, caption());
    return true;
}

}  // namespace circular1835
