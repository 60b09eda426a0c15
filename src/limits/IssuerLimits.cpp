// Limits per issuer, per parent company of affiliated issuers and per ticker against the shares
// or fund units the issuer subscribed.

#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "limits/LimitEngine.h"
#include "limits/LimitsRun.h"
#include "session/dmBaseDatos.h"

namespace limits {

namespace {

const QString kMarked = QStringLiteral("XXXXXXXXXX");

QString equivalence(const QString& instrumento, TDateTime fecha) {
    QString eq;
    DM_ComunInversiones().Busca_Equivalencia(QStringLiteral("SUPER"), QStringLiteral("INSTRUM"), instrumento, fecha, eq);
    return eq.trimmed();
}

}  // namespace

IssuerFacts readIssuerFacts(const QString& emisor, TDateTime fecha) {
    IssuerFacts f;
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(QStringLiteral("SELECT * FROM YQ_FIN_ESTADO_EMI WHERE Emisor = :Emisor AND Fecha_Desde <= :Fecha"
                             " AND (Fecha_Hasta IS NULL OR Fecha_Hasta >= :Fecha) AND Fecha_Desde IN"
                             " (SELECT MAX(Fecha_desde) FROM YQ_FIN_ESTADO_EMI WHERE Emisor = :Emisor AND Fecha_Desde <= :Fecha)"));
    q.bind(QStringLiteral(":Emisor"), emisor);
    q.bindDate(QStringLiteral(":Fecha"), fecha);
    q.exec();
    if (!q.next()) return f;
    f.found = true;
    f.lhDeCredito = q.asDouble(QStringLiteral("LH_DE_CREDITO"));
    f.depYCap = q.asDouble(QStringLiteral("DEP_Y_CAP"));
    f.accSuscritas = q.asDouble(QStringLiteral("ACC_SUSCRITAS"));
    f.cuotasSuscritas = q.asDouble(QStringLiteral("CUOTAS_SUSCRITAS"));
    f.patrimonio = q.asDouble(QStringLiteral("PATRIMONIO"));
    return f;
}

std::optional<double> subscribedOfTicker(const QString& nemotecnico, TDateTime fecha) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(QStringLiteral("SELECT MONTO_SUSCRITO FROM YQ_FIN_SUSCRITAS WHERE Nemotecnico = :Nemotecnico AND"
                             " Fecha_Vigencia IN (SELECT MAX(Fecha_Vigencia) FROM YQ_FIN_SUSCRITAS"
                             " WHERE Nemotecnico = :Nemotecnico AND Fecha_Vigencia <= :Fecha)"));
    q.bind(QStringLiteral(":Nemotecnico"), nemotecnico);
    q.bindDate(QStringLiteral(":Fecha"), fecha);
    q.exec();
    if (q.next() && !q.isNull(0)) return q.asDouble(0);
    return std::nullopt;
}

bool LimitEngine::Existen_Valores_Instrum(const QString& sTipo, const QString& sCodigo_Limite, const QString& sEmisor) {
    const core::MemTable& d = run_.T_TmpDatosLimite;
    QStringList instrumentos;
    for (int r : d.rows()) {
        if (d.at(r, QStringLiteral("Emisor")).asString() != sEmisor ||
            d.at(r, QStringLiteral("Codigo_Limite")).asString() != sCodigo_Limite) {
            continue;
        }
        const QString ins = d.at(r, QStringLiteral("Instrumento")).asString();
        if (!instrumentos.contains(ins)) instrumentos << ins;
    }
    if (sTipo == QLatin1String("*")) return !instrumentos.isEmpty();
    static const QHash<QString, QString> kinds{{QStringLiteral("DEPOSITOS"), QStringLiteral("DPC")},
                                               {QStringLiteral("LETRAS"), QStringLiteral("LH")},
                                               {QStringLiteral("ACCIONES"), QStringLiteral("ACC")},
                                               {QStringLiteral("CUOTAS"), QStringLiteral("CFM")}};
    const QString wanted = kinds.value(sTipo);
    if (wanted.isEmpty()) return false;
    for (const QString& ins : std::as_const(instrumentos)) {
        if (equivalence(ins, fecha_) == wanted) return true;
    }
    return false;
}

double LimitEngine::Nominales_Nemotecnico(const QString& sCodigo_Limite, const QString& sEmisor,
                                          const QString& sNemotecnico, const QString& sEquivalencia) {
    const core::MemTable& d = run_.T_TmpDatosLimite;
    QHash<QString, double> byInstrument;
    for (int r : d.rows()) {
        if (d.at(r, QStringLiteral("Emisor")).asString() == sEmisor &&
            d.at(r, QStringLiteral("Codigo_Limite")).asString() == sCodigo_Limite &&
            d.at(r, QStringLiteral("Nemotecnico")).asString() == sNemotecnico) {
            byInstrument[d.at(r, QStringLiteral("Instrumento")).asString()] += d.at(r, QStringLiteral("Valor_Nominal")).asFloat();
        }
    }
    double total = 0;
    for (auto it = byInstrument.cbegin(); it != byInstrument.cend(); ++it) {
        if (equivalence(it.key(), fecha_) == sEquivalencia) total += it.value();
    }
    return total;
}

void LimitEngine::removeCounted(const QString& codigo, const QString& emisor, const QString& nemotecnico) {
    core::MemTable& d = run_.T_TmpDatosLimite;
    d.first();
    while (!d.eof()) {
        if (d.asString(QStringLiteral("Codigo_Limite")) == codigo && d.asString(QStringLiteral("Emisor")) == emisor &&
            (nemotecnico.isNull() || d.asString(QStringLiteral("Nemotecnico")) == nemotecnico)) {
            d.deleteRow();
        } else {
            d.next();
        }
    }
}

void LimitEngine::issuerRows(const LimitDef& limit) {
    const double percentage = fPorcentaje_Limite;
    for (const KeyTotal& e : std::as_const(data_.Reg_Emisores)) {
        fPorcentaje_Limite = percentage;  // a company-group percentage does not carry over
        const IssuerFacts facts = readIssuerFacts(e.key, fecha_);
        double maxBase = fTotal_Porcentaje;
        double minBase = fTotal_Porcentaje_Min;
        auto issuerBase = [&](const QString& code, double& base) {
            if (code == QLatin1String("DEPOSITOS")) {
                base = facts.depYCap * 1000;
                if (base == 0 && Existen_Valores_Instrum(code, limit.codigo, e.key)) {
                    run_.error(QStringLiteral(" Datos Emisor "),
                               QStringLiteral(" No Existen Valores de Dep.y Captaciones Emisor: ") + e.key);
                }
            } else if (code == QLatin1String("LETRAS")) {
                base = facts.lhDeCredito * 1000;
                if (base == 0 && Existen_Valores_Instrum(code, limit.codigo, e.key)) {
                    run_.error(QStringLiteral("Datos Emisor "), QStringLiteral("No Existen Valores de L.H. emitidas Emisor: ") + e.key);
                }
            } else if (code == QLatin1String("PATEMI")) {
                base = facts.patrimonio * 1000;
                if (base == 0 && Existen_Valores_Instrum(QStringLiteral("*"), limit.codigo, e.key)) {
                    run_.error(QStringLiteral("Datos Emisor "), QStringLiteral(" No Existen Valores de Patrimonio Emisor: ") + e.key);
                }
            }
        };
        issuerBase(limit.codigoPorcentaje, maxBase);
        issuerBase(limit.codigoPorcentajeMin, minBase);
        if (limit.relacionCia == QLatin1String("GRUPO") && !data_.sGrupo_Emisor_Cartera.isEmpty() &&
            e.key3 == data_.sGrupo_Emisor_Cartera) {
            fPorcentaje_Limite = limit.porcentajeCia;
        }
        auto listBase = [](const QString& c) { return c == QLatin1String("MIN_LISTA") || c == QLatin1String("MAX_LISTA"); };
        fValor_Pte_Limite = listBase(limit.codigoPorcentaje) ? round(maxBase) : round(maxBase * fPorcentaje_Limite / 100);
        fValor_Pte_Limite_Min =
            listBase(limit.codigoPorcentajeMin) ? round(minBase) : round(minBase * fPorcentaje_Limite_Min / 100);
        if (e.valor != 0 && maxBase != 0) {
            outcome(limit, {{"Emisor", e.key}}, e.valor, fValor_Pte_Limite_Min, fValor_Pte_Limite,
                    marginOf(fValor_Pte_Limite, e.valor));
        } else {
            removeCounted(limit.codigo, e.key);
        }
    }
}

void LimitEngine::Calculo_Filiales(const LimitDef& limit, double fBase, double fBase_Min) {
    core::MemTable& t = run_.T_TmpLimites;
    core::MemTable& d = run_.T_TmpDatosLimite;
    for (const KeyTotal& parent : std::as_const(data_.Reg_Emisores)) {
        const QString matriz = parent.key2;
        if (matriz.isEmpty()) continue;
        QStringList members;
        {
            core::Query q(dmBaseDatos().Conexion_BaseDatos);
            // The issuer window saves "no parent" as a blank, which must not drop a parent from its group.
            q.prepare(
                QStringLiteral("SELECT DISTINCT a.EMISOR FROM YQ_FIN_ESTADO_EMI a"
                               " WHERE (a.Matriz = :Matriz OR a.Emisor = :Matriz)"
                               " AND a.GRUPO_EMISOR <> 'SIN CLASIFICACION' AND a.GRUPO_EMISOR <> 'SIN CLASIF'"
                               " AND a.Fecha_Desde = (SELECT MAX(b.Fecha_Desde) FROM YQ_FIN_ESTADO_EMI b"
                               " WHERE (b.Matriz = :Matriz OR b.MATRIZ IS NULL OR TRIM(b.MATRIZ) = '')"
                               " AND b.Emisor = a.Emisor AND b.Fecha_Desde <= :Fecha)"
                               " AND (a.Fecha_Hasta IS NULL OR a.Fecha_Hasta >= :Fecha)"));
            q.bind(QStringLiteral(":Matriz"), matriz);
            q.bindDate(QStringLiteral(":Fecha"), fecha_);
            q.exec();
            while (q.next()) members << q.asString(0).trimmed();
        }
        double total = 0;
        for (const QString& member : std::as_const(members)) {
            fPorcentaje_Limite = limit.porcentaje;
            if (limit.relacionCia == QLatin1String("GRUPO") && !data_.sGrupo_Emisor_Cartera.isEmpty() &&
                parent.key3 == data_.sGrupo_Emisor_Cartera) {
                fPorcentaje_Limite = limit.porcentajeCia;
            }
            bool first = true;
            for (int r : t.rows()) {
                if (t.at(r, QStringLiteral("Emisor")).asString() != member ||
                    t.at(r, QStringLiteral("Codigo_Limite")).asString() != limit.codigo) {
                    continue;
                }
                if (first && !t.at(r, QStringLiteral("Valor_Pte_Cartera")).isNull()) {
                    total += t.at(r, QStringLiteral("Valor_Pte_Cartera")).asFloat();
                }
                first = false;
                if (t.at(r, QStringLiteral("Matriz")).asString().isEmpty()) {
                    t.setRecNo(r + 1);
                    t.edit();
                    t.field(QStringLiteral("Matriz")).setAsString(kMarked);
                    t.post();
                }
            }
            if (member == matriz) continue;
            for (int r : d.rows()) {
                if (d.at(r, QStringLiteral("Emisor")).asString() == member &&
                    d.at(r, QStringLiteral("Codigo_Limite")).asString() == limit.codigo) {
                    d.setRecNo(r + 1);
                    d.edit();
                    d.field(QStringLiteral("Matriz")).setAsString(matriz);
                    d.post();
                }
            }
        }
        if (members.isEmpty() || total <= 0) continue;
        const bool reserve = limit.codigoPorcentaje == QLatin1String("MONTORESER");
        const double maxBase = reserve ? fBase : data_.fReserva_Tecnica + data_.fPatrimonio_Riesgo;
        const double minBase = reserve ? fBase_Min : data_.fReserva_Tecnica + data_.fPatrimonio_Riesgo;
        fValor_Pte_Limite = round(maxBase * fPorcentaje_Limite / 100, data_.sMoneda_Cartera);
        fValor_Pte_Limite_Min = round(minBase * fPorcentaje_Limite_Min / 100, data_.sMoneda_Cartera);
        outcome(limit, {{"Grupo_Emisor", QString()}, {"Matriz", matriz}, {"Emisor", matriz}}, total, fValor_Pte_Limite_Min,
                fValor_Pte_Limite, fValor_Pte_Limite - total);
    }
    t.first();
    while (!t.eof()) {
        if (t.asString(QStringLiteral("Matriz")) == kMarked && t.asString(QStringLiteral("Codigo_Limite")) == limit.codigo) {
            t.deleteRow();
        } else {
            t.next();
        }
    }
}

void LimitEngine::shareRows(const LimitDef& limit) {
    const bool acciones = limit.either(QStringLiteral("ACCIONES"));
    for (KeyTotal& e : data_.Reg_Emisores_Nem) {
        const IssuerFacts facts = readIssuerFacts(e.key, fecha_);
        double fACC_SUSCRITAS = facts.accSuscritas;
        double cuotas = facts.cuotasSuscritas;
        if (const std::optional<double> suscrito = subscribedOfTicker(e.key3, fecha_)) {
            (acciones ? fACC_SUSCRITAS : cuotas) = *suscrito;
        }
        double maxBase = fTotal_Porcentaje;
        double minBase = fTotal_Porcentaje_Min;
        const QString equiv = equivalence(e.key2, fecha_);
        if (acciones) {
            if (limit.codigoPorcentaje == QLatin1String("ACCIONES")) maxBase = fACC_SUSCRITAS;
            if (limit.codigoPorcentajeMin == QLatin1String("ACCIONES")) minBase = fACC_SUSCRITAS;
            e.valor = Nominales_Nemotecnico(limit.codigo, e.key, e.key3, equiv);
            if (fACC_SUSCRITAS == 0 && Existen_Valores_Instrum(QStringLiteral("ACCIONES"), limit.codigo, e.key)) {
                run_.error(QStringLiteral(" Datos Emisor "), QStringLiteral(" No Existen Valores de Acciones Suscritas Emisor: ") + e.key);
            }
        }
        if (limit.either(QStringLiteral("CUOTAS"))) {
            const double held = Nominales_Nemotecnico(limit.codigo, e.key, e.key3, equiv);
            e.valor = held;
            const double base = held != 0 ? cuotas : 0;
            if (limit.codigoPorcentaje == QLatin1String("CUOTAS")) {
                maxBase = base;
                fPorcentaje_Limite = limit.porcentaje;
            }
            if (limit.codigoPorcentajeMin == QLatin1String("CUOTAS")) {
                minBase = base;
                fPorcentaje_Limite_Min = limit.porcentajeMin;
            }
            if (cuotas == 0 && Existen_Valores_Instrum(QStringLiteral("CUOTAS"), limit.codigo, e.key)) {
                run_.error(QStringLiteral("Datos Emisor "), QStringLiteral("No Existen Valores de Cuotas Suscritas  Emisor: ") + e.key);
            }
        }
        fValor_Pte_Limite = round(maxBase * fPorcentaje_Limite / 100);
        fValor_Pte_Limite_Min = round(minBase * fPorcentaje_Limite_Min / 100);
        if (e.valor != 0 && fValor_Pte_Limite != 0) {
            outcome(limit, {{"Emisor", e.key}, {"Nemotecnico", e.key3}}, e.valor, fValor_Pte_Limite_Min, fValor_Pte_Limite,
                    marginOf(fValor_Pte_Limite, e.valor));
        } else {
            removeCounted(limit.codigo, e.key, e.key3);
        }
    }
}

}  // namespace limits
