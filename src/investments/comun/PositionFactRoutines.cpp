#include "investments/comun/PositionFactRoutines.h"

#include "core/db/Query.h"
#include "investments/comun/PositionFactSql.h"
#include "session/lookups/LookupSupport.h"

using session::lookups::bindValidOnDay;
using session::lookups::prepareOnMainDb;
using session::lookups::validOnDay;

namespace position_facts {

void bindKey(core::Query& q, const QString& sEmpresa, const QString& sTransaccion, const QString& sFolio,
             double fItem_Omd) {
    q.bind(QStringLiteral(":Empresa"), sEmpresa);
    q.bind(QStringLiteral(":Transaccion"), sTransaccion);
    q.bind(QStringLiteral(":Folio_Interno"), sFolio);
    q.bind(QStringLiteral(":Item_Omd"), fItem_Omd);
}

QString keyIs(const QString& alias) {
    return QStringLiteral("%1.Empresa = :Empresa AND %1.Transaccion = :Transaccion AND"
                          " %1.Folio_Interno = :Folio_Interno AND %1.Item_Omd = :Item_Omd")
        .arg(alias);
}

QString notAnnulled(const QString& alias, const QString& folio, const QString& transaction,
                    const QString& company) {
    return QStringLiteral(
               "NOT EXISTS (SELECT 1 FROM YQ_CTR_ANULACION %1 WHERE %1.Folio = %2 AND %1.Transaccion = %3"
               " AND %1.Empresa = %4)")
        .arg(alias, folio, transaction, company);
}

bool anyRow(core::Query& q) {
    q.exec();
    return q.next();
}

}  // namespace position_facts

using position_facts::anyRow;
using position_facts::bindKey;
using position_facts::keyIs;
using position_facts::notAnnulled;

namespace position_facts {

const QString& appraisalSql(bool cleas) {
    static const QString mortgage =
        QStringLiteral("SELECT t.Tasacion_1, t.Fecha_Desde, t.Moneda_Tas FROM YQ_TRA_OMD_TAS_BRAIZ t WHERE ") +
        keyIs(QStringLiteral("t")) + QStringLiteral(" AND ") + validOnDay(QStringLiteral("t"), QStringLiteral("fecha")) +
        QStringLiteral(" ORDER BY t.Fecha_Desde DESC");
    static const QString registered =
        QStringLiteral("SELECT t.Tasacion_1, t.Fecha_Desde, b.Moneda_Braiz AS Moneda_Tas"
                       " FROM YQ_SUP_BRAIZ b JOIN YQ_SUP_BRAIZ_TAS t ON t.Cartera = b.Cartera AND t.Rol = b.Rol"
                       " AND t.Fecha_Desde_Master = b.Fecha_Desde WHERE ") +
        keyIs(QStringLiteral("b")) + QStringLiteral(" AND ") + validOnDay(QStringLiteral("t"), QStringLiteral("fecha")) +
        QStringLiteral(" ORDER BY t.Fecha_Desde DESC");
    return cleas ? registered : mortgage;
}

// The three outputs from the first row, or the empty defaults.
double appraisal(core::Query& q, const QString& sEmpresa, const QString& sTransaccion, const QString& sFolio,
                 double fItem_Omd, TDateTime dFecha, TDateTime& dFecha_Retasacion, QString& sMoneda_Tasacion) {
    bindKey(q, sEmpresa, sTransaccion, sFolio, fItem_Omd);
    bindValidOnDay(q, QStringLiteral("fecha"), dFecha);
    q.exec();
    // By position: Tasacion_1, Fecha_Desde, Moneda_Tas.
    if (!q.next() || q.isNull(0)) {
        dFecha_Retasacion = 0;
        sMoneda_Tasacion.clear();
        return 0;
    }
    dFecha_Retasacion = q.asDate(1);
    sMoneda_Tasacion = q.asString(2);
    return q.asDouble(0);
}

}  // namespace position_facts

double PositionFactRoutines::Tasacion_Omd_Braiz(const QString& sEmpresa, const QString& sTransaccion,
                                                const QString& sFolio, double fItem_Omd, TDateTime dFecha,
                                                TDateTime& dFecha_Retasacion, QString& sMoneda_Tasacion) {
    core::Query q = prepareOnMainDb(position_facts::appraisalSql(false));
    return position_facts::appraisal(q, sEmpresa, sTransaccion, sFolio, fItem_Omd, dFecha, dFecha_Retasacion,
                                     sMoneda_Tasacion);
}

double PositionFactRoutines::Tasacion_Omd_Braiz_Cleas(const QString& sEmpresa, const QString& sTransaccion,
                                                      const QString& sFolio, double fItem_Omd, TDateTime dFecha,
                                                      TDateTime& dFecha_Retasacion, QString& sMoneda_Tasacion) {
    core::Query q = prepareOnMainDb(position_facts::appraisalSql(true));
    return position_facts::appraisal(q, sEmpresa, sTransaccion, sFolio, fItem_Omd, dFecha, dFecha_Retasacion,
                                     sMoneda_Tasacion);
}

void PositionFactRoutines::Busca_Rango_Tasa_Mercado(const QString& Codigo_Instrumento, const QString& sNemotecnico,
                                                    TDateTime dFecha_Calculo, double& fLimite_Inferior,
                                                    double& fLimite_Superior) {
    const QString conditions[] = {
        QStringLiteral("Instrumento = :Instrumento AND Nemotecnico = :Nemotecnico"),
        QStringLiteral("Nemotecnico = :Nemotecnico AND (Instrumento IS NULL OR Instrumento = ' ')"),
        QStringLiteral("Instrumento = :Instrumento AND (Nemotecnico IS NULL OR Nemotecnico = ' ')"),
    };
    for (const QString& condition : conditions) {
        core::Query q = prepareOnMainDb(QStringLiteral("SELECT Valor_Inicial, Valor_Final FROM YQ_FIN_RANGO_TASA WHERE ") +
                                        condition + QStringLiteral(" AND ") +
                                        validOnDay(QString(), QStringLiteral("fecha")));
        if (condition.contains(QLatin1String(":Instrumento"))) {
            q.bind(QStringLiteral(":Instrumento"), Codigo_Instrumento);
        }
        if (condition.contains(QLatin1String(":Nemotecnico"))) {
            q.bind(QStringLiteral(":Nemotecnico"), sNemotecnico);
        }
        bindValidOnDay(q, QStringLiteral("fecha"), dFecha_Calculo);
        if (anyRow(q)) {
            fLimite_Inferior = q.asDouble(0);
            fLimite_Superior = q.asDouble(1);
            return;
        }
    }
}

namespace {

// The open, not annulled, not prepaid "MARGEN" operations of the day and the positions they
// pledge, with 'filter' on the pledge's item (alias d).
core::Query margenes(TDateTime dFecha, const QString& columns, const QString& filter) {
    using position_facts::notAnnulled;
    core::Query q = prepareOnMainDb(
        QStringLiteral("SELECT ") + columns +
        QStringLiteral(" FROM YQ_TRA_OMD_DET_RF d JOIN YQ_TRA_OMD o ON o.Empresa = d.Empresa"
                       " AND o.Transaccion = d.Transaccion AND o.Folio_Interno = d.Folio_Interno"
                       " WHERE d.Transaccion = 'MARGEN'") +
        filter + QStringLiteral(" AND o.Fecha_Operacion <= :desde AND o.Fecha_Vcto_Pacto >= :hasta AND ") +
        notAnnulled(QStringLiteral("a"), QStringLiteral("d.Folio_Interno"), QStringLiteral("d.Transaccion"),
                    QStringLiteral("d.Empresa")) +
        QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM YQ_TRA_OMD_PREPAGO_PACTO p"
                       " WHERE p.FOLIO_INTERNO_REL = d.Folio_Interno AND p.Transaccion_Rel = d.Transaccion"
                       " AND p.Empresa_Rel = d.Empresa AND p.Fecha_Prepago <= :prepago AND ") +
        notAnnulled(QStringLiteral("pa"), QStringLiteral("p.folio_interno"), QStringLiteral("p.transaccion"),
                    QStringLiteral("p.empresa")) +
        QStringLiteral(")"));
    const TDateTime day = core::DateOf(dFecha);
    q.bindDate(QStringLiteral(":desde"), day);
    q.bindDate(QStringLiteral(":hasta"), day);
    q.bindDate(QStringLiteral(":prepago"), day);
    return q;
}

// Trailing blanks do not tell two codes apart, as the columns compare them.
QString sinBlancosFinales(const QString& text) {
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == QLatin1Char(' '))
        --n;
    return text.left(n);
}

}  // namespace

void PositionFactRoutines::Busca_Activo_En_Margen(TDateTime dFecha, const QString& sEmpresa,
                                                  const QString& sTransaccion, const QString& sFolio_Interno,
                                                  double fItem_Omd, QString& sActivo_en_Margen) {
    core::Query q =
        margenes(dFecha, QStringLiteral("o.TIPO_DE_PAGO"),
                 QStringLiteral(" AND d.Empresa_Rel = :Empresa AND d.Transaccion_Rel = :Transaccion"
                                " AND d.Folio_Interno_Rel = :Folio_Interno AND d.Item_Omd_Rel = :Item_Omd"));
    bindKey(q, sEmpresa, sTransaccion, sFolio_Interno, fItem_Omd);
    sActivo_en_Margen = anyRow(q) ? q.asString(0) : QStringLiteral("N");
}

QString PositionFactRoutines::activoEnMargenClave(const QString& sEmpresa, const QString& sTransaccion,
                                                  const QString& sFolio_Interno, double fItem_Omd) {
    return sinBlancosFinales(sEmpresa) + QChar(0x1f) + sinBlancosFinales(sTransaccion) + QChar(0x1f) +
           sinBlancosFinales(sFolio_Interno) + QChar(0x1f) + QString::number(fItem_Omd, 'g', 17);
}

QHash<QString, QString> PositionFactRoutines::Activos_En_Margen(TDateTime dFecha) {
    core::Query q =
        margenes(dFecha,
                 QStringLiteral("d.Empresa_Rel, d.Transaccion_Rel, d.Folio_Interno_Rel, d.Item_Omd_Rel,"
                                " o.TIPO_DE_PAGO"),
                 QString());
    q.exec();
    QHash<QString, QString> out;
    while (q.next()) {
        const QString key = activoEnMargenClave(q.asString(0), q.asString(1), q.asString(2), q.asDouble(3));
        if (!out.contains(key))  // the first pledge found, as the look-up of one position takes it
            out.insert(key, q.asString(4));
    }
    return out;
}

bool PositionFactRoutines::Existen_transacciones_en_Margen(const QString& sEmpresa, TDateTime dFecha) {
    core::Query q = prepareOnMainDb(
        QStringLiteral("SELECT 1 FROM YQ_TRA_OMD o WHERE o.Empresa = :Empresa AND o.Transaccion = 'MARGEN'"
                       " AND o.Fecha_Operacion <= :desde AND o.Fecha_Vcto_Pacto >= :hasta AND ") +
        notAnnulled(QStringLiteral("a"), QStringLiteral("o.Folio_Interno"), QStringLiteral("o.Transaccion"),
                    QStringLiteral("o.Empresa")));
    q.bind(QStringLiteral(":Empresa"), sEmpresa);
    q.bindDate(QStringLiteral(":desde"), core::DateOf(dFecha));
    q.bindDate(QStringLiteral(":hasta"), core::DateOf(dFecha));
    return anyRow(q);
}

bool PositionFactRoutines::Existe_Folio_Item_Compra(const QString& sEmpresa, const QString& sTransaccion,
                                                    const QString& sFolio_Interno, double fItem_omd) {
    core::Query q = prepareOnMainDb(
        QStringLiteral("SELECT 1 FROM YQ_TRA_OMD_DET_RF d WHERE ") + keyIs(QStringLiteral("d")) +
        QStringLiteral(" AND EXISTS (SELECT 1 FROM YQ_SYS_TRAN_IMPLIC i WHERE i.Codigo_Transaccion = d.Transaccion"
                       " AND i.Implicancia IN ('COMPRA', 'DERIVADO'))"));
    bindKey(q, sEmpresa, sTransaccion, sFolio_Interno, fItem_omd);
    return anyRow(q);
}

double PositionFactRoutines::Numero_Titulos(const QString& sEmpresa, const QString& sTransaccion,
                                            const QString& sFolio_Interno, double fItem_Omd) {
    core::Query q = prepareOnMainDb(QStringLiteral("SELECT d.Numero_Titulos FROM YQ_TRA_OMD_DET_PP d WHERE ") +
                                    keyIs(QStringLiteral("d")));
    bindKey(q, sEmpresa, sTransaccion, sFolio_Interno, fItem_Omd);
    return anyRow(q) ? q.asDouble(0) : 0;
}

void PositionFactRoutines::Busca_Cobertura_XJV(const QString& sEmpresa, const QString& sTransaccion,
                                               const QString& sFolio_Interno, double fItem_Omd,
                                               QString& sCobertura) {
    const QString relatedIs = QStringLiteral(
        " WHERE r.Empresa_Rel = :Empresa AND r.Transaccion_Rel = :Transaccion AND r.Folio_Interno_Rel = :Folio_Interno"
        " AND r.Item_Omd_Rel = :Item_Omd");
    sCobertura = QStringLiteral("N");
    core::Query guarantee = prepareOnMainDb(QStringLiteral("SELECT 1 FROM YQ_TRA_FWD_DET_GARANTIA r") + relatedIs);
    bindKey(guarantee, sEmpresa, sTransaccion, sFolio_Interno, fItem_Omd);
    if (anyRow(guarantee)) {
        sCobertura = QStringLiteral("SFWV");
    }
    core::Query swap =
        prepareOnMainDb(QStringLiteral("SELECT 1 FROM YQ_TRA_OMD_DET_RF r") + relatedIs + QStringLiteral(" AND r.Transaccion = 'S'"));
    bindKey(swap, sEmpresa, sTransaccion, sFolio_Interno, fItem_Omd);
    if (anyRow(swap)) {
        sCobertura = sCobertura == QLatin1String("SFWV") ? QStringLiteral("SMIX") : QStringLiteral("S");
    }
}

bool PositionFactRoutines::Participacion_Extranjera(const QString& sNemotecnico, TDateTime dFecha) {
    core::Query q = prepareOnMainDb(QStringLiteral(
        "SELECT Precio FROM YQ_FIN_PRECIOS WHERE Nemotecnico = :Nemotecnico AND Tipo_Precio = 'PART-EXT'"
        " AND Fecha_Precio <= :Fecha ORDER BY Fecha_Precio DESC"));
    q.bind(QStringLiteral(":Nemotecnico"), sNemotecnico);
    q.bindDate(QStringLiteral(":Fecha"), core::DateOf(dFecha));
    return anyRow(q) && q.asDouble(0) > 60;
}

bool PositionFactRoutines::Existe_Moneda_Indice(const QString& sMoneda_Indice) {
    core::Query q = prepareOnMainDb(QStringLiteral("SELECT Cod_Moneda  FROM yq_sys_monedas WHERE Cod_Moneda = :Cod_Moneda"));
    q.bind(QStringLiteral(":Cod_Moneda"), sMoneda_Indice);
    return anyRow(q);
}
