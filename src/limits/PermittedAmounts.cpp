// The bases and permitted amounts of a limit, and its outcome rows when no issuer data is needed.

#include "caches/DM_FuncionesMemory.h"
#include "core/db/InList.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "limits/LimitEngine.h"
#include "limits/LimitsRun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"

namespace limits {

namespace {

bool isList(const QString& code) { return code == QLatin1String("MIN_LISTA") || code == QLatin1String("MAX_LISTA"); }

const QString kExchangeMissing = QStringLiteral("No se encontro Tipo Cambio, Fecha - Moneda ");

}  // namespace

double LimitEngine::round(double value, const QString& moneda) const {
    // Amounts are in the report currency: its rule rounds them unless the weighting of related
    // issuers chose the portfolio's.
    QString currency = moneda;
    if (currency.isEmpty()) currency = sMoneda_Redondeo;
    if (currency.isEmpty()) currency = data_.sMoneda_Nacional;
    if (currency.trimmed().isEmpty()) return value;
    return DM_FuncionesMemory().Redondeo_moneda_Mem(currency, fecha_, value);
}

bool LimitEngine::exchange(const QString& from, double& rate) {
    rate = 1;
    if (from.trimmed().isEmpty() || from.trimmed() == data_.sMoneda_Nacional) return true;
    return DM_FuncionesMemory().leer_valor_cambio2_Mem(from.trimmed(), data_.sMoneda_Nacional, QStringLiteral("BC"), fecha_,
                                                       rate);
}

double LimitEngine::Monto_ReservaNva(const QString& sCodigo, TDateTime dFecha) {
    const core::InList carteras = core::makeInList(QStringLiteral("car"), run_.in.carteras);
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(
        QStringLiteral(
            "SELECT a.Valor FROM YQ_FIN_DATADIC_EMPRESA a WHERE a.empresa = :Empresa AND (a.cartera IN ") +
        carteras.sql +
        QStringLiteral(" OR a.cartera IS NULL OR a.cartera = '') AND a.codigo = :codigo AND a.Fecha ="
                       " (SELECT MAX(x.Fecha) FROM YQ_FIN_DATADIC_EMPRESA x WHERE x.empresa = :Empresa"
                       " AND x.codigo = :codigo AND x.Fecha <= :Fecha_Cierre)"));
    q.bind(QStringLiteral(":Empresa"), DM_Variables_Menu().sEmpresa_Usuario);
    q.bind(QStringLiteral(":codigo"), sCodigo);
    q.bindDate(QStringLiteral(":Fecha_Cierre"), dFecha);
    q.bindAll(carteras.params);
    q.exec();
    return q.next() ? q.asDouble(0) : 0;
}

bool LimitEngine::Implica_BienesRaices(const LimitDef& limit) {
    Q_UNUSED(limit);  // the details read are those of the limit being applied
    for (const LimitDetail& d : std::as_const(details_)) {
        if (d.clasif251.isEmpty()) continue;
        double fYQ_Nodo = 0;
        QString sDescripcion_Padre;
        DM_ComunInversiones().Busca_YQ_NODO_Clasificacion(d.clasif251, d.nodo, fYQ_Nodo);
        DM_ComunInversiones().Busca_Descripcion_Clasificacion_Padre(d.clasif251, d.nodo, fYQ_Nodo, sDescripcion_Padre);
        if (sDescripcion_Padre.trimmed() == QLatin1String("BIENES RAICES")) return true;
    }
    return false;
}

double LimitEngine::baseOf(const QString& code, const LimitDef& limit, bool maximum) {
    double base = 0;
    if (code == QLatin1String("MONTORESER")) base = Monto_ReservaNva(limit.tipoReserva, fecha_);
    auto named = [this](const QString& c) {
        if (c == QLatin1String("RT")) return data_.fReserva_Tecnica;
        if (c == QLatin1String("RT+PR")) return data_.fReserva_Tecnica + data_.fPatrimonio_Riesgo;
        if (c == QLatin1String("PR")) return data_.fPatrimonio_Riesgo;
        if (c == QLatin1String("PN")) return data_.fPatrimonio_Neto;
        if (c == QLatin1String("PL")) return data_.fPatrimonio_Libre;
        if (c == QLatin1String("VP")) return data_.fValor_Pte_Compra;
        if (c == QLatin1String("VM")) return data_.fValor_Pte_Mercado;
        if (c == QLatin1String("VX")) return data_.fValor_Pte_Mixto;
        return 0.0;
    };
    if (code != QLatin1String("MONTORESER")) base = named(code);

    if (isList(code)) {
        bool taken = false;
        for (const ListValue& e : std::as_const(data_.Reg_ListaVal_Ptje)) {
            if (e.codigoLimite != limit.codigo) continue;
            double amount = named(e.aplicaSobre) * e.porcentaje / 100;
            if (e.aplicaSobre == QLatin1String("MONTO")) {
                double rate = 1;
                if (!exchange(e.monedaMonto, rate)) {
                    run_.error(QStringLiteral("Proceso Limite"),
                               QStringLiteral("No se encontró Tipo Cambio, Fecha - Moneda ") + core::DateToStr(fecha_) +
                                   QStringLiteral(" - ") + e.monedaMonto + QStringLiteral(" a ") + data_.sMoneda_Nacional);
                    rate = 1;
                }
                amount = e.porcentaje * rate;
            }
            const bool take = !taken || base == 0 ||
                              (code == QLatin1String("MAX_LISTA") ? amount >= base : amount < base);
            if (take) {
                taken = true;
                base = amount;
                (maximum ? fPorcentaje_Limite : fPorcentaje_Limite_Min) = e.porcentaje;
            }
        }
    }
    if (code == QLatin1String("GRUPOINS")) {
        for (const PortfolioValue& e : std::as_const(data_.Reg_Valor_Pte)) {
            if (e.codigo == limit.codigo) {
                base = e.of(limit.valorComparacion);
                break;
            }
        }
    }
    if (run_.bSensibilizacion && !code.isEmpty()) {
        double sum = 0;
        for (const KeyTotal& e : std::as_const(data_.Reg_Otra_Valuacion)) {
            if (!e.key.isEmpty() && e.key == code) sum += e.valor;
        }
        if (sum > 0) base = sum;
    }
    if (!code.isEmpty()) {
        double sum = 0;
        for (const PortfolioValue& e : std::as_const(data_.Reg_Grupos_Instrum)) {
            if (e.codigo == code) sum += e.of(limit.valorComparacion);
        }
        if (sum > 0) base = sum;
    }
    return base;
}

bool LimitEngine::permittedAmounts(const LimitDef& limit) {
    fPorcentaje_Limite = limit.porcentaje;
    fPorcentaje_Limite_Min = limit.porcentajeMin;
    if (limit.tipoDefLimite == QLatin1String("MONTO_FIJO")) {
        fTotal_Porcentaje = limit.porcentaje;
        fTotal_Porcentaje_Min = limit.porcentajeMin;
        if (limit.moneda.isEmpty()) {
            fValor_Pte_Limite = round(limit.porcentaje);
            fValor_Pte_Limite_Min = round(limit.porcentajeMin);
            return true;
        }
        double rate = 1;
        if (!exchange(limit.moneda, rate)) {
            run_.error(QStringLiteral("Proceso Limite"),
                       kExchangeMissing + core::DateToStr(fecha_) + QStringLiteral(" - ") + limit.moneda);
            return false;
        }
        fValor_Pte_Limite = round(limit.porcentaje * rate, limit.moneda);
        fValor_Pte_Limite_Min = round(limit.porcentajeMin * rate, limit.moneda);
        return true;
    }
    fTotal_Porcentaje = baseOf(limit.codigoPorcentaje, limit, true);
    fTotal_Porcentaje_Min = baseOf(limit.codigoPorcentajeMin, limit, false);
    fValor_Pte_Limite = isList(limit.codigoPorcentaje) ? round(fTotal_Porcentaje)
                                                       : round(fTotal_Porcentaje * fPorcentaje_Limite / 100);
    fValor_Pte_Limite_Min = isList(limit.codigoPorcentajeMin) ? round(fTotal_Porcentaje_Min)
                                                              : round(fTotal_Porcentaje_Min * fPorcentaje_Limite_Min / 100);
    return true;
}

void LimitEngine::outcome(const LimitDef& limit, const QList<std::pair<const char*, QVariant>>& keys, double held,
                          double minimo, double maximo, std::optional<double> margen) {
    core::MemTable& t = run_.T_TmpLimites;
    t.append();
    t.field(QStringLiteral("Codigo_Limite")).setAsString(limit.codigo);
    t.field(QStringLiteral("Tipo_Limite")).setAsString(limit.tipoLimite);
    for (const auto& [field, value] : keys) t.field(QString::fromLatin1(field)).setValue(value);
    t.field(QStringLiteral("Porcentaje_Min")).setAsFloat(fPorcentaje_Limite_Min);
    t.field(QStringLiteral("Porcentaje")).setAsFloat(fPorcentaje_Limite);
    t.field(QStringLiteral("Valor_Pte_Cartera")).setAsFloat(held);
    t.field(QStringLiteral("Minimo_Permitido")).setAsFloat(minimo);
    t.field(QStringLiteral("Maximo_Permitido")).setAsFloat(maximo);
    if (margen) t.field(QStringLiteral("Margen")).setAsFloat(*margen);
    t.post();
}

std::optional<double> LimitEngine::marginOf(double maximo, double held) {
    if (maximo == 0) return std::nullopt;
    return maximo - held;
}

void LimitEngine::totalRow(const LimitDef& limit) {
    if (Implica_BienesRaices(limit)) fValor_Pte_MC_Cpa += data_.fBienesRaices_NoLeasing;
    if (fValor_Pte_MC_Cpa == 0) return;
    outcome(limit, {{"Series_Inscritas", sInstrumentos}}, fValor_Pte_MC_Cpa, fValor_Pte_Limite_Min, fValor_Pte_Limite,
            marginOf(fValor_Pte_Limite, fValor_Pte_MC_Cpa));
}

void LimitEngine::debtorRows(const LimitDef& limit) {
    for (const KeyTotal& e : std::as_const(data_.Reg_Deudores_Mem)) {
        if (e.key.trimmed().isEmpty() || e.valor == 0) continue;
        outcome(limit, {{"CREDENCIAL_DEUDOR", e.key}, {"NOMBRE_DEUDOR", e.key2}}, e.valor, fValor_Pte_Limite_Min,
                fValor_Pte_Limite, marginOf(fValor_Pte_Limite, e.valor));
    }
}

void LimitEngine::tickerRows(const LimitDef& limit) {
    if (fValor_Pte_Limite == 0) return;
    for (const KeyTotal& e : std::as_const(data_.Reg_Emisor_Nemo)) {
        if (e.valor == 0) continue;
        outcome(limit, {{"Emisor", e.key}, {"Nemotecnico", e.key3}}, e.valor, fValor_Pte_Limite_Min, fValor_Pte_Limite,
                marginOf(fValor_Pte_Limite, e.valor));
    }
}

void LimitEngine::classRows(const LimitDef& limit, bool group) {
    const QList<KeyTotal>& list = group ? data_.Reg_Grupos_Emisores : data_.Reg_Grupos_EmiClasif;
    for (const KeyTotal& e : list) {
        if (e.key.trimmed().isEmpty() || e.valor == 0) continue;
        fPorcentaje_Limite = limit.porcentaje;
        if (group && limit.relacionCia == QLatin1String("GRUPO") && !data_.sGrupo_Emisor_Cartera.isEmpty() &&
            e.key == data_.sGrupo_Emisor_Cartera) {
            fPorcentaje_Limite = limit.porcentajeCia;
        }
        const double maximo = round(fTotal_Porcentaje * fPorcentaje_Limite / 100);
        const double minimo = round(fTotal_Porcentaje_Min * fPorcentaje_Limite_Min / 100);
        QList<std::pair<const char*, QVariant>> keys;
        if (group) keys = {{"Grupo_Emisor", e.key}};
        else keys = {{"Tipo_Clasif", e.key}, {"Grupo_Clasif", e.numero}};
        outcome(limit, keys, e.valor, minimo, maximo, marginOf(maximo, e.valor));
    }
}

void LimitEngine::creditRows(const LimitDef& limit) {
    const bool onMax = limit.codigoPorcentaje == QLatin1String("MONTOCRED");
    const bool onMin = limit.codigoPorcentajeMin == QLatin1String("MONTOCRED");
    for (const KeyTotal& e : std::as_const(data_.Reg_Creditos_Mem)) {
        if (e.key.trimmed().isEmpty() || e.valor == 0) continue;
        double maximo = fTotal_Porcentaje;
        double minimo = fTotal_Porcentaje_Min;
        if (onMax || onMin) {
            double& side = onMax ? maximo : minimo;
            core::Query q(dmBaseDatos().Conexion_BaseDatos);
            q.prepare(QStringLiteral("SELECT b.MONTO_PRESTAMO, b.MONEDA_PRESTAMO FROM YQ_FIN_CREDITOS b"
                                     " WHERE b.ID_CREDITO = :ID_CREDITO"));
            q.bind(QStringLiteral(":ID_CREDITO"), e.key);
            q.exec();
            const bool hasAmount = q.next() && !q.isNull(0);
            const double monto = hasAmount ? q.asDouble(0) : 0;
            const QString moneda = hasAmount ? q.asString(1).trimmed() : QString();
            double rate = 1;
            if (!hasAmount) {
                run_.error(QStringLiteral("Proceso Limite"),
                           QStringLiteral("No se encontró definición de crédito para Id_Credito: ") + e.key);
                side = 0;
            } else if (moneda.isEmpty()) {
                run_.error(QStringLiteral("Proceso Limite"),
                           QStringLiteral("No se encontró moneda de crédito para Id_Credito: ") + e.key);
                side = 0;
            } else if (!exchange(moneda, rate)) {
                run_.error(QStringLiteral("Proceso Limite"), QStringLiteral("No se encontró Tipo Cambio, Fecha - Moneda ") +
                                                                 core::DateToStr(fecha_) + QStringLiteral(" - ") + moneda +
                                                                 QStringLiteral(" - ") + data_.sMoneda_Nacional);
                side = 0;
            } else if (onMax) {
                side = round(rate * (monto * fPorcentaje_Limite / 100), data_.sMoneda_Nacional);
            } else {
                side = round(monto * fPorcentaje_Limite_Min / 100 * rate, data_.sMoneda_Nacional);
            }
        }
        // The permitted amount of the credit is what the row compares with.
        outcome(limit, {{"Id_Credito", e.key}}, e.valor, minimo, maximo, marginOf(maximo, e.valor));
    }
}

void LimitEngine::currencyRows(const LimitDef& limit) {
    const bool onMax = limit.codigoPorcentaje == QLatin1String("PASIVOS");
    for (const KeyTotal& e : std::as_const(data_.Reg_Monedas)) {
        if (e.valor == 0) continue;
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.prepare(QStringLiteral("SELECT Valor FROM YQ_FIN_DATADIC_EMPRESA WHERE Empresa = :Empresa AND Cartera IS NULL"
                                 " AND Codigo = :Codigo AND Moneda = :Moneda"));
        q.bind(QStringLiteral(":Empresa"), DM_Variables_Menu().sEmpresa_Usuario);
        q.bind(QStringLiteral(":Codigo"), QStringLiteral("PASIVOS"));
        q.bind(QStringLiteral(":Moneda"), e.key);
        q.exec();
        const double pasivos = q.next() ? q.asDouble(0) : 0;
        const double maxBase = onMax ? pasivos : fTotal_Porcentaje;
        const double minBase = onMax ? fTotal_Porcentaje_Min : pasivos;
        if (maxBase == 0) continue;
        fValor_Pte_Limite = round(maxBase * fPorcentaje_Limite / 100);
        fValor_Pte_Limite_Min = round(minBase * fPorcentaje_Limite_Min / 100);
        outcome(limit, {{"Moneda_Instrum", e.key}}, e.valor, fValor_Pte_Limite_Min, fValor_Pte_Limite,
                marginOf(fValor_Pte_Limite, e.valor));
    }
}

}  // namespace limits
