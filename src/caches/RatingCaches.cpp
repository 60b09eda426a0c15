// Risk ratings at a date, following paying issuers.

#include "caches/RatingCaches.h"

#include <algorithm>

#include "caches/CacheQueries.h"
#include "core/db/DbError.h"
#include "core/Strings.h"
#include "session/DM_Comun.h"

using namespace caches;

namespace {

QString blankAsSpace(const QString& serie) {
    const QString s = core::Trim(serie);
    return s.isEmpty() ? QStringLiteral(" ") : s;
}

RatingTable readRatings(core::Query& q, TDateTime dFecha) {
    RatingTable fresh;
    while (q.next()) {
        fresh.Emisor.push_back(trimmedText(q, 0));
        fresh.Instrumento.push_back(trimmedText(q, 1));
        fresh.Serie.push_back(blankAsSpace(text(q, 2)));
        fresh.Nemotecnico.push_back(trimmedText(q, 3));
        fresh.Origen.push_back(trimmedText(q, 4));
        fresh.Tipo_Clasif.push_back(trimmedText(q, 5));
        fresh.Fecha.push_back(day(q, 6));
        fresh.Clasificacion.push_back(text(q, 7));
    }
    fresh.state.set(dFecha);
    return fresh;
}

// A given origin or type must match the row's; a blank one admits any and takes the row's.
bool admits(const RatingTable& t, size_t i, QString& sOrigen, QString& sTipo_Clasif) {
    const bool origen = !core::Trim(sOrigen).isEmpty();
    const bool tipo = !core::Trim(sTipo_Clasif).isEmpty();
    if ((origen && t.Origen[i] != core::Trim(sOrigen)) || (tipo && t.Tipo_Clasif[i] != core::Trim(sTipo_Clasif))) {
        return false;
    }
    if (!origen) {
        sOrigen = t.Origen[i];
    }
    if (!tipo) {
        sTipo_Clasif = t.Tipo_Clasif[i];
    }
    return true;
}

const QString kRatingColumns = QStringLiteral(
    "SELECT COD_EMP_SERIE, COD_INST_SERIE, SERIE_CLASIF, NEMOTECNICO, ORIGEN, TIPO_CLASIF, F_CLASIF_SERIE,"
    "       CLASIF_SERIE FROM YQ_FIN_CL_RIESGOS WHERE F_CLASIF_SERIE <= :Fecha");

}  // namespace

void RatingCaches::Carga_Emisor_Pagador_Mem(TDateTime dFecha) {
    if (pagadores_.state.holds(dFecha)) {
        return;
    }
    core::Query q = prepareQuery(QStringLiteral(
        "SELECT p.CODIGO_IDENTIDAD, p.EMISOR_PAGADOR, p.FECHA_DESDE, p.CODIGO_INSTRUMENTO"
        "  FROM YQ_FIN_EMISOR_PAGO p"
        " WHERE p.FECHA_DESDE <= :Fecha AND (p.FECHA_HASTA IS NULL OR p.FECHA_HASTA >= :Fecha)"
        "   AND p.FECHA_DESDE = (SELECT MAX(u.FECHA_DESDE) FROM YQ_FIN_EMISOR_PAGO u"
        "                         WHERE u.CODIGO_IDENTIDAD = p.CODIGO_IDENTIDAD"
        "                           AND u.EMISOR_PAGADOR = p.EMISOR_PAGADOR AND u.FECHA_DESDE <= :Fecha"
        "                           AND (u.FECHA_HASTA IS NULL OR u.FECHA_HASTA >= :Fecha))"
        " ORDER BY p.CODIGO_IDENTIDAD"));
    q.bindDate(QStringLiteral(":Fecha"), core::DateOf(dFecha));
    q.exec();
    PayingIssuerTable fresh;
    while (q.next()) {
        fresh.Codigo_Identidad.push_back(trimmedText(q, 0));
        fresh.Emisor_Pagador.push_back(trimmedText(q, 1));
        fresh.Fecha_Desde.push_back(day(q, 2));
        fresh.Codigo_Instrumento.push_back(trimmedText(q, 3));
    }
    fresh.state.set(dFecha);
    pagadores_ = std::move(fresh);
}

void RatingCaches::Emisor_Pagador_Mem(const QString& sEmisor_Origen, const QString& sInstrumento_Origen,
                                      QString& sEmisor_Pagador, bool& Result, TDateTime dFecha) {
    if (!pagadores_.state.loaded()) {
        Carga_Emisor_Pagador_Mem(DM_Comun().fecha_hora_Servidor());
    }
    Result = false;
    const auto& t = pagadores_;
    const QString emisor = core::Trim(sEmisor_Origen);
    const QString instrumento = core::Trim(sInstrumento_Origen);
    for (const bool porInstrumento : {true, false}) {
        for (size_t i = 0; i < t.Codigo_Identidad.size(); ++i) {
            if (t.Codigo_Identidad[i] == emisor && t.Fecha_Desde[i] <= dFecha &&
                t.Codigo_Instrumento[i] == (porInstrumento ? instrumento : QString())) {
                sEmisor_Pagador = t.Emisor_Pagador[i];
                Result = true;
                return;
            }
        }
    }
}

void RatingCaches::Carga_Nro_Clasif_Riesgo() {
    core::Query q = prepareQuery(
        QStringLiteral("SELECT Codigo, Nro_Riesgo, Factor FROM YQ_FIN_NRO_RIESGOS ORDER BY Codigo"));
    q.exec();
    RatingCodeTable fresh;
    while (q.next()) {
        fresh.Codigo.push_back(trimmedText(q, 0));
        fresh.Nro_Riesgo.push_back(number(q, 1));
        fresh.Factor.push_back(number(q, 2));
    }
    sortRows([&fresh](int a, int b) { return fresh.Codigo[a] < fresh.Codigo[b]; }, fresh.Codigo, fresh.Nro_Riesgo,
             fresh.Factor);
    fresh.state.set(core::kNullDate);
    nroRiesgos_ = std::move(fresh);
}

bool RatingCaches::Busca_Datos_Clasif_Riesgo_Mem(const QString& sClasificacion, double& fNro_Riesgo, double& fFactor) {
    if (!nroRiesgos_.state.loaded()) {
        Carga_Nro_Clasif_Riesgo();
    }
    const int i = findRow(nroRiesgos_.Codigo, core::Trim(sClasificacion));
    if (i < 0) {
        return false;
    }
    fNro_Riesgo = nroRiesgos_.Nro_Riesgo[static_cast<size_t>(i)];
    fFactor = nroRiesgos_.Factor[static_cast<size_t>(i)];
    return true;
}

void RatingCaches::Carga_Valores_Clasif_Riesgo_Mem(TDateTime dFecha) {
    if (clasificaciones_.state.holds(dFecha)) {
        return;
    }
    try {
        core::Query q = prepareQuery(kRatingColumns +
                                     QStringLiteral(" ORDER BY COD_EMP_SERIE, COD_INST_SERIE DESC, SERIE_CLASIF,"
                                                    " F_CLASIF_SERIE DESC"));
        q.bindDate(QStringLiteral(":Fecha"), core::DateOf(dFecha));
        q.exec();
        RatingTable todas = readRatings(q, dFecha);
        core::Query n = prepareQuery(kRatingColumns +
                                     QStringLiteral(" AND NEMOTECNICO IS NOT NULL AND NEMOTECNICO <> ' '"
                                                    " AND NEMOTECNICO <> ''"
                                                    " ORDER BY F_CLASIF_SERIE DESC, COD_EMP_SERIE,"
                                                    " COD_INST_SERIE DESC, SERIE_CLASIF"));
        n.bindDate(QStringLiteral(":Fecha"), core::DateOf(dFecha));
        n.exec();
        clasificacionesNemo_ = readRatings(n, dFecha);
        // The look-ups halve over the issuer; the query's order stays within an issuer.
        sortRows([&todas](int a, int b) { return todas.Emisor[a] < todas.Emisor[b]; }, todas.Emisor,
                 todas.Instrumento, todas.Serie, todas.Nemotecnico, todas.Origen, todas.Tipo_Clasif, todas.Fecha,
                 todas.Clasificacion);
        clasificaciones_ = std::move(todas);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

bool RatingCaches::ratingFromPasses(const QString& sEmisor, const QString& sInstrumento, const QString& sSerie,
                                    const QString& sNemotecnico, TDateTime dFecha, QString& sOrigen,
                                    QString& sTipo_Clasif, bool bObliga_Clasif_Instrum, QString& sClasificacion) {
    const RatingTable& t = clasificaciones_;
    const int count = rowCount(t.Emisor);
    const int first = lowerBound(count, [&](int row) { return t.Emisor[row] < sEmisor; });
    int last = first;
    while (last < count && t.Emisor[last] == sEmisor) {
        ++last;
    }
    // The first admitted row of the issuer that passes the filter.
    auto firstOf = [&](auto matches) {
        for (int r = first; r < last; ++r) {
            const auto i = static_cast<size_t>(r);
            if (t.Fecha[i] <= dFecha && matches(i) && admits(t, i, sOrigen, sTipo_Clasif)) {
                sClasificacion = t.Clasificacion[i];
                return true;
            }
        }
        return false;
    };
    if (bObliga_Clasif_Instrum) {
        int newest = -1;
        for (int r = first; r < last; ++r) {
            const auto i = static_cast<size_t>(r);
            QString origen = sOrigen, tipo = sTipo_Clasif;
            if (t.Instrumento[i] == sInstrumento && t.Fecha[i] <= dFecha && admits(t, i, origen, tipo) &&
                (newest < 0 || t.Fecha[i] > t.Fecha[static_cast<size_t>(newest)])) {
                newest = r;
            }
        }
        if (newest >= 0) {
            admits(t, static_cast<size_t>(newest), sOrigen, sTipo_Clasif);
            sClasificacion = t.Clasificacion[static_cast<size_t>(newest)];
            return true;
        }
    }
    if (!sNemotecnico.isEmpty()) {
        const RatingTable& n = clasificacionesNemo_;
        for (size_t i = 0; i < n.Nemotecnico.size(); ++i) {
            if (n.Nemotecnico[i] == sNemotecnico && n.Fecha[i] <= dFecha && admits(n, i, sOrigen, sTipo_Clasif)) {
                sClasificacion = n.Clasificacion[i];
                return true;
            }
        }
    }
    return firstOf([&](size_t i) { return t.Instrumento[i] == sInstrumento && t.Serie[i] == sSerie; }) ||
           firstOf([&](size_t i) { return t.Instrumento[i] == sInstrumento && t.Serie[i] == QLatin1String(" "); }) ||
           firstOf([&](size_t i) { return t.Instrumento[i].isEmpty(); });
}

void RatingCaches::Busca_Clasif_Riesgo_Origen_Tipo_Mem(const QString& sEmisor_par, const QString& sInstrumento,
                                                       const QString& sSerie, const QString& sNemotecnico,
                                                       TDateTime dFecha, QString& sOrigen, QString& sTipo_Clasif,
                                                       bool bObliga_Clasif_Instrum, QString& sClasificacion,
                                                       double& fFactor_Riesgo, QString& sEmisor_Pagador) {
    if (!clasificaciones_.state.loaded()) {
        Carga_Valores_Clasif_Riesgo_Mem(dFecha);
    }
    sClasificacion.clear();
    const QString emisor = core::Trim(sEmisor_par);
    const QString instrumento = core::Trim(sInstrumento);
    const QString serie = blankAsSpace(sSerie);
    const QString nemotecnico = core::Trim(sNemotecnico);

    QString pagador;
    bool hayPagador = false;
    Emisor_Pagador_Mem(emisor, instrumento, pagador, hayPagador, dFecha);
    if (hayPagador && pagador != emisor) {
        sEmisor_Pagador = pagador;
        if (std::find(emisoresVisitados_.begin(), emisoresVisitados_.end(), emisor) != emisoresVisitados_.end()) {
            sClasificacion = QStringLiteral("  ");
            return;
        }
        emisoresVisitados_.push_back(emisor);
        QString pagadorDelPagador;
        Busca_Clasif_Riesgo_Origen_Tipo_Mem(pagador, instrumento, serie, nemotecnico, dFecha, sOrigen, sTipo_Clasif,
                                            bObliga_Clasif_Instrum, sClasificacion, fFactor_Riesgo, pagadorDelPagador);
        if (!sClasificacion.isEmpty()) {
            emisoresVisitados_.clear();
            return;
        }
    }
    emisoresVisitados_.clear();
    if (ratingFromPasses(emisor, instrumento, serie, nemotecnico, dFecha, sOrigen, sTipo_Clasif,
                         bObliga_Clasif_Instrum, sClasificacion)) {
        double nro = 0;
        Busca_Datos_Clasif_Riesgo_Mem(sClasificacion, nro, fFactor_Riesgo);
    }
}

void RatingCaches::forgetRatingCaches() {
    clasificaciones_ = {};
    clasificacionesNemo_ = {};
    nroRiesgos_ = {};
    pagadores_ = {};
    emisoresVisitados_.clear();
}

bool RatingCaches::Aplica_Operacion_Clasif_Riesgo_Mem(const QString& sClasificacion, const QString& sReferencia,
                                                      const QString& sOperacion, const QString&, const QString&,
                                                      QString& sModulo, QString& sTexto) {
    double nro = 0, nroReferencia = 0, factor = 0;
    if (!Busca_Datos_Clasif_Riesgo_Mem(sClasificacion.trimmed(), nro, factor) ||
        !Busca_Datos_Clasif_Riesgo_Mem(sReferencia.trimmed(), nroReferencia, factor)) {
        sModulo = QStringLiteral("Clasificación de Riesgo");
        sTexto = QStringLiteral("No Existe Clasificación de Riesgo : ") + sClasificacion.trimmed() +
                 QStringLiteral(" / ") + sReferencia.trimmed();
        return false;
    }
    // The scale numbers the best rating first, so a smaller number is a better rating.
    const QString op = sOperacion.trimmed();
    if (op == QLatin1String("=")) return nro == nroReferencia;
    if (op == QLatin1String("<>")) return nro != nroReferencia;
    if (op == QLatin1String(">")) return nro < nroReferencia;
    if (op == QLatin1String(">=")) return nro <= nroReferencia;
    if (op == QLatin1String("<")) return nro > nroReferencia;
    if (op == QLatin1String("<=")) return nro >= nroReferencia;
    sModulo = QStringLiteral("Clasificación de Riesgo");
    sTexto = QStringLiteral("Operación no válida : ") + op;
    return false;
}

bool RatingCaches::Aplica_Operacion_Clasif_Riesgo_Mem(const QString& sClasificacion, const QString& sReferencia,
                                                      const QString& sOperacion, const QString& sEscala,
                                                      const QString& sTipo_Instrumento) {
    QString modulo, texto;
    return Aplica_Operacion_Clasif_Riesgo_Mem(sClasificacion, sReferencia, sOperacion, sEscala, sTipo_Instrumento,
                                              modulo, texto);
}
