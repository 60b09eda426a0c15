#include "svci/SvciEquityLots.h"

#include "caches/DM_FuncionesMemory.h"
#include "core/Ui.h"
#include "core/db/Query.h"
#include "mutual_runs/ConsolidatedLists.h"
#include "mutual_runs/EquityLotMatch.h"
#include "mutual_runs/StockRfRun.h"
#include "session/dmBaseDatos.h"

namespace svci {

namespace {

// The row's issuer has an address in a division of the country.
const QString kDomestico = QStringLiteral(
    "EXISTS (SELECT 1 FROM YQ_SYS_ID_DIR dd JOIN YQ_SYS_DESC_GEO l ON l.Cod_Desc_Division = dd.Codigo_Geo"
    " JOIN YQ_SYS_PAIS k ON k.Cod_Pais = l.Cod_Pais WHERE dd.Codigo_Identidad = %1 AND k.Nacion_Pais = 'N')");

QString selection(EquityMarket market, const QString& implicancia, const QString& filtro) {
    const bool nacional = market == EquityMarket::Nacional;
    const QString emisor = nacional ? QStringLiteral("b.Emisor") : QStringLiteral("z.Codigo_Identidad");
    return QStringLiteral(
               "SELECT b.Empresa, b.Cartera, b.Transaccion, b.Folio_Interno, b.Item_Omd, a.Fecha_Operacion,"
               " a.Fecha_de_Pago, %1 AS Instrumento, b.Nemotecnico, %2 AS Emisor, %3 AS Serie,"
               " b.Valor_Nominal, b.Moneda_Instrum, b.Custodia_Dest, c.Codigo_Equiv,"
               " CASE WHEN %4 THEN 1 ELSE 0 END AS Domestico"
               " FROM YQ_TRA_OMD a JOIN YQ_TRA_OMD_DET_RF b ON b.Folio_Interno = a.Folio_Interno"
               " AND b.Transaccion = a.Transaccion AND b.Empresa = a.Empresa"
               " LEFT JOIN YQ_SYS_EQUIVALEN c ON c.Codigo_Proceso = 'RV' AND c.Codigo_Objeto = 'NEMOTEC'"
               " AND c.Codigo_Sistema = b.Nemotecnico AND c.Fecha_Desde <= :Fecha"
               " AND (c.Fecha_Hasta >= :Fecha OR c.Fecha_Hasta IS NULL)"
               // Only the master's row in force: a ticker with several would repeat its operations.
               " LEFT JOIN YQ_FIN_NEM_RVARI z ON z.Codigo_Nemotecnico = b.Nemotecnico AND z.Fecha_Desde <= "
               ":Fecha"
               " AND (z.Fecha_Hasta >= :Fecha OR z.Fecha_Hasta IS NULL)"
               " WHERE a.Transaccion IN (SELECT t.Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC t"
               " WHERE t.Implicancia = '%5')"
               " AND a.Transaccion NOT IN (SELECT p.Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC p"
               " WHERE p.Implicancia = 'PACTO')"
               " AND a.Fecha_Operacion <= :Fecha AND b.Tipo_Instrum = 'R'"
               " AND NOT EXISTS (SELECT 1 FROM YQ_CTR_ANULACION n WHERE n.Folio = a.Folio_Interno"
               " AND n.Transaccion = a.Transaccion AND n.Empresa = a.Empresa)")
               .arg(nacional ? QStringLiteral("b.Instrumento") : QStringLiteral("z.Codigo_Instrumento"),
                    emisor, nacional ? QStringLiteral("b.Serie") : QStringLiteral("z.Serie"),
                    kDomestico.arg(emisor), implicancia) +
           filtro + (nacional ? QStringLiteral(" AND ") + kDomestico.arg(emisor) : QString()) +
           equityMatchOrder();
}

// Whether the row belongs to the market; 'ticker' is the position's.
bool inMarket(EquityMarket market, const core::Query& q, const QString& ticker,
              ForeignParticipation& extranjera) {
    if (market == EquityMarket::Nacional)
        return !extranjera(ticker);
    if (q.asInt(QStringLiteral("Domestico")) == 0)
        return true;
    const QString equivalente = q.asString(QStringLiteral("Codigo_Equiv")).trimmed();
    return extranjera(q.asString(QStringLiteral("Nemotecnico")).trimmed()) ||
           (!q.isNull(QStringLiteral("Codigo_Equiv")) && extranjera(equivalente));
}

}  // namespace

bool equityInputsValid(const QString& caption, const mutual_runs::StockRfInputs& in, bool custodia,
                       mutual_runs::StockRfOutcome& out) {
    const std::pair<bool, const char*> checks[] = {
        {in.cartera.trimmed().isEmpty(), "Debe Seleccionar una Cartera Válida"},
        {in.fechaCierre == core::kNullDate, "Debe Seleccionar Fecha de Cierre Válida"},
        {in.carpeta.trimmed().isEmpty(), "Debe indicar Directorio Válido"},
        {custodia && in.custodiable.trimmed().isEmpty(),
         "Debe indicar Clasificacion Custodia Custodiable Válido"},
        {custodia && in.excepcion.trimmed().isEmpty(),
         "Debe indicar Clasificacion Custodia Excepcion Válido"},
        {custodia && in.noCustodiable.trimmed().isEmpty(),
         "Debe indicar Clasificacion Custodia no Custodiable Válido"},
    };
    bool ok = true;
    for (const auto& [falla, mensaje] : checks) {
        if (!falla)
            continue;
        core::ui().warning(caption, QString::fromUtf8(mensaje));
        ok = false;
    }
    if (in.cartera.trimmed().isEmpty())
        out.foco = mutual_runs::StockRfControl::Cartera;
    else if (in.fechaCierre == core::kNullDate)
        out.foco = mutual_runs::StockRfControl::FechaCierre;
    return ok;
}

mutual_runs::ConsolidatedLists equityRunLists(const mutual_runs::StockRfInputs& in) {
    return in.consolida ? mutual_runs::stockLists(in.cartera)
                        : mutual_runs::consolidatedLists(false, in.cartera);
}

QString equityMatchOrder() {
    QString orden = QStringLiteral(" ORDER BY a.Cartera, a.Empresa, b.Nemotecnico, a.Fecha_Operacion");
    if (DM_FuncionesMemory().transaccion_implica_Mem(QStringLiteral("FECHAHORA"), QStringLiteral("RV")))
        orden += QStringLiteral(", a.Fecha_Hora");
    return orden + QStringLiteral(", ") +
           dmBaseDatos().Conexion_BaseDatos.dialect().numericOrder(QStringLiteral("a.Folio_Interno")) +
           QStringLiteral(", b.Item_Omd");
}

QString domesticIssuerCondition(const QString& emisor) {
    return kDomestico.arg(emisor);
}

bool foreignParticipation(const QString& nemotecnico, TDateTime fecha) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(QStringLiteral(
        "SELECT p.Precio FROM YQ_FIN_PRECIOS p WHERE p.Nemotecnico = :n AND p.Tipo_Precio = 'PART-EXT'"
        " AND p.Fecha_Precio = (SELECT MAX(x.Fecha_Precio) FROM YQ_FIN_PRECIOS x WHERE x.Nemotecnico = :n"
        " AND x.Tipo_Precio = 'PART-EXT' AND x.Fecha_Precio <= :Fecha)"));
    q.bind(QStringLiteral(":n"), nemotecnico);
    q.bindDate(QStringLiteral(":Fecha"), fecha);
    q.exec();
    return q.next() && q.asDouble(0) > 60;
}

bool ForeignParticipation::operator()(const QString& nemotecnico) {
    const auto leida = leidas_.constFind(nemotecnico);
    if (leida != leidas_.cend())
        return *leida;
    const bool extranjera = foreignParticipation(nemotecnico, fecha_);
    leidas_.insert(nemotecnico, extranjera);
    return extranjera;
}

std::vector<EquityPurchase> equityLots(EquityMarket market, const mutual_runs::ConsolidatedLists& listas,
                                       TDateTime fecha) {
    std::vector<EquityPurchase> compras;
    std::vector<mutual_runs::EquityLot> saldos, ventas;
    ForeignParticipation extranjera(fecha);
    for (const QString& implicancia : {QStringLiteral("COMPRA"), QStringLiteral("VENTA")}) {
        const bool compra = implicancia == QLatin1String("COMPRA");
        core::Params params{{QStringLiteral(":Fecha"), core::ToIsoText(fecha)}};
        const QString filtro = listas.condition(QStringLiteral("a"), params);
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.prepare(selection(market, implicancia, filtro));
        q.bindAll(params);
        q.exec();
        while (q.next()) {
            const auto s = [&q](const char* c) { return q.asString(QString::fromLatin1(c)).trimmed(); };
            QString ticker = s("Codigo_Equiv");
            if (ticker.isEmpty())
                ticker = s("Nemotecnico");
            if (!inMarket(market, q, ticker, extranjera))
                continue;
            const double cantidad = q.asDouble(QStringLiteral("Valor_Nominal"));
            mutual_runs::EquityLot lote{ticker, cantidad,     compra ? cantidad : 0,
                                        true,   s("Empresa"), s("Cartera")};
            if (!compra) {
                ventas.push_back(lote);
                continue;
            }
            saldos.push_back(lote);
            EquityPurchase p;
            p.empresa = lote.empresa;
            p.cartera = lote.cartera;
            p.transaccion = s("Transaccion");
            p.folio = s("Folio_Interno");
            p.item = q.asDouble(QStringLiteral("Item_Omd"));
            p.fechaOperacion = q.asDate(QStringLiteral("Fecha_Operacion"));
            p.fechaPago = q.asDate(QStringLiteral("Fecha_de_Pago"));
            p.instrumento = s("Instrumento");
            p.nemotecnico = ticker;
            p.emisor = s("Emisor");
            p.serie = s("Serie");
            p.cantidad = cantidad;
            p.moneda = s("Moneda_Instrum");
            p.custodiaDest = s("Custodia_Dest");
            compras.push_back(p);
        }
    }
    mutual_runs::matchEquityLots(saldos, ventas);
    for (size_t i = 0; i < compras.size(); ++i)
        compras[i].saldo = saldos[i].saldo;
    return compras;
}

}  // namespace svci
