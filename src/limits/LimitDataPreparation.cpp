// What a limits run gathers before its limits are applied: the company's bases, the limits and
// groups in force with the portfolio value each covers, the list-of-values percentages, the
// positions and the keys found in them.

#include <QCoreApplication>
#include <QSet>
#include <map>

#include "caches/DM_FuncionesMemory.h"
#include "core/Ui.h"
#include "core/db/InList.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "limits/LimitQueries.h"
#include "limits/LimitsRun.h"
#include "limits/PositionInsert.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Carteras.h"

namespace {

using limits::prepared;

const QString kLimitsInForce = QStringLiteral("FROM YQ_SUP_251_LIM l WHERE ") + limits::kLimitInForce;

// The group version in force at :Fecha (alias r) of each detail row ld of the limits l.
const QString kGroupsOfLimits = limits::kDetailsOfLimits + QStringLiteral(
    " INNER JOIN YQ_SUP_251_RTPR r ON r.Codigo_RTPR = ld.Codigo_RTPR"
    " AND r.Fecha_Desde = (SELECT MAX(w.Fecha_Desde) FROM YQ_SUP_251_RTPR w WHERE w.Codigo_RTPR = r.Codigo_RTPR"
    " AND w.Fecha_Desde <= :Fecha AND (w.Fecha_Hasta IS NULL OR w.Fecha_Hasta >= :Fecha))");

}  // namespace

QString TCalculoLimitesRun::Emisor_Matriz(const QString& sEmisor) {
    core::Query q = prepared(QStringLiteral("SELECT 1 FROM YQ_FIN_ESTADO_EMI WHERE Matriz = :Emisor AND Fecha_Desde <= :Fecha"
                                            " AND (Fecha_Hasta IS NULL OR Fecha_Hasta >= :Fecha)"));
    q.bind(QStringLiteral(":Emisor"), sEmisor);
    q.bindDate(QStringLiteral(":Fecha"), in.dFecha_Cierre);
    q.exec();
    return q.next() ? sEmisor : QString();
}

// What the phases of the preparation share: the run's data, its date, the consolidated
// portfolio's entity and the run's lists as bound parameters. A phase's false ends the
// preparation; resultado says whether it stopped with a message.
struct TCalculoLimitesRun::Preparation {
    limits::LimitData& d;
    TDateTime fecha = 0;
    QString entidad{};
    core::InList carteras{}, empresas{};
    bool resultado = true;
};

const TCalculoLimitesRun::PreparationPhase TCalculoLimitesRun::kPreparationPhases[] = {
    &TCalculoLimitesRun::reportCurrencyAndEntity,
    &TCalculoLimitesRun::runPortfolios,
    &TCalculoLimitesRun::balanceBases,
    &TCalculoLimitesRun::limitsAndGroups,
    &TCalculoLimitesRun::listValuePercentages,
    &TCalculoLimitesRun::portfolioValue,
    &TCalculoLimitesRun::runIssuers,
    &TCalculoLimitesRun::positionsAndKeys,
};

void TCalculoLimitesRun::Prepara_DatoCalculo(const QString& sString_LimPor, bool& Resultado) {
    Q_UNUSED(sString_LimPor);  // the engine always prepares every limit of the process
    Resultado = true;
    Preparation p{data, in.dFecha_Cierre};
    for (const PreparationPhase phase : kPreparationPhases) {
        if (!(this->*phase)(p))
            break;
    }
    Resultado = p.resultado;
}

// The report currency: the run's, else the user's country's; in a consolidated run, the entity
// and currency of the window's portfolio.
bool TCalculoLimitesRun::reportCurrencyAndEntity(Preparation& p) {
    limits::LimitData& d = p.d;
    const TDM_Variables_Menu& menu = DM_Variables_Menu();
    d.sMoneda_Cartera.clear();
    d.sMoneda_Nacional = in.sMoneda_Nacional.trimmed();
    if (d.sMoneda_Nacional.isEmpty()) {
        d.sMoneda_Nacional = DM_Comun().moneda_nacional_pais_Usuario(menu.sPais_Usuario).trimmed();
        if (d.sMoneda_Nacional == QLatin1String("NO DISPONIBLE")) d.sMoneda_Nacional.clear();
    }
    if (bConsolidado) {
        const QString cartera = DM_ComunInversiones().Determina_Cartera_Pid(menu.sEmpresa_Usuario, stamp.pid);
        QString descripcion, moneda, prorrateo;
        bool found = false;
        DM_Carteras().Leer_Cartera(menu.sEmpresa_Usuario, cartera, descripcion, p.entidad, moneda, prorrateo,
                                   found);
        d.sMoneda_Cartera = moneda.trimmed();
        p.entidad = p.entidad.trimmed();
    }
    return true;
}

bool TCalculoLimitesRun::runPortfolios(Preparation& p) {
    if (in.carteras.isEmpty()) {
        refuse(QStringLiteral(" No Existen Carteras Definida Bajo este Grupo "));
        bCerrarForm = true;
        p.resultado = false;
        return false;
    }
    p.carteras = core::makeInList(QStringLiteral("car"), in.carteras);
    p.empresas = core::makeInList(QStringLiteral("emp"), in.empresas);
    return true;
}

namespace {

// Which bases the limits' percentages are taken of: reserves and risk equity, net equity, free equity.
struct BaseCodes {
    bool rtpr = false, pn = false, pl = false;
};

BaseCodes baseCodesOfLimits() {
    BaseCodes used;
    core::Query q =
        prepared(QStringLiteral("SELECT codigo_porcentaje, codigo_porcentaje_min FROM YQ_SUP_251_LIM"));
    q.exec();
    while (q.next()) {
        for (int c : {0, 1}) {
            const QString code = q.asString(c).trimmed();
            used.rtpr = used.rtpr || code == QLatin1String("RT") || code == QLatin1String("PR") ||
                        code == QLatin1String("RT+PR");
            used.pn = used.pn || code == QLatin1String("PN");
            used.pl = used.pl || code == QLatin1String("PL");
        }
    }
    return used;
}

}  // namespace

// The equity and reserves of the latest balance; a base a limit takes its percentage of must be there.
bool TCalculoLimitesRun::balanceBases(Preparation& p) {
    limits::LimitData& d = p.d;
    const BaseCodes used = baseCodesOfLimits();
    const QString identidad = p.entidad.isEmpty() ? DM_Variables_Menu().sEmpresa_Usuario : p.entidad;
    core::Query balance = prepared(
        QStringLiteral(
            "SELECT * FROM YQ_FIN_BALANCE a WHERE a.Codigo_Identidad = :Identidad AND a.codigo_cartera IN ") +
        p.carteras.sql +
        QStringLiteral(" AND a.Fecha_Cierre = (SELECT MAX(b.Fecha_Cierre) FROM YQ_FIN_BALANCE b"
                       " WHERE b.Codigo_Identidad = :Identidad AND b.Fecha_Cierre <= :Fecha)"));
    balance.bind(QStringLiteral(":Identidad"), identidad);
    balance.bindDate(QStringLiteral(":Fecha"), p.fecha);
    balance.bindAll(p.carteras.params);
    balance.exec();
    const bool hasBalance = balance.next();
    if (!hasBalance && used.rtpr) {
        refuse(QStringLiteral("No Existen Valores de Balance Vigentes  para Empresa ") + p.entidad +
               QStringLiteral(" Cartera ") + sCombo_Cartera + QStringLiteral(" con Fecha ") +
               core::DateTimeToStr(p.fecha));
        p.resultado = false;
        return false;
    }
    if (hasBalance) {
        auto number = [&balance](const char* column) { return balance.asDouble(QString::fromLatin1(column)); };
        d.fPatrimonio_Neto = number("Neto");
        d.fPatrimonio_Libre = number("Pasivo_Financieros");
        d.fPatrimonio_Riesgo = number("Riesgo");
        d.fReserva_Tecnica = number("Riesgo_en_Curso") + number("Matematica") + number("Siniestros") + number("Adicional");
        d.fBienesRaices_NoLeasing = number("BRAIZ_SIN_LEASING");
        d.sGrupo_Emisor_Cartera = balance.asString(QStringLiteral("Grupo_Emisor")).trimmed();
        if (d.sGrupo_Emisor_Cartera == QLatin1String("SIN CLASIF")) d.sGrupo_Emisor_Cartera.clear();
    }
    balance.finish();
    const std::pair<bool, const char*> checks[] = {
        {!in.bSBS && d.fPatrimonio_Riesgo == 0 && used.rtpr,
         " No Existe Patrimonio de Riesgo Definido para Cartera "},
        {d.fPatrimonio_Neto == 0 && used.pn, " No Existe Patrimonio Neto Definido para Cartera "},
        {d.fPatrimonio_Libre == 0 && used.pl, " No Existe Patrimonio Libre Definido para Cartera "},
        {d.fReserva_Tecnica == 0 && used.rtpr, " No Existe Reserva Técnica Definida para Cartera "}};
    for (const auto& [failed, message] : checks) {
        if (failed) {
            refuse(QString::fromUtf8(message));
            p.resultado = false;
            return false;
        }
    }
    return true;
}

// The limits in force with the groups each uses; without a report currency, the first limit's.
bool TCalculoLimitesRun::limitsAndGroups(Preparation& p) {
    limits::LimitData& d = p.d;
    core::Query q = prepared(QStringLiteral("SELECT l.Codigo_Limite, l.Fecha_Desde, l.Moneda ") +
                             kLimitsInForce + QStringLiteral(" ORDER BY l.Codigo_Limite"));
    q.bind(QStringLiteral(":Proceso"), in.sProceso);
    q.bindDate(QStringLiteral(":Fecha"), p.fecha);
    q.exec();
    QList<std::pair<QString, TDateTime>> limits;
    while (q.next()) {
        limits.append({q.asString(0).trimmed(), std::floor(q.asDate(1))});
        if (d.sMoneda_Nacional.isEmpty())
            d.sMoneda_Nacional = q.asString(2).trimmed();
    }
    q.finish();
    for (const auto& [codigo, desde] : limits) {
        d.Reg_Valor_Pte.append({codigo});
        core::Query g = prepared(QStringLiteral(
            "SELECT DISTINCT ld.CODIGO_RTPR FROM YQ_SUP_251_LIM_DET ld WHERE ld.Proceso = :Proceso"
            " AND ld.Codigo_Limite = :Codigo AND ld.Fecha_Desde = :Desde AND EXISTS (SELECT 1 FROM "
            "YQ_SUP_251_RTPR r"
            " WHERE r.Codigo_RTPR = ld.Codigo_RTPR AND r.Fecha_Desde <= :Fecha"
            " AND (r.Fecha_Hasta IS NULL OR r.Fecha_Hasta >= :Fecha)) ORDER BY ld.CODIGO_RTPR"));
        g.bind(QStringLiteral(":Proceso"), in.sProceso);
        g.bind(QStringLiteral(":Codigo"), codigo);
        g.bindDate(QStringLiteral(":Desde"), desde);
        g.bindDate(QStringLiteral(":Fecha"), p.fecha);
        g.exec();
        while (g.next())
            d.Reg_Grupos_Instrum.append({g.asString(0).trimmed()});
    }
    in.sMoneda_Nacional = d.sMoneda_Nacional;
    return true;
}

bool TCalculoLimitesRun::listValuePercentages(Preparation& p) {
    core::Query q = prepared(QStringLiteral(
        "SELECT CODIGO_LIMITE, PORCENTAJE, CODIGO_APLICA, MONEDA_MONTO FROM YQ_SUP_251_LIM_LISTAVAL"
        " WHERE PROCESO = :Proceso AND FECHA_DESDE <= :Fecha ORDER BY CODIGO_LIMITE, FECHA_DESDE, "
        "ITEM_ORDEN"));
    q.bind(QStringLiteral(":Proceso"), in.sProceso);
    q.bindDate(QStringLiteral(":Fecha"), p.fecha);
    q.exec();
    while (q.next()) {
        p.d.Reg_ListaVal_Ptje.append(
            {q.asString(0).trimmed(), q.asDouble(1), q.asString(2).trimmed(), q.asString(3).trimmed()});
    }
    return true;
}

// A stop here ends the preparation without a message.
bool TCalculoLimitesRun::portfolioValue(Preparation& p) {
    p.d.fValor_Pte_Compra = p.d.fValor_Pte_Mercado = p.d.fValor_Pte_Mixto = 0;
    portfolioTotals();
    return !stop();
}

// The issuers held in the run's companies and portfolios, from the supervisor's totals under a
// norm, else from the valuation results.
bool TCalculoLimitesRun::runIssuers(Preparation& p) {
    QString sql;
    const bool sbs = in.sNorma == QLatin1String("11052") || in.sNorma == QLatin1String("1041");
    if (sbs) {
        sql = QStringLiteral("SELECT DISTINCT a.EMISOR FROM ") +
              (in.sNorma == QLatin1String("11052") ? QStringLiteral("YQ_SBS_TOTAL_INVERSIONES")
                                                   : QStringLiteral("YQ_SBS_1041_ANX1_INVERTOTAL")) +
              QStringLiteral(
                  " a WHERE a.FECHA_DE_CIERRE = :Fecha AND a.FECHA_CIERRE_ANTERIOR = :Anterior"
                  " AND a.FECHA_INICIO_ANTERIOR = :Inicio AND a.TIPO_CONVERSION = :Tipo");
        if (in.sTipo_Conversion == QLatin1String("Moneda_Conversion"))
            sql += QStringLiteral(" AND a.MONEDA_CONVERSION = :Moneda");
    } else {
        sql = QStringLiteral(
                  "SELECT DISTINCT a.Emisor FROM YQ_RES_MERCADO a WHERE a.Fecha_Cierre = :Fecha"
                  " AND a.COMPROMETIDO <> 'I'") +
              limits::implies(QStringLiteral("a.Transaccion"), QStringLiteral("COMPRA"));
    }
    sql += QStringLiteral(" AND a.EMPRESA IN ") + p.empresas.sql + QStringLiteral(" AND a.CARTERA IN ") +
           p.carteras.sql + QStringLiteral(" ORDER BY 1");
    core::Query q = prepared(sql);
    q.bindDate(QStringLiteral(":Fecha"), p.fecha);
    if (sbs) {
        q.bindDate(QStringLiteral(":Anterior"), in.dFecha_Cierre_Anterior);
        q.bindDate(QStringLiteral(":Inicio"), in.dFecha_Inicio_Cierre_Anterior);
        q.bind(QStringLiteral(":Tipo"), in.sTipo_Conversion);
        if (in.sTipo_Conversion == QLatin1String("Moneda_Conversion"))
            q.bind(QStringLiteral(":Moneda"), in.sMoneda_Conversion);
    }
    q.bindAll(p.empresas.params);
    q.bindAll(p.carteras.params);
    q.exec();
    while (q.next())
        p.d.Reg_Errores_Grupo << q.asString(0).trimmed();
    return true;
}

bool TCalculoLimitesRun::positionsAndKeys(Preparation& p) {
    llenar_T_TmpDatos(p.resultado);
    if (!p.resultado)
        return false;
    positionKeys();
    return true;
}

void TCalculoLimitesRun::portfolioTotals() {
    limits::LimitData& d = data;
    const TDateTime fecha = in.dFecha_Cierre;
    const limits::RunLists lists{in.carteras, in.empresas};
    auto part = [&](const QString& kind, const QString& cpa, const QString& mdo, const QString& mix, const QString& from) {
        return QStringLiteral("SELECT c.Moneda_Cartera AS Moneda_Informe, a.Nemotecnico, a.Instrumento, SUM(%1), SUM(%2), SUM(%3),"
                              " '%4' AS Tipo ")
                   .arg(cpa, mdo, mix, kind) +
               from + lists.conditions() + QStringLiteral(" GROUP BY c.Moneda_Cartera, a.Nemotecnico, a.Instrumento");
    };
    const QString portfolio =
        QStringLiteral(" INNER JOIN YQ_FIN_CARTERAS c ON c.Cod_Cartera = a.Cartera AND c.Cod_Empresa = a.Empresa");
    const QString fixed = QStringLiteral("FROM YQ_RES_MERCADO a") + portfolio +
                          QStringLiteral(" WHERE a.Fecha_Cierre = :Fecha_Cierre AND a.Fecha_Vcto > :Fecha_Cierre"
                                         " AND a.Fecha_Operacion <= :Fecha_Cierre") +
                          limits::implies(QStringLiteral("a.Transaccion"), QStringLiteral("PACTO"), false);
    auto equity = [&](limits::TickerState state) {
        return QStringLiteral("FROM YQ_RES_VALORIZA_RV a") + limits::tickerInForce(QStringLiteral("a.Nemotecnico")) +
               portfolio + QStringLiteral(" WHERE a.Fecha_Cierre = :Fecha_Cierre") + limits::tickerState(state);
    };
    const QString sql =
        part(QStringLiteral("RF"), QStringLiteral("a.Valor_Pte_Mc_Cpa"), QStringLiteral("a.Valor_Pte_Mc_Mdo"),
             QStringLiteral("a.Valorizacion_Mixta"), fixed) +
        QStringLiteral(" UNION ALL ") +
        part(QStringLiteral("RV"), QStringLiteral("a.COSTO_CORREGIDO"), QStringLiteral("a.Valor_Libro"),
             QStringLiteral("a.Valor_Libro"), equity(limits::TickerState::Unlisted)) +
        QStringLiteral(" UNION ALL ") +
        part(QStringLiteral("RV"), QStringLiteral("a.COSTO_CORREGIDO"), QStringLiteral("a.Valor_Mercado_Mc"),
             QStringLiteral("a.Valor_Libro"), equity(limits::TickerState::Listed)) +
        QStringLiteral(" UNION ALL ") +
        part(QStringLiteral("RV"), QStringLiteral("a.COSTO_CORREGIDO"), QStringLiteral("a.Valor_Mercado_Mc"),
             QStringLiteral("a.Valor_Mercado_Mc"), equity(limits::TickerState::None));

    // Which limits and groups cover each instrument.
    QHash<QString, QStringList> limitsOf;
    struct GroupDetail {
        QString codigo, objeto, excluye;
        double nodo = 0, nodoExcluye = 0;
    };
    QHash<QString, QList<GroupDetail>> groupsOf;
    {
        core::Query q = prepared(QStringLiteral("SELECT DISTINCT l.Codigo_Limite, rd.Instrumento, rd.CODIGO_RTPR,"
                                                " rd.Codigo_Objeto, rd.Nodo, rd.Cod_Obj_Excluye, rd.Nodo_Excluye"
                                                " FROM YQ_SUP_251_LIM l") +
                                 kGroupsOfLimits +
                                 QStringLiteral(" INNER JOIN YQ_SUP_251_RTPR_DET rd ON rd.CODIGO_RTPR = r.Codigo_RTPR"
                                                " AND rd.Fecha_Desde = r.Fecha_Desde WHERE ") +
                                 limits::kLimitInForce + QStringLiteral(" ORDER BY l.Codigo_Limite, rd.CODIGO_RTPR"));
        q.bind(QStringLiteral(":Proceso"), in.sProceso);
        q.bindDate(QStringLiteral(":Fecha"), fecha);
        q.exec();
        while (q.next()) {
            const QString ins = q.asString(1).trimmed();
            QStringList& codes = limitsOf[ins];
            if (!codes.contains(q.asString(0).trimmed())) codes << q.asString(0).trimmed();
            const GroupDetail g{q.asString(2).trimmed(), q.asString(3).trimmed(), q.asString(5).trimmed(), q.asDouble(4),
                                q.asDouble(6)};
            QList<GroupDetail>& groups = groupsOf[ins];
            const bool known = std::any_of(groups.begin(), groups.end(), [&g](const GroupDetail& o) {
                return o.codigo == g.codigo && o.objeto == g.objeto && o.excluye == g.excluye && o.nodo == g.nodo &&
                       o.nodoExcluye == g.nodoExcluye;
            });
            if (!known) groups.append(g);
        }
    }

    core::Query q = prepared(sql);
    q.bindDate(QStringLiteral(":Fecha_Cierre"), fecha);
    q.bindAll(lists.params());
    q.exec();
    TDM_FuncionesMemory& mem = DM_FuncionesMemory();
    while (q.next()) {
        const QString moneda = q.asString(0).trimmed();
        const QString nemotecnico = q.asString(1).trimmed();
        const QString instrumento = q.asString(2).trimmed();
        if (progress) progress(1, 0, 0, QStringLiteral("Nemotécnico: ") + nemotecnico);
        if (stop()) break;
        double rate = 1;
        if (d.sMoneda_Nacional != moneda &&
            !mem.leer_valor_cambio2_Mem(moneda, d.sMoneda_Nacional, QStringLiteral("BC"), fecha, rate)) {
            error(QStringLiteral("Proceso Limite"), QStringLiteral("No se encontro Tipo Cambio, Fecha - Moneda ") +
                                                         core::DateToStr(fecha) + QStringLiteral(" - ") + moneda);
            continue;
        }
        const double cpa = q.asDouble(3) * rate, mdo = q.asDouble(4) * rate, mix = q.asDouble(5) * rate;
        d.fValor_Pte_Compra += cpa;
        d.fValor_Pte_Mercado += mdo;
        d.fValor_Pte_Mixto += mix;
        auto add = [&](QList<limits::PortfolioValue>& list, const QString& codigo) {
            for (limits::PortfolioValue& e : list) {
                if (e.codigo == codigo) {
                    e.compra += cpa;
                    e.mercado += mdo;
                    e.mixto += mix;
                    return;
                }
            }
        };
        for (const QString& codigo : limitsOf.value(instrumento)) add(d.Reg_Valor_Pte, codigo);
        const QString objeto = q.asString(6) == QLatin1String("RV") ? QStringLiteral("NEMRVAR") : QStringLiteral("NEMOTECNIC");
        for (const GroupDetail& g : groupsOf.value(instrumento)) {
            double nodo = 0;
            if (!g.objeto.isEmpty() && g.nodo != 0) {
                DM_ComunInversiones().Determina_Nodo_Clasificacion(objeto, nemotecnico, g.objeto, nodo);
                if (nodo != g.nodo) continue;
            }
            if (!g.excluye.isEmpty() && g.nodoExcluye != 0) {
                DM_ComunInversiones().Determina_Nodo_Clasificacion(objeto, nemotecnico, g.excluye, nodo);
                if (nodo == g.nodoExcluye) continue;
            }
            add(d.Reg_Grupos_Instrum, g.codigo);
        }
    }
    if (progress) progress(1, 0, 0, QString());
}

void TCalculoLimitesRun::positionKeys() {
    limits::LimitData& d = data;
    QSet<QString> shareGroups, debtorGroups, creditGroups;
    {
        core::Query q = prepared(QStringLiteral("SELECT DISTINCT ld.Codigo_RTPR, l.Codigo_Porcentaje, l.Suma_Inversion"
                                                " FROM YQ_SUP_251_LIM l") +
                                 limits::kDetailsOfLimits + QStringLiteral(" WHERE ") + limits::kLimitInForce);
        q.bind(QStringLiteral(":Proceso"), in.sProceso);
        q.bindDate(QStringLiteral(":Fecha"), in.dFecha_Cierre);
        q.exec();
        static const QStringList shareBases{QStringLiteral("ACCIONES"), QStringLiteral("CUOTAS"), QStringLiteral("VM"),
                                            QStringLiteral("VX"), QStringLiteral("VP")};
        while (q.next()) {
            const QString group = q.asString(0).trimmed();
            if (shareBases.contains(q.asString(1).trimmed())) shareGroups.insert(group);
            if (q.asString(2).trimmed() == QLatin1String("IDEMDEUDOR")) debtorGroups.insert(group);
            if (q.asString(2).trimmed() == QLatin1String("CREDITO")) creditGroups.insert(group);
        }
    }

    // Distinct keys in their order, as the ordered selections give them.
    std::map<QString, bool> grupos, emisores, monedas, creditos;
    std::map<std::pair<QString, double>, bool> clases;
    std::map<std::tuple<QString, QString, QString>, bool> nemosAcciones, nemos;
    std::map<QString, QString> deudores;
    const core::MemTable& p = T_TmpDatos;
    for (int r : p.rows()) {
        auto text = [&](const char* f) { return p.at(r, QString::fromLatin1(f)).asString().trimmed(); };
        const QString grupo = text("Grupo_Emisor");
        if (!grupo.isEmpty() && grupo != QLatin1String("SIN CLASIFICACION") && grupo != QLatin1String("SIN CLASIF")) {
            grupos[grupo] = true;
        }
        const double grupoClasif = p.at(r, QStringLiteral("Grupo_Clasif")).asFloat();
        if (!text("Tipo_Clasif").isEmpty() && grupoClasif != 0) clases[{text("Tipo_Clasif"), grupoClasif}] = true;
        emisores[text("Emisor")] = true;
        const auto ticker = std::make_tuple(text("Emisor"), text("Instrumento"), text("Nemotecnico"));
        nemos[ticker] = true;
        if (shareGroups.isEmpty() || shareGroups.contains(text("Codigo_RTPR"))) nemosAcciones[ticker] = true;
        monedas[text("Moneda_Instrum")] = true;
        if (debtorGroups.contains(text("Codigo_RTPR")) && !text("CREDENCIAL_DEUDOR").isEmpty() &&
            !deudores.count(text("CREDENCIAL_DEUDOR"))) {
            deudores[text("CREDENCIAL_DEUDOR")] = text("NOMBRE_DEUDOR");
        }
        if (creditGroups.contains(text("Codigo_RTPR")) && !text("Id_Credito").isEmpty()) creditos[text("Id_Credito")] = true;
    }
    for (const auto& [g, _] : grupos) d.Reg_Grupos_Emisores.append(limits::KeyTotal(g));
    for (const auto& [k, _] : clases) d.Reg_Grupos_EmiClasif.append(limits::KeyTotal(k.first, {}, {}, k.second));
    for (const auto& [e, _] : emisores) {
        QString grupo;
        core::Query q = prepared(QStringLiteral(
            "SELECT Grupo_Emisor FROM YQ_FIN_ESTADO_EMI WHERE Emisor = :Emisor AND Fecha_Desde = (SELECT MAX(v.Fecha_Desde)"
            " FROM YQ_FIN_ESTADO_EMI v WHERE v.Emisor = :Emisor AND v.Fecha_Desde <= :Fecha"
            " AND (v.Fecha_Hasta IS NULL OR v.Fecha_Hasta >= :Fecha))"));
        q.bind(QStringLiteral(":Emisor"), e);
        q.bindDate(QStringLiteral(":Fecha"), in.dFecha_Cierre);
        q.exec();
        if (q.next()) grupo = q.asString(0).trimmed();
        q.finish();
        d.Reg_Emisores.append(limits::KeyTotal(e, Emisor_Matriz(e), grupo));
    }
    for (const auto& [k, _] : nemosAcciones) d.Reg_Emisores_Nem.append(limits::KeyTotal(std::get<0>(k), std::get<1>(k), std::get<2>(k)));
    for (const auto& [k, _] : nemos) d.Reg_Emisor_Nemo.append(limits::KeyTotal(std::get<0>(k), std::get<1>(k), std::get<2>(k)));
    for (const auto& [m, _] : monedas) d.Reg_Monedas.append(limits::KeyTotal(m));
    for (const auto& [id, nombre] : deudores) d.Reg_Deudores_Mem.append(limits::KeyTotal(id, nombre));
    for (const auto& [c, _] : creditos) d.Reg_Creditos_Mem.append(limits::KeyTotal(c));
}
