// Issue limits: the holding in one issue against the amount the issuer registered for it.

#include <map>
#include <tuple>

#include "caches/DM_FuncionesMemory.h"
#include "core/db/Query.h"
#include "limits/LimitEngine.h"
#include "limits/LimitsRun.h"
#include "session/dmBaseDatos.h"

namespace limits {

namespace {

const QString kExchangeMissing = QStringLiteral("No se encontro Tipo Cambio, Fecha - Moneda ");

// The deposits and funding of the issuer's latest financial data up to the date, as kept (in
// thousands).
bool Datos_Emisor(const QString& emisor, TDateTime fecha, double& depYCap) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(QStringLiteral("SELECT MAX(fecha_desde) AS fecha FROM YQ_FIN_ESTADO_EMI WHERE emisor = :emisor"
                             " AND fecha_desde <= :fecha_cierre"));
    q.bind(QStringLiteral(":emisor"), emisor);
    q.bindDate(QStringLiteral(":fecha_cierre"), fecha);
    q.exec();
    if (!q.next() || q.isNull(0)) return false;
    const TDateTime desde = q.asDate(0);
    q.finish();
    core::Query r(dmBaseDatos().Conexion_BaseDatos);
    r.prepare(QStringLiteral("SELECT DEP_Y_CAP FROM YQ_FIN_ESTADO_EMI WHERE emisor = :emisor AND fecha_desde = :fecha_cierre"));
    r.bind(QStringLiteral(":emisor"), emisor);
    r.bindDate(QStringLiteral(":fecha_cierre"), desde);
    r.exec();
    if (r.next()) depYCap = r.asDouble(0);
    return true;
}

}  // namespace

void LimitEngine::Carga_Serie_Vigentes() {
    data_.Reg_Series_Inscritas.clear();
    const QString nacional = data_.sMoneda_Nacional.isEmpty() ? run_.in.sMoneda_Nacional : data_.sMoneda_Nacional;
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(QStringLiteral(
        "SELECT a.CODIGO_EMISOR, a.CODIGO_INSTRUMENTO, a.SERIES, a.FECHA_VIGENCIA, SUM(a.MONTO_INSCRIPCION) AS MONTO_INSCRIPCION,"
        " a.MONEDA_INSCRIPCION FROM YQ_FIN_INSCRIPCION a WHERE a.FECHA_VIGENCIA = (SELECT MAX(b.FECHA_VIGENCIA)"
        " FROM YQ_FIN_INSCRIPCION b WHERE b.FECHA_VIGENCIA <= :Fecha AND b.SERIE = a.SERIE"
        " AND b.CODIGO_INSTRUMENTO = a.CODIGO_INSTRUMENTO AND b.CODIGO_EMISOR = a.CODIGO_EMISOR)"
        " GROUP BY a.CODIGO_EMISOR, a.CODIGO_INSTRUMENTO, a.SERIES, a.FECHA_VIGENCIA, a.MONEDA_INSCRIPCION"
        " ORDER BY a.FECHA_VIGENCIA DESC, a.CODIGO_EMISOR, a.CODIGO_INSTRUMENTO, a.SERIES"));
    q.bindDate(QStringLiteral(":Fecha"), fecha_);
    q.exec();
    TDateTime firstDate = 0;
    while (q.next()) {
        const QString emisor = q.asString(0).trimmed();
        const QString instrumento = q.asString(1).trimmed();
        const QString series = q.asString(2);
        const TDateTime vigencia = std::floor(q.asDate(3));
        QList<SeriesRegistration>& list = data_.Reg_Series_Inscritas;
        const bool sameEntry = !list.isEmpty() && list.last().emisor == emisor && list.last().instrumento == instrumento &&
                               list.last().series == series;
        if (!sameEntry) {
            SeriesRegistration entry;
            entry.emisor = emisor;
            entry.instrumento = instrumento;
            entry.series = series;
            for (QString s : series.split(QLatin1Char(','))) {
                s.remove(QLatin1Char('\'')).remove(QLatin1Char('"'));
                if (!s.trimmed().isEmpty()) entry.serieList << s.trimmed();
            }
            list.append(entry);
            firstDate = vigencia;
        } else if (vigencia < firstDate) {
            continue;
        }
        SeriesRegistration& entry = list.last();
        entry.moneda = q.asString(5).trimmed();
        if (entry.moneda.isEmpty()) {
            run_.error(QStringLiteral("Inscripción Series"),
                       QStringLiteral("No se encontro moneda para emisor: ") + emisor + QStringLiteral(" instrumento: ") +
                           instrumento + QStringLiteral(" serie: ") + series + QStringLiteral(" (") +
                           core::DateToStr(vigencia) + QLatin1Char(')'));
            entry.moneda = nacional;
        }
        entry.monto = q.asDouble(4);
    }
}

void LimitEngine::Determina_Inscripcion(const QString& sEmisor, const QString& sInstrumento, double& fMonto,
                                        QString& sSeries, const QString& sMoneda, const QString& sSerie) {
    fMonto = 0;
    for (const SeriesRegistration& e : std::as_const(data_.Reg_Series_Inscritas)) {
        if (e.emisor != sEmisor || e.instrumento != sInstrumento || !e.serieList.contains(sSerie)) continue;
        double rate = 1;
        if (e.moneda != sMoneda &&
            !DM_FuncionesMemory().leer_valor_cambio2_Mem(e.moneda, sMoneda, QStringLiteral("BC"), fecha_, rate)) {
            run_.error(QStringLiteral("Proceso Limite"), kExchangeMissing + core::DateToStr(fecha_) + QStringLiteral(" - ") + e.moneda);
            fMonto = 0;
            continue;
        }
        // One unit of the registration's currency is worth 'rate' of the position's.
        fMonto = e.monto * rate;
        sSeries = e.series;
    }
}

bool LimitEngine::issueAmount(const LimitDef& limit, int row) {
    core::MemTable& p = run_.T_TmpDatos;
    auto text = [&](const char* f) { return p.at(row, QString::fromLatin1(f)).asString().trimmed(); };
    const bool converted = limit.codigoPorcentaje == QLatin1String("EMISION-VC");
    const QString moneda = text("Moneda_Instrum");
    double rate = 1;
    if (converted && !exchange(moneda, rate)) {
        run_.error(QStringLiteral("Proceso Limite"), kExchangeMissing + core::DateToStr(fecha_) + QStringLiteral(" - ") + moneda);
        return false;
    }
    const QString emisor = text("Emisor_Original");
    const QString noIssue = QStringLiteral(" No existe emisión de series Emisor: ") + emisor + QStringLiteral(" Instrumento: ") +
                            text("Instrumento") + QStringLiteral(" Serie: ") + text("Serie") + QStringLiteral(" Moneda: ") + moneda;
    double monto = 0;
    if (text("Tipo_Instrum") != QLatin1String("S")) {
        double depYCap = 0;
        if (!Datos_Emisor(emisor, fecha_, depYCap)) {
            run_.error(QStringLiteral(" Emisión de Series "), noIssue);
            return false;
        }
        // Kept in thousands of pesos; the nominal and the held amounts it is compared with are
        // whole units.
        monto = depYCap * 1000;
    } else {
        Determina_Inscripcion(emisor, text("Instrumento"), monto, sSeries_Inscritas, moneda, text("Serie"));
        if (monto == 0) {
            run_.error(QStringLiteral(" Emisión de Series "), noIssue);
            return false;
        }
        if (converted)
            monto *= rate;  // from the position's currency into the national one
    }
    p.setRecNo(row + 1);
    p.edit();
    p.field(QStringLiteral("Monto_Inscrito")).setAsFloat(monto);
    p.field(QStringLiteral("Series_Inscritas")).setAsString(sSeries_Inscritas);
    p.post();
    return true;
}

void LimitEngine::Calculo_Emisiones(const LimitDef& limit, bool converted) {
    core::MemTable& d = run_.T_TmpDatosLimite;
    struct Sum {
        double nominal = 0, emision = 0;
    };
    std::map<std::tuple<QString, QString, QString, double>, Sum> groups;  // ordered by issuer, instrument
    for (int r : d.rows()) {
        const double valor = d.at(r, QStringLiteral("Valor_Pte_mc_Cpa")).asFloat();
        if (valor == 0 || d.at(r, QStringLiteral("Codigo_Limite")).asString() != limit.codigo) continue;
        Sum& s = groups[{d.at(r, QStringLiteral("Emisor")).asString(), d.at(r, QStringLiteral("Instrumento")).asString(),
                         d.at(r, QStringLiteral("Series_Inscritas")).asString(),
                         d.at(r, QStringLiteral("Monto_Inscrito")).asFloat()}];
        s.nominal += d.at(r, QStringLiteral("Valor_Nominal")).asFloat();
        s.emision += valor;
    }
    for (const auto& [key, sum] : groups) {
        const auto& [emisor, instrumento, series, monto] = key;
        if (monto == 0 || sum.emision == 0) continue;
        const double held = converted ? sum.emision : sum.nominal;
        const double cap = monto * fPorcentaje_Limite / 100;
        // Negative is the excess, as on every other outcome row.
        outcome(limit, {{"Emisor", emisor}, {"Instrumento", instrumento}, {"Series_Inscritas", series}}, held,
                monto * fPorcentaje_Limite_Min / 100, cap, cap - held);
    }
    d.first();
    while (!d.eof()) {
        if (d.asFloat(QStringLiteral("Valor_Pte_mc_Cpa")) == 0 && d.asString(QStringLiteral("Codigo_Limite")) == limit.codigo) {
            d.deleteRow();
        } else {
            d.next();
        }
    }
}

}  // namespace limits
