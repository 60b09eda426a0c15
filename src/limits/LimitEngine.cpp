#include "limits/LimitEngine.h"

#include "core/db/Query.h"
#include "limits/LimitQueries.h"
#include "limits/LimitsRun.h"
#include "session/dmBaseDatos.h"

namespace limits {

double PortfolioValue::of(const QString& valorComparacion) const {
    if (valorComparacion == QLatin1String("VP")) return compra;
    if (valorComparacion == QLatin1String("VM")) return mercado;
    if (valorComparacion == QLatin1String("VX")) return mixto;
    return 0;
}

LimitDef LimitDef::read(const core::Query& q, bool bComparacion) {
    LimitDef d;
    auto text = [&q](const char* column) { return q.asString(QString::fromLatin1(column)).trimmed(); };
    d.proceso = text("Proceso");
    d.codigo = text("Codigo_Limite");
    d.tipoLimite = text("Tipo_Limite");
    d.relacionCia = text("Relacion_Cia");
    d.sumaInversion = text("Suma_Inversion");
    d.codigoPorcentaje = text("Codigo_Porcentaje");
    d.codigoPorcentajeMin = text("Codigo_Porcentaje_Min");
    d.tipoDefLimite = text("Tipo_Def_Limite");
    d.tipoReserva = text("Tipo_Reserva");
    if (bComparacion) d.valorComparacion = text("Valor_Comparacion");
    d.moneda = text("Moneda");
    d.clasifCartera = text("Clasif_Cartera");
    d.porcentaje = q.asDouble(QStringLiteral("Porcentaje"));
    d.porcentajeMin = q.asDouble(QStringLiteral("Porcentaje_Min"));
    d.porcentajeCia = q.asDouble(QStringLiteral("Porcentaje_Cia"));
    d.nodo = q.asDouble(QStringLiteral("Nodo"));
    d.fechaDesde = std::floor(q.asDate(QStringLiteral("Fecha_Desde")));
    return d;
}

LimitDetail LimitDetail::read(const core::Query& q) {
    LimitDetail d;
    auto text = [&q](const char* column) { return q.asString(QString::fromLatin1(column)).trimmed(); };
    d.codigoRtpr = text("Codigo_RTPR");
    d.estrategia = text("Estrategia");
    d.nacion = text("Nacion");
    d.sinPresBursatil = text("Sin_Pres_Bursatil");
    d.clasif251 = text("Clasif_251");
    d.clasifRiesgo = text("Clasif_Riesgo");
    d.clasificadora = text("Clasificadora_Riesgo");
    d.operacion = text("Operacion");
    d.aplicaEquiv = text("Aplica_Equiv");
    d.incluyeSinClasif = text("Incluye_Sin_Clasif");
    d.emisor = text("Emisor");
    d.operadorMotivo = text("Operador_Motivo");
    d.motivo = text("Motivo");
    d.operadorDuration = text("Operador_Duration");
    d.fechaRefVcto = text("Fecha_Ref_Vcto");
    d.operadorPlazo = text("Operador_Plazo");
    d.nodo = q.asDouble(QStringLiteral("Nodo"));
    d.presenciaBursatil = q.asDouble(QStringLiteral("Presencia_Bursatil"));
    d.duration = q.asDouble(QStringLiteral("Duration"));
    d.anosVcto = q.asDouble(QStringLiteral("Anos_Vcto"));
    return d;
}

LimitEngine::LimitEngine(TCalculoLimitesRun& run) : run_(run), data_(run.data), fecha_(run.in.dFecha_Cierre) {}

void LimitEngine::applyLimits() {
    QList<LimitDef> limits;
    {
        core::Query q = prepared(QStringLiteral("SELECT * FROM YQ_SUP_251_LIM l WHERE ") + kLimitInForce +
                                 QStringLiteral(" ORDER BY l.Codigo_Limite"));
        q.bind(QStringLiteral(":Proceso"), run_.in.sProceso);
        q.bindDate(QStringLiteral(":Fecha"), fecha_);
        q.exec();
        while (q.next()) limits.append(LimitDef::read(q, run_.bComparacion));
    }
    const int total = static_cast<int>(limits.size());
    int position = 0;
    for (const LimitDef& limit : limits) {
        if (run_.stop()) break;
        ++position;
        if (run_.progress) run_.progress(1, position, total, QStringLiteral("Aplicando: ") + limit.codigo);
        applyLimit(limit);
    }
}

void LimitEngine::applyLimit(const LimitDef& limit) {
    details_.clear();
    {
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.prepare(QStringLiteral("SELECT * FROM YQ_SUP_251_LIM_DET WHERE Codigo_Limite = :Codigo_Limite"
                                 " AND Proceso = :Proceso AND Fecha_Desde = :Fecha ORDER BY CODIGO_RTPR"));
        q.bind(QStringLiteral(":Codigo_Limite"), limit.codigo);
        q.bind(QStringLiteral(":Proceso"), limit.proceso);
        q.bindDate(QStringLiteral(":Fecha"), limit.fechaDesde);
        q.exec();
        while (q.next()) details_.append(LimitDetail::read(q));
    }
    const QList<LimitDetail>& details = details_;
    if (details.isEmpty()) return;

    auto reset = [](QList<KeyTotal>& list) {
        for (KeyTotal& e : list) e.valor = 0;
    };
    const QString& suma = limit.sumaInversion;
    if (suma == QLatin1String("EMICLASIF")) reset(data_.Reg_Grupos_EmiClasif);
    if (suma == QLatin1String("EMIGRUPO")) reset(data_.Reg_Grupos_Emisores);
    if (suma == QLatin1String("EMIINSTRUM") || suma == QLatin1String("EMIFILIAL")) reset(data_.Reg_Emisores);
    if (limit.codigoPorcentaje == QLatin1String("ACCIONES") || limit.codigoPorcentaje == QLatin1String("CUOTAS")) {
        reset(data_.Reg_Emisores_Nem);
    }
    if (suma == QLatin1String("SUMNEMOTEC")) reset(data_.Reg_Emisor_Nemo);
    if (suma == QLatin1String("IDEMDEUDOR")) reset(data_.Reg_Deudores_Mem);
    if (suma == QLatin1String("CREDITO")) reset(data_.Reg_Creditos_Mem);
    if (limit.codigoPorcentaje == QLatin1String("PASIVOS")) reset(data_.Reg_Monedas);
    fValor_Pte_MC_Cpa = 0;
    countedPositions_.clear();
    sInstrumentos.clear();
    included_ = false;

    core::MemTable& positions = run_.T_TmpDatos;
    int n = 0;
    for (const LimitDetail& detail : details) {
        if (run_.stop()) break;
        ++n;
        groupPositions_.clear();
        QList<int> rows;
        for (int r : positions.rows()) {
            if (positions.at(r, QStringLiteral("Codigo_RTPR")).asString().trimmed() == detail.codigoRtpr) rows.append(r);
        }
        const QString label = QStringLiteral("Grupo: ") + detail.codigoRtpr + QStringLiteral(" (") +
                              QString::number(n) + QStringLiteral(" de ") + QString::number(details.size()) +
                              QLatin1Char(')');
        int done = 0;
        for (int r : rows) {
            if (run_.stop()) break;
            if (run_.progress) run_.progress(2, ++done, static_cast<int>(rows.size()), label);
            countPosition(limit, detail, r);
        }
    }
    if (run_.progress) run_.progress(2, 0, 0, QString());
    if (!included_ || run_.stop()) return;

    if (!permittedAmounts(limit)) return;
    if (suma == QLatin1String("IDEMDEUDOR")) {
        debtorRows(limit);
    } else if (suma == QLatin1String("CREDITO")) {
        creditRows(limit);
    } else if (suma == QLatin1String("EMICLASIF")) {
        classRows(limit, false);
    } else if (suma == QLatin1String("EMIGRUPO")) {
        classRows(limit, true);
    } else if (limit.either(QStringLiteral("ACCIONES")) || limit.either(QStringLiteral("CUOTAS"))) {
        shareRows(limit);
    } else if (suma == QLatin1String("EMIINSTRUM") || suma == QLatin1String("EMIFILIAL")) {
        issuerRows(limit);
        if (suma == QLatin1String("EMIFILIAL")) Calculo_Filiales(limit, fTotal_Porcentaje, fTotal_Porcentaje_Min);
    } else if (limit.either(QStringLiteral("EMISION"))) {
        Calculo_Emisiones(limit, false);
    } else if (limit.codigoPorcentaje == QLatin1String("EMISION-VC")) {
        Calculo_Emisiones(limit, true);
    } else if (suma == QLatin1String("SUMNEMOTEC")) {
        tickerRows(limit);
    } else if (limit.either(QStringLiteral("PASIVOS"))) {
        currencyRows(limit);
    } else {
        totalRow(limit);
    }
}

}  // namespace limits
