#include "session/common/HoldingRoutines.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <vector>

#include "core/Strings.h"
#include "core/db/Database.h"
#include "core/db/TransactionGuard.h"
#include "session/DM_Comun.h"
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

QString itemKey(const QString& company, const QString& transaction, const QString& folio, double item) {
    return core::Trim(company) + QChar(0x1f) + core::Trim(transaction) + QChar(0x1f) + core::Trim(folio) +
           QChar(0x1f) + QString::number(item, 'g', 15);
}

struct Movements {
    QSet<QString> notYetCreated;      // items a re-allocation after the day creates
    QHash<QString, double> movedOut;  // nominal moved out of an item by the day
};

Movements readMovements(TDateTime day) {
    core::Query query = prepareOnMainDb(QStringLiteral(
        "SELECT t.Empresa_Omd, t.Transaccion_Omd, t.Folio_Interno_Omd, t.Item_Omd, t.Item_Movimiento,"
        "       t.Fecha_Movimiento, d.Valor_Nominal"
        "  FROM YQ_TRA_OMD_TRAZA t, YQ_TRA_OMD_DET_RF d"
        " WHERE d.Empresa = t.Empresa_Omd AND d.Transaccion = t.Transaccion_Omd"
        "   AND d.Folio_Interno = t.Folio_Interno_Omd AND d.Item_Omd = t.Item_Omd"
        "   AND t.Item_Omd <> t.Item_Movimiento"));
    query.exec();
    Movements movements;
    while (query.next()) {
        const QString company = query.asString(0);
        const QString transaction = query.asString(1);
        const QString folio = query.asString(2);
        const QString target = itemKey(company, transaction, folio, query.asDouble(3));
        if (core::DateOf(query.asDate(5)) > day) {
            movements.notYetCreated.insert(target);
        } else {
            movements.movedOut[itemKey(company, transaction, folio, query.asDouble(4))] += query.asDouble(6);
        }
    }
    return movements;
}

}  // namespace

void CommonHoldingRoutines::Detalle_OMD_Re_Allocation(const QString& sCondicion, bool bSolo_Compras,
                                                      bool bSin_Derivados, bool bPactos_RV,
                                                      bool bSeleccion_Ventas, bool bIncluye_Vencidos,
                                                      TDateTime dFecha) {
    Q_UNUSED(bPactos_RV);
    Q_UNUSED(bSeleccion_Ventas);
    const TDateTime day = core::DateOf(dFecha);
    const QString condition = core::IsBlank(sCondicion) ? QStringLiteral("1=1") : sCondicion;
    const core::Dialect& dialect = mainDb().dialect();

    QStringList selected;
    for (const QString& column : itemColumns()) {
        selected << QStringLiteral("b.") + column;
    }
    QString sql = QStringLiteral("SELECT ") + selected.join(QStringLiteral(", ")) +
                  QStringLiteral(
                      "  FROM YQ_TRA_OMD a, YQ_TRA_OMD_DET_RF b"
                      " WHERE b.Empresa = a.Empresa AND b.Transaccion = a.Transaccion"
                      "   AND b.Folio_Interno = a.Folio_Interno AND ") +
                  dialect.dateToDay(QStringLiteral("a.Fecha_Operacion")) +
                  QStringLiteral(
                      " <= :Fecha_Operacion"
                      "   AND NOT EXISTS (SELECT 1 FROM YQ_CTR_ANULACION z WHERE z.Empresa = a.Empresa"
                      "                   AND z.Transaccion = a.Transaccion AND z.Folio = a.Folio_Interno)");
    if (bSolo_Compras) {
        sql += QStringLiteral(
            " AND b.Transaccion IN (SELECT i.Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC i"
            "                        WHERE i.Implicancia IN (:Compra, :Derivado))");
    }
    if (!bIncluye_Vencidos) {
        sql +=
            QStringLiteral(" AND (b.Fecha_Vencimiento IS NULL OR b.Fecha_Vencimiento >= :Fecha_Vencimiento)");
    }
    sql += QStringLiteral(" AND (") + condition + QStringLiteral(")") +
           QStringLiteral(" ORDER BY b.Empresa, b.Transaccion, b.Folio_Interno, b.Item_Omd");

    const Movements movements = readMovements(day);
    const QString pid = QString::number(session::RunId());
    const TDateTime created = DM_Comun().fecha_hora_Servidor();

    core::TransactionGuard guard(mainDb());
    core::Query clear = prepareOnMainDb(QStringLiteral("DELETE FROM YQ_TEMP_OMD_DET_RF WHERE Pid = :Pid"));
    clear.bind(QStringLiteral(":Pid"), pid);
    clear.exec();

    core::Query items = prepareOnMainDb(sql);
    items.bindDate(QStringLiteral(":Fecha_Operacion"), day);
    if (bSolo_Compras) {
        items.bind(QStringLiteral(":Compra"), QStringLiteral("COMPRA"));
        // Binding "COMPRA" twice keeps one statement for both choices.
        items.bind(QStringLiteral(":Derivado"),
                   bSin_Derivados ? QStringLiteral("COMPRA") : QStringLiteral("DERIVADO"));
    }
    if (!bIncluye_Vencidos) {
        items.bindDate(QStringLiteral(":Fecha_Vencimiento"), day);
    }
    items.exec();

    // Read first, then write: not every driver keeps a result open while the connection writes.
    const int nominalAt = static_cast<int>(itemColumns().indexOf(QStringLiteral("Valor_Nominal")));
    std::vector<QVariantList> held;
    while (items.next()) {
        const QString key =
            itemKey(items.asString(0), items.asString(1), items.asString(2), items.asDouble(3));
        if (movements.notYetCreated.contains(key)) {
            continue;
        }
        QVariantList row;
        for (int column = 0; column < itemColumns().size(); ++column) {
            row << items.value(column);
        }
        const double moved = movements.movedOut.value(key, 0.0);
        if (moved != 0) {
            const double nominal = items.asDouble(nominalAt);
            const double kept = nominal - moved;
            if (kept <= kNominalTolerance || nominal == 0) {
                continue;
            }
            for (int column = 0; column < itemColumns().size(); ++column) {
                if (amountColumns().contains(itemColumns().at(column)) && !items.isNull(column)) {
                    row[column] = items.asDouble(column) * kept / nominal;
                }
            }
        }
        held.push_back(std::move(row));
    }
    items.finish();

    QStringList placeholders;
    for (const QString& column : itemColumns()) {
        placeholders << QLatin1Char(':') + column;
    }
    core::Query insert = prepareOnMainDb(
        QStringLiteral("INSERT INTO YQ_TEMP_OMD_DET_RF (Pid, Fecha_Creacion, ") +
        itemColumns().join(QStringLiteral(", ")) + QStringLiteral(") VALUES (:Pid, :Fecha_Creacion, ") +
        placeholders.join(QStringLiteral(", ")) + QStringLiteral(")"));
    for (const QVariantList& row : held) {
        insert.bind(QStringLiteral(":Pid"), pid);
        insert.bindDate(QStringLiteral(":Fecha_Creacion"), created);
        for (int column = 0; column < row.size(); ++column) {
            insert.bind(placeholders.at(column), row.at(column));
        }
        insert.exec();
    }
    guard.commit();
}

void CommonHoldingRoutines::Borra_OMD_Re_Allocation(TDateTime dFecha) {
    Q_UNUSED(dFecha);
    const TDateTime limit = DM_Comun().fecha_hora_Servidor() - 1;
    core::TransactionGuard guard(mainDb());
    core::Query clear = prepareOnMainDb(QStringLiteral(
        "DELETE FROM YQ_TEMP_OMD_DET_RF WHERE Pid = :Pid OR Fecha_Creacion < :Fecha_Creacion"));
    clear.bind(QStringLiteral(":Pid"), QString::number(session::RunId()));
    clear.bindDate(QStringLiteral(":Fecha_Creacion"), limit);
    clear.exec();
    guard.commit();
}
