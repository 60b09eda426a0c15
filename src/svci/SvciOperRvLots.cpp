#include "svci/SvciOperRvLots.h"

#include "caches/DM_FuncionesMemory.h"
#include "core/Progress.h"
#include "core/db/InList.h"
#include "mutual_runs/EquityLotMatch.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/startup/RunId.h"
#include "svci/SvciEquityLots.h"
#include "svci/SvciOperRvRows.h"

namespace svci {

namespace {

// Every list starts with a blank code, so that an implication no transaction carries still gives a
// list that NOT IN can test.
QStringList withBlank(const QStringList& codes) {
    return QStringList{QStringLiteral(" ")} + codes;
}

QString inList(const QString& prefijo, const QStringList& values, core::Params& params) {
    const core::InList l = core::makeInList(prefijo, values);
    params << l.params;
    return l.sql;
}

// The ticker the lots are matched under: its ("RV", "NEMOTEC") code when it has one.
QString effectiveTicker(const core::Query& q) {
    const QString equivalente = q.asString(QStringLiteral("Codigo_Equiv")).trimmed();
    return equivalente.isEmpty() ? q.asString(QStringLiteral("Nemotecnico")).trimmed() : equivalente;
}

QString tickerCode(const QString& alias, const QString& fecha) {
    return QStringLiteral(
               " LEFT JOIN YQ_SYS_EQUIVALEN c ON c.Codigo_Proceso = 'RV' AND c.Codigo_Objeto = 'NEMOTEC'"
               " AND c.Codigo_Sistema = %1.Nemotecnico AND c.Fecha_Desde <= %2"
               " AND (c.Fecha_Hasta >= %2 OR c.Fecha_Hasta IS NULL)")
        .arg(alias, fecha);
}

// The purchases or the sales before a date, of the run's companies and portfolios, national
// issuers only, in the order the first-in first-out match takes them.
core::Query history(const OperRvSelection& sel, const QStringList& transacciones, TDateTime fecha) {
    core::Params params{{QStringLiteral(":Fecha"), core::ToIsoText(fecha)}};
    const QString tran = inList(QStringLiteral("tr"), transacciones, params);
    const QString pacto = inList(QStringLiteral("pa"), sel.pactos, params);
    const QString orden = equityMatchOrder();
    const QString sql =
        QStringLiteral(
            "SELECT b.Empresa, b.Cartera, b.Transaccion, b.Folio_Interno, b.Item_Omd, a.Fecha_Operacion,"
            " b.Nemotecnico, b.Valor_Nominal, c.Codigo_Equiv"
            " FROM YQ_TRA_OMD a JOIN YQ_TRA_OMD_DET_RF b ON b.Folio_Interno = a.Folio_Interno"
            " AND b.Transaccion = a.Transaccion AND b.Empresa = a.Empresa") +
        tickerCode(QStringLiteral("b"), QStringLiteral(":Fecha")) +
        QStringLiteral(
            " WHERE a.Transaccion IN %1 AND a.Transaccion NOT IN %2 AND a.Fecha_Operacion <= :Fecha"
            " AND NOT EXISTS (SELECT 1 FROM YQ_CTR_ANULACION n WHERE n.Folio = b.Folio_Interno"
            " AND n.Transaccion = a.Transaccion AND n.Empresa = a.Empresa)"
            " AND b.Tipo_Instrum = 'R' AND ")
            .arg(tran, pacto) +
        domesticIssuerCondition(QStringLiteral("b.Emisor")) +
        sel.listas.condition(QStringLiteral("a"), params) + orden;
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(sql);
    q.bindAll(params);
    q.exec();
    return q;
}

// The lots open at the start of the period: the purchases up to its end less what the sales before
// it took, whatever the sale's date. The company is not compared.
void storeOpenLots(const OperRvSelection& sel, core::Progress& progress, TDateTime creacion) {
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    std::vector<OpenLot> compras;
    std::vector<TDateTime> fechas;
    std::vector<mutual_runs::EquityLot> saldos, ventas;
    for (const bool compra : {true, false}) {
        const TDateTime fecha = compra ? sel.fechaTermino : sel.fechaInicio - 1;
        core::Query q = history(sel, compra ? sel.compras : sel.ventas, fecha);
        ForeignParticipation extranjera(fecha);
        while (q.next()) {
            // A ticker with a foreign participation above 60 is foreign equity.
            if (extranjera(q.asString(QStringLiteral("Nemotecnico")).trimmed()))
                continue;
            const double cantidad = q.asDouble(QStringLiteral("Valor_Nominal"));
            const QString cartera = q.asString(QStringLiteral("Cartera")).trimmed();
            mutual_runs::EquityLot lote{effectiveTicker(q), cantidad, compra ? cantidad : 0, true,
                                        QString(),          cartera};
            if (!compra) {
                ventas.push_back(lote);
                continue;
            }
            saldos.push_back(lote);
            OpenLot l;
            l.empresa = q.asString(QStringLiteral("Empresa")).trimmed();
            l.cartera = cartera;
            l.transaccion = q.asString(QStringLiteral("Transaccion")).trimmed();
            l.folio = q.asString(QStringLiteral("Folio_Interno")).trimmed();
            l.item = q.asDouble(QStringLiteral("Item_Omd"));
            compras.push_back(l);
            fechas.push_back(q.asDate(QStringLiteral("Fecha_Operacion")));
        }
    }
    progress.start(QStringLiteral("Seleccionando :"), static_cast<int>(compras.size()));
    mutual_runs::matchEquityLots(saldos, ventas);

    core::Query ins(db);
    ins.prepare(QStringLiteral(
        "INSERT INTO YQ_TEMP_STOCK_RV (Pid, Fecha_Creacion, Empresa, Cartera, Transaccion, Folio_Interno,"
        " Item_Omd, Fecha_Operacion, Nemotecnico, Cantidad, Saldo) VALUES (:pid, :creacion, :empresa,"
        " :cartera, :transaccion, :folio, :item, :fecha, :nemo, :cantidad, :saldo)"));
    for (size_t i = 0; i < compras.size(); ++i) {
        progress.setRecord(static_cast<int>(i + 1));
        const double abiertas = saldos[i].saldo;
        if (!saldoVigente(abiertas))
            continue;
        const OpenLot& l = compras[i];
        ins.bind(QStringLiteral(":pid"), sel.pid);
        ins.bindDate(QStringLiteral(":creacion"), creacion);
        ins.bind(QStringLiteral(":empresa"), l.empresa);
        ins.bind(QStringLiteral(":cartera"), l.cartera);
        ins.bind(QStringLiteral(":transaccion"), l.transaccion);
        ins.bind(QStringLiteral(":folio"), l.folio);
        ins.bind(QStringLiteral(":item"), l.item);
        ins.bindDate(QStringLiteral(":fecha"), fechas[i]);
        ins.bind(QStringLiteral(":nemo"), saldos[i].nemotecnico);
        ins.bind(QStringLiteral(":cantidad"), abiertas);
        ins.bind(QStringLiteral(":saldo"), DM_Comun().Redondeo(4, abiertas));
        ins.exec();
    }
}

std::vector<OpenLot> lotsOf(const OperRvSelection& sel, const QString& nemotecnico, const QString& cartera) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(QStringLiteral(
        "SELECT Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Cantidad, Saldo FROM YQ_TEMP_STOCK_RV"
        " WHERE Pid = :pid AND Nemotecnico = :nemo AND Cartera = :cartera AND Saldo > 0"
        " ORDER BY Fecha_Operacion, Item_Omd, Cantidad"));
    q.bind(QStringLiteral(":pid"), sel.pid);
    q.bind(QStringLiteral(":nemo"), nemotecnico);
    q.bind(QStringLiteral(":cartera"), cartera);
    q.exec();
    std::vector<OpenLot> lotes;
    while (q.next()) {
        OpenLot l;
        l.empresa = q.asString(0).trimmed();
        l.cartera = q.asString(1).trimmed();
        l.transaccion = q.asString(2).trimmed();
        l.folio = q.asString(3).trimmed();
        l.item = q.asDouble(4);
        l.cantidad = q.asDouble(5);
        l.saldo = q.asDouble(6);
        lotes.push_back(l);
    }
    return lotes;
}

void splitPeriodSales(const OperRvSelection& sel, TDateTime creacion) {
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    core::Params params;
    const QString desde = periodSelection(sel, sel.ventas, true, params);
    core::Query q(db);
    q.prepare(
        QStringLiteral(
            "SELECT d.Empresa, d.Cartera, d.Transaccion, d.Folio_Interno, d.Item_Omd, b.Fecha_Operacion,"
            " d.Emisor, d.Instrumento, d.Nemotecnico, d.Serie, d.Valor_Nominal, d.Moneda_Instrum,"
            " d.Valor_Invertido_MC, d.Fecha_Vencimiento, b.Fecha_de_Pago, d.Porcen_Valor_Par,"
            " c.Codigo_Equiv") +
        desde + QStringLiteral(" ORDER BY d.Nemotecnico, b.Fecha_Operacion, d.Item_Omd, d.Valor_Nominal"));
    q.bindAll(params);
    q.exec();
    core::Query actualiza(db);
    actualiza.prepare(
        QStringLiteral("UPDATE YQ_TEMP_STOCK_RV SET Saldo = :saldo WHERE Pid = :pid AND Empresa = :empresa"
                       " AND Cartera = :cartera AND Transaccion = :transaccion AND Folio_Interno = :folio "
                       "AND Item_Omd = :item"));
    core::WorkTableWriter partes(db, SvciTmpOperRvRow::table());
    while (q.next()) {
        SvciTmpOperRvRow r;
        r.EMPRESA = q.asString(0);
        r.CARTERA = q.asString(1);
        r.TRANSACCION = q.asString(2);
        r.FOLIO_INTERNO = q.asString(3);
        r.ITEM_OMD = q.asDouble(4);
        r.FECHA_OPERACION = q.asDate(5);
        r.TIPO_OPERACION = QStringLiteral("OV");
        r.EMISOR = q.asString(6);
        r.INSTRUMENTO = q.asString(7);
        r.NEMOTECNICO = effectiveTicker(q);
        r.SERIE = q.asString(9);
        r.VALOR_NOMINAL = q.asDouble(10);
        r.MONEDA_INSTRUM = q.asString(11);
        r.PROHIBICION = QStringLiteral("N");
        r.RELACIONADO = QStringLiteral("NO");
        r.CLASIF_RIESGO = QStringLiteral(" ");
        r.VALOR_OPERACION = q.asDouble(12);
        r.FECHA_VENCIMIENTO = q.asDate(13);
        r.FECHA_PAGO = q.asDate(14);
        r.PRECIO_UNITARIO = q.asDouble(15);
        r.PID = sel.pid;
        r.FECHA_CREACION = creacion;
        // A sale without units has no share of its value to give its parts.
        if (r.VALOR_NOMINAL <= 0)
            continue;
        std::vector<OpenLot> lotes = lotsOf(sel, r.NEMOTECNICO, r.CARTERA);
        for (const SalePart& parte : splitSale(r.VALOR_NOMINAL, lotes)) {
            const OpenLot& l = lotes[parte.lote];
            actualiza.bind(QStringLiteral(":saldo"), l.saldo);
            actualiza.bind(QStringLiteral(":pid"), sel.pid);
            actualiza.bind(QStringLiteral(":empresa"), l.empresa);
            actualiza.bind(QStringLiteral(":cartera"), l.cartera);
            actualiza.bind(QStringLiteral(":transaccion"), l.transaccion);
            actualiza.bind(QStringLiteral(":folio"), l.folio);
            actualiza.bind(QStringLiteral(":item"), l.item);
            actualiza.exec();
            r.TRANSACCION_COMPRA = l.transaccion;
            r.FOLIO_INTERNO_COMPRA = l.folio;
            r.ITEM_OMD_COMPRA = l.item;
            r.VALOR_NOMINAL_COMPRA = parte.unidades;
            r.VALOR_OPERACION_PROPOR = r.VALOR_OPERACION * parte.unidades / r.VALOR_NOMINAL;
            partes.insert(r);
        }
    }
}

}  // namespace

OperRvSelection operRvSelection(TDateTime fechaInicio, TDateTime fechaTermino, bool consolida,
                                const QString& cartera) {
    OperRvSelection sel;
    sel.fechaInicio = fechaInicio;
    sel.fechaTermino = fechaTermino;
    sel.listas = mutual_runs::consolidatedLists(consolida, cartera);
    TDataModule_Comun& comun = DM_Comun();
    sel.compras = withBlank(comun.transactionsWithImplication(QStringLiteral("COMPRA")));
    sel.ventas = withBlank(comun.transactionsWithImplication(QStringLiteral("VENTA")));
    sel.pactos = withBlank(comun.transactionsWithImplication(QStringLiteral("PACTO")));
    sel.pid = static_cast<double>(session::RunId());
    return sel;
}

QString periodSelection(const OperRvSelection& sel, const QStringList& transacciones, bool equivalencia,
                        core::Params& params) {
    params.append({QStringLiteral(":Inicio"), core::ToIsoText(sel.fechaInicio)});
    params.append({QStringLiteral(":Termino"), core::ToIsoText(sel.fechaTermino)});
    const QString tran = inList(QStringLiteral("pt"), transacciones, params);
    const QString empresas = inList(QStringLiteral("pe"), sel.listas.empresas, params);
    const QString carteras = inList(QStringLiteral("pc"), sel.listas.carteras, params);
    return QStringLiteral(
               " FROM YQ_TRA_OMD b JOIN YQ_TRA_OMD_DET_RF d ON d.Folio_Interno = b.Folio_Interno"
               " AND d.Transaccion = b.Transaccion AND d.Empresa = b.Empresa"
               " JOIN YQ_FIN_INSTRUM e ON e.Cod_Instrumento = d.Instrumento") +
           (equivalencia ? tickerCode(QStringLiteral("d"), QStringLiteral(":Termino")) : QString()) +
           QStringLiteral(
               " WHERE b.Fecha_Operacion BETWEEN :Inicio AND :Termino AND b.Transaccion IN %1"
               " AND b.Folio_Preimpreso <> ' '"
               " AND NOT EXISTS (SELECT 1 FROM YQ_CTR_ANULACION n WHERE n.Folio = b.Folio_Interno"
               " AND n.Transaccion = b.Transaccion AND n.Empresa = b.Empresa)"
               " AND d.Tipo_Instrum = 'R' AND e.Tipo_Instrumento = 'RV' AND b.Empresa IN %2 AND d.Cartera IN "
               "%3")
               .arg(tran, empresas, carteras);
}

std::vector<SalePart> splitSale(double unidades, std::vector<OpenLot>& lotes) {
    std::vector<SalePart> partes;
    double porColocar = unidades;
    for (size_t i = 0; i < lotes.size(); ++i) {
        OpenLot& l = lotes[i];
        if (l.saldo < porColocar) {
            porColocar -= l.saldo;
            partes.push_back({i, l.saldo});
            l.saldo = 0;
            continue;
        }
        const double resto = l.saldo - porColocar;
        l.saldo = saldoVigente(resto) ? resto : 0;
        partes.push_back({i, porColocar});
        break;
    }
    return partes;
}

void Calcula_Detalle_Vta_RV(const OperRvSelection& sel, core::Progress& progress) {
    const TDateTime creacion = DM_Comun().fecha_hora_Servidor();
    core::Query borra(dmBaseDatos().Conexion_BaseDatos);
    borra.prepare(QStringLiteral("DELETE FROM YQ_TEMP_STOCK_RV WHERE Pid = :pid OR Fecha_Creacion < :antes"));
    borra.bind(QStringLiteral(":pid"), sel.pid);
    borra.bindDate(QStringLiteral(":antes"), creacion - 2);
    borra.exec();
    storeOpenLots(sel, progress, creacion);
    splitPeriodSales(sel, creacion);
}

}  // namespace svci
