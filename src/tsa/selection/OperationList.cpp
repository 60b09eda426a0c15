// unity-build: separate (its file-local names repeat those of a file beside it)
#include "tsa/selection/OperationList.h"

#include <QSet>

#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/TransactionGuard.h"
#include "session/DM_Comun.h"
#include "session/common/GeneralRoutines.h"
#include "session/dmBaseDatos.h"
#include "tsa/selection/SelectionConditions.h"

namespace tsa {

namespace {

using core::FieldType;

core::Database& db() {
    return dmBaseDatos().Conexion_BaseDatos;
}

bool isS(const core::MemTable& t, int row, const char* field) {
    return t.at(row, QLatin1String(field)).asString() == QLatin1String("S");
}

void setText(core::MemTable& t, int row, const char* field, bool on) {
    t.setRecNo(row + 1);
    t.edit();
    t.setValue(QLatin1String(field), on ? QStringLiteral("S") : QStringLiteral("N"));
    t.post();
}

}  // namespace

OperationList::OperationList(OperationListKind kind) : kind_(kind) {
    const FieldType S = FieldType::String, F = FieldType::Float;
    const std::initializer_list<FieldDef> importes{{"Item_Omd", F},         {"Nemotecnico", S, 30},
                                                   {"Tasa_Compra", F},      {"Valor_Pte_Mc_Cpa", F},
                                                   {"Tasa_Mercado_Mdo", F}, {"Valor_Pte_Mc_Mdo", F}};
    if (kind == OperationListKind::Incluye) {
        table_.setName(QStringLiteral("T_Paradox_inc"));
        addFields(table_, {{"Folio_Interno", S, 15}, {"Checked", S, 1}, {"Detalle", S, 1}});
        addFields(table_, importes);
        addFields(table_, {{"Empresa", S, 10}, {"Transaccion", S, 10}, {"Instrumento", S, 10}});
    } else {
        table_.setName(QStringLiteral("T_Paradox_exc"));
        addFields(table_,
                  {{"Checked", S, 1}, {"Empresa", S, 10}, {"Transaccion", S, 10}, {"Folio_Interno", S, 15}});
        addFields(table_, importes);
    }
}

bool OperationList::select(const AssetSelectionScope& scope, core::Ui& ui) {
    clear();
    const bool incluye = kind_ == OperationListKind::Incluye;
    AssetSelectionScope s = scope;
    if (!incluye)
        s.consolida = false;  // the exclusions are kept per portfolio
    core::Params params;
    const auto condicion = scopeCondition(s, params, ui);
    if (!condicion)
        return false;
    const QString filtros = filterCondition(s, false, params);
    const QString tabla =
        incluye ? QStringLiteral("YQ_SUP_TSA_INCLUYE") : QStringLiteral("YQ_SUP_TSA_EXCLUYE");
    const QString claves = QStringLiteral(
        " b.Empresa = a.Empresa AND b.Transaccion = a.Transaccion AND b.Folio_Interno = a.Folio_Interno"
        " AND b.Item_Omd = a.Item_Omd AND b.Fecha_Cierre = a.Fecha_Cierre AND b.Proceso = :Proceso");
    const QString comunes = QStringLiteral(" WHERE a.Fecha_Cierre = :Fecha_cierre") +
                            (incluye ? QStringLiteral(" AND a.Comprometido <> 'I'")
                                     : QStringLiteral(" AND a.Comprometido = 'T'")) +
                            QStringLiteral(
                                " AND a.Transaccion NOT IN (SELECT Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC"
                                " WHERE Implicancia = 'PACTO')") +
                            *condicion + filtros;
    const QString grupo = QStringLiteral(
        " GROUP BY a.Empresa, a.Transaccion, a.Folio_Interno, a.Item_Omd, a.Nemotecnico, a.Tasa_Compra,"
        " a.Tasa_Mercado_Mdo, a.Instrumento");
    const auto columnas = [&](bool marcada) {
        return (marcada ? QStringLiteral("SELECT 'S' AS Checked, ")
                        : QStringLiteral("SELECT 'N' AS Checked, ")) +
               (incluye ? (marcada ? QStringLiteral("b.Incluye_en_Detalle AS Incluye_en_Detalle, ")
                                   : QStringLiteral("'N' AS Incluye_en_Detalle, "))
                        : QString()) +
               QStringLiteral(
                   "a.Empresa AS Empresa, a.Transaccion AS Transaccion, a.Folio_Interno AS Folio_Interno,"
                   " a.Item_Omd AS Item_Omd, a.Nemotecnico AS Nemotecnico, a.Tasa_Compra AS Tasa_Compra, ") +
               (incluye ? QStringLiteral("SUM(a.Valor_Pte_Mc_Cpa)") : QStringLiteral("a.Valor_Pte_Mc_Cpa")) +
               QStringLiteral(" AS Valor_Pte_Mc_Cpa, a.Tasa_Mercado_Mdo AS Tasa_Mercado_Mdo, ") +
               (incluye ? QStringLiteral("SUM(a.Valor_Pte_Mc_Mdo)") : QStringLiteral("a.Valor_Pte_Mc_Mdo")) +
               QStringLiteral(" AS Valor_Pte_Mc_Mdo, a.Instrumento AS Instrumento FROM YQ_RES_MERCADO a");
    };
    // Candidates: neither included nor excluded for the process at the date.
    const QString candidatos = columnas(false) + comunes +
                               QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM YQ_SUP_TSA_INCLUYE b WHERE") +
                               claves +
                               QStringLiteral(") AND NOT EXISTS (SELECT 1 FROM YQ_SUP_TSA_EXCLUYE b WHERE") +
                               claves + QStringLiteral(")") + (incluye ? grupo : QString());
    const QString marcadas =
        columnas(true) + QStringLiteral(" JOIN ") + tabla + QStringLiteral(" b ON") + claves + comunes +
        (incluye ? QStringLiteral(" GROUP BY b.Incluye_en_Detalle,") + grupo.mid(10) : QString());
    // The result columns by name: every engine accepts them after a UNION.
    const QString sql = (s.soloMarcados ? marcadas : candidatos + QStringLiteral(" UNION ") + marcadas) +
                        QStringLiteral(" ORDER BY Folio_Interno, Item_Omd");
    core::Query q = db().query();
    q.prepare(sql);
    q.bindAll(params);
    q.bindDate(QStringLiteral(":Fecha_cierre"), s.fechaCierre);
    q.bind(QStringLiteral(":Proceso"), s.proceso);
    q.exec();
    appendQueryRows(q, table_, {{QStringLiteral("incluye_en_detalle"), QStringLiteral("Detalle")}});
    table_.first();
    recompute();
    if (table_.rowCount() == 0) {
        ui.information(QStringLiteral("Seleccion"),
                       QStringLiteral("No se Encontraron Datos, seleccione nuevamente "));
        return false;
    }
    return true;
}

void OperationList::recompute() {
    totalCompra_ = totalMercado_ = 0;
    for (int r : table_.rows()) {
        if (!isS(table_, r, "Checked"))
            continue;
        totalCompra_ += table_.at(r, QStringLiteral("Valor_Pte_Mc_Cpa")).asFloat();
        totalMercado_ += table_.at(r, QStringLiteral("Valor_Pte_Mc_Mdo")).asFloat();
    }
}

void OperationList::setChecked(int row, bool checked) {
    if (isS(table_, row, "Checked") == checked)
        return;
    setText(table_, row, "Checked", checked);
    const double sign = checked ? 1 : -1;
    totalCompra_ += sign * table_.at(row, QStringLiteral("Valor_Pte_Mc_Cpa")).asFloat();
    totalMercado_ += sign * table_.at(row, QStringLiteral("Valor_Pte_Mc_Mdo")).asFloat();
    if (!checked && kind_ == OperationListKind::Incluye)
        setText(table_, row, "Detalle", false);
}

void OperationList::setDetail(int row, bool detail) {
    if (kind_ != OperationListKind::Incluye || (detail && !isS(table_, row, "Checked")))
        return;
    setText(table_, row, "Detalle", detail);
}

void OperationList::markAll(bool checked) {
    for (int r = 0; r < table_.rowCount(); ++r) {
        setText(table_, r, "Checked", checked);
        if (!checked && kind_ == OperationListKind::Incluye)
            setText(table_, r, "Detalle", false);
    }
    recompute();
}

void OperationList::detailAll(bool detail) {
    if (kind_ != OperationListKind::Incluye)
        return;
    for (int r = 0; r < table_.rowCount(); ++r)
        if (!detail || isS(table_, r, "Checked"))
            setText(table_, r, "Detalle", detail);
}

void OperationList::clear() {
    table_.clear();
    totalCompra_ = totalMercado_ = 0;
}

bool OperationList::save(const AssetSelectionScope& s, core::Ui& ui, const QString& caption,
                         const std::function<void(int, int)>& progress) {
    struct Entrada {
        QString empresa, transaccion, folio, instrumento;
        double item = 0;
        bool checked = false, detalle = false;
    };
    QList<Entrada> entradas;
    for (int r : table_.rows()) {
        const auto f = [&](const char* n) { return table_.at(r, QLatin1String(n)).asString(); };
        entradas.append({f("Empresa"), f("Transaccion"), f("Folio_Interno"),
                         kind_ == OperationListKind::Incluye ? f("Instrumento") : QString(),
                         table_.at(r, QStringLiteral("Item_Omd")).asFloat(), isS(table_, r, "Checked"),
                         kind_ == OperationListKind::Incluye && isS(table_, r, "Detalle")});
    }
    core::TransactionGuard guard(db());
    if (kind_ == OperationListKind::Excluye) {
        core::Query del = db().query();
        del.prepare(
            QStringLiteral("DELETE FROM YQ_SUP_TSA_EXCLUYE WHERE Folio_Interno = :fo AND Item_Omd = :i"
                           " AND Transaccion = :t AND Empresa = :e AND Fecha_Cierre = :f AND Proceso = :p"));
        core::Query ins = db().query();
        ins.prepare(QStringLiteral(
            "INSERT INTO YQ_SUP_TSA_EXCLUYE (Fecha_Cierre, Empresa, Transaccion, Folio_Interno,"
            " Item_Omd, Proceso) VALUES (:f, :e, :t, :fo, :i, :p)"));
        int hecho = 0;
        for (const Entrada& e : entradas) {
            for (core::Query* q : {&del, &ins}) {
                if (q == &ins && !e.checked)
                    continue;
                q->bindDate(QStringLiteral(":f"), s.fechaCierre);
                q->bind(QStringLiteral(":e"), e.empresa);
                q->bind(QStringLiteral(":t"), e.transaccion);
                q->bind(QStringLiteral(":fo"), e.folio);
                q->bind(QStringLiteral(":i"), e.item);
                q->bind(QStringLiteral(":p"), s.proceso);
                q->exec();
            }
            if (progress)
                progress(++hecho, int(entradas.size()));
        }
        guard.commit();
        return true;
    }

    // A checked CFM fund takes every CFM of the list with it, in the detail.
    if (std::any_of(entradas.begin(), entradas.end(),
                    [](const Entrada& e) { return e.checked && e.instrumento == QLatin1String("CFM"); })) {
        ui.information(
            caption,
            QStringLiteral(
                "El sistema marcará automaticamente todas las CFM como seleccionadas para esta cartera"));
        for (Entrada& e : entradas)
            if (e.instrumento == QLatin1String("CFM"))
                e.checked = e.detalle = true;
    }
    QStringList carteras{s.cartera.trimmed()};
    if (s.consolida) {
        carteras = pidColumn("Cartera", s.pid);
        if (carteras.isEmpty()) {
            ui.information(caption, QStringLiteral("No se especificaron carteras en consolidación"));
            return false;
        }
    }
    deleteListedMarks(s, carteras, false);
    core::Query ins = db().query();
    ins.prepare(
        QStringLiteral("INSERT INTO YQ_SUP_TSA_INCLUYE (Fecha_Cierre, Empresa, Transaccion, Folio_Interno,"
                       " Item_Omd, Proceso, Incluye_en_Detalle) VALUES (:f, :e, :t, :fo, :i, :p, :d)"));
    QSet<QString> guardadas;  // an operation listed twice is stored once
    int hecho = 0;
    for (const Entrada& e : entradas) {
        if (progress)
            progress(++hecho, int(entradas.size()));
        const QString clave =
            e.empresa + QChar(0) + e.transaccion + QChar(0) + e.folio + QChar(0) + QString::number(e.item);
        if (!e.checked || guardadas.contains(clave))
            continue;
        guardadas.insert(clave);
        ins.bindDate(QStringLiteral(":f"), s.fechaCierre);
        ins.bind(QStringLiteral(":e"), e.empresa);
        ins.bind(QStringLiteral(":t"), e.transaccion);
        ins.bind(QStringLiteral(":fo"), e.folio);
        ins.bind(QStringLiteral(":i"), e.item);
        ins.bind(QStringLiteral(":p"), s.proceso);
        ins.bind(QStringLiteral(":d"), e.detalle ? QStringLiteral("S") : QStringLiteral("N"));
        ins.exec();
    }
    guard.commit();
    return true;
}

session::reg::LoadOutcome OperationList::marcaAutomatica(const QString& fileName,
                                                         const AssetSelectionScope& s,
                                                         const QString& caption) {
    session::reg::LoadRun load(caption, session::reg::LoadTransaction::AllOrNothing);
    load.separator = QLatin1Char(';');
    load.fieldCount = 2;
    const auto outcome =
        load.run(fileName, [&](const session::reg::LoadLine& line, core::Database& base) -> QString {
            if (line.number == 1) {
                core::Query del = base.query();
                del.prepare(
                    QStringLiteral("DELETE FROM YQ_SUP_TSA_INCLUYE WHERE Empresa = :e AND Fecha_Cierre = :f"
                                   " AND Proceso = :p"));
                del.bind(QStringLiteral(":e"), s.empresa);
                del.bindDate(QStringLiteral(":f"), s.fechaCierre);
                del.bind(QStringLiteral(":p"), s.proceso);
                del.exec();
            }
            double folio = 0, item = 0;
            try {
                folio = DM_Comun().Convierte_a_punto(line.fields.value(0).trimmed());
                item = DM_Comun().Convierte_a_punto(line.fields.value(1).trimmed());
            } catch (const NumberConversionError& e) {
                return e.message();
            }
            // The folio in its shortest form: 000123 is folio 123.
            const QString textoFolio = QString::number(folio, 'g', 15);
            core::Query q = base.query();
            q.prepare(QStringLiteral(
                "SELECT a.Transaccion FROM YQ_RES_MERCADO a WHERE a.Empresa = :e AND a.Folio_Interno = :fo"
                " AND a.Item_Omd = :i AND a.Fecha_Cierre = :f"));
            q.bind(QStringLiteral(":e"), s.empresa);
            q.bind(QStringLiteral(":fo"), textoFolio);
            q.bind(QStringLiteral(":i"), item);
            q.bindDate(QStringLiteral(":f"), s.fechaCierre);
            q.exec();
            if (!q.next())
                return {};  // no valuation row at the date: the line is skipped
            const QString transaccion = q.asString(0).trimmed();
            q.finish();
            core::Query existe = base.query();
            existe.prepare(QStringLiteral(
                "SELECT 1 FROM YQ_SUP_TSA_INCLUYE WHERE Fecha_Cierre = :f AND Empresa = :e"
                " AND Transaccion = :t AND Folio_Interno = :fo AND Item_Omd = :i AND Proceso = :p"));
            core::Query ins = base.query();
            ins.prepare(QStringLiteral(
                "INSERT INTO YQ_SUP_TSA_INCLUYE (Fecha_Cierre, Empresa, Transaccion, Folio_Interno,"
                " Item_Omd, Proceso, Incluye_en_Detalle) VALUES (:f, :e, :t, :fo, :i, :p, 'N')"));
            for (core::Query* x : {&existe, &ins}) {
                x->bindDate(QStringLiteral(":f"), s.fechaCierre);
                x->bind(QStringLiteral(":e"), s.empresa);
                x->bind(QStringLiteral(":t"), transaccion);
                x->bind(QStringLiteral(":fo"), textoFolio);
                x->bind(QStringLiteral(":i"), item);
                x->bind(QStringLiteral(":p"), s.proceso);
            }
            existe.exec();
            if (existe.next())
                return {};  // given twice: marked once
            existe.finish();
            ins.exec();
            return {};
        });
    if (outcome == session::reg::LoadOutcome::Loaded)
        core::ui().information(caption, QStringLiteral("Finalizo Marca Automatica "));
    return outcome;
}

}  // namespace tsa
