// The operation-item search dialogs of the operations look-up module.

#include "core/Strings.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/lookups/DM_Ayuda_Transacciones.h"
#include "session/lookups/LookupSupport.h"

using session::lookups::isAnyMarker;

namespace {

const QString kTransactionCaption = QStringLiteral("Operaciones");

// The items of the company's operations (header a, fixed-income detail b) that are not cancelled,
// with the implications given; the columns are folio, item, transaction, portfolio, operation date,
// ticker and instrument. 'part' keeps parameter names apart between the parts of a union.
QString itemsOf(const QString& implications, const QString& part) {
    return QStringLiteral(
               "SELECT a.Folio_Interno, b.Item_Omd, a.Transaccion, a.Cartera, a.Fecha_Operacion, b.Nemotecnico,"
               " b.Instrumento FROM YQ_TRA_OMD a, YQ_TRA_OMD_DET_RF b"
               " WHERE a.Empresa = :Empresa%1 AND b.Empresa = a.Empresa AND b.Transaccion = a.Transaccion"
               "   AND b.Folio_Interno = a.Folio_Interno"
               "   AND a.Transaccion IN (SELECT Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC"
               "                          WHERE Implicancia IN (%2))"
               "   AND NOT EXISTS (SELECT 1 FROM YQ_CTR_ANULACION c WHERE c.Empresa = a.Empresa"
               "                   AND c.Transaccion = a.Transaccion AND c.Folio = a.Folio_Interno)")
        .arg(part, implications);
}

// Forwards count as item 1 of their folio.
QString forwardsOf(const QString& table, const QString& part) {
    return QStringLiteral(
               "SELECT a.Folio_Interno, 1, a.Transaccion, a.Cartera, a.Fecha_Operacion, NULL, NULL FROM %1 a"
               " WHERE a.Empresa = :Empresa%2"
               "   AND NOT EXISTS (SELECT 1 FROM YQ_CTR_ANULACION c WHERE c.Empresa = a.Empresa"
               "                   AND c.Transaccion = a.Transaccion AND c.Folio = a.Folio_Interno)")
        .arg(table, part);
}

// The chosen item; a cancelled search, or a row without folio, is no choice.
struct ChosenItem {
    QString folio;
    double item = 0;
    QString transaccion;
    QString cartera;
    TDateTime fecha = 0;
};

std::optional<ChosenItem> chosenItem(const session::SearchQuery& search) {
    const std::optional<QVariantList> row = session::searchRow(search);
    if (!row.has_value() || core::Trim(row->value(0).toString()).isEmpty()) {
        return std::nullopt;
    }
    return ChosenItem{core::Trim(row->value(0).toString()), row->value(1).toDouble(),
                      core::Trim(row->value(2).toString()), core::Trim(row->value(3).toString()),
                      row->value(4).isNull() ? 0 : row->value(4).toDouble()};
}

void give(const ChosenItem& chosen, QString& sFolio, double& fItem, QString& sTransaccion, QString& sCartera,
          TDateTime& dFecha_Operacion) {
    sFolio = chosen.folio;
    fItem = chosen.item;
    sTransaccion = chosen.transaccion;
    sCartera = chosen.cartera;
    dFecha_Operacion = chosen.fecha;
}

session::SearchQuery itemSearch() {
    session::SearchQuery search;
    search.caption = kTransactionCaption;
    search.dateColumns = {QStringLiteral("Fecha_Operacion")};
    return search;
}

}  // namespace

bool TDM_Ayuda_Transacciones::Ayuda_Transacciones_Con_Item(const QString& sLogin, const QString& sEmpresa,
                                                           QString& sCartera, const QString& sPrivilegio,
                                                           QString& sFolio, double& fItem, QString& sTransaccion,
                                                           TDateTime& dFecha_Operacion) {
    Q_UNUSED(sLogin);
    Q_UNUSED(sPrivilegio);
    session::SearchQuery search = itemSearch();
    const QString company = core::Trim(sEmpresa);
    QString items = itemsOf(QStringLiteral("'COMPRA', 'DERIVADO'"), QStringLiteral("1"));
    session::andEqualsWhenGiven(items, search.params, QStringLiteral("a.Cartera"), QStringLiteral("Cartera1"), sCartera);
    QString forwards = forwardsOf(QStringLiteral("YQ_TRA_FWD"), QStringLiteral("2"));
    session::andEqualsWhenGiven(forwards, search.params, QStringLiteral("a.Cartera"), QStringLiteral("Cartera2"), sCartera);
    QString curve = forwardsOf(QStringLiteral("YQ_TRA_FWD_CURVA"), QStringLiteral("3"));
    session::andEqualsWhenGiven(curve, search.params, QStringLiteral("a.Cartera"), QStringLiteral("Cartera3"), sCartera);
    search.sql = items + QStringLiteral(" UNION ") + forwards + QStringLiteral(" UNION ") + curve +
               QStringLiteral(" ORDER BY 1, 2, 3");
    search.params.append({QStringLiteral(":Empresa1"), company});
    search.params.append({QStringLiteral(":Empresa2"), company});
    search.params.append({QStringLiteral(":Empresa3"), company});
    search.current = sFolio;

    const std::optional<ChosenItem> chosen = chosenItem(search);
    if (!chosen.has_value()) {
        return false;
    }
    give(*chosen, sFolio, fItem, sTransaccion, sCartera, dFecha_Operacion);
    return true;
}

bool TDM_Ayuda_Transacciones::Ayuda_Transacciones_Con_Item_e_Instrumento(
    const QString& sLogin, const QString& sTransaccion, const QString& sEmpresa, const QString& sCartera,
    const QString& sPrivilegio, const QString& sInstrumento, QString& sFolio, double& fItem) {
    Q_UNUSED(sLogin);
    Q_UNUSED(sPrivilegio);
    session::SearchQuery search = itemSearch();
    search.sql = itemsOf(QStringLiteral("'COMPRA'"), QString()) +
               QStringLiteral(" AND (b.Tipo_Instrum IS NULL OR b.Tipo_Instrum <> 'R')");
    search.params.append({QStringLiteral(":Empresa"), core::Trim(sEmpresa)});
    session::andEqualsWhenGiven(search.sql, search.params, QStringLiteral("a.Cartera"), QStringLiteral("Cartera"), sCartera);
    session::andEqualsWhenGiven(search.sql, search.params, QStringLiteral("a.Transaccion"), QStringLiteral("Transaccion"), sTransaccion);
    session::andEqualsWhenGiven(search.sql, search.params, QStringLiteral("b.Instrumento"), QStringLiteral("Instrumento"), sInstrumento);
    search.sql += QStringLiteral(" ORDER BY a.Folio_Interno, b.Item_Omd, a.Transaccion");
    search.current = sFolio;

    const std::optional<ChosenItem> chosen = chosenItem(search);
    if (!chosen.has_value()) {
        return false;
    }
    sFolio = chosen->folio;
    fItem = chosen->item;
    return true;
}

void TDM_Ayuda_Transacciones::Ayuda_Transacciones_Con_Item_e_Instrumento(
    const QString& sLogin, const QString& sTransaccion, const QString& sEmpresa, const QString& sCartera,
    const QString& sPrivilegio, const QString& sInstrumento, QString& sFolio, double& fItem, bool& ok) {
    ok = Ayuda_Transacciones_Con_Item_e_Instrumento(sLogin, sTransaccion, sEmpresa, sCartera, sPrivilegio,
                                                    sInstrumento, sFolio, fItem);
}

void TDM_Ayuda_Transacciones::Ayuda_Transacciones_Con_Item_Instrum(
    const QString& sLogin, const QString& sEmpresa, QString& sCartera, const QString& sPrivilegio,
    const QString& sInstrumento_Super, QString& sFolio, double& fItem, QString& sTransaccion,
    TDateTime& dFecha_Operacion, bool& bEncontro) {
    Q_UNUSED(sLogin);
    Q_UNUSED(sPrivilegio);
    bEncontro = false;
    session::SearchQuery search = itemSearch();
    search.sql = itemsOf(QStringLiteral("'COMPRA'"), QString()) +
               QStringLiteral(
                   " AND EXISTS (SELECT 1 FROM YQ_SYS_EQUIVALEN e WHERE e.Codigo_Proceso = 'SUPER'"
                   "             AND e.Codigo_Objeto = 'INSTRUM' AND e.Codigo_Sistema = b.Instrumento"
                   "             AND e.Codigo_Equiv = :Equivalencia)");
    search.params.append({QStringLiteral(":Empresa"), core::Trim(sEmpresa)});
    search.params.append({QStringLiteral(":Equivalencia"), core::Trim(sInstrumento_Super)});
    session::andEqualsWhenGiven(search.sql, search.params, QStringLiteral("a.Cartera"), QStringLiteral("Cartera"), sCartera);
    const bool byFolio = !isAnyMarker(sFolio);
    if (byFolio) {
        session::andEqualsWhenGiven(search.sql, search.params, QStringLiteral("a.Folio_Interno"), QStringLiteral("Folio"), sFolio);
    } else {
        search.sql += QStringLiteral(" AND b.Item_Omd = 1");
    }
    search.sql += QStringLiteral(" ORDER BY a.Empresa, a.Transaccion, a.Folio_Interno, b.Item_Omd");
    search.current = sFolio;

    const std::optional<ChosenItem> chosen = chosenItem(search);
    if (!chosen.has_value()) {
        return;
    }
    give(*chosen, sFolio, fItem, sTransaccion, sCartera, dFecha_Operacion);
    if (!byFolio) {
        fItem = 0;
    }
    bEncontro = true;
}
