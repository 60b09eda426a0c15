#include "session/common/HoldingRoutines.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

#include "core/Strings.h"
#include "core/db/Database.h"
#include "core/db/LookupStatement.h"
#include "core/db/TransactionGuard.h"
#include "session/DM_Comun.h"
#include "session/common/ReAllocationItems.h"
#include "session/lookups/LookupSupport.h"
#include "session/startup/RunId.h"

using session::lookups::mainDb;
using session::lookups::prepareOnMainDb;

namespace {

// The item columns copied into the run's set, in the order of YQ_TRA_OMD_DET_RF.
const QStringList& itemColumns() {
    static const QStringList columns =
        QStringLiteral(
            "Empresa Transaccion Folio_Interno Item_Omd Cartera Nemotecnico "
            "Tipo_Instrum Emisor Instrumento Serie Moneda_Instrum Fecha_Emision "
            "Fecha_Vencimiento Valor_Nominal Tasa_Mercado Tasa_Emision "
            "Tipo_Nominales Porcen_Valor_PAR Tasa_Estimada Valor_Invertido_MC "
            "Valor_Invertido_UM Tasa_Base_Pacto Tasa_Pacto Moneda_Pacto "
            "Valor_Pactado_UM Fecha_Vcto_Pacto Custodia_Dest Valor_Pactado_MC Tasa_Financiera")
            .split(QLatin1Char(' '));
    return columns;
}

// Amounts that follow the nominal when part of an item has been moved out.
const QSet<QString>& amountColumns() {
    static const QSet<QString> columns = {
        QStringLiteral("Valor_Nominal"), QStringLiteral("Valor_Invertido_MC"),
        QStringLiteral("Valor_Invertido_UM"), QStringLiteral("Valor_Pactado_UM"),
        QStringLiteral("Valor_Pactado_MC")};
    return columns;
}

// Nominals are whole units or cents: anything below this is what floating sums leave of zero.
constexpr double kNominalTolerance = 1e-6;

// One item of an operation, as the movements name it.
struct ItemRef {
    QVariant company, transaction, folio;
    double item = 0;
};

struct Movements {
    std::vector<ItemRef> notYetCreated;            // items a re-allocation after the day creates
    std::vector<std::pair<ItemRef, double>> movedOut;  // nominal moved out of an item by the day
};

Movements readMovements(TDateTime day) {
    core::Query query(mainDb());
    query.setDirect(true);  // a few columns of each movement
    query.prepare(QStringLiteral(
        "SELECT t.Empresa_Omd, t.Transaccion_Omd, t.Folio_Interno_Omd, t.Item_Omd, t.Item_Movimiento,"
        "       t.Fecha_Movimiento, d.Valor_Nominal"
        "  FROM YQ_TRA_OMD_TRAZA t, YQ_TRA_OMD_DET_RF d"
        " WHERE d.Empresa = t.Empresa_Omd AND d.Transaccion = t.Transaccion_Omd"
        "   AND d.Folio_Interno = t.Folio_Interno_Omd AND d.Item_Omd = t.Item_Omd"
        "   AND t.Item_Omd <> t.Item_Movimiento"));
    query.exec();
    Movements movements;
    QHash<QString, qsizetype> movedAt;
    while (query.next()) {
        ItemRef ref{query.value(0), query.value(1), query.value(2), query.asDouble(3)};
        if (core::DateOf(query.asDate(5)) > day) {
            movements.notYetCreated.push_back(ref);
            continue;
        }
        ref.item = query.asDouble(4);
        const QString key = core::Trim(ref.company.toString()) + QChar(0x1f) + core::Trim(ref.transaction.toString()) +
                            QChar(0x1f) + core::Trim(ref.folio.toString()) + QChar(0x1f) +
                            QString::number(ref.item, 'g', 15);
        auto at = movedAt.constFind(key);
        if (at == movedAt.constEnd()) {
            at = movedAt.insert(key, static_cast<qsizetype>(movements.movedOut.size()));
            movements.movedOut.emplace_back(ref, 0.0);
        }
        movements.movedOut[static_cast<std::size_t>(*at)].second += query.asDouble(6);
    }
    return movements;
}

// The key of an item of the run, in the order of kItemOfRun's parameters.
const QStringList& itemKey() {
    static const QStringList names = {QStringLiteral(":Pid"), QStringLiteral(":Empresa"),
                                      QStringLiteral(":Transaccion"), QStringLiteral(":Folio_Interno"),
                                      QStringLiteral(":Item_Omd")};
    return names;
}

void bindItem(core::LookupStatement& statement, const QString& pid, const ItemRef& ref) {
    statement.bind(0, pid);
    statement.bind(1, ref.company.toString());
    statement.bind(2, ref.transaction.toString());
    statement.bind(3, ref.folio.toString());
    statement.bind(4, ref.item);
}

const QString kItemOfRun = QStringLiteral(
    " WHERE Pid = :Pid AND Empresa = :Empresa AND Transaccion = :Transaccion AND Folio_Interno = :Folio_Interno"
    " AND Item_Omd = :Item_Omd");

}  // namespace

namespace session {

HeldItemConditions heldItemConditions(const QString& header, const QString& item, bool bSolo_Compras,
                                      bool bSin_Derivados, bool bIncluye_Vencidos, TDateTime dFecha) {
    const QString h = header + QLatin1Char('.');
    const QString i = item + QLatin1Char('.');
    const QVariant day = core::ToQDate(core::DateOf(dFecha));
    HeldItemConditions held;
    held.sql =
        mainDb().dialect().dateToDay(h + QStringLiteral("Fecha_Operacion")) +
        QStringLiteral(
            " <= :Fecha_Operacion AND NOT EXISTS (SELECT 1 FROM YQ_CTR_ANULACION z WHERE z.Empresa = ") +
        h + QStringLiteral("Empresa AND z.Transaccion = ") + h +
        QStringLiteral("Transaccion AND z.Folio = ") + h + QStringLiteral("Folio_Interno)");
    held.params.append({QStringLiteral(":Fecha_Operacion"), day});
    if (bSolo_Compras) {
        held.sql += QStringLiteral(" AND ") + i +
                    QStringLiteral(
                        "Transaccion IN (SELECT i.Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC i"
                        " WHERE i.Implicancia IN (:Compra, :Derivado))");
        held.params.append({QStringLiteral(":Compra"), QStringLiteral("COMPRA")});
        // Binding "COMPRA" twice keeps one statement for both choices.
        held.params.append({QStringLiteral(":Derivado"),
                            bSin_Derivados ? QStringLiteral("COMPRA") : QStringLiteral("DERIVADO")});
    }
    if (!bIncluye_Vencidos) {
        held.sql += QStringLiteral(" AND (") + i + QStringLiteral("Fecha_Vencimiento IS NULL OR ") + i +
                    QStringLiteral("Fecha_Vencimiento >= :Fecha_Vencimiento)");
        held.params.append({QStringLiteral(":Fecha_Vencimiento"), day});
    }
    return held;
}

// Every folio a movement names, compared as the copy's mending compares it: the folios it mends
// are among them.
QString reAllocatedFolioCondition(const QString& item) {
    const QString i = item + QLatin1Char('.');
    return QStringLiteral("EXISTS (SELECT 1 FROM YQ_TRA_OMD_TRAZA m WHERE m.Empresa_Omd = ") + i +
           QStringLiteral("Empresa AND m.Transaccion_Omd = ") + i +
           QStringLiteral("Transaccion AND m.Folio_Interno_Omd = ") + i +
           QStringLiteral("Folio_Interno AND m.Item_Omd <> m.Item_Movimiento)");
}

QString reAllocatedFolios() {
    return QStringLiteral(
        "SELECT DISTINCT Empresa_Omd, Transaccion_Omd, Folio_Interno_Omd FROM YQ_TRA_OMD_TRAZA"
        " WHERE Item_Omd <> Item_Movimiento");
}

// Each key of an item's folio is first looked for among those folios' own keys: the copy then
// seeks those folios' few items by their key instead of testing every operation item. The exact
// test follows.
QString reAllocatedItems() {
    const QString folios = reAllocatedFolios();
    QString keys;
    for (const auto& [item, folio] : {std::pair{"b.Empresa", "Empresa_Omd"},
                                      {"b.Transaccion", "Transaccion_Omd"},
                                      {"b.Folio_Interno", "Folio_Interno_Omd"}})
        keys += QLatin1String(item) + QStringLiteral(" IN (SELECT r.") + QLatin1String(folio) +
                QStringLiteral(" FROM (") + folios + QStringLiteral(") r) AND ");
    return keys + reAllocatedFolioCondition(QStringLiteral("b"));
}

}  // namespace session

void CommonHoldingRoutines::Detalle_OMD_Re_Allocation(const QString& sCondicion, bool bSolo_Compras,
                                                      bool bSin_Derivados, bool bPactos_RV,
                                                      bool bSeleccion_Ventas, bool bIncluye_Vencidos,
                                                      TDateTime dFecha) {
    Q_UNUSED(bPactos_RV);
    Q_UNUSED(bSeleccion_Ventas);
    const TDateTime day = core::DateOf(dFecha);
    const QString condition = core::IsBlank(sCondicion) ? QStringLiteral("1=1") : sCondicion;

    QStringList selected;
    for (const QString& column : itemColumns()) {
        selected << QStringLiteral("b.") + column;
    }
    // The items are copied by the database itself; only the few moved ones are mended after.
    const session::HeldItemConditions held = session::heldItemConditions(
        QStringLiteral("a"), QStringLiteral("b"), bSolo_Compras, bSin_Derivados, bIncluye_Vencidos, day);
    const QString sql = QStringLiteral("INSERT INTO YQ_TEMP_OMD_DET_RF (Pid, Fecha_Creacion, ") +
                        itemColumns().join(QStringLiteral(", ")) +
                        QStringLiteral(") SELECT :Pid, :Fecha_Creacion, ") +
                        selected.join(QStringLiteral(", ")) +
                        QStringLiteral(
                            "  FROM YQ_TRA_OMD a, YQ_TRA_OMD_DET_RF b"
                            " WHERE b.Empresa = a.Empresa AND b.Transaccion = a.Transaccion"
                            "   AND b.Folio_Interno = a.Folio_Interno AND ") +
                        held.sql + QStringLiteral(" AND (") + condition + QStringLiteral(")");

    const Movements movements = readMovements(day);
    const QString pid = QString::number(session::RunId());
    const TDateTime created = DM_Comun().fecha_hora_Servidor();

    core::TransactionGuard guard(mainDb());
    core::Query clear = prepareOnMainDb(QStringLiteral("DELETE FROM YQ_TEMP_OMD_DET_RF WHERE Pid = :Pid"));
    clear.bind(QStringLiteral(":Pid"), pid);
    clear.exec();

    core::Query items = prepareOnMainDb(sql);
    items.bind(QStringLiteral(":Pid"), pid);
    items.bindDate(QStringLiteral(":Fecha_Creacion"), created);
    items.bindAll(held.params);
    items.exec();

    // Each moved item is read, mended or dropped by its key: statements prepared once and run
    // straight on the embedded database.
    core::LookupStatement drop(mainDb(), QStringLiteral("DELETE FROM YQ_TEMP_OMD_DET_RF") + kItemOfRun, itemKey());
    for (const ItemRef& ref : movements.notYetCreated) {
        bindItem(drop, pid, ref);
        drop.run();
    }

    // What is left of an item part of which moved out: its amounts follow the nominal kept.
    QStringList amounts(amountColumns().begin(), amountColumns().end());
    amounts.sort();
    QStringList assignments;
    QStringList mendParameters = itemKey();
    for (const QString& column : amounts) {
        assignments << column + QStringLiteral(" = :") + column;
        mendParameters << QLatin1Char(':') + column;
    }
    core::LookupStatement read(mainDb(),
                               QStringLiteral("SELECT ") + amounts.join(QStringLiteral(", ")) +
                                   QStringLiteral(" FROM YQ_TEMP_OMD_DET_RF") + kItemOfRun,
                               itemKey());
    core::LookupStatement mend(mainDb(),
                               QStringLiteral("UPDATE YQ_TEMP_OMD_DET_RF SET ") +
                                   assignments.join(QStringLiteral(", ")) + kItemOfRun,
                               mendParameters);
    const int firstAmount = static_cast<int>(itemKey().size());
    const int nominalAt = static_cast<int>(amounts.indexOf(QStringLiteral("Valor_Nominal")));
    for (const auto& [ref, moved] : movements.movedOut) {
        if (moved == 0) continue;
        bindItem(read, pid, ref);
        if (!read.first()) continue;  // not among the items copied
        const double nominal = read.asDouble(nominalAt);
        const double kept = nominal - moved;
        if (kept <= kNominalTolerance || nominal == 0) {
            read.finish();
            bindItem(drop, pid, ref);
            drop.run();
            continue;
        }
        bindItem(mend, pid, ref);
        for (int column = 0; column < amounts.size(); ++column) {
            if (read.isNull(column))
                mend.bindNull(firstAmount + column);
            else
                mend.bind(firstAmount + column, read.asDouble(column) * kept / nominal);
        }
        read.finish();
        mend.run();
    }
    guard.commit();
}

void CommonHoldingRoutines::Borra_OMD_Re_Allocation(TDateTime dFecha) {
    Q_UNUSED(dFecha);
    const TDateTime limit = DM_Comun().fecha_hora_Servidor() - 1;
    core::TransactionGuard guard(mainDb());
    // Two statements: the run's rows found by the key, then what is left scanned for older runs'
    // (one statement with OR scans and re-checks every row of the run too).
    core::Query run = prepareOnMainDb(QStringLiteral("DELETE FROM YQ_TEMP_OMD_DET_RF WHERE Pid = :Pid"));
    run.bind(QStringLiteral(":Pid"), QString::number(session::RunId()));
    run.exec();
    core::Query older = prepareOnMainDb(
        QStringLiteral("DELETE FROM YQ_TEMP_OMD_DET_RF WHERE Fecha_Creacion < :Fecha_Creacion"));
    older.bindDate(QStringLiteral(":Fecha_Creacion"), limit);
    older.exec();
    guard.commit();
}
