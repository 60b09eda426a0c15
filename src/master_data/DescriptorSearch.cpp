#include "master_data/DescriptorSearch.h"

#include <QApplication>
#include <QSet>

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/dmBaseDatos.h"

namespace master_data {

namespace {

QVariant dateOrNull(const core::Query& q, int column) {
    return q.isNull(column) ? QVariant() : QVariant(q.asDate(column));
}

}  // namespace

QList<QVariantList> descriptorRows() {
    QList<QVariantList> rows;
    QSet<QString> seen;
    const auto add = [&rows, &seen](const QVariantList& row) {
        QStringList key;
        for (const QVariant& v : row) key << v.toString();
        if (seen.contains(key.join(QChar(0x1f)))) return;
        seen.insert(key.join(QChar(0x1f)));
        rows.append(row);
    };
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    core::Query d = db.query();
    d.exec(QStringLiteral("SELECT Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Emision, Tasa_Emision, Nro_Cupones, Plazo_en_Anos"
                          " FROM YQ_FIN_DESCRIPTOR ORDER BY Codigo_Emisor, Codigo_Instrumento, Serie"));
    while (d.next())
        add({d.asString(0).trimmed(), d.asString(1).trimmed(), d.asString(2).trimmed(), dateOrNull(d, 3), d.asDouble(4),
             d.asDouble(5), d.asDouble(6)});
    core::Query o = db.query();
    o.exec(QStringLiteral(
        "SELECT DISTINCT a.Emisor, a.Instrumento, a.Nemotecnico, a.Fecha_Emision, a.Tasa_Emision, a.Fecha_Vencimiento"
        " FROM YQ_TRA_OMD_DET_RF a WHERE (a.Tipo_Instrum IS NULL OR a.Tipo_Instrum NOT IN ('S', 'R'))"
        " AND NOT EXISTS (SELECT 1 FROM YQ_FIN_NEM_RVARI v WHERE v.Codigo_Nemotecnico = a.Nemotecnico)"
        " AND NOT EXISTS (SELECT 1 FROM YQ_CTR_ANULACION n WHERE n.Folio = a.Folio_Interno AND n.Transaccion = a.Transaccion"
        " AND n.Empresa = a.Empresa) ORDER BY a.Emisor, a.Instrumento, a.Nemotecnico"));
    while (o.next()) {
        const TDateTime emision = o.isNull(3) ? core::kNullDate : o.asDate(3);
        const TDateTime vencimiento = o.isNull(5) ? core::kNullDate : o.asDate(5);
        // The term of an operation's series is its whole days from issue to maturity.
        add({o.asString(0).trimmed(), o.asString(1).trimmed(), o.asString(2).trimmed(), dateOrNull(o, 3), o.asDouble(4), 1.0,
             static_cast<double>(static_cast<qint64>(vencimiento) - static_cast<qint64>(emision))});
    }
    return rows;
}

void Ayuda_Descriptores(QString& sEmisor, QString& sInstrumento, QString& sSerie, bool& bEncontro, TDateTime& dFecha_Emision) {
    bEncontro = false;
    QList<QVariantList> rows;
    try {
        rows = descriptorRows();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return;
    }
    TFrmBusqueda dialog(QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Busqueda de Descriptores"));
    dialog.setRows({QStringLiteral("Emisor"), QStringLiteral("Instrumento"), QStringLiteral("Serie/Nemotecnico"),
                    QStringLiteral("Fecha Emision"), QStringLiteral("Tasa Emision"), QStringLiteral("Cupones"), QStringLiteral("Plazo")},
                   rows, {QStringLiteral("Fecha Emision")});
    if (session::execModal(dialog) != QDialog::Accepted || rows.isEmpty()) return;
    const std::optional<QVariantList> chosen = dialog.chosenRow();
    if (!chosen) return;
    sEmisor = chosen->value(0).toString();
    sInstrumento = chosen->value(1).toString();
    sSerie = chosen->value(2).toString();
    dFecha_Emision = chosen->value(3).isNull() ? core::kNullDate : chosen->value(3).toDouble();
    bEncontro = true;
}

}  // namespace master_data
