#include "circular1512/lists/HoldingLists.h"

#include "core/Progress.h"
#include "core/db/TransactionGuard.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"

namespace circular1512 {

namespace {

core::Database& db() {
    return dmBaseDatos().Conexion_BaseDatos;
}

// The same keys in the list table b as the position a.
const char* kSameKeys =
    " b.Folio_Interno = a.Folio_Interno AND b.Item_Omd = a.Item_Omd AND b.Transaccion = a.Transaccion"
    " AND b.Empresa = a.Empresa";

}  // namespace

QString HoldingList::tableName() const {
    return kind_ == HoldingListKind::Exclusion ? QStringLiteral("YQ_SUP_EXCLOMD_CALCE")
                                               : QStringLiteral("YQ_SUP_PVCTO_INCLUYE");
}

void HoldingList::defineWorkingTable(core::MemTable& table) {
    using core::FieldType;
    table.addField(QStringLiteral("Checked"), FieldType::String, 1);
    table.addField(QStringLiteral("Empresa"), FieldType::String, 10);
    table.addField(QStringLiteral("Transaccion"), FieldType::String, 10);
    table.addField(QStringLiteral("Folio_Interno"), FieldType::String, 15);
    table.addField(QStringLiteral("Item_Omd"), FieldType::Float);
    table.addField(QStringLiteral("Nemotecnico"), FieldType::String, 30);
    table.addField(QStringLiteral("Tasa_Compra"), FieldType::Float);
    table.addField(QStringLiteral("Valor_Pte_Mc_Cpa"), FieldType::Float);
    table.addField(QStringLiteral("Tasa_Mercado_Mdo"), FieldType::Float);
    table.addField(QStringLiteral("Valor_Pte_Mc_Mdo"), FieldType::Float);
}

void HoldingList::select(const HoldingListSelection& s, core::MemTable& table) const {
    table.clear();
    // Named, so that the order below is not ambiguous where the list table joins in.
    const QString columns = QStringLiteral(
        " a.Empresa AS Empresa, a.Transaccion AS Transaccion, a.Folio_Interno AS Folio_Interno,"
        " a.Item_Omd AS Item_Omd, a.Nemotecnico AS Nemotecnico, a.Tasa_Compra AS Tasa_Compra,"
        " a.Valor_Pte_Mc_Cpa AS Valor_Pte_Mc_Cpa, a.Tasa_Mercado_Mdo AS Tasa_Mercado_Mdo,"
        " a.Valor_Pte_Mc_Mdo AS Valor_Pte_Mc_Mdo");
    const QString transacciones =
        kind_ == HoldingListKind::Exclusion
            ? QStringLiteral(" AND a.transaccion IN (SELECT Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC"
                             " WHERE implicancia IN ('COMPRA', 'DERIVADO'))")
            : QStringLiteral(" AND a.transaccion NOT IN (SELECT Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC"
                             " WHERE implicancia = 'PACTO')");
    QString common = QStringLiteral(" a.Fecha_Cierre = :Fecha_cierre AND a.comprometido = 'T'") + transacciones +
                     QStringLiteral(" AND a.Empresa = :Empresa AND a.Cartera = :Cartera");
    // The filters, in the order of the window's fields.
    if (s.emisor.on) {
        common += QStringLiteral(" AND a.Emisor LIKE :Emisor");
    }
    if (s.instrumento.on) {
        common += QStringLiteral(" AND a.Instrumento LIKE :Instrumento");
    }
    if (s.serie.on) {
        common += QStringLiteral(" AND a.Serie LIKE :Serie");
    }
    if (s.nemotecnico.on) {
        common += QStringLiteral(" AND a.Nemotecnico LIKE :Nemotecnico");
    }
    if (s.moneda.on) {
        common += QStringLiteral(" AND a.Moneda_Instrum LIKE :Moneda");
    }
    const bool byFolio = kind_ == HoldingListKind::Inclusion && s.folio != 0;
    if (byFolio) {
        common += QStringLiteral(" AND a.Folio_Interno = :Folio_Interno");
    }
    const bool mesAnterior = kind_ == HoldingListKind::Exclusion && s.cargaMesAnterior;
    const QString list = tableName();

    QStringList parts;
    if (!s.soloMarcados) {
        QString notListed = QStringLiteral("SELECT 'N' AS Checked,") + columns +
                            QStringLiteral(" FROM YQ_RES_MERCADO a WHERE") + common +
                            QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM ") + list +
                            QStringLiteral(" b WHERE b.Fecha_Cierre = a.Fecha_Cierre AND") +
                            QLatin1String(kSameKeys) + QLatin1Char(')');
        if (mesAnterior) {
            notListed += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM ") + list +
                         QStringLiteral(" b WHERE b.Fecha_Cierre = :Fecha_Cierre_Mes_Ant AND") +
                         QLatin1String(kSameKeys) + QLatin1Char(')');
        }
        parts << notListed;
    }
    if (mesAnterior) {
        parts << QStringLiteral("SELECT 'S' AS Checked,") + columns + QStringLiteral(" FROM YQ_RES_MERCADO a, ") +
                     list + QStringLiteral(" b WHERE") + common +
                     QStringLiteral(" AND b.Fecha_Cierre = :Fecha_Cierre_Mes_Ant AND") + QLatin1String(kSameKeys);
    }
    parts << QStringLiteral("SELECT 'S' AS Checked,") + columns + QStringLiteral(" FROM YQ_RES_MERCADO a, ") + list +
                 QStringLiteral(" b WHERE") + common + QStringLiteral(" AND b.Fecha_Cierre = a.Fecha_Cierre AND") +
                 QLatin1String(kSameKeys);
    // The result columns by name: every engine accepts them after a UNION.
    const QString order = QStringLiteral("  ORDER BY Folio_Interno, Item_Omd ");

    core::Query q = db().query();
    q.prepare(parts.join(QStringLiteral(" UNION ")) + order);
    q.bindDate(QStringLiteral(":Fecha_cierre"), s.fechaCierre);
    q.bind(QStringLiteral(":Empresa"), s.empresa);
    q.bind(QStringLiteral(":Cartera"), s.cartera);
    const auto bindFilter = [&q](const char* name, const ListFilter& f) {
        if (f.on) {
            q.bind(QLatin1Char(':') + QLatin1String(name), f.text);
        }
    };
    bindFilter("Emisor", s.emisor);
    bindFilter("Instrumento", s.instrumento);
    bindFilter("Serie", s.serie);
    bindFilter("Nemotecnico", s.nemotecnico);
    bindFilter("Moneda", s.moneda);
    if (byFolio) {
        q.bind(QStringLiteral(":Folio_Interno"), QString::number(static_cast<qint64>(s.folio)));
    }
    if (mesAnterior) {
        q.bindDate(QStringLiteral(":Fecha_Cierre_Mes_Ant"), s.fechaMesAnterior);
    }
    q.exec();
    static const char* fields[] = {"Checked",     "Empresa",          "Transaccion",      "Folio_Interno",
                                   "Item_Omd",    "Nemotecnico",      "Tasa_Compra",      "Valor_Pte_Mc_Cpa",
                                   "Tasa_Mercado_Mdo", "Valor_Pte_Mc_Mdo"};
    while (q.next()) {
        table.append();
        for (int i = 0; i < 10; ++i) {
            const QString field = QLatin1String(fields[i]);
            if (table.fieldType(i) == core::FieldType::Float) {
                table.setValue(field, q.asDouble(i));
            } else {
                table.setValue(field, q.asString(i));
            }
        }
        table.post();
    }
    table.first();
}

bool HoldingList::hasPreselection(const QString& empresa, TDateTime fechaCierre, const QString& cartera) const {
    core::Query q = db().query();
    q.prepare(QStringLiteral(
        "SELECT a.Empresa FROM YQ_SUP_EXCLOMD_CALCE a, YQ_TRA_OMD_DET_RF b"
        " WHERE a.Empresa = :Empresa AND a.fecha_cierre = :Fecha_Cierre AND b.Folio_Interno = a.Folio_Interno"
        "   AND b.Item_Omd = a.Item_Omd AND b.Transaccion = a.Transaccion AND b.Empresa = a.Empresa"
        "   AND b.Cartera = :Cartera"));
    q.bind(QStringLiteral(":Empresa"), empresa);
    q.bindDate(QStringLiteral(":Fecha_Cierre"), fechaCierre);
    q.bind(QStringLiteral(":Cartera"), cartera);
    q.exec();
    return q.next();
}

TDateTime HoldingList::previousMonthEnd(TDateTime fechaCierre) {
    int year = 0, month = 0, dayOfMonth = 0;
    core::DecodeDate(fechaCierre, year, month, dayOfMonth);
    if (--month == 0) {
        month = 12;
        --year;
    }
    return core::EncodeDate(year, month, DM_Comun().ultimo_dia_mes(month, year));
}

void HoldingList::accept(const core::MemTable& table, TDateTime fechaCierre, core::Progress* progress) const {
    if (progress != nullptr) {
        progress->start(QString(), table.recordCount());
    }
    core::TransactionGuard guard(db());
    core::Query remove = db().query();
    remove.prepare(QStringLiteral("DELETE FROM ") + tableName() +
                   QStringLiteral(" WHERE Folio_Interno = :Folio_Interno "
                                  "   AND Item_Omd      = :Item_Omd "
                                  "   AND Transaccion   = :Transaccion "
                                  "   AND Fecha_Cierre  = :Fecha_cierre "
                                  "   AND Empresa       = :Empresa "));
    core::Query insert = db().query();
    insert.prepare(QStringLiteral(" INSERT INTO ") + tableName() +
                   QStringLiteral(" (Fecha_Cierre,Empresa,Transaccion,Folio_Interno,Item_Omd) "
                                  " Values (:Fecha_Cierre,:Empresa,:Transaccion,:Folio_Interno,:Item_Omd) "));
    int done = 0;
    for (int row : table.rows()) {
        const QString empresa = table.at(row, QStringLiteral("Empresa")).asString();
        const QString transaccion = table.at(row, QStringLiteral("Transaccion")).asString();
        const QString folio = table.at(row, QStringLiteral("Folio_Interno")).asString();
        const double item = table.at(row, QStringLiteral("Item_Omd")).asFloat();
        remove.bind(QStringLiteral(":Folio_Interno"), folio);
        remove.bind(QStringLiteral(":Item_Omd"), item);
        remove.bind(QStringLiteral(":Transaccion"), transaccion);
        remove.bindDate(QStringLiteral(":Fecha_cierre"), fechaCierre);
        remove.bind(QStringLiteral(":Empresa"), empresa);
        remove.exec();
        if (table.at(row, QStringLiteral("Checked")).asString() == QLatin1String("S")) {
            insert.bindDate(QStringLiteral(":Fecha_Cierre"), fechaCierre);
            insert.bind(QStringLiteral(":Empresa"), empresa);
            insert.bind(QStringLiteral(":Transaccion"), transaccion);
            insert.bind(QStringLiteral(":Folio_Interno"), folio);
            insert.bind(QStringLiteral(":Item_Omd"), item);
            insert.exec();
        }
        if (progress != nullptr) {
            progress->setRecord(++done);
        }
    }
    guard.commit();
    if (progress != nullptr) {
        progress->finish();
    }
}

}  // namespace circular1512
